// British I sections: type 101 with the series UB, UC and UBP (each its own table and stored
// row, chosen by three series buttons) and, in p102bas, type 102 J. Every section property is
// the tabulated one; only the shear areas and radii of gyration are derived, and the weight
// is the tabulated mass per metre whatever the material.
#pragma once

#include <span>
#include <string>

#include "database/dbwindow.h"
#include "database/rowfit.h"
#include "shell/program.h"

namespace p101bas {

void LoadTableUB(shell::Program& p);   // "ub.dat", 81 records
void LoadTableUC(shell::Program& p);   // "uc.dat", 31 records
void LoadTableUBP(shell::Program& p);  // "ubp.dat", 18 records (17 listed)
void LoadTables(shell::Program& p);    // the three, in that order
// The list of the stored series ("UB 203x133x25" ...), its button marked, and its stored row.
void FillSizeList(shell::Program& p);
void Compute(shell::Program& p);
void ShowInput(shell::Program& p);
const dbwindow::WindowSpec& Window();

// The series prefix ("UB ", "UC ", "UBP "), or empty for a series the type does not have.
std::string SeriesName(int series);
// The chosen row of the stored series; a series or row outside its table is a run-time
// failure.
std::span<const float> ChosenRow(const shell::Program& p);

// Shared with type 102: the tabulated values of a British I row (mass, h, b, tw, tf, r, hw,
// A, surface, Iy, Wey, Wpy, Iz, Wez, Wpz, Ix, Iw) of a section with parallel or tapered
// flanges, the derived Ay, Az, iy, iz and the outline with flange tips `tipFactor` x tf thick.
void ComputeBritishI(shell::Program& p, const rowfit::Record& record, rowfit::Flanges flanges,
                     double tipFactor);

// Shared with type 103: what a British table's row tabulates of its section, as the results
// take it (mass, A, surface, Iy, Wey, Wpy, Iz, Wez, Wpz, Ix, Iw).
void TakeTabulated(shell::Results& R, const rowfit::Record& record);

}  // namespace p101bas
