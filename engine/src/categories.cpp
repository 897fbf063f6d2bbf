// The six categories in pane order, and the look-up by title.
#include "orvanta/engine/categories.h"

#include <algorithm>
#include <array>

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

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

const TMeasureCategory* FindCategory(std::string_view title) {
  for (const TMeasureCategory* category : Categories()) {
    if (EqualsIgnoringCase(category->Title, title)) return category;
  }
  return nullptr;
}

int FindUnit(const TMeasureCategory& category, std::string_view text) {
  for (std::size_t i = 0; i < category.Units.size(); ++i) {
    if (EqualsIgnoringCase(category.Units[i], text)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace orvanta::engine
