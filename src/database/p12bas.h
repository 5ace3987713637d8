// Bulb flats (type 12): the bulb replaced by a rectangular flange that keeps the tabulated
// area, and the equivalent angle of two rectangles summed; the loader and list of "hp.dat"
// and the equivalent angle, which the plate with a bulb-flat stiffener uses too.
#pragma once

#include "database/sizetable.h"
#include <array>
#include <string>
#include <vector>

#include "database/dbwindow.h"
#include "platform/canvas.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p12bas {

using Table = shell::SizeTable<47, 6>;

// Reads "hp.dat" (47 records of h, tw, c, r, A in cm2) into a table of bulb flats.
void LoadBulbFlats(shell::Program& p, Table& table);
// "BF 200x10" for the 47 rows, followed by " mm" when the dimension unit is not mm.
sizetable::Listing BulbFlatEntries(const shell::Program& p, const Table& table);

// The equivalent angle of a row: the tabulated h, tw, c, r (mm) and area A (mm2), the flange
// width b = c + tw - 0.45 r and the thickness tf = (A - tw h) / (b - tw) that keeps the area
// (both single precision). A row of which no such angle can be made (a bulb's tip rounding
// wider than the bulb, an area beyond the web and bulb's box or short of the web, a flange of
// no thickness or as thick as the height) is the run-time failure "the dimensions do not form
// a section": the whole check of the row alone, which the bulb flat and the plate with a bulb
// flat both make.
struct EquivalentAngle {
  float h = 0, tw = 0, c = 0, r = 0;
  double A = 0;
  float b = 0, tf = 0;
};
EquivalentAngle EquivalentAngleOf(const rowfit::Record& row);

void LoadTable(shell::Program& p);
void FillSizeList(shell::Program& p);
void Compute(shell::Program& p);
void ShowInput(shell::Program& p);
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
void PrintBody(shell::Program& p, platform::Canvas& page);
const dbwindow::WindowSpec& Window();

}  // namespace p12bas
