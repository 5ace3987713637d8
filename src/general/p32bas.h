// Type 32, the I-profile with unequal flanges: top flange b1 x tf1, bottom flange b2 x tf2, a
// web of thickness tw centred on both, overall height h, in the current section-dimension unit.
#pragma once

#include "general/profilewindow.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p32bas {

// Three rectangles through the rectangle-parts engine, the plastic neutral axis by the
// stepwise scan, the plastic moduli, the shear centre and the warping constant of the
// mono-symmetric I; the figure's three rectangles.
void Compute(shell::Program& p);
// The items of a legacy "P32" file: project, identification, material index, density, h, b1, b2,
// tw, tf1, tf2.
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
// The window p32.
const profilewindow::WindowSpec& Window();

}  // namespace p32bas
