// Rectangular hollow sections, hot formed (type 15): the box compute about both axes with the
// hot-formed corner radius; and the report body of the rectangular sections (types 15, 16).
#pragma once

#include <array>
#include <string>

#include "database/dbwindow.h"
#include "platform/canvas.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p15bas {

// Reads "rhs.dat" (159 records of 9 values).
void LoadTable(shell::Program& p);
// "RHS 200x100x8" for rows 0 to 157 (the last record is read, never listed), followed by
// " mm" when the dimension unit is not mm.
void FillSizeList(shell::Program& p);
void Compute(shell::Program& p);
void ShowInput(shell::Program& p);
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
const dbwindow::WindowSpec& Window();

// The body of the hot formed rectangular sections (type 15) and of the cold formed ones (any
// other type).
void PrintBody(shell::Program& p, platform::Canvas& page);

// The input display of the rectangular sections: h, b, t, r and the list row.
void ShowRectangularInput(shell::Program& p, const dbwindow::WindowSpec& spec, long long sizeIndex);

}  // namespace p15bas
