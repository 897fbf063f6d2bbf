// The store on a corpus of damaged files (corpus/, one file per fault, plus a few very long
// texts made here) and on every prefix of a valid file: what a start restores, the error that
// stops it, or the file kept aside; and that the close after it leaves a store the next start
// reads back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "fixed_lists.h"
#include "orvanta/store/file_registry.h"
#include "orvanta/store/reg_ini_file.h"
#include "orvanta/store/selection_store.h"
#include "reg_text_reader.h"
#include "temp_dir.h"

namespace orvanta::store {
namespace {

using test_support::FixedLists;
using test_support::ReadFile;
using test_support::ReadRegText;
using test_support::TempDir;
using test_support::WriteFile;
using Positions = std::array<int, kSelectionCount>;

const std::filesystem::path kCorpus = ORVANTA_STORE_CORPUS;
constexpr std::string_view kAsidePrefix = "orvanta.reg.unparsable-";

// What valid.reg holds, and what most corpus files hold where they are not damaged.
constexpr Positions kValid = {14, 3, 8, 0, 10, 5, 7, 2, 5, 1, 4, -1};
// What the close after each start writes: differs from kValid and from 0 in every row it can.
constexpr Positions kSaved = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

Positions All(int index) {
  Positions p{};
  p.fill(index);
  return p;
}

Positions ValidExcept(std::initializer_list<std::pair<std::size_t, int>> rows) {
  Positions p = kValid;
  for (const auto& [row, index] : rows) p[row] = index;
  return p;
}

enum class Outcome {
  Restored,   // no error, the positions as given, the file untouched
  Stopped,    // the error, the rows before it restored and the rest untouched (-1)
  KeptAside,  // no error, every position the first unit, the file moved aside as it was
};

struct StoreCase {
  std::string name;  // the corpus file without ".reg", or the name of a made text
  Outcome outcome;
  Positions positions{};
  std::string error;
  std::string (*make)() = nullptr;  // a text too long to commit

