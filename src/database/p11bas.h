// Ship angles (type 11): an L of a web and a flange of their own thicknesses with a root
// rounding added and a toe rounding taken off, summed as four parts; the loader and list of
// "l3.dat", which the plate with an angle stiffener reads into a table of its own.
#pragma once

#include "database/sizetable.h"
#include <span>
#include <string>
#include <vector>

#include "database/dbwindow.h"
#include "database/rowfit.h"
#include "general/partsshape.h"
#include "platform/canvas.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p11bas {

using Table = shell::SizeTable<11, 7>;

// Reads "l3.dat" (11 records of h, b, tw, tf, r1, r2) into a table of ship angles; a record
// that is no ship angle (h, b, tw, tf not sizes, or r1, r2 not 0 or sizes) is a damaged record
// of the file (no size, not listed). Whether the roundings fit the legs is the compute's test
// of the section.
void LoadShipAngles(shell::Program& p, Table& table);
// "L 200x90x9x14" for the 11 rows, followed by " mm" when the dimension unit is not mm.
sizetable::Listing ShipAngleEntries(const shell::Program& p, const Table& table);

// The start-up load of the type's own table.
void LoadTable(shell::Program& p);
void FillSizeList(shell::Program& p);
void Compute(shell::Program& p);
void ShowInput(shell::Program& p);
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
void PrintBody(shell::Program& p, platform::Canvas& page);
const dbwindow::WindowSpec& Window();

// The ship angle of a row: ChosenSize (h, b, tw, tf, r1, r2 by their names in its layout),
// the four parts with their sums,
// Results (areas, second moments, radii of gyration, the moduli at the free ends of web and
// flange, Ix of the two rectangles, weight, perimeter, ey from the back of the web and ez
// from the free end of the web) and the outline.
void ComputeShipAngle(shell::Program& p, const rowfit::Record& record);

// Row i of the part table written as a corner rounding of radius r: the area between a quarter
// circle and its square corner, (1 - pi/4) r^2, its centre of gravity at (yc, zc), 0.2234 r from
// each straight face, its own second moments 0.007545 r^4. sign -1 takes it off the section.
// The plate with an angle stiffener writes its roundings with it too.
void SetRounding(shell::Program& p, int i, double r, double yc, double zc, double sign);
// The same for a placed section's fillet: at its centre of gravity, added where it is concave
// and taken off where it is convex.
void SetRounding(shell::Program& p, int i, const partsbas::Fillet& f);

// ---- Shared with the bulb flat --------------------------------------------------------------

// The output frame of the windows with the minimum moduli Wey and Wez (no plastic moduli, no
// warping constant).
dbwindow::OutputFrame MinimumModuliOutput();
// The report's OUTPUT block of these types, from 15 lines below the body's first line: weight,
// perimeter area, Ax Ay, Az, Iy Iz, iy iz, "Section modulus (min)" Wey Wez and Ix.
void PrintMinimumModuliOutput(shell::Program& p, platform::Canvas& page);

}  // namespace p11bas
