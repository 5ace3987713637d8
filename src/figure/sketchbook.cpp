/*
 * Builds outlines corner by corner, rounds them into polygons and paints them on a canvas in the
 * book's own units. The shape functions only return vertices; Fill and Stroke pass them through
 * Trace, and PolygonOp, which the arrowheads share, puts the polygon on the canvas. Dimensions,
 * axes and leaders are composed of Thin, Arrow and Text. Everything paints over what is already
 * there, so a hole comes after its outer shape and labels come last. The closing part reads a
 * recorded display list back and reports labels that collide with fills, lines, each other or the
 * picture's edge.
 */
#include "figure/sketchbook.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace figure {
namespace {

constexpr double kPi = std::numbers::pi;

V2 Sub(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
V2 Add(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
V2 Mul(V2 a, double k) { return {a.x * k, a.y * k}; }
double Len(V2 a) { return std::hypot(a.x, a.y); }
// A vector without length gives (0, 0) instead of a division by zero, so an arrow whose two points
// coincide shrinks to a point.
V2 Unit(V2 a) {
  double l = Len(a);
  return l > 0 ? V2{a.x / l, a.y / l} : V2{0, 0};
}

// Restores the drawing state of a canvas when a builder is done with it.
struct StateGuard {
  // Font, scale and current position are not saved here; Text puts the font back itself. The guard
  // holds a reference, so the canvas must outlive it.
  explicit StateGuard(platform::Canvas& c)
      : c(c), fill(c.fillStyle), fillColour(c.fillColour), style(c.drawStyle), width(c.drawWidth),
        fore(c.foreColour) {}
  ~StateGuard() {
    c.fillStyle = fill;
    c.fillColour = fillColour;
    c.drawStyle = style;
    c.drawWidth = width;
    c.foreColour = fore;
  }
  platform::Canvas& c;
  platform::FillStyle fill;
  uint32_t fillColour;
  platform::DrawStyle style;
  int16_t width;
  uint32_t fore;
};

}  // namespace

// Each rounded corner becomes an arc touching both its edges. A right-angled corner at (0, 0) with
// edges along +x and +y and r = 3 has half = 45 degrees and d = 3, so the tangent points are (3,
// 0) and (0, 3) and the centre is (3, 3).
std::vector<V2> Trace(const Outline& o, int arcSteps) {
  std::vector<V2> out;
  const std::size_t n = o.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Corner& pc = o[i];
    const Corner& ac = o[(i + n - 1) % n];
    const Corner& bc = o[(i + 1) % n];
    V2 p{pc.x, pc.y}, a{ac.x, ac.y}, b{bc.x, bc.y};
    if (pc.r <= 0 || n < 3) {
      out.push_back(p);
      continue;
    }
    V2 u1 = Unit(Sub(a, p)), u2 = Unit(Sub(b, p));
    // Rounding can push the dot product of two unit vectors just past 1, where acos would return
    // NaN.
    double cosT = std::clamp(u1.x * u2.x + u1.y * u2.y, -1.0, 1.0);
    double theta = std::acos(cosT);
    // Edges that fold back or run straight on have no usable tangent arc: tan(half) goes to zero
    // or grows without bound. The vertex stays as it is.
    if (theta < 1e-6 || theta > kPi - 1e-6) {
      out.push_back(p);
      continue;
    }
    double half = theta / 2;
    double d = pc.r / std::tan(half);
    // An edge shared by two rounded corners gives each at most half its length; beside a sharp
    // corner nearly the whole edge is free. With r = 8 at right angles on an edge of 10 rounded at
    // both ends, d drops from 8 to 5.
    double la = Len(Sub(a, p)) * (ac.r > 0 ? 0.5 : 0.999);
    double lb = Len(Sub(b, p)) * (bc.r > 0 ? 0.5 : 0.999);
    d = std::min({d, la, lb});
    // The radius is worked out again from the shortened d, so that the arc still touches both
    // edges.
    double r = d * std::tan(half);
    V2 t1 = Add(p, Mul(u1, d)), t2 = Add(p, Mul(u2, d));
    V2 centre = Add(p, Mul(Unit(Add(u1, u2)), r / std::sin(half)));
    double a1 = std::atan2(t1.y - centre.y, t1.x - centre.x);
    double a2 = std::atan2(t2.y - centre.y, t2.x - centre.x);
    // Brought into -pi to pi so that the arc takes the short way round: from 170 to -170 degrees
    // the difference of -340 becomes +20.
    double delta = a2 - a1;
    while (delta > kPi) delta -= 2 * kPi;
    while (delta < -kPi) delta += 2 * kPi;
    // Both tangent points are included, which makes arcSteps + 1 points a corner; arcSteps must be
    // at least 1, as it divides the angle.
    for (int k = 0; k <= arcSteps; ++k) {
      double ang = a1 + delta * k / arcSteps;
      out.push_back({centre.x + r * std::cos(ang), centre.y + r * std::sin(ang)});
    }
  }
  return out;
}

Outline Moved(const Outline& o, double dx, double dy) {
  Outline out = o;
  for (Corner& c : out) {
    c.x += dx;
    c.y += dy;
  }
  return out;
}

// Radii pass through unchanged, so they fit only maps that keep lengths. The vertex order is kept
// too, so a mirroring map reverses the sense of turning.
Outline Mapped(const Outline& o, const std::function<V2(V2)>& map) {
  Outline out;
  out.reserve(o.size());
  for (const Corner& c : o) {
    V2 p = map({c.x, c.y});
    out.push_back({p.x, p.y, c.r});
  }
  return out;
}

Outline MirroredX(const Outline& o, double axis) {
  Outline out(o.rbegin(), o.rend());
  // With the axis at 50, a vertex at 30 lands on 70; its radius travels with it.
  for (Corner& c : out) c.x = 2 * axis - c.x;
  return out;
}

// ---- Shapes ------------------------------------------------------------------------------

Outline RectShape(double left, double top, double w, double h, double r) {
  // A radius of half the height rounds the ends fully: with h = 10, r = 5 and a larger w, each end
  // becomes a half circle.
  return {{left, top, r}, {left + w, top, r}, {left + w, top + h, r}, {left, top + h, r}};
}

Outline IShape(double cx, double top, double b1, double b2, double h, double tw, double tf1,
               double tf2, double r, double toe) {
  const double bot = top + h;
  // Clockwise on the screen from the top left. The web needs tf1 + tf2 below h, or its vertices
  // would change places and the outline would cross itself.
  return {{cx - b1 / 2, top},
          {cx + b1 / 2, top},
          {cx + b1 / 2, top + tf1, toe},
          {cx + tw / 2, top + tf1, r},
          {cx + tw / 2, bot - tf2, r},
          {cx + b2 / 2, bot - tf2, toe},
          {cx + b2 / 2, bot},
          {cx - b2 / 2, bot},
          {cx - b2 / 2, bot - tf2, toe},
          {cx - tw / 2, bot - tf2, r},
          {cx - tw / 2, top + tf1, r},
          {cx - b1 / 2, top + tf1, toe}};
}

Outline TaperedIShape(double cx, double top, double b, double h, double tw, double tf,
                      double slope, double r, double toe) {
  // With b = 100, tw = 10, tf = 10 and slope = 0.14, run is 45, the tip is 10 - 3.5 = 6.5 thick
  // and the flange at the web 10 + 0.14 * 20 = 12.8. The tip keeps a thickness only while slope *
  // b / 4 is less than tf.
  const double bot = top + h;
  const double run = (b - tw) / 2;             // tip to web face
  const double tTip = tf - slope * b / 4;      // thickness at the tip
  const double tWeb = tf + slope * (run - b / 4);
  return {{cx - b / 2, top},
          {cx + b / 2, top},
          {cx + b / 2, top + tTip, toe},
          {cx + tw / 2, top + tWeb, r},
          {cx + tw / 2, bot - tWeb, r},
          {cx + b / 2, bot - tTip, toe},
          {cx + b / 2, bot},
          {cx - b / 2, bot},
          {cx - b / 2, bot - tTip, toe},
          {cx - tw / 2, bot - tWeb, r},
          {cx - tw / 2, top + tWeb, r},
          {cx - b / 2, top + tTip, toe}};
}

Outline ChannelShape(double left, double top, double b, double h, double tw, double tf, double r,
                     double toe, double slope) {
  const double bot = top + h;
  // The thickness is taken from the middle of the width: with b = 80, tw = 8, tf = 12 and slope =
  // 0.05 the tip is 10 and the root 13.6. Without a slope both equal tf.
  const double tTip = tf - slope * b / 2;
  const double tWeb = tf + slope * (b / 2 - tw);
  return {{left, top},
          {left + b, top},
          {left + b, top + tTip, toe},
          {left + tw, top + tWeb, r},
          {left + tw, bot - tWeb, r},
          {left + b, bot - tTip, toe},
          {left + b, bot},
          {left, bot}};
}

Outline AngleShape(double left, double top, double b, double h, double tw, double tf, double r,
                   double toe) {
  const double bot = top + h;
  // Only the inner corner of each leg's end takes the toe radius; the heel and the outer corners
  // stay sharp.
  return {{left, top},
          {left + tw, top, toe},
          {left + tw, bot - tf, r},
          {left + b, bot - tf, toe},
          {left + b, bot},
          {left, bot}};
}

Outline TShape(double cx, double top, double b, double h, double tw, double tf, double r) {
  const double bot = top + h;
  return {{cx - b / 2, top},      {cx + b / 2, top},      {cx + b / 2, top + tf},
          {cx + tw / 2, top + tf, r}, {cx + tw / 2, bot},     {cx - tw / 2, bot},
          {cx - tw / 2, top + tf, r}, {cx - b / 2, top + tf}};
}

Outline BulbFlatShape(double left, double top, double h, double tw, double c, double hb) {
  const double bot = top + h;
  // Heights and radii follow hb: for hb = 20 the bulb leaves the web 20 above the foot and reaches
  // its full width 9 above it. The radii asked for are 8, 10 and 4, which Trace may reduce on
  // short edges.
  return {{left, top},
          {left + tw, top},
          {left + tw, bot - hb, hb * 0.4},
          {left + tw + c, bot - hb * 0.45, hb * 0.5},
          {left + tw + c, bot, hb * 0.2},
          {left, bot}};
}

Outline TBulbShape(double cx, double top, double b, double h, double tw, double tf) {
  const double bot = top + h;
  // The flange is tf thick at the web and 0.7 tf at its tips, so tf = 10 falls to 7.
  return {{cx - tw / 2, top},
          {cx + tw / 2, top},
          {cx + tw / 2, bot - tf, tf * 0.5},
          {cx + b / 2, bot - tf * 0.7, tf * 0.5},
          {cx + b / 2, bot, tf * 0.45},
          {cx - b / 2, bot, tf * 0.45},
          {cx - b / 2, bot - tf * 0.7, tf * 0.5},
          {cx - tw / 2, bot - tf, tf * 0.5}};
}

Outline RailShape(double cx, double top, double b1, double b2, double h, double t) {
  const double bot = top + h;
  // Head and foot are fixed shares of the height: for h = 100 the head's sides end 22.4 below the
  // top, the web runs from 32.2 below the top to 22.4 above the bottom, and the foot's sides are
  // 7.2 high. The corner radii are plain units and do not grow with h.
  const double head = h * 0.28, foot = h * 0.16;
  return {{cx - b1 / 2, top, 3},
          {cx + b1 / 2, top, 3},
          {cx + b1 / 2, top + head * 0.8, 1.5},
          {cx + t / 2, top + head * 1.15, 5},
          {cx + t / 2, bot - foot * 1.4, 5},
          {cx + b2 / 2, bot - foot * 0.45, 1.5},
          {cx + b2 / 2, bot, 0.8},
          {cx - b2 / 2, bot, 0.8},
          {cx - b2 / 2, bot - foot * 0.45, 1.5},
          {cx - t / 2, bot - foot * 1.4, 5},
          {cx - t / 2, top + head * 1.15, 5},
          {cx - b1 / 2, top + head * 0.8, 1.5}};
}

Outline ColdCShape(double left, double top, double h, double b1, double b2, double t, double r) {
  const double bot = top + h;
  // The outer bends use r + t and the inner ones r about the same centre, which keeps the wall t
  // thick round the bend.
  return {{left + b1, top},
          {left, top, r + t},
          {left, bot, r + t},
          {left + b2, bot},
          {left + b2, bot - t},
          {left + t, bot - t, r},
          {left + t, top + t, r},
          {left + b1, top + t}};
}

Outline TroughShape(double left, double top, double a, double b, double h, double t) {
  const double bot = top + h;
  // With a = 30, h = 40 and t = 4, side is 50, dx 5 and inset 3. The inner face then runs 27
  // across in 36 down, parallel to the outer 30 in 40. h must not be zero.
  const double side = std::hypot(a, h);
  const double dx = t * side / h;      // horizontal width of a sloping wall of thickness t
  const double inset = t * a / h;      // the inner bottom corner's shift along the bottom
  return {{left, top},
          {left + a, bot},
          {left + a + b, bot},
          {left + 2 * a + b, top},
          {left + 2 * a + b - dx, top},
          {left + a + b - dx + inset, bot - t},
          {left + a + dx - inset, bot - t},
          {left + dx, top}};
}

// ---- Drawing -----------------------------------------------------------------------------

Book::Book(platform::Canvas& c, double widthUnits, double heightUnits, uint32_t colour,
           bool framed)
    : c_(c), w_(widthUnits), h_(heightUnits), colour_(colour) {
  // The scale comes first, since the ground and frame below are given in the book's units. It and
  // the settings after it stay on the canvas when the book is gone.
  c_.Scale(0, 0, widthUnits, heightUnits);
  c_.drawWidth = 1;
  c_.drawStyle = platform::DrawStyle::Solid;
  c_.fillStyle = platform::FillStyle::Transparent;
  c_.foreColour = colours::kBlack;
  if (framed) {
    c_.SetBackground(colours::kWhite);
    c_.FilledBox(0, 0, widthUnits, heightUnits, colours::kWhite);
    // Half a unit in from the border, so that the frame lies within the surface.
    c_.Box(0.5, 0.5, widthUnits - 0.5, heightUnits - 0.5, colours::kBlack);
  }
}

void Book::PolygonOp(const std::vector<V2>& pts, uint32_t line, bool filled, uint32_t fill,
                     bool edge) {
  StateGuard g(c_);
  std::vector<std::pair<double, double>> p;
  p.reserve(pts.size());
  for (V2 v : pts) p.emplace_back(v.x, v.y);
  c_.drawStyle = platform::DrawStyle::Solid;
  c_.drawWidth = 1;
  c_.fillStyle = filled ? platform::FillStyle::Solid : platform::FillStyle::Transparent;
  c_.fillColour = fill;
  // Without an edge the outline is drawn in the fill colour and merges with the piece.
  c_.Polygon(p, edge ? line : fill);
}

void Book::Fill(const Outline& o, uint32_t colour, bool edge) {
  PolygonOp(Trace(o), colours::kBlack, true, colour, edge);
}

void Book::FillRect(double x1, double y1, double x2, double y2, uint32_t colour) {
  // The corners may come in either order: x1 = 40 and x2 = 10 give left 10 and width 30.
  Fill(RectShape(std::min(x1, x2), std::min(y1, y2), std::fabs(x2 - x1), std::fabs(y2 - y1)),
       colour);
}

void Book::FillCircle(double cx, double cy, double r, uint32_t colour) {
  StateGuard g(c_);
  c_.drawStyle = platform::DrawStyle::Solid;
  c_.drawWidth = 1;
  c_.fillStyle = platform::FillStyle::Solid;
  c_.fillColour = colour;
  c_.Circle(cx, cy, r, colours::kBlack);
}

// The hole is white paint with a black edge, not an opening: it covers whatever was drawn there
// before, so anything meant to show inside must be drawn afterwards.
void Book::Hollow(const Outline& outer, const Outline& inner, uint32_t colour) {
  Fill(outer, colour);
  Fill(inner, colours::kWhite);
}

// r is the outer radius and t the wall, so r = 50 and t = 5 leave a white bore of 45; t has to
// stay below r.
void Book::Tube(double cx, double cy, double r, double t) {
  FillCircle(cx, cy, r, colour_);
  FillCircle(cx, cy, r - t, colours::kWhite);
}

void Book::Stroke(const Outline& o, uint32_t colour) {
  // Corners get four chords here, against the eight of a filled piece.
  PolygonOp(Trace(o, 4), colour, false, 0);
}

void Book::Thin(double x1, double y1, double x2, double y2, platform::DrawStyle style) {
  StateGuard g(c_);
  c_.drawStyle = style;
  c_.drawWidth = 1;
  c_.Line(x1, y1, x2, y2, colours::kBlack);
}

// Only the direction of from counts, not its distance, so callers may pass a point one unit away.
// With the default sizes, tip (100, 50) and from (0, 50) give the base corners (94, 52.2) and (94,
// 47.8).
void Book::Arrow(V2 tip, V2 from) {
  V2 u = Unit(Sub(tip, from));
  V2 n{-u.y, u.x};
  V2 base = Sub(tip, Mul(u, arrowLength));
  PolygonOp({tip, Add(base, Mul(n, arrowHalfWidth)), Sub(base, Mul(n, arrowHalfWidth))},
            colours::kBlack, true, colours::kBlack);
}

// Sums the cross products of neighbouring points. pa is twice the signed area, hence the division
// by 3a rather than 6a: a 2 x 2 square at the origin gives pa = 8 and px = 24, so x = 1.
// Overlapping pieces count twice, and no area at all gives (0, 0).
V2 Book::Centroid(const std::vector<Outline>& pieces) {
  double a = 0, sx = 0, sy = 0;
  for (const Outline& o : pieces) {
    // Each piece by its own area, whichever way its outline turns.
    double pa = 0, px = 0, py = 0;
    std::vector<V2> p = Trace(o);
    for (std::size_t i = 0; i < p.size(); ++i) {
      V2 u = p[i], v = p[(i + 1) % p.size()];
      double cr = u.x * v.y - v.x * u.y;
      pa += cr;
      px += (u.x + v.x) * cr;
      py += (u.y + v.y) * cr;
    }
    const double sign = pa < 0 ? -1 : 1;
    a += sign * pa;
    sx += sign * px;
    sy += sign * py;
  }
  return a != 0 ? V2{sx / (3 * a), sy / (3 * a)} : V2{0, 0};
}

void Book::Text(double x, double y, const std::string& text, Anchor anchor, double size) {
  StateGuard g(c_);
  const platform::Font keep = c_.font;
  // The size must be set before the text is measured below, or the anchor would be worked out for
  // the wrong font.
  if (size > 0) c_.font.size = static_cast<float>(size);
  const double w = TextW(text), h = TextH();
  // Starts from the centred position, and each anchor changes only the directions it names. A text
  // 20 wide and 10 high anchored Right at (100, 50) has its left at 80 and its top still at 45.
  double left = x - w / 2, top = y - h / 2;
  switch (anchor) {
    case Anchor::Centre: break;
    case Anchor::Left: left = x; break;
    case Anchor::Right: left = x - w; break;
    case Anchor::Top: top = y; break;
    case Anchor::Bottom: top = y - h; break;
    case Anchor::TopLeft: left = x; top = y; break;
    case Anchor::TopRight: left = x - w; top = y; break;
    case Anchor::BottomLeft: left = x; top = y - h; break;
    case Anchor::BottomRight: left = x - w; top = y - h; break;
  }
  c_.foreColour = colours::kBlack;
  c_.currentX = left;
  c_.currentY = top;
  c_.Print(text, false);
  // StateGuard does not cover the font, so it is put back here.
  c_.font = keep;
}

void Book::AxisY(double y, double x1, double x2, const std::string& name) {
  Thin(x2, y, x1, y, platform::DrawStyle::DashDot);
  Arrow({x1, y}, {x2, y});
  // The name hangs below the line, starting one unit in from the arrow's tip.
  Text(x1 + 1, y + gap, name, Anchor::TopLeft);
}

void Book::AxisZ(double x, double y1, double y2, const std::string& name) {
  Thin(x, y1, x, y2, platform::DrawStyle::DashDot);
  Arrow({x, y2}, {x, y1});
  // The name stands to the right of the arrowhead, clear of its half width, and ends one unit
  // above the tip.
  Text(x + arrowHalfWidth + gap, y2 - 1, name, Anchor::BottomLeft);
}

void Book::Axis(V2 from, V2 to, const std::string& name, Anchor nameAnchor) {
  Thin(from.x, from.y, to.x, to.y, platform::DrawStyle::DashDot);
  Arrow(to, from);
  const V2 u = Unit(Sub(to, from));
  // The name's anchor point lies 3 units past the tip in the axis's own direction.
  Text(to.x + u.x * 3, to.y + u.y * 3, name, nameAnchor);
}

void Book::DimH(double x1, double x2, double y, const std::string& name, Side side, double e1,
                double e2, double at) {
  // Extension lines start a gap away from the section and run 3 past the dimension line: an edge
  // at 40 and a line at y = 60 give 42 to 63, a line at y = 20 gives 38 to 17. They are drawn
  // before the swap below, while e1 still belongs to x1.
  if (e1 > kNoEdge) Ext(x1, e1 + (y > e1 ? gap : -gap), x1, y + (y > e1 ? 3 : -3));
  if (e2 > kNoEdge) Ext(x2, e2 + (y > e2 ? gap : -gap), x2, y + (y > e2 ? 3 : -3));
  if (x2 < x1) std::swap(x1, x2);
  // With the default arrows a span below 15 is tight: the line then runs 11 past each end, and the
  // arrowheads stand outside, pointing in.
  const bool tight = x2 - x1 < 2 * arrowLength + 3;
  const double out = tight ? arrowLength + 5 : 0;
  Thin(x1 - out, y, x2 + out, y);
  if (tight) {
    Arrow({x1, y}, {x1 - 1, y});
    Arrow({x2, y}, {x2 + 1, y});
  } else {
    Arrow({x1, y}, {x1 + 1, y});
    Arrow({x2, y}, {x2 - 1, y});
  }
  // After the swap x1 is the left end, so at counts from there; it has no effect for Left and
  // Right, where the name sits beyond an end.
  const double mid = x1 + (x2 - x1) * at;
  switch (side) {
    case Side::Above: Text(mid, y - gap - 0.5, name, Anchor::Bottom); break;
    case Side::Below: Text(mid, y + gap / 2, name, Anchor::Top); break;
    case Side::Left: Text(x1 - out - gap, y, name, Anchor::Right); break;
    case Side::Right: Text(x2 + out + gap, y, name, Anchor::Left); break;
  }
}

// DimH with the axes exchanged: e1 and e2 are x values, and the extension lines run across. The
// same limit decides whether the arrows go outside.
void Book::DimV(double y1, double y2, double x, const std::string& name, Side side, double e1,
                double e2, double at) {
  if (e1 > kNoEdge) Ext(e1 + (x > e1 ? gap : -gap), y1, x + (x > e1 ? 3 : -3), y1);
  if (e2 > kNoEdge) Ext(e2 + (x > e2 ? gap : -gap), y2, x + (x > e2 ? 3 : -3), y2);
  if (y2 < y1) std::swap(y1, y2);
  const bool tight = y2 - y1 < 2 * arrowLength + 3;
  const double out = tight ? arrowLength + 5 : 0;
  Thin(x, y1 - out, x, y2 + out);
  if (tight) {
    Arrow({x, y1}, {x, y1 - 1});
    Arrow({x, y2}, {x, y2 + 1});
  } else {
    Arrow({x, y1}, {x, y1 + 1});
    Arrow({x, y2}, {x, y2 - 1});
  }
  const double mid = y1 + (y2 - y1) * at;
  switch (side) {
    // Two units more than the gap, so that the name also clears the half width of the arrowheads.
    case Side::Left: Text(x - gap - 2, mid, name, Anchor::Right); break;
    case Side::Right: Text(x + gap + 2, mid, name, Anchor::Left); break;
    case Side::Above: Text(x, y1 - out - gap / 2, name, Anchor::Bottom); break;
    case Side::Below: Text(x, y2 + out + gap / 2, name, Anchor::Top); break;
  }
}

// Works along any direction, and so draws no extension lines and leaves the name's place to the
// caller. When a and b coincide there is no direction, and line and arrows shrink to a point.
void Book::Dim(V2 a, V2 b, const std::string& name, V2 nameAt) {
  V2 u = Unit(Sub(b, a));
  const bool tight = Len(Sub(b, a)) < 2 * arrowLength + 3;
  if (tight) {
    V2 a0 = Sub(a, Mul(u, arrowLength + 5)), b0 = Add(b, Mul(u, arrowLength + 5));
    Thin(a0.x, a0.y, b0.x, b0.y);
    Arrow(a, Sub(a, u));
    Arrow(b, Add(b, u));
  } else {
    Thin(a.x, a.y, b.x, b.y);
    Arrow(a, b);
    Arrow(b, a);
  }
  Text(nameAt.x, nameAt.y, name, Anchor::Centre);
}

void Book::AngleMark(V2 centre, double r, double a0, double a1, const std::string& name) {
  {
    StateGuard g(c_);
    c_.drawStyle = platform::DrawStyle::Solid;
    c_.drawWidth = 1;
    // The smaller angle is passed first, so the arc is the same whichever way round the caller
    // gives the two directions.
    c_.Arc(centre.x, centre.y, r, colours::kBlack, std::min(a0, a1), std::max(a0, a1));
  }
  const double mid = (a0 + a1) / 2;
  const double rr = r + TextH() * 0.6;
  // The sine is subtracted because y grows downwards while the angles turn counter-clockwise. From
  // 0 to pi / 2 with r = 20 and a text height of 10, rr is 26 and the name lies 18.4 right of and
  // 18.4 above the centre.
  Text(centre.x + rr * std::cos(mid), centre.y - rr * std::sin(mid), name, Anchor::Centre);
}

void Book::Ext(double x1, double y1, double x2, double y2) { Thin(x1, y1, x2, y2); }

void Book::Leader(V2 at, V2 textAt, const std::string& text, Anchor anchor) {
  Thin(at.x, at.y, textAt.x, textAt.y);
  Arrow(at, textAt);
  // The anchor should let the text run away from the line, for example Left when the text lies to
  // the right of the point.
  Text(textAt.x, textAt.y, text, anchor);
}

void Book::PointMark(V2 at, V2 mark, const std::string& number) {
  const double r = 6.5;
  V2 u = Unit(Sub(at, mark));
  // The line stops at the circle's rim: from (0, 0) to a mark at (0, 30) it ends at (0, 23.5).
  V2 edge = Add(mark, Mul(u, r));
  Thin(at.x, at.y, edge.x, edge.y);
  Dot(at.x, at.y, 1.6);
  {
    StateGuard g(c_);
    c_.fillStyle = platform::FillStyle::Solid;
    c_.fillColour = colours::kWhite;
    c_.drawStyle = platform::DrawStyle::Solid;
    c_.drawWidth = 1;
    c_.Circle(mark.x, mark.y, r, colours::kBlack);
  }
  // Printed after the circle, whose white fill would otherwise cover the number.
  Text(mark.x + 0.3, mark.y, number, Anchor::Centre);
}

void Book::Dot(double x, double y, double r) { FillCircle(x, y, r, colours::kBlack); }

}  // namespace figure

