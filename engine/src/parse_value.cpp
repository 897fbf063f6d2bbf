// ParseValue: value text to extended number, digit by digit into one accumulator, then one
// scaling by the net power of ten. Deliberately not strtold: the rounding of each step is ours.
#include <algorithm>
#include <cstdint>
#include <string>

#include "orvanta/engine/number_text.h"
#include "parse_value.h"
#include "scaling.h"

namespace orvanta::engine {
namespace {

[[noreturn]] void NotANumber(std::string_view text) {
  std::string message;
  message.reserve(text.size() + 40);
  message += '\'';
  message += text;
  message += "' is not a valid floating point value";
  throw EConvertError(message);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Restores the caller's flags whichever way ParseValue leaves; on the x87 only when parsing
// raised one that was not raised before, which is rare once a few values have been parsed.
class FlagGuard {
public:
  FlagGuard() : saved_(Extended::SaveFlags()) {}
  ~FlagGuard() { Extended::RestoreFlags(saved_); }
  FlagGuard(const FlagGuard&) = delete;
  FlagGuard& operator=(const FlagGuard&) = delete;

private:
  Extended::FlagState saved_;
};

// The digits so far, as accumulator × 10 + digit with each operation rounded to the extended
// format. While the accumulator stays below 2^64 every such step is exact, so it is kept as an
// integer until then, which gives the same value with far shorter dependency chains.
class Accumulator {
public:
  void Add(int digit) {
    if (exact_) {
      if (integer_ <= kExactLimit) {
        integer_ = integer_ * 10 + static_cast<std::uint64_t>(digit);
        return;
      }
      exact_ = false;
      extended_ = Extended::FromUint64(integer_);
    }
    extended_ = extended_ * 10 + digit;
  }
  Extended Value() const { return exact_ ? Extended::FromUint64(integer_) : extended_; }

private:
  // Largest accumulator for which accumulator × 10 + 9 still fits in 64 bits.
  static constexpr std::uint64_t kExactLimit = (UINT64_MAX - 9) / 10;
  std::uint64_t integer_ = 0;
  Extended extended_ = 0;
  bool exact_ = true;
};

// The whole of ParseValue but the guard of the caller's flags.
Extended Parse(std::string_view text, const Separators& separators) {
  const std::string_view decimal = separators.Decimal;
  std::size_t i = 0;
  const std::size_t n = text.size();
  auto at = [&](std::size_t k) { return k < n ? text[k] : '\0'; };

  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (at(i) == '+' || at(i) == '-') negative = text[i++] == '-';

  const ArithmeticScope scope;
  Accumulator accumulator;
  bool taken = false;
  for (; i < n && IsDigit(text[i]); ++i, taken = true) accumulator.Add(text[i] - '0');
  std::int64_t fractionDigits = 0;
  if (!decimal.empty() && text.substr(i).starts_with(decimal)) {
    i += decimal.size();
    taken = true;
    for (; i < n && IsDigit(text[i]); ++i, ++fractionDigits) accumulator.Add(text[i] - '0');
  }
  if (!taken) NotANumber(text);

  int exponent = 0;
  if (at(i) == 'e' || at(i) == 'E') {
    ++i;
    bool negativeExponent = false;
    if (at(i) == '+' || at(i) == '-') negativeExponent = text[i++] == '-';
    // The digit that brings the exponent to 500 or more is the last one read.
    for (; i < n && IsDigit(text[i]) && exponent < 500; ++i)
      exponent = exponent * 10 + (text[i] - '0');
    if (negativeExponent) exponent = -exponent;
  }
  while (i < n && text[i] == ' ') ++i;
  if (i != n) NotANumber(text);

  // Far beyond any power the scaling can give a finite nonzero result for; keeps n in range.
  const std::int64_t power = std::clamp<std::int64_t>(exponent - fractionDigits, -20000, 20000);
  const Extended result = scaling::ScaleByPowerOfTen(accumulator.Value(), static_cast<int>(power));
  // The digits and the scaling start from finite numbers, multiply and add positive ones and
  // divide by powers of ten: no step can give a NaN, and once a step overflows to infinity every
  // later one keeps it infinite. So the result is infinite exactly when an operation overflowed,
  // and no operation is ever invalid: the value tells what the overflow and invalid flags would,
  // without the flags having to be cleared first.
  if (IsInfinite(result)) NotANumber(text);
  return negative ? -result : result;
}

}  // namespace

Extended ParseValue(std::string_view text, const Separators& separators) {
  const FlagGuard flags;
  return Parse(text, separators);
}

Extended ParseValueLeavingFlags(std::string_view text, const Separators& separators) {
  return Parse(text, separators);
}

}  // namespace orvanta::engine
