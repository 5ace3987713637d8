// HEA (type 1), and what the rolled and British I-sections share: the compute of the
// parallel-flange rolled sections from a table row, the I outline with its four root fillets,
// the input display of the I-shaped windows, and the I-shape report body.
#pragma once

#include <cstdint>
#include <span>

#include "database/rowband.h"
#include "database/rowfit.h"
#include "database/dbwindow.h"
#include "platform/canvas.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p01bas {

// Reads "hea.dat" (26 records of 11 values).
void LoadTable(shell::Program& p);
// "HEA" + the nominal size of rows 0 to 23.
void FillSizeList(shell::Program& p);
void Compute(shell::Program& p);
void ShowInput(shell::Program& p);
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
const dbwindow::WindowSpec& Window();

// ---- Shared by the I-shaped database types -----------------------------------------------

// The compute of a rolled parallel-flange I-section (HEA, HEB, HEM, IPE) from its table row:
// the section its h, b, tf, tw and r place (rowplace::Place), its tabulated A, Iy, Iz, Ix and
// Iw by name. Fills ChosenSize (h, b, tf, tw, r, hw), Results (the tabulated values and Ay, Az, iy, iz, Wey1, Wez1, Wpy, Wpz,
// the weight of the current material and the perimeter with its fillets) and the outline.
void ComputeRolled(shell::Program& p, const rowfit::Record& record);

// Judges a rolled I's row whole, R holding its tabulated Iy and Iz: its fillets fit between web
// and flanges, its area, moments and torsion constant lie within its plates, fillets and box
// (rowfit::RequireFlanged), and the plastic moduli of its dimensions carry more than the first
// yield of its tabulated moments. Fills Ay, Az, Wey1, Wez1, Wpy and Wpz of R on the way. The
// HEA, HEB, HEM and IPE types judge their row by it, and so does a reinforced I of their rows.
void JudgeRolledRow(shell::Results& R, const rowfit::Record& record, rowband::Family family,
                    double h, double b, double tw, double tf, double r, double pi);

// What ComputeRolled derives once ChosenSize (h, b, tf, tw, r) and the tabulated Results (Ax,
// Iy, Iz, Ix, Iw) are in place, from the hw of ChosenSize on to the outline.
void DeriveRolled(shell::Program& p, const rowfit::Record& record, rowband::Family family);

// The outline of a doubly symmetric I with root radius r from ChosenSize (h, b, tw, tf, r),
// points 1 to 21: y across from the left flange tip, z down from the top face; each fillet
// drawn as two chords through the point 0.3 r in from its corner; the flange tips
// `tipThickness` thick (tf for parallel flanges). Also the figure's extent and axes.
void IOutline(shell::Program& p, double tipThickness);

// The input display of an I-shaped window: project, identification, h, b, tw, tf, r, and
// the list row `sizeIndex`.
void ShowIInput(shell::Program& p, const dbwindow::WindowSpec& spec, long long sizeIndex);

// ---- The I-shape report body -------------------------------------------------------------

// The body of every I-shaped table type: "Profile Type: " with the designation right at
// Tab3, the material, the profile data h, b, tw, tf and (withRadius) r, then the OUTPUT block
// 15 lines below the body's first line: weight, perimeter area, Ax Ay, Az, Iy Iz, iy iz,
// Wey Wez, (withPlastic) Wpy Wpz, Ix, Iw, from ChosenSize and Results in millimetre units.
// The old I series print through it with their own designation.
void PrintIBody(shell::Program& p, platform::Canvas& page, const std::string& designation,
                bool withRadius, bool withPlastic);

// The designation of the current type's chosen row: the report's type name followed by the
// row's numbers ("HEA 100", "IPE 80", "I 200x100x5.6x8.5", "UB 203x133x25", "J 76x76x13").
// A row or series outside its table is a run-time failure.
std::string Designation(shell::Program& p);

// The registry's body of types 1 to 5, 18, 101 and 102.
void PrintBody(shell::Program& p, platform::Canvas& page);

}  // namespace p01bas
