// Number text: value text to extended number (ParseValue) and extended number to the fixed
// layout with grouped thousands (FormatValue), with the user's separators.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "orvanta/engine/extended.h"
#include "orvanta/engine/separators.h"

namespace orvanta::engine {

// A value text that is not a number.
class EConvertError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The precision (significant digits, 2..18) and decimals of a formatted number.
struct ValueFormat {
  int Precision = 18;
  int Decimals = 11;
  friend constexpr bool operator==(ValueFormat, ValueFormat) = default;
};
inline constexpr ValueFormat kCategoryFormat{18, 11};
inline constexpr ValueFormat kTemperatureFormat{7, 1};

// Throws EConvertError ("'<text>' is not a valid floating point value") for a text that is not a
// number, overflowing ones included. Leaves the status flags as it found them.
Extended ParseValue(std::string_view text, const Separators& separators);

// Never fails. Precision is clamped to 2..18, decimals to 0..64.
std::string FormatValue(Extended value, ValueFormat format, const Separators& separators);
void AppendFormattedValue(std::string& out, const Extended& value, ValueFormat format,
                          const Separators& separators);

// value × 10^n by the three-factor scaling both operations share (n > 0 multiplies, n < 0
// divides), each factor the extended number nearest its exact value.
Extended ScaleByPowerOfTen(Extended value, int n);

}  // namespace orvanta::engine
