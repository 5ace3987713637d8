// British joists J (type 102): an I section with tapered flanges, every property tabulated.
#pragma once

#include "database/dbwindow.h"
#include "shell/program.h"

namespace p102bas {

void LoadTable(shell::Program& p);  // "j.dat", 13 records of 19 values
// "J " + the three designation numbers of rows 0 to 12; selects the stored row.
void FillSizeList(shell::Program& p);
void Compute(shell::Program& p);
void ShowInput(shell::Program& p);
const dbwindow::WindowSpec& Window();

}  // namespace p102bas
