// Twelve lists for the passes without any widget: each holds a position and takes any index,
// so a test can store and restore numbers outside any real list.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "orvanta/store/reg_ini_file.h"
#include "orvanta/store/selection_store.h"

namespace orvanta::store::test_support {

class FixedLists {
public:
  explicit FixedLists(int index = -1) {
    for (std::size_t i = 0; i < kSelectionCount; ++i) {
      lists_[i].index = index;
      pointers_[i] = &lists_[i];
    }
  }
  explicit FixedLists(const std::array<int, kSelectionCount>& indices) : FixedLists() {
    for (std::size_t i = 0; i < kSelectionCount; ++i) lists_[i].index = indices[i];
  }
  std::span<SelectionList* const, kSelectionCount> Lists() const { return pointers_; }
  int Index(std::size_t i) const { return lists_[i].index; }
  std::array<int, kSelectionCount> Indices() const {
    std::array<int, kSelectionCount> indices{};
    for (std::size_t i = 0; i < kSelectionCount; ++i) indices[i] = lists_[i].index;
    return indices;
  }

private:
  struct List final : SelectionList {
    int index = -1;
    int SelectedIndex() const override { return index; }
    void SetSelectedIndex(int i) override { index = i; }
  };
  std::array<List, kSelectionCount> lists_;
  std::array<SelectionList*, kSelectionCount> pointers_{};
};

// The message of a save pass of lists all at `index`, or nothing when it succeeded.
inline std::optional<std::string> SaveError(RegistryBackend& registry, int index) {
  FixedLists lists(index);
  try {
    SaveSelections(registry, lists.Lists());
  } catch (const ERegistryException& e) {
    return std::string(e.what());
  }
  return std::nullopt;
}

}  // namespace orvanta::store::test_support
