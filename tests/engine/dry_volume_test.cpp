// Dry Volume: answer lines of chosen cells, exact power-of-two cells and cells that are not
// reciprocal, with the separators '.' and ','.
#include <gtest/gtest.h>

#include "orvanta/engine/categories.h"
#include "orvanta/test_support/answer_lines.h"
#include "orvanta/test_support/separators.h"

namespace orvanta::engine {
namespace {

using test_support::LineCase;

class DryVolumeLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(DryVolumeLines, AnswerLine) { test_support::ExpectAnswerLine(DryVolume(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Cells, DryVolumeLines,
    ::testing::Values(
        LineCase{"Dry Pints", "Bushels", "64", "64.00000000000 Dry Pints = 1.00000000000 Bushels"},
        // Each value is the reverse cell's constant, and the result falls short of 1.
        LineCase{"Cubic Inches", "Bushels", "2150.42",
                 "2,150.42000000000 Cubic Inches = 0.99999906050 Bushels"},
        LineCase{"Cubic Inches", "Liters", "61.02374",
                 "61.02374000000 Cubic Inches = 0.99999968880 Liters"},
        LineCase{"Dry Pints", "Cubic Inches", "1",
                 "1.00000000000 Dry Pints = 33.60031250000 Cubic Inches"},
        LineCase{"Pecks", "Pecks", "2.5", "2.50000000000 Pecks = 2.50000000000 Pecks"}));

}  // namespace
}  // namespace orvanta::engine
