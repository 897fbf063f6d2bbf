// The store file's place by the XDG rules, from the environment's bytes as they are: a folder
// name need not be UTF-8, nor in the locale's encoding.
#include "orvanta/app/registry_location.h"

#ifdef _WIN32
#include <QStandardPaths>
#include <QString>
#else
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#endif

namespace orvanta::app {

namespace fs = std::filesystem;

#ifdef _WIN32

// Unused there, since the store is the registry.
fs::path DefaultRegistryFilePath() {
  const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (dir.isEmpty()) return {};
  return fs::path(dir.toStdString()) / "orvanta" / "orvanta.reg";
}

#else

namespace {

// A folder as the XDG rules take it: an absolute path; an empty or relative one is ignored,
// since it would follow whatever folder the program was started in.
std::optional<fs::path> AbsoluteFolder(const char* value) {
  if (value == nullptr || value[0] != '/') return std::nullopt;
  return fs::path(value);
}

// $HOME, or where it is missing, empty or relative, the user database's home folder (which
// is what a login sets $HOME to).
std::optional<fs::path> HomeFolder() {
  if (auto home = AbsoluteFolder(std::getenv("HOME"))) return home;
  const passwd* user = ::getpwuid(::getuid());
  if (user == nullptr) return std::nullopt;
  return AbsoluteFolder(user->pw_dir);
}

}  // namespace

fs::path DefaultRegistryFilePath() {
  fs::path config;
  if (auto folder = AbsoluteFolder(std::getenv("XDG_CONFIG_HOME"))) {
    config = std::move(*folder);
  } else if (auto home = HomeFolder()) {
    config = *home / ".config";
  } else {
    return {};
  }
  return config / "orvanta" / "orvanta.reg";
}

#endif

}  // namespace orvanta::app
