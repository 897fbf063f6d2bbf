// The arithmetic environment and the checked operations.
#include "orvanta/engine/extended.h"

#include <cfenv>

#include "checked.h"

// Both implementations, whichever is in use: InitArithmetic sets up the x87 unit wherever
// there is one and clears the software flags too.
#include "orvanta/engine/extended_bits.h"
#include "orvanta/engine/soft_extended.h"
#include "orvanta/engine/x87_extended.h"

namespace orvanta::engine {

#if defined(ORVANTA_HAS_X87)
void x87::RestoreFlags(std::uint16_t flags) {
  // The 28-byte protected-mode environment image; the status word is its third 16-bit field.
  struct {
    std::uint16_t words[14];
  } env;
  asm volatile("fnstenv %0" : "=m"(env) : : "memory");
  env.words[2] = static_cast<std::uint16_t>((env.words[2] & ~kAllFlags) | (flags & kAllFlags));
  asm volatile("fldenv %0" : : "m"(env) : "memory");
}
#endif

const char* ExtendedImplementation() {
#if defined(ORVANTA_EXTENDED_X87)
  return "x87";
#else
  return "soft";
#endif
}

void ThrowOnErrorFlags(std::uint16_t flags) {
  if (flags & kInvalidFlag) throw EInvalidOp();
  if (flags & kZeroDivideFlag) throw EZeroDivide();
  if (flags & kOverflowFlag) throw EOverflow();
}

void InitArithmetic() {
#if defined(ORVANTA_HAS_X87)
  x87::SetControlWord(x87::kControlWord);
  x87::ClearFlags();
#endif
  std::fesetround(FE_TONEAREST);  // the unit of double arithmetic, for whatever there is of it
  SoftExtended::ClearFlags();
}

bool ArithmeticIsInitialised() {
#if defined(ORVANTA_EXTENDED_X87)
  return (x87::ControlWord() & x87::kControlMask) == (x87::kControlWord & x87::kControlMask);
#else
  return true;
#endif
}

Extended CheckedMultiply(Extended a, Extended b) { return checked::Multiply(a, b); }
Extended CheckedDivide(Extended a, Extended b) { return checked::Divide(a, b); }
Extended CheckedAdd(Extended a, Extended b) { return checked::Add(a, b); }
Extended CheckedSubtract(Extended a, Extended b) { return checked::Subtract(a, b); }

}  // namespace orvanta::engine
