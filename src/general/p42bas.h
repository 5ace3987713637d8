// Type 42, the C-profile: a channel of one wall thickness t with rounded corners (inner radius
// r, outer R = r + t), web height h, top flange b1 and bottom flange b2 from the web's outer
// face, in the current section-dimension unit; properties about the horizontal axis in closed
// form, the corners as quarter rings, the figure a 17-point outline.
#pragma once

#include "general/profilewindow.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p42bas {

// Whether the plastic neutral axis of the last compute lies outside the straight web, in a
// flange or a corner (found there at its equal-area height).
bool AxisOutsideWeb(const shell::Program& p);

void Compute(shell::Program& p);
// The items of a legacy "P42" file: project, identification, material index, density, h, b1,
// b2, t, r.
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
const profilewindow::WindowSpec& Window();

}  // namespace p42bas
