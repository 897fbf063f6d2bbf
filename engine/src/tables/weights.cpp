// Weights: fifteen units of mass (metric, avoirdupois and troy) and their 15 x 15 table.
#include <array>
#include <string_view>

#include "orvanta/engine/categories.h"

namespace orvanta::engine {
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
    /* Drams (avoirdupois)  */ Chain(Mul(0.005643834L)),
    /* Grains               */ Chain(Mul(0.1543236L)),
    /* Grams                */ Chain(Mul(0.01L)),
    /* Kilograms            */ Chain(Mul(0.00001L)),
    /* Milligrams           */ Chain(Mul(10.0L)),
    /* Ounces (avoirdupois) */ Chain(Mul(0.0003527396L)),
    /* Ounces (troy)        */ Chain(Mul(0.0003215075L)),
    /* Pennyweight          */ Chain(Mul(0.006430149L)),
    /* Pounds (avoirdupois) */ Chain(Mul(0.00002204623L)),
    /* Pounds (troy)        */ Chain(Mul(0.00002679229L)),
    /* Short cwts           */ Chain(Mul(0.0003527396L), Mul(0.000625L)),
    /* Tons, Long           */ Chain(Mul(0.0003527396L), Mul(0.000027902L)),
    /* Tons, Metric         */ Chain(Mul(0.0003527396L), Mul(0.00002835L)),
    /* Tons, Short          */ Chain(Mul(0.0003527396L), Mul(0.00003125L)),
    // Drams (avoirdupois) to
    /* Centigrams           */ Chain(Mul(177.1845195L)),
    /* Drams (avoirdupois)  */ Value(),
    /* Grains               */ Chain(Mul(27.34375L)),
    /* Grams                */ Chain(Mul(1.771845195L)),
    /* Kilograms            */ Chain(Mul(0.001771845L)),
    /* Milligrams           */ Chain(Mul(1771.845195L)),
    /* Ounces (avoirdupois) */ Chain(Mul(0.0625L)),
    /* Ounces (troy)        */ Chain(Mul(0.05696615L)),
    /* Pennyweight          */ Chain(Mul(1.139323L)),
    /* Pounds (avoirdupois) */ Chain(Mul(0.00390625L)),
    /* Pounds (troy)        */ Chain(Mul(0.004747179L)),
    /* Short cwts           */ Chain(Mul(0.00390625L), Mul(0.01L)),
    /* Tons, Long           */ Chain(Mul(0.00390625L), Mul(0.000446429L)),
    /* Tons, Metric         */ Chain(Mul(0.00390625L), Mul(0.000453592L)),
    /* Tons, Short          */ Chain(Mul(0.00390625L), Mul(0.0005L)),
    // Grains to
    /* Centigrams           */ Chain(Mul(6.479891L)),
    /* Drams (avoirdupois)  */ Chain(Mul(0.03657143L)),
    /* Grains               */ Value(),
    /* Grams                */ Chain(Mul(0.064798911L)),
    /* Kilograms            */ Chain(Mul(0.000064799L)),
    /* Milligrams           */ Chain(Mul(64.79891L)),
    /* Ounces (avoirdupois) */ Chain(Mul(0.00228571L)),
    /* Ounces (troy)        */ Chain(Mul(0.00208333L)),
    /* Pennyweight          */ Chain(Mul(0.04166667L)),
    /* Pounds (avoirdupois) */ Chain(Mul(0.000142857L)),
    /* Pounds (troy)        */ Chain(Mul(0.000173611L)),
    /* Short cwts           */ Chain(Mul(0.000142857L), Mul(0.01L)),
    /* Tons, Long           */ Chain(Mul(0.000142857L), Mul(0.000446429L)),
    /* Tons, Metric         */ Chain(Mul(0.000142857L), Mul(0.000453592L)),
    /* Tons, Short          */ Chain(Mul(0.000142857L), Mul(0.0005L)),
    // Grams to
    /* Centigrams           */ Chain(Mul(100.0L)),
    /* Drams (avoirdupois)  */ Chain(Mul(0.5643834L)),
    /* Grains               */ Chain(Mul(15.43236L)),
    /* Grams                */ Value(),
    /* Kilograms            */ Chain(Mul(0.001L)),
    /* Milligrams           */ Chain(Mul(1000.0L)),
    /* Ounces (avoirdupois) */ Chain(Mul(0.03527396L)),
    /* Ounces (troy)        */ Chain(Mul(0.03215075L)),
    /* Pennyweight          */ Chain(Mul(0.6430149L)),
    /* Pounds (avoirdupois) */ Chain(Mul(0.002204623L)),
    /* Pounds (troy)        */ Chain(Mul(0.002679229L)),
    /* Short cwts           */ Chain(Mul(0.002204623L), Mul(0.01L)),
    /* Tons, Long           */ Chain(Mul(0.002204623L), Mul(0.000446429L)),
    /* Tons, Metric         */ Chain(Mul(0.002204623L), Mul(0.000453592L)),
    /* Tons, Short          */ Chain(Mul(0.002204623L), Mul(0.0005L)),
    // Kilograms to
    /* Centigrams           */ Chain(Mul(100000.0L)),
    /* Drams (avoirdupois)  */ Chain(Mul(564.3834L)),
    /* Grains               */ Chain(Mul(15432.36L)),
    /* Grams                */ Chain(Mul(1000.0L)),
    /* Kilograms            */ Value(),
    /* Milligrams           */ Chain(Mul(1000000.0L)),
    /* Ounces (avoirdupois) */ Chain(Mul(35.27396L)),
    /* Ounces (troy)        */ Chain(Mul(32.15075L)),
    /* Pennyweight          */ Chain(Mul(643.0149L)),
    /* Pounds (avoirdupois) */ Chain(Mul(2.204623L)),
    /* Pounds (troy)        */ Chain(Mul(2.679229L)),
    /* Short cwts           */ Chain(Mul(2.204623L), Mul(0.01L)),
    /* Tons, Long           */ Chain(Mul(2.204623L), Mul(0.000446429L)),
    /* Tons, Metric         */ Chain(Mul(2.204623L), Mul(0.000453592L)),
    /* Tons, Short          */ Chain(Mul(2.204623L), Mul(0.0005L)),
    // Milligrams to
    /* Centigrams           */ Chain(Mul(0.1L)),
    /* Drams (avoirdupois)  */ Chain(Mul(0.000564383L)),
    /* Grains               */ Chain(Mul(0.015432L)),
    /* Grams                */ Chain(Mul(0.001L)),
    /* Kilograms            */ Chain(Mul(0.000001L)),
    /* Milligrams           */ Value(),
    /* Ounces (avoirdupois) */ Chain(Mul(0.000035274L)),
    /* Ounces (troy)        */ Chain(Mul(0.000032151L)),
    /* Pennyweight          */ Chain(Mul(0.000643015L)),
    /* Pounds (avoirdupois) */ Chain(Mul(0.000002205L)),
    /* Pounds (troy)        */ Chain(Mul(0.000002679L)),
    /* Short cwts           */ Chain(Mul(0.000002205L), Mul(0.01L)),
    /* Tons, Long           */ Chain(Mul(0.000002205L), Mul(0.000446429L)),
    /* Tons, Metric         */ Chain(Mul(0.000002205L), Mul(0.000453592L)),
    /* Tons, Short          */ Chain(Mul(0.000002205L), Mul(0.0005L)),
    // Ounces (avoirdupois) to
    /* Centigrams           */ Chain(Mul(2834.9523125L)),
    /* Drams (avoirdupois)  */ Chain(Mul(16.0L)),
    /* Grains               */ Chain(Mul(437.5L)),
    /* Grams                */ Chain(Mul(28.349523125L)),
    /* Kilograms            */ Chain(Mul(0.02834952L)),
    /* Milligrams           */ Chain(Mul(28349.523125L)),
    /* Ounces (avoirdupois) */ Value(),
    /* Ounces (troy)        */ Chain(Mul(0.9114583L)),
    /* Pennyweight          */ Chain(Mul(18.22917L)),
    /* Pounds (avoirdupois) */ Chain(Mul(0.0625L)),
    /* Pounds (troy)        */ Chain(Mul(0.07595486L)),
    /* Short cwts           */ Chain(Mul(0.0625L), Mul(0.01L)),
    /* Tons, Long           */ Chain(Mul(0.0625L), Mul(0.000446429L)),
    /* Tons, Metric         */ Chain(Mul(0.0625L), Mul(0.000453592L)),
    /* Tons, Short          */ Chain(Mul(0.0625L), Mul(0.0005L)),
    // Ounces (troy) to
    /* Centigrams           */ Chain(Mul(3110.34768L)),
    /* Drams (avoirdupois)  */ Chain(Mul(17.55429L)),
    /* Grains               */ Chain(Mul(480.0L)),
    /* Grams                */ Chain(Mul(31.1034768L)),
    /* Kilograms            */ Chain(Mul(0.03110348L)),
    /* Milligrams           */ Chain(Mul(31103.4768L)),
    /* Ounces (avoirdupois) */ Chain(Mul(1.097143L)),
    /* Ounces (troy)        */ Value(),
    /* Pennyweight          */ Chain(Mul(20.0L)),
    /* Pounds (avoirdupois) */ Chain(Mul(0.06857143L)),
    /* Pounds (troy)        */ Chain(Mul(0.083333333L)),
    /* Short cwts           */ Chain(Mul(0.06857143L), Mul(0.01L)),
    /* Tons, Long           */ Chain(Mul(0.06857143L), Mul(0.000446429L)),
    /* Tons, Metric         */ Chain(Mul(0.06857143L), Mul(0.000453592L)),
    /* Tons, Short          */ Chain(Mul(0.06857143L), Mul(0.0005L)),
    // Pennyweight to
    /* Centigrams           */ Chain(Mul(155.517384L)),
    /* Drams (avoirdupois)  */ Chain(Mul(0.8777143L)),
    /* Grains               */ Chain(Mul(24.0L)),
    /* Grams                */ Chain(Mul(1.55517384L)),
    /* Kilograms            */ Chain(Mul(0.001555174L)),
    /* Milligrams           */ Chain(Mul(1555.17384L)),
    /* Ounces (avoirdupois) */ Chain(Mul(0.05485714L)),
    /* Ounces (troy)        */ Chain(Mul(0.05L)),
    /* Pennyweight          */ Value(),
    /* Pounds (avoirdupois) */ Chain(Mul(0.003428571L)),
    /* Pounds (troy)        */ Chain(Mul(0.004166667L)),
    /* Short cwts           */ Chain(Mul(0.003428571L), Mul(0.01L)),
    /* Tons, Long           */ Chain(Mul(0.003428571L), Mul(0.000446429L)),
    /* Tons, Metric         */ Chain(Mul(0.003428571L), Mul(0.000453592L)),
    /* Tons, Short          */ Chain(Mul(0.003428571L), Mul(0.0005L)),
    // Pounds (avoirdupois) to
    /* Centigrams           */ Chain(Mul(45359.237L)),
    /* Drams (avoirdupois)  */ Chain(Mul(256.0L)),
    /* Grains               */ Chain(Mul(7000.0L)),
    /* Grams                */ Chain(Mul(453.59237L)),
    /* Kilograms            */ Chain(Mul(0.45359237L)),
    /* Milligrams           */ Chain(Mul(453592.37L)),
    /* Ounces (avoirdupois) */ Chain(Mul(16.0L)),
    /* Ounces (troy)        */ Chain(Mul(14.58333L)),
    /* Pennyweight          */ Chain(Mul(291.6667L)),
    /* Pounds (avoirdupois) */ Value(),
    /* Pounds (troy)        */ Chain(Mul(1.215278L)),
    /* Short cwts           */ Chain(Mul(0.01L)),
    /* Tons, Long           */ Chain(Mul(0.000446429L)),
    /* Tons, Metric         */ Chain(Mul(0.000453592L)),
    /* Tons, Short          */ Chain(Mul(0.0005L)),
    // Pounds (troy) to
    /* Centigrams           */ Chain(Mul(37324.17216L)),
    /* Drams (avoirdupois)  */ Chain(Mul(210.6514L)),
    /* Grains               */ Chain(Mul(5760.0L)),
    /* Grams                */ Chain(Mul(373.24172116L)),
    /* Kilograms            */ Chain(Mul(0.373241722L)),
    /* Milligrams           */ Chain(Mul(373241.7216L)),
    /* Ounces (avoirdupois) */ Chain(Mul(13.16571L)),
    /* Ounces (troy)        */ Chain(Mul(12.0L)),
    /* Pennyweight          */ Chain(Mul(240.0L)),
    /* Pounds (avoirdupois) */ Chain(Mul(0.8228571L)),
    /* Pounds (troy)        */ Value(),
    /* Short cwts           */ Chain(Mul(0.8228571L), Mul(0.01L)),
    /* Tons, Long           */ Chain(Mul(0.8228571L), Mul(0.000446429L)),
    /* Tons, Metric         */ Chain(Mul(0.8228571L), Mul(0.000453592L)),
    /* Tons, Short          */ Chain(Mul(0.8228571L), Mul(0.0005L)),
    // Short cwts to
    /* Centigrams           */ Chain(Mul(100.0L), Mul(45359.237L)),
    /* Drams (avoirdupois)  */ Chain(Mul(100.0L), Mul(256.0L)),
    /* Grains               */ Chain(Mul(100.0L), Mul(7000.0L)),
    /* Grams                */ Chain(Mul(100.0L), Mul(453.59237L)),
    /* Kilograms            */ Chain(Mul(100.0L), Mul(0.45359237L)),
    /* Milligrams           */ Chain(Mul(100.0L), Mul(453592.37L)),
    /* Ounces (avoirdupois) */ Chain(Mul(100.0L), Mul(16.0L)),
    /* Ounces (troy)        */ Chain(Mul(100.0L), Mul(14.58333L)),
    /* Pennyweight          */ Chain(Mul(100.0L), Mul(291.6667L)),
    /* Pounds (avoirdupois) */ Chain(Mul(100.0L)),
    /* Pounds (troy)        */ Chain(Mul(100.0L), Mul(1.215278L)),
    /* Short cwts           */ Value(),
    /* Tons, Long           */ Chain(Mul(0.04464286L)),
    /* Tons, Metric         */ Chain(Mul(0.045359237L)),
    /* Tons, Short          */ Chain(Mul(0.05L)),
    // Tons, Long to
    /* Centigrams           */ Chain(Mul(2240.0L), Mul(45359.237L)),
    /* Drams (avoirdupois)  */ Chain(Mul(2240.0L), Mul(256.0L)),
    /* Grains               */ Chain(Mul(2240.0L), Mul(7000.0L)),
    /* Grams                */ Chain(Mul(2240.0L), Mul(453.59237L)),
    /* Kilograms            */ Chain(Mul(2240.0L), Mul(0.45359237L)),
    /* Milligrams           */ Chain(Mul(2240.0L), Mul(453592.37L)),
    /* Ounces (avoirdupois) */ Chain(Mul(2240.0L), Mul(16.0L)),
    /* Ounces (troy)        */ Chain(Mul(2240.0L), Mul(14.5833L)),
    /* Pennyweight          */ Chain(Mul(2240.0L), Mul(291.6667L)),
    /* Pounds (avoirdupois) */ Chain(Mul(2240.0L)),
    /* Pounds (troy)        */ Chain(Mul(2240.0L), Mul(1.215278L)),
    /* Short cwts           */ Chain(Mul(22.4L)),
    /* Tons, Long           */ Value(),
    /* Tons, Metric         */ Chain(Mul(1.016046909L)),
    /* Tons, Short          */ Chain(Mul(1.12L)),
    // Tons, Metric to
    /* Centigrams           */ Chain(Mul(2204.623L), Mul(45359.237L)),
    /* Drams (avoirdupois)  */ Chain(Mul(2204.623L), Mul(256.0L)),
    /* Grains               */ Chain(Mul(2204.623L), Mul(7000.0L)),
    /* Grams                */ Chain(Mul(2204.623L), Mul(453.59237L)),
    /* Kilograms            */ Chain(Mul(2204.623L), Mul(0.45359237L)),
    /* Milligrams           */ Chain(Mul(2204.623L), Mul(453592.37L)),
    /* Ounces (avoirdupois) */ Chain(Mul(2204.623L), Mul(16.0L)),
    /* Ounces (troy)        */ Chain(Mul(2204.623L), Mul(14.5833L)),
    /* Pennyweight          */ Chain(Mul(2204.623L), Mul(291.6667L)),
    /* Pounds (avoirdupois) */ Chain(Mul(2204.623L)),
    /* Pounds (troy)        */ Chain(Mul(2204.623L), Mul(1.215278L)),
    /* Short cwts           */ Chain(Mul(22.04623L)),
    /* Tons, Long           */ Chain(Mul(0.9842065L)),
    /* Tons, Metric         */ Value(),
    /* Tons, Short          */ Chain(Mul(1.102311L)),
    // Tons, Short to
    /* Centigrams           */ Chain(Mul(2000.0L), Mul(45359.237L)),
    /* Drams (avoirdupois)  */ Chain(Mul(2000.0L), Mul(256.0L)),
    /* Grains               */ Chain(Mul(2000.0L), Mul(7000.0L)),
    /* Grams                */ Chain(Mul(2000.0L), Mul(453.59237L)),
    /* Kilograms            */ Chain(Mul(2000.0L), Mul(0.45359237L)),
    /* Milligrams           */ Chain(Mul(2000.0L), Mul(453592.37L)),
    /* Ounces (avoirdupois) */ Chain(Mul(2000.0L), Mul(16.0L)),
    /* Ounces (troy)        */ Chain(Mul(2000.0L), Mul(14.5833L)),
    /* Pennyweight          */ Chain(Mul(2000.0L), Mul(291.6667L)),
    /* Pounds (avoirdupois) */ Chain(Mul(2000.0L)),
    /* Pounds (troy)        */ Chain(Mul(2000.0L), Mul(1.215278L)),
    /* Short cwts           */ Chain(Mul(20.0L)),
    /* Tons, Long           */ Chain(Mul(0.8928571L)),
    /* Tons, Metric         */ Chain(Mul(0.90718474L)),
    /* Tons, Short          */ Value(),
});
static_assert(kCells.size() == kUnits.size() * kUnits.size());

}  // namespace

const TMeasureCategory& Weights() {
  static constexpr TMeasureCategory category{"Weights", kUnits, {kCells, kUnits.size()}};
  return category;
}

}  // namespace orvanta::engine