  std::string Text() const { return make ? make() : ReadFile(kCorpus / (name + ".reg")); }
  friend void PrintTo(const StoreCase& c, std::ostream* out) { *out << c.name; }
};

StoreCase Restored(std::string name, Positions positions) {
  return {std::move(name), Outcome::Restored, positions, {}};
}
StoreCase Stopped(std::string name, std::size_t row, std::string error) {
  Positions p = All(-1);
  std::copy_n(kValid.begin(), row, p.begin());
  return {std::move(name), Outcome::Stopped, p, std::move(error)};
}
StoreCase KeptAside(std::string name) { return {std::move(name), Outcome::KeptAside, All(0), {}}; }
StoreCase Made(StoreCase c, std::string (*make)()) {
  c.make = make;
  return c;
}

// valid.reg with one line replaced, or a line added after the section's key line.
std::string ValidWith(std::string_view line, const std::string& replacement) {
  std::string text = ReadFile(kCorpus / "valid.reg");
  const std::size_t at = text.find(line);
  if (at == std::string::npos) throw std::logic_error("no such line in valid.reg");
  return text.replace(at, line.size(), replacement);
}
constexpr std::string_view kSectionLine =
    "[HKEY_CURRENT_USER\\Orvanta.ini\\Last Used Source and Dest]";
constexpr std::size_t kLong = 300'000;

std::string Repeated(std::string_view piece, std::size_t count) {
  std::string s;
  s.reserve(piece.size() * count);
  for (std::size_t i = 0; i < count; ++i) s += piece;
  return s;
}

std::string LongCommentLine() {
  return ValidWith(kSectionLine, std::string(kSectionLine) + "\n;" + std::string(kLong, '-'));
}
std::string LongTextOfZeros() {
  return ValidWith("\"Weights From\"=\"14\"",
                   "\"Weights From\"=\"" + std::string(kLong, '0') + "6\"");
}
std::string LongNumber() {
  return ValidWith("\"Weights From\"=\"14\"",
                   "\"Weights From\"=\"" + std::string(kLong, '9') + "\"");
}
std::string LongHexLine() {
  return ValidWith("\"Level\"", "\"Long\"=hex:" + Repeated("00,", kLong / 3) + "00\n\"Level\"");
}
std::string LongGarbageLine() {
  return ValidWith(kSectionLine, std::string(kSectionLine) + "\n" + std::string(kLong, 'x'));
}

const std::vector<StoreCase> kCases = {
    Restored("valid", kValid),
    // Read as the integer rules say.
    Restored("escapes-in-texts", ValidExcept({{0, 0}, {1, 0}, {3, 0}})),
    Restored("expand-string-value", ValidExcept({{6, 9}})),
    Restored("string-in-hex-form", ValidExcept({{1, 12}, {3, 6}, {7, 0}})),
    Restored("string-across-continuation", ValidExcept({{7, 10}})),
    Restored("non-string-without-data", ValidExcept({{8, 0}, {9, 0}})),
    Restored("integer-texts-odd", {7, 0, 10, 0, 99, -1, 3, 0, 0, 31, 0, 12}),
    Restored("integer-texts-range",
             {2147483647, 0, -2147483647 - 1, 0, 2147483647, 0, -2147483647 - 1, 0, 0, 0, 0, 0}),
    Restored("comments-everywhere", kValid),
    // Names match without regard to case; a value given twice is the later one.
    Restored("names-in-other-case", kValid),
    Restored("key-twice-differing-case", ValidExcept({{0, 2}})),
    Restored("value-twice-differing-case", ValidExcept({{0, 6}})),
    Restored("string-after-dword-same-name", ValidExcept({{0, 6}})),
    Restored("values-in-other-keys", All(0)),
    // What an import deletes is gone, and the rest is read.
    Restored("deletion-lines", ValidExcept({{1, 0}})),
    Made(Restored("long-comment-line", kValid), LongCommentLine),
    Made(Restored("long-text-of-zeros", ValidExcept({{0, 6}})), LongTextOfZeros),
    Made(Restored("long-number", ValidExcept({{0, 0}})), LongNumber),
    Made(Restored("long-hex-line", kValid), LongHexLine),
    // A value of another type under one of the twelve names stops the start there.
    Stopped("non-string-dword", 4, "Invalid data type for 'Liquid Volume From'"),
    Stopped("non-string-binary-first", 0, "Invalid data type for 'Weights From'"),
    Stopped("non-string-multi-string-last", 11, "Invalid data type for 'Cubic Measure To'"),
    Stopped("dword-after-string-same-name", 7, "Invalid data type for 'Area Measure To'"),
    // Not the file format.
    KeptAside("header-missing"),
    KeptAside("header-unicode-export"),
    KeptAside("header-after-blank-line"),
    KeptAside("header-with-text-after"),
    KeptAside("export-utf16"),
    KeptAside("ini-instead-of-reg"),
    KeptAside("quote-unterminated-value"),
    KeptAside("quote-unterminated-name"),
    KeptAside("quote-escaped-at-end"),
    KeptAside("escape-unknown-in-value"),
    KeptAside("escape-unknown-in-name"),
    KeptAside("dword-empty"),
    KeptAside("dword-with-0x"),
    KeptAside("dword-non-hex-digit"),
    KeptAside("hex-bad-digit"),
    KeptAside("hex-three-digit-byte"),
    KeptAside("hex-empty-byte"),
    KeptAside("hex-type-unclosed"),
    KeptAside("hex-continuation-at-end"),
    KeptAside("hex-continuation-into-blank-line"),
    KeptAside("hex-continuation-into-value"),
    KeptAside("nul-in-value"),
    KeptAside("nul-in-comment"),
    KeptAside("cr-only-line-ends"),
    KeptAside("text-after-value"),
    KeptAside("key-unclosed"),
    KeptAside("value-data-missing"),
    KeptAside("value-data-unquoted"),
    Made(KeptAside("long-garbage-line"), LongGarbageLine),
};

// One start and one close on a store file in a directory of its own.
class StoreRun {
public:
  explicit StoreRun(const std::string& text) { WriteFile(File(), text); }
  std::filesystem::path File() const { return dir_ / "orvanta.reg"; }
  std::vector<std::string> Aside() const {
    std::vector<std::string> found;
    for (const auto& name : dir_.Names()) {
      if (name.starts_with(kAsidePrefix)) found.push_back(name);
    }
    return found;
  }
  std::string ReadAside(const std::string& name) const { return ReadFile(dir_ / name); }

  // The start: the positions it left and its error, if any.
  std::pair<Positions, std::optional<std::string>> Restore() {
    FixedLists lists(-1);
    std::optional<std::string> error;
    try {
      RestoreSelections(registry_, lists.Lists());
    } catch (const ERegistryException& e) {
      error = e.what();
    }
    return {lists.Indices(), error};
  }

  // The close, then a start of a program that has not seen the store yet: it finds what the
  // close wrote and moves nothing more aside.
  void ExpectCloseIsReadBack() {
    const auto asideBefore = Aside();
    FixedLists saved(kSaved);
    ASSERT_NO_THROW(SaveSelections(registry_, saved.Lists()));
    FileRegistry restarted(File());
    FixedLists lists(-1);
    ASSERT_NO_THROW(RestoreSelections(restarted, lists.Lists()));
    EXPECT_EQ(lists.Indices(), kSaved);
    EXPECT_EQ(Aside(), asideBefore);
  }

