// Unequal-leg angles (type 10): the angle compute of the equal angles with the tabulated
// principal angle, Iz of its own, the modulus Wez1 at the end of the leg b and the heel's
// distance v2 from the axis u with its modulus Weu2.
#pragma once

#include "database/dbwindow.h"
#include "platform/canvas.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p10bas {

// Reads "l2.dat" (49 records of 16 values).
void LoadTable(shell::Program& p);
// "L 200x100x10" for rows 0 to 48, followed by " mm" when the dimension unit is not mm.
void FillSizeList(shell::Program& p);
void Compute(shell::Program& p);
void ShowInput(shell::Program& p);
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
const dbwindow::WindowSpec& Window();

// The body of the unequal angles: type 10 from its table, the old unequal angles (any other
// type) from theirs.
void PrintBody(shell::Program& p, platform::Canvas& page);

}  // namespace p10bas
