// The recalculation dispatcher: every change ends here.
#pragma once

#include "shell/program.h"

namespace velmorabas {

// Sets the main window caption, the report's type name, runs the current type's compute and
// show procedures, and draws the figure. A run-time failure inside stops the recalculation:
// the type's output values are blanked and the figure is cleared, so no stale result stands
// under new inputs.
void Recalculate(shell::Program& p);

// Draws the current type's figure in its window (to scale, or as its sketch).
void DrawFigure(shell::Program& p);

// The report's type name of a type code, as the dispatcher sets it ("HEA ", "I-profile"),
// empty for the types whose compute sets it and for codes without a type.
const char* DispatchTypeName(int code);

// The caption of the main window for the current type.
void SetMainCaption(shell::Program& p);

}  // namespace velmorabas
