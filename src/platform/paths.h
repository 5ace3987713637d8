// Folders of the running program.
#pragma once

#include <string>

namespace platform {

// The folder that holds the running executable, without a trailing "/".
std::string ExecutableFolder();

// The data folder: $VELMORA_DATA_DIR when set, otherwise "data" beside the executable.
std::string DefaultDataFolder();

// The path made absolute against the current folder, with "." and ".." steps resolved as
// written (links are not followed); an empty path stays empty.
std::string AbsolutePath(const std::string& path);

// The user's folder of the program's settings: $XDG_CONFIG_HOME/Velmora, otherwise
// $HOME/.config/Velmora (where the settings store keeps Velmora.conf); empty when neither is
// set.
std::string UserConfigFolder();

}  // namespace platform
