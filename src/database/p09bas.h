// Equal-leg angles (type 9), and what the angle types share: the angle compute from the
// tabulated area, centroid distances and second moments about y, z, u and v, with the
// principal axes u and v, their distances and moduli in closed form; the angle windows' input
// and output displays; and the angle report body. The old angle series (types 86 and 87)
// compute and print through the same procedures from their own tables.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "database/dbwindow.h"
#include "database/rowband.h"
#include "database/rowfit.h"
#include "platform/canvas.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p09bas {

// Reads "l1.dat" (62 records of 11 values).
void LoadTable(shell::Program& p);
// "L 100x100x10" for rows 0 to 61, followed by " mm" when the dimension unit is not mm.
void FillSizeList(shell::Program& p);
void Compute(shell::Program& p);
void ShowInput(shell::Program& p);
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
const dbwindow::WindowSpec& Window();

// ---- Shared by the angle types --------------------------------------------------------------

// The compute of an angle from its table row: the section its legs h and b (an equal angle's
// one leg for both), t and r place (rowplace::Place), its tabulated A, the centroid's
// distances ez and ey from the backs of the legs b and h (an equal angle's one e), u2, the
// heel's distance from the axis v, Iy and Iz (an equal angle's one Iy), Iu, Iv and an unequal
// angle's tan alfa, each by its name. y runs along the leg b, z along the leg h; an equal
// angle has b = h, ey = ez, Iz = Iy and the principal angle 45 degrees.
// Fills ChosenSize (h, b, tw = t, r), Results (every y, z, u, v value, the shear areas, the
// torsion constant, the weight of the current material and the perimeter) and the outline.
// Pi is the document's in the perimeter and in every degree conversion. A zero divisor ends
// the compute at that step, the values written before it kept.
void ComputeAngle(shell::Program& p, const rowfit::Record& record, rowband::Family family);

// The outline of an L with the leg h along the left edge and the leg b along the bottom, z down
// from the end of the leg h: the web tw thick, the flange tf thick, the root of radius r drawn as
// two chords through the point 0.3 r in from the corner; points 1 to 9 (the heel is point 8),
// no inner contour.
void AngleOutline(shell::Figure& f, double h, double b, double tw, double tf, double r);

// The angle windows' dimension labels: h, b, t, r, ey, ez, u1, u2, v1 (the unequal legs also
// v2) and the principal angle "alfa =" with "#00.0" and " deg".
std::vector<dbwindow::DimensionLabel> AngleDimensions(bool unequal);
// The angle windows' output frame: no plastic moduli and no warping constant; the u and v
// values; the moduli of the equal legs (Wey1, Wey2, Weu1, Wev1, Wev2) or of the unequal legs
// (Wey1, Wez3, Weu1, Wev1, Weu2, Wev2).
dbwindow::OutputFrame AngleOutput(bool unequal);
// The input display: project, identification, h, b, t, r, the distances ey, ez, u1, u2, v1
// (and v2), alfa and the list row `sizeIndex`.
void ShowAngleInput(shell::Program& p, const dbwindow::WindowSpec& spec, long long sizeIndex);

// The angle body: the designation (printed as given), the material, the profile data h, b, t,
// r, ey, ez, u1, u2, v1 (and v2) in the dimension unit, then its own OUTPUT block from 15
// lines below the body's first line: weight with alfa ("#0.0" deg), perimeter area, Ax Ay,
// Az, Iy Iz, Iu Iv, iy iz, iu iv, the moduli and Ix.
void PrintAngleBody(shell::Program& p, platform::Canvas& page, const std::string& designation,
                    bool unequal);

// The designation of an angle row: the report's type name, the three numbers of the row's
// columns joined by "x", and " mm" when the dimension unit is not mm ("L 100x100x10").
std::string AngleDesignation(const shell::Program& p, float first, float second, float third);

// The body of the equal angles: type 9 from its table, the old equal angles (any other type)
// from theirs.
void PrintBody(shell::Program& p, platform::Canvas& page);

}  // namespace p09bas
