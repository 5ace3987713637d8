// Plugs the figure drawing into the shell: the figure and clear-figure hooks.
#pragma once

#include "figure/builtupframe.h"
#include "shell/registry.h"

namespace figure {

// Sets hooks.drawFigure (the dispatcher, with the built-up figures given) and
// hooks.clearFigure. Each type's drawer is chosen by the dispatch table (DrawerOf), so no row
// needs a drawer of its own; the rows' sketch slots are filled by the sketches.
void Register(shell::Hooks& hooks, const shell::RowLookup& row, BuiltUpFigures builtUp = {});

}  // namespace figure
