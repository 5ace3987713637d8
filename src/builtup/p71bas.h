// Type 71, the built-up section of up to 16 axis-parallel rectangles, each given by its width
// b, height h and lower-left corner (Y, Z) in the current section-dimension unit, with up to
// three characteristic points.
#pragma once

#include "builtup/window.h"
#include "platform/canvas.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p71bas {

// The bounding box and scale, the rectangles' rows of the part table, the open-section sums,
// centroid, second and product moments, principal axes, edge moduli, plastic axes and moduli.
// A section of zero area fails (the recalculation ends with blank outputs).
void Compute(shell::Program& p);

// "Transform CoG to (0,0)": rectangles and points in use moved so that the centroid lies at
// the origin; "Transform Y-Z to  (0,0)": so that the box corner does.
void TransformToCentroid(shell::Program& p);
void TransformToCorner(shell::Program& p);
void RemoveCharacteristicPoints(shell::Program& p);

// The items of a legacy "P71" file: project, identification, the count, then b, h, Y, Z per
// rectangle.
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);

// The window p71: its grid columns, count, points and transforms.
const builtupwindow::Spec& Window();

// The report body.
void PrintBody(shell::Program& p, platform::Canvas& page);

}  // namespace p71bas

