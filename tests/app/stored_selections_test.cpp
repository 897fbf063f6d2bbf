// The twelve list positions through the real window: restored by FormCreate, saved by every
// way of closing, a stored value of the wrong type, a save that fails and is tried again, and
// a store whose lock another program holds.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "main_window_fixture.h"
#include "orvanta/widgets/look.h"
#include "temp_dir.h"

namespace {

using orvanta::app::TfrmOrvantaMain;

using orvanta::store::test_support::ReadFile;

}  // namespace

class StoredSelectionsTest : public QObject, orvanta::app::test_support::MainWindowFixture {
  Q_OBJECT

  // A new window on the store the recorder already has, as at the next start of the program.
  void Reopen() {
    window_.reset();
    services_.Information.clear();
    services_.Errors.clear();
    window_ = std::make_unique<TfrmOrvantaMain>(services_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  std::array<int, 12> Positions() const {
    std::array<int, 12> positions{};
    const auto lists = window_->SelectionLists();
    for (std::size_t i = 0; i < lists.size(); ++i) positions[i] = lists[i]->currentIndex();
    return positions;
  }

  void Select(const std::array<int, 12>& positions) {
    const auto lists = window_->SelectionLists();
    for (std::size_t i = 0; i < lists.size(); ++i) lists[i]->setCurrentIndex(positions[i]);
  }

  // Runs the event loop until the window closes by the given path; false if it did not.
  bool CloseBy(const QString& path) {
    QTimer::singleShot(0, this, [this, path] {
      if (path == "button") QTest::mouseClick(Control<QPushButton>("btnClose"), Qt::LeftButton);
      if (path == "Alt+F4") QTest::keyClick(window_.get(), Qt::Key_F4, Qt::AltModifier);
      if (path == "close box") {
        QCloseEvent close;
        QCoreApplication::sendEvent(window_->windowHandle(), &close);
      }
    });
    QTimer failSafe;  // a safety net, not a timing
    failSafe.setSingleShot(true);
    connect(&failSafe, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    failSafe.start(10000);
    return QApplication::exec() == 0 && !window_->isVisible();
  }

private slots:
  void initTestCase() { SetUpProgram(); }
  void init() { QVERIFY(ShowWindow()); }
  void cleanup() { window_.reset(); }

  void FirstStartSelectsTheFirstUnits() {
    std::array<int, 12> first{};
    QCOMPARE(Positions(), first);
    QVERIFY(services_.Errors.isEmpty());
  }

  void PositionsSurviveARestart_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("Close button") << "button";
    QTest::newRow("Alt+F4") << "Alt+F4";
    QTest::newRow("close box") << "close box";
  }
  void PositionsSurviveARestart() {
    QFETCH(QString, path);
    const std::array<int, 12> chosen = {14, -1, 8, 3, 10, 0, 5, 7, 2, -1, 1, 5};
    Select(chosen);
    QVERIFY(CloseBy(path));
    QVERIFY(services_.Errors.isEmpty());
    Reopen();
    QCOMPARE(Positions(), chosen);
  }

  void ValueOfAnotherTypeStopsTheRestore() {
    window_.reset();
    std::filesystem::create_directories(services_.StorePath().parent_path());
    std::ofstream(services_.StorePath())
        << "REGEDIT4\n\n[HKEY_CURRENT_USER\\Orvanta.ini\\Last Used Source and Dest]\n"
           "\"Weights From\"=dword:00000003\n\"Weights To\"=\"5\"\n";
    Reopen();
    QCOMPARE(services_.Errors, QStringList{"Invalid data type for 'Weights From'"});
    QVERIFY(window_->isVisible());
    // The rest of FormCreate did not happen: the size is not fixed, the font is the one laid out.
    QVERIFY(window_->maximumSize() != window_->size());
    QCOMPARE(window_->font().family(),
             orvanta::widgets::DrawnFamily(orvanta::widgets::kLayoutFace));
    std::array<int, 12> none{};
    none.fill(-1);
    QCOMPARE(Positions(), none);
    // The next save writes all twelve as strings, so the start after that is clean.
    QVERIFY(CloseBy("button"));
    const std::string text = ReadFile(services_.StorePath());
    QVERIFY(text.find("\"Weights From\"=\"-1\"") != std::string::npos);
    QVERIFY(text.find("dword") == std::string::npos);
    Reopen();
    QVERIFY(services_.Errors.isEmpty());
    QCOMPARE(Positions(), none);
  }

  // The rest of FormCreate did not happen either: the window is not of fixed size, and it scrolls
  // its controls, which reach past it (the bevels to 582 x 412), with both scroll bars.
  void ValueOfAnotherTypeLeavesTheWindowScrolling() {
    window_.reset();
    std::filesystem::create_directories(services_.StorePath().parent_path());
    std::ofstream(services_.StorePath())
        << "REGEDIT4\n\n[HKEY_CURRENT_USER\\Orvanta.ini\\Last Used Source and Dest]\n"
           "\"Weights From\"=dword:00000003\n";
    Reopen();
    QCOMPARE(window_->size(), QSize(571, 402));
    QVERIFY(window_->minimumSize() != window_->maximumSize());
    auto* area = window_->findChild<QScrollArea*>();
    QVERIFY(area != nullptr);
    QCOMPARE(area->geometry(), window_->rect());
    QScrollBar* across = area->horizontalScrollBar();
    QScrollBar* down = area->verticalScrollBar();
    QVERIFY(across->isVisible() && down->isVisible());
    QCOMPARE(across->maximum(), 582 - area->viewport()->width());
    QCOMPARE(down->maximum(), 412 - area->viewport()->height());
    // Shrunk, every control can still be scrolled to; the last in tab order is scrolled to when
    // Tab reaches it.
    window_->resize(300, 200);
    QTRY_COMPARE(area->viewport()->width(), 300 - down->width());
    QVERIFY(across->isVisible() && down->isVisible());
    const auto shown = [area](QWidget* control) {
      return area->viewport()->rect().contains(
          QRect(control->mapTo(area->viewport(), QPoint()), control->size()));
    };
    auto* close = Control<QPushButton>("btnClose");
    QVERIFY(!shown(close));
    Control<QWidget>("btnAbout")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), close);
    QVERIFY(shown(close));
    across->setValue(0);
    down->setValue(0);
    QVERIFY(shown(Control<QWidget>("cbxWeightsFrom")));
    // The access keys and the fields' filter work as before.
    QTest::keyClick(Control<QWidget>("edtWeights"), 'x');
    QTest::keyClick(Control<QWidget>("edtWeights"), 'h', Qt::AltModifier);
    QCOMPARE(services_.Beeps, 1);
    QCOMPARE(services_.HelpShown, 1);
  }

