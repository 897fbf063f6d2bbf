// Resolving the names of a request and running it through the engine.
#include "orvanta/convert/request.h"

#include <charconv>
#include <optional>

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
// outside the list is passed on, for the engine's rules on positions without a unit.
std::optional<int> ResolveUnit(const TMeasureCategory& category, std::string_view name) {
  if (const int index = engine::FindUnit(category, name); index >= 0) return index;
  int index = 0;
  const char* end = name.data() + name.size();
  const auto [ptr, ec] = std::from_chars(name.data(), end, index);
  if (ec == std::errc() && ptr == end && !name.empty()) return index;
  return std::nullopt;
}

std::string Quoted(std::string_view text) {
  std::string q = "\"";
  q += text;
  q += '"';
  return q;
}

void UnknownCategory(std::string_view name, std::string& out) {
  out += "unknown category " + Quoted(name) + "; the categories are";
  const char* separator = " ";
  for (const TMeasureCategory* category : engine::Categories()) {
    out += separator + Quoted(category->Title);
    separator = ", ";
  }
  out += " and " + Quoted(kTemperatureTitle);
}

void UnknownUnit(const TMeasureCategory& category, std::string_view name, std::string& out) {
  out += "unknown unit " + Quoted(name) + " in " + std::string(category.Title) +
         "; give a unit index (-1 for none) or one of";
  const char* separator = " ";
  for (std::string_view unit : category.Units) {
    out += separator + Quoted(unit);
    separator = ", ";
  }
}

template <typename Run>
Outcome Guarded(Run run, std::string& out) {
  const std::size_t mark = out.size();
  try {
    return run() ? Outcome::Answer : Outcome::None;
  } catch (const engine::EConvertError&) {
    out.resize(mark);
    return Outcome::Entry;
  } catch (const std::exception& e) {
    out.resize(mark);
    out += engine::WithFullStop(e.what());
    return Outcome::Error;
  }
}

Outcome AnswerTemperature(const Request& request, const engine::Separators& separators,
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
  out += "unknown direction " + Quoted(request.Source) + " for Temperature; give F2C or C2F";
  return Outcome::Unknown;
}

}  // namespace

bool IsTemperature(std::string_view category) {
  return EqualsIgnoringCase(category, kTemperatureTitle);
}

Outcome AnswerRequest(const Request& request, const engine::Separators& separators,
                      std::string& out) {
  if (IsTemperature(request.Category)) return AnswerTemperature(request, separators, out);
  const TMeasureCategory* category = engine::FindCategory(request.Category);
  if (category == nullptr) {
    UnknownCategory(request.Category, out);
    return Outcome::Unknown;
  }
  const std::optional<int> source = ResolveUnit(*category, request.Source);
  if (!source) {
    UnknownUnit(*category, request.Source, out);
    return Outcome::Unknown;
  }
  const std::optional<int> target = ResolveUnit(*category, request.Target);
  if (!target) {
    UnknownUnit(*category, request.Target, out);
    return Outcome::Unknown;
  }
  return Guarded(
      [&] {
        return engine::AppendConversionReport(out, *category, *source, *target, request.Value,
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
