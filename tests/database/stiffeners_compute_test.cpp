// The stiffener profiles and the rail on hand-made rows: the worked values of the ship angle
// (four parts, the roundings' 0.2234 and 0.007545, Ix of the rectangles alone, the perimeter
// with its toe counted twice), the bulb flat's equivalent angle on the default row HP 180x8
// (single-precision b and tf, iy over the tabulated area, Ix with 0.0231), the T summed as two
// rectangles, the T-bulb in closed form (also typed in centimetres), the rail from its table;
// the outlines; and the mends: a row of zeros or a row beyond those read is a failed
// recalculation, a T-bulb on a zero row is no flat bar.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "database/p11bas.h"
#include "database/p12bas.h"
#include "database/p19bas.h"
#include "database/p20bas.h"
#include "database/p24bas.h"
#include "database/tablelayouts.h"
#include "database_fixture.h"
#include "shell/unitbas.h"

namespace {

using platform::RuntimeFault;

struct Stiffeners : ::testing::Test, DatabaseFixture {
  double Point(int i, int axis) const { return program->Figure.Outline[i][axis]; }
  struct P {
    int i;
    double y, z;
  };
  void ExpectOutline(std::initializer_list<P> points) {
    for (P q : points) {
      EXPECT_NEAR(Point(q.i, 0), q.y, 1e-9) << q.i;
      EXPECT_NEAR(Point(q.i, 1), q.z, 1e-9) << q.i;
    }
  }
};

TEST_F(Stiffeners, ShipAngleWorkedValuesWithSharpCorners) {
  // h 200, b 90, tw 9, tf 14: the flange 90 x 14 and the web 9 x 186 standing on it.
  PutRow(p().Tables.L3[4], {200, 90, 9, 14, 0, 0});
  p().Inputs.p11.SizeIndex = 4;
  p11bas::Compute(p());
  const shell::Results& R = p().Results;
  EXPECT_DOUBLE_EQ(R.Ax, 2934);
  EXPECT_DOUBLE_EQ(R.Ay, 1260);
  EXPECT_DOUBLE_EQ(R.Az, 1674);
  EXPECT_DOUBLE_EQ(R.PerimeterArea, 580);
  EXPECT_NEAR(R.eyel, 21.8926380, 1e-6);   // (1260 x 45 + 1674 x 4.5) / 2934
  EXPECT_NEAR(R.ezel, 135.9447853, 1e-6);  // 200 - (1260 x 7 + 1674 x 107) / 2934
  EXPECT_DOUBLE_EQ(R.Ix, 127518);          // 9^3 x 186 / 3 + 14^3 x 90 / 3
  // 1260 x 7^2 + 90 x 14^3/12 + 1674 x 107^2 + 9 x 186^3/12 - 2934 x 64.0552^2
  EXPECT_NEAR(R.Iy, 12035679.055, 1e-3);
  EXPECT_NEAR(R.Iz, 2040968.181, 1e-3);
  EXPECT_NEAR(R.iy, 64.0479516, 1e-6);
  EXPECT_NEAR(R.iz, 26.3747324, 1e-6);
  EXPECT_NEAR(R.Wey1, R.Iy / R.ezel, 1e-6);        // the free end of the web
  EXPECT_NEAR(R.Wez1, R.Iz / (90 - R.eyel), 1e-6);  // the free end of the flange
  EXPECT_NEAR(R.Weight, 23.0319, 1e-9);
  const shell::Figure& f = p().Figure;
  EXPECT_EQ(f.PointCount, 9);
  EXPECT_EQ(f.InnerEnd, 1);
  EXPECT_EQ(f.Width, 90);
  EXPECT_EQ(f.Height, 200);
  EXPECT_DOUBLE_EQ(f.CentroidZ, R.ezel);
  EXPECT_DOUBLE_EQ(f.CentroidY, R.eyel);
  ExpectOutline({{1, 0, 0}, {2, 9, 0}, {3, 9, 186}, {4, 9, 186}, {5, 9, 186}, {6, 90, 186},
                 {7, 90, 200}, {8, 0, 200}, {9, 0, 0}});
}

TEST_F(Stiffeners, ShipAngleRoundingsChangeTheAreaButNotTheShearAreasOrIx) {
  PutRow(p().Tables.L3[0], {200, 90, 9, 14, 12, 6});
  p().Inputs.p11.SizeIndex = 0;
  p11bas::Compute(p());
  const shell::Results& R = p().Results;
  const double pi = 3.141593;
  // The root rounding adds (1 - pi/4) 12^2, the toe rounding takes (1 - pi/4) 6^2 off.
  EXPECT_NEAR(R.Ax, 2934 + (1 - pi / 4) * (144 - 36), 1e-9);
  EXPECT_DOUBLE_EQ(R.Ay, 1260);
  EXPECT_DOUBLE_EQ(R.Az, 1674);
  EXPECT_DOUBLE_EQ(R.Ix, 127518);
  // 580 - 24 + 6 pi - 24 + 6 pi: the root's quarter circle once, the toe's twice.
  EXPECT_NEAR(R.PerimeterArea, 580 - 24 + pi * 6 - 24 + pi * 6, 1e-9);
  // Parts 3 and 4 by hand: centroids 0.2234 r in from both faces, own moments 0.007545 r^4.
  EXPECT_NEAR(R.eyel, 21.6114943, 1e-6);
  EXPECT_NEAR(R.ezel, 136.3055786, 1e-6);
  EXPECT_NEAR(R.Iy, 12084389.288, 1e-3);
  EXPECT_NEAR(R.Iz, 2009664.023, 1e-3);
  const auto& T = p().Parts.Table;
  EXPECT_NEAR(T[3][8], -0.007545 * 1296, 1e-12);
  EXPECT_NEAR(T[4][9], 0.007545 * 20736, 1e-12);
  EXPECT_NEAR(T[4][2], 9 + 0.2234 * 12, 1e-12);
  EXPECT_NEAR(T[3][3], 14 - 0.2234 * 6, 1e-12);
  // The root drawn as two chords through 0.3 r1.
  ExpectOutline({{3, 9, 174}, {4, 12.6, 182.4}, {5, 21, 186}});
}

TEST_F(Stiffeners, BulbFlatOnTheDefaultRowHP180x8) {
  // A new document shows row 18 of the bundled table: HP 180x8, h 180, tw 8, c 25, r 7,
  // A 18.9 cm2.
  EXPECT_EQ(p().Inputs.p12.SizeIndex, 18);
  p12bas::Compute(p());
  const shell::ChosenSize& s = p().ChosenSize;
  const shell::Results& R = p().Results;
  EXPECT_EQ(s.h, 180.0f);
  EXPECT_EQ(s.c, 25.0f);
  EXPECT_EQ(s.r, 7.0f);
  EXPECT_EQ(s.r1, 7.0f);
  EXPECT_EQ(s.b, 29.85f);                      // 25 + 8 - 0.45 x 7, single precision
  // (18.9f x 100 - 8 x 180) / (29.85f - 8), single precision
  EXPECT_EQ(s.tf, 20.59496307373047f);
  EXPECT_NEAR(R.Ax, 1890, 1e-3);               // 18.9f x 100
  EXPECT_NEAR(R.Ay, 614.75966, 1e-4);          // tf x b
  EXPECT_NEAR(R.Az, 1275.24030, 1e-4);         // (h - tf) x tw
  // The two rectangles keep the tabulated area.
  EXPECT_NEAR(s.b * s.tf + s.tw * (s.h - s.tf), R.Ax, 1e-3);
  EXPECT_NEAR(R.eyel, 7.5535712, 1e-6);
  EXPECT_NEAR(R.ezel, 108.9767885, 1e-6);      // from the toe; the catalogue's e is 10.9 cm
  EXPECT_NEAR(R.Iy, 6081902.6, 0.5);           // the catalogue's 609 cm4 within 0.2 %
  EXPECT_NEAR(R.Iz, 101956.695, 1e-3);
  EXPECT_NEAR(R.iy, std::sqrt(R.Iy / R.Ax), 1e-12);  // over the tabulated area
  EXPECT_NEAR(R.iz, std::sqrt(R.Iz / R.Ax), 1e-12);
  EXPECT_NEAR(R.Ix, 76174.635, 1e-3);
  EXPECT_NEAR(R.Wey1, R.Iy / R.ezel, 1e-6);          // Iy over the shown ez
  EXPECT_NEAR(R.Wez1, R.Iz / (s.b - R.eyel), 1e-6);  // the equivalent width
  // 2 x 180 + 8 + 25 - 14 + 7 pi + 18 / cos(pi/6) - 18 tan(pi/6), pi = 3.141593.
  EXPECT_NEAR(R.PerimeterArea, 411.3834552, 1e-6);
  EXPECT_NEAR(R.Weight, 7850 * R.Ax * 1e-6, 1e-12);
  const shell::Figure& f = p().Figure;
  EXPECT_EQ(f.PointCount, 9);
  EXPECT_EQ(f.Width, 29.85f);  // the equivalent width, not c + tw
  EXPECT_EQ(f.Height, 180.0f);
  EXPECT_DOUBLE_EQ(f.CentroidZ, R.ezel);
  ExpectOutline({{1, 0, 0}, {2, 0, 180}, {3, 26, 180}, {4, 30.9, 177.9}, {5, 33, 173},
                 {6, 30.9, 168.1}, {7, 8, 168.1 - 0.58 * 22.9}, {8, 8, 0}, {9, 0, 0}});
}

TEST_F(Stiffeners, BulbFlatTorsionConstantAndPerimeterWithoutSlope) {
  // b = c + tw - 0.45 r = 4 and tf = (A - tw h) / (b - tw) = 2: c 3.45, tw 1, r 1, h 10,
  // A = 8 + 8 = 16 mm2. Ix = 0.0231 x 8^4 / ((64 x 2 + 8 x 4) / 12) + 8 / 3.
  PutRow(p().Tables.HP[3], {10, 1, 3.45f, 1, 0.16f});
  p().Inputs.p12.SizeIndex = 3;
  p12bas::Compute(p());
  EXPECT_NEAR(p().ChosenSize.b, 4, 1e-6);
  EXPECT_NEAR(p().ChosenSize.tf, 2, 1e-5);
  EXPECT_NEAR(p().Results.Ix, 9.762987, 2e-5);
  // c = r: the sloping terms vanish and the perimeter is 2h + tw + pi r - r.
  PutRow(p().Tables.HP[4], {100, 8, 10, 10, 10});
  p().Inputs.p12.SizeIndex = 4;
  p12bas::Compute(p());
  EXPECT_NEAR(p().Results.PerimeterArea, 200 + 8 + 3.141593 * 10 - 10, 1e-9);
}

// The ship angle and the bulb flat name their pair of moduli the minimum: on every row of the
// bundled tables the moduli stand at the legs' free ends (Wey at the web's end, Wez at the
// flange's edge), and those are the farther fibres, the web's end at least as far as the
// flange's underside and the flange's edge at least as far as the web's back (the legs hold
// b >= tw).
TEST_F(Stiffeners, EveryTableRowsMinimumModuliAtTheLegsFreeEnds) {
  struct Angle {
    int code;
    int rows;
    std::function<void(int)> compute;
  };
  const Angle angles[] = {
      {11, tablelayouts::kL3.records, [&](int i) { p().Inputs.p11.SizeIndex = static_cast<int16_t>(i); p11bas::Compute(p()); }},
      {12, tablelayouts::kHP.records, [&](int i) { p().Inputs.p12.SizeIndex = static_cast<int16_t>(i); p12bas::Compute(p()); }},
  };
  for (const Angle& a : angles) {
    int computed = 0;
    for (int i = 0; i < a.rows; ++i) {
      SCOPED_TRACE("type " + std::to_string(a.code) + " row " + std::to_string(i));
      const float h = a.code == 11 ? p().Tables.L3[static_cast<std::size_t>(i)][1]
                                   : p().Tables.HP[static_cast<std::size_t>(i)][1];
      if (h == 0) continue;  // an unused row
      a.compute(i);
      ++computed;
      const shell::Results& R = p().Results;
      const double b = p().ChosenSize.b, toe = R.ezel, underside = h - R.ezel;
      EXPECT_NEAR(R.Wey1, R.Iy / toe, 1e-9 * R.Wey1);
      EXPECT_NEAR(R.Wez1, R.Iz / (b - R.eyel), 1e-9 * R.Wez1);
      EXPECT_GE(toe, underside);
      EXPECT_GE(b - R.eyel, R.eyel);
    }
    EXPECT_GT(computed, 5);
  }
}

TEST_F(Stiffeners, TSectionWorkedValues) {
  PutRow(p().Tables.T[2], {100, 100, 10, 10});
  p().Tables.TLastRow = 2;
  p().Inputs.p19.SizeIndex = 2;
  p19bas::Compute(p());
  const shell::Results& R = p().Results;
  EXPECT_DOUBLE_EQ(R.Ax, 1900);
  EXPECT_DOUBLE_EQ(R.Ay, 1000);
  EXPECT_DOUBLE_EQ(R.Az, 900);
  EXPECT_NEAR(R.ezel, 28.684, 5e-4);  // 100 - (1000 x 95 + 900 x 45) / 1900
  EXPECT_NEAR(R.Iy, 1.8000e6, 50);
  EXPECT_NEAR(R.Iz, 8.4083e5, 5);
  EXPECT_NEAR(R.Ix, 6.3333e4, 5);  // both parts have their thickness as the smaller side
  EXPECT_NEAR(R.Wey1, 6.2754e4, 5);
  EXPECT_NEAR(R.Wey2, 2.5240e4, 5);
  EXPECT_NEAR(R.Wez1, 1.6817e4, 5);
  EXPECT_NEAR(R.iy, 30.780, 5e-4);
  EXPECT_NEAR(R.iz, 21.037, 5e-4);
  EXPECT_DOUBLE_EQ(R.PerimeterArea, 400);
  EXPECT_DOUBLE_EQ(R.eyel, 50);
  EXPECT_NEAR(R.Wez1, 2 * R.Iz / 100, 1e-9);
  EXPECT_NEAR(R.Wey2, R.Iy / (100 - R.ezel), 1e-9);  // over the centroid's height
  EXPECT_DOUBLE_EQ(R.Weight, 7850 * 1900e-6);
  const shell::Figure& f = p().Figure;
  EXPECT_EQ(f.RectCount, 2);
  ExpectOutline({{1, 0, 0}, {2, 100, 10}, {3, 45, 10}, {4, 55, 100}});
  EXPECT_DOUBLE_EQ(f.CentroidZ, R.ezel);
  EXPECT_DOUBLE_EQ(f.CentroidY, 50);
  // A square part adds height^3 x width / 3 either way: a 10 x 10 flange on a 10 x 10 web.
  PutRow(p().Tables.T[0], {20, 10, 10, 10});
  p().Inputs.p19.SizeIndex = 0;
  p19bas::Compute(p());
  EXPECT_NEAR(R.Ix, 2 * 10000.0 / 3, 1e-9);
}

TEST_F(Stiffeners, TBulbWorkedValuesInMillimetresAndCentimetres) {
  p().Tables.TB = {};
  PutRow(p().Tables.TB[1], {50, 20, 10, 9, 3, 0.15f});
  p().Tables.TBLastRow = 1;
  p().Inputs.p20.SizeIndex = 1;
  p().Inputs.p20.h = 200;
  p().Inputs.p20.tw = 10;
  p20bas::Compute(p());
  const shell::Results& R = p().Results;
  EXPECT_DOUBLE_EQ(R.Az, 1800);
  EXPECT_DOUBLE_EQ(R.Ax, 2700);
  EXPECT_NEAR(R.Ax - R.Az, 900, 1e-9);
  EXPECT_NEAR(R.ezel, 76.667, 5e-4);  // 200 - (900 x 190 + 1800 x 90) / 2700
  EXPECT_NEAR(R.Iy, 1.0890e7, 500);   // 3e4 + 10 x 180^3/12 + 900 x 190^2 + 90^2 x 1800 - ...
  EXPECT_NEAR(R.iy, 63.509, 5e-4);
  EXPECT_NEAR(R.Wey1, 1.4204e5, 5);
  EXPECT_NEAR(R.Wey2, 8.8297e4, 5);
  EXPECT_NEAR(R.PerimeterArea, 520, 1e-4);  // 150 + 2 x 180 + 10
  EXPECT_NEAR(R.Weight, 21.195, 5e-4);
  const shell::ChosenSize& s = p().ChosenSize;
  EXPECT_EQ(s.b, 50.0f);
  EXPECT_EQ(s.tf, 20.0f);
  EXPECT_DOUBLE_EQ(s.BulbE, 10);
  EXPECT_NEAR(s.BulbArea, 900, 1e-4);
  EXPECT_NEAR(s.BulbI, 30000, 1e-3);
  const shell::Figure& f = p().Figure;
  EXPECT_EQ(f.PointCount, 9);
  EXPECT_DOUBLE_EQ(f.Height, 200);
  EXPECT_DOUBLE_EQ(f.CentroidZ, R.ezel);
  ExpectOutline({{1, 0, 0}, {2, 50, 0}, {3, 50, 14}, {4, 30, 20}, {5, 30, 200}, {6, 20, 200},
                 {7, 20, 20}, {8, 0, 14}, {9, 0, 0}});
  const double Iy = R.Iy, ez = R.ezel;

  // The same section typed in centimetres: 20 and 1.
  p().Units.SecDimUnit = 1;
  unitbas::ApplyDimensionUnit(p());
  EXPECT_NEAR(p().Inputs.p20.h, 20, 1e-5);
  EXPECT_NEAR(p().Inputs.p20.tw, 1, 1e-6);
  p20bas::Compute(p());
  EXPECT_NEAR(R.Iy, Iy, Iy * 1e-6);
  EXPECT_NEAR(R.ezel, ez, 1e-4);
  // And back: 450 and 12 stay 450 and 12 to single precision.
  p().Inputs.p20.h = 45;
  p().Inputs.p20.tw = 1.2f;
  p().Units.SecDimUnit = 0;
  unitbas::ApplyDimensionUnit(p());
  EXPECT_NEAR(p().Inputs.p20.h, 450, 1e-4);
  EXPECT_NEAR(p().Inputs.p20.tw, 12, 1e-5);
}

TEST_F(Stiffeners, RailFromItsTable) {
  p().Tables.Rail = {};
  // h 150, b2 120, b1 60, tw 15, A 40 cm2 (it holds the web, 22.5 cm2), Iy 1000 cm4, ez 7.5
  // cm (half the height).
  PutRow(p().Tables.Rail[0], {150, 120, 60, 15, 40, 1000, 7.5f});
  PutRow(p().Tables.Rail[1], {150, 120, 60, 15, 40, 1000, 6});
  p().Tables.RailLastRow = 1;
  p().Inputs.p24.SizeIndex = 0;
  shell::Results& R = p().Results;
  R.Iz = R.iy = R.Ix = R.PerimeterArea = -7;
  p24bas::Compute(p());
  EXPECT_DOUBLE_EQ(R.Ax, 4000);
  EXPECT_DOUBLE_EQ(R.Iy, 1e7);
  EXPECT_DOUBLE_EQ(R.ezel, 75);
  EXPECT_DOUBLE_EQ(R.Az, 15 * 150);
  EXPECT_DOUBLE_EQ(R.Weight, 31.4);
  EXPECT_DOUBLE_EQ(R.Wey1, R.Wey2);  // ez half the height
  // Nothing about z, no radius of gyration, torsion or perimeter.
  EXPECT_EQ(R.Iz, -7);
  EXPECT_EQ(R.iy, -7);
  EXPECT_EQ(R.Ix, -7);
  EXPECT_EQ(R.PerimeterArea, -7);
  p().Inputs.p24.SizeIndex = 1;  // the centre of gravity nearer the foot
  p24bas::Compute(p());
  EXPECT_DOUBLE_EQ(R.Wey1, 1e7 / 90);
  EXPECT_DOUBLE_EQ(R.Wey2, 1e7 / 60);
  EXPECT_LT(R.Wey1, R.Wey2);
  const shell::Figure& f = p().Figure;
  EXPECT_EQ(f.PointCount, 17);
  EXPECT_EQ(f.InnerEnd, 1);
  EXPECT_DOUBLE_EQ(f.CentroidZ, 90);  // h - ez below the top of the head
  EXPECT_DOUBLE_EQ(f.CentroidY, 60);
  EXPECT_EQ(p().ChosenSize.r, 9.0f);  // 0.06 h
  ExpectOutline({{1, 39, 0}, {2, 81, 0}, {3, 87.3, 2.7}, {4, 90, 9}, {5, 90, 30}, {6, 67.5, 36},
                 {7, 67.5, 135}, {8, 120, 142.5}, {9, 120, 150}, {10, 0, 150}, {11, 0, 142.5},
                 {12, 52.5, 135}, {13, 52.5, 36}, {14, 30, 30}, {15, 30, 9}, {16, 32.7, 2.7},
                 {17, 39, 0}});
  // Symmetric about b2 / 2: point i mirrors point 19 - i (point 17 repeats point 1).
  for (int i = 2; i <= 9; ++i) {
    EXPECT_NEAR(Point(i, 0) + Point(19 - i, 0), 120, 1e-9) << i;
    EXPECT_DOUBLE_EQ(Point(i, 1), Point(19 - i, 1)) << i;
  }
}

// A rail row of a user's table whose centre of gravity is not between the underside of the
// foot and the top of the head (h 150) leaves a fibre at no positive distance: no modulus, and
// the section is refused rather than shown with a modulus of no or negative size.
TEST_F(Stiffeners, RailWithItsCentreOfGravityOutsideItsHeightIsNoSection) {
  p().Tables.Rail = {};
  for (float ez : {15.0f, 16.0f, 0.0f, -1.0f}) {  // cm: at and above the head, at and below the foot
    SCOPED_TRACE(ez);
    PutRow(p().Tables.Rail[0], {150, 120, 60, 15, 40, 1000, ez});
    p().Tables.RailLastRow = 0;
    p().Inputs.p24.SizeIndex = 0;
    Recalculate(24);
    EXPECT_TRUE(p().Document.RecalcFailed[24]);
    EXPECT_EQ(p().Document.RecalcFailure[24], velmorabas::kNoSection);
  }
}

// Mends: a row of zeros, or a row beyond those the file gave, fails the compute; it is never a
// section of the web alone, a flat bar or a plate with nothing on it.
TEST_F(Stiffeners, AZeroRowOrARowBeyondThoseReadFailsEveryType) {
  p().Tables.L3[2] = {};
  p().Inputs.p11.SizeIndex = 2;
  EXPECT_THROW(p11bas::Compute(p()), RuntimeFault);
  p().Tables.HP[2] = {};
  p().Inputs.p12.SizeIndex = 2;
  EXPECT_THROW(p12bas::Compute(p()), RuntimeFault);
  // Stale rows of a longer file read before stay in the table, beyond the last row read.
  PutRow(p().Tables.T[30], {100, 100, 10, 10});
  p().Tables.TLastRow = 29;
  p().Inputs.p19.SizeIndex = 30;
  EXPECT_THROW(p19bas::Compute(p()), RuntimeFault);
  // The T-bulb on a zero row would be a bare web, 2 h + tw around.
  p().Tables.TB[0] = {};
  p().Tables.TBLastRow = 0;
  p().Inputs.p20.SizeIndex = 0;
  EXPECT_THROW(p20bas::Compute(p()), RuntimeFault);
  PutRow(p().Tables.TB[0], {50, 20, 10, 9, 3, 0.15f});
  p().Tables.TBLastRow = -1;  // an empty "tb.dat"
  EXPECT_THROW(p20bas::Compute(p()), RuntimeFault);
  p().Tables.TBLastRow = 0;
  p().Inputs.p20.tw = 0;  // from a document: no web thickness
  EXPECT_THROW(p20bas::Compute(p()), RuntimeFault);
  p().Inputs.p20.tw = 10;
  p().Inputs.p20.h = 15;  // shorter than the bulb
  EXPECT_THROW(p20bas::Compute(p()), RuntimeFault);
  p().Inputs.p20.h = 20;  // the bulb alone
  EXPECT_NO_THROW(p20bas::Compute(p()));
  EXPECT_NEAR(p().Results.Iy, 30000, 1e-6);
  p().Tables.Rail[3] = {};
  p().Tables.RailLastRow = 5;
  p().Inputs.p24.SizeIndex = 3;
  EXPECT_THROW(p24bas::Compute(p()), RuntimeFault);
  p().Inputs.p24.SizeIndex = 15;
  EXPECT_THROW(p24bas::Compute(p()), RuntimeFault);
}

}  // namespace
