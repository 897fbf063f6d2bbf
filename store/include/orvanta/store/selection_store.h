// The last-used selections: the restore pass that puts the twelve stored list positions back
// when the main window is created, and the save pass that stores them when it closes.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "orvanta/store/registry_backend.h"

namespace orvanta::store {

inline constexpr std::string_view kSettingsKeyName = "Orvanta.ini";
inline constexpr std::string_view kSelectionsSection = "Last Used Source and Dest";
inline constexpr std::size_t kSelectionCount = 12;

// The value names, in the order the lists are passed, read and written: source then target
// list of Weights, Linear Measure, Liquid Volume, Area Measure, Dry Volume, Cubic Measure.
inline constexpr auto kSelectionValueNames = std::to_array<std::string_view>({
    "Weights From",
    "Weights To",
    "Linear Measure From",
    "Linear Measure To",
    "Liquid Volume From",
    "Liquid Volume To",
    "Area Measure From",
    "Area Measure To",
    "Dry Volume From",
    "Dry Volume To",
    "Cubic Measure From",
    "Cubic Measure To",
});
static_assert(kSelectionValueNames.size() == kSelectionCount);

// One list as the passes see it.
class SelectionList {
public:
  virtual ~SelectionList() = default;
  // The selected entry's position, -1 when none is selected.
  virtual int SelectedIndex() const = 0;
  // Selects entry index; any index outside the list leaves no entry selected. The passes hand
  // on whatever was stored, unchecked.
  virtual void SetSelectedIndex(int index) = 0;
};

// Reads the twelve positions in order, from one read of the store, and sets each list's
// selected index. An
// ERegistryException (a stored value that is not a string) stops the pass at that row and
// leaves the function; the lists after it are not touched.
void RestoreSelections(RegistryBackend& registry,
                       std::span<SelectionList* const, kSelectionCount> lists);
// Writes the twelve selected indices in order, in one transaction: the store takes them all
// at once, or none when it fails, and then raises the error of the first row not stored. An
// ERegistryException leaves the function with the rows before the failing one written and the
// rest not; calling again starts from row one.
void SaveSelections(RegistryBackend& registry,
                    std::span<SelectionList* const, kSelectionCount> lists);

}  // namespace orvanta::store
