// Type 38, the tube: a circular hollow section of outer diameter d and wall thickness t in the
// current section-dimension unit, in closed form from d and di = d - 2 t (one value for both
// axes). A wall thicker than half the diameter leaves no ring: the recalculation fails.
#pragma once

#include "general/profilewindow.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p38bas {

void Compute(shell::Program& p);
// The items of a legacy "P38" file: project, identification, material index, density, d, t.
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
const profilewindow::WindowSpec& Window();

}  // namespace p38bas
