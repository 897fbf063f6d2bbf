// The arithmetic environment and the checked operations.
#include "orvanta/engine/extended.h"

#include <cfenv>

#include "x87.h"

namespace orvanta::engine {

namespace x87 {

void RestoreFlags(std::uint16_t flags) {
  // The 28-byte protected-mode environment image; the status word is its third 16-bit field.
  struct {
    std::uint16_t words[14];
  } env;
  asm volatile("fnstenv %0" : "=m"(env) : : "memory");
  env.words[2] = static_cast<std::uint16_t>((env.words[2] & ~kAllFlags) | (flags & kAllFlags));
  asm volatile("fldenv %0" : : "m"(env) : "memory");
}

void ThrowOnErrorFlags(std::uint16_t status) {
  if (status & kInvalid) throw EInvalidOp();
  if (status & kZeroDivide) throw EZeroDivide();
  if (status & kOverflow) throw EOverflow();
}

}  // namespace x87

void InitArithmetic() {
  x87::SetControlWord(x87::kControlWord);
  std::fesetround(FE_TONEAREST);  // the SSE unit too, for whatever double arithmetic there is
  x87::ClearFlags();
}

bool ArithmeticIsInitialised() {
  return (x87::ControlWord() & 0x0F3F) == (x87::kControlWord & 0x0F3F);
}

namespace {

constexpr std::uint16_t kErrorFlags = x87::kInvalid | x87::kZeroDivide | x87::kOverflow;

template <typename Op>
Extended Checked(Extended a, Extended b, Op op) {
  x87::ClearFlags();
  x87::Opaque(a);
  x87::Opaque(b);
  Extended r = op(a, b);
  x87::Opaque(r);
  if (const std::uint16_t status = x87::Status(); status & kErrorFlags) {
    x87::ThrowOnErrorFlags(status);
  }
  return r;
}

}  // namespace

Extended CheckedMultiply(Extended a, Extended b) {
  return Checked(a, b, [](Extended x, Extended y) { return x * y; });
}
Extended CheckedDivide(Extended a, Extended b) {
  return Checked(a, b, [](Extended x, Extended y) { return x / y; });
}
Extended CheckedAdd(Extended a, Extended b) {
  return Checked(a, b, [](Extended x, Extended y) { return x + y; });
}
Extended CheckedSubtract(Extended a, Extended b) {
  return Checked(a, b, [](Extended x, Extended y) { return x - y; });
}

}  // namespace orvanta::engine
