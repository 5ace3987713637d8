// Plate with a flat bar from "fb.dat" welded under the middle of the plate (type 51): the section about y
// only, the stiffener picked from the plate's own copy of its size table.
#pragma once

#include "general/profilewindow.h"
#include "platform/canvas.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p51bas {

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
// The designation of the chosen row: prefix and the row's values, " mm" when the dimension
// unit is not millimetres.
std::string Designation(const shell::Program& p);
const profilewindow::WindowSpec& Window();

}  // namespace p51bas
