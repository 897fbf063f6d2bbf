// The backend over the Windows registry's HKEY_CURRENT_USER, through the 8-bit (ANSI) calls so
// that names and string data are the same bytes as everywhere else. Windows only.
#pragma once

#ifdef _WIN32

#include "orvanta/store/registry_backend.h"

namespace orvanta::store {

// Every call opens the key it needs with full access and closes it before returning, so each
// change is stored as it is made and a transaction (the base's calls) has nothing to commit.
class WindowsRegistry final : public RegistryBackend {
public:
  bool OpenKey(std::string_view path) override;
  bool CreateKey(std::string_view path) override;
  std::optional<RegistryValue> QueryValue(std::string_view path, std::string_view name) override;
  bool SetValue(std::string_view path, std::string_view name, const RegistryValue& value) override;
};

}  // namespace orvanta::store

#endif
