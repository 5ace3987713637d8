// INP (type 5): the taper-flange I-section. Its table brings the dimensions, the second
// moments and the plastic moduli; the compute derives the shear areas, radii of gyration,
// elastic moduli, the weight and a perimeter along the sloped inner flange faces.
#pragma once

#include "database/rowband.h"
#include "database/rowfit.h"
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
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
const dbwindow::WindowSpec& Window();

// What the sloped-flange compute derives once the tabulated Results (Ax, Iy, Iz) are in place:
// ChosenSize from the section the row places (h, b, tf, tw and r = tw), the radii of gyration, the shear areas, the
// elastic moduli, the weight, the perimeter along the sloped faces and the outline with its
// flange tips 0.6 tf thick. The plastic moduli are left as they are.
void DeriveSloped(shell::Program& p, const rowfit::Record& record, rowband::Family family);

}  // namespace p05bas
