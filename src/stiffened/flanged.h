// What the plates with a flanged stiffener from a size list share (the angle, the bulb flat
// taken as its equivalent angle, the T): the three rectangles in the rectangle-parts engine,
// the elastic values with the web's shear area, and the plate's box closing the outline.
#pragma once

#include "general/partsshape.h"
#include "shell/program.h"

namespace stiffened {

// The stiffener's flange b x tf at its free end, its web tw x (h - tf) and the plate b1 x t1 on
// the web's end, all from y = 0, z up from the flange's free face, as parts 1 to 3 of the
// rectangle-parts engine with their rows filled; further parts may follow before FlangedTotals.
void FlangedParts(shell::Program& p, double h, double b, double tw, double tf, double b1,
                  double t1);

// The engine's totals of the stored parts, the elastic values (ElasticResults) and the web's
// shear area Az = (h - tf) tw.
void FlangedTotals(shell::Program& p, double h, double tw, double tf, double b1, double t1);

// After the stiffener's closed outline in points 1 to 9: the plate's box (rows 10 and 11, z down
// from the plate's top face), the nine points and the figure's frame, t1 + h high and as wide as
// `extent` (the section as it stands), the points moved right by the stiffener's reach past the
// plate's left edge.
void OutlineUnderPlate(shell::Program& p, double b1, double t1, double h, double centroidY,
                       const partsbas::Extent& extent);

}  // namespace stiffened
