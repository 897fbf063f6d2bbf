// Writes the benchmarks' mixed request stream (request_stream.h) as a request file for
// orvanta-convert --batch, by unit names. Usage: orvanta_request_file COUNT > requests
#include <cstdio>
#include <cstdlib>
#include <string>

#include "request_stream.h"

int main(int argc, char** argv) {
  char* end = nullptr;
  const unsigned long long count = argc == 2 ? std::strtoull(argv[1], &end, 10) : 0;
  if (argc != 2 || end == argv[1] || *end != '\0') {
    std::fputs("usage: orvanta_request_file COUNT > requests\n", stderr);
    return 2;
  }
  const orvanta::bench::RequestStream stream;
  orvanta::bench::StreamCursor cursor(stream);
  std::string block;
  block.reserve(1 << 20);
  for (unsigned long long i = 0; i < count; ++i, cursor.Next()) {
    orvanta::bench::AppendRequestLine(block, cursor.Cell(), cursor.Value());
    if (block.size() >= (1 << 20) - 256 || i + 1 == count) {
      if (std::fwrite(block.data(), 1, block.size(), stdout) != block.size()) return 1;
      block.clear();
    }
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
