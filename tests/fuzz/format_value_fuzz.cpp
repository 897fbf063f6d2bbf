// FormatValue on arbitrary 80-bit patterns, precisions 2..18 and decimals 0..20: it never fails,
// and every text has the layout its precision and decimals allow.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_input.h"
#include "layout_check.h"
#include "orvanta/engine/number_text.h"

using namespace orvanta::engine;

// Turns the fuzzer's bytes into a raw extended value and a format, renders the value and aborts
// when LayoutIsValid rejects the text; Take leaves missing bytes zero, so short and empty inputs
// still make a complete case.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool initialised = (InitArithmetic(), true);
  (void)initialised;
  orvanta::fuzz::Input input(data, size);
  const auto significand = input.Take<std::uint64_t>();
  const auto signAndExponent = input.Take<std::uint16_t>();
  // The remainder folds the byte into the allowed range: 16 gives 18, the largest precision, and
  // 17 wraps round to 2.
  const int precision = 2 + input.Take<std::uint8_t>() % 17;
  const int decimals = input.Take<std::uint8_t>() % 21;
  const Extended value = Extended::FromBits({significand, signAndExponent});
  const std::string text = FormatValue(value, {precision, decimals}, Separators{".", ","});
  if (!orvanta::fuzz::LayoutIsValid(text, precision, decimals)) {
    std::fprintf(stderr, "bad layout [%s] for (%d, %d), bits %04x:%016llx\n", text.c_str(),
                 precision, decimals, signAndExponent,
                 static_cast<unsigned long long>(significand));
    std::abort();
  }
  return 0;
}
