// The bundled data folder of the source tree, for the database tests of either fixture.
#pragma once

#include <string>

inline const std::string kBundledData = VELMORA_DATA_FOLDER;
