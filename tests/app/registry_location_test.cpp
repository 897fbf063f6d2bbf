// Where the program puts the store file when there is no Windows registry.
#include <gtest/gtest.h>

#include <QByteArray>

#include <filesystem>

#include "orvanta/app/registry_location.h"

namespace orvanta::app {
namespace {

TEST(DefaultRegistryFile, LivesInTheUsersConfigurationDirectory) {
  const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", "/nonexistent/config-home");
  const auto path = DefaultRegistryFilePath();
  if (saved.isNull()) {
    qunsetenv("XDG_CONFIG_HOME");
  } else {
    qputenv("XDG_CONFIG_HOME", saved);
  }
  EXPECT_EQ(path, std::filesystem::path("/nonexistent/config-home/orvanta/orvanta.reg"));
}

}  // namespace
}  // namespace orvanta::app
