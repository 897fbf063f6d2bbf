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

// The separators for a locale's decimal and grouping settings as read: '.' stands in for a
// decimal setting that is empty or not one character, ',' for a grouping setting of more than
// one character (or not UTF-8); an empty grouping setting stays empty and groups nothing.
Separators SeparatorsFromSettings(std::string_view decimal, std::string_view group);

// The separators of the user's locale (LC_NUMERIC, LC_ALL, LANG), read afresh at each call, by
// SeparatorsFromSettings; '.' and ',' stand in for a setting that cannot be read.
Separators ReadSystemSeparators();

}  // namespace orvanta::engine
