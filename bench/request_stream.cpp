// The cells and values of the benchmarks' request stream, drawn from a fixed seed with a
// generator of our own, so every build and library version gives the same stream.
#include "request_stream.h"

#include <cstdint>
#include <utility>

#include "orvanta/engine/categories.h"

namespace orvanta::bench {
namespace {

constexpr std::size_t kValueCount = 1021;  // prime, and so coprime to the 622 cells

// SplitMix64: small, fast, and fixed by its few lines.
class Random {
public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // 0 .. n-1; the bias of the modulo is of no account here.
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  int Between(int low, int high) { return low + Below(high - low + 1); }

private:
  std::uint64_t state_;
};

void AppendDigits(std::string& out, Random& random, int count, bool leadingNonzero) {
  for (int i = 0; i < count; ++i) {
    const int digit = i == 0 && leadingNonzero ? random.Between(1, 9) : random.Below(10);
    out += static_cast<char>('0' + digit);
  }
}

std::string Integer(Random& random) {
  std::string v;
  AppendDigits(v, random, random.Between(1, 8), true);
  return v;
}

std::string Decimal(Random& random) {
  std::string v;
  const int whole = random.Between(0, 5);
  if (whole == 0) {
    v += '0';
  } else {
    AppendDigits(v, random, whole, true);
  }
  v += '.';
  AppendDigits(v, random, random.Between(1, 6), false);
  return v;
}

// In a hundred values: 44 integers, 40 decimals, 5 with a sign, 4 with leading zeros, 4 very
// small and 3 very large, in plain digits or with an exponent.
std::string Value(Random& random) {
  const int kind = random.Below(100);
  if (kind < 44) return Integer(random);
  if (kind < 84) return Decimal(random);
  if (kind < 89) {
    const char* sign = random.Below(4) == 0 ? "+" : "-";
    return sign + (random.Below(2) == 0 ? Integer(random) : Decimal(random));
  }
  if (kind < 93)
    return std::string(static_cast<std::size_t>(random.Between(1, 2)), '0') +
           (random.Below(2) == 0 ? Integer(random) : Decimal(random));
  std::string v;
  if (kind < 97) {
    if (random.Below(2) == 0) {
      v = "0." + std::string(static_cast<std::size_t>(random.Between(4, 9)), '0');
      AppendDigits(v, random, random.Between(1, 4), true);
    } else {
      AppendDigits(v, random, 1, true);
      v += '.';
      AppendDigits(v, random, random.Between(1, 3), false);
      v += "e-" + std::to_string(random.Between(5, 12));
    }
    return v;
  }
  if (random.Below(2) == 0) {
    AppendDigits(v, random, random.Between(9, 15), true);
  } else {
    AppendDigits(v, random, 1, true);
    v += '.';
    AppendDigits(v, random, random.Between(1, 3), false);
    v += "E" + std::to_string(random.Between(9, 15));
  }
  return v;
}

}  // namespace

RequestStream::RequestStream() {
  for (const engine::TMeasureCategory* category : engine::Categories()) {
    const auto n = static_cast<int>(category->Units.size());
    for (int s = 0; s < n; ++s) {
      for (int t = 0; t < n; ++t) cells_.push_back({category, s, t});
    }
  }
  cells_.push_back({nullptr, 0, 0, engine::TemperatureDirection::FahrenheitToCelsius});
  cells_.push_back({nullptr, 0, 0, engine::TemperatureDirection::CelsiusToFahrenheit});

  Random random(20);
  for (std::size_t i = cells_.size() - 1; i > 0; --i) {  // Fisher-Yates
    std::swap(cells_[i], cells_[static_cast<std::size_t>(random.Below(static_cast<int>(i) + 1))]);
  }
  values_.reserve(kValueCount);
  for (std::size_t i = 0; i < kValueCount; ++i) values_.push_back(Value(random));
}

void AppendRequestLine(std::string& out, const StreamCell& cell, std::string_view value) {
  if (cell.Category == nullptr) {
    out += "Temperature\t";
    out += cell.Direction == engine::TemperatureDirection::FahrenheitToCelsius ? "F2C" : "C2F";
  } else {
    out += cell.Category->Title;
    out += '\t';
    out += cell.Category->Units[static_cast<std::size_t>(cell.Source)];
    out += '\t';
    out += cell.Category->Units[static_cast<std::size_t>(cell.Target)];
  }
  out += '\t';
  out += value;
  out += '\n';
}

}  // namespace orvanta::bench
