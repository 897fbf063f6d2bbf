// The arithmetic environment and the checked operations, in the optimised build the programs
// use: the operands below are compile-time constants, so a folded or reordered operation would
// lose its flag and pass without an error.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "orvanta/engine/categories.h"
#include "orvanta/engine/conversion.h"
#include "orvanta/engine/extended.h"
#include "orvanta/engine/temperature.h"
#include "orvanta/test_support/separators.h"

namespace orvanta::engine {
namespace {

using namespace literals;

TEST(Arithmetic, EnvironmentIsSetAtStart) { EXPECT_TRUE(ArithmeticIsInitialised()); }

TEST(Arithmetic, ErrorsAreRaisedFromTheFlags) {
  const Extended max = std::numeric_limits<Extended>::max();
  const Extended inf = std::numeric_limits<Extended>::infinity();
  EXPECT_THROW(CheckedMultiply(1e4000_x, 1e4000_x), EOverflow);
  EXPECT_THROW(CheckedAdd(max, max), EOverflow);
  EXPECT_THROW(CheckedSubtract(-max, max), EOverflow);
  EXPECT_THROW(CheckedDivide(max, 1e-10_x), EOverflow);
  EXPECT_THROW(CheckedDivide(1.0_x, 0.0_x), EZeroDivide);
  EXPECT_THROW(CheckedDivide(0.0_x, 0.0_x), EInvalidOp);
  EXPECT_THROW(CheckedSubtract(inf, inf), EInvalidOp);
  EXPECT_THROW(CheckedMultiply(inf, 0.0_x), EInvalidOp);
}

TEST(Arithmetic, AnErrorFlagLeftRaisedIsNotTheNextOperationsError) {
  // The checked operations clear the flags only when an error flag is raised; one that a caller
  // left raised must not be taken for theirs, alone or within a conversion.
  const Separators& s = test_support::kPointComma;
  auto raiseOverflow = [] {
    Extended big = std::numeric_limits<Extended>::max();
    Extended::Settle(big);
    Extended product = big * 2;  // unchecked
    Extended::Settle(product);
    ASSERT_NE(Extended::Flags() & kOverflowFlag, 0);
  };
  raiseOverflow();
  EXPECT_EQ(CheckedMultiply(2.0_x, 3.0_x), 6.0_x);
  raiseOverflow();
  EXPECT_EQ(BuildConversionReport(Weights(), 9, 4, "1", s),
            "1.00000000000 Pounds (avoirdupois) = 0.45359237000 Kilograms");
  raiseOverflow();
  EXPECT_EQ(BuildTemperatureReport(TemperatureDirection::FahrenheitToCelsius, "212", s),
            "212.0\u00BA F = 100.0\u00BA C");
  Extended::ClearFlags();
}

TEST(Arithmetic, OverflowMessage) {
  try {
    CheckedMultiply(1e4000_x, 1e4000_x);
    FAIL() << "no overflow";
  } catch (const EMathError& e) {
    EXPECT_EQ(std::string(e.what()), "Floating point overflow");
  }
}

TEST(Arithmetic, UnderflowAndInexactPassSilently) {
  EXPECT_EQ(CheckedMultiply(1e-3000_x, 1e-3000_x), 0.0_x);
  EXPECT_EQ(CheckedDivide(1.0_x, 3.0_x), 1.0_x / 3.0_x);
  EXPECT_GT(CheckedMultiply(1e-4940_x, 1.0_x), 0.0_x);  // a denormal operand
}

TEST(Arithmetic, RoundsToNearestWithSixtyFourBits) {
  // 1 + 2^-64 lies halfway between 1 and its successor: ties to even gives 1; 1 + 3·2^-65 rounds
  // up.
  const Extended half = 0x1p-64_x;
  EXPECT_EQ(CheckedAdd(1.0_x, half), 1.0_x);
  EXPECT_EQ(CheckedAdd(1.0_x, 3 * 0x1p-65_x), 1.0_x + 0x1p-63_x);
  // 1.8 as an extended number lies 4.3e-20 below 1.8; times 5 that is within half a unit of 9.
  EXPECT_EQ(CheckedMultiply(1.8_x, 5.0_x), 9.0_x);
  EXPECT_LT(1.8_x, 1.8000000000000000001_x);
}

#if defined(ORVANTA_EXTENDED_X87)
TEST(Arithmetic, ConversionPutsBackTheControlWordItNeeds) {
  // Pounds (avoirdupois) to Grams: 18 significant digits, of which 53-bit precision changes the
  // last ones. The caller's control word is its own again afterwards.
  const Separators& s = test_support::kPointComma;
  const auto expected = BuildConversionReport(Weights(), 9, 3, "1234.5678", s);
  const std::uint16_t caller = 0x027F;  // 53-bit precision, as some systems start threads
  x87::SetControlWord(caller);
  const auto answer = BuildConversionReport(Weights(), 9, 3, "1234.5678", s);
  std::string formatted = FormatValue(ParseValue("0.1", s), {18, 18}, s);
  const std::uint16_t after = x87::ControlWord();
  Extended third = 1;
  Extended::Settle(third);
  third = third / 3;  // in 53 bits
  x87::SetControlWord(x87::kControlWord);
  EXPECT_EQ(answer, expected);
  EXPECT_EQ(formatted, "0.100000000000000000");
  EXPECT_EQ(after, caller);
  EXPECT_NE(third, 1 / 3.0_x) << "the control word was not in effect";
}
#endif

}  // namespace
}  // namespace orvanta::engine
