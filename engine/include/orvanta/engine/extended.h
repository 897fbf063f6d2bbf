// The extended number of every value, constant and intermediate result, and the arithmetic
// environment it is computed in: 64-bit significand, round to nearest (ties to even), with
// overflow, invalid operation and division by zero reported as exceptions.
#pragma once

#include <cfloat>
#include <stdexcept>
#include <string>

#if !defined(__i386__) && !defined(__x86_64__)
#error "Orvanta needs the x87 80-bit extended format (GCC or Clang on x86 or x86-64)"
#endif
static_assert(LDBL_MANT_DIG == 64, "Orvanta needs a long double with a 64-bit significand");

namespace orvanta::engine {

using Extended = long double;

// Arithmetic errors, detected through the floating-point status flags after each operation.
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

// Sets precision and rounding of the x87 unit, with every exception masked: errors are read
// from the status flags, never delivered as signals. Call once at start, before any conversion.
void InitArithmetic();

// True when the control word is the one InitArithmetic sets.
bool ArithmeticIsInitialised();

// Checked operations: each rounds its result to the extended format and throws EOverflow,
// EInvalidOp or EZeroDivide when the operation raised that condition. Underflow and inexact
// results pass silently. The operands are opaque to the optimiser, so nothing is folded at
// compile time or moved across the flag check.
Extended CheckedMultiply(Extended a, Extended b);
Extended CheckedDivide(Extended a, Extended b);
Extended CheckedAdd(Extended a, Extended b);
Extended CheckedSubtract(Extended a, Extended b);

}  // namespace orvanta::engine
