// Type 33, the T-profile: a flange b x tf on top and a web of thickness tw centred below it,
// overall height h, in the current section-dimension unit.
#pragma once

#include "general/placed.h"
#include "general/profilewindow.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p33bas {

// The T of height h, flange b x tf on top and web tw centred below it, as its two rectangles
// (y from the flange's left edge, z up from the web's lower end) and their union. Four values
// form a T when the flange leaves the web a height (tf < h) and the union is a section
// (partsbas::RequireSection); otherwise the recalculation fails with the cause. A row of the T
// table is judged by it, as a section of its own or joined to a plate, as the same values typed.
struct TSection {
  partsbas::PlacedSection placed;
  partsbas::Shape shape;
};
TSection PlaceSection(float h, float b, float tw, float tf);

// Two rectangles through the rectangle-parts engine; the centre of gravity is then measured
// down from the top of the flange; the figure's two rectangles.
void Compute(shell::Program& p);
// The T of height h, flange b x tf and web tw (any one length unit), placed once
// (PlaceSection): the store's parts, the extreme fibres and the painted outline from their union,
// every result Compute gives and the figure. The T of the text table computes its rows
// through it, so that a row and the same four values typed give the same values. Dimensions
// that form no section fail the recalculation with the union's cause.
void ComputeSection(shell::Program& p, float h, float b, float tw, float tf);
// The items of a legacy "P33" file: project, identification, material index, density, h, b, tw, tf.
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
// The window p33.
const profilewindow::WindowSpec& Window();

}  // namespace p33bas
