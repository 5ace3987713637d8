// T-bulbs (type 20): a bulb of the text table "tb.dat" on a web whose overall height h and
// thickness tw are typed, in closed form about y from the bulb's tabulated area, second
// moment, centroid distance and perimeter; the loader and list of "tb.dat" and the T-bulb
// model, which the plate with a T-bulb stiffener uses too.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "database/dbwindow.h"
#include "database/sizetable.h"
#include "platform/canvas.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p20bas {

using Table = shell::SizeTable<11, 7>;

// Reads "tb.dat" (rows of b, hb, e, A in cm2, I in cm4, S in m) into a table of bulbs and
// returns its last-row counter (-1 when no row was read).
int16_t LoadTBulbs(shell::Program& p, Table& table);
// "TB 50x20" for rows 0 to lastRow, with " mm" when withEnding and the dimension unit is not mm.
sizetable::Listing TBulbEntries(const shell::Program& p, const Table& table, int lastRow,
                                      bool withEnding);

// Why a T-bulb cannot be computed while the bulb table holds no bulb (the bundled "tb.dat" is
// empty): no table is in the data folder, and the path it goes to.
std::string NoTBulbTable(const shell::Program& p);
// Row `index` of a bulb table whose rows 0 to lastRow were read (sizetable::SizeRow); a table
// without a single bulb fails with the words of NoTBulbTable. The row is one bulb, or a
// run-time failure named with the row's file and record (the row alone fails, whatever it is
// joined to): its centre of gravity (e above the web's end) lies within its height hb, and its
// area and its moment within its box b x hb.
const std::array<float, 7>& BulbRow(shell::Program& p, const Table& table, long long index,
                                    long long lastRow);

// The T-bulb of a bulb row and a web of overall height h and thickness t (mm): ChosenSize (b,
// tf = hb, BulbE, BulbArea, BulbI) and Results Ax, Az, ezel from the top of the bulb, Iy, iy,
// Wey1 at the top of the bulb, Wey2 at the end of the web, weight and perimeter (the bulb's
// and both faces and the end of the web). A web thickness not above 0 or a web shorter than
// nothing (h below the bulb's height) is a run-time failure.
void ComputeTBulb(shell::Program& p, const std::array<float, 7>& row, double h, double t);

void LoadTable(shell::Program& p);
void FillSizeList(shell::Program& p);
void Compute(shell::Program& p);
void ShowInput(shell::Program& p);
void ShowUnitLabels(shell::Program& p);
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
void PrintBody(shell::Program& p, platform::Canvas& page);
const dbwindow::WindowSpec& Window();

}  // namespace p20bas