  void FailedSaveKeepsTheWindowOpenAndIsTriedAgain() {
    const std::array<int, 12> chosen = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4};
    Select(chosen);
    std::filesystem::remove(services_.StorePath());
    std::filesystem::create_directory(services_.StorePath());  // a directory in its place
    window_->close();
    QCOMPARE(services_.Errors, QStringList{"Failed to create key Last Used Source and Dest."});
    QVERIFY(window_->isVisible());
    std::filesystem::remove(services_.StorePath());
    services_.Errors.clear();
    QVERIFY(CloseBy("button"));
    QVERIFY(services_.Errors.isEmpty());
    Reopen();
    QCOMPARE(Positions(), chosen);
  }

  // Another program holding the store's lock: the window still opens with what is stored, a
  // close that cannot have the lock in time shows the error and stays open, and once the lock
  // is free the close saves.
  void HeldLockDelaysNothingButTheSave() {
    const std::array<int, 12> stored = {2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3};
    Select(stored);
    QVERIFY(CloseBy("button"));
    const std::string lockFile = services_.StorePath().string() + ".lock";
    const int held = ::open(lockFile.c_str(), O_RDWR | O_CLOEXEC);
    QVERIFY(held >= 0);
    QCOMPARE(::flock(held, LOCK_EX), 0);

    Reopen();
    QVERIFY(services_.Errors.isEmpty());
    QCOMPARE(Positions(), stored);
    services_.RegistryFile = std::make_unique<orvanta::store::FileRegistry>(
        services_.StorePath(), std::chrono::milliseconds(20));
    const std::array<int, 12> chosen = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    Select(chosen);
    window_->close();
    QCOMPARE(services_.Errors, QStringList{"Failed to set data for 'Weights From'"});
    QVERIFY(window_->isVisible());

    // The wait given up on takes the lock for a moment when it is let go; the program's own
    // time covers that.
    ::close(held);
    services_.RegistryFile = std::make_unique<orvanta::store::FileRegistry>(services_.StorePath());
    services_.Errors.clear();
    QVERIFY(CloseBy("button"));
    QVERIFY(services_.Errors.isEmpty());
    Reopen();
    QCOMPARE(Positions(), chosen);
  }
};

QTEST_MAIN(StoredSelectionsTest)
#include "stored_selections_test.moc"
