// The program's one pseudo-random generator. The program entry seeds it once from the clock;
// after that only the About window's dots draw from it, so two openings of the window differ.
#pragma once

#include <cstdint>

namespace orvanta::dialogs {

// The seed for a UTC time of day: milliseconds since midnight,
// ((hour * 60 + minute) * 60 + second) * 1000 + millisecond.
std::uint32_t ClockSeed(int hour, int minute, int second, int millisecond);

// Seeds the generator with ClockSeed of the present UTC time. Call once, at start.
void SeedRandomFromClock();

// Seeds the generator with a given value, so that a run of draws can be repeated.
void SeedRandom(std::uint32_t seed);

// One draw: an integer from 0 to bound - 1, each equally likely. A bound below 1 gives 0
// without drawing.
int RandomBelow(int bound);

}  // namespace orvanta::dialogs
