// The store file's place, from Qt's view of the user's configuration directory.
#include "orvanta/app/registry_location.h"

#include <QStandardPaths>
#include <QString>

namespace orvanta::app {

std::filesystem::path DefaultRegistryFilePath() {
  const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (dir.isEmpty()) return {};
  return std::filesystem::path(dir.toStdString()) / "orvanta" / "orvanta.reg";
}

}  // namespace orvanta::app
