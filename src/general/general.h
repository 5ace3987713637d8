// Helpers the general profiles share: the current material's density and name, the shown text
// of a derived distance, and the legacy file's frame items.
#pragma once

#include <string>

#include "general/partsshape.h"
#include "shell/block.h"
#include "shell/program.h"

namespace general {

// The density of the current material, kg/m3; a material without one fails the
// recalculation, naming the material and the list's file.
float Density(const shell::Program& p);
// The current material's name.
const std::string& MaterialName(const shell::Program& p);

// The shown text of a distance held in the current section-dimension unit (a value the window
// derives from the results; the declared ones are shown by the window kit).
std::string Distance(const shell::Program& p, double v);  // dimension pattern and suffix

// The start of every legacy file of a type given by its dimensions: the project line, the
// identification line, the material index (0 to 10) and its density.
void LegacyHead(std::string& project, std::string& identification, shell::LegacyFrame& frame,
                shell::BlockVisitor& v);

}  // namespace general

namespace general {

// Row `row` of the figure's points: (y, z), z downward from the section's top edge.
void Corner(shell::Figure& f, int row, double y, double z);

}  // namespace general

#include <initializer_list>

namespace general {

// The items of a legacy file of a type given by its dimensions alone: the head (LegacyHead),
// then each dimension as a single, in the order given.
template <class Block>
void LegacyDimensions(Block& b, std::initializer_list<float*> dimensions, shell::LegacyFrame& frame,
                      shell::BlockVisitor& v) {
  LegacyHead(b.Project, b.Identification, frame, v);
  for (float* x : dimensions) v.Single(*x);
}

}  // namespace general

namespace general {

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

// The height dimension of a box whose bottom flange (rectangle 4, under the webs' corner 4)
// stands out: from the top down to the webs' underside, labelled beside the middle of the
// whole height.
void HeightWithoutBottomFlange(shell::Figure& f);

}  // namespace general
