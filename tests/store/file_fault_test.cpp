// The per-user file on a real file system that refuses: a read-only directory, a directory or
// an unreadable file where the file should be, a file size limit standing in for a full disk.
// Each failure gives the settings object's error, leaves what was there as it was, and names
// its cause (the path and the system's message) for standard error.
//
// The superuser's permission override would make these pass for the wrong reason, so main()
// refuses to run them unless permissions are enforced; CTest runs this program through
// run_unprivileged.sh, which drops to the user nobody when started as root.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "fixed_lists.h"
#include "orvanta/store/file_registry.h"
#include "orvanta/store/reg_ini_file.h"
#include "orvanta/store/selection_store.h"
#include "temp_dir.h"

namespace orvanta::store {
namespace {

using test_support::FixedLists;
using test_support::ReadFile;
using test_support::SaveError;
using test_support::TempDir;
using test_support::WriteFile;

constexpr char kCreateKeyError[] = "Failed to create key Last Used Source and Dest";
constexpr char kSetDataError[] = "Failed to set data for 'Weights From'";

// A file holding all twelve values, each 1.
std::string StoredText() {
  std::string text =
      "REGEDIT4\n\n[HKEY_CURRENT_USER\\Orvanta.ini]\n\n"
      "[HKEY_CURRENT_USER\\Orvanta.ini\\Last Used Source and Dest]\n";
  for (const auto name : kSelectionValueNames) text += "\"" + std::string(name) + "\"=\"1\"\n";
  return text + "\n";
}

// The cause as the store words it, with "{dir}" in place of the test's folder.
std::string Cause(const std::filesystem::path& dir, std::string_view text) {
  std::string cause(text);
  const std::size_t at = cause.find("{dir}");
  if (at != std::string::npos) cause.replace(at, 5, dir.string());
  return cause;
}

std::array<int, kSelectionCount> All(int index) {
  std::array<int, kSelectionCount> a{};
  a.fill(index);
  return a;
}

// The positions the restore pass gives, after checking that it raised nothing.
std::array<int, kSelectionCount> Restored(RegistryBackend& registry) {
  FixedLists lists(-7);
  EXPECT_NO_THROW(RestoreSelections(registry, lists.Lists()));
  return lists.Indices();
}

class FileFaults : public ::testing::Test {
protected:
  std::filesystem::path File() const { return dir_ / "orvanta.reg"; }
  void MakeReadOnly(const std::filesystem::path& path) const {
    ASSERT_EQ(::chmod(path.c_str(), 0555), 0) << std::strerror(errno);
  }

