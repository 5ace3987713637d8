#include "database/shapes/rolled.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace shapes {
namespace {

// Junction of a flange and a web with a root fillet on both sides of the web
// (the I section): coefficient and diameter of the inscribed circle.
double teeJunction(double tf, double tw, double r) {
  const double alpha = -0.042 + 0.2204 * tw / tf + 0.1355 * r / tf - 0.0865 * r * tw / (tf * tf) -
                       0.0725 * tw * tw / (tf * tf);
  const double d = ((tf + r) * (tf + r) + tw * (r + tw / 4.0)) / (2.0 * r + tf);
  return alpha * std::pow(d, 4);
}

// Corner junction with one root fillet (channel): the inscribed circle touches
// both outer faces and the fillet.
double cornerJunction(double tf, double tw, double r) {
  const double thin = std::min(tf, tw), thick = std::max(tf, tw);
  const double alpha = thin / thick * (0.07 + 0.076 * r / thick);
  const double a = tw + r, c = tf + r;
  const double s = a + c + r;
  const double radius = s - std::sqrt(s * s - (a * a + c * c - r * r));
  return alpha * std::pow(2.0 * radius, 4);
}

// Integral of t^3 / 3 over a strip whose thickness runs linearly from t1 to t2.
double taperedStrip(double length, double t1, double t2) {
  return length * (t1 + t2) * (t1 * t1 + t2 * t2) / 12.0;
}

// The toe radius joins the sloped inner face to the square flange tip. The
// faces meet at 90 deg + the slope's angle, so the rounding touches the tip
// r tan(45 deg - slope angle / 2) from the corner. Where the tabulated radius
// is larger than the tip can take, the tip is rounded over its whole thickness.
double toeRadius(const Flange& f, const FlangeThickness& t, double r2) {
  if (f.slope <= 0.0 || r2 <= 0.0) return 0.0;
  const double halfCorner = (std::numbers::pi / 2.0 + std::atan(f.slope)) / 2.0;
  return std::min(r2, 0.999 * t.atTip * std::tan(halfCorner));
}

}  // namespace

FlangeThickness flangeThickness(const Flange& f, double outstand) {
  FlangeThickness t;
  t.atTip = f.tf - f.slope * f.tfFromTip;
  t.atWeb = t.atTip + f.slope * outstand;
  return t;
}

Section iSection(const IShape& s, double chord) {
  const double hb = s.b / 2.0, hw = s.tw / 2.0;
  const FlangeThickness t = flangeThickness(s.flange, hb - hw);
  const double r2 = toeRadius(s.flange, t, s.r2);
  Section sec;
  sec.add(roundedContour({
      {-hb, 0.0, 0.0},
      {hb, 0.0, 0.0},
      {hb, t.atTip, r2},
      {hw, t.atWeb, s.r1},
      {hw, s.h - t.atWeb, s.r1},
      {hb, s.h - t.atTip, r2},
      {hb, s.h, 0.0},
      {-hb, s.h, 0.0},
      {-hb, s.h - t.atTip, r2},
      {-hw, s.h - t.atWeb, s.r1},
      {-hw, t.atWeb, s.r1},
      {-hb, t.atTip, r2},
  }, chord));
  return sec;
}

Section channelSection(const ChannelShape& s, double chord) {
  const FlangeThickness t = flangeThickness(s.flange, s.b - s.tw);
  const double r2 = toeRadius(s.flange, t, s.r2);
  Section sec;
  sec.add(roundedContour({
      {0.0, 0.0, 0.0},
      {s.b, 0.0, 0.0},
      {s.b, t.atTip, r2},
      {s.tw, t.atWeb, s.r1},
      {s.tw, s.h - t.atWeb, s.r1},
      {s.b, s.h - t.atTip, r2},
      {s.b, s.h, 0.0},
      {0.0, s.h, 0.0},
  }, chord));
  return sec;
}

Section angleSection(const AngleShape& s, double chord) {
  Section sec;
  sec.add(roundedContour({
      {0.0, 0.0, 0.0},
      {s.b, 0.0, 0.0},
      {s.b, s.t, s.r2},
      {s.t, s.t, s.r1},
      {s.t, s.h, s.r2},
      {0.0, s.h, 0.0},
  }, chord));
  return sec;
}

double torsionConstantI(const IShape& s) {
  const double outstand = (s.b - s.tw) / 2.0;
  const FlangeThickness t = flangeThickness(s.flange, outstand);
  // Each flange: two outstands, the part over the web, the two free ends.
  const double flange = 2.0 * taperedStrip(outstand, t.atWeb, t.atTip) + s.tw * std::pow(t.atWeb, 3) / 3.0 -
                        0.21 * std::pow(t.atTip, 4);
  const double web = (s.h - 2.0 * t.atWeb) * std::pow(s.tw, 3) / 3.0;
  return 2.0 * flange + web + 2.0 * teeJunction(s.flange.tf, s.tw, s.r1);
}

double torsionConstantChannel(const ChannelShape& s) {
  const double outstand = s.b - s.tw;
  const FlangeThickness t = flangeThickness(s.flange, outstand);
  if (s.flange.slope > 0.0) {
    // Tapered flanges: each flange as a strip b wide of the taper's mean
    // thickness over the outstand, the web between the flanges, and the two
    // corner junctions of that thickness; no free-end corrections (the
    // convention of the catalogues that tabulate these channels).
    const double tm = 0.5 * (t.atWeb + t.atTip);
    return 2.0 * s.b * std::pow(tm, 3) / 3.0 + (s.h - 2.0 * tm) * std::pow(s.tw, 3) / 3.0 +
           2.0 * cornerJunction(tm, s.tw, s.r1);
  }
  // Parallel flanges: each flange the outstand, the corner over the web and
  // one free end.
  const double flange = taperedStrip(outstand, t.atWeb, t.atTip) + s.tw * std::pow(t.atWeb, 3) / 3.0 -
                        0.105 * std::pow(t.atTip, 4);
  const double web = (s.h - 2.0 * t.atWeb) * std::pow(s.tw, 3) / 3.0;
  return 2.0 * flange + web + 2.0 * cornerJunction(s.flange.tf, s.tw, s.r1);
}

