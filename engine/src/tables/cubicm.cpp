// Cubic Measure: six units of volume and their 6 x 6 table.
#include <array>
#include <string_view>

#include "orvanta/engine/categories.h"

namespace orvanta::engine {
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
    /* Cubic Decimeters  */ Chain(Mul(0.001L)),
    /* Cubic Feet        */ Chain(Mul(0.000035315L)),
    /* Cubic Inches      */ Chain(Mul(0.06102374L)),
    /* Cubic Meters      */ Chain(Mul(0.000001L)),
    /* Cubic Yards       */ Chain(Mul(0.000001308L)),
    // Cubic Decimeters to
    /* Cubic Centimeters */ Chain(Mul(1000.0L)),
    /* Cubic Decimeters  */ Value(),
    /* Cubic Feet        */ Chain(Mul(0.03531467L)),
    /* Cubic Inches      */ Chain(Mul(61.02374L)),
    /* Cubic Meters      */ Chain(Mul(0.001L)),
    /* Cubic Yards       */ Chain(Mul(0.001307951L)),
    // Cubic Feet to
    /* Cubic Centimeters */ Chain(Mul(28316.846592L)),
    /* Cubic Decimeters  */ Chain(Mul(28.316847L)),
    /* Cubic Feet        */ Value(),
    /* Cubic Inches      */ Chain(Mul(1728.0L)),
    /* Cubic Meters      */ Chain(Mul(0.028316847L)),
    /* Cubic Yards       */ Chain(Mul(0.03703704L)),
    // Cubic Inches to
    /* Cubic Centimeters */ Chain(Mul(16.387064L)),
    /* Cubic Decimeters  */ Chain(Mul(0.016387L)),
    /* Cubic Feet        */ Chain(Mul(0.000578704L)),
    /* Cubic Inches      */ Value(),
    /* Cubic Meters      */ Chain(Mul(0.000016387L)),
    /* Cubic Yards       */ Chain(Mul(0.000021433L)),
    // Cubic Meters to
    /* Cubic Centimeters */ Chain(Mul(1000000.0L)),
    /* Cubic Decimeters  */ Chain(Mul(1000.0L)),
    /* Cubic Feet        */ Chain(Mul(35.31467L)),
    /* Cubic Inches      */ Chain(Mul(61023.74L)),
    /* Cubic Meters      */ Value(),
    /* Cubic Yards       */ Chain(Mul(1.307951L)),
    // Cubic Yards to
    /* Cubic Centimeters */ Chain(Mul(764554.857984L)),
    /* Cubic Decimeters  */ Chain(Mul(764.554858L)),
    /* Cubic Feet        */ Chain(Mul(27.0L)),
    /* Cubic Inches      */ Chain(Mul(46656.0L)),
    /* Cubic Meters      */ Chain(Mul(0.764554858L)).Result(7, 4),
    /* Cubic Yards       */ Value().Echo(7, 4).Result(7, 4),
});
static_assert(kCells.size() == kUnits.size() * kUnits.size());

}  // namespace

const TMeasureCategory& CubicMeasure() {
  static constexpr TMeasureCategory category{"Cubic Measure", kUnits, {kCells, kUnits.size()}};
  return category;
}

}  // namespace orvanta::engine
