// Type 62, a plate with a trapezoidal trough under it, its open side against the plate.
// Every dimension is held in the current section-dimension unit.
#pragma once

#include "general/profilewindow.h"
#include "platform/canvas.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p62bas {

void Compute(shell::Program& p);
// The items of a legacy "P62" file: project, identification, material index, density, then
// the dimensions in millimetres in the order of the document block.
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
const profilewindow::WindowSpec& Window();
void PrintBody(shell::Program& p, platform::Canvas& page);

}  // namespace p62bas
