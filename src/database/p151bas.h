// Ovals (type 151): the elliptical hollow sections, whose properties the TAB-separated text
// table gives; the shear areas are computed. The oval has no figure drawn to scale and no
// legacy file.
#pragma once

#include "database/dbwindow.h"
#include "platform/canvas.h"
#include "shell/program.h"

namespace p151bas {

// Reads "oval.dat" by its layout (one row a line, TAB-separated fields); the number of rows
// read less one goes to Tables.OvalLastRow.
void LoadTable(shell::Program& p);
// "Oval 300x150x8" for every row read, followed by " mm" when the dimension unit is not mm.
void FillSizeList(shell::Program& p);
// ChosenSize h, b, tw and every result from the row (cm units scaled to mm, the perimeter
// from m2/m), the shear areas 2 b t and 2 h t, the weight of the current material. The figure
// is left alone. A zero area (a blank line) ends the compute at iy.
void Compute(shell::Program& p);
void ShowInput(shell::Program& p);
const dbwindow::WindowSpec& Window();

// "Profile Type: Oval 300x150x8" (no ending in any unit), h, b, t and both axes.
void PrintBody(shell::Program& p, platform::Canvas& page);

}  // namespace p151bas
