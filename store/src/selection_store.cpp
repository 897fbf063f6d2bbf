// The restore and save passes over the twelve lists, each with a settings object of its own
// that is released when the pass ends, by an error too. Each pass is one transaction: the store
// is read once, and the save's twelve values are stored together or not at all.
#include "orvanta/store/selection_store.h"

#include "orvanta/store/reg_ini_file.h"

namespace orvanta::store {

void RestoreSelections(RegistryBackend& registry,
                       std::span<SelectionList* const, kSelectionCount> lists) {
  // The window is shown after this pass, so it never waits for a store another program holds.
  const RegistryTransaction transaction(registry, StoreWait::None);
  TRegIniFile settings(registry, kSettingsKeyName);
  // The key the construction created on a first start; it reports no error when it cannot be
  // stored, and the reads then find what they would have found without it.
  registry.CommitTransaction();
  for (std::size_t i = 0; i < kSelectionCount; ++i) {
    lists[i]->SetSelectedIndex(
        settings.ReadInteger(kSelectionsSection, kSelectionValueNames[i], 0));
  }
}

void SaveSelections(RegistryBackend& registry,
                    std::span<SelectionList* const, kSelectionCount> lists) {
  const RegistryTransaction transaction(registry);
  TRegIniFile settings(registry, kSettingsKeyName);
  for (std::size_t i = 0; i < kSelectionCount; ++i) {
    try {
      settings.WriteInteger(kSelectionsSection, kSelectionValueNames[i], lists[i]->SelectedIndex());
    } catch (const ERegistryException&) {
      // The rows before the failing one are stored, as when each row is its own write; when
      // even they cannot be, the error names the first of them instead.
      settings.UpdateFile();
      throw;
    }
  }
  settings.UpdateFile();
}

}  // namespace orvanta::store
