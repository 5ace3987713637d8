// The stiffened plates in the registry.
#pragma once

#include "shell/registry.h"

namespace stiffened {

// Fills the rows of the plates with a table stiffener (51, 52, 54, 56) and of the plate with a
// T-bulb or welded T (57): compute, show input, show output, unit labels, the blanking of the
// outputs, the window, the legacy items and the report body with its output block.
void RegisterTableStiffenerTypes(const shell::RowLookup& row);

}  // namespace stiffened
