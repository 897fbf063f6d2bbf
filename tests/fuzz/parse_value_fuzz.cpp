// ParseValue on arbitrary bytes: a value or EConvertError, nothing else, and the arithmetic
// environment (control word and status flags) as it was found.
#include <cfenv>
#include <cstdlib>

#include "fuzz_input.h"
#include "orvanta/engine/number_text.h"

using namespace orvanta::engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool initialised = (InitArithmetic(), true);
  (void)initialised;
  static const Separators kChoices[] = {{".", ","}, {",", "."}, {",", "\u202F"}, {"\u066B", ""}};
  orvanta::fuzz::Input input(data, size);
  const Separators& separators = kChoices[input.Take<std::uint8_t>() % 4];
  const int flagsBefore = std::fetestexcept(FE_ALL_EXCEPT);
  try {
    const Extended value = ParseValue(input.Rest(), separators);
    if (value != value) std::abort();  // never a NaN
  } catch (const EConvertError&) {
  }
  if (std::fetestexcept(FE_ALL_EXCEPT) != flagsBefore || !ArithmeticIsInitialised()) std::abort();
  return 0;
}