  const std::vector<std::string>& Notices() const { return notices_; }

private:
  TempDir dir_;
  std::vector<std::string> notices_;
  FileRegistry registry_{File(), FileRegistry::kDefaultLockWait,
                         [this](const std::string& n) { notices_.push_back(n); }};
};

class StoreCorpus : public ::testing::TestWithParam<StoreCase> {};

TEST_P(StoreCorpus, StartsAsTheRulesSay) {
  const StoreCase& c = GetParam();
  const std::string text = c.Text();
  StoreRun run(text);
  const auto [positions, error] = run.Restore();
  EXPECT_EQ(positions, c.positions);
  EXPECT_EQ(error.value_or(""), c.error);

  const auto aside = run.Aside();
  if (c.outcome == Outcome::KeptAside) {
    ASSERT_EQ(aside.size(), 1u) << "not moved aside";
    EXPECT_TRUE(run.ReadAside(aside[0]) == text) << "the file kept aside is not the file as it was";
    ASSERT_EQ(run.Notices().size(), 1u) << "kept aside without a word";
    EXPECT_NE(run.Notices()[0].find(aside[0] + "', and the store starts empty"), std::string::npos)
        << run.Notices()[0];
  } else {
    EXPECT_TRUE(aside.empty()) << "moved aside";
    EXPECT_TRUE(run.Notices().empty()) << run.Notices()[0];
    // Every readable corpus file holds the key, so a start has nothing to create.
    EXPECT_TRUE(ReadFile(run.File()) == text) << "the start rewrote the file";
  }

  run.ExpectCloseIsReadBack();
  if (c.outcome == Outcome::KeptAside) {
    std::string why;
    const std::string fresh = ReadFile(run.File());
    const auto file = ReadRegText(fresh, &why);
    ASSERT_TRUE(file) << why << "\n" << fresh;
    const auto* key = file->Find("HKEY_CURRENT_USER\\Orvanta.ini\\Last Used Source and Dest");
    ASSERT_NE(key, nullptr) << fresh;
    EXPECT_EQ(key->Values.size(), kSelectionCount) << fresh;
    EXPECT_TRUE(run.ReadAside(aside[0]) == text) << "the close changed the file kept aside";
  }
}

INSTANTIATE_TEST_SUITE_P(Files, StoreCorpus, ::testing::ValuesIn(kCases), [](const auto& row) {
  std::string name = row.param.name;
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
});

// A file added to the folder without a row here would never be checked, and the reverse.
TEST(StoreCorpusFolder, HoldsExactlyTheFilesOfTheTable) {
  std::vector<std::string> onDisk;
  for (const auto& entry : std::filesystem::directory_iterator(kCorpus)) {
    if (entry.path().extension() == ".reg") onDisk.push_back(entry.path().stem());
  }
  std::vector<std::string> inTable;
  for (const auto& c : kCases) {
    if (c.make == nullptr) inTable.push_back(c.name);
  }
  std::sort(onDisk.begin(), onDisk.end());
  std::sort(inTable.begin(), inTable.end());
  EXPECT_EQ(onDisk, inTable);
}

// valid.reg cut after every byte, as a full disk or a copy cut short would leave it. A start
// never raises; either the file is kept aside as it was and every list shows its first unit,
// or each position whose whole line survived is restored and the others are the first unit.
// A cut inside the header, a quoted text or a key line must be kept aside; a prefix that the
// tests' own reader takes as a complete file must not. The close after it always leaves a store
// the next start reads back.
TEST(TruncatedStore, EveryPrefixOfTheValidFile) {
  const std::string valid = ReadFile(kCorpus / "valid.reg");
  std::array<std::size_t, kSelectionCount> lineEnds{};
  for (std::size_t i = 0; i < kSelectionCount; ++i) {
    const std::string start = "\n\"" + std::string(kSelectionValueNames[i]) + "\"=\"";
    const std::size_t at = valid.find(start);
    ASSERT_NE(at, std::string::npos) << kSelectionValueNames[i];
    lineEnds[i] = valid.find('"', at + start.size()) + 1;
  }

  for (std::size_t length = 0; length <= valid.size(); ++length) {
    const std::string prefix = valid.substr(0, length);
    const std::string lastLine = prefix.substr(prefix.rfind('\n') + 1);
    SCOPED_TRACE("cut after " + std::to_string(length) + " bytes, last line [" + lastLine + "]");
    // An empty file is an empty store, not a cut one.
    const bool mustBeAside = (length > 0 && length < std::string_view("REGEDIT4").size()) ||
                             std::count(lastLine.begin(), lastLine.end(), '"') % 2 != 0 ||
                             (lastLine.starts_with('[') && !lastLine.ends_with(']'));
    const bool mustBeRead =
        ReadRegText(prefix.ends_with('\n') ? prefix : prefix + "\n").has_value();

    StoreRun run(prefix);
    std::pair<Positions, std::optional<std::string>> restored;
    ASSERT_NO_THROW(restored = run.Restore());
    const auto& [positions, error] = restored;
    EXPECT_FALSE(error) << *error;
    const auto aside = run.Aside();
    if (aside.empty()) {
      EXPECT_FALSE(mustBeAside) << "a cut line was read";
      Positions expected{};
      for (std::size_t i = 0; i < kSelectionCount; ++i) {
        expected[i] = length >= lineEnds[i] ? kValid[i] : 0;
      }
      EXPECT_EQ(positions, expected);
    } else {
      EXPECT_FALSE(mustBeRead) << "a complete file was moved aside";
      ASSERT_EQ(aside.size(), 1u);
      EXPECT_TRUE(run.ReadAside(aside[0]) == prefix);
      EXPECT_EQ(positions, All(0));
    }
    run.ExpectCloseIsReadBack();
    if (::testing::Test::HasFailure()) break;  // one cut's report is enough to go on
  }
}

}  // namespace
}  // namespace orvanta::store
