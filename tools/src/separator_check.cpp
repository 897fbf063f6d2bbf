// Refusing separators that would make an answer line ambiguous.
#include "orvanta/convert/separator_check.h"

#include <cstddef>
#include <cstdio>
#include <string_view>

namespace orvanta::convert {
namespace {

// The length of the well-formed UTF-8 sequence that text starts with, or 0 when it starts with
// a stray continuation byte, a truncated sequence, an overlong form, a surrogate or a code
// point above U+10FFFF. The second byte's range is what rules out the last three: the table of
// well-formed sequences in chapter 3 of the Unicode standard.
std::size_t SequenceLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the second byte's range
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // below U+0800: overlong
    if (lead == 0xED) high = 0x9F;  // U+D800..U+DFFF: surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // below U+10000: overlong
    if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
  } else {
    return 0;  // a continuation byte, C0 and C1 (overlong), F5..FF
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return 0;
  }
  return length;
}

bool WellFormed(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = SequenceLength(text.substr(i));
    if (length == 0) return false;
    i += length;
  }
  return true;
}

// The code point of one well-formed character.
char32_t CodePoint(std::string_view c) {
  const auto byte = [&](std::size_t i) { return static_cast<char32_t>(c[i]) & 0xFF; };
  switch (c.size()) {
    case 1: return byte(0);
    case 2: return (byte(0) & 0x1F) << 6 | (byte(1) & 0x3F);
    case 3: return (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
    default:
      return (byte(0) & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 |
             (byte(3) & 0x3F);
  }
}

// A character the numbers of an answer line are made of: 1.5E30 is written with a capital E,
// a value may be typed with a small one.
bool InNumbers(char32_t c) {
  return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'e' || c == 'E';
}

// C0, DEL and C1.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// The line and paragraph separators, which end a line for a reader of Unicode text.
bool IsLineBreak(char32_t c) { return c == 0x2028 || c == 0x2029; }

// The spaces of Unicode (its White_Space characters that are neither controls nor line breaks).
bool IsSpace(char32_t c) {
  return c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

std::string Quoted(std::string_view c) { return "'" + std::string(c) + "'"; }

// "U+00A0": a space that looks like another is told by its number.
std::string CodeName(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

// The bytes in hexadecimal, as a text that is not UTF-8 cannot be shown as it is.
std::string Bytes(std::string_view text) {
  std::string bytes;
  for (const char b : text) {
    char hex[4];
    std::snprintf(hex, sizeof hex, "%s%02X", bytes.empty() ? "" : " ",
                  static_cast<unsigned>(static_cast<unsigned char>(b)));
    bytes += hex;
  }
  return bytes;
}

// The problem of either separator as one character on its own, or an empty text.
std::string CharacterProblem(std::string_view c) {
  if (c.empty()) return {};
  const char32_t code = CodePoint(c);
  if (InNumbers(code)) return Quoted(c) + ", a character of the numbers themselves";
  if (IsControl(code)) return "a control character";
  if (IsLineBreak(code)) return "a line break (" + CodeName(code) + ")";
  return {};
}

// The decimal separator's own problem: a space would be read as the blank a value may start or
// end with, or as the space between an answer line's words, and "1=5 Grams = 0=0015 Kilograms"
// has no one reading. The no-break spaces are refused too, although a value is never cut at
// them: between digits they read as the group separator they are in the French locales.
std::string DecimalProblem(std::string_view c) {
  const char32_t code = CodePoint(c);
  if (IsSpace(code)) return Quoted(c) + " (" + CodeName(code) + "), a space";
  if (code == '=') return "'=', the sign between the two sides of an answer line";
  return {};
}

std::string Named(const char* which, bool given) {
  return given ? std::string("the ") + which + " separator"
               : std::string("the locale's ") + which + " separator";
}

}  // namespace

std::string SeparatorProblem(const engine::Separators& separators, SeparatorOrigin origin) {
  const std::string& decimal = separators.Decimal;
  const std::string& group = separators.Group;
  const auto refused = [](const char* which, bool given, const std::string& problem) {
    std::string message = Named(which, given) + " cannot be " + problem;
    if (!given) message += std::string("; give another with --") + which + "-separator";
    return message;
  };
  // Before anything is counted or shown: a malformed text has no characters to count.
  if (!WellFormed(decimal)) {
    return refused("decimal", origin.DecimalGiven, "malformed UTF-8 (" + Bytes(decimal) + ")");
  }
  if (!WellFormed(group)) {
    return refused("group", origin.GroupGiven, "malformed UTF-8 (" + Bytes(group) + ")");
  }
  if (engine::CodePoints(decimal) != 1) return "the decimal separator must be one character";
  if (engine::CodePoints(group) > 1) return "the group separator must be one character or empty";
  std::string problem = CharacterProblem(decimal);
  if (problem.empty()) problem = DecimalProblem(decimal);
  if (!problem.empty()) return refused("decimal", origin.DecimalGiven, problem);
  problem = CharacterProblem(group);
  if (!problem.empty()) return refused("group", origin.GroupGiven, problem);
  if (!group.empty() && group == decimal) {
    std::string message = "the decimal and group separators cannot both be " + Quoted(decimal);
    if (origin.DecimalGiven && !origin.GroupGiven) {
      message += ", the locale's group separator; give another with --group-separator";
    } else if (!origin.DecimalGiven && origin.GroupGiven) {
      message += ", the locale's decimal separator; give another with --decimal-separator";
    } else if (!origin.DecimalGiven && !origin.GroupGiven) {
      message +=
          " as the locale has them; give others with --decimal-separator and "
          "--group-separator";
    }
    return message;
  }
  return {};
}

}  // namespace orvanta::convert
