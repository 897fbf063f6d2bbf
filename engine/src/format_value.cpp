// FormatValue: extended number to text. The value becomes a record of at most 18 decimal digits,
// which is cut half up to the digits the format allows and laid out in fixed or exponent form.
// Deliberately not printf: the digits are those of this two-stage rounding.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "orvanta/engine/extended_bits.h"
#include "orvanta/engine/number_text.h"

namespace orvanta::engine {
namespace {

constexpr std::uint64_t kTenTo18 = 1'000'000'000'000'000'000ULL;

// ±0.d1 d2 … dn × 10^exponent; no digits is zero.
struct DigitRecord {
  std::array<char, 18> digits{};
  int count = 0;
  int exponent = 0;
  bool negative = false;
};

// Steps 3 to 5: the 18 significant digits, cut to `cut` digits half up, trailing zeros removed.
DigitRecord MakeRecord(Extended magnitude, int binaryExponent, int precision, int decimals) {
  DigitRecord r;
  // floor(e × log10 2) + 1, with the shift rounding down for negative e as well.
  int exponent = ((binaryExponent * 19728) >> 16) + 1;
  auto y = static_cast<std::uint64_t>(
      ToInt64(RoundToInteger(ScaleByPowerOfTen(magnitude, 18 - exponent))));
  if (y >= kTenTo18) {
    y = static_cast<std::uint64_t>(ToInt64(RoundToInteger(Extended::FromUint64(y) / 10)));
    ++exponent;
  }
  std::array<char, 18> all{};
  for (int i = 17; i >= 0; --i, y /= 10) all[i] = static_cast<char>('0' + y % 10);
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
  while (count > 0 && all[lead + count - 1] == '0') --count;
  if (count == 0) return r;
  std::copy_n(all.begin() + lead, count, r.digits.begin());
  r.count = count;
  r.exponent = exponent;
  return r;
}

void AppendFixed(std::string& out, const DigitRecord& r, int decimals, const Separators& s) {
  if (r.negative) out += '-';
  if (r.exponent <= 0) {
    out += '0';
  } else {
    for (int i = 0; i < r.exponent; ++i) {
      if (i > 0 && (r.exponent - i) % 3 == 0) out += s.Group;
      out += i < r.count ? r.digits[i] : '0';
    }
  }
  if (decimals <= 0) return;
  out += s.Decimal;
  int written = 0;
  if (r.exponent < 0) {
    const int zeros = std::min(-r.exponent, decimals);
    out.append(static_cast<std::size_t>(zeros), '0');
    written = zeros;
  }
  for (int i = std::max(r.exponent, 0); i < r.count && written < decimals; ++i, ++written) {
    out += r.digits[i];
  }
  out.append(static_cast<std::size_t>(decimals - written), '0');
}

void AppendExponent(std::string& out, const DigitRecord& r, const Separators& s) {
  if (r.negative) out += '-';
  out += r.digits[0];
  if (r.count > 1) {
    out += s.Decimal;
    out.append(r.digits.data() + 1, static_cast<std::size_t>(r.count - 1));
  }
  out += 'E';
  const int e = r.exponent - 1;
  if (e < 0) out += '-';
  out += std::to_string(e < 0 ? -e : e);
}

}  // namespace

void AppendFormattedValue(std::string& out, Extended value, ValueFormat format,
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
  DigitRecord record;
  if (biased != 0) {
    if (!integerBit) {  // an unnormal: no number the x87 unit computes with
      out += "NAN";
      return;
    }
    record = MakeRecord(Abs(value), biased - kExponentBias, precision, decimals);
    record.negative = negative && record.count > 0;
  }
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
