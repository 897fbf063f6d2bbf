// The choice of backend for the current user.
#include <utility>

#include "orvanta/store/registry_backend.h"

#ifdef _WIN32
#include "orvanta/store/windows_registry.h"
#else
#include "orvanta/store/file_registry.h"
#endif

namespace orvanta::store {

// Picks the backend at compile time, so callers hold only the interface and own the result; the
// Windows branch uses neither parameter, hence the maybe_unused marks.
std::unique_ptr<RegistryBackend> OpenCurrentUserRegistry(
    [[maybe_unused]] const std::filesystem::path& registryFile,
    [[maybe_unused]] StoreNotice notice) {
#ifdef _WIN32
  return std::make_unique<WindowsRegistry>();
#else
  // The default wait is spelled out only because notice comes after it in the parameter list;
  // construction may already remove stale temporary files beside registryFile.
  return std::make_unique<FileRegistry>(registryFile, FileRegistry::kDefaultLockWait,
                                        std::move(notice));
#endif
}

}  // namespace orvanta::store
