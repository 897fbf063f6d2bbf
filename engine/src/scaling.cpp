// Scaling by a power of ten in three factors, as both ParseValue and FormatValue do it.
#include <array>
#include <cstdlib>

#include "orvanta/engine/number_text.h"

namespace orvanta::engine {

using namespace literals;

namespace {

// Each literal is the extended number nearest its exact value; 1e0_x..1e27_x are exact.
constexpr auto kUnitPowers = std::to_array<Extended>(
    {1e0_x,  1e1_x,  1e2_x,  1e3_x,  1e4_x,  1e5_x,  1e6_x,  1e7_x,  1e8_x,  1e9_x,  1e10_x,
     1e11_x, 1e12_x, 1e13_x, 1e14_x, 1e15_x, 1e16_x, 1e17_x, 1e18_x, 1e19_x, 1e20_x, 1e21_x,
     1e22_x, 1e23_x, 1e24_x, 1e25_x, 1e26_x, 1e27_x, 1e28_x, 1e29_x, 1e30_x, 1e31_x});
static_assert(kUnitPowers.size() == 32);
constexpr auto kPowersOf32 = std::to_array<Extended>(
    {1e0_x, 1e32_x, 1e64_x, 1e96_x, 1e128_x, 1e160_x, 1e192_x, 1e224_x, 1e256_x, 1e288_x, 1e320_x,
     1e352_x, 1e384_x, 1e416_x, 1e448_x, 1e480_x});
static_assert(kPowersOf32.size() == 16);
constexpr auto kPowersOf512 =
    std::to_array<Extended>({1e0_x, 1e512_x, 1e1024_x, 1e1536_x, 1e2048_x, 1e2560_x, 1e3072_x,
                             1e3584_x, 1e4096_x, 1e4608_x});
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
