// Dry Volume: six units of dry capacity and their 6 x 6 table.
#include <array>
#include <string_view>

#include "orvanta/engine/categories.h"

namespace orvanta::engine {

using namespace literals;

namespace {

// Display order, which is alphabetical; a unit index is a position in this list.
constexpr auto kUnits = std::to_array<std::string_view>({
    "Bushels",      // 0
    "Cubic Inches", // 1
    "Dry Pints",    // 2
    "Dry Quarts",   // 3
    "Liters",       // 4
    "Pecks",        // 5
});
static_assert(kUnits.size() == 6);

// The cells as conversion.h's table legend describes them.
constexpr auto kCells = std::to_array<TFactorChain>({
    // Bushels to
    /* Bushels      */ Value(),
    /* Cubic Inches */ Chain(Mul(2150.42_x)),
    /* Dry Pints    */ Chain(Mul(64.0_x)),
    /* Dry Quarts   */ Chain(Mul(32.0_x)),
    /* Liters       */ Chain(Mul(35.23907_x)),
    /* Pecks        */ Chain(Mul(4.0_x)),
    // Cubic Inches to
    /* Bushels      */ Chain(Mul(0.000465025_x)),
    /* Cubic Inches */ Value(),
    /* Dry Pints    */ Chain(Mul(0.0297616_x)),
    /* Dry Quarts   */ Chain(Mul(0.0148808_x)),
    /* Liters       */ Chain(Mul(0.01638706_x)),
    /* Pecks        */ Chain(Mul(0.0018601_x)),
    // Dry Pints to
    /* Bushels      */ Chain(Mul(0.015625_x)),
    /* Cubic Inches */ Chain(Mul(33.6003125_x)),
    /* Dry Pints    */ Value(),
    /* Dry Quarts   */ Chain(Mul(0.5_x)),
    /* Liters       */ Chain(Mul(0.55061047_x)),
    /* Pecks        */ Chain(Mul(0.0625_x)),
    // Dry Quarts to
    /* Bushels      */ Chain(Mul(0.03125_x)),
    /* Cubic Inches */ Chain(Mul(67.200625_x)),
    /* Dry Pints    */ Chain(Mul(2.0_x)),
    /* Dry Quarts   */ Value(),
    /* Liters       */ Chain(Mul(1.1012209_x)),
    /* Pecks        */ Chain(Mul(0.125_x)),
    // Liters to
    /* Bushels      */ Chain(Mul(0.02837759_x)),
    /* Cubic Inches */ Chain(Mul(61.02374_x)),
    /* Dry Pints    */ Chain(Mul(1.816166_x)),
    /* Dry Quarts   */ Chain(Mul(0.908083_x)),
    /* Liters       */ Value(),
    /* Pecks        */ Chain(Mul(0.11351037_x)),
    // Pecks to
    /* Bushels      */ Chain(Mul(0.25_x)),
    /* Cubic Inches */ Chain(Mul(537.605_x)),
    /* Dry Pints    */ Chain(Mul(16.0_x)),
    /* Dry Quarts   */ Chain(Mul(8.0_x)),
    /* Liters       */ Chain(Mul(8.8097675_x)),
    /* Pecks        */ Value(),
});
static_assert(kCells.size() == kUnits.size() * kUnits.size());

}  // namespace

const TMeasureCategory& DryVolume() {
  static constexpr TMeasureCategory category{"Dry Volume", kUnits, {kCells, kUnits.size()}};
  return category;
}

}  // namespace orvanta::engine
