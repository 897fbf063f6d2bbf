// The web module's memchr and memcmp, which this program links in place of the C library's,
// against the plain byte-at-a-time answers: every length up to a few words, the byte sought or
// the first difference at every place or nowhere, at every alignment, and bytes on either side
// of 0x80, where a word's borrow could mark the wrong byte.
#include <cstddef>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr std::size_t kLongest = 40;

std::size_t ExpectedFind(const unsigned char* p, std::size_t n, unsigned char c) {
  for (std::size_t i = 0; i < n; ++i) {
    if (p[i] == c) return i;
  }
  return n;
}

int ExpectedSign(const unsigned char* l, const unsigned char* r, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    if (l[i] != r[i]) return l[i] < r[i] ? -1 : 1;
  }
  return 0;
}

int Sign(int v) { return (v > 0) - (v < 0); }

// Text of the given byte, a byte that differs from it by its low bit only, a 0 and a byte with
// the top bit set, in turn.
std::vector<unsigned char> Filler(unsigned char c, std::size_t n) {
  const unsigned char bytes[] = {static_cast<unsigned char>(c ^ 1), 0, 0xFF,
                                 static_cast<unsigned char>(c + 0x80)};
  std::vector<unsigned char> v(n);
  for (std::size_t i = 0; i < n; ++i) v[i] = bytes[i % 4];
  return v;
}

TEST(ByteSearch, MemchrFindsTheFirstMatchOrNone) {
  for (const unsigned char c : {'\t', '\n', '\0', '\x80', '\xFF'}) {
    for (std::size_t offset = 0; offset < 8; ++offset) {
      for (std::size_t n = 0; n <= kLongest; ++n) {
        // The byte at each place with a second one after it, and nowhere.
        for (std::size_t at = 0; at <= n; ++at) {
          std::vector<unsigned char> buffer = Filler(c, offset + n + 8);
          if (at < n) buffer[offset + at] = c;
          if (at + 3 < n) buffer[offset + at + 3] = c;
          buffer[offset + n] = c;  // just beyond the text: never found
          const unsigned char* p = buffer.data() + offset;
          const void* found = std::memchr(p, c, n);
          const std::size_t expected = ExpectedFind(p, n, c);
          EXPECT_EQ(found, expected == n ? nullptr : p + expected)
              << "byte " << int{c} << ", length " << n << ", at " << at << ", offset " << offset;
        }
      }
    }
  }
}

TEST(ByteSearch, MemcmpGivesTheSignOfTheFirstDifference) {
  for (std::size_t offset = 0; offset < 8; ++offset) {
    for (std::size_t n = 0; n <= kLongest; ++n) {
      for (std::size_t at = 0; at <= n; ++at) {
        for (const int step : {1, -1, 0x80}) {
          std::vector<unsigned char> left = Filler('a', offset + n + 1);
          std::vector<unsigned char> right = left;
          if (at < n) right[offset + at] = static_cast<unsigned char>(left[offset + at] + step);
          if (at + 2 < n) right[offset + at + 2] ^= 0x40;  // a later difference does not count
          right[offset + n] ^= 1;                          // nor one beyond the length
          const unsigned char* l = left.data() + offset;
          const unsigned char* r = right.data() + offset;
          EXPECT_EQ(Sign(std::memcmp(l, r, n)), ExpectedSign(l, r, n))
              << "length " << n << ", at " << at << ", step " << step << ", offset " << offset;
          EXPECT_EQ(Sign(std::memcmp(r, l, n)), ExpectedSign(r, l, n))
              << "length " << n << ", at " << at << ", step " << step << ", offset " << offset;
        }
      }
    }
  }
}

}  // namespace
