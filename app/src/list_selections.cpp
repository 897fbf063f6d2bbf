// Each combo box behind the store's list interface, for the length of one pass.
#include "orvanta/app/list_selections.h"

#include <QComboBox>

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>

#include "orvanta/store/reg_ini_file.h"

namespace orvanta::app {
namespace {

using store::kSelectionCount;
using store::SelectionList;

// setCurrentIndex already leaves a list with no entry selected and an empty text for an index
// outside it; an unchanged index changes nothing.
class ComboBoxList final : public SelectionList {
public:
  ComboBoxList() = default;
  explicit ComboBoxList(QComboBox* box) : box_(box) {}
  int SelectedIndex() const override { return box_->currentIndex(); }
  void SetSelectedIndex(int index) override {
    if (index == box_->currentIndex()) return;
    box_->setCurrentIndex(index >= 0 && index < box_->count() ? index : -1);
  }

private:
  QComboBox* box_ = nullptr;
};

struct ComboBoxLists {
  explicit ComboBoxLists(std::span<QComboBox* const, kSelectionCount> boxes) {
    for (std::size_t i = 0; i < kSelectionCount; ++i) {
      lists[i] = ComboBoxList(boxes[i]);
      pointers[i] = &lists[i];
    }
  }
  std::array<ComboBoxList, kSelectionCount> lists;
  std::array<SelectionList*, kSelectionCount> pointers{};
};

}  // namespace

void RestoreSelections(store::RegistryBackend& registry,
                       std::span<QComboBox* const, kSelectionCount> lists) {
  ComboBoxLists adapted(lists);
  store::RestoreSelections(registry, adapted.pointers);
}

void SaveSelections(store::RegistryBackend& registry,
                    std::span<QComboBox* const, kSelectionCount> lists) {
  ComboBoxLists adapted(lists);
  try {
    store::SaveSelections(registry, adapted.pointers);
  } catch (const store::ERegistryException&) {
    // The box says what the settings object says; why the store failed goes to standard
    // error, for the user and for a bug report.
    if (const std::string cause = registry.FailureCause(); !cause.empty()) {
      std::fprintf(stderr, "orvanta: %s\n", cause.c_str());
    }
    throw;
  }
}

}  // namespace orvanta::app
