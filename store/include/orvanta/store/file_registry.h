// The per-user file that stands for the current user's registry root where there is no Windows
// registry: a text file in the registry editor's REGEDIT4 export format, so a user can read
// it, edit it and import it on Windows.
#pragma once

#include <filesystem>

#include "orvanta/store/registry_backend.h"

namespace orvanta::store {

// Every change is a locked read-modify-write: under the lock file "<file>.lock" the file is
// read afresh, changed and written to a temporary "<file>.tmp-XXXXXX" in the same directory,
// which is fsynced and renamed over the file before the directory is fsynced. A crash leaves
// the old file or the new one. Lines the program does not use (other keys, other types,
// comments) are written back as they were read.
//
// A file that cannot be parsed is renamed to "<file>.unparsable-YYYYMMDD-HHMMSS" (with "-2",
// "-3"... when that name is taken) and the store goes on as empty. A file that exists but
// cannot be read, or cannot be moved aside, is never replaced: reads find nothing and changes
// fail.
class FileRegistry final : public RegistryBackend {
public:
  // Works on the file at path; its directory is created at the first change. Removes the
  // temporary files of writers that were killed mid-write.
  explicit FileRegistry(std::filesystem::path path);

  const std::filesystem::path& Path() const { return path_; }

  bool OpenKey(std::string_view path) override;
  bool CreateKey(std::string_view path) override;
  std::optional<RegistryValue> QueryValue(std::string_view path, std::string_view name) override;
  bool SetValue(std::string_view path, std::string_view name, const RegistryValue& value) override;

private:
  std::filesystem::path path_;
};

}  // namespace orvanta::store
