// An independent check of a formatted number's layout for a precision and a number of decimals.
#pragma once

#include <cctype>
#include <string_view>

namespace orvanta::fuzz {

// True when text is "INF", "-INF", "NAN", the fixed form (optional '-', integer digits grouped
// by three with ',', then '.' and exactly `decimals` digits when decimals > 0) or the exponent
// form (optional '-', one digit, optionally '.' and more digits, 'E', optional '-', digits
// without a leading zero); at most `precision` significant digits; never a minus on zero.
inline bool LayoutIsValid(std::string_view text, int precision, int decimals) {
  if (text == "INF" || text == "-INF" || text == "NAN") return true;
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++i;
  auto digit = [&](std::size_t k) {
    return k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]));
  };
  int significant = 0;
  bool nonzero = false;
  auto count = [&](char c) {
    if (c != '0' || nonzero) ++significant;
    if (c != '0') nonzero = true;
  };
  const std::size_t e = text.find('E');
  if (e != std::string_view::npos) {
    if (!digit(i) || text[i] == '0') return false;
    count(text[i++]);
    if (i < e) {
      if (text[i++] != '.' || i == e) return false;
      for (; i < e; ++i) {
        if (!digit(i)) return false;
        count(text[i]);
      }
      if (text[e - 1] == '0') return false;  // trailing zeros are removed
    }
    i = e + 1;
    if (i < text.size() && text[i] == '-') ++i;
    if (!digit(i) || (text[i] == '0' && i + 1 < text.size())) return false;
    for (; i < text.size(); ++i) {
      if (!digit(i)) return false;
    }
    return significant <= precision;
  }
  // Fixed form: groups of three from the right, the leftmost one to three digits.
  const std::size_t point = text.find('.');
  const std::size_t intEnd = point == std::string_view::npos ? text.size() : point;
  std::string_view integer = text.substr(i, intEnd - i);
  if (integer.empty()) return false;
  std::size_t groupLength = 0;
  bool firstGroup = true;
  for (std::size_t k = 0; k <= integer.size(); ++k) {
    if (k == integer.size() || integer[k] == ',') {
      if (groupLength == 0 || groupLength > 3 || (!firstGroup && groupLength != 3)) return false;
      firstGroup = false;
      groupLength = 0;
      continue;
    }
    if (!std::isdigit(static_cast<unsigned char>(integer[k]))) return false;
    ++groupLength;
  }
  if (integer.size() > 1 && integer[0] == '0') return false;
  if (decimals == 0) {
    if (point != std::string_view::npos) return false;
  } else {
    if (point == std::string_view::npos ||
        text.size() - point - 1 != static_cast<std::size_t>(decimals))
      return false;
    for (std::size_t k = point + 1; k < text.size(); ++k) {
      if (!digit(k)) return false;
    }
  }
  // Digits past the precision are written as zeros: the significant ones run from the first
  // nonzero digit to the last.
  int leadingSignificant = 0, run = 0;
  bool seen = false;
  for (std::size_t k = i; k < text.size(); ++k) {
    if (!digit(k)) continue;
    if (text[k] != '0') seen = true;
    if (seen) {
      ++run;
      if (text[k] != '0') leadingSignificant = run;
    }
  }
  if (negative && !seen) return false;
  return leadingSignificant <= precision;
}

}  // namespace orvanta::fuzz
