// The I/O floor of orvanta-convert --batch as a whole process: the request file read in the same
// 1 MiB blocks, and as many bytes as orvanta-convert's answers take written in the same blocks
// (64 KiB, and before each read what is due so far), each block's share of the answers in
// proportion to the input read. It looks at no byte it reads and writes one buffer filled at
// start: what the system calls and the kernel's copies cost alone.
//
// Usage: orvanta_io_floor ANSWER_BYTES < requests > answers   (the input a regular file)
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "write_all.h"

namespace {

constexpr std::size_t kReadBlock = std::size_t{1} << 20;
// orvanta-convert writes once its answers reach 64 KiB, so a little more, by up to a line.
constexpr std::size_t kWriteBlock = (std::size_t{1} << 16) + 64;

}  // namespace

using orvanta::bench::WriteAll;

int main(int argc, char** argv) {
  struct stat input {};
  if (argc != 2 || ::fstat(0, &input) != 0 || !S_ISREG(input.st_mode)) {
    std::fputs("usage: orvanta_io_floor ANSWER_BYTES < requests (a file) > answers\n", stderr);
    return 2;
  }
  const auto answerBytes = std::strtoull(argv[1], nullptr, 10);
  const auto requestBytes = static_cast<std::uint64_t>(input.st_size);

  std::vector<char> in(kReadBlock);
  std::vector<char> out(kWriteBlock);
  const char line[] = "1,234.56780000000 Pounds (avoirdupois) = 559.99221679086 Kilograms\n";
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = line[i % (sizeof line - 1)];

  std::uint64_t read = 0, written = 0;
  for (;;) {
    const ssize_t n = ::read(0, in.data(), in.size());
    if (n < 0) return 1;
    if (n == 0) break;
    read += static_cast<std::uint64_t>(n);
    const std::uint64_t due = static_cast<std::uint64_t>(static_cast<long double>(answerBytes) *
                                                         static_cast<long double>(read) /
                                                         static_cast<long double>(requestBytes));
    for (; due - written >= kWriteBlock; written += kWriteBlock) {
      if (!WriteAll(out.data(), kWriteBlock)) return 1;
    }
    if (due > written) {
      if (!WriteAll(out.data(), static_cast<std::size_t>(due - written))) return 1;
      written = due;
    }
  }
  while (written < answerBytes) {
    const std::uint64_t left = answerBytes - written;
    const std::size_t size = left < kWriteBlock ? static_cast<std::size_t>(left) : kWriteBlock;
    if (!WriteAll(out.data(), size)) return 1;
    written += size;
  }
  return 0;
}
