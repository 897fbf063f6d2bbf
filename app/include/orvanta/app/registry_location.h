// Where the selections store keeps its file when there is no Windows registry.
#pragma once

#include <filesystem>

namespace orvanta::app {

// "orvanta/orvanta.reg" in the user's configuration folder: $XDG_CONFIG_HOME, or ~/.config
// when it is unset, empty or relative, with ~ the home folder of $HOME, or of the user
// database when $HOME is unset, empty or relative. The variables' bytes are used as they are.
// Empty when there is no home folder either.
std::filesystem::path DefaultRegistryFilePath();

}  // namespace orvanta::app
