// Square hollow sections, cold formed (type 14): the square compute of the hot formed sections
// with the cold-formed corner radii; its table also gives a column that is not read.
#pragma once

#include <array>
#include <string>

#include "database/dbwindow.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p14bas {

// Reads "cfshs.dat" (105 records of 7 values).
void LoadTable(shell::Program& p);
// "CFRHS 100x100x5" for rows 0 to 104, followed by " mm" when the dimension unit is not mm.
void FillSizeList(shell::Program& p);
void Compute(shell::Program& p);
void ShowInput(shell::Program& p);
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
const dbwindow::WindowSpec& Window();

// The designation's numbers of a row: side, side, wall ("100x100x5").
std::string SizeText(const shell::Program& p, const std::array<float, 8>& row);

}  // namespace p14bas
