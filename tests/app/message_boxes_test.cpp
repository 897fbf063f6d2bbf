// The information and error boxes as built for the desktop: title, icon, text and one OK button
// that Enter and Esc both press, and Ctrl+C copying the box's text. Shown without a modal loop.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "orvanta/app/message_boxes.h"

using orvanta::app::CopyableMessageBox;
using orvanta::app::MakeErrorBox;
using orvanta::app::MakeInformationBox;

// Builds the information and error boxes through their factory functions and checks them as
// widgets, without exec, so no test blocks on a modal loop. The data-driven tests name a kind, and
// Make turns it into a box that the test owns. Appearance is checked on a box that is never shown;
// the keyboard tests show theirs and wait until it is exposed before sending keys.
class MessageBoxesTest : public QObject {
  Q_OBJECT

  static std::unique_ptr<CopyableMessageBox> Make(const QString& kind, const QString& text) {
    // Any kind other than "information" gives an error box.
    return kind == "information" ? MakeInformationBox(nullptr, text) : MakeErrorBox(nullptr, text);
  }

private slots:
  void Boxes_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("icon");
    // The icon is cast to int to match the column type; a mismatch would stop the test.
    QTest::newRow("information") << "information"
                                 << "Information" << int(QMessageBox::Information);
    QTest::newRow("error") << "error"
                           << "Orvanta" << int(QMessageBox::Critical);
  }

  void Boxes() {
    QFETCH(QString, kind);
    QFETCH(QString, title);
    QFETCH(int, icon);
    auto box = Make(kind, QStringLiteral("first line\r\nsecond line"));
    QCOMPARE(box->windowTitle(), title);
    QCOMPARE(int(box->icon()), icon);
    QCOMPARE(box->text(), QStringLiteral("first line\nsecond line"));  // CR LF breaks the line
    QCOMPARE(box->buttons().size(), 1);
    QCOMPARE(box->buttons().front()->text(), QStringLiteral("OK"));
  }

  void EnterAndEscPressOk_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("information, Enter") << "information" << Qt::Key_Return;
    QTest::newRow("information, Esc") << "information" << Qt::Key_Escape;
    QTest::newRow("error, Enter") << "error" << Qt::Key_Return;
    QTest::newRow("error, Esc") << "error" << Qt::Key_Escape;
  }
  void EnterAndEscPressOk() {
    QFETCH(QString, kind);
    QFETCH(Qt::Key, key);
    auto box = Make(kind, QStringLiteral("250.00000000000 Centigrams = 2.50000000000 Grams"));
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    // The spy must be connected before the key is sent, or the click would be missed.
    QSignalSpy clicked(box.get(), &QMessageBox::buttonClicked);
    // Keys go to the focused widget, as in real use, or to the box itself if nothing has the
    // focus.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box.get(), key);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(box->clickedButton(), box->buttons().front());
    QVERIFY(!box->isVisible());
  }

  void CtrlCCopiesTheText() {
    auto box = MakeInformationBox(nullptr, QStringLiteral("212.0º F = 100.0º C"));
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    // Emptied first, so that text left from earlier cannot pass for the copy.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(box.get(), Qt::Key_C, Qt::ControlModifier);
    // Title, text and button label are each framed by dashed lines, and the label is followed by
    // three spaces.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("---------------------------\nInformation\n"
                            "---------------------------\n212.0º F = 100.0º C\n"
                            "---------------------------\nOK   \n"
                            "---------------------------\n"));
    // Copying must not close the box.
    QVERIFY(box->isVisible());
  }
};

QTEST_MAIN(MessageBoxesTest)
#include "message_boxes_test.moc"
