// One request of orvanta-convert, by category title, unit names or indices, and value text,
// answered with the engine: the answer line or the marker of what the window would show.
#pragma once

#include <string>
#include <string_view>

#include "orvanta/engine/separators.h"

namespace orvanta::convert {

enum class Outcome {
  Answer,  // the answer line was appended
  Entry,   // the value text is not a number: the window shows the entry message
  None,    // the target is outside the list: the window shows nothing
  Error,   // any other error: the message is the error box's text
  Unknown  // the category or a unit is not known: the message says which, with the valid names
};

// What became of a request; Message is empty but for Error and Unknown.
struct RequestResult {
  Outcome Kind = Outcome::Answer;
  std::string Message;
};

struct Request {
  std::string_view Category;
  std::string_view Source;  // a unit text or index; for Temperature the direction F2C or C2F
  std::string_view Target;  // unused for Temperature
  std::string_view Value;
};

// The title under which the temperature converter is asked for.
inline constexpr std::string_view kTemperatureTitle = "Temperature";

bool IsTemperature(std::string_view category);

// Appends the answer line to out for Answer, and leaves out as it was otherwise.
RequestResult AnswerRequest(const Request& request, const engine::Separators& separators,
                            std::string& out);

// The categories, their units with indices and the temperature directions, for --list.
std::string ListOfNames();

}  // namespace orvanta::convert
