// Type 41, the HSQ-profile with a separate bottom flange: two webs tw whose outer faces are b1
// apart stand on a bottom flange b2 x tf2 (the left web a in from its edge), a top flange
// (b1 - 2 c) x tf1 closes the box; h from the top to the bottom flange's upper face, in the
// current section-dimension unit. Properties about the horizontal axis only; the plastic axis
// by the stepped search of the rectangle-parts engine. Webs that overlap (b1 < 2 tw) describe
// no section: the compute fails; webs that just touch are computed.
#pragma once

#include "general/profilewindow.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p41bas {

void Compute(shell::Program& p);
// The items of a legacy "P41" file: project, identification, material index, density, h, b1,
// b2, a, c, tw, tf1, tf2.
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
const profilewindow::WindowSpec& Window();

}  // namespace p41bas
