// The restore and save passes on twelve drop-down lists of the main window's sizes, through the
// app's adapters, over the per-user file in a temporary directory; the cause of a failed save
// on standard error.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QComboBox>
#include <QString>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "orvanta/app/list_selections.h"
#include "orvanta/store/file_registry.h"
#include "orvanta/store/reg_ini_file.h"
#include "orvanta/store/selection_store.h"
#include "recording_registry.h"
#include "reg_text_reader.h"
#include "temp_dir.h"

namespace orvanta::app {
namespace {

using store::ERegistryException;
using store::FileRegistry;
using store::kSelectionCount;
using store::kSelectionValueNames;
using store::test_support::ReadFile;
using store::test_support::ReadRegText;
using store::test_support::RecordingRegistry;
using store::test_support::TempDir;
using store::test_support::WriteFile;
using Call = RecordingRegistry::Call;

constexpr std::string_view kSectionPath = "Orvanta.ini\\Last Used Source and Dest";
constexpr std::array<int, kSelectionCount> kListSizes = {15, 15, 9, 9, 11, 11, 11, 11, 6, 6, 6, 6};

// Twelve lists as the main window lays them out: filled, none selected.
class WindowLists {
public:
  WindowLists() {
    for (std::size_t i = 0; i < kSelectionCount; ++i) {
      boxes_[i] = std::make_unique<QComboBox>();
      for (int unit = 0; unit < kListSizes[i]; ++unit) {
        boxes_[i]->addItem(QString("Unit %1").arg(unit, 2, 10, QChar('0')));
      }
      boxes_[i]->setCurrentIndex(-1);
      pointers_[i] = boxes_[i].get();
    }
  }
  std::span<QComboBox* const, kSelectionCount> Boxes() const { return pointers_; }
  QComboBox& operator[](std::size_t i) { return *boxes_[i]; }
  std::array<int, kSelectionCount> Indices() const {
    std::array<int, kSelectionCount> indices{};
    for (std::size_t i = 0; i < kSelectionCount; ++i) indices[i] = boxes_[i]->currentIndex();
    return indices;
  }
  void Select(const std::array<int, kSelectionCount>& indices) {
    for (std::size_t i = 0; i < kSelectionCount; ++i) boxes_[i]->setCurrentIndex(indices[i]);
  }

private:
  std::array<std::unique_ptr<QComboBox>, kSelectionCount> boxes_;
  std::array<QComboBox*, kSelectionCount> pointers_{};
};

std::array<int, kSelectionCount> All(int index) {
  std::array<int, kSelectionCount> a{};
  a.fill(index);
  return a;
}

class SelectionPasses : public ::testing::Test {
protected:
  std::filesystem::path File() const { return dir_ / "orvanta.reg"; }
  // The section's values as the tests' own reader finds them in the file, in file order.
  std::vector<std::pair<std::string, std::string>> StoredSection() const {
    const std::string text = ReadFile(File());
    std::string error;
    const auto file = ReadRegText(text, &error);
    EXPECT_TRUE(file) << error << "\n" << text;
    std::vector<std::pair<std::string, std::string>> values;
    if (!file) return values;
    if (const auto* key = file->Find("HKEY_CURRENT_USER\\Orvanta.ini\\Last Used Source and Dest")) {
      for (const auto& v : key->Values) {
        EXPECT_EQ(v.Type, 1u) << v.Name << " is not a string";
        values.emplace_back(v.Name, v.Text());
      }
    }
    return values;
  }
  static std::vector<std::pair<std::string, std::string>> Expected(
      const std::array<int, kSelectionCount>& indices) {
    std::vector<std::pair<std::string, std::string>> values;
    for (std::size_t i = 0; i < kSelectionCount; ++i) {
      values.emplace_back(kSelectionValueNames[i], std::to_string(indices[i]));
    }
    return values;
  }

