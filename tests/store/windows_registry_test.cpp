// The store on Windows: WindowsRegistry against the system's own registry, below a key of the
// tests' own. What the store writes is read back with the registry's own calls, what they write
// is read by the store, and what one process saves the next one restores.
#include <gtest/gtest.h>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "fixed_lists.h"
#include "orvanta/store/reg_ini_file.h"
#include "orvanta/store/selection_store.h"
#include "test_key_registry.h"

namespace orvanta::store {
namespace {

using namespace std::string_literals;
using test_support::FixedLists;
using test_support::TestKeyRegistry;
using Positions = std::array<int, kSelectionCount>;

constexpr std::string_view kSectionPath = "Orvanta.ini\\Last Used Source and Dest";

// A value as the registry's own calls read it.
struct RawValue {
  DWORD Type = REG_NONE;
  std::string Data;
  friend bool operator==(const RawValue&, const RawValue&) = default;
};

// An open key below HKEY_CURRENT_USER, closed when it goes out of scope; Get() is null when
// the key could not be opened.
class RawKey {
public:
  explicit RawKey(const std::string& path) {
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key_) != ERROR_SUCCESS) {
      key_ = nullptr;
    }
  }
  RawKey(const RawKey&) = delete;
  RawKey& operator=(const RawKey&) = delete;
  ~RawKey() {
    if (key_ != nullptr) RegCloseKey(key_);
  }
  HKEY Get() const { return key_; }

private:
  HKEY key_ = nullptr;
};

