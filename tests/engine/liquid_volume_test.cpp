// Liquid Volume: answer lines of chosen cells, the two-step Milliliters row among them, with the
// separators '.' and ','.
#include <gtest/gtest.h>

#include "orvanta/engine/categories.h"
#include "orvanta/test_support/answer_lines.h"
#include "orvanta/test_support/separators.h"

namespace orvanta::engine {
namespace {

using test_support::LineCase;

class LiquidVolumeLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(LiquidVolumeLines, AnswerLine) {
  test_support::ExpectAnswerLine(LiquidVolume(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Cells, LiquidVolumeLines,
    ::testing::Values(
        // Milliliters: ÷ 1000 then the Liters constant; × 1000 × 0.00000026417205 into Gallons;
        // one division into Liters.
        LineCase{"Milliliters", "Fluid Ounces", "1000",
                 "1,000.00000000000 Milliliters = 33.81402000000 Fluid Ounces"},
        LineCase{"Milliliters", "Gallons", "1",
                 "1.00000000000 Milliliters = 0.00026417205 Gallons"},
        LineCase{"Milliliters", "Liters", "1", "1.00000000000 Milliliters = 0.00100000000 Liters"},
        LineCase{"Milliliters", "Minims", "1000",
                 "1,000.00000000000 Milliliters = 16,230.73000000000 Minims"},
        LineCase{"Liters", "Minims", "1", "1.00000000000 Liters = 16,230.73000000000 Minims"},
        LineCase{"Liters", "Milliliters", "1",
                 "1.00000000000 Liters = 1,000.00000000000 Milliliters"},
        // One conversion reached through two units, with constants that disagree.
        LineCase{"Fluid Ounces", "Liters", "128",
                 "128.00000000000 Fluid Ounces = 3.78541184000 Liters"},
        LineCase{"Gallons", "Liters", "1", "1.00000000000 Gallons = 3.78541178400 Liters"},
        // The constant's last digit falls on the eleventh decimal.
        LineCase{"Minims", "Cubic Feet", "1", "1.00000000000 Minims = 0.00000217579 Cubic Feet"}));

}  // namespace
}  // namespace orvanta::engine