  TempDir dir_;
  FileRegistry registry_{File()};
};

TEST_F(SelectionPasses, FirstStartShowsFirstUnitsAndFirstCloseWritesTwelveStrings) {
  WindowLists lists;
  RestoreSelections(registry_, lists.Boxes());
  EXPECT_EQ(lists.Indices(), All(0));
  EXPECT_EQ(lists[0].currentText(), "Unit 00");

  // The start made the empty key and nothing else.
  const auto file = ReadRegText(ReadFile(File()));
  ASSERT_TRUE(file);
  ASSERT_EQ(file->Keys.size(), 1u);
  EXPECT_EQ(file->Keys[0].Path, "HKEY_CURRENT_USER\\Orvanta.ini");
  EXPECT_TRUE(file->Keys[0].Values.empty());

  SaveSelections(registry_, lists.Boxes());
  EXPECT_EQ(StoredSection(), Expected(All(0)));
}

TEST_F(SelectionPasses, PositionsSurviveARestartNoSelectionIncluded) {
  const std::array<int, kSelectionCount> chosen = {14, -1, 8, 0, 10, 3, -1, 7, 5, 1, 2, -1};
  {
    WindowLists lists;
    lists.Select(chosen);
    SaveSelections(registry_, lists.Boxes());
  }
  EXPECT_EQ(StoredSection(), Expected(chosen));

  WindowLists restarted;
  RestoreSelections(registry_, restarted.Boxes());
  EXPECT_EQ(restarted.Indices(), chosen);
  EXPECT_EQ(restarted[1].currentText(), "");
  EXPECT_EQ(restarted[0].currentText(), "Unit 14");
}

TEST_F(SelectionPasses, StoredIndexOutsideTheListLeavesNoSelection) {
  WriteFile(File(),
            "REGEDIT4\n\n[HKEY_CURRENT_USER\\Orvanta.ini\\Last Used Source and Dest]\n"
            "\"Weights From\"=\"14\"\n\"Weights To\"=\"15\"\n\"Linear Measure From\"=\"-7\"\n"
            "\"Linear Measure To\"=\"abc\"\n\n");
  WindowLists lists;
  lists[1].setCurrentIndex(4);  // a list showing an entry is cleared too
  RestoreSelections(registry_, lists.Boxes());
  auto expected = All(0);
  expected[0] = 14;
  expected[1] = -1;
  expected[2] = -1;
  EXPECT_EQ(lists.Indices(), expected);
  EXPECT_EQ(lists[1].currentText(), "");
}

// A non-string value stops the pass where it stands: the lists before it are restored, it and
// the ones after keep no selection, and the next close writes all twelve as strings again.
TEST_F(SelectionPasses, NonStringValueStopsTheRestoreAtItsRow) {
  for (const std::size_t row : {std::size_t{0}, std::size_t{6}}) {
    SCOPED_TRACE(std::string(kSelectionValueNames[row]));
    std::string text = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Orvanta.ini\\Last Used Source and Dest]\n";
    for (std::size_t i = 0; i < kSelectionCount; ++i) {
      text += "\"" + std::string(kSelectionValueNames[i]) + "\"=";
      text += i == row ? "dword:00000002\n" : "\"3\"\n";
    }
    WriteFile(File(), text);

    WindowLists lists;
    try {
      RestoreSelections(registry_, lists.Boxes());
      FAIL() << "no error";
    } catch (const ERegistryException& e) {
      EXPECT_EQ(e.what(), "Invalid data type for '" + std::string(kSelectionValueNames[row]) + "'");
    }
    for (std::size_t i = 0; i < kSelectionCount; ++i) {
      EXPECT_EQ(lists[i].currentIndex(), i < row ? 3 : -1) << kSelectionValueNames[i];
    }

    SaveSelections(registry_, lists.Boxes());
    auto saved = All(-1);
    for (std::size_t i = 0; i < row; ++i) saved[i] = 3;
    EXPECT_EQ(StoredSection(), Expected(saved));
    WindowLists restarted;
    EXPECT_NO_THROW(RestoreSelections(registry_, restarted.Boxes()));
  }
}

// The rows before a refused one are written and the rest are not; the next close starts again
// from the first row.
TEST_F(SelectionPasses, FailedSaveStopsAtItsRowAndTheNextCloseStartsOver) {
  {
    WindowLists lists;
    lists.Select(All(1));
    SaveSelections(registry_, lists.Boxes());
  }
  RecordingRegistry refusing(registry_);
  WindowLists lists;
  lists.Select(All(2));

  refusing.Refuse([](const auto& call) {
    return call.What == Call::SetValue && call.Name == "Area Measure From";
  });
  try {
    SaveSelections(refusing, lists.Boxes());
    FAIL() << "no error";
  } catch (const ERegistryException& e) {
    EXPECT_STREQ(e.what(), "Failed to set data for 'Area Measure From'");
  }
  auto partly = All(1);
  for (std::size_t i = 0; i < 6; ++i) partly[i] = 2;
  EXPECT_EQ(StoredSection(), Expected(partly));

  refusing.Refuse(
      [](const auto& call) { return call.What == Call::CreateKey && call.Path == kSectionPath; });
  try {
    SaveSelections(refusing, lists.Boxes());
    FAIL() << "no error";
  } catch (const ERegistryException& e) {
    EXPECT_STREQ(e.what(), "Failed to create key Last Used Source and Dest");
  }
  EXPECT_EQ(StoredSection(), Expected(partly));

  refusing.Refuse(nullptr);
  refusing.ClearCalls();
  SaveSelections(refusing, lists.Boxes());
  EXPECT_EQ(StoredSection(), Expected(All(2)));
  ASSERT_GE(refusing.Calls().size(), 4u);
  EXPECT_EQ(refusing.Calls()[3].Name, "Weights From");
}

// Each pass opens the key once and then creates, opens and sets (or opens and queries) the
// section row by row in the table's order: a value changed by another program between two rows
// is seen.
TEST_F(SelectionPasses, EachRowGoesToTheStoreInTableOrder) {
  RecordingRegistry recording(registry_);
  WindowLists lists;
  lists.Select(All(0));
  SaveSelections(recording, lists.Boxes());
  std::vector<RecordingRegistry::Record> expected = {{Call::CreateKey, "Orvanta.ini", ""}};
  for (const auto name : kSelectionValueNames) {
    expected.push_back({Call::CreateKey, std::string(kSectionPath), ""});
    expected.push_back({Call::OpenKey, std::string(kSectionPath), ""});
    expected.push_back({Call::SetValue, std::string(kSectionPath), std::string(name)});
  }
  EXPECT_EQ(recording.Calls(), expected);

  recording.ClearCalls();
  RestoreSelections(recording, lists.Boxes());
  expected = {{Call::CreateKey, "Orvanta.ini", ""}};
  for (const auto name : kSelectionValueNames) {
    expected.push_back({Call::OpenKey, std::string(kSectionPath), ""});
    expected.push_back({Call::QueryValue, std::string(kSectionPath), std::string(name)});
  }
  EXPECT_EQ(recording.Calls(), expected);
}

// What run writes on standard error.
template <class Function>
std::string StandardError(Function&& run) {
  std::fflush(stderr);
  std::FILE* capture = std::tmpfile();
  const int saved = ::dup(STDERR_FILENO);
  ::dup2(::fileno(capture), STDERR_FILENO);
  run();
  std::fflush(stderr);
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  std::string text;
  std::rewind(capture);
  for (int c; (c = std::fgetc(capture)) != EOF;) text += static_cast<char>(c);
  std::fclose(capture);
  return text;
}

// The error box keeps the settings object's words; the store's cause goes to standard error.
TEST_F(SelectionPasses, AFailedSaveWritesItsCauseOnStandardError) {
  WindowLists lists;
  lists.Select(All(1));
  const auto save = [&](store::RegistryBackend& registry) {
    return StandardError(
        [&] { EXPECT_THROW(SaveSelections(registry, lists.Boxes()), ERegistryException); });
  };

  std::filesystem::create_directory(File());  // a directory in the file's place
  EXPECT_EQ(save(registry_),
            "orvanta: cannot read '" + File().string() + "': not a regular file\n");
  std::filesystem::remove(File());

  {
    const int held =
        ::open((File().string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    FileRegistry waiting(File(), std::chrono::milliseconds(20));
    EXPECT_EQ(save(waiting), "orvanta: cannot lock '" + File().string() +
                                 ".lock': another process holds it (waited 20 ms)\n");
    ::close(held);
  }

  // A refusal the store gives no cause for, and a save that succeeds, write nothing.
  RecordingRegistry refusing(registry_);
  refusing.Refuse([](const auto& call) { return call.What == Call::SetValue; });
  EXPECT_EQ(save(refusing), "");
  FileRegistry registry(File(), std::chrono::minutes(10));
  EXPECT_EQ(StandardError([&] { SaveSelections(registry, lists.Boxes()); }), "");
}

}  // namespace
}  // namespace orvanta::app
