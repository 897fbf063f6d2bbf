// The passes' memory on large stores of several shapes: at no moment does the heap hold more
// than twice the file's size beyond what it held before the pass. This program counts the heap
// with an operator new of its own, so it is a test program of its own.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <ostream>
#include <string>

#include "fixed_lists.h"
#include "orvanta/store/file_registry.h"
#include "orvanta/store/selection_store.h"
#include "temp_dir.h"

namespace {

// Sum of the sizes asked for by live blocks, headers left out; Allocate and Release keep it in
// step. Both counters are atomic because the replaced operators may run on any thread.
std::atomic<std::size_t> heapInUse{0};
std::atomic<std::size_t> heapPeak{0};

// Each block carries its size before it; the header keeps the block aligned as new must.
constexpr std::size_t kHeader = alignof(std::max_align_t);

// Returns null when malloc fails, with both counters untouched, so the throwing and the nothrow
// operators can share it.
void* Allocate(std::size_t size) {
  auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
  if (block == nullptr) return nullptr;
  *reinterpret_cast<std::size_t*>(block) = size;
  // The total comes from the atomic add itself, so another thread's change cannot slip in between
  // adding and reading.
  const std::size_t now = heapInUse += size;
  std::size_t peak = heapPeak.load();
  // A failed exchange reloads peak with the value now stored, so the loop ends once this total is
  // in or a higher one is there already.
  while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
  }
  return block + kHeader;
}

void Release(void* pointer) {
  if (pointer == nullptr) return;
  // Steps back to the address malloc gave, so the pointer must have come from Allocate.
  auto* block = static_cast<unsigned char*>(pointer) - kHeader;
  heapInUse -= *reinterpret_cast<std::size_t*>(block);
  std::free(block);
}

}  // namespace

// Every form here goes through Allocate and Release together: a block without the header would
// make Release read a size that was never written.
void* operator new(std::size_t size) {
  if (void* pointer = Allocate(size)) return pointer;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* pointer) noexcept { Release(pointer); }
void operator delete[](void* pointer) noexcept { Release(pointer); }
// The size passed in is ignored; the header already holds the one that was counted.
void operator delete(void* pointer, std::size_t) noexcept { Release(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { Release(pointer); }
void operator delete(void* pointer, const std::nothrow_t&) noexcept { Release(pointer); }
void operator delete[](void* pointer, const std::nothrow_t&) noexcept { Release(pointer); }

namespace orvanta::store {
namespace {

using test_support::FixedLists;
using test_support::TempDir;
using test_support::WriteFile;

// 4 << 20 is 4,194,304 bytes.
constexpr std::size_t kSize = 4 << 20;
const std::string kSection = "[HKEY_CURRENT_USER\\Orvanta.ini\\Last Used Source and Dest]\n";

// The text of piece repeated until the whole reaches kSize.
std::string Padded(std::string head, std::string_view piece, std::string tail = "") {
  while (head.size() + tail.size() < kSize) head += piece;
  // The loop stops at the first length that reaches kSize, so the text runs over by less than one
  // piece. An empty piece would never end it.
  return head + tail;
}

// make is a plain function pointer, so the lambdas given for it can capture nothing; the text is
// built only when the test calls it. PrintTo makes gtest show the name instead of the struct's
// bytes.
struct ShapeCase {
  const char* name;
  std::string (*make)();
  friend void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }
};

// What the heap held at most during a pass, beyond what it held before.
template <class Pass>
std::size_t PeakOf(Pass&& pass) {
  const std::size_t before = heapInUse.load();
  // The peak restarts at the present level, so building the test's text does not count. From 5 MB
  // before and a peak of 11 MB, the result is 6 MB.
  heapPeak = before;
  pass();
  return heapPeak.load() - before;
}

class LargeStore : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(LargeStore, PassesHoldAtMostTwiceTheFile) {
  TempDir dir;
  const auto file = dir / "orvanta.reg";
  const std::string text = GetParam().make();
  WriteFile(file, text);
  const std::size_t limit = 2 * text.size();

  // Made outside the measured pass, and started at -1 so that the 0 expected below shows the
  // restore wrote it.
  FixedLists restored(-1);
  const std::size_t restore = PeakOf([&] {
    // Built inside the pass, so what the registry holds on the heap counts too.
    FileRegistry registry(file);
    RestoreSelections(registry, restored.Lists());
  });
  EXPECT_LE(restore, limit) << "restore pass: " << restore << " bytes for a file of "
                            << text.size();
  EXPECT_EQ(restored.Index(0), 0);

  const std::size_t save = PeakOf([&] {
    FileRegistry registry(file);
    SaveSelections(registry, FixedLists(7).Lists());
  });
  EXPECT_LE(save, limit) << "save pass: " << save << " bytes for a file of " << text.size();
  // Read back through a new registry, from -1, so the sevens must come from the file.
  FixedLists again(-1);
  FileRegistry registry(file);
  RestoreSelections(registry, again.Lists());
  EXPECT_EQ(again.Indices(), FixedLists(7).Indices());
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, LargeStore,
    ::testing::Values(
        ShapeCase{"OtherProgramsValues",
                  [] {
                    return Padded("REGEDIT4\n\n",
                                  "[HKEY_CURRENT_USER\\Software\\Other\\Key]\n"
                                  "\"Value\"=\"some text of another program\"\n"
                                  "\"Level\"=dword:0000000a\n\n");
                  }},
        ShapeCase{"KeyLinesOnly", [] { return Padded("REGEDIT4\n", "[HKEY_CURRENT_USER\\k]\n"); }},
        ShapeCase{"BlankLines", [] { return Padded("REGEDIT4\n", "\n"); }},
        ShapeCase{"OneLongHexValue",
                  [] {
                    // Each piece ends in a comma and a continued line, so the tail's last byte is
                    // needed to finish the value.
                    return Padded("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Other]\n\"Blob\"=hex:",
                                  "00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,\\\n  ", "ff\n");
                  }},
        ShapeCase{"CommentsInTheSection",
                  [] { return Padded("REGEDIT4\n\n" + kSection, "; a comment in the section\n"); }},
        ShapeCase{
            "LongTextInTheSection",
            [] { return Padded("REGEDIT4\n\n" + kSection + "\"Text\"=\"", "text ", "\"\n"); }}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace orvanta::store
