// The keystroke filter of the value fields, driven by key events as the X server delivers them
// (the control characters of Ctrl+letter included), with a counted beep for each rejection.
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "main_window_fixture.h"

// Sends keys, pastes and menu commands to the value fields of a real main window and compares the
// field's text and the number of recorded beeps. Together the cases fix the rule: digits, the
// point and backspace pass, other typed characters are dropped with one beep, and keys that carry
// no character keep their effect. Pasted text goes round the filter and is limited only by the
// field's length. Each test function and data row gets a new window from the fixture, since beeps
// are compared as totals. The declaration lets Qt::Key be the type of a test data column.
Q_DECLARE_METATYPE(Qt::Key)

class InputFilterTest : public QObject, orvanta::app::test_support::MainWindowFixture {
  Q_OBJECT

  QLineEdit* Field(const QString& name) { return Control<QLineEdit>(name); }

private slots:
  void initTestCase() { SetUpProgram(); }
  // A window that does not show fails the row here, and Qt Test then skips the test body.
  void init() { QVERIFY(ShowWindow()); }
  void cleanup() { window_.reset(); }

  // Each row types one key into a field holding "12" with the caret at its end.
  void TypedCharacters_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("beeps");
    // Cells must have exactly the column's type, so the single modifiers are converted to
    // Qt::KeyboardModifiers here and in the rows below.
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    QTest::newRow("digit 0") << Qt::Key_0 << "0" << none << false << "120" << 0;
    QTest::newRow("digit 9") << Qt::Key_9 << "9" << none << false << "129" << 0;
    QTest::newRow("keypad 5") << Qt::Key_5 << "5" << Qt::KeyboardModifiers(Qt::KeypadModifier)
                              << false << "125" << 0;
    QTest::newRow("point") << Qt::Key_Period << "." << none << false << "12." << 0;
    // Backspace arrives as a character, code 8, and is the one control character let through: "12"
    // becomes "1".
    QTest::newRow("backspace") << Qt::Key_Backspace << "\b" << none << false << "1" << 0;
    QTest::newRow("minus") << Qt::Key_Minus << "-" << none << false << "12" << 1;
    QTest::newRow("plus") << Qt::Key_Plus << "+" << Qt::KeyboardModifiers(Qt::ShiftModifier)
                          << false << "12" << 1;
    QTest::newRow("comma") << Qt::Key_Comma << "," << none << false << "12" << 1;
    QTest::newRow("letter e") << Qt::Key_E << "e" << none << false << "12" << 1;
    QTest::newRow("capital E") << Qt::Key_E << "E" << Qt::KeyboardModifiers(Qt::ShiftModifier)
                               << false << "12" << 1;
    QTest::newRow("space") << Qt::Key_Space << " " << none << false << "12" << 1;
    QTest::newRow("degree sign") << Qt::Key_masculine << "º" << none << false << "12" << 1;
    QTest::newRow("Enter") << Qt::Key_Return << "\r" << none << false << "12" << 1;
    QTest::newRow("keypad Enter") << Qt::Key_Enter << "\r"
                                  << Qt::KeyboardModifiers(Qt::KeypadModifier) << false << "12"
                                  << 1;
    QTest::newRow("Esc") << Qt::Key_Escape << "\x1b" << none << false << "12" << 1;
    QTest::newRow("Ctrl+A") << Qt::Key_A << "\x01" << ctrl << false << "12" << 1;
    // All is selected first, since a copy needs a selection: if the key got through, "12" would
    // replace the "34" on the clipboard.
    QTest::newRow("Ctrl+C") << Qt::Key_C << "\x03" << ctrl << true << "12" << 1;
    // If this got through, the field would hold "1234", as the clipboard is filled with "34".
    QTest::newRow("Ctrl+V") << Qt::Key_V << "\x16" << ctrl << false << "12" << 1;
    // The same key with the plain letter as its text instead of the control character 0x16; it
    // must be rejected just the same.
    QTest::newRow("Ctrl+V as Qt Test spells it") << Qt::Key_V << "v" << ctrl << false << "12" << 1;
    QTest::newRow("Ctrl+X") << Qt::Key_X << "\x18" << ctrl << true << "12" << 1;
    QTest::newRow("Ctrl+Z") << Qt::Key_Z << "\x1a" << ctrl << false << "12" << 1;
    QTest::newRow("Ctrl+Enter") << Qt::Key_Return << "\n" << ctrl << false << "12" << 1;
    QTest::newRow("Ctrl+[") << Qt::Key_BracketLeft << "\x1b" << ctrl << false << "12" << 1;
    QTest::newRow("Ctrl+]") << Qt::Key_BracketRight << "\x1d" << ctrl << false << "12" << 1;
    // Backspace with Ctrl carries 0x7f instead of 8, so it is rejected; unfiltered it would delete
    // the whole word.
    QTest::newRow("Ctrl+Backspace") << Qt::Key_Backspace << "\x7f" << ctrl << false << "12" << 1;
    QTest::newRow("Home, not a character") << Qt::Key_Home << "" << none << false << "12" << 0;
    // The event has the text "x", yet it must neither be inserted nor beep, unlike a plain letter.
    QTest::newRow("Alt+X, no access key, not a character")
        << Qt::Key_X << "x" << Qt::KeyboardModifiers(Qt::AltModifier) << false << "12" << 0;
  }

  void TypedCharacters() {
    QFETCH(Qt::Key, key);
    QFETCH(QString, text);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, selectAll);
    QFETCH(QString, expected);
    QFETCH(int, beeps);
    QGuiApplication::clipboard()->setText(QStringLiteral("34"));
    QLineEdit* field = Field("edtWeights");
    field->setFocus();
    // These two digits go through the filter as well and must not beep, so the count below belongs
    // to the one key under test.
    QTest::keyClicks(field, "12");
    if (selectAll) field->selectAll();
    // sendKeyEvent takes the text separately from the key, which allows the control characters of
    // the rows above. A click is a press and a release, and the two together may give one beep at
    // most.
    QTest::sendKeyEvent(QTest::Click, field, key, text, modifiers);
    QCOMPARE(field->text(), expected);
    QCOMPARE(services_.Beeps, beeps);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("34"));  // nothing copied or cut
    // No information message may have been requested either, for instance by Enter or Esc.
    QVERIFY(services_.Information.isEmpty());
  }

  void AllSevenFieldsAreFiltered_data() {
    QTest::addColumn<QString>("field");
    for (const char* name : {"edtWeights", "edtLinearMeasure", "edtLiquidVolume", "edtAreaMeasure",
                             "edtDryVolume", "edtCubicMeasure", "edtTempConv"}) {
      QTest::newRow(name) << name;
    }
  }
  void AllSevenFieldsAreFiltered() {
    QFETCH(QString, field);
    // The minus, the letter and the space are dropped with a beep each, which leaves "12.3" and a
    // count of 3. The result is short enough for the temperature field, which holds 7 characters.
    QTest::keyClicks(Field(field), "1-2a.3 ");
    QCOMPARE(Field(field)->text(), QStringLiteral("12.3"));
    QCOMPARE(services_.Beeps, 3);
  }

  // The filter judges single characters, not the number they form, so a second point passes.
  void APointCanBeTypedAnywhereAndAgain() {
    QTest::keyClicks(Field("edtWeights"), "1.2.3");
    QCOMPARE(Field("edtWeights")->text(), QStringLiteral("1.2.3"));
    QCOMPARE(services_.Beeps, 0);
  }

  void ADigitIntoAFullFieldPassesWithoutABeep() {
    QLineEdit* field = Field("edtTempConv");
    // The eighth digit is dropped by the field's length limit, not by the filter, and therefore
    // makes no sound.
    QTest::keyClicks(field, "12345678");
    QCOMPARE(field->text(), QStringLiteral("1234567"));
    QCOMPARE(services_.Beeps, 0);
  }

  void DeleteAndArrowsKeepTheirEffect() {
    QLineEdit* field = Field("edtWeights");
    QTest::keyClicks(field, "123");
    // The caret moves between 2 and 3, Delete removes the 3, and after Home the next Delete
    // removes the 1, which leaves "2".
    QTest::keyClick(field, Qt::Key_Left);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClick(field, Qt::Key_Delete);
    QCOMPARE(field->text(), QStringLiteral("2"));
    QCOMPARE(services_.Beeps, 0);
  }

  void PasteIsNotFiltered_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("expected");
    QTest::newRow("letters, signs, spaces") << "edtWeights"
                                            << "-1 e5 x"
                                            << "-1 e5 x";
    QTest::newRow("cut to 20 characters") << "edtWeights"
                                          << "123456789012345678901234"
                                          << "12345678901234567890";
    // The minus and the point count towards the limit: of 9 characters the first 7 stay.
    QTest::newRow("cut to 7 characters") << "edtTempConv"
                                         << "-40.00000"
                                         << "-40.000";
  }
  void PasteIsNotFiltered() {
    QFETCH(QString, field);
    QFETCH(QString, clipboard);
    QFETCH(QString, expected);
    QGuiApplication::clipboard()->setText(clipboard);
    QLineEdit* edit = Field(field);
    edit->setFocus();
    // Shift+Insert pastes without carrying a character, whereas Ctrl+V is rejected, as the rows
    // above show.
    QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(edit->text(), expected);
    // The context menu's Paste, on an emptied field, does the same.
    edit->clear();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5),
                              edit->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(edit, &request);
    // The menu opens as a popup and sendEvent returns while it is still up, so it is picked up as
    // the active popup. The pointer deletes it at the end, also when a check below returns early.
    std::unique_ptr<QMenu> menu(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    QVERIFY(menu != nullptr);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
      // The ampersand marks the access key and may stand anywhere in the word, so it is removed
      // first. Only the start is compared because the shortcut can follow the name.
      if (action->text().remove(QLatin1Char('&')).startsWith(QStringLiteral("Paste")))
        paste = action;
    }
    QVERIFY(paste != nullptr);
    paste->trigger();
    QCOMPARE(edit->text(), expected);
    // Covers both pastes, since the count is not reset between them.
    QCOMPARE(services_.Beeps, 0);
  }
};

// The macro creates the QApplication before the test object, so widgets and the clipboard are
// available from initTestCase on.
QTEST_MAIN(InputFilterTest)
#include "input_filter_test.moc"