double warpingConstantI(const IShape& s) {
  // Iw = If * hs^2 / 2 with If the second moment of one flange about the web
  // axis and hs the distance between the flange centre lines.
  const double hb = s.b / 2.0, hw = s.tw / 2.0;
  const FlangeThickness t = flangeThickness(s.flange, hb - hw);
  // thickness t(y) = t0 - m y on hw <= y <= hb
  const double m = s.flange.slope;
  const double t0 = t.atTip + m * hb;
  auto prim = [&](double y) { return t0 * y * y * y / 3.0 - m * y * y * y * y / 4.0; };
  const double flangeI = 2.0 * (t.atWeb * hw * hw * hw / 3.0 + prim(hb) - prim(hw));
  const double hs = s.h - s.flange.tf;
  return flangeI * hs * hs / 2.0;
}

namespace {
struct ChannelLines {
  double b, h, tf, tw;
};
ChannelLines centreLines(const ChannelShape& s) {
  return {s.b - s.tw / 2.0, s.h - s.flange.tf, s.flange.tf, s.tw};
}
}  // namespace

double warpingConstantChannel(const ChannelShape& s) {
  const ChannelLines c = centreLines(s);
  return c.tf * std::pow(c.b, 3) * c.h * c.h / 12.0 * (3.0 * c.b * c.tf + 2.0 * c.h * c.tw) /
         (6.0 * c.b * c.tf + c.h * c.tw);
}

double shearCentreChannel(const ChannelShape& s) {
  const ChannelLines c = centreLines(s);
  const double fromWebCentre = 3.0 * c.b * c.b * c.tf / (6.0 * c.b * c.tf + c.h * c.tw);
  return fromWebCentre - s.tw / 2.0;
}

Principal principalAxes(const Properties& p) {
  Principal r;
  // The moment about an axis at angle a from y: Iy cos^2 a + Iz sin^2 a - Iyz sin 2a
  // (Iy = integral of z^2, Iyz = integral of y z); the major axis maximises it.
  r.alpha = 0.5 * std::atan2(-2.0 * p.Iyz, p.Iy - p.Iz);
  const double mean = 0.5 * (p.Iy + p.Iz);
  const double radius = std::hypot(0.5 * (p.Iy - p.Iz), p.Iyz);
  r.Iu = mean + radius;
  r.Iv = mean - radius;
  return r;
}

namespace {
double steelMass(double area) { return kSteelDensity * area * 1e-6; }
}  // namespace

Flange inpFlange(double b, double, double tf) { return {tf, 0.14, b / 4.0}; }
Flange joistFlange(double b, double, double tf) { return {tf, std::tan(8.0 * std::numbers::pi / 180.0), b / 4.0}; }
Flange unpFlange(double h, double b, double tw, double tf) {
  if (h <= 300.0) return {tf, 0.08, b / 2.0};
  return {tf, 0.05, (b - tw) / 2.0};
}
Flange britishChannelFlange(double b, double, double tf) { return {tf, std::tan(5.0 * std::numbers::pi / 180.0), b / 2.0}; }

RolledProperties rolledI(const IShape& s, double chord) {
  const Section sec = iSection(s, chord);
  const Properties g = sec.properties();
  RolledProperties p;
  p.A = g.A;
  p.Iy = g.Iy;
  p.Iz = g.Iz;
  p.Wely = g.Iy / (s.h / 2.0);
  p.Welz = g.Iz / (s.b / 2.0);
  p.Wply = sec.plasticModulusY();
  p.Wplz = sec.plasticModulusZ();
  p.It = torsionConstantI(s);
  p.Iw = warpingConstantI(s);
  p.perimeter = g.perimeter;
  p.mass = steelMass(g.A);
  return p;
}

RolledProperties rolledChannel(const ChannelShape& s, double chord) {
  const Section sec = channelSection(s, chord);
  const Properties g = sec.properties();
  RolledProperties p;
  p.A = g.A;
  p.Iy = g.Iy;
  p.Iz = g.Iz;
  p.e = g.yc;
  p.Wely = g.Iy / (s.h / 2.0);
  p.Welz = g.Iz / (s.b - g.yc);
  p.Wply = sec.plasticModulusY();
  p.Wplz = sec.plasticModulusZ();
  p.It = torsionConstantChannel(s);
  p.Iw = warpingConstantChannel(s);
  p.es = shearCentreChannel(s);
  p.perimeter = g.perimeter;
  p.mass = steelMass(g.A);
  return p;
}

AngleProperties rolledAngle(const AngleShape& s, double chord) {
  const Properties g = angleSection(s, chord).properties();
  const Principal pr = principalAxes(g);
  AngleProperties p;
  p.A = g.A;
  p.ey = g.yc;
  p.ez = g.zc;
  p.Iy = g.Iy;
  p.Iz = g.Iz;
  p.Iu = pr.Iu;
  p.Iv = pr.Iv;
  p.tanAlpha = std::tan(pr.alpha);
  p.u2 = g.yc * std::cos(pr.alpha) + g.zc * std::sin(pr.alpha);
  p.mass = steelMass(g.A);
  return p;
}

}  // namespace shapes
