// Circular hollow sections, hot formed (type 17): every property in closed form from the outer
// diameter D and the wall thickness t of the table row; the figure of two concentric circles.
#pragma once

#include <array>
#include <string>

#include "database/dbwindow.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p17bas {

// Reads "chs.dat" (82 records of 2 values).
void LoadTable(shell::Program& p);
// "CHS 168.3x10" for rows 0 to 81, followed by " mm" when the dimension unit is not mm.
void FillSizeList(shell::Program& p);
// ChosenSize d, tw and di = D - 2 t; Results Ax, Ay, Ix, Iy, iy, Wey1, Wpy, the weight and the
// perimeter (the outer circumference), pi being the document's; the figure's extent and axes.
// The z-axis fields are left alone. A zero area ends the compute at iy.
void Compute(shell::Program& p);
void ShowInput(shell::Program& p);
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
const dbwindow::WindowSpec& Window();

// The designation's numbers of a row: diameter and wall ("168.3x10").
std::string SizeText(const shell::Program& p, const std::array<float, 3>& row);

}  // namespace p17bas
