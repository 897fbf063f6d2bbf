// The extended format in software: the x87's arithmetic (round to nearest with ties to even at
// 64 bits, gradual underflow, its infinities and NaNs) in standard C++ on any target. The error
// flags are sticky, per thread, in place of the x87 status word.
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

#include "orvanta/engine/extended_bits.h"
#include "orvanta/engine/extended_literal.h"

namespace orvanta::engine {

// The flags are per thread. WebAssembly without its threads has one thread, and there the
// linker takes thread-local storage in code built with bulk memory instructions only when the
// atomics feature is on as well: the flags are a plain variable.
#if defined(__wasm__) && !defined(__wasm_atomics__)
#define ORVANTA_SOFT_FLAGS_PER_THREAD
#else
#define ORVANTA_SOFT_FLAGS_PER_THREAD thread_local
#endif

namespace soft_detail {
// The sticky error flags of this thread (kInvalidFlag, kZeroDivideFlag, kOverflowFlag).
extern constinit ORVANTA_SOFT_FLAGS_PER_THREAD std::uint16_t flags;
}  // namespace soft_detail

class SoftExtended {
public:
  using FlagState = std::uint16_t;

  constexpr SoftExtended() = default;
  constexpr SoftExtended(int value) : SoftExtended(FromInt64(value)) {}  // NOLINT: exact

  static constexpr SoftExtended FromBits(ExtendedBits bits) {
    SoftExtended x;
    x.bits_ = bits;
    return x;
  }
  static constexpr SoftExtended FromUint64(std::uint64_t magnitude, bool negative = false) {
    const std::uint16_t sign = negative ? kSignBit : 0;
    if (magnitude == 0) return FromBits({0, sign});
    const int shift = std::countl_zero(magnitude);
    return FromBits(
        {magnitude << shift, static_cast<std::uint16_t>(sign | (kExponentBias + 63 - shift))});
  }
  static constexpr SoftExtended FromInt64(std::int64_t value) {
    const auto magnitude =
        value < 0 ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    return FromUint64(magnitude, value < 0);
  }
  // The extended number nearest the literal text (see LiteralBits).
  static constexpr SoftExtended FromLiteral(std::string_view text) {
    return FromBits(LiteralBits(text));
  }

  constexpr ExtendedBits Bits() const { return bits_; }
  constexpr bool SignBit() const { return (bits_.SignExponent & kSignBit) != 0; }

  friend SoftExtended operator+(SoftExtended a, SoftExtended b);
  friend SoftExtended operator-(SoftExtended a, SoftExtended b);
  friend SoftExtended operator*(SoftExtended a, SoftExtended b);
  friend SoftExtended operator/(SoftExtended a, SoftExtended b);
  SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
  SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
  SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
  SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

  // Sign changes raise nothing, not even for a signalling NaN.
  friend constexpr SoftExtended operator-(SoftExtended a) {
    return FromBits(
        {a.bits_.Significand, static_cast<std::uint16_t>(a.bits_.SignExponent ^ kSignBit)});
  }
  friend constexpr SoftExtended Abs(SoftExtended a) {
    return FromBits(
        {a.bits_.Significand, static_cast<std::uint16_t>(a.bits_.SignExponent & ~kSignBit)});
  }

  // True for the two infinities only (integer bit set, fraction zero).
  friend constexpr bool IsInfinite(SoftExtended a) {
    return (a.bits_.SignExponent & kMaxBiasedExponent) == kMaxBiasedExponent &&
           a.bits_.Significand == kIntegerBit;
  }

  // To the nearest integer, ties to even, keeping the sign of a zero result.
  friend SoftExtended RoundToInteger(SoftExtended a);
  // To the nearest integer, ties to even; a NaN, an infinity or a result beyond the int64 range
  // raises the invalid flag and gives INT64_MIN.
  friend std::int64_t ToInt64(SoftExtended a);

  // Quiet comparisons: a NaN compares unordered, raising the invalid flag only when signalling.
  friend bool operator==(SoftExtended a, SoftExtended b);
  friend bool operator<(SoftExtended a, SoftExtended b);
  friend bool operator<=(SoftExtended a, SoftExtended b);
  friend bool operator>(SoftExtended a, SoftExtended b) { return b < a; }
  friend bool operator>=(SoftExtended a, SoftExtended b) { return b <= a; }

  // The error flags, as the x87 status word would hold them.
  static void ClearFlags() { soft_detail::flags = 0; }
  static std::uint16_t Flags() { return soft_detail::flags; }
  static FlagState SaveFlags() { return soft_detail::flags; }
  static void RestoreFlags(FlagState state) { soft_detail::flags = state; }
  // Nothing to pin: each operation is a call that records its own flags.
  static void Settle(SoftExtended&) {}

private:
  ExtendedBits bits_{};
};

namespace soft_literals {
// 0.45359237_x: the extended number nearest the literal's text.
consteval SoftExtended operator""_x(const char* text) { return SoftExtended::FromLiteral(text); }
}  // namespace soft_literals

}  // namespace orvanta::engine

template <>
class std::numeric_limits<orvanta::engine::SoftExtended> {
  using T = orvanta::engine::SoftExtended;

public:
  static constexpr bool is_specialized = true;
  static constexpr bool is_signed = true;
  static constexpr bool has_infinity = true;
  static constexpr bool has_quiet_NaN = true;
  static constexpr bool has_signaling_NaN = true;
  static constexpr int digits = 64;
  static constexpr int radix = 2;
  static constexpr int min_exponent = -16381;
  static constexpr int max_exponent = 16384;
  static constexpr T min() noexcept { return T::FromBits({orvanta::engine::kIntegerBit, 1}); }
  static constexpr T max() noexcept { return T::FromBits({~std::uint64_t{0}, 0x7FFE}); }
  static constexpr T lowest() noexcept { return -max(); }
  static constexpr T epsilon() noexcept {
    return T::FromBits({orvanta::engine::kIntegerBit, 16383 - 63});
  }
  static constexpr T denorm_min() noexcept { return T::FromBits({1, 0}); }
  static constexpr T infinity() noexcept {
    return T::FromBits({orvanta::engine::kIntegerBit, 0x7FFF});
  }
  static constexpr T quiet_NaN() noexcept {
    return T::FromBits({orvanta::engine::kIntegerBit | orvanta::engine::kQuietBit, 0x7FFF});
  }
  static constexpr T signaling_NaN() noexcept {
    return T::FromBits({orvanta::engine::kIntegerBit | (orvanta::engine::kQuietBit >> 1), 0x7FFF});
  }
};
