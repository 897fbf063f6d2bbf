// The program's pseudo-random generator: the clock seed, the range of a draw, repeatable runs.
#include <QTest>

#include <algorithm>
#include <vector>

#include "orvanta/dialogs/random_generator.h"

using orvanta::dialogs::ClockSeed;
using orvanta::dialogs::RandomBelow;
using orvanta::dialogs::SeedRandom;

// The draws depend only on the seed, so each case that draws sets its own and does not rely on
// what ran before it.
class RandomGeneratorTest : public QObject {
  Q_OBJECT

private slots:
  void ClockSeedCountsMillisecondsSinceMidnight_data() {
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("millisecond");
    QTest::addColumn<quint32>("seed");
    QTest::newRow("midnight") << 0 << 0 << 0 << 0 << quint32{0};
    // 1 h, 1 min, 1 s and 1 ms give 3600000 + 60000 + 1000 + 1 = 3661001, so a wrong factor for
    // any one field shows up.
    QTest::newRow("one of each") << 1 << 1 << 1 << 1 << quint32{3661001};
    QTest::newRow("afternoon") << 12 << 34 << 56 << 789 << quint32{45296789};
    // One less than the 86400000 milliseconds of a full day.
    QTest::newRow("last millisecond") << 23 << 59 << 59 << 999 << quint32{86399999};
  }
  void ClockSeedCountsMillisecondsSinceMidnight() {
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, second);
    QFETCH(int, millisecond);
    QFETCH(quint32, seed);
    QCOMPARE(ClockSeed(hour, minute, second, millisecond), seed);
  }

  void DrawStaysBelowItsBoundAndReachesBothEnds_data() {
    QTest::addColumn<int>("bound");
    QTest::newRow("colour component") << 255;
    QTest::newRow("client height") << 206;
    QTest::newRow("client width") << 319;
    QTest::newRow("two") << 2;
    QTest::newRow("one") << 1;
  }
  void DrawStaysBelowItsBoundAndReachesBothEnds() {
    QFETCH(int, bound);
    SeedRandom(20260101);
    // Both start outside the valid range, so the first valid draw replaces them. With bound 1 the
    // only valid draw is 0, and both must end at 0.
    int lowest = bound;
    int highest = -1;
    for (int i = 0; i < 20000; ++i) {
      const int value = RandomBelow(bound);
      lowest = std::min(lowest, value);
      highest = std::max(highest, value);
    }
    // Equality checks two things at once: no draw fell outside the range, and both ends were
    // reached.
    QCOMPARE(lowest, 0);
    QCOMPARE(highest, bound - 1);
  }

  void SameSeedRepeatsTheDrawsAndAnotherDoesNot() {
    const auto run = [](quint32 seed) {
      SeedRandom(seed);
      std::vector<int> draws;
      for (int i = 0; i < 50; ++i) {
        // Alternates two bounds, so the repeat must hold for mixed draws too.
        draws.push_back(RandomBelow(i % 2 == 0 ? 206 : 319));
      }
      return draws;
    };
    const std::vector<int> first = run(86399999);
    QCOMPARE(run(86399999), first);
    // Neighbouring seeds need only differ somewhere in the 50 draws; single values may agree.
    QVERIFY(run(86399998) != first);
  }
};

QTEST_GUILESS_MAIN(RandomGeneratorTest)
#include "random_generator_test.moc"
