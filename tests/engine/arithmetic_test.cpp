// The arithmetic environment and the checked operations, in the optimised build the programs
// use: the operands below are compile-time constants, so a folded or reordered operation would
// lose its flag and pass without an error.
#include <gtest/gtest.h>

#include <cfenv>
#include <limits>
#include <string>

#include "orvanta/engine/extended.h"

namespace orvanta::engine {
namespace {

TEST(Arithmetic, EnvironmentIsSetAtStart) { EXPECT_TRUE(ArithmeticIsInitialised()); }

TEST(Arithmetic, ErrorsAreRaisedFromTheFlags) {
  const Extended max = std::numeric_limits<Extended>::max();
  const Extended inf = std::numeric_limits<Extended>::infinity();
  EXPECT_THROW(CheckedMultiply(1e4000L, 1e4000L), EOverflow);
  EXPECT_THROW(CheckedAdd(max, max), EOverflow);
  EXPECT_THROW(CheckedSubtract(-max, max), EOverflow);
  EXPECT_THROW(CheckedDivide(max, 1e-10L), EOverflow);
  EXPECT_THROW(CheckedDivide(1.0L, 0.0L), EZeroDivide);
  EXPECT_THROW(CheckedDivide(0.0L, 0.0L), EInvalidOp);
  EXPECT_THROW(CheckedSubtract(inf, inf), EInvalidOp);
  EXPECT_THROW(CheckedMultiply(inf, 0.0L), EInvalidOp);
}

TEST(Arithmetic, OverflowMessage) {
  try {
    CheckedMultiply(1e4000L, 1e4000L);
    FAIL() << "no overflow";
  } catch (const EMathError& e) {
    EXPECT_EQ(std::string(e.what()), "Floating point overflow");
  }
}

TEST(Arithmetic, UnderflowAndInexactPassSilently) {
  EXPECT_EQ(CheckedMultiply(1e-3000L, 1e-3000L), 0.0L);
  EXPECT_EQ(CheckedDivide(1.0L, 3.0L), 1.0L / 3.0L);
  EXPECT_GT(CheckedMultiply(1e-4940L, 1.0L), 0.0L);  // a denormal operand
}

TEST(Arithmetic, RoundsToNearestWithSixtyFourBits) {
  // 1 + 2^-64 lies halfway between 1 and its successor: ties to even gives 1; 1 + 3·2^-65 rounds
  // up.
  const Extended half = 0x1p-64L;
  EXPECT_EQ(CheckedAdd(1.0L, half), 1.0L);
  EXPECT_EQ(CheckedAdd(1.0L, 3 * 0x1p-65L), 1.0L + 0x1p-63L);
  // 1.8 as an extended number lies 4.3e-20 below 1.8; times 5 that is within half a unit of 9.
  EXPECT_EQ(CheckedMultiply(1.8L, 5.0L), 9.0L);
  EXPECT_LT(1.8L, 1.8000000000000000001L);
}

}  // namespace
}  // namespace orvanta::engine
