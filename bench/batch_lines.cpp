// The native side of bench/wasm_line.sh: every line of a request file, read into memory first,
// answered with the batch's answer to one line and the answers dropped every 64 KiB, the loop
// of the web module's orvanta_web_batch_lines. Prints the nanoseconds a line took, the median
// of the passes. Usage: orvanta_batch_lines REQUESTS [PASSES]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "orvanta/convert/batch.h"
#include "orvanta/engine/extended.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fputs("usage: orvanta_batch_lines REQUESTS [PASSES]\n", stderr);
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  const std::string requests{std::istreambuf_iterator<char>(file), {}};
  if (!file && !file.eof()) {
    std::perror(argv[1]);
    return 1;
  }
  const int passes = argc == 3 ? std::atoi(argv[2]) : 3;
  orvanta::engine::InitArithmetic();
  const orvanta::engine::Separators separators{".", ","};
  std::string out;
  out.reserve((1 << 16) + 4096);
  std::vector<double> perLine;
  std::size_t lines = 0;
  for (int pass = 0; pass < std::max(passes, 1); ++pass) {
    const auto start = std::chrono::steady_clock::now();
    std::string_view rest = requests;
    lines = 0;
    while (!rest.empty()) {
      const std::size_t end = rest.find('\n');
      const std::string_view line = rest.substr(0, end);
      rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
      orvanta::convert::AnswerBatchLine(line, separators, out);
      ++lines;
      if (out.size() >= (1 << 16)) out.clear();
    }
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    perLine.push_back(took.count() / static_cast<double>(std::max<std::size_t>(lines, 1)));
  }
  std::nth_element(perLine.begin(), perLine.begin() + perLine.size() / 2, perLine.end());
  std::printf("%.1f\n", perLine[perLine.size() / 2]);
  return 0;
}
