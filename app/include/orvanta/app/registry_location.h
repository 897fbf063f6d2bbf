// Where the selections store keeps its file when there is no Windows registry.
#pragma once

#include <filesystem>

namespace orvanta::app {

// "orvanta/orvanta.reg" in the user's configuration directory ($XDG_CONFIG_HOME, by default
// ~/.config, as Qt's generic configuration location gives it); empty when there is none.
std::filesystem::path DefaultRegistryFilePath();

}  // namespace orvanta::app
