// The main window's stored layout: positions and sizes in pixels at 96 dpi (Qt scales them on
// denser screens), texts, fonts and colours, the unit lists and the tab order.
#include "orvanta/app/main_window_layout.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <array>
#include <vector>

#include "orvanta/app/value_field.h"
#include "orvanta/app/window_services.h"
#include "orvanta/engine/categories.h"
#include "orvanta/widgets/bevel.h"
#include "orvanta/widgets/fonts.h"
#include "orvanta/widgets/glyph_icons.h"
#include "orvanta/widgets/label.h"
#include "orvanta/widgets/look.h"
#include "orvanta/widgets/unit_list.h"

namespace orvanta::app {

using widgets::kBlack;
using widgets::kLayoutFace;
using widgets::kNavy;
using widgets::kPurple;
using widgets::kSilver;
using widgets::LayoutFont;

namespace {

// One category pane. Label numbers name the labels Label1 to Label14 and Label15 to Label24;
// the lists, field and button are named after the title without its spaces (cbxWeightsFrom,
// edtLinearMeasure, btnCubicMeasure).
struct PaneLayout {
  const engine::TMeasureCategory& (*Category)();
  const char* Caption;  // of the convert button; "&" marks the access key
  int TitleLabel, ConvertLabel, ToLabel, ValueLabel;
  QPoint Title, ConvertHead, ToHead, SourceList, TargetList, ValueHead, ValueField;
  QRect Button;
};

// In tab order; each pane takes four stops: source list, target list, value field, button.
// One pane a row, laid out by hand so that its positions read against one another.
// clang-format off
const auto kPanes = std::to_array<PaneLayout>({
    {engine::Weights, "Convert &Weight", 1, 7, 8, 9, {10, 12}, {10, 31}, {146, 31}, {10, 47},
     {146, 47}, {12, 70}, {10, 84}, {136, 80, 141, 29}},
    {engine::LinearMeasure, "Convert &Linear Measure", 4, 23, 24, 10, {303, 12}, {303, 32},
     {435, 32}, {303, 47}, {435, 47}, {303, 70}, {303, 84}, {427, 80, 139, 29}},
    {engine::LiquidVolume, "Convert Li&quid Volume", 2, 15, 16, 11, {10, 129}, {10, 151},
     {140, 151}, {10, 165}, {142, 165}, {12, 187}, {10, 201}, {136, 197, 141, 29}},
    {engine::AreaMeasure, "Convert A&rea Measure", 5, 17, 18, 12, {303, 129}, {303, 151},
     {435, 151}, {303, 165}, {435, 165}, {303, 187}, {303, 201}, {427, 197, 139, 29}},
    {engine::DryVolume, "Convert &Dry Volume", 3, 19, 20, 13, {10, 248}, {10, 267}, {140, 267},
     {10, 283}, {142, 283}, {12, 305}, {10, 320}, {136, 316, 141, 29}},
    {engine::CubicMeasure, "Convert C&ubic Measure", 6, 21, 22, 14, {303, 248}, {303, 267},
     {435, 267}, {303, 283}, {435, 283}, {303, 305}, {303, 320}, {427, 316, 139, 29}},
});
// clang-format on
static_assert(kPanes.size() == kPaneCount);

constexpr QSize kListSize{125, 22};
constexpr QSize kFieldSize{121, 22};

// Bevel1 to Bevel4: three horizontal dividers and the vertical one between the columns.
const auto kBevels = std::to_array<QRect>(
    {{0, 355, 582, 5}, {-10, 231, 582, 5}, {-10, 114, 582, 5}, {284, 0, 5, 412}});
static_assert(kBevels.size() == 4);

QString Name(const char* prefix, const engine::TMeasureCategory& category, const char* suffix) {
  return QString::fromLatin1(prefix) +
         QString::fromUtf8(category.Title.data(), static_cast<qsizetype>(category.Title.size()))
             .remove(QLatin1Char(' ')) +
         QString::fromLatin1(suffix);
}

QString Title(const engine::TMeasureCategory& category) {
  return QString::fromUtf8(category.Title.data(), static_cast<qsizetype>(category.Title.size()));
}

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
}

// A pane's title or head, named Label1 to Label24 by its number. A label that labels a control
// takes the control's accessible name.
QLabel* MakePaneLabel(QWidget& window, int number, const QString& text, QPoint at,
                      const QFont& font, const QColor& colour, QWidget* labelled) {
  QLabel* label =
      widgets::MakeLabel(&window, QStringLiteral("Label%1").arg(number), text, font, colour, at);
  if (labelled != nullptr) {
    label->setBuddy(labelled);
    label->setAccessibleName(labelled->accessibleName());
  }
  return label;
}

QComboBox* MakeList(QWidget& window, const QString& name, const engine::TMeasureCategory& category,
                    QPoint at, const QString& accessibleName) {
  auto* list = new widgets::UnitList(&window);
  list->setObjectName(name);
  for (const std::string_view unit : category.Units) {
    list->addItem(QString::fromUtf8(unit.data(), static_cast<qsizetype>(unit.size())));
  }
  list->setCurrentIndex(-1);  // as laid out, no entry is selected until the stored ones are
  list->setMaxVisibleItems(kVisibleListEntries);
  list->setGeometry(QRect(at, kListSize));
  list->setAccessibleName(accessibleName);
  // The drop-down is a window of its own: it takes the palette set on its list, not the one the
  // list inherits, so the list is given the main window's own (silver face and all).
  list->setPalette(window.palette());
  return list;
}

QLineEdit* MakeField(QWidget& window, const QString& name, QRect geometry, int maxLength,
                     const QString& accessibleName) {
  auto* field = new ValueField(&window);
  field->setObjectName(name);
  field->setMaxLength(maxLength);
  field->setAcceptDrops(false);  // typed keys are filtered and pasting is the one way around it
  field->setGeometry(geometry);
  field->setAccessibleName(accessibleName);
  return field;
}

// The caption's access key is handled by AccessKeys; the accessible name is the caption.
QPushButton* MakeButton(QWidget& window, const QString& name, const char* caption, QRect geometry) {
  auto* button = new QPushButton(QString::fromLatin1(caption), &window);
  button->setObjectName(name);
  // Enter presses the focused button, as Space does; the window has no default button.
  button->setAutoDefault(true);
  button->setGeometry(geometry);
  button->setAccessibleName(QString::fromLatin1(caption).remove(QLatin1Char('&')));
  return button;
}

QPushButton* MakeColouredButton(QWidget& window, const QString& name, const char* caption,
                                QRect geometry, const QColor& colour) {
  QPushButton* button = MakeButton(window, name, caption, geometry);
  button->setFont(LayoutFont(kLayoutFace, 11, true));
  SetColour(button, QPalette::ButtonText, colour);
  return button;
}

QRadioButton* MakeRadio(QWidget& window, const char* name, const char* caption, QRect geometry) {
  auto* radio = new QRadioButton(QString::fromLatin1(caption), &window);
  radio->setObjectName(QString::fromLatin1(name));
  radio->setGeometry(geometry);
  radio->setFont(LayoutFont(kLayoutFace, 11, true));
  SetColour(radio, QPalette::WindowText, kPurple);
  radio->setAccessibleName(QStringLiteral("Temperature, ") + QString::fromLatin1(caption));
  return radio;
}

// QLineEdit lays its empty text out in the application font as it is made, before it takes its
// window's font. While the controls are made, the application font is the window's own, so that
// making the window loads no face that none of its controls draws in; the application font's
// face is loaded when a message box first draws in it. (Qt then counts the application font as
// set by the program, and no longer takes the desktop's when the desktop's changes.)
class WindowFontAsApplicationFont {
public:
  explicit WindowFontAsApplicationFont(const QFont& windowFont)
      : applicationFont_(QGuiApplication::font()) {
    QGuiApplication::setFont(windowFont);
  }
  ~WindowFontAsApplicationFont() { QGuiApplication::setFont(applicationFont_); }
  WindowFontAsApplicationFont(const WindowFontAsApplicationFont&) = delete;
  WindowFontAsApplicationFont& operator=(const WindowFontAsApplicationFont&) = delete;

private:
  QFont applicationFont_;
};

}  // namespace

