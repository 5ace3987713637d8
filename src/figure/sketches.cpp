/*
 * Draws dimensioned sketches of profile cross-sections and finds them by name. One table joins a
 * name to a pixel size, a colour, the texts written and a draw function; such a function fills an
 * outline on a Book and then adds dimensions, leaders, numbered points and axes. Lengths are book
 * pixels and y runs downwards, so a section's top has the smaller value. The table is built on
 * first use and must stay unchanged, because the name index points into it. Painting turns a type
 * row into a sketch name, sizes and clears the canvas, then draws directly or through a cache of
 * finished canvases.
 */
#include "figure/sketches.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <unordered_map>
#include <vector>

#include "figure/sketchbook.h"
#include "shell/program.h"

namespace figure {
namespace {

using namespace colours;
// Angles are given in degrees by the callers and turned into radians with this.
constexpr double kPi = std::numbers::pi;

// ---- I sections ----------------------------------------------------------------------------

struct IFig {
  // The order matters, because Sym and the braced initialisers fill these fields by position. cx
  // is the middle of the web and top the upper edge; b1 and tf1 belong to the top flange, b2 and
  // tf2 to the bottom one, and h includes both flanges.
  double cx, top, b1, b2, h, tw, tf1, tf2;
  double r = 0;        // root fillets
  // Changes only how DrawI fills the section; the measures and the centroid stay the same. The
  // fillet radius has no effect when this is set.
  bool plates = false; // welded from three plates
  uint32_t colour = 0; // 0: the book's colour
  // Derived from top on each call, as the edges below are from cx, so a caller may move the figure
  // by changing top alone. Reinforced relies on this when it centres the finished section.
  double bot() const { return top + h; }
  double left1() const { return cx - b1 / 2; }
  double right1() const { return cx + b1 / 2; }
  double left2() const { return cx - b2 / 2; }
  double right2() const { return cx + b2 / 2; }
  double left() const { return std::min(left1(), left2()); }
  double right() const { return std::max(right1(), right2()); }
  Outline outline() const { return IShape(cx, top, b1, b2, h, tw, tf1, tf2, r); }
  // Area-weighted mean height of two flanges and a web, with the root fillets left out. For b1 =
  // 110, tf1 = 14, b2 = 66, tf2 = 12, h = 124 and tw = 10 the areas are 1540, 792 and 980, and the
  // result is top + 50.1. It divides by the total area, so the measures must not all be zero.
  double zc() const {  // centroid height
    const double hw = h - tf1 - tf2;
    const double a1 = b1 * tf1, a2 = b2 * tf2, aw = tw * hw;
    return top + (a1 * tf1 / 2 + aw * (tf1 + hw / 2) + a2 * (h - tf2 / 2)) / (a1 + a2 + aw);
  }
  // Splits the distance d between the flanges' middle lines in the ratio of their stiffnesses
  // about the z axis. t·b³ is twelve times that stiffness, and the factor cancels; the web's share
  // is neglected. With the measures used for zc above, d = 111 and the result is top + 24.3, drawn
  // towards the wider flange. Equal flanges give the middle of d.
  double zs() const {  // shear centre height
    const double i1 = tf1 * b1 * b1 * b1, i2 = tf2 * b2 * b2 * b2;
    const double d = h - tf1 / 2 - tf2 / 2;
    return top + tf1 / 2 + d * i2 / (i1 + i2);
  }
};

// Gives both flanges the same width and thickness. The plates flag and the colour keep their
// defaults, so a caller who wants plates sets the flag afterwards.
IFig Sym(double cx, double top, double b, double h, double tw, double tf, double r = 0) {
  return {cx, top, b, b, h, tw, tf, tf, r};
}

// Paints the bare section without names. Callers do this before IDims, so that dimension lines and
// axes lie over the fill.
void DrawI(Book& k, const IFig& g) {
  // Zero means not set, so a colour whose value is 0 cannot be chosen through the figure.
  const uint32_t c = g.colour ? g.colour : k.colour();
  if (g.plates) {
    k.FillRect(g.left1(), g.top, g.right1(), g.top + g.tf1, c);
    // The web runs only between the inner flange faces, so the three rectangles meet edge to edge
    // without overlapping.
    k.FillRect(g.cx - g.tw / 2, g.top + g.tf1, g.cx + g.tw / 2, g.bot() - g.tf2, c);
    k.FillRect(g.left2(), g.bot() - g.tf2, g.right2(), g.bot(), c);
  } else {
    k.Fill(g.outline(), c);
  }
}

// The names an I sketch writes; an empty name leaves its dimension out.
struct INames {
  std::string b1 = "b", b2, h = "h", tw = "tw", tf1 = "tf", tf2, r;
  double twY = 0;       // height of the tw dimension (0: under the top flange)
  double hX = 0;        // x of the h dimension (0: beside the wider flange)
  double bY = 0;        // height of the top width dimension (0: above the section)
  double zEnd = 0;      // lower end of the z axis (0: below the section)
  double zc = 0;        // height of the y axis (0: the I's own centroid)
};

double Mid(double a, double b) { return (a + b) / 2; }

// Root fillet arc's middle at the lower-left corner between web and bottom flange.
V2 LowerLeftRoot(const IFig& g) {
  // The arc's centre lies r from both faces, and the middle of a quarter arc lies r·√½ back from
  // the centre towards each of them. What remains is r·(1 − √½), about 0.29 r; for r = 9 the point
  // is 2.6 off the web and 2.6 above the flange. The same step places the leaders of the other
  // rounded shapes.
  const double q = g.r * (1 - std::sqrt(0.5));
  return {g.cx - g.tw / 2 - q, g.bot() - g.tf2 - q};
}

// Writes the dimensions that have a name and then draws the axes, whatever the names are. It fills
// nothing, and it resolves the zero defaults only locally: n keeps its zeros, so a caller that
// needs the resulting positions must work them out again, as UnequalI does for h.
void IDims(Book& k, const IFig& g, const INames& n) {
  const double bY = n.bY ? n.bY : g.top - 14;
  if (!n.b1.empty()) k.DimH(g.left1(), g.right1(), bY, n.b1, Side::Above, g.top, g.top);
  if (!n.b2.empty())
    k.DimH(g.left2(), g.right2(), g.bot() + 14, n.b2, Side::Below, g.bot(), g.bot(), 0.28);
  // Measured from the wider flange, so the line of h stands clear of both flanges even when only
  // the lower one sticks out.
  const double hX = n.hX ? n.hX : g.right() + 14;
  if (!n.h.empty()) k.DimV(g.top, g.bot(), hX, n.h, Side::Right, g.right1(), g.right2());
  if (!n.tf1.empty())
    k.DimV(g.top, g.top + g.tf1, g.left1() - 9, n.tf1, Side::Left, g.left1(), g.left1());
  if (!n.tf2.empty())
    k.DimV(g.bot() - g.tf2, g.bot(), g.left2() - 9, n.tf2, Side::Left, g.left2(), g.left2());
  if (!n.tw.empty()) {
    // Just under the top flange by default: with top = 64 and tf1 = 12 the line lies at 93.
    const double y = n.twY ? n.twY : g.top + g.tf1 + 17;
    k.DimH(g.cx - g.tw / 2, g.cx + g.tw / 2, y, n.tw, Side::Right);
  }
  if (!n.r.empty()) {
    V2 at = LowerLeftRoot(g);
    // The tip touches the fillet and the text stands up and to the left of it, in the open space
    // beside the web.
    k.Leader(at, {g.cx - g.tw / 2 - 16, g.bot() - g.tf2 - 18}, n.r, Anchor::BottomRight);
  }
  k.AxisY(n.zc ? n.zc : g.zc(), 16, g.right() + 6);
  // When b2 is written below the section, its line stands 14 under the foot, so the axis runs 10
  // further to end beyond it.
  k.AxisZ(g.cx, g.top - 6, n.zEnd ? n.zEnd : g.bot() + (n.b2.empty() ? 24 : 34));
}

// A rolled I with root fillets: b, h, tw, tf, r.
void RolledI(Book& k, double b, double h, double tw, double tf, double r) {
  IFig g = Sym(k.width() / 2 + 2, (k.height() - h) / 2 + 4, b, h, tw, tf, r);
  DrawI(k, g);
  INames n;
  n.r = "r";
  IDims(k, g, n);
}

// An I whose inner flange faces slope: b, h, tw, tf at b/4, r, b/4 and the slope's note.
void TaperedI(Book& k, double b, double h, double note) {
  const double cx = k.width() / 2 + 2, top = (k.height() - h) / 2 + 10;
  // tf is the thickness at a quarter of the width from the flange tip, not at the tip or the web.
  // The slope of 0.14 is what the fixed text "14 %" states below, so the two must change together.
  const double tw = 8, tf = 12, slope = 0.14, r = 6;
  k.Fill(TaperedIShape(cx, top, b, h, tw, tf, slope, r, 2.5));
  const double left = cx - b / 2, right = cx + b / 2, bot = top + h;
  k.DimH(left, right, top - 28, "b", Side::Above, top, top);
  k.DimH(left, left + b / 4, top - 9, "b/4", Side::Left, top);
  // Taken at left + b/4, the one place where the sloping flange is exactly tf thick.
  k.DimV(top, top + tf, left + b / 4, "tf", Side::Below);
  k.DimV(top, bot, right + 14, "h", Side::Right, right, right);
  k.DimH(cx - tw / 2, cx + tw / 2, Mid(top, bot) - 22, "tw", Side::Right);
  const double q = r * (1 - std::sqrt(0.5));
  // Flange thickness where it meets the web, needed to put the leader on the root fillet. From the
  // quarter point to the web face is (b − tw)/2 − b/4; for b = 76 that is 15, which gives 12 +
  // 0.14 · 15 = 14.1.
  const double tWeb = tf + slope * ((b - tw) / 2 - b / 4);
  k.Leader({cx - tw / 2 - q, bot - tWeb - q}, {cx - tw / 2 - 14, bot - tf - 26}, "r",
           Anchor::BottomRight);
  // The value serves only as a switch; the text written does not follow it. The sketch picj passes
  // 0 and so goes without the slope's leader.
  if (note > 0) {
    const double x = right - b / 8;
    const double y = bot - (tf - slope * (b / 8 - b / 4));
    k.Leader({x, y - 1}, {cx + tw / 2 + 8, bot - tf - 30}, "14 %", Anchor::BottomLeft);
  }
  k.AxisY(Mid(top, bot), 16, right + 6);
  k.AxisZ(cx, top - 6, bot + 24);
}

// ---- channels ----------------------------------------------------------------------------

// A rolled channel, web on the left, its shear centre on the y axis outside the web.
void Channel(Book& k, bool tapered, bool note, bool point) {
  // The tapered channel starts 6 lower to make room for the b/2 dimension between the flange and
  // the line of b.
  const double left = 88, top = tapered ? 64 : 58, b = 70, h = 124, tw = 10, tf = 13, r = 8;
  // With a slope of 0 the thickness formulas below fall back to plain tf, so one body serves the
  // parallel and the tapered channel.
  const double slope = tapered ? 0.1 : 0;
  const double toe = tapered ? 4 : 2;
  Outline o = ChannelShape(left, top, b, h, tw, tf, r, toe, slope);
  k.Fill(o);
  const double right = left + b, bot = top + h, cy = Mid(top, bot);
  // Taken from the drawn outline itself, fillets, toes and slope included, so the z axis and the
  // et dimension always agree with the figure.
  const double et = Book::Centroid({o}).x - left;
  // A fixed distance for the picture, not computed from the section: the point stands at x = 88 −
  // 30 = 58 whichever channel is drawn.
  const double es = 30;
  const double tAt = tf;  // thickness at b/2
  k.DimH(left, right, tapered ? top - 28 : top - 16, "b", Side::Above, top, top);
  if (tapered) k.DimH(left, left + b / 2, top - 9, "b/2", Side::Above, top);
  k.DimV(top, top + tAt, left + b / 2, "tf", Side::Below);
  k.DimV(top, bot, right + 30, "h", Side::Right, right, right);
  k.DimH(left, left + tw, tapered ? cy + 16 : cy - 14, "tw", Side::Left);
  const double q = r * (1 - std::sqrt(0.5));
  // Thickness at the web's inner face, which lies b/2 − tw inwards from where tf is measured. For
  // the tapered channel that is 13 + 0.1 · 25 = 15.5.
  const double tWeb = tf + slope * (b / 2 - tw);
  k.Leader({left + tw + q, bot - tWeb - q}, {left + tw + (tapered ? 28 : 22), bot - tf - 20},
           tapered ? "r1" : "r", Anchor::BottomLeft);
  if (tapered) {
    // At the tip the tapered flange is thinnest, 13 − 0.1 · 35 = 9.5, and the toe rounding r2 is
    // pointed at there. The parallel channel writes no name for its toe.
    const double tTip = tf - slope * b / 2;
    k.Leader({right - 1, bot - tTip - 1}, {right + 8, bot - tTip - 20}, "r2",
             Anchor::BottomLeft);
  }
  if (note) {
    const double x = left + b * 0.8;
    // Height of the inner flange face at 0.8 b, so that the leader starts on the slope: 21 beyond
    // the middle the flange is 13 − 2.1 = 10.9 thick.
    const double y = top + tf - slope * (x - left - b / 2);
    // Hanging from its leader, above the y axis.
    k.Leader({x, y + 1}, {left + tw + 40, top + tf + 28}, "8 %", Anchor::Top);
  }
  const double dimY = bot + 14;
  k.Dot(left - es, cy);
  // es and et share one line under the section and meet at the web's outer face, from which both
  // are measured.
  k.DimH(left - es, left, dimY, "es", Side::Below, cy, bot);
  k.DimH(left, left + et, dimY, "et", Side::Below);
  if (point) k.PointMark({right - 4, top + 3}, {right + 14, top + 24}, "1");
  k.AxisY(cy, 14, right + 10);
  // Goes through the centroid, not the shear centre, and 22 past the line of es and et.
  k.AxisZ(left + et, top - 6, bot + 36);
}

// ---- angles ------------------------------------------------------------------------------

// An angle with its heel at the bottom left and its principal axes U and V: the distances of
// the leg tips (points 1 and 3) and the heel (point 2) from the principal axes.
void Angle(Book& k, double b, double h, double alphaDeg, const char* v3) {
  // These are the same for equal and unequal angles; only b, h and the tilt of the principal axes
  // come from the caller. alphaDeg is not derived from b and h, so a caller must pass an angle
  // that fits the legs.
  const double t = 13, r = 9, toe = 4;
  // Built at the origin first, because the centroid must be known before the shape can be placed
  // by it.
  Outline o = AngleShape(0, 0, b, h, t, t, r, toe);
  V2 c0 = Book::Centroid({o});
  // Place the centroid.
  const V2 c{126, 118};
  // Shifts the figure so that its centroid falls on the fixed point c, where the four axes cross.
  // The edges below must use this same shift, or the dimensions would part from the fill.
  const double left = c.x - c0.x, top = c.y - c0.y, right = left + b, bot = top + h;
  o = Moved(o, left, top);
  k.Fill(o);
  // The tilt of U against the horizontal y axis, 45 for the equal angle and 24 for the unequal one
  // in the table.
  const double al = alphaDeg * kPi / 180;
  // Since y runs downwards, a negative second component points up. eU and eV have length 1 and
  // stand at right angles, which the conversions below depend on.
  const V2 eU{-std::cos(al), -std::sin(al)};  // upper left
  const V2 eV{-std::sin(al), std::cos(al)};   // lower left
  // Turns distances along U and V into book coordinates; uOf and vOf go the other way by
  // projecting onto the unit vectors. For example, at(uOf(p1), 0) is the foot of tip 1 on the U
  // axis.
  auto at = [&](double u, double v) { return V2{c.x + eU.x * u + eV.x * v, c.y + eU.y * u + eV.y * v}; };
  auto uOf = [&](V2 p) { return (p.x - c.x) * eU.x + (p.y - c.y) * eU.y; };
  auto vOf = [&](V2 p) { return (p.x - c.x) * eV.x + (p.y - c.y) * eV.y; };
  const V2 p1{left, top}, p3{right, bot}, p2{left, bot};
  // u1, u2: from the V axis to the tips, along U, beyond the tips.
  const double vLine = std::min(vOf(p1), vOf(p3)) - 12;
  V2 a = at(0, vLine), b1 = at(uOf(p1), vLine), b3 = at(uOf(p3), vLine);
  // Extension lines start 2 off the tip and overshoot the dimension line by 3, along V in both
  // cases.
  k.Ext(p1.x + eV.x * -2, p1.y + eV.y * -2, b1.x + eV.x * -3, b1.y + eV.y * -3);
  k.Ext(p3.x + eV.x * -2, p3.y + eV.y * -2, b3.x + eV.x * -3, b3.y + eV.y * -3);
  // The slanted dimensions give their text position themselves: the middle of the line, moved 8
  // outwards at right angles to it.
  k.Dim(a, b1, "u1", {Mid(a.x, b1.x) - eV.x * 8, Mid(a.y, b1.y) - eV.y * 8});
  k.Dim(a, b3, "u2", {Mid(a.x, b3.x) - eV.x * 8, Mid(a.y, b3.y) - eV.y * 8});
  // v1, v3: from the U axis to the heel and to the tip 1, along V, beyond tip 1.
  const double uLine = uOf(p1) + 12;
  // The line starts on the U axis at q and is measured in both directions from there: q1 is level
  // with tip 1 and q2 with the heel.
  V2 q = at(uLine, 0), q1 = at(uLine, vOf(p1)), q2 = at(uLine, vOf(p2));
  k.Ext(p1.x + eU.x * 2, p1.y + eU.y * 2, q1.x + eU.x * 3, q1.y + eU.y * 3);
  k.Ext(p2.x + eU.x * 2, p2.y + eU.y * 2, q2.x + eU.x * 3, q2.y + eU.y * 3);
  // v3 (v2) towards its end at tip 1, above the extension line of h along the top of the leg.
  k.Dim(q, q1, v3, {q.x + (q1.x - q.x) * 0.7 + eU.x * 8, q.y + (q1.y - q.y) * 0.7 + eU.y * 8});
  // The heel's distance is named v1 in both angles; only the name of tip 1's distance is left to
  // the caller.
  k.Dim(q, q2, "v1", {Mid(q.x, q2.x) + eU.x * 8, Mid(q.y, q2.y) + eU.y * 8});
  // Axes.
  k.AxisY(c.y, 14, right + 6);
  // Reaches past the two stacked dimensions under the foot, at 12 and 30.
  k.AxisZ(c.x, top - 8, bot + 44);
  // u1 stops 16 before the v dimension line, which is 4 short of tip 1's own u, so the axis does
  // not run through that line.
  V2 u0 = at(-uOf(p1) * 0.85, 0), u1 = at(uLine - 16, 0);
  // The limit of 40 separates the flat tilt from the 45 degree one; it moves the axis name to the
  // other side and, below, tightens the arc from 34 to 26.
  k.Axis(u0, u1, "U", alphaDeg < 40 ? Anchor::BottomRight : Anchor::TopRight);
  // Starts just beyond the heel and runs 10 past the line of u1 and u2, which both begin on this
  // axis.
  V2 v0 = at(0, vOf(p2) + 2), v1 = at(0, vLine - 10);
  k.Axis(v0, v1, "V", Anchor::BottomLeft);
  // The arc lies between the left half of the y axis, at π, and the U axis at π − α, which is the
  // same direction as eU with angles counted upwards.
  k.AngleMark(c, alphaDeg < 40 ? 26 : 34, kPi - al, kPi, "α");
  // Dimensions of the legs.
  k.DimH(left, c.x, bot + 12, "ey", Side::Below, bot);
  k.DimH(left, right, bot + 30, "b", Side::Below, bot, bot, 0.7);
  k.DimV(c.y, bot, right + 14, "ez", Side::Right, Book::kNoEdge, right);
  // The slanted v line may reach farther left than the leg, so h goes 12 beyond its leftmost end,
  // and never nearer to the leg than 40.
  k.DimV(top, bot, std::min({left - 40, q.x - 12, q1.x - 12, q2.x - 12}), "h", Side::Left, left, left);
  k.DimV(bot - t, bot, right - 14, "t", Side::Below);
  k.Leader({left + t + r * 0.3, bot - t - r * 0.3}, {c.x + 24, c.y - 12}, "r", Anchor::BottomLeft);
  // The number is moved off the tip along V, away from the heel, which puts it outside the u
  // dimension line's start at the tip.
  k.PointMark({left + t / 2, top + 1}, {left - eV.x * 30, top - eV.y * 30}, "1");
  k.PointMark({right - 1, bot - t / 2}, {right + 10, bot + 18}, "3");
  k.PointMark({left + 1, bot - 1}, {left - 14, bot + 17}, "2");
}


// ---- further rolled shapes -----------------------------------------------------------------

// Ship angle: legs of their own thicknesses, root and toe roundings.
void ShipAngle(Book& k) {
  // Web and foot have different thicknesses here, so tw and tf are named apart; the angles with
  // one thickness pass the same value twice.
  const double b = 84, h = 124, tw = 11, tf = 15, r1 = 10, r2 = 5;
  const double left = 78, top = 44;
  Outline o = AngleShape(left, top, b, h, tw, tf, r1, r2);
  k.Fill(o);
  // Both ez and ey end on this point, measured from the web's free end and from the heel's outer
  // face.
  const V2 c = Book::Centroid({o});
  const double right = left + b, bot = top + h;
  k.DimH(left, left + tw, top - 9, "tw", Side::Right, top, top);
  k.DimV(bot - tf, bot, right + 9, "tf", Side::Right, right, right);
  k.DimV(top, bot, left - 30, "h", Side::Left, left, left);
  k.DimV(top, c.y, left - 12, "ez", Side::Left, left, Book::kNoEdge);  // from the web's free end
  k.DimH(left, c.x, bot + 12, "ey", Side::Below, bot);
  k.DimH(left, right, bot + 30, "b", Side::Below, bot, bot, 0.7);
  const double q = r1 * (1 - std::sqrt(0.5));
  k.Leader({left + tw + q, bot - tf - q}, {left + tw + 30, bot - tf - 36}, "r1", Anchor::BottomLeft);
  k.Leader({right - 1.5, bot - tf - 1.5}, {right - 6, bot - tf - 26}, "r2", Anchor::Bottom);
  k.AxisY(c.y, 14, right + 20);
  // Ends 16 under the line of b, the lower of the two dimensions below the foot.
  k.AxisZ(c.x, top - 6, bot + 46);
}

// The bulb flat as rolled, beside the T that the calculation uses in its place.
void BulbFlatAndT(Book& k) {
  // Bulb flat.
  const double bl = 22, bt = 44, bh = 130, btw = 10, bc = 12, bhb = 28;
  // Top edge 44, height 130 and web thickness 10 must match the T further down, so that the two
  // figures can be compared side by side; both end at 174.
  k.Fill(BulbFlatShape(bl, bt, bh, btw, bc, bhb));
  k.DimH(bl, bl + btw, bt - 9, "tw", Side::Right, bt, bt);
  k.DimH(bl + btw, bl + btw + bc, bt + bh + 12, "c", Side::Below, bt + bh - bhb * 0.45, bt + bh);
  k.Leader({bl + btw + bc - 1, bt + bh - bhb * 0.2}, {bl + btw + bc + 12, bt + bh - bhb - 14}, "r",
           Anchor::BottomLeft);
  // The equivalent T, its flange at the foot and to the right of the web.
  const double tl = 132, tt = 44, th = 130, ttw = 10, tb = 34, ttf = 16;
  // The web stops where the flange begins, so no area counts twice in the centroid.
  Outline web = RectShape(tl, tt, ttw, th - ttf), flange = RectShape(tl, tt + th - ttf, tb, ttf);
  k.Fill(web);
  k.Fill(flange);
  // The centroid of the T alone, because the axes, ey and ez belong to the profile used for
  // calculation. The areas 1140 and 544 put it at about x = 140.9 and y = 122, so ez is drawn 78
  // long and ey about 9.
  const V2 c = Book::Centroid({web, flange});
  k.DimH(tl, tl + ttw, tt - 9, "tw", Side::Right, tt, tt);
  k.DimH(tl, tl + tb, tt + th + 12, "b", Side::Right, tt + th, tt + th);
  k.DimV(tt, tt + th, tl + tb + 14, "h", Side::Right, tl + ttw, tl + tb);
  k.DimV(tt + th - ttf, tt + th, tl + tb + 5, "tf", Side::Above, tl + tb);
  k.DimV(tt, c.y, tl - 12, "ez", Side::Left, tl, Book::kNoEdge);
  k.DimH(tl, c.x, tt + 20, "ey", Side::Right);
  k.AxisY(c.y, tl - 26, tl + tb + 6);
  k.AxisZ(c.x, tt - 6, tt + th + 30);
  // Stands 10 below the lower end of the T's z axis, clear of the figure.
  k.Text(tl + 20, tt + th + 40, "profile for calculations", Anchor::Top, 7);
}

// Hollow section of rounded rectangle outline.
void RectHollow(Book& k, double b, double h, bool coldFormed) {
  // A cold-formed section gets rounder corners. Its inner radius is the outer one less the wall,
  // 22 − 10 = 12, so the two arcs share a centre and the wall keeps its thickness round the
  // corner. The other pair, 16 and 7, comes close to that.
  const double t = 10, ro = coldFormed ? 22 : 16, ri = coldFormed ? 12 : 7;
  const double cx = k.width() / 2 + 4, cy = k.height() / 2 + 4;
  const double left = cx - b / 2, top = cy - h / 2, right = cx + b / 2, bot = cy + h / 2;
  k.Hollow(RectShape(left, top, b, h, ro), RectShape(left + t, top + t, b - 2 * t, h - 2 * t, ri));
  // The corner is rounded away, so the extension lines start ro lower, where the straight sides
  // begin. The height does the same along the top and bottom edges.
  k.DimH(left, right, top - 14, "b", Side::Above, top + ro, top + ro);
  k.DimV(top, bot, right + 14, "h", Side::Right, right - ro, right - ro);
  k.DimH(left, left + t, cy + 26, "t", Side::Right);
  // Inset of the outer arc's middle from both edges, 6.4 for ro = 22, so that the leader ends on
  // the outline and not in the cut-off corner.
  const double q = ro * (1 - std::sqrt(0.5));
  k.Leader({right - q, top + q}, {right + 10, top - 12}, "r", Anchor::BottomLeft);
  k.AxisY(cy, 16, right + 6);
  k.AxisZ(cx, top - 6, bot + 24);
}

// A ring: the circular hollow section (d across the top, t across the lower right wall) or
// the tube (d upright at the right, t across the left wall).
void Ring(Book& k, bool tube) {
  // One routine serves two sketches; tube changes where d and t are written, while the radius and
  // the wall stay the same.
  const double cx = k.width() / 2 + 4, cy = k.height() / 2 + (tube ? 2 : 6), r = 62, t = 10;
  k.Tube(cx, cy, r, t);
  if (tube)
    k.DimV(cy - r, cy + r, cx + r + 14, "d", Side::Right, cx, cx);
  else
    k.DimH(cx - r, cx + r, cy - r - 14, "d", Side::Above, cy, cy);
  // t along a radius: down to the right, or for the tube down to the left, below the y axis.
  const V2 u = tube ? V2{-std::cos(kPi / 6), std::sin(kPi / 6)} : V2{std::sqrt(0.5), std::sqrt(0.5)};
  // Runs from the inner circle at 52 to the outer one at 62 along u, so it shows the true wall
  // thickness, with the text at 84.
  k.Dim({cx + u.x * (r - t), cy + u.y * (r - t)}, {cx + u.x * r, cy + u.y * r}, "t",
        {cx + u.x * (r + 22), cy + u.y * (r + 22)});
  k.AxisY(cy, 16, cx + r + 8);
  k.AxisZ(cx, cy - r - 6, cy + r + 24);
}

// I of one outline without fillets (from the text table).
void PlainI(Book& k, bool plates) {
  // r keeps its default of 0, so both variants have sharp corners and the same area.
  IFig g = Sym(k.width() / 2 + 2, 58, 112, 120, 10, 14);
  g.plates = plates;
  DrawI(k, g);
  // The default names suffice: b, h, tw and tf, with the y axis at the I's own centroid, here
  // mid-height.
  IDims(k, g, INames{});
}

// T section, flange on top: b, h, tw, tf, ez and the points of flange and web.
void TSection(Book& k, bool plates) {
  const double cx = 112, top = 50, b = 116, h = 124, tw = 12, tf = 14;
  // Needed in both variants, because the centroid below comes from these two rectangles even when
  // the T is painted as one outline.
  Outline flange = RectShape(cx - b / 2, top, b, tf), web = RectShape(cx - tw / 2, top + tf, tw, h - tf);
  if (plates) {
    k.Fill(flange);
    k.Fill(web);
  } else {
    k.Fill(TShape(cx, top, b, h, tw, tf));
  }
  const V2 c = Book::Centroid({flange, web});
  const double left = cx - b / 2, right = cx + b / 2, bot = top + h;
  k.DimH(left, right, top - 14, "b", Side::Above, top, top);
  // Stands beyond point 1's number and the end of the y axis, which both lie to the right of the
  // flange.
  k.DimV(top, bot, right + 26, "h", Side::Right, right, cx + tw / 2);
  k.DimV(top, top + tf, left - 9, "tf", Side::Left, left, left);
  // Measured from the flange's top face, and placed outside the line of tf, which stands 9 from
  // the flange.
  k.DimV(top, c.y, left - 28, "ez", Side::Left, left);
  k.DimH(cx - tw / 2, cx + tw / 2, bot - 30, "tw", Side::Right);
  // Fibre 1 on the flange's top face, fibre 2 at the end of the web.
  k.PointMark({right - 1, top}, {right + 12, top - 8}, "1");
  k.PointMark({cx + tw / 2 - 1.5, bot}, {cx + 26, bot + 8}, "2");
  k.AxisY(c.y, 16, right + 6);
  k.AxisZ(cx, top - 6, bot + 26);
}

// T-bulb: the bulb on top with the web hanging from it, as the to-scale figure stands, and
// its designation; ez from the bulb's top face, fibre 1 there and fibre 2 at the web's end.
void TBulb(Book& k) {
  // b and tf are the bulb's width and height; h covers bulb and web together.
  const double cx = 110, top = 48, b = 64, h = 132, tw = 11, tf = 22, bot = top + h;
  // The shape hangs its bulb at the foot of the web: turned upside down about mid-height.
  const Outline o = Mapped(TBulbShape(cx, top, b, h, tw, tf), [&](V2 v) { return V2{v.x, top + bot - v.y}; });
  k.Fill(o);
  const V2 c = Book::Centroid({o});
  const double side = top + tf / 2;        // the bulb's widest, on its sides
  // Depends on the form TBulbShape gives the bulb: 32 − 9.9 = 22.1 here. The extension lines and
  // point 1 start from the flat, since the corners beyond it are cut back.
  const double face = b / 2 - 0.45 * tf;  // half the flat of its top face
  k.DimH(cx - b / 2, cx + b / 2, top - 24, "b", Side::Above, side, side);
  k.DimV(top, bot, cx + b / 2 + 28, "h", Side::Right, cx + face, cx + tw / 2);
  k.DimV(top, top + tf, cx - b / 2 - 9, "tf", Side::Left, cx - face, cx - tw / 2);
  k.DimV(top, c.y, cx - b / 2 - 24, "ez", Side::Left, cx - face, Book::kNoEdge, 0.6);
  k.DimH(cx - tw / 2, cx + tw / 2, bot - 30, "tw", Side::Right);
  k.PointMark({cx + face - 4, top}, {cx + face - 10, top - 12}, "1");
  k.PointMark({cx + tw / 2 - 1.5, bot}, {cx + tw / 2 + 14, bot + 10}, "2");
  k.AxisY(c.y, 16, cx + b / 2 + 12);
  k.AxisZ(cx, top - 6, bot + 40);
  k.Text(14, 14, "TB b x tf", Anchor::TopLeft);
}

// Oval hollow section, taller than wide.
void Oval(Book& k) {
  const double cx = k.width() / 2 + 4, cy = k.height() / 2 + 4, b = 78, h = 130, t = 9;
  const double left = cx - b / 2, top = cy - h / 2;
  // A corner radius of half the width turns the ends into half circles. The inner outline is 60
  // wide with radius 39 − 9 = 30, so its ends are half circles about the same centres and the wall
  // stays 9 thick all round.
  k.Hollow(RectShape(left, top, b, h, b / 2), RectShape(left + t, top + t, b - 2 * t, h - 2 * t, b / 2 - t));
  // The extension lines start on the straight sides, which run 26 above and below the centre; at
  // the top edge the outline is far narrower than b.
  k.DimH(left, left + b, top - 14, "b", Side::Above, cy - 10, cy - 10);
  k.DimV(top, top + h, left + b + 14, "h", Side::Right, cx, cx);
  k.DimH(left, left + t, cy + 26, "t", Side::Right);
  k.AxisY(cy, 16, left + b + 6);
  k.AxisZ(cx, top - 6, top + h + 24);
}

// ---- solid profiles --------------------------------------------------------------------------

void SolidRect(Book& k, double b, double h, bool square) {
  // No centroid is computed, because both axes are lines of symmetry through the middle of the
  // book's figure.
  const double cx = k.width() / 2 + 2, cy = k.height() / 2 + 4;
  const double left = cx - b / 2, top = cy - h / 2, right = cx + b / 2, bot = cy + h / 2;
  k.FillRect(left, top, right, bot);
  k.DimH(left, right, top - 14, "b", Side::Above, top, top);
  // A square writes b on both sides, so a caller that sets square must pass equal b and h.
  k.DimV(top, bot, right + 14, square ? "b" : "h", Side::Right, right, right);
  k.AxisY(cy, 16, right + 6);
  k.AxisZ(cx, top - 6, bot + 24);
}

// The extension lines of d start at the circle's highest and lowest points, which is why both
// edges are cx and not the right side.
void SolidRound(Book& k) {
  const double cx = k.width() / 2 + 4, cy = k.height() / 2 + 2, r = 60;
  k.FillCircle(cx, cy, r, k.colour());
  k.DimV(cy - r, cy + r, cx + r + 14, "d", Side::Right, cx, cx);
  k.AxisY(cy, 16, cx + r + 8);
  k.AxisZ(cx, cy - r - 6, cy + r + 24);
}

// The centroid comes from the complete outline, since head, web and foot are not separate
// rectangles. ez is measured up from the underside, so its first end lies on the y axis and only
// its second on an edge of the section.
void Rail(Book& k) {
  const double cx = 116, top = 44, b1 = 58, b2 = 112, h = 134, t = 14;
  Outline o = RailShape(cx, top, b1, b2, h, t);
  k.Fill(o);
  const V2 c = Book::Centroid({o});
  const double bot = top + h;
  k.DimH(cx - b1 / 2, cx + b1 / 2, top - 14, "b1", Side::Above, top + 3, top + 3);
  k.DimH(cx - b2 / 2, cx + b2 / 2, bot + 14, "b2", Side::Below, bot, bot, 0.28);
  k.DimV(top, bot, cx + b2 / 2 + 14, "h", Side::Right, cx + b1 / 2 - 3, cx + b2 / 2);
  k.DimH(cx - t / 2, cx + t / 2, top + h * 0.64, "t", Side::Right);
  // ez from the underside of the foot.
  k.DimV(c.y, bot, cx - b2 / 2 - 12, "ez", Side::Left, Book::kNoEdge, cx - b2 / 2, 0.5);
  k.PointMark({cx + b1 / 2 - 4, top + 4}, {cx + b1 / 2 + 18, top + 14}, "1");
  k.PointMark({cx + b2 / 2 - 8, bot - 2}, {cx + b2 / 2 - 4, bot - 28}, "2");
  k.AxisY(c.y, 16, cx + b2 / 2 + 6);
  k.AxisZ(cx, top - 6, bot + 34);
}

// ---- general profiles --------------------------------------------------------------------

// Points 1 and 2 of an I: beside the flange tip when there is room before the h dimension,
// otherwise under (over) the flange between tip and web.
void IPoints(Book& k, const IFig& g, double hX) {
  // hX must be the x at which IDims has put h, or the number may land on that line. With a top
  // flange ending at 181, a bottom one at 159 and h at 195, 181 + 24 is too far and point 1 goes
  // under the flange, while 159 + 24 = 183 leaves point 2 beside it.
  if (g.right1() + 24 < hX)
    k.PointMark({g.right1() - 2, g.top + g.tf1 - 2}, {g.right1() + 12, g.top + g.tf1 + 10}, "1");
  else
    k.PointMark({g.right1() - 6, g.top + g.tf1}, {g.right1() - 12, g.top + g.tf1 + 20}, "1");
  if (g.right2() + 24 < hX)
    k.PointMark({g.right2() - 2, g.bot() - g.tf2 + 2}, {g.right2() + 12, g.bot() - g.tf2 - 10}, "2");
  else
    k.PointMark({g.right2() - 6, g.bot() - g.tf2}, {g.right2() - 12, g.bot() - g.tf2 - 20}, "2");
}

void UnequalI(Book& k, bool topWider) {
  IFig g{126, 56, topWider ? 110.0 : 66.0, topWider ? 66.0 : 110.0, 124, 10,
         topWider ? 14.0 : 12.0, topWider ? 12.0 : 14.0};
  g.plates = true;
  DrawI(k, g);
  INames n;
  n.b1 = "b1";
  n.b2 = "b2";
  n.tf1 = "tf1";
  n.tf2 = "tf2";
  const double zs = g.zs(), zc = g.zc();
  // With the wide flange on top, zs is at about 80 and zc at 106; tw then moves down to 144.
  // Otherwise 0 leaves it at its default under the top flange, at 85, while the shear centre lies
  // near 156.
  n.twY = zs < zc ? g.bot() - g.tf2 - 24 : 0;  // away from the shear centre's label
  IDims(k, g, n);
  // ez and zs stand next to each other, 28 and 46 left of the wider flange, outside the flange
  // thicknesses that stand at 9.
  k.DimV(g.top, zc, g.left() - 28, "ez", Side::Left, g.left1(), Book::kNoEdge, zs < zc ? 0.7 : 0.5);
  k.DimV(g.top, zs, g.left() - 46, "zs", Side::Left, g.left1(), g.cx - g.tw / 2);
  k.Dot(g.cx, zs);
  // The text is led towards the middle of the section: downwards when the shear centre is the
  // higher point, upwards when it is the lower.
  k.Leader({g.cx - 2, zs + (zs < zc ? 1 : -1)}, {g.cx - 30, zs + (zs < zc ? 14 : -14)}, "sc",
           Anchor::Right);
  // g.right() + 14 repeats the default that IDims uses when hX is 0; the two must stay equal.
  IPoints(k, g, g.right() + 14);
}

// L-profile: the flange at the foot, the web standing at a from the flange's left end.
void LProfile(Book& k, bool setIn) {
  // With a = 0 the web stands flush with the flange's left end, so the same rectangles serve both
  // variants.
  const double left = 70, top = 50, b = 100, h = 130, tw = 12, tf = 14, a = setIn ? 30 : 0;
  Outline web = RectShape(left + a, top, tw, h - tf), flange = RectShape(left, top + h - tf, b, tf);
  k.Fill(web);
  k.Fill(flange);
  const V2 c = Book::Centroid({web, flange});
  const double right = left + b, bot = top + h;
  k.DimH(left, right, bot + 14, "b", Side::Below, bot, bot, 0.65);
  k.DimV(top, bot, right + 26, "h", Side::Right, left + a + tw, right);
  k.DimV(bot - tf, bot, right + 8, "tf", Side::Right, right, right);
  k.DimH(left + a, left + a + tw, top - 9, "tw", Side::Left, top, top);
  // Stacked above tw, 26 over the web's top against 9, although it is measured from the flange's
  // left end far below.
  k.DimH(left, c.x, top - 26, "ey", Side::Above, bot - tf, Book::kNoEdge);
  k.DimV(top, c.y, left - 14, "ez", Side::Left, left + a, Book::kNoEdge);
  if (setIn) k.DimH(left, left + a, bot - tf - 12, "a", Side::Above, bot - tf);
  k.AxisY(c.y, 16, right + 6);
  // Begins 34 above the web so that it crosses the line of ey.
  k.AxisZ(c.x, top - 34, bot + 26);
}

// Box with both webs set in by a from the flange ends. It is symmetric both ways, so the axes are
// taken as the middle lines without computing a centroid.
void SymBox(Book& k) {
  const double cx = 118, top = 56, b = 120, h = 124, a = 14, tw = 10, tf = 12;
  const double left = cx - b / 2, right = cx + b / 2, bot = top + h;
  k.FillRect(left, top, right, top + tf);
  k.FillRect(left, bot - tf, right, bot);
  // The webs fill only the space between the flanges, and a is measured from the flange's end to
  // the web's outer face.
  k.FillRect(left + a, top + tf, left + a + tw, bot - tf);
  k.FillRect(right - a - tw, top + tf, right - a, bot - tf);
  k.DimH(left, right, top - 14, "b", Side::Above, top, top);
  k.DimV(top, bot, right + 14, "h", Side::Right, right, right);
  k.DimV(top, top + tf, left - 9, "tf", Side::Left, left, left);
  k.DimH(left + a, left + a + tw, Mid(top, bot) + 24, "tw", Side::Right);
  k.DimH(left, left + a, bot - tf - 10, "a", Side::Left, bot - tf);
  k.AxisY(Mid(top, bot), 16, right + 6);
  k.AxisZ(cx, top - 6, bot + 24);
}

// Box with unequal flanges, symmetric only from left to right: the z axis stays at cx, while the y
// axis needs the centroid of the four plates.
void UnsymBox(Book& k) {
  const double cx = 118, top = 56, b1 = 100, b2 = 140, a = 80, h = 120, tw = 10, tf1 = 12, tf2 = 14;
  const double bot = top + h;
  Outline p1 = RectShape(cx - b1 / 2, top, b1, tf1), p2 = RectShape(cx - b2 / 2, bot - tf2, b2, tf2);
  // a is the distance between the webs' middle lines, not their faces, hence the extra half
  // thickness: the left web runs from 73 to 83 about its middle at 78.
  Outline w1 = RectShape(cx - a / 2 - tw / 2, top + tf1, tw, h - tf1 - tf2);
  Outline w2 = RectShape(cx + a / 2 - tw / 2, top + tf1, tw, h - tf1 - tf2);
  for (const Outline* o : {&p1, &p2, &w1, &w2}) k.Fill(*o);
  const V2 c = Book::Centroid({p1, p2, w1, w2});
  const double l1 = cx - b1 / 2, r1 = cx + b1 / 2, l2 = cx - b2 / 2, r2 = cx + b2 / 2;
  k.DimH(l1, r1, top - 14, "b1", Side::Above, top, top);
  k.DimH(l2, r2, bot + 14, "b2", Side::Below, bot, bot, 0.28);
  k.DimV(top, bot, r2 + 14, "h", Side::Right, r1, r2);
  k.DimV(top, top + tf1, l1 - 9, "tf1", Side::Left, l1, l1);
  k.DimV(bot - tf2, bot, l2 - 9, "tf2", Side::Left, l2, l2);
  // Both ends lie on web middle lines inside the metal, so no edge is given for an extension line.
  k.DimH(cx - a / 2, cx + a / 2, top + tf1 + 14, "a", Side::Below, Book::kNoEdge, Book::kNoEdge, 0.3);
  k.DimH(cx - a / 2 - tw / 2, cx - a / 2 + tw / 2, bot - tf2 - 22, "tw", Side::Right);
  k.DimV(top, c.y, l1 - 30, "ez", Side::Left, l1);
  k.PointMark({r1 - 2, top + tf1 - 2}, {r1 + 14, top + tf1 + 10}, "1");
  k.PointMark({r2 - 6, bot - tf2}, {r2 - 12, bot - tf2 - 18}, "2");
  k.AxisY(c.y, 16, r2 + 6);
  k.AxisZ(cx, top - 6, bot + 34);
}

// HSQ-profile: a top flange lying on two webs, set back by c from their outer faces, and a
// wide bottom flange with the webs at a from its edges; with b1 the top flange is named.
void Hsq(Book& k, bool namedFlanges) {
  const double cx = 124, top = 62, b = 150, a = 22, tw = 10, c = 8, tf1 = 12, tf2 = 12, h = 100;
  // outer is half the width over the webs, 75 − 22 = 53, and half1 half the top flange, 53 − 8 =
  // 45. The top flange is therefore 90 wide and leaves 8 of each web's thickness uncovered.
  const double bot = top + h, outer = b / 2 - a, half1 = outer - c;
  Outline p1 = RectShape(cx - half1, top, 2 * half1, tf1), p2 = RectShape(cx - b / 2, bot - tf2, b, tf2);
  Outline w1 = RectShape(cx - outer, top + tf1, tw, h - tf1 - tf2);
  Outline w2 = RectShape(cx + outer - tw, top + tf1, tw, h - tf1 - tf2);
  for (const Outline* o : {&p1, &p2, &w1, &w2}) k.Fill(*o);
  // Named cg because c is already the set-back of the top flange.
  const V2 cg = Book::Centroid({p1, p2, w1, w2});
  const double left = cx - b / 2, right = cx + b / 2;
  if (namedFlanges) k.DimH(cx - half1, cx + half1, top - 14, "b1", Side::Above, top, top, 0.7);
  k.DimH(left, right, bot + 14, namedFlanges ? "b2" : "b", Side::Below, bot, bot, 0.28);
  k.DimV(top, bot - tf2, right + 14, "h", Side::Right, cx + half1, right);  // to the bottom flange
  k.DimH(left, left + a, bot - tf2 - 10, "a", Side::Above, bot - tf2, bot - tf2);
  // When b1 is written, its line takes the place at 14 above the flange, so c moves up to 30.
  const double cY = namedFlanges ? top - 30 : top - 12;
  k.DimH(cx - outer, cx - half1, cY, "c", Side::Left, top + tf1, top);
  k.DimV(top, top + tf1, cx + half1 + 16, "tf1", Side::Right, cx + half1, cx + half1);
  k.DimV(bot - tf2, bot, left - 9, "tf2", Side::Left, left, left);
  k.DimH(cx - outer, cx - outer + tw, cg.y - 20, "tw", Side::Right);
  // Measured from the underside of the bottom flange, unlike h, which stops at that flange's upper
  // face.
  k.DimV(cg.y, bot, left - 30, "ez", Side::Left, Book::kNoEdge, left);
  if (namedFlanges)
    k.PointMark({cx + 26, top + tf1}, {cx + 22, top + tf1 + 18}, "1");
  else
    k.PointMark({cx + 26, top + 1}, {cx + 34, top - 16}, "1");
  k.PointMark({right - 6, bot - tf2}, {right - 11, bot - tf2 - 18}, "2");
  // Starts at 6, where most sketches use 16, because ez stands at x = 49 − 30 = 19 and the axis
  // must begin left of it.
  k.AxisY(cg.y, 6, right + 6);
  k.AxisZ(cx, top - 6, bot + 34);
}

// Box of two flanges and two webs.
void PlateBox(Book& k, double b, double h, bool square) {
  // The webs stand flush with the flange ends, so no a is needed, and equal plates on both sides
  // let the middle lines serve as axes.
  const double cx = k.width() / 2 + 2, cy = k.height() / 2 + 2, tw = 10, tf = 12;
  const double left = cx - b / 2, right = cx + b / 2, top = cy - h / 2, bot = cy + h / 2;
  k.FillRect(left, top, right, top + tf);
  k.FillRect(left, bot - tf, right, bot);
  k.FillRect(left, top + tf, left + tw, bot - tf);
  k.FillRect(right - tw, top + tf, right, bot - tf);
  k.DimH(left, right, top - 14, "b", Side::Above, top, top);
  k.DimV(top, bot, right + 14, "h", Side::Right, right, right);
  k.DimV(top, top + tf, left - 9, "tf", Side::Left, left, left);
  k.DimH(left, left + tw, cy + 22, "tw", Side::Right);
  // square only adds this note; it does not force the sides to be equal, so the caller must pass b
  // = h.
  if (square) k.Text(left, bot + 10, "b = h", Anchor::TopLeft);
  k.AxisY(cy, 16, right + 6);
  k.AxisZ(cx, top - 6, bot + 24);
}

// U-profile of plates: web on the left, set in by a from the flanges' ends.
void UProfile(Book& k, bool setIn) {
  // With a = 0 the web is flush with the flange ends and the a dimension is left out.
  const double left = 72, top = 52, b = 90, h = 124, tw = 10, tf = 12, a = setIn ? 16 : 0;
  const double right = left + b, bot = top + h;
  Outline f1 = RectShape(left, top, b, tf), f2 = RectShape(left, bot - tf, b, tf);
  // Lies between the flanges, whose equal thickness allows h − 2 tf.
  Outline w = RectShape(left + a, top + tf, tw, h - 2 * tf);
  for (const Outline* o : {&f1, &f2, &w}) k.Fill(*o);
  // Only its x tells something new: the section is symmetric in height, so c.y is mid-height, but
  // the web pulls the z axis to the left.
  const V2 c = Book::Centroid({f1, f2, w});
  k.DimH(left, right, top - 14, "b", Side::Above, top, top);
  k.DimV(top, bot, right + 28, "h", Side::Right, right, right);
  k.DimV(top, top + tf, right + 9, "tf", Side::Right, right, right);
  k.DimH(left + a, left + a + tw, Mid(top, bot) + 22, "tw", Side::Left);
  k.DimH(left, c.x, bot + 14, "ey", Side::Below, bot);
  if (setIn) k.DimH(left, left + a, Mid(top, bot) - 24, "a", Side::Above);
  k.AxisY(c.y, 16, right + 6);
  k.AxisZ(c.x, top - 6, bot + 30);
}

// Two plates crossing at mid-height and mid-width, with both axes along the plates' middle lines.
void Cross(Book& k) {
  // tv: the vertical plate's thickness (t2), th: the horizontal plate's (t1).
  const double cx = 116, cy = 116, b = 140, h = 140, tv = 12, th = 12;
  const double left = cx - b / 2, right = cx + b / 2, top = cy - h / 2, bot = cy + h / 2;
  // The horizontal plate is painted as two halves, from 46 to 110 and from 122 to 186, leaving the
  // crossing to the upright plate so that nothing is painted twice.
  k.FillRect(left, cy - th / 2, cx - tv / 2, cy + th / 2);
  k.FillRect(cx + tv / 2, cy - th / 2, right, cy + th / 2);
  k.FillRect(cx - tv / 2, top, cx + tv / 2, bot);
  k.DimH(left, right, bot + 12, "b", Side::Below, cy + th / 2, cy + th / 2, 0.28);
  k.DimV(top, bot, right + 14, "h", Side::Right, cx + tv / 2, cx + tv / 2);
  k.DimH(cx - tv / 2, cx + tv / 2, top + 16, "t2", Side::Right);
  k.DimV(cy - th / 2, cy + th / 2, right - 20, "t1", Side::Above);
  k.AxisY(cy, 16, right + 6);
  k.AxisZ(cx, top - 6, bot + 28);
}

// Cold-formed C with rounded corners.
void ColdC(Book& k, double b1, double b2) {
  const double left = 84, top = 50, h = 124, t = 8, r = 8;
  Outline o = ColdCShape(left, top, h, b1, b2, t, r);
  k.Fill(o);
  const V2 c = Book::Centroid({o});
  // Either flange may be the longer one in the three variants, so the y axis is ended beyond the
  // larger of the two.
  const double bot = top + h, right = left + std::max(b1, b2);
  k.DimH(left, left + b1, top - 14, "b1", Side::Above, top, top, 0.62);
  k.DimH(left, left + b2, bot + 14, "b2", Side::Below, bot, bot, b2 > 60 ? 0.62 : 0.86);
  // The outer corners are rounded, so the extension lines start at left + r, where the flanges
  // become straight.
  k.DimV(top, bot, left - 14, "h", Side::Left, left + r, left + r, 0.72);
  k.DimV(top, top + t, left + b1 + 9, "t", Side::Right, left + b1, left + b1);
  const double q = r * (1 - std::sqrt(0.5));
  k.Leader({left + t + q, bot - t - q}, {left + t + 24, bot - t - 24}, "r", Anchor::BottomLeft);
  // Its lower extension starts at left − 14, the line of h, because the extension of h already
  // covers the stretch from there to the section.
  k.DimV(c.y, bot, left - 36, "ez", Side::Left, Book::kNoEdge, left - 14);
  k.PointMark({left + b1 - 3, top + t}, {left + b1 - 8, top + t + 18}, "1");
  k.PointMark({left + b2 - 3, bot - t}, {left + b2 - 8, bot - t - 18}, "2");
  k.AxisY(c.y, 16, right + 6);
  k.AxisZ(c.x, top - 6, bot + 34);
}

// ---- stiffened plates ------------------------------------------------------------------------

// The plate on top (b1, t1) over its stiffener, ez from the plate's top to the centroid of
// plate and stiffener together; fibre 1 on the plate's top face, under the b1 dimension.
struct Plate {
  // Shared by the stiffened sketches, so the plate looks the same in all of them. cx must remain
  // the middle of left and right, (40 + 190) / 2 = 115.
  static constexpr double left = 40, right = 190, top = 46, t1 = 10, cx = 115;
  // Stiffeners start at exactly this height, 56, so that they touch the plate's underside without
  // overlapping it; an overlap would count twice in the centroid.
  static constexpr double under = top + t1;  // where the stiffener hangs from
  // The dimensions under the stiffener stand this far below its end, clear of fibre 2.
  static constexpr double below = 28;
};

// Fills the plate only: the caller paints its stiffener and passes the same pieces here for the
// centroid. The list is taken by value because the plate is added to it. A caller whose own
// section should carry the z axis passes another x, as the standing channel does.
void PlateAndAxes(Book& k, std::vector<Outline> stiffener, double zAxisX = Plate::cx) {
  // The z axis reaches past the dimensions under the stiffener's end.
  double end = Plate::under;
  // Finds the lowest traced point, starting from the plate's underside, so an empty list would
  // still give a valid axis.
  for (const Outline& o : stiffener)
    for (V2 v : Trace(o)) end = std::max(end, v.y);
  Outline plate = RectShape(Plate::left, Plate::top, Plate::right - Plate::left, Plate::t1);
  k.Fill(plate);
  // Must come before the centroid, and after the search for the end, which concerns the stiffener
  // alone.
  stiffener.push_back(plate);
  const V2 c = Book::Centroid(stiffener);
  k.DimH(Plate::left, Plate::right, Plate::top - 24, "b1", Side::Above, Plate::top, Plate::top);
  k.DimV(Plate::top, Plate::under, Plate::left - 9, "t1", Side::Left, Plate::left, Plate::left);
  k.DimV(Plate::top, c.y, Plate::right + 12, "ez", Side::Right, Plate::right);
  k.PointMark({Plate::right - 30, Plate::top}, {Plate::right - 24, Plate::top - 12}, "1");
  k.AxisY(c.y, 12, Plate::right + 16);
  // Ends 24 past the dimensions under the stiffener: a flat bar that ends at 168 gets an axis down
  // to 220.
  k.AxisZ(zAxisX, Plate::top - 6, end + Plate::below + 24);
}

// Fibre 2 at the stiffener's end: a point of its lowest face, the number just under it.
void EndFibre(Book& k, double x, double bot) { k.PointMark({x, bot}, {x - 6, bot + 13}, "2"); }

void Designation(Book& k, const char* text) { k.Text(12, k.height() - 8, text, Anchor::BottomLeft); }

// Flat bar centred under the plate. As the bar is only 12 wide, its h stands 22 to the left and
// the other texts go to the right.
void FlatBarOnPlate(Book& k) {
  const double t = 12, h = 112, x = Plate::cx - t / 2, bot = Plate::under + h;
  Outline s = RectShape(x, Plate::under, t, h);
  k.Fill(s);
  PlateAndAxes(k, {s});
  k.DimV(Plate::under, bot, x - 22, "h", Side::Left, Book::kNoEdge, x);
  k.DimH(x, x + t, bot - 24, "t", Side::Right);
  // EndFibre would put the number near x = 112, next to the z axis at 115, so here it is led out
  // to the right instead.
  k.PointMark({x + t - 3, bot}, {x + t + 16, bot + 10}, "2");
  Designation(k, "Fb h x t");
}

// The upright leg is centred under the plate and the foot points to the right. The angle's own
// centroid is therefore off the plate's middle, but the z axis is drawn at the middle all the
// same.
void AngleOnPlate(Book& k) {
  const double tw = 10, tf = 12, b = 56, h = 108, x = Plate::cx - tw / 2, bot = Plate::under + h;
  Outline s = AngleShape(x, Plate::under, b, h, tw, tf, 7, 3);
  k.Fill(s);
  PlateAndAxes(k, {s});
  k.DimV(Plate::under, bot, x - 22, "h", Side::Left, Book::kNoEdge, x);
  k.DimH(x, x + b, bot + Plate::below, "b", Side::Below, bot, bot, 0.6);
  k.DimH(x, x + tw, Plate::under + 24, "tw", Side::Right);
  k.DimV(bot - tf, bot, x + b + 9, "tf", Side::Right, x + b, x + b);
  EndFibre(k, x + b - 12, bot);
  Designation(k, "L h x b x tw x tf");
}

// Welded L under the plate, the web set in from the flange's left end when setIn is true.
void WeldedLOnPlate(Book& k, bool setIn) {
  const double tw = 10, tf = 12, b = 70, h = 108, a = setIn ? 22 : 0;
  // The flange is moved left by a so that the web keeps its place: with a = 22 the flange starts
  // at 88 and the web at 110, and without it both start at 110.
  const double fl = setIn ? Plate::cx - a - tw / 2 : Plate::cx - tw / 2, bot = Plate::under + h;
  const double wx = fl + a;
  Outline web = RectShape(wx, Plate::under, tw, h - tf), fl1 = RectShape(fl, bot - tf, b, tf);
  k.Fill(web);
  k.Fill(fl1);
  PlateAndAxes(k, {web, fl1});
  k.DimV(Plate::under, bot, fl - 22, "h", Side::Left, Book::kNoEdge, fl);
  k.DimH(fl, fl + b, bot + Plate::below, "b", Side::Below, bot, bot, 0.7);
  k.DimH(wx, wx + tw, Plate::under + 26, "tw", Side::Right);
  k.DimV(bot - tf, bot, fl + b + 9, "tf", Side::Right, fl + b, fl + b);
  if (setIn) k.DimH(fl, wx, bot - tf - 12, "a", Side::Above, bot - tf);
  EndFibre(k, fl + b - 12, bot);
}

// The bulb sticks out by c to the right of the web at the foot, so h is placed on the flat left
// side and fibre 2's number beyond the bulb.
void BulbFlatOnPlate(Book& k) {
  const double tw = 10, h = 110, c = 12, hb = 26, x = Plate::cx - tw / 2, bot = Plate::under + h;
  Outline s = BulbFlatShape(x, Plate::under, h, tw, c, hb);
  k.Fill(s);
  PlateAndAxes(k, {s});
  k.DimV(Plate::under, bot, x - 22, "h", Side::Left, Book::kNoEdge, x);
  k.DimH(x, x + tw, Plate::under + 64, "t", Side::Right);
  k.PointMark({x + tw + 2, bot}, {x + tw + c + 12, bot + 10}, "2");
  Designation(k, "BF h x t");
}

void WeldedIOnPlate(Book& k) {
  IFig g = Sym(Plate::cx, Plate::under, 70, 112, 10, 12);
  g.plates = true;
  DrawI(k, g);
  // DrawI paints the parts but does not hand them back, so they are repeated here for the
  // centroid. The web height h − 2 tf1 is right because Sym gives both flanges the same thickness.
  const Outline a = RectShape(g.left1(), g.top, g.b1, g.tf1),
                w = RectShape(g.cx - g.tw / 2, g.top + g.tf1, g.tw, g.h - 2 * g.tf1),
                c = RectShape(g.left2(), g.bot() - g.tf2, g.b2, g.tf2);
  PlateAndAxes(k, {a, w, c});
  k.DimV(g.top, g.bot(), g.left() - 22, "h", Side::Left, Book::kNoEdge, g.left());
  k.DimH(g.left2(), g.right2(), g.bot() + Plate::below, "b", Side::Below, g.bot(), g.bot(), 0.72);
  k.DimH(g.cx - g.tw / 2, g.cx + g.tw / 2, g.top + g.tf1 + 54, "tw", Side::Right);
  k.DimV(g.bot() - g.tf2, g.bot(), g.right2() + 9, "tf", Side::Right, g.right2(), g.right2());
  EndFibre(k, g.right2() - 12, g.bot());
}

// The web reaches up to the plate and the flange closes it at the foot, so web and flange together
// are h high.
void TOnPlate(Book& k) {
  const double tw = 10, tf = 12, b = 70, h = 108, bot = Plate::under + h, cx = Plate::cx;
  Outline web = RectShape(cx - tw / 2, Plate::under, tw, h - tf),
          fl = RectShape(cx - b / 2, bot - tf, b, tf);
  k.Fill(web);
  k.Fill(fl);
  PlateAndAxes(k, {web, fl});
  k.DimV(Plate::under, bot, cx - b / 2 - 14, "h", Side::Left, Book::kNoEdge, cx - b / 2);
  k.DimH(cx - b / 2, cx + b / 2, bot + Plate::below, "b", Side::Below, bot, bot, 0.72);
  k.DimH(cx - tw / 2, cx + tw / 2, Plate::under + 26, "tw", Side::Right);
  k.DimV(bot - tf, bot, cx + b / 2 + 9, "tf", Side::Right, cx + b / 2, cx + b / 2);
  EndFibre(k, cx + b / 2 - 12, bot);
}

// TBulbShape already hangs its bulb at the foot of the web, so here it is used unturned, unlike in
// TBulb.
void TBulbOnPlate(Book& k) {
  const double b = 60, h = 110, tw = 10, tf = 22, cx = Plate::cx, bot = Plate::under + h;
  Outline s = TBulbShape(cx, Plate::under, b, h, tw, tf);
  k.Fill(s);
  PlateAndAxes(k, {s});
  k.DimV(Plate::under, bot, cx - b / 2 - 14, "h", Side::Left, Book::kNoEdge, cx - b / 2);
  // The extension lines start at half the bulb's height, where it reaches its full width b.
  k.DimH(cx - b / 2, cx + b / 2, bot + Plate::below, "b", Side::Below, bot - tf / 2, bot - tf / 2, 0.28);
  k.DimH(cx - tw / 2, cx + tw / 2, Plate::under + 26, "tw", Side::Right);
  k.DimV(bot - tf, bot, cx + b / 2 + 9, "tf", Side::Right, cx + b / 2, cx + b / 2);
  EndFibre(k, cx + 20, bot);
  Designation(k, "TB b x tf");
}

// Channel lying against the plate, open side up: its width h across, its depth b down.
void LyingChannelOnPlate(Book& k) {
  // The channel is turned on its side: its flanges, tf thick, stand up against the plate and its
  // web, tw thick, is the lowest part. That is why b is measured downwards and h across.
  const double h = 100, b = 56, tw = 10, tf = 12, r = 6, cx = Plate::cx;
  const double l = cx - h / 2, rr = cx + h / 2, top = Plate::under, bot = top + b;
  // The points go once round the section, and the third number rounds only the two inner corners.
  // With these measures it spans x = 65 to 165 and y = 56 to 112, the web filling the last 10.
  Outline s = {{l, top}, {l + tf, top}, {l + tf, bot - tw, r}, {rr - tf, bot - tw, r},
               {rr - tf, top}, {rr, top}, {rr, bot}, {l, bot}};
  k.Fill(s);
  PlateAndAxes(k, {s});
  k.DimV(top, bot, l - 14, "b", Side::Left, Book::kNoEdge, l, 0.75);
  k.DimH(l, rr, bot + Plate::below, "h", Side::Below, bot, bot, 0.28);
  k.DimV(bot - tw, bot, cx + 22, "tw", Side::Above);
  k.DimH(l, l + tf, top + 38, "tf", Side::Right);
  EndFibre(k, rr - 5, bot);
}

// Channel standing under the plate, web on the left.
void StandingChannelOnPlate(Book& k) {
  // The web's outer face is put 20 left of the plate's middle so that the section, 64 wide, hangs
  // roughly under it.
  const double b = 64, h = 112, tw = 10, tf = 12, l = Plate::cx - 20, top = Plate::under;
  Outline s = ChannelShape(l, top, b, h, tw, tf, 7, 2);
  k.Fill(s);
  // The z axis goes through the channel's own centroid, not the plate's middle. For the height,
  // PlateAndAxes still takes plate and channel together.
  PlateAndAxes(k, {s}, Book::Centroid({s}).x);
  const double bot = top + h;
  k.DimV(top, bot, l - 14, "h", Side::Left, Book::kNoEdge, l);
  k.DimH(l, l + b, bot + Plate::below, "b", Side::Below, bot, bot, 0.7);
  k.DimH(l, l + tw, Mid(top, bot) + 24, "tw", Side::Right);
  k.DimV(bot - tf, bot, l + b + 9, "tf", Side::Right, l + b, l + b);
  EndFibre(k, l + b - 12, bot);
}

// A tube hanging from the plate.
void TubeOnPlate(Book& k, double b, double h) {
  const double t = 9, cx = Plate::cx, top = Plate::under, l = cx - b / 2, bot = top + h;
  // The inner outline starts at the same height as the outer one and is only t shorter, so the
  // tube is open at the top and the plate closes it. With h = 80 the outer runs from 56 to 136 and
  // the hollow from 56 to 127.
  Outline outer = RectShape(l, top, b, h), inner = RectShape(l + t, top, b - 2 * t, h - t);
  // The centroid needs solid pieces, so the walls are given as three rectangles; the base fits
  // between the side walls and no corner is counted twice.
  Outline wall1 = RectShape(l, top, t, h), wall2 = RectShape(l + b - t, top, t, h),
          base = RectShape(l + t, bot - t, b - 2 * t, t);
  k.Hollow(outer, inner);
  PlateAndAxes(k, {wall1, wall2, base});
  k.DimV(top, bot, l - 14, "h", Side::Left, Book::kNoEdge, l);
  k.DimH(l, l + b, bot + Plate::below, "b", Side::Below, bot, bot, 0.28);
  // In a low tube the text would come too near the base, so there it stands just above mid-height.
  k.DimH(l, l + t, h > 90 ? Mid(top, bot) + 20 : top + h / 2 - 2, "t", Side::Right);
  EndFibre(k, l + b - 12, bot);
}

void TroughOnPlate(Book& k) {
  // l is chosen so that the trough, 2a + b = 112 wide, is centred under the plate: it runs from 59
  // to 171.
  const double a = 26, b = 60, h = 80, t = 8, l = Plate::cx - a - b / 2, top = Plate::under;
  Outline s = TroughShape(l, top, a, b, h, t);
  k.Fill(s);
  PlateAndAxes(k, {s});
  const double bot = top + h;
  k.DimV(top, bot, l - 10, "h", Side::Left, Book::kNoEdge, l + a);
  k.DimH(l, l + a, bot + Plate::below, "a", Side::Below, Book::kNoEdge, bot);
  k.DimH(l + a, l + a + b, bot + Plate::below, "b", Side::Below, Book::kNoEdge, bot, 0.28);
  // The left end of a lies at the top edge of the slanted wall, so its extension line is drawn by
  // hand all the way down past the dimension.
  k.Ext(l, top + 2, l, bot + Plate::below + 3);
  // The right outer face moves inwards by a over the height h; 30 below the top it is at 171 − 26
  // · 30 / 80 = 161.25.
  const double yt = top + 30, outer = l + 2 * a + b - a * (yt - top) / h;
  // A horizontal cut through a slanted wall is longer than its thickness, by the ratio of the
  // wall's slant length to its height: 8 · 84.1 / 80 = 8.4.
  k.DimH(outer - t * std::hypot(a, h) / h, outer, yt, "t", Side::Right);
  EndFibre(k, l + a + b - 10, bot);
}

// ---- reinforced profiles -------------------------------------------------------------------

enum class Base { RolledWide, RolledNarrow, Plates, PlatesUnequal };

// A base I with its reinforcement of the given kind (0 T under the bottom flange, 1 plates
// hanging from the top flange's tips, 2 top flange widened with lips turned down, 3 plates
// closing the sides between the flanges, set in by a when inset).
void Reinforced(Book& k, Base base, int kind, bool inset) {
  // Placeholder values; the switch below replaces the whole figure, with a case for each value of
  // Base.
  IFig g{0, 0, 0, 0, 0, 0, 0, 0};
  // The widened top flange needs more room on the right, where h and ez stand next to each other,
  // so that sketch sits 6 further left.
  const double cx = kind == 2 ? 112 : 118;
  switch (base) {
    // The base is narrower when its flange is going to be widened: 96 + 2 · 22 = 140 for this one.
    case Base::RolledWide: g = Sym(cx, 0, kind == 2 ? 96 : 110, 96, 8, 11, 7); break;
    case Base::RolledNarrow: g = Sym(cx, 0, kind == 2 ? 60 : 66, 110, 7, 9, 6); break;
    case Base::Plates: g = Sym(cx, 0, kind == 2 ? 90 : 100, 100, 8, 11); g.plates = true; break;
    case Base::PlatesUnequal:
      g = IFig{cx, 0, kind == 2 ? 76.0 : 80.0, 110, 100, 8, 10, 13};
      g.plates = true;
      break;
  }
  // Sizes of the reinforcement, dependent on its kind. For the T, hr is its full height with the
  // flange tfr included; for the widened flange it is the lip's height from the top face down.
  const double hr = kind == 0 ? 42 : 40, tr = 8, br = kind == 0 ? 70 : 22, twr = 8, tfr = 10;
  const double a = inset ? 14 : 0;
  const bool rolled = base == Base::RolledWide || base == Base::RolledNarrow;
  // Only the T adds to the depth; the other kinds stay within the I's height.
  const double total = g.h + (kind == 0 ? hr : 0);
  g.top = (k.height() - total) / 2 + (kind == 3 ? 2 : 8);
  // Collects the parts for the common centroid, starting with the base I.
  std::vector<Outline> pieces{g.outline()};
  std::vector<Outline> reinf;
  const double top = g.top, ibot = g.bot();
  switch (kind) {
    case 0:
      // The stem is hr − tfr = 32 high and stands on the lower flange's underside, with the flange
      // closing it below.
      reinf = {RectShape(cx - twr / 2, ibot, twr, hr - tfr), RectShape(cx - br / 2, ibot + hr - tfr, br, tfr)};
      break;
    case 1:
      // The outer faces are flush with the tips of the top flange, and the plates begin at its
      // underside.
      reinf = {RectShape(g.left1(), top + g.tf1, tr, hr), RectShape(g.right1() - tr, top + g.tf1, tr, hr)};
      break;
    case 2:
      // Two strips lengthen the flange by br on either side, and the lips start under the strips,
      // so strip and lip together are hr high without overlapping.
      reinf = {RectShape(g.left1() - br, top, br, tr), RectShape(g.right1(), top, br, tr),
               RectShape(g.left1() - br, top + tr, tr, hr - tr), RectShape(g.right1() + br - tr, top + tr, tr, hr - tr)};
      break;
    case 3: {
      // The plates fill the clear height between the flanges, whose thicknesses may differ.
      const double ya = top + g.tf1, yb = ibot - g.tf2;
      reinf = {RectShape(g.left1() + a, ya, tr, yb - ya), RectShape(g.right1() - a - tr, ya, tr, yb - ya)};
      break;
    }
  }
  DrawI(k, g);
  // A colour of their own sets the added parts off from the base profile.
  for (const Outline& o : reinf) k.Fill(o, kReinforcement);
  for (const Outline& o : reinf) pieces.push_back(o);
  // The y axis and ez refer to the reinforced section, so the centroid covers the base and the
  // added parts.
  const V2 c = Book::Centroid(pieces);

  // The base profile's names.
  INames n;
  if (rolled) {
    // A rolled base is named by its overall size only, in capitals; its web and flange thicknesses
    // are left out.
    n.b1 = "B";
    n.h = "H";
    n.tw.clear();
    n.tf1.clear();
  } else if (base == Base::PlatesUnequal) {
    n.b1 = "b1";
    // The T hangs where b2 would stand, so the name is withheld from IDims here and written inside
    // the section further down.
    n.b2 = kind == 0 ? "" : "b2";
    n.tf1 = "tf1";
    n.tf2 = "tf2";
  }
  const double wideRight = kind == 2 ? g.right1() + br : g.right();
  // For the T this line also carries hr, so it must clear the T's flange as well. With a wide base
  // 173 + 14 = 187 wins over 118 + 35 + 30 = 183; with the narrow one 165 loses to 183.
  n.hX = kind == 0 ? std::max(wideRight + 14, cx + br / 2 + 30) : wideRight + (kind == 1 ? 24 : 12);
  n.twY = kind == 0 ? Mid(top, ibot) - 6 : c.y + 14;
  if (kind == 2) n.bY = top - 14;
  // The default would end the axis within the T, so it is taken 30 below the T's foot.
  if (kind == 0) n.zEnd = ibot + hr + 30;
  // The plates at the top flange's left tip take the place of its tf dimension.
  const std::string tfName = n.tf1;
  if (kind == 1 || kind == 2) n.tf1.clear();
  n.zc = c.y;
  IDims(k, g, n);
  if (kind == 1 && !rolled)
    k.DimV(top, top + g.tf1, g.right1() + 9, tfName, Side::Right, g.right1(), g.right1());
  if (kind == 2 && !rolled) k.DimV(top, top + g.tf1, cx + 22, tfName, Side::Below);
  if (base == Base::PlatesUnequal && kind == 0) {
    // Takes the place of the b2 dimension under the foot and lies just above the lower flange.
    k.DimH(g.left2(), g.right2(), ibot - g.tf2 - 8, "b2", Side::Above, Book::kNoEdge, Book::kNoEdge, 0.2);
  }

  // The reinforcement's names.
  switch (kind) {
    case 0: {
      const double bot = ibot + hr;
      // Continues the line of h downwards at the same x, which is why hX had to be fixed before.
      k.DimV(ibot, bot, n.hX, "hr", Side::Right, cx + twr / 2, cx + br / 2);
      k.DimH(cx - br / 2, cx + br / 2, bot + 12, "br", Side::Below, bot, bot, 0.28);
      k.DimH(cx - twr / 2, cx + twr / 2, ibot + 14, "twr", Side::Left);
      k.DimV(bot - tfr, bot, cx + br / 2 + 9, "tfr", Side::Below, cx + br / 2, cx + br / 2);
      break;
    }
    case 1:
      // Stands where the flange thickness would be written, at the left tip; IDims was told to
      // leave that out.
      k.DimV(top + g.tf1, top + g.tf1 + hr, g.left1() - 9, "hr", Side::Left, g.left1(), g.left1());
      k.DimH(g.left1(), g.left1() + tr, top + g.tf1 + hr * 0.3, "tr", Side::Right);
      break;
    case 2:
      k.DimH(g.left1() - br, g.left1(), top - 14, "br", Side::Above, top, top);
      k.DimV(top, top + hr, g.left1() - br - 9, "hr", Side::Left, g.left1() - br, g.left1() - br);
      k.DimV(top, top + tr, g.left1() - br / 2 + 2, "tr", Side::Below);
      break;
    case 3:
      k.DimH(g.left1() + a, g.left1() + a + tr, Mid(top, ibot) - 16, "tr", Side::Left);
      if (inset) k.DimH(g.left1(), g.left1() + a, top + g.tf1 + 12, "a", Side::Left);
      break;
  }
  // The fourth kind gets neither ez nor points. The table uses it only with bases of equal
  // flanges, where the closing plates leave the centroid at mid-height.
  if (kind <= 2) {
    // On the left, ez has to clear the hr dimension of the hanging plates, so it stands 30 out
    // instead of 26. For the widened flange the left side belongs to hr, so ez goes to the right,
    // 13 beyond h.
    const double ezX = kind == 2 ? n.hX + 13 : g.left() - (kind == 1 ? 30 : 26);
    if (kind == 2)
      k.DimV(top, c.y, ezX, "ez", Side::Right, Book::kNoEdge);
    else
      k.DimV(top, c.y, ezX, "ez", Side::Left, g.left1());
    // Point 1 is on the underside of the top flange, moved inside the hanging plate when there is
    // one; with lips it is at the lower end of the right lip.
    if (kind == 1)
      k.PointMark({g.right1() - tr - 6, top + g.tf1}, {g.right1() - tr - 12, top + g.tf1 + 18}, "1");
    else if (kind == 2)
      k.PointMark({g.right1() + br - 1, top + hr - 1}, {g.right1() + br + 4, top + hr + 16}, "1");
    else
      k.PointMark({g.right1() - 6, top + g.tf1}, {g.right1() - 12, top + g.tf1 + 20}, "1");
    // Point 2 belongs to the lowest part: the T's flange if there is one, otherwise the base's
    // bottom flange.
    if (kind == 0)
      k.PointMark({cx + br / 2 - 6, ibot + hr - tfr}, {cx + br / 2 - 12, ibot + hr - tfr - 14}, "2");
    else
      k.PointMark({g.right2() - 6, ibot - g.tf2}, {g.right2() - 12, ibot - g.tf2 - 20}, "2");
  }
}

// The rolled I of a reinforced sketch: wide (HEA, HEB) or narrow (IPE).
template <Base B, int K, bool A>
void ReinforcedSketch(Book& k) {
  // Template arguments give each combination a function of its own that takes only the book, so it
  // fits the table beside the lambdas.
  Reinforced(k, B, K, A);
}

// ---- the table -----------------------------------------------------------------------------

using S = std::vector<std::string>;
// These lists hold the texts their sketches write, so a label changed in a draw function must be
// changed here too. BuildTable copies them, so Sketches() must not run before this file's static
// objects have been built.
const S kIRolled{"b", "h", "tw", "tf", "r", "y", "z"};
const S kTapered{"b", "h", "tw", "r", "tf", "b/4", "14 %", "y", "z"};
const S kParallelChannel{"b", "h", "tw", "tf", "r", "es", "et", "1", "y", "z"};
const S kTaperedChannel{"b", "h", "tw", "r1", "r2", "tf", "b/2", "es", "et", "y", "z"};
const S kHollow{"b", "h", "t", "r", "y", "z"};
const S kRing{"d", "t", "y", "z"};
// v must be the same name that the table row hands to Angle for tip 1's distance.
S Angles(const char* v) {
  return {"b", "h", "t", "r", "ey", "ez", "α", "u1", "u2", "v1", v, "1", "2", "3", "U", "V", "y", "z"};
}
// The base list is taken by value, so the shared lists stay unchanged for other rows.
S Plus(S base, const S& more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}
const S kPlate{"b1", "t1", "1", "2", "ez", "y", "z"};
const S kUnequal{"b1", "b2", "tf1", "tf2", "tw", "h", "ez", "1", "2", "y", "z"};
const S kPlatesI{"b", "h", "tw", "tf"};

// Rows are filled by position: name, holder, width and height in pixels, colour, texts and draw
// function. A name must not be used twice, since the lookup finds only the first. The draw
// function must fit the row's size, as many of them use fixed coordinates.
std::vector<SketchInfo> BuildTable() {
  const char* db = "picture_db";
  const char* sp = "picture_sp";
  const char* gp = "picture_gp";
  const char* stp = "picture_stp";
  const char* op = "picture_op";
  const char* rp = "Picture_rp";
  const char* uk = "picture_uk";
  const int w = 227, h = 228, big = 236;
  return {
      {"pic01", db, w, h, kDatabase, kIRolled, [](Book& k) { RolledI(k, 116, 108, 9, 12, 9); }},
      {"pic02", db, w, h, kDatabase, kIRolled, [](Book& k) { RolledI(k, 116, 116, 10, 14, 9); }},
      {"pic03", db, w, h, kDatabase, kIRolled, [](Book& k) { RolledI(k, 116, 124, 14, 20, 10); }},
      {"pic04", db, big, big, kDatabase, kIRolled, [](Book& k) { RolledI(k, 72, 144, 8, 11, 7); }},
      {"pic05", db, big, big, kDatabase, kTapered, [](Book& k) { TaperedI(k, 76, 144, 14); }},
      {"pic06", db, w, h, kDatabase, kParallelChannel, [](Book& k) { Channel(k, false, false, true); }},
      {"pic08", db, w, h, kDatabase, Plus(kTaperedChannel, {"8 %"}), [](Book& k) { Channel(k, true, true, false); }},
      {"pic09", db, w, h, kDatabase, Angles("v3"), [](Book& k) { Angle(k, 96, 96, 45, "v3"); }},
      {"pic10", db, w, h, kDatabase, Angles("v2"), [](Book& k) { Angle(k, 70, 112, 24, "v2"); }},
      {"pic11", db, w, h, kDatabase, S{"b", "h", "tw", "tf", "r1", "r2", "ey", "ez", "y", "z"}, [](Book& k) { ShipAngle(k); }},
      {"pic12", db, w, h, kDatabase, S{"tw", "c", "r", "b", "h", "tf", "ey", "ez", "profile for calculations", "y", "z"}, [](Book& k) { BulbFlatAndT(k); }},
      {"pic13", db, w, h, kDatabase, kHollow, [](Book& k) { RectHollow(k, 110, 110, false); }},
      {"pic14", db, w, h, kDatabase, kHollow, [](Book& k) { RectHollow(k, 110, 110, true); }},
      {"pic15", db, w, h, kDatabase, kHollow, [](Book& k) { RectHollow(k, 80, 128, false); }},
      {"pic16", db, w, h, kDatabase, kHollow, [](Book& k) { RectHollow(k, 80, 128, true); }},
      {"pic17", db, w, h, kDatabase, kRing, [](Book& k) { Ring(k, false); }},
      {"pic18", db, w, h, kDatabase, S{"b", "h", "tw", "tf", "y", "z"}, [](Book& k) { PlainI(k, false); }},
      {"pic19", db, w, h, kDatabase, S{"b", "h", "tw", "tf", "ez", "1", "2", "y", "z"}, [](Book& k) { TSection(k, false); }},
      {"pic20", db, w, h, kDatabase, S{"TB b x tf", "b", "h", "tw", "tf", "ez", "1", "2", "y", "z"}, [](Book& k) { TBulb(k); }},
      {"pic151", db, w, h, kDatabase, S{"b", "h", "t", "y", "z"}, [](Book& k) { Oval(k); }},

      {"pic21", sp, w, h, kSolid, S{"b", "y", "z"}, [](Book& k) { SolidRect(k, 110, 110, true); }},
      {"pic22", sp, w, h, kSolid, S{"b", "h", "y", "z"}, [](Book& k) { SolidRect(k, 84, 130, false); }},
      {"pic23", sp, w, h, kSolid, S{"d", "y", "z"}, [](Book& k) { SolidRound(k); }},
      {"pic24", sp, w, h, kSolid, S{"b1", "b2", "h", "t", "ez", "1", "2", "y", "z"}, [](Book& k) { Rail(k); }},

      {"pic31", gp, w, h, kGeneral, S{"b", "h", "tw", "tf", "y", "z"}, [](Book& k) { PlainI(k, true); }},
      {"pic32", gp, w, h, kGeneral, Plus(kUnequal, {"zs", "sc"}), [](Book& k) { UnequalI(k, true); }},
      {"pic32a", gp, w, h, kGeneral, Plus(kUnequal, {"zs", "sc"}), [](Book& k) { UnequalI(k, false); }},
      {"pic33", gp, w, h, kGeneral, S{"b", "h", "tw", "tf", "ez", "1", "2", "y", "z"}, [](Book& k) { TSection(k, true); }},
      {"pic34", gp, w, h, kGeneral, S{"b", "h", "tw", "tf", "ey", "ez", "y", "z"}, [](Book& k) { LProfile(k, false); }},
      {"pic34a", gp, w, h, kGeneral, S{"b", "h", "tw", "tf", "ey", "ez", "a", "y", "z"}, [](Book& k) { LProfile(k, true); }},
      {"pic35", gp, w, h, kGeneral, S{"b", "h", "tw", "tf", "a", "y", "z"}, [](Book& k) { SymBox(k); }},
      {"pic35a", gp, w, h, kGeneral, Plus(kUnequal, {"a"}), [](Book& k) { UnsymBox(k); }},
      {"pic36", gp, w, h, kGeneral, S{"b", "c", "a", "tf1", "tf2", "tw", "h", "ez", "1", "2", "y", "z"}, [](Book& k) { Hsq(k, false); }},
      {"pic37a", gp, w, h, kGeneral, S{"b", "h", "tw", "tf", "y", "z"}, [](Book& k) { PlateBox(k, 90, 130, false); }},
      {"pic37b", gp, w, h, kGeneral, S{"b", "h", "tw", "tf", "y", "z"}, [](Book& k) { PlateBox(k, 140, 90, false); }},
      {"pic37c", gp, w, h, kGeneral, S{"b", "h", "tw", "tf", "b = h", "y", "z"}, [](Book& k) { PlateBox(k, 116, 116, true); }},
      {"pic38", gp, w, h, kGeneral, kRing, [](Book& k) { Ring(k, true); }},
      {"pic39", gp, w, h, kGeneral, S{"b", "h", "tw", "tf", "ey", "a", "y", "z"}, [](Book& k) { UProfile(k, true); }},
      {"pic39a", gp, w, h, kGeneral, S{"b", "h", "tw", "tf", "ey", "y", "z"}, [](Book& k) { UProfile(k, false); }},
      {"pic40", gp, w, h, kGeneral, S{"b", "h", "t1", "t2", "y", "z"}, [](Book& k) { Cross(k); }},
      {"pic41", gp, w, h, kGeneral, S{"b1", "b2", "c", "a", "tf1", "tf2", "tw", "h", "ez", "1", "2", "y", "z"}, [](Book& k) { Hsq(k, true); }},
      {"pic42", gp, w, h, kGeneral, S{"b1", "b2", "h", "t", "r", "ez", "1", "2", "y", "z"}, [](Book& k) { ColdC(k, 50, 76); }},
      {"pic42a", gp, w, h, kGeneral, S{"b1", "b2", "h", "t", "r", "ez", "1", "2", "y", "z"}, [](Book& k) { ColdC(k, 64, 64); }},
      {"pic42b", gp, w, h, kGeneral, S{"b1", "b2", "h", "t", "r", "ez", "1", "2", "y", "z"}, [](Book& k) { ColdC(k, 76, 50); }},

      {"pic51", stp, w, h, kStiffened, Plus(kPlate, {"h", "t", "Fb h x t"}), [](Book& k) { FlatBarOnPlate(k); }},
      {"pic52", stp, w, h, kStiffened, Plus(kPlate, {"h", "b", "tw", "tf", "L h x b x tw x tf"}), [](Book& k) { AngleOnPlate(k); }},
      {"pic53", stp, w, h, kStiffened, Plus(kPlate, {"h", "b", "tw", "tf"}), [](Book& k) { WeldedLOnPlate(k, false); }},
      {"pic53a", stp, w, h, kStiffened, Plus(kPlate, {"h", "b", "tw", "tf", "a"}), [](Book& k) { WeldedLOnPlate(k, true); }},
      {"pic54", stp, w, h, kStiffened, Plus(kPlate, {"h", "t", "BF h x t"}), [](Book& k) { BulbFlatOnPlate(k); }},
      {"pic55", stp, w, h, kStiffened, Plus(kPlate, {"h", "b", "tw", "tf"}), [](Book& k) { WeldedIOnPlate(k); }},
      {"pic56", stp, w, h, kStiffened, Plus(kPlate, {"h", "b", "tw", "tf"}), [](Book& k) { TOnPlate(k); }},
      {"pic57", stp, w, h, kStiffened, Plus(kPlate, {"h", "b", "tw", "tf", "TB b x tf"}), [](Book& k) { TBulbOnPlate(k); }},
      {"pic58", stp, w, h, kStiffened, Plus(kPlate, {"b", "h", "tw", "tf"}), [](Book& k) { LyingChannelOnPlate(k); }},
      {"pic59", stp, w, h, kStiffened, Plus(kPlate, {"h", "b", "tw", "tf"}), [](Book& k) { StandingChannelOnPlate(k); }},
      {"pic60", stp, w, h, kStiffened, Plus(kPlate, {"h", "b", "t"}), [](Book& k) { TubeOnPlate(k, 80, 80); }},
      {"pic61", stp, w, h, kStiffened, Plus(kPlate, {"h", "b", "t"}), [](Book& k) { TubeOnPlate(k, 64, 104); }},
      {"pic61a", stp, w, h, kStiffened, Plus(kPlate, {"h", "b", "t"}), [](Book& k) { TubeOnPlate(k, 104, 64); }},
      {"pic62", stp, w, h, kStiffened, Plus(kPlate, {"h", "a", "b", "t"}), [](Book& k) { TroughOnPlate(k); }},

      {"pic81", op, w, h, kOld, kIRolled, [](Book& k) { RolledI(k, 90, 130, 8, 11, 8); }},
      {"pic82", op, w, h, kOld, kIRolled, [](Book& k) { RolledI(k, 100, 126, 9, 12, 8); }},
      {"pic83", op, w, h, kOld, kIRolled, [](Book& k) { RolledI(k, 114, 120, 10, 14, 9); }},
      {"pic84", op, w, h, kOld, kIRolled, [](Book& k) { RolledI(k, 116, 128, 14, 19, 10); }},
      {"pic85", op, big, big, kOld, kTapered, [](Book& k) { TaperedI(k, 76, 144, 14); }},
      {"pic86", op, w, h, kOld, Angles("v3"), [](Book& k) { Angle(k, 96, 96, 45, "v3"); }},
      {"pic87", op, w, h, kOld, Angles("v2"), [](Book& k) { Angle(k, 70, 112, 24, "v2"); }},

      {"pic910_HEA", rp, w, h, kDatabase, S{"B", "H", "ez", "hr", "br", "twr", "tfr", "1", "2", "y", "z"}, ReinforcedSketch<Base::RolledWide, 0, false>},
      {"pic910_IPE", rp, w, h, kDatabase, S{"B", "H", "ez", "hr", "br", "twr", "tfr", "1", "2", "y", "z"}, ReinforcedSketch<Base::RolledNarrow, 0, false>},
      {"pic911_HEA", rp, w, h, kDatabase, S{"B", "H", "ez", "hr", "tr", "1", "2", "y", "z"}, ReinforcedSketch<Base::RolledWide, 1, false>},
      {"pic911_IPE", rp, w, h, kDatabase, S{"B", "H", "ez", "hr", "tr", "1", "2", "y", "z"}, ReinforcedSketch<Base::RolledNarrow, 1, false>},
      {"pic912_HEA", rp, w, h, kDatabase, S{"B", "H", "ez", "br", "hr", "tr", "1", "2", "y", "z"}, ReinforcedSketch<Base::RolledWide, 2, false>},
      {"pic912_IPE", rp, w, h, kDatabase, S{"B", "H", "ez", "br", "hr", "tr", "1", "2", "y", "z"}, ReinforcedSketch<Base::RolledNarrow, 2, false>},
      {"pic913_HEA", rp, w, h, kDatabase, S{"B", "H", "tr", "y", "z"}, ReinforcedSketch<Base::RolledWide, 3, false>},
      {"pic913_HEAa", rp, w, h, kDatabase, S{"B", "H", "tr", "a", "y", "z"}, ReinforcedSketch<Base::RolledWide, 3, true>},
      {"pic913_IPE", rp, w, h, kDatabase, S{"B", "H", "tr", "y", "z"}, ReinforcedSketch<Base::RolledNarrow, 3, false>},
      {"pic913_IPEa", rp, w, h, kDatabase, S{"B", "H", "tr", "a", "y", "z"}, ReinforcedSketch<Base::RolledNarrow, 3, true>},
      {"pic920", rp, w, h, kGeneral, Plus(kPlatesI, {"hr", "br", "twr", "tfr", "ez", "1", "2", "y", "z"}), ReinforcedSketch<Base::Plates, 0, false>},
      {"pic921", rp, w, h, kGeneral, Plus(kPlatesI, {"hr", "tr", "ez", "1", "2", "y", "z"}), ReinforcedSketch<Base::Plates, 1, false>},
      {"pic922", rp, w, h, kGeneral, Plus(kPlatesI, {"br", "hr", "tr", "ez", "1", "2", "y", "z"}), ReinforcedSketch<Base::Plates, 2, false>},
      {"pic923", rp, w, h, kGeneral, Plus(kPlatesI, {"tr", "y", "z"}), ReinforcedSketch<Base::Plates, 3, false>},
      {"pic923a", rp, w, h, kGeneral, Plus(kPlatesI, {"tr", "a", "y", "z"}), ReinforcedSketch<Base::Plates, 3, true>},
      {"pic930", rp, w, h, kGeneral, Plus(kUnequal, {"hr", "br", "twr", "tfr"}), ReinforcedSketch<Base::PlatesUnequal, 0, false>},
      {"pic931", rp, w, h, kGeneral, Plus(kUnequal, {"hr", "tr"}), ReinforcedSketch<Base::PlatesUnequal, 1, false>},
      {"pic932", rp, w, h, kGeneral, Plus(kUnequal, {"br", "hr", "tr"}), ReinforcedSketch<Base::PlatesUnequal, 2, false>},

      {"picub", uk, w, h, kBritish, kIRolled, [](Book& k) { RolledI(k, 76, 140, 8, 11, 7); }},
      {"picuc", uk, w, h, kBritish, kIRolled, [](Book& k) { RolledI(k, 116, 116, 10, 14, 9); }},
      {"picubp", uk, w, h, kBritish, kIRolled, [](Book& k) { RolledI(k, 116, 112, 12, 12, 9); }},
      {"picj", uk, big, big, kBritish, S{"b", "h", "tw", "tf", "r", "b/4", "y", "z"}, [](Book& k) { TaperedI(k, 80, 136, 0); }},
      {"picpfc", uk, w, h, kBritish, kParallelChannel, [](Book& k) { Channel(k, false, false, true); }},
      {"picch", uk, w, h, kBritish, kTaperedChannel, [](Book& k) { Channel(k, true, false, false); }},
  };
}

// Swaps a name for the table's own copy of it, which lives as long as the program, or gives
// nullptr if the table has none. n itself must not be null, because it is turned into a
// string_view.
const char* Name(const char* n) {
  const SketchInfo* s = FindSketch(n);
  return s ? s->name : nullptr;
}

}  // namespace

const std::vector<SketchInfo>& Sketches() {
  // Built on the first call, once even if several threads arrive together. Pointers to its
  // elements are handed out, so it must remain const and never be rebuilt.
  static const std::vector<SketchInfo> table = BuildTable();
  return table;
}

const SketchInfo* FindSketch(std::string_view name) {
  // The first sketch of each name, in holder order.
  static const std::unordered_map<std::string_view, const SketchInfo*> byName = [] {
    std::unordered_map<std::string_view, const SketchInfo*> m;
    // emplace does nothing for a name already present, which is how the first one wins. The keys
    // look at the table's own characters and the values point to its elements.
    for (const SketchInfo& s : Sketches()) m.emplace(s.name, &s);
    return m;
  }();
  const auto it = byName.find(name);
  return it != byName.end() ? it->second : nullptr;
}

// Draws onto the canvas as it stands, without sizing or clearing it; PrepareSketch does that
// beforehand. An unknown name returns false and leaves the canvas untouched.
bool DrawSketch(platform::Canvas& canvas, std::string_view name) {
  const SketchInfo* s = FindSketch(name);
  if (!s) return false;
  // Starts from the default font, so the texts do not depend on what was drawn on the canvas
  // before.
  canvas.font = platform::Font{};
  Book k(canvas, s->widthPx, s->heightPx, s->colour);
  s->draw(k);
  return true;
}

namespace {

// The named sketch of the table, or nullptr for a name that is none ("" included).
const char* Named(const shell::Program& p, const shell::SketchName& name) {
  // The name is worked out for the current state of the program. The string may be a temporary,
  // but Name returns the table's pointer, so the result outlives it.
  return name ? Name(name(p).c_str()) : nullptr;
}

// A row of the built-up kind has no sketch even if it carries a name, and any other row needs one.
bool HasSketch(const shell::TypeRow& row) {
  return row.figureShown != shell::FigureShown::BuiltUp && row.sketchName;
}

// The sketch's name with the canvas at its nominal size and cleared, or nullptr (the canvas
// left as it is) for none.
const char* PrepareSketch(platform::Canvas& canvas, const char* name) {
  if (!name) return nullptr;
  // The name must come from Named, which returns only names in the table; that is why the result
  // is used without a test.
  const SketchInfo* s = FindSketch(name);
  // The canvas is measured in twips and the table in pixels. At 15 twips per pixel a sketch 227
  // wide needs 3405.
  canvas.Resize(s->widthPx * canvas.twipsPerPixel(), s->heightPx * canvas.twipsPerPixel());
  // Clears after resizing, so that drawing starts from an empty canvas of the final size. The
  // cache compares this blank state, so it must be reached before Draw is called.
  canvas.Cls();
  return name;
}

}  // namespace

// Tests the row first, so the name is worked out only for rows that show a sketch.
const char* SketchFor(const shell::Program& p, const shell::TypeRow& row) {
  return HasSketch(row) ? Named(p, row.sketchName) : nullptr;
}

// Draws afresh on each call. A row without a sketch leaves the canvas as it was, neither resized
// nor cleared.
void PaintSketch(shell::Program& p, platform::Canvas& canvas, const shell::TypeRow& row) {
  if (const char* name = PrepareSketch(canvas, SketchFor(p, row))) DrawSketch(canvas, name);
}

// As above, but a canvas finished earlier may be reused; the cache belongs to the caller.
void PaintSketch(shell::Program& p, platform::Canvas& canvas, const shell::TypeRow& row,
                 SketchCache& cache) {
  if (const char* name = PrepareSketch(canvas, SketchFor(p, row))) cache.Draw(canvas, name);
}

void RegisterSketches(const shell::RowLookup& row) {
  // One cache for the rows of one registry (one program).
  auto cache = std::make_shared<SketchCache>();
  for (int16_t code : shell::TypeCodes()) {
    // A reference, since the sketch function is stored into the registry's own row.
    shell::TypeRow& r = row(code);
    if (!HasSketch(r)) continue;  // the built-up figures are always drawn to scale
    // The name source is copied into the function, so later changes to the row's sketchName have
    // no effect here. It is evaluated at each painting, so the sketch follows the program's state.
    r.sketch = [name = r.sketchName, cache](shell::Program& p, platform::Canvas& canvas) {
      if (const char* n = PrepareSketch(canvas, Named(p, name))) cache->Draw(canvas, n);
    };
  }
}

// The canvas must come in blank, sized and cleared, because its state on entry is part of the key.
// On a hit the stored result replaces it; otherwise the sketch is drawn and kept.
void SketchCache::Draw(platform::Canvas& canvas, const char* name) {
  // A plain search is enough for the at most kKept entries. Both name and blank state must agree,
  // since the same sketch on a canvas set up differently would look different.
  for (const Drawn& d : drawn_)
    if (std::string_view(d.name) == name && canvas.SameBlankState(d.before)) {
      canvas = d.after;  // shares the drawing: the canvas copies it before a change
      return;
    }
  // When full, the whole store is dropped instead of the oldest entry; the sketches still in use
  // are drawn once more and kept again.
  if (drawn_.size() >= kKept) drawn_.clear();
  // Must be copied before drawing, as it records the blank state that later calls are compared
  // with.
  platform::Canvas before = canvas;
  DrawSketch(canvas, name);
  // The blank copy is moved in, while the finished canvas is copied, because the caller goes on
  // using it.
  drawn_.push_back({name, std::move(before), canvas});
}

}  // namespace figure
