// Scaling by a power of ten in three factors, as both ParseValue and FormatValue do it.
#include <array>
#include <cstdlib>

#include "orvanta/engine/number_text.h"

namespace orvanta::engine {
namespace {

// Each literal is the extended number nearest its exact value; 1e0L..1e27L are exact.
constexpr auto kUnitPowers = std::to_array<Extended>(
    {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
     1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
     1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L});
static_assert(kUnitPowers.size() == 32);
constexpr auto kPowersOf32 =
    std::to_array<Extended>({1e0L, 1e32L, 1e64L, 1e96L, 1e128L, 1e160L, 1e192L, 1e224L, 1e256L,
                             1e288L, 1e320L, 1e352L, 1e384L, 1e416L, 1e448L, 1e480L});
static_assert(kPowersOf32.size() == 16);
constexpr auto kPowersOf512 = std::to_array<Extended>(
    {1e0L, 1e512L, 1e1024L, 1e1536L, 1e2048L, 1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L});
static_assert(kPowersOf512.size() == 10);

}  // namespace

// 10^|n| is taken as 10^(m mod 32), then 10^(32 ((m div 32) mod 16)), then 10^(512 (m div 512)),
// the last two skipped when their exponent is 0; each product or quotient is rounded before the
// next. Beyond 10^5119, which no value field can ask for, the last factor is applied in parts.
Extended ScaleByPowerOfTen(Extended value, int n) {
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

}  // namespace orvanta::engine
