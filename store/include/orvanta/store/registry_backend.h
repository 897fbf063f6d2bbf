// The registry as the settings object sees it: keys below the current user's root, each holding
// named values of a type code and raw data. The Windows registry and the per-user file both
// implement it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::store {

// The registry's type codes. Any other code may turn up and is carried as it is.
enum class RegistryType : std::uint32_t {
  None = 0,
  String = 1,        // text with a terminating zero byte
  ExpandString = 2,  // the same, with %NAME% references left unexpanded
  Binary = 3,
  DWord = 4,  // four bytes, little-endian
  MultiString = 7,
  QWord = 11,
};

// Whether a transaction waits for a store that another process is using.
enum class StoreWait {
  // Not at all: the transaction reads the store as it is (which is always whole) and stores its
  // changes only when the store is free at its start. For a pass that must not hold up the
  // window, the restore.
  None,
  // For a time the backend bounds; a store still in use then refuses the changes.
  Bounded,
};

struct RegistryValue {
  RegistryType Type = RegistryType::None;
  std::vector<std::uint8_t> Data;
  friend bool operator==(const RegistryValue&, const RegistryValue&) = default;
};

// A string value with the text's bytes and a terminating zero byte.
RegistryValue MakeStringValue(std::string_view text);

// Key paths are relative to the current user's root: names joined by '\', "" for the root
// itself. Key and value names match without regard to ASCII case and keep the case they were
// created with. Outside a transaction each call stands alone, so nothing read by one call is
// trusted by the next. Inside one (RegistryTransaction, one per pass) a backend may work on one
// copy of the store read at its start and write the changes once, at CommitTransaction.
class RegistryBackend {
public:
  virtual ~RegistryBackend() = default;

  // True when the key exists and can be opened for reading and writing.
  virtual bool OpenKey(std::string_view path) = 0;
  // Opens the key, creating it (and the keys above it) when missing; false when neither works.
  virtual bool CreateKey(std::string_view path) = 0;
  // The value, or nothing when the key or the value does not exist or cannot be read.
  virtual std::optional<RegistryValue> QueryValue(std::string_view path, std::string_view name) = 0;
  // Sets the value, replacing any earlier one of that name whatever its type; false when the
  // store refuses (the key is missing, the name cannot be stored, the write fails).
  virtual bool SetValue(std::string_view path, std::string_view name,
                        const RegistryValue& value) = 0;

  // A backend that writes each change as it is made (the Windows registry) keeps these as
  // they are: nothing is ever pending and a commit has nothing to do.
  //
  // Starts a transaction; transactions do not nest.
  virtual void BeginTransaction([[maybe_unused]] StoreWait wait) {}
  // True when changes made since the start or the last commit are not stored yet.
  virtual bool HasPendingChanges() const { return false; }
  // Stores the pending changes all at once; false when they could not be stored, in which case
  // the store is as it was before them. True outside a transaction.
  virtual bool CommitTransaction() { return true; }
  // Ends the transaction, dropping the changes not committed.
  virtual void EndTransaction() {}

  // Why the last change or commit that failed did, as one line for standard error: what could
  // not be done, where, and the system's message, so that a full disk and a read-only folder
  // can be told apart. Kept until the next transaction or change starts; empty when the
  // backend cannot say, or when the store was not the cause (a name it cannot hold).
  virtual std::string FailureCause() const { return {}; }
};

// A transaction for as long as the object lives.
class RegistryTransaction {
public:
  explicit RegistryTransaction(RegistryBackend& registry, StoreWait wait = StoreWait::Bounded)
      : registry_(registry) {
    registry_.BeginTransaction(wait);
  }
  RegistryTransaction(const RegistryTransaction&) = delete;
  RegistryTransaction& operator=(const RegistryTransaction&) = delete;
  ~RegistryTransaction() { registry_.EndTransaction(); }

private:
  RegistryBackend& registry_;
};

// What the store did on its own that its user should hear of, though no pass failed (a store
// file it could not parse and moved aside): one sentence, without the program's name, a full
// stop or a line end, for the program to print.
using StoreNotice = std::function<void(const std::string& sentence)>;

// The current user's registry: the Windows registry on Windows, which has no file and ignores
// registryFile and notice; the per-user file at registryFile elsewhere (an empty path: a store
// that holds nothing and refuses every change), which tells notice what it did on its own.
std::unique_ptr<RegistryBackend> OpenCurrentUserRegistry(const std::filesystem::path& registryFile,
                                                         StoreNotice notice = {});

}  // namespace orvanta::store
