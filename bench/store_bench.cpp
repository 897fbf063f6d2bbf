// The selections store's two passes on a file in a temporary directory: a store holding the
// twelve values only, and one padded with other programs' keys to about 10 MB.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "orvanta/store/file_registry.h"
#include "orvanta/store/selection_store.h"

namespace {

using namespace orvanta::store;

// Times whole save and restore passes against a registry file on disk. Each benchmark builds its
// StoreFile before the timed loop; every iteration then opens a new FileRegistry on that path and
// hands it the pointers of a Lists object, so the cost of opening is part of the result. Those
// pointers refer into the object's own array: it must outlive their use, and a copy would still
// point at the original's elements.
class Lists {
public:
  explicit Lists(int index) {
    for (std::size_t i = 0; i < kSelectionCount; ++i) {
      lists_[i].index = index + static_cast<int>(i);
      pointers_[i] = &lists_[i];
    }
  }
  std::span<SelectionList* const, kSelectionCount> Get() const { return pointers_; }

private:
  struct List final : SelectionList {
    int SelectedIndex() const override { return index; }
    void SetSelectedIndex(int i) override { index = i; }
    int index = 0;
  };
  std::array<List, kSelectionCount> lists_;
  std::array<SelectionList*, kSelectionCount> pointers_{};
};

// A fresh directory under the system's temporary one, removed with the object.
class StoreFile {
public:
  explicit StoreFile(std::size_t padding) {
    // mkdtemp writes the chosen name over the six X's in place, so the string must be writable and
    // is kept as the directory afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "orvanta-bench-XXXXXX");
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
    std::string text = "REGEDIT4\n\n";
    // Size is checked only between keys: a padding of 0 adds none, and a larger one is overshot by
    // at most one key block.
    for (std::size_t key = 0; text.size() < padding; ++key) {
      text += "[HKEY_CURRENT_USER\\Software\\Another Program\\Key " + std::to_string(key) + "]\n";
      for (int v = 0; v < 20; ++v) {
        text += "\"Value " + std::to_string(v) + "\"=\"some text of another program\"\n";
      }
      text += "\n";
    }
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the registry opens the file.
    std::ofstream(File(), std::ios::binary) << text;
    FileRegistry registry(File());
    SaveSelections(registry, Lists(0).Get());
  }
  ~StoreFile() { std::filesystem::remove_all(dir_); }
  std::filesystem::path File() const { return dir_ / "orvanta.reg"; }

private:
  std::filesystem::path dir_;
};

constexpr std::size_t kLarge = 10 * 1024 * 1024;

void BM_SavePass(benchmark::State& state) {
  const StoreFile store(static_cast<std::size_t>(state.range(0)));
  const Lists a(1);
  const Lists b(2);
  bool flip = false;
  for (auto _ : state) {
    FileRegistry registry(store.File());
    // flip turns true first, so passes alternate between 1, 2, 3... and 2, 3, 4..., which differ
    // at every position.
    SaveSelections(registry, (flip = !flip) ? a.Get() : b.Get());
  }
}
BENCHMARK(BM_SavePass)->Arg(0)->Arg(kLarge)->Unit(benchmark::kMillisecond);

void BM_SavePassUnchanged(benchmark::State& state) {
  const StoreFile store(static_cast<std::size_t>(state.range(0)));
  // The same numbers the StoreFile constructor saved, so no pass brings a new value.
  const Lists same(0);
  for (auto _ : state) {
    FileRegistry registry(store.File());
    SaveSelections(registry, same.Get());
  }
}
BENCHMARK(BM_SavePassUnchanged)->Arg(0)->Arg(kLarge)->Unit(benchmark::kMillisecond);

void BM_RestorePass(benchmark::State& state) {
  const StoreFile store(static_cast<std::size_t>(state.range(0)));
  Lists lists(-1);
  for (auto _ : state) {
    FileRegistry registry(store.File());
    RestoreSelections(registry, lists.Get());
  }
}
BENCHMARK(BM_RestorePass)->Arg(0)->Arg(kLarge)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
