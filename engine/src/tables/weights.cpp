// Weights: fifteen units of mass (metric, avoirdupois and troy) and their 15 x 15 table.
#include <array>
#include <string_view>

#include "orvanta/engine/categories.h"

namespace orvanta::engine {

using namespace literals;

namespace {

// Display order, which is alphabetical; a unit index is a position in this list.
constexpr auto kUnits = std::to_array<std::string_view>({
    "Centigrams",           // 0
    "Drams (avoirdupois)",  // 1
    "Grains",               // 2
    "Grams",                // 3
    "Kilograms",            // 4
    "Milligrams",           // 5
    "Ounces (avoirdupois)", // 6
    "Ounces (troy)",        // 7
    "Pennyweight",          // 8
    "Pounds (avoirdupois)", // 9
    "Pounds (troy)",        // 10
    "Short cwts",           // 11
    "Tons, Long",           // 12
    "Tons, Metric",         // 13
    "Tons, Short",          // 14
});
static_assert(kUnits.size() == 15);

// The cells as conversion.h's table legend describes them.
// Two-step chains stand in two blocks: from the first eleven units (but Pounds (avoirdupois)) into
// Short cwts and the three tons, by way of Pounds (avoirdupois) (from Centigrams, Ounces
// (avoirdupois)); and back from those four into the first eleven, by way of Pounds (avoirdupois).
// The same conversion may carry constants of different length in different cells.
constexpr auto kCells = std::to_array<TFactorChain>({
    // Centigrams to
    /* Centigrams           */ Value(),
    /* Drams (avoirdupois)  */ Chain(Mul(0.005643834_x)),
    /* Grains               */ Chain(Mul(0.1543236_x)),
    /* Grams                */ Chain(Mul(0.01_x)),
    /* Kilograms            */ Chain(Mul(0.00001_x)),
    /* Milligrams           */ Chain(Mul(10.0_x)),
    /* Ounces (avoirdupois) */ Chain(Mul(0.0003527396_x)),
    /* Ounces (troy)        */ Chain(Mul(0.0003215075_x)),
    /* Pennyweight          */ Chain(Mul(0.006430149_x)),
    /* Pounds (avoirdupois) */ Chain(Mul(0.00002204623_x)),
    /* Pounds (troy)        */ Chain(Mul(0.00002679229_x)),
    /* Short cwts           */ Chain(Mul(0.0003527396_x), Mul(0.000625_x)),
    /* Tons, Long           */ Chain(Mul(0.0003527396_x), Mul(0.000027902_x)),
    /* Tons, Metric         */ Chain(Mul(0.0003527396_x), Mul(0.00002835_x)),
    /* Tons, Short          */ Chain(Mul(0.0003527396_x), Mul(0.00003125_x)),
    // Drams (avoirdupois) to
    /* Centigrams           */ Chain(Mul(177.1845195_x)),
    /* Drams (avoirdupois)  */ Value(),
    /* Grains               */ Chain(Mul(27.34375_x)),
    /* Grams                */ Chain(Mul(1.771845195_x)),
    /* Kilograms            */ Chain(Mul(0.001771845_x)),
    /* Milligrams           */ Chain(Mul(1771.845195_x)),
    /* Ounces (avoirdupois) */ Chain(Mul(0.0625_x)),
    /* Ounces (troy)        */ Chain(Mul(0.05696615_x)),
    /* Pennyweight          */ Chain(Mul(1.139323_x)),
    /* Pounds (avoirdupois) */ Chain(Mul(0.00390625_x)),
    /* Pounds (troy)        */ Chain(Mul(0.004747179_x)),
    /* Short cwts           */ Chain(Mul(0.00390625_x), Mul(0.01_x)),
    /* Tons, Long           */ Chain(Mul(0.00390625_x), Mul(0.000446429_x)),
    /* Tons, Metric         */ Chain(Mul(0.00390625_x), Mul(0.000453592_x)),
    /* Tons, Short          */ Chain(Mul(0.00390625_x), Mul(0.0005_x)),
    // Grains to
    /* Centigrams           */ Chain(Mul(6.479891_x)),
    /* Drams (avoirdupois)  */ Chain(Mul(0.03657143_x)),
    /* Grains               */ Value(),
    /* Grams                */ Chain(Mul(0.064798911_x)),
    /* Kilograms            */ Chain(Mul(0.000064799_x)),
    /* Milligrams           */ Chain(Mul(64.79891_x)),
    /* Ounces (avoirdupois) */ Chain(Mul(0.00228571_x)),
    /* Ounces (troy)        */ Chain(Mul(0.00208333_x)),
    /* Pennyweight          */ Chain(Mul(0.04166667_x)),
    /* Pounds (avoirdupois) */ Chain(Mul(0.000142857_x)),
    /* Pounds (troy)        */ Chain(Mul(0.000173611_x)),
    /* Short cwts           */ Chain(Mul(0.000142857_x), Mul(0.01_x)),
    /* Tons, Long           */ Chain(Mul(0.000142857_x), Mul(0.000446429_x)),
    /* Tons, Metric         */ Chain(Mul(0.000142857_x), Mul(0.000453592_x)),
    /* Tons, Short          */ Chain(Mul(0.000142857_x), Mul(0.0005_x)),
    // Grams to
    /* Centigrams           */ Chain(Mul(100.0_x)),
    /* Drams (avoirdupois)  */ Chain(Mul(0.5643834_x)),
    /* Grains               */ Chain(Mul(15.43236_x)),
    /* Grams                */ Value(),
    /* Kilograms            */ Chain(Mul(0.001_x)),
    /* Milligrams           */ Chain(Mul(1000.0_x)),
    /* Ounces (avoirdupois) */ Chain(Mul(0.03527396_x)),
    /* Ounces (troy)        */ Chain(Mul(0.03215075_x)),
    /* Pennyweight          */ Chain(Mul(0.6430149_x)),
    /* Pounds (avoirdupois) */ Chain(Mul(0.002204623_x)),
    /* Pounds (troy)        */ Chain(Mul(0.002679229_x)),
    /* Short cwts           */ Chain(Mul(0.002204623_x), Mul(0.01_x)),
    /* Tons, Long           */ Chain(Mul(0.002204623_x), Mul(0.000446429_x)),
    /* Tons, Metric         */ Chain(Mul(0.002204623_x), Mul(0.000453592_x)),
    /* Tons, Short          */ Chain(Mul(0.002204623_x), Mul(0.0005_x)),
    // Kilograms to
    /* Centigrams           */ Chain(Mul(100000.0_x)),
    /* Drams (avoirdupois)  */ Chain(Mul(564.3834_x)),
    /* Grains               */ Chain(Mul(15432.36_x)),
    /* Grams                */ Chain(Mul(1000.0_x)),
    /* Kilograms            */ Value(),
    /* Milligrams           */ Chain(Mul(1000000.0_x)),
    /* Ounces (avoirdupois) */ Chain(Mul(35.27396_x)),
    /* Ounces (troy)        */ Chain(Mul(32.15075_x)),
    /* Pennyweight          */ Chain(Mul(643.0149_x)),
    /* Pounds (avoirdupois) */ Chain(Mul(2.204623_x)),
    /* Pounds (troy)        */ Chain(Mul(2.679229_x)),
    /* Short cwts           */ Chain(Mul(2.204623_x), Mul(0.01_x)),
    /* Tons, Long           */ Chain(Mul(2.204623_x), Mul(0.000446429_x)),
    /* Tons, Metric         */ Chain(Mul(2.204623_x), Mul(0.000453592_x)),
    /* Tons, Short          */ Chain(Mul(2.204623_x), Mul(0.0005_x)),
    // Milligrams to
    /* Centigrams           */ Chain(Mul(0.1_x)),
    /* Drams (avoirdupois)  */ Chain(Mul(0.000564383_x)),
    /* Grains               */ Chain(Mul(0.015432_x)),
    /* Grams                */ Chain(Mul(0.001_x)),
    /* Kilograms            */ Chain(Mul(0.000001_x)),
    /* Milligrams           */ Value(),
    /* Ounces (avoirdupois) */ Chain(Mul(0.000035274_x)),
    /* Ounces (troy)        */ Chain(Mul(0.000032151_x)),
    /* Pennyweight          */ Chain(Mul(0.000643015_x)),
    /* Pounds (avoirdupois) */ Chain(Mul(0.000002205_x)),
    /* Pounds (troy)        */ Chain(Mul(0.000002679_x)),
    /* Short cwts           */ Chain(Mul(0.000002205_x), Mul(0.01_x)),
    /* Tons, Long           */ Chain(Mul(0.000002205_x), Mul(0.000446429_x)),
    /* Tons, Metric         */ Chain(Mul(0.000002205_x), Mul(0.000453592_x)),
    /* Tons, Short          */ Chain(Mul(0.000002205_x), Mul(0.0005_x)),
    // Ounces (avoirdupois) to
    /* Centigrams           */ Chain(Mul(2834.9523125_x)),
    /* Drams (avoirdupois)  */ Chain(Mul(16.0_x)),
    /* Grains               */ Chain(Mul(437.5_x)),
    /* Grams                */ Chain(Mul(28.349523125_x)),
    /* Kilograms            */ Chain(Mul(0.02834952_x)),
    /* Milligrams           */ Chain(Mul(28349.523125_x)),
    /* Ounces (avoirdupois) */ Value(),
    /* Ounces (troy)        */ Chain(Mul(0.9114583_x)),
    /* Pennyweight          */ Chain(Mul(18.22917_x)),
    /* Pounds (avoirdupois) */ Chain(Mul(0.0625_x)),
    /* Pounds (troy)        */ Chain(Mul(0.07595486_x)),
    /* Short cwts           */ Chain(Mul(0.0625_x), Mul(0.01_x)),
    /* Tons, Long           */ Chain(Mul(0.0625_x), Mul(0.000446429_x)),
    /* Tons, Metric         */ Chain(Mul(0.0625_x), Mul(0.000453592_x)),
    /* Tons, Short          */ Chain(Mul(0.0625_x), Mul(0.0005_x)),
    // Ounces (troy) to
    /* Centigrams           */ Chain(Mul(3110.34768_x)),
    /* Drams (avoirdupois)  */ Chain(Mul(17.55429_x)),
    /* Grains               */ Chain(Mul(480.0_x)),
    /* Grams                */ Chain(Mul(31.1034768_x)),
    /* Kilograms            */ Chain(Mul(0.03110348_x)),
    /* Milligrams           */ Chain(Mul(31103.4768_x)),
    /* Ounces (avoirdupois) */ Chain(Mul(1.097143_x)),
    /* Ounces (troy)        */ Value(),
    /* Pennyweight          */ Chain(Mul(20.0_x)),
    /* Pounds (avoirdupois) */ Chain(Mul(0.06857143_x)),
    /* Pounds (troy)        */ Chain(Mul(0.083333333_x)),
    /* Short cwts           */ Chain(Mul(0.06857143_x), Mul(0.01_x)),
    /* Tons, Long           */ Chain(Mul(0.06857143_x), Mul(0.000446429_x)),
    /* Tons, Metric         */ Chain(Mul(0.06857143_x), Mul(0.000453592_x)),
    /* Tons, Short          */ Chain(Mul(0.06857143_x), Mul(0.0005_x)),
    // Pennyweight to
    /* Centigrams           */ Chain(Mul(155.517384_x)),
    /* Drams (avoirdupois)  */ Chain(Mul(0.8777143_x)),
    /* Grains               */ Chain(Mul(24.0_x)),
    /* Grams                */ Chain(Mul(1.55517384_x)),
    /* Kilograms            */ Chain(Mul(0.001555174_x)),
    /* Milligrams           */ Chain(Mul(1555.17384_x)),
    /* Ounces (avoirdupois) */ Chain(Mul(0.05485714_x)),
    /* Ounces (troy)        */ Chain(Mul(0.05_x)),
    /* Pennyweight          */ Value(),
    /* Pounds (avoirdupois) */ Chain(Mul(0.003428571_x)),
    /* Pounds (troy)        */ Chain(Mul(0.004166667_x)),
    /* Short cwts           */ Chain(Mul(0.003428571_x), Mul(0.01_x)),
    /* Tons, Long           */ Chain(Mul(0.003428571_x), Mul(0.000446429_x)),
    /* Tons, Metric         */ Chain(Mul(0.003428571_x), Mul(0.000453592_x)),
    /* Tons, Short          */ Chain(Mul(0.003428571_x), Mul(0.0005_x)),
    // Pounds (avoirdupois) to
    /* Centigrams           */ Chain(Mul(45359.237_x)),
    /* Drams (avoirdupois)  */ Chain(Mul(256.0_x)),
    /* Grains               */ Chain(Mul(7000.0_x)),
    /* Grams                */ Chain(Mul(453.59237_x)),
    /* Kilograms            */ Chain(Mul(0.45359237_x)),
    /* Milligrams           */ Chain(Mul(453592.37_x)),
    /* Ounces (avoirdupois) */ Chain(Mul(16.0_x)),
    /* Ounces (troy)        */ Chain(Mul(14.58333_x)),
    /* Pennyweight          */ Chain(Mul(291.6667_x)),
    /* Pounds (avoirdupois) */ Value(),
    /* Pounds (troy)        */ Chain(Mul(1.215278_x)),
    /* Short cwts           */ Chain(Mul(0.01_x)),
    /* Tons, Long           */ Chain(Mul(0.000446429_x)),
    /* Tons, Metric         */ Chain(Mul(0.000453592_x)),
    /* Tons, Short          */ Chain(Mul(0.0005_x)),
    // Pounds (troy) to
    /* Centigrams           */ Chain(Mul(37324.17216_x)),
    /* Drams (avoirdupois)  */ Chain(Mul(210.6514_x)),
    /* Grains               */ Chain(Mul(5760.0_x)),
    /* Grams                */ Chain(Mul(373.24172116_x)),
    /* Kilograms            */ Chain(Mul(0.373241722_x)),
    /* Milligrams           */ Chain(Mul(373241.7216_x)),
    /* Ounces (avoirdupois) */ Chain(Mul(13.16571_x)),
    /* Ounces (troy)        */ Chain(Mul(12.0_x)),
    /* Pennyweight          */ Chain(Mul(240.0_x)),
    /* Pounds (avoirdupois) */ Chain(Mul(0.8228571_x)),
    /* Pounds (troy)        */ Value(),
    /* Short cwts           */ Chain(Mul(0.8228571_x), Mul(0.01_x)),
    /* Tons, Long           */ Chain(Mul(0.8228571_x), Mul(0.000446429_x)),
    /* Tons, Metric         */ Chain(Mul(0.8228571_x), Mul(0.000453592_x)),
    /* Tons, Short          */ Chain(Mul(0.8228571_x), Mul(0.0005_x)),
    // Short cwts to
    /* Centigrams           */ Chain(Mul(100.0_x), Mul(45359.237_x)),
    /* Drams (avoirdupois)  */ Chain(Mul(100.0_x), Mul(256.0_x)),
    /* Grains               */ Chain(Mul(100.0_x), Mul(7000.0_x)),
    /* Grams                */ Chain(Mul(100.0_x), Mul(453.59237_x)),
    /* Kilograms            */ Chain(Mul(100.0_x), Mul(0.45359237_x)),
    /* Milligrams           */ Chain(Mul(100.0_x), Mul(453592.37_x)),
    /* Ounces (avoirdupois) */ Chain(Mul(100.0_x), Mul(16.0_x)),
    /* Ounces (troy)        */ Chain(Mul(100.0_x), Mul(14.58333_x)),
    /* Pennyweight          */ Chain(Mul(100.0_x), Mul(291.6667_x)),
    /* Pounds (avoirdupois) */ Chain(Mul(100.0_x)),
    /* Pounds (troy)        */ Chain(Mul(100.0_x), Mul(1.215278_x)),
    /* Short cwts           */ Value(),
    /* Tons, Long           */ Chain(Mul(0.04464286_x)),
    /* Tons, Metric         */ Chain(Mul(0.045359237_x)),
    /* Tons, Short          */ Chain(Mul(0.05_x)),
    // Tons, Long to
    /* Centigrams           */ Chain(Mul(2240.0_x), Mul(45359.237_x)),
    /* Drams (avoirdupois)  */ Chain(Mul(2240.0_x), Mul(256.0_x)),
    /* Grains               */ Chain(Mul(2240.0_x), Mul(7000.0_x)),
    /* Grams                */ Chain(Mul(2240.0_x), Mul(453.59237_x)),
    /* Kilograms            */ Chain(Mul(2240.0_x), Mul(0.45359237_x)),
    /* Milligrams           */ Chain(Mul(2240.0_x), Mul(453592.37_x)),
    /* Ounces (avoirdupois) */ Chain(Mul(2240.0_x), Mul(16.0_x)),
    /* Ounces (troy)        */ Chain(Mul(2240.0_x), Mul(14.5833_x)),
    /* Pennyweight          */ Chain(Mul(2240.0_x), Mul(291.6667_x)),
    /* Pounds (avoirdupois) */ Chain(Mul(2240.0_x)),
    /* Pounds (troy)        */ Chain(Mul(2240.0_x), Mul(1.215278_x)),
    /* Short cwts           */ Chain(Mul(22.4_x)),
    /* Tons, Long           */ Value(),
    /* Tons, Metric         */ Chain(Mul(1.016046909_x)),
    /* Tons, Short          */ Chain(Mul(1.12_x)),
    // Tons, Metric to
    /* Centigrams           */ Chain(Mul(2204.623_x), Mul(45359.237_x)),
    /* Drams (avoirdupois)  */ Chain(Mul(2204.623_x), Mul(256.0_x)),
    /* Grains               */ Chain(Mul(2204.623_x), Mul(7000.0_x)),
    /* Grams                */ Chain(Mul(2204.623_x), Mul(453.59237_x)),
    /* Kilograms            */ Chain(Mul(2204.623_x), Mul(0.45359237_x)),
    /* Milligrams           */ Chain(Mul(2204.623_x), Mul(453592.37_x)),
    /* Ounces (avoirdupois) */ Chain(Mul(2204.623_x), Mul(16.0_x)),
    /* Ounces (troy)        */ Chain(Mul(2204.623_x), Mul(14.5833_x)),
    /* Pennyweight          */ Chain(Mul(2204.623_x), Mul(291.6667_x)),
    /* Pounds (avoirdupois) */ Chain(Mul(2204.623_x)),
    /* Pounds (troy)        */ Chain(Mul(2204.623_x), Mul(1.215278_x)),
    /* Short cwts           */ Chain(Mul(22.04623_x)),
    /* Tons, Long           */ Chain(Mul(0.9842065_x)),
    /* Tons, Metric         */ Value(),
    /* Tons, Short          */ Chain(Mul(1.102311_x)),
    // Tons, Short to
    /* Centigrams           */ Chain(Mul(2000.0_x), Mul(45359.237_x)),
    /* Drams (avoirdupois)  */ Chain(Mul(2000.0_x), Mul(256.0_x)),
    /* Grains               */ Chain(Mul(2000.0_x), Mul(7000.0_x)),
    /* Grams                */ Chain(Mul(2000.0_x), Mul(453.59237_x)),
    /* Kilograms            */ Chain(Mul(2000.0_x), Mul(0.45359237_x)),
    /* Milligrams           */ Chain(Mul(2000.0_x), Mul(453592.37_x)),
    /* Ounces (avoirdupois) */ Chain(Mul(2000.0_x), Mul(16.0_x)),
    /* Ounces (troy)        */ Chain(Mul(2000.0_x), Mul(14.5833_x)),
    /* Pennyweight          */ Chain(Mul(2000.0_x), Mul(291.6667_x)),
    /* Pounds (avoirdupois) */ Chain(Mul(2000.0_x)),
    /* Pounds (troy)        */ Chain(Mul(2000.0_x), Mul(1.215278_x)),
    /* Short cwts           */ Chain(Mul(20.0_x)),
    /* Tons, Long           */ Chain(Mul(0.8928571_x)),
    /* Tons, Metric         */ Chain(Mul(0.90718474_x)),
    /* Tons, Short          */ Value(),
});
static_assert(kCells.size() == kUnits.size() * kUnits.size());

}  // namespace

const TMeasureCategory& Weights() {
  static constexpr TMeasureCategory category{"Weights", kUnits, {kCells, kUnits.size()}};
  return category;
}

}  // namespace orvanta::engine