// ---- label check ---------------------------------------------------------------------------

namespace figure {
namespace {

// The comparisons below take x1 and y1 as the smaller values.
struct Rect {
  double x1, y1, x2, y2;
};

// The box a text's glyphs cover, in twips: the line height less its leading above and the
// descent below the baseline for texts without descenders.
Rect GlyphBox(const platform::DrawOp& op) {
  const double w = platform::DefaultMetrics().Width(op.font, op.text) * 20;
  // Twenty twips make a point: at 8 points em is 160, and the box reaches from y + 32 to y + 176.
  const double em = op.font.size * 20;
  const double x = op.pts[0].x, y = op.pts[0].y;
  return {x + 8, y + em * 0.2, x + w - 8, y + em * 1.1};
}

// Tells whether an operation's fill covers the point. Unfilled shapes and kinds other than box,
// circle and polygon cover nothing.
bool Inside(const platform::DrawOp& op, platform::Pt p) {
  using K = platform::DrawOp::Kind;
  if (!op.filled) return false;
  switch (op.kind) {
    case K::Box:
      return p.x >= std::min(op.pts[0].x, op.pts[1].x) && p.x <= std::max(op.pts[0].x, op.pts[1].x) &&
             p.y >= std::min(op.pts[0].y, op.pts[1].y) && p.y <= std::max(op.pts[0].y, op.pts[1].y);
    case K::Circle:
      return std::hypot(p.x - op.pts[0].x, p.y - op.pts[0].y) <= op.radius;
    case K::Polygon: {
      bool in = false;
      const auto& v = op.pts;
      // Each edge that crosses the point's height to its right flips the answer, so an odd count
      // means inside. Level edges fail the first test, which also keeps the division from being by
      // zero.
      for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        if ((v[i].y > p.y) != (v[j].y > p.y) &&
            p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
          in = !in;
      }
      return in;
    }
    default: return false;
  }
}

bool SegmentHitsRect(platform::Pt a, platform::Pt b, const Rect& r) {
  // Sampled: fine enough for lines against glyph boxes of a few pixels.
  const int n = 64;
  // Tests 65 points with both ends included, so a line of 6400 twips is checked every 100. Points
  // on the box's border do not count.
  for (int i = 0; i <= n; ++i) {
    const double x = a.x + (b.x - a.x) * i / n, y = a.y + (b.y - a.y) * i / n;
    if (x > r.x1 && x < r.x2 && y > r.y1 && y < r.y2) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> LabelProblems(const platform::DisplayList& list, bool withLines) {
  std::vector<std::string> out;
  std::vector<std::pair<std::size_t, Rect>> texts;
  // The index is kept with the box because it gives the place in the painting order, which the
  // fill check needs.
  for (std::size_t i = 0; i < list.ops.size(); ++i)
    if (list.ops[i].kind == platform::DrawOp::Text) texts.emplace_back(i, GlyphBox(list.ops[i]));
  for (const auto& [i, r] : texts) {
    const std::string& t = list.ops[i].text;
    if (r.x1 < 0 || r.y1 < 0 || r.x2 > list.widthTwips || r.y2 > list.heightTwips)
      out.push_back("\"" + t + "\" leaves the picture");
    bool onFill = false;
    for (int sx = 0; sx <= 5 && !onFill; ++sx) {
      for (int sy = 0; sy <= 3 && !onFill; ++sy) {
        platform::Pt p{r.x1 + (r.x2 - r.x1) * sx / 5, r.y1 + (r.y2 - r.y1) * sy / 3};
        uint32_t colour = list.background;
        // Only what was painted before the text counts, and the last piece covering the point
        // wins. A white bore over a coloured tube therefore clears the point, while a background
        // other than white counts as a fill.
        for (std::size_t k = 0; k < i; ++k)
          if (Inside(list.ops[k], p)) colour = list.ops[k].fillColour;
        if (colour != colours::kWhite) onFill = true;
      }
    }
    if (onFill) out.push_back("\"" + t + "\" lies on a filled piece");
    if (withLines) {
      // Lines drawn after the text count as well as earlier ones. Arrowheads are polygons and are
      // not tested here, and the break limits each text to one such report.
      for (const platform::DrawOp& op : list.ops) {
        if (op.kind == platform::DrawOp::Line && SegmentHitsRect(op.pts[0], op.pts[1], r)) {
          out.push_back("\"" + t + "\" is crossed by a line");
          break;
        }
      }
    }
  }
  for (std::size_t a = 0; a < texts.size(); ++a) {
    // Starting at a + 1 reports each pair once; boxes that merely touch do not overlap.
    for (std::size_t b = a + 1; b < texts.size(); ++b) {
      const Rect &p = texts[a].second, &q = texts[b].second;
      if (p.x1 < q.x2 && q.x1 < p.x2 && p.y1 < q.y2 && q.y1 < p.y2)
        out.push_back("\"" + list.ops[texts[a].first].text + "\" overlaps \"" +
                      list.ops[texts[b].first].text + "\"");
    }
  }
  return out;
}

}  // namespace figure
