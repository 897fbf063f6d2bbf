// The extended format on the x87 unit: long double as GCC and Clang give it on x86 and x86-64,
// with the unit's status word as the error flags. Available only where that unit exists.
#pragma once

#include <cfloat>
#include <cstdint>
#include <cstring>
#include <limits>

#include "orvanta/engine/extended_bits.h"

#if defined(__i386__) || defined(__x86_64__)
#define ORVANTA_HAS_X87 1
static_assert(LDBL_MANT_DIG == 64, "long double is the x87 80-bit extended format here");

namespace orvanta::engine {

namespace x87 {

// The control word the arithmetic needs: all exceptions masked, 64-bit precision (PC = 11),
// round to nearest (RC = 00). The mask compares the bits that matter.
inline constexpr std::uint16_t kControlWord = 0x037F;
inline constexpr std::uint16_t kControlMask = 0x0F3F;
inline constexpr std::uint16_t kAllFlags = 0x3F;

// Each access is a volatile asm with a memory clobber, which keeps it in program order with the
// others and with the Settle() barriers around the operations it guards.
inline void SetControlWord(std::uint16_t cw) { asm volatile("fldcw %0" : : "m"(cw) : "memory"); }
inline std::uint16_t ControlWord() {
  std::uint16_t cw;
  asm volatile("fnstcw %0" : "=m"(cw) : : "memory");
  return cw;
}
inline std::uint16_t Status() {
  std::uint16_t sw;
  asm volatile("fnstsw %0" : "=m"(sw) : : "memory");
  return sw;
}
inline void ClearFlags() { asm volatile("fnclex" : : : "memory"); }
// Puts the six exception flags back to the given state; the rest of the environment is kept.
void RestoreFlags(std::uint16_t flags);

}  // namespace x87

class X87Extended {
public:
  using FlagState = std::uint16_t;

  constexpr X87Extended() = default;
  constexpr X87Extended(int value) : value_(value) {}  // NOLINT: exact
  constexpr explicit X87Extended(long double value) : value_(value) {}
  // A long double goes in only explicitly, never by way of int.
  X87Extended(double) = delete;

  static X87Extended FromBits(ExtendedBits bits) {
    X87Extended x;
    std::memcpy(&x.value_, &bits.Significand, sizeof bits.Significand);
    std::memcpy(reinterpret_cast<char*>(&x.value_) + 8, &bits.SignExponent,
                sizeof bits.SignExponent);
    return x;
  }
  static constexpr X87Extended FromUint64(std::uint64_t magnitude, bool negative = false) {
    const auto x = static_cast<long double>(magnitude);
    return X87Extended(negative ? -x : x);
  }
  static constexpr X87Extended FromInt64(std::int64_t value) {
    return X87Extended(static_cast<long double>(value));
  }

  ExtendedBits Bits() const {
    ExtendedBits b;
    std::memcpy(&b.Significand, &value_, sizeof b.Significand);
    std::memcpy(&b.SignExponent, reinterpret_cast<const char*>(&value_) + 8, sizeof b.SignExponent);
    return b;
  }
  bool SignBit() const { return (Bits().SignExponent & kSignBit) != 0; }
  constexpr long double Native() const { return value_; }

  friend constexpr X87Extended operator+(X87Extended a, X87Extended b) {
    return X87Extended(a.value_ + b.value_);
  }
  friend constexpr X87Extended operator-(X87Extended a, X87Extended b) {
    return X87Extended(a.value_ - b.value_);
  }
  friend constexpr X87Extended operator*(X87Extended a, X87Extended b) {
    return X87Extended(a.value_ * b.value_);
  }
  friend constexpr X87Extended operator/(X87Extended a, X87Extended b) {
    return X87Extended(a.value_ / b.value_);
  }
  constexpr X87Extended& operator+=(X87Extended b) { return *this = *this + b; }
  constexpr X87Extended& operator-=(X87Extended b) { return *this = *this - b; }
  constexpr X87Extended& operator*=(X87Extended b) { return *this = *this * b; }
  constexpr X87Extended& operator/=(X87Extended b) { return *this = *this / b; }
  friend constexpr X87Extended operator-(X87Extended a) { return X87Extended(-a.value_); }
  friend X87Extended Abs(X87Extended a) {
    asm("fabs" : "+t"(a.value_));
    return a;
  }

