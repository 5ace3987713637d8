// The figure dispatcher: draws the current type's figure into the figure box pic2 of its
// profile window, drawn to scale from the Figure record by one of the generic drawers, or as
// the type's sketch, by one figure mode for all windows; the built-up types always to scale
// through their own frame, the oval always as its sketch. The label figtoscale names the mode.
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

// The drawer of each type (its to-scale figure; the oval's is its sketch).
enum class Drawer {
  None,               // a code that is no profile type
  Outline,
  OutlineAndPlate,
  ReinforcedOutline,
  Rectangles,
  Circles,
  BuiltUp,            // 71 to 73: their own frame, in either mode
  Sketch,             // 151: always its sketch on screen
};
Drawer DrawerOf(const shell::Program& p, int code);
const char* DrawerName(Drawer d);

// ---- What the types choose for their dimension lines ----------------------------------------

// The outline drawer's width label: "b2" for type 24, for type 42 "b2" when b1 < b2 and "b1"
// otherwise, "b" for every other type.
std::string OutlineWidthLabel(const shell::Program& p, int code);

// The rectangles drawer's width label by type (empty: none is printed).
std::string RectangleWidthLabel(const shell::Program& p, int code);

// The rectangles drawer's dimension lines for the current Figure record and the type.
RectangleDimensions RectangleDimensionsOf(const shell::Program& p, int code);

// The two diameters of the circle types, as their computes leave them in ChosenSize (the
// inner one d - 2 t for the tubes, 0 for the solid bar).
struct Diameters {
  float d = 0;
  float di = 0;
};
Diameters CircleDiameters(const shell::Program& p);

// The larger extent that sets a to-scale figure's scale (the circle types take the width).
double LargerExtent(const shell::Figure& f, int code);

// ---- Drawing to scale -------------------------------------------------------------------------

// Draws the type's section with its drawer at the offsets given, in the canvas's current scale.
// Types without a to-scale drawer draw nothing.
void DrawSection(const shell::Program& p, platform::Canvas& c, int code, double dy, double dz);

// Gives the canvas a user scale of equal units across and down in which the square
// 0 <= x, y <= side lies centred in the frame (left, top, width, height, in the canvas's
// current units) and as large as the frame's shorter side allows. False (and no change) for a
// frame or side without extent.
bool FitSquare(platform::Canvas& c, double left, double top, double width, double height,
               double side);

// The to-scale figure of the type centred in the frame (in the canvas's current units): the
// square of 1.8 times the larger extent fitted to the frame, the section centred in it. False
// when the figure has no extent (nothing is drawn and the scale is left as it was).
bool DrawToScale(const shell::Program& p, platform::Canvas& c, int code, double left, double top,
                 double width, double height);

// ---- The dispatcher and the figure mode -------------------------------------------------------

// Draws the current type's figure in its window. A code without a type, a window that is not
// loaded or a window without a figure box is passed over: no window is created for it. The
// built-up types draw through the frames given.
void DrawFigure(shell::Program& p, const BuiltUpFigures& builtUp = {});

// Clears the current type's figure box (after a failed recalculation); a built-up figure
// draws what its refused steps show of the inputs (DrawBuiltUp).
void ClearFigure(shell::Program& p, const BuiltUpFigures& builtUp = {});

// Sets the figure mode (0 to scale, any other value not to scale) and redraws the current
// type's figure: the Figure menu's two items.
void SetFigureMode(shell::Program& p, int notToScale);

// A click on a figure box: 0 becomes 1, any other value 0, then the redraw.
void ToggleFigureMode(shell::Program& p);

}  // namespace figure
