// The case-blind hash table of names.
#include "name_index.h"

#include <bit>

#include "orvanta/engine/categories.h"

namespace orvanta::engine {
namespace {

unsigned char Lower(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

}  // namespace

NameIndex::NameIndex(std::span<const std::string_view> names)
    : names_(names), slots_(std::bit_ceil(4 * names.size() + 1), -1) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::size_t slot = Slot(names[i]);
    while (slots_[slot] >= 0) slot = (slot + 1) & (slots_.size() - 1);
    slots_[slot] = static_cast<int>(i);
  }
}

// Of the length and three characters, folded: enough to tell the names of a category apart,
// nearly always, and cheaper than a hash of every character. The slots, a power of two of
// them, are at most a quarter full, so the walk from a hash soon comes to an empty one.
std::size_t NameIndex::Slot(std::string_view text) const {
  std::size_t hash = text.size();
  if (!text.empty()) {
    hash = ((hash * 31 + Lower(text.front())) * 31 + Lower(text[text.size() / 2])) * 31 +
           Lower(text.back());
  }
  return hash & (slots_.size() - 1);
}

// A text is most often a name as the list shows it, so the exact comparison, which is the
// cheaper one, comes first.
int NameIndex::Find(std::string_view text) const {
  for (std::size_t slot = Slot(text); slots_[slot] >= 0; slot = (slot + 1) & (slots_.size() - 1)) {
    const std::string_view name = names_[static_cast<std::size_t>(slots_[slot])];
    if (name == text || EqualsIgnoringCase(name, text)) return slots_[slot];
  }
  return -1;
}

}  // namespace orvanta::engine
