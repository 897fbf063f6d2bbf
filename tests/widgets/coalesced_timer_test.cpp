// The batched timer on a clock the test moves by hand: how many ticks each wakeup delivers.
#include <QSignalSpy>
#include <QTest>

#include <vector>

#include "orvanta/widgets/coalesced_timer.h"

using orvanta::widgets::CoalescedTimer;

// QTest stores column values by meta type, so both vector types are declared here, at global scope
// and before addColumn uses them.
Q_DECLARE_METATYPE(std::vector<qint64>)
Q_DECLARE_METATYPE(std::vector<int>)

class CoalescedTimerTest : public QObject {
  Q_OBJECT

private slots:
  // Both vectors of a row need the same length, as the test reads them with one index.
  void WakeupDeliversEveryTickDue_data() {
    QTest::addColumn<int>("interval");
    QTest::addColumn<std::vector<qint64>>("wakeups");  // clock at each wakeup, from 0 at start
    QTest::addColumn<std::vector<int>>("ticks");       // ticks delivered at each wakeup
    QTest::newRow("1 ms, regular wakeups")
        << 1 << std::vector<qint64>{16, 32, 48} << std::vector<int>{16, 16, 16};
    QTest::newRow("1 ms, uneven wakeups")
        << 1 << std::vector<qint64>{17, 31, 31, 50} << std::vector<int>{17, 14, 0, 19};
    // By 16, 32 and 48 ms, 2, 4 and 6 whole intervals have passed, so each wakeup owes two more.
    QTest::newRow("7 ms, remainders carried")
        << 7 << std::vector<qint64>{16, 32, 48} << std::vector<int>{2, 2, 2};
    // The 5000 ms gap yields 1000 ticks, and the other 4000 are dropped: the next wakeup delivers
    // just its own 16.
    QTest::newRow("1 ms, after a stall")
        << 1 << std::vector<qint64>{16, 5016, 5032} << std::vector<int>{16, 1000, 16};
  }
  void WakeupDeliversEveryTickDue() {
    QFETCH(int, interval);
    QFETCH(std::vector<qint64>, wakeups);
    QFETCH(std::vector<int>, ticks);
    qint64 now = 1000;  // any start
    const qint64 start = now;
    // The clock captures now by reference, so assigning to now moves the timer's time.
    CoalescedTimer timer(nullptr, [&now] { return now; });
    timer.SetInterval(interval);
    timer.Start();
    QSignalSpy spy(&timer, &CoalescedTimer::Timeout);
    for (std::size_t i = 0; i < wakeups.size(); ++i) {
      now = start + wakeups[i];
      spy.clear();
      timer.DeliverDueTicks();
      QCOMPARE(static_cast<int>(spy.count()), ticks[i]);
    }
  }

  // Stop comes from inside a tick, so the rest of that batch must be abandoned. At least five
  // ticks have to be due by 16 ms at the default interval, or Stop is not reached.
  void StopEndsTheBatchAndTheTicks() {
    qint64 now = 0;
    CoalescedTimer timer(nullptr, [&now] { return now; });
    timer.Start();
    int delivered = 0;
    connect(&timer, &CoalescedTimer::Timeout, &timer, [&] {
      if (++delivered == 5) {
        timer.Stop();
      }
    });
    now = 16;
    timer.DeliverDueTicks();
    QCOMPARE(delivered, 5);
    now = 32;
    timer.DeliverDueTicks();
    QCOMPARE(delivered, 5);
    QVERIFY(!timer.IsActive());
  }
};

QTEST_GUILESS_MAIN(CoalescedTimerTest)
#include "coalesced_timer_test.moc"
