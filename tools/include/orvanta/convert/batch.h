// orvanta-convert --batch: one request a line in, exactly one line out per request.
#pragma once

#include <string>
#include <string_view>

#include "orvanta/engine/number_text.h"

namespace orvanta::convert {

// Answers one request line (without its newline): CATEGORY<TAB>SOURCE<TAB>TARGET<TAB>VALUE, or
// Temperature<TAB>F2C|C2F<TAB>VALUE, VALUE being the rest of the line. Appends the answer
// line, "!entry", "!none", "!error <message>" or "!bad <reason>", and a newline. Returns false
// for a line that was not understood (!bad).
bool AnswerBatchLine(std::string_view line, const engine::TSeparators& separators,
                     std::string& out);

struct TBatchCounts {
  long long Lines = 0;
  long long Bad = 0;
};

// Reads request lines from the input descriptor until its end and writes the answers to the
// output descriptor. Output is buffered in large blocks, and flushed whenever input has to be
// waited for, so a caller that writes one request and reads its answer is served at once.
// Returns false when the input could not be read or the output could not be written.
bool RunBatch(int inputFd, int outputFd, const engine::TSeparators& separators,
              TBatchCounts& counts);

}  // namespace orvanta::convert
