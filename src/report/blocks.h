// The shared output blocks of the report: "OUTPUT:" and the results of the last recalculation
// in one of three layouts, converted on one of two unit bases. The report bodies that print
// only their input are followed by one of them (a type names its block in its registry row's
// printOutput slot); bodies whose output section is one of these layouts print it through
// PrintOutput as well.
//
// Every row is placed on its own line from PrintLayout.BodyTop + 15 on; the block leaves
// PrintLayout.Y on its last row (BodyTop + 29 after the y-axis layout, + 32 after the full,
// + 33 after the mono-symmetric one) and the font plain.
#pragma once

#include "platform/canvas.h"
#include "shell/program.h"
#include "shell/unitbas.h"

namespace report {

enum class OutputLayout {
  YAxis,          // weight, perimeter area, distances, Ax Az, Iy, iy, Wey1 Wey2, Wpy
  Full,           // weight, perimeter area, Ax Ay Az, both axes, Wey Wez Wpy Wpz, Ix, Iw
  MonoSymmetric,  // weight, perimeter area, distances, both axes, Wey1 Wez Wey2 Wpy Wpz, Ix
};

// Prints the block in the font name and size in force.
void PrintOutput(shell::Program& p, platform::Canvas& page, OutputLayout layout,
                 unitbas::Basis basis);

// The blocks as the registry rows name them.
void PrintOutputTableStiffener(shell::Program& p, platform::Canvas& page);        // y-axis, mm
void PrintOutputDimensionedStiffener(shell::Program& p, platform::Canvas& page);  // y-axis, unit
void PrintOutputFull(shell::Program& p, platform::Canvas& page);           // full, mm

}  // namespace report
