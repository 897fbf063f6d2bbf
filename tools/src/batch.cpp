// The batch loop: raw reads and writes in large blocks, one answer line per request line.
#include "orvanta/convert/batch.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "orvanta/convert/request.h"
#include "orvanta/convert/stream_io.h"

namespace orvanta::convert {
namespace {

constexpr std::size_t kWriteBlock = 1 << 16;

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

// The field up to the next tab, which is consumed; false when there is no tab.
bool NextField(std::string_view& rest, std::string_view& field) {
  const std::size_t tab = rest.find('\t');
  if (tab == std::string_view::npos) return false;
  field = rest.substr(0, tab);
  rest.remove_prefix(tab + 1);
  return true;
}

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
                  BatchCounts& counts) {
  std::vector<char> block(kBatchReadBlock);
  std::string partial;  // a line that runs past the end of a block
  std::string out;
  out.reserve(kWriteBlock + 4096);
  auto answer = [&](std::string_view line) {
    ++counts.Lines;
    if (!AnswerBatchLine(line, separators, out)) ++counts.Bad;
  };
  // The line before an LF; the CR of a CR LF may have come at the end of the previous block,
  // so it is taken off the whole line, never off a block.
  auto answerEnded = [&](std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    answer(line);
  };
  for (;;) {
    // About to wait for input: whoever is waiting for the answers so far gets them now.
    if (!out.empty() && !WriteAll(outputFd, out)) return BatchEnd::WriteFailed;
    const long long n = ReadSome(inputFd, block.data(), block.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return BatchEnd::ReadFailed;
    if (n == 0) break;
    std::string_view data(block.data(), static_cast<std::size_t>(n));
    for (std::size_t newline; (newline = data.find('\n')) != std::string_view::npos;) {
      if (partial.empty()) {
        answerEnded(data.substr(0, newline));
      } else {
        partial.append(data.substr(0, newline));
        answerEnded(partial);
        partial.clear();
      }
      data.remove_prefix(newline + 1);
      if (out.size() >= kWriteBlock && !WriteAll(outputFd, out)) return BatchEnd::WriteFailed;
    }
    partial.append(data);
  }
  if (!partial.empty()) answer(partial);  // a last line without its LF keeps a CR at its end
  return WriteAll(outputFd, out) ? BatchEnd::InputDone : BatchEnd::WriteFailed;
}

}  // namespace orvanta::convert
