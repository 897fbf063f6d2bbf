// The store file under real processes: writers killed at random moments of a save loop, and
// two writers saving at the same time. The kill moments are random; what is checked after each
// does not depend on when the kill landed.
#include <gtest/gtest.h>

#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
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
  // Starts the writer program on file; passes 0 runs until killed. As the user nobody, through
  // setpriv, when asked (the test then runs as root).
  Writer(const std::filesystem::path& file, int passes, int writer, const Positions& positions,
         bool asNobody = false) {
    std::vector<std::string> args;
    if (asNobody) {
      args = {"/usr/bin/setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"};
    }
    for (std::string arg : {std::string(ORVANTA_STORE_WRITER), file.string(),
                            std::to_string(passes), std::to_string(writer)}) {
      args.push_back(std::move(arg));
    }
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

const std::string kForeign =
    "; written by hand\n"
    "[HKEY_CURRENT_USER\\Software\\Another Program]\n"
    "\"Level\"=dword:0000000a\n";

TEST(CrashCheck, KilledWritersLeaveTheOldOrTheNewPositions) {
  TempDir dir;
  const auto file = dir / "orvanta.reg";
  WriteFile(file, "REGEDIT4\n" + kForeign);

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
  int stored = 0;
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
    // A pass is stored whole or not at all.
    const bool isNew = texts[0] == std::to_string(now[0]);
    for (std::size_t i = 0; i < kSelectionCount; ++i) {
      ASSERT_EQ(texts[i], std::to_string(isNew ? now[i] : old[i]))
          << kSelectionValueNames[i] << "\n"
          << text;
    }
    ASSERT_NE(text.find("\n" + kForeign), std::string::npos) << text;
    if (isNew) ++stored;
    // The new file has a name only between its link and its rename, a few microseconds.
    if (HasTemporaryFile(dir)) ++temporaryLeft;

    // The next start clears what the killed writer left and reads what the file holds.
    FileRegistry restarted(file);
    EXPECT_FALSE(HasTemporaryFile(dir)) << "a temporary file survived the start";
    FixedLists lists;
    RestoreSelections(restarted, lists.Lists());
    if (isNew) old = now;
    EXPECT_EQ(lists.Indices(), old);
  }
  std::printf("kills after a stored pass: %d of 200; kills leaving a temporary file: %d\n", stored,
              temporaryLeft);
}

// Two copies closed at the same moment: the file then holds the twelve values of one of them.
TEST(ConcurrencyCheck, TwoWritersClosingTogetherLeaveOneWritersValues) {
  TempDir dir;
  const auto file = dir / "orvanta.reg";
  WriteFile(file, "REGEDIT4\n" + kForeign);
  for (int round = 1; round <= 200; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const Positions first = CyclePositions(2 * round);
    const Positions second = CyclePositions(2 * round + 1);
    {
      Writer one(file, 1, 0, first);
      Writer two(file, 1, 0, second);
      ASSERT_EQ(one.Wait(), 0);
      ASSERT_EQ(two.Wait(), 0);
    }
    const std::string text = ReadFile(file);
    std::string error;
    const auto texts = StoredTexts(text, error);
    ASSERT_TRUE(error.empty()) << error << "\n" << text;
    const Positions& winner = texts[0] == std::to_string(first[0]) ? first : second;
    for (std::size_t i = 0; i < kSelectionCount; ++i) {
      ASSERT_EQ(texts[i], std::to_string(winner[i])) << kSelectionValueNames[i] << "\n" << text;
    }
    ASSERT_NE(text.find("\n" + kForeign), std::string::npos) << text;
  }
  EXPECT_FALSE(HasTemporaryFile(dir));
}

TEST(ConcurrencyCheck, TwoWritersDropNeitherTheirValuesNorOtherContent) {
  TempDir dir;
  const auto file = dir / "orvanta.reg";
  const std::string& foreign = kForeign;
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

struct FileOwner {
  uid_t Uid = 0;
  gid_t Gid = 0;
  mode_t Mode = 0;
  friend bool operator==(const FileOwner&, const FileOwner&) = default;
};

FileOwner OwnerOf(const std::filesystem::path& file) {
  struct stat st {};
  if (::lstat(file.c_str(), &st) != 0) return {};
  return {st.st_uid, st.st_gid, static_cast<mode_t>(st.st_mode & 07777)};
}

// A run as root (through sudo) on another user's store: the file stays the owner's, with its
// mode, no file of root's is left beside it, and the owner's next run reads and writes it.
struct RootRunCase {
  const char* name;
  bool stored;  // the owner saved before the run as root
};

class RootRun : public ::testing::TestWithParam<RootRunCase> {};

// A cross build starts the writer through a launcher script, which the shell has to read as
// nobody; where a folder above the build is closed to others it cannot.
bool NobodyCanStartTheWriter() {
  std::ifstream launcher(ORVANTA_STORE_WRITER);
  char head[2] = {};
  if (!launcher.read(head, 2) || head[0] != '#' || head[1] != '!') return true;
  const char* argv[] = {"/usr/bin/setpriv",
                        "--reuid=nobody",
                        "--regid=nogroup",
                        "--clear-groups",
                        "--",
                        "/usr/bin/test",
                        "-r",
                        ORVANTA_STORE_WRITER,
                        nullptr};
  pid_t pid = 0;
  if (::posix_spawn(&pid, argv[0], nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
    return false;
  }
  int status = 0;
  return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_P(RootRun, LeavesTheOwnersFileTheOwners) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root, to run as root and as nobody";
  if (!NobodyCanStartTheWriter()) {
    GTEST_SKIP() << ORVANTA_STORE_WRITER << " cannot be read as nobody (a folder above it is "
                 << "closed to others)";
  }
  const passwd* nobody = ::getpwnam("nobody");
  ASSERT_NE(nobody, nullptr);
  TempDir dir;
  const auto file = dir / "orvanta.reg";
  ASSERT_EQ(::chown(dir.Path().c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  if (GetParam().stored) {
    Writer owner(file, 1, 0, CyclePositions(1), true);
    ASSERT_EQ(owner.Wait(), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    // As an earlier version's run as root left it.
    ASSERT_EQ(::chown((dir / "orvanta.reg.lock").c_str(), 0, 0), 0);
  }
  const FileOwner expected{nobody->pw_uid, nobody->pw_gid,
                           static_cast<mode_t>(GetParam().stored ? 0640 : 0600)};

  {
    Writer root(file, 1, 0, CyclePositions(2));
    ASSERT_EQ(root.Wait(), 0);
  }
  EXPECT_EQ(OwnerOf(file), expected);
  for (const auto& name : dir.Names()) {
    EXPECT_EQ(OwnerOf(dir / name).Uid, nobody->pw_uid) << name << " is root's";
  }
  std::string error;
  EXPECT_EQ(StoredTexts(ReadFile(file), error)[11], std::to_string(CyclePositions(2)[11]));

  {
    Writer owner(file, 1, 0, CyclePositions(3), true);
    ASSERT_EQ(owner.Wait(), 0) << "the owner's save failed";
  }
  EXPECT_EQ(StoredTexts(ReadFile(file), error)[0], std::to_string(CyclePositions(3)[0]));
  EXPECT_EQ(OwnerOf(file), expected);
  EXPECT_TRUE(error.empty()) << error;
}

INSTANTIATE_TEST_SUITE_P(Stores, RootRun,
                         ::testing::Values(RootRunCase{"Stored", true},
                                           RootRunCase{"NotYetStored", false}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace orvanta::store
