// The stored layout of the main window: every control with its name, position, size, text, font,
// colour, list entries, tab order and accessible name, built before FormCreate runs.
#pragma once

#include <array>
#include <cstddef>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace orvanta::widgets {
class Bevel;
}  // namespace orvanta::widgets

namespace orvanta::engine {
struct TMeasureCategory;
}

namespace orvanta::app {

inline constexpr int kClientWidth = 571;
inline constexpr int kClientHeight = 402;
inline constexpr int kValueFieldMaxLength = 20;
inline constexpr int kTemperatureFieldMaxLength = 7;
inline constexpr int kVisibleListEntries = 8;

// The eight controls of a category pane.
struct CategoryPane {
  const engine::TMeasureCategory* Category = nullptr;
  QLabel* Title = nullptr;
  QLabel* ConvertHead = nullptr;  // "Convert:"
  QLabel* ToHead = nullptr;       // "To:"
  QLabel* ValueHead = nullptr;    // "Value to convert:"
  QComboBox* SourceList = nullptr;
  QComboBox* TargetList = nullptr;
  QLineEdit* ValueField = nullptr;
  QPushButton* ConvertButton = nullptr;
};

inline constexpr std::size_t kPaneCount = 6;

struct MainWindowControls {
  // Weights, Linear Measure, Liquid Volume, Area Measure, Dry Volume, Cubic Measure.
  std::array<CategoryPane, kPaneCount> Panes;
  // Bevel1 to Bevel4, the dividers; they reach past the client area and are clipped.
  std::array<widgets::Bevel*, 4> Bevels{};
  QRadioButton* radF2C = nullptr;
  QRadioButton* radC2F = nullptr;
  QLineEdit* edtTempConv = nullptr;
  QPushButton* btnTempConv = nullptr;
  QPushButton* btnHelp = nullptr;
  QPushButton* btnAbout = nullptr;
  QPushButton* btnClose = nullptr;
};

// Builds the controls as children of window, sets the window's own size, colour and font
// ("Arial" as laid out) and the tab order 0 to 30.
MainWindowControls BuildMainWindowLayout(QWidget& window);

// The window as it scrolls by default, before FormCreate turns that off: its controls move onto
// a client area as large as they reach (the bevels to 582 x 412, past the window's 571 x 402)
// inside a scroll area that fills the window, with a scroll bar for each direction in which the
// window is smaller. Positions, tab order and access keys stay as laid out.
void MakeWindowScroll(QWidget& window);

}  // namespace orvanta::app
