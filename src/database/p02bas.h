// HEB (type 2): the rolled I-section of its own size table, computed as HEA.
#pragma once

#include "database/dbwindow.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p02bas {

// Reads "heb.dat" (26 records of 11 values).
void LoadTable(shell::Program& p);
// "HEB" + the nominal size of rows 0 to 23.
void FillSizeList(shell::Program& p);
void Compute(shell::Program& p);
void ShowInput(shell::Program& p);
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
const dbwindow::WindowSpec& Window();

}  // namespace p02bas
