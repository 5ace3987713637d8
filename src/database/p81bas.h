// DIPEX (type 81), and what the old I series share (DIMEL, DIP and DIMAX, types 82 to 84, and
// the old INP, type 85): the compute of an old parallel-flange I from its table row, whose
// root radius comes from the tabulated area; the window of the family; the designation from
// the series' own table, printed through the I-shape report body.
#pragma once

#include <array>
#include <string>

#include "database/dbwindow.h"
#include "platform/canvas.h"
#include "shell/program.h"

namespace p81bas {

// Reads "dipex.dat" (24 records of 10 values).
void LoadTable(shell::Program& p);
// "DIPEX" + the designation number of rows 0 to 23.
void FillSizeList(shell::Program& p);
void Compute(shell::Program& p);
void ShowInput(shell::Program& p);
const dbwindow::WindowSpec& Window();

// ---- Shared by the old I series -------------------------------------------------------------

using OldITable = shell::SizeTable<36, 11>;

// Row `index` of an old I table whose list offers `listed` rows; any other row is a run-time
// failure (a document naming a row the list does not offer computes nothing).
const std::array<float, 11>& ListedRow(const OldITable& table, long long index, int listed);

// The compute of an old parallel-flange I from its row: the section its h, b, tw, tf (mm) and
// A (cm2) place (rowplace::Place), its tabulated Iy, Iz, It (cm4), Iw (cm6). The root radius is what the area
// leaves over the flanges and the web, shared by four fillets of (1 - pi/4) r^2 each; a row
// whose area is smaller than the plates' is a run-time failure. Fills ChosenSize, Results
// and the outline as the rolled sections do.
void ComputeOldI(shell::Program& p, const rowfit::Record& record);

// The list of an old I table: prefix and designation number of rows 0 to listed - 1.
void FillOldIList(shell::Program& p, const dbwindow::WindowSpec& spec, const OldITable& table,
                  int listed, const char* prefix);

// The window of an old I type (the old INP with its own output frame and scaled panel).
dbwindow::WindowSpec OldIWindow(const char* name, int16_t code, const char* caption,
                                const char* note, dbwindow::TextRef project,
                                dbwindow::TextRef identification, void (*fill)(shell::Program&),
                                void (*pick)(shell::Program&, int16_t));

// The report's designation of types 81 to 85: the type name and the designation number of
// the chosen row in general number form (the old INP: its height in cm), no unit ending.
std::string Designation(shell::Program& p);

// The registry's body of types 81 to 85: the I-shape body with the radius, without the
// plastic moduli for the old INP.
void PrintBody(shell::Program& p, platform::Canvas& page);

}  // namespace p81bas
