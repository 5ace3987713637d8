// Rails (type 24): area, second moment about y and the centroid's height from the rail table
// "rail.dat" (a name and seven numbers a row), with the shear area of the web, the moduli at
// the head and at the foot and the weight; nothing about z. The table is read again each time
// the window loads.
#pragma once

#include "database/dbwindow.h"
#include "platform/canvas.h"
#include "shell/program.h"

namespace p24bas {

// Reads "rail.dat" into the rail table and its names and sets its last-row counter.
void LoadTable(shell::Program& p);
// Reads the table again, lists the rails by name and selects the stored row when the list
// holds it.
void FillSizeList(shell::Program& p);
void Compute(shell::Program& p);
void ShowInput(shell::Program& p);
void PrintBody(shell::Program& p, platform::Canvas& page);
const dbwindow::WindowSpec& Window();

}  // namespace p24bas
