// Area Measure: eleven units of area and their 11 x 11 table.
#include <array>
#include <string_view>

#include "orvanta/engine/categories.h"

namespace orvanta::engine {
namespace {

// Display order, which is alphabetical; a unit index is a position in this list.
constexpr auto kUnits = std::to_array<std::string_view>({
    "Acres",              // 0
    "Hectares",           // 1
    "Square Centimeters", // 2
    "Square Chains",      // 3
    "Square Feet",        // 4
    "Square Inches",      // 5
    "Square Links",       // 6
    "Square Meters",      // 7
    "Square Miles",       // 8
    "Square Rods",        // 9
    "Square Yards",       // 10
});
static_assert(kUnits.size() == 11);

// The cells as conversion.h's table legend describes them.
constexpr auto kCells = std::to_array<TFactorChain>({
    // Acres to
    /* Acres              */ Value(),
    /* Hectares           */ Chain(Mul(0.4046873L)),
    /* Square Centimeters */ Chain(Mul(40468730.0L)),
    /* Square Chains      */ Chain(Mul(10.0L)),
    /* Square Feet        */ Chain(Mul(43560.0L)),
    /* Square Inches      */ Chain(Mul(6272640.0L)),
    /* Square Links       */ Chain(Mul(100000.0L)),
    /* Square Meters      */ Chain(Mul(4046.873L)),
    /* Square Miles       */ Chain(Mul(0.0015625L)),
    /* Square Rods        */ Chain(Mul(160.0L)),
    /* Square Yards       */ Chain(Mul(4840.0L)),
    // Hectares to
    /* Acres              */ Chain(Mul(2.471044L)),
    /* Hectares           */ Value(),
    /* Square Centimeters */ Chain(Mul(100000000.0L)),
    /* Square Chains      */ Chain(Mul(24.71044L)),
    /* Square Feet        */ Chain(Mul(10000.0L), Mul(10.76391L)),
    /* Square Inches      */ Chain(Mul(15500031.0L)),
    /* Square Links       */ Chain(Mul(247104.0L)),
    /* Square Meters      */ Chain(Mul(10000.0L)),
    /* Square Miles       */ Chain(Mul(0.003861006L)),
    /* Square Rods        */ Chain(Mul(395.367L)),
    /* Square Yards       */ Chain(Mul(11959.9L)),
    // Square Centimeters to
    /* Acres              */ Chain(Mul(0.000000024711L)),
    /* Hectares           */ Chain(Mul(0.00000001L)),
    /* Square Centimeters */ Value(),
    /* Square Chains      */ Chain(Mul(0.000000247L)),
    /* Square Feet        */ Chain(Mul(0.001076L)),
    /* Square Inches      */ Chain(Mul(0.1550003L)),
    /* Square Links       */ Chain(Mul(0.00247105L)),
    /* Square Meters      */ Chain(Mul(0.0001L)),
    /* Square Miles       */ Chain(Mul(0.00000000003861L)),
    /* Square Rods        */ Chain(Mul(0.000003954L)),
    /* Square Yards       */ Chain(Mul(0.000119599L)),
    // Square Chains to
    /* Acres              */ Chain(Mul(0.1L)),
    /* Hectares           */ Chain(Mul(0.04046873L)),
    /* Square Centimeters */ Chain(Mul(4046873.0L)),
    /* Square Chains      */ Value(),
    /* Square Feet        */ Chain(Mul(4356.0L)),
    /* Square Inches      */ Chain(Mul(627264.0L)),
    /* Square Links       */ Chain(Mul(10000.0L)),
    /* Square Meters      */ Chain(Mul(404.6873L)),
    /* Square Miles       */ Chain(Mul(0.00015625L)),
    /* Square Rods        */ Chain(Mul(16.0L)),
    /* Square Yards       */ Chain(Mul(484.0L)),
    // Square Feet to
    /* Acres              */ Chain(Mul(0.00002295684L)),
    /* Hectares           */ Chain(Mul(0.00000929L)),
    /* Square Centimeters */ Chain(Mul(929.0341L)),
    /* Square Chains      */ Chain(Mul(0.000229568L)),
    /* Square Feet        */ Value(),
    /* Square Inches      */ Chain(Mul(144.0L)),
    /* Square Links       */ Chain(Mul(2.295684L)),
    /* Square Meters      */ Chain(Mul(0.09290341L)),
    /* Square Miles       */ Chain(Mul(0.00000003587006L)),
    /* Square Rods        */ Chain(Mul(0.00367309L)),
    /* Square Yards       */ Chain(Mul(0.1111111L)),
    // Square Inches to
    /* Acres              */ Chain(Mul(0.000000159423L)),
    /* Hectares           */ Chain(Mul(0.000000065L)),
    /* Square Centimeters */ Chain(Mul(6.4516L)),
    /* Square Chains      */ Chain(Mul(0.000001594L)),
    /* Square Feet        */ Chain(Mul(0.006944L)),
    /* Square Inches      */ Value(),
    /* Square Links       */ Chain(Mul(0.0159423L)),
    /* Square Meters      */ Chain(Mul(0.00064516L)),
    /* Square Miles       */ Chain(Mul(0.0000000002491L)),
    /* Square Rods        */ Chain(Mul(0.0000255L)),
    /* Square Yards       */ Chain(Mul(0.000771605L)),
    // Square Links to
    /* Acres              */ Chain(Mul(0.00001L)),
    /* Hectares           */ Chain(Mul(0.000004047L)),
    /* Square Centimeters */ Chain(Mul(404.68564224L)),
    /* Square Chains      */ Chain(Mul(0.0001L)),
    /* Square Feet        */ Chain(Mul(0.4356L)),
    /* Square Inches      */ Chain(Mul(62.7264L)),
    /* Square Links       */ Value(),
    /* Square Meters      */ Chain(Mul(0.04046856L)),
    /* Square Miles       */ Chain(Mul(0.000000015625L)),
    /* Square Rods        */ Chain(Mul(0.0016L)),
    /* Square Yards       */ Chain(Mul(0.0484L)),
    // Square Meters to
    /* Acres              */ Chain(Mul(0.0002471044L)),
    /* Hectares           */ Chain(Mul(0.0001L)),
    /* Square Centimeters */ Chain(Mul(10000.0L)),
    /* Square Chains      */ Chain(Mul(0.002471044L)),
    /* Square Feet        */ Chain(Mul(10.76391L)),
    /* Square Inches      */ Chain(Mul(1550.003L)),
    /* Square Links       */ Chain(Mul(24.71044L)),
    /* Square Meters      */ Value(),
    /* Square Miles       */ Chain(Mul(0.0000003861022L)),
    /* Square Rods        */ Chain(Mul(0.03953667L)),
    /* Square Yards       */ Chain(Mul(1.19599L)),
    // Square Miles to
    /* Acres              */ Chain(Mul(640.0L)),
    /* Hectares           */ Chain(Mul(258.998811034L)),
    /* Square Centimeters */ Chain(Mul(25899881103.0L)),
    /* Square Chains      */ Chain(Mul(6400.0L)),
    /* Square Feet        */ Chain(Mul(27878400.0L)),
    /* Square Inches      */ Chain(Mul(4014489600.0L)),
    /* Square Links       */ Chain(Mul(64000000.0L)),
    /* Square Meters      */ Chain(Mul(2589988.11L)),
    /* Square Miles       */ Value(),
    /* Square Rods        */ Chain(Mul(102400.0L)),
    /* Square Yards       */ Chain(Mul(3097600.0L)),
    // Square Rods to
    /* Acres              */ Chain(Mul(0.00625L)),
    /* Hectares           */ Chain(Mul(0.002529295L)),
    /* Square Centimeters */ Chain(Mul(252929.5L)),
    /* Square Chains      */ Chain(Mul(0.0625L)),
    /* Square Feet        */ Chain(Mul(272.25L)),
    /* Square Inches      */ Chain(Mul(39204.0L)),
    /* Square Links       */ Chain(Mul(625.0L)),
    /* Square Meters      */ Chain(Mul(25.29295L)),
    /* Square Miles       */ Chain(Mul(0.000009765625L)),
    /* Square Rods        */ Value(),
    /* Square Yards       */ Chain(Mul(30.25L)),
    // Square Yards to
    /* Acres              */ Chain(Mul(0.0002066116L)),
    /* Hectares           */ Chain(Mul(0.000083613L)),
    /* Square Centimeters */ Chain(Mul(8361.2736L)),
    /* Square Chains      */ Chain(Mul(0.00206612L)),
    /* Square Feet        */ Chain(Mul(9.0L)),
    /* Square Inches      */ Chain(Mul(1296.0L)),
    /* Square Links       */ Chain(Mul(20.66116L)),
    /* Square Meters      */ Chain(Mul(0.83612736L)),
    /* Square Miles       */ Chain(Mul(0.0000003228306L)),
    /* Square Rods        */ Chain(Mul(0.03305785L)),
    /* Square Yards       */ Value(),
});
static_assert(kCells.size() == kUnits.size() * kUnits.size());

}  // namespace

const TMeasureCategory& AreaMeasure() {
  static constexpr TMeasureCategory category{"Area Measure", kUnits, {kCells, kUnits.size()}};
  return category;
}

}  // namespace orvanta::engine
