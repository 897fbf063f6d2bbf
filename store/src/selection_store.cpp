// The restore and save passes over the twelve lists, each with a settings object of its own
// that is released when the pass ends, by an error too.
#include "orvanta/store/selection_store.h"

#include "orvanta/store/reg_ini_file.h"

namespace orvanta::store {

void RestoreSelections(RegistryBackend& registry,
                       std::span<SelectionList* const, kSelectionCount> lists) {
  TRegIniFile settings(registry, kSettingsKeyName);
  for (std::size_t i = 0; i < kSelectionCount; ++i) {
    lists[i]->SetSelectedIndex(
        settings.ReadInteger(kSelectionsSection, kSelectionValueNames[i], 0));
  }
}

void SaveSelections(RegistryBackend& registry,
                    std::span<SelectionList* const, kSelectionCount> lists) {
  TRegIniFile settings(registry, kSettingsKeyName);
  for (std::size_t i = 0; i < kSelectionCount; ++i) {
    settings.WriteInteger(kSelectionsSection, kSelectionValueNames[i], lists[i]->SelectedIndex());
  }
}

}  // namespace orvanta::store
