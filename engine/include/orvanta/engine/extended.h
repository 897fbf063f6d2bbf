// The extended number of every value, constant and intermediate result, and the arithmetic
// environment it is computed in: 64-bit significand, round to nearest (ties to even), with
// overflow, invalid operation and division by zero reported as exceptions.
//
// Extended is one of two implementations of the same 80-bit format, chosen when the build is
// configured (ORVANTA_EXTENDED): X87Extended, the x87 unit's own arithmetic, or SoftExtended,
// the same arithmetic in software for targets without that unit. Both give the same bits for
// every operation. Constants are written as literals with the _x suffix (using namespace
// literals), each the extended number nearest its decimal text.
#pragma once

#include <cstdint>
#include <stdexcept>

#if defined(ORVANTA_EXTENDED_SOFT) == defined(ORVANTA_EXTENDED_X87)
#error "configure the engine with exactly one of ORVANTA_EXTENDED_SOFT and ORVANTA_EXTENDED_X87"
#endif

// Only the implementation in use; a source that needs the other one as well includes it itself.
#if defined(ORVANTA_EXTENDED_SOFT)
#include "orvanta/engine/soft_extended.h"
#else
#include "orvanta/engine/x87_extended.h"
#if !defined(ORVANTA_HAS_X87)
#error "the x87 arithmetic needs an x86 or x86-64 target"
#endif
#endif

namespace orvanta::engine {

#if defined(ORVANTA_EXTENDED_SOFT)
using Extended = SoftExtended;
namespace literals {
using namespace soft_literals;
}
#else
using Extended = X87Extended;
namespace literals {
using namespace x87_literals;
}
#endif

// The name of the implementation in use: "x87" or "soft".
const char* ExtendedImplementation();

// Arithmetic errors, detected through the error flags after each operation.
class EMathError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};
class EOverflow : public EMathError {
public:
  EOverflow() : EMathError("Floating point overflow") {}
};
class EInvalidOp : public EMathError {
public:
  EInvalidOp() : EMathError("Invalid floating point operation") {}
};
class EZeroDivide : public EMathError {
public:
  EZeroDivide() : EMathError("Floating point division by zero") {}
};

// Throws the error for the first condition in the flags: invalid, zero divide, overflow.
void ThrowOnErrorFlags(std::uint16_t flags);

// On the x87, sets precision and rounding with every exception masked: errors are read from the
// status flags, never delivered as signals. Call once at start, before any conversion.
void InitArithmetic();

// True when the control word is the one InitArithmetic sets (always, in software).
bool ArithmeticIsInitialised();

// Held while the engine computes: when the x87 control word is not the engine's (another
// library may have changed it, and some systems start threads with 53-bit precision), sets the
// engine's and puts the caller's back at the end.
class ArithmeticScope {
public:
  ArithmeticScope();
  ~ArithmeticScope();
  ArithmeticScope(const ArithmeticScope&) = delete;
  ArithmeticScope& operator=(const ArithmeticScope&) = delete;

private:
#if defined(ORVANTA_EXTENDED_X87)
  std::uint16_t saved_;
  bool changed_ = false;
#endif
};

#if defined(ORVANTA_EXTENDED_X87)
inline ArithmeticScope::ArithmeticScope() : saved_(x87::ControlWord()) {
  if ((saved_ & x87::kControlMask) != (x87::kControlWord & x87::kControlMask)) {
    changed_ = true;
    x87::SetControlWord(x87::kControlWord);
  }
}
inline ArithmeticScope::~ArithmeticScope() {
  if (changed_) x87::SetControlWord(saved_);
}
#else
inline ArithmeticScope::ArithmeticScope() = default;
inline ArithmeticScope::~ArithmeticScope() = default;
#endif

// Checked operations: each rounds its result to the extended format and throws EOverflow,
// EInvalidOp or EZeroDivide when the operation raised that condition. Underflow and inexact
// results pass silently. The operands are opaque to the optimiser, so nothing is folded at
// compile time or moved across the flag check.
Extended CheckedMultiply(Extended a, Extended b);
Extended CheckedDivide(Extended a, Extended b);
Extended CheckedAdd(Extended a, Extended b);
Extended CheckedSubtract(Extended a, Extended b);

}  // namespace orvanta::engine
