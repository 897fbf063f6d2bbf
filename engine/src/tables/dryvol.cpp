// Dry Volume: six units of dry capacity and their 6 x 6 table.
#include <array>
#include <string_view>

#include "orvanta/engine/categories.h"

namespace orvanta::engine {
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
    /* Cubic Inches */ Chain(Mul(2150.42L)),
    /* Dry Pints    */ Chain(Mul(64.0L)),
    /* Dry Quarts   */ Chain(Mul(32.0L)),
    /* Liters       */ Chain(Mul(35.23907L)),
    /* Pecks        */ Chain(Mul(4.0L)),
    // Cubic Inches to
    /* Bushels      */ Chain(Mul(0.000465025L)),
    /* Cubic Inches */ Value(),
    /* Dry Pints    */ Chain(Mul(0.0297616L)),
    /* Dry Quarts   */ Chain(Mul(0.0148808L)),
    /* Liters       */ Chain(Mul(0.01638706L)),
    /* Pecks        */ Chain(Mul(0.0018601L)),
    // Dry Pints to
    /* Bushels      */ Chain(Mul(0.015625L)),
    /* Cubic Inches */ Chain(Mul(33.6003125L)),
    /* Dry Pints    */ Value(),
    /* Dry Quarts   */ Chain(Mul(0.5L)),
    /* Liters       */ Chain(Mul(0.55061047L)),
    /* Pecks        */ Chain(Mul(0.0625L)),
    // Dry Quarts to
    /* Bushels      */ Chain(Mul(0.03125L)),
    /* Cubic Inches */ Chain(Mul(67.200625L)),
    /* Dry Pints    */ Chain(Mul(2.0L)),
    /* Dry Quarts   */ Value(),
    /* Liters       */ Chain(Mul(1.1012209L)),
    /* Pecks        */ Chain(Mul(0.125L)),
    // Liters to
    /* Bushels      */ Chain(Mul(0.02837759L)),
    /* Cubic Inches */ Chain(Mul(61.02374L)),
    /* Dry Pints    */ Chain(Mul(1.816166L)),
    /* Dry Quarts   */ Chain(Mul(0.908083L)),
    /* Liters       */ Value(),
    /* Pecks        */ Chain(Mul(0.11351037L)),
    // Pecks to
    /* Bushels      */ Chain(Mul(0.25L)),
    /* Cubic Inches */ Chain(Mul(537.605L)),
    /* Dry Pints    */ Chain(Mul(16.0L)),
    /* Dry Quarts   */ Chain(Mul(8.0L)),
    /* Liters       */ Chain(Mul(8.8097675L)),
    /* Pecks        */ Value(),
});
static_assert(kCells.size() == kUnits.size() * kUnits.size());

}  // namespace

const TMeasureCategory& DryVolume() {
  static constexpr TMeasureCategory category{"Dry Volume", kUnits, {kCells, kUnits.size()}};
  return category;
}

}  // namespace orvanta::engine
