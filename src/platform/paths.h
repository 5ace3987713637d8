// Folders of the running program.
#pragma once

#include <string>

namespace platform {

// The folder that holds the running executable, without a trailing "/".
std::string ExecutableFolder();

// The data folder: $VELMORA_DATA_DIR when set, otherwise "data" beside the executable.
std::string DefaultDataFolder();

}  // namespace platform
