// The main window's handlers and their wiring. Each handler runs inside the error boundary; the
// convert handlers are guards around the engine's requests.
#include "orvanta/app/main_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QShowEvent>

#include <array>

#include "orvanta/app/access_keys.h"
#include "orvanta/app/error_boundary.h"
#include "orvanta/app/input_filter.h"
#include "orvanta/app/list_selections.h"
#include "orvanta/app/locale_change.h"
#include "orvanta/app/window_services.h"
#include "orvanta/engine/conversion.h"
#include "orvanta/engine/number_text.h"
#include "orvanta/engine/temperature.h"
#include "orvanta/widgets/dialog_frame.h"
#include "orvanta/widgets/fonts.h"
#include "orvanta/widgets/look.h"

namespace orvanta::app {

namespace {

// To assistive technology the window is a frame, as a main window is, not the filler that a plain
// widget would be.
QAccessibleInterface* MainWindowAccessible(const QString& className, QObject* object) {
  // Qt offers objects of other classes to this factory too; null leaves them to the next one.
  if (className != QLatin1String(TfrmOrvantaMain::staticMetaObject.className())) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

}  // namespace

// The order matters: the controls must exist before they are wired, accessKeys_ before the first
// WireClick, which uses it, and both before FormCreate restores the selections into the lists.
TfrmOrvantaMain::TfrmOrvantaMain(WindowServices& services, QWidget* parent)
    : QWidget(parent), services_(services) {
  QAccessible::installFactory(MainWindowAccessible);
  separators_ = services_.ReadSeparators();
  controls_ = BuildMainWindowLayout(*this);

  // The convert handlers in pane order.
  constexpr auto paneHandlers = std::to_array<ClickHandler>(
      {&TfrmOrvantaMain::btnWeightsClick, &TfrmOrvantaMain::btnLinearMeasureClick,
       &TfrmOrvantaMain::btnLiquidVolumeClick, &TfrmOrvantaMain::btnAreaMeasureClick,
       &TfrmOrvantaMain::btnDryVolumeClick, &TfrmOrvantaMain::btnCubicMeasureClick});
  // Handlers meet their panes by index alone, so this catches a missing entry but not two that are
  // swapped.
  static_assert(paneHandlers.size() == kPaneCount);
  accessKeys_ = new AccessKeys(this);
  keyPressFilter_ = new KeyPressFilter(
      [this](QObject* sender, QChar& key) {
        // key refers to the filter's own variable: when edtWeightsKeyPress nulls it, eventFilter
        // returns true and the field never receives the key press.
        RunGuarded(services_, this, [&] { edtWeightsKeyPress(sender, key); });
      },
      this);
  for (std::size_t i = 0; i < kPaneCount; ++i) {
    const CategoryPane& pane = controls_.Panes[i];
    WireClick(pane.ConvertButton, paneHandlers[i]);
    keyPressFilter_->Watch(pane.ValueField);
  }
  keyPressFilter_->Watch(controls_.edtTempConv);
  WireClick(controls_.btnTempConv, &TfrmOrvantaMain::btnTempConvClick);
  WireClick(controls_.btnHelp, &TfrmOrvantaMain::btnHelpClick);
  WireClick(controls_.btnAbout, &TfrmOrvantaMain::btnAboutClick);
  WireClick(controls_.btnClose, &TfrmOrvantaMain::btnCloseClick);
  WireClick(controls_.radF2C, &TfrmOrvantaMain::radF2CClick);
  WireClick(controls_.radC2F, &TfrmOrvantaMain::radC2FClick);
  // WireClick registers push buttons only with accessKeys_, so the radio buttons are added here.
  accessKeys_->AddLetterTarget(controls_.radF2C);
  accessKeys_->AddLetterTarget(controls_.radC2F);

  ForwardLocaleChanges(*this);  // Windows' regional settings; Qt does it elsewhere

  // Where no window manager binds Alt+F4, the window does.
  auto* altF4 = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
  connect(altF4, &QShortcut::activated, this, &QWidget::close);

  // FormCreate clears autoScroll_ as its last step. If restoring the selections throws, the fixed
  // size and the window face are skipped as well, and the flag still set below moves the controls
  // into a scroll area.
  RunGuarded(services_, this, [this] { FormCreate(this); });
  if (autoScroll_) MakeWindowScroll(*this);  // FormCreate did not get as far
  controls_.Panes[0].SourceList->setFocus();
}

TfrmOrvantaMain::~TfrmOrvantaMain() = default;

// Pane i puts its source list at 2i and its target list at 2i + 1, so pane 2 fills places 4 and 5.
// Restoring and saving both rely on this order; changing it would give stored selections to other
// lists.
std::array<QComboBox*, 2 * kPaneCount> TfrmOrvantaMain::SelectionLists() const {
  std::array<QComboBox*, 2 * kPaneCount> lists{};
  for (std::size_t i = 0; i < kPaneCount; ++i) {
    lists[2 * i] = controls_.Panes[i].SourceList;
    lists[2 * i + 1] = controls_.Panes[i].TargetList;
  }
  return lists;
}

// The button is captured to serve as the handler's sender. With the window as the connection's
// context, Qt drops the connection when the window is destroyed.
void TfrmOrvantaMain::WireClick(QAbstractButton* button, ClickHandler handler) {
  if (qobject_cast<QPushButton*>(button) != nullptr) accessKeys_->AddButton(button);
  connect(button, &QAbstractButton::clicked, this, [this, button, handler] {
    RunGuarded(services_, this, [&] { (this->*handler)(button); });
  });
}

void TfrmOrvantaMain::closeEvent(QCloseEvent* event) {
  // Every way of closing arrives here. An error in either step keeps the window open.
  bool canClose = true;
  // The && chain runs FormClose, which saves the selections, only after FormCloseQuery has
  // succeeded and left canClose true.
  const bool closed = RunGuarded(services_, this, [&] { FormCloseQuery(this, canClose); }) &&
                      canClose && RunGuarded(services_, this, [&] { FormClose(this); });
  event->setAccepted(closed);
}

void TfrmOrvantaMain::showEvent(QShowEvent* event) {
  // Spontaneous show events come from the window system, as when a minimised window is restored;
  // placing the window then could undo the user's move.
  if (!event->spontaneous()) widgets::PlaceOnScreen(this);
  QWidget::showEvent(event);
}

void TfrmOrvantaMain::changeEvent(QEvent* event) {
  widgets::KeepNormalState(this, event);
  if (event->type() == QEvent::LocaleChange) {
    // Conversions read separators_ at each click, so new ones apply from the next report on. If
    // reading throws, the old ones stay.
    RunGuarded(services_, this, [this] { separators_ = services_.ReadSeparators(); });
  }
  QWidget::changeEvent(event);
}

void TfrmOrvantaMain::FormCreate(QObject*) {
  RestoreSelections();
  // Freezes the size that BuildMainWindowLayout gave the window.
  setFixedSize(size());
  QFont windowFont = font();
  // Replaces the family only; the pixel size from the layout stays. Controls given a font of their
  // own keep their face.
  windowFont.setFamilies({widgets::DrawnFamily(widgets::kWindowFace)});
  setFont(windowFont);
  // Qt scales the layout on denser screens by itself; Scaled stays as it is.
  autoScroll_ = false;
}

void TfrmOrvantaMain::FormCloseQuery(QObject*, bool&) {}  // a close is never refused

void TfrmOrvantaMain::FormClose(QObject*) { SaveSelections(); }

void TfrmOrvantaMain::RestoreSelections() {
  // Without app:: the name would find this member, which hides the free function of the same name.
  app::RestoreSelections(services_.Registry(), SelectionLists());
}

void TfrmOrvantaMain::SaveSelections() {
  app::SaveSelections(services_.Registry(), SelectionLists());
}

void TfrmOrvantaMain::ShowInformation(std::string_view text) {
  // A string_view need not end in a null character, so its length is passed along.
  services_.ShowInformation(this,
                            QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

// Reads the pane as it stands at the click; a list with no selection passes -1. An empty result
// shows nothing, and an EConvertError travels up to GuardEntry.
void TfrmOrvantaMain::ConvertCategory(const CategoryPane& pane) {
  const std::optional<std::string> report = engine::BuildConversionReport(
      *pane.Category, pane.SourceList->currentIndex(), pane.TargetList->currentIndex(),
      pane.ValueField->text().toStdString(), separators_);
  if (report) ShowInformation(*report);
}

// These indices follow the rows of kPanes, as paneHandlers does; reordering the panes means
// changing all three together.
void TfrmOrvantaMain::ConvertWeights() { ConvertCategory(controls_.Panes[0]); }
void TfrmOrvantaMain::ConvertLinearMeasure() { ConvertCategory(controls_.Panes[1]); }
void TfrmOrvantaMain::ConvertLiquidVolume() { ConvertCategory(controls_.Panes[2]); }
void TfrmOrvantaMain::ConvertAreaMeasure() { ConvertCategory(controls_.Panes[3]); }
void TfrmOrvantaMain::ConvertDryVolume() { ConvertCategory(controls_.Panes[4]); }
void TfrmOrvantaMain::ConvertCubicMeasure() { ConvertCategory(controls_.Panes[5]); }

// Answers only EConvertError, with the entry message. Other exceptions pass through to the
// RunGuarded call in WireClick's lambda.
void TfrmOrvantaMain::GuardEntry(void (TfrmOrvantaMain::*request)()) {
  try {
    (this->*request)();
  } catch (const engine::EConvertError&) {
    ShowInformation(engine::EntryMessage);
  }
}

void TfrmOrvantaMain::btnWeightsClick(QObject*) { GuardEntry(&TfrmOrvantaMain::ConvertWeights); }
void TfrmOrvantaMain::btnLinearMeasureClick(QObject*) {
  GuardEntry(&TfrmOrvantaMain::ConvertLinearMeasure);
}
void TfrmOrvantaMain::btnLiquidVolumeClick(QObject*) {
  GuardEntry(&TfrmOrvantaMain::ConvertLiquidVolume);
}
void TfrmOrvantaMain::btnAreaMeasureClick(QObject*) {
  GuardEntry(&TfrmOrvantaMain::ConvertAreaMeasure);
}
void TfrmOrvantaMain::btnDryVolumeClick(QObject*) {
  GuardEntry(&TfrmOrvantaMain::ConvertDryVolume);
}
void TfrmOrvantaMain::btnCubicMeasureClick(QObject*) {
  GuardEntry(&TfrmOrvantaMain::ConvertCubicMeasure);
}

// The guard and the procedure in one.
void TfrmOrvantaMain::btnTempConvClick(QObject*) {
  // One button of the pair is checked from the start, so an unchecked radF2C means Celsius to
  // Fahrenheit.
  const auto direction = controls_.radF2C->isChecked()
                             ? engine::TemperatureDirection::FahrenheitToCelsius
                             : engine::TemperatureDirection::CelsiusToFahrenheit;
  try {
    ShowInformation(engine::BuildTemperatureReport(
        direction, controls_.edtTempConv->text().toStdString(), separators_));
  } catch (const engine::EConvertError&) {
    ShowInformation(engine::EntryMessage);
  }
}

// The radio buttons already exclude each other; these keep the pair opposite when either is set.
void TfrmOrvantaMain::radF2CClick(QObject*) {
  // setChecked emits toggled but not clicked, so the two handlers do not call each other.
  controls_.radC2F->setChecked(!controls_.radF2C->isChecked());
}

void TfrmOrvantaMain::radC2FClick(QObject*) {
  controls_.radF2C->setChecked(!controls_.radC2F->isChecked());
}

void TfrmOrvantaMain::edtWeightsKeyPress(QObject*, QChar& key) {
  // Digits, the point and Backspace pass. Ctrl+V arrives as code 22 and is refused like a letter,
  // which also stops pasting by keyboard.
  if (IsAcceptedCharacter(key)) return;
  services_.Beep();
  // The null character tells KeyPressFilter to swallow the event.
  key = QChar();
}

void TfrmOrvantaMain::btnHelpClick(QObject*) { services_.ShowHelp(this); }

void TfrmOrvantaMain::btnAboutClick(QObject*) { services_.ShowAbout(this); }

// close() leads to closeEvent, so this button saves the selections just as the title bar's close
// box does.
void TfrmOrvantaMain::btnCloseClick(QObject*) { close(); }

}  // namespace orvanta::app
