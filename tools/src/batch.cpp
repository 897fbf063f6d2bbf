// The batch loop: the input answered on the calling thread or, with more than one job, on
// several.
#include "orvanta/convert/batch.h"

#include <cerrno>
#include <vector>

#include "orvanta/convert/batch_blocks.h"
#include "orvanta/convert/batch_threads.h"

namespace orvanta::convert {
namespace {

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
