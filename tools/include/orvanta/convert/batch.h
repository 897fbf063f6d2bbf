// orvanta-convert --batch: one request a line in, exactly one line out per request.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "orvanta/engine/separators.h"

namespace orvanta::convert {

// Answers one request line (without its line end): CATEGORY<TAB>SOURCE<TAB>TARGET<TAB>VALUE, or
// Temperature<TAB>F2C|C2F<TAB>VALUE, VALUE being the rest of the line. Appends the answer
// line, "!entry", "!none", "!error <message>" or "!bad <reason>", and a newline. Returns false
// for a line that was not understood (!bad).
bool AnswerBatchLine(std::string_view line, const engine::Separators& separators, std::string& out);

// Input is read in blocks of this size, so a line end can be split between two reads.
inline constexpr std::size_t kBatchReadBlock = std::size_t{1} << 20;

struct BatchCounts {
  long long Lines = 0;
  long long Bad = 0;
};

enum class BatchEnd {
  InputDone,
  ReadFailed,   // errno says why
  WriteFailed,  // errno says why
};

// Reads request lines from the input descriptor until its end and writes the answers to the
// output descriptor. A line ends at LF; one CR just before the LF belongs to the line end, so
// CR LF files answer as LF files do, while a CR anywhere else (a last line "...\r" without LF
// included) stays in the line. Output is buffered in large blocks, and flushed whenever input
// has to be waited for, so a caller that writes one request and reads its answer is served at
// once.
BatchEnd RunBatch(int inputFd, int outputFd, const engine::Separators& separators,
                  BatchCounts& counts);

}  // namespace orvanta::convert
