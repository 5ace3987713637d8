// Rectangular hollow sections, cold formed (type 16): the box compute about both axes with the
// cold-formed corner radii.
#pragma once

#include "database/dbwindow.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p16bas {

// Reads "cfrhs.dat" (119 records of 9 values).
void LoadTable(shell::Program& p);
// "CFRHS 200x100x8" for rows 0 to 118, followed by " mm" when the dimension unit is not mm.
void FillSizeList(shell::Program& p);
void Compute(shell::Program& p);
void ShowInput(shell::Program& p);
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
const dbwindow::WindowSpec& Window();

}  // namespace p16bas
