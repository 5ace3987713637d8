// Type 36, the HSQ-profile: a wide bottom flange b x tf2, two webs of thickness tw standing at
// a from its edges, and a top flange tf1 thick set back by c from the webs' outer faces; h
// from the bottom flange's top face to the top face, in the current section-dimension unit.
// Webs that overlap (2 (a + tw) > b) describe no section: the compute fails; webs that just
// touch are computed.
#pragma once

#include "general/profilewindow.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p36bas {

// Four rectangles tabulated by the rectangle-parts engine, the plastic neutral axis by the
// stepwise scan and the properties about the horizontal axis; the figure's four rectangles.
void Compute(shell::Program& p);
// The items of a legacy "P36" file: project, identification, material index, density, h, b, a, c,
// tw, tf1, tf2.
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
// The window p36.
const profilewindow::WindowSpec& Window();

}  // namespace p36bas
