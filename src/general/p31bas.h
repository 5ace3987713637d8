// Type 31, the I-profile: a doubly symmetric I given by its height h, flange width b, web
// thickness tw and flange thickness tf, held in the current section-dimension unit.
#pragma once

#include "general/profilewindow.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p31bas {

// Three rectangles through the rectangle-parts engine, the shear areas, plastic moduli and
// warping constant in closed form; the figure's three rectangles.
void Compute(shell::Program& p);
// The items of a legacy "P31" file: project, identification, material index, density, h, b,
// tw, tf.
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
// The window p31.
const profilewindow::WindowSpec& Window();

}  // namespace p31bas
