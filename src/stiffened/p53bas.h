// Type 53, a plate with a welded L or T under it: a web standing on a flange whose left end reaches a beyond the web's left face.
// Every dimension is held in the current section-dimension unit.
#pragma once

#include "general/profilewindow.h"
#include "platform/canvas.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p53bas {

void Compute(shell::Program& p);
// The items of a legacy "P53" file: project, identification, material index, density, then
// the dimensions in millimetres in the order of the document block.
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
const profilewindow::WindowSpec& Window();
void PrintBody(shell::Program& p, platform::Canvas& page);

}  // namespace p53bas
