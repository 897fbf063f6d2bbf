// A writer for the crash and concurrency checks: runs save passes of twelve given positions on
// a store file, forever or a given number of times. On Windows the store is the registry, below
// the tests' key of the name given in place of the file.
//
//   orvanta_store_writer FILE|KEY PASSES WRITER P1 ... P12
//
// PASSES 0 runs until killed. "ready" is written to standard output before the first pass. A
// WRITER other than 0 also stores the number of each pass done, as "Writer <WRITER>" under the
// key "Writer Check", so that a lost update shows as a count below PASSES.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "fixed_lists.h"
#include "orvanta/store/reg_ini_file.h"
#include "orvanta/store/selection_store.h"

#if defined(_WIN32)
#include "test_key_registry.h"
#else
#include "orvanta/store/file_registry.h"
#endif

int main(int argc, char** argv) {
  using namespace orvanta::store;
  if (argc != 4 + static_cast<int>(kSelectionCount)) {
    std::fprintf(stderr, "usage: %s FILE|KEY PASSES WRITER P1 ... P12\n", argv[0]);
    return 2;
  }
  const long passes = std::strtol(argv[2], nullptr, 10);
  const std::string writer = argv[3];
  std::array<int, kSelectionCount> positions{};
  for (std::size_t i = 0; i < kSelectionCount; ++i) {
    positions[i] = static_cast<int>(std::strtol(argv[4 + i], nullptr, 10));
  }
  const test_support::FixedLists lists(positions);

  try {
#if defined(_WIN32)
    test_support::TestKeyRegistry registry(argv[1]);
#else
    FileRegistry registry(argv[1]);
#endif
    std::puts("ready");
    std::fflush(stdout);
    for (long pass = 1; passes == 0 || pass <= passes; ++pass) {
      SaveSelections(registry, lists.Lists());
      if (writer != "0") {
        TRegIniFile settings(registry, "Writer Check");
        settings.WriteInteger("Passes", "Writer " + writer, static_cast<std::int32_t>(pass));
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
