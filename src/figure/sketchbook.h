// The sketch book: the small builders every sketch picture and every type-button picture is
// drawn with. Shapes are outlines (vertices with the radius that rounds each corner) in the
// picture's own units, y growing downwards; a Book draws them, filled in the section's colour
// with a black edge, together with the centroid axes, dimension lines, leader labels, point
// marks and notes, onto a platform canvas.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace figure {

struct V2 {
  double x = 0, y = 0;
};

// A vertex of an outline and the radius of the arc that rounds it (0: a sharp corner).
struct Corner {
  double x = 0, y = 0, r = 0;
};
using Outline = std::vector<Corner>;

// The polygon of an outline, each rounded corner replaced by its tangent arc. A radius too
// large for the edges beside it is reduced so that two roundings never overlap.
std::vector<V2> Trace(const Outline& outline, int arcSteps = 8);

// An outline moved by (dx, dy), or with every point passed through a map (mirroring, turning).
Outline Moved(const Outline& o, double dx, double dy);
Outline Mapped(const Outline& o, const std::function<V2(V2)>& map);
// Mirrored about the vertical line x = axis (the vertex order is reversed, so that the
// outline keeps its sense of turning).
Outline MirroredX(const Outline& o, double axis);

// ---- Shapes ------------------------------------------------------------------------------
// Each returns the outline of one piece in the given units; (cx, top) is the middle of the
// top edge, (left, top) the top-left corner of the bounding box.

Outline RectShape(double left, double top, double w, double h, double r = 0);
// I section: top flange b1 x tf1, bottom flange b2 x tf2, web tw, root fillets r and toe
// roundings toe at the flange tips.
Outline IShape(double cx, double top, double b1, double b2, double h, double tw, double tf1,
               double tf2, double r = 0, double toe = 0);
// I section whose inner flange faces slope: tf is the flange thickness at b/4 from the tip,
// slope the fall of the inner face per unit of width.
Outline TaperedIShape(double cx, double top, double b, double h, double tw, double tf,
                      double slope, double r, double toe);
// Channel, web on the left, flanges to the right; with a slope the inner flange faces fall
// towards the tips and tf is the thickness at b/2 from the back of the web.
Outline ChannelShape(double left, double top, double b, double h, double tw, double tf, double r,
                     double toe = 0, double slope = 0);
// Angle with its heel at the bottom left: a leg tw thick going up h, a leg tf thick going
// right b, root radius r and toe radius toe.
Outline AngleShape(double left, double top, double b, double h, double tw, double tf, double r,
                   double toe);
// T section, flange on top.
Outline TShape(double cx, double top, double b, double h, double tw, double tf, double r = 0);
// Bulb flat: a web tw wide going down h with the bulb (c beyond the web, bulb height hb) on
// the right at its foot.
Outline BulbFlatShape(double left, double top, double h, double tw, double c, double hb);
// Web with a bulb flange at its foot (T-bulb): flange b x tf, rounded below.
Outline TBulbShape(double cx, double top, double b, double h, double tw, double tf);
// Rail: head b1 wide, foot b2 wide, height h, web t.
Outline RailShape(double cx, double top, double b1, double b2, double h, double t);
// Cold-formed C: web on the left h high, top leg b1, bottom leg b2, thickness t, inner
// corner radius r.
Outline ColdCShape(double left, double top, double h, double b1, double b2, double t, double r);
// Trapezoidal trough hanging from its top edge: top opening b + 2a, bottom b, height h, wall t.
Outline TroughShape(double left, double top, double a, double b, double h, double t);

// ---- Drawing -----------------------------------------------------------------------------

enum class Side { Above, Below, Left, Right };
enum class Anchor { Centre, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

class Book {
 public:
  // Sets the canvas's user scale to widthUnits x heightUnits (y downwards) over its whole
  // surface. A framed book paints a white ground and a thin black frame of its own.
  Book(platform::Canvas& c, double widthUnits, double heightUnits, uint32_t colour,
       bool framed = true);

  platform::Canvas& canvas() { return c_; }
  uint32_t colour() const { return colour_; }
  double width() const { return w_; }
  double height() const { return h_; }
  // Sizes of the marks, in the book's units.
  double arrowLength = 6;
  double arrowHalfWidth = 2.2;
  double gap = 2;  // between a line and its label

  // Sections: filled pieces with a black edge (line false: no edge, a plain filled piece).
  void Fill(const Outline& o, uint32_t colour, bool edge = true);
  void Fill(const Outline& o) { Fill(o, colour_); }
  void FillRect(double x1, double y1, double x2, double y2, uint32_t colour);
  void FillRect(double x1, double y1, double x2, double y2) { FillRect(x1, y1, x2, y2, colour_); }
  void FillCircle(double cx, double cy, double r, uint32_t colour);
  // A hollow piece: the outer outline filled, the inner one painted white over it.
  void Hollow(const Outline& outer, const Outline& inner, uint32_t colour);
  void Hollow(const Outline& outer, const Outline& inner) { Hollow(outer, inner, colour_); }
  void Tube(double cx, double cy, double r, double t);
  // Outline only (line drawings of the button pictures).
  void Stroke(const Outline& o, uint32_t colour = 0);

