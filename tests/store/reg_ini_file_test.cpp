// TRegIniFile over the current user's store, the per-user file or on Windows the registry: the
// integer text rules, each value type, names matched without regard to case, and the two errors
// of a write.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "orvanta/store/reg_ini_file.h"
#include "recording_registry.h"

#if defined(_WIN32)
#include "test_key_registry.h"
#else
#include "orvanta/store/file_registry.h"
#include "reg_text_reader.h"
#include "temp_dir.h"
#endif

namespace orvanta::store {
namespace {

using test_support::RecordingRegistry;
#if !defined(_WIN32)
using test_support::ReadFile;
using test_support::ReadRegText;
using test_support::TempDir;
using test_support::WriteFile;
#endif

// The tests plant values beneath TRegIniFile and read them through it, or write through it and
// inspect what lies beneath, so a mistake on one side is not hidden by the same one on the other.
// Two tables run one body per row, for stored texts and for value types. For refused calls a
// RecordingRegistry stands between TRegIniFile and the fixture's registry.
constexpr std::string_view kKey = "Orvanta.ini";
constexpr std::string_view kSection = "Last Used Source and Dest";
// Must stay kKey, a backslash and kSection joined: the tests give the backend this path and
// TRegIniFile the two parts.
constexpr std::string_view kSectionPath = "Orvanta.ini\\Last Used Source and Dest";
// Not 0, so that a case giving the default cannot pass for one that parses to 0.
constexpr std::int32_t kDefault = 42;

class StoreTest : public ::testing::Test {
protected:
  // Goes round TRegIniFile so that a value of any type can be planted. A failed ASSERT leaves only
  // this helper; the calling test runs on without the value.
  void Store(const RegistryValue& value, std::string_view name = "Weights From") {
    ASSERT_TRUE(registry_.CreateKey(kSectionPath));
    ASSERT_TRUE(registry_.SetValue(kSectionPath, name, value));
  }

#if defined(_WIN32)
  test_support::TestKeyRegistry registry_;
#else
  std::filesystem::path File() const { return dir_ / "orvanta.reg"; }

