// Linear Measure: nine units of length and their 9 x 9 table.
#include <array>
#include <string_view>

#include "orvanta/engine/categories.h"

namespace orvanta::engine {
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
    /* Chains      */ Chain(Mul(0.000497L)),
    /* Feet        */ Chain(Mul(0.032808L)),
    /* Inches      */ Chain(Mul(0.3937L)),
    /* Links       */ Chain(Mul(0.04971L)),
    /* Meters      */ Chain(Mul(0.01L)),
    /* Miles       */ Chain(Mul(0.000006L)),
    /* Rods        */ Chain(Mul(0.001988L)),
    /* Yards       */ Chain(Mul(0.010936L)),
    // Chains to
    /* Centimeters */ Chain(Mul(2011.68L)),
    /* Chains      */ Value(),
    /* Feet        */ Chain(Mul(66.0L)),
    /* Inches      */ Chain(Mul(792.0L)),
    /* Links       */ Chain(Mul(100.0L)),
    /* Meters      */ Chain(Mul(20.1168L)),
    /* Miles       */ Chain(Mul(0.0125L)),
    /* Rods        */ Chain(Mul(4.0L)),
    /* Yards       */ Chain(Mul(22.0L)),
    // Feet to
    /* Centimeters */ Chain(Mul(30.48L)),
    /* Chains      */ Chain(Mul(0.015152L)),
    /* Feet        */ Value(),
    /* Inches      */ Chain(Mul(12.0L)),
    /* Links       */ Chain(Mul(1.515152L)),
    /* Meters      */ Chain(Mul(0.3048L)),
    /* Miles       */ Chain(Mul(0.000189L)),
    /* Rods        */ Chain(Mul(0.060606L)),
    /* Yards       */ Chain(Mul(0.333333L)),
    // Inches to
    /* Centimeters */ Chain(Mul(2.54L)),
    /* Chains      */ Chain(Mul(0.001263L)),
    /* Feet        */ Chain(Mul(0.083333L)),
    /* Inches      */ Value(),
    /* Links       */ Chain(Mul(0.126263L)),
    /* Meters      */ Chain(Mul(0.0254L)),
    /* Miles       */ Chain(Mul(0.000016L)),
    /* Rods        */ Chain(Mul(0.005051L)),
    /* Yards       */ Chain(Mul(0.027778L)),
    // Links to
    /* Centimeters */ Chain(Mul(20.117L)),
    /* Chains      */ Chain(Mul(0.01L)),
    /* Feet        */ Chain(Mul(0.66L)),
    /* Inches      */ Chain(Mul(7.92L)),
    /* Links       */ Value().TwoSpaces(),
    /* Meters      */ Chain(Mul(0.201168L)),
    /* Miles       */ Chain(Mul(0.000125L)),
    /* Rods        */ Chain(Mul(0.04L)),
    /* Yards       */ Chain(Mul(0.22L)),
    // Meters to
    /* Centimeters */ Chain(Mul(100.0L)),
    /* Chains      */ Chain(Mul(0.04971L)),
    /* Feet        */ Chain(Mul(3.28084L)),
    /* Inches      */ Chain(Mul(39.37L)),
    /* Links       */ Chain(Mul(4.97096L)),
    /* Meters      */ Value(),
    /* Miles       */ Chain(Mul(0.000621L)),
    /* Rods        */ Chain(Mul(0.198838L)),
    /* Yards       */ Chain(Mul(1.093613L)),
    // Miles to
    /* Centimeters */ Chain(Mul(160934.4L)),
    /* Chains      */ Chain(Mul(80.0L)),
    /* Feet        */ Chain(Mul(5280.0L)),
    /* Inches      */ Chain(Mul(63360.0L)),
    /* Links       */ Chain(Mul(8000.0L)),
    /* Meters      */ Chain(Mul(1609.344L)),
    /* Miles       */ Value(),
    /* Rods        */ Chain(Mul(320.0L)),
    /* Yards       */ Chain(Mul(1760.0L)),
    // Rods to
    /* Centimeters */ Chain(Mul(502.92L)),
    /* Chains      */ Chain(Mul(0.25L)),
    /* Feet        */ Chain(Mul(16.5L)),
    /* Inches      */ Chain(Mul(198.0L)),
    /* Links       */ Chain(Mul(25.0L)),
    /* Meters      */ Chain(Mul(5.0292L)),
    /* Miles       */ Chain(Mul(0.003125L)),
    /* Rods        */ Value(),
    /* Yards       */ Chain(Mul(5.5L)),
    // Yards to
    /* Centimeters */ Chain(Mul(91.44L)),
    /* Chains      */ Chain(Mul(0.045455L)),
    /* Feet        */ Chain(Mul(3.0L)),
    /* Inches      */ Chain(Mul(36.0L)),
    /* Links       */ Chain(Mul(4.54545L)),
    /* Meters      */ Chain(Mul(0.9144L)),
    /* Miles       */ Chain(Mul(0.000568L)),
    /* Rods        */ Chain(Mul(0.181818L)),
    /* Yards       */ Value().Typed().TwoSpaces(),
});
static_assert(kCells.size() == kUnits.size() * kUnits.size());

}  // namespace

const TMeasureCategory& LinearMeasure() {
  static constexpr TMeasureCategory category{"Linear Measure", kUnits, {kCells, kUnits.size()}};
  return category;
}

}  // namespace orvanta::engine
