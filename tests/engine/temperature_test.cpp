// The temperature converter: both formulas, the (7, 1) layout, the degree sign and overflow.
#include <gtest/gtest.h>

#include <string>

#include "orvanta/engine/number_text.h"
#include "orvanta/engine/temperature.h"
#include "orvanta/test_support/separators.h"

namespace orvanta::engine {
namespace {

using Direction = TemperatureDirection;

// Checks whole answer lines of BuildTemperatureReport, which parses the typed text, converts it in
// the given direction and prints both the echo and the result with one decimal. The table covers
// ordinary values and the switch to exponent form; the tests after it pin the bytes of the degree
// sign and tell a text that can't be parsed from a result that is too large.
struct TemperatureCase {
  Direction direction;
  const char* value;
  const char* line;
};

class TemperatureLines : public ::testing::TestWithParam<TemperatureCase> {};

TEST_P(TemperatureLines, AnswerLine) {
  const TemperatureCase& c = GetParam();
  EXPECT_EQ(BuildTemperatureReport(c.direction, c.value, test_support::kPointComma), c.line)
      << "value " << c.value;
}

constexpr Direction F2C = Direction::FahrenheitToCelsius;
constexpr Direction C2F = Direction::CelsiusToFahrenheit;

// The result comes from the typed value, not from the rounded echo: 0.05 echoes as 0.1 but gives
// 32.09, shown as 32.1, where 0.1 would give 32.2. Seven significant digits are kept, so 5555555 ×
// 1.8 + 32 = 10000031 no longer fits and becomes 1.000003E7.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, TemperatureLines,
    ::testing::Values(TemperatureCase{F2C, "212", "212.0º F = 100.0º C"},
                      TemperatureCase{F2C, "98.6", "98.6º F = 37.0º C"},
                      TemperatureCase{F2C, "100", "100.0º F = 37.8º C"},
                      TemperatureCase{F2C, "0", "0.0º F = -17.8º C"},
                      TemperatureCase{F2C, "5.55", "5.6º F = -14.7º C"},
                      TemperatureCase{F2C, "9999999", "9,999,999.0º F = 5,555,537.0º C"},
                      TemperatureCase{C2F, "100", "100.0º C = 212.0º F"},
                      TemperatureCase{C2F, "37", "37.0º C = 98.6º F"},
                      TemperatureCase{C2F, "0.05", "0.1º C = 32.1º F"},
                      TemperatureCase{C2F, "1000000", "1,000,000.0º C = 1,800,032.0º F"},
                      TemperatureCase{C2F, "5555555", "5,555,555.0º C = 1.000003E7º F"},
                      TemperatureCase{F2C, ".", "0.0º F = -17.8º C"},
                      TemperatureCase{C2F, ".", "0.0º C = 32.0º F"},
                      TemperatureCase{C2F, "-40", "-40.0º C = -40.0º F"},
                      TemperatureCase{C2F, "1e7", "1E7º C = 1.800003E7º F"}));

TEST(Temperature, DegreeSignIsTheOrdinalIndicator) {
  // U+00BA in UTF-8, straight after the number.
  const std::string line = BuildTemperatureReport(F2C, "212", test_support::kPointComma);
  // "212.0" takes five bytes, so the two-byte sign starts at offset 5.
  EXPECT_EQ(line.substr(5, 2), "\xC2\xBA");
  EXPECT_EQ(line, "212.0\xC2\xBA F = 100.0\xC2\xBA C");
}

TEST(Temperature, NotANumberInEitherDirection) {
  for (Direction d : {F2C, C2F}) {
    EXPECT_THROW(BuildTemperatureReport(d, "", test_support::kPointComma), EConvertError);
    EXPECT_THROW(BuildTemperatureReport(d, "1.2.3", test_support::kPointComma), EConvertError);
  }
}

// These texts parse, but 9e4931 × 1.8 is about 1.6e4932, beyond the largest Extended of about
// 1.19e4932. The error is therefore EOverflow, not EConvertError.
TEST(Temperature, OverflowFromCelsiusPassesThrough) {
  for (const char* text : {"9e4931", "-1e4932"}) {
    EXPECT_THROW(BuildTemperatureReport(C2F, text, test_support::kPointComma), EOverflow) << text;
  }
  // The other direction makes the value smaller, and an offset of 32 is lost in rounding at this
  // size.
  EXPECT_EQ(BuildTemperatureReport(F2C, "9e4931", test_support::kPointComma),
            "9E4931º F = 5E4931º C");
}

}  // namespace
}  // namespace orvanta::engine
