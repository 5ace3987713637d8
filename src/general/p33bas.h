// Type 33, the T-profile: a flange b x tf on top and a web of thickness tw centred below it,
// overall height h, in the current section-dimension unit.
#pragma once

#include "general/profilewindow.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p33bas {

// Two rectangles through the rectangle-parts engine; the centre of gravity is then measured
// down from the top of the flange; the figure's two rectangles.
void Compute(shell::Program& p);
// The items of a legacy "P33" file: project, identification, material index, density, h, b, tw, tf.
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
// The window p33.
const profilewindow::WindowSpec& Window();

}  // namespace p33bas
