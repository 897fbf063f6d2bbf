// What every backend shares, and the choice of backend for the current user.
#include "orvanta/store/registry_backend.h"

#ifdef _WIN32
#include "orvanta/store/windows_registry.h"
#else
#include "orvanta/store/registry_file.h"
#endif

namespace orvanta::store {

TRegistryValue MakeStringValue(std::string_view text) {
  TRegistryValue value{TRegistryType::String, {text.begin(), text.end()}};
  value.Data.push_back(0);
  return value;
}

std::unique_ptr<TRegistryBackend> OpenCurrentUserRegistry(
    [[maybe_unused]] const std::filesystem::path& registryFile) {
#ifdef _WIN32
  return std::make_unique<TWindowsRegistry>();
#else
  return std::make_unique<TRegistryFile>(registryFile);
#endif
}

}  // namespace orvanta::store
