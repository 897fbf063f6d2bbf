// The per-user file among the other things a file system and other processes hold: a FIFO, a
// socket or a device in the file's place, none of them opened in a way that can wait, read or
// replaced; a link to a file not made yet; the folders a run as root makes in a user's home;
// and the lock held by another process, which the restore never waits for and the save waits
// for a bounded time.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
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

namespace fs = std::filesystem;
using test_support::FixedLists;
using test_support::ReadFile;
using test_support::SaveError;
using test_support::TempDir;
using test_support::WriteFile;

constexpr char kCreateKeyError[] = "Failed to create key Last Used Source and Dest";
constexpr char kSetDataError[] = "Failed to set data for 'Weights From'";

// A file holding all twelve values, each 2.
std::string StoredText() {
  std::string text = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Orvanta.ini\\Last Used Source and Dest]\n";
  for (const auto name : kSelectionValueNames) text += "\"" + std::string(name) + "\"=\"2\"\n";
  return text + "\n";
}

std::array<int, kSelectionCount> All(int index) {
  std::array<int, kSelectionCount> a{};
  a.fill(index);
  return a;
}

// A pass that waits for ever ends the test program through the alarm instead of hanging it;
// nothing here waits longer than a moment, so the alarm is far beyond any run.
class StoreFiles : public ::testing::Test {
protected:
  void SetUp() override { ::alarm(120); }
  void TearDown() override { ::alarm(0); }
  fs::path File() const { return dir_ / "orvanta.reg"; }

  TempDir dir_;
};

// What can stand where the file should be, made by the test; each is left as it was.
struct NotAFileCase {
  const char* name;
  void (*make)(const fs::path& file);
  fs::file_type type;  // what the file's name is afterwards, through any link
};

void MakeFifo(const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }

void MakeLinkToAFifo(const fs::path& file) {
  const fs::path fifo = file.parent_path() / "elsewhere";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_symlink(fifo, file);
}

void MakeSocket(const fs::path& file) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(file.string().size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, file.c_str());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
}

void MakeLinkToADevice(const fs::path& file) { fs::create_symlink("/dev/null", file); }

class NotAFile : public StoreFiles, public ::testing::WithParamInterface<NotAFileCase> {};

TEST_P(NotAFile, IsNeitherWaitedOnNorReadNorReplaced) {
  const NotAFileCase& c = GetParam();
  c.make(File());
  if (HasFatalFailure()) return;
  const auto namesBefore = dir_.Names();

  FileRegistry registry(File());
  FixedLists restored(-7);
  EXPECT_NO_THROW(RestoreSelections(registry, restored.Lists()));
  EXPECT_EQ(restored.Indices(), All(0));
  EXPECT_EQ(SaveError(registry, 5), kCreateKeyError);
  EXPECT_EQ(SaveError(registry, 5), kCreateKeyError) << "the second close";
  const std::string cause = registry.FailureCause();
  EXPECT_TRUE(cause.starts_with("cannot read '") && cause.ends_with("': not a regular file"))
      << cause;

  EXPECT_EQ(fs::status(File()).type(), c.type);
  auto expectedNames = namesBefore;
  expectedNames.push_back("orvanta.reg.lock");
  std::sort(expectedNames.begin(), expectedNames.end());
  EXPECT_EQ(dir_.Names(), expectedNames);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NotAFile,
    ::testing::Values(NotAFileCase{"Fifo", MakeFifo, fs::file_type::fifo},
                      NotAFileCase{"LinkToAFifo", MakeLinkToAFifo, fs::file_type::fifo},
                      NotAFileCase{"Socket", MakeSocket, fs::file_type::socket},
                      NotAFileCase{"LinkToADevice", MakeLinkToADevice, fs::file_type::character}),
    [](const auto& row) { return std::string(row.param.name); });

// A link to a store not made yet, as a folder of dotfiles holds it before the first save: the
// file is made where the link points, through a chain of links and relative ones too, and the
// links stay.
struct DanglingCase {
  const char* name;
  const char* link;    // what orvanta.reg points to, relative to the test's folder
  const char* middle;  // what middle.reg points to, if the chain goes through it
  const char* target;  // where the file is made, relative to the test's folder
};

class DanglingLink : public StoreFiles, public ::testing::WithParamInterface<DanglingCase> {};