  // True for the two infinities only; a comparison in the registers.
  friend bool IsInfinite(X87Extended a) { return __builtin_isinf(a.value_); }

  friend X87Extended RoundToInteger(X87Extended a) {
    asm volatile("frndint" : "+t"(a.value_));
    return a;
  }
  friend std::int64_t ToInt64(X87Extended a) {
    std::int64_t r;
    asm volatile("fistpll %0" : "=m"(r) : "t"(a.value_) : "st");
    return r;
  }

  friend bool operator==(X87Extended a, X87Extended b) { return a.value_ == b.value_; }
  friend bool operator<(X87Extended a, X87Extended b) {
    return __builtin_isless(a.value_, b.value_);
  }
  friend bool operator<=(X87Extended a, X87Extended b) {
    return __builtin_islessequal(a.value_, b.value_);
  }
  friend bool operator>(X87Extended a, X87Extended b) {
    return __builtin_isgreater(a.value_, b.value_);
  }
  friend bool operator>=(X87Extended a, X87Extended b) {
    return __builtin_isgreaterequal(a.value_, b.value_);
  }

  static void ClearFlags() { x87::ClearFlags(); }
  static std::uint16_t Flags() { return x87::Status() & kErrorFlags; }
  static FlagState SaveFlags() { return x87::Status() & x87::kAllFlags; }
  static void RestoreFlags(FlagState state) {
    if ((x87::Status() & x87::kAllFlags) == state) return;
    if (state == 0) {
      x87::ClearFlags();
    } else {
      x87::RestoreFlags(state);
    }
  }
  // Makes the value opaque at this point of the program: the compiler can neither fold the
  // operation that produced it nor move that operation across a neighbouring flag access. The
  // value stays in the top register; through memory it would cost an 80-bit store and load.
  static void Settle(X87Extended& x) { asm volatile("" : "+t"(x.value_) : : "memory"); }

private:
  long double value_ = 0;
};

namespace x87_literals {
// 0.45359237_x: the extended number nearest the literal, as the compiler rounds it.
consteval X87Extended operator""_x(long double value) { return X87Extended(value); }
consteval X87Extended operator""_x(unsigned long long value) {
  return X87Extended(static_cast<long double>(value));
}
}  // namespace x87_literals

}  // namespace orvanta::engine

template <>
class std::numeric_limits<orvanta::engine::X87Extended> {
  using T = orvanta::engine::X87Extended;
  using L = std::numeric_limits<long double>;

public:
  static constexpr bool is_specialized = true;
  static constexpr bool is_signed = true;
  static constexpr bool has_infinity = true;
  static constexpr bool has_quiet_NaN = true;
  static constexpr bool has_signaling_NaN = true;
  static constexpr int digits = L::digits;
  static constexpr int radix = 2;
  static constexpr int min_exponent = L::min_exponent;
  static constexpr int max_exponent = L::max_exponent;
  static constexpr T min() noexcept { return T(L::min()); }
  static constexpr T max() noexcept { return T(L::max()); }
  static constexpr T lowest() noexcept { return T(L::lowest()); }
  static constexpr T epsilon() noexcept { return T(L::epsilon()); }
  static constexpr T denorm_min() noexcept { return T(L::denorm_min()); }
  static constexpr T infinity() noexcept { return T(L::infinity()); }
  static constexpr T quiet_NaN() noexcept { return T(L::quiet_NaN()); }
  static constexpr T signaling_NaN() noexcept { return T(L::signaling_NaN()); }
};

#endif
