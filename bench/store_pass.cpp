// One pass of the selections store as the program runs it, for store_memory.sh to measure as a
// whole process: "restore FILE" is a start, "save FILE N" a close that stores N in all twelve.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

#include "orvanta/store/file_registry.h"
#include "orvanta/store/reg_ini_file.h"
#include "orvanta/store/selection_store.h"

namespace {

using namespace orvanta::store;

struct List final : SelectionList {
  int SelectedIndex() const override { return index; }
  void SetSelectedIndex(int i) override { index = i; }
  int index = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const std::string_view pass = argc > 2 ? argv[1] : "";
  if (argc < 3 || (pass != "restore" && !(pass == "save" && argc == 4))) {
    std::fprintf(stderr, "usage: orvanta_store_pass restore FILE | save FILE INDEX\n");
    return 2;
  }
  std::array<List, kSelectionCount> lists;
  std::array<SelectionList*, kSelectionCount> pointers{};
  for (std::size_t i = 0; i < kSelectionCount; ++i) {
    if (pass == "save") lists[i].index = std::atoi(argv[3]);
    pointers[i] = &lists[i];
  }
  FileRegistry registry(argv[2]);
  try {
    if (pass == "restore") {
      RestoreSelections(registry, pointers);
    } else {
      SaveSelections(registry, pointers);
    }
  } catch (const ERegistryException& e) {
    std::fprintf(stderr, "orvanta_store_pass: %s\n", e.what());
    return 1;
  }
  std::printf("%d\n", lists[0].index);
  return 0;
}
