// L-unequal - old: the old unequal angles (type 87) from their own table; they compute, show and print as
// the current unequal angles do.
#pragma once

#include "database/dbwindow.h"
#include "shell/program.h"

namespace p87bas {

// Reads "l2_old.dat" (62 records of 13 values).
void LoadTable(shell::Program& p);
// "L " + the row's legs and thickness for rows 0 to 61, " mm" when the unit is not mm.
void FillSizeList(shell::Program& p);
void Compute(shell::Program& p);
void ShowInput(shell::Program& p);
const dbwindow::WindowSpec& Window();

}  // namespace p87bas
