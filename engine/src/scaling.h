// Scaling by a power of ten in three factors, inline for ParseValue and FormatValue: on the x87
// a call would pass the value through memory, which costs more than the scaling itself.
#pragma once

#include <array>
#include <cstdlib>

#include "orvanta/engine/extended.h"

namespace orvanta::engine::scaling {

// 10^0..10^31, 10^(32 i) for i in 0..15 and 10^(512 j) for j in 0..9, each the extended number
// nearest its exact value (defined in scaling.cpp).
extern const std::array<Extended, 32> kUnitPowers;
extern const std::array<Extended, 16> kPowersOf32;
extern const std::array<Extended, 10> kPowersOf512;

// 10^|n| is taken as 10^(m mod 32), then 10^(32 ((m div 32) mod 16)), then 10^(512 (m div 512)),
// the last two skipped when their exponent is 0; each product or quotient is rounded before the
// next. Beyond 10^5119, which no value field can ask for, the last factor is applied in parts.
inline Extended ScaleByPowerOfTen(Extended value, int n) {
  if (n == 0) return value;
  const bool up = n > 0;
  const unsigned m = static_cast<unsigned>(std::abs(n));
  auto apply = [&](Extended factor) { value = up ? value * factor : value / factor; };
  apply(kUnitPowers[m % 32]);
  if (const unsigned i = (m / 32) % 16; i != 0) apply(kPowersOf32[i]);
  unsigned j = m / 512;
  for (; j > 9; j -= 9) apply(kPowersOf512[9]);
  if (j != 0) apply(kPowersOf512[j]);
  return value;
}

}  // namespace orvanta::engine::scaling
