// The batch on several threads. Blocks go round a fixed set of slots: the reader fills a free
// one and queues it, a worker answers it, and the writer writes the slots in the order they were
// queued and frees them again. A slot whose answers grow past a bound writes them itself as soon
// as every earlier block is written, so no answers pile up whatever the input.
#include "orvanta/convert/batch_threads.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "orvanta/convert/batch_blocks.h"
#include "orvanta/engine/extended.h"

namespace orvanta::convert {
namespace {

// Slots for each answering thread: one being answered, one queued for it, one waiting to be
// written.
constexpr int kSlotsPerJob = 3;

class ThreadedSink : public BlockSink {
public:
  ThreadedSink(int outputFd, const engine::Separators& separators, const BatchOptions& options)
      : outputFd_(outputFd),
        separators_(separators),
        maxLine_(options.MaxLine),
        // A block's answers are mostly two or three times its requests: only a block of short
        // lines with long answers (!bad) writes before it is done.
        flushAt_(4 * options.ReadSize()) {
    const std::size_t slots = static_cast<std::size_t>(kSlotsPerJob * options.Jobs);
    for (std::size_t i = 0; i < slots; ++i) {
      slots_.push_back(std::make_unique<Slot>(BlockCapacity(options)));
      free_.push_back(slots_.back().get());
    }
    inTurn_.resize(slots);
    for (int i = 0; i < options.Jobs; ++i) workers_.emplace_back([this] { Answer(); });
    writer_ = std::thread([this] { Write(); });
  }

  ThreadedSink(const ThreadedSink&) = delete;
  ThreadedSink& operator=(const ThreadedSink&) = delete;
  ~ThreadedSink() override { Finish(); }

  LineBlock* Take() override {
    std::unique_lock lock(mutex_);
    slotFreed_.wait(lock, [this] { return !free_.empty() || failed_; });
    if (failed_) return nullptr;
    Slot* slot = free_.back();
    free_.pop_back();
    return &slot->Block;
  }

  bool Submit(LineBlock& block) override {
    const auto owner = std::find_if(slots_.begin(), slots_.end(),
                                    [&](const auto& slot) { return &slot->Block == &block; });
    Slot* slot = owner->get();
    {
      const std::lock_guard lock(mutex_);
      if (failed_) return false;
      slot->Sequence = queued_++;
      slot->Answered = false;
      inTurn_[slot->Sequence % inTurn_.size()] = slot;
      work_.push_back(slot);
    }
    workQueued_.notify_one();
    return true;
  }

  bool Stopped() const override { return failed_; }

  // After the last block: waits until every block is answered and written, or the run stopped.
  void Finish() {
    {
      const std::lock_guard lock(mutex_);
      inputDone_ = true;
    }
    workQueued_.notify_all();
    answered_.notify_all();
    for (std::thread& worker : workers_) {
      if (worker.joinable()) worker.join();
    }
    if (writer_.joinable()) writer_.join();
  }

  const BatchCounts& Counts() const { return counts_; }
  int Error() const { return error_; }

private:
  struct Slot {
    explicit Slot(std::size_t capacity) : Block(capacity) {}
    LineBlock Block;
    std::string Out;
    BatchCounts Counts;
    std::uint64_t Sequence = 0;
    bool Answered = false;
  };

  // Each answering thread.
  void Answer() {
    // Threads need not start with the control word of the one that made them.
    engine::InitArithmetic();
    std::unique_lock lock(mutex_);
    for (;;) {
      workQueued_.wait(lock, [this] { return !work_.empty() || inputDone_ || failed_; });
      if (failed_ || work_.empty()) return;
      Slot* slot = work_.front();
      work_.pop_front();
      lock.unlock();
      slot->Out.clear();
      slot->Counts = {};
      AnswerBlock(slot->Block, separators_, maxLine_, slot->Out, slot->Counts, flushAt_,
                  [this, slot](std::string& out) { return WriteInTurn(*slot, out); });
      lock.lock();
      slot->Answered = true;
      answered_.notify_one();
    }
  }

  // Writes answers of a slot that is still being answered, once every earlier one is written:
  // the writer then waits for this slot, so the output is the answering thread's alone.
  bool WriteInTurn(const Slot& slot, std::string& out) {
    {
      std::unique_lock lock(mutex_);
      turnMoved_.wait(lock, [&] { return written_ == slot.Sequence || failed_; });
      if (failed_) return false;
    }
    if (WriteAll(outputFd_, out)) return true;
    Fail(errno);
    return false;
  }

  // The writing thread: the slots in the order they were queued.
  void Write() {
    std::unique_lock lock(mutex_);
    for (;;) {
      answered_.wait(lock, [this] {
        return failed_ || (written_ < queued_ && NextToWrite().Answered) ||
               (inputDone_ && written_ == queued_);
      });
      if (failed_ || written_ == queued_) return;
      Slot& slot = NextToWrite();
      lock.unlock();
      const bool written = WriteAll(outputFd_, slot.Out);
      const int error = errno;
      lock.lock();
      if (!written) {
        lock.unlock();
        Fail(error);
        return;
      }
      counts_.Lines += slot.Counts.Lines;
      counts_.Bad += slot.Counts.Bad;
      ++written_;
      free_.push_back(&slot);
      slotFreed_.notify_one();
      turnMoved_.notify_all();
    }
  }

  Slot& NextToWrite() { return *inTurn_[written_ % inTurn_.size()]; }

  void Fail(int error) {
    {
      const std::lock_guard lock(mutex_);
      if (failed_) return;
      error_ = error != 0 ? error : EIO;
      failed_ = true;
    }
    slotFreed_.notify_all();
    workQueued_.notify_all();
    answered_.notify_all();
    turnMoved_.notify_all();
  }

  const int outputFd_;
  const engine::Separators& separators_;
  const std::size_t maxLine_;
  const std::size_t flushAt_;

  std::vector<std::unique_ptr<Slot>> slots_;
  std::mutex mutex_;
  std::condition_variable slotFreed_;   // the reader waits for a free slot
  std::condition_variable workQueued_;  // the answering threads wait for a block
  std::condition_variable answered_;    // the writer waits for the next slot to write
  std::condition_variable turnMoved_;   // a slot writing by itself waits for its turn
  // Under the mutex: the slots free for the reader, those queued to be answered, and those
  // queued but not yet written, by their sequence number modulo the number of slots.
  std::vector<Slot*> free_;
  std::deque<Slot*> work_;
  std::vector<Slot*> inTurn_;
  std::uint64_t queued_ = 0;   // slots queued so far
  std::uint64_t written_ = 0;  // slots written so far, the first of which come first
  bool inputDone_ = false;
  std::atomic<bool> failed_ = false;
  int error_ = 0;
  BatchCounts counts_;

  std::vector<std::thread> workers_;
  std::thread writer_;
};

}  // namespace

BatchEnd RunBatchOnThreads(int inputFd, int outputFd, const engine::Separators& separators,
                           BatchCounts& counts, const BatchOptions& options) {
  ThreadedSink sink(outputFd, separators, options);
  const ReadEnd end = ReadBlocks(inputFd, options, sink);
  const int readError = errno;
  // What was read before the input failed is still answered, as on one thread.
  sink.Finish();
  counts.Lines += sink.Counts().Lines;
  counts.Bad += sink.Counts().Bad;
  if (sink.Stopped()) {
    errno = sink.Error();
    return BatchEnd::WriteFailed;
  }
  if (end == ReadEnd::ReadFailed) {
    errno = readError;
    return BatchEnd::ReadFailed;
  }
  return BatchEnd::InputDone;
}

}  // namespace orvanta::convert
