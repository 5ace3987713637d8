// Square hollow sections, hot formed (type 13), and what the hollow sections share: the
// compute of the square and rectangular sections from their tabulated area, second moments,
// plastic moduli and torsion constant with the corner radii of their series and their
// outline; the windows of the family (dimension rows, the square and rectangular output
// frames, the forming caption and the corner-radius hint); their displays; and the report
// body of the square and circular sections (types 13, 14 and 17) with the one of the
// rectangular sections and the oval.
#pragma once

#include <array>
#include <initializer_list>
#include <string>

#include "database/dbwindow.h"
#include "database/rowband.h"
#include "database/rowfit.h"
#include "platform/canvas.h"
#include "report/page.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p13bas {

// Reads "shs.dat" (101 records of 6 values).
void LoadTable(shell::Program& p);
// "RHS 100x100x5" for rows 0 to 100, followed by " mm" when the dimension unit is not mm.
void FillSizeList(shell::Program& p);
void Compute(shell::Program& p);
void ShowInput(shell::Program& p);
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
const dbwindow::WindowSpec& Window();

// The designation's numbers of a row as the list and the report give them: "100x100x5".
std::string SizeText(const shell::Program& p, const std::array<float, 7>& row);

// The body of the square sections (types 13 and 14) and of the circular section (type 17,
// or any other type).
void PrintBody(shell::Program& p, platform::Canvas& page);

// ---- Shared by the hollow sections ---------------------------------------------------------

// The compute of a square or rectangular hollow section from its table row: the section its
// h, b (a square's h) and t place with the corner radii of its forming (rowplace::Place), its
// tabulated A, Iy, Iz, Wpy, Wpz and It by name; a square's one Iy and Wpy serve both axes.
// Fills ChosenSize (h, b, tw, r, r1), Results (areas, second moments, radii of gyration,
// moduli, torsion constant, weight of the current material and painted perimeter; the square
// sections leave Az, Iz, iz, Wez1 and Wpz alone) and the outline of the two contours. A zero
// area ends the compute at the radii of gyration.
void ComputeBox(shell::Program& p, const rowfit::Record& record, rowband::Family family);

// The four windows' variants: square or rectangular results, and the forming caption.
enum class Shape { Square, Rectangular, Circular, Oval };
enum class Forming { None, Hot, Cold };
// The family's window: 2.5 figure heights tall, the dimension rows of the shape, the size list
// half the panel wide, the output frame of the shape (one label for both axes in the square
// and circular windows), the focus to the project box on activation. The caller adds the
// name, code, caption, texts, fill and pick. The formed sections name their forming above the
// size list; the cold formed ones show the three-line hint of their corner-radius rule while
// the pointer moves over the radius.
dbwindow::WindowSpec HollowWindow(Shape shape, Forming forming);

// The input display: project and identification, the dimension labels, the list row.
void ShowHollowInput(shell::Program& p, const dbwindow::WindowSpec& spec, long long sizeIndex);

// A designation's ending: " mm" when the dimension unit is not mm, then the forming.
std::string Ending(const shell::Program& p, Forming forming);

// A hollow-section body: "Profile Type:  " (one-axis) or "Profile Type: " and the designation
// behind it, the material name under the designation, the profile data rows, and the OUTPUT
// block from 15 lines below the first line: one item a line with values 6 widths further right
// (one axis), or two items a line at the tab columns (both axes).
void PrintHollowBody(shell::Program& p, platform::Canvas& page, const std::string& designation,
                     bool bothAxes, std::initializer_list<report::Item> profileData);

}  // namespace p13bas
