// The hand floor of orvanta-convert --batch as a whole process: the same request file read in
// the same blocks, each line answered the hand line's way (hand_line.h says what that does and
// leaves out), the answers written in the same blocks.
//
// Around the line it does: reads of 1 MiB, the fields split at their tabs, the category and the
// units found by their names, without regard to ASCII case, in small hash tables built at start
// (a hash of the length and the first and last eight bytes, then a compare), writes of 64 KiB.
// It leaves out unit indices as names, CR LF line ends, lines longer than a block, retries after
// an interrupted call, and the texts of the error lines ("!bad" and "!entry" alone).
//
// Usage: orvanta_hand_floor < requests > answers
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "hand_line.h"
#include "orvanta/engine/categories.h"
#include "write_all.h"

namespace {

using orvanta::bench::HandCell;
using orvanta::engine::TMeasureCategory;

constexpr std::size_t kReadBlock = std::size_t{1} << 20;
constexpr std::size_t kWriteBlock = std::size_t{1} << 16;
constexpr std::size_t kLongestValue = 4096;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  if (std::memcmp(a.data(), b.data(), a.size()) == 0) return true;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

std::uint64_t NameHash(std::string_view name) {
  std::uint64_t head = 0, tail = 0;
  if (name.size() >= 8) {
    std::memcpy(&head, name.data(), 8);
    std::memcpy(&tail, name.data() + name.size() - 8, 8);
  } else {
    for (char c : name) head = head << 8 | static_cast<unsigned char>(c);
  }
  // Setting bit 5 of every byte folds the case of letters (and merges a few other bytes, which
  // the compare tells apart).
  constexpr std::uint64_t kFold = 0x2020202020202020ULL;
  head |= kFold;
  tail |= kFold;
  return (head * 0x9E3779B97F4A7C15ULL) ^ (tail * 0xC2B2AE3D27D4EB4FULL) ^ name.size();
}

// Names to small indices, by open addressing in a table of 64 slots.
class NameTable {
public:
  void Add(std::string_view name, int index) {
    std::size_t slot = Slot(name);
    while (!slots_[slot].Name.empty()) slot = (slot + 1) % slots_.size();
    slots_[slot] = {name, index};
  }
  int Find(std::string_view name) const {
    for (std::size_t slot = Slot(name); !slots_[slot].Name.empty();
         slot = (slot + 1) % slots_.size()) {
      if (EqualsIgnoringCase(slots_[slot].Name, name)) return slots_[slot].Index;
    }
    return -1;
  }

private:
  struct Entry {
    std::string_view Name;
    int Index = -1;
  };
  std::size_t Slot(std::string_view name) const { return NameHash(name) >> 58; }
  std::array<Entry, 64> slots_{};
};

struct Category {
  NameTable Units;
  std::size_t Size = 0;
  std::vector<HandCell> Cells;  // source, then target
};

class Answerer {
public:
  Answerer() {
    const auto all = orvanta::engine::Categories();
    for (std::size_t c = 0; c < all.size(); ++c) {
      const TMeasureCategory& category = *all[c];
      names_.Add(category.Title, static_cast<int>(c));
      Category& ours = categories_.emplace_back();
      ours.Size = category.Units.size();
      ours.Cells = orvanta::bench::MakeHandCells(category);
      for (std::size_t u = 0; u < ours.Size; ++u) {
        ours.Units.Add(category.Units[u], static_cast<int>(u));
      }
    }
    names_.Add("Temperature", kTemperature);
    directions_.Add("F2C", 0);
    directions_.Add("C2F", 1);
    temperature_[0] = orvanta::bench::MakeHandTemperatureCell(
        orvanta::engine::TemperatureDirection::FahrenheitToCelsius);
    temperature_[1] = orvanta::bench::MakeHandTemperatureCell(
        orvanta::engine::TemperatureDirection::CelsiusToFahrenheit);
  }

  // Writes the answer to the line and its LF at out; returns the end.
  char* Answer(std::string_view line, char* out) const {
    std::string_view category, source, target;
    if (!Field(line, category) || !Field(line, source)) return Bad(out);
    const HandCell* cell = nullptr;
    const int c = names_.Find(category);
    if (c == kTemperature) {
      const int d = directions_.Find(source);
      if (d < 0) return Bad(out);
      cell = &temperature_[static_cast<std::size_t>(d)];
    } else {
      if (c < 0 || !Field(line, target)) return Bad(out);
      const Category& ours = categories_[static_cast<std::size_t>(c)];
      const int s = ours.Units.Find(source);
      const int t = ours.Units.Find(target);
      if (s < 0 || t < 0) return Bad(out);
      cell = &ours.Cells[static_cast<std::size_t>(s) * ours.Size + static_cast<std::size_t>(t)];
    }
    if (line.size() > kLongestValue) return Bad(out);
    char* end = orvanta::bench::WriteHandLine(out, *cell, line);
    if (end == nullptr) {
      std::memcpy(out, "!entry", 6);
      end = out + 6;
    }
    *end++ = '\n';
    return end;
  }

  static constexpr std::size_t kLongestAnswer = orvanta::bench::kHandLineRoom + kLongestValue + 1;

private:
  static constexpr int kTemperature = 100;

  // The text up to the next tab, taken off the front of rest with its tab.
  static bool Field(std::string_view& rest, std::string_view& field) {
    const void* tab = std::memchr(rest.data(), '\t', rest.size());
    if (tab == nullptr) return false;
    const auto size = static_cast<std::size_t>(static_cast<const char*>(tab) - rest.data());
    field = rest.substr(0, size);
    rest.remove_prefix(size + 1);
    return true;
  }
  static char* Bad(char* out) {
    std::memcpy(out, "!bad\n", 5);
    return out + 5;
  }

  NameTable names_;
  NameTable directions_;
  std::vector<Category> categories_;
  std::array<HandCell, 2> temperature_;
};

}  // namespace

using orvanta::bench::WriteAll;

int main() {
  const Answerer answerer;
  std::vector<char> in(kReadBlock);
  std::vector<char> outBuffer(kWriteBlock + Answerer::kLongestAnswer);
  char* const outBegin = outBuffer.data();
  char* out = outBegin;
  std::size_t kept = 0;  // the start of a line that runs past the end of the last block
  for (;;) {
    if (out != outBegin && !WriteAll(outBegin, static_cast<std::size_t>(out - outBegin))) return 1;
    out = outBegin;
    const ssize_t n = ::read(0, in.data() + kept, in.size() - kept);
    if (n < 0) return 1;
    if (n == 0) break;
    const char* p = in.data();
    const char* const end = in.data() + kept + n;
    for (const void* lf; (lf = std::memchr(p, '\n', static_cast<std::size_t>(end - p)));) {
      const char* const lineEnd = static_cast<const char*>(lf);
      out = answerer.Answer({p, static_cast<std::size_t>(lineEnd - p)}, out);
      p = lineEnd + 1;
      if (static_cast<std::size_t>(out - outBegin) >= kWriteBlock) {
        if (!WriteAll(outBegin, static_cast<std::size_t>(out - outBegin))) return 1;
        out = outBegin;
      }
    }
    kept = static_cast<std::size_t>(end - p);
    if (kept == in.size()) return 1;  // a line longer than a block
    std::memmove(in.data(), p, kept);
  }
  if (kept > 0) out = answerer.Answer({in.data(), kept}, out);
  return WriteAll(outBegin, static_cast<std::size_t>(out - outBegin)) ? 0 : 1;
}
