// The stiffened plates' computes against hand calculations: the worked sections of the plate
// with a flat bar, angle, bulb flat and T and of the welded T and T-bulb; a plastic neutral axis
// in the stiffener's flange or bulb against the exact equal-area solution; the boundary between
// the plate and web cases; the unit independence; and the rows a table does not hold.
#include <cmath>

#include "platform/checked.h"
#include "stiffened/p51bas.h"
#include "stiffened/p52bas.h"
#include "stiffened/p54bas.h"
#include "stiffened/p56bas.h"
#include "stiffened/p57bas.h"
#include "stiffened/plate.h"
#include "stiffened_fixture.h"

namespace {

struct Expected {
  double Ax, Az, ezel, Iy, iy, Wey1, Wey2, ezpl, Wpy, perimeter;
};

void ExpectResults(const shell::Results& R, const Expected& e, double rel = 1e-6) {
  EXPECT_REL(R.Ax, e.Ax, rel);
  EXPECT_REL(R.Az, e.Az, rel);
  EXPECT_REL(R.ezel, e.ezel, rel);
  EXPECT_REL(R.Iy, e.Iy, rel);
  EXPECT_REL(R.iy, e.iy, rel);
  EXPECT_REL(R.Wey1, e.Wey1, rel);
  EXPECT_REL(R.Wey2, e.Wey2, rel);
  EXPECT_REL(R.ezpl, e.ezpl, rel);
  EXPECT_REL(R.Wpy, e.Wpy, rel);
  EXPECT_REL(R.PerimeterArea, e.perimeter, rel);
}

struct PlateCompute : StiffenedFixture {
  void Plate51(float b1, float t1, float h, float t) {
    PutRow(p().Tables.PlateFB[7], {h, t});
    in().p51 = {"P", "I", 7, b1, t1};
    p51bas::Compute(p());
  }
  void T56(float b1, float t1, std::initializer_list<float> row) {
    PutRow(p().Tables.PlateT[0], row);
    p().Tables.PlateTLastRow = 0;
    in().p56 = {"P", "I", 0, b1, t1};
    p56bas::Compute(p());
  }
  void Angle52(float b1, float t1, std::initializer_list<float> row) {
    PutRow(p().Tables.PlateL3[3], row);
    in().p52 = {"P", "I", 3, b1, t1};
    p52bas::Compute(p());
  }
  void BulbFlat54(float b1, float t1, std::initializer_list<float> row) {
    PutRow(p().Tables.PlateHP[2], row);
    in().p54 = {"P", "I", 2, b1, t1};
    p54bas::Compute(p());
  }
  void TBulb57(float b1, float t1, float htb, float tw, std::initializer_list<float> row) {
    PutRow(p().Tables.PlateTB[1], row);
    p().Tables.PlateTBLastRow = 1;
    shell::p57Input& b = in().p57;
    b.StiffenerKind = 1;
    b.TBIndex = 1;
    b.b1 = b1; b.t1 = t1; b.htb = htb; b.twtb = tw;
    p57bas::Compute(p());
  }
  void WeldedT57(float b1, float t1, float h, float b, float tw, float tf) {
    shell::p57Input& in57 = in().p57;
    in57.StiffenerKind = 0;
    in57.b1 = b1; in57.t1 = t1; in57.h = h; in57.b = b; in57.tw = tw; in57.tf = tf;
    p57bas::Compute(p());
  }
};

// ---- The worked sections -------------------------------------------------------------------

TEST_F(PlateCompute, FlatBarUnderAWidePlateHasItsAxisInThePlate) {
  // Bar 100 x 10 under 300 x 12: centre of gravity 431600 / 4600 = 93.8261 above the bar's
  // edge, Iy = 43826133.3 - 93.8261^2 x 4600; axis 2300 / 300 = 7.6667 in the plate.
  Plate51(300, 12, 100, 10);
  ExpectResults(R(), {4600, 1000, 18.173913, 3330794.2029, 26.9088405, 183273.36523, 35499.66018,
                      7.6666667, 65966.666667, 800});
  const double e = 2300.0 / 300;
  EXPECT_REL(R().Wpy, 150 * (e * e + (12 - e) * (12 - e)) + 1000 * (12 + 50 - e), 1e-12);
}

TEST_F(PlateCompute, FlatBarUnderANarrowPlateHasItsAxisInTheBar) {
  // Plate 50 x 8: axis 8 + (700 - 400) / 10 = 38; Wpy = 400 x 34 + 10 x 30^2/2 + 10 x 70^2/2.
  Plate51(50, 8, 100, 10);
  ExpectResults(R(), {1400, 1000, 42.571429, 1668609.5238, 34.5233826, 39195.525727, 25502.765648,
                      38, 42600, 300});
}

TEST_F(PlateCompute, TUnderANarrowPlateHasItsAxisInTheWeb) {
  // T 100 x 100 x 10 x 10 under 60 x 8: axis 8 + 710 / 10 = 79, above the flange at 98;
  // Wpy = 480 x 75 + 5 x 71^2 + 5 x 29^2 + 900 x 24.
  T56(60, 8, {100, 100, 10, 10});
  ExpectResults(R(), {2380, 900, 64.126050, 3976255.5182, std::sqrt(3976255.5182 / 2380),
                      62006.867601, 90629.076167, 79, 87010, 500});
}

TEST_F(PlateCompute, AngleUnderAWidePlateCarriesItsRoundings) {
  // L 150 x 90 x 10 x 10, r1 10, r2 5 under 300 x 12: the roundings (1 - pi/4) r^2 at 0.2234 r
  // from the faces, own moments 0.007545 r^4; axis 2958.05 / 300 in the plate.
  Angle52(300, 12, {150, 90, 10, 10, 10, 5});
  ExpectResults(R(), {5916.0951313, 1400, 47.344155, 21159559.609,
                      std::sqrt(21159559.609 / 5916.0951313), 446930.76870, 184548.45993, 9.8601586,
                      250925.70716, 1053.5619475});
  EXPECT_EQ(p().Parts.Count, 5);
}

TEST_F(PlateCompute, BulbFlatIsItsEquivalentAngleUnderThePlate) {
  // BF 200 x 10, c 30, r 10, A 22.55 cm2: flange b = 30 + 10 - 4.5 = 35.5 wide and
  // (2255 - 2000) / 25.5 = 10 thick; the table area is kept: Ax = 2255 + 3600.
  BulbFlat54(300, 12, {200, 10, 30, 10, 22.55f});
  EXPECT_FLOAT_EQ(p().ChosenSize.b, 35.5f);
  EXPECT_NEAR(p().ChosenSize.tf, 10.0f, 1e-4);
  ExpectResults(R(), {5855, 1900, 50.962425, 27649663.400, 68.719735, 542549.99148, 171696.96854,
                      9.7583333, 269817.47917, 1052.9629346}, 2e-6);
}

TEST_F(PlateCompute, DefaultWeldedTHasItsAxisInTheWeb) {
  // 300 x 12 on a T 600 x 250 x 10 x 20: Ax 14400, zc = 4029600 / 14400 = 279.8333 above the
  // flange's face; axis 12 + 3600 / 10 = 372.
  WeldedT57(300, 12, 600, 250, 10, 20);
  ExpectResults(R(), {14400, 5800, 332.16667, 915116400, 252.09075747, 2754991.6708,
                      3270219.4163, 372, 3357600, 2280});
  EXPECT_REL(R().Wey1 * R().ezel, R().Iy, 1e-12);
  EXPECT_REL(R().Wey2 * (612 - R().ezel), R().Iy, 1e-12);
}

TEST_F(PlateCompute, WeldedTIsHeldInTheDimensionUnit) {
  // In centimetres the same T is held in cm-based values: Ax 144 cm2, ezel 33.21667 cm.
  p().Units.SecDimFactor = 0.1f;
  WeldedT57(30, 1.2f, 60, 25, 1, 2);
  EXPECT_REL(R().Ax, 144, 1e-6);
  EXPECT_REL(R().ezel, 33.216667, 1e-6);
  EXPECT_REL(R().Iy, 915116400 * 1e-4, 1e-6);
  EXPECT_REL(R().Wpy, 3357600 * 1e-3, 1e-6);
}

TEST_F(PlateCompute, TBulbUnderThePlateInClosedForm) {
  // Bulb 50 x 20, e 8, A 9 cm2, I 2.5 cm4, S 0.13 m under a web 580 x 10 and a plate 300 x 12:
  // Ax = 900 + 5800 + 3600; Iy from the parallel axes about ezel; axis 12 + 1550 / 10 = 167.
  TBulb57(300, 12, 600, 10, {50, 20, 8, 9, 2.5f, 0.13f});
  ExpectResults(R(), {10300, 5800, 224.58252427, 496270038.19, 219.50297744, 2209744.6798,
                      1280969.6756, 167, 1992550, 1870});
  EXPECT_DOUBLE_EQ(p().ChosenSize.BulbArea, 900);
}

TEST_F(PlateCompute, TBulbTakesTheTypedWebInMillimetres) {
  // The same physical T-bulb typed in centimetres gives the same millimetre results.
  p().Units.SecDimFactor = 0.1f;
  TBulb57(30, 1.2f, 60, 1, {50, 20, 8, 9, 2.5f, 0.13f});
  EXPECT_REL(R().Ax, 10300, 1e-6);
  EXPECT_REL(R().ezpl, 167, 1e-5);
  EXPECT_REL(R().Wpy, 1992550, 1e-5);
}

TEST_F(PlateCompute, PlateDimensionsAreTakenInMillimetresWhateverTheUnit) {
  p().Units.SecDimFactor = 0.1f;
  Plate51(30, 1.2f, 100, 10);
  EXPECT_REL(R().Ax, 4600, 1e-6);
  EXPECT_REL(R().Wpy, 65966.666667, 1e-6);
}

// ---- The plastic neutral axis in the stiffener's flange or bulb ------------------------------

// A heavy stiffener under a narrow plate 50 x 8: flange 200 x 20, web 10 x 80, plate 400 of
// 5200 mm2. The web formula would put the axis 8 + 2200 / 10 = 228 deep, below the section.
// Exact: the flange holds 4000 > 2600, so 200 z = 2600 gives z = 13 above the flange's face,
// ezpl = 108 - 13 = 95; Wpy = 200 x 13^2/2 + 200 x 7^2/2 + 800 x 47 + 400 x 91 = 95800.
TEST_F(PlateCompute, HeavyTFlangeTakesTheAxis) {
  T56(50, 8, {100, 200, 10, 20});
  EXPECT_REL(R().Ax, 5200, 1e-12);
  EXPECT_REL(R().ezpl, 95, 1e-9);
  EXPECT_REL(R().Wpy, 95800, 1e-9);
}

TEST_F(PlateCompute, HeavyBulbFlatFlangeTakesTheAxis) {
  // c 194.5, r 10: b = 194.5 + 10 - 4.5 = 200; A 48 cm2 gives tf = (4800 - 1000) / 190 = 20:
  // the same parts as the T above.
  BulbFlat54(50, 8, {100, 10, 194.5f, 10, 48});
  EXPECT_REL(R().Ax, 5200, 1e-6);
  EXPECT_REL(R().ezpl, 95, 1e-6);
  EXPECT_REL(R().Wpy, 95800, 1e-6);
  // The bulb's sloped top would reach 1.7 x 10 + 0.58 (194.5 - 3) = 128.07 above the web's
  // foot, past the web's 100: the bulb ends at the web's end, so the outline's point 7 (the
  // sloped top at the web's face) lies at the plate's underside, 8 below its top face, on
  // point 8, and not 20.07 above the plate.
  const auto& corner = p().Figure.Outline;
  EXPECT_REL(corner[7][0], 30, 1e-12);  // the web's right face: 50 / 2 + 10 / 2
  EXPECT_REL(corner[7][1], 8, 1e-12);
  EXPECT_EQ(corner[7][0], corner[8][0]);
  EXPECT_EQ(corner[7][1], corner[8][1]);
}

TEST_F(PlateCompute, HeavyAngleFlangeTakesTheAxisWithItsRoundings) {
  // L 100 x 200 x 10 x 20 with r1 = r2 = 10: both roundings of (1 - pi/4) 100 = 21.46018 mm2,
  // the root fillet added 2.234 above the flange, the toe taken away 2.234 below its top: the
  // area is 5200 and the axis 13 above the flange's face (the toe lies above it). Each rounding
  // adds its area times its lever: Wpy = 95800 + 21.46018 (9.234 - 4.766).
  Angle52(50, 8, {100, 200, 10, 20, 10, 10});
  const double a = (1 - 3.141593 / 4) * 100;
  EXPECT_REL(R().Ax, 5200, 1e-9);
  EXPECT_REL(R().ezpl, 95, 1e-6);
  EXPECT_REL(R().Wpy, 95800 + a * (22.234 - 13) - a * (17.766 - 13), 1e-6);
}

TEST_F(PlateCompute, HeavyWeldedTFlangeTakesTheAxis) {
  // The welded T's own flange case: e = h + t1 - (Ax/2) / b.
  WeldedT57(50, 8, 100, 200, 10, 20);
  EXPECT_REL(R().ezpl, 95, 1e-12);
  EXPECT_REL(R().Wpy, 95800, 1e-12);
}

TEST_F(PlateCompute, HeavyBulbTakesTheAxis) {
  // Bulb A 80 cm2, e 20 under a web 60 x 10 and a plate 50 x 8: Ax 9000. The bulb counts as the
  // rectangle of its area 2 e = 40 deep (200 wide) under the web's end at 68: 200 d = 4500 gives
  // d = 22.5 above the lowest edge at 108, ezpl = 85.5; Wpy = 200 x 22.5^2/2 + 200 x 17.5^2/2
  // + 600 x 47.5 + 400 x 81.5 = 142350. The bulb fills its box 200 x 40, so its I is the
  // box's, 200 x 40^3 / 12 = 106.7 cm4 (the plastic axis does not take it).
  TBulb57(50, 8, 100, 10, {200, 40, 20, 80, 106.7f, 0.5f});
  EXPECT_REL(R().Ax, 9000, 1e-9);
  EXPECT_REL(R().ezpl, 85.5, 1e-9);
  EXPECT_REL(R().Wpy, 142350, 1e-9);
}

TEST(HalvingAxis, HalvesTheAreaAndSumsBothHalves) {
  // Two layers 10 x 10 at 0 and 1 x 10 at 10: 110 mm2, half 55 in the lower one at 5.5.
  const partsbas::Layer layers[] = {{10, 10, 0, 5}, {1, 10, 10, 15}};
  const stiffened::Halving h = stiffened::HalvingAxis(layers, 110);
  EXPECT_DOUBLE_EQ(h.axis, 5.5);
  EXPECT_DOUBLE_EQ(h.modulus, 10 * 5.5 * 5.5 / 2 + 10 * 4.5 * 4.5 / 2 + 10 * (15 - 5.5));
}

// ---- The boundary between the plate and the web ----------------------------------------------

TEST_F(PlateCompute, PlateHoldingExactlyHalfTakesTheWebCase) {
  // Bar 100 x 10 (1000) under 125 x 8 (1000): the web case with e = t1 = 8; both formulas give
  // 1000 x 4 + 10 x 100^2 / 2 = 54000 there.
  Plate51(125, 8, 100, 10);
  EXPECT_DOUBLE_EQ(R().ezpl, 8);
  EXPECT_REL(R().Wpy, 54000, 1e-12);
}

TEST_F(PlateCompute, WeldedTPlateHoldingExactlyHalfTakesTheWebCase) {
  // Plate 100 x 10 (1000) on a web 90 x 5 and flange 110 x 5 (1000): e = t1 = 10.
  WeldedT57(100, 10, 95, 110, 5, 5);
  EXPECT_DOUBLE_EQ(R().ezpl, 10);
  // b1 t1 (e - t1/2) + tw/2 (h + t1 - tf - e)^2 + b tf (h + t1 - tf/2 - e).
  EXPECT_REL(R().Wpy, 1000 * 5 + 2.5 * 90 * 90 + 550 * 92.5, 1e-12);
}

// ---- Rows the tables do not hold ---------------------------------------------------------------

TEST_F(PlateCompute, RowsOutsideTheTablesOrEmptyFailTheCompute) {
  using platform::RuntimeFault;
  in().p51 = {"P", "I", 253, 300, 12};
  EXPECT_THROW(p51bas::Compute(p()), RuntimeFault);
  p().Tables.PlateFB[10].fill(0);
  in().p51.SizeIndex = 10;
  EXPECT_THROW(p51bas::Compute(p()), RuntimeFault);  // not "the plate alone"
  in().p52 = {"P", "I", 11, 300, 12};
  EXPECT_THROW(p52bas::Compute(p()), RuntimeFault);
  in().p54 = {"P", "I", 47, 300, 12};
  EXPECT_THROW(p54bas::Compute(p()), RuntimeFault);
  p().Tables.PlateTLastRow = 4;
  in().p56 = {"P", "I", 5, 300, 12};  // past the rows read
  EXPECT_THROW(p56bas::Compute(p()), RuntimeFault);
  in().p56.SizeIndex = -1;
  EXPECT_THROW(p56bas::Compute(p()), RuntimeFault);
  p().Tables.PlateTBLastRow = -1;  // an empty tb.dat
  in().p57.StiffenerKind = 1;
  in().p57.TBIndex = 0;
  EXPECT_THROW(p57bas::Compute(p()), RuntimeFault);
}

TEST_F(PlateCompute, TBulbNoTallerThanItsBulbFails) {
  // The bulb is 20 high: a typed h of 20 (or less) leaves no web.
  EXPECT_THROW(TBulb57(300, 12, 20, 10, {50, 20, 8, 9, 2.5f, 0.13f}), platform::RuntimeFault);
  EXPECT_THROW(TBulb57(300, 12, 15, 10, {50, 20, 8, 9, 2.5f, 0.13f}), platform::RuntimeFault);
  EXPECT_NO_THROW(TBulb57(300, 12, 20.5f, 10, {50, 20, 8, 9, 2.5f, 0.13f}));
}

}  // namespace
