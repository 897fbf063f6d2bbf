// The hand floor's parse, format and join, and its cells taken from the engine's tables.
#include "hand_line.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace orvanta::bench {
namespace {

static_assert(LDBL_MANT_DIG == 64, "the hand floor reads constants as the x87 extended format");

constexpr int kMaxPower = 511;
constexpr std::size_t kMaxText = 64;  // of a cell's middle and tail; kHandLineRoom counts on it

struct PowerTables {
  std::array<long double, kMaxPower + 1> Up{};
  std::array<long double, kMaxPower + 1> Down{};
};

constexpr PowerTables MakePowers() {
  PowerTables t;
  long double p = 1;
  for (int i = 0; i <= kMaxPower; ++i, p *= 10) {
    t.Up[static_cast<std::size_t>(i)] = p;
    t.Down[static_cast<std::size_t>(i)] = 1 / p;
  }
  return t;
}
constexpr PowerTables kPowers = MakePowers();

constexpr std::array<std::uint64_t, 20> kTens = [] {
  std::array<std::uint64_t, 20> t{};
  std::uint64_t p = 1;
  for (auto& e : t) {
    e = p;
    p *= 10;
  }
  return t;
}();

constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

int DigitCount(std::uint64_t x) {
  // floor(log10 x) + 1 from the bit width, corrected by one comparison; 0 for 0.
  const int guess = (static_cast<int>(std::bit_width(x)) * 1233) >> 12;
  return guess + (x >= kTens[static_cast<std::size_t>(guess)] ? 1 : 0);
}

// The decimal digits of x, ending at end; returns their start (end itself for 0).
char* WriteDigitsBackwards(char* end, std::uint64_t x) {
  while (x >= 100) {
    end -= 2;
    std::memcpy(end, kPairs + 2 * (x % 100), 2);
    x /= 100;
  }
  if (x >= 10) {
    end -= 2;
    std::memcpy(end, kPairs + 2 * x, 2);
  } else if (x > 0) {
    *--end = static_cast<char>('0' + x);
  }
  return end;
}

// The integer nearest 0 <= x < 2^62 (ties to even). Added to 1.5 x 2^63, whose last significand
// bit is worth 1 at the x87 unit's usual 64-bit precision, x is rounded by the addition itself
// and stands in the low bits of the sum's significand. Both the other ways measured slower
// here: a cast truncates, which the x87 unit does by switching its rounding mode there and back,
// and llrintl is a call into the C library.
std::uint64_t NearestInteger(long double x) {
  const long double sum = x + 0x1.8p63L;
  std::uint64_t significand;
  std::memcpy(&significand, &sum, sizeof significand);
  return significand - (std::uint64_t{3} << 62);
}

char* Copy(char* out, std::string_view text) {
  std::memcpy(out, text.data(), text.size());
  return out + text.size();
}

// Up to 24 bytes from text, which has 24 to read, written as one block of 24 whose tail the next
// write covers (kHandLineRoom leaves room for it).
char* CopyShort(char* out, const char* text, int count) {
  std::memcpy(out, text, 24);
  return out + count;
}

constexpr char kZeros[] = "0000000000000000000000000000000000000000000000000000000000000000";

char* Zeros(char* out, int count) {
  if (count <= 16) {
    std::memcpy(out, kZeros, 16);
  } else {
    std::memcpy(out, kZeros, 64);
  }
  return out + count;
}

long double Scale(long double value, int power) {
  if (power > 0) return value * kPowers.Up[static_cast<std::size_t>(std::min(power, kMaxPower))];
  if (power < 0) return value * kPowers.Down[static_cast<std::size_t>(std::min(-power, kMaxPower))];
  return value;
}

bool Parse(std::string_view text, long double& value) {
  const char* p = text.data();
  const char* const end = p + text.size();
  bool negative = false;
  if (p != end && (*p == '-' || *p == '+')) negative = *p++ == '-';
  std::uint64_t digits = 0;
  const char* const start = p;
  for (; p != end && IsDigit(*p); ++p) digits = digits * 10 + static_cast<unsigned>(*p - '0');
  bool taken = p != start;
  int power = 0;
  if (p != end && *p == '.') {
    const char* const fraction = ++p;
    for (; p != end && IsDigit(*p); ++p) digits = digits * 10 + static_cast<unsigned>(*p - '0');
    power = -static_cast<int>(p - fraction);
    taken = true;
  }
  if (!taken) return false;
  if (p != end && (*p == 'e' || *p == 'E')) {
    ++p;
    bool negativeExponent = false;
    if (p != end && (*p == '-' || *p == '+')) negativeExponent = *p++ == '-';
    int exponent = 0;
    for (; p != end && IsDigit(*p) && exponent < 10000; ++p) exponent = exponent * 10 + (*p - '0');
    power += negativeExponent ? -exponent : exponent;
  }
  if (p != end) return false;
  const long double v = Scale(static_cast<long double>(static_cast<std::int64_t>(digits)), power);
  value = negative ? -v : v;
  return true;
}

// A number as the digits its format shows: Digits x 10^-Shown in the fixed layout, or in the
// exponent form (Exponent >= 0) d.ddd x 10^Exponent with Digits holding precision digits.
struct ShownDigits {
  std::uint64_t Digits = 0;
  int Shown = 0;
  int Exponent = -1;
  bool Negative = false;
};

// The arithmetic of a formatted number, kept apart from the writing so that it stays in the
// x87 registers of its caller.
inline ShownDigits Round(long double value, int precision, int decimals) {
  ShownDigits r;
  r.Negative = value < 0;
  const long double magnitude = r.Negative ? -value : value;
  if (magnitude < kPowers.Up[static_cast<std::size_t>(precision)]) {
    // The whole part rounded, not cut: that changes the count of digits only where the digits
    // shown come out the same.
    r.Shown = std::min(decimals, precision - DigitCount(NearestInteger(magnitude)));
    r.Digits = NearestInteger(magnitude * kPowers.Up[static_cast<std::size_t>(r.Shown)]);
    return r;
  }
  int e = precision;
  while (e < kMaxPower && magnitude >= kPowers.Up[static_cast<std::size_t>(e + 1)]) ++e;
  r.Digits = NearestInteger(Scale(magnitude, precision - 1 - e));
  r.Exponent = e;
  return r;
}

// d.ddddE<e>, the trailing zeros taken off.
char* WriteExponent(char* out, ShownDigits r, int precision) {
  if (r.Digits >= kTens[static_cast<std::size_t>(precision)]) {  // rounded up to one more digit
    r.Digits /= 10;
    ++r.Exponent;
  }
  while (r.Digits != 0 && r.Digits % 10 == 0) r.Digits /= 10;
  char digits[48];  // room for the blocks CopyShort reads
  char* const digitsEnd = digits + 20;
  const char* d = WriteDigitsBackwards(digitsEnd, r.Digits);
  if (r.Negative) *out++ = '-';
  *out++ = *d++;
  if (d != digitsEnd) {
    *out++ = '.';
    out = CopyShort(out, d, static_cast<int>(digitsEnd - d));
  }
  *out++ = 'E';
  const char* x = WriteDigitsBackwards(digitsEnd, static_cast<std::uint64_t>(r.Exponent));
  return CopyShort(out, x, static_cast<int>(digitsEnd - x));
}

// The fixed layout: the digits shown with grouped thousands, then zeros to decimals places.
char* WriteShown(char* out, const ShownDigits& r, int precision, int decimals) {
  if (r.Exponent >= 0) return WriteExponent(out, r, precision);
  char digits[48];  // room for the blocks CopyShort reads
  char* const digitsEnd = digits + 20;
  const char* d = WriteDigitsBackwards(digitsEnd, r.Digits);
  const int count = static_cast<int>(digitsEnd - d);
  if (r.Negative && r.Digits != 0) *out++ = '-';
  const int wholeCount = count - r.Shown;
  if (wholeCount <= 0) {
    *out++ = '0';
  } else {
    const int first = wholeCount % 3 == 0 ? 3 : wholeCount % 3;
    out = CopyShort(out, d, first);
    d += first;
    for (int i = first; i < wholeCount; i += 3, d += 3) {
      *out = ',';
      std::memcpy(out + 1, d, 4);
      out += 4;
    }
  }
  if (decimals == 0) return out;
  *out++ = '.';
  if (wholeCount < 0) out = Zeros(out, -wholeCount);
  out = CopyShort(out, d, static_cast<int>(digitsEnd - d));
  return Zeros(out, decimals - r.Shown);
}

long double ToLongDouble(engine::Extended x) {
  const engine::ExtendedBits bits = x.Bits();
  unsigned char raw[sizeof(long double)] = {};
  std::memcpy(raw, &bits.Significand, sizeof bits.Significand);
  std::memcpy(raw + sizeof bits.Significand, &bits.SignExponent, sizeof bits.SignExponent);
  long double value;
  std::memcpy(&value, raw, sizeof value);
  return value;
}

void CheckTexts(const HandCell& cell) {
  if (cell.Middle.size() > kMaxText || cell.Tail.size() > kMaxText) {
    throw std::length_error("a unit text longer than the hand line allows for");
  }
}

}  // namespace

