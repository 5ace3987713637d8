// The figure dispatcher: draws the current type's figure into the figure box pic2 of its
// profile window, drawn to scale from the Figure record by the generic drawer the record
// names, or as the type's sketch, by one figure mode for all windows; a type whose row says so
// always through the built-up figure's own frame, or always as its sketch. The label
// figtoscale names the mode. Nothing here knows a type: the record and the row say it all.
#pragma once

#include <string>

#include "figure/builtupframe.h"
#include "figure/drawing.h"
#include "platform/canvas.h"
#include "shell/program.h"

namespace figure {

inline constexpr const char* kToScaleCaption = "Figure to Scale";
inline constexpr const char* kNotToScaleCaption = "Figure not to Scale";
// The side of the square scale that holds a to-scale figure, over its larger extent.
inline constexpr double kScaleFactor = 1.8;

// ---- What the record says about the dimension lines ---------------------------------------

// The rectangles drawer's dimension lines, as the Figure record's drawing describes them.
RectangleDimensions RectangleDimensionsOf(const shell::Figure& f);

// The two diameters of the circle types, as their computes leave them in ChosenSize (the
// inner one d - 2 t for the tubes, 0 for the solid bar).
struct Diameters {
  float d = 0;
  float di = 0;
};
Diameters CircleDiameters(const shell::Program& p);

// The larger extent that sets a to-scale figure's scale (the circles take the width).
double LargerExtent(const shell::Figure& f);

// ---- Drawing to scale -------------------------------------------------------------------------

// Draws the section with the drawer the Figure record names, at the offsets given, in the
// canvas's current scale. A record without a drawer draws nothing.
void DrawSection(const shell::Program& p, platform::Canvas& c, double dy, double dz);

// Gives the canvas a user scale of equal units across and down in which the square
// 0 <= x, y <= side lies centred in the frame (left, top, width, height, in the canvas's
// current units) and as large as the frame's shorter side allows. False (and no change) for a
// frame or side without extent.
bool FitSquare(platform::Canvas& c, double left, double top, double width, double height,
               double side);

// The to-scale figure of the record centred in the frame (in the canvas's current units): the
// square of 1.8 times the larger extent fitted to the frame, the section centred in it. False
// when the figure has no extent (nothing is drawn and the scale is left as it was).
bool DrawToScale(const shell::Program& p, platform::Canvas& c, double left, double top,
                 double width, double height);

// ---- The dispatcher and the figure mode -------------------------------------------------------

// Draws the current type's figure in its window, as the type's row says it is shown. A code
// without a type, a window that is not loaded or a window without a figure box is passed over:
// no window is created for it. The built-up types draw through the frames given.
// A figure that fails to draw, here or in ClearFigure, for every family and whatever the
// failure: its box is left blank with the mode's caption (the border and size the mode gives
// it), and the failure is let out, so that the step that tells an event's failures tells it
// once.
void DrawFigure(shell::Program& p, const BuiltUpFigures& builtUp = {});

// Clears the current type's figure box after a failed recalculation, its label naming the
// mode; a built-up figure draws what its refused steps show of the inputs (DrawBuiltUp).
void ClearFigure(shell::Program& p, const BuiltUpFigures& builtUp = {});

}  // namespace figure
