// The floor processes' output: all of a buffer to standard output, in as many writes as it takes.
#pragma once

#include <unistd.h>

#include <cstddef>

namespace orvanta::bench {

inline bool WriteAll(const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(1, data, size);
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace orvanta::bench
