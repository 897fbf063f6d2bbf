// The main window: six category panes, the temperature strip and the command buttons. It wires
// each control to its handler; the conversions themselves are the engine's.
#pragma once

#include <QChar>
#include <QWidget>
#include <array>
#include <string_view>

#include "orvanta/app/main_window_layout.h"
#include "orvanta/engine/separators.h"

class QAbstractButton;
class QComboBox;

namespace orvanta::app {

class AccessKeys;
class KeyPressFilter;
class WindowServices;

class TfrmOrvantaMain : public QWidget {
  Q_OBJECT

public:
  // Reads the separators, builds the layout and runs FormCreate; the window is not yet shown.
  explicit TfrmOrvantaMain(WindowServices& services, QWidget* parent = nullptr);
  ~TfrmOrvantaMain() override;

  // The twelve unit lists in the order the selections store reads and writes them: for each of
  // Weights, Linear Measure, Liquid Volume, Area Measure, Dry Volume and Cubic Measure, the
  // source list, then the target list.
  std::array<QComboBox*, 2 * kPaneCount> SelectionLists() const;

protected:
  void closeEvent(QCloseEvent* event) override;
  // Neither minimised nor maximised: the window has a close box only.
  void changeEvent(QEvent* event) override;
  // Centred on the screen when first shown.
  void showEvent(QShowEvent* event) override;

private:
  using ClickHandler = void (TfrmOrvantaMain::*)(QObject* sender);

  void btnCloseClick(QObject* sender);
  void btnWeightsClick(QObject* sender);
  void btnLinearMeasureClick(QObject* sender);
  void btnLiquidVolumeClick(QObject* sender);
  void btnAreaMeasureClick(QObject* sender);
  void btnDryVolumeClick(QObject* sender);
  void btnCubicMeasureClick(QObject* sender);
  void radF2CClick(QObject* sender);
  void radC2FClick(QObject* sender);
  void btnTempConvClick(QObject* sender);
  void FormCreate(QObject* sender);
  void FormClose(QObject* sender);
  void btnAboutClick(QObject* sender);
  void FormCloseQuery(QObject* sender, bool& canClose);
  void btnHelpClick(QObject* sender);
  void edtWeightsKeyPress(QObject* sender, QChar& key);

  void RestoreSelections();
  void SaveSelections();

  // The request procedures of the six panes: each shows its pane's answer line, or nothing
  // without a target, and raises EConvertError when the value text is not a number.
  void ConvertWeights();
  void ConvertLinearMeasure();
  void ConvertLiquidVolume();
  void ConvertAreaMeasure();
  void ConvertDryVolume();
  void ConvertCubicMeasure();
  void ConvertCategory(const CategoryPane& pane);
  // The guard of every convert button: the entry message in place of EConvertError alone.
  void GuardEntry(void (TfrmOrvantaMain::*request)());
  void ShowInformation(std::string_view text);
  void WireClick(QAbstractButton* button, ClickHandler handler);

  WindowServices& services_;
  engine::Separators separators_;
  MainWindowControls controls_;
  KeyPressFilter* keyPressFilter_ = nullptr;
  AccessKeys* accessKeys_ = nullptr;
  // A window scrolls its controls by default; FormCreate turns that off, so that the bevels
  // reaching past the client area show no scroll bars.
  bool autoScroll_ = true;
};

}  // namespace orvanta::app