  TempDir dir_;
};

struct ReadOnlyCase {
  const char* name;
  std::optional<std::string> text;  // the file before, if any
  bool lockFile;                    // a lock file made while the directory was writable
  std::array<int, kSelectionCount> restored;
  const char* error;
  const char* cause;  // "{dir}" for the directory
};

class ReadOnlyDirectory : public FileFaults, public ::testing::WithParamInterface<ReadOnlyCase> {};

TEST_P(ReadOnlyDirectory, RefusesTheSaveAndKeepsTheFile) {
  const ReadOnlyCase& c = GetParam();
  if (c.text) WriteFile(File(), *c.text);
  if (c.lockFile) WriteFile(dir_ / "orvanta.reg.lock", "");
  const auto namesBefore = dir_.Names();
  MakeReadOnly(dir_.Path());

  FileRegistry registry(File());
  EXPECT_EQ(Restored(registry), c.restored);
  EXPECT_EQ(SaveError(registry, 5), c.error);
  EXPECT_EQ(SaveError(registry, 5), c.error) << "the second close";
  EXPECT_EQ(registry.FailureCause(), Cause(dir_.Path(), c.cause));
  EXPECT_EQ(dir_.Names(), namesBefore);
  if (c.text) {
    EXPECT_EQ(ReadFile(File()), *c.text);
  }
}

// A close that changes nothing needs no write access: it writes nothing and raises nothing.
TEST_P(ReadOnlyDirectory, ClosesWhenNothingChanged) {
  const ReadOnlyCase& c = GetParam();
  if (!c.text || c.error != std::string_view(kSetDataError)) GTEST_SKIP() << "no stored values";
  WriteFile(File(), *c.text);
  if (c.lockFile) WriteFile(dir_ / "orvanta.reg.lock", "");
  const auto namesBefore = dir_.Names();
  MakeReadOnly(dir_.Path());

  FileRegistry registry(File());
  EXPECT_EQ(Restored(registry), c.restored);
  EXPECT_EQ(SaveError(registry, c.restored[0]), std::nullopt);
  EXPECT_EQ(dir_.Names(), namesBefore);
  EXPECT_EQ(ReadFile(File()), *c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadOnlyDirectory,
    ::testing::Values(ReadOnlyCase{"NoFile", std::nullopt, false, All(0), kCreateKeyError,
                                   "cannot open '{dir}/orvanta.reg.lock': Permission denied"},
                      ReadOnlyCase{"FileWithoutLockFile", StoredText(), false, All(1),
                                   kSetDataError,
                                   "cannot open '{dir}/orvanta.reg.lock': Permission denied"},
                      ReadOnlyCase{"FileWithLockFile", StoredText(), true, All(1), kSetDataError,
                                   "cannot make a new file in '{dir}': Permission denied"},
                      // It cannot be moved aside, so it is neither read nor replaced.
                      ReadOnlyCase{"UnparsableFile", std::string("not a registry file\n"), true,
                                   All(0), kCreateKeyError,
                                   "cannot move aside '{dir}/orvanta.reg': Permission denied"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(FileFaults, DirectoryCannotBeMadeInAReadOnlyOne) {
  MakeReadOnly(dir_.Path());
  FileRegistry registry(dir_ / "config" / "orvanta" / "orvanta.reg");
  EXPECT_EQ(Restored(registry), All(0));
  EXPECT_EQ(SaveError(registry, 5), kCreateKeyError);
  EXPECT_EQ(registry.FailureCause(),
            Cause(dir_.Path(), "cannot make the folder '{dir}/config': Permission denied"));
  EXPECT_TRUE(dir_.Names().empty());
}

TEST_F(FileFaults, DirectoryInTheFilesPlaceIsLeftAlone) {
  ASSERT_EQ(::mkdir(File().c_str(), 0700), 0);
  WriteFile(File() / "inside", "kept");
  FileRegistry registry(File());
  EXPECT_EQ(Restored(registry), All(0));
  EXPECT_EQ(SaveError(registry, 5), kCreateKeyError);
  EXPECT_EQ(registry.FailureCause(),
            Cause(dir_.Path(), "cannot read '{dir}/orvanta.reg': not a regular file"));
  EXPECT_TRUE(std::filesystem::is_directory(File()));
  EXPECT_EQ(ReadFile(File() / "inside"), "kept");
  EXPECT_EQ(dir_.Names(), (std::vector<std::string>{"orvanta.reg", "orvanta.reg.lock"}));
}

TEST_F(FileFaults, UnreadableFileIsNeitherReadNorReplaced) {
  WriteFile(File(), StoredText());
  ASSERT_EQ(::chmod(File().c_str(), 0), 0);
  FileRegistry registry(File());
  EXPECT_EQ(Restored(registry), All(0));
  EXPECT_EQ(SaveError(registry, 5), kCreateKeyError);
  EXPECT_EQ(registry.FailureCause(),
            Cause(dir_.Path(), "cannot read '{dir}/orvanta.reg': Permission denied"));
  ASSERT_EQ(::chmod(File().c_str(), 0600), 0);
  EXPECT_EQ(ReadFile(File()), StoredText());
  EXPECT_EQ(dir_.Names(), (std::vector<std::string>{"orvanta.reg", "orvanta.reg.lock"}));
}

// A link to a file not made yet, in a folder that takes no new files: the link gives way to a
// file of its own, and the folder stays as it was.
TEST_F(FileFaults, ADanglingLinkIntoAReadOnlyFolderIsReplacedByAFile) {
  const auto folder = dir_ / "dotfiles";
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  MakeReadOnly(folder);
  std::filesystem::create_symlink("dotfiles/orvanta.reg", File());
  FileRegistry registry(File());
  EXPECT_EQ(SaveError(registry, 5), std::nullopt);
  EXPECT_FALSE(std::filesystem::is_symlink(File()));
  EXPECT_EQ(Restored(registry), All(5));
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// A full disk makes write() fail part way, as the file size limit does here: RLIMIT_FSIZE
// needs no mount rights and binds the superuser too. It is set in a child process so that the
// test's own output is not limited.
// The limit also stands for the file size limit itself: the store ignores SIGXFSZ, so that
// the save fails with its error instead of the program being killed.
struct FullDiskCase {
  const char* name;
  std::optional<std::string> text;
  std::array<int, kSelectionCount> positions;
  const char* error;  // names the first row not stored
};

class FullDisk : public FileFaults, public ::testing::WithParamInterface<FullDiskCase> {};

TEST_P(FullDisk, FailsTheWriteAndKeepsTheOldFile) {
  const FullDiskCase& c = GetParam();
  if (c.text) WriteFile(File(), *c.text);
  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(pipe[0]);
    const rlimit limit{32, 32};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    FileRegistry registry(File());
    FixedLists lists(c.positions);
    std::string message = "saved";
    try {
      SaveSelections(registry, lists.Lists());
    } catch (const ERegistryException& e) {
      message = e.what() + ("\n" + registry.FailureCause());
    }
    [[maybe_unused]] const auto n = ::write(pipe[1], message.data(), message.size());
    ::_exit(0);
  }
  ::close(pipe[1]);
  std::string message;
  char buffer[256];
  for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) {
    message.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(pipe[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;

  EXPECT_EQ(message,
            c.error + Cause(dir_.Path(), "\ncannot write '{dir}/orvanta.reg': File too large"));
  if (c.text) {
    EXPECT_EQ(ReadFile(File()), *c.text);
    EXPECT_EQ(dir_.Names(), (std::vector<std::string>{"orvanta.reg", "orvanta.reg.lock"}));
  } else {
    EXPECT_EQ(dir_.Names(), (std::vector<std::string>{"orvanta.reg.lock"}));
  }
}

// Twelve ones, then fives from the fourth row on: the first three are stored already.
std::array<int, kSelectionCount> FivesFromRow(std::size_t row) {
  std::array<int, kSelectionCount> a = All(1);
  for (std::size_t i = row; i < kSelectionCount; ++i) a[i] = 5;
  return a;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FullDisk,
    ::testing::Values(FullDiskCase{"NoFile", std::nullopt, All(5), kCreateKeyError},
                      FullDiskCase{"StoredFile", StoredText(), All(5), kSetDataError},
                      FullDiskCase{"FirstRowsStored", StoredText(), FivesFromRow(3),
                                   "Failed to set data for 'Linear Measure To'"}),
    [](const auto& row) { return std::string(row.param.name); });

// True when this process cannot create a file in a directory it made read-only.
bool PermissionsAreEnforced() {
  const TempDir dir;
  if (::chmod(dir.Path().c_str(), 0555) != 0) return false;
  const int fd = ::open((dir / "probe").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return true;
  ::close(fd);
  return false;
}

}  // namespace
}  // namespace orvanta::store

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!orvanta::store::PermissionsAreEnforced()) {
    std::fprintf(stderr,
                 "These tests need file permissions to be enforced, and user %d overrides them. "
                 "Run them as an ordinary user, for instance through run_unprivileged.sh.\n",
                 static_cast<int>(::geteuid()));
    return 1;
  }
  std::printf("File permissions are enforced for user %d.\n", static_cast<int>(::geteuid()));
  return RUN_ALL_TESTS();
}