std::optional<RawValue> ReadRaw(const std::string& path, const std::string& name) {
  const RawKey key(path);
  DWORD type = REG_NONE;
  DWORD size = 0;
  if (key.Get() == nullptr ||
      RegQueryValueExA(key.Get(), name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  std::string data(size, '\0');
  if (RegQueryValueExA(key.Get(), name.c_str(), nullptr, &type,
                       reinterpret_cast<BYTE*>(data.data()), &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  data.resize(size);
  return RawValue{type, data};
}

void WriteRaw(const std::string& path, const std::string& name, const RawValue& value) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                            KEY_WRITE, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(RegSetValueExA(key, name.c_str(), 0, value.Type,
                           reinterpret_cast<const BYTE*>(value.Data.data()),
                           static_cast<DWORD>(value.Data.size())),
            ERROR_SUCCESS);
  RegCloseKey(key);
}

// The names of the key's subkeys or values as the registry keeps them, sorted.
std::vector<std::string> Names(const std::string& path, bool values) {
  const RawKey key(path);
  std::vector<std::string> names;
  for (DWORD i = 0; key.Get() != nullptr; ++i) {
    char name[256];
    DWORD length = sizeof name;
    const LSTATUS status =
        values ? RegEnumValueA(key.Get(), i, name, &length, nullptr, nullptr, nullptr, nullptr)
               : RegEnumKeyExA(key.Get(), i, name, &length, nullptr, nullptr, nullptr, nullptr);
    if (status != ERROR_SUCCESS) break;
    names.emplace_back(name, length);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Runs the store writer, the program beside this one, for the given passes on the key; returns
// its exit code.
DWORD RunWriter(const TestKeyRegistry& registry, int passes, int writer, const Positions& p) {
  wchar_t self[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
  const std::filesystem::path program =
      std::filesystem::path(std::wstring(self, length)).parent_path() / ORVANTA_STORE_WRITER;
  std::string arguments =
      registry.Name() + " " + std::to_string(passes) + " " + std::to_string(writer);
  for (const int position : p) arguments += " " + std::to_string(position);
  std::wstring command = L"\"" + program.wstring() + L"\" ";
  command.append(arguments.begin(), arguments.end());  // ASCII only
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    ADD_FAILURE() << "cannot start " << program.string() << ": error " << GetLastError();
    return ~DWORD{0};
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = ~DWORD{0};
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return code;
}

std::string Text(int value) { return std::to_string(value) + '\0'; }

class WindowsStore : public ::testing::Test {
protected:
  std::string Full(std::string_view path) const { return registry_.FullPath(path); }

  TestKeyRegistry registry_;
};

TEST_F(WindowsStore, SavesTheTwelvePositionsAsStringsAndRestoresThem) {
  EXPECT_FALSE(registry_.OpenKey(kSettingsKeyName));
  const Positions positions{0, 3, -1, 12, 7, 2147483647, -2147483647 - 1, 5, 1, 0, 14, 9};
  const FixedLists saved(positions);
  SaveSelections(registry_, saved.Lists());
  EXPECT_TRUE(registry_.OpenKey(kSettingsKeyName));
  EXPECT_TRUE(registry_.OpenKey(kSectionPath));

  std::vector<std::string> expectedNames(kSelectionValueNames.begin(), kSelectionValueNames.end());
  std::sort(expectedNames.begin(), expectedNames.end());
  EXPECT_EQ(Names(Full(kSectionPath), true), expectedNames);
  for (std::size_t i = 0; i < kSelectionCount; ++i) {
    const std::string name(kSelectionValueNames[i]);
    EXPECT_EQ(ReadRaw(Full(kSectionPath), name), (RawValue{REG_SZ, Text(positions[i])})) << name;
    EXPECT_EQ(registry_.QueryValue(kSectionPath, name),
              MakeStringValue(std::to_string(positions[i])))
        << name;
  }

  FixedLists restored;
  RestoreSelections(registry_, restored.Lists());
  EXPECT_EQ(restored.Indices(), positions);

  // A save over an earlier one replaces each value.
  const FixedLists again(4);
  SaveSelections(registry_, again.Lists());
  RestoreSelections(registry_, restored.Lists());
  EXPECT_EQ(restored.Indices(), again.Indices());
  EXPECT_EQ(ReadRaw(Full(kSectionPath), "Cubic Measure To"), (RawValue{REG_SZ, Text(4)}));
}

TEST_F(WindowsStore, ADWordWhereAStringBelongsIsAnInvalidDataType) {
  WriteRaw(Full(kSectionPath), "Weights From", {REG_SZ, "5\0"s});
  WriteRaw(Full(kSectionPath), "Weights To", {REG_DWORD, "\x03\0\0\0"s});
  WriteRaw(Full(kSectionPath), "Linear Measure From", {REG_EXPAND_SZ, "6\0"s});
  TRegIniFile settings(registry_, kSettingsKeyName);
  EXPECT_EQ(settings.ReadInteger(kSelectionsSection, "Weights From", 0), 5);
  EXPECT_EQ(settings.ReadInteger(kSelectionsSection, "Linear Measure From", 0), 6);
  try {
    settings.ReadInteger(kSelectionsSection, "Weights To", 0);
    FAIL() << "no error";
  } catch (const ERegistryException& e) {
    EXPECT_STREQ(e.what(), "Invalid data type for 'Weights To'");
  }

  // The restore pass stops at that row; the lists after it keep what they had.
  FixedLists lists(-7);
  EXPECT_THROW(RestoreSelections(registry_, lists.Lists()), ERegistryException);
  EXPECT_EQ(lists.Index(0), 5);
  EXPECT_EQ(lists.Index(1), -7);
  EXPECT_EQ(lists.Index(2), -7);

  // A save writes a string over it.
  settings.WriteInteger(kSelectionsSection, "Weights To", 2);
  EXPECT_EQ(ReadRaw(Full(kSectionPath), "Weights To"), (RawValue{REG_SZ, Text(2)}));
}

TEST_F(WindowsStore, MissingKeysAndValues) {
  EXPECT_FALSE(registry_.OpenKey(kSectionPath));
  EXPECT_FALSE(registry_.QueryValue(kSectionPath, "Weights From"));
  EXPECT_FALSE(registry_.SetValue(kSectionPath, "Weights From", MakeStringValue("1")));
  EXPECT_EQ(Names(Full(""), false), std::vector<std::string>{});

  // A first start: every list gets the first unit, and only the settings key is made.
  FixedLists lists(-7);
  RestoreSelections(registry_, lists.Lists());
  EXPECT_EQ(lists.Indices(), FixedLists(0).Indices());
  EXPECT_EQ(Names(Full(""), false), std::vector<std::string>{"Orvanta.ini"});
  EXPECT_FALSE(registry_.OpenKey(kSectionPath));

  // A section that holds some of the values only.
  WriteRaw(Full(kSectionPath), "Dry Volume To", {REG_SZ, "3\0"s});
  RestoreSelections(registry_, lists.Lists());
  EXPECT_EQ(lists.Index(9), 3);
  EXPECT_EQ(lists.Index(8), 0);
  EXPECT_FALSE(registry_.QueryValue(kSectionPath, "Dry Volume From"));
}

TEST_F(WindowsStore, NamesMatchWithoutRegardToCaseAndKeepTheirCase) {
  WriteRaw(Full("ORVANTA.INI\\last used SOURCE and dest"), "weights FROM", {REG_SZ, "4\0"s});
  TRegIniFile settings(registry_, "orvanta.ini");
  EXPECT_EQ(settings.ReadInteger(kSelectionsSection, "Weights From", 42), 4);
  settings.WriteInteger(kSelectionsSection, "WEIGHTS FROM", 9);
  settings.WriteInteger(kSelectionsSection, "Weights To", 2);

  EXPECT_EQ(Names(Full(""), false), std::vector<std::string>{"ORVANTA.INI"});
  EXPECT_EQ(Names(Full("Orvanta.ini"), false),
            std::vector<std::string>{"last used SOURCE and dest"});
  EXPECT_EQ(Names(Full(kSectionPath), true),
            (std::vector<std::string>{"Weights To", "weights FROM"}));
  EXPECT_EQ(ReadRaw(Full(kSectionPath), "Weights From"), (RawValue{REG_SZ, Text(9)}));
}

TEST_F(WindowsStore, WhatOneProcessSavesTheNextRestores) {
  const Positions first{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  ASSERT_EQ(RunWriter(registry_, 1, 0, first), 0u);
  FixedLists restored;
  RestoreSelections(registry_, restored.Lists());
  EXPECT_EQ(restored.Indices(), first);

  // And a second writer, which counts its passes under a key of its own, over the first's.
  const Positions second{-1, 0, -1, 0, -1, 0, -1, 0, -1, 0, -1, 0};
  ASSERT_EQ(RunWriter(registry_, 3, 7, second), 0u);
  RestoreSelections(registry_, restored.Lists());
  EXPECT_EQ(restored.Indices(), second);
  TRegIniFile check(registry_, "Writer Check");
  EXPECT_EQ(check.ReadInteger("Passes", "Writer 7", 0), 3);
}

}  // namespace
}  // namespace orvanta::store
