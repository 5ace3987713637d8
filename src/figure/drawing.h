// The generic section drawers and the pieces they share: the drawing target with its offsets,
// the tick size, the centroid axes with their arrowheads, the width and height dimension lines
// with their labels.
//
// A drawer draws one section from the Figure record into any canvas (a window's figure box or
// the printer) whose scale runs in figure units with its vertical axis pointing down. It adds
// the two offsets to every figure point, sets the font size to 11 and neither clears the canvas
// nor sets its scale, colour, draw width or fill. A point index past the last row of the
// record ends the drawing there: what was drawn stays, nothing more is drawn, nothing fails.
#pragma once

#include <string>

#include "platform/canvas.h"
#include "shell/records.h"

namespace figure {

inline constexpr int kLastRow = shell::kFigureRows - 1;  // 80
inline constexpr float kLabelFontSize = 11;

// True when row k of Figure.Outline exists.
constexpr bool HasRow(int k) { return k >= 0 && k <= kLastRow; }

// The length of the extension lines and the size of the arrowheads: a tenth of the larger
// extent (equal extents take the height, which is the same number).
double TickSize(double width, double height);

// Where a drawer draws: the canvas and the offsets at which figure point (0, 0) lies. Figure
// point (y, z) is drawn at (dy + y, dz + z) in the canvas's scale.
class Target {
 public:
  Target(platform::Canvas& canvas, double dy, double dz) : c_(canvas), dy_(dy), dz_(dz) {}

  platform::Canvas& canvas() const { return c_; }
  double dy() const { return dy_; }
  double dz() const { return dz_; }

  // A line in the canvas's colour and draw width.
  void Line(double y1, double z1, double y2, double z2) const;
  // A rectangle outline between two opposite corners (filled only where the canvas's fill
  // style asks for it).
  void Box(double y1, double z1, double y2, double z2) const;
  void Circle(double y, double z, double r) const;
  // Sets the current position to (y, z) and prints the text there with its top-left corner at
  // that point; an empty text only sets the position.
  void Label(double y, double z, const std::string& text) const;
  // Text metrics in figure units, in the canvas's current font.
  double TextWidth(const std::string& text) const;
  double TextHeight() const;

 private:
  platform::Canvas& c_;
  double dy_, dz_;
};

// Joins rows first to last of Figure.Outline, each to the next (no closing line). False when
// a row past the record's end was reached: the caller's drawing ends there.
bool Polyline(const shell::Figure& f, const Target& t, int first, int last);
// Rectangle outlines between rows first + 2k and first + 2k + 1, k = 0 to count - 1. False as
// for Polyline.
bool Boxes(const shell::Figure& f, const Target& t, int first, int count);

// Sets the labels' font size.
void SetLabelFont(platform::Canvas& canvas);

// The two centroid axes from (cy, cz): the vertical one down to (cy, zEnd) with its arrowhead
// and "Z" at (cy - t, zEnd), the horizontal one left to (yEnd, cz) with its arrowhead and "Y" at
// (yEnd - t, cz). Each arrowhead leg reaches t/2 back along the axis and t/2 across it.
void CentroidAxes(const Target& t, double cy, double cz, double zEnd, double yEnd, double tick);

// The width dimension above a section of height h: extension lines at y1 and y2 from -0.1 h up
// to -0.1 h - tick, the dimension line at -0.15 h without arrowheads, and the label centred
// on labelCentre with the width of "b", its top 1.1 text heights above the line. An empty
// label sets the position only.
void WidthDimension(const Target& t, double y1, double y2, double h, double tick,
                    double labelCentre, const std::string& label);

// The height dimension to the right of a section: extension lines at z1 and z2 from x to
// x + tick (the one at z2 first when lowerFirst), the dimension line at x + tick/2 from z1 to
// z2, and the label beside it, its top half a text height above zc.
struct HeightDimension {
  double x = 0;
  double z1 = 0;
  double z2 = 0;
  double zc = 0;
  bool lowerFirst = false;
  std::string label = "h";
};
void DrawHeightDimension(const Target& t, const HeightDimension& d, double tick);

// ---- The five generic drawers ---------------------------------------------------------------
// Each takes its dimension lines' labels, and what they span where the drawer leaves that to
// the section, from the record's Drawing.

// Outline polygon (rows 1 to PointCount, each joined to the next, not closed by the drawer),
// inner contour (rows 51 to InnerEnd), axes, width dimension over the whole width, height
// dimension over the whole height.
void DrawOutline(const shell::Figure& f, const Target& t);

// Stiffener outline (rows 1 to n), the plate as one rectangle between rows n + 1 and n + 2,
// axes, width dimension over the plate, height dimension from the plate's underside (row
// n + 2) down.
void DrawOutlineAndPlate(const shell::Figure& f, const Target& t);

// Outline of a rolled base profile (rows 1 to n), InnerEnd reinforcement rectangles (rows
// n + 2k - 1 and n + 2k), axes, the base profile's flange width (Drawing.CentredWidth)
// centred on the vertical axis, and its height (Drawing.HeightTo) from the top.
void DrawReinforcedOutline(const shell::Figure& f, const Target& t);

// What the rectangles drawer's dimension lines span and how they are labelled, as the
// record's Drawing says (RectangleDimensionsOf in figure.h).
struct RectangleDimensions {
  double y1 = 0;             // ends of the width dimension
  double y2 = 0;
  double labelCentre = 0;    // the width label is centred here
  std::string widthLabel;    // empty: no label is printed
  HeightDimension height;
};

// Rectangles 1 to RectCount (rows 2i - 1 and 2i), axes, the dimensions given.
void DrawRectangles(const shell::Figure& f, const Target& t, const RectangleDimensions& d);

// Two concentric circles of diameters d and di centred on (d/2, d/2), axes (the horizontal one
// 0.6 H left of the centroid), height dimension; no width dimension.
void DrawCircles(const shell::Figure& f, const Target& t, float d, float di);

}  // namespace figure
