// Resolving the names of a request and running it through the engine.
#include "orvanta/convert/request.h"

#include <charconv>
#include <exception>
#include <utility>

#include "orvanta/engine/categories.h"
#include "orvanta/engine/conversion.h"
#include "orvanta/engine/number_text.h"
#include "orvanta/engine/temperature.h"

namespace orvanta::convert {
namespace {

using engine::EqualsIgnoringCase;
using engine::TMeasureCategory;

struct DirectionName {
  std::string_view Code;
  std::string_view Text;
  engine::TemperatureDirection Direction;
};
constexpr DirectionName kDirections[] = {
    {"F2C", "Fahrenheit to Celsius", engine::TemperatureDirection::FahrenheitToCelsius},
    {"C2F", "Celsius to Fahrenheit", engine::TemperatureDirection::CelsiusToFahrenheit},
};

// A unit is named by its text or by an index, as a list position would give it; an index
// outside the list is passed on, for the engine's rules on positions without a unit. False
// when the name is neither. (The index comes back through a reference: an optional, built
// in memory a byte and an int at a time and read back whole, stalled the processor.)
bool ResolveUnit(const TMeasureCategory& category, std::string_view name, int& index) {
  if (index = engine::FindUnit(category, name); index >= 0) return true;
  const char* end = name.data() + name.size();
  const auto [ptr, ec] = std::from_chars(name.data(), end, index);
  return ec == std::errc() && ptr == end && !name.empty();
}

std::string Quoted(std::string_view text) {
  std::string q = "\"";
  q += text;
  q += '"';
  return q;
}

RequestResult UnknownCategory(std::string_view name) {
  std::string message = "unknown category " + Quoted(name) + "; the categories are";
  const char* separator = " ";
  for (const TMeasureCategory* category : engine::Categories()) {
    message += separator + Quoted(category->Title);
    separator = ", ";
  }
  message += " and " + Quoted(kTemperatureTitle);
  return {Outcome::Unknown, std::move(message)};
}

RequestResult UnknownUnit(const TMeasureCategory& category, std::string_view name) {
  std::string message = "unknown unit " + Quoted(name) + " in " + std::string(category.Title) +
                        "; give a unit index (-1 for none) or one of";
  const char* separator = " ";
  for (std::string_view unit : category.Units) {
    message += separator + Quoted(unit);
    separator = ", ";
  }
  return {Outcome::Unknown, std::move(message)};
}

// Runs the engine's request, which appends to out; on an error, takes back what it had
// appended so far.
template <typename Run>
RequestResult Guarded(Run run, std::string& out) {
  const std::size_t mark = out.size();
  try {
    return {run() ? Outcome::Answer : Outcome::None, {}};
  } catch (const engine::EConvertError&) {
    out.resize(mark);
    return {Outcome::Entry, {}};
  } catch (const std::exception& e) {
    out.resize(mark);
    return {Outcome::Error, engine::WithFullStop(e.what())};
  }
}

RequestResult AnswerTemperature(const Request& request, const engine::Separators& separators,
                                std::string& out) {
  for (const DirectionName& d : kDirections) {
    if (!EqualsIgnoringCase(d.Code, request.Source)) continue;
    return Guarded(
        [&] {
          engine::AppendTemperatureReport(out, d.Direction, request.Value, separators);
          return true;
        },
        out);
  }
  return {Outcome::Unknown,
          "unknown direction " + Quoted(request.Source) + " for Temperature; give F2C or C2F"};
}

}  // namespace

bool IsTemperature(std::string_view category) {
  return EqualsIgnoringCase(category, kTemperatureTitle);
}

RequestResult AnswerRequest(const Request& request, const engine::Separators& separators,
                            std::string& out) {
  if (IsTemperature(request.Category)) return AnswerTemperature(request, separators, out);
  const TMeasureCategory* category = engine::FindCategory(request.Category);
  if (category == nullptr) return UnknownCategory(request.Category);
  int source = 0, target = 0;
  if (!ResolveUnit(*category, request.Source, source)) {
    return UnknownUnit(*category, request.Source);
  }
  if (!ResolveUnit(*category, request.Target, target)) {
    return UnknownUnit(*category, request.Target);
  }
  return Guarded(
      [&] {
        return engine::AppendConversionReport(out, *category, source, target, request.Value,
                                              separators);
      },
      out);
}

std::string ListOfNames() {
  std::string out;
  for (const TMeasureCategory* category : engine::Categories()) {
    out += category->Title;
    out += '\n';
    for (std::size_t i = 0; i < category->Units.size(); ++i) {
      out += (i < 10 ? "   " : "  ") + std::to_string(i) + "  " + std::string(category->Units[i]) +
             '\n';
    }
  }
  out += kTemperatureTitle;
  out += '\n';
  for (const DirectionName& d : kDirections) {
    out += "  " + std::string(d.Code) + "  " + std::string(d.Text) + '\n';
  }
  return out;
}

}  // namespace orvanta::convert
