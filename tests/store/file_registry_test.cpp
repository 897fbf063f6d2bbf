// The per-user file: the text it writes (checked with the tests' own reader), what it reads,
// the content it keeps, and what it does with a file it cannot parse or a writer left behind.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <initializer_list>
#include <ostream>
#include <string>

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

// Drives FileRegistry on real files in a temporary folder, mostly through SaveSelections and
// RestoreSelections, and compares the bytes left on disk with texts spelled out here. One fixture
// owns the folder, the registry and the notices it raises; the parameterised suites derive from it
// and add tables of texts before and after. FixedLists supplies the positions for a save and
// receives them from a restore, so a start value of -1 shows whether a restore really set a list.
// Tests that write the store file do so after registry_ is built, so later calls have to pick that
// text up.
constexpr std::string_view kSectionPath = "Orvanta.ini\\Last Used Source and Dest";

// Adds no closing zero, unlike MakeStringValue, so a case can state exactly which bytes the data
// holds, as StringWithoutZero does.
std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

// GoogleTest builds a new fixture for each test, so neither the folder nor the notices carry over
// from one case to the next.
class RegistryFile : public ::testing::Test {
protected:
  std::filesystem::path File() const { return dir_ / "orvanta.reg"; }
  // Matches by prefix because the store ends some names in a suffix the tests do not predict, such
  // as the one after "orvanta.reg.unparsable-".
  std::vector<std::string> NamesStartingWith(std::string_view prefix) const {
    std::vector<std::string> found;
    for (const auto& name : dir_.Names()) {
      if (name.starts_with(prefix)) found.push_back(name);
    }
    return found;
  }

  // The order of these members matters. The initialiser of registry_ calls File(), which reads
  // dir_, and its callback appends to notices_, so both must be built before it and destroyed
  // after it.
  TempDir dir_;
  std::vector<std::string> notices_;
  FileRegistry registry_{File(), FileRegistry::kDefaultLockWait,
                         [this](const std::string& sentence) { notices_.push_back(sentence); }};
};

TEST_F(RegistryFile, WritesTheExportFormat) {
  FixedLists lists(3);
  SaveSelections(registry_, lists.Lists());
  // A save into a missing file also creates the parent key, which is written as a key line with no
  // values. Each key's block ends in a blank line, the last one too.
  std::string expected =
      "REGEDIT4\n\n[HKEY_CURRENT_USER\\Orvanta.ini]\n\n"
      "[HKEY_CURRENT_USER\\Orvanta.ini\\Last Used Source and Dest]\n";
  for (const auto name : kSelectionValueNames) expected += "\"" + std::string(name) + "\"=\"3\"\n";
  expected += "\n";
  EXPECT_EQ(ReadFile(File()), expected);
  // Comparing the whole list also shows that no temporary file is left once the save is done; the
  // lock file stays.
  EXPECT_EQ(NamesStartingWith("orvanta.reg"),
            (std::vector<std::string>{"orvanta.reg", "orvanta.reg.lock"}));
}

TEST_F(RegistryFile, TheRootIsAlwaysThereAndHoldsValuesOfItsOwn) {
  // The root opens although nothing has been stored yet, while a key below it does not exist until
  // it is created.
  EXPECT_TRUE(registry_.OpenKey(""));
  EXPECT_FALSE(registry_.OpenKey("Orvanta.ini"));
  ASSERT_TRUE(registry_.SetValue("", "Top", MakeStringValue("1")));
  // An empty path stands for HKEY_CURRENT_USER itself, so the value goes directly under that key
  // line and no other key is written.
  EXPECT_EQ(ReadFile(File()), "REGEDIT4\n\n[HKEY_CURRENT_USER]\n\"Top\"=\"1\"\n\n");
  // SetValue does not create the key it is given: for a missing one it returns false, so CreateKey
  // has to come first.
  EXPECT_FALSE(registry_.SetValue("Missing", "Top", MakeStringValue("1")));
}

// Each value as the store writes it and as the tests' reader gets it back.
struct FormCase {
  const char* name;
  RegistryValue value;
  // Empty for a key's default value, which the file writes as @ instead of a quoted name.
  std::string valueName;
  std::string firstLine;  // the value's first line in the file
};

class ValueForm : public RegistryFile, public ::testing::WithParamInterface<FormCase> {};

