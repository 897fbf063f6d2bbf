// orvanta-convert --batch: one request a line in, exactly one line out per request. The
// protocol (fields, line ends, answers and markers) is the one orvanta-convert(1) and --help
// give under BATCH MODE.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "orvanta/engine/separators.h"

namespace orvanta::convert {

// Answers one request line, without its line end: appends its answer line or marker and a
// newline. Returns false for a line that was not understood (!bad).
bool AnswerBatchLine(std::string_view line, const engine::Separators& separators, std::string& out);

// Input is read in blocks of this size, so a line end can be split between two reads. With
// several jobs the blocks are smaller: each thread has a few of them, with their answers, and
// these answer as fast as larger ones.
inline constexpr std::size_t kBatchReadBlock = std::size_t{1} << 20;
inline constexpr std::size_t kThreadedReadBlock = std::size_t{1} << 18;

// The longest request line, in bytes before its LF (a CR before it counted). A request the
// window could make is under 200 bytes, and a script's values with blanks or long digit strings
// stay far below this; a longer line is answered with !bad and skipped without being held, so
// that input with no line ends (/dev/zero) costs no more memory than any other.
inline constexpr std::size_t kMaxRequestLine = std::size_t{1} << 20;

// --jobs accepts 1 to this many threads. More would not answer faster on any machine the tool
// is meant for, and each costs a few blocks of memory.
inline constexpr int kMaxBatchJobs = 64;

struct BatchCounts {
  long long Lines = 0;
  long long Bad = 0;
};

enum class BatchEnd {
  InputDone,
  ReadFailed,   // errno says why
  WriteFailed,  // errno says why
};

struct BatchOptions {
  // Threads that answer; with 1 the calling thread reads, answers and writes by itself.
  int Jobs = 1;
  // The size of each read, and so of the blocks the threads answer; by default kBatchReadBlock
  // on one thread and kThreadedReadBlock on several. The tests make it small to put block
  // boundaries everywhere.
  std::optional<std::size_t> ReadBlock;
  std::size_t MaxLine = kMaxRequestLine;

  std::size_t ReadSize() const {
    return ReadBlock.value_or(Jobs > 1 ? kThreadedReadBlock : kBatchReadBlock);
  }
};

// Reads request lines from the input descriptor until its end and writes the answers to the
// output descriptor, in the order of the requests and the same bytes with any number of jobs.
// A CR LF may be split between two reads. Output is buffered in large blocks, and whatever has
// been read is answered and written while more input is waited for.
BatchEnd RunBatch(int inputFd, int outputFd, const engine::Separators& separators,
                  BatchCounts& counts, const BatchOptions& options = {});

}  // namespace orvanta::convert
