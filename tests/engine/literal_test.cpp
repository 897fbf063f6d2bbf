// The constants' conversion from literal text, and the 128-bit helpers of the software
// arithmetic: each against an independent reference.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <string>

#include "../../engine/src/wide.h"
#include "orvanta/engine/extended_bits.h"
#include "orvanta/engine/extended_literal.h"
#include "orvanta/engine/x87_extended.h"

namespace orvanta::engine {
namespace {

TEST(LiteralBits, CornersOfTheFormat) {
  struct Case {
    const char* text;
    ExtendedBits bits;
  };
  const Case cases[] = {
      {"0", {0, 0}},
      {"0.000e-99999", {0, 0}},
      {"1", {kIntegerBit, 0x3FFF}},
      {"1.8", {0xE666666666666666, 0x3FFF}},
      {"0x1p-16445", {1, 0}},                                       // the smallest subnormal
      {"3.6e-4951", {1, 0}},                                        // rounds up to it
      {"1.8e-4951", {0, 0}},                                        // below half of it
      {"0x1.fffffffffffffffep16383", {~std::uint64_t{0}, 0x7FFE}},  // the largest finite
      {"0x1.ffffffffffffffffp-16383", {kIntegerBit, 1}},    // a tie that carries into the normals
      {"18446744073709551617", {kIntegerBit, 0x403F}},      // 2^64 + 1: a tie, to even
      {"18446744073709551619", {kIntegerBit | 2, 0x403F}},  // 2^64 + 3: a tie, to even
      {"1e4932", {0xD72CB2A95C7EF6CD, 0x7FFE}},
  };
  for (const Case& c : cases) EXPECT_EQ(LiteralBits(c.text), c.bits) << c.text;
  EXPECT_THROW(LiteralBits("1.2e4932"), std::out_of_range);
  EXPECT_THROW(LiteralBits("1x"), std::invalid_argument);
  EXPECT_THROW(LiteralBits("e5"), std::invalid_argument);
}

#if defined(ORVANTA_HAS_X87)
// Against the C library's correctly rounded conversion, on decimal texts of every length and
// exponents across the whole range, subnormals included.
TEST(LiteralBits, MatchesTheCLibrary) {
  std::mt19937_64 random(7);
  char text[96];
  for (int i = 0; i < 20000; ++i) {
    const int digits = 1 + static_cast<int>(random() % 30);
    int k = 0;
    for (int d = 0; d < digits; ++d) {
      text[k++] = static_cast<char>('0' + random() % 10);
      if (d == 0 && digits > 1) text[k++] = '.';
    }
    const int exponent = static_cast<int>(random() % 9860) - 4950;
    std::snprintf(text + k, sizeof text - static_cast<std::size_t>(k), "e%d", exponent);
    const X87Extended expected(std::strtold(text, nullptr));
    if (exponent > 4931) continue;  // may overflow, which only LiteralBits reports
    EXPECT_EQ(LiteralBits(text), expected.Bits()) << text;
  }
}
#endif

TEST(Wide, PortableFormMatchesTheCompilers) {
#if defined(__SIZEOF_INT128__)
  std::mt19937_64 random(11);
  for (int i = 0; i < 100000; ++i) {
    const std::uint64_t a = random() >> (random() % 64), b = random() >> (random() % 64);
    const wide::Wide p = wide::portable::Multiply(a, b), q = wide::native::Multiply(a, b);
    ASSERT_TRUE(p.High == q.High && p.Low == q.Low) << a << " * " << b;
    const std::uint64_t divisor = random() | kIntegerBit;
    const std::uint64_t high = (random() >> (random() % 64)) % divisor;
    const std::uint64_t low = random();
    const wide::Division d = wide::portable::Divide(high, low, divisor);
    const wide::Division e = wide::native::Divide(high, low, divisor);
    ASSERT_TRUE(d.Quotient == e.Quotient && d.Remainder == e.Remainder)
        << high << ":" << low << " / " << divisor;
  }
#else
  GTEST_SKIP() << "no 128-bit integer to compare with";
#endif
}

}  // namespace
}  // namespace orvanta::engine
