// Area Measure: answer lines of chosen cells, from the eleventh decimal up to the exponent form,
// with the separators '.' and ','.
#include <gtest/gtest.h>

#include "orvanta/engine/categories.h"
#include "orvanta/test_support/answer_lines.h"
#include "orvanta/test_support/separators.h"

namespace orvanta::engine {
namespace {

using test_support::LineCase;

class AreaMeasureLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(AreaMeasureLines, AnswerLine) { test_support::ExpectAnswerLine(AreaMeasure(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Cells, AreaMeasureLines,
    ::testing::Values(
        // Hectares to Square Feet is the one two-step cell (× 10000 × 10.76391).
        LineCase{"Hectares", "Square Feet", "1",
                 "1.00000000000 Hectares = 107,639.10000000000 Square Feet"},
        LineCase{"Hectares", "Square Links", "1",
                 "1.00000000000 Hectares = 247,104.00000000000 Square Links"},
        // Not the reciprocal of Square Yards to Square Feet (× 9).
        LineCase{"Square Feet", "Square Yards", "9",
                 "9.00000000000 Square Feet = 0.99999990000 Square Yards"},
        LineCase{"Square Inches", "Hectares", "1000000",
                 "1,000,000.00000000000 Square Inches = 0.06500000000 Hectares"},
        // Eleven decimals: the smallest result still shows, a tenth of it is zero.
        LineCase{"Square Centimeters", "Square Miles", "1",
                 "1.00000000000 Square Centimeters = 0.00000000004 Square Miles"},
        LineCase{"Square Centimeters", "Square Miles", "0.1",
                 "0.10000000000 Square Centimeters = 0.00000000000 Square Miles"},
        // Eighteen integer digits stay fixed, nineteen take the exponent form.
        LineCase{"Square Miles", "Square Centimeters", "10000000",
                 "10,000,000.00000000000 Square Miles = "
                 "258,998,811,030,000,000.00000000000 Square Centimeters"},
        LineCase{"Square Miles", "Square Centimeters", "100000000",
                 "100,000,000.00000000000 Square Miles = 2.5899881103E18 Square Centimeters"},
        LineCase{"Square Miles", "Square Inches", "1000000000",
                 "1,000,000,000.00000000000 Square Miles = 4.0144896E18 Square Inches"},
        LineCase{"Acres", "Acres", "2.5", "2.50000000000 Acres = 2.50000000000 Acres"}));

}  // namespace
}  // namespace orvanta::engine
