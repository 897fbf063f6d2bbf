// Linear Measure: nine units of length and their 9 x 9 table.
#include <array>
#include <string_view>

#include "orvanta/engine/categories.h"

namespace orvanta::engine {

using namespace literals;

namespace {

// Display order, which is alphabetical; a unit index is a position in this list.
constexpr auto kUnits = std::to_array<std::string_view>({
    "Centimeters", // 0
    "Chains",      // 1
    "Feet",        // 2
    "Inches",      // 3
    "Links",       // 4
    "Meters",      // 5
    "Miles",       // 6
    "Rods",        // 7
    "Yards",       // 8
});
static_assert(kUnits.size() == 9);

// The cells as conversion.h's table legend describes them.
constexpr auto kCells = std::to_array<TFactorChain>({
    // Centimeters to
    /* Centimeters */ Value(),
    /* Chains      */ Chain(Mul(0.000497_x)),
    /* Feet        */ Chain(Mul(0.032808_x)),
    /* Inches      */ Chain(Mul(0.3937_x)),
    /* Links       */ Chain(Mul(0.04971_x)),
    /* Meters      */ Chain(Mul(0.01_x)),
    /* Miles       */ Chain(Mul(0.000006_x)),
    /* Rods        */ Chain(Mul(0.001988_x)),
    /* Yards       */ Chain(Mul(0.010936_x)),
    // Chains to
    /* Centimeters */ Chain(Mul(2011.68_x)),
    /* Chains      */ Value(),
    /* Feet        */ Chain(Mul(66.0_x)),
    /* Inches      */ Chain(Mul(792.0_x)),
    /* Links       */ Chain(Mul(100.0_x)),
    /* Meters      */ Chain(Mul(20.1168_x)),
    /* Miles       */ Chain(Mul(0.0125_x)),
    /* Rods        */ Chain(Mul(4.0_x)),
    /* Yards       */ Chain(Mul(22.0_x)),
    // Feet to
    /* Centimeters */ Chain(Mul(30.48_x)),
    /* Chains      */ Chain(Mul(0.015152_x)),
    /* Feet        */ Value(),
    /* Inches      */ Chain(Mul(12.0_x)),
    /* Links       */ Chain(Mul(1.515152_x)),
    /* Meters      */ Chain(Mul(0.3048_x)),
    /* Miles       */ Chain(Mul(0.000189_x)),
    /* Rods        */ Chain(Mul(0.060606_x)),
    /* Yards       */ Chain(Mul(0.333333_x)),
    // Inches to
    /* Centimeters */ Chain(Mul(2.54_x)),
    /* Chains      */ Chain(Mul(0.001263_x)),
    /* Feet        */ Chain(Mul(0.083333_x)),
    /* Inches      */ Value(),
    /* Links       */ Chain(Mul(0.126263_x)),
    /* Meters      */ Chain(Mul(0.0254_x)),
    /* Miles       */ Chain(Mul(0.000016_x)),
    /* Rods        */ Chain(Mul(0.005051_x)),
    /* Yards       */ Chain(Mul(0.027778_x)),
    // Links to
    /* Centimeters */ Chain(Mul(20.117_x)),
    /* Chains      */ Chain(Mul(0.01_x)),
    /* Feet        */ Chain(Mul(0.66_x)),
    /* Inches      */ Chain(Mul(7.92_x)),
    /* Links       */ Value().TwoSpaces(),
    /* Meters      */ Chain(Mul(0.201168_x)),
    /* Miles       */ Chain(Mul(0.000125_x)),
    /* Rods        */ Chain(Mul(0.04_x)),
    /* Yards       */ Chain(Mul(0.22_x)),
    // Meters to
    /* Centimeters */ Chain(Mul(100.0_x)),
    /* Chains      */ Chain(Mul(0.04971_x)),
    /* Feet        */ Chain(Mul(3.28084_x)),
    /* Inches      */ Chain(Mul(39.37_x)),
    /* Links       */ Chain(Mul(4.97096_x)),
    /* Meters      */ Value(),
    /* Miles       */ Chain(Mul(0.000621_x)),
    /* Rods        */ Chain(Mul(0.198838_x)),
    /* Yards       */ Chain(Mul(1.093613_x)),
    // Miles to
    /* Centimeters */ Chain(Mul(160934.4_x)),
    /* Chains      */ Chain(Mul(80.0_x)),
    /* Feet        */ Chain(Mul(5280.0_x)),
    /* Inches      */ Chain(Mul(63360.0_x)),
    /* Links       */ Chain(Mul(8000.0_x)),
    /* Meters      */ Chain(Mul(1609.344_x)),
    /* Miles       */ Value(),
    /* Rods        */ Chain(Mul(320.0_x)),
    /* Yards       */ Chain(Mul(1760.0_x)),
    // Rods to
    /* Centimeters */ Chain(Mul(502.92_x)),
    /* Chains      */ Chain(Mul(0.25_x)),
    /* Feet        */ Chain(Mul(16.5_x)),
    /* Inches      */ Chain(Mul(198.0_x)),
    /* Links       */ Chain(Mul(25.0_x)),
    /* Meters      */ Chain(Mul(5.0292_x)),
    /* Miles       */ Chain(Mul(0.003125_x)),
    /* Rods        */ Value(),
    /* Yards       */ Chain(Mul(5.5_x)),
    // Yards to
    /* Centimeters */ Chain(Mul(91.44_x)),
    /* Chains      */ Chain(Mul(0.045455_x)),
    /* Feet        */ Chain(Mul(3.0_x)),
    /* Inches      */ Chain(Mul(36.0_x)),
    /* Links       */ Chain(Mul(4.54545_x)),
    /* Meters      */ Chain(Mul(0.9144_x)),
    /* Miles       */ Chain(Mul(0.000568_x)),
    /* Rods        */ Chain(Mul(0.181818_x)),
    /* Yards       */ Value().Typed().TwoSpaces(),
});
static_assert(kCells.size() == kUnits.size() * kUnits.size());

}  // namespace

const TMeasureCategory& LinearMeasure() {
  static constexpr TMeasureCategory category{"Linear Measure", kUnits, {kCells, kUnits.size()}};
  return category;
}

}  // namespace orvanta::engine
