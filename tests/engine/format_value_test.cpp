// FormatValue: the digit record, the half-up cut, and the fixed and exponent layouts.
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

// A value text (parsed with '.') and its layouts with (18, 11), (7, 4) and (7, 1).
struct FormatCase {
  const char* text;
  const char* wide;
  // Seven significant digits also limit the integer part: 12345678.9 has eight integer digits and
  // becomes 1.234568E7.
  const char* cubic;
  // Shares the precision of cubic, so both switch to the exponent form at the same values and
  // differ only in fixed decimals.
  const char* temperature;
};

class FormatColumns : public ::testing::TestWithParam<FormatCase> {};

// Parses the text once and lays the same number out three ways, so a mismatch in one column alone
// points at the format, and one in all three at the parsing or the digits.
TEST_P(FormatColumns, MatchEachFormat) {
  const FormatCase& c = GetParam();
  const Extended v = ParseValue(c.text, kPointComma);
  EXPECT_EQ(FormatValue(v, {18, 11}, kPointComma), c.wide) << "value " << c.text;
  EXPECT_EQ(FormatValue(v, {7, 4}, kPointComma), c.cubic) << "value " << c.text;
  EXPECT_EQ(FormatValue(v, {7, 1}, kPointComma), c.temperature) << "value " << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, FormatColumns,
    ::testing::Values(
        FormatCase{"250", "250.00000000000", "250.0000", "250.0"},
        FormatCase{"-5", "-5.00000000000", "-5.0000", "-5.0"},
        FormatCase{".", "0.00000000000", "0.0000", "0.0"},
        FormatCase{"1234.5", "1,234.50000000000", "1,234.5000", "1,234.5"},
        FormatCase{"-1234.56", "-1,234.56000000000", "-1,234.5600", "-1,234.6"},
        FormatCase{"1234567.89", "1,234,567.89000000000", "1,234,568.0000", "1,234,568.0"},
        FormatCase{"12345678.9", "12,345,678.90000000000", "1.234568E7", "1.234568E7"},
        FormatCase{"9999999.96", "9,999,999.96000000000", "1E7", "1E7"},
        FormatCase{"123456789.123456789", "123,456,789.12345678900", "1.234568E8", "1.234568E8"},
        FormatCase{"0.35", "0.35000000000", "0.3500", "0.4"},
        FormatCase{"0.25", "0.25000000000", "0.2500", "0.3"},
        FormatCase{"-0.05", "-0.05000000000", "-0.0500", "-0.1"},
        FormatCase{"0.00015", "0.00015000000", "0.0002", "0.0"},
        FormatCase{"0.00001", "0.00001000000", "0.0000", "0.0"},
        FormatCase{"0.000000000005", "0.00000000001", "0.0000", "0.0"},
        FormatCase{"-0.000000000004", "0.00000000000", "0.0000", "0.0"},
        FormatCase{"1e-15", "0.00000000000", "0.0000", "0.0"},
        FormatCase{"100000000000000000", "100,000,000,000,000,000.00000000000", "1E17", "1E17"},
        FormatCase{"999999999999999999", "999,999,999,999,999,999.00000000000", "1E18", "1E18"},
        FormatCase{"1000000000000000000", "1E18", "1E18", "1E18"},
        FormatCase{"12345678901234567890", "1.23456789012345679E19", "1.234568E19", "1.234568E19"},
        FormatCase{"1500000000000000000000", "1.5E21", "1.5E21", "1.5E21"},
        // Edge cases beside the worked examples.
        FormatCase{"9999999", "9,999,999.00000000000", "9,999,999.0000", "9,999,999.0"},
        FormatCase{"-0.000000000006", "-0.00000000001", "0.0000", "0.0"},
        FormatCase{"-0", "0.00000000000", "0.0000", "0.0"},
        FormatCase{"0.95", "0.95000000000", "0.9500", "1.0"},
        FormatCase{"1e-7", "0.00000010000", "0.0000", "0.0"},
        FormatCase{"1e400", "1E400", "1E400", "1E400"},
        FormatCase{"-2.5e-300", "0.00000000000", "0.0000", "0.0"},
        FormatCase{"-1e300", "-1E300", "-1E300", "-1E300"}));

