// The Windows registry backend: HKEY_CURRENT_USER through RegOpenKeyExA, RegCreateKeyExA,
// RegQueryValueExA and RegSetValueExA.
#ifdef _WIN32

#include "orvanta/store/windows_registry.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <limits>
#include <string>

namespace orvanta::store {
namespace {

// An open key, closed when it goes out of scope.
class KeyHandle {
public:
  KeyHandle() = default;
  KeyHandle(const KeyHandle&) = delete;
  KeyHandle& operator=(const KeyHandle&) = delete;
  // A null key means that no open succeeded through this handle, so there is nothing to close.
  ~KeyHandle() {
    if (key_ != nullptr) RegCloseKey(key_);
  }
  // Meant for one open call per handle: a second open would overwrite the first key, which would
  // then never be closed.
  HKEY* Receive() { return &key_; }
  HKEY Get() const { return key_; }

private:
  HKEY key_ = nullptr;
};

// The 8-bit calls take zero-terminated names, so a name with a zero byte cannot be passed.
bool HasZero(std::string_view s) { return s.find('\0') != std::string_view::npos; }

// Opens an existing key and creates nothing. Reads come through here too and ask for full access,
// so a key the user may only read gives false, like a missing one.
bool Open(std::string_view path, KeyHandle& key) {
  if (HasZero(path)) return false;
  const std::string subkey(path);
  return RegOpenKeyExA(HKEY_CURRENT_USER, subkey.c_str(), 0, KEY_ALL_ACCESS, key.Receive()) ==
         ERROR_SUCCESS;
}

}  // namespace

bool WindowsRegistry::OpenKey(std::string_view path) {
  KeyHandle key;
  return Open(path, key);
}

// RegCreateKeyExA opens a key that is already there, so true means that the key exists now, not
// that it is new.
bool WindowsRegistry::CreateKey(std::string_view path) {
  if (HasZero(path)) return false;
  const std::string subkey(path);
  KeyHandle key;
  return RegCreateKeyExA(HKEY_CURRENT_USER, subkey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                         KEY_ALL_ACCESS, nullptr, key.Receive(), nullptr) == ERROR_SUCCESS;
}

std::optional<RegistryValue> WindowsRegistry::QueryValue(std::string_view path,
                                                         std::string_view name) {
  KeyHandle key;
  if (HasZero(name) || !Open(path, key)) return std::nullopt;
  const std::string valueName(name);
  DWORD type = REG_NONE;
  DWORD size = 0;
  // Without a buffer the call reports only the type and the size; a missing value ends here.
  if (RegQueryValueExA(key.Get(), valueName.c_str(), nullptr, &type, nullptr, &size) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  std::vector<std::uint8_t> data;
  // The value may grow between the size query and the read; ask again with the new size.
  while (true) {
    data.resize(size);
    const LSTATUS status = RegQueryValueExA(key.Get(), valueName.c_str(), nullptr, &type,
                                            data.empty() ? nullptr : data.data(), &size);
    // The failed read has put the needed size into size: a value that grew from 4 to 10 bytes is
    // read again with a buffer of 10.
    if (status == ERROR_MORE_DATA) continue;
    if (status != ERROR_SUCCESS) return std::nullopt;
    // A value that shrank in the meantime leaves unused bytes at the end, which are cut off here.
    data.resize(size);
    break;
  }
  return RegistryValue{static_cast<RegistryType>(type), std::move(data)};
}

bool WindowsRegistry::SetValue(std::string_view path, std::string_view name,
                               const RegistryValue& value) {
  KeyHandle key;
  // The key must already exist, since Open does not create it. The size check comes before the
  // cast to the 32-bit DWORD below, which would turn 4294967297 bytes into 1.
  if (HasZero(name) || value.Data.size() > std::numeric_limits<DWORD>::max() || !Open(path, key)) {
    return false;
  }
  const std::string valueName(name);
  return RegSetValueExA(key.Get(), valueName.c_str(), 0, static_cast<DWORD>(value.Type),
                        value.Data.empty() ? nullptr : value.Data.data(),
                        static_cast<DWORD>(value.Data.size())) == ERROR_SUCCESS;
}

}  // namespace orvanta::store

#endif
