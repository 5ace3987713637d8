// INP (type 5): the taper-flange I-section. Its table brings the dimensions, the second
// moments and the plastic moduli; the compute derives the shear areas, radii of gyration,
// elastic moduli, the weight and a perimeter along the sloped inner flange faces.
#pragma once

#include "database/dbwindow.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p05bas {

// Reads "inp.dat" (21 records of 11 values).
void LoadTable(shell::Program& p);
// "INP" + the height of rows 0 to 20.
void FillSizeList(shell::Program& p);
void Compute(shell::Program& p);
void ShowInput(shell::Program& p);
void ShowOutput(shell::Program& p);
void BlankOutput(shell::Program& p);
void CreateWindow(shell::Program& p);
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
const dbwindow::WindowSpec& Window();

}  // namespace p05bas
