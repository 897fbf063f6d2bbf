// The main window's behaviour on the offscreen platform: conversions in every pane through the
// button and the access key, the entry message, no target, the temperature strip and its radio
// pair, locale changes, errors escaping handlers and the close paths.
#include <QAbstractButton>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#ifdef _WIN32
#include <QAbstractEventDispatcher>
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

#include "main_window_fixture.h"

namespace {

// Drives a real main window with simulated clicks and keystrokes, then checks what the window
// handed to its recording services and what is left in its fields. The program is set up once; a
// fresh window is shown before each data row and destroyed after it. The tests find controls by
// object name, built from a pane stem such as Weights plus a prefix: cbx for unit lists, edt for
// value fields, btn for buttons. Simulated input is delivered synchronously, so results can be
// read on the next line, except in the close tests, which run the application's event loop.
const QString Entry =
    QStringLiteral("You must first enter a value to convert\r\nbefore selecting the button.");

}  // namespace

// QObject has to stay the first base, because moc requires it. The fixture is inherited privately
// and supplies window_, services_ and Control.
class MainWindowTest : public QObject, orvanta::app::test_support::MainWindowFixture {
  Q_OBJECT

  // Picks the pane's units, types the value with real keystrokes and returns the value field.
  QLineEdit* PreparePane(const QString& stem, int source, int target, const QString& value) {
    // Units are picked by row number, so reordering a unit list changes what the data rows mean.
    // An index of -1 clears the selection, which some rows use on purpose.
    Control<QComboBox>(QStringLiteral("cbx%1From").arg(stem))->setCurrentIndex(source);
    Control<QComboBox>(QStringLiteral("cbx%1To").arg(stem))->setCurrentIndex(target);
    auto* field = Control<QLineEdit>(QStringLiteral("edt%1").arg(stem));
    field->setFocus();
    // An empty value sends no keystrokes, so the call then only picks the units and focuses the
    // field.
    QTest::keyClicks(field, value);
    return field;
  }

  // Shared by the button and access key tests, so both routes must give the same text. Streamed
  // values must match the column types in order: string literals are stored as QString, and a
  // single-quoted letter fills the char column.
  void AddConversionRows() {
    QTest::addColumn<QString>("stem");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("value");
    QTest::addColumn<char>("letter");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Weights, Pounds (avoirdupois) to Kilograms")
        << "Weights" << 9 << 4 << "1" << 'w'
        << "1.00000000000 Pounds (avoirdupois) = 0.45359237000 Kilograms";
    QTest::newRow("Linear Measure, Chains to Centimeters")
        << "LinearMeasure" << 1 << 0 << "1" << 'l'
        << "1.00000000000 Chains = 2,011.68000000000 Centimeters";
    QTest::newRow("Liquid Volume, Gallons to Liters")
        << "LiquidVolume" << 4 << 8 << "1" << 'q' << "1.00000000000 Gallons = 3.78541178400 Liters";
    QTest::newRow("Area Measure, Hectares to Square Feet")
        << "AreaMeasure" << 1 << 4 << "1" << 'r'
        << "1.00000000000 Hectares = 107,639.10000000000 Square Feet";
    QTest::newRow("Dry Volume, Dry Pints to Cubic Inches")
        << "DryVolume" << 2 << 1 << "1" << 'd'
        << "1.00000000000 Dry Pints = 33.60031250000 Cubic Inches";
    // This target shows 7 significant digits padded to 4 decimals, where the other rows show 11
    // decimals. 12345.678 cubic yards is about 9438.94809 cubic meters, cut to 9438.948 and then
    // shown as 9,438.9480.
    QTest::newRow("Cubic Measure, Cubic Yards to Cubic Meters (7, 4 cell)")
        << "CubicMeasure" << 5 << 4 << "12345.678" << 'u'
        << "12,345.67800000000 Cubic Yards = 9,438.9480 Cubic Meters";
    // With no source selected the conversion still runs, using the list's last row: 2000 pounds of
    // 453.59237 grams each make 907,184.74 grams. The unit name is empty, which leaves two spaces
    // before the equals sign.
    QTest::newRow("Weights, no source entry: last row, empty source text")
        << "Weights" << -1 << 3 << "1" << 'w' << "1.00000000000  = 907,184.74000000000 Grams";
  }

private slots:
  void initTestCase() { SetUpProgram(); }
  // Qt Test runs this before each data row, and a failed check here skips that row's test body.
  // The tests compare whole recorded lists and counts starting from zero, so they rely on starting
  // with empty recorders.
  void init() { QVERIFY(ShowWindow()); }
  void cleanup() { window_.reset(); }

