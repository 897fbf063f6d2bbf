// Keys in the Help and About windows: Esc does nothing in either, Enter presses the default OK
// button and closes the window, except in the Help text, where it starts a new line.
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "orvanta/dialogs/orvanta_about.h"
#include "orvanta/dialogs/orvanta_help.h"
#include "window_control.h"

using orvanta::dialogs::TBtnBottomDlg;
using orvanta::dialogs::TfrmAbout;

// Each row opens a fresh window, sends it one key and then looks at whether it is still visible.
// The dialogs are held as QDialog, so one body serves both windows.
class WindowKeysTest : public QObject {
  Q_OBJECT

private slots:
  void KeyClosesOrLeavesOpen_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("focusInText");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("staysOpen");
    // The keys are stored as int to match the column type and are cast back to Qt::Key when sent.
    QTest::newRow("help, Esc on OK") << "help" << false << int{Qt::Key_Escape} << true;
    QTest::newRow("help, Esc in the text") << "help" << true << int{Qt::Key_Escape} << true;
    QTest::newRow("help, Return on OK") << "help" << false << int{Qt::Key_Return} << false;
    QTest::newRow("help, keypad Enter on OK") << "help" << false << int{Qt::Key_Enter} << false;
    QTest::newRow("help, Return in the text") << "help" << true << int{Qt::Key_Return} << true;
    QTest::newRow("about, Esc on OK") << "about" << false << int{Qt::Key_Escape} << true;
    QTest::newRow("about, Return on OK") << "about" << false << int{Qt::Key_Return} << false;
    QTest::newRow("about, keypad Enter on OK") << "about" << false << int{Qt::Key_Enter} << false;
  }
  void KeyClosesOrLeavesOpen() {
    QFETCH(QString, window);
    QFETCH(bool, focusInText);
    QFETCH(int, key);
    QFETCH(bool, staysOpen);

    std::unique_ptr<QDialog> dialog;
    // Stays null for the About window. A row with focusInText set must therefore name "help",
    // because setFocus is called through this pointer.
    QPlainTextEdit* text = nullptr;
    if (window == QLatin1String("help")) {
      auto help = std::make_unique<TBtnBottomDlg>(nullptr);
      // Looked up while the pointer still has the concrete type. The memo belongs to the window,
      // so it remains valid after ownership moves to dialog.
      text = Control<QPlainTextEdit>(*help, "Memo1");
      dialog = std::move(help);
    } else {
      dialog = std::make_unique<TfrmAbout>(nullptr);
    }
    dialog->show();  // not modal, so the test never waits on the window
    // The key goes through windowHandle(), which needs the native window that showing creates.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    if (focusInText) {
      text->setFocus();
    }
    // Taken before the key is sent, to measure what the key alone adds.
    const int blocksBefore = text != nullptr ? text->blockCount() : 0;

    // Through the window, as the platform delivers keys: to the focused control first.
    QTest::keyClick(dialog->windowHandle(), static_cast<Qt::Key>(key));

    QCOMPARE(dialog->isVisible(), staysOpen);
    if (!staysOpen) {
      // Tells a press of OK from a plain close, which would leave the result at Rejected.
      QCOMPARE(dialog->result(), int{QDialog::Accepted});
    }
    // Staying open is not enough here: one more block shows that the text really took the key. The
    // Esc row has no such effect to check.
    if (text != nullptr && focusInText && key == Qt::Key_Return) {
      QCOMPARE(text->blockCount(), blocksBefore + 1);
    }
  }

  void AltF4Closes_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("help") << "help";
    QTest::newRow("about") << "about";
  }
  // Only the closing is checked, not the dialog's result, since no button is pressed.
  void AltF4Closes() {
    QFETCH(QString, window);
    std::unique_ptr<QDialog> dialog;
    if (window == QLatin1String("help")) {
      dialog = std::make_unique<TBtnBottomDlg>(nullptr);
    } else {
      dialog = std::make_unique<TfrmAbout>(nullptr);
    }
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QTest::keyClick(dialog->windowHandle(), Qt::Key_F4, Qt::AltModifier);
    QVERIFY(!dialog->isVisible());
  }
};

QTEST_MAIN(WindowKeysTest)
#include "window_keys_test.moc"
