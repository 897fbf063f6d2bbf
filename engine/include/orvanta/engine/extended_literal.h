// The extended number nearest a literal's text, worked out with exact integers so that it is
// the same on every compiler and target: decimal (digits, optional point, optional e exponent)
// or hexadecimal (0x digits, optional point, optional p exponent). Usable at compile time, which
// is how the constants are made, and at run time.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "orvanta/engine/extended_bits.h"

namespace orvanta::engine {
namespace literal_detail {

// A natural number in 32-bit limbs, least significant first; large enough for 5^5000 with the
// quotient bits the division below shifts in.
class BigNatural {
public:
  static constexpr int kCapacity = 560;

  constexpr bool IsZero() const { return size_ == 0; }
  constexpr int BitLength() const {
    return size_ == 0 ? 0 : 32 * (size_ - 1) + std::bit_width(limbs_[size_ - 1]);
  }
  constexpr bool Bit(int i) const {
    return i >= 0 && i < 32 * size_ && ((limbs_[i / 32] >> (i % 32)) & 1) != 0;
  }
  // The 64 bits from bit `low` upwards; positions below 0 read as zero.
  constexpr std::uint64_t Bits64(int low) const {
    std::uint64_t v = 0;
    for (int i = 63; i >= 0; --i) v = (v << 1) | (Bit(low + i) ? 1 : 0);
    return v;
  }
  constexpr bool AnyBitBelow(int bit) const {
    for (int i = 0; i < size_ && 32 * i < bit; ++i) {
      const int n = bit - 32 * i;
      const std::uint32_t mask = n >= 32 ? ~std::uint32_t{0} : (std::uint32_t{1} << n) - 1;
      if ((limbs_[i] & mask) != 0) return true;
    }
    return false;
  }

  // this × factor + addend
  constexpr void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (int i = 0; i < size_; ++i) {
      const std::uint64_t t = std::uint64_t{limbs_[i]} * factor + carry;
      limbs_[i] = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
    if (carry != 0) Push(static_cast<std::uint32_t>(carry));
  }
  constexpr void MultiplyByPowerOfFive(int n) {
    constexpr std::uint32_t kFiveTo13 = 1220703125;
    for (; n >= 13; n -= 13) MultiplyAdd(kFiveTo13, 0);
    std::uint32_t rest = 1;
    for (; n > 0; --n) rest *= 5;
    MultiplyAdd(rest, 0);
  }
  constexpr void ShiftLeft(int bits) {
    if (size_ == 0 || bits <= 0) return;
    const int limbs = bits / 32, within = bits % 32;
    const int top = size_ - 1 + limbs + 1;
    if (top >= kCapacity) throw std::length_error("literal too large");
    limbs_[top] = 0;
    for (int i = size_ - 1; i >= 0; --i) {
      const std::uint64_t wide = std::uint64_t{limbs_[i]} << within;
      limbs_[i + limbs + 1] |= static_cast<std::uint32_t>(wide >> 32);
      limbs_[i + limbs] = static_cast<std::uint32_t>(wide);
    }
    for (int i = 0; i < limbs; ++i) limbs_[i] = 0;
    size_ = top + 1;
    Trim();
  }
  constexpr void ShiftRight(int bits) {
    if (bits <= 0) return;
    const int limbs = bits / 32, within = bits % 32;
    if (limbs >= size_) {
      *this = BigNatural();
      return;
    }
    for (int i = 0; i + limbs < size_; ++i) {
      std::uint64_t wide = limbs_[i + limbs];
      if (i + limbs + 1 < size_) wide |= std::uint64_t{limbs_[i + limbs + 1]} << 32;
      limbs_[i] = static_cast<std::uint32_t>(wide >> within);
    }
    for (int i = size_ - limbs; i < size_; ++i) limbs_[i] = 0;
    size_ -= limbs;
    Trim();
  }
  constexpr void SetLowestBit() {
    if (size_ == 0) Push(0);
    limbs_[0] |= 1;
  }
  constexpr bool operator>=(const BigNatural& other) const {
    if (size_ != other.size_) return size_ > other.size_;
    for (int i = size_ - 1; i >= 0; --i) {
      if (limbs_[i] != other.limbs_[i]) return limbs_[i] > other.limbs_[i];
    }
    return true;
  }
  // this − other, with this ≥ other
  constexpr void Subtract(const BigNatural& other) {
    std::int64_t borrow = 0;
    for (int i = 0; i < size_; ++i) {
      std::int64_t t = std::int64_t{limbs_[i]} - (i < other.size_ ? other.limbs_[i] : 0) - borrow;
      borrow = t < 0 ? 1 : 0;
      limbs_[i] = static_cast<std::uint32_t>(t + (borrow << 32));
    }
    Trim();
  }

private:
  constexpr void Push(std::uint32_t limb) {
    if (size_ >= kCapacity) throw std::length_error("literal too large");
    limbs_[size_++] = limb;
  }
  constexpr void Trim() {
    while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
  }
  std::array<std::uint32_t, kCapacity> limbs_{};
  int size_ = 0;
};

// n × 2^binaryExponent (+ a little more when sticky), rounded once.
constexpr ExtendedBits Round(const BigNatural& n, int binaryExponent, bool sticky) {
  const int length = n.BitLength();
  const int low = length - 64;
  const std::uint64_t significand = n.Bits64(low);
  std::uint64_t rest = n.Bits64(low - 64);
  if (sticky || n.AnyBitBelow(low - 64)) rest |= 1;
  const RoundedBits r = RoundToExtended(false, length - 1 + binaryExponent, significand, rest);
  if (r.Flags & kOverflowFlag) throw std::out_of_range("literal beyond the extended range");
  return r.Bits;
}

constexpr int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace literal_detail

// Throws std::invalid_argument for text that is not such a literal, std::out_of_range for one
// beyond the largest finite value; below the smallest subnormal it gives zero.
constexpr ExtendedBits LiteralBits(std::string_view text) {
  using literal_detail::BigNatural;
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  const int base = hex ? 16 : 10;
  std::size_t i = hex ? 2 : 0;
  BigNatural n;
  int significantDigits = 0;
  long long scale = 0;  // decimal: power of ten; hexadecimal: power of two
  bool point = false, anyDigit = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    const int d = literal_detail::HexDigit(c);
    if (d < 0 || d >= base) break;
    anyDigit = true;
    if (d != 0 || !n.IsZero()) {
      if (++significantDigits > 120) throw std::invalid_argument("literal has too many digits");
      n.MultiplyAdd(static_cast<std::uint32_t>(base), static_cast<std::uint32_t>(d));
    }
    if (point) scale -= hex ? 4 : 1;
  }
  if (!anyDigit) throw std::invalid_argument("literal without digits");
  if (i < text.size() &&
      (hex ? (text[i] == 'p' || text[i] == 'P') : (text[i] == 'e' || text[i] == 'E'))) {
    ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    long long exponent = 0;
    const std::size_t first = i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      if (exponent < 1'000'000) exponent = exponent * 10 + (text[i] - '0');
    }
    if (i == first) throw std::invalid_argument("literal exponent without digits");
    scale += negative ? -exponent : exponent;
  }
  if (i != text.size()) throw std::invalid_argument("literal with trailing characters");
  if (n.IsZero()) return {};

