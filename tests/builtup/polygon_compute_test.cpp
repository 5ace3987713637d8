// The polygon section: strip integration against the exact polygon integrals (Green's theorem
// over the edges, worked here independently of the strips) for a square, a triangle, an L, a
// concave outline and a square with two cut-outs, with the error shrinking as the strips grow;
// the worked values of the default triangle and of the square with a square cut-out; the
// principal angle following the sign of the product moment, exact near the axes and along them
// without a product moment; an outline of no area warned of once in every unit, the integration
// points and coordinates too large given as the causes of a failure; the reset, the transforms
// and the point moduli.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <random>
#include <tuple>
#include <vector>

#include "builtup/p73bas.h"
#include "builtup/section.h"
#include "builtup_fixture.h"
#include "platform/checked.h"
#include "platform/textfile.h"
#include "shell/document.h"
#include "shell/unitbas.h"

namespace {

struct Pt {
  double y, z;
};

// The exact integrals of a simple polygon (either direction): area, first moments and the
// second and product moments about the global axes.
struct Exact {
  double A = 0, Sy = 0, Sz = 0, Iyy = 0, Izz = 0, Iyz = 0;  // Sy: of z, Iyy: of z^2
};
Exact ExactOf(const std::vector<Pt>& pts) {
  Exact e;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const Pt a = pts[i], b = pts[(i + 1) % pts.size()];
    const double c = a.y * b.z - b.y * a.z;
    e.A += c / 2;
    e.Sy += (a.z + b.z) * c / 6;
    e.Sz += (a.y + b.y) * c / 6;
    e.Iyy += (a.z * a.z + a.z * b.z + b.z * b.z) * c / 12;
    e.Izz += (a.y * a.y + a.y * b.y + b.y * b.y) * c / 12;
    e.Iyz += (a.y * b.z + 2 * a.y * a.z + 2 * b.y * b.z + b.y * a.z) * c / 24;
  }
  if (e.A < 0) e = {-e.A, -e.Sy, -e.Sz, -e.Iyy, -e.Izz, -e.Iyz};
  return e;
}

// The net section's centroid moments from exact integrals (outer less the holes).
struct Net {
  double A, ey, ez, Iy, Iz, Iyz;
};
Net NetOf(const std::vector<Pt>& outer, const std::vector<std::vector<Pt>>& holes) {
  Exact t = ExactOf(outer);
  for (const auto& h : holes) {
    const Exact e = ExactOf(h);
    t.A -= e.A; t.Sy -= e.Sy; t.Sz -= e.Sz; t.Iyy -= e.Iyy; t.Izz -= e.Izz; t.Iyz -= e.Iyz;
  }
  const double ey = t.Sz / t.A, ez = t.Sy / t.A;
  return {t.A, ey, ez, t.Iyy - ez * ez * t.A, t.Izz - ey * ey * t.A, t.Iyz - ey * ez * t.A};
}

double Rel(double got, double want, double scale) { return std::fabs(got - want) / scale; }

struct Polygon : ::testing::Test, BuiltUpFixture {
  shell::p73Input& in() { return p().Inputs.p73; }
  void Outer(const std::vector<Pt>& pts) {
    in().PointCount = static_cast<int16_t>(pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i) {
      in().Y1[i + 1] = pts[i].y;
      in().Z1[i + 1] = pts[i].z;
    }
  }
  void Cut(int which, const std::vector<Pt>& pts) {
    auto& ys = which == 1 ? in().CutOut1Y : in().CutOut2Y;
    auto& zs = which == 1 ? in().CutOut1Z : in().CutOut2Z;
    (which == 1 ? in().CutOut1Count : in().CutOut2Count) = static_cast<int16_t>(pts.size());
    (which == 1 ? in().CutOut1On : in().CutOut2On) = 1;
    for (std::size_t i = 0; i < pts.size(); ++i) {
      ys[i + 1] = pts[i].y;
      zs[i + 1] = pts[i].z;
    }
  }
  const shell::Results& R() { return p().Results; }
};

const std::vector<Pt> kSquare = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
const std::vector<Pt> kTriangle = {{0, 400}, {400, 400}, {300, 0}};

TEST_F(Polygon, SquareCutOutBlockIsExactEitherWay) {
  for (bool reversed : {false, true}) {
    std::vector<Pt> pts = kSquare;
    if (reversed) pts = {pts[3], pts[2], pts[1], pts[0]};
    Cut(1, pts);
    shell::EdgeExtents e;
    const auto block = p73bas::CutOutBlock(p73bas::Integrate(p73bas::CutOut1(in()), 2000, e));
    EXPECT_NEAR(block[1], 10000, 1e-7);
    EXPECT_NEAR(block[2], 50, 1e-9);
    EXPECT_NEAR(block[3], 50, 1e-9);
    EXPECT_NEAR(block[4], 1e8 / 3, 1e-3);
    EXPECT_NEAR(block[5], 1e8 / 3, 1e-3);
    EXPECT_NEAR(block[6], 25000000, 1e-3);
  }
}

// One strip each way: the y pass's strip at y = 200 runs from z = 400 to 133.333, the z pass's
// strip at z = 200 from y = 150 to 350.
TEST_F(Polygon, OneStripOfTheTriangle) {
  Outer(kTriangle);
  shell::EdgeExtents e;
  const p73bas::StripSums s = p73bas::Integrate(p73bas::Outer(in()), 1, e);
  EXPECT_NEAR(s.A, (400 - 400.0 / 3) * 400, 1e-6);
  EXPECT_NEAR(s.Ap, 80000, 1e-6);
  EXPECT_NEAR((s.A + s.Ap) / 2, 93333.33, 0.005);
  // The edge extents, edges 1 (point 1 to 2) to 3 (point 3 back to 1).
  EXPECT_EQ(e.MinY[1], 0);
  EXPECT_EQ(e.MaxY[1], 400);
  EXPECT_EQ(e.MinY[3], 0);
  EXPECT_EQ(e.MaxY[3], 300);
  EXPECT_EQ(e.MinZ[2], 0);
  EXPECT_EQ(e.MaxZ[2], 400);
}

TEST_F(Polygon, DefaultTriangleWorkedValues) {
  Recalc(73);
  ASSERT_FALSE(Failed(73));
  EXPECT_REL(R().Ax, 80000, 1e-5);
  EXPECT_REL(R().eyel, 233.333, 1e-5);
  EXPECT_REL(R().ezel, 266.667, 1e-5);
  EXPECT_REL(R().Iy, 7.1111e8, 1e-4);
  EXPECT_REL(R().Iz, 5.7778e8, 1e-4);
  EXPECT_REL(R().Iyz, -1.7778e8, 1e-4);
  EXPECT_REL(R().Ix, 7.9448e8, 1e-4);
  EXPECT_REL(R().iy, 94.281, 1e-4);
  EXPECT_REL(R().iz, 84.984, 1e-4);
  EXPECT_REL(R().Wey1, 5.3333e6, 1e-4);
  EXPECT_REL(R().Wey2, 2.6667e6, 1e-4);
  EXPECT_REL(R().Wez1, 2.4762e6, 1e-4);
  EXPECT_REL(R().Wez2, 3.4667e6, 1e-4);
  EXPECT_REL(R().I1, 8.3431e8, 1e-4);
  EXPECT_REL(R().I2, 4.5458e8, 1e-4);
  EXPECT_NEAR(R().alfa, 34.7, 0.05);
  EXPECT_NEAR(R().PerimeterArea, 400 + std::hypot(100, 400) + std::hypot(300, 400), 1e-9);
  EXPECT_REL(R().Weight, 628.0, 1e-5);
  EXPECT_TRUE(fake.warnings.empty());
}

// The axis at alfa carries I1; a mirrored section turns the other way.
TEST_F(Polygon, PrincipalAngleFollowsTheProductMoment) {
  auto momentAt = [](double Iy, double Iz, double Iyz, double deg) {
    const double a = deg * M_PI / 180;
    return Iy * std::cos(a) * std::cos(a) + Iz * std::sin(a) * std::sin(a) - Iyz * std::sin(2 * a);
  };
  for (double mirror : {1.0, -1.0}) {
    SCOPED_TRACE(mirror);
    std::vector<Pt> t;
    for (const Pt& q : kTriangle) t.push_back({mirror * q.y, q.z});
    Outer(t);
    Recalc(73);
    ASSERT_FALSE(Failed(73));
    EXPECT_NEAR(R().alfa, mirror * 34.7, 0.05);
    EXPECT_REL(momentAt(R().Iy, R().Iz, R().Iyz, R().alfa), R().I1, 1e-5);
  }
  // Iz > Iy: the axis of I1 lies beyond 45 degrees.
  const builtup::Principal steep = builtup::PrincipalAxes(2, 5, -1, p().Document.Pi);
  EXPECT_GT(steep.alfa, 45);
  EXPECT_LT(steep.alfa, 90);
  EXPECT_NEAR(momentAt(2, 5, -1, steep.alfa), steep.I1, 1e-9);
  EXPECT_NEAR(builtup::PrincipalAxes(2, 5, 1, p().Document.Pi).alfa, -steep.alfa, 1e-9);
  EXPECT_EQ(builtup::PrincipalAxes(3, 3, 0, p().Document.Pi).alfa, 45);
  EXPECT_EQ(builtup::PrincipalAxes(3, 3, 1, p().Document.Pi).alfa, -45);
  EXPECT_EQ(builtup::PrincipalAxes(3, 3, -1, p().Document.Pi).alfa, 45);
}

// Axis 1 carries I1 as in the rectangles and strips: a rectangle 200 wide and 100 high
// (Iy = 200 x 100^3 / 12 < Iz = 100 x 200^3 / 12) has it along z, one 100 wide and 200 high
// along y.
TEST_F(Polygon, RectangleLyingFlatHasAxisOneAlongZ) {
  Outer({{0, 0}, {200, 0}, {200, 100}, {0, 100}});
  Recalc(73);
  EXPECT_REL(R().Iy, 200 * 1e6 / 12, 1e-6);
  EXPECT_REL(R().Iz, 100 * 8e6 / 12, 1e-6);
  EXPECT_NEAR(R().Iyz, 0, 1e-3);
  EXPECT_EQ(R().alfa, 90);
  EXPECT_REL(R().I1, R().Iz, 1e-12);
  Outer({{0, 0}, {100, 0}, {100, 200}, {0, 200}});
  Recalc(73);
  EXPECT_EQ(R().alfa, 0);
  EXPECT_REL(R().I1, R().Iy, 1e-12);
  EXPECT_EQ(builtup::PrincipalAxes(2, 5, 1e-9, p().Document.Pi).alfa, 90);
  EXPECT_EQ(builtup::PrincipalAxes(5, 2, 1e-9, p().Document.Pi).alfa, 0);
}

