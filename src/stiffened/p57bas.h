// Plate with a T-bulb or a welded T under the middle of the plate (type 57): the welded T given
// by its dimensions and computed in the current section-dimension unit, or the T-bulb whose
// bulb is a row of the plate's own copy of "tb.dat" under a typed web, computed in millimetres.
// The section about y only.
#pragma once

#include "general/profilewindow.h"
#include "platform/canvas.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p57bas {

void LoadTable(shell::Program& p);
void FillSizeList(shell::Program& p);
void Compute(shell::Program& p);
void ShowInput(shell::Program& p);
void ShowOutput(shell::Program& p);
void ShowUnitLabels(shell::Program& p);
void BlankOutput(shell::Program& p);
void CreateWindow(shell::Program& p);
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
void PrintBody(shell::Program& p, platform::Canvas& page);
// The report's output block: the dimensioned stiffeners' for the welded T, the table
// stiffeners' for the T-bulb.
void PrintOutput(shell::Program& p, platform::Canvas& page);
const profilewindow::WindowSpec& Window();

// The welded T and the T-bulb, each on the inputs of the block.
void ComputeWeldedT(shell::Program& p);
void ComputeTBulb(shell::Program& p);

}  // namespace p57bas
