// The program's one pseudo-random generator: a Mersenne twister behind a draw with a bound.
#include "orvanta/dialogs/random_generator.h"

#include <QDateTime>
#include <QTime>

#include <random>

namespace orvanta::dialogs {

namespace {

std::mt19937& Generator() {
  static std::mt19937 generator;
  return generator;
}

}  // namespace

std::uint32_t ClockSeed(int hour, int minute, int second, int millisecond) {
  return static_cast<std::uint32_t>(((hour * 60 + minute) * 60 + second) * 1000 + millisecond);
}

void SeedRandomFromClock() {
  const QTime now = QDateTime::currentDateTimeUtc().time();
  SeedRandom(ClockSeed(now.hour(), now.minute(), now.second(), now.msec()));
}

void SeedRandom(std::uint32_t seed) { Generator().seed(seed); }

int RandomBelow(int bound) {
  if (bound < 1) {
    return 0;
  }
  std::uniform_int_distribution<int> draw(0, bound - 1);
  return draw(Generator());
}

}  // namespace orvanta::dialogs
