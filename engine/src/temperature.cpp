// The temperature converter: (v − 32) ÷ 1.8 and v × 1.8 + 32, each operation rounded on its own.
#include "orvanta/engine/temperature.h"

#include "checked.h"
#include "orvanta/engine/number_text.h"
#include "parse_value.h"

namespace orvanta::engine {

namespace {

using temperature::kFactor;
using temperature::kOffset;

// U+00BA, the masculine ordinal indicator, marks the degrees.
constexpr std::string_view kFahrenheitEquals = "\u00BA F = ";
constexpr std::string_view kCelsiusEquals = "\u00BA C = ";
constexpr std::string_view kFahrenheit = "\u00BA F";
constexpr std::string_view kCelsius = "\u00BA C";

}  // namespace

// Appends to out without clearing it. Parsing and arithmetic both finish before the first append,
// so an exception from either leaves out as it was.
void AppendTemperatureReport(std::string& out, TemperatureDirection direction,
                             std::string_view valueText, const Separators& separators) {
  // Declared first so that it outlives every step below, the formatting included.
  const ArithmeticScope scope;
  const Extended value = ParseValueLeavingFlags(valueText, separators);
  const bool toCelsius = direction == TemperatureDirection::FahrenheitToCelsius;
  // The two directions undo each other in reverse order: 212 − 32 = 180, ÷ 1.8 = 100; back, 100 ×
  // 1.8 = 180, + 32 = 212.
  const Extended result = toCelsius ? checked::Divide(checked::Subtract(value, kOffset), kFactor)
                                    : checked::Add(checked::Multiply(value, kFactor), kOffset);
  // Echoes the parsed number in the report's own format, not the caller's text.
  AppendFormattedValue(out, value, kTemperatureFormat, separators);
  out += toCelsius ? kFahrenheitEquals : kCelsiusEquals;
  AppendFormattedValue(out, result, kTemperatureFormat, separators);
  out += toCelsius ? kCelsius : kFahrenheit;
}

std::string BuildTemperatureReport(TemperatureDirection direction, std::string_view valueText,
                                   const Separators& separators) {
  std::string line;
  // Only an initial capacity; a longer line still grows the string.
  line.reserve(48);
  AppendTemperatureReport(line, direction, valueText, separators);
  return line;
}

}  // namespace orvanta::engine