// Checks each value twice, through the store's own query and through ReadRegText on the file. The
// second reader is separate, so a mistake shared by the store's writer and parser would still
// show.
TEST_P(ValueForm, IsWrittenAndReadBack) {
  const FormCase& c = GetParam();
  ASSERT_TRUE(registry_.CreateKey("Other"));
  ASSERT_TRUE(registry_.SetValue("Other", c.valueName, c.value));
  EXPECT_EQ(registry_.QueryValue("Other", c.valueName), c.value);

  const std::string text = ReadFile(File());
  std::string error;
  const auto file = ReadRegText(text, &error);
  ASSERT_TRUE(file) << error << "\n" << text;
  const auto* key = file->Find("HKEY_CURRENT_USER\\Other");
  ASSERT_NE(key, nullptr) << text;
  // The key is created just for this value, so a second entry would mean that the text was split
  // or written twice.
  ASSERT_EQ(key->Values.size(), 1u) << text;
  EXPECT_EQ(key->Values[0].Name, c.valueName);
  EXPECT_EQ(key->Values[0].Type, static_cast<std::uint32_t>(c.value.Type));
  EXPECT_EQ(key->Values[0].Data, c.value.Data);
  // The line feeds on both sides make this match a whole line; without them a longer line that
  // merely contains the expected text would pass.
  EXPECT_NE(text.find("\n" + c.firstLine + "\n"), std::string::npos) << text;
  std::size_t start = 0;
  // Measures each line without its line feed, continuation lines included, so the limit holds for
  // wrapped data and not just for the first line.
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    EXPECT_LE(end - start, 80u) << "line longer than 80 columns";
  }
}