std::vector<HandCell> MakeHandCells(const engine::TMeasureCategory& category) {
  const std::size_t n = category.Units.size();
  std::vector<HandCell> cells;
  cells.reserve(n * n);
  for (std::size_t s = 0; s < n; ++s) {
    for (std::size_t t = 0; t < n; ++t) {
      const engine::TFactorChain& chain = category.Table.Cell(s, t);
      HandCell cell;
      for (std::size_t i = 0; i < chain.StepCount; ++i) {
        const long double c = ToLongDouble(chain.Steps[i].Constant);
        cell.Factor =
            chain.Steps[i].Op == engine::Operation::Multiply ? cell.Factor * c : cell.Factor / c;
      }
      cell.Typed = chain.TypedResult;
      cell.EchoPrecision = std::clamp(chain.EchoFormat.Precision, 2, 18);
      cell.EchoDecimals = std::clamp(chain.EchoFormat.Decimals, 0, 64);
      cell.ResultPrecision = std::clamp(chain.ResultFormat.Precision, 2, 18);
      cell.ResultDecimals = std::clamp(chain.ResultFormat.Decimals, 0, 64);
      cell.Middle = " " + std::string(category.Units[s]) + " = ";
      cell.Tail = std::string(chain.UnitGap) + std::string(category.Units[t]);
      CheckTexts(cell);
      cells.push_back(std::move(cell));
    }
  }
  return cells;
}

