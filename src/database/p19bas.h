// T sections from the text table (type 19): a row is the section the typed T-profile places
// from the same four values (two rectangles, no fillets); the loader and list of "t.dat",
// which the plate with a T stiffener reads into a table of its own.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "database/dbwindow.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"
#include "platform/canvas.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p19bas {

// Reads "t.dat" (rows of h, b, tw, tf) into a table of T sections by the table's layout (the
// type's own, or the plate's copy of fewer rows) and returns its last-row counter (-1 when no
// row was read).
template <class Table>
int16_t LoadTSections(shell::Program& p, const sizetable::TableLayout<Table>& layout,
                      Table& table) {
  return static_cast<int16_t>(sizetable::Load(p, layout, table) - 1);
}
// "T 100x100x10x10" for rows 0 to lastRow, followed by " mm" when the dimension unit is not mm.
template <std::size_t R>
sizetable::Listing TSectionEntries(const shell::Program& p,
                                         const shell::SizeTable<R, 5>& table, int lastRow) {
  return sizetable::MillimetreEntries(p, table, lastRow + 1, "T ", {1, 2, 3, 4});
}

void LoadTable(shell::Program& p);
void FillSizeList(shell::Program& p);
void Compute(shell::Program& p);
void ShowInput(shell::Program& p);
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
void PrintBody(shell::Program& p, platform::Canvas& page);
const dbwindow::WindowSpec& Window();

}  // namespace p19bas
