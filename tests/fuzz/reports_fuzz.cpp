// BuildConversionReport and BuildTemperatureReport with arbitrary positions and texts: an
// answer line, nothing, EConvertError or an arithmetic error, never anything else.
#include <cstdlib>
#include <string>

#include "fuzz_input.h"
#include "orvanta/engine/categories.h"
#include "orvanta/engine/temperature.h"

using namespace orvanta::engine;

// Uses the first byte to pick a unit category or the temperature report, passes raw positions and
// the remaining bytes as text, and aborts when a result that comes back does not fit the
// arguments.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool initialised = (InitArithmetic(), true);
  (void)initialised;
  orvanta::fuzz::Input input(data, size);
  const auto which = input.Take<std::uint8_t>() % 7;
  const auto source = input.Take<std::int16_t>();
  const auto target = input.Take<std::int16_t>();
  const std::string_view text = input.Rest();
  const Separators separators{".", ","};
  try {
    if (which == 6) {
      const auto direction = source & 1 ? TemperatureDirection::CelsiusToFahrenheit
                                        : TemperatureDirection::FahrenheitToCelsius;
      if (BuildTemperatureReport(direction, text, separators).empty()) std::abort();
    } else {
      const TMeasureCategory& category = *Categories()[which];
      const auto line = BuildConversionReport(category, source, target, text, separators);
      const bool inList = target >= 0 && target < static_cast<int>(category.Units.size());
      // Only the target decides whether a line is due: with five units, 4 must give one, while 5
      // and -1 must not. The source position plays no part in the check.
      if (line.has_value() != inList) std::abort();
      // A line here means inList held, so target is a valid index.
      if (line && !line->ends_with(category.Units[target])) std::abort();
    }
  } catch (const EConvertError&) {
  } catch (const EMathError&) {
  }
  return 0;
}
