// The six categories in pane order, and the look-up by title.
#include "orvanta/engine/categories.h"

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

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The texts have the same length.
bool SameLengthEqualIgnoringCase(std::string_view a, std::string_view b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && SameLengthEqualIgnoringCase(a, b);
}

const TMeasureCategory* FindCategory(std::string_view title) {
  for (const TMeasureCategory* category : Categories()) {
    if (EqualsIgnoringCase(category->Title, title)) return category;
  }
  return nullptr;
}

// Most units differ from the text in length, which the loop compares before it calls anything.
int FindUnit(const TMeasureCategory& category, std::string_view text) {
  for (std::size_t i = 0; i < category.Units.size(); ++i) {
    const std::string_view unit = category.Units[i];
    if (unit.size() == text.size() && SameLengthEqualIgnoringCase(unit, text)) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

}  // namespace orvanta::engine