  // Declared before registry_, whose initialiser calls File() and so needs dir_ built; destruction
  // runs the other way, registry first.
  TempDir dir_;
  FileRegistry registry_{File()};
#endif
};

// --- The stored text as an integer ---

struct TextCase {
  const char* name;
  std::string text;
  std::optional<std::int32_t> expected;  // nothing: the default
};

class StoredText : public StoreTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(StoredText, ReadsAsTheRulesSay) {
  const TextCase& c = GetParam();
  Store(MakeStringValue(c.text));
  TRegIniFile settings(registry_, kKey);
  EXPECT_EQ(settings.ReadInteger(kSection, "Weights From", kDefault), c.expected.value_or(kDefault))
      << "stored text [" << c.text << "]";
  // Asks the parser directly, since a ReadInteger result of 42 alone could not tell a refused text
  // from one that reads as 42.
  EXPECT_EQ(ParseStoredInteger(c.text), c.expected) << "stored text [" << c.text << "]";
}

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Blanks are skipped only in front, then one sign may come, then decimal digits, or hex digits
// after a prefix: $1F is 1*16 + 15 = 31. The range is judged with the sign applied: 80000000 hex
// is 2147483648, one too many when positive but exactly the smallest value when negative. Nothing
// wraps, so $FFFFFFFF gives the default and not -1.
INSTANTIATE_TEST_SUITE_P(
    Rules, StoredText,
    ::testing::Values(
        TextCase{"Plain", "7", 7}, TextCase{"BlankThen7", " 7", 7},
        TextCase{"BlanksThen7", "   7", 7}, TextCase{"SevenThenBlank", "7 ", std::nullopt},
        TextCase{"TabIsNoBlank", "\t7", std::nullopt}, TextCase{"PlusSign", "+3", 3},
        TextCase{"MinusOne", "-1", -1}, TextCase{"LeadingZeros", "007", 7},
        TextCase{"Letters", "abc", std::nullopt}, TextCase{"Empty", "", std::nullopt},
        TextCase{"BlanksOnly", "  ", std::nullopt}, TextCase{"SignOnly", "-", std::nullopt},
        TextCase{"TwoSigns", "+-1", std::nullopt}, TextCase{"BlankAfterSign", "- 1", std::nullopt},
        TextCase{"Decimals", "1.5", std::nullopt}, TextCase{"Exponent", "1e3", std::nullopt},
        TextCase{"Largest", "2147483647", kMax},
        TextCase{"AboveLargest", "2147483648", std::nullopt},
        TextCase{"FarAbove", "99999999999999999999", std::nullopt},
        TextCase{"Smallest", "-2147483648", kMin},
        TextCase{"BelowSmallest", "-2147483649", std::nullopt}, TextCase{"Dollar", "$1F", 31},
        TextCase{"LowerX", "x1f", 31}, TextCase{"UpperX", "X1F", 31},
        TextCase{"ZeroLowerX", "0x1F", 31}, TextCase{"ZeroUpperX", "0X1f", 31},
        TextCase{"SignedHex", "-$10", -16}, TextCase{"BlankThenHex", " 0x10", 16},
        TextCase{"HexPrefixOnly", "0x", std::nullopt}, TextCase{"DollarOnly", "$", std::nullopt},
        TextCase{"HexDigitsInDecimal", "1F", std::nullopt},
        TextCase{"BadHexDigit", "$1G", std::nullopt}, TextCase{"HexLargest", "$7FFFFFFF", kMax},
        TextCase{"HexAboveLargest", "$80000000", std::nullopt},
        TextCase{"HexSmallest", "-0x80000000", kMin},
        TextCase{"HexAllOnes", "$FFFFFFFF", std::nullopt},
        TextCase{"DoublePrefix", "$0x1", std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

// --- What each value type reads as ---

struct TypeCase {
  const char* name;
  RegistryValue value;
  std::optional<std::int32_t> expected;  // nothing: the default
  bool raises = false;
};

// Copies by the view's length: a plain literal stops before its terminating zero, while a view
// given a length keeps the zero bytes inside it.
std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

class ValueType : public StoreTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(ValueType, ReadsOrRaises) {
  const TypeCase& c = GetParam();
  Store(c.value);
  TRegIniFile settings(registry_, kKey);
  if (c.raises) {
    try {
      settings.ReadInteger(kSection, "Weights From", kDefault);
      // Reached only when ReadInteger returned instead of raising; without it a missing error
      // would pass.
      FAIL() << "no error";
    } catch (const ERegistryException& e) {
      EXPECT_STREQ(e.what(), "Invalid data type for 'Weights From'");
    }
  } else {
    EXPECT_EQ(settings.ReadInteger(kSection, "Weights From", kDefault),
              c.expected.value_or(kDefault));
  }
}

using T = RegistryType;
// The two string types read as text up to the first zero byte or the end of the data, so the bytes
// of 5, zero, 9, zero give 5. Another type raises only if it holds data: a DWord of four bytes
// raises even though it would be 3, while one with no bytes gives the default.
INSTANTIATE_TEST_SUITE_P(
    Types, ValueType,
    ::testing::Values(
        TypeCase{"String", {T::String, Bytes(std::string_view("12\0", 3))}, 12},
        TypeCase{"StringWithoutZero", {T::String, Bytes("12")}, 12},
        TypeCase{"StringUpToFirstZero",
                 {T::String, Bytes(std::string_view("5\0"
                                                    "9\0",
                                                    4))},
                 5},
        TypeCase{"EmptyString", {T::String, {}}, std::nullopt},
        TypeCase{"ExpandString", {T::ExpandString, Bytes(std::string_view("8\0", 2))}, 8},
        TypeCase{"ExpandStringNotExpanded",
                 {T::ExpandString, Bytes(std::string_view("%N%\0", 4))},
                 std::nullopt},
        TypeCase{"DWord", {T::DWord, {3, 0, 0, 0}}, std::nullopt, true},
        TypeCase{"Binary", {T::Binary, Bytes("3")}, std::nullopt, true},
        TypeCase{"MultiString",
                 {T::MultiString, Bytes(std::string_view("3\0\0", 3))},
                 std::nullopt,
                 true},
        TypeCase{"QWord", {T::QWord, {3, 0, 0, 0, 0, 0, 0, 0}}, std::nullopt, true},
        TypeCase{"NoneWithData", {T::None, Bytes("3")}, std::nullopt, true},
        TypeCase{"UnknownType", {static_cast<T>(0x20), Bytes("3")}, std::nullopt, true},
        TypeCase{"EmptyDWord", {T::DWord, {}}, std::nullopt},
        TypeCase{"EmptyBinary", {T::Binary, {}}, std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

// settings is built before anything is stored, so it must look the value up afresh. The last read
// finds 3, which shows that the planted value could be reached all along.
TEST_F(StoreTest, MissingKeySectionOrValueGivesTheDefault) {
  TRegIniFile settings(registry_, kKey);
  EXPECT_EQ(settings.ReadInteger(kSection, "Weights From", kDefault), kDefault);
  Store(MakeStringValue("3"), "Weights To");
  EXPECT_EQ(settings.ReadInteger(kSection, "Weights From", kDefault), kDefault);
  EXPECT_EQ(settings.ReadInteger("Other Section", "Weights To", kDefault), kDefault);
  EXPECT_EQ(settings.ReadInteger(kSection, "Weights To", kDefault), 3);
}

// The file shows the case each name keeps; windows_registry_test.cpp asks the registry.
#if !defined(_WIN32)
TEST_F(StoreTest, NamesMatchWithoutRegardToCaseAndKeepTheirCase) {
  // registry_ was built before this body ran, so the test needs it to read the file on use rather
  // than at construction.
  WriteFile(File(),
            "REGEDIT4\n\n[HKEY_CURRENT_USER\\ORVANTA.INI\\last used SOURCE and dest]\n"
            "\"weights FROM\"=\"4\"\n\n");
  {
    TRegIniFile settings(registry_, "orvanta.ini");
    EXPECT_EQ(settings.ReadInteger(kSection, "Weights From", kDefault), 4);
    // A third spelling: it must find the existing value and replace the 4, not add a value beside
    // it.
    settings.WriteInteger(kSection, "WEIGHTS FROM", 9);
    settings.WriteInteger(kSection, "Weights To", 2);
  }
  const auto file = ReadRegText(ReadFile(File()));
  ASSERT_TRUE(file);
  ASSERT_EQ(file->Keys.size(), 1u) << "a second key was made for the same name";
  const auto& key = file->Keys[0];
  EXPECT_EQ(key.Path, "HKEY_CURRENT_USER\\ORVANTA.INI\\last used SOURCE and dest");
  ASSERT_EQ(key.Values.size(), 2u);
  // The replaced value keeps its place and spelling, and the new one follows it in the spelling it
  // was written with.
  EXPECT_EQ(key.Values[0].Name, "weights FROM");
  EXPECT_EQ(key.Values[0].Text(), "9");
  EXPECT_EQ(key.Values[1].Name, "Weights To");
}
#endif

// The first write has a DWord to replace; had the type stayed, the read after it would raise. The
// two extremes check that the text made for them, such as -2147483648, is one the reader accepts.
TEST_F(StoreTest, WriteStoresDecimalTextReplacingAnyType) {
  Store({RegistryType::DWord, {1, 0, 0, 0}});
  TRegIniFile settings(registry_, kKey);
  for (const std::int32_t value : {0, 14, -1, kMin, kMax}) {
    settings.WriteInteger(kSection, "Weights From", value);
    EXPECT_EQ(registry_.QueryValue(kSectionPath, "Weights From"),
              MakeStringValue(std::to_string(value)));
    EXPECT_EQ(settings.ReadInteger(kSection, "Weights From", kDefault), value);
  }
}

// --- The key, and the errors of a write, with a registry that refuses calls ---

TEST_F(StoreTest, KeyThatCannotBeOpenedOrCreatedFallsBackToTheRoot) {
  RecordingRegistry refusing(registry_);
  // Matches opening and creating alike, but only this exact path, so the section under the root is
  // still let through.
  refusing.Refuse([](const auto& call) { return call.Path == kKey; });
  TRegIniFile settings(refusing, kKey);
  EXPECT_EQ(settings.KeyPath(), "");
  settings.WriteInteger(kSection, "Weights From", 5);
  EXPECT_EQ(registry_.QueryValue(kSection, "Weights From"), MakeStringValue("5"));
  EXPECT_FALSE(registry_.OpenKey(kKey));
  EXPECT_EQ(settings.ReadInteger(kSection, "Weights From", kDefault), 5);
}

TEST_F(StoreTest, WriteErrorsNameTheSectionOrTheValue) {
  RecordingRegistry refusing(registry_);
  TRegIniFile settings(refusing, kKey);

  // Set only after settings was built, so its key opened normally and the refusal strikes the
  // section alone.
  refusing.Refuse([](const auto& call) {
    return call.What == RecordingRegistry::Call::CreateKey && call.Path == kSectionPath;
  });
  try {
    settings.WriteInteger(kSection, "Weights From", 1);
    FAIL() << "no error";
  } catch (const ERegistryException& e) {
    EXPECT_STREQ(e.what(), "Failed to create key Last Used Source and Dest");
  }

  // Replaces the earlier rule, so creating the section succeeds again and the write gets as far as
  // setting the value.
  refusing.Refuse([](const auto& call) { return call.What == RecordingRegistry::Call::SetValue; });
  try {
    settings.WriteInteger(kSection, "Weights To", 1);
    FAIL() << "no error";
  } catch (const ERegistryException& e) {
    EXPECT_STREQ(e.what(), "Failed to set data for 'Weights To'");
  }
  EXPECT_FALSE(registry_.QueryValue(kSectionPath, "Weights To"));
}

TEST_F(StoreTest, SectionThatCannotBeOpenedAfterCreationSkipsTheRowSilently) {
  RecordingRegistry refusing(registry_);
  // Creation is let through and only the opening is refused; refusing creation as well would bring
  // the error of the test above.
  refusing.Refuse([](const auto& call) {
    return call.What == RecordingRegistry::Call::OpenKey && call.Path == kSectionPath;
  });
  TRegIniFile settings(refusing, kKey);
  EXPECT_NO_THROW(settings.WriteInteger(kSection, "Weights From", 1));
  EXPECT_FALSE(registry_.QueryValue(kSectionPath, "Weights From"));
}

}  // namespace
}  // namespace orvanta::store
