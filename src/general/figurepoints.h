// The figure's points of a section drawn as rectangles or an outline: rows set by the compute
// in its own frame, then fitted so that the figure spans the section's whole extent.
#pragma once

#include "general/geometry.h"
#include "shell/program.h"

namespace general {

// Row `row` of the figure's points: (y, z), z downward from the section's top edge.
void Corner(shell::Figure& f, int row, double y, double z);

// The figure of a section that reaches out to `e` (y across, z up, as the compute places its
// parts), whose points 1 to 2 x RectCount were set with the compute's y and z down from the
// height `top`: the points are moved to run across from the section's left fibre and down
// from its top fibre, and the frame is the section's whole extent, with the centroid at
// (centroidY, centroidZ) in the compute's coordinates. A part that stands past another (a web
// wider than the flanges) stays inside the figure and sets its scale.
void FitFigure(shell::Figure& f, const partsbas::Extent& e, double top, double centroidY,
               double centroidZ);
// The same for a figure of points 1 to `rows` (an outline, or rectangles with more rows).
void FitFigure(shell::Figure& f, const partsbas::Extent& e, double top, double centroidY,
               double centroidZ, int rows);

// The height dimension of a box whose bottom flange (of thickness `flange`, as drawn) stands
// out under its webs: from the top down to the webs' underside, labelled beside the middle of
// the whole height.
void HeightWithoutBottomFlange(shell::Figure& f, double flange);

}  // namespace general
