// Names looked up without regard to (ASCII) case in a small hash table, for the categories'
// titles and units.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace orvanta::engine {

// Each name has a slot found from a hash of its text folded to lower case, or the next free
// one when that is taken. A look-up walks the same slots from the text's hash to the first
// empty one and compares the text with the names there, usually one: a text equal to a name
// but for case has that name's hash, and a name it returns compared equal. The names are the
// caller's and must outlive the index.
class NameIndex {
public:
  explicit NameIndex(std::span<const std::string_view> names);

  // The position of the name that matches the text without regard to case, or -1.
  int Find(std::string_view text) const;

private:
  std::size_t Slot(std::string_view text) const;

  std::span<const std::string_view> names_;
  std::vector<int> slots_;  // a position in names_, or -1 for an empty slot
};

}  // namespace orvanta::engine
