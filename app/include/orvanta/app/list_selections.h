// The main window's drop-down lists as the selections store sees them: the restore and save
// passes over twelve combo boxes.
#pragma once

#include <span>

#include "orvanta/store/registry_backend.h"
#include "orvanta/store/selection_store.h"

class QComboBox;

namespace orvanta::app {

// The store's passes on the lists, in the order of the store's value names. A stored index
// outside its list leaves that list with no entry selected and an empty text. A save that
// fails raises the settings object's error, after writing the store's cause of it, when it
// gives one, on standard error: "orvanta: cannot write '<file>': No space left on device".
void RestoreSelections(store::RegistryBackend& registry,
                       std::span<QComboBox* const, store::kSelectionCount> lists);
void SaveSelections(store::RegistryBackend& registry,
                    std::span<QComboBox* const, store::kSelectionCount> lists);

}  // namespace orvanta::app
