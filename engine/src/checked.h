// The checked operations as the engine's own sources use them: inline, so that on the x87 the
// operands and the result stay in the unit's registers instead of passing through memory at
// each call (an 80-bit store and load cost more than the operation). The engine is compiled
// with the flags its arithmetic needs; these are for its sources only, everyone else calls the
// functions of extended.h.
#pragma once

#include <cstdint>

#include "orvanta/engine/extended.h"

namespace orvanta::engine::checked {

template <typename Op>
inline Extended Apply(Extended a, Extended b, Op op) {
  const ArithmeticScope scope;
  // The operation's own errors show only in flags that are clear before it. Clearing waits for
  // the x87 unit to finish all it has begun, which costs more than the operation, so the flags
  // are cleared only when an error flag is raised: one a caller or an earlier error left.
  // Underflow, inexact and denormal flags may stay raised; nothing reads them here.
  if (Extended::Flags() != 0) Extended::ClearFlags();
  Extended::Settle(a);
  Extended::Settle(b);
  Extended r = op(a, b);
  Extended::Settle(r);
  if (const std::uint16_t flags = Extended::Flags(); flags != 0) ThrowOnErrorFlags(flags);
  return r;
}

inline Extended Multiply(Extended a, Extended b) {
  return Apply(a, b, [](Extended x, Extended y) { return x * y; });
}
inline Extended Divide(Extended a, Extended b) {
  return Apply(a, b, [](Extended x, Extended y) { return x / y; });
}
inline Extended Add(Extended a, Extended b) {
  return Apply(a, b, [](Extended x, Extended y) { return x + y; });
}
inline Extended Subtract(Extended a, Extended b) {
  return Apply(a, b, [](Extended x, Extended y) { return x - y; });
}

}  // namespace orvanta::engine::checked
