// The general profiles I (types 31 to 36) in the registry.
#pragma once

#include "shell/registry.h"

namespace general {

// Fills the rows of types 31 to 36: compute, show input, show output, unit labels, window,
// legacy items, the box profile's own recalculation order, and the blanking of the outputs.
void RegisterTypes(const shell::RowLookup& row);

}  // namespace general
