// memchr and memcmp for the module, in place of the C library's: a request line's fields, the
// unit names and the decimal separator are found and compared with them, a few to a few dozen
// bytes each. The library's memcmp goes a byte at a time and its memchr aligns a byte at a time
// first; WebAssembly loads eight bytes from any address, so these take eight at a time from the
// start and find the byte in a word by its bits. Compiled with -fno-builtin, so that no loop here
// becomes a call to itself.
#include <bit>
#include <cstddef>
#include <cstdint>

namespace {

constexpr std::uint64_t kOnes = 0x0101010101010101;
constexpr std::uint64_t kHighBits = 0x8080808080808080;

std::uint64_t Load(const unsigned char* p) {
  std::uint64_t word;
  __builtin_memcpy(&word, p, sizeof word);
  return word;
}

// A word whose lowest set bit is the top bit of the word's first byte that is 0 (bytes come
// from memory lowest first), and 0 when it has none: a borrow can mark a byte above the first
// zero byte, never one below it.
std::uint64_t ZeroBytes(std::uint64_t word) { return (word - kOnes) & ~word & kHighBits; }

}  // namespace

extern "C" {

// A text of eight bytes or more ends with a last word that overlaps the one before, whose bytes
// are known not to match; a shorter one is taken a byte at a time.
void* memchr(const void* source, int c, std::size_t n) {
  const auto* p = static_cast<const unsigned char*>(source);
  const auto byte = static_cast<unsigned char>(c);
  if (n < 8) {
    for (; n != 0; ++p, --n) {
      if (*p == byte) return const_cast<unsigned char*>(p);
    }
    return nullptr;
  }
  const std::uint64_t pattern = kOnes * byte;
  const unsigned char* const last = p + n - 8;
  for (;; p += 8) {
    if (p > last) p = last;
    if (const std::uint64_t found = ZeroBytes(Load(p) ^ pattern); found != 0) {
      return const_cast<unsigned char*>(p + std::countr_zero(found) / 8);
    }
    if (p == last) return nullptr;
  }
}

int memcmp(const void* left, const void* right, std::size_t n) {
  const auto* l = static_cast<const unsigned char*>(left);
  const auto* r = static_cast<const unsigned char*>(right);
  if (n < 8) {
    for (; n != 0; ++l, ++r, --n) {
      if (*l != *r) return *l < *r ? -1 : 1;
    }
    return 0;
  }
  const std::size_t last = n - 8;
  for (std::size_t i = 0;; i += 8) {
    if (i > last) i = last;
    if (const std::uint64_t differ = Load(l + i) ^ Load(r + i); differ != 0) {
      const auto at = i + static_cast<std::size_t>(std::countr_zero(differ) / 8);
      return l[at] < r[at] ? -1 : 1;
    }
    if (i == last) return 0;
  }
}

}  // extern "C"
