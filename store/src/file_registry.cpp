// The per-user registry file: locked read-modify-write, atomic replacement, and the care taken
// with a file that cannot be read or parsed.
#include "orvanta/store/file_registry.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <string>
#include <utility>

#include "orvanta/store/reg_document.h"

namespace orvanta::store {
namespace {

using detail::RegDocument;
namespace fs = std::filesystem;

constexpr mode_t kNewFileMode = 0600;
constexpr mode_t kNewDirectoryMode = 0700;

class Descriptor {
public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }
  // Closes now and says whether the close reported a deferred write error.
  bool Close() {
    const int fd = std::exchange(fd_, -1);
    return fd < 0 || ::close(fd) == 0;
  }

private:
  int fd_;
};

fs::path Sibling(const fs::path& file, std::string_view suffix) {
  fs::path p = file;
  p += std::string(suffix);
  return p;
}

fs::path DirectoryOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

bool SyncDirectory(const fs::path& dir) {
  const Descriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return fd.Get() >= 0 && ::fsync(fd.Get()) == 0;
}

// Creates the missing directories of path, each private to the user as the XDG rules ask.
bool MakeDirectories(const fs::path& dir) {
  struct stat st {};
  if (::stat(dir.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  if (errno != ENOENT) return false;
  if (dir.has_parent_path() && dir.parent_path() != dir && !MakeDirectories(dir.parent_path())) {
    return false;
  }
  return ::mkdir(dir.c_str(), kNewDirectoryMode) == 0 || errno == EEXIST;
}

// An exclusive flock on the lock file, released when the descriptor closes, so also when the
// holder is killed. The lock file itself is never removed: removing it would let two writers
// lock two different files.
class StoreLock {
public:
  explicit StoreLock(const fs::path& lockFile) : fd_(OpenLockFile(lockFile)) {
    if (fd_.Get() < 0) return;
    while (::flock(fd_.Get(), LOCK_EX) != 0) {
      if (errno != EINTR) return;
    }
    held_ = true;
  }
  bool Held() const { return held_; }

private:
  // A lock file another user made read-only still takes a lock when opened for reading.
  static int OpenLockFile(const fs::path& lockFile) {
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kNewFileMode);
    return fd >= 0 ? fd : ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
  }

  Descriptor fd_;
  bool held_ = false;
};

// Only called with the lock held: no writer can be between creating and renaming its file.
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

enum class ReadResult { Missing, Read, Unreadable };

ReadResult ReadWholeFile(const fs::path& file, std::string& text, mode_t& mode) {
  const Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) {
    return (errno == ENOENT || errno == ENOTDIR) ? ReadResult::Missing : ReadResult::Unreadable;
  }
  struct stat st {};
  // A directory (or anything else) in the file's place is not ours to read or replace.
  if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return ReadResult::Unreadable;
  mode = st.st_mode & 07777;
  text.clear();
  char buffer[8192];
  while (true) {
    const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return ReadResult::Unreadable;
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
// exists, so an earlier unparsable file is never overwritten.
bool MoveAside(const fs::path& file) {
  const fs::path base = Sibling(file, ".unparsable-" + TimeStamp());
  for (int n = 1; n <= 1000; ++n) {
    const fs::path aside = n == 1 ? base : Sibling(base, "-" + std::to_string(n));
    if (::link(file.c_str(), aside.c_str()) == 0) {
      if (::unlink(file.c_str()) != 0) {
        ::unlink(aside.c_str());
        return false;
      }
      SyncDirectory(DirectoryOf(file));
      return true;
    }
    if (errno == EEXIST) continue;
    // A file system without hard links: with the lock held, a name found free stays free.
    struct stat st {};
    if ((errno == EPERM || errno == ENOTSUP) && ::lstat(aside.c_str(), &st) != 0 &&
        errno == ENOENT) {
      if (::rename(file.c_str(), aside.c_str()) != 0) return false;
      SyncDirectory(DirectoryOf(file));
      return true;
    }
    return false;
  }
  return false;
}

struct Loaded {
  std::optional<RegDocument> Document;  // nothing: the file is there but not to be touched
  mode_t Mode = kNewFileMode;
};

Loaded Load(const fs::path& file, bool locked) {
  Loaded loaded;
  std::string text;
  switch (ReadWholeFile(file, text, loaded.Mode)) {
    case ReadResult::Missing: loaded.Document.emplace(); break;
    case ReadResult::Unreadable: break;
    case ReadResult::Read:
      loaded.Document = RegDocument::Parse(text);
      if (!loaded.Document && locked && MoveAside(file)) loaded.Document.emplace();
      break;
  }
  return loaded;
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The new text goes to a temporary file that is complete and on disk before it takes the
// file's name; until the rename the old file is untouched.
bool ReplaceFile(const fs::path& file, const std::string& text, mode_t mode) {
  std::string name = Sibling(file, ".tmp-XXXXXX").string();
  Descriptor fd(::mkostemp(name.data(), O_CLOEXEC));
  if (fd.Get() < 0) return false;
  const bool written = WriteAll(fd.Get(), text) && ::fchmod(fd.Get(), mode) == 0 &&
                       ::fsync(fd.Get()) == 0 && fd.Close();
  if (!written || ::rename(name.c_str(), file.c_str()) != 0) {
    ::unlink(name.c_str());
    return false;
  }
  // The rename is in place but may not survive a power cut; say so rather than claim success.
  return SyncDirectory(DirectoryOf(file));
}

}  // namespace

FileRegistry::FileRegistry(fs::path path) : path_(std::move(path)) {
  if (path_.empty()) return;
  struct stat st {};
  if (::stat(DirectoryOf(path_).c_str(), &st) != 0) return;
  const StoreLock lock(Sibling(path_, ".lock"));
  if (lock.Held()) RemoveStaleTemporaries(path_);
}

namespace {

// Reads under the lock when it can be had; without it (a read-only directory with no lock
// file) the read is still whole, since the file is only ever replaced by rename.
template <class Result, class Function>
Result ReadStore(const fs::path& file, Result none, Function&& read) {
  if (file.empty()) return none;
  const StoreLock lock(Sibling(file, ".lock"));
  const Loaded loaded = Load(file, lock.Held());
  return loaded.Document ? read(*loaded.Document) : none;
}

template <class Function>
bool ChangeStore(const fs::path& file, Function&& change) {
  if (file.empty() || !MakeDirectories(DirectoryOf(file))) return false;
  const StoreLock lock(Sibling(file, ".lock"));
  if (!lock.Held()) return false;
  RemoveStaleTemporaries(file);
  Loaded loaded = Load(file, true);
  if (!loaded.Document) return false;
  switch (change(*loaded.Document)) {
    case RegDocument::Change::Unchanged: return true;
    case RegDocument::Change::Invalid: return false;
    case RegDocument::Change::Changed: break;
  }
  return ReplaceFile(file, loaded.Document->Text(), loaded.Mode);
}

}  // namespace

bool FileRegistry::OpenKey(std::string_view path) {
  return ReadStore(path_, false, [&](const RegDocument& doc) { return doc.HasKey(path); });
}

bool FileRegistry::CreateKey(std::string_view path) {
  // A key that is there needs no change, so opening it needs no write access.
  if (OpenKey(path)) return true;
  return ChangeStore(path_, [&](RegDocument& doc) { return doc.AddKey(path); });
}

std::optional<RegistryValue> FileRegistry::QueryValue(std::string_view path,
                                                      std::string_view name) {
  return ReadStore(path_, std::optional<RegistryValue>(),
                   [&](const RegDocument& doc) { return doc.FindValue(path, name); });
}

bool FileRegistry::SetValue(std::string_view path, std::string_view name,
                            const RegistryValue& value) {
  return ChangeStore(path_, [&](RegDocument& doc) {
    return doc.HasKey(path) ? doc.SetValue(path, name, value) : RegDocument::Change::Invalid;
  });
}

}  // namespace orvanta::store
