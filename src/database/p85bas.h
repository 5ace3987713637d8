// INP-old (type 85): the old INP series with sloping inner flange faces, from its own table
// (height in cm, the flange thickness before the web thickness). It computes as INP does from
// its tabulated area and second moments, without plastic moduli.
#pragma once

#include "database/dbwindow.h"
#include "shell/program.h"

namespace p85bas {

// Reads "inp_old.dat" (23 records of 9 values).
void LoadTable(shell::Program& p);
// "INP" + the height in cm of rows 0 to 22.
void FillSizeList(shell::Program& p);
void Compute(shell::Program& p);
void ShowInput(shell::Program& p);
const dbwindow::WindowSpec& Window();

}  // namespace p85bas
