// Weights: answer lines of chosen cells, one-step and two-step, with the separators '.' and ','.
#include <gtest/gtest.h>

#include <string>

#include "orvanta/engine/categories.h"
#include "orvanta/test_support/answer_lines.h"
#include "orvanta/test_support/separators.h"

namespace orvanta::engine {
namespace {

using test_support::LineCase;

// Checks answer lines of the Weights category from the typed text to the finished line. Each case
// in the table names two units, the text and the expected line, and goes through the shared
// ExpectAnswerLine; the later tests call BuildConversionReport directly for a very large result
// and for other separators. One test fixes the unit list, whose order gives the units their
// indexes.
class WeightsLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(WeightsLines, AnswerLine) { test_support::ExpectAnswerLine(Weights(), GetParam()); }

// Each pair of units has constants of its own, so expected lines can't be derived from one
// another. For example, 1 long ton gives 32,666.592 troy ounces, while 2240 avoirdupois pounds
// give 32,666.6592. Take a new expected value from the cell that is tested.
INSTANTIATE_TEST_SUITE_P(
    Cells, WeightsLines,
    ::testing::Values(
        LineCase{"Centigrams", "Grams", "250", "250.00000000000 Centigrams = 2.50000000000 Grams"},
        LineCase{"Pounds (avoirdupois)", "Kilograms", "1",
                 "1.00000000000 Pounds (avoirdupois) = 0.45359237000 Kilograms"},
        LineCase{"Tons, Long", "Kilograms", "1",
                 "1.00000000000 Tons, Long = 1,016.04690880000 Kilograms"},
        LineCase{"Tons, Long", "Ounces (troy)", "1",
                 "1.00000000000 Tons, Long = 32,666.59200000000 Ounces (troy)"},
        LineCase{"Pounds (avoirdupois)", "Ounces (troy)", "2240",
                 "2,240.00000000000 Pounds (avoirdupois) = 32,666.65920000000 Ounces (troy)"},
        LineCase{"Tons, Metric", "Milligrams", "1",
                 "1.00000000000 Tons, Metric = 1,000,000,171.52651000000 Milligrams"},
        LineCase{"Milligrams", "Tons, Long", "1",
                 "1.00000000000 Milligrams = 0.00000000098 Tons, Long"},
        LineCase{"Grams", "Grams", "2.5", "2.50000000000 Grams = 2.50000000000 Grams"},
        LineCase{"Pounds (troy)", "Grams", "1",
                 "1.00000000000 Pounds (troy) = 373.24172116000 Grams"},
        LineCase{"Pounds (troy)", "Kilograms", "1",
                 "1.00000000000 Pounds (troy) = 0.37324172200 Kilograms"},
        LineCase{"Pounds (troy)", "Milligrams", "1",
                 "1.00000000000 Pounds (troy) = 373,241.72160000000 Milligrams"},
        LineCase{"Centigrams", "Short cwts", "1000000",
                 "1,000,000.00000000000 Centigrams = 0.22046225000 Short cwts"},
        LineCase{"Grams", "Kilograms", ".", "0.00000000000 Grams = 0.00000000000 Kilograms"},
        LineCase{"Drams (avoirdupois)", "Grains", "3",
                 "3.00000000000 Drams (avoirdupois) = "
                 "82.03125000000 Grains"}));

// The result has 19 digits before the decimal separator, more than the precision of 18, while the
// echo has only 10. Each side of the line chooses its form by itself.
TEST(Weights, LargeResultSwitchesToExponentFormWhileTheEchoStaysFixed) {
  const auto line = BuildConversionReport(Weights(), FindUnit(Weights(), "Tons, Metric"),
                                          FindUnit(Weights(), "Milligrams"), "1000000000",
                                          test_support::kPointComma);
  EXPECT_EQ(line, "1,000,000,000.00000000000 Tons, Metric = 1.00000017152651E18 Milligrams");
}

TEST(Weights, UnitListInDisplayOrder) {
  const auto& units = Weights().Units;
  // Stops the test here if the size is wrong, before units[9] is read.
  ASSERT_EQ(units.size(), 15u);
  EXPECT_EQ(units.front(), "Centigrams");
  EXPECT_EQ(units[9], "Pounds (avoirdupois)");
  EXPECT_EQ(units.back(), "Tons, Short");
  // The display order is plain ascending string order, so a new unit must go in at its sorted
  // place, which shifts the indexes of the units after it.
  EXPECT_TRUE(std::is_sorted(units.begin(), units.end()));
  EXPECT_EQ(Weights().Title, "Weights");
}

TEST(Weights, GermanSeparatorsInTheAnswerLine) {
  // Units 9 and 3 are Pounds (avoirdupois) and Grams, given by index, so this line depends on the
  // list order checked above. The separators apply to the input and to both printed numbers: "2,5"
  // is read as 2.5, and 2.5 × 453.59237 = 1133.980925 is printed with a point for the thousands.
  EXPECT_EQ(BuildConversionReport(Weights(), 9, 3, "2,5", test_support::kCommaPoint),
            "2,50000000000 Pounds (avoirdupois) = 1.133,98092500000 Grams");
}

}  // namespace
}  // namespace orvanta::engine
