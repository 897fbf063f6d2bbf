// The powers of ten of the three-factor scaling, and its form for callers outside the engine.
#include "scaling.h"

#include "orvanta/engine/number_text.h"

namespace orvanta::engine {

using namespace literals;

// Each literal is the extended number nearest its exact value; 1e0_x..1e27_x are exact. The
// declared sizes make a lost literal stop the build.
constexpr std::array<Extended, 32> scaling::kUnitPowers = std::to_array<Extended>(
    {1e0_x,  1e1_x,  1e2_x,  1e3_x,  1e4_x,  1e5_x,  1e6_x,  1e7_x,  1e8_x,  1e9_x,  1e10_x,
     1e11_x, 1e12_x, 1e13_x, 1e14_x, 1e15_x, 1e16_x, 1e17_x, 1e18_x, 1e19_x, 1e20_x, 1e21_x,
     1e22_x, 1e23_x, 1e24_x, 1e25_x, 1e26_x, 1e27_x, 1e28_x, 1e29_x, 1e30_x, 1e31_x});
constexpr std::array<Extended, 16> scaling::kPowersOf32 = std::to_array<Extended>(
    {1e0_x, 1e32_x, 1e64_x, 1e96_x, 1e128_x, 1e160_x, 1e192_x, 1e224_x, 1e256_x, 1e288_x, 1e320_x,
     1e352_x, 1e384_x, 1e416_x, 1e448_x, 1e480_x});
constexpr std::array<Extended, 10> scaling::kPowersOf512 =
    std::to_array<Extended>({1e0_x, 1e512_x, 1e1024_x, 1e1536_x, 1e2048_x, 1e2560_x, 1e3072_x,
                             1e3584_x, 1e4096_x, 1e4608_x});

Extended ScaleByPowerOfTen(Extended value, int n) { return scaling::ScaleByPowerOfTen(value, n); }

}  // namespace orvanta::engine
