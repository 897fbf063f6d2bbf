// The 80-bit extended format as bits, the error flags its operations raise, and the one rounding
// step every result of the software arithmetic and every constant goes through.
//
// A value is a sign, a 15-bit biased exponent and a 64-bit significand whose top bit is the
// integer bit. Exponent 0 holds zero and the subnormals (integer bit clear); exponent 0x7FFF
// holds the infinities (fraction zero) and the NaNs, quiet when bit 62 is set.
#pragma once

#include <bit>
#include <cstdint>

namespace orvanta::engine {

struct ExtendedBits {
  std::uint64_t Significand = 0;
  std::uint16_t SignExponent = 0;
  friend constexpr bool operator==(ExtendedBits, ExtendedBits) = default;
};

// The error flags, at the bit positions of the x87 status word.
inline constexpr std::uint16_t kInvalidFlag = 0x01;
inline constexpr std::uint16_t kZeroDivideFlag = 0x04;
inline constexpr std::uint16_t kOverflowFlag = 0x08;
inline constexpr std::uint16_t kErrorFlags = kInvalidFlag | kZeroDivideFlag | kOverflowFlag;

inline constexpr int kExponentBias = 16383;
inline constexpr std::uint16_t kMaxBiasedExponent = 0x7FFF;
inline constexpr std::uint16_t kSignBit = 0x8000;
inline constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
inline constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

// The NaN an invalid operation gives: negative, quiet, fraction otherwise zero.
inline constexpr ExtendedBits kDefaultNaN{kIntegerBit | kQuietBit, 0xFFFF};

struct RoundedBits {
  ExtendedBits Bits;
  std::uint16_t Flags = 0;
};

// Rounds (significand + rest / 2^64) × 2^(exponent − 63) to the format, to nearest with ties to
// even. The significand has its top bit set; rest holds the bits below it, its top bit the
// rounding bit and any further nonzero bits folded into it (sticky). Below the normal range the
// value is shifted into a subnormal and rounded once there; above it the result is infinity with
// the overflow flag.
constexpr RoundedBits RoundToExtended(bool negative, int exponent, std::uint64_t significand,
                                      std::uint64_t rest) {
  const std::uint16_t sign = negative ? kSignBit : 0;
  int biased = exponent + kExponentBias;
  if (biased <= 0) {
    const int shift = 1 - biased;
    if (shift >= 64) {
      const bool sticky = rest != 0 || (shift > 64 ? significand != 0 : (significand << 1) != 0);
      rest = (shift == 64 ? significand & kIntegerBit : 0) | (sticky ? 1 : 0);
      significand = 0;
    } else {
      const std::uint64_t out = significand << (64 - shift);
      rest = out | (rest >> shift) | ((rest << (64 - shift)) != 0 ? 1 : 0);
      significand >>= shift;
    }
    biased = 0;
  }
  const bool up = rest > kIntegerBit || (rest == kIntegerBit && (significand & 1) != 0);
  if (up && ++significand == 0) {
    significand = kIntegerBit;
    ++biased;
  }
  if (biased == 0 && (significand & kIntegerBit) != 0) biased = 1;  // rounded up into the normals
  if (biased >= kMaxBiasedExponent) {
    return {{kIntegerBit, static_cast<std::uint16_t>(sign | kMaxBiasedExponent)}, kOverflowFlag};
  }
  return {{significand, static_cast<std::uint16_t>(sign | biased)}, 0};
}

}  // namespace orvanta::engine
