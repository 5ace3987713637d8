// Type 34, the L-profile: a flange b x tf at the bottom and a web of thickness tw standing on
// it, its left face at a from the flange's left edge, overall height h, in the current
// section-dimension unit.
#pragma once

#include "general/profilewindow.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p34bas {

// Two rectangles through the rectangle-parts engine; the centre of gravity is then measured
// from the web's left face and down from the web's upper end; the figure's two rectangles.
void Compute(shell::Program& p);
// The items of a legacy "P34" file: project, identification, material index, density, h, b, a, tw,
// tf.
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
// The window p34.
const profilewindow::WindowSpec& Window();

}  // namespace p34bas
