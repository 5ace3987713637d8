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
// The I of height h, flanges b x tf and web tw (any one length unit), placed once as its
// three rectangles: the store's parts, the extreme fibres and the painted outline from their
// union, every result Compute gives and the figure. The I of the text table computes its rows
// through it, so that a row and the same four values typed give the same values. Dimensions
// that form no section fail the recalculation with the union's cause.
void ComputeSection(shell::Program& p, float h, float b, float tw, float tf);
// The items of a legacy "P31" file: project, identification, material index, density, h, b,
// tw, tf.
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
// The window p31.
const profilewindow::WindowSpec& Window();

}  // namespace p31bas
