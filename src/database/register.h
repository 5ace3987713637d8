// The database types in the registry: the I-shapes and British profiles, the channels and
// angles, the hollow sections.
#pragma once

#include "shell/registry.h"

namespace database {

// Fills the rows of types 1 to 6, 8 to 10, 13 to 18, 81 to 87, 101 to 103 and 151: compute, show input,
// show output, the blanking of the outputs, the start-up table loads, the window, the legacy
// items and the report bodies.
void RegisterTypes(const shell::RowLookup& row);

}  // namespace database
