// The software arithmetic. Each operation unpacks its operands into sign, exponent and a
// significand with its integer bit set, works exactly on 128 bits (the bits beyond folded into
// a sticky bit), and rounds once through RoundToExtended. Infinities, NaNs and the encodings the
// x87 rejects (unnormals, pseudo-infinities, pseudo-NaNs) are handled first, as the x87 does.
#include <bit>

#include "orvanta/engine/soft_extended.h"
#include "wide.h"

namespace orvanta::engine {

constinit ORVANTA_SOFT_FLAGS_PER_THREAD std::uint16_t soft_detail::flags = 0;

namespace {

enum class Kind : std::uint8_t { Zero, Finite, Infinity, NaN, Unsupported };

// A finite value is Significand × 2^(Exponent − 63) with the significand's top bit set.
struct Unpacked {
  Kind Class = Kind::Zero;
  bool Negative = false;
  int Exponent = 0;
  std::uint64_t Significand = 0;
};

// Inline: each operation unpacks its operands, and a call costs about as much as the work.
inline Unpacked Unpack(ExtendedBits b) {
  Unpacked u;
  u.Negative = (b.SignExponent & kSignBit) != 0;
  const int biased = b.SignExponent & kMaxBiasedExponent;
  const std::uint64_t s = b.Significand;
  if (biased == kMaxBiasedExponent) {
    u.Class = (s & kIntegerBit) == 0 ? Kind::Unsupported
              : (s << 1) == 0        ? Kind::Infinity
                                     : Kind::NaN;
  } else if (biased != 0) {
    u.Class = (s & kIntegerBit) == 0 ? Kind::Unsupported : Kind::Finite;
    u.Exponent = biased - kExponentBias;
    u.Significand = s;
  } else if (s != 0) {  // subnormal, or a pseudo-denormal with the integer bit set
    const int shift = std::countl_zero(s);
    u.Class = Kind::Finite;
    u.Exponent = 1 - kExponentBias - shift;
    u.Significand = s << shift;
  }
  return u;
}

bool IsSignalling(ExtendedBits b) { return (b.Significand & kQuietBit) == 0; }
ExtendedBits Quiet(ExtendedBits b) { return {b.Significand | kQuietBit, b.SignExponent}; }

SoftExtended Result(ExtendedBits bits) { return SoftExtended::FromBits(bits); }
SoftExtended Invalid() {
  soft_detail::flags |= kInvalidFlag;
  return Result(kDefaultNaN);
}
SoftExtended Signed(bool negative, ExtendedBits magnitude) {
  return Result({magnitude.Significand,
                 static_cast<std::uint16_t>(magnitude.SignExponent | (negative ? kSignBit : 0))});
}
SoftExtended Infinity(bool negative) { return Signed(negative, {kIntegerBit, kMaxBiasedExponent}); }
SoftExtended Zero(bool negative) { return Signed(negative, {0, 0}); }

SoftExtended Rounded(bool negative, int exponent, std::uint64_t significand, std::uint64_t rest) {
  const RoundedBits r = RoundToExtended(negative, exponent, significand, rest);
  soft_detail::flags |= r.Flags;
  return Result(r.Bits);
}

// The NaN result of an operation with at least one NaN operand: a signalling operand raises
// the invalid flag; of two NaNs, a quiet one wins over a signalling one, otherwise the larger
// significand, and of equal significands the positive one.
SoftExtended PropagateNaN(ExtendedBits a, const Unpacked& ua, ExtendedBits b, const Unpacked& ub) {
  const bool aNaN = ua.Class == Kind::NaN, bNaN = ub.Class == Kind::NaN;
  const bool aSignalling = aNaN && IsSignalling(a), bSignalling = bNaN && IsSignalling(b);
  if (aSignalling || bSignalling) soft_detail::flags |= kInvalidFlag;
  if (!aNaN) return Result(Quiet(b));
  if (!bNaN) return Result(Quiet(a));
  if (aSignalling != bSignalling) return Result(Quiet(aSignalling ? b : a));
  if (a.Significand != b.Significand) return Result(Quiet(a.Significand > b.Significand ? a : b));
  return Result(Quiet(a.SignExponent < b.SignExponent ? a : b));
}

// Shared head of the two-operand operations: the result when an operand is not a number.
bool NotANumberResult(ExtendedBits a, const Unpacked& ua, ExtendedBits b, const Unpacked& ub,
                      SoftExtended& result) {
  if (ua.Class == Kind::Unsupported || ub.Class == Kind::Unsupported) {
    result = Invalid();
    return true;
  }
  if (ua.Class == Kind::NaN || ub.Class == Kind::NaN) {
    result = PropagateNaN(a, ua, b, ub);
    return true;
  }
  return false;
}

// (high, low) shifted right by n, the bits shifted out folded into the lowest bit.
wide::Wide ShiftRightSticky(wide::Wide v, int n) {
  if (n == 0) return v;
  if (n < 64) {
    return {v.High >> n, (v.High << (64 - n)) | (v.Low >> n) | ((v.Low << (64 - n)) != 0 ? 1 : 0)};
  }
  if (n < 128) {
    const std::uint64_t lost = (n == 64 ? 0 : v.High << (128 - n)) | v.Low;
    return {0, (v.High >> (n - 64)) | (lost != 0 ? 1 : 0)};
  }
  return {0, (v.High | v.Low) != 0 ? 1u : 0u};
}

SoftExtended AddMagnitudes(ExtendedBits a, ExtendedBits b, bool negateB) {
  Unpacked ua = Unpack(a), ub = Unpack(b);
  SoftExtended special;
  if (NotANumberResult(a, ua, b, ub, special)) return special;
  ub.Negative = ub.Negative != negateB;
  if (ua.Class == Kind::Infinity) {
    if (ub.Class == Kind::Infinity && ua.Negative != ub.Negative) return Invalid();
    return Infinity(ua.Negative);
  }
  if (ub.Class == Kind::Infinity) return Infinity(ub.Negative);
  if (ua.Class == Kind::Zero && ub.Class == Kind::Zero) return Zero(ua.Negative && ub.Negative);
  if (ub.Class == Kind::Zero) return Rounded(ua.Negative, ua.Exponent, ua.Significand, 0);
  if (ua.Class == Kind::Zero) return Rounded(ub.Negative, ub.Exponent, ub.Significand, 0);

  if (ua.Exponent < ub.Exponent ||
      (ua.Exponent == ub.Exponent && ua.Significand < ub.Significand)) {
    std::swap(ua, ub);
  }
  const wide::Wide x{ua.Significand, 0};
  const wide::Wide y =
      ShiftRightSticky({ub.Significand, 0}, std::min(ua.Exponent - ub.Exponent, 128));
  if (ua.Negative == ub.Negative) {
    const std::uint64_t low = x.Low + y.Low;
    const std::uint64_t carryLow = low < x.Low ? 1 : 0;
    const std::uint64_t high = x.High + y.High + carryLow;
    const bool carry = high < x.High || (high == x.High && carryLow != 0);
    if (!carry) return Rounded(ua.Negative, ua.Exponent, high, low);
    return Rounded(ua.Negative, ua.Exponent + 1, kIntegerBit | (high >> 1),
                   (high << 63) | (low >> 1) | (low & 1));
  }
  // |x| ≥ |y|: the difference is exact but for the sticky bit, which only a shift of two or
  // more sets, and then at most one bit of cancellation follows.
  const std::uint64_t low = x.Low - y.Low;
  std::uint64_t high = x.High - y.High - (x.Low < y.Low ? 1 : 0);
  if (high == 0 && low == 0) return Zero(false);
  std::uint64_t rest = low;
  int exponent = ua.Exponent;
  if (high == 0) {
    high = rest;
    rest = 0;
    exponent -= 64;
  }
  if (const int shift = std::countl_zero(high); shift != 0) {
    high = (high << shift) | (rest >> (64 - shift));
    rest <<= shift;
    exponent -= shift;
  }
  return Rounded(ua.Negative, exponent, high, rest);
}

}  // namespace

SoftExtended operator+(SoftExtended a, SoftExtended b) {
  return AddMagnitudes(a.Bits(), b.Bits(), false);
}
SoftExtended operator-(SoftExtended a, SoftExtended b) {
  return AddMagnitudes(a.Bits(), b.Bits(), true);
}

namespace {

// The product and the quotient of two finite nonzero numbers.
SoftExtended MultiplyFinite(const Unpacked& ua, const Unpacked& ub) {
  const bool negative = ua.Negative != ub.Negative;
  const wide::Wide p = wide::Multiply(ua.Significand, ub.Significand);
  const int exponent = ua.Exponent + ub.Exponent;
  if (p.High & kIntegerBit) return Rounded(negative, exponent + 1, p.High, p.Low);
  return Rounded(negative, exponent, (p.High << 1) | (p.Low >> 63), p.Low << 1);
}

SoftExtended DivideFinite(const Unpacked& ua, const Unpacked& ub) {
  const bool negative = ua.Negative != ub.Negative;
  // x/y = (x·2^64 / y) / 2^64 with both significands in [2^63, 2^64): the quotient has 65 bits
  // when x ≥ y (its leading 1 is taken out first), else 64, and the remainder gives the rest.
  const std::uint64_t x = ua.Significand, y = ub.Significand;
  const int exponent = ua.Exponent - ub.Exponent;
  if (x >= y) {
    const wide::Division d = wide::Divide(x - y, 0, y);
    return Rounded(negative, exponent, kIntegerBit | (d.Quotient >> 1),
                   (d.Quotient << 63) | (d.Remainder != 0 ? 1 : 0));
  }
  const wide::Division d = wide::Divide(x, 0, y);
  // The next quotient bit is 1 when twice the remainder reaches y.
  const bool half = d.Remainder >= y - d.Remainder;
  const std::uint64_t left = half ? d.Remainder - (y - d.Remainder) : d.Remainder;
  return Rounded(negative, exponent - 1, d.Quotient,
                 (half ? kIntegerBit : 0) | (left != 0 ? 1 : 0));
}

}  // namespace

// Two finite nonzero operands, as nearly every operation of a conversion has, come first: they
// need none of the cases of the special values.
SoftExtended operator*(SoftExtended a, SoftExtended b) {
  const Unpacked ua = Unpack(a.Bits()), ub = Unpack(b.Bits());
  if (ua.Class == Kind::Finite && ub.Class == Kind::Finite) return MultiplyFinite(ua, ub);
  SoftExtended special;
  if (NotANumberResult(a.Bits(), ua, b.Bits(), ub, special)) return special;
  const bool negative = ua.Negative != ub.Negative;
  if (ua.Class == Kind::Infinity || ub.Class == Kind::Infinity) {
    if (ua.Class == Kind::Zero || ub.Class == Kind::Zero) return Invalid();
    return Infinity(negative);
  }
  return Zero(negative);
}

SoftExtended operator/(SoftExtended a, SoftExtended b) {
  const Unpacked ua = Unpack(a.Bits()), ub = Unpack(b.Bits());
  if (ua.Class == Kind::Finite && ub.Class == Kind::Finite) return DivideFinite(ua, ub);
  SoftExtended special;
  if (NotANumberResult(a.Bits(), ua, b.Bits(), ub, special)) return special;
  const bool negative = ua.Negative != ub.Negative;
  if (ua.Class == Kind::Infinity) {
    if (ub.Class == Kind::Infinity) return Invalid();
    return Infinity(negative);
  }
  if (ub.Class == Kind::Infinity) return Zero(negative);
  if (ub.Class == Kind::Zero) {
    if (ua.Class == Kind::Zero) return Invalid();
    soft_detail::flags |= kZeroDivideFlag;
    return Infinity(negative);
  }
  return Zero(negative);
}

namespace {

// The integer nearest a finite magnitude below 2^64 (ties to even), or false when it is 2^64 or
// more.
bool NearestInteger(const Unpacked& u, std::uint64_t& integer) {
  if (u.Class == Kind::Zero || u.Exponent < -1) {
    integer = 0;
  } else if (u.Exponent == -1) {
    integer = u.Significand == kIntegerBit ? 0 : 1;  // exactly one half goes to the even 0
  } else if (u.Exponent >= 63) {
    if (u.Exponent > 63) return false;
    integer = u.Significand;
  } else {
    const int fractionBits = 63 - u.Exponent;
    integer = u.Significand >> fractionBits;
    const std::uint64_t fraction = u.Significand << (64 - fractionBits);
    if (fraction > kIntegerBit || (fraction == kIntegerBit && (integer & 1) != 0)) ++integer;
  }
  return true;
}

}  // namespace

SoftExtended RoundToInteger(SoftExtended a) {
  const Unpacked u = Unpack(a.Bits());
  switch (u.Class) {
    case Kind::Unsupported: return Invalid();
    case Kind::NaN:
      if (IsSignalling(a.Bits())) soft_detail::flags |= kInvalidFlag;
      return Result(Quiet(a.Bits()));
    case Kind::Infinity:
    case Kind::Zero: return a;
    case Kind::Finite: break;
  }
  if (u.Exponent >= 63) return a;
  std::uint64_t integer = 0;
  NearestInteger(u, integer);
  return SoftExtended::FromUint64(integer, u.Negative);
}

std::int64_t ToInt64(SoftExtended a) {
  constexpr auto kIndefinite = std::numeric_limits<std::int64_t>::min();
  const Unpacked u = Unpack(a.Bits());
  std::uint64_t integer = 0;
  if ((u.Class != Kind::Finite && u.Class != Kind::Zero) || !NearestInteger(u, integer) ||
      integer > (u.Negative ? kIntegerBit : kIntegerBit - 1)) {
    soft_detail::flags |= kInvalidFlag;
    return kIndefinite;
  }
  return u.Negative ? static_cast<std::int64_t>(~integer + 1) : static_cast<std::int64_t>(integer);
}

namespace {

enum class Order : std::uint8_t { Less, Equal, Greater, Unordered };

Order Compare(SoftExtended a, SoftExtended b) {
  const Unpacked ua = Unpack(a.Bits()), ub = Unpack(b.Bits());
  if (ua.Class == Kind::Unsupported || ub.Class == Kind::Unsupported ||
      (ua.Class == Kind::NaN && IsSignalling(a.Bits())) ||
      (ub.Class == Kind::NaN && IsSignalling(b.Bits()))) {
    soft_detail::flags |= kInvalidFlag;
    return Order::Unordered;
  }
  if (ua.Class == Kind::NaN || ub.Class == Kind::NaN) return Order::Unordered;
  // Magnitudes as one ordered key: zero, then the finite values, then infinity.
  auto rank = [](const Unpacked& u) {
    return u.Class == Kind::Zero ? 0 : u.Class == Kind::Finite ? 1 : 2;
  };
  const bool aZero = ua.Class == Kind::Zero, bZero = ub.Class == Kind::Zero;
  if (aZero && bZero) return Order::Equal;
  const bool aNegative = ua.Negative && !aZero, bNegative = ub.Negative && !bZero;
  if (aNegative != bNegative) return aNegative ? Order::Less : Order::Greater;
  Order magnitude = Order::Equal;
  if (rank(ua) != rank(ub)) {
    magnitude = rank(ua) < rank(ub) ? Order::Less : Order::Greater;
  } else if (ua.Class == Kind::Finite) {
    if (ua.Exponent != ub.Exponent) {
      magnitude = ua.Exponent < ub.Exponent ? Order::Less : Order::Greater;
    } else if (ua.Significand != ub.Significand) {
      magnitude = ua.Significand < ub.Significand ? Order::Less : Order::Greater;
    }
  }
  if (!aNegative || magnitude == Order::Equal) return magnitude;
  return magnitude == Order::Less ? Order::Greater : Order::Less;
}

}  // namespace

bool operator==(SoftExtended a, SoftExtended b) { return Compare(a, b) == Order::Equal; }
bool operator<(SoftExtended a, SoftExtended b) { return Compare(a, b) == Order::Less; }
bool operator<=(SoftExtended a, SoftExtended b) {
  const Order o = Compare(a, b);
  return o == Order::Less || o == Order::Equal;
}

}  // namespace orvanta::engine
