// L-equal - old: the old equal angles (type 86) from their own table; they compute, show and print as
// the current equal angles do.
#pragma once

#include "database/dbwindow.h"
#include "shell/program.h"

namespace p86bas {

// Reads "l1_old.dat" (62 records of 9 values).
void LoadTable(shell::Program& p);
// "L " + the row's legs and thickness for rows 0 to 61, " mm" when the unit is not mm.
void FillSizeList(shell::Program& p);
void Compute(shell::Program& p);
void ShowInput(shell::Program& p);
const dbwindow::WindowSpec& Window();

}  // namespace p86bas
