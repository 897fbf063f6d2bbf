// The file-system side of the registry file: the lock, the links, reading the file whole, keeping
// an unparsable one aside and replacing it atomically. Private to the store.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "orvanta/store/reg_document.h"

namespace orvanta::store::files {

namespace fs = std::filesystem;

inline constexpr mode_t kNewFileMode = 0600;
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A file descriptor, closed with its owner.
class Descriptor {
public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }
  void Reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  // Closes now and says whether the close reported a deferred write error.
  bool Close() {
    const int fd = std::exchange(fd_, -1);
    return fd < 0 || ::close(fd) == 0;
  }

private:
  int fd_;
};

// The lock is an exclusive flock on "<file>.lock", released when the descriptor closes, so also
// when the holder is killed. The lock file is never removed (two writers would then lock two
// different files) and never followed through a link. It is made by whoever needs it first;
// made by root in another user's directory, it is given to the directory's owner before it
// gets its name, so that no run as root leaves a lock file the owner cannot open. The store
// file itself is not locked because it is replaced at every save, and a writer that waited on
// the old file would hold a lock on a file no longer in use.
class StoreLock {
public:
  // Takes the lock, waiting at most wait for another holder to let go (zero: not at all);
  // Held() says whether it was had, and Failure() why not.
  StoreLock(const fs::path& lockFile, std::chrono::milliseconds wait);
  bool Held() const { return held_; }
  const std::string& Failure() const { return failure_; }

private:
  static int OpenLockFile(const fs::path& lockFile);

  Descriptor fd_;
  bool held_ = false;
  std::string failure_;
};

// The file as it was found, for the new file to take its mode and owner.
struct FileState {
  mode_t Mode = kNewFileMode;
  bool Exists = false;
  uid_t Uid = 0;
  gid_t Gid = 0;
};

// A store file read whole and parsed.
struct Loaded {
  std::optional<detail::RegDocument> Document;  // nothing: the file is there but not to be touched
  FileState State;
  bool ByteOrderMark = false;  // written back as it was read
  std::string Failure;         // why there is no document
  // Where an unparsable file was moved, and its first line that is not the format.
  fs::path MovedTo;
  std::size_t FailedLine = 0;
};

// A failure on the file system as one line for standard error: what could not be done, on
// which path, and why, in the system's words for an errno.
std::string Describe(std::string_view action, const fs::path& path, std::string_view reason);
std::string Describe(std::string_view action, const fs::path& path, int error);

fs::path Sibling(const fs::path& file, std::string_view suffix);
fs::path DirectoryOf(const fs::path& file);
// Creates the missing directories of path, each private to the user as the XDG rules ask;
// made by root in another user's folder, each belongs to that user. Sets failure when it fails.
bool MakeDirectories(const fs::path& dir, std::string& failure);
// Only called with the lock held: no writer can be between naming and renaming its file.
void RemoveStaleTemporaries(const fs::path& file);
// The file the path stands for when its last component is a link, or a chain of them: the
// file is replaced where it is, so that the link survives. A link to a file that does not
// exist stands for that file when its folder exists and takes new files, which makes the file
// there. Otherwise such a link, a loop or a link that cannot be read stands for itself and is
// replaced by a regular file.
fs::path ResolveLinks(const fs::path& file);
// Reads and parses the file. An unparsable file is moved aside when the lock is held, and the
// store then starts empty; without the lock it is left alone and not to be touched.
Loaded Load(const fs::path& file, bool locked);
// Replaces the file with the text, given in pieces, atomically, keeping its mode and, for
// root, its owner. Sets failure when it fails.
bool ReplaceFile(const fs::path& file, std::span<const std::string_view> text,
                 const FileState& state, std::string& failure);

}  // namespace orvanta::store::files