MainWindowControls BuildMainWindowLayout(QWidget& window) {
  window.setObjectName(QStringLiteral("frmOrvantaMain"));
  window.setWindowTitle(QString::fromLatin1(kApplicationTitle));
  // A dialog frame: title bar, system menu and close box; no minimise or maximise box.
  window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  window.resize(kClientWidth, kClientHeight);
  window.setAutoFillBackground(true);
  window.setPalette(widgets::LayoutPalette());
  SetColour(&window, QPalette::Window, kSilver);
  const QFont windowFont = LayoutFont(kLayoutFace, 11, false);
  const WindowFontAsApplicationFont applicationFont(windowFont);
  window.setFont(windowFont);
  window.setAccessibleName(QString::fromLatin1(kApplicationTitle));

  MainWindowControls controls;
  std::vector<QWidget*> tabOrder;

  for (std::size_t i = 0; i < kPaneCount; ++i) {
    const PaneLayout& layout = kPanes[i];
    const engine::TMeasureCategory& category = layout.Category();
    const QString title = Title(category);
    CategoryPane& pane = controls.Panes[i];
    pane.Category = &category;
    pane.Title = MakePaneLabel(window, layout.TitleLabel, title, layout.Title,
                               LayoutFont(kLayoutFace, 16, true), kNavy, nullptr);
    // Each head labels the control under it; a screen reader names the control after it.
    pane.SourceList = MakeList(window, Name("cbx", category, "From"), category, layout.SourceList,
                               title + QStringLiteral(", convert from"));
    pane.TargetList = MakeList(window, Name("cbx", category, "To"), category, layout.TargetList,
                               title + QStringLiteral(", convert to"));
    pane.ValueField =
        MakeField(window, Name("edt", category, ""), QRect(layout.ValueField, kFieldSize),
                  kValueFieldMaxLength, title + QStringLiteral(", value to convert"));
    const QFont head = LayoutFont(kLayoutFace, 11, true);
    pane.ConvertHead = MakePaneLabel(window, layout.ConvertLabel, QStringLiteral("Convert:"),
                                     layout.ConvertHead, head, kPurple, pane.SourceList);
    pane.ToHead = MakePaneLabel(window, layout.ToLabel, QStringLiteral("To:"), layout.ToHead, head,
                                kPurple, pane.TargetList);
    pane.ValueHead = MakePaneLabel(window, layout.ValueLabel, QStringLiteral("Value to convert:"),
                                   layout.ValueHead, head, kBlack, pane.ValueField);
    pane.ConvertButton =
        MakeColouredButton(window, Name("btn", category, ""), layout.Caption, layout.Button, kNavy);
    tabOrder.insert(tabOrder.end(),
                    {pane.SourceList, pane.TargetList, pane.ValueField, pane.ConvertButton});
  }

  for (std::size_t i = 0; i < controls.Bevels.size(); ++i) {
    auto* bevel = new widgets::Bevel(&window);
    bevel->setObjectName(QStringLiteral("Bevel%1").arg(i + 1));
    bevel->setGeometry(kBevels[i]);
    controls.Bevels[i] = bevel;
  }

  controls.radF2C = MakeRadio(window, "radF2C", "Fahrenheit to Celsius", {0, 365, 137, 17});
  controls.radF2C->setChecked(true);
  controls.radC2F = MakeRadio(window, "radC2F", "Celsius to Fahrenheit", {0, 381, 137, 17});
  controls.edtTempConv =
      MakeField(window, QStringLiteral("edtTempConv"), {136, 370, 49, 22},
                kTemperatureFieldMaxLength, QStringLiteral("Temperature, value to convert"));
  controls.btnTempConv = MakeColouredButton(window, QStringLiteral("btnTempConv"), "Con&vert Temp",
                                            {188, 368, 93, 29}, kNavy);
  controls.btnHelp = MakeButton(window, QStringLiteral("btnHelp"), "&Help", {296, 365, 89, 33});
  controls.btnHelp->setIcon(widgets::QuestionGlyph());
  controls.btnAbout =
      MakeColouredButton(window, QStringLiteral("btnAbout"), "&About", {388, 365, 89, 33}, kPurple);
  controls.btnClose = MakeButton(window, QStringLiteral("btnClose"), "&Close", {480, 365, 89, 33});
  controls.btnClose->setIcon(widgets::DoorGlyph());
  tabOrder.insert(tabOrder.end(),
                  {controls.radF2C, controls.radC2F, controls.edtTempConv, controls.btnTempConv,
                   controls.btnHelp, controls.btnAbout, controls.btnClose});

  for (std::size_t i = 1; i < tabOrder.size(); ++i) {
    QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
  }
  return controls;
}

void MakeWindowScroll(QWidget& window) {
  auto* area = new QScrollArea(&window);
  area->setObjectName(QStringLiteral("ScrollBox"));
  area->setFrameShape(QFrame::NoFrame);
  area->setFocusPolicy(Qt::NoFocus);  // Tab goes from control to control, as laid out
  auto* client = new QWidget;
  client->setObjectName(QStringLiteral("ClientArea"));
  // The range reaches as far right and down as a control does; what lies left of or above the
  // origin (two dividers start at x = -10) is clipped, as in the window.
  QSize reach;
  for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control == area) continue;
    reach =
        reach.expandedTo(QSize(control->geometry().right() + 1, control->geometry().bottom() + 1));
    // Within one window Qt keeps the focus chain, and so the tab order, as it is.
    control->setParent(client);
  }
  client->resize(reach);
  area->setWidget(client);
  auto* fill = new QVBoxLayout(&window);
  fill->setContentsMargins(0, 0, 0, 0);
  fill->addWidget(area);
}

}  // namespace orvanta::app
