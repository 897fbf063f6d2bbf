// The store file under real processes: writers killed at random moments of a save loop, and
// two writers saving at the same time. The kill moments are random; what is checked after each
// does not depend on when the kill landed.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "fixed_lists.h"
#include "orvanta/store/file_registry.h"
#include "orvanta/store/selection_store.h"
#include "reg_text_reader.h"
#include "temp_dir.h"

extern char** environ;

namespace orvanta::store {
namespace {

using test_support::FixedLists;
using test_support::ReadFile;
using test_support::ReadRegText;
using test_support::TempDir;
using test_support::WriteFile;
using Positions = std::array<int, kSelectionCount>;

constexpr std::string_view kSectionKey =
    "HKEY_CURRENT_USER\\Orvanta.ini\\Last Used Source and Dest";

class Writer {
public:
  // Starts the writer program on file; passes 0 runs until killed.
  Writer(const std::filesystem::path& file, int passes, int writer, const Positions& positions) {
    std::vector<std::string> args = {ORVANTA_STORE_WRITER, file.string(), std::to_string(passes),
                                     std::to_string(writer)};
    for (const int p : positions) args.push_back(std::to_string(p));
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int out[2];
    if (::pipe(out) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const int rc = ::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    output_ = out[0];
    if (rc != 0) throw std::runtime_error("cannot start " + args[0]);
  }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;
  ~Writer() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      Wait();
    }
    ::close(output_);
  }

  // True once the writer has opened the store and is about to start its first pass.
  bool WaitReady() {
    std::string text;
    char c;
    while (text.find("ready\n") == std::string::npos) {
      if (::read(output_, &c, 1) != 1) return false;
      text += c;
    }
    return true;
  }
  void Kill() const { ::kill(pid_, SIGKILL); }
  // The wait status.
  int Wait() {
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    return status;
  }

private:
  pid_t pid_ = -1;
  int output_ = -1;
};

// Distinct positions for each cycle, so that old and new differ in every row.
Positions CyclePositions(int cycle) {
  Positions p{};
  for (std::size_t i = 0; i < kSelectionCount; ++i) p[i] = cycle * 100 + static_cast<int>(i);
  return p;
}

bool HasTemporaryFile(const TempDir& dir) {
  for (const auto& name : dir.Names()) {
    if (name.find(".tmp-") != std::string::npos) return true;
  }
  return false;
}

// The twelve stored texts as the tests' own reader finds them, "" for a missing one.
std::array<std::string, kSelectionCount> StoredTexts(const std::string& text, std::string& error) {
  std::array<std::string, kSelectionCount> texts;
  const auto file = ReadRegText(text, &error);
  if (!file) return texts;
  const auto* key = file->Find(kSectionKey);
  if (key == nullptr) {
    error = "no section";
    return texts;
  }
  for (std::size_t i = 0; i < kSelectionCount; ++i) {
    if (const auto* v = key->Find(kSelectionValueNames[i])) texts[i] = v->Text();
  }
  return texts;
}

TEST(CrashCheck, KilledWritersLeaveTheOldOrTheNewPositions) {
  TempDir dir;
  const auto file = dir / "orvanta.reg";

  // One whole pass gives the file its first positions and the span the kill moments fall in.
  const auto start = std::chrono::steady_clock::now();
  {
    Writer seed(file, 1, 0, CyclePositions(0));
    ASSERT_EQ(seed.Wait(), 0);
  }
  const auto passTime = std::chrono::steady_clock::now() - start;
  std::mt19937 random(20240611);
  std::uniform_int_distribution<long long> moment(
      0, std::chrono::duration_cast<std::chrono::microseconds>(passTime).count() * 5 / 4);

  Positions old = CyclePositions(0);
  int midPass = 0;
  int temporaryLeft = 0;
  for (int cycle = 1; cycle <= 200; ++cycle) {
    SCOPED_TRACE("cycle " + std::to_string(cycle));
    const Positions now = CyclePositions(cycle);
    {
      Writer writer(file, 0, 0, now);
      ASSERT_TRUE(writer.WaitReady());
      std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
      writer.Kill();
      const int status = writer.Wait();
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    }

    const std::string text = ReadFile(file);
    std::string error;
    const auto texts = StoredTexts(text, error);
    ASSERT_TRUE(error.empty()) << error << "\n" << text;
    // The rows are written in order, so the new positions are a leading run of rows.
    std::size_t written = 0;
    while (written < kSelectionCount && texts[written] == std::to_string(now[written])) ++written;
    for (std::size_t i = written; i < kSelectionCount; ++i) {
      ASSERT_EQ(texts[i], std::to_string(old[i])) << kSelectionValueNames[i] << "\n" << text;
    }
    if (written > 0 && written < kSelectionCount) ++midPass;
    if (HasTemporaryFile(dir)) ++temporaryLeft;

    // The next start clears what the killed writer left and reads what the file holds.
    FileRegistry restarted(file);
    EXPECT_FALSE(HasTemporaryFile(dir)) << "a temporary file survived the start";
    FixedLists lists;
    RestoreSelections(restarted, lists.Lists());
    for (std::size_t i = 0; i < kSelectionCount; ++i) {
      old[i] = i < written ? now[i] : old[i];
      ASSERT_EQ(lists.Index(i), old[i]) << kSelectionValueNames[i];
    }
  }
  std::printf("kills in mid-pass: %d of 200; kills leaving a temporary file: %d\n", midPass,
              temporaryLeft);
}

TEST(ConcurrencyCheck, TwoWritersDropNeitherTheirValuesNorOtherContent) {
  TempDir dir;
  const auto file = dir / "orvanta.reg";
  const std::string foreign =
      "; written by hand\n"
      "[HKEY_CURRENT_USER\\Software\\Another Program]\n"
      "\"Level\"=dword:0000000a\n";
  WriteFile(file, "REGEDIT4\n" + foreign);

  Positions first{};
  Positions second{};
  for (std::size_t i = 0; i < kSelectionCount; ++i) {
    first[i] = static_cast<int>(i);
    second[i] = 100 + static_cast<int>(i);
  }
  constexpr int kPasses = 500;
  Writer one(file, kPasses, 1, first);
  Writer two(file, kPasses, 2, second);
  EXPECT_EQ(one.Wait(), 0);
  EXPECT_EQ(two.Wait(), 0);

  const std::string text = ReadFile(file);
  std::string error;
  const auto texts = StoredTexts(text, error);
  ASSERT_TRUE(error.empty()) << error << "\n" << text;
  for (std::size_t i = 0; i < kSelectionCount; ++i) {
    EXPECT_TRUE(texts[i] == std::to_string(first[i]) || texts[i] == std::to_string(second[i]))
        << kSelectionValueNames[i] << " holds [" << texts[i] << "]";
  }
  // Each writer's last count survives only if no write was based on a stale copy of the file.
  const auto parsed = ReadRegText(text);
  const auto* counts = parsed->Find("HKEY_CURRENT_USER\\Writer Check\\Passes");
  ASSERT_NE(counts, nullptr) << text;
  ASSERT_NE(counts->Find("Writer 1"), nullptr);
  ASSERT_NE(counts->Find("Writer 2"), nullptr);
  EXPECT_EQ(counts->Find("Writer 1")->Text(), std::to_string(kPasses));
  EXPECT_EQ(counts->Find("Writer 2")->Text(), std::to_string(kPasses));
  EXPECT_NE(text.find("\n" + foreign), std::string::npos) << text;
  EXPECT_FALSE(HasTemporaryFile(dir));
}

}  // namespace
}  // namespace orvanta::store
