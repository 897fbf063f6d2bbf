// FormatValue: extended number to text. The value becomes a record of at most 18 decimal digits,
// which is cut half up to the digits the format allows and laid out in fixed or exponent form.
// Deliberately not printf: the digits are those of this two-stage rounding.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "orvanta/engine/extended_bits.h"
#include "orvanta/engine/number_text.h"
#include "scaling.h"

namespace orvanta::engine {
namespace {

constexpr std::uint64_t kTenTo9 = 1'000'000'000;
constexpr std::uint64_t kTenTo18 = kTenTo9 * kTenTo9;

// ±0.d1 d2 … dn × 10^exponent; no digits is zero. The digits are kept where the 18 digits of
// the scaled value were written, from position first on; the first is not 0, the last may be.
struct DigitRecord {
  std::array<char, 18> all{};
  int first = 0;
  int count = 0;
  int exponent = 0;
  bool negative = false;
  char Digit(int i) const { return all[static_cast<std::size_t>(first + i)]; }
  const char* Digits() const { return all.data() + first; }
};

// "00" to "99", for two digits a division.
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
    pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// Four digits of v < 10^4, leading zeros included: two pairs.
void WriteFour(std::uint32_t v, char* out) {
  std::memcpy(out, &kDigitPairs[2 * (v / 100)], 2);
  std::memcpy(out + 2, &kDigitPairs[2 * (v % 100)], 2);
}

// The 18 decimal digits of y < 10^18, leading zeros included: two halves of nine, each a single
// digit and two groups of four. The divisions of the 32-bit parts are cheaper than those of
// one 64-bit number, and the parts do not wait for each other.
void WriteDigits(std::uint64_t y, std::array<char, 18>& digits) {
  auto nine = [](std::uint32_t half, char* out) {
    const std::uint32_t top = half / 10000;  // the first five of the nine digits
    out[0] = static_cast<char>('0' + top / 10000);
    WriteFour(top % 10000, out + 1);
    WriteFour(half % 10000, out + 5);
  };
  nine(static_cast<std::uint32_t>(y / kTenTo9), digits.data());
  nine(static_cast<std::uint32_t>(y % kTenTo9), digits.data() + 9);
}

// Steps 3 to 5: the 18 significant digits, cut to `cut` digits half up. The fixed layout
// writes a 0 wherever there is no digit, so only the exponent layout removes trailing zeros.
// ToInt64 rounds to the nearest integer, ties to even, as RoundToInteger does: rounding first
// would give the same integer.
DigitRecord MakeRecord(Extended magnitude, int binaryExponent, bool negative, int precision,
                       int decimals) {
  DigitRecord r;
  // floor(e × log10 2) + 1, with the shift rounding down for negative e as well.
  int exponent = ((binaryExponent * 19728) >> 16) + 1;
  auto y =
      static_cast<std::uint64_t>(ToInt64(scaling::ScaleByPowerOfTen(magnitude, 18 - exponent)));
  if (y >= kTenTo18) {
    // y / 10 rounded to an integer, ties to even, as the extended division and ToInt64 would
    // round it: y < 2^63, so the quotient is below 2^60 and keeps at least four bits below the
    // point, which put each remainder's tenth on the same side of one half as it is.
    const std::uint64_t q = y / 10, remainder = y % 10;
    y = q + (remainder > 5 || (remainder == 5 && (q & 1) != 0) ? 1 : 0);
    ++exponent;
  }
  std::array<char, 18>& all = r.all;
  WriteDigits(y, all);
  // Only values far below any format's last decimal give fewer than 18 digits; keep the
  // record normalised so it still stands for the value.
  int lead = 0;
  while (lead < 18 && all[lead] == '0') ++lead;
  if (lead == 18) return r;
  exponent -= lead;
  int available = 18 - lead;

  int cut = exponent + decimals;
  if (cut < 0) return r;
  cut = std::min(cut, precision);
  int count = std::min(cut, available);
  if (cut < available && all[lead + cut] >= '5') {
    int k = cut - 1;
    while (k >= 0 && all[lead + k] == '9') --k;
    if (k < 0) {
      all[lead] = '1';
      count = 1;
      ++exponent;
    } else {
      ++all[lead + k];
      count = k + 1;
    }
  }
  if (count == 0) return r;
  r.first = lead;
  r.count = count;
  r.exponent = exponent;
  r.negative = negative;
  return r;
}

// The text is as long as the integer part, its group separators, the decimal separator and the
// decimals make it. Every position that no digit of the record reaches is '0', so the text is
// first laid out as zeros and the digits and separators are written over them: one append.
void AppendFixed(std::string& out, const DigitRecord& r, int decimals, const Separators& s) {
  const int integerDigits = std::max(r.exponent, 1);  // a value below 1 shows a single 0
  const int groups = s.Group.empty() ? 0 : (integerDigits - 1) / 3;
  std::size_t length = (r.negative ? 1 : 0) + static_cast<std::size_t>(integerDigits) +
                       static_cast<std::size_t>(groups) * s.Group.size();
  if (decimals > 0) length += s.Decimal.size() + static_cast<std::size_t>(decimals);
  const std::size_t mark = out.size();
  out.resize(mark + length, '0');
  char* p = out.data() + mark;
  // A separator is one character of a few bytes at most: a loop, where a call would cost more.
  auto put = [&p](std::string_view text) {
    for (const char c : text) *p++ = c;
  };

  if (r.negative) *p++ = '-';
  // The record's first digits are the integer digits, as many as the exponent says.
  const int recordIntegerDigits = std::min(r.exponent, r.count);
  for (int i = 0; i < integerDigits; ++i, ++p) {
    if (i > 0 && (integerDigits - i) % 3 == 0) put(s.Group);
    if (i < recordIntegerDigits) *p = r.Digit(i);
  }
  if (decimals <= 0) return;
  put(s.Decimal);
  // Decimal k is digit exponent + k of the record, where there is one: a run from the first
  // decimal after the zeros of a negative exponent to the record's last digit (the cut leaves
  // none beyond the last decimal).
  const int from = std::max(-r.exponent, 0);
  const int to = std::min(decimals, r.count - r.exponent);
  if (to > from) std::copy_n(r.Digits() + r.exponent + from, to - from, p + from);
}

// The digits up to the last one that is not 0.
void AppendExponent(std::string& out, const DigitRecord& r, const Separators& s) {
  int shown = r.count;
  while (shown > 1 && r.Digit(shown - 1) == '0') --shown;
  if (r.negative) out += '-';
  out += r.Digit(0);
  if (shown > 1) {
    out += s.Decimal;
    out.append(r.Digits() + 1, static_cast<std::size_t>(shown - 1));
  }
  out += 'E';
  const int e = r.exponent - 1;
  if (e < 0) out += '-';
  out += std::to_string(e < 0 ? -e : e);
}

}  // namespace

void AppendFormattedValue(std::string& out, const Extended& value, ValueFormat format,
                          const Separators& separators) {
  const int precision = std::clamp(format.Precision, 2, 18);
  const int decimals = std::clamp(format.Decimals, 0, 64);
  const ArithmeticScope scope;
  const ExtendedBits bits = value.Bits();
  const bool negative = (bits.SignExponent & kSignBit) != 0;
  const int biased = bits.SignExponent & kMaxBiasedExponent;
  const bool integerBit = (bits.Significand & kIntegerBit) != 0;

  if (biased == kMaxBiasedExponent) {
    // Infinities (integer bit set, fraction zero) and everything else with this exponent.
    if ((bits.Significand << 1) == 0 && integerBit) {
      out += negative ? "-INF" : "INF";
    } else {
      out += "NAN";
    }
    return;
  }
  if (biased != 0 && !integerBit) {  // an unnormal: no number the x87 unit computes with
    out += "NAN";
    return;
  }
  // Zero and the subnormals, far below any format's last decimal, have no digits.
  const DigitRecord record =
      biased == 0 ? DigitRecord{}
                  : MakeRecord(Abs(value), biased - kExponentBias, negative, precision, decimals);
  if (record.exponent > precision) {
    AppendExponent(out, record, separators);
  } else {
    AppendFixed(out, record, decimals, separators);
  }
}

std::string FormatValue(Extended value, ValueFormat format, const Separators& separators) {
  std::string out;
  out.reserve(48);
  AppendFormattedValue(out, value, format, separators);
  return out;
}

}  // namespace orvanta::engine
