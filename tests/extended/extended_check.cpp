// orvanta-extended-check: the software extended arithmetic against the x87's, bit for bit, on
// a seeded stream of operations and operands chosen to reach the corners of the format. Each
// result is compared with its error flags; a digest of the whole stream's results lets a run on
// another machine (where only the software arithmetic exists) be compared with this one.
//
// Usage: orvanta-extended-check [--operations N] [--seed S] [--show K]
// Prints the mismatches (at most K, default 10), then one line
//   operations: N, mismatches: M, digest: HEX
// and exits 0 only when there were none.
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Both implementations, whichever one the engine computes with.
#include "orvanta/engine/extended.h"
#include "orvanta/engine/extended_bits.h"
#include "orvanta/engine/soft_extended.h"
#include "orvanta/engine/x87_extended.h"

namespace {

using orvanta::engine::ExtendedBits;
using orvanta::engine::kErrorFlags;
using orvanta::engine::kIntegerBit;
using orvanta::engine::SoftExtended;

// xoshiro256**, seeded through splitmix64: the same stream on every target.
class Random {
public:
  explicit Random(std::uint64_t seed) {
    for (auto& s : state_) {
      seed += 0x9E3779B97F4A7C15;
      std::uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
      s = z ^ (z >> 31);
    }
  }
  std::uint64_t Next() {
    const std::uint64_t result = Rotate(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotate(state_[3], 45);
    return result;
  }
  unsigned Below(unsigned n) { return static_cast<unsigned>((Next() >> 32) * n >> 32); }

private:
  static std::uint64_t Rotate(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::uint64_t state_[4];
};

std::uint16_t SignExponent(bool negative, unsigned biased) {
  return static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (biased & 0x7FFF));
}

// A significand of one of the shapes that make rounding interesting.
std::uint64_t Significand(Random& r) {
  switch (r.Below(6)) {
    case 0: return ~std::uint64_t{0};                                       // all ones
    case 1: return kIntegerBit | (std::uint64_t{1} << r.Below(63));         // two bits
    case 2: return kIntegerBit | (r.Next() & r.Next() & r.Next());          // few bits
    case 3: return kIntegerBit | (~std::uint64_t{0} >> (1 + r.Below(63)));  // ones below
    default: return kIntegerBit | r.Next();                                 // random
  }
}

ExtendedBits Operand(Random& r) {
  const bool negative = (r.Next() & 1) != 0;
  switch (r.Below(20)) {
    case 0: return {0, SignExponent(negative, 0)};                 // zero
    case 1: return {kIntegerBit, SignExponent(negative, 0x7FFF)};  // infinity
    case 2: {                                                      // NaN, quiet or not
      std::uint64_t s = kIntegerBit | (r.Next() >> 1);
      if ((s << 1) == 0) s |= 1;
      return {s, SignExponent(negative, 0x7FFF)};
    }
    case 3: return {r.Next() >> (1 + r.Below(63)), SignExponent(negative, 0)};         // subnormal
    case 4: return {Significand(r), SignExponent(negative, 1 + r.Below(80))};          // bottom end
    case 5: return {Significand(r), SignExponent(negative, 0x7FFE - r.Below(80))};     // top end
    case 6: return {Significand(r), SignExponent(negative, 16383 - 2 + r.Below(70))};  // integers
    case 7: {  // an encoding the x87 rejects or reads oddly, now and then
      switch (r.Below(4)) {
        case 0: return {r.Next() >> 1, SignExponent(negative, 1 + r.Below(0x7FFE))};  // unnormal
        case 1: return {r.Next() >> 1, SignExponent(negative, 0x7FFF)};      // pseudo-NaN/infinity
        case 2: return {kIntegerBit | r.Next(), SignExponent(negative, 0)};  // pseudo-denormal
        default: return {Significand(r), SignExponent(negative, 16383)};
      }
    }
    default: return {Significand(r), SignExponent(negative, 16383 - 200 + r.Below(400))};
  }
}

// A second operand close to the first: cancellation in sums, ties and carries in the rounding.
ExtendedBits Partner(Random& r, ExtendedBits a) {
  const unsigned biased = a.SignExponent & 0x7FFF;
  const bool negative = (r.Next() & 1) != 0;
  switch (r.Below(4)) {
    case 0:
      return {a.Significand + (r.Next() >> (r.Below(64) | 1)) - (r.Next() >> 40),
              SignExponent(negative, biased)};
    case 1: {  // half a unit of the first's last place, or a few bits about it
      const unsigned shift = 63 + r.Below(4);
      return {r.Below(2) ? kIntegerBit : Significand(r),
              SignExponent(negative, biased > shift ? biased - shift : 0)};
    }
    case 2: return {Significand(r), SignExponent(negative, biased + r.Below(130) - 65)};
    default: return Operand(r);
  }
}

enum Op : unsigned {
  kAdd,
  kSubtract,
  kMultiply,
  kDivide,
  kCompare,
  kRound,
  kToInt,
  kFromInt,
  kFromUint,
  kOps
};
// For the mismatches, which only a build with the x87 can show.
[[maybe_unused]] constexpr const char* kOpNames[] = {"add",      "subtract",   "multiply",
                                                     "divide",   "compare",    "round",
                                                     "to-int64", "from-int64", "from-uint64"};

struct Outcome {
  ExtendedBits Bits;
  std::uint64_t Integer = 0;  // to-int64 result, or the compare results as bits
  std::uint16_t Flags = 0;
  [[maybe_unused]] friend bool operator==(const Outcome&, const Outcome&) = default;
};

template <typename T>
Outcome Run(Op op, ExtendedBits x, ExtendedBits y, std::uint64_t integer) {
  T a = T::FromBits(x), b = T::FromBits(y), r;
  Outcome o;
  T::ClearFlags();
  T::Settle(a);
  T::Settle(b);
  switch (op) {
    case kAdd: r = a + b; break;
    case kSubtract: r = a - b; break;
    case kMultiply: r = a * b; break;
    case kDivide: r = a / b; break;
    case kCompare:
      o.Integer = (a == b ? 1u : 0u) | (a < b ? 2u : 0u) | (a <= b ? 4u : 0u) | (a > b ? 8u : 0u) |
                  (a >= b ? 16u : 0u);
      break;
    case kRound: r = RoundToInteger(a); break;
    case kToInt: o.Integer = static_cast<std::uint64_t>(ToInt64(a)); break;
    case kFromInt: r = T::FromInt64(static_cast<std::int64_t>(integer)); break;
    case kFromUint: r = T::FromUint64(integer); break;
    case kOps: break;
  }
  T::Settle(r);
  o.Flags = T::Flags() & kErrorFlags;
  o.Bits = r.Bits();
  return o;
}

std::uint64_t IntegerOperand(Random& r) {
  switch (r.Below(4)) {
    case 0: return r.Next();
    case 1: return r.Next() >> r.Below(64);
    case 2: return (std::uint64_t{1} << r.Below(64)) - r.Below(3);
    default: return ~std::uint64_t{0} - r.Below(3);
  }
}

std::uint64_t Mix(std::uint64_t digest, std::uint64_t value) {
  digest ^= value + 0x9E3779B97F4A7C15 + (digest << 6) + (digest >> 2);
  return digest * 0xFF51AFD7ED558CCD;
}

#if defined(ORVANTA_HAS_X87)
void Show(Op op, ExtendedBits x, ExtendedBits y, const Outcome& soft, const Outcome& hard) {
  auto bits = [](ExtendedBits b) {
    char s[32];
    std::snprintf(s, sizeof s, "%04x:%016" PRIx64, b.SignExponent, b.Significand);
    return std::string(s);
  };
  std::printf("mismatch: %s %s %s\n  soft %s int %016" PRIx64
              " flags %02x\n  x87  %s int %016" PRIx64 " flags %02x\n",
              kOpNames[op], bits(x).c_str(), bits(y).c_str(), bits(soft.Bits).c_str(), soft.Integer,
              soft.Flags, bits(hard.Bits).c_str(), hard.Integer, hard.Flags);
}
#endif

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t operations = 10'000'000, seed = 1, show = 10;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 < argc && (arg == "--operations" || arg == "--seed" || arg == "--show")) {
      char* end = nullptr;
      const std::uint64_t value = std::strtoull(argv[++i], &end, 10);
      if (*end != '\0') {
        std::fprintf(stderr, "orvanta-extended-check: %s needs a number\n", arg.c_str());
        return 2;
      }
      (arg == "--operations" ? operations : arg == "--seed" ? seed : show) = value;
    } else {
      std::fprintf(stderr,
                   "usage: orvanta-extended-check [--operations N] [--seed S] [--show K]\n");
      return 2;
    }
  }
  orvanta::engine::InitArithmetic();
  Random random(seed);
  std::uint64_t digest = seed, mismatches = 0;
  const auto start = std::chrono::steady_clock::now();
  for (std::uint64_t n = 0; n < operations; ++n) {
    const auto op = static_cast<Op>(random.Below(kOps));
    const ExtendedBits x = Operand(random);
    const ExtendedBits y = random.Below(2) ? Partner(random, x) : Operand(random);
    const std::uint64_t integer = IntegerOperand(random);
    const Outcome soft = Run<SoftExtended>(op, x, y, integer);
    digest = Mix(Mix(Mix(digest, soft.Bits.Significand),
                     soft.Bits.SignExponent | (std::uint64_t{soft.Flags} << 16)),
                 soft.Integer);
#if defined(ORVANTA_HAS_X87)
    const Outcome hard = Run<orvanta::engine::X87Extended>(op, x, y, integer);
    if (!(soft == hard)) {
      if (mismatches++ < show) Show(op, x, y, soft, hard);
    }
#endif
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
#if defined(ORVANTA_HAS_X87)
  const char* compared = "software against the x87";
#else
  const char* compared = "software only (no x87 on this target)";
#endif
  std::printf("%s: %.1f million operations per second\n", compared,
              static_cast<double>(operations) / seconds / 1e6);
  std::printf("operations: %" PRIu64 ", mismatches: %" PRIu64 ", digest: %016" PRIx64 "\n",
              operations, mismatches, digest);
  return mismatches == 0 ? 0 : 1;
}
