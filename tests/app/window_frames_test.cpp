// Every window of the program on the offscreen platform: shown centred on the screen, and a
// minimised, maximised or full-screen state (as a window manager would set it) taken back at once,
// since each window has a close box only. The frames under real window managers are checked by
// window_manager_test.sh.
#include <QScreen>
#include <QTest>
#include <functional>
#include <memory>

#include "main_window_fixture.h"
#include "orvanta/app/message_boxes.h"
#include "orvanta/dialogs/orvanta_about.h"
#include "orvanta/dialogs/orvanta_help.h"

class WindowFramesTest : public QObject, orvanta::app::test_support::MainWindowFixture {
  Q_OBJECT

  // A new window of the given kind, shown and exposed; the main window is the fixture's.
  QWidget* Show(const QString& kind) {
    if (kind == "main window") {
      if (!ShowWindow()) return nullptr;
      return window_.get();
    }
    if (kind == "Help") other_ = std::make_unique<orvanta::dialogs::TBtnBottomDlg>(nullptr);
    if (kind == "About") other_ = std::make_unique<orvanta::dialogs::TfrmAbout>(nullptr);
    if (kind == "information box") other_ = orvanta::app::MakeInformationBox(nullptr, "1");
    if (kind == "error box")
      other_ = orvanta::app::MakeErrorBox(nullptr, "Floating point overflow.");
    other_->show();  // not modal, so that the test never waits on it
    if (!QTest::qWaitForWindowExposed(other_.get())) return nullptr;
    return other_.get();
  }

  static void AddWindows() {
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"main window", "Help", "About", "information box", "error box"}) {
      QTest::newRow(kind) << kind;
    }
  }

private slots:
  void initTestCase() { SetUpProgram(); }
  void cleanup() {
    other_.reset();
    window_.reset();
  }

  void ShownCentredOnTheScreen_data() { AddWindows(); }
  void ShownCentredOnTheScreen() {
    QFETCH(QString, kind);
    QWidget* window = Show(kind);
    QVERIFY(window != nullptr);
    // Twice the centres, so that half a pixel is exact.
    const QRect frame = window->frameGeometry();
    const QRect area = window->screen()->availableGeometry();
    QVERIFY2(qAbs(2 * frame.x() + frame.width() - 2 * area.x() - area.width()) <= 1 &&
                 qAbs(2 * frame.y() + frame.height() - 2 * area.y() - area.height()) <= 1,
             qPrintable(QStringLiteral("%1 x %2 at %3, %4")
                            .arg(frame.width())
                            .arg(frame.height())
                            .arg(frame.x())
                            .arg(frame.y())));
  }

  void StateOtherThanNormalIsTakenBack_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("state");
    for (const char* kind : {"main window", "Help", "About", "information box", "error box"}) {
      QTest::addRow("%s, minimised", kind) << kind << int{Qt::WindowMinimized};
      QTest::addRow("%s, maximised", kind) << kind << int{Qt::WindowMaximized};
      QTest::addRow("%s, full screen", kind) << kind << int{Qt::WindowFullScreen};
    }
  }
  void StateOtherThanNormalIsTakenBack() {
    QFETCH(QString, kind);
    QFETCH(int, state);
    QWidget* window = Show(kind);
    QVERIFY(window != nullptr);
    const QRect before = window->geometry();
    window->setWindowState(Qt::WindowStates(state));
    QTRY_COMPARE(window->windowState() & ~Qt::WindowActive, Qt::WindowStates(Qt::WindowNoState));
    QVERIFY(window->isVisible());
    QCOMPARE(window->geometry(), before);
  }

private:
  std::unique_ptr<QWidget> other_;
};

QTEST_MAIN(WindowFramesTest)
#include "window_frames_test.moc"
