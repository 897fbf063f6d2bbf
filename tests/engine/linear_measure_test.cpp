// Linear Measure: answer lines of chosen cells, including the two diagonal cells with an answer
// shape of their own, with the separators '.' and ','.
#include <gtest/gtest.h>

#include "orvanta/engine/categories.h"
#include "orvanta/test_support/answer_lines.h"
#include "orvanta/test_support/separators.h"

namespace orvanta::engine {
namespace {

using test_support::LineCase;

class LinearMeasureLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(LinearMeasureLines, AnswerLine) {
  test_support::ExpectAnswerLine(LinearMeasure(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Cells, LinearMeasureLines,
    ::testing::Values(
        // Plain diagonal cells: the formatted value on both sides.
        LineCase{"Centimeters", "Centimeters", "2.5",
                 "2.50000000000 Centimeters = 2.50000000000 Centimeters"},
        LineCase{"Chains", "Chains", "2.5", "2.50000000000 Chains = 2.50000000000 Chains"},
        // A cell and its reverse, and the short constants of the Miles column.
        LineCase{"Chains", "Centimeters", "1",
                 "1.00000000000 Chains = 2,011.68000000000 Centimeters"},
        LineCase{"Centimeters", "Chains", "1", "1.00000000000 Centimeters = 0.00049700000 Chains"},
        LineCase{"Centimeters", "Miles", "100000",
                 "100,000.00000000000 Centimeters = 0.60000000000 Miles"},
        LineCase{"Inches", "Miles", "63360", "63,360.00000000000 Inches = 1.01376000000 Miles"},
        LineCase{"Feet", "Miles", "5280", "5,280.00000000000 Feet = 0.99792000000 Miles"},
        LineCase{"Miles", "Centimeters", "1",
                 "1.00000000000 Miles = 160,934.40000000000 Centimeters"},
        // Links to Links: formatted on both sides, two spaces before the target unit.
        LineCase{"Links", "Links", "2", "2.00000000000 Links = 2.00000000000  Links"},
        // Yards to Yards: the result piece is the value text as typed, two spaces before the
        // target unit; only the echo is parsed and formatted.
        LineCase{"Yards", "Yards", "1.5", "1.50000000000 Yards = 1.5  Yards"},
        LineCase{"Yards", "Yards", "007.50", "7.50000000000 Yards = 007.50  Yards"},
        LineCase{"Yards", "Yards", "1234", "1,234.00000000000 Yards = 1234  Yards"}));

TEST(LinearMeasure, YardsToYardsStillRejectsAValueThatIsNotANumber) {
  // The typed result is never parsed, but the echo is, so the entry error comes first.
  const int yards = FindUnit(LinearMeasure(), "Yards");
  ASSERT_GE(yards, 0);
  for (const char* text : {"", "abc", "1.5.2"}) {
    EXPECT_THROW(
        BuildConversionReport(LinearMeasure(), yards, yards, text, test_support::kPointComma),
        EConvertError)
        << "[" << text << "]";
  }
}

}  // namespace
}  // namespace orvanta::engine
