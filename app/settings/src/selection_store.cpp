// The restore and save passes over the twelve lists, each with a settings object of its own
// that is released when the pass ends, by an error too.
#include "orvanta/settings/selection_store.h"

#include <QComboBox>

#include "orvanta/settings/reg_ini_file.h"

namespace orvanta::settings {
namespace {

// A drop-down list as the passes see it. setCurrentIndex already leaves a list with no entry
// selected and an empty text for an index outside it; an unchanged index changes nothing.
class TComboBoxList final : public TSelectionList {
public:
  TComboBoxList() = default;
  explicit TComboBoxList(QComboBox* box) : box_(box) {}
  int SelectedIndex() const override { return box_->currentIndex(); }
  void SetSelectedIndex(int index) override {
    if (index == box_->currentIndex()) return;
    box_->setCurrentIndex(index >= 0 && index < box_->count() ? index : -1);
  }

private:
  QComboBox* box_ = nullptr;
};

struct TComboBoxLists {
  explicit TComboBoxLists(std::span<QComboBox* const, kSelectionCount> boxes) {
    for (std::size_t i = 0; i < kSelectionCount; ++i) {
      lists[i] = TComboBoxList(boxes[i]);
      pointers[i] = &lists[i];
    }
  }
  std::array<TComboBoxList, kSelectionCount> lists;
  std::array<TSelectionList*, kSelectionCount> pointers{};
};

}  // namespace

void RestoreSelections(TRegistryBackend& registry,
                       std::span<TSelectionList* const, kSelectionCount> lists) {
  TRegIniFile settings(registry, kSettingsKeyName);
  for (std::size_t i = 0; i < kSelectionCount; ++i) {
    lists[i]->SetSelectedIndex(settings.ReadInteger(kSelectionsSection, kSelectionValueNames[i], 0));
  }
}

void SaveSelections(TRegistryBackend& registry,
                    std::span<TSelectionList* const, kSelectionCount> lists) {
  TRegIniFile settings(registry, kSettingsKeyName);
  for (std::size_t i = 0; i < kSelectionCount; ++i) {
    settings.WriteInteger(kSelectionsSection, kSelectionValueNames[i], lists[i]->SelectedIndex());
  }
}

void RestoreSelections(TRegistryBackend& registry,
                       std::span<QComboBox* const, kSelectionCount> lists) {
  TComboBoxLists adapted(lists);
  RestoreSelections(registry, adapted.pointers);
}

void SaveSelections(TRegistryBackend& registry, std::span<QComboBox* const, kSelectionCount> lists) {
  TComboBoxLists adapted(lists);
  SaveSelections(registry, adapted.pointers);
}

}  // namespace orvanta::settings
