// Type 37, the box profile: two flanges b x tf over the whole width and two webs tw between
// them, height h, in the current section-dimension unit; four rectangles through the
// rectangle-parts engine, the closed cell's torsion and warping constants in closed form.
#pragma once

#include "general/profilewindow.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p37bas {

void Compute(shell::Program& p);
// The items of a legacy "P37" file: project, identification, material index, density, h, b,
// tw, tf.
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
const profilewindow::WindowSpec& Window();

}  // namespace p37bas
