// The Fahrenheit/Celsius converter: one formula per direction, numbers in the (7, 1) format.
#pragma once

#include <string>
#include <string_view>

#include "orvanta/engine/number_text.h"

namespace orvanta::engine {

enum class TemperatureDirection { FahrenheitToCelsius, CelsiusToFahrenheit };

// Throws EConvertError for a value text that is not a number, EOverflow when the result does.
std::string BuildTemperatureReport(TemperatureDirection direction, std::string_view valueText,
                                   const Separators& separators);
void AppendTemperatureReport(std::string& out, TemperatureDirection direction,
                             std::string_view valueText, const Separators& separators);

}  // namespace orvanta::engine
