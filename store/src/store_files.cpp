// The registry file on disk: the lock, links, the whole read, the file kept aside, the atomic
// replacement with the owner's mode and owner.
#include "store_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

namespace orvanta::store::files {
namespace {

using detail::RegDocument;

constexpr mode_t kNewDirectoryMode = 0700;

bool SyncDirectory(const fs::path& dir) {
  const Descriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return fd.Get() >= 0 && ::fsync(fd.Get()) == 0;
}

// Who a new file in dir should belong to: the directory's owner when this process runs as root
// in another user's directory (a run through sudo), so that the owner keeps the use of it.
struct Owner {
  uid_t Uid = static_cast<uid_t>(-1);
  gid_t Gid = static_cast<gid_t>(-1);
  bool Foreign() const { return Uid != static_cast<uid_t>(-1); }
};

Owner NewFileOwner(const fs::path& dir) {
  struct stat st {};
  if (::geteuid() != 0 || ::stat(dir.c_str(), &st) != 0 || st.st_uid == 0) return {};
  return {st.st_uid, st.st_gid};
}

// Makes the one folder dir, private to its owner. Made by root in another user's folder (a
// run through sudo with the user's HOME), it is the user's from the start: a folder of root's
// in their home would keep them, and every other program of theirs, out of it for good. So it
// is made under the user's and the folder's group's file system ids, which are this thread's
// own and change nothing else of the process. Where that cannot be done (no right to change
// the ids, or a folder above closed to the user) root makes it and gives it away at once, or
// removes it again when that fails.
bool MakeDirectory(const fs::path& dir) {
  const Owner owner = NewFileOwner(DirectoryOf(dir));
  if (!owner.Foreign()) return ::mkdir(dir.c_str(), kNewDirectoryMode) == 0 || errno == EEXIST;
  const auto rootGid = static_cast<gid_t>(::setfsgid(owner.Gid));
  const auto rootUid = static_cast<uid_t>(::setfsuid(owner.Uid));
  bool made = ::mkdir(dir.c_str(), kNewDirectoryMode) == 0;
  const int error = errno;
  ::setfsuid(rootUid);
  ::setfsgid(rootGid);
  if (!made) {
    if (error == EEXIST) return true;
    made = ::mkdir(dir.c_str(), kNewDirectoryMode) == 0;
    if (!made) return errno == EEXIST;
  }
  const Descriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  struct stat st {};
  if (fd.Get() >= 0 && ::fstat(fd.Get(), &st) == 0 &&
      (st.st_uid == owner.Uid || ::fchown(fd.Get(), owner.Uid, owner.Gid) == 0)) {
    return true;
  }
  const int failed = errno;
  ::rmdir(dir.c_str());
  errno = failed;
  return false;
}

// A file with no name yet in dir (O_TMPFILE), or -1 where the file system has none.
int OpenUnnamed(const fs::path& dir) {
  return ::open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, kNewFileMode);
}

// Gives the unnamed file fd the name; fails with EEXIST when the name is taken. Through /proc,
// since AT_EMPTY_PATH asks for a capability an ordinary user lacks.
bool LinkUnnamed(int fd, const fs::path& name) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

// Takes the lock on fd if no one holds it; errno is EWOULDBLOCK when someone does.
bool TryLock(int fd) {
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

// flock cannot be given a time limit, so the wait is a blocking flock in a thread of its own,
// on a duplicate of fd: the lock belongs to the open file, which the two share. When the time
// is up first, the thread is left to itself; it takes the lock whenever the holder lets go,
// and the lock goes with the open file when both descriptors are closed, the thread's at once.
bool WaitForLock(int fd, std::chrono::milliseconds wait) {
  struct Outcome {
    std::mutex Mutex;
    std::condition_variable Finished;
    bool Done = false;
    bool Locked = false;
  };
  const int duplicate = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (duplicate < 0) return false;
  const auto outcome = std::make_shared<Outcome>();
  try {
    std::thread([outcome, duplicate] {
      int result = 0;
      while ((result = ::flock(duplicate, LOCK_EX)) != 0 && errno == EINTR) {
      }
      ::close(duplicate);
      const std::lock_guard lock(outcome->Mutex);
      outcome->Done = true;
      outcome->Locked = result == 0;
      outcome->Finished.notify_all();
    }).detach();
  } catch (const std::system_error&) {
    ::close(duplicate);
    return false;
  }
  std::unique_lock lock(outcome->Mutex);
  return outcome->Finished.wait_for(lock, wait, [&] { return outcome->Done; }) && outcome->Locked;
}

// True when dir is a folder this process may make files in, by its effective user.
bool CanMakeFilesIn(const fs::path& dir) {
  struct stat st {};
  return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
         ::faccessat(AT_FDCWD, dir.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

enum class ReadResult { Missing, Read, Unreadable };

// Only a regular file is read or replaced: a directory, a FIFO, a socket or a device in the
// file's place is not ours. The name is looked at before the open, so that none of them is
// opened at all; the open itself never waits (a FIFO would, for a writer), and what it opened
// is looked at again, since something else may have taken the name in between.
ReadResult ReadWholeFile(const fs::path& file, std::string& text, FileState& state,
                         std::string& failure) {
  const auto unreadable = [&](int error) {
    failure = error == 0 ? Describe("cannot read", file, "not a regular file")
                         : Describe("cannot read", file, error);
    return ReadResult::Unreadable;
  };
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) {
    return (errno == ENOENT || errno == ENOTDIR) ? ReadResult::Missing : unreadable(errno);
  }
  if (!S_ISREG(st.st_mode)) return unreadable(0);
  // O_NONBLOCK changes nothing for the reads of a regular file.
  const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.Get() < 0) {
    return (errno == ENOENT || errno == ENOTDIR) ? ReadResult::Missing : unreadable(errno);
  }
  if (::fstat(fd.Get(), &st) != 0) return unreadable(errno);
  if (!S_ISREG(st.st_mode)) return unreadable(0);
  state = {static_cast<mode_t>(st.st_mode & 07777), true, st.st_uid, st.st_gid};
  text.clear();
  text.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[65536];
  while (true) {
    const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return unreadable(errno);
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return ReadResult::Read;
}

std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Renames the file to a name of its own that no earlier file holds: link() refuses a name that
// exists, so an earlier unparsable file is never overwritten. Empty when it cannot.
fs::path MoveAside(const fs::path& file) {
  const fs::path base = Sibling(file, ".unparsable-" + TimeStamp());
  for (int n = 1; n <= 1000; ++n) {
    const fs::path aside = n == 1 ? base : Sibling(base, "-" + std::to_string(n));
    if (::link(file.c_str(), aside.c_str()) == 0) {
      if (::unlink(file.c_str()) != 0) {
        ::unlink(aside.c_str());
        return {};
      }
      SyncDirectory(DirectoryOf(file));
      return aside;
    }
    if (errno == EEXIST) continue;
    // A file system without hard links: with the lock held, a name found free stays free.
    struct stat st {};
    if ((errno == EPERM || errno == ENOTSUP) && ::lstat(aside.c_str(), &st) != 0 &&
        errno == ENOENT) {
      if (::rename(file.c_str(), aside.c_str()) != 0) return {};
      SyncDirectory(DirectoryOf(file));
      return aside;
    }
    return {};
  }
  return {};
}

bool WriteAll(int fd, std::span<const std::string_view> pieces) {
  for (std::string_view text : pieces) {
    while (!text.empty()) {
      const ssize_t n = ::write(fd, text.data(), text.size());
      if (n < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      text.remove_prefix(static_cast<std::size_t>(n));
    }
  }
  return true;
}

// A file size limit (RLIMIT_FSIZE) would otherwise end the program at the first write past it;
// ignored, the write fails with EFBIG and the save reports its error. Set once, for the
// process, when the store first writes.
void IgnoreFileSizeSignal() {
  static std::once_flag once;
  std::call_once(once, [] { std::signal(SIGXFSZ, SIG_IGN); });
}

std::string TemporaryName(const fs::path& file) {
  static std::mt19937_64 random{std::random_device{}()};
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string name = Sibling(file, ".tmp-").string();
  for (int i = 0; i < 6; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
  return name;
}

// Writes, gives the owner and mode, and syncs the new file.
bool FillFile(int fd, std::span<const std::string_view> text, const FileState& state,
              const Owner& owner) {
  if (!WriteAll(fd, text)) return false;
  // Only root can give a file away; it keeps the file's owner, or gives a new one to the
  // owner of the directory. Anyone else's new file is theirs, as the old one was, and keeps
  // the old one's group where they belong to it.
  if (::geteuid() == 0) {
    if (state.Exists && ::fchown(fd, state.Uid, state.Gid) != 0) return false;
    if (!state.Exists && owner.Foreign() && ::fchown(fd, owner.Uid, owner.Gid) != 0) return false;
  } else if (state.Exists && state.Gid != ::getegid()) {
    [[maybe_unused]] const int kept = ::fchown(fd, static_cast<uid_t>(-1), state.Gid);
  }
  return ::fchmod(fd, state.Mode) == 0 && ::fsync(fd) == 0;
}

}  // namespace

fs::path Sibling(const fs::path& file, std::string_view suffix) {
  fs::path p = file;
  p += std::string(suffix);
  return p;
}

fs::path DirectoryOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

std::string Describe(std::string_view action, const fs::path& path, std::string_view reason) {
  std::string text(action);
  text += " '";
  text += path.native();
  text += "': ";
  text += reason;
  return text;
}

std::string Describe(std::string_view action, const fs::path& path, int error) {
  return Describe(action, path, std::strerror(error));
}

bool MakeDirectories(const fs::path& dir, std::string& failure) {
  struct stat st {};
  if (::stat(dir.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return true;
    failure = Describe("cannot make the folder", dir, ENOTDIR);
    return false;
  }
  if (errno != ENOENT) {
    failure = Describe("cannot make the folder", dir, errno);
    return false;
  }
  if (dir.has_parent_path() && dir.parent_path() != dir &&
      !MakeDirectories(dir.parent_path(), failure)) {
    return false;
  }
  if (MakeDirectory(dir)) return true;
  failure = Describe("cannot make the folder", dir, errno);
  return false;
}

void RemoveStaleTemporaries(const fs::path& file) {
  const std::string prefix = file.filename().string() + ".tmp-";
  DIR* dir = ::opendir(DirectoryOf(file).c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    if (std::string_view(entry->d_name).starts_with(prefix)) {
      ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
  }
  ::closedir(dir);
}

StoreLock::StoreLock(const fs::path& lockFile, std::chrono::milliseconds wait)
    : fd_(OpenLockFile(lockFile)) {
  if (fd_.Get() < 0) {
    failure_ = Describe("cannot open", lockFile, errno);
    return;
  }
  held_ = TryLock(fd_.Get());
  if (!held_ && errno != EWOULDBLOCK) {
    failure_ = Describe("cannot lock", lockFile, errno);
  } else if (!held_) {
    held_ = wait.count() > 0 && WaitForLock(fd_.Get(), wait);
    if (!held_) {
      failure_ =
          Describe("cannot lock", lockFile,
                   "another process holds it (waited " + std::to_string(wait.count()) + " ms)");
    }
  }
  // Not had: a lock the waiting thread takes later goes when it closes its descriptor.
  if (!held_) fd_.Reset(-1);
}

int StoreLock::OpenLockFile(const fs::path& lockFile) {
  // Whatever is found under the name, opening it does not wait.
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  int fd = ::open(lockFile.c_str(), O_RDWR | kFlags);
  if (fd >= 0) {
    // One that an earlier run as root left as root's goes back to the directory's owner.
    struct stat st {};
    const Owner owner = NewFileOwner(DirectoryOf(lockFile));
    if (owner.Foreign() && ::fstat(fd, &st) == 0 && st.st_uid == 0) {
      [[maybe_unused]] const int given = ::fchown(fd, owner.Uid, owner.Gid);
    }
    return fd;
  }
  int makeError = errno;  // what to report when there is no lock file to open either
  if (errno == ENOENT) {
    const Owner owner = NewFileOwner(DirectoryOf(lockFile));
    if (!owner.Foreign()) {
      fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | kFlags, kNewFileMode);
      if (fd >= 0) return fd;
      makeError = errno;
    } else {
      const Descriptor unnamed(OpenUnnamed(DirectoryOf(lockFile)));
      if (unnamed.Get() >= 0) {
        if (::fchown(unnamed.Get(), owner.Uid, owner.Gid) == 0) {
          LinkUnnamed(unnamed.Get(), lockFile);  // or another run made it meanwhile
        }
      } else {
        // No unnamed files here: given away at once, and removed if that fails.
        const Descriptor named(
            ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_EXCL | kFlags, kNewFileMode));
        if (named.Get() < 0) makeError = errno;
        if (named.Get() >= 0 && ::fchown(named.Get(), owner.Uid, owner.Gid) != 0) {
          ::unlink(lockFile.c_str());
        }
      }
    }
  }
  // A lock file another user made read-only still takes a lock when opened for reading.
  fd = ::open(lockFile.c_str(), O_RDONLY | kFlags);
  if (fd < 0 && errno == ENOENT) errno = makeError;
  return fd;
}

fs::path ResolveLinks(const fs::path& file) {
  fs::path current = file;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0) {
      if (hops == 0) return current;
      // A link to a file not made yet: it is made where the link points when its folder is
      // there and takes new files, so that the link stays; otherwise the link gives way.
      return errno == ENOENT && CanMakeFilesIn(DirectoryOf(current)) ? current : file;
    }
    if (!S_ISLNK(st.st_mode)) return current;
    char target[PATH_MAX];
    const ssize_t n = ::readlink(current.c_str(), target, sizeof target - 1);
    if (n <= 0) return file;
    const fs::path next(std::string(target, static_cast<std::size_t>(n)));
    current = next.is_absolute() ? next : DirectoryOf(current) / next;
  }
  return file;
}

Loaded Load(const fs::path& file, bool locked) {
  Loaded loaded;
  std::string text;
  switch (ReadWholeFile(file, text, loaded.State, loaded.Failure)) {
    case ReadResult::Missing: loaded.Document.emplace(); break;
    case ReadResult::Unreadable: break;
    case ReadResult::Read:
      loaded.ByteOrderMark = text.starts_with(kByteOrderMark);
      // An empty file (made by a user's "touch", or by an editor) holds no values and is
      // written over at the next change.
      if (text.size() == (loaded.ByteOrderMark ? kByteOrderMark.size() : 0)) {
        loaded.Document.emplace();
        break;
      }
      loaded.Document = RegDocument::Parse(std::move(text), &loaded.FailedLine);
      if (!loaded.Document && locked) loaded.MovedTo = MoveAside(file);
      if (!loaded.MovedTo.empty()) {
        loaded.Document.emplace();
        loaded.State = {};
        loaded.ByteOrderMark = false;
      } else if (!loaded.Document) {
        loaded.Failure = locked ? Describe("cannot move aside", file, errno)
                                : Describe("cannot parse", file, "left as it is without the lock");
      }
      break;
  }
  return loaded;
}

// The new text goes to a file that is complete and on disk before it takes the file's name;
// until the rename the old file is untouched. The new file has no name while it is written
// (O_TMPFILE), so a writer killed then leaves nothing; it takes a temporary name only for the
// moment between linkat, which cannot replace a name, and the rename that can. Where the file
// system has no unnamed files, it is named from the start. A name left behind by a killed
// writer is removed at the next start.
bool ReplaceFile(const fs::path& file, std::span<const std::string_view> text,
                 const FileState& state, std::string& failure) {
  IgnoreFileSizeSignal();
  const fs::path dir = DirectoryOf(file);
  const Owner owner = NewFileOwner(dir);
  // Records the cause of the failing step, before anything tidied up after it can change errno.
  const auto failed = [&](std::string_view action, const fs::path& path) {
    failure = Describe(action, path, errno);
    return false;
  };
  std::string name;
  Descriptor fd(OpenUnnamed(dir));
  if (fd.Get() >= 0) {
    if (!FillFile(fd.Get(), text, state, owner)) return failed("cannot write", file);
    bool linked = false;
    for (int attempt = 0; attempt < 100 && !linked; ++attempt) {
      name = TemporaryName(file);
      linked = LinkUnnamed(fd.Get(), name);
      if (!linked && errno != EEXIST) break;
    }
    // No /proc to link through: written again under a name.
    if (!linked) fd.Reset(-1);
  }
  if (fd.Get() < 0) {
    name = Sibling(file, ".tmp-XXXXXX").string();
    fd.Reset(::mkostemp(name.data(), O_CLOEXEC));
    if (fd.Get() < 0) return failed("cannot make a new file in", dir);
    if (!FillFile(fd.Get(), text, state, owner)) {
      failed("cannot write", file);
      ::unlink(name.c_str());
      return false;
    }
  }
  // A write error the file system kept for the close is the write's.
  const bool closed = fd.Close();
  if (!closed || ::rename(name.c_str(), file.c_str()) != 0) {
    failed(closed ? "cannot replace" : "cannot write", file);
    ::unlink(name.c_str());
    return false;
  }
  // The rename is in place but may not survive a power cut; say so rather than claim success.
  return SyncDirectory(dir) || failed("cannot sync the folder", dir);
}

}  // namespace orvanta::store::files