// A 200 x 20 rectangle turned counter-clockwise by theta about its centre, here (500, 300):
// Iy = Iy0 cos^2 + Iz0 sin^2, Iz = Iz0 cos^2 + Iy0 sin^2, Iyz = (Iz0 - Iy0) sin cos with
// Iy0 = 200 x 20^3 / 12 and Iz0 = 20 x 200^3 / 12. The moment is largest about the axis across
// the long side, at 90 + theta from y: alfa = theta - 90 in (-90, 90], also within a degree of
// the axes, where the angle is no less exact than at 30 degrees. The strips give the moments to
// about 1e-4 of Iz0 (a side nearly along the strips falls inside a strip: first order), the
// angle to 0.01 degrees, and the window shows it to its tenth.
TEST_F(Polygon, TurnedRectangleHasTheExactAngle) {
  const double Iy0 = 200 * 8000 / 12.0, Iz0 = 20 * 8e6 / 12;
  struct Case {
    double theta;
    const char* shown;
  };
  for (const auto& [theta, shown] : {Case{0.3, "-89.7 deg"}, Case{0.6, "-89.4 deg"}, Case{0.9, "-89.1 deg"},
                                     Case{1.5, "-88.5 deg"}, Case{30.0, "-60.0 deg"}}) {
    SCOPED_TRACE(theta);
    const double t = theta * M_PI / 180, c = std::cos(t), s = std::sin(t);
    std::vector<Pt> pts;
    for (const Pt& q : std::vector<Pt>{{-100, -10}, {100, -10}, {100, 10}, {-100, 10}})
      pts.push_back({500 + q.y * c - q.z * s, 300 + q.y * s + q.z * c});
    Outer(pts);
    Recalc(73);
    ASSERT_FALSE(Failed(73));
    EXPECT_NEAR(R().Iy, Iy0 * c * c + Iz0 * s * s, 1e-4 * Iz0);
    EXPECT_NEAR(R().Iz, Iz0 * c * c + Iy0 * s * s, 1e-4 * Iz0);
    EXPECT_NEAR(R().Iyz, (Iz0 - Iy0) * s * c, 1e-4 * Iz0);
    EXPECT_NEAR(R().I1, Iz0, 1e-4 * Iz0);
    EXPECT_NEAR(R().I2, Iy0, 1e-4 * Iz0);
    EXPECT_NEAR(R().alfa, theta - 90, 0.01);
    EXPECT_EQ(p().forms["p73"]["ostalfa"].text(), shown);
  }
}

// Outlines without a product moment keep their axes along y and z, and axis 1 at 90 where Iz
// is the larger, never -90, whatever the strips and wherever the outline stands: the 200 x 20
// rectangle moved up to a kilometre from the origin (also holding the exact moments there), and
// the triangle (0, 0), (400, 0), (200, 100), symmetric about y = 200, with Iy = 400 x 100^3 /
// 36 and Iz = 100 x 400^3 / 48.
TEST_F(Polygon, OutlinesWithoutProductMomentKeepTheirAxes) {
  for (double at : {0.0, 1e3, 1e5, 1e6}) {
    for (int16_t N : {200, 2000, 16383}) {
      SCOPED_TRACE(std::to_string(at) + " " + std::to_string(N));
      in().IntegrationPoints = N;
      Outer({{at, 0.7 * at}, {at + 200, 0.7 * at}, {at + 200, 0.7 * at + 20}, {at, 0.7 * at + 20}});
      Recalc(73);
      ASSERT_FALSE(Failed(73));
      EXPECT_REL(R().Iy, 200 * 8000 / 12.0, 1e-9);
      EXPECT_REL(R().Iz, 20 * 8e6 / 12, 1e-9);
      EXPECT_EQ(R().alfa, 90);
      // The rounding left in the product moment is shown as none, as 71 gives it.
      EXPECT_EQ(R().Iyz, 0);
      Outer({{at, at}, {at + 400, at}, {at + 200, at + 100}});
      Recalc(73);
      ASSERT_FALSE(Failed(73));
      EXPECT_EQ(R().Iyz, 0);
      EXPECT_REL(R().Iy, 400 * 1e6 / 36, 2e-4);
      EXPECT_REL(R().Iz, 100 * 6.4e7 / 48, 2e-4);
      EXPECT_EQ(R().alfa, 90);
    }
  }
}

TEST_F(Polygon, SquareWithSquareCutOut) {
  Outer(kSquare);
  Cut(1, {{25, 25}, {75, 25}, {75, 75}, {25, 75}});
  Recalc(73);
  ASSERT_FALSE(Failed(73));
  EXPECT_NEAR(R().Ax, 7500, 1e-6);
  EXPECT_NEAR(R().eyel, 50, 1e-9);
  EXPECT_NEAR(R().ezel, 50, 1e-9);
  EXPECT_NEAR(R().Iy, 7812500, 1e-3);
  EXPECT_NEAR(R().Iz, 7812500, 1e-3);
  EXPECT_NEAR(R().Iyz, 0, 1e-3);
  EXPECT_NEAR(R().Ix, 5062500, 1e-3);  // 7500^4 / 40 / (2 x 7812500)
  for (double w : {R().Wey1, R().Wey2, R().Wez1, R().Wez2}) EXPECT_NEAR(w, 156250, 1e-4);
  EXPECT_NEAR(R().PerimeterArea, 400, 1e-12);  // the cut-out's edges are not counted
  // Switched off, its points kept: the full square.
  in().CutOut1On = 0;
  Recalc(73);
  EXPECT_NEAR(R().Ax, 10000, 1e-6);
  EXPECT_NEAR(R().Iy, 1e8 / 12, 1e-3);
  EXPECT_NEAR(R().Iz, 1e8 / 12, 1e-3);
  EXPECT_NEAR(R().Ix, 15000000, 1e-2);
  EXPECT_EQ(in().CutOut1Count, 4);
  EXPECT_EQ(in().CutOut1Y[2], 75);
}

