// The batch reader, which cuts the input into blocks at line ends, and the answering of a block.
#include "orvanta/convert/batch_blocks.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "orvanta/convert/stream_io.h"

namespace orvanta::convert {

bool WriteAll(int fd, std::string& buffer) {
  std::size_t done = 0;
  while (done < buffer.size()) {
    const long long n = WriteSome(fd, buffer.data() + done, buffer.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  buffer.clear();
  return true;
}

ReadEnd ReadBlocks(int fd, const BatchOptions& options, BlockSink& sink) {
  LineBlock* block = sink.Take();
  if (block == nullptr) return ReadEnd::Stopped;
  // The block's bytes so far: the start of a line that waits for its LF, then the last read.
  // It stays at most MaxLine bytes between reads, which leaves room for a whole read.
  std::size_t fill = 0;
  bool skipping = false;  // in the rest of an over-long line
  // Hands on the block's first end bytes and goes on in a fresh block, which gets the keep
  // bytes at from.
  auto handOn = [&](std::size_t end, bool overLong, std::size_t from, std::size_t keep) {
    LineBlock* next = sink.Take();
    if (next == nullptr) return false;
    std::memcpy(next->Bytes.get(), block->Bytes.get() + from, keep);
    block->Size = end;
    block->OverLongAfter = overLong;
    const bool goOn = sink.Submit(*block);
    block = next;
    fill = keep;
    return goOn;
  };
  for (;;) {
    if (sink.Stopped()) return ReadEnd::Stopped;
    char* bytes = block->Bytes.get();
    const long long n = ReadSome(fd, bytes + fill, options.ReadSize());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return ReadEnd::ReadFailed;
    if (n == 0) break;
    std::size_t start = fill;
    fill += static_cast<std::size_t>(n);
    if (skipping) {
      const void* lineFeed = std::memchr(bytes + start, '\n', fill - start);
      if (lineFeed == nullptr) {
        fill = 0;
        continue;
      }
      // The over-long line ends here, and what follows is read as if it had just come in.
      const std::size_t after =
          static_cast<std::size_t>(static_cast<const char*>(lineFeed) - bytes) + 1;
      std::memmove(bytes, bytes + after, fill - after);
      fill -= after;
      start = 0;
      skipping = false;
    }
    const std::size_t lastLineFeed = std::string_view(bytes + start, fill - start).rfind('\n');
    if (lastLineFeed == std::string_view::npos) {
      if (fill > options.MaxLine) {
        skipping = true;
        if (!handOn(0, true, 0, 0)) return ReadEnd::Stopped;
      }
      continue;
    }
    const std::size_t end = start + lastLineFeed + 1;
    const std::size_t tail = fill - end;
    skipping = tail > options.MaxLine;
    if (!handOn(end, skipping, end, skipping ? 0 : tail)) return ReadEnd::Stopped;
  }
  if (fill > 0 && !skipping) {  // a last line without its LF
    block->Size = fill;
    block->OverLongAfter = false;
    if (!sink.Submit(*block)) return ReadEnd::Stopped;
  }
  return ReadEnd::InputDone;
}

namespace {

void AppendOverLong(std::size_t maxLine, std::string& out) {
  out.append("!bad line longer than ").append(std::to_string(maxLine)).append(" bytes\n");
}

}  // namespace

bool AnswerBlock(const LineBlock& block, const engine::Separators& separators, std::size_t maxLine,
                 std::string& out, BatchCounts& counts, std::size_t flushAt,
                 const std::function<bool(std::string&)>& flush) {
  auto answer = [&](std::string_view line, bool ended) {
    ++counts.Lines;
    if (line.size() > maxLine) {
      AppendOverLong(maxLine, out);
      ++counts.Bad;
      return;
    }
    // The CR of a CR LF; a last line without its LF keeps a CR at its end.
    if (ended && line.ends_with('\r')) line.remove_suffix(1);
    if (!AnswerBatchLine(line, separators, out)) ++counts.Bad;
  };
  std::string_view data(block.Bytes.get(), block.Size);
  for (std::size_t newline; (newline = data.find('\n')) != std::string_view::npos;) {
    answer(data.substr(0, newline), true);
    data.remove_prefix(newline + 1);
    if (out.size() >= flushAt && !flush(out)) return false;
  }
  if (!data.empty()) answer(data, false);
  if (block.OverLongAfter) {
    ++counts.Lines;
    ++counts.Bad;
    AppendOverLong(maxLine, out);
  }
  return true;
}

}  // namespace orvanta::convert
