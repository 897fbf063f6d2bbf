// The default error handling: RunGuarded's full-stop rule on the error box's text, and the
// application's notify catching an error that escapes an event handler so the program goes on.
#include <QStandardPaths>
#include <QTest>
#include <stdexcept>

#include "orvanta/app/error_boundary.h"
#include "orvanta/engine/extended.h"
#include "recording_services.h"

using orvanta::app::RunGuarded;
using orvanta::app::test_support::RecordingServices;

namespace {

// An object whose handler of user events fails.
class FailingObject : public QObject {
public:
  // Counted before the throw, so a test can tell an event that arrived and failed from one that
  // was never delivered.
  int Events = 0;

protected:
  bool event(QEvent* event) override {
    if (event->type() != QEvent::User) return QObject::event(event);
    ++Events;
    throw std::runtime_error("Failed to create key Last Used Source and Dest");
  }
};

}  // namespace

// Runs against the same RecordingServices object as the application, so errors from a direct
// RunGuarded call and errors caught in notify end up in one list.
class ErrorBoundaryTest : public QObject {
  Q_OBJECT

public:
  explicit ErrorBoundaryTest(RecordingServices& services) : services_(services) {}

private:
  RecordingServices& services_;

private slots:
  // Qt Test calls this before each test function and each data row, so the exact comparisons of
  // Errors below see one row's messages only.
  void init() { services_.Clear(); }

  // A full stop is added unless the message ends in "." or a character of lower code.
  void FullStopRule_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Floating point overflow"
                            << "Floating point overflow.";
    QTest::newRow("full stop") << "Invalid floating point operation."
                               << "Invalid floating point operation.";
    // The apostrophe is code 39, below the full stop's 46, so nothing is added.
    QTest::newRow("apostrophe") << "Invalid data type for 'Weights From'"
                                << "Invalid data type for 'Weights From'";
    QTest::newRow("exclamation mark") << "Stop!"
                                      << "Stop!";
    QTest::newRow("closing parenthesis") << "Failed (twice)"
                                         << "Failed (twice)";
    QTest::newRow("hyphen, code 45") << "a-"
                                     << "a-";
    // The first code above the full stop: 47 against 46, so one is added. With the hyphen row it
    // pins the limit from both sides.
    QTest::newRow("slash, code 47") << "a/b/"
                                    << "a/b/.";
    QTest::newRow("digit") << "Error 5"
                           << "Error 5.";
    // The message travels as UTF-8, where this letter ends in the byte 0xA4. Compared as a signed
    // char that byte would be negative, count as lower than "." and lose the full stop.
    QTest::newRow("non-ASCII letter") << "Fehler ä"
                                      << "Fehler ä.";
    QTest::newRow("empty") << ""
                           << "";
  }
  void FullStopRule() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    const bool completed =
        RunGuarded(services_, nullptr, [&] { throw std::runtime_error(message.toStdString()); });
    // False reports that the handler threw; the exception itself must not come out of RunGuarded.
    QVERIFY(!completed);
    QCOMPARE(services_.Errors, QStringList{shown});
  }

  void AHandlerThatSucceedsShowsNothing() {
    int runs = 0;
    QVERIFY(RunGuarded(services_, nullptr, [&] { ++runs; }));
    QCOMPARE(runs, 1);
    QVERIFY(services_.Errors.isEmpty());
  }

  void NotifyCatchesAndTheProgramGoesOn() {
    FailingObject failing;
    // The second round shows that the first error left the object and the application able to
    // deliver events.
    for (int i = 1; i <= 2; ++i) {
      QEvent event(QEvent::User);
      QCoreApplication::sendEvent(&failing, &event);
      QCOMPARE(failing.Events, i);
    }
    QCOMPARE(services_.Errors, (QStringList{"Failed to create key Last Used Source and Dest.",
                                            "Failed to create key Last Used Source and Dest."}));
    // Posted events pass through the same boundary.
    QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    QCOMPARE(failing.Events, 3);
    QCOMPARE(services_.Errors.size(), 3);
  }
};

// Written out instead of QTEST_MAIN because the notify under test belongs to OrvantaApplication,
// which needs the services. They are declared before it and so outlive it. Test mode is switched
// on before the application is built, so that standard paths looked up from then on point to Qt's
// test locations.
int main(int argc, char** argv) {
  orvanta::engine::InitArithmetic();
  QStandardPaths::setTestModeEnabled(true);
  RecordingServices services;
  orvanta::app::OrvantaApplication application(argc, argv, services);
  ErrorBoundaryTest test(services);
  return QTest::qExec(&test, argc, argv);
}
#include "error_boundary_test.moc"
