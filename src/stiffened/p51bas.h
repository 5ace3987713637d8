// Plate with a flat bar from "fb.dat" welded under the middle of the plate (type 51): the section about y
// only, the stiffener picked from the plate's own copy of its size table. The window, show
// steps, files and report body are those of every plate with a table stiffener (plate.h).
#pragma once

#include <string>

#include "shell/program.h"
#include "stiffened/plate.h"

namespace p51bas {

// Reads the table (each time the window loads) and fills the window's list.
void FillSizeList(shell::Program& p);
void Compute(shell::Program& p);
// The chosen row's designation, " mm" when the dimension unit is not millimetres.
std::string Designation(const shell::Program& p);
// The window and the registry row.
const stiffened::TablePlate& Plate();

}  // namespace p51bas
