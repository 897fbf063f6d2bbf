// The Help window: its text line for line, an edited text gone at the next opening, the name
// assistive technology reads for the text.
#include <QAccessible>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>

#include "modal_run.h"
#include "orvanta/dialogs/info_windows.h"
#include "orvanta/dialogs/orvanta_help.h"
#include "window_control.h"

using orvanta::dialogs::ShowHelp;
using orvanta::dialogs::TBtnBottomDlg;

namespace {

// Reads the memo one text block at a time. A block ends where the text has a line break, not where
// the widget wraps a long line, so the count does not depend on the window's width. An empty line
// still gives an entry, an empty string.
QStringList MemoLines(const QPlainTextEdit* memo) {
  QStringList lines;
  for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
    lines << block.text();
  }
  return lines;
}

}  // namespace

// The cases work in two ways. Some build the window and read its controls without showing it; the
// others open it through ShowHelp, where the checks have to wait until the modal run is over.
class HelpWindowTest : public QObject {
  Q_OBJECT

private slots:
  void MemoShowsTheTextLineForLine_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    // One entry for each line of the memo, trailing spaces included, since the comparison is
    // exact.
    const char* const expected[] = {
        "\"Orvanta\" allows you to convert values in ",
        "the following six categories: Weights, Linear Measure, ",
        "Liquid Volume, Area Measure, Dry Volume, and Cubic ",
        "Measure.",
        "",
        "To convert a value from one unit of weight or ",
        "measurement to another, follow these steps:",
        "",
        "1. Select the type of unit of weight or measurement ",
        "    from which you want to convert from the drop-down",
        "    list below the \"Convert\" label in the appropriate ",
        "    section.",
        "",
        "2. Select the type of unit of weight or measurement ",
        "    from which you want to convert to from the drop-down ",
        "    list below the \"To\" label in the appropriate section.",
        "",
        "3. Enter the value you want to convert from in the edit ",
        "    box below the \"Value to convert\" label.",
        "",
        "4. Select the corresponding \"Convert ...\" button.",
        "",
        "The answer will display in a message dialog box.",
        "",
        "There is also a \"bonus\" temperature converter at the ",
        "lower left corner of the form. Select the radio button ",
        "converting in the desired direction, enter a value in the ",
        "edit box to the right, and then select the \"Convert Temp\" ",
        "button.",
    };
    int line = 1;
    for (const char* text : expected) {
      QTest::addRow("line %d", line) << line << QString::fromLatin1(text);
      ++line;
    }
  }
  void MemoShowsTheTextLineForLine() {
    QFETCH(int, line);
    QFETCH(QString, text);
    const TBtnBottomDlg help(nullptr);
    const QStringList lines = MemoLines(Control<QPlainTextEdit>(help, "Memo1"));
    // Checked before the lookup: a failed QCOMPARE leaves the test, so at() is not reached with an
    // index past the end. It also catches extra lines after the last row of the table, which no
    // row would notice.
    QCOMPARE(lines.size(), 29);
    QCOMPARE(lines.at(line - 1), text);
  }

  // The window is modal and made anew at each opening: text typed into it the first time is
  // gone the second time.
  void SecondOpeningShowsTheOriginalText() {
    // These live outside the callback because it runs inside ShowHelp's modal run. A failed
    // QCOMPARE there would only leave the lambda, so the callback records what it sees and the
    // test checks it after WhileModal has returned.
    QStringList editedLines;
    bool focusMovedToText = false;
    WhileModal([] { ShowHelp(nullptr); },
               [&](QWidget* modal) {
                 // Gives null when no modal window is up or it is of another class. The locals
                 // then keep their initial values and the checks below fail.
                 auto* help = qobject_cast<TBtnBottomDlg*>(modal);
                 if (help == nullptr) {
                   return;
                 }
                 auto* memo = Control<QPlainTextEdit>(*help, "Memo1");
                 QWindow* window = help->windowHandle();
                 // Sent to the window rather than to the memo, so that the window's own focus
                 // handling decides where Tab leads.
                 QTest::keyClick(window, Qt::Key_Tab);  // from OK into the text
                 focusMovedToText = help->focusWidget() == memo;
                 // Moves the cursor to the end of the document, so that Return adds a block after
                 // the last line instead of splitting one.
                 QTest::keyClick(window, Qt::Key_End, Qt::ControlModifier);
                 QTest::keyClick(window, Qt::Key_Return);
                 QTest::keyClicks(memo, "typed by the user");
                 editedLines = MemoLines(memo);
                 // Ends the first run through the OK button, the way a user would.
                 QTest::mouseClick(Control<QPushButton>(*help, "OKBtn"), Qt::LeftButton);
               });
    QVERIFY(focusMovedToText);
    // The 29 original lines plus the one started by Return. This proves that the edit took effect;
    // without it, the second opening would show nothing.
    QCOMPARE(editedLines.size(), 30);
    QCOMPARE(editedLines.last(), QStringLiteral("typed by the user"));

    QStringList secondLines;
    WhileModal([] { ShowHelp(nullptr); },
               [&](QWidget* modal) {
                 if (auto* help = qobject_cast<TBtnBottomDlg*>(modal)) {
                   secondLines = MemoLines(Control<QPlainTextEdit>(*help, "Memo1"));
                   QTest::mouseClick(Control<QPushButton>(*help, "OKBtn"), Qt::LeftButton);
                 }
               });
    // Compared with the source of the text as a whole; a callback that found no Help window leaves
    // secondLines empty and fails here.
    QCOMPARE(secondLines, orvanta::dialogs::HelpTextLines());
    QCOMPARE(secondLines.size(), 29);
  }

  void OpensWithTheFocusOnOk() {
    // Kept apart from focusOnOk so that a failure tells a window that never opened from one with
    // its focus elsewhere. Nothing is clicked here: WhileModal closes the window.
    bool opened = false;
    bool focusOnOk = false;
    WhileModal([] { ShowHelp(nullptr); },
               [&](QWidget* modal) {
                 if (auto* help = qobject_cast<TBtnBottomDlg*>(modal)) {
                   opened = true;
                   focusOnOk = help->focusWidget() == Control<QPushButton>(*help, "OKBtn");
                 }
               });
    QVERIFY(opened);
    QVERIFY(focusOnOk);
  }

  void MemoHasAnAccessibleName() {
    const TBtnBottomDlg help(nullptr);
    QAccessibleInterface* memo =
        QAccessible::queryAccessibleInterface(Control<QPlainTextEdit>(help, "Memo1"));
    // Must come before the role and the name are read through the pointer.
    QVERIFY(memo != nullptr);
    QCOMPARE(memo->role(), QAccessible::EditableText);
    QCOMPARE(memo->text(QAccessible::Name), QStringLiteral("Instructions"));
  }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
