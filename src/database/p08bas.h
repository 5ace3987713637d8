// UNP (type 8): the taper-flange channel with its root radius r1 and toe radius r2. Its table
// brings what the UPE table brings, in another column order (the torsion and warping constants
// before the plastic moduli, the torsion constant in 10^6 mm4) and with e + es in place of es.
// The perimeter follows the tapered inner flange faces.
#pragma once

#include "database/dbwindow.h"
#include "platform/canvas.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p08bas {

// Reads "unp.dat" (16 records of 15 values).
void LoadTable(shell::Program& p);
// "UNP" + the height of rows 0 to 15.
void FillSizeList(shell::Program& p);
void Compute(shell::Program& p);
void ShowInput(shell::Program& p);
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
const dbwindow::WindowSpec& Window();

// The two-radius body of UNP ("UNP 80") and of the British CH ("CH 76x38x7").
void PrintBody(shell::Program& p, platform::Canvas& page);

}  // namespace p08bas
