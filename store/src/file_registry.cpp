// The per-user registry file: one locked read and at most one atomic replacement per
// transaction; store_files.h does the work on the file itself.
#include "orvanta/store/file_registry.h"

#include <sys/stat.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "orvanta/store/reg_document.h"
#include "store_files.h"

namespace orvanta::store {

using detail::RegDocument;
using files::DirectoryOf;
using files::kByteOrderMark;
using files::Load;
using files::MakeDirectories;
using files::RemoveStaleTemporaries;
using files::ReplaceFile;
using files::ResolveLinks;
using files::Sibling;
using files::StoreLock;
namespace fs = std::filesystem;

// One transaction's view of the store: the lock, held from the read to the end, and the file as
// read, changed in memory.
struct FileRegistry::Transaction {
  // folderFailure: why the file's folder could not be made, if it could not.
  Transaction(const fs::path& path, std::chrono::milliseconds lockWait, const StoreNotice& notice,
              const std::string& folderFailure = {})
      : Lock(Sibling(path, ".lock"), lockWait),
        Target(ResolveLinks(path)),
        Loaded(Load(Target, Lock.Held())) {
    if (!Loaded.MovedTo.empty() && notice) {
      notice("the store file '" + Target.string() + "' cannot be read (line " +
             std::to_string(Loaded.FailedLine) +
             " is not in the REGEDIT4 format); it was moved to '" + Loaded.MovedTo.string() +
             "', and the store starts empty");
    }
    if (!Lock.Held()) {
      Refusal = folderFailure.empty() ? Lock.Failure() : folderFailure;
    } else if (!Loaded.Document) {
      Refusal = Loaded.Failure;
    }
  }

  // Writes what changed; true when nothing needed writing. Sets failure when it fails.
  bool Commit(std::string& failure) {
    if (!Changed) return true;
    if (!Refusal.empty()) {
      failure = Refusal;
      return false;
    }
    std::vector<std::string_view> text = Loaded.Document->Pieces();
    if (Loaded.ByteOrderMark) text.insert(text.begin(), kByteOrderMark);
    if (!ReplaceFile(Target, text, Loaded.State, failure)) return false;
    Loaded.State.Exists = true;
    Changed = false;
    return true;
  }

  StoreLock Lock;
  fs::path Target;  // the file itself, where a link points
  files::Loaded Loaded;
  std::string Refusal;  // why no change can be stored, empty when they can
  bool Changed = false;
};

FileRegistry::FileRegistry(fs::path path, std::chrono::milliseconds lockWait, StoreNotice notice)
    : path_(std::move(path)), lockWait_(lockWait), notice_(std::move(notice)) {
  if (path_.empty()) return;
  struct stat st {};
  if (::stat(DirectoryOf(path_).c_str(), &st) != 0) return;
  // Held elsewhere: a writer may be using its temporary file, and the next start clears it.
  const StoreLock lock(Sibling(path_, ".lock"), std::chrono::milliseconds::zero());
  if (!lock.Held()) return;
  RemoveStaleTemporaries(path_);
  const fs::path target = ResolveLinks(path_);
  if (target != path_) RemoveStaleTemporaries(target);
}

FileRegistry::~FileRegistry() = default;

void FileRegistry::BeginTransaction(StoreWait wait) {
  transaction_.reset();
  failure_.clear();
  // A transaction may write, and its lock file lives in the directory.
  std::string folderFailure;
  if (!path_.empty()) MakeDirectories(DirectoryOf(path_), folderFailure);
  transaction_ = std::make_unique<Transaction>(
      path_, wait == StoreWait::Bounded ? lockWait_ : std::chrono::milliseconds::zero(), notice_,
      folderFailure);
}

bool FileRegistry::HasPendingChanges() const { return transaction_ && transaction_->Changed; }

bool FileRegistry::CommitTransaction() { return !transaction_ || transaction_->Commit(failure_); }

void FileRegistry::EndTransaction() { transaction_.reset(); }

template <class Result, class Function>
Result FileRegistry::Read(Result none, Function&& read) {
  if (path_.empty()) return none;
  if (transaction_) {
    const auto& document = transaction_->Loaded.Document;
    return document ? read(*document) : none;
  }
  // Without the lock (a read-only directory with no lock file, or another process holding it)
  // the read is still whole, since the file is only ever replaced by rename.
  const Transaction alone(path_, std::chrono::milliseconds::zero(), notice_);
  return alone.Loaded.Document ? read(*alone.Loaded.Document) : none;
}

template <class Function>
bool FileRegistry::Change(Function&& change) {
  failure_.clear();
  if (path_.empty()) {
    failure_ = "no folder for the settings file: no configuration or home folder is known";
    return false;
  }
  if (!transaction_) {
    if (!MakeDirectories(DirectoryOf(path_), failure_)) return false;
    Transaction alone(path_, lockWait_, notice_);
    if (!alone.Lock.Held()) {
      failure_ = alone.Refusal;
      return false;
    }
    RemoveStaleTemporaries(alone.Target);
    if (!ApplyChange(alone, change)) {
      failure_ = alone.Refusal;
      return false;
    }
    return alone.Commit(failure_);
  }
  if (ApplyChange(*transaction_, change)) return true;
  failure_ = transaction_->Refusal;
  return false;
}

template <class Function>
bool FileRegistry::ApplyChange(Transaction& transaction, Function&& change) {
  auto& document = transaction.Loaded.Document;
  if (!document) return false;
  // Without the lock nothing can be written: a change fails at once, as it would when written
  // on its own, and one that changes nothing succeeds.
  if (!transaction.Lock.Held()) {
    RegDocument copy = *document;
    return change(copy) == RegDocument::Change::Unchanged;
  }
  switch (change(*document)) {
    case RegDocument::Change::Unchanged: return true;
    case RegDocument::Change::Invalid: return false;
    case RegDocument::Change::Changed: transaction.Changed = true; return true;
  }
  return false;
}

bool FileRegistry::OpenKey(std::string_view path) {
  return Read(false, [&](const RegDocument& doc) { return doc.HasKey(path); });
}

bool FileRegistry::CreateKey(std::string_view path) {
  // A key that is there needs no change, so opening it needs no write access.
  if (OpenKey(path)) return true;
  return Change([&](RegDocument& doc) { return doc.AddKey(path); });
}

std::optional<RegistryValue> FileRegistry::QueryValue(std::string_view path,
                                                      std::string_view name) {
  return Read(std::optional<RegistryValue>(),
              [&](const RegDocument& doc) { return doc.FindValue(path, name); });
}

bool FileRegistry::SetValue(std::string_view path, std::string_view name,
                            const RegistryValue& value) {
  return Change([&](RegDocument& doc) {
    return doc.HasKey(path) ? doc.SetValue(path, name, value) : RegDocument::Change::Invalid;
  });
}

}  // namespace orvanta::store
