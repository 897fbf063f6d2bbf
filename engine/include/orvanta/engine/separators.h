// The decimal and grouping separators that number text is read and written with, and the
// reader of the user's locale.
#pragma once

#include <string>
#include <string_view>

namespace orvanta::engine {

// The decimal and grouping separators, each one character (UTF-8, so possibly several bytes).
// An empty Group writes no grouping separator.
struct Separators {
  std::string Decimal = ".";
  std::string Group = ",";
};

// The number of characters in a UTF-8 text, or -1 when it is not valid UTF-8.
int CodePoints(std::string_view text);

// The separators of the user's locale (LC_NUMERIC, LC_ALL, LANG), read afresh at each call;
// '.' and ',' stand in for a setting that is missing or longer than one character.
Separators ReadSystemSeparators();

}  // namespace orvanta::engine