// Strip integration against the exact integrals: below 1e-4 relative at 2000 strips, and no
// larger with more strips.
TEST_F(Polygon, StripIntegrationMatchesExactIntegrals) {
  struct Case {
    const char* name;
    std::vector<Pt> outer;
    std::vector<std::vector<Pt>> holes;
    // An edge along the strips that falls inside a strip is counted whole or not at all: a
    // first-order error of up to half a strip's width times what the edge bounds, in the area
    // its length (for the L's inner edge at y = 40: 0.5 x 0.15 x 460 / 30400 = 1.13e-3 at
    // most), in the moment about y the integral of (z - 171.3)^2 along it from 40 to 500,
    // 1.259e7 (0.075 x 1.259e7 / 7.800e8 = 1.21e-3 at most); the other outlines have none such
    // and are second order.
    double bound = 1e-4;
  };
  const std::vector<Case> cases = {
      {"square", kSquare, {}},
      {"triangle", kTriangle, {}},
      {"L", {{0, 0}, {300, 0}, {300, 40}, {40, 40}, {40, 500}, {0, 500}}, {}, 1.25e-3},
      {"L with its inner edges on strip edges", {{0, 0}, {300, 0}, {300, 60}, {60, 60}, {60, 500}, {0, 500}}, {}},
      {"concave", {{0, 0}, {400, 0}, {400, 300}, {300, 300}, {200, 80}, {100, 300}, {0, 300}}, {}},
      {"square with two cut-outs", {{0, 0}, {500, 0}, {500, 400}, {0, 400}},
       {{{50, 50}, {200, 60}, {120, 250}}, {{300, 100}, {450, 100}, {450, 350}, {380, 380}, {300, 300}}}},
      {"sixteen points", {{0, 0}, {100, 10}, {200, 0}, {300, 20}, {400, 0}, {420, 100}, {400, 200},
                          {430, 300}, {400, 400}, {300, 380}, {200, 400}, {100, 390}, {0, 400},
                          {20, 300}, {0, 200}, {30, 100}},
       {{{100, 100}, {200, 100}, {200, 200}, {150, 250}, {100, 200}}, {{250, 250}, {350, 260}, {300, 330}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Net exact = NetOf(c.outer, c.holes);
    const double scaleI = std::max(exact.Iy, exact.Iz);
    double last = 1;
    for (int16_t N : {200, 2000, 8000}) {
      SCOPED_TRACE(N);
      in().CutOut1On = 0;
      in().CutOut2On = 0;
      Outer(c.outer);
      for (std::size_t k = 0; k < c.holes.size(); ++k) Cut(static_cast<int>(k) + 1, c.holes[k]);
      in().IntegrationPoints = N;
      Recalc(73);
      ASSERT_FALSE(Failed(73));
      const double err = std::max({Rel(R().Ax, exact.A, exact.A), Rel(R().Iy, exact.Iy, scaleI),
                                   Rel(R().Iz, exact.Iz, scaleI), Rel(R().Iyz, exact.Iyz, scaleI)});
      EXPECT_NEAR(R().eyel + p().Figure.Box.left, exact.ey, 1e-3 * std::sqrt(exact.A) * (2000.0 / N));
      EXPECT_NEAR(R().ezel + p().Figure.Box.bottom, exact.ez, 1e-3 * std::sqrt(exact.A) * (2000.0 / N));
      if (N >= 2000) {
        EXPECT_LT(err, c.bound);
      }
      EXPECT_LE(err, last * 1.0000001 + 1e-12);
      last = err;
    }
  }
}

// A vertex exactly on a strip's centre line. The outline (0, 0), (2000, 0), (2000, 100),
// (37.5, 100), (0, 50) is the 2000 x 100 rectangle less the corner triangle 37.5 x 50 / 2:
// 199062.5. With 2000 strips the y pass's strip 38 is centred on y = 37.5, where the outline
// passes through the vertex (37.5, 100): it counts for one of its two edges, and the strip keeps
// its 100. Only the kink inside that strip is off the exact value (the midpoint takes 100 where
// the strip holds 99.833), so the y pass lies 0.167 above it and the z pass (no vertex on its
// centre lines, its kink on a strip boundary) on it. A vertex that only touches a centre line
// from one side, the notch (100, 40), (50.5, 50), (100, 60) of a 100 square cut with 100 strips,
// counts for both of its edges there: 10000 - 20 x 49.5 / 2 = 9505, the y pass 0.05 above it.
TEST_F(Polygon, VertexOnAStripCentreLineKeepsTheStrip) {
  Outer({{0, 0}, {2000, 0}, {2000, 100}, {37.5, 100}, {0, 50}});
  shell::EdgeExtents e;
  p73bas::StripSums s = p73bas::Integrate(p73bas::Outer(in()), 2000, e);
  EXPECT_NEAR(s.A, 199062.5 + 1.0 / 6, 1e-6);
  EXPECT_NEAR(s.Ap, 199062.5, 1e-6);
  in().IntegrationPoints = 2000;
  Recalc(73);
  ASSERT_FALSE(Failed(73));
  EXPECT_NEAR(R().Ax, 199062.5, 0.1);
  // Just off the strip's centre the same outline was always right.
  Outer({{0, 0}, {2000, 0}, {2000, 100}, {37.6, 100}, {0, 50}});
  s = p73bas::Integrate(p73bas::Outer(in()), 2000, e);
  EXPECT_NEAR((s.A + s.Ap) / 2, 200000 - 37.6 * 25, 0.1);

  Outer({{0, 0}, {100, 0}, {100, 40}, {50.5, 50}, {100, 60}, {100, 100}, {0, 100}});
  s = p73bas::Integrate(p73bas::Outer(in()), 100, e);
  EXPECT_NEAR(s.A, 9505 + 0.0505, 1e-3);
  EXPECT_NEAR(s.Ap, 9505, 1e-6);
}

// Reset puts the default points back in the current unit: in centimetres the triangle
// (0, 40), (40, 40), (30, 0), cut-out 1 at its start-up points (20, 20), (31, 30), (26, 10),
// inside the triangle, the points beyond the count (5 i + 1, 5 i); the section is the default
// one, 80000 mm2 (800 cm2), and with the cut-out, of area |(110 x -100) - (100 x 60)| / 2 = 8500
// mm2 (85 cm2), 715 cm2.
TEST_F(Polygon, ResetInTheCurrentUnit) {
  p().Units.SecDimUnit = 1;
  unitbas::ApplyDimensionUnit(p());
  Outer({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {5, 5}});
  Cut(1, {{1, 1}, {2, 1}, {2, 2}});
  p73bas::Reset(p());
  const double cm = static_cast<double>(0.1f);  // the unit's factor per millimetre
  EXPECT_EQ(in().PointCount, 3);
  for (auto [y, z, ym, zm] : {std::tuple{in().Y1[1], in().Z1[1], 0.0, 400.0},
                              std::tuple{in().Y1[2], in().Z1[2], 400.0, 400.0},
                              std::tuple{in().Y1[3], in().Z1[3], 300.0, 0.0},
                              std::tuple{in().CutOut1Y[1], in().CutOut1Z[1], 200.0, 200.0},
                              std::tuple{in().CutOut1Y[3], in().CutOut1Z[3], 260.0, 100.0},
                              std::tuple{in().Y1[4], in().Z1[4], 210.0, 200.0},
                              std::tuple{in().Y1[16], in().Z1[16], 810.0, 800.0}}) {
    EXPECT_DOUBLE_EQ(y, ym * cm);
    EXPECT_DOUBLE_EQ(z, zm * cm);
  }
  Recalc(73);
  ASSERT_FALSE(Failed(73));
  EXPECT_REL(R().Ax, 715, 1e-5);
  in().CutOut1On = 0;
  Recalc(73);
  ASSERT_FALSE(Failed(73));
  EXPECT_REL(R().Ax, 800, 1e-5);
  EXPECT_REL(R().Weight / (cm * cm), 628.0, 1e-5);  // kg/m, as the window shows it
}

// Points on one line have no area, judged against the outline's own size, so the same in
// every unit: the line from (0, 0) through (10.1, 30.3) to (30.3, 90.9) typed in millimetres,
// a tenth of it in centimetres, and (0.4, 1.2), (1.2, 3.6) in inches. Single precision holds
// each a hair off the line (a sliver of 4.8e-5 mm2 in millimetres, 2.5e-8 thick across with y
// as a share of the largest |y| and z of the largest |z|, 6e-9 in centimetres, 2.1e-8 in
// inches), thinner than the rounding of its points (2^-23 sqrt 2 = 1.7e-7), so no area all
// the same. The warning comes once as the section enters that state, however many
// recalculations follow while it lasts; the recalculation fails with its cause; the points,
// characteristic points included, stay as given. Leaving the state and coming back warns again.
TEST_F(Polygon, PointsOnALineWarnOnceInEveryUnit) {
  struct Case {
    int16_t unit;
    float y2, z2, y3, z3;
  };
  for (const Case c : {Case{0, 10.1f, 30.3f, 30.3f, 90.9f}, Case{1, 1.01f, 3.03f, 3.03f, 9.09f},
                       Case{3, 0.4f, 1.2f, 1.2f, 3.6f}}) {
    SCOPED_TRACE(c.unit);
    p().Units.SecDimUnit = c.unit;
    unitbas::ApplyDimensionUnit(p());
    p73bas::Reset(p());
    Recalc(73);
    ASSERT_FALSE(Failed(73));
    fake.warnings.clear();
    Outer({{0, 0}, {c.y2, c.z2}, {c.y3, c.z3}});
    // Held as typed, the points enclose a sliver, not nothing.
    EXPECT_NE(double(c.y2) * c.z3 - double(c.y3) * c.z2, 0);
    in().CpCount = 1;
    in().CpY[1] = 5;
    for (int k = 0; k < 3; ++k) Recalc(73);
    EXPECT_TRUE(Failed(73));
    EXPECT_EQ(p().Document.RecalcFailure[73], "an outline is no thicker than the rounding of its points");
    ASSERT_EQ(fake.warnings.size(), 1u);
    EXPECT_EQ(fake.warnings[0],
              " An outline is no thicker than the rounding of its points: the values stay blank, the points are kept");
    EXPECT_EQ(in().PointCount, 3);
    EXPECT_EQ(in().Y1[2], c.y2);
    EXPECT_EQ(in().Z1[3], c.z3);
    EXPECT_EQ(in().CpCount, 1);
    EXPECT_EQ(in().CpY[1], 5);
    // A change of unit while it lasts warns no more.
    p().Units.SecDimUnit = c.unit == 0 ? 1 : 0;
    unitbas::ApplyDimensionUnit(p());
    Recalc(73);
    EXPECT_EQ(fake.warnings.size(), 1u);
    p().Units.SecDimUnit = c.unit;
    unitbas::ApplyDimensionUnit(p());
    // Off the line and back onto it: a second entry, a second warning.
    in().Z1[3] = 2 * c.z3;
    Recalc(73);
    EXPECT_FALSE(Failed(73));
    in().Z1[3] = c.z3;
    Recalc(73);
    Recalc(73);
    EXPECT_EQ(fake.warnings.size(), 2u);
  }
}

// A cut-out that is on and has no area is warned of the same way, once; switched off, the
// section stands.
TEST_F(Polygon, CutOutOnALineWarnsOnce) {
  Outer(kSquare);
  Cut(1, {{10, 10}, {20, 20}, {40, 40}});
  Recalc(73);
  Recalc(73);
  EXPECT_TRUE(Failed(73));
  EXPECT_EQ(fake.warnings.size(), 1u);
  in().CutOut1On = 0;
  Recalc(73);
  EXPECT_FALSE(Failed(73));
  EXPECT_NEAR(R().Ax, 10000, 1e-6);
  EXPECT_EQ(fake.warnings.size(), 1u);
}

// The square (0, 0), (100, 0), (100, 100), (0, 100) less the triangle (0, 50), (30, 30),
// (30, 70), which touches its left edge at (0, 50), computes alike wherever it stands: at the
// origin, moved by (1e7, 0), (0, 1e7), (8e6, 8e6) and (1e7, 1e7) (every point a whole number,
// held exactly in single precision; the triangle is 16.6 thick across, 30 wide at z = 50 over
// its slant edge 36.1 long in a slab 20 high, 1.66e-6 of 1e7, against the rounding of its
// points 2^-23 sqrt 2 = 1.7e-7). By hand: the square A 10000, centroid (50, 50), Iy = Iz = 100^4 / 12; the
// triangle, apex (0, 50) and base 40 along y = 30, A 600, centroid (20, 50), its own moment
// about z (of (y - 20)^2) = 40 x 30^3 / 36 = 30000 and about y (of (z - 50)^2) = 600 / 12 x
// (0^2 + 20^2 + 20^2) = 40000, symmetric about z = 50. Net: A = 9400, ey = (10000 x 50 - 600 x
// 20) / 9400 = 2440 / 47 = 51.9149, ez = 50; Iy = 8333333.33 - 40000 = 8293333.33; Iz =
// 8333333.33 + 10000 x (50 - ey)^2 - 30000 - 600 x (20 - ey)^2 = 8333333.33 + 36668.18 -
// 30000 - 611136.27 = 7728865.25; Iyz = 0; the hole is closed: S 400; Ix = 9400^4 / 40 /
// (Iy + Iz) = 1.21823E+7. The strips hold the square and the triangle's base exactly (edges
// along strip boundaries), its slant edges to second order: 1e-6. Far out the points from the
// outline's corner are the same numbers, so every value is the origin's to the last digit.
TEST_F(Polygon, CutOutComputesAlikeFarFromTheOrigin) {
  const double ey = 2440.0 / 47, Iy = 1e8 / 12 - 40000;
  const double Iz = 1e8 / 12 + 10000 * (50 - ey) * (50 - ey) - 30000 - 600 * (20 - ey) * (20 - ey);
  std::optional<shell::Results> atOrigin;
  for (const Pt at : {Pt{0, 0}, Pt{1e7, 0}, Pt{0, 1e7}, Pt{8e6, 8e6}, Pt{1e7, 1e7}}) {
    SCOPED_TRACE(testing::Message() << "at " << at.y << ", " << at.z);
    auto moved = [at](std::vector<Pt> pts) {
      for (Pt& q : pts) q = {q.y + at.y, q.z + at.z};
      return pts;
    };
    Outer(moved(kSquare));
    Cut(1, moved({{0, 50}, {30, 30}, {30, 70}}));
    fake.warnings.clear();
    Recalc(73);
    ASSERT_FALSE(Failed(73)) << p().Document.RecalcFailure[73];
    EXPECT_TRUE(fake.warnings.empty());
    EXPECT_REL(R().Ax, 9400, 1e-6);
    EXPECT_NEAR(R().eyel, ey, 1e-4);
    EXPECT_NEAR(R().ezel, 50, 1e-9);
    EXPECT_REL(R().Iy, Iy, 1e-6);
    EXPECT_REL(R().Iz, Iz, 1e-6);
    EXPECT_NEAR(R().Iyz, 0, 1e-9 * Iy);
    EXPECT_REL(R().Ix, 9400.0 * 9400 * 9400 * 9400 / 40 / (Iy + Iz), 1e-5);
    EXPECT_NEAR(R().PerimeterArea, 400, 1e-9);
    EXPECT_REL(R().Wey1, Iy / 50, 1e-6);
    EXPECT_REL(R().Wez1, Iz / ey, 1e-6);
    EXPECT_REL(R().Wez2, Iz / (100 - ey), 1e-6);
    if (!atOrigin) {
      atOrigin = R();
      continue;
    }
    for (auto field : {&shell::Results::Ax, &shell::Results::eyel, &shell::Results::ezel, &shell::Results::Iy,
                       &shell::Results::Iz, &shell::Results::Iyz, &shell::Results::Ix, &shell::Results::PerimeterArea})
      EXPECT_EQ(R().*field, (*atOrigin).*field);
  }
}

// The perimeter is judged by the rings' own size, not by where they stand, so it is the same
// wherever the section stands. By hand, in the square (0, 0), (100, 0), (100, 100), (0, 100):
// - the hole (36, 36) to (64, 64), 28 x 28 with walls 36 thick, closed all round: S is the
//   outline's 400 (the hole's own 112 faces no outside), A = 10000 - 28^2 = 9216, Iy = Iz =
//   (100^4 - 28^4) / 12 = 8282112; at the origin, moved by (3.2e7, 3.2e7) and by (4e7, 4e7),
//   every point a multiple of 4, held exactly in single precision (the rounding is 1e-6 of
//   the rings' own size, 1e-4, wherever they stand; 1e-6 of the largest coordinate, 40 at
//   4e7, would make the walls one with the outline: S 328);
// - the triangle (0, 50), (30, 30), (30, 70) touching the left edge at (0, 50), a hole closed
//   at a point: S 400, A = 10000 - 40 x 30 / 2 = 9400; at the origin and moved by (6e7, 6e7)
//   (held exactly as 64-bit values, as a transform leaves them);
// - the notch (20, 60), (50, 60), (50, 100), (20, 100) open onto the top edge: S = 400 - 30 +
//   40 + 30 + 40 = 480, A = 10000 - 30 x 40 = 8800; at the origin and moved by (4e7, 4e7) and
//   (6e7, 6e7): a cut-out that shares an edge with the outline still opens onto it far out.
// Far out every value is the origin's to the last digit: the points from the outline's box
// corner are the same numbers.
TEST_F(Polygon, PerimeterAlikeWhereverTheSectionStands) {
  struct Case {
    const char* what;
    std::vector<Pt> cut;
    std::vector<double> at;
    double S, A, Iy;
  };
  const double hole = (1e8 - 28.0 * 28 * 28 * 28) / 12;
  const Case cases[] = {
      {"28 x 28 hole", {{36, 36}, {64, 36}, {64, 64}, {36, 64}}, {0, 3.2e7, 4e7}, 400, 9216, hole},
      {"edge triangle", {{0, 50}, {30, 30}, {30, 70}}, {0, 6e7}, 400, 9400, 1e8 / 12 - 40000},
      {"notch", {{20, 60}, {50, 60}, {50, 100}, {20, 100}}, {0, 4e7, 6e7}, 480, 8800, 0},
  };
  for (const Case& c : cases) {
    std::optional<shell::Results> atOrigin;
    for (const double at : c.at) {
      SCOPED_TRACE(testing::Message() << c.what << " at " << at);
      auto moved = [at](std::vector<Pt> pts) {
        for (Pt& q : pts) q = {q.y + at, q.z + at};
        return pts;
      };
      in().CutOut1On = 0;
      Outer(moved(kSquare));
      Cut(1, moved(c.cut));
      Recalc(73);
      ASSERT_FALSE(Failed(73)) << p().Document.RecalcFailure[73];
      EXPECT_EQ(R().PerimeterArea, c.S);
      EXPECT_REL(R().Ax, c.A, 1e-6);
      if (c.Iy > 0) {
        EXPECT_REL(R().Iy, c.Iy, 1e-6);
      }
      if (!atOrigin) {
        atOrigin = R();
        continue;
      }
      for (auto field : {&shell::Results::PerimeterArea, &shell::Results::Ax, &shell::Results::Iy,
                         &shell::Results::Iz, &shell::Results::Wey1, &shell::Results::Wez2})
        EXPECT_EQ(R().*field, (*atOrigin).*field);
    }
  }
  EXPECT_TRUE(fake.warnings.empty());
}

// A section and its twin moved by whole numbers far from the origin (held exactly) are judged
// alike: both computed with the same S to the last digit, or both refused for the same cause;
// only the far twin may be refused as no thicker than the rounding of its points, which grows
// with the coordinates. The sections, drawn with a fixed seed: an outline of 3 to 8 whole-number
// points about a centre (most of them convex, some not), a cut-out of 3 to 6 points each at a
// vertex of the outline, at the middle of one of its edges (whole numbers: the vertices are
// even), or in the outline's box, so that many cut-outs touch or share the outline's edges.
// (A share of 1e-6 of the largest coordinate, 40 at 4e7, would judge most of these twins apart.)
TEST_F(Polygon, TwinsFarFromTheOriginAreJudgedAlike) {
  std::mt19937 rng(73);
  auto whole = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const double shifts[][2] = {{4e7, 4e7}, {3.2e7, 0}, {0, 6e7}, {6e7, -6e7}, {1e7, 1e7}};
  in().IntegrationPoints = 100;  // the perimeter and the placement do not depend on the strips
  int computed = 0, notches = 0;
  for (int k = 0; k < 2000; ++k) {
    const int n = whole(3, 8), size = whole(20, 100);
    std::vector<Pt> outer;
    for (int i = 0; i < n; ++i) {
      const double angle = 2 * M_PI * (i + whole(0, 40) / 100.0) / n;
      const double radius = size * (whole(0, 3) == 0 ? whole(30, 100) / 100.0 : 1.0);
      outer.push_back({2 * std::round(radius * std::cos(angle)), 2 * std::round(radius * std::sin(angle))});
    }
    std::vector<Pt> cut;
    const int m = whole(3, 6);
    for (int i = 0; i < m; ++i) {
      const int j = whole(0, n - 1), how = whole(0, 2);
      const Pt a = outer[static_cast<std::size_t>(j)], b = outer[static_cast<std::size_t>((j + 1) % n)];
      if (how == 0) cut.push_back(a);
      else if (how == 1) cut.push_back({(a.y + b.y) / 2, (a.z + b.z) / 2});
      else cut.push_back({static_cast<double>(whole(-size, size)), static_cast<double>(whole(-size, size))});
    }
    const auto [dy, dz] = shifts[k % 5];
    auto judge = [&](double y0, double z0) {
      std::vector<Pt> o = outer, c = cut;
      for (Pt& q : o) q = {q.y + y0, q.z + z0};
      for (Pt& q : c) q = {q.y + y0, q.z + z0};
      in().CutOut1On = 0;
      Outer(o);
      Cut(1, c);
      Recalc(73);
      return std::make_pair(p().Document.RecalcFailure[73], R().PerimeterArea);
    };
    const auto here = judge(0, 0);
    const auto far = judge(dy, dz);
    SCOPED_TRACE(testing::Message() << "section " << k << " moved by " << dy << ", " << dz);
    if (far.first == p73bas::kNoArea && here.first != p73bas::kNoArea) continue;
    EXPECT_EQ(far.first, here.first);
    if (!here.first.empty() || !far.first.empty()) continue;
    EXPECT_EQ(far.second, here.second);
    ++computed;
    double edges = 0;
    for (int i = 0; i < n; ++i) {
      const Pt a = outer[static_cast<std::size_t>(i)], b = outer[static_cast<std::size_t>((i + 1) % n)];
      edges += std::hypot(b.y - a.y, b.z - a.z);
    }
    notches += std::fabs(here.second - edges) > 1e-6 * edges;
  }
  // Enough of them compute, and enough of those open onto the outline, for the check to hold.
  EXPECT_GT(computed, 300);
  EXPECT_GT(notches, 50);
  RecordProperty("computed", computed);
  RecordProperty("notches", notches);
}

// A cut-out no thicker than the rounding of its points is refused with that cause, wherever it
// stands; the same cut-out where its points are held finer computes. The rounding: 2^-23
// sqrt 2 = 1.7e-7 of the largest |y| and |z| of the cut-out's points. In the 100 square at
// (1e7, 1e7) (1e-5 of 1e7 wide) the triangle (50, 50), (52, 50), (50, 52) from the square's
// corner is 2 / sqrt 2 = 1.41 thick across its long side, 1.41e-7 of 1e7: refused, once
// warned; with legs 10, 7.07 thick, 7.1e-7: computes, A = 10000 - 50. At the origin the
// triangle with legs 2 is 1.41 / 52 = 0.027 of its largest coordinate thick: A = 9998.
TEST_F(Polygon, CutOutBelowTheRoundingOfItsPointsIsRefused) {
  struct Case {
    double at, leg;
    bool refused;
  };
  for (const Case c : {Case{1e7, 2, true}, Case{1e7, 10, false}, Case{0, 2, false}}) {
    SCOPED_TRACE(testing::Message() << "at " << c.at << ", legs " << c.leg);
    Outer({{c.at, c.at}, {c.at + 100, c.at}, {c.at + 100, c.at + 100}, {c.at, c.at + 100}});
    Cut(1, {{c.at + 50, c.at + 50}, {c.at + 50 + c.leg, c.at + 50}, {c.at + 50, c.at + 50 + c.leg}});
    fake.warnings.clear();
    Recalc(73);
    Recalc(73);
    if (c.refused) {
      EXPECT_TRUE(Failed(73));
      EXPECT_EQ(p().Document.RecalcFailure[73], p73bas::kNoArea);
      ASSERT_EQ(fake.warnings.size(), 1u);
      EXPECT_EQ(fake.warnings[0], p73bas::kNoAreaWarning);
      EXPECT_EQ(in().CutOut1Y[2], c.at + 52);  // kept
      continue;
    }
    ASSERT_FALSE(Failed(73)) << p().Document.RecalcFailure[73];
    EXPECT_TRUE(fake.warnings.empty());
    EXPECT_REL(R().Ax, 10000 - c.leg * c.leg / 2, 1e-9);
  }
}

// Integration points outside what the integration takes, which the window does not let
// through: below 1 are too few; above 16383 the strips' count 2 N overflows 16 bits, a value
// too large to compute. Neither is an outline of no area, and neither warns.
TEST_F(Polygon, IntegrationPointsOutsideTheRangeSaySo) {
  struct Case {
    int16_t N;
    const char* cause;
  };
  for (const Case c : {Case{0, p73bas::kTooFewIntegrationPoints}, Case{-5, p73bas::kTooFewIntegrationPoints},
                       Case{16384, velmorabas::kTooLarge}, Case{32767, velmorabas::kTooLarge}}) {
    SCOPED_TRACE(c.N);
    Outer(kSquare);
    in().IntegrationPoints = c.N;
    Recalc(73);
    EXPECT_TRUE(Failed(73));
    EXPECT_EQ(p().Document.RecalcFailure[73], c.cause);
  }
  EXPECT_TRUE(fake.warnings.empty());
  in().IntegrationPoints = 16383;
  Outer(kSquare);
  Recalc(73);
  EXPECT_FALSE(Failed(73));
  EXPECT_NEAR(R().Ax, 10000, 1e-6);
}

// Strips too coarse for a sound outline are said to be too few. The bar (0, 0), (100, 100),
// (100, 101), (0, 1) along the diagonal, 1 high (A 100, I2 = 100 x (1 / sqrt 2)^2 / 12 =
// 4.1667): with 4 strips the y pass cuts it at y = 12.5, 37.5, 62.5, 87.5, each from z = y to
// y + 1 (area 100, Iy = 100 / 12 + 25 x (2 x 37.5^2 + 2 x 12.5^2) = 78133.3, its own product
// moment 78125), the z pass (its box 101 high) at z = 12.625, 37.875, 63.125, 88.375, each from
// y = z - 1 to z (area 101, Iz = 101 / 12 + 25.25 x (2 x 37.875^2 + 2 x 12.625^2) = 80500.7,
// product 80492.3). With the two passes' mean product 79308.6, I2 = (Iy + Iz) / 2 -
// sqrt(((Iy - Iz) / 2)^2 + 79308.6^2) = -0.46: too few. With 100 strips it computes. Each
// moment comes from its own pass, so one strip each way still gives the default triangle's
// own pieces: the y pass's strip at y = 200 from z = 133.333 to 400 (Iy = 400 x 266.667^3 / 12
// = 6.3210E+8), the z pass's at z = 200 from y = 150 to 350 (Iz = 400 x 200^3 / 12 =
// 2.6667E+8), the mean area 93333.3. A cut-out outside a square, 10 x 10 at (1000, 1000),
// would leave a positive net area but no section however many the strips: it is refused,
// with few strips or many, as lying outside the outline.
TEST_F(Polygon, TooFewIntegrationPointsAreSaid) {
  Outer({{0, 0}, {100, 100}, {100, 101}, {0, 1}});
  in().IntegrationPoints = 4;
  Recalc(73);
  EXPECT_TRUE(Failed(73));
  EXPECT_EQ(p().Document.RecalcFailure[73], p73bas::kTooFewIntegrationPoints);
  in().IntegrationPoints = 100;
  Recalc(73);
  ASSERT_FALSE(Failed(73));
  EXPECT_TRUE(p().Document.RecalcFailure[73].empty());
  EXPECT_GT(R().I2, 0);
  Outer(kTriangle);
  in().IntegrationPoints = 1;
  Recalc(73);
  ASSERT_FALSE(Failed(73)) << p().Document.RecalcFailure[73];
  EXPECT_REL(R().Iy, 400 * std::pow(800.0 / 3, 3) / 12, 1e-9);
  EXPECT_REL(R().Iz, 400 * 200.0 * 200 * 200 / 12, 1e-9);
  EXPECT_REL(R().Ax, (106666.66666666667 + 80000) / 2, 1e-9);
  // The bow tie (0, 0), (100, 100), (100, 0), (0, 100), two triangles of 2500 meeting at
  // (50, 50), is thick, but one strip each way runs through its crossing (y = 50, z = 50),
  // where it has none: too few. With 2000 its area is 5000; as a cut-out of the 200 square
  // around it, 40000 - 5000 = 35000.
  const std::vector<Pt> bowTie{{0, 0}, {100, 100}, {100, 0}, {0, 100}};
  for (bool asCutOut : {false, true}) {
    SCOPED_TRACE(asCutOut ? "as a cut-out" : "alone");
    if (asCutOut) {
      Outer({{-50, -50}, {150, -50}, {150, 150}, {-50, 150}});
      Cut(1, bowTie);
    } else {
      Outer(bowTie);
      in().CutOut1On = 0;
    }
    in().IntegrationPoints = 1;
    Recalc(73);
    EXPECT_TRUE(Failed(73));
    EXPECT_EQ(p().Document.RecalcFailure[73], p73bas::kTooFewIntegrationPoints);
    in().IntegrationPoints = 2000;
    Recalc(73);
    ASSERT_FALSE(Failed(73)) << p().Document.RecalcFailure[73];
    EXPECT_REL(R().Ax, asCutOut ? 35000 : 5000, 1e-6);
  }
  for (int16_t N : {1, 2000}) {
    SCOPED_TRACE(N);
    in().IntegrationPoints = N;
    Outer(kSquare);
    Cut(1, {{1000, 1000}, {1010, 1000}, {1010, 1010}, {1000, 1010}});
    Recalc(73);
    EXPECT_TRUE(Failed(73));
    EXPECT_EQ(p().Document.RecalcFailure[73], p73bas::kCutOut1Outside);
  }
  EXPECT_TRUE(fake.warnings.empty());
}

// Coordinates whose values the numbers cannot hold say so: a square from (-3e38, -3e38) to
// (3e38, 3e38) has the area 3.6e77, whose fourth power in the torsion constant overflows. One
// whose values fit computes: the default triangle with its second point at y = 3e38 has the
// area 3e38 x 400 / 2.
TEST_F(Polygon, CoordinatesTooLargeSaySo) {
  Outer({{-3e38, -3e38}, {3e38, -3e38}, {3e38, 3e38}, {-3e38, 3e38}});
  Recalc(73);
  EXPECT_TRUE(Failed(73));
  EXPECT_EQ(p().Document.RecalcFailure[73], velmorabas::kTooLarge);
  EXPECT_TRUE(fake.warnings.empty());
  Outer(kTriangle);
  in().Y1[2] = 3e38;
  Recalc(73);
  ASSERT_FALSE(Failed(73));
  EXPECT_REL(R().Ax, 6e40, 1e-6);
}

// Cut-outs that take away all of the outline's area leave no section: a failed recalculation
// with its reason, no warning box, nothing reset. A cut-out as large as the square; two that
// fill it side by side, touching along x = 50. Cut-outs that would take away more than is there
// are refused for what they are: one larger than the square, one lying wholly outside it (and
// larger), two that together outweigh it (the square 10000 against 6400 + 4900, 50 x 50 of it
// taken twice).
TEST_F(Polygon, NetAreaNotPositiveIsNotComputed) {
  struct Case {
    const char* what;
    std::vector<Pt> cut1, cut2;
    const char* cause;
  };
  const Case cases[] = {
      {"as large", kSquare, {}, p73bas::kNoNetArea},
      {"two filling it", {{0, 0}, {50, 0}, {50, 100}, {0, 100}}, {{50, 0}, {100, 0}, {100, 100}, {50, 100}},
       p73bas::kNoNetArea},
      {"larger", {{-10, -10}, {110, -10}, {110, 110}, {-10, 110}}, {}, p73bas::kCutOut1Outside},
      {"two together", {{0, 0}, {80, 0}, {80, 80}, {0, 80}}, {{30, 30}, {100, 30}, {100, 100}, {30, 100}},
       p73bas::kCutOutsOverlap},
      {"outside", {{500, 500}, {700, 500}, {700, 700}, {500, 700}}, {}, p73bas::kCutOut1Outside},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fake.warnings.clear();
    in().CutOut1On = in().CutOut2On = 0;
    Outer(kSquare);
    Cut(1, c.cut1);
    if (!c.cut2.empty()) Cut(2, c.cut2);
    try {
      p73bas::Compute(p());
      ADD_FAILURE() << "computed";
    } catch (const platform::RuntimeFault& e) {
      EXPECT_EQ(e.cause(), c.cause);
      EXPECT_NE(e.kind(), platform::RuntimeFault::Overflow);  // not the reset
    }
    Recalc(73);
    EXPECT_TRUE(Failed(73));
    EXPECT_EQ(p().Document.RecalcFailure[73], c.cause);
    EXPECT_TRUE(fake.warnings.empty());
    EXPECT_EQ(in().PointCount, 4);
    EXPECT_EQ(in().CutOut1Y[1], c.cut1[0].y);
    EXPECT_EQ(in().CutOut1On, 1);
  }
  // A cut-out smaller than the square by a little is still a section: 10000 - 9604.
  in().CutOut2On = 0;
  Cut(1, {{1, 1}, {99, 1}, {99, 99}, {1, 99}});
  Recalc(73);
  EXPECT_FALSE(Failed(73));
  EXPECT_NEAR(R().Ax, 396, 1e-6);
}

// Cut-outs must lie inside the outline (by its even-odd rule) and apart; touching is neither
// crossing nor overlapping. In the square 100 x 100, refused: a cut-out through the top edge,
// (20, 60) to (50, 130); cut-out 2 wholly outside, (110, 20) to (150, 40); two overlapping
// 20 x 30, (20, 20) to (60, 60) and (40, 30) to (80, 70). Computed, with the exact area and
// perimeter: the notch (20, 60) to (50, 100) (8800; 400 - 30 + 40 + 30 + 40 = 480); two holes
// side by side along y = 60, (20, 20) to (60, 60) and (60, 20) to (80, 60), one hole closed
// all round (7600; 400); a triangle touching the left edge at (0, 50) (9400; a point does not
// open it: 400); two squares meeting at the corner (50, 50), (30, 30) to (50, 50) and (50, 50)
// to (70, 70) (9200; 400); a notch (20, 0) to (50, 30) in the bottom edge and a hole above it
// sharing its edge z = 30, (20, 30) to (50, 50), which the notch opens (10000 - 900 - 600 =
// 8500; 400 - 30 + 50 + 30 + 50 = 500). The bow tie (0, 0), (100, 100), (100, 0), (0, 100),
// two triangles of 2500 meeting at (50, 50), holds the triangle (10, 20), (40, 50), (10, 80)
// of 900 in its left lobe (4100; a closed hole: the four edges, 200 sqrt 2 + 200) and not
// (40, 45), (60, 45), (50, 60), which reaches across the crossing into the empty wedges
// between the lobes. The allowance is the rounding of the rings in use (1e-6 of the largest
// ring's own size, here 1e-4) as a distance, whatever the cut-out's size: refused, the 1 mm2 triangle
// (1000, 1000), (1001, 1000), (1000, 1002) far beside the square (it was taken away: Iy
// 7.429E+6 for 8.333E+6), the triangle (60, 40), (100.1, 50), (60, 60) whose vertex stands 0.1
// outside the right edge (it was computed as a notch: S 502.6), the bar (10, 80) to (90, 90)
// across the mouth of the U (0, 0), (100, 0), (100, 100), (70, 100), (70, 30), (30, 30),
// (30, 100), (0, 100), every vertex in an arm and 40 x 10 of it outside; cut-out 2
// (59.9, 40), (80, 30), (80, 50) reaching 0.1 into cut-out 1 (20, 20) to (60, 60), and two
// bars crossed, (20, 40) to (80, 60) and (40, 20) to (60, 80), neither with a vertex in the
// other. Computed: the same triangle with its vertex on the edge, (100, 50): 10000 - 20 x 40 / 2
// = 9600, closed at a point, S 400. A notch (300, 50), (700, 50), (700, 100.7), (300, 100.3) in
// the edge of slope 1 / 1000 from (1000, 101) to (0, 100), typed in single precision: its
// corners stand 3e-6 off the edge, which leaves a sliver 3e-3 wide in y (the rounding here is
// 1e-3) and 3e-6 thin across: no material, so the notch opens along the edge and the cut-out
// does not reach out of it: 1000 x 100.5 - 400 x 50.5 = 80300, S = 1201 + 3 / 5 of the sloping
// edge + 400 + 50.3 + 50.7 (to the 3e-3 in y that the corners stand off, at either end of the
// mouth; before, the sliver closed the notch but where it crossed the edge: S 2702).
TEST_F(Polygon, CutOutsInsideTheOutlineAndApart) {
  struct Case {
    const char* what;
    std::vector<Pt> outer, cut1, cut2;
    const char* cause;  // nullptr: computed
    double Ax = 0, perimeter = 0;
    double slack = 0;  // of the perimeter, beyond its rounding
  };
  const std::vector<Pt> bowTie{{0, 0}, {100, 100}, {100, 0}, {0, 100}};
  const std::vector<Pt> roof{{0, 0}, {1000, 0}, {1000, 101}, {0, 100}};
  const std::vector<Pt> uShape{{0, 0}, {100, 0}, {100, 100}, {70, 100}, {70, 30}, {30, 30}, {30, 100}, {0, 100}};
  const Case cases[] = {
      {"through the top", kSquare, {{20, 60}, {50, 60}, {50, 130}, {20, 130}}, {}, p73bas::kCutOut1Outside},
      {"2 outside", kSquare, {{20, 20}, {30, 20}, {30, 30}}, {{110, 20}, {150, 20}, {150, 40}, {110, 40}},
       p73bas::kCutOut2Outside},
      {"overlapping", kSquare, {{20, 20}, {60, 20}, {60, 60}, {20, 60}}, {{40, 30}, {80, 30}, {80, 70}, {40, 70}},
       p73bas::kCutOutsOverlap},
      {"notch", kSquare, {{20, 60}, {50, 60}, {50, 100}, {20, 100}}, {}, nullptr, 8800, 480},
      {"side by side", kSquare, {{20, 20}, {60, 20}, {60, 60}, {20, 60}}, {{60, 20}, {80, 20}, {80, 60}, {60, 60}},
       nullptr, 7600, 400},
      {"point on the edge", kSquare, {{0, 50}, {30, 30}, {30, 70}}, {}, nullptr, 9400, 400},
      {"corner to corner", kSquare, {{30, 30}, {50, 30}, {50, 50}, {30, 50}}, {{50, 50}, {70, 50}, {70, 70}, {50, 70}},
       nullptr, 9200, 400},
      {"hole opened by a notch", kSquare, {{20, 0}, {50, 0}, {50, 30}, {20, 30}},
       {{20, 30}, {50, 30}, {50, 50}, {20, 50}}, nullptr, 8500, 500},
      {"in a lobe", bowTie, {{10, 20}, {40, 50}, {10, 80}}, {}, nullptr, 4100, 200 * std::sqrt(2.0) + 200},
      {"across the crossing", bowTie, {{40, 45}, {60, 45}, {50, 60}}, {}, p73bas::kCutOut1Outside},
      {"1 mm2 beside it", kSquare, {{1000, 1000}, {1001, 1000}, {1000, 1002}}, {}, p73bas::kCutOut1Outside},
      {"a vertex 0.1 out", kSquare, {{60, 40}, {100.1, 50}, {60, 60}}, {}, p73bas::kCutOut1Outside},
      {"a vertex on the edge", kSquare, {{60, 40}, {100, 50}, {60, 60}}, {}, nullptr, 9600, 400},
      {"across the mouth of a U", uShape, {{10, 80}, {90, 80}, {90, 90}, {10, 90}}, {}, p73bas::kCutOut1Outside},
      {"a vertex of 2 0.1 into 1", kSquare, {{20, 20}, {60, 20}, {60, 60}, {20, 60}}, {{59.9, 40}, {80, 30}, {80, 50}},
       p73bas::kCutOutsOverlap},
      {"a notch in a sloping edge, as typed", roof, {{300, 50}, {700, 50}, {700, 100.7f}, {300, 100.3f}}, {}, nullptr,
       1000 * 100.5 - 400 * 50.5, 1201 + 3 * std::hypot(1000.0, 1.0) / 5 + 400 + 50.3 + 50.7, 0.02},
      {"crossed bars", kSquare, {{20, 40}, {80, 40}, {80, 60}, {20, 60}}, {{40, 20}, {60, 20}, {60, 80}, {40, 80}},
       p73bas::kCutOutsOverlap},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    in().CutOut1On = in().CutOut2On = 0;
    in().IntegrationPoints = 4000;
    Outer(c.outer);
    Cut(1, c.cut1);
    if (!c.cut2.empty()) Cut(2, c.cut2);
    Recalc(73);
    if (c.cause) {
      EXPECT_TRUE(Failed(73));
      EXPECT_EQ(p().Document.RecalcFailure[73], c.cause);
      continue;
    }
    ASSERT_FALSE(Failed(73)) << p().Document.RecalcFailure[73];
    EXPECT_REL(R().Ax, c.Ax, 1e-4);
    EXPECT_NEAR(R().PerimeterArea, c.perimeter, 1e-9 * c.perimeter + c.slack);
  }
  EXPECT_TRUE(fake.warnings.empty());
}

// The rounding comes from the points of the rings in use only. Cut-out 2 (10, 10), (1e7, 10),
// (10, 20) switched off leaves the square's (1e-4): cut-out 1 (20, 60), (50, 60), (50, 115),
// (20, 115), 15 above the top edge, is not inside (it was computed: Ax 8350). Cut-out 2 on
// again, its rounding 10 (1e-6 of its own size, 1e7 - 10): cut-out 1 still reaches 15 past the
// edge, and is refused for it, not as a section that does not form.
TEST_F(Polygon, RoundingFromTheRingsInUse) {
  Outer(kSquare);
  Cut(2, {{10, 10}, {1e7, 10}, {10, 20}});
  in().CutOut2On = 0;
  Cut(1, {{20, 60}, {50, 60}, {50, 115}, {20, 115}});
  Recalc(73);
  EXPECT_TRUE(Failed(73));
  EXPECT_EQ(p().Document.RecalcFailure[73], p73bas::kCutOut1Outside);
  in().CutOut2On = 1;
  Recalc(73);
  EXPECT_TRUE(Failed(73));
  EXPECT_EQ(p().Document.RecalcFailure[73], p73bas::kCutOut1Outside);
  // Cut-out 1 inside again: cut-out 2 is the one outside.
  Cut(1, {{20, 60}, {50, 60}, {50, 90}, {20, 90}});
  Recalc(73);
  EXPECT_EQ(p().Document.RecalcFailure[73], p73bas::kCutOut2Outside);
  in().CutOut2On = 0;
  Recalc(73);
  ASSERT_FALSE(Failed(73));
  EXPECT_NEAR(R().Ax, 10000 - 900, 1e-6);
}

// A spike of no area, the outline (0, 0), (100, 0), (100, 100), (0, 100), (-50, 50), (0, 100)
// (the square with an edge run out to (-50, 50) and back), holds no material: ey, ez and the
// moduli are the square's, with a cut-out or without. With 3000 strips the y pass's strips are
// 150 / 3000 = 0.05 wide and y = 0 falls on a strip boundary, so the strips hold the square
// exactly: Ax 10000, ey = ez = 50, Iy = Iz = 100^4 / 12 = 8.3333E+6, every modulus Iz / 50 =
// 1.6667E+5 (without a cut-out ey was taken from the spike's tip: 100, Wezl 8.3333E+4). With
// the cut-out (25, 25) to (75, 75): Ax 7500, ey 50, Iz = 8.3333E+6 - 50^4 / 12 = 7812500, every
// modulus 156250. The figure keeps the whole outline.
TEST_F(Polygon, SpikeOfNoAreaSetsNoFibre) {
  Outer({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {-50, 50}, {0, 100}});
  in().IntegrationPoints = 3000;
  struct Case {
    bool cut;
    double Ax, Iz, W;
  };
  for (const Case c : {Case{false, 10000, 1e8 / 12, 1e8 / 12 / 50}, Case{true, 7500, 7812500, 156250}}) {
    SCOPED_TRACE(c.cut);
    in().CutOut1On = 0;
    if (c.cut) Cut(1, {{25, 25}, {75, 25}, {75, 75}, {25, 75}});
    Recalc(73);
    ASSERT_FALSE(Failed(73)) << p().Document.RecalcFailure[73];
    EXPECT_REL(R().Ax, c.Ax, 1e-9);
    EXPECT_NEAR(R().eyel, 50, 1e-9);
    EXPECT_NEAR(R().ezel, 50, 1e-9);
    EXPECT_REL(R().Iz, c.Iz, 1e-9);
    EXPECT_REL(R().Iy, c.Iz, 1e-9);
    for (double w : {R().Wey1, R().Wey2, R().Wez1, R().Wez2}) EXPECT_REL(w, c.W, 1e-9);
    EXPECT_EQ(p().Figure.SectionOffsetY, 0);
    EXPECT_EQ(p().Figure.Box.left, -50);
  }
}

// A cut-out that takes away a whole side of the outline moves the extreme fibre and the edge
// the centroid is measured from; the figure keeps the outline's box. The square less the strip
// (0, 80) to (100, 100) is the rectangle 100 x 80: Ax 8000, ez 40, Iy = 100 x 80^3 / 12 =
// 4.2667E+6, Weyt = Weyb = Iy / 40 = 1.0667E+5, Iz = 80 x 100^3 / 12 = 6.6667E+6, Wezl = Wezr =
// 1.3333E+5; its perimeter 360. Less the strip (0, 0) to (100, 20) instead: the same from
// z = 20, ez 40 from there (the centroid at z = 60), a point at (50, 100) 40 above it
// (Wey = Iy / 40), and "Transform Y-Z to  (0,0)" moves the material's corner (0, 20) to the
// origin, the outline's to (0, -20). Less a 20 wide strip down the left side, (0, 0) to
// (20, 100): ey 40 from y = 20, Wezl = Wezr = 100 x 80^3 / 12 / 40.
TEST_F(Polygon, ExtremeFibresOfTheNetSection) {
  Outer(kSquare);
  Cut(1, {{0, 80}, {100, 80}, {100, 100}, {0, 100}});
  Recalc(73);
  ASSERT_FALSE(Failed(73));
  EXPECT_REL(R().Ax, 8000, 1e-6);
  EXPECT_NEAR(R().ezel, 40, 1e-6);
  EXPECT_NEAR(R().eyel, 50, 1e-6);
  EXPECT_REL(R().Iy, 4.2666667e6, 1e-6);
  EXPECT_REL(R().Wey1, 1.0666667e5, 1e-6);
  EXPECT_REL(R().Wey2, 1.0666667e5, 1e-6);
  EXPECT_REL(R().Wez1, 1.3333333e5, 1e-6);
  EXPECT_REL(R().Wez2, 1.3333333e5, 1e-6);
  EXPECT_NEAR(R().PerimeterArea, 360, 1e-9);
  EXPECT_EQ(p().Figure.Box.top, 100);  // the figure draws the whole outline

  Cut(1, {{0, 0}, {100, 0}, {100, 20}, {0, 20}});
  in().CpCount = 1;
  in().CpY[1] = 50;
  in().CpZ[1] = 100;
  Recalc(73);
  ASSERT_FALSE(Failed(73));
  EXPECT_NEAR(R().ezel, 40, 1e-6);
  EXPECT_REL(R().Wey2, 1.0666667e5, 1e-6);
  EXPECT_REL(p().Inputs.p73s.CpWey[1], 4.2666667e6 / 40, 1e-6);
  EXPECT_EQ(p().Figure.Box.bottom, 0);
  p73bas::TransformToCorner(p());
  EXPECT_EQ(in().Z1[1], -20);
  EXPECT_EQ(in().CutOut1Z[3], 0);

  Outer(kSquare);
  Cut(1, {{0, 0}, {20, 0}, {20, 100}, {0, 100}});
  Recalc(73);
  ASSERT_FALSE(Failed(73));
  EXPECT_NEAR(R().eyel, 40, 1e-6);
  EXPECT_REL(R().Wez1, 100 * 80.0 * 80 * 80 / 12 / 40, 1e-6);
  EXPECT_REL(R().Wez2, 100 * 80.0 * 80 * 80 / 12 / 40, 1e-6);
}

// The moduli at the faces of the net section's box from exact integrals: Weyt, Weyb, Wezl,
// Wezr.
std::array<double, 4> ExactModuli(const Net& n, double left, double right, double bottom, double top) {
  return {n.Iy / (top - n.ez), n.Iy / (n.ez - bottom), n.Iz / (n.ey - left), n.Iz / (right - n.ey)};
}

// Two sections whose material or faces were lost with the distance from the origin, placed at
// the origin and moved by 1e6 and 2e6 in y and z (the rounding 1e-6 of the rings' own size,
// some 5e-5 to 1e-4, wherever they stand):
// - the 7-point outline (31.8, 35.2), (14.1, 33.6), (8.7, 32.25), (4.8, 30.8), (0.5, 8.25),
//   (27.9, 1.8), (53.44, 5.5), whose top vertex stands 1.6 above its neighbour: the slab between
//   them holds a wedge 18.87 wide at its foot (the steep edge at y = 31.8 + 21.64 x 1.6 / 29.7
//   = 32.97 there) and 1.70 thick across the shallow edge. Exact (shoelace): A 1203.05, ez
//   17.4133, Iy 85767.1, so Weyt = Iy / (35.2 - ez) = 4822.0 and Weyb = Iy / (ez - 1.8) =
//   5493.2. Moved by 1e6 and 2e6 the two edges stay two (1.70 across at the foot, the half of
//   it at the slab's middle) and the slab 1.6 high holds material: the top fibre stays at 35.2;
// - the triangle (0, 0), (100, 20), (0, 100) with cut-out 1 (100, 20), (60, 20.0004), (70, 40)
//   inside it touching the outline at (100, 20) alone: the cut-out's edge to (70, 40) and the
//   outline's edge to (0, 100) part there at 5 degrees (6e-5 apart at the height 20.0004, 3.1
//   at 40); the hole is closed, its faces are not painted: S = sqrt(100^2 + 20^2) + sqrt(100^2
//   + 80^2) + 100 = 330.04 at the origin and moved by 2e6 alike. The same with the cut-out's
//   second point at (60, 20).
TEST_F(Polygon, WedgeAndCutOutTouchingAtAPointWhereverTheSectionStands) {
  const std::vector<Pt> seven{{31.8, 35.2}, {14.1, 33.6}, {8.7, 32.25}, {4.8, 30.8}, {0.5, 8.25}, {27.9, 1.8}, {53.44, 5.5}};
  const std::vector<Pt> triangle{{0, 0}, {100, 20}, {0, 100}};
  struct Case {
    const char* what;
    std::vector<Pt> outer, cut;
    double left, right, bottom, top;  // the material's box
  };
  const Case cases[] = {
      {"wedge at the top", seven, {}, 0.5, 53.44, 1.8, 35.2},
      {"touching at a point, next vertex 4e-4 up", triangle, {{100, 20}, {60, 20.0004}, {70, 40}}, 0, 100, 0, 100},
      {"touching at a point, next vertex level", triangle, {{100, 20}, {60, 20}, {70, 40}}, 0, 100, 0, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::vector<Pt>> holes;
    if (!c.cut.empty()) holes.push_back(c.cut);
    const Net exact = NetOf(c.outer, holes);
    const std::array<double, 4> W = ExactModuli(exact, c.left, c.right, c.bottom, c.top);
    double perimeter = 0;
    for (std::size_t i = 0; i < c.outer.size(); ++i) {
      const Pt a = c.outer[i], b = c.outer[(i + 1) % c.outer.size()];
      perimeter += std::hypot(b.y - a.y, b.z - a.z);
    }
    for (double shift : {0.0, 1e6, 2e6}) {
      SCOPED_TRACE(shift);
      auto moved = [shift](std::vector<Pt> pts) {
        for (Pt& q : pts) q = {q.y + shift, q.z + shift};
        return pts;
      };
      in().CutOut1On = 0;
      Outer(moved(c.outer));
      if (!c.cut.empty()) Cut(1, moved(c.cut));
      Recalc(73);
      ASSERT_FALSE(Failed(73)) << p().Document.RecalcFailure[73];
      // The strips' own error at 2000 points: within 1e-4 (second order, no edge along them).
      EXPECT_REL(R().Ax, exact.A, 1e-4);
      EXPECT_NEAR(R().ezel, exact.ez - c.bottom, 1e-3);
      EXPECT_NEAR(R().eyel, exact.ey - c.left, 1e-3);
      EXPECT_REL(R().Wey1, W[0], 1e-4);
      EXPECT_REL(R().Wey2, W[1], 1e-4);
      EXPECT_REL(R().Wez1, W[2], 1e-4);
      EXPECT_REL(R().Wez2, W[3], 1e-4);
      EXPECT_NEAR(R().PerimeterArea, perimeter, 1e-9 * perimeter);
    }
  }
}

// One outline moved across 1e0 to 1e7 along y, along z and along both keeps its centroid and
// moduli within the strips' accuracy against the exact values: the 7-point outline of the test
// above, whose top wedge stands 1.6 above its neighbour, its vertices' heights 1.45 to 2.75
// apart at the top and 2.75 to 3.7 at the bottom (the rounding, 1e-6 of the outline's own size,
// keeps them apart wherever it stands).
TEST_F(Polygon, ModuliKeepTheStripAccuracyFarFromTheOrigin) {
  const std::vector<Pt> seven{{31.8, 35.2}, {14.1, 33.6}, {8.7, 32.25}, {4.8, 30.8}, {0.5, 8.25}, {27.9, 1.8}, {53.44, 5.5}};
  const Net exact = NetOf(seven, {});
  const std::array<double, 4> W = ExactModuli(exact, 0.5, 53.44, 1.8, 35.2);
  for (int e = 0; e <= 7; ++e) {
    for (const Pt dir : {Pt{1, 0}, Pt{0, 1}, Pt{1, 1}}) {
      const double d = std::pow(10.0, e);
      SCOPED_TRACE(testing::Message() << "moved by " << d * dir.y << ", " << d * dir.z);
      std::vector<Pt> pts = seven;
      for (Pt& q : pts) q = {q.y + d * dir.y, q.z + d * dir.z};
      Outer(pts);
      Recalc(73);
      ASSERT_FALSE(Failed(73)) << p().Document.RecalcFailure[73];
      EXPECT_NEAR(R().ezel, exact.ez - 1.8, 1e-3);
      EXPECT_NEAR(R().eyel, exact.ey - 0.5, 1e-3);
      EXPECT_REL(R().Wey1, W[0], 1e-4);
      EXPECT_REL(R().Wey2, W[1], 1e-4);
      EXPECT_REL(R().Wez1, W[2], 1e-4);
      EXPECT_REL(R().Wez2, W[3], 1e-4);
    }
  }
}

TEST_F(Polygon, ResetKeepsWhatIsOffAndTheIntegrationPoints) {
  Outer(kSquare);
  Cut(2, {{1, 1}, {2, 1}, {2, 2}, {1, 2}});
  in().CutOut2On = 0;
  Cut(1, {{10, 10}, {20, 10}, {20, 20}, {10, 20}, {5, 15}});
  in().IntegrationPoints = 500;
  in().Y1[7] = -1;
  p().Inputs.p73s.OriginAtCoG = 1;
  p().Figure.CursorY = 3;
  p73bas::Reset(p());
  EXPECT_EQ(in().PointCount, 3);
  EXPECT_EQ(in().Y1[7], 360);
  EXPECT_EQ(in().Z1[16], 800);
  EXPECT_EQ(in().CutOut1Count, 3);
  EXPECT_EQ(in().CutOut1Y[1], 200);  // its start-up points, inside the triangle
  EXPECT_EQ(in().CutOut1Z[3], 100);
  EXPECT_EQ(in().CutOut1Y[5], 5);  // points 4 to 6 of a cut-out stay
  EXPECT_EQ(in().CutOut2Count, 4);  // off: untouched
  EXPECT_EQ(in().CutOut2Y[2], 2);
  EXPECT_EQ(in().IntegrationPoints, 500);
  EXPECT_EQ(p().Inputs.p73s.OriginAtCoG, 0);
  EXPECT_EQ(p().Figure.CursorY, 0);
}

TEST_F(Polygon, TransformsMoveEveryListInUse) {
  Cut(2, {{50, 350}, {100, 350}, {175, 250}});
  in().CutOut2On = 0;  // moved although off
  in().CpCount = 1;
  in().CpY[1] = 100;
  in().CpZ[1] = 100;
  Recalc(73);
  p().Inputs.p73s.OriginAtCoG = 1;
  p73bas::TransformToCentroid(p());
  EXPECT_NEAR(in().Y1[1], -233.333, 1e-3);
  EXPECT_NEAR(in().Z1[1], 133.333, 1e-3);
  EXPECT_NEAR(in().Y1[2], 166.667, 1e-3);
  EXPECT_NEAR(in().Y1[3], 66.667, 1e-3);
  EXPECT_NEAR(in().Z1[3], -266.667, 1e-3);
  EXPECT_NEAR(in().CutOut2Y[1], 50 - 233.333, 1e-3);
  EXPECT_NEAR(in().CpZ[1], 100 - 266.667, 1e-3);
  EXPECT_EQ(in().Y1[4], 210);  // beyond the count
  EXPECT_EQ(in().CpY[2], 0);
  Recalc(73);
  EXPECT_NEAR(R().eyel + p().Figure.Box.left, 0, 1e-3);
  EXPECT_NEAR(R().ezel + p().Figure.Box.bottom, 0, 1e-3);
  p73bas::TransformToCorner(p());
  EXPECT_NEAR(in().Y1[1], 0, 1e-9);
  EXPECT_NEAR(in().Z1[3], 0, 1e-9);
}

// The distances of a point are taken from the centroid where the section has it, whichever
// transform was pressed last: the 100 x 100 square moved to (1000, 500) has its centroid at
// (1050, 550), Iy = Iz = 10^8 / 12.
TEST_F(Polygon, PointModuliFromTheCentroidWhereverTheSectionStands) {
  Outer({{1000, 500}, {1100, 500}, {1100, 600}, {1000, 600}});
  in().CpCount = 2;
  in().CpY[1] = 1050;
  in().CpZ[1] = 600;
  in().CpY[2] = 1100;
  in().CpZ[2] = 525;
  const double I = 1e8 / 12;
  for (int16_t origin : {0, 1}) {
    SCOPED_TRACE(origin);
    p().Inputs.p73s.OriginAtCoG = origin;
    Recalc(73);
    const shell::p73State& s = p().Inputs.p73s;
    EXPECT_REL(s.CpWey[1], I / 50, 1e-6);  // on the top edge: Weyt
    EXPECT_EQ(s.CpWez[1], 0);              // on the vertical centroid axis
    EXPECT_REL(s.CpWey[2], I / 25, 1e-6);
    EXPECT_REL(s.CpWez[2], I / 50, 1e-6);  // on the right edge: Wezr
    // Point 3, unused, at (0, 0).
    EXPECT_REL(s.CpWey[3], I / 550, 1e-6);
    EXPECT_REL(s.CpWez[3], I / 1050, 1e-6);
  }
}

// A count beyond the arrays (a block not read through the document) fails the computation
// rather than reading past them.
TEST_F(Polygon, CountsBeyondTheArraysFail) {
  in().PointCount = 18;
  Recalc(73);
  EXPECT_TRUE(Failed(73));
  in().PointCount = 3;
  in().CutOut1On = 1;
  in().CutOut1Count = 9;
  Recalc(73);
  EXPECT_TRUE(Failed(73));
  EXPECT_TRUE(fake.warnings.empty());
}

// The document block: a cut-out's points only while it is on; counts the window cannot hold
// refuse the file before anything is taken.
TEST_F(Polygon, DocumentBlockFollowsTheFlags) {
  Cut(2, {{1, 1}, {2, 1}, {2, 2}, {1, 2}});
  in().Project = "Hall";
  const std::string path = ::testing::TempDir() + "/polygon.velm";
  p().Document.CurrentType = 73;
  ASSERT_EQ(velmorabas::WriteDocument(p(), path), velmorabas::FileStatus::Ok);
  std::string text;
  platform::ReadWholeFile(path, text);
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(text.substr(at, end - at));
  ASSERT_EQ(lines.size(), 12u + 22u);  // the header, then 2 texts, 6 integers, 3 + 4 points
  EXPECT_EQ(lines[12], "Hall");
  EXPECT_EQ(lines[14], "3");   // outer count
  EXPECT_EQ(lines[16], "4");   // cut-out 2 count
  EXPECT_EQ(lines[18], "0");   // cut-out 1 off
  EXPECT_EQ(lines[19], "1");
  EXPECT_EQ(lines[26], "1");   // cut-out 2 point 1
  // Read back into a program whose cut-out 1 holds other points: they stay.
  in().CutOut1Y[1] = -7;
  in().CutOut2Y[1] = 99;
  ASSERT_EQ(velmorabas::ReadDocument(p(), path), velmorabas::FileStatus::Ok);
  EXPECT_EQ(in().CutOut1Y[1], -7);
  EXPECT_EQ(in().CutOut2Y[1], 1);
  // Counts outside 3..16 and 3..6 are refused whole.
  for (auto [line, value] : {std::pair{14, "17"}, std::pair{14, "2"}, std::pair{15, "7"}, std::pair{16, "2"},
                             std::pair{17, "4"}}) {
    SCOPED_TRACE(std::string(value) + " at " + std::to_string(line));
    std::vector<std::string> bad = lines;
    bad[static_cast<std::size_t>(line)] = value;
    std::string t;
    for (const std::string& l : bad) t += l + "\r\n";
    const shell::p73Input before = in();
    EXPECT_NE(velmorabas::ReadDocumentText(p(), t, path), velmorabas::FileStatus::Ok);
    EXPECT_TRUE(in() == before);
  }
}

}  // namespace

// The 14-point I-like outline (-10, 0), (110, 0), (100, 10), (55, 10), (55, 90), (100, 90),
// (110, 100), (110, 110), (-10, 110), (-10, 100), (0, 90), (45, 90), (45, 10), (-10, 10): a
// web 10 thick between a bottom flange 10 and a top flange 20 thick, with sloped ends. Exact
// (shoelace): A 4250, centroid (49.333, 65.020), Iy 7.7054E+6, Iz 3.8423E+6. Its edges along
// the strips fall inside strips: in the y pass (strips 120 / N wide) the web's faces y = 45
// and 55, each bounding the integral of (z - 65.02)^2 from 10 to 90, 60714; in the z pass
// (110 / N wide) the flanges' inner faces z = 10 (from y = -10 to 100, less the web) and
// z = 90 (0 to 100, less the web), bounding the integral of (y - 49.33)^2 along them,
// 112894 and 83290 (the box's own faces lie on strip boundaries). A strip counts such an edge
// whole or not at all, so each moment about its own pass's centroid is off by at most half a
// strip times these: Iy by 60 / N x 121428 / 7.7054E+6 = 0.946 / N, Iz by 55 / N x 196184 /
// 3.8423E+6 = 2.81 / N, falling with the integration points. Each moment takes its own pass's
// area, sums and centroid; the mean area of the two passes taken for the centroid would be
// 3.0e-3 and 4.8e-3 off at 2000 strips (against the bounds 4.7e-4 and 1.4e-3), 1.1e-2 and
// 2.5e-2 at 250.
TEST_F(Polygon, ThinWalledMomentsWithinTheFirstOrderBound) {
  const std::vector<Pt> I{{-10, 0}, {110, 0}, {100, 10}, {55, 10}, {55, 90}, {100, 90}, {110, 100},
                          {110, 110}, {-10, 110}, {-10, 100}, {0, 90}, {45, 90}, {45, 10}, {-10, 10}};
  const Net exact = NetOf(I, {});
  for (int16_t N : {200, 250, 500, 1000, 2000, 4000, 8000, 16383}) {
    SCOPED_TRACE(N);
    Outer(I);
    in().IntegrationPoints = N;
    Recalc(73);
    ASSERT_FALSE(Failed(73)) << p().Document.RecalcFailure[73];
    EXPECT_REL(R().Iy, exact.Iy, 0.946 / N);
    EXPECT_REL(R().Iz, exact.Iz, 2.81 / N);
  }
}
