// The Fahrenheit/Celsius converter: one formula per direction, numbers in the (7, 1) format.
#pragma once

#include <string>
#include <string_view>

#include "orvanta/engine/extended.h"
#include "orvanta/engine/separators.h"

namespace orvanta::engine {

enum class TemperatureDirection { FahrenheitToCelsius, CelsiusToFahrenheit };

// The constants of (v − 32) ÷ 1.8 and v × 1.8 + 32.
namespace temperature {
using namespace literals;
inline constexpr Extended kOffset = 32.0_x;
inline constexpr Extended kFactor = 1.8_x;  // the extended number nearest 1.8, 4.3e-20 below it
}  // namespace temperature

// Throws EConvertError for a value text that is not a number, EOverflow when the result does.
std::string BuildTemperatureReport(TemperatureDirection direction, std::string_view valueText,
                                   const Separators& separators);
void AppendTemperatureReport(std::string& out, TemperatureDirection direction,
                             std::string_view valueText, const Separators& separators);

}  // namespace orvanta::engine
