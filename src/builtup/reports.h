// The report bodies of the built-up sections from rectangles and strips: the profile type and
// material, the table of the parts with its rules, the notes on the input, the output block
// with the product and principal moments when the principal axes are inclined, the
// characteristic points with their moduli and the closing note. The two types differ in their
// table's columns and notes only (and the plastic values of the rectangles).
#pragma once

#include <vector>

#include "builtup/section.h"
#include "platform/canvas.h"
#include "shell/program.h"

namespace builtupreport {

struct Table {
  std::vector<const char*> heads;  // the column heads after "Sect"
  std::vector<double> widths;      // from one column rule to the next, characters
  std::vector<double> headInsets;  // a head ends this far left of its column's right rule
  double cellInset;                // a cell ends this far left of its column's right rule
  bool blankBeforeTable;           // a blank line between the material and the table
  float notesFontDrop;             // the notes' font: the report font less this
  std::vector<std::pair<const char*, const char*>> notes;  // label (may be ""), text
  int minRows;                     // the output block keeps its place up to this many rows
  bool plastic;                    // the plastic axes and moduli
  const char* closingNote;
};
const Table& Rectangles();
const Table& Strips();

// The output block from "OUTPUT:" at the current line to the closing note: the results with
// the product and principal moments when alfa is not 0, the characteristic points with their
// moduli.
struct OutputBlock {
  bool plastic = false;          // the plastic axes and moduli
  bool shearAreas = true;        // Az beside Ax and Ay below
  const char* torsionNote = "";  // printed right after the torsion constant's value
  const char* closingLabel = "Note 1:";
  const char* closingNote = "";
};
void PrintOutputBlock(shell::Program& p, platform::Canvas& page, const OutputBlock& block,
                      const builtup::Points& pts);

// The body; rows holds the printed cells of each part in the table's column order.
void PrintBody(shell::Program& p, platform::Canvas& page, const Table& table,
               const std::vector<std::vector<double>>& rows, const builtup::Points& pts);

}  // namespace builtupreport
