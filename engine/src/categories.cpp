// The six categories in pane order, and the look-up by title.
#include "orvanta/engine/categories.h"

#include <algorithm>
#include <array>
#include <vector>

#include "name_index.h"

namespace orvanta::engine {

std::span<const TMeasureCategory* const> Categories() {
  static const auto all = std::to_array<const TMeasureCategory*>({
      &Weights(),
      &LinearMeasure(),
      &LiquidVolume(),
      &AreaMeasure(),
      &DryVolume(),
      &CubicMeasure(),
  });
  static_assert(all.size() == 6);
  return all;
}

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// The titles and the units of the six categories are looked up in hash tables made at the
// first look-up; a unit of a category of another making, by comparing it with each.
const TMeasureCategory* FindCategory(std::string_view title) {
  static const auto titles = [] {
    // (A loop, not std::ranges::transform, which the libc++ of emscripten's builds lacks.)
    std::array<std::string_view, 6> all;
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = Categories()[i]->Title;
    return all;
  }();
  static const NameIndex index(titles);
  const int position = index.Find(title);
  return position < 0 ? nullptr : Categories()[static_cast<std::size_t>(position)];
}

int FindUnit(const TMeasureCategory& category, std::string_view text) {
  static const std::vector<NameIndex> indexes = [] {
    std::vector<NameIndex> all;
    for (const TMeasureCategory* c : Categories()) all.emplace_back(c->Units);
    return all;
  }();
  const auto categories = Categories();
  for (std::size_t i = 0; i < categories.size(); ++i) {
    if (categories[i] == &category) return indexes[i].Find(text);
  }
  for (std::size_t i = 0; i < category.Units.size(); ++i) {
    if (EqualsIgnoringCase(category.Units[i], text)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace orvanta::engine