using T = RegistryType;
// Long enough to force a wrap. The text "long"=hex: takes 11 columns, 22 bytes at three columns
// each take 66 and the backslash one, 78 in all; a 23rd byte would make 81.
const std::string kLong(40, 'x');
// The cases fix when the readable forms apply. A string is quoted when its data is text with one
// closing zero and no line end; otherwise it becomes hex(1), so that no byte is lost. A DWord
// needs exactly four bytes, lowest first: 78 56 34 12 gives dword:12345678, while the two bytes 01
// 02 give hex(4). Binary is the type written as hex without a number, and an unnamed type keeps
// its number in hexadecimal.
INSTANTIATE_TEST_SUITE_P(
    Forms, ValueForm,
    ::testing::Values(
        FormCase{"String", MakeStringValue("12"), "Weights From", "\"Weights From\"=\"12\""},
        FormCase{"Escapes", MakeStringValue("C:\\a \"b\""), "back\\slash \"quoted\"",
                 R"("back\\slash \"quoted\""="C:\\a \"b\"")"},
        FormCase{"DefaultValue", MakeStringValue("d"), "", "@=\"d\""},
        FormCase{"EmptyString", MakeStringValue(""), "e", "\"e\"=\"\""},
        FormCase{"StringWithLineEnd", MakeStringValue("a\nb"), "s", "\"s\"=hex(1):61,0a,62,00"},
        FormCase{"StringWithoutZero", {T::String, Bytes("ab")}, "s", "\"s\"=hex(1):61,62"},
        FormCase{"StringWithInnerZero",
                 {T::String, Bytes(std::string_view("a\0b\0", 4))},
                 "s",
                 "\"s\"=hex(1):61,00,62,00"},
        FormCase{"NoData", {T::String, {}}, "s", "\"s\"=hex(1):"},
        FormCase{"DWord", {T::DWord, {0x78, 0x56, 0x34, 0x12}}, "d", "\"d\"=dword:12345678"},
        FormCase{"ShortDWord", {T::DWord, {1, 2}}, "d", "\"d\"=hex(4):01,02"},
        FormCase{"Binary", {T::Binary, {0, 0xff}}, "b", "\"b\"=hex:00,ff"},
        FormCase{"ExpandString",
                 {T::ExpandString, Bytes(std::string_view("%P%\0", 4))},
                 "x",
                 "\"x\"=hex(2):25,50,25,00"},
        FormCase{"QWord",
                 {T::QWord, {1, 0, 0, 0, 0, 0, 0, 0}},
                 "q",
                 "\"q\"=hex(b):01,00,00,00,00,00,00,00"},
        FormCase{"LargeType", {static_cast<T>(0xabcdef12u), {7}}, "t", "\"t\"=hex(abcdef12):07"},
        FormCase{
            "LongDataWraps",
            {T::Binary, Bytes(kLong)},
            "long",
            "\"long\"=hex:78,78,78,78,78,78,78,78,78,78,78,78,78,78,78,78,78,78,78,78,78,78,\\"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(RegistryFile, ReadsWhatAUserOrAnExportMayWrite) {
  WriteFile(File(),
            "\xEF\xBB\xBFREGEDIT4\r\n"
            "; exported by hand\r\n"
            "\r\n"
            "[HKEY_CURRENT_USER\\Orvanta.ini\\Last Used Source and Dest]   \r\n"
            "\"Weights From\" = \"5\"\r\n"
            "\"Weights To\"=hex(2):37,00\r\n"
            "\"Linear Measure From\"=hex(1):31,\\\r\n"
            "    32,00\r\n"
            "\"Linear Measure To\"=DWORD:1\r\n"
            "@=\"default\"\r\n"
            "\"Area Measure From\"=\"old\"\r\n"
            "\"Area Measure From\"=\"6\"");
  // Reads through TRegIniFile because turning stored text into an integer happens in that layer;
  // the registry itself only hands back typed bytes.
  TRegIniFile settings(registry_, "Orvanta.ini");
  const std::string section = "Last Used Source and Dest";
  EXPECT_EQ(settings.ReadInteger(section, "Weights From", 0), 5);
  // The bytes 37 00 are the character 7 and its closing zero, so an expandable string is read as a
  // number just as a plain one is.
  EXPECT_EQ(settings.ReadInteger(section, "Weights To", 0), 7);
  // The continued line joins 31 with 32 00, which gives the text "12" and so the number 12.
  EXPECT_EQ(settings.ReadInteger(section, "Linear Measure From", 0), 12);
  // A value of the wrong type raises an error and does not fall back to the default 0. The next
  // check shows that the value was parsed all the same, with its lowest byte first.
  EXPECT_THROW(settings.ReadInteger(section, "Linear Measure To", 0), ERegistryException);
  EXPECT_EQ(registry_.QueryValue(kSectionPath, "Linear Measure To"),
            (RegistryValue{T::DWord, {1, 0, 0, 0}}));
  // The empty name finds the value written with @.
  EXPECT_EQ(registry_.QueryValue(kSectionPath, ""), MakeStringValue("default"));
  // A value given twice counts as the later one, as an import would leave it.
  EXPECT_EQ(settings.ReadInteger(section, "Area Measure From", 0), 6);
}

// Every line the program does not change comes back as it was, in its place; the store's own
// values are changed where they stand and the missing ones added after the section's last value.
TEST_F(RegistryFile, KeepsContentItDoesNotUse) {
  // "Weights From" also stands under HKEY_LOCAL_MACHINE, where it must stay 9: a value belongs to
  // the store by its whole key path, not by its name alone.
  const std::string before =
      "REGEDIT4\n"
      "; positions of the converter\n"
      "\n"
      "[HKEY_LOCAL_MACHINE\\Software\\Other]\n"
      "\"Weights From\"=\"9\"\n"
      "\n"
      "[HKEY_CURRENT_USER\\Orvanta.ini\\Last Used Source and Dest]\n"
      "; kept comment\n"
      "\"Weights From\"=\"9\"\n"
      "\"Unrelated\"=hex(7):61,00,00,00\n"
      "\"Weights To\"  =  \"9\"\n"
      "\"Odd\"=hex:01,02,\\\n"
      "      03\n"
      "\n"
      "[HKEY_CURRENT_USER\\Software\\Another Program]\n"
      "\"Level\"=dword:0000000A\n";
  WriteFile(File(), before);
  FixedLists lists(4);
  SaveSelections(registry_, lists.Lists());

  // A line the save changes is written anew in the store's own form, so the blanks round the
  // equals sign of "Weights To" go. Untouched lines keep their spelling, such as the capital A in
  // the dword.
  std::string expected =
      "REGEDIT4\n"
      "; positions of the converter\n"
      "\n"
      "[HKEY_LOCAL_MACHINE\\Software\\Other]\n"
      "\"Weights From\"=\"9\"\n"
      "\n"
      "[HKEY_CURRENT_USER\\Orvanta.ini\\Last Used Source and Dest]\n"
      "; kept comment\n"
      "\"Weights From\"=\"4\"\n"
      "\"Unrelated\"=hex(7):61,00,00,00\n"
      "\"Weights To\"=\"4\"\n"
      "\"Odd\"=hex:01,02,\\\n"
      "      03\n";
  // Starts at 2 because the first two names are already in the section. The other ten follow the
  // continuation line of "Odd", since that line is still part of the last value, and come before
  // the blank line.
  for (std::size_t i = 2; i < kSelectionCount; ++i) {
    expected += "\"" + std::string(kSelectionValueNames[i]) + "\"=\"4\"\n";
  }
  expected +=
      "\n"
      "[HKEY_CURRENT_USER\\Software\\Another Program]\n"
      "\"Level\"=dword:0000000A\n";
  EXPECT_EQ(ReadFile(File()), expected);
}

// Every line read keeps its own line end; the lines the program writes take the header line's
// (the registry editor writes CR LF throughout), and a last line read without one gets it when
// lines follow.
struct LineEndCase {
  const char* name;
  std::string before;
  std::string after;  // once the twelve are saved as 5
  // GoogleTest finds this friend through its argument type and prints the case's name in messages,
  // instead of a dump of the structure's bytes.
  friend void PrintTo(const LineEndCase& c, std::ostream* out) { *out << c.name; }
};

class LineEnds : public RegistryFile, public ::testing::WithParamInterface<LineEndCase> {};

TEST_P(LineEnds, AreKeptLineByLine) {
  const LineEndCase& c = GetParam();
  WriteFile(File(), c.before);
  FixedLists restored(-1);
  // Restoring first makes the save work on a file this registry has already read. The restored
  // positions are not compared here, as the cases store different ones.
  RestoreSelections(registry_, restored.Lists());
  SaveSelections(registry_, FixedLists(5).Lists());
  EXPECT_EQ(ReadFile(File()), c.after);
  // Starts from -1, which no case stores, so finding 5 everywhere proves that the rewritten file
  // can be read back.
  FixedLists again(-1);
  RestoreSelections(registry_, again.Lists());
  EXPECT_EQ(again.Indices(), FixedLists(5).Indices());
}

// The lines, each followed by end.
std::string Joined(std::initializer_list<std::string> lines, std::string_view end) {
  // An empty string in the list makes a blank line. The last line gets its end too, so pieces with
  // different line ends can be appended to one another directly.
  std::string text;
  for (const auto& line : lines) text += line + std::string(end);
  return text;
}
// A key outside the store's section: its line and its value must come back with the line ends they
// had, whatever the header line uses.
const std::string kOther = "[HKEY_CURRENT_USER\\Software\\Other]";
const std::string kLevel = "\"Level\"=dword:00000001";
// Has no line end, since each case adds its own; kSectionLine further down is the same key line
// with a line feed.
const std::string kSection = "[HKEY_CURRENT_USER\\Orvanta.ini\\Last Used Source and Dest]";
// The eleven values after "Weights From", saved as 5.
std::string SavedAfterFirst(std::string_view end) {
  std::string text;
  for (std::size_t i = 1; i < kSelectionCount; ++i) {
    text += "\"" + std::string(kSelectionValueNames[i]) + "\"=\"5\"" + std::string(end);
  }
  return text;
}

// The header line decides the end of written lines: in the third case "Weights From" changes from
// CR LF to the header's LF, while the lines after it keep CR LF and the extra carriage return. In
// the first case the note moves below the eleven added values, because they go straight after the
// last value. In the last case the unfinished dword line gets its missing end before the two new
// keys follow.
INSTANTIATE_TEST_SUITE_P(
    Files, LineEnds,
    ::testing::Values(
        LineEndCase{"CarriageReturnLineFeed",
                    Joined({"REGEDIT4", "", kOther, kLevel, "", kSection, "\"Weights From\"=\"2\"",
                            "; note", ""},
                           "\r\n"),
                    Joined({"REGEDIT4", "", kOther, kLevel, "", kSection, "\"Weights From\"=\"5\""},
                           "\r\n") +
                        SavedAfterFirst("\r\n") + Joined({"; note", ""}, "\r\n")},
        LineEndCase{"AnotherProgramsLineFeedsInACarriageReturnFile",
                    Joined({"REGEDIT4", ""}, "\r\n") + Joined({kOther, kLevel, ""}, "\n") +
                        Joined({kSection, "\"Weights From\"=\"2\""}, "\r\n"),
                    Joined({"REGEDIT4", ""}, "\r\n") + Joined({kOther, kLevel, ""}, "\n") +
                        Joined({kSection, "\"Weights From\"=\"5\""}, "\r\n") +
                        SavedAfterFirst("\r\n")},
        LineEndCase{"CarriageReturnsInALineFeedFile",
                    Joined({"REGEDIT4", "", kSection}, "\n") + "\"Weights From\"=\"2\"\r\n" +
                        "; note\r\r\n" + kOther + "\r\n" + kLevel + "\r\n",
                    Joined({"REGEDIT4", "", kSection, "\"Weights From\"=\"5\""}, "\n") +
                        SavedAfterFirst("\n") + "; note\r\r\n" + kOther + "\r\n" + kLevel + "\r\n"},
        LineEndCase{"NoLineEndAtTheEnd", Joined({"REGEDIT4", kOther}, "\r\n") + kLevel,
                    Joined({"REGEDIT4", kOther, kLevel, "", "[HKEY_CURRENT_USER\\Orvanta.ini]", "",
                            kSection, "\"Weights From\"=\"5\""},
                           "\r\n") +
                        SavedAfterFirst("\r\n") + "\r\n"}),
    [](const auto& row) { return std::string(row.param.name); });

// The deletions an import carries out, of a key with all below it and of a value: the store
// reads what the import would leave, writes them back as they were, and sets a value whose
// latest line deletes it in a line after that one.
struct DeletionCase {
  const char* name;
  std::string before;
  // The positions left once the deletions are applied in file order, with 0 where no value
  // remains.
  std::array<int, kSelectionCount> restored;
  std::string after;  // once the twelve are saved as 5
  friend void PrintTo(const DeletionCase& c, std::ostream* out) { *out << c.name; }
};

class Deletions : public RegistryFile, public ::testing::WithParamInterface<DeletionCase> {};

// Restores, saves and restores again on one registry, so the deletions are checked both as they
// are read and as they bear on values written after them.
TEST_P(Deletions, AreReadAsAnImportLeavesThemAndKept) {
  const DeletionCase& c = GetParam();
  WriteFile(File(), c.before);
  FixedLists restored(-1);
  RestoreSelections(registry_, restored.Lists());
  EXPECT_EQ(restored.Indices(), c.restored);
  // Deletion lines belong to the format, so a file that holds them must not be treated as
  // unparsable.
  EXPECT_TRUE(NamesStartingWith("orvanta.reg.unparsable-").empty()) << "moved aside";
  SaveSelections(registry_, FixedLists(5).Lists());
  // Comparing the whole text shows that the deletion lines, and the values they cancel, are still
  // in the file after the save.
  EXPECT_EQ(ReadFile(File()), c.after);
  FixedLists again(-1);
  RestoreSelections(registry_, again.Lists());
  EXPECT_EQ(again.Indices(), FixedLists(5).Indices());
}

// The values from "Linear Measure From" on, saved as 5.
std::string SavedFromThird() {
  std::string text;
  // Starts at 2 because the first two values differ from case to case, and each case spells them
  // out itself.
  for (std::size_t i = 2; i < kSelectionCount; ++i) {
    text += "\"" + std::string(kSelectionValueNames[i]) + "\"=\"5\"\n";
  }
  return text;
}
std::array<int, kSelectionCount> FirstTwo(int weightsFrom, int weightsTo) {
  // The empty braces set the other ten to 0, the position a restore gives for a value that is not
  // stored.
  std::array<int, kSelectionCount> indices{};
  indices[0] = weightsFrom;
  indices[1] = weightsTo;
  return indices;
}
const std::string kSectionLine = "[HKEY_CURRENT_USER\\Orvanta.ini\\Last Used Source and Dest]\n";

// Lines count in file order. In "Values" the 4 is cancelled by the later deletion, so the 5 needs
// a line after it; changing the 4 in place would leave the value deleted. In "KeyGivenAgain"
// deleting the parent key also removes the section, so "Weights From" reads 0 although its 3 still
// stands above, and the save goes to the second section. In "KeyDeletedAtTheEnd" nothing is left,
// so both keys are written again below the deletion.
INSTANTIATE_TEST_SUITE_P(
    Files, Deletions,
    ::testing::Values(
        DeletionCase{"Values",
                     "REGEDIT4\n\n[-HKEY_CURRENT_USER\\Software\\Gone]\n\n" + kSectionLine +
                         "\"Weights From\"=\"3\"\n\"Weights To\"=\"4\"\n\"Old\"=-\n"
                         "\"Weights To\" = -\n\n[-HKEY_LOCAL_MACHINE\\Software\\Other]\n",
                     FirstTwo(3, 0),
                     "REGEDIT4\n\n[-HKEY_CURRENT_USER\\Software\\Gone]\n\n" + kSectionLine +
                         "\"Weights From\"=\"5\"\n\"Weights To\"=\"4\"\n\"Old\"=-\n"
                         "\"Weights To\" = -\n\"Weights To\"=\"5\"\n" +
                         SavedFromThird() + "\n[-HKEY_LOCAL_MACHINE\\Software\\Other]\n"},
        DeletionCase{"KeyGivenAgain",
                     "REGEDIT4\n\n" + kSectionLine +
                         "\"Weights From\"=\"3\"\n\"Weights To\"=\"4\"\n\n"
                         "[-HKEY_CURRENT_USER\\Orvanta.ini]\n\n" +
                         kSectionLine + "\"Weights To\"=\"6\"\n",
                     FirstTwo(0, 6),
                     "REGEDIT4\n\n" + kSectionLine +
                         "\"Weights From\"=\"3\"\n\"Weights To\"=\"4\"\n\n"
                         "[-HKEY_CURRENT_USER\\Orvanta.ini]\n\n" +
                         kSectionLine + "\"Weights To\"=\"5\"\n\"Weights From\"=\"5\"\n" +
                         SavedFromThird()},
        DeletionCase{"KeyDeletedAtTheEnd",
                     "REGEDIT4\n\n" + kSectionLine +
                         "\"Weights From\"=\"3\"\n\n[-HKEY_CURRENT_USER\\Orvanta.ini]\n",
                     FirstTwo(0, 0),
                     "REGEDIT4\n\n" + kSectionLine +
                         "\"Weights From\"=\"3\"\n\n[-HKEY_CURRENT_USER\\Orvanta.ini]\n\n"
                         "[HKEY_CURRENT_USER\\Orvanta.ini]\n\n" +
                         kSectionLine + "\"Weights From\"=\"5\"\n\"Weights To\"=\"5\"\n" +
                         SavedFromThird() + "\n"}),
    [](const auto& row) { return std::string(row.param.name); });

// Texts that are not the format: each is moved aside unchanged, with a notice that names the
// file, the line and where it went; the start goes on with the first units and no error, and
// the next save writes a fresh file.
struct UnparsableCase {
  const char* name;
  // Counted from 1, and it must agree with the number in the notice.
  std::size_t line;  // the first that is not the format
  std::string text;
};

class Unparsable : public RegistryFile, public ::testing::WithParamInterface<UnparsableCase> {};

TEST_P(Unparsable, IsMovedAsideAndReplacedByAFreshFile) {
  const std::string& text = GetParam().text;
  WriteFile(File(), text);
  // Starts from -1, so the zeros checked below were set by the restore and are not left over from
  // the start.
  FixedLists lists(-1);
  EXPECT_NO_THROW(RestoreSelections(registry_, lists.Lists()));
  for (std::size_t i = 0; i < kSelectionCount; ++i) EXPECT_EQ(lists.Index(i), 0);

  const auto aside = NamesStartingWith("orvanta.reg.unparsable-");
  // Exactly one copy is expected; the test stops here otherwise, because the lines below use
  // aside[0].
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadFile(dir_ / aside[0]), text);
  // Compares the whole list, so a second notice for the same file would fail as well.
  EXPECT_EQ(
      notices_,
      (std::vector<std::string>{"the store file '" + File().string() + "' cannot be read (line " +
                                std::to_string(GetParam().line) +
                                " is not in the REGEDIT4 format); it was moved to '" +
                                (dir_ / aside[0]).string() + "', and the store starts empty"}));

  // The save uses the same registry object, which shows that it goes on working after the move
  // without being built again.
  FixedLists chosen(5);
  SaveSelections(registry_, chosen.Lists());
  const auto file = ReadRegText(ReadFile(File()));
  ASSERT_TRUE(file);
  const auto* key = file->Find("HKEY_CURRENT_USER\\Orvanta.ini\\Last Used Source and Dest");
  ASSERT_NE(key, nullptr);
  // Exactly the saved values: nothing from the rejected text may find its way into the fresh file.
  EXPECT_EQ(key->Values.size(), kSelectionCount);
  // Read again after the save, which must leave the copy that was moved aside untouched.
  EXPECT_EQ(ReadFile(dir_ / aside[0]), text);
}

const std::string kHead =
    "REGEDIT4\n\n[HKEY_CURRENT_USER\\Orvanta.ini\\Last Used Source and Dest]\n";
INSTANTIATE_TEST_SUITE_P(
    Texts, Unparsable,
    ::testing::Values(
        UnparsableCase{"OtherHeader", 1, "REGEDIT5\n"},
        UnparsableCase{"UnicodeExportHeader", 1, "Windows Registry Editor Version 5.00\n\n"},
        UnparsableCase{"NoHeader", 1, "[HKEY_CURRENT_USER\\Orvanta.ini]\n"},
        UnparsableCase{"ValueBeforeAnyKey", 2, "REGEDIT4\n\"Weights From\"=\"1\"\n"},
        UnparsableCase{"Garbage", 4, kHead + "Weights From=1\n"},
        UnparsableCase{"UnknownEscape", 4, kHead + "\"Weights From\"=\"\\n\"\n"},
        UnparsableCase{"OpenQuote", 4, kHead + "\"Weights From\"=\"1\n"},
        UnparsableCase{"TextAfterString", 4, kHead + "\"Weights From\"=\"1\" x\n"},
        UnparsableCase{"LongDWord", 4, kHead + "\"Weights From\"=dword:123456789\n"},
        UnparsableCase{"BadDWord", 4, kHead + "\"Weights From\"=dword:xyz\n"},
        UnparsableCase{"BadHexByte", 4, kHead + "\"Weights From\"=hex:1g\n"},
        UnparsableCase{"TrailingComma", 4, kHead + "\"Weights From\"=hex:41,\n"},
        UnparsableCase{"ContinuationAtEnd", 4, kHead + "\"Weights From\"=hex:41,\\\n"},
        UnparsableCase{"BadType", 4, kHead + "\"Weights From\"=hex(z):41\n"},
        UnparsableCase{"DeletionWithText", 4, kHead + "\"Weights From\"=-1\n"},
        UnparsableCase{"DeletionOfNoKey", 3, "REGEDIT4\n\n[-]\n"},
        UnparsableCase{"DeletionOfAnEmptyKeyName", 3, "REGEDIT4\n\n[-HKEY_CURRENT_USER\\]\n"},
        UnparsableCase{"EmptyKeyName", 3, "REGEDIT4\n\n[HKEY_CURRENT_USER\\\\Orvanta.ini]\n"},
        UnparsableCase{"UnclosedKey", 3, "REGEDIT4\n\n[HKEY_CURRENT_USER\\Orvanta.ini\n"},
        UnparsableCase{"ZeroByte", 4, kHead + std::string("\"Weights From\"=\"1\0\"\n", 20)},
        UnparsableCase{"CarriageReturnLineEnds", 1,
                       "REGEDIT4\r\r[HKEY_CURRENT_USER\\Orvanta.ini]\r"},
        UnparsableCase{"CarriageReturnInsideALine", 4, kHead + "; a\rb\n"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(RegistryFile, AnEarlierUnparsableFileIsNeverOverwritten) {
  std::vector<std::string> texts = {"first bad text\n", "second bad text\n", "third bad text\n"};
  // Each round puts a new bad text where the moved file was, so the store has to find an unused
  // name while the earlier copies are still there.
  for (const auto& text : texts) {
    WriteFile(File(), text);
    FixedLists lists(-1);
    RestoreSelections(registry_, lists.Lists());
  }
  std::vector<std::string> kept;
  for (const auto& name : NamesStartingWith("orvanta.reg.unparsable-")) {
    kept.push_back(ReadFile(dir_ / name));
  }
  // Both lists are sorted because the order of the names in the folder need not be the order in
  // which the texts were written.
  std::sort(kept.begin(), kept.end());
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(kept, texts);
  // Each notice names the file its text went to.
  ASSERT_EQ(notices_.size(), texts.size());
  for (const auto& name : NamesStartingWith("orvanta.reg.unparsable-")) {
    // The closing quote ends the match: without it, a name ending in 1 would also be found in a
    // notice about one ending in 10.
    const std::string moved = "moved to '" + (dir_ / name).string() + "'";
    EXPECT_EQ(std::count_if(notices_.begin(), notices_.end(),
                            [&](const std::string& n) { return n.find(moved) != n.npos; }),
              1)
        << name;
  }
}

TEST_F(RegistryFile, AStartRemovesTheTemporaryFilesOfAKilledWriter) {
  // Stands for a write that was cut off: the text stops in the middle of a key line.
  WriteFile(dir_ / "orvanta.reg.tmp-Ab12Cd", "REGEDIT4\n[HKEY_CURR");
  // The bare prefix with nothing after it counts as a temporary file too and has to go.
  WriteFile(dir_ / "orvanta.reg.tmp-", "");
  // This name and the next differ from the store's own only in the part before ".tmp-", so a
  // looser match would delete files of other programs.
  WriteFile(dir_ / "orvanta.regx.tmp-Ab12Cd", "not ours");
  WriteFile(dir_ / "other.reg.tmp-Ab12Cd", "not ours");
  // A second registry on the same path plays the restarted program. The one in the fixture was
  // built before these files existed, so the removal has to happen while this one is constructed.
  FileRegistry restarted(File());
  EXPECT_EQ(dir_.Names(), (std::vector<std::string>{"orvanta.reg.lock", "orvanta.regx.tmp-Ab12Cd",
                                                    "other.reg.tmp-Ab12Cd"}));
}

TEST_F(RegistryFile, MakesMissingDirectoriesPrivateAndKeepsAFilesMode) {
  // Two folder levels are missing, so creating just the last one would not be enough.
  const auto nested = dir_ / "config" / "orvanta" / "orvanta.reg";
  FileRegistry registry(nested);
  ASSERT_TRUE(registry.CreateKey("Orvanta.ini"));
  struct stat st {};
  ASSERT_EQ(::stat(nested.parent_path().c_str(), &st), 0);
  // The mask drops the file type bits, which st_mode also holds, and leaves the permission bits to
  // compare.
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  ASSERT_EQ(::stat(nested.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);

  // 0640 differs from the 0600 given to a new file, so a rewrite that did not carry the mode over
  // would show.
  ASSERT_EQ(::chmod(nested.c_str(), 0640), 0);
  ASSERT_TRUE(registry.CreateKey("Orvanta.ini\\Last Used Source and Dest"));
  ASSERT_EQ(::stat(nested.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// What a save of twelve values in one pass gives for a file that is not the usual one: the text
// before, what the restore finds, and the start the rewritten file must keep.
struct StartCase {
  const char* name;
  std::string text;
  // One position expected in all twelve lists; 0 when the text stores nothing.
  int restored;
  std::string kept;  // the start of the file after the save
};

class UnusualStart : public RegistryFile, public ::testing::WithParamInterface<StartCase> {};

TEST_P(UnusualStart, IsReadAndWrittenOver) {
  const StartCase& c = GetParam();
  WriteFile(File(), c.text);
  FixedLists restored(-1);
  ASSERT_NO_THROW(RestoreSelections(registry_, restored.Lists()));
  for (std::size_t i = 0; i < kSelectionCount; ++i) EXPECT_EQ(restored.Index(i), c.restored);
  EXPECT_TRUE(NamesStartingWith("orvanta.reg.unparsable-").empty()) << "moved aside";
  // The message, and so notices_[0], is evaluated only when the check fails, which means there is
  // at least one notice to show.
  EXPECT_TRUE(notices_.empty()) << notices_[0];

  FixedLists chosen(7);
  SaveSelections(registry_, chosen.Lists());
  const std::string text = ReadFile(File());
  // Only the start is compared as text; the restore below checks the rest by what it means.
  EXPECT_TRUE(text.starts_with(c.kept)) << text;
  FixedLists again(-1);
  RestoreSelections(registry_, again.Lists());
  EXPECT_EQ(again.Indices(), chosen.Indices());
}

// The UTF-8 byte order mark, which some editors put in front of a text.
const std::string kBom = "\xEF\xBB\xBF";
// The value 2 differs from the default 0 and from the positions that the tests using this text
// save later, so each stage can be told from the others.
const std::string kStoredTwos = [] {
  std::string text = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Orvanta.ini\\Last Used Source and Dest]\n";
  for (const auto name : kSelectionValueNames) text += "\"" + std::string(name) + "\"=\"2\"\n";
  return text;
}();
// An empty file counts as an empty store and not as unparsable. A mark with nothing after it is
// treated the same way, and the save puts the header behind the mark instead of dropping it.
INSTANTIATE_TEST_SUITE_P(
    Files, UnusualStart,
    ::testing::Values(StartCase{"Empty", "", 0, "REGEDIT4\n"},
                      StartCase{"ByteOrderMark", kBom + kStoredTwos, 2, kBom + "REGEDIT4\n"},
                      StartCase{"ByteOrderMarkAlone", kBom, 0, kBom + "REGEDIT4\n"}),
    [](const auto& row) { return std::string(row.param.name); });

// Gives 0 when the file cannot be examined. lstat does not follow a link, so the number is that of
// the entry at this very path.
ino_t Inode(const std::filesystem::path& file) {
  struct stat st {};
  return ::lstat(file.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST_F(RegistryFile, ASaveOfWhatIsStoredWritesNothing) {
  FixedLists chosen(4);
  SaveSelections(registry_, chosen.Lists());
  // The number identifies the file itself, not its content: a rewrite with the same text through a
  // new file would still change it.
  const ino_t before = Inode(File());
  SaveSelections(registry_, chosen.Lists());
  FixedLists restored(-1);
  RestoreSelections(registry_, restored.Lists());
  // Covers the second save and the restore together, since neither has anything to write.
  EXPECT_EQ(Inode(File()), before) << "the file was replaced";

  // One value changed: the file is replaced, once, with all twelve.
  auto indices = chosen.Indices();
  // Changes the last row, so the save must notice a difference even after eleven rows that match
  // what is stored.
  indices[11] = 9;
  SaveSelections(registry_, FixedLists(indices).Lists());
  EXPECT_NE(Inode(File()), before);
  RestoreSelections(registry_, restored.Lists());
  EXPECT_EQ(restored.Indices(), indices);
}

// A store kept elsewhere (a folder of dotfiles) and linked to: the save replaces the file the
// link points to, through a chain of links and relative ones too, and the links stay.
TEST_F(RegistryFile, ALinkedStoreIsUpdatedWhereItPoints) {
  std::filesystem::create_directory(dir_ / "dotfiles");
  const auto target = dir_ / "dotfiles" / "orvanta.reg";
  WriteFile(target, kStoredTwos);
  // 0644 is not the mode of a newly made store file, so the check below can tell a mode that was
  // kept from a default one.
  ASSERT_EQ(::chmod(target.c_str(), 0644), 0);
  // A relative link is resolved from the folder that holds it, not from the process's working
  // directory; the two links together form a chain of two steps.
  std::filesystem::create_symlink("dotfiles/orvanta.reg", dir_ / "middle.reg");
  std::filesystem::create_symlink("middle.reg", File());

  FixedLists restored(-1);
  RestoreSelections(registry_, restored.Lists());
  EXPECT_EQ(restored.Indices(), FixedLists(2).Indices());
  SaveSelections(registry_, FixedLists(6).Lists());

  // Renaming a new file onto the link's own path would turn the link into a plain file; both links
  // are checked, so stopping halfway along the chain would show.
  EXPECT_TRUE(std::filesystem::is_symlink(File()));
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "middle.reg"));
  EXPECT_EQ(ReadFile(target).find("\"Weights From\"=\"2\""), std::string::npos);
  EXPECT_NE(ReadFile(target).find("\"Weights From\"=\"6\""), std::string::npos);
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
  EXPECT_EQ(std::filesystem::directory_iterator(dir_ / "dotfiles")->path(), target)
      << "something left beside the target";
}

TEST_F(RegistryFile, ADanglingLinkIsReplacedByAFile) {
  // The target's folder does not exist either, so there is no place to which the store could
  // follow the link.
  std::filesystem::create_symlink(dir_ / "gone" / "orvanta.reg", File());
  SaveSelections(registry_, FixedLists(3).Lists());
  EXPECT_FALSE(std::filesystem::is_symlink(File()));
  EXPECT_TRUE(std::filesystem::is_regular_file(File()));
  // The save must not create the missing folder for the sake of the link; the store file takes the
  // link's place instead.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "gone"));
  FixedLists restored(-1);
  RestoreSelections(registry_, restored.Lists());
  EXPECT_EQ(restored.Indices(), FixedLists(3).Indices());
}

// A lock file that is a link is not followed: no file is made where it points.
TEST_F(RegistryFile, TheLockFileIsNeverFollowed) {
  // Uses a folder of its own, because the fixture's registry already works on the store and lock
  // names directly under dir_.
  std::filesystem::create_directory(dir_ / "store");
  std::filesystem::create_symlink(dir_ / "elsewhere", dir_ / "store" / "orvanta.reg.lock");
  FileRegistry registry(dir_ / "store" / "orvanta.reg");
  FixedLists chosen(2);
  // With no lock file it can open, the save is refused with an error and does not go ahead
  // unlocked. Building the registry above raises nothing.
  EXPECT_THROW(SaveSelections(registry, chosen.Lists()), ERegistryException);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "elsewhere"));
  // The refusal comes before anything is written, so no store file appears.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "store" / "orvanta.reg"));
}

}  // namespace
}  // namespace orvanta::store
