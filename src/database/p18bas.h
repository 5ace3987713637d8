// Type 18 "I-database": doubly symmetric I sections whose h, b, tw and tf come from the text
// table "i.dat", read again each time the window fills its list. A row is the section the
// typed I-profile places from the same four values (three rectangles, no fillets): its
// extreme fibres and painted outline from their union, its sums by the rectangle-parts
// engine, the rest closed-form; the figure is the three rectangles.
#pragma once

#include "database/dbwindow.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p18bas {

// Reads "i.dat" by its layout and sets the table's last row.
void LoadTable(shell::Program& p);
// Reads the table, then "I " + h x b x tw x tf of every row read, with " mm" appended while
// the dimension unit is not millimetres (the numbers stay millimetres).
void FillSizeList(shell::Program& p);
// The designation of a row: "200x100x5.6x8.5" and, for another dimension unit, " mm".
std::string RowText(const shell::Program& p, float h, float b, float tw, float tf);
void Compute(shell::Program& p);
void ShowInput(shell::Program& p);
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
const dbwindow::WindowSpec& Window();

}  // namespace p18bas
