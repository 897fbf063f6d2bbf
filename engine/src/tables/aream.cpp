// Area Measure: eleven units of area and their 11 x 11 table.
#include <array>
#include <string_view>

#include "orvanta/engine/categories.h"

namespace orvanta::engine {

using namespace literals;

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
    /* Hectares           */ Chain(Mul(0.4046873_x)),
    /* Square Centimeters */ Chain(Mul(40468730.0_x)),
    /* Square Chains      */ Chain(Mul(10.0_x)),
    /* Square Feet        */ Chain(Mul(43560.0_x)),
    /* Square Inches      */ Chain(Mul(6272640.0_x)),
    /* Square Links       */ Chain(Mul(100000.0_x)),
    /* Square Meters      */ Chain(Mul(4046.873_x)),
    /* Square Miles       */ Chain(Mul(0.0015625_x)),
    /* Square Rods        */ Chain(Mul(160.0_x)),
    /* Square Yards       */ Chain(Mul(4840.0_x)),
    // Hectares to
    /* Acres              */ Chain(Mul(2.471044_x)),
    /* Hectares           */ Value(),
    /* Square Centimeters */ Chain(Mul(100000000.0_x)),
    /* Square Chains      */ Chain(Mul(24.71044_x)),
    /* Square Feet        */ Chain(Mul(10000.0_x), Mul(10.76391_x)),
    /* Square Inches      */ Chain(Mul(15500031.0_x)),
    /* Square Links       */ Chain(Mul(247104.0_x)),
    /* Square Meters      */ Chain(Mul(10000.0_x)),
    /* Square Miles       */ Chain(Mul(0.003861006_x)),
    /* Square Rods        */ Chain(Mul(395.367_x)),
    /* Square Yards       */ Chain(Mul(11959.9_x)),
    // Square Centimeters to
    /* Acres              */ Chain(Mul(0.000000024711_x)),
    /* Hectares           */ Chain(Mul(0.00000001_x)),
    /* Square Centimeters */ Value(),
    /* Square Chains      */ Chain(Mul(0.000000247_x)),
    /* Square Feet        */ Chain(Mul(0.001076_x)),
    /* Square Inches      */ Chain(Mul(0.1550003_x)),
    /* Square Links       */ Chain(Mul(0.00247105_x)),
    /* Square Meters      */ Chain(Mul(0.0001_x)),
    /* Square Miles       */ Chain(Mul(0.00000000003861_x)),
    /* Square Rods        */ Chain(Mul(0.000003954_x)),
    /* Square Yards       */ Chain(Mul(0.000119599_x)),
    // Square Chains to
    /* Acres              */ Chain(Mul(0.1_x)),
    /* Hectares           */ Chain(Mul(0.04046873_x)),
    /* Square Centimeters */ Chain(Mul(4046873.0_x)),
    /* Square Chains      */ Value(),
    /* Square Feet        */ Chain(Mul(4356.0_x)),
    /* Square Inches      */ Chain(Mul(627264.0_x)),
    /* Square Links       */ Chain(Mul(10000.0_x)),
    /* Square Meters      */ Chain(Mul(404.6873_x)),
    /* Square Miles       */ Chain(Mul(0.00015625_x)),
    /* Square Rods        */ Chain(Mul(16.0_x)),
    /* Square Yards       */ Chain(Mul(484.0_x)),
    // Square Feet to
    /* Acres              */ Chain(Mul(0.00002295684_x)),
    /* Hectares           */ Chain(Mul(0.00000929_x)),
    /* Square Centimeters */ Chain(Mul(929.0341_x)),
    /* Square Chains      */ Chain(Mul(0.000229568_x)),
    /* Square Feet        */ Value(),
    /* Square Inches      */ Chain(Mul(144.0_x)),
    /* Square Links       */ Chain(Mul(2.295684_x)),
    /* Square Meters      */ Chain(Mul(0.09290341_x)),
    /* Square Miles       */ Chain(Mul(0.00000003587006_x)),
    /* Square Rods        */ Chain(Mul(0.00367309_x)),
    /* Square Yards       */ Chain(Mul(0.1111111_x)),
    // Square Inches to
    /* Acres              */ Chain(Mul(0.000000159423_x)),
    /* Hectares           */ Chain(Mul(0.000000065_x)),
    /* Square Centimeters */ Chain(Mul(6.4516_x)),
    /* Square Chains      */ Chain(Mul(0.000001594_x)),
    /* Square Feet        */ Chain(Mul(0.006944_x)),
    /* Square Inches      */ Value(),
    /* Square Links       */ Chain(Mul(0.0159423_x)),
    /* Square Meters      */ Chain(Mul(0.00064516_x)),
    /* Square Miles       */ Chain(Mul(0.0000000002491_x)),
    /* Square Rods        */ Chain(Mul(0.0000255_x)),
    /* Square Yards       */ Chain(Mul(0.000771605_x)),
    // Square Links to
    /* Acres              */ Chain(Mul(0.00001_x)),
    /* Hectares           */ Chain(Mul(0.000004047_x)),
    /* Square Centimeters */ Chain(Mul(404.68564224_x)),
    /* Square Chains      */ Chain(Mul(0.0001_x)),
    /* Square Feet        */ Chain(Mul(0.4356_x)),
    /* Square Inches      */ Chain(Mul(62.7264_x)),
    /* Square Links       */ Value(),
    /* Square Meters      */ Chain(Mul(0.04046856_x)),
    /* Square Miles       */ Chain(Mul(0.000000015625_x)),
    /* Square Rods        */ Chain(Mul(0.0016_x)),
    /* Square Yards       */ Chain(Mul(0.0484_x)),
    // Square Meters to
    /* Acres              */ Chain(Mul(0.0002471044_x)),
    /* Hectares           */ Chain(Mul(0.0001_x)),
    /* Square Centimeters */ Chain(Mul(10000.0_x)),
    /* Square Chains      */ Chain(Mul(0.002471044_x)),
    /* Square Feet        */ Chain(Mul(10.76391_x)),
    /* Square Inches      */ Chain(Mul(1550.003_x)),
    /* Square Links       */ Chain(Mul(24.71044_x)),
    /* Square Meters      */ Value(),
    /* Square Miles       */ Chain(Mul(0.0000003861022_x)),
    /* Square Rods        */ Chain(Mul(0.03953667_x)),
    /* Square Yards       */ Chain(Mul(1.19599_x)),
    // Square Miles to
    /* Acres              */ Chain(Mul(640.0_x)),
    /* Hectares           */ Chain(Mul(258.998811034_x)),
    /* Square Centimeters */ Chain(Mul(25899881103.0_x)),
    /* Square Chains      */ Chain(Mul(6400.0_x)),
    /* Square Feet        */ Chain(Mul(27878400.0_x)),
    /* Square Inches      */ Chain(Mul(4014489600.0_x)),
    /* Square Links       */ Chain(Mul(64000000.0_x)),
    /* Square Meters      */ Chain(Mul(2589988.11_x)),
    /* Square Miles       */ Value(),
    /* Square Rods        */ Chain(Mul(102400.0_x)),
    /* Square Yards       */ Chain(Mul(3097600.0_x)),
    // Square Rods to
    /* Acres              */ Chain(Mul(0.00625_x)),
    /* Hectares           */ Chain(Mul(0.002529295_x)),
    /* Square Centimeters */ Chain(Mul(252929.5_x)),
    /* Square Chains      */ Chain(Mul(0.0625_x)),
    /* Square Feet        */ Chain(Mul(272.25_x)),
    /* Square Inches      */ Chain(Mul(39204.0_x)),
    /* Square Links       */ Chain(Mul(625.0_x)),
    /* Square Meters      */ Chain(Mul(25.29295_x)),
    /* Square Miles       */ Chain(Mul(0.000009765625_x)),
    /* Square Rods        */ Value(),
    /* Square Yards       */ Chain(Mul(30.25_x)),
    // Square Yards to
    /* Acres              */ Chain(Mul(0.0002066116_x)),
    /* Hectares           */ Chain(Mul(0.000083613_x)),
    /* Square Centimeters */ Chain(Mul(8361.2736_x)),
    /* Square Chains      */ Chain(Mul(0.00206612_x)),
    /* Square Feet        */ Chain(Mul(9.0_x)),
    /* Square Inches      */ Chain(Mul(1296.0_x)),
    /* Square Links       */ Chain(Mul(20.66116_x)),
    /* Square Meters      */ Chain(Mul(0.83612736_x)),
    /* Square Miles       */ Chain(Mul(0.0000003228306_x)),
    /* Square Rods        */ Chain(Mul(0.03305785_x)),
    /* Square Yards       */ Value(),
});
static_assert(kCells.size() == kUnits.size() * kUnits.size());

}  // namespace

const TMeasureCategory& AreaMeasure() {
  static constexpr TMeasureCategory category{"Area Measure", kUnits, {kCells, kUnits.size()}};
  return category;
}

}  // namespace orvanta::engine
