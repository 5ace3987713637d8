// Type 72, the built-up section of up to 16 thin strips, each given by the end points (Y1, Z1)
// and (Y2, Z2) of its centre line and its thickness t in the current section-dimension unit,
// with up to three characteristic points.
#pragma once

#include "builtup/window.h"
#include "platform/canvas.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p72bas {

// Each strip a rotated thin rectangle: its length and angle, the box with the half thickness
// across each strip, the strips' rows of the part table with their own product moments, the
// shear areas split by direction, centroid, moments, principal axes and edge moduli. A section
// of zero area fails.
void Compute(shell::Program& p);

void TransformToCentroid(shell::Program& p);
void TransformToCorner(shell::Program& p);
void RemoveCharacteristicPoints(shell::Program& p);

// The items of a legacy "P72" file: project, identification, the count, then Y1, Y2, Z1, Z2,
// t per strip.
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);

// The window p72: its grid columns, count, points and transforms.
const builtupwindow::Spec& Window();

void PrintBody(shell::Program& p, platform::Canvas& page);

}  // namespace p72bas
