// Plugs the figure drawing into the shell: the figure and clear-figure hooks.
#pragma once

#include "figure/builtupframe.h"
#include "shell/registry.h"

namespace figure {

// Sets hooks.drawFigure (the dispatcher, with the built-up figures given) and
// hooks.clearFigure. Each type's row says how its window shows the figure and what is fixed in
// its drawing, its compute the rest (in Figure.Drawing); the rows' sketch slots are filled by
// the sketches.
void Register(shell::Hooks& hooks, const shell::RowLookup& row, BuiltUpFigures builtUp = {});

}  // namespace figure