HandCell MakeHandTemperatureCell(engine::TemperatureDirection direction) {
  const long double factor = ToLongDouble(engine::temperature::kFactor);
  const long double offset = ToLongDouble(engine::temperature::kOffset);
  HandCell cell;
  cell.Affine = true;
  cell.EchoPrecision = cell.ResultPrecision = engine::kTemperatureFormat.Precision;
  cell.EchoDecimals = cell.ResultDecimals = engine::kTemperatureFormat.Decimals;
  if (direction == engine::TemperatureDirection::FahrenheitToCelsius) {
    cell.Factor = 1 / factor;
    cell.Before = -offset;
    cell.Middle = "\u00BA F = ";
    cell.Tail = "\u00BA C";
  } else {
    cell.Factor = factor;
    cell.After = offset;
    cell.Middle = "\u00BA C = ";
    cell.Tail = "\u00BA F";
  }
  return cell;
}

char* WriteHandLine(char* out, const HandCell& cell, std::string_view valueText) {
  long double value;
  if (!Parse(valueText, value)) return nullptr;
  const ShownDigits echo = Round(value, cell.EchoPrecision, cell.EchoDecimals);
  ShownDigits result;
  if (!cell.Typed) {
    result =
        Round(cell.Affine ? (value + cell.Before) * cell.Factor + cell.After : value * cell.Factor,
              cell.ResultPrecision, cell.ResultDecimals);
  }
  out = WriteShown(out, echo, cell.EchoPrecision, cell.EchoDecimals);
  out = Copy(out, cell.Middle);
  if (cell.Typed) {
    out = Copy(out, valueText);
  } else {
    out = WriteShown(out, result, cell.ResultPrecision, cell.ResultDecimals);
  }
  return Copy(out, cell.Tail);
}

}  // namespace orvanta::bench
