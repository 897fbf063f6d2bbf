// Cubic Measure: answer lines of chosen cells, including the two Cubic Yards cells written with
// precision 7 and 4 decimals, with the separators '.' and ','.
#include <gtest/gtest.h>

#include "orvanta/engine/categories.h"
#include "orvanta/test_support/answer_lines.h"
#include "orvanta/test_support/separators.h"

namespace orvanta::engine {
namespace {

using test_support::LineCase;

class CubicMeasureLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(CubicMeasureLines, AnswerLine) {
  test_support::ExpectAnswerLine(CubicMeasure(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Cells, CubicMeasureLines,
    ::testing::Values(
        // Cubic Yards to Cubic Meters: echo (18, 11), result (7, 4); beyond seven significant
        // digits the decimals are zeros, beyond seven integer digits the exponent form.
        LineCase{"Cubic Yards", "Cubic Meters", "1",
                 "1.00000000000 Cubic Yards = 0.7646 Cubic Meters"},
        LineCase{"Cubic Yards", "Cubic Meters", "12345.678",
                 "12,345.67800000000 Cubic Yards = 9,438.9480 Cubic Meters"},
        LineCase{"Cubic Yards", "Cubic Meters", "13000000",
                 "13,000,000.00000000000 Cubic Yards = 9,939,213.0000 Cubic Meters"},
        LineCase{"Cubic Yards", "Cubic Meters", "20000000",
                 "20,000,000.00000000000 Cubic Yards = 1.52911E7 Cubic Meters"},
        // Cubic Yards to Cubic Yards: echo and result both (7, 4).
        LineCase{"Cubic Yards", "Cubic Yards", "1", "1.0000 Cubic Yards = 1.0000 Cubic Yards"},
        LineCase{"Cubic Yards", "Cubic Yards", "12345.678",
                 "12,345.6800 Cubic Yards = 12,345.6800 Cubic Yards"},
        LineCase{"Cubic Yards", "Cubic Yards", "0.00004",
                 "0.0000 Cubic Yards = 0.0000 Cubic Yards"},
        LineCase{"Cubic Yards", "Cubic Yards", "9999999",
                 "9,999,999.0000 Cubic Yards = 9,999,999.0000 Cubic Yards"},
        LineCase{"Cubic Yards", "Cubic Yards", "10000000", "1E7 Cubic Yards = 1E7 Cubic Yards"},
        // The other diagonal cells keep (18, 11).
        LineCase{"Cubic Meters", "Cubic Meters", "2.5",
                 "2.50000000000 Cubic Meters = 2.50000000000 Cubic Meters"},
        // Related cells with constants of different length, and a cell that is not the
        // reciprocal of its reverse (× 27).
        LineCase{"Cubic Feet", "Cubic Centimeters", "1",
                 "1.00000000000 Cubic Feet = 28,316.84659200000 Cubic Centimeters"},
        LineCase{"Cubic Feet", "Cubic Decimeters", "1",
                 "1.00000000000 Cubic Feet = 28.31684700000 Cubic Decimeters"},
        LineCase{"Cubic Feet", "Cubic Yards", "27",
                 "27.00000000000 Cubic Feet = 1.00000008000 Cubic Yards"}));

}  // namespace
}  // namespace orvanta::engine
