// Type 40, the X-profile: a horizontal plate b x t1 crossed at its middle by a vertical plate
// h x t2, in the current section-dimension unit; three rectangles through the rectangle-parts
// engine, the plastic moduli in closed form. The window lists b before h, the files h first.
#pragma once

#include "general/profilewindow.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p40bas {

void Compute(shell::Program& p);
// The items of a legacy "P40" file: project, identification, material index, density, h, b,
// t1, t2.
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
const profilewindow::WindowSpec& Window();

}  // namespace p40bas
