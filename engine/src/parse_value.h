// ParseValue for the engine's own requests, which need not put the caller's flags back.
#pragma once

#include <string_view>

#include "orvanta/engine/extended.h"
#include "orvanta/engine/separators.h"

namespace orvanta::engine {

// As ParseValue, but leaves the flags its operations raised: inexact, underflow and denormal,
// and the overflow flag when it throws. It raises no error flag when it returns. Putting the
// caller's flags back costs more on the x87 than the parsing; a request does not need them, as
// its checked operations clear a raised error flag before they begin.
Extended ParseValueLeavingFlags(std::string_view text, const Separators& separators);

}  // namespace orvanta::engine
