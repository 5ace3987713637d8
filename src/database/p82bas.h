// DIMEL (type 82), an old I series: the family of DIPEX with its own table of 33
// records, of which the list offers 32.
#pragma once

#include "database/dbwindow.h"
#include "shell/program.h"

namespace p82bas {

// Reads "dimel.dat" (33 records of 10 values).
void LoadTable(shell::Program& p);
// "DIMEL" + the designation number of rows 0 to 31.
void FillSizeList(shell::Program& p);
void Compute(shell::Program& p);
void ShowInput(shell::Program& p);
const dbwindow::WindowSpec& Window();

}  // namespace p82bas
