// The built-up types' rows (71, 72) and their figures for the figure dispatcher and the
// printed report.
#pragma once

#include "figure/builtupframe.h"
#include "shell/registry.h"

namespace builtup {

void RegisterTypes(const shell::RowLookup& row);
figure::BuiltUpFigures Figures();

}  // namespace builtup