  // Centroid axes, dash-dotted, each with an arrowhead and its name: the y axis at height
  // y from x1 to x2 pointing left, the z axis at x from y1 to y2 pointing down. Axis() draws
  // any other axis from 'from' to 'to', arrowhead and name at 'to'.
  void AxisY(double y, double x1, double x2, const std::string& name = "y");
  void AxisZ(double x, double y1, double y2, const std::string& name = "z");
  void Axis(V2 from, V2 to, const std::string& name, Anchor nameAnchor);

  // Dimension lines with arrowheads and the dimension's name. DimH measures from x1 to x2 on
  // the line at height y; DimV from y1 to y2 on the line at x; Dim from a to b on the line
  // through them. The name sits on the given side of the line (Left or Right of a horizontal
  // line, Above or Below a vertical one: beyond that end). A span too short for its arrows
  // gets them outside, pointing in.
  // e1, e2 (when given) are where the section's edges lie across the line (their y for DimH,
  // their x for DimV): thin extension lines join them to the dimension line. at places the
  // name along the line (0 at the first end, 1 at the second) when it sits beside the line.
  static constexpr double kNoEdge = -1e9;
  void DimH(double x1, double x2, double y, const std::string& name, Side side = Side::Above,
            double e1 = kNoEdge, double e2 = kNoEdge, double at = 0.5);
  void DimV(double y1, double y2, double x, const std::string& name, Side side = Side::Left,
            double e1 = kNoEdge, double e2 = kNoEdge, double at = 0.5);
  void Dim(V2 a, V2 b, const std::string& name, V2 nameAt);
  // An angle between two directions at centre (screen angles in radians, counter-clockwise
  // from the positive x axis), drawn as an arc with the angle's name beyond its middle.
  void AngleMark(V2 centre, double r, double a0, double a1, const std::string& name);
  // Thin extension line from the section to a dimension line.
  void Ext(double x1, double y1, double x2, double y2);

  // A leader: a thin line from a point of the section (with an arrowhead there) to its
  // text. A radius leader is the same with the arrowhead on the arc.
  void Leader(V2 at, V2 textAt, const std::string& text, Anchor anchor);
  // A numbered point: a leader from the part to its number in a small circle.
  void PointMark(V2 at, V2 mark, const std::string& number);
  // A mark on the section (shear centre, centroid): a small filled dot.
  void Dot(double x, double y, double r = 2.2);
  // Text placed by its anchor point, in the canvas's font or at the given size in points.
  void Text(double x, double y, const std::string& text, Anchor anchor = Anchor::Centre,
            double size = 0);
  // An arrowhead with its tip at 'tip', pointing away from 'from'.
  void Arrow(V2 tip, V2 from);
  // A thin line.
  void Thin(double x1, double y1, double x2, double y2,
            platform::DrawStyle style = platform::DrawStyle::Solid);

  double TextW(const std::string& t) const { return c_.TextWidth(t); }
  double TextH() const { return c_.TextHeight("Xg"); }

  // The centroid of pieces filled with Fill (outlines, no holes).
  static V2 Centroid(const std::vector<Outline>& pieces);

 private:
  void PolygonOp(const std::vector<V2>& pts, uint32_t line, bool filled, uint32_t fill,
                 bool edge = true);

  platform::Canvas& c_;
  double w_, h_;
  uint32_t colour_;
};

// Problems with the labels of a drawn picture, one line each: a text lying on a filled piece
// (anything painted other than white), two texts overlapping, a text leaving the surface,
// and, when withLines, a line crossing a text.
std::vector<std::string> LabelProblems(const platform::DisplayList& list, bool withLines = false);

// Colours of the section families: the colours of the main window's group labels.
namespace colours {
inline constexpr uint32_t kDatabase = platform::RGB(128, 128, 255);   // blue
inline constexpr uint32_t kSolid = platform::RGB(192, 192, 0);        // olive
inline constexpr uint32_t kGeneral = platform::RGB(255, 255, 128);    // yellow
inline constexpr uint32_t kStiffened = platform::RGB(255, 128, 0);    // orange
inline constexpr uint32_t kReinforcement = platform::RGB(255, 0, 0);  // red
inline constexpr uint32_t kBritish = platform::RGB(255, 0, 128);      // magenta
inline constexpr uint32_t kOld = platform::RGB(0, 255, 0);            // green
inline constexpr uint32_t kBuiltUp = platform::RGB(0, 255, 255);      // cyan
inline constexpr uint32_t kWhite = platform::RGB(255, 255, 255);
inline constexpr uint32_t kBlack = platform::RGB(0, 0, 0);
}  // namespace colours

}  // namespace figure
