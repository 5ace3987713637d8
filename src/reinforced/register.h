// The reinforced types' rows (91, 92, 93).
#pragma once

#include "shell/registry.h"

namespace reinforced {

void RegisterTypes(const shell::RowLookup& row);

}  // namespace reinforced
