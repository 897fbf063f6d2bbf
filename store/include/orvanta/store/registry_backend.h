// The registry as the settings object sees it: keys below the current user's root, each holding
// named values of a type code and raw data. The Windows registry and the per-user file both
// implement it.
#pragma once

#include <cstdint>
#include <filesystem>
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

struct RegistryValue {
  RegistryType Type = RegistryType::None;
  std::vector<std::uint8_t> Data;
  friend bool operator==(const RegistryValue&, const RegistryValue&) = default;
};

// A string value with the text's bytes and a terminating zero byte.
RegistryValue MakeStringValue(std::string_view text);

// Key paths are relative to the current user's root: names joined by '\', "" for the root
// itself. Key and value names match without regard to ASCII case and keep the case they were
// created with. Each call stands alone (a pass opens and closes a key per row), so nothing read
// by one call is trusted by the next.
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
};

// The current user's registry: the Windows registry on Windows, which has no file and ignores
// registryFile; the per-user file at registryFile elsewhere (an empty path: a store that holds
// nothing and refuses every change).
std::unique_ptr<RegistryBackend> OpenCurrentUserRegistry(const std::filesystem::path& registryFile);

}  // namespace orvanta::store