  if (hex) {
    const long long top = n.BitLength() + scale;
    if (top > 16384 + 1) throw std::out_of_range("literal beyond the extended range");
    if (top < -16446 - 1) return {};
    return literal_detail::Round(n, static_cast<int>(scale), false);
  }
  // The value lies in [10^(top − 1), 10^top).
  const long long top = significantDigits + scale;
  if (top > 4933) throw std::out_of_range("literal beyond the extended range");
  if (top < -4951) return {};  // below half the smallest subnormal
  if (scale >= 0) {
    n.MultiplyByPowerOfFive(static_cast<int>(scale));
    return literal_detail::Round(n, static_cast<int>(scale), false);
  }
  // n / 10^k = (n × 2^s / 5^k) × 2^(−s−k), with s chosen so that the quotient has at least 66
  // bits; restoring division, starting from the leading bits that are still below the divisor.
  const int k = static_cast<int>(-scale);
  BigNatural divisor;
  divisor.MultiplyAdd(1, 1);
  divisor.MultiplyByPowerOfFive(k);
  const int divisorBits = divisor.BitLength(), nBits = n.BitLength();
  const int s = divisorBits - nBits + 66 > 0 ? divisorBits - nBits + 66 : 0;
  const int totalBits = nBits + s;
  const int head = divisorBits - 1;  // these leading bits form a remainder below the divisor
  BigNatural remainder = n;
  if (head >= nBits) {
    remainder.ShiftLeft(head - nBits);
  } else {
    remainder.ShiftRight(nBits - head);
  }
  BigNatural quotient;
  for (int bit = totalBits - head - 1; bit >= 0; --bit) {
    remainder.ShiftLeft(1);
    if (bit >= s && n.Bit(bit - s)) remainder.SetLowestBit();
    quotient.ShiftLeft(1);
    if (remainder >= divisor) {
      remainder.Subtract(divisor);
      quotient.SetLowestBit();
    }
  }
  return literal_detail::Round(quotient, -s - k, !remainder.IsZero());
}

}  // namespace orvanta::engine
