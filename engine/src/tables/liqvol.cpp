// Liquid Volume: eleven units of liquid capacity and their 11 x 11 table.
#include <array>
#include <string_view>

#include "orvanta/engine/categories.h"

namespace orvanta::engine {
namespace {

// Display order, which is alphabetical; a unit index is a position in this list.
constexpr auto kUnits = std::to_array<std::string_view>({
    "Cubic Feet",    // 0
    "Cubic Inches",  // 1
    "Fluid Drams",   // 2
    "Fluid Ounces",  // 3
    "Gallons",       // 4
    "Gills",         // 5
    "Liquid Pints",  // 6
    "Liquid Quarts", // 7
    "Liters",        // 8
    "Milliliters",   // 9
    "Minims",        // 10
});
static_assert(kUnits.size() == 11);

// The cells as conversion.h's table legend describes them.
constexpr auto kCells = std::to_array<TFactorChain>({
    // Cubic Feet to
    /* Cubic Feet    */ Value(),
    /* Cubic Inches  */ Chain(Mul(1728.0L)),
    /* Fluid Drams   */ Chain(Mul(7660.052L)),
    /* Fluid Ounces  */ Chain(Mul(957.5065L)),
    /* Gallons       */ Chain(Mul(7.480519L)),
    /* Gills         */ Chain(Mul(239.3766L)),
    /* Liquid Pints  */ Chain(Mul(59.84416L)),
    /* Liquid Quarts */ Chain(Mul(29.92208L)),
    /* Liters        */ Chain(Mul(28.316846592L)),
    /* Milliliters   */ Chain(Mul(28316.846592L)),
    /* Minims        */ Chain(Mul(459603.1L)),
    // Cubic Inches to
    /* Cubic Feet    */ Chain(Mul(0.0005787037L)),
    /* Cubic Inches  */ Value(),
    /* Fluid Drams   */ Chain(Mul(4.4329L)),
    /* Fluid Ounces  */ Chain(Mul(0.5541126L)),
    /* Gallons       */ Chain(Mul(0.004329004L)),
    /* Gills         */ Chain(Mul(0.1385281L)),
    /* Liquid Pints  */ Chain(Mul(0.03463203L)),
    /* Liquid Quarts */ Chain(Mul(0.01731602L)),
    /* Liters        */ Chain(Mul(0.016387064L)),
    /* Milliliters   */ Chain(Mul(16.387064L)),
    /* Minims        */ Chain(Mul(265.974L)),
    // Fluid Drams to
    /* Cubic Feet    */ Chain(Mul(0.0001305474L)),
    /* Cubic Inches  */ Chain(Mul(0.2255859L)),
    /* Fluid Drams   */ Value(),
    /* Fluid Ounces  */ Chain(Mul(0.125L)),
    /* Gallons       */ Chain(Mul(0.0009765625L)),
    /* Gills         */ Chain(Mul(0.03125L)),
    /* Liquid Pints  */ Chain(Mul(0.0078125L)),
    /* Liquid Quarts */ Chain(Mul(0.00390625L)),
    /* Liters        */ Chain(Mul(0.003696691L)),
    /* Milliliters   */ Chain(Mul(3.696691L)),
    /* Minims        */ Chain(Mul(60.0L)),
    // Fluid Ounces to
    /* Cubic Feet    */ Chain(Mul(0.001044379L)),
    /* Cubic Inches  */ Chain(Mul(1.8046875L)),
    /* Fluid Drams   */ Chain(Mul(8.0L)),
    /* Fluid Ounces  */ Value(),
    /* Gallons       */ Chain(Mul(0.0078125L)),
    /* Gills         */ Chain(Mul(0.25L)),
    /* Liquid Pints  */ Chain(Mul(0.0625L)),
    /* Liquid Quarts */ Chain(Mul(0.03125L)),
    /* Liters        */ Chain(Mul(0.02957353L)),
    /* Milliliters   */ Chain(Mul(29.57353L)),
    /* Minims        */ Chain(Mul(480.0L)),
    // Gallons to
    /* Cubic Feet    */ Chain(Mul(0.1336806L)),
    /* Cubic Inches  */ Chain(Mul(231.0L)),
    /* Fluid Drams   */ Chain(Mul(1024.0L)),
    /* Fluid Ounces  */ Chain(Mul(128.0L)),
    /* Gallons       */ Value(),
    /* Gills         */ Chain(Mul(32.0L)),
    /* Liquid Pints  */ Chain(Mul(8.0L)),
    /* Liquid Quarts */ Chain(Mul(4.0L)),
    /* Liters        */ Chain(Mul(3.785411784L)),
    /* Milliliters   */ Chain(Mul(3785.411784L)),
    /* Minims        */ Chain(Mul(61440.0L)),
    // Gills to
    /* Cubic Feet    */ Chain(Mul(0.004177517L)),
    /* Cubic Inches  */ Chain(Mul(7.21875L)),
    /* Fluid Drams   */ Chain(Mul(32.0L)),
    /* Fluid Ounces  */ Chain(Mul(4.0L)),
    /* Gallons       */ Chain(Mul(0.03125L)),
    /* Gills         */ Value(),
    /* Liquid Pints  */ Chain(Mul(0.25L)),
    /* Liquid Quarts */ Chain(Mul(0.125L)),
    /* Liters        */ Chain(Mul(0.118294118L)),
    /* Milliliters   */ Chain(Mul(118.294118L)),
    /* Minims        */ Chain(Mul(1920.0L)),
    // Liquid Pints to
    /* Cubic Feet    */ Chain(Mul(0.01671007L)),
    /* Cubic Inches  */ Chain(Mul(28.875L)),
    /* Fluid Drams   */ Chain(Mul(128.0L)),
    /* Fluid Ounces  */ Chain(Mul(16.0L)),
    /* Gallons       */ Chain(Mul(0.125L)),
    /* Gills         */ Chain(Mul(4.0L)),
    /* Liquid Pints  */ Value(),
    /* Liquid Quarts */ Chain(Mul(0.5L)),
    /* Liters        */ Chain(Mul(0.473176473L)),
    /* Milliliters   */ Chain(Mul(473.176473L)),
    /* Minims        */ Chain(Mul(7680.0L)),
    // Liquid Quarts to
    /* Cubic Feet    */ Chain(Mul(0.03342014L)),
    /* Cubic Inches  */ Chain(Mul(57.75L)),
    /* Fluid Drams   */ Chain(Mul(256.0L)),
    /* Fluid Ounces  */ Chain(Mul(32.0L)),
    /* Gallons       */ Chain(Mul(0.25L)),
    /* Gills         */ Chain(Mul(8.0L)),
    /* Liquid Pints  */ Chain(Mul(2.0L)),
    /* Liquid Quarts */ Value(),
    /* Liters        */ Chain(Mul(0.946352946L)),
    /* Milliliters   */ Chain(Mul(946.352946L)),
    /* Minims        */ Chain(Mul(15360.0L)),
    // Liters to
    /* Cubic Feet    */ Chain(Mul(0.03531467L)),
    /* Cubic Inches  */ Chain(Mul(61.02374L)),
    /* Fluid Drams   */ Chain(Mul(270.51218L)),
    /* Fluid Ounces  */ Chain(Mul(33.81402L)),
    /* Gallons       */ Chain(Mul(0.26417205L)),
    /* Gills         */ Chain(Mul(8.453506L)),
    /* Liquid Pints  */ Chain(Mul(2.113376L)),
    /* Liquid Quarts */ Chain(Mul(1.056688L)),
    /* Liters        */ Value(),
    /* Milliliters   */ Chain(Mul(1000.0L)),
    /* Minims        */ Chain(Mul(16230.73L)),
    // Milliliters to
    /* Cubic Feet    */ Chain(Div(1000.0L), Mul(0.03531467L)),
    /* Cubic Inches  */ Chain(Div(1000.0L), Mul(61.02374L)),
    /* Fluid Drams   */ Chain(Div(1000.0L), Mul(270.51218L)),
    /* Fluid Ounces  */ Chain(Div(1000.0L), Mul(33.81402L)),
    /* Gallons       */ Chain(Mul(1000.0L), Mul(0.00000026417205L)),
    /* Gills         */ Chain(Div(1000.0L), Mul(8.453506L)),
    /* Liquid Pints  */ Chain(Div(1000.0L), Mul(2.113376L)),
    /* Liquid Quarts */ Chain(Div(1000.0L), Mul(1.056688L)),
    /* Liters        */ Chain(Div(1000.0L)),
    /* Milliliters   */ Value(),
    /* Minims        */ Chain(Div(1000.0L), Mul(16230.73L)),
    // Minims to
    /* Cubic Feet    */ Chain(Mul(0.00000217579L)),
    /* Cubic Inches  */ Chain(Mul(0.003759766L)),
    /* Fluid Drams   */ Chain(Mul(0.0166667L)),
    /* Fluid Ounces  */ Chain(Mul(0.00208333L)),
    /* Gallons       */ Chain(Mul(0.00001627604L)),
    /* Gills         */ Chain(Mul(0.000520833L)),
    /* Liquid Pints  */ Chain(Mul(0.000130208L)),
    /* Liquid Quarts */ Chain(Mul(0.00006510417L)),
    /* Liters        */ Chain(Mul(0.00006161152L)),
    /* Milliliters   */ Chain(Mul(0.06161152L)),
    /* Minims        */ Value(),
});
static_assert(kCells.size() == kUnits.size() * kUnits.size());

}  // namespace

const TMeasureCategory& LiquidVolume() {
  static constexpr TMeasureCategory category{"Liquid Volume", kUnits, {kCells, kUnits.size()}};
  return category;
}

}  // namespace orvanta::engine
