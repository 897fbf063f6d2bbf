// The batch input cut into blocks of whole lines, and the answers of one block: the parts that
// RunBatch shares between answering on the calling thread and answering on several.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "orvanta/convert/batch.h"
#include "orvanta/engine/separators.h"

namespace orvanta::convert {

// Room for a line of maxLine bytes still waiting for its LF, and one read after it.
inline std::size_t BlockCapacity(const BatchOptions& options) {
  return options.MaxLine + options.ReadSize();
}

struct LineBlock {
  explicit LineBlock(std::size_t capacity)
      : Bytes(std::make_unique_for_overwrite<char[]>(capacity)), Capacity(capacity) {}

  std::unique_ptr<char[]> Bytes;  // untouched until read into, so unused room costs no memory
  std::size_t Capacity;
  // The block's lines, each with its LF; at the end of the input the last may have none.
  std::size_t Size = 0;
  // The lines are followed by one longer than the limit, which was skipped unread.
  bool OverLongAfter = false;
};

// Where the reader takes empty blocks from and hands filled ones to.
class BlockSink {
public:
  virtual ~BlockSink() = default;
  // An empty block, or null once the run stops (an answer could not be written).
  virtual LineBlock* Take() = 0;
  // Takes a filled block to answer; false once the run stops.
  virtual bool Submit(LineBlock& block) = 0;
  virtual bool Stopped() const = 0;
};

enum class ReadEnd {
  InputDone,
  ReadFailed,  // errno says why
  Stopped,     // by the sink
};

// Reads the descriptor to its end, options.ReadSize() bytes at a time, and after each read hands
// the sink the whole lines read so far; the start of a line still waiting for its LF goes on in
// the next block. Nothing waits for a block to fill, so whatever has been read is answered while
// the reader waits for more. A line of more than options.MaxLine bytes is handed on as
// OverLongAfter, and the rest of it is read and dropped.
ReadEnd ReadBlocks(int fd, const BatchOptions& options, BlockSink& sink);

// Appends the answers of the block's lines, then the !bad line of an over-long one, to out and
// counts them. Each time out reaches flushAt bytes it goes to flush, which empties it; when
// flush fails the answering stops there and the result is false.
bool AnswerBlock(const LineBlock& block, const engine::Separators& separators, std::size_t maxLine,
                 std::string& out, BatchCounts& counts, std::size_t flushAt,
                 const std::function<bool(std::string&)>& flush);

// Writes all of buffer and empties it; false with errno saying why.
bool WriteAll(int fd, std::string& buffer);

}  // namespace orvanta::convert
