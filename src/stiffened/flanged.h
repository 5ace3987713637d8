// What the plates with a flanged stiffener share (the angle, the bulb flat taken as its
// equivalent angle, the T from the table and the welded T): the plate over the web standing on
// its flange as placed parts, their layers in the rectangle-parts engine, the elastic values
// with the web's shear area, and the plate's box closing the outline.
#pragma once

#include "general/partsshape.h"
#include "general/placed.h"
#include "shell/program.h"

namespace stiffened {

// The plate b1 x t1 (PlateOver, part 1) on the web tw x (h - tf) from y = webLeft (part 2),
// which stands on the flange b x tf from y = flangeLeft at the foot (part 3); z up from the
// flange's free face.
partsbas::PlacedSection FlangedSection(double h, double b, double tw, double tf, double b1,
                                       double t1, double webLeft, double flangeLeft);

// The order of a flanged section's layers in the engine's store, as the type's table lists
// them.
enum class LayerOrder { FlangeFirst, PlateFirst };

// The flanged section's parts as layers 1 to 3 of the rectangle-parts engine (all at y = 0):
// flange, web and plate, or plate, web and flange; their rows filled. Further parts may follow
// before FlangedTotals.
void FlangedParts(shell::Program& p, const partsbas::PlacedSection& s,
                  LayerOrder order = LayerOrder::FlangeFirst);

// The engine's totals of the stored parts, the elastic values (ElasticResults, the plate's top
// face at t1 + h, the fibres at `extent`) and the web's shear area Az = (h - tf) tw.
void FlangedTotals(shell::Program& p, double h, double tw, double tf, double t1,
                   const partsbas::Extent& extent);

// After the stiffener's closed outline in points 1 to 9: the plate's box (rows 10 and 11, z down
// from the plate's top face), the nine points and the figure's frame, t1 + h high and as wide as
// `extent` (the section as it stands), the points moved right by the stiffener's reach past the
// plate's left edge.
void OutlineUnderPlate(shell::Program& p, const partsbas::Part& plate, double t1, double h,
                       double centroidY, const partsbas::Extent& extent);

}  // namespace stiffened
