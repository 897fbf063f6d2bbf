// 128-bit products and quotients for the software arithmetic: with the compiler's unsigned
// __int128 where it has one and the processor multiplies and divides that wide, otherwise in
// 32-bit halves. Both forms are compiled wherever there is an __int128, so the portable one is
// tested against the other.
#pragma once

#include <cstdint>

namespace orvanta::engine::wide {

struct Wide {
  std::uint64_t High = 0;
  std::uint64_t Low = 0;
};

struct Division {
  std::uint64_t Quotient = 0;
  std::uint64_t Remainder = 0;
};

namespace portable {

constexpr Wide Multiply(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t a0 = a & 0xFFFFFFFF, a1 = a >> 32, b0 = b & 0xFFFFFFFF, b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFF) + (p10 & 0xFFFFFFFF);
  return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & 0xFFFFFFFF)};
}

// (high × 2^64 + low) ÷ divisor for a divisor with its top bit set and high < divisor: two
// quotient digits of 32 bits, each estimated from the leading digits and corrected at most twice.
constexpr Division Divide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
  constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
  const std::uint64_t d1 = divisor >> 32, d0 = divisor & 0xFFFFFFFF;
  const std::uint64_t n1 = low >> 32, n0 = low & 0xFFFFFFFF;
  auto digit = [&](std::uint64_t top, std::uint64_t next) {
    std::uint64_t q = top / d1, r = top - q * d1;
    while (q >= kBase || q * d0 > ((r << 32) | next)) {
      --q;
      r += d1;
      if (r >= kBase) break;
    }
    return q;
  };
  const std::uint64_t q1 = digit(high, n1);
  const std::uint64_t middle = (high << 32) + n1 - q1 * divisor;  // exact modulo 2^64
  const std::uint64_t q0 = digit(middle, n0);
  return {(q1 << 32) | q0, (middle << 32) + n0 - q0 * divisor};
}

}  // namespace portable

#if defined(__SIZEOF_INT128__)
namespace native {

__extension__ typedef unsigned __int128 U128;

constexpr Wide Multiply(std::uint64_t a, std::uint64_t b) {
  const U128 p = static_cast<U128>(a) * b;
  return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
}

constexpr Division Divide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
  const U128 n = (static_cast<U128>(high) << 64) | low;
  const auto q = static_cast<std::uint64_t>(n / divisor);
  return {q, low - q * divisor};
}

}  // namespace native
#endif

#if defined(__SIZEOF_INT128__) && !defined(__wasm__)
using native::Divide;
using native::Multiply;
#else
// WebAssembly multiplies and divides 64-bit integers and no wider: there an __int128 product or
// quotient is a call into the compiler's run-time library, whose general 128-bit division
// takes several times as long as the two 32-bit quotient digits.
using portable::Divide;
using portable::Multiply;
#endif

}  // namespace orvanta::engine::wide
