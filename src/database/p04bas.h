// IPE (type 4): the rolled I-section of its own size table, computed as HEA.
#pragma once

#include "database/dbwindow.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p04bas {

// Reads "ipe.dat" (20 records of 10 values); also read again each time the window fills its list.
void LoadTable(shell::Program& p);
// "IPE" + the height of rows 0 to 17.
void FillSizeList(shell::Program& p);
void Compute(shell::Program& p);
void ShowInput(shell::Program& p);
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
const dbwindow::WindowSpec& Window();

}  // namespace p04bas
