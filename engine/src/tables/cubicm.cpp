// Cubic Measure: six units of volume and their 6 x 6 table.
#include <array>
#include <string_view>

#include "orvanta/engine/categories.h"

namespace orvanta::engine {

using namespace literals;

namespace {

// Display order, which is alphabetical; a unit index is a position in this list.
constexpr auto kUnits = std::to_array<std::string_view>({
    "Cubic Centimeters", // 0
    "Cubic Decimeters",  // 1
    "Cubic Feet",        // 2
    "Cubic Inches",      // 3
    "Cubic Meters",      // 4
    "Cubic Yards",       // 5
});
static_assert(kUnits.size() == 6);

// The cells as conversion.h's table legend describes them.
constexpr auto kCells = std::to_array<TFactorChain>({
    // Cubic Centimeters to
    /* Cubic Centimeters */ Value(),
    /* Cubic Decimeters  */ Chain(Mul(0.001_x)),
    /* Cubic Feet        */ Chain(Mul(0.000035315_x)),
    /* Cubic Inches      */ Chain(Mul(0.06102374_x)),
    /* Cubic Meters      */ Chain(Mul(0.000001_x)),
    /* Cubic Yards       */ Chain(Mul(0.000001308_x)),
    // Cubic Decimeters to
    /* Cubic Centimeters */ Chain(Mul(1000.0_x)),
    /* Cubic Decimeters  */ Value(),
    /* Cubic Feet        */ Chain(Mul(0.03531467_x)),
    /* Cubic Inches      */ Chain(Mul(61.02374_x)),
    /* Cubic Meters      */ Chain(Mul(0.001_x)),
    /* Cubic Yards       */ Chain(Mul(0.001307951_x)),
    // Cubic Feet to
    /* Cubic Centimeters */ Chain(Mul(28316.846592_x)),
    /* Cubic Decimeters  */ Chain(Mul(28.316847_x)),
    /* Cubic Feet        */ Value(),
    /* Cubic Inches      */ Chain(Mul(1728.0_x)),
    /* Cubic Meters      */ Chain(Mul(0.028316847_x)),
    /* Cubic Yards       */ Chain(Mul(0.03703704_x)),
    // Cubic Inches to
    /* Cubic Centimeters */ Chain(Mul(16.387064_x)),
    /* Cubic Decimeters  */ Chain(Mul(0.016387_x)),
    /* Cubic Feet        */ Chain(Mul(0.000578704_x)),
    /* Cubic Inches      */ Value(),
    /* Cubic Meters      */ Chain(Mul(0.000016387_x)),
    /* Cubic Yards       */ Chain(Mul(0.000021433_x)),
    // Cubic Meters to
    /* Cubic Centimeters */ Chain(Mul(1000000.0_x)),
    /* Cubic Decimeters  */ Chain(Mul(1000.0_x)),
    /* Cubic Feet        */ Chain(Mul(35.31467_x)),
    /* Cubic Inches      */ Chain(Mul(61023.74_x)),
    /* Cubic Meters      */ Value(),
    /* Cubic Yards       */ Chain(Mul(1.307951_x)),
    // Cubic Yards to
    /* Cubic Centimeters */ Chain(Mul(764554.857984_x)),
    /* Cubic Decimeters  */ Chain(Mul(764.554858_x)),
    /* Cubic Feet        */ Chain(Mul(27.0_x)),
    /* Cubic Inches      */ Chain(Mul(46656.0_x)),
    /* Cubic Meters      */ Chain(Mul(0.764554858_x)).Result(7, 4),
    /* Cubic Yards       */ Value().Echo(7, 4).Result(7, 4),
});
static_assert(kCells.size() == kUnits.size() * kUnits.size());

}  // namespace

const TMeasureCategory& CubicMeasure() {
  static constexpr TMeasureCategory category{"Cubic Measure", kUnits, {kCells, kUnits.size()}};
  return category;
}

}  // namespace orvanta::engine
