// British channels (type 103): the series PFC (parallel flanges) and CH (tapered flanges,
// two radii), each its own table and stored row, chosen by two series buttons. Every
// property is tabulated, and so are the centroid distance et and es; only the shear areas and
// radii of gyration are derived; the weight is the tabulated mass per metre.
#pragma once

#include <span>
#include <string>

#include "database/dbwindow.h"
#include "platform/canvas.h"
#include "shell/program.h"

namespace p103bas {

void LoadTablePFC(shell::Program& p);  // "pfc.dat", 16 records of 21 values
void LoadTableCH(shell::Program& p);   // "ch.dat", 17 records of 22 values
void LoadTables(shell::Program& p);    // PFC, then CH
// The list of the stored series ("PFC 100x50x10" ...), its button marked, its stored row.
void FillSizeList(shell::Program& p);
void Compute(shell::Program& p);
void ShowInput(shell::Program& p);
const dbwindow::WindowSpec& Window();

// The series prefix ("PFC ", "CH "), or empty for a series the type does not have.
std::string SeriesName(int series);
// The chosen row of the stored series; a series or row outside its table is a run-time
// failure.
std::span<const float> ChosenRow(const shell::Program& p);
// The designation of the chosen row without its prefix: "100x50x10".
std::string Designation(const shell::Program& p);

// The registry's body of type 103: PFC through the parallel-flange channel body of UPE, every
// other series through the two-radius body of UNP.
void PrintBody(shell::Program& p, platform::Canvas& page);

}  // namespace p103bas
