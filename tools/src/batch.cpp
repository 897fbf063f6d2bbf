// The batch loop: requests split into their fields, and the input answered on the calling
// thread or, with more than one job, on several.
#include "orvanta/convert/batch.h"

#include <cerrno>
#include <vector>

#include "orvanta/convert/batch_blocks.h"
#include "orvanta/convert/batch_threads.h"
#include "orvanta/convert/request.h"

namespace orvanta::convert {
namespace {

// The field up to the next tab, which is consumed; false when there is no tab.
bool NextField(std::string_view& rest, std::string_view& field) {
  const std::size_t tab = rest.find('\t');
  if (tab == std::string_view::npos) return false;
  field = rest.substr(0, tab);
  rest.remove_prefix(tab + 1);
  return true;
}

constexpr std::size_t kWriteBlock = 1 << 16;

// Reads, answers and writes on the calling thread: two blocks in turn, one being answered while
// the other holds the start of the line that runs past it.
class SerialSink : public BlockSink {
public:
  SerialSink(int outputFd, const engine::Separators& separators, const BatchOptions& options,
             BatchCounts& counts)
      : outputFd_(outputFd), separators_(separators), maxLine_(options.MaxLine), counts_(counts) {
    blocks_.reserve(2);
    blocks_.emplace_back(BlockCapacity(options));
    blocks_.emplace_back(BlockCapacity(options));
    out_.reserve(kWriteBlock + 4096);
  }

  LineBlock* Take() override {
    current_ ^= 1;
    return &blocks_[current_];
  }

  bool Submit(LineBlock& block) override {
    const auto write = [this](std::string& out) { return Write(out); };
    if (!AnswerBlock(block, separators_, maxLine_, out_, counts_, kWriteBlock, write)) return false;
    // About to wait for input: whoever is waiting for the answers so far gets them now.
    return Write(out_);
  }

  bool Stopped() const override { return error_ != 0; }
  int Error() const { return error_; }

private:
  bool Write(std::string& out) {
    if (WriteAll(outputFd_, out)) return true;
    error_ = errno != 0 ? errno : EIO;
    return false;
  }

  int outputFd_;
  const engine::Separators& separators_;
  std::size_t maxLine_;
  BatchCounts& counts_;
  std::vector<LineBlock> blocks_;
  std::size_t current_ = 1;
  std::string out_;
  int error_ = 0;
};

}  // namespace

bool AnswerBatchLine(std::string_view line, const engine::Separators& separators,
                     std::string& out) {
  std::string_view rest = line;
  Request request;
  bool wellFormed = NextField(rest, request.Category) && NextField(rest, request.Source);
  if (wellFormed && !IsTemperature(request.Category)) wellFormed = NextField(rest, request.Target);
  if (!wellFormed) {
    out +=
        "!bad expected CATEGORY<TAB>SOURCE<TAB>TARGET<TAB>VALUE or "
        "Temperature<TAB>F2C|C2F<TAB>VALUE\n";
    return false;
  }
  request.Value = rest;
  const RequestResult result = AnswerRequest(request, separators, out);
  switch (result.Kind) {
    case Outcome::Answer: break;
    case Outcome::Entry: out += "!entry"; break;
    case Outcome::None: out += "!none"; break;
    case Outcome::Error: out.append("!error ").append(result.Message); break;
    case Outcome::Unknown: out.append("!bad ").append(result.Message); break;
  }
  out += '\n';
  return result.Kind != Outcome::Unknown;
}

BatchEnd RunBatch(int inputFd, int outputFd, const engine::Separators& separators,
                  BatchCounts& counts, const BatchOptions& options) {
  if (options.Jobs > 1) return RunBatchOnThreads(inputFd, outputFd, separators, counts, options);
  SerialSink sink(outputFd, separators, options, counts);
  switch (ReadBlocks(inputFd, options, sink)) {
    case ReadEnd::InputDone: return BatchEnd::InputDone;
    case ReadEnd::ReadFailed: return BatchEnd::ReadFailed;
    case ReadEnd::Stopped: break;
  }
  errno = sink.Error();
  return BatchEnd::WriteFailed;
}

}  // namespace orvanta::convert