TEST_P(DanglingLink, MakesTheFileWhereItPoints) {
  const DanglingCase& c = GetParam();
  fs::create_directory(dir_ / "dotfiles");
  fs::create_symlink(c.link, File());
  if (c.middle != nullptr) fs::create_symlink(c.middle, dir_ / "middle.reg");

  FileRegistry registry(File());
  FixedLists restored(-7);
  RestoreSelections(registry, restored.Lists());
  EXPECT_EQ(restored.Indices(), All(0));
  EXPECT_EQ(SaveError(registry, 4), std::nullopt);

  EXPECT_TRUE(fs::is_symlink(File()));
  EXPECT_EQ(fs::read_symlink(File()), c.link);
  ASSERT_TRUE(fs::is_regular_file(dir_ / c.target));
  EXPECT_NE(ReadFile(dir_ / c.target).find("\"Cubic Measure To\"=\"4\""), std::string::npos);
  struct stat st {};
  ASSERT_EQ(::stat((dir_ / c.target).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  FileRegistry restarted(File());
  RestoreSelections(restarted, restored.Lists());
  EXPECT_EQ(restored.Indices(), All(4));
}

INSTANTIATE_TEST_SUITE_P(Links, DanglingLink,
                         ::testing::Values(DanglingCase{"Relative", "dotfiles/orvanta.reg", nullptr,
                                                        "dotfiles/orvanta.reg"},
                                           DanglingCase{"Chain", "middle.reg", "dotfiles/store.reg",
                                                        "dotfiles/store.reg"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(StoreFiles, ADanglingAbsoluteLinkMakesTheFileWhereItPoints) {
  fs::create_directory(dir_ / "dotfiles");
  const fs::path target = dir_ / "dotfiles" / "orvanta.reg";
  fs::create_symlink(target, File());
  FileRegistry registry(File());
  EXPECT_EQ(SaveError(registry, 3), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(File()));
  EXPECT_NE(ReadFile(target).find("\"Weights From\"=\"3\""), std::string::npos);
}

struct Owner {
  uid_t Uid = 0;
  gid_t Gid = 0;
  mode_t Mode = 0;
  friend bool operator==(const Owner&, const Owner&) = default;
};

std::ostream& operator<<(std::ostream& out, const Owner& owner) {
  return out << owner.Uid << ":" << owner.Gid << " " << std::oct << owner.Mode << std::dec;
}

Owner OwnerOf(const fs::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return {};
  return {st.st_uid, st.st_gid, static_cast<mode_t>(st.st_mode & 07777)};
}

// A run as root (sudo with the user's HOME) on a fresh account: the folders it makes in the
// user's home are the user's, private to them, as are the files in them; in a home the user
// can reach and, made in another way, in one behind a folder closed to them. Ids of no one's
// are enough for the owner, since root can give anything to any id.
class RootRun : public StoreFiles, public ::testing::WithParamInterface<bool> {};

TEST_P(RootRun, MakesTheUsersFoldersTheUsers) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root";
  constexpr uid_t kUid = 54321;
  constexpr gid_t kGid = 54322;
  const bool reachable = GetParam();
  ASSERT_EQ(::chmod(dir_.Path().c_str(), reachable ? 0711 : 0700), 0);
  const fs::path home = dir_ / "home";
  fs::create_directory(home);
  ASSERT_EQ(::chown(home.c_str(), kUid, kGid), 0);
  const fs::path file = home / ".config" / "orvanta" / "orvanta.reg";

  FileRegistry registry(file);
  FixedLists restored(-7);
  RestoreSelections(registry, restored.Lists());
  EXPECT_EQ(OwnerOf(home / ".config"), (Owner{kUid, kGid, 0700}));
  EXPECT_EQ(OwnerOf(home / ".config" / "orvanta"), (Owner{kUid, kGid, 0700}));
  EXPECT_EQ(SaveError(registry, 2), std::nullopt);
  EXPECT_EQ(OwnerOf(file), (Owner{kUid, kGid, 0600}));
  EXPECT_EQ(OwnerOf(file.string() + ".lock").Uid, kUid);
}

INSTANTIATE_TEST_SUITE_P(Homes, RootRun, ::testing::Bool(), [](const auto& row) {
  return std::string(row.param ? "Reachable" : "BehindAClosedFolder");
});

// Root's own folders stay root's.
TEST_F(StoreFiles, FoldersMadeByRootInItsOwnFolderAreItsOwn) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root";
  const fs::path file = dir_ / ".config" / "orvanta" / "orvanta.reg";
  FileRegistry registry(file);
  EXPECT_EQ(SaveError(registry, 2), std::nullopt);
  EXPECT_EQ(OwnerOf(dir_ / ".config"), (Owner{0, 0, 0700}));
  EXPECT_EQ(OwnerOf(file), (Owner{0, 0, 0600}));
}

// The lock held as another process holds it: flock locks belong to the open file, so this
// open of the lock file and the store's own exclude each other in one process too.
class HeldLock {
public:
  explicit HeldLock(const fs::path& file)
      : fd_(::open((file.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    EXPECT_GE(fd_, 0) << std::strerror(errno);
    EXPECT_EQ(::flock(fd_, LOCK_EX), 0) << std::strerror(errno);
  }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;
  ~HeldLock() { ::close(fd_); }

private:
  int fd_;
};

// The start reads the file as it is, whoever holds the lock; only the key a first start
// makes is then not stored.
TEST_F(StoreFiles, ARestoreDoesNotWaitForTheLock) {
  for (const bool stored : {true, false}) {
    SCOPED_TRACE(stored ? "stored" : "first start");
    if (stored) {
      WriteFile(File(), StoredText());
    } else {
      fs::remove(File());
    }
    const HeldLock held(File());
    FileRegistry registry(File());
    FixedLists restored(-7);
    EXPECT_NO_THROW(RestoreSelections(registry, restored.Lists()));
    EXPECT_EQ(restored.Indices(), All(stored ? 2 : 0));
    if (stored) {
      EXPECT_EQ(ReadFile(File()), StoredText());
    } else {
      EXPECT_FALSE(fs::exists(File()));
    }
  }
}

// A save that cannot have the lock in its time fails with the settings object's error and
// writes nothing; once the lock is free, the next close saves.
TEST_F(StoreFiles, ASaveGivesUpOnALockHeldTooLong) {
  for (const bool stored : {true, false}) {
    SCOPED_TRACE(stored ? "stored" : "nothing stored");
    if (stored) {
      WriteFile(File(), StoredText());
    } else {
      fs::remove(File());
    }
    {
      FileRegistry registry(File(), std::chrono::milliseconds(20));
      const HeldLock held(File());
      EXPECT_EQ(SaveError(registry, 5), stored ? kSetDataError : kCreateKeyError);
      EXPECT_EQ(SaveError(registry, 5), stored ? kSetDataError : kCreateKeyError);
      EXPECT_EQ(registry.FailureCause(), "cannot lock '" + File().string() +
                                             ".lock': another process holds it (waited 20 ms)");
      if (stored) {
        EXPECT_EQ(ReadFile(File()), StoredText());
      } else {
        EXPECT_FALSE(fs::exists(File()));
      }
    }
    // The waits given up on take the lock for a moment when it is let go; a save in its time
    // waits for them.
    FileRegistry registry(File(), std::chrono::minutes(10));
    EXPECT_EQ(SaveError(registry, 5), std::nullopt);
    FixedLists restored(-7);
    RestoreSelections(registry, restored.Lists());
    EXPECT_EQ(restored.Indices(), All(5));
  }
}

// A holder that lets go within the time: the save waits for it and stores.
TEST_F(StoreFiles, ASaveWaitsForAHolderThatLetsGo) {
  WriteFile(File(), StoredText());
  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);
  const pid_t holder = ::fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    const int fd = ::open((File().string() + ".lock").c_str(), O_RDWR | O_CREAT, 0600);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(1);
    [[maybe_unused]] const auto n = ::write(pipe[1], "held", 4);
    ::usleep(200 * 1000);
    ::_exit(0);
  }
  ::close(pipe[1]);
  char held[4];
  ASSERT_EQ(::read(pipe[0], held, sizeof held), 4);
  ::close(pipe[0]);

  FileRegistry registry(File(), std::chrono::minutes(10));
  EXPECT_EQ(SaveError(registry, 6), std::nullopt);
  int status = 0;
  ASSERT_EQ(::waitpid(holder, &status, 0), holder);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "holder status " << status;
  FixedLists restored(-7);
  RestoreSelections(registry, restored.Lists());
  EXPECT_EQ(restored.Indices(), All(6));
}

}  // namespace
}  // namespace orvanta::store
