// The stiffened plates with a stiffener given by its dimensions (types 53, 55, 58 to 62) in
// the registry.
#pragma once

#include "shell/registry.h"

namespace stiffened {

// Fills the rows of the seven types: compute, the window kit's show steps and window, legacy
// items, the blanking of the outputs, the report body and the shared output block.
void RegisterDimensionedTypes(const shell::RowLookup& row);

}  // namespace stiffened