  void ConvertsThroughTheButton_data() { AddConversionRows(); }
  void ConvertsThroughTheButton() {
    QFETCH(QString, stem);
    QFETCH(int, source);
    QFETCH(int, target);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    PreparePane(stem, source, target, value);
    QTest::mouseClick(Control<QPushButton>("btn" + stem), Qt::LeftButton);
    // Comparing the whole list checks the number of messages as well as the text, so a button that
    // fired twice would fail.
    QCOMPARE(services_.Information, QStringList{expected});
    QVERIFY(services_.Errors.isEmpty());
    QCOMPARE(services_.Beeps, 0);
  }

  // Alt+letter from the value field: the conversion runs and the focus stays in the field.
  void ConvertsThroughTheAccessKey_data() { AddConversionRows(); }
  void ConvertsThroughTheAccessKey() {
    QFETCH(QString, stem);
    QFETCH(int, source);
    QFETCH(int, target);
    QFETCH(QString, value);
    QFETCH(char, letter);
    QFETCH(QString, expected);
    QLineEdit* field = PreparePane(stem, source, target, value);
    QTest::keyClick(field, letter, Qt::AltModifier);
    QCOMPARE(services_.Information, QStringList{expected});
    QCOMPARE(QApplication::focusWidget(), field);
    // The letter of the access key must not end up in the value field.
    QCOMPARE(field->text(), value);
  }

