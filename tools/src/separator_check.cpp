// Refusing separators that would make an answer line ambiguous.
#include "orvanta/convert/separator_check.h"

#include <string_view>

namespace orvanta::convert {
namespace {

// A character the numbers of an answer line are made of: 1.5E30 is written with a capital E,
// a value may be typed with a small one.
bool InNumbers(std::string_view c) {
  return c.size() == 1 &&
         ((c[0] >= '0' && c[0] <= '9') || c[0] == '+' || c[0] == '-' || c[0] == 'e' || c[0] == 'E');
}

// C0, DEL and C1 (U+0080..U+009F, two bytes in UTF-8).
bool IsControl(std::string_view c) {
  if (c.size() == 1) return static_cast<unsigned char>(c[0]) < 0x20 || c[0] == 0x7F;
  return c.size() == 2 && static_cast<unsigned char>(c[0]) == 0xC2 &&
         static_cast<unsigned char>(c[1]) < 0xA0;
}

std::string Quoted(std::string_view c) { return "'" + std::string(c) + "'"; }

// The problem of one separator on its own, or an empty text.
std::string CharacterProblem(std::string_view c) {
  if (InNumbers(c)) return Quoted(c) + ", a character of the numbers themselves";
  if (IsControl(c)) return "a control character";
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
  if (engine::CodePoints(decimal) != 1) return "the decimal separator must be one character";
  const int groupLength = engine::CodePoints(group);
  if (groupLength < 0 || groupLength > 1) {
    return "the group separator must be one character or empty";
  }
  const auto refused = [](const char* which, bool given, const std::string& problem) {
    std::string message = Named(which, given) + " cannot be " + problem;
    if (!given) message += std::string("; give another with --") + which + "-separator";
    return message;
  };
  if (std::string problem = CharacterProblem(decimal); !problem.empty()) {
    return refused("decimal", origin.DecimalGiven, problem);
  }
  if (std::string problem = CharacterProblem(group); !problem.empty()) {
    return refused("group", origin.GroupGiven, problem);
  }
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
