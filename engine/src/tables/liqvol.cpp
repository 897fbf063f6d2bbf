// Liquid Volume: eleven units of liquid capacity and their 11 x 11 table.
#include <array>
#include <string_view>

#include "orvanta/engine/categories.h"

namespace orvanta::engine {

using namespace literals;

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
    /* Cubic Inches  */ Chain(Mul(1728.0_x)),
    /* Fluid Drams   */ Chain(Mul(7660.052_x)),
    /* Fluid Ounces  */ Chain(Mul(957.5065_x)),
    /* Gallons       */ Chain(Mul(7.480519_x)),
    /* Gills         */ Chain(Mul(239.3766_x)),
    /* Liquid Pints  */ Chain(Mul(59.84416_x)),
    /* Liquid Quarts */ Chain(Mul(29.92208_x)),
    /* Liters        */ Chain(Mul(28.316846592_x)),
    /* Milliliters   */ Chain(Mul(28316.846592_x)),
    /* Minims        */ Chain(Mul(459603.1_x)),
    // Cubic Inches to
    /* Cubic Feet    */ Chain(Mul(0.0005787037_x)),
    /* Cubic Inches  */ Value(),
    /* Fluid Drams   */ Chain(Mul(4.4329_x)),
    /* Fluid Ounces  */ Chain(Mul(0.5541126_x)),
    /* Gallons       */ Chain(Mul(0.004329004_x)),
    /* Gills         */ Chain(Mul(0.1385281_x)),
    /* Liquid Pints  */ Chain(Mul(0.03463203_x)),
    /* Liquid Quarts */ Chain(Mul(0.01731602_x)),
    /* Liters        */ Chain(Mul(0.016387064_x)),
    /* Milliliters   */ Chain(Mul(16.387064_x)),
    /* Minims        */ Chain(Mul(265.974_x)),
    // Fluid Drams to
    /* Cubic Feet    */ Chain(Mul(0.0001305474_x)),
    /* Cubic Inches  */ Chain(Mul(0.2255859_x)),
    /* Fluid Drams   */ Value(),
    /* Fluid Ounces  */ Chain(Mul(0.125_x)),
    /* Gallons       */ Chain(Mul(0.0009765625_x)),
    /* Gills         */ Chain(Mul(0.03125_x)),
    /* Liquid Pints  */ Chain(Mul(0.0078125_x)),
    /* Liquid Quarts */ Chain(Mul(0.00390625_x)),
    /* Liters        */ Chain(Mul(0.003696691_x)),
    /* Milliliters   */ Chain(Mul(3.696691_x)),
    /* Minims        */ Chain(Mul(60.0_x)),
    // Fluid Ounces to
    /* Cubic Feet    */ Chain(Mul(0.001044379_x)),
    /* Cubic Inches  */ Chain(Mul(1.8046875_x)),
    /* Fluid Drams   */ Chain(Mul(8.0_x)),
    /* Fluid Ounces  */ Value(),
    /* Gallons       */ Chain(Mul(0.0078125_x)),
    /* Gills         */ Chain(Mul(0.25_x)),
    /* Liquid Pints  */ Chain(Mul(0.0625_x)),
    /* Liquid Quarts */ Chain(Mul(0.03125_x)),
    /* Liters        */ Chain(Mul(0.02957353_x)),
    /* Milliliters   */ Chain(Mul(29.57353_x)),
    /* Minims        */ Chain(Mul(480.0_x)),
    // Gallons to
    /* Cubic Feet    */ Chain(Mul(0.1336806_x)),
    /* Cubic Inches  */ Chain(Mul(231.0_x)),
    /* Fluid Drams   */ Chain(Mul(1024.0_x)),
    /* Fluid Ounces  */ Chain(Mul(128.0_x)),
    /* Gallons       */ Value(),
    /* Gills         */ Chain(Mul(32.0_x)),
    /* Liquid Pints  */ Chain(Mul(8.0_x)),
    /* Liquid Quarts */ Chain(Mul(4.0_x)),
    /* Liters        */ Chain(Mul(3.785411784_x)),
    /* Milliliters   */ Chain(Mul(3785.411784_x)),
    /* Minims        */ Chain(Mul(61440.0_x)),
    // Gills to
    /* Cubic Feet    */ Chain(Mul(0.004177517_x)),
    /* Cubic Inches  */ Chain(Mul(7.21875_x)),
    /* Fluid Drams   */ Chain(Mul(32.0_x)),
    /* Fluid Ounces  */ Chain(Mul(4.0_x)),
    /* Gallons       */ Chain(Mul(0.03125_x)),
    /* Gills         */ Value(),
    /* Liquid Pints  */ Chain(Mul(0.25_x)),
    /* Liquid Quarts */ Chain(Mul(0.125_x)),
    /* Liters        */ Chain(Mul(0.118294118_x)),
    /* Milliliters   */ Chain(Mul(118.294118_x)),
    /* Minims        */ Chain(Mul(1920.0_x)),
    // Liquid Pints to
    /* Cubic Feet    */ Chain(Mul(0.01671007_x)),
    /* Cubic Inches  */ Chain(Mul(28.875_x)),
    /* Fluid Drams   */ Chain(Mul(128.0_x)),
    /* Fluid Ounces  */ Chain(Mul(16.0_x)),
    /* Gallons       */ Chain(Mul(0.125_x)),
    /* Gills         */ Chain(Mul(4.0_x)),
    /* Liquid Pints  */ Value(),
    /* Liquid Quarts */ Chain(Mul(0.5_x)),
    /* Liters        */ Chain(Mul(0.473176473_x)),
    /* Milliliters   */ Chain(Mul(473.176473_x)),
    /* Minims        */ Chain(Mul(7680.0_x)),
    // Liquid Quarts to
    /* Cubic Feet    */ Chain(Mul(0.03342014_x)),
    /* Cubic Inches  */ Chain(Mul(57.75_x)),
    /* Fluid Drams   */ Chain(Mul(256.0_x)),
    /* Fluid Ounces  */ Chain(Mul(32.0_x)),
    /* Gallons       */ Chain(Mul(0.25_x)),
    /* Gills         */ Chain(Mul(8.0_x)),
    /* Liquid Pints  */ Chain(Mul(2.0_x)),
    /* Liquid Quarts */ Value(),
    /* Liters        */ Chain(Mul(0.946352946_x)),
    /* Milliliters   */ Chain(Mul(946.352946_x)),
    /* Minims        */ Chain(Mul(15360.0_x)),
    // Liters to
    /* Cubic Feet    */ Chain(Mul(0.03531467_x)),
    /* Cubic Inches  */ Chain(Mul(61.02374_x)),
    /* Fluid Drams   */ Chain(Mul(270.51218_x)),
    /* Fluid Ounces  */ Chain(Mul(33.81402_x)),
    /* Gallons       */ Chain(Mul(0.26417205_x)),
    /* Gills         */ Chain(Mul(8.453506_x)),
    /* Liquid Pints  */ Chain(Mul(2.113376_x)),
    /* Liquid Quarts */ Chain(Mul(1.056688_x)),
    /* Liters        */ Value(),
    /* Milliliters   */ Chain(Mul(1000.0_x)),
    /* Minims        */ Chain(Mul(16230.73_x)),
    // Milliliters to
    /* Cubic Feet    */ Chain(Div(1000.0_x), Mul(0.03531467_x)),
    /* Cubic Inches  */ Chain(Div(1000.0_x), Mul(61.02374_x)),
    /* Fluid Drams   */ Chain(Div(1000.0_x), Mul(270.51218_x)),
    /* Fluid Ounces  */ Chain(Div(1000.0_x), Mul(33.81402_x)),
    /* Gallons       */ Chain(Mul(1000.0_x), Mul(0.00000026417205_x)),
    /* Gills         */ Chain(Div(1000.0_x), Mul(8.453506_x)),
    /* Liquid Pints  */ Chain(Div(1000.0_x), Mul(2.113376_x)),
    /* Liquid Quarts */ Chain(Div(1000.0_x), Mul(1.056688_x)),
    /* Liters        */ Chain(Div(1000.0_x)),
    /* Milliliters   */ Value(),
    /* Minims        */ Chain(Div(1000.0_x), Mul(16230.73_x)),
    // Minims to
    /* Cubic Feet    */ Chain(Mul(0.00000217579_x)),
    /* Cubic Inches  */ Chain(Mul(0.003759766_x)),
    /* Fluid Drams   */ Chain(Mul(0.0166667_x)),
    /* Fluid Ounces  */ Chain(Mul(0.00208333_x)),
    /* Gallons       */ Chain(Mul(0.00001627604_x)),
    /* Gills         */ Chain(Mul(0.000520833_x)),
    /* Liquid Pints  */ Chain(Mul(0.000130208_x)),
    /* Liquid Quarts */ Chain(Mul(0.00006510417_x)),
    /* Liters        */ Chain(Mul(0.00006161152_x)),
    /* Milliliters   */ Chain(Mul(0.06161152_x)),
    /* Minims        */ Value(),
});
static_assert(kCells.size() == kUnits.size() * kUnits.size());

}  // namespace

const TMeasureCategory& LiquidVolume() {
  static constexpr TMeasureCategory category{"Liquid Volume", kUnits, {kCells, kUnits.size()}};
  return category;
}

}  // namespace orvanta::engine
