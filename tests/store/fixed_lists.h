// Twelve lists for the passes without any widget: each holds a position and takes any index,
// so a test can store and restore numbers outside any real list.
#pragma once

#include <array>
#include <span>

#include "orvanta/store/selection_store.h"

namespace orvanta::store::testing {

class TFixedLists {
public:
  explicit TFixedLists(int index = -1) {
    for (std::size_t i = 0; i < kSelectionCount; ++i) {
      lists_[i].index = index;
      pointers_[i] = &lists_[i];
    }
  }
  explicit TFixedLists(const std::array<int, kSelectionCount>& indices) : TFixedLists() {
    for (std::size_t i = 0; i < kSelectionCount; ++i) lists_[i].index = indices[i];
  }
  std::span<TSelectionList* const, kSelectionCount> Lists() const { return pointers_; }
  int Index(std::size_t i) const { return lists_[i].index; }
  std::array<int, kSelectionCount> Indices() const {
    std::array<int, kSelectionCount> indices{};
    for (std::size_t i = 0; i < kSelectionCount; ++i) indices[i] = lists_[i].index;
    return indices;
  }

private:
  struct List final : TSelectionList {
    int index = -1;
    int SelectedIndex() const override { return index; }
    void SetSelectedIndex(int i) override { index = i; }
  };
  std::array<List, kSelectionCount> lists_;
  std::array<TSelectionList*, kSelectionCount> pointers_{};
};

}  // namespace orvanta::store::testing
