// Pinned separators for the tests that format numbers: the answer lines are written against
// these, never against the machine's locale.
#pragma once

#include "orvanta/engine/separators.h"

namespace orvanta::engine::test_support {

// '.' and ',', as in an English locale.
inline const Separators kPointComma{".", ","};
// ',' and '.', as in a German locale.
inline const Separators kCommaPoint{",", "."};

}  // namespace orvanta::engine::test_support