// With zero decimals the decimal mark disappears too, and a value below one still yields a digit:
// 0.4 gives 0 and 0.6 rounds up to 1.
TEST(FormatValue, DecimalsAndPrecisionLimits) {
  EXPECT_EQ(FormatValue(1234.5_x, {18, 0}, kPointComma), "1,235");
  EXPECT_EQ(FormatValue(0.4_x, {18, 0}, kPointComma), "0");
  EXPECT_EQ(FormatValue(0.6_x, {18, 0}, kPointComma), "1");
  // Three integer digits exceed precision 2, so the exponent form applies, and the decimals
  // setting no longer pads the result.
  EXPECT_EQ(FormatValue(123.0_x, {2, 1}, kPointComma), "1.2E2");
  // Taken literally, precision 1 would push the two integer digits of 12 into the exponent form;
  // raised to 2 they stay fixed.
  EXPECT_EQ(FormatValue(12.0_x, {1, 1}, kPointComma), "12.0");  // precision is at least 2
}

// Infinities and NaN give words in place of digits, with no decimals or grouping, and only the
// infinity shows a sign here. The smallest subnormal is finite, so it takes the ordinary path and
// rounds to zero at eleven decimals.
TEST(FormatValue, NonFiniteValues) {
  const Extended inf = std::numeric_limits<Extended>::infinity();
  EXPECT_EQ(FormatValue(inf, {18, 11}, kPointComma), "INF");
  EXPECT_EQ(FormatValue(-inf, {18, 11}, kPointComma), "-INF");
  EXPECT_EQ(FormatValue(std::numeric_limits<Extended>::quiet_NaN(), {18, 11}, kPointComma), "NAN");
  EXPECT_EQ(FormatValue(std::numeric_limits<Extended>::denorm_min(), {18, 11}, kPointComma),
            "0.00000000000");
}

TEST(FormatValue, ExtremesOfTheRange) {
  // The scaling by 10^-4915 is not exact, so only the leading digits are certain.
  const std::string max = FormatValue(std::numeric_limits<Extended>::max(), {18, 11}, kPointComma);
  // Checks 17 of the 18 significant digits and then the exponent separately, leaving the last
  // digit free to vary.
  EXPECT_TRUE(max.starts_with("1.1897314953572317")) << max;
  EXPECT_TRUE(max.ends_with("E4932")) << max;
  // The smallest normal number, negated, is far below the eleventh decimal, so it also checks that
  // no minus sign is left before the zeros.
  EXPECT_EQ(FormatValue(-std::numeric_limits<Extended>::min(), {18, 11}, kPointComma),
            "0.00000000000");
}

TEST(FormatValue, LocaleSeparators) {
  // The value is read with '.' whatever separators the output uses, so the expectations below
  // depend on formatting alone.
  const Extended v = ParseValue("1234567.25", kPointComma);
  EXPECT_EQ(FormatValue(v, {18, 11}, kCommaPoint), "1.234.567,25000000000");
  // The first separator is the decimal mark and the second goes between groups of three integer
  // digits.
  EXPECT_EQ(FormatValue(v, {18, 2}, Separators{".", ""}), "1234567.25");
  // French locales group with the narrow no-break space, three bytes in UTF-8.
  EXPECT_EQ(FormatValue(v, {18, 2}, Separators{",", "\u202F"}), "1\u202F234\u202F567,25");
  // The exponent form takes the locale's decimal mark as well, but has a single integer digit and
  // so nothing to group.
  EXPECT_EQ(FormatValue(ParseValue("1.5e21", kPointComma), {18, 11}, kCommaPoint), "1,5E21");
}

}  // namespace
}  // namespace orvanta::engine
