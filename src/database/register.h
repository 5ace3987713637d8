// The database I-shapes and British profiles (types 1 to 5, 18, 101 to 103) in the registry.
#pragma once

#include "shell/registry.h"

namespace database {

// Fills the rows of types 1 to 5, 18 and 101 to 103: compute, show input, show output, the
// blanking of the outputs, the start-up table loads, the window and the legacy items.
void RegisterTypes(const shell::RowLookup& row);

}  // namespace database
