// The separators an answer line can be read back with: each one apart from the digits, signs
// and exponent letters of the numbers, and the two apart from each other.
#pragma once

#include <string>

#include "orvanta/engine/separators.h"

namespace orvanta::convert {

// Where each separator of a pair came from, for a message that says which one to change.
struct SeparatorOrigin {
  bool DecimalGiven = false;  // by an option; otherwise the locale's
  bool GroupGiven = false;
};

// Why the pair cannot be used, or an empty text when it can. Both must be well-formed UTF-8
// (no overlong form, surrogate, code point above U+10FFFF, truncated sequence or stray
// continuation byte), the decimal separator one character and the group separator one or
// none; neither may be a digit, '+', '-', 'e', 'E', a control character or U+2028 or U+2029 (a
// line end would split the answer line), and a group separator may not be the decimal
// separator too. The decimal separator may be neither '=' nor a space of any kind; the group
// separator may be a space, the no-break spaces among them.
std::string SeparatorProblem(const engine::Separators& separators, SeparatorOrigin origin);

}  // namespace orvanta::convert
