// The drawers of the built-up sections from rectangles and strips, the same on the figure box
// and on the printed page: a rectangle, a strip, and the layer of the results on top of the
// outline (centroid axes, principal axes with the arc of their angle, characteristic points).
// Each sets the pen and fill it needs and leaves the foreground colour black.
#pragma once

#include "builtup/section.h"
#include "figure/builtupframe.h"
#include "platform/canvas.h"
#include "shell/program.h"

namespace builtup {

inline constexpr uint32_t kPartFill = platform::RGB(0, 255, 255);  // light cyan, colour 11
inline constexpr uint32_t kPartOutline = platform::RGB(7, 0, 0);

// Rectangle i filled light cyan with its outline, a circle at its lower-left corner and its
// number in bold at the left of that corner (below or above its level where a tick label or
// another number stands there).
void DrawBuiltUp1Part(platform::Canvas& c, const figure::BuiltUpMapping& m,
                      figure::BuiltUpLabels& labels, int i, double b, double h, double y, double z);
// Strip i from end point 1 to end point 2 with thickness t: a circle at each end, the
// outline, its number in bold at the left of the corner beside end point 1 (pi the program's,
// for the angle of a vertical strip).
void DrawStrip(platform::Canvas& c, const figure::BuiltUpMapping& m, figure::BuiltUpLabels& labels,
               int i, double y1, double y2, double z1, double z2, double t, double pi);
// The centroid axes "y-CoG" and "z-CoG" from the centre of gravity; when alfa is not 0 the
// principal axes "1" (the axis of I1) and "2" at their true angle on the target, 0.15 of the
// drawing box's width long, the arc from y to axis 1 and "alfa"; the characteristic points in
// use, filled light cyan, "CP j" beside. The arrows and axes stop short where the figure's
// bounds would cut them or their labels, and each label stands inside the bounds, clear of the
// lines and of the labels written before it.
void DrawCentroidAxesAndPoints(const shell::Program& p, platform::Canvas& c,
                               const figure::BuiltUpMapping& m, figure::BuiltUpLabels& labels,
                               const Points& pts);

// The figure steps of type 71 and 72 (global axes, parts, the centroid layer).
figure::BuiltUpFigure RectanglesFigure();
figure::BuiltUpFigure StripsFigure();

}  // namespace builtup