  void LetterAlonePressesTheButtonFromAButton_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<char>("letter");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Q on the Help button") << "btnHelp" << 'q' << Entry;
    QTest::newRow("Q on a radio button") << "radC2F" << 'Q' << Entry;
    QTest::newRow("V on a convert button") << "btnWeights" << 'v' << Entry;
  }
  // When a button has the focus, an access letter works without Alt. The value fields are empty,
  // so a pressed convert button answers with the entry message, while the focus stays where it
  // was.
  void LetterAlonePressesTheButtonFromAButton() {
    QFETCH(QString, focus);
    QFETCH(char, letter);
    QFETCH(QString, expected);
    auto* button = Control<QAbstractButton>(focus);
    button->setFocus();
    QTest::keyClick(button, letter);
    QCOMPARE(services_.Information, QStringList{expected});
    QCOMPARE(QApplication::focusWidget(), button);
    // In the row that starts on the Help button, the letter must press the convert button and not
    // the focused one.
    QCOMPARE(services_.HelpShown, 0);
  }

  void EnterPressesTheFocusedButton() {
    auto* field = PreparePane("Weights", 9, 4, "1");
    // Also fixes the tab order: the Weights button must come directly after its value field.
    QTest::keyClick(field, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Control<QWidget>("btnWeights"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(services_.Information,
             QStringList{"1.00000000000 Pounds (avoirdupois) = 0.45359237000 Kilograms"});
    // The keypad's Enter is a different key code from Return, so it is checked separately. The
    // first message is still in the list, hence a count of 2.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(services_.Information.size(), 2);
  }

  // The counterpart of the letter tests on buttons: in a value field a plain q is refused with one
  // beep, and no conversion starts.
  void LetterInAValueFieldIsAKeystroke() {
    auto* field = Control<QLineEdit>("edtLiquidVolume");
    field->setFocus();
    QTest::keyClick(field, 'q');
    QVERIFY(services_.Information.isEmpty());
    QCOMPARE(services_.Beeps, 1);
    QCOMPARE(field->text(), QString());
  }

  void EntryMessageForATextThatIsNotANumber_data() {
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QString>("value");
    for (const char* stem : {"Weights", "LinearMeasure", "LiquidVolume", "AreaMeasure", "DryVolume",
                             "CubicMeasure", "TempConv"}) {
      QTest::addRow("%s, empty", stem) << stem << "";
      // Both dots can be typed, so the field does not check the number as a whole; the text is
      // only rejected when the button is pressed.
      QTest::addRow("%s, 1.2.3", stem) << stem << "1.2.3";
    }
  }
  void EntryMessageForATextThatIsNotANumber() {
    QFETCH(QString, stem);
    QFETCH(QString, value);
    auto* field = Control<QLineEdit>("edt" + stem);
    QTest::keyClicks(field, value);
    QTest::mouseClick(Control<QPushButton>("btn" + stem), Qt::LeftButton);
    // The recorder stores the text exactly as passed, so the CR LF inside the entry message is
    // part of the comparison.
    QCOMPARE(services_.Information, QStringList{Entry});
    QCOMPARE(field->text(), value);  // nothing is lost
    QVERIFY(services_.Errors.isEmpty());
  }

  void NothingShownWithoutATarget_data() {
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QString>("value");
    for (const char* stem :
         {"Weights", "LinearMeasure", "LiquidVolume", "AreaMeasure", "DryVolume", "CubicMeasure"}) {
      QTest::addRow("%s, empty field", stem) << stem << "";
      QTest::addRow("%s, 5", stem) << stem << "5";
    }
  }
  void NothingShownWithoutATarget() {
    QFETCH(QString, stem);
    QFETCH(QString, value);
    // Target -1 leaves the target list without a selection. The empty-field rows expect silence
    // and not the entry message, so a missing target takes precedence over a missing value.
    PreparePane(stem, 0, -1, value);
    QTest::mouseClick(Control<QPushButton>("btn" + stem), Qt::LeftButton);
    QVERIFY(services_.Information.isEmpty());
    QVERIFY(services_.Errors.isEmpty());
  }

  void TemperatureFollowsTheRadioPair_data() {
    QTest::addColumn<QString>("click");  // radio clicked before converting, or none
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("as started, Fahrenheit to Celsius") << ""
                                                       << "212"
                                                       << "212.0º F = 100.0º C";
    QTest::newRow("Celsius to Fahrenheit") << "radC2F"
                                           << "37"
                                           << "37.0º C = 98.6º F";
    QTest::newRow("back to Fahrenheit to Celsius") << "radF2C"
                                                   << "98.6"
                                                   << "98.6º F = 37.0º C";
  }
  void TemperatureFollowsTheRadioPair() {
    QFETCH(QString, click);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    // The window starts on Fahrenheit to Celsius, so the pair is first switched away; otherwise
    // clicking radF2C would change nothing and the row would repeat the first one.
    if (click == "radF2C") QTest::mouseClick(Control<QRadioButton>("radC2F"), Qt::LeftButton);
    if (!click.isEmpty()) QTest::mouseClick(Control<QRadioButton>(click), Qt::LeftButton);
    QTest::keyClicks(Control<QLineEdit>("edtTempConv"), value);
    QTest::mouseClick(Control<QPushButton>("btnTempConv"), Qt::LeftButton);
    QCOMPARE(services_.Information, QStringList{expected});
    // Alt+V gives the same line.
    QTest::keyClick(Control<QLineEdit>("edtTempConv"), 'v', Qt::AltModifier);
    QCOMPARE(services_.Information, (QStringList{expected, expected}));
  }

  void RadioPairStaysOpposite() {
    auto* f2c = Control<QRadioButton>("radF2C");
    auto* c2f = Control<QRadioButton>("radC2F");
    const struct {
      QRadioButton* clicked;
      // Expected state of radF2C after the click; radC2F must show the opposite. The repeated
      // clicks check that clicking a checked radio button does not uncheck it.
      bool f2cAfter;
    } clicks[] = {{c2f, false}, {c2f, false}, {f2c, true}, {f2c, true}, {c2f, false}};
    for (const auto& step : clicks) {
      QTest::mouseClick(step.clicked, Qt::LeftButton);
      QCOMPARE(f2c->isChecked(), step.f2cAfter);
      QCOMPARE(c2f->isChecked(), !step.f2cAfter);
    }
  }

  void SeparatorsAreReadAgainOnALocaleChange() {
    // 1000 contains no separator, so it reads the same under both settings and only the output
    // format can differ.
    QLineEdit* field = PreparePane("Weights", 0, 0, "1000");
    // Converts once before the change, to record a line with the old separators.
    QTest::keyClick(field, 'w', Qt::AltModifier);
    // The pair holds the decimal separator first and the thousands separator second, so 1,000.00
    // becomes 1.000,00 once the window has read it again.
    services_.Separators = {",", "."};
#ifdef _WIN32
    // Windows tells the program with a message for its windows, which the application's
    // native filters see.
    MSG settingChange{};
    settingChange.message = WM_SETTINGCHANGE;
    settingChange.lParam = reinterpret_cast<LPARAM>(L"intl");
    qintptr result = 0;
    // Runs the installed native filters directly, without a real message from the system, so the
    // change has been handled before the next keystroke.
    QAbstractEventDispatcher::instance()->filterNativeEvent("windows_generic_MSG", &settingChange,
                                                            &result);
#else
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
#endif
    QTest::keyClick(field, 'w', Qt::AltModifier);
    QCOMPARE(services_.Information,
             (QStringList{"1,000.00000000000 Centigrams = 1,000.00000000000 Centigrams",
                          "1.000,00000000000 Centigrams = 1.000,00000000000 Centigrams"}));
  }

  void HelpAndAboutGoThroughTheSeam() {
    QTest::mouseClick(Control<QPushButton>("btnHelp"), Qt::LeftButton);
    QTest::keyClick(Control<QWidget>("cbxWeightsFrom"), 'a', Qt::AltModifier);
    QTest::keyClick(Control<QWidget>("edtWeights"), 'h', Qt::AltModifier);
    // Help is asked for twice, by its button and by Alt+H, and About once by Alt+A. The two keys
    // are sent from different kinds of control.
    QCOMPARE(services_.HelpShown, 2);
    QCOMPARE(services_.AboutShown, 1);
  }

  // An error escaping a handler is shown with a full stop added and the window goes on.
  void ErrorsEscapingHandlersAreShown_data() {
    QTest::addColumn<QString>("stem");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");
    QTest::newRow("overflow in a category chain") << "AreaMeasure" << 8 << 5 << "1e4930"
                                                  << "Floating point overflow.";
    // 9e4931 times 9/5 is 1.62e4932, above the largest 80-bit extended value of about 1.19e4932,
    // although the input itself is below it. The -1 indexes are placeholders that the test never
    // uses for TempConv.
    QTest::newRow("overflow in Celsius to Fahrenheit") << "TempConv" << -1 << -1 << "9e4931"
                                                       << "Floating point overflow.";
  }
  void ErrorsEscapingHandlersAreShown() {
    QFETCH(QString, stem);
    QFETCH(int, source);
    QFETCH(int, target);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);
    if (stem == "TempConv") {
      QTest::mouseClick(Control<QRadioButton>("radC2F"), Qt::LeftButton);
    } else {
      // Only picks the units; the value is pasted below.
      PreparePane(stem, source, target, "");
    }
    auto* field = Control<QLineEdit>("edt" + stem);
    QGuiApplication::clipboard()->setText(pasted);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
    // Makes sure the exponent text arrived whole, since the overflow depends on it.
    QCOMPARE(field->text(), pasted);
    QTest::mouseClick(Control<QPushButton>("btn" + stem), Qt::LeftButton);
    QCOMPARE(services_.Errors, QStringList{expected});
    QVERIFY(services_.Information.isEmpty());
    // The program goes on: the next request is answered.
    field->clear();
    QTest::mouseClick(Control<QPushButton>("btn" + stem), Qt::LeftButton);
    QCOMPARE(services_.Information, QStringList{Entry});
  }

  void ErrorEscapingHelpIsShown() {
    // ShowHelp runs this callback inside the window's own handler, so the exception leaves through
    // the same path as a real failure.
    services_.OnHelp = [] { throw std::runtime_error("Help is not installed"); };
    QTest::mouseClick(Control<QPushButton>("btnHelp"), Qt::LeftButton);
    QCOMPARE(services_.Errors, QStringList{"Help is not installed."});
    QVERIFY(window_->isVisible());
  }

  // Each way of closing hides the window and ends the program's event loop with exit code 0.
  void ClosePathsEndTheProgram_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("Close button") << "button";
    QTest::newRow("Alt+C") << "Alt+C";
    QTest::newRow("Alt+F4") << "Alt+F4";
    QTest::newRow("close box") << "close box";
  }
  void ClosePathsEndTheProgram() {
    QFETCH(QString, path);
    auto* focus = Control<QWidget>("edtWeights");
    focus->setFocus();
    // Queued before exec, which blocks until the program ends; the action runs once the loop has
    // started. Capturing by reference works because exec returns before these locals go out of
    // scope.
    QTimer::singleShot(0, this, [&] {
      if (path == "button") QTest::mouseClick(Control<QPushButton>("btnClose"), Qt::LeftButton);
      if (path == "Alt+C") QTest::keyClick(focus, 'c', Qt::AltModifier);
      if (path == "Alt+F4") QTest::keyClick(focus, Qt::Key_F4, Qt::AltModifier);
      if (path == "close box") {
        // What the platform sends when the title bar's close box is pressed.
        QCloseEvent close;
        QCoreApplication::sendEvent(window_->windowHandle(), &close);
      }
    });
    // A safety net, not a timing: a path that fails to close ends the loop with 1.
    QTimer failSafe;
    failSafe.setSingleShot(true);
    connect(&failSafe, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    failSafe.start(10000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!window_->isVisible());
    QVERIFY(services_.Errors.isEmpty());
  }
};

// Creates the application object and runs the private slots as tests. The moc include after it is
// needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
