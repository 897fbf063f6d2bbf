// The per-user file that stands for the current user's registry root where there is no Windows
// registry: a text file in the registry editor's REGEDIT4 export format, so a user can read
// it, edit it and import it on Windows.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "orvanta/store/registry_backend.h"

namespace orvanta::store {

// A transaction holds the lock file "<file>.lock" from its start to its end, reads the file
// once at its start and works on that copy; a commit writes what changed to a new file in the
// same directory, which is fsynced and renamed over the file before the directory is fsynced,
// and writes nothing when nothing changed. Outside a transaction each call is a transaction of
// its own. A crash leaves the old file or the new one. Lines the program does not use (other
// keys, other types, comments, a byte-order mark) are written back as they were read; the new
// file keeps the old one's mode, and its owner when the program runs as root. When the path is
// a symbolic link, the file it points to is replaced, or made when its folder can take it.
//
// A file that cannot be parsed is renamed to "<file>.unparsable-YYYYMMDD-HHMMSS" (with "-2",
// "-3"... when that name is taken), the notice names both, and the store goes on as empty. A file
// that exists but cannot be read (anything but a regular file among them: a directory, a FIFO, a
// device), or cannot be moved aside, is never replaced: reads find nothing and changes fail.
//
// The lock is waited for only by a transaction that asks to (StoreWait::Bounded) and by a
// change outside a transaction, for lockWait at most; a transaction that does not wait, and a
// read outside one, read the file as it is when the lock is held elsewhere, and their changes
// fail. A save holds the lock for one read, one write and two fsyncs of a small file, well
// under a second even on a busy disk: five seconds is reached only when the holder is stuck,
// and the window then shows its error instead of hanging, and can be closed again.
class FileRegistry final : public RegistryBackend {
public:
  static constexpr std::chrono::milliseconds kDefaultLockWait{5000};

  // Works on the file at path; its directory is created at the first change. Removes the
  // temporary files of writers that were killed mid-write, when no one holds the lock.
  explicit FileRegistry(std::filesystem::path path,
                        std::chrono::milliseconds lockWait = kDefaultLockWait,
                        StoreNotice notice = {});
  FileRegistry(const FileRegistry&) = delete;
  FileRegistry& operator=(const FileRegistry&) = delete;
  ~FileRegistry() override;

  const std::filesystem::path& Path() const { return path_; }

  bool OpenKey(std::string_view path) override;
  bool CreateKey(std::string_view path) override;
  std::optional<RegistryValue> QueryValue(std::string_view path, std::string_view name) override;
  bool SetValue(std::string_view path, std::string_view name, const RegistryValue& value) override;

  void BeginTransaction(StoreWait wait) override;
  bool HasPendingChanges() const override;
  bool CommitTransaction() override;
  void EndTransaction() override;
  std::string FailureCause() const override { return failure_; }

private:
  struct Transaction;
  template <class Result, class Function>
  Result Read(Result none, Function&& read);
  template <class Function>
  bool Change(Function&& change);
  template <class Function>
  static bool ApplyChange(Transaction& transaction, Function&& change);

  std::filesystem::path path_;
  std::chrono::milliseconds lockWait_;
  StoreNotice notice_;
  std::unique_ptr<Transaction> transaction_;
  std::string failure_;  // FailureCause()
};

}  // namespace orvanta::store
