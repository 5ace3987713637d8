// The computes of the reinforced types against the worked sections: the welded I (92) with the
// new-document defaults in every kind and in centimetres, the I with unequal flanges (93), the
// rolled base (91) in every kind on a base row of known values; the plastic axis below the
// first trial found exactly; the bounded search; parts of no size computed, parts of negative
// size refused.
#include <gtest/gtest.h>

#include "reinforced_fixture.h"
#include "section_table.h"

namespace {

struct Compute : ::testing::Test, ReinforcedFixture {};

// ---- Type 92, the new-document defaults: I 300 x 200 x 10 x 15 ----------------------------

TEST_F(Compute, WeldedKind0TUnderTheBottomFlange) {
  Recalc(92);
  ASSERT_FALSE(Failed(92));
  EXPECT_DOUBLE_EQ(r().Ax, 11600);
  EXPECT_DOUBLE_EQ(r().Ay, 8000);
  EXPECT_DOUBLE_EQ(r().Az, 3600);
  EXPECT_REL(r().Ix, 636666.7, 1e-7);
  EXPECT_REL(r().Iy, 2.550690e8, 1e-6);
  EXPECT_REL(r().Iz, 2.669667e7, 1e-6);
  EXPECT_REL(r().iy, 148.286, 1e-5);
  EXPECT_REL(r().iz, 47.973, 1e-5);
  EXPECT_REL(r().ezel, 207.371, 1e-5);
  EXPECT_REL(r().Wey1, 1230015, 1e-6);
  EXPECT_REL(r().Wey2, 1324144, 1e-6);
  EXPECT_REL(r().Wez1, 266966.7, 1e-6);
  EXPECT_DOUBLE_EQ(r().Wpz, 409000);
  EXPECT_REL(r().Wpy, 1493452, 1e-6);
  // Half the area lies exactly 114.5 above the underside; the running sum of the steps stays
  // just short of it there, so the axis is the next step.
  EXPECT_NEAR(r().ezpl, 285.4, 1e-9);
  EXPECT_DOUBLE_EQ(r().PerimeterArea, 1960);
  EXPECT_REL(r().Weight, 7850 * 11600e-6, 1e-12);
  const shell::Figure& f = p().Figure;
  EXPECT_EQ(f.RectCount, 5);
  EXPECT_DOUBLE_EQ(f.Width, 200);
  EXPECT_DOUBLE_EQ(f.Height, 400);
  EXPECT_DOUBLE_EQ(f.Drawing.CentredWidth, 200);
  EXPECT_DOUBLE_EQ(f.CentroidY, 100);
  EXPECT_DOUBLE_EQ(f.CentroidZ, r().ezel);
  // The T flange forms the bottom face: its rectangle from (0, 390) to (200, 400).
  EXPECT_DOUBLE_EQ(f.Outline[9][0], 0);
  EXPECT_DOUBLE_EQ(f.Outline[9][1], 390);
  EXPECT_DOUBLE_EQ(f.Outline[10][0], 200);
  EXPECT_DOUBLE_EQ(f.Outline[10][1], 400);
}

TEST_F(Compute, WeldedKind1PlatesFromTheTopFlangeTips) {
  p().Inputs.p92.Reinf = 1;
  Recalc(92);
  ASSERT_FALSE(Failed(92));
  EXPECT_DOUBLE_EQ(r().Ax, 9700);
  EXPECT_DOUBLE_EQ(r().Az, 3700);
  EXPECT_REL(r().Ix, 573333.3, 1e-7);
  EXPECT_REL(r().Iy, 1.494134e8, 1e-6);
  EXPECT_REL(r().Iz, 2.905583e7, 1e-6);
  EXPECT_REL(r().ezel, 138.660, 1e-5);
  EXPECT_REL(r().Wey1, 1077554, 1e-6);
  EXPECT_REL(r().Wey2, 926076.7, 1e-6);
  EXPECT_REL(r().Wez1, 290558.3, 1e-6);
  EXPECT_DOUBLE_EQ(r().Wpz, 401750);
  EXPECT_REL(r().Wpy, 1122250, 1e-6);
  EXPECT_NEAR(r().ezpl, 99.9, 1e-9);
  EXPECT_DOUBLE_EQ(r().PerimeterArea, 1580);
}

TEST_F(Compute, WeldedKind2WidenedTopFlange) {
  p().Inputs.p92.Reinf = 2;
  Recalc(92);
  ASSERT_FALSE(Failed(92));
  EXPECT_DOUBLE_EQ(r().Ax, 9400);
  EXPECT_DOUBLE_EQ(r().Ay, 6250);
  EXPECT_DOUBLE_EQ(r().Az, 3150);
  EXPECT_REL(r().Ix, 545833.3, 1e-7);
  EXPECT_REL(r().Iy, 1.497204e8, 1e-6);
  EXPECT_REL(r().Iz, 2.995333e7, 1e-6);
  EXPECT_REL(r().ezel, 140.213, 1e-5);
  EXPECT_REL(r().Wez1, 239626.7, 1e-6);
  EXPECT_DOUBLE_EQ(r().Wpz, 390000);
  EXPECT_REL(r().Wpy, 1117000, 1e-6);
  EXPECT_NEAR(r().ezpl, 114.9, 1e-9);
  // 1380 of the I, each side 2 (br + hr - tr) = 140: the plate's top and underside, the lip's
  // faces and end, less the flange tip the plate covers.
  EXPECT_DOUBLE_EQ(r().PerimeterArea, 1660);
  EXPECT_DOUBLE_EQ(p().Figure.Width, 250);
  EXPECT_EQ(p().Figure.RectCount, 7);
}

TEST_F(Compute, WeldedKind3BoxPlates) {
  p().Inputs.p92.Reinf = 3;
  Recalc(92);
  ASSERT_FALSE(Failed(92));
  EXPECT_DOUBLE_EQ(r().Ax, 14100);
  EXPECT_DOUBLE_EQ(r().Ay, 6000);
  EXPECT_DOUBLE_EQ(r().Az, 8100);
  EXPECT_REL(r().Ix, 1.179287e8, 1e-6);
  EXPECT_REL(r().Iw, 1.676466e11, 1e-6);
  EXPECT_REL(r().Iy, 1.711575e8, 1e-6);
  EXPECT_REL(r().Iz, 5.90825e7, 1e-6);
  EXPECT_DOUBLE_EQ(r().ezel, 150);
  EXPECT_REL(r().Wey1, 1141050, 1e-6);
  EXPECT_REL(r().Wez1, 590825, 1e-6);
  EXPECT_DOUBLE_EQ(r().Wpz, 765750);
  EXPECT_REL(r().Wpy, 1401750, 1e-6);
  // The symmetric axis at 150 is found one step late, as in kind 0.
  EXPECT_NEAR(r().ezpl, 149.9, 1e-9);
  EXPECT_DOUBLE_EQ(r().PerimeterArea, 1040);
}

TEST_F(Compute, WeldedKind3FlushPlatesPerimeter) {
  p().Inputs.p92.Reinf = 3;
  p().Inputs.p92.a3 = 0;
  Recalc(92);
  ASSERT_FALSE(Failed(92));
  EXPECT_DOUBLE_EQ(r().PerimeterArea, 2 * 300 + 2 * 200);
}

// In centimetres every result is the millimetre one in cm powers, but the axis follows the
// grid of the unit: 0.2 cm, then steps of 0.01 cm (as single-precision factors).
TEST_F(Compute, WeldedInCentimetresFollowsTheGridOfTheUnit) {
  Unit(1);
  ASSERT_FLOAT_EQ(p().Inputs.p92.h, 30);
  Recalc(92);
  ASSERT_FALSE(Failed(92));
  EXPECT_REL(r().Ax, 116, 1e-6);
  EXPECT_REL(r().Iy, 25506.90, 1e-6);
  // The search ends after 1125 steps at 11.450000170618054 cm above the underside.
  const double f = 0.1f;
  double axis = 2 * f;
  for (int k = 0; k < 1125; ++k) axis += 0.1 * f;
  EXPECT_NEAR(axis, 11.450000170618054, 1e-12);
  EXPECT_NEAR(r().ezpl, 40.0000005960464 - axis, 1e-6);  // H = 30 + 10 cm as singles
  EXPECT_NEAR(r().ezpl, 28.55, 1e-5);
  EXPECT_REL(r().Wpy, 1493.45, 1e-5);
}

// ---- Type 93, kind 1 of the worked example ------------------------------------------------

TEST_F(Compute, UnequalFlangesKind1) {
  shell::p93Input& in = p().Inputs.p93;
  in.b1 = 200; in.b2 = 300; in.tf1 = 10; in.tf2 = 20; in.tw = 8; in.h = 400;
  in.Reinf = 1; in.hr1 = 100; in.tr1 = 10;
  Recalc(93);
  ASSERT_FALSE(Failed(93));
  EXPECT_DOUBLE_EQ(r().Ax, 12960);
  EXPECT_DOUBLE_EQ(r().Ay, 8000);
  EXPECT_DOUBLE_EQ(r().Az, 4960);
  EXPECT_REL(r().ezel, 235.1235, 1e-6);
  EXPECT_REL(r().Iy, 3.51588e8, 1e-5);
  EXPECT_REL(r().Iz, 69749120, 1e-12);
  EXPECT_REL(r().Wez1, 464994.13, 1e-8);  // the wider bottom flange's half width 150
  EXPECT_DOUBLE_EQ(r().Wpz, 745920);
  // Half the area lies 80 above the underside; the running sum stays just short of it.
  EXPECT_NEAR(r().ezpl, 319.9, 1e-9);
  EXPECT_REL(r().Wpy, 1968800.08, 1e-9);
  EXPECT_DOUBLE_EQ(p().Figure.Width, 300);  // the bottom flange is the widest part
  EXPECT_DOUBLE_EQ(p().Figure.Drawing.CentredWidth, 200);
}

// Wez1 takes the widest part: b1 + 2 br or b2 in kind 2, the largest of b1, b2, br in kind 0.
TEST_F(Compute, UnequalFlangesWidestPartSetsWez) {
  shell::p93Input& in = p().Inputs.p93;
  struct Case {
    int16_t kind;
    float b1, b2, br;
    double halfWidth;
  } cases[] = {{2, 300, 200, 50, 200}, {2, 100, 300, 50, 150}, {0, 250, 300, 200, 150},
               {0, 300, 200, 400, 200}};
  for (const Case& c : cases) {
    in.Reinf = c.kind;
    in.b1 = c.b1;
    in.b2 = c.b2;
    in.br0 = in.br2 = c.br;
    Recalc(93);
    ASSERT_FALSE(Failed(93));
    EXPECT_DOUBLE_EQ(r().Wez1, r().Iz / c.halfWidth) << c.kind << " " << c.b1 << " " << c.b2;
  }
}

TEST_F(Compute, UnequalFlangesDefaultKind2AndKind0) {
  // Defaults: h 500, b1 300, b2 200, tf1 25, tf2 15, tw 10; kind 2 hr 100, br 50, tr 10.
  shell::p93Input& in = p().Inputs.p93;
  in.Reinf = 2;
  Recalc(93);
  ASSERT_FALSE(Failed(93));
  // 300 x 25 + 10 x 460 + 200 x 15 + 2 x 50 x 10 + 2 x 10 x 90 = 17900.
  EXPECT_DOUBLE_EQ(r().Ax, 17900);
  EXPECT_DOUBLE_EQ(r().Ay, 300 * 25 + 200 * 15 + 2 * 10 * 50);
  EXPECT_DOUBLE_EQ(r().Az, 460 * 10 + 2 * 10 * 90);
  EXPECT_DOUBLE_EQ(r().PerimeterArea, 2 * 500 - 20 + 2 * 500 + 4 * 150 - 40);
  EXPECT_DOUBLE_EQ(p().Figure.Width, 400);
  in.Reinf = 0;  // hr 100, br 200, tfr 10, twr 10: the T flange narrower than b1
  Recalc(93);
  ASSERT_FALSE(Failed(93));
  EXPECT_DOUBLE_EQ(r().Ax, 7500 + 4600 + 3000 + 900 + 2000);
  EXPECT_DOUBLE_EQ(p().Figure.Height, 600);
  EXPECT_DOUBLE_EQ(p().Figure.Width, 300);
  EXPECT_DOUBLE_EQ(r().Wez1, r().Iz / 150);
}

// ---- Type 91 on the base row h 300, b 300, tf 15, tw 10, r 25, A 12236.5 ----------------------

// The T (web 10 x 90, flange 200 x 10) under the base: Ax = 12236.5 + 900 + 2000 = 15136.5;
// S = 150 A + 900 x 345 + 2000 x 395 = 2935975, ezel = 193.96657; Iy = 208.3125e6 + A (ezel -
// 150)^2 + 10 x 90^3 / 12 + 900 (ezel - 345)^2 + 200 x 10^3 / 12 + 2000 (ezel - 395)^2 =
// 333949413.75; Wey1 = Iy / ezel, Wey2 = Iy / (400 - ezel); Iz = 67.59375e6 + 90 x 10^3 / 12 +
// 10 x 200^3 / 12 = 74267916.67.
TEST_F(Compute, RolledKind0) {
  ExampleRow();
  Recalc(91);
  ASSERT_FALSE(Failed(91));
  EXPECT_DOUBLE_EQ(r().Ax, 15136.5);
  EXPECT_REL(r().ezel, 193.96657087173389, 1e-12);
  EXPECT_REL(r().Iy, 333949413.75152779, 1e-12);
  EXPECT_REL(r().Wey1, 1721685.4030603122, 1e-12);
  EXPECT_REL(r().Wey2, 1620850.6316886449, 1e-12);
  EXPECT_REL(r().Iz, 74267916.666666667, 1e-12);
  EXPECT_REL(r().Wez1, 495119.44444444444, 1e-12);  // b > br: the base's half width
  EXPECT_REL(r().Wpz, 789678.898809375, 1e-12);
  EXPECT_REL(r().Ix, 861666.6666666666, 1e-12);
  EXPECT_DOUBLE_EQ(r().Ay, 11000);
  EXPECT_DOUBLE_EQ(r().Az, 3600);
  EXPECT_REL(r().PerimeterArea, 2317.07965, 1e-9);
  EXPECT_DOUBLE_EQ(r().Iw, 1370.671875e9);  // the tabulated one, not shown for this kind
  // Half of the rectangles' 14600 lies 114.667 above the underside, in the bottom flange:
  // the first grid height above it is 114.7.
  EXPECT_NEAR(r().ezpl, 285.3, 1e-9);
  EXPECT_REL(r().Wpy, 1920967.0, 1e-9);
  const shell::Figure& f = p().Figure;
  EXPECT_EQ(f.PointCount, 21);
  EXPECT_EQ(f.InnerEnd, 2);
  EXPECT_DOUBLE_EQ(f.Width, 300);
  EXPECT_DOUBLE_EQ(f.Height, 400);
  EXPECT_DOUBLE_EQ(f.CentroidY, 150);
  // Box 2, the T flange: (50, 390) to (250, 400).
  EXPECT_DOUBLE_EQ(f.Outline[24][0], 50);
  EXPECT_DOUBLE_EQ(f.Outline[24][1], 390);
  EXPECT_DOUBLE_EQ(f.Outline[25][0], 250);
  EXPECT_DOUBLE_EQ(f.Outline[25][1], 400);
  EXPECT_FLOAT_EQ(p().ChosenSize.hw, 90);
}

TEST_F(Compute, RolledKind0WiderTShiftsTheBase) {
  ExampleRow();
  p().Inputs.p91.br0 = 400;
  Recalc(91);
  ASSERT_FALSE(Failed(91));
  const shell::Figure& f = p().Figure;
  EXPECT_DOUBLE_EQ(f.Width, 400);
  EXPECT_DOUBLE_EQ(f.CentroidY, 200);
  EXPECT_DOUBLE_EQ(f.Outline[1][0], 50);  // the base outline moved by (400 - 300) / 2
  EXPECT_DOUBLE_EQ(r().Wez1, r().Iz / 200);
  p().Inputs.p91.br0 = 300;  // equal widths: the test is b > br
  Recalc(91);
  EXPECT_DOUBLE_EQ(r().Wez1, r().Iz / 150);
  EXPECT_DOUBLE_EQ(p().Figure.Outline[1][0], 0);
}

// Plates 10 x 50 from the tips, 15 to 65 deep and 145 from the web: Ax = 12236.5 + 1000 =
// 13236.5; S = 150 A + 1000 x 40 = 1875475, ezel = 141.68965; Iy = 208.3125e6 + A (ezel -
// 150)^2 + 2 x 10 x 50^3 / 12 + 1000 (ezel - 40)^2 = 219706694.40; Wey1 = Iy / ezel, Wey2 = Iy /
// (300 - ezel); Iz = 67.59375e6 + 2 x 50 x 10^3 / 12 + 1000 x 145^2 = 88627083.33.
TEST_F(Compute, RolledKind1) {
  ExampleRow();
  p().Inputs.p91.Reinf = 1;
  Recalc(91);
  ASSERT_FALSE(Failed(91));
  EXPECT_DOUBLE_EQ(r().Ax, 13236.5);
  EXPECT_REL(r().ezel, 141.68964605447059, 1e-12);
  EXPECT_REL(r().Iy, 219706694.3993251, 1e-12);
  EXPECT_REL(r().Wey1, 1550619.2620091799, 1e-12);
  EXPECT_REL(r().Wey2, 1387822.6466155248, 1e-12);
  EXPECT_REL(r().Iz, 88627083.333333333, 1e-12);
  EXPECT_REL(r().Wez1, 590847.22222222222, 1e-12);
  EXPECT_REL(r().Wpz, 832428.898809375, 1e-12);
  EXPECT_REL(r().Ix, 798333.3333333334, 1e-12);
  EXPECT_REL(r().PerimeterArea, 1937.07965, 1e-9);
  // Half of 12700 lies exactly 200 above the underside, in the web: one step late.
  EXPECT_NEAR(r().ezpl, 99.9, 1e-9);
  EXPECT_REL(r().Wpy, 1549750.1, 1e-9);
}

TEST_F(Compute, RolledKind2WorkedExample) {
  ExampleRow();
  shell::p91Input& in = p().Inputs.p91;
  in.Reinf = 2;
  in.br2 = 100; in.tr2 = 10; in.hr2 = 55;
  Recalc(91);
  ASSERT_FALSE(Failed(91));
  // Ax = 12236.5 + 2 x 100 x 10 + 2 x 45 x 10 = 15136.5; S = 150 A + 2000 x 5 + 900 x 32.5 =
  // 1874725, ezel = 123.85.
  EXPECT_DOUBLE_EQ(r().Ax, 15136.5);
  EXPECT_NEAR(r().ezel, 123.85, 0.005);
  EXPECT_DOUBLE_EQ(r().Ay, 11000);
  EXPECT_DOUBLE_EQ(r().Az, 3600);
  EXPECT_REL(r().Ix, 861666.7, 1e-7);
  EXPECT_NEAR(r().PerimeterArea, 2317.08, 0.005);
  // 7298 of the rectangles' 14600 below 261.6, 7301 below 261.7.
  EXPECT_NEAR(r().ezpl, 38.3, 1e-9);
  EXPECT_DOUBLE_EQ(r().Wez1, r().Iz / 250);
  const shell::Figure& f = p().Figure;
  EXPECT_EQ(f.InnerEnd, 4);
  EXPECT_DOUBLE_EQ(f.Width, 500);
  EXPECT_DOUBLE_EQ(f.Outline[1][0], 100);  // the base starts at br
}

TEST_F(Compute, RolledKind3BoxPlates) {
  ExampleRow();
  shell::p91Input& in = p().Inputs.p91;
  in.Reinf = 3;
  in.a3 = 20; in.tr3 = 10;
  Recalc(91);
  ASSERT_FALSE(Failed(91));
  EXPECT_DOUBLE_EQ(r().Ax, 12236.5 + 2 * 10 * 270);
  EXPECT_REL(r().Ix, 2.24905e8, 1e-5);
  EXPECT_REL(r().Iw, 2.34478e11, 1e-5);
  EXPECT_DOUBLE_EQ(r().PerimeterArea, 1280);
  EXPECT_DOUBLE_EQ(r().ezel, 150);
  EXPECT_DOUBLE_EQ(r().Iy, 208.3125e6 + 2 * 10 * 270.0 * 270 * 270 / 12);
  in.a3 = 0;  // flush with the flange tips
  Recalc(91);
  EXPECT_DOUBLE_EQ(r().PerimeterArea, 2 * 300 + 2 * 300);
}

// The typed reinforcement is in the dimension unit; the rolled type computes in millimetres.
TEST_F(Compute, RolledInCentimetresKeepsMillimetreResults) {
  ExampleRow();
  Unit(1);
  Recalc(91);
  ASSERT_FALSE(Failed(91));
  EXPECT_REL(r().Ax, 15136.5, 1e-6);
  EXPECT_NEAR(r().ezpl, 285.3, 1e-4);
}

// ---- The plastic axis below the first trial ----------------------------------------------

// A T flange 20000 x 2 under a 300 x 200 I: half the area lies 1.21775 above the underside,
// below the first trial at 2.1: the axis is that exact height, in any unit.
TEST_F(Compute, AxisBelowTheFirstTrialIsExact) {
  shell::p92Input& in = p().Inputs.p92;
  in.hr0 = 3; in.br0 = 20000; in.tfr0 = 2; in.twr0 = 10;
  Recalc(92);
  ASSERT_FALSE(Failed(92));
  // Area 6000 + 2700 + 10 + 40000 = 48710; half 24355 = 20000 z.
  EXPECT_DOUBLE_EQ(r().Ax, 48710);
  EXPECT_NEAR(r().ezpl, 303 - 1.21775, 1e-9);
  const double z = 1.21775;
  const double wpy = 20000 * (z * z / 2 + (2 - z) * (2 - z) / 2) + 10 * 1 * (2.5 - z) +
                     200 * 15 * (3 + 7.5 - z) + 10 * 270 * (18 + 135 - z) +
                     200 * 15 * (303 - 7.5 - z);
  EXPECT_REL(r().Wpy, wpy, 1e-12);
  Unit(1);
  Recalc(92);
  ASSERT_FALSE(Failed(92));
  EXPECT_NEAR(r().ezpl, 30.3 - 0.121775, 1e-6);
}

TEST_F(Compute, RolledAxisBelowTheFirstTrialIsExact) {
  ExampleRow();
  shell::p91Input& in = p().Inputs.p91;
  in.hr0 = 3; in.br0 = 20000; in.tfr0 = 2; in.twr0 = 10;
  Recalc(91);
  ASSERT_FALSE(Failed(91));
  // Rectangles: 9000 + 2700 + 10 + 40000 = 51710, half 25855 = 20000 z.
  EXPECT_NEAR(r().ezpl, 303 - 1.29275, 1e-9);
}

// ---- Bounded search -----------------------------------------------------------------------

// A section so tall that the axis lies beyond the search's cap of ten million steps of 0.1
// (1 km in mm) ends in a failed recalculation: the previous results stay, nothing hangs. At
// 1e17 the steps no longer change the running height at all. The default kind-0 section is
// scaled up whole, so that its parts stay wider and higher than the rounding of the typed
// height.
TEST_F(Compute, HugeHeightIsAFailedRecalculation) {
  Recalc(92);
  ASSERT_FALSE(Failed(92));
  const shell::Results before = r();
  const shell::p92Input defaults = p().Inputs.p92;
  for (float h : {1e9f, 1e17f}) {
    shell::p92Input& in = p().Inputs.p92;
    const float k = h / 300;
    in.h = h; in.b = 200 * k; in.tw = 10 * k; in.tf = 15 * k;
    in.hr0 = 100 * k; in.br0 = 200 * k; in.tfr0 = 10 * k; in.twr0 = 10 * k;
    Recalc(92);
    EXPECT_TRUE(Failed(92)) << h;
    EXPECT_EQ(p().Document.RecalcFailure[92], velmorabas::kTooLarge) << h;
    EXPECT_EQ(r().Ax, before.Ax) << h;
    EXPECT_EQ(r().ezpl, before.ezpl) << h;
    in = defaults;
  }
}

// The cap in steps: an axis 0.1 x (1e7 - 2e4) above the first trial is reached, one beyond
// 1e7 steps is not. Equal flanges with tiny plates (2 high, above the rounding of 0.95 at a
// height of 2e6): the axis lies just above h / 2.
TEST_F(Compute, SearchCapIsTenMillionSteps) {
  shell::p93Input& in = p().Inputs.p93;
  in.b1 = in.b2 = 200;
  in.tf1 = in.tf2 = 20;
  in.tw = 10;
  in.Reinf = 1;
  in.hr1 = 2;
  in.tr1 = 0.1f;
  in.h = 1.996e6f;  // axis about 998000: about 9 980 000 steps
  Recalc(93);
  ASSERT_FALSE(Failed(93));
  EXPECT_NEAR(p().Inputs.p93.h - r().ezpl, 998000, 1);
  in.h = 2.004e6f;  // axis about 1 002 000: beyond the cap
  Recalc(93);
  EXPECT_TRUE(Failed(93));
}

// ---- Parts of no size, kinds and series the types do not have --------------------------

// One row a case, on the new-document values (92: I 300 x 200 x 10 x 15; 93: h 500, b1 300,
// b2 200, tf1 25, tf2 15, tw 10) and for 91 on the example base row (h 300, b 300, tf 15,
// tw 10, r 25, A 12236.5, Iy0 208.3125e6, Iz0 67.59375e6). A part of no height or width adds
// nothing and the rest is computed as for any other section (the axis from the grid, at most
// one step of 0.1 mm above the exact equal-area axis, and Wpy about it within the widest part x
// the step squared); a part of negative extent and parts that overlap (which the sums would
// count twice) fail, parts that touch are a section.
using R = shell::Results;
using sectiontable::GridAxis;
using sectiontable::Rel;
using velmorabas::kNoSection;

const sectiontable::Row kReinforcedRows[] = {
    // T of no web (hr = tfr = 10): top flange 200 x 15 at 295, web 10 x 270 at 25, bottom
    // flange at 10, T flange 200 x 10 at 0; H = 310. Ax = 3000 + 2700 + 3000 + 2000 = 10700;
    // Ay = 6000 + 2000 = 8000; Az = 2700; centroid (3000 x 302.5 + 2700 x 160 + 3000 x 17.5 +
    // 2000 x 5) / 10700 = 131.0280 above the underside, ezel = 178.9720; Iy = 1.774379E+8;
    // Iz = 2 x 15 x 200^3 / 12 + 270 x 10^3 / 12 + 10 x 200^3 / 12 = 2.668917E+7. Half the
    // area (5350): 5000 up to 25, 350 of web more, the axis at 60: ezpl 250, Wpy = 3000 x
    // 242.5 + 2350 x 117.5 + 350 x 17.5 + 3000 x 42.5 + 2000 x 55 = 1247250.
    {"92 kind 0 hr = tfr", 92, [](shell::InputBlocks& b) { b.p92.Reinf = 0; b.p92.hr0 = 10; }, nullptr,
     {Rel(&R::Ax, 10700), Rel(&R::Ay, 8000), Rel(&R::Az, 2700), Rel(&R::ezel, 178.97196262),
      Rel(&R::Iy, 177437858.25545), Rel(&R::Iz, 26689166.666667), GridAxis(&R::ezpl, 250),
      Rel(&R::Wpy, 1247250, 5e-6)}},
    {"92 kind 0 tfr > hr", 92, [](shell::InputBlocks& b) { b.p92.Reinf = 0; b.p92.tfr0 = 120; }, kNoSection},
    // Lips of no height (hr = tr = 5): plates 25 x 5 beside the top flange at y = -+112.5.
    // Ax = 8700 + 250 = 8950; Ay = 250 + 6000 = 6250; Az = 2700; ezel = 145.8799; Iy =
    // 1.436402E+8; Iz = 2.31996E+7; the axis 137.5 below the top, Wpy = 1072562.5.
    {"92 kind 2 hr = tr", 92, [](shell::InputBlocks& b) { b.p92.Reinf = 2; b.p92.hr2 = b.p92.tr2; }, nullptr,
     {Rel(&R::Ax, 8950), Rel(&R::Ay, 6250), Rel(&R::Az, 2700), Rel(&R::ezel, 145.87988827),
      Rel(&R::Iy, 143640154.21322), Rel(&R::Iz, 23199583.333333), GridAxis(&R::ezpl, 137.5),
      Rel(&R::Wpy, 1072562.5, 5e-6)}},
    {"92 kind 3 2a + tr = b", 92, [](shell::InputBlocks& b) { b.p92.Reinf = 3; b.p92.a3 = 95; }, kNoSection},
    {"92 kind 3 a < 0", 92, [](shell::InputBlocks& b) { b.p92.Reinf = 3; b.p92.a3 = -1; }, kNoSection},
    // Box plates over the web: 2 (a + tr) + tw = 210 > b, 5 of each plate inside the web.
    {"92 kind 3 plates over the web", 92, [](shell::InputBlocks& b) { b.p92.Reinf = 3; b.p92.a3 = 90; },
     kNoSection},
    // Box plates against the web, 2 (a + tr) + tw = b: plates and web one block 30 x 270 at
    // mid-width between the flanges 200 x 15. Ax = 6000 + 3 x 2700 = 14100; Az = 270 x 30 =
    // 8100; Iy = 2 (200 x 15^3 / 12 + 3000 x 142.5^2) + 30 x 270^3 / 12 = 171157500; Iz = 2 x
    // 15 x 200^3 / 12 + 270 x 30^3 / 12 = 20607500; Wpz = 2 x 15 x 200^2 / 4 + 270 x 30^2 / 4
    // = 360750. The cell on the plates' mid-planes, bm = 200 - 170 - 10 = 20, hm = 285:
    // 2 bm^2 hm^2 / (bm / tf + hm / tr) = 64980000 / (179 / 6), and the outstands 2 x 15^3 x
    // 180 / 3 = 405000; the contour 2 x 300 + 2 x 200 + 4 x 85 = 1340.
    {"92 kind 3 plates against the web", 92, [](shell::InputBlocks& b) { b.p92.Reinf = 3; b.p92.a3 = 85; },
     nullptr,
     {Rel(&R::Ax, 14100), Rel(&R::Az, 8100), Rel(&R::Iy, 171157500), Rel(&R::Iz, 20607500),
      Rel(&R::Wpz, 360750), Rel(&R::Ix, 389880000.0 / 179 + 405000),
      Rel(&R::PerimeterArea, 1340)}},
    // The same touch on values that single precision rounds (2 (8.6 + 1.2) + 0.7 comes out
    // 1.6E-6 above 20.3): Ax = 2 x 20.3 x 15 + 270 x (0.7 + 2 x 1.2) = 1446.
    {"92 kind 3 b 20.3, tw 0.7, a 8.6, tr 1.2: the plates touch the web", 92,
     [](shell::InputBlocks& b) {
       b.p92.Reinf = 3; b.p92.b = 20.3f; b.p92.tw = 0.7f; b.p92.a3 = 8.6f; b.p92.tr3 = 1.2f;
     },
     nullptr, {Rel(&R::Ax, 1446, 1e-6), Rel(&R::Az, 837, 1e-6)}},
    // Hanging plates over the web (2 tr + tw = 202 > b) and into the bottom flange (hr = 271
    // below the top flange, the clear height 270).
    {"92 kind 1 plates over the web", 92, [](shell::InputBlocks& b) { b.p92.Reinf = 1; b.p92.tr1 = 96; },
     kNoSection},
    {"92 kind 1 plates into the bottom flange", 92,
     [](shell::InputBlocks& b) { b.p92.Reinf = 1; b.p92.hr1 = 271; }, kNoSection},
    // Plates 95 x 50 against the web: under the top flange a block 200 x 50. Ax = 8700 + 9500 =
    // 18200; Az = 2700 + 9500 = 12200; the centroid (3000 x 292.5 + 2700 x 150 + 3000 x 7.5 +
    // 9500 x 260) / 18200 = 3775000 / 18200 above the underside; Iy = 2 x 56250 + 16402500 +
    // 2 x 95 x 50^3 / 12 + 3000 x 292.5^2 + 2700 x 150^2 + 3000 x 7.5^2 + 9500 x 260^2 -
    // 3775000^2 / 18200 = 195280293.04; Iz = 2 x 15 x 200^3 / 12 + 270 x 10^3 / 12 + 2 (50 x
    // 95^3 / 12 + 4750 x 52.5^2) = 53351666.67.
    {"92 kind 1 plates against the web", 92, [](shell::InputBlocks& b) { b.p92.Reinf = 1; b.p92.tr1 = 95; },
     nullptr,
     {Rel(&R::Ax, 18200), Rel(&R::Az, 12200), Rel(&R::ezel, 300 - 3775000.0 / 18200),
      Rel(&R::Iy, 195280293.04029304), Rel(&R::Iz, 53351666.666666667)}},
    // Plates 10 x 270 standing on the bottom flange: Ax = 8700 + 5400 = 14100; Az = 8100; ezel
    // = 150; Iy = 121950000 + 3 x 10 x 270^3 / 12 = 171157500; Iz = 20000000 + 22500 + 2 (270 x
    // 10^3 / 12 + 2700 x 95^2) = 68802500.
    {"92 kind 1 plates down to the bottom flange", 92,
     [](shell::InputBlocks& b) { b.p92.Reinf = 1; b.p92.hr1 = 270; }, nullptr,
     {Rel(&R::Ax, 14100), Rel(&R::Az, 8100), Rel(&R::ezel, 150), Rel(&R::Iy, 171157500),
      Rel(&R::Iz, 68802500)}},
    // A lip 5 thick at the end of a plate 4 long reaches 1 under the top flange (tr 5 < tf 15).
    {"92 kind 2 lip into the top flange", 92, [](shell::InputBlocks& b) { b.p92.Reinf = 2; b.p92.br2 = 4; },
     kNoSection},
    // br = tr = 5: the lip 5 x 45 under the plate 5 x 5, flush with the flange tip. Ax = 8700 +
    // 50 + 450 = 9200; Ay = 6000 + 50 = 6050; Az = 2700 + 450 = 3150; Iz = 20000000 + 22500 +
    // 2 (5 x 5^3 / 12 + 25 x 102.5^2) + 2 (45 x 5^3 / 12 + 225 x 102.5^2) = 25276666.67.
    {"92 kind 2 br = tr: the lip at the flange tip", 92,
     [](shell::InputBlocks& b) { b.p92.Reinf = 2; b.p92.br2 = 5; }, nullptr,
     {Rel(&R::Ax, 9200), Rel(&R::Ay, 6050), Rel(&R::Az, 3150), Rel(&R::Iz, 25276666.666666667)}},
    // A web of no height (2 tf = h, tf 150) on the default T: flanges 200 x 150 at 250 and 100,
    // T web 10 x 90 at 10, T flange 200 x 10; H = 400. Ax = 60000 + 900 + 2000 = 62900; Ay =
    // 60000 + 2000 = 62000; Az = 900; ezel = 160.5803; Iy = 5.978555E+8; Iz = 2.066742E+8; the
    // axis 157.25 below the top, Wpy = 5154987.5.
    {"92 web 2 tf = h", 92, [](shell::InputBlocks& b) { b.p92.Reinf = 0; b.p92.tf = 150; }, nullptr,
     {Rel(&R::Ax, 62900), Rel(&R::Ay, 62000), Rel(&R::Az, 900), Rel(&R::ezel, 160.58028617),
      Rel(&R::Iy, 597855486.22152), Rel(&R::Iz, 206674166.66667), GridAxis(&R::ezpl, 157.25),
      Rel(&R::Wpy, 5154987.5, 5e-6)}},
    // Flanges of no width: Ay = 2 b tf = 0 (and Wez1 divides by b / 2).
    {"92 zero width", 92, [](shell::InputBlocks& b) { b.p92.Reinf = 1; b.p92.b = 0; }, kNoSection},
    {"92 negative plate", 92, [](shell::InputBlocks& b) { b.p92.Reinf = 1; b.p92.tr1 = -10; }, kNoSection},
    // T of no web (hr = tfr = 10) under the I 500: Ax = 7500 + 4600 + 3000 + 2000 = 17100; Ay =
    // 7500 + 3000 + 2000 = 12500; Az = 4600; ezel = 219.5468; Iy = 7.953490E+8; Iz = 7.2955E+7;
    // the axis 130 below the top (in the web), Wpy = 3404000.
    {"93 kind 0 hr = tfr", 93, [](shell::InputBlocks& b) { b.p93.Reinf = 0; b.p93.hr0 = 10; }, nullptr,
     {Rel(&R::Ax, 17100), Rel(&R::Ay, 12500), Rel(&R::Az, 4600), Rel(&R::ezel, 219.54678363),
      Rel(&R::Iy, 795348987.57310), Rel(&R::Iz, 72955000), GridAxis(&R::ezpl, 130),
      Rel(&R::Wpy, 3404000, 5e-6)}},
    {"93 kind 0 tfr > hr", 93, [](shell::InputBlocks& b) { b.p93.Reinf = 0; b.p93.tfr0 = 101; }, kNoSection},
    // Lips of no height (hr = tr = 10): plates 50 x 10 beside the top flange at y = -+175.
    // Ax = 15100 + 1000 = 16100; Ay = 10500 + 1000 = 11500; Az = 4600; ezel = 170.7609; Iy =
    // 6.400848E+8; Iz = 9.712167E+7; the axis 23.5 below the top (in the top flange), Wpy =
    // 2573575.
    {"93 kind 2 hr = tr", 93, [](shell::InputBlocks& b) { b.p93.Reinf = 2; b.p93.hr2 = b.p93.tr2; }, nullptr,
     {Rel(&R::Ax, 16100), Rel(&R::Ay, 11500), Rel(&R::Az, 4600), Rel(&R::ezel, 170.76086957),
      Rel(&R::Iy, 640084846.01449), Rel(&R::Iz, 97121666.666667), GridAxis(&R::ezpl, 23.5),
      Rel(&R::Wpy, 2573575, 5e-6)}},
    {"93 kind 2 tr > hr", 93, [](shell::InputBlocks& b) { b.p93.Reinf = 2; b.p93.tr2 = 101; }, kNoSection},
    // Hanging plates over the web (2 tr + tw = 302 > b1), and plates 60 wide reaching into the
    // bottom flange (from 90 to 150 across, over its 100; 461 below the top flange, the clear
    // height 460); lips 10 thick 190 to 200 from the web reaching 486 below the top, into a
    // bottom flange 400 wide (from 485).
    {"93 kind 1 plates over the web", 93, [](shell::InputBlocks& b) { b.p93.Reinf = 1; b.p93.tr1 = 146; },
     kNoSection},
    {"93 kind 1 plates into the bottom flange", 93,
     [](shell::InputBlocks& b) { b.p93.Reinf = 1; b.p93.tr1 = 60; b.p93.hr1 = 461; }, kNoSection},
    {"93 kind 2 lips into the bottom flange", 93,
     [](shell::InputBlocks& b) { b.p93.Reinf = 2; b.p93.b2 = 400; b.p93.br2 = 50; b.p93.tr2 = 10; b.p93.hr2 = 486; },
     kNoSection},
    // Plates 60 x 460 standing on the bottom flange. Ax = 7500 + 4600 + 3000 + 2 x 27600 =
    // 70300; Az = 4600 + 55200 = 59800; the centroid (7500 x 487.5 + 4600 x 245 + 3000 x 7.5 +
    // 55200 x 245) / 70300 = 18329750 / 70300 above the underside; Iy = 300 x 25^3 / 12 + 7500
    // x 487.5^2 + 130 x 460^3 / 12 + 59800 x 245^2 + 200 x 15^3 / 12 + 3000 x 7.5^2 - 18329750^2
    // / 70300 = 1647777738.56; Iz = 25 x 300^3 / 12 + 460 x 10^3 / 12 + 15 x 200^3 / 12 + 2 (460
    // x 60^3 / 12 + 27600 x 120^2) = 877728333.33.
    {"93 kind 1 plates down to the bottom flange", 93,
     [](shell::InputBlocks& b) { b.p93.Reinf = 1; b.p93.tr1 = 60; b.p93.hr1 = 460; }, nullptr,
     {Rel(&R::Ax, 70300), Rel(&R::Az, 59800), Rel(&R::ezel, 500 - 18329750.0 / 70300),
      Rel(&R::Iy, 1647777738.5609303), Rel(&R::Iz, 877728333.33333333)}},
    // Plates 10 x 461 beside the bottom flange 200 wide (from 140 across, 14 above the
    // underside): apart from it, a section. Ax = 7500 + 4600 + 3000 + 9220 = 24320; Az = 4600 +
    // 9220 = 13820; the centroid (3656250 + 1127000 + 22500 + 9220 x 244.5) / 24320 =
    // 7060040 / 24320; Iy = 390625 + 1782421875 + 81113333.33 + 276115000 + 56250 + 168750 +
    // 2 x 10 x 461^3 / 12 + 9220 x 244.5^2 - 7060040^2 / 24320 = 805213351.34.
    {"93 kind 1 plates beside a narrower bottom flange", 93,
     [](shell::InputBlocks& b) { b.p93.Reinf = 1; b.p93.hr1 = 461; }, nullptr,
     {Rel(&R::Ax, 24320), Rel(&R::Az, 13820), Rel(&R::ezel, 500 - 7060040.0 / 24320),
      Rel(&R::Iy, 805213351.33771930)}},
    // A web of no height (tf1 + tf2 = h, tf1 485) on the default T: Ax = 145500 + 3000 + 900 +
    // 2000 = 151400; Ay = 145500 + 3000 + 2000 = 150500; Az = 900; ezel = 253.9085; Iy =
    // 3.351446E+9; Iz = 1.107924E+9; the axis 252.3333 below the top, Wpy = 19340116.67.
    {"93 web tf1 + tf2 = h", 93, [](shell::InputBlocks& b) { b.p93.tf1 = 485; }, nullptr,
     {Rel(&R::Ax, 151400), Rel(&R::Ay, 150500), Rel(&R::Az, 900), Rel(&R::ezel, 253.90852048),
      Rel(&R::Iy, 3351446299.6753), Rel(&R::Iz, 1107924166.6667), GridAxis(&R::ezpl, 252.33333333),
      Rel(&R::Wpy, 19340116.666667, 5e-6)}},
    // T of no web (hr = tfr = 10): a plate 200 x 10 under the rolled base. S = 12236.5 x 150 +
    // 2000 x 305 = 2445475, Ax = 14236.5, ezel = 171.7750; Ay = 2000 + 9000 = 11000; Az = 2700;
    // Iy = 208.3125e6 + 200 x 10^3 / 12 + 2000 x 133.2250^2 + 12236.5 x 21.7750^2 =
    // 2.496289E+8; Iz = 67.59375e6 + 10 x 200^3 / 12 = 7.426042E+7. The rectangles (13700)
    // halve at 60 above the underside: ezpl 250, Wpy = 4500 x 242.5 + 2350 x 117.5 + 350 x
    // 17.5 + 4500 x 42.5 + 2000 x 55 = 1674750.
    {"91 kind 0 hr = tfr", 91, [](shell::InputBlocks& b) { b.p91.Reinf = 0; b.p91.hr0 = 10; }, nullptr,
     {Rel(&R::Ax, 14236.5), Rel(&R::Ay, 11000), Rel(&R::Az, 2700), Rel(&R::ezel, 171.77501493),
      Rel(&R::Iy, 249628912.03948), Rel(&R::Iz, 74260416.666667), GridAxis(&R::ezpl, 250),
      Rel(&R::Wpy, 1674750, 5e-6)}},
    // Plates down to the bottom flange (hr = h - 2 tf = 270): no web below them. S = 1835475 +
    // 5400 x 150, Ax = 17636.5, ezel = 150; Ay = 9000; Az = 2700 + 5400 = 8100; Iy =
    // 208.3125e6 + 2 x 10 x 270^3 / 12 = 2.411175E+8; Iz = 67.59375e6 + 2 x 270 x 10^3 / 12 +
    // 290^2 x 10 x 270 / 2 = 1.8117375E+8; the axis at mid-height, Wpy = 9000 x 142.5 + 30 x
    // 135^2 = 1829250.
    {"91 kind 1 plates down to the bottom flange", 91,
     [](shell::InputBlocks& b) { b.p91.Reinf = 1; b.p91.hr1 = 270; }, nullptr,
     {Rel(&R::Ax, 17636.5), Rel(&R::Ay, 9000), Rel(&R::Az, 8100), Rel(&R::ezel, 150),
      Rel(&R::Iy, 241117500), Rel(&R::Iz, 181173750), GridAxis(&R::ezpl, 150),
      Rel(&R::Wpy, 1829250, 5e-6)}},
    {"91 kind 1 plates past the web", 91,
     [](shell::InputBlocks& b) { b.p91.Reinf = 1; b.p91.hr1 = 271; }, kNoSection},
    // Lips of no height (hr = tr = 5): S = 1835475 + 2 x 25 x 5 x 2.5, Ax = 12486.5, ezel =
    // 147.0468; Ay = 2 (4500 + 125) = 9250; Az = 2700; Iy = 208.3125e6 + 12236.5 x 2.9532^2 +
    // 2 x 25 x 5^3 / 12 + 250 x 144.5468^2 = 2.136432E+8; Iz = 67.59375e6 + 2 x 5 x 5^3 / 12
    // + 50 x 172.5^2 + 2 x 5 x 20^3 / 12 + 200 x 160^2 = 7.420833E+7; the rectangles halve
    // 137.5 below the top, Wpy = 1500062.5.
    {"91 kind 2 hr = tr", 91, [](shell::InputBlocks& b) { b.p91.Reinf = 2; b.p91.hr2 = b.p91.tr2; }, nullptr,
     {Rel(&R::Ax, 12486.5), Rel(&R::Ay, 9250), Rel(&R::Az, 2700), Rel(&R::ezel, 147.04681056),
      Rel(&R::Iy, 213643184.47256), Rel(&R::Iz, 74208333.333333), GridAxis(&R::ezpl, 137.5),
      Rel(&R::Wpy, 1500062.5, 5e-6)}},
    // No plate beside the lip (br = tr = 5): the lips 5 x 50 at the flange tips. S = 1835475 +
    // 125 + 2 x 45 x 5 x 27.5, Ax = 12736.5, ezel = 145.0928; Ay = 2 (4500 + 25) = 9050; Az =
    // 2700 + 450 = 3150; Iy = 208.3125e6 + 12236.5 x 4.9072^2 + 2 x 5 x 5^3 / 12 + 50 x
    // 142.5928^2 + 2 x 5 x 45^3 / 12 + 450 x 117.5928^2 = 2.159225E+8; Iz = 67.59375e6 + 2 x 50
    // x 5^3 / 12 + 500 x 152.5^2 = 7.922292E+7; the rectangles halve 125 below the top, Wpy =
    // 1521000.
    {"91 kind 2 br = tr", 91,
     [](shell::InputBlocks& b) { b.p91.Reinf = 2; b.p91.br2 = 5; b.p91.hr2 = 50; b.p91.tr2 = 5; }, nullptr,
     {Rel(&R::Ax, 12736.5), Rel(&R::Ay, 9050), Rel(&R::Az, 3150), Rel(&R::ezel, 145.09284340),
      Rel(&R::Iy, 215922469.37934), Rel(&R::Iz, 79222916.666667), GridAxis(&R::ezpl, 125),
      Rel(&R::Wpy, 1521000, 5e-6)}},
    {"91 kind 2 br < tr", 91, [](shell::InputBlocks& b) { b.p91.Reinf = 2; b.p91.br2 = 4; }, kNoSection},
    {"91 kind 3 2a + tr = b", 91, [](shell::InputBlocks& b) { b.p91.Reinf = 3; b.p91.a3 = 145; }, kNoSection},
    // Hanging plates over the web (2 tr + tw = 302 > b) and box plates over it (2 (a + tr) +
    // tw = 302 > b).
    {"91 kind 1 plates over the web", 91, [](shell::InputBlocks& b) { b.p91.Reinf = 1; b.p91.tr1 = 146; },
     kNoSection},
    {"91 kind 3 plates over the web", 91, [](shell::InputBlocks& b) { b.p91.Reinf = 3; b.p91.a3 = 136; },
     kNoSection},
    // Plates against the web (tr 145; box plates a 135, tr 10) stand in the root fillets (r 25),
    // whose steel the tabulated base already holds: no section.
    {"91 kind 1 plates against the web", 91, [](shell::InputBlocks& b) { b.p91.Reinf = 1; b.p91.tr1 = 145; },
     kNoSection},
    {"91 kind 3 plates against the web", 91, [](shell::InputBlocks& b) { b.p91.Reinf = 3; b.p91.a3 = 135; },
     kNoSection},
    // Plates 120 x 50 exactly r from the web (150 - 120 = 5 + 25): S = 12236.5 x 150 + 2 x 50 x
    // 120 x 40 = 2315475, Ax = 24236.5, ezel = 95.5367; Az = 2700 + 12000 = 14700; Iy =
    // 208.3125e6 + 2 x 120 x 50^3 / 12 + 12000 x 55.5367^2 + 12236.5 x 54.4633^2 = 284120931.50;
    // Iz = 67.59375e6 + 2 x 50 x 120^3 / 12 + 180^2 x 120 x 50 / 2 = 179193750.
    {"91 kind 1 plates r from the web", 91, [](shell::InputBlocks& b) { b.p91.Reinf = 1; b.p91.tr1 = 120; },
     nullptr,
     {Rel(&R::Ax, 24236.5), Rel(&R::Az, 14700), Rel(&R::ezel, 2315475 / 24236.5),
      Rel(&R::Iy, 284120931.49795), Rel(&R::Iz, 179193750)}},
    // Box plates 10 x 270 exactly r from the web (a 110: 150 - 120 = 5 + 25): Ax = 12236.5 +
    // 5400 = 17636.5; bm = 300 - 220 - 10 = 70, hm = 285; Iz = 67.59375e6 + 2 x 270 x 10^3 / 12 +
    // 5400 x 35^2 = 74253750; Ix = 2 bm^2 hm^2 / (bm / tf + hm / tr) + 2 x 15^3 x 230 / 3 =
    // 796005000 / (14 / 3 + 28.5) + 517500; Wpz = 4 x 25^2 (1 - pi / 4) (5 + 0.2234 x 25)
    // + 300^2 x 15 / 2 + 270 x 10^2 / 4 + 270 x 10 x 70 = 876428.90 (pi as 3.141593); the
    // contour 2 x 300 + 2 x 300 + 4 x 110 = 1640, the fillets inside the box.
    {"91 kind 3 plates r from the web", 91, [](shell::InputBlocks& b) { b.p91.Reinf = 3; b.p91.a3 = 110; },
     nullptr,
     {Rel(&R::Ax, 17636.5), Rel(&R::Iz, 74253750), Rel(&R::Ix, 796005000.0 / (14.0 / 3 + 28.5) + 517500),
      Rel(&R::Wpz, 876428.898809375), Rel(&R::PerimeterArea, 1640)}},
};

TEST(ReinforcedSections, PartsOfNoSizeAddNothingPartsOfNegativeSizeFail) {
  for (const sectiontable::Row& row : kReinforcedRows) {
    ReinforcedFixture fresh;
    fresh.ExampleRow();
    sectiontable::Check(fresh.p(), row);
  }
}

// A kind or series outside the type's range (the reader refuses it; set here directly) is a
// failed recalculation, never the previous type's results under this type's name.
TEST_F(Compute, KindOrSeriesOutsideTheRangeIsAFailedRecalculation) {
  p().Inputs.p92.Reinf = 4;
  Recalc(92);
  EXPECT_TRUE(Failed(92));
  p().Inputs.p93.Reinf = 3;
  Recalc(93);
  EXPECT_TRUE(Failed(93));
  p().Inputs.p91.Series = 3;
  Recalc(91);
  EXPECT_TRUE(Failed(91));
}

TEST_F(Compute, RolledTablesOfTheDataFolder) {
  // HEA, HEB and IPE as loaded: the default kind computes on each series' first row.
  for (int16_t series : {0, 1, 2}) {
    p().Inputs.p91.Series = series;
    Recalc(91);
    EXPECT_FALSE(Failed(91)) << series;
    EXPECT_GT(r().Ax, 0) << series;
  }
}

}  // namespace
