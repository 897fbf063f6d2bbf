// ParseValue: what counts as a number, and the value it gives.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "orvanta/engine/number_text.h"
#include "orvanta/test_support/separators.h"

namespace orvanta::engine {
namespace {

using namespace literals;

using test_support::kCommaPoint;
using test_support::kPointComma;

// Checks ParseValue against fixed texts, and the Extended it returns is compared exactly, without
// a tolerance, wherever the expected value is a plain literal. Two parameterized suites cover the
// ordinary grammar, one listing accepted texts with their values and the other rejected texts with
// the error message. The single tests after them take what a table of values can't show: the sign
// of zero, the limit on exponent digits, overflow, underflow, other separators and the
// arithmetic's status flags.
struct ParseCase {
  const char* text;
  Extended expected;
};

class ParseAccepts : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseAccepts, GivesTheValue) {
  const ParseCase& c = GetParam();
  const Extended v = ParseValue(c.text, kPointComma);
  // Negative zero equals zero here, so "-." passes with an expected 0; its sign has a test of its
  // own below.
  EXPECT_EQ(v, c.expected) << "text [" << c.text << "]";
}

// An exponent mark with no digits after it counts as exponent zero, so "1e", "1e+" and "1e-" all
// give 1. A lone point is zero, and spaces are allowed on both sides.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ParseAccepts,
    ::testing::Values(ParseCase{"12", 12}, ParseCase{"  12", 12}, ParseCase{"12  ", 12},
                      ParseCase{"+12", 12}, ParseCase{"00012", 12}, ParseCase{"-5", -5},
                      ParseCase{"5.", 5}, ParseCase{".5", 0.5_x}, ParseCase{".", 0},
                      ParseCase{"-.", 0}, ParseCase{"00012.500", 12.5_x}, ParseCase{"1e3", 1000},
                      ParseCase{"1E3", 1000}, ParseCase{"1e+3", 1000}, ParseCase{"1e-3", 0.001_x},
                      ParseCase{"1e", 1}, ParseCase{"1e+", 1}, ParseCase{"1e-", 1},
                      ParseCase{"1e499", 1e499_x}, ParseCase{"0.1", 0.1_x},
                      ParseCase{"1234567890123456789", 1234567890123456789.0_x},
                      ParseCase{"123456789.123456789", 123456789.123456789_x}));

class ParseRejects : public ::testing::TestWithParam<const char*> {};

TEST_P(ParseRejects, RaisesConvertError) {
  const std::string text = GetParam();
  try {
    ParseValue(text, kPointComma);
    FAIL() << "accepted [" << text << "]";
  } catch (const EConvertError& e) {
    // The message must quote the text unchanged, blanks included. An exception of another type
    // isn't caught here and fails the test.
    EXPECT_EQ(std::string(e.what()), "'" + text + "' is not a valid floating point value");
  }
}

// Group separators are not accepted on input, hence "1,000" fails even though answer lines print
// numbers that way. Tabs are not skipped as spaces are.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, ParseRejects,
                         ::testing::Values("", "   ", "+", "-", "e3", "1,000", "1 000", "1.5.2",
                                           "0x10", "\t12", "12\t", "2e4932", "1e5000", "1e4933",
                                           "..", "1e5x", "- 1", "1e--3"));

TEST(ParseValue, NegativeZeroKeepsItsSign) {
  EXPECT_TRUE(ParseValue("-0", kPointComma).SignBit());
  EXPECT_TRUE(ParseValue("-.", kPointComma).SignBit());
}

TEST(ParseValue, ExponentStopsReadingAtFiveHundred) {
  // 49 then 3 reaches 493 (< 500), so the 2 of 4932 is still read and the value overflows;
  // 5, 0, 0 reaches 500 and the trailing 0 of 5000 is left over.
  EXPECT_GT(ParseValue("1e4931", kPointComma), 9.9e4930_x);
  // All four digits are read, since 499 is still below 500, but zero scaled by any power of ten
  // stays zero.
  EXPECT_EQ(ParseValue("0e4999", kPointComma), 0);
  // Reading stops at 500, and the two zeros left over make the text invalid.
  EXPECT_THROW(ParseValue("1e50000", kPointComma), EConvertError);
}

TEST(ParseValue, DigitsThatOverflowStayRejectedWhateverTheExponent) {
  // 4940 digits overflow the accumulator itself; no exponent after them brings the value back.
  const std::string digits = "1" + std::string(4939, '0');
  // The last text would be about 1e939 if worked out on paper, well within range.
  for (const std::string& text : {digits, digits + "e-100", digits + ".5e-4000"}) {
    EXPECT_THROW(ParseValue(text, kPointComma), EConvertError) << text.substr(text.size() - 9);
  }
  EXPECT_GT(ParseValue(std::string(4900, '9'), kPointComma), 9.9e4899_x);
}

TEST(ParseValue, UnderflowIsAccepted) {
  // Below the normal range the scaling ends in a denormal or zero, both shown as zero.
  for (const char* text : {"1e-4950", "1e-4999", "0.000000000000000000000000000001e-4940"}) {
    const Extended v = ParseValue(text, kPointComma);
    // min() is the smallest positive normal value, so both a denormal and zero pass.
    EXPECT_LT(v, std::numeric_limits<Extended>::min()) << text;
    EXPECT_EQ(FormatValue(v, {18, 11}, kPointComma), "0.00000000000") << text;
  }
}

TEST(ParseValue, UsesTheLocaleDecimalSeparator) {
  EXPECT_EQ(ParseValue("1,5", kCommaPoint), 1.5_x);
  EXPECT_THROW(ParseValue("1.5", kCommaPoint), EConvertError);
  const Separators narrow{"\u066B", ""};  // a two-byte separator
  EXPECT_EQ(ParseValue("2\u066B25", narrow), 2.25_x);
  // The text ends after the first of the separator's two bytes, and half a separator must not
  // match.
  EXPECT_THROW(ParseValue("2\xD9", narrow), EConvertError);
}

TEST(ParseValue, LeavesTheStatusFlagsAsItFoundThem) {
  // A caller's pending error flag, which ParseValue must hand back unchanged, and none.
  Extended zero = 0;
  Extended::Settle(zero);
  Extended quotient = 1 / zero;
  Extended::Settle(quotient);
  const auto before = Extended::SaveFlags();
  // Without a flag really pending, the comparison after the calls would prove nothing.
  ASSERT_EQ(Extended::Flags(), kZeroDivideFlag);
  ParseValue("0.1", kPointComma);
  // The path that throws has to restore the flags as well as the one that returns.
  EXPECT_THROW(ParseValue("1e4933", kPointComma), EConvertError);
  EXPECT_EQ(Extended::SaveFlags(), before);
  Extended::ClearFlags();
  ParseValue("0.1", kPointComma);
  EXPECT_THROW(ParseValue("1e4933", kPointComma), EConvertError);
  EXPECT_EQ(Extended::Flags(), 0);
}

}  // namespace
}  // namespace orvanta::engine
