// Type 61, a plate with a rectangular tube under it.
// Every dimension is held in the current section-dimension unit.
#pragma once

#include "general/profilewindow.h"
#include "platform/canvas.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p61bas {

void Compute(shell::Program& p);
// The section of a tube of outer height h, outer width b and wall t under a plate b1 x t1
// (the square tube of type 60 is the one with b = h).
void TubeSection(shell::Program& p, double b1, double t1, double h, double b, double t);
// The items of a legacy "P61" file: project, identification, material index, density, then
// the dimensions in millimetres in the order of the document block.
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
const profilewindow::WindowSpec& Window();
void PrintBody(shell::Program& p, platform::Canvas& page);

}  // namespace p61bas
