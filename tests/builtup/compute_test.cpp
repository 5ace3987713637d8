// The computations of the rectangle and strip sections: the worked values of the default
// sections and of small sections checked by hand, the principal axis 1 carrying I1 in every
// sign case (and none where the product moment is rounding, I2 kept where I1 dwarfs it), a
// coordinate as large as a typed number goes, a section far from the origin, the plastic axis
// below the first trial found exactly, invariants over seeded random sections (principal sum, translation, rotation by a right angle, mirroring, a change
// of the dimension unit), and a zero area as a failed recalculation.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "builtup/p72bas.h"
#include "builtup/section.h"
#include "builtup_fixture.h"
#include "shell/filecommands.h"
#include "shell/unitbas.h"

namespace {

// The second moment about the centroidal axis at `degrees` from y, by the rotation of the
// second moments: what the principal moment at the principal angle must equal.
double MomentAbout(double Iy, double Iz, double Iyz, double degrees, double pi) {
  const double t = degrees * pi / 180;
  const double c = std::cos(t), s = std::sin(t);
  return c * c * Iy + s * s * Iz - 2 * c * s * Iyz;
}

// The program's pi (Document.Pi), for the principal-axis steps called on their own.
constexpr double kProgramPi = 3.141593;

struct Compute : ::testing::Test, BuiltUpFixture {};

TEST_F(Compute, DefaultISectionOfRectangles) {
  Recalc(71);
  ASSERT_FALSE(Failed(71));
  const shell::Results& r = p().Results;
  // Two 400 x 20 flanges and a 10 x 360 web: A = 2 x 8000 + 3600; Iy = 2 (400 20^3/12 +
  // 8000 x 190^2) + 10 x 360^3/12; Iz = 2 x 20 x 400^3/12 + 360 x 10^3/12.
  EXPECT_NEAR(r.Ax, 19600, 1e-9);
  EXPECT_NEAR(r.Ay, 16000, 1e-9);
  EXPECT_NEAR(r.Az, 3600, 1e-9);
  EXPECT_NEAR(r.Ix, 2253333.3, 0.05);  // 2 x 400 x 20^3/3 + 360 x 10^3/3
  EXPECT_NEAR(r.PerimeterArea, 2320, 1e-9);
  EXPECT_NEAR(r.eyel, 200, 1e-9);
  EXPECT_NEAR(r.ezel, 200, 1e-9);
  EXPECT_NEAR(r.Iy, 617013333.3, 0.05);
  EXPECT_NEAR(r.Iz, 213363333.3, 0.05);
  EXPECT_NEAR(r.Iyz, 0, 1e-6);
  EXPECT_NEAR(r.I1, r.Iy, 1e-6);
  EXPECT_NEAR(r.I2, r.Iz, 1e-6);
  EXPECT_EQ(r.alfa, 0);
  EXPECT_NEAR(r.iy, 177.43, 0.005);
  EXPECT_NEAR(r.iz, 104.34, 0.005);
  EXPECT_NEAR(r.Wey1, 3085066.7, 0.05);
  EXPECT_NEAR(r.Wey2, 3085066.7, 0.05);
  EXPECT_NEAR(r.Wez1, 1066816.7, 0.05);
  EXPECT_NEAR(r.Wez2, 1066816.7, 0.05);
  EXPECT_NEAR(r.Weight, 153.86, 0.005);  // 7850 x 19600e-6
  // The stepped search stops at the first trial reaching half the area: 200.1. The moduli
  // about it: flanges 8000 (189.9 + 190.1), the web cut 10 (180.1^2 + 179.9^2) / 2.
  EXPECT_NEAR(r.ezpl, 200.1, 1e-6);
  EXPECT_NEAR(r.eypl, 200.1, 1e-6);
  EXPECT_NEAR(r.Wpy, 3364000.1, 0.05);
  EXPECT_NEAR(r.Wpz, 1609004.0, 0.05);
  const shell::Figure& f = p().Figure;
  EXPECT_EQ(f.Box.left, 0);
  EXPECT_EQ(f.Box.bottom, 0);
  EXPECT_EQ(f.Box.right, 400);
  EXPECT_EQ(f.Box.top, 400);
  EXPECT_EQ(f.Scale, 400);
}

// The built-up box is the figure record's own: a recalculation writes Figure.Box and leaves
// the width and height of the types drawn by their outline as they were. The default I of
// rectangles and the default triangle (0, 400), (400, 400), (300, 0) both span 0 to 400 each
// way; the default strips' box is checked by hand below.
TEST_F(Compute, TheBuiltUpBoxIsTheFiguresOwn) {
  for (int code : {71, 72, 73}) {
    SCOPED_TRACE(code);
    p().Figure.Width = 7;
    p().Figure.Height = 9;
    Recalc(code);
    ASSERT_FALSE(Failed(code));
    const shell::Figure& f = p().Figure;
    EXPECT_EQ(f.Width, 7);
    EXPECT_EQ(f.Height, 9);
    if (code != 72) {
      EXPECT_EQ(f.Box, (shell::Extent{0, 400, 0, 400}));
    }
    EXPECT_EQ(f.NetWidth, f.Box.right - f.Box.left);
    EXPECT_EQ(f.NetHeight, f.Box.top - f.Box.bottom);
  }
}

TEST_F(Compute, SmallRectangleSectionsByHand) {
  struct Case {
    const char* what;
    std::vector<Rect> rows;
    double Ax, Ay, Az, Ix, Iy, Iz, Iyz, eyel, ezel, S;
  };
  const std::vector<Case> cases = {
      // b h^3/12 = 100 x 50^3/12; Ix = 50^3 x 100/3; the wide rectangle's area to Ay.
      {"one rectangle", {{100, 50, 10, 20}}, 5000, 5000, 0, 4166666.6667, 1041666.6667,
       4166666.6667, 0, 50, 25, 100},
      // A square adds its area to Ay and h^3 b/3 to Ix.
      {"square", {{10, 10, 0, 0}}, 100, 100, 0, 3333.3333, 833.3333, 833.3333, 0, 5, 5, 10},
      // Two unit squares corner to corner: Iy = Iz = 2 (1/12 + 0.25), Iyz = 2 x 0.25.
      {"diagonal squares", {{1, 1, 0, 0}, {1, 1, 1, 1}}, 2, 2, 0, 2.0 / 3, 2.0 / 3, 2.0 / 3, 0.5,
       1, 1, 2},
      // An L of a 100 x 10 leg at the bottom and a 10 x 60 leg on it at the left:
      // A = 1000 + 600; ey = (1000 x 50 + 600 x 5)/1600; ez = (1000 x 5 + 600 x 40)/1600.
      {"L", {{100, 10, 0, 0}, {10, 60, 0, 10}}, 1600, 1000, 600, 33333.3333 + 20000, 0, 0, 0,
       33.125, 18.125, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rectangles(c.rows);
    Recalc(71);
    ASSERT_FALSE(Failed(71));
    const shell::Results& r = p().Results;
    EXPECT_NEAR(r.Ax, c.Ax, 1e-9);
    EXPECT_NEAR(r.Ay, c.Ay, 1e-9);
    EXPECT_NEAR(r.Az, c.Az, 1e-9);
    EXPECT_NEAR(r.Ix, c.Ix, 1e-3);
    EXPECT_NEAR(r.eyel, c.eyel, 1e-9);
    EXPECT_NEAR(r.ezel, c.ezel, 1e-9);
    EXPECT_EQ(p().Figure.Scale, c.S);
    if (c.Iy > 0) {
      EXPECT_NEAR(r.Iy, c.Iy, 1e-3);
      EXPECT_NEAR(r.Iz, c.Iz, 1e-3);
      EXPECT_NEAR(r.Iyz, c.Iyz, 1e-9);
    }
  }
  // The L: Iyz = sum A (yc - ey)(zc - ez) with the legs' centres (50, 5) and (5, 40):
  // 1000 x 16.875 x (-13.125) + 600 x (-28.125) x 21.875.
  Rectangles(cases[3].rows);
  Recalc(71);
  EXPECT_NEAR(p().Results.Iyz, -590625, 1e-6);
  const shell::Results r = p().Results;
  EXPECT_NEAR(MomentAbout(r.Iy, r.Iz, r.Iyz, r.alfa, p().Document.Pi), r.I1, 1e-6 * r.I1);
  // Mirrored about the z axis: Iyz and alfa change sign.
  Rectangles({{100, 10, -100, 0}, {10, 60, -10, 10}});
  Recalc(71);
  EXPECT_NEAR(p().Results.Iyz, 590625, 1e-6);
  EXPECT_NEAR(p().Results.alfa, -r.alfa, 1e-9);
}

TEST_F(Compute, DiagonalSquaresHaveAxisOneAcrossTheDiagonal) {
  // Iy = Iz and a positive product moment: the moment about the diagonal (45 degrees) is the
  // smaller one, so axis 1 lies at -45 degrees with I1 = Iy + Iyz.
  Rectangles({{1, 1, 0, 0}, {1, 1, 1, 1}});
  Recalc(71);
  const shell::Results& r = p().Results;
  EXPECT_NEAR(r.alfa, -45, 1e-12);
  EXPECT_NEAR(r.I1, 2.0 / 3 + 0.5, 1e-12);
  EXPECT_NEAR(r.I2, 2.0 / 3 - 0.5, 1e-12);
}

TEST(Principal, AxisOneCarriesI1InEverySignCase) {
  struct Case {
    double Iy, Iz, Iyz;
  };
  const Case cases[] = {{500, 200, 100}, {500, 200, -100}, {200, 500, 100}, {200, 500, -100},
                        {300, 300, 80},  {300, 300, -80},  {200, 500, 0},   {500, 200, 0},
                        {1e8, 1e8 + 1, 5e7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Iy) + " " + std::to_string(c.Iz) + " " + std::to_string(c.Iyz));
    const builtup::Principal pr = builtup::PrincipalAxes(c.Iy, c.Iz, c.Iyz, kProgramPi);
    EXPECT_NEAR(pr.I1 + pr.I2, c.Iy + c.Iz, 1e-9 * (c.Iy + c.Iz));
    EXPECT_GE(pr.I1, pr.I2);
    // The moment about the drawn axis 1 is I1 (within the single-precision arctangent and the
    // program's pi), about axis 2 it is I2.
    const double tol = 1e-6 * (c.Iy + c.Iz);
    EXPECT_NEAR(MomentAbout(c.Iy, c.Iz, c.Iyz, pr.alfa, kProgramPi), pr.I1, tol);
    EXPECT_NEAR(MomentAbout(c.Iy, c.Iz, c.Iyz, pr.alfa + 90, kProgramPi), pr.I2, tol);
    EXPECT_GT(pr.alfa, -90);
    EXPECT_LE(pr.alfa, 90);
  }
  // A wide plate (Iy < Iz) has axis 1 along z.
  EXPECT_EQ(builtup::PrincipalAxes(200, 500, 0, kProgramPi).alfa, 90);
  EXPECT_EQ(builtup::PrincipalAxes(500, 200, 0, kProgramPi).alfa, 0);
}

// A product moment within rounding of none (at most 1e-9 of Iy + Iz) is none, of either sign:
// axis 1 along z (90, never -90) where Iz is the larger, along y where Iy is, and 45 for
// moments equal to the same rounding. Just above it the formula's angle stands, a hair off the
// axes.
TEST(Principal, RoundingOfNoProductMomentLeavesTheAxes) {
  for (double sign : {1.0, -1.0}) {
    SCOPED_TRACE(sign);
    EXPECT_EQ(builtup::PrincipalAxes(200, 500, sign * 7e-7, kProgramPi).alfa, 90);
    EXPECT_EQ(builtup::PrincipalAxes(500, 200, sign * 7e-7, kProgramPi).alfa, 0);
    EXPECT_EQ(builtup::PrincipalAxes(300, 300 * (1 + 1e-12), sign * 6e-7, kProgramPi).alfa, 45);
    const double a = builtup::PrincipalAxes(200, 500, sign * 1e-4, kProgramPi).alfa;
    EXPECT_NEAR(std::fabs(a), 90, 1e-4);
    EXPECT_NE(std::fabs(a), 90);
  }
}

// I2 keeps its digits where I1 is many orders larger: I1 I2 = Iy Iz - Iyz^2. Without a product
// moment it is the smaller moment itself; with Iy = 1, Iz = 1e20 and Iyz = 1e9, I1 = 1e20 +
// 0.01 (to rounding) and I2 = (1e20 - 1e18) / I1 = 0.99, where (Iy + Iz) / 2 - R leaves 0.
TEST(Principal, SmallerMomentKeepsItsDigits) {
  EXPECT_DOUBLE_EQ(builtup::PrincipalAxes(1666.5, 4.5e78, 0, kProgramPi).I2, 1666.5);
  EXPECT_DOUBLE_EQ(builtup::PrincipalAxes(4.5e78, 1666.5, 0, kProgramPi).I2, 1666.5);
  const builtup::Principal pr = builtup::PrincipalAxes(1, 1e20, 1e9, kProgramPi);
  EXPECT_REL(pr.I2, 0.99, 1e-12);
  EXPECT_REL(pr.I1, 1e20, 1e-15);
  // The moments alone, without the angle, are the same numbers.
  EXPECT_EQ(builtup::MomentsOf(1, 1e20, 1e9).I1, pr.I1);
  EXPECT_EQ(builtup::MomentsOf(1, 1e20, 1e9).I2, pr.I2);
  // Products as large as the numbers hold do not overflow on the way.
  EXPECT_REL(builtup::PrincipalAxes(2e200, 1e200, 0, kProgramPi).I2, 1e200, 1e-15);
}

// A coordinate of 3e38 (as large as a typed number goes) with sections whose values fit:
// two 10 x 10 squares at y = 0 and y = 3e38, as rectangles and as vertical strips 10 long and
// 10 thick. Iy = 2 x 10 x 10^3 / 12 = 1666.67 is I2, Iz = 2 x 100 x (1.5e38)^2 = 4.5e78 is I1
// (the squares' own moments lost beside it), axis 1 along z.
TEST_F(Compute, CoordinatesAsLargeAsTypedCompute) {
  for (int code : {71, 72}) {
    SCOPED_TRACE(code);
    Rectangles({{10, 10, 0, 0}, {10, 10, 3e38f, 0}});
    Strips({{5, 0, 5, 10, 10}, {3e38f, 0, 3e38f, 10, 10}});
    Recalc(code);
    ASSERT_FALSE(Failed(code));
    const shell::Results& r = p().Results;
    EXPECT_NEAR(r.Ax, 200, 1e-9);
    EXPECT_REL(r.Iy, 20000 / 12.0, 1e-6);
    EXPECT_REL(r.Iz, 4.5e78, 1e-6);
    EXPECT_REL(r.I1, 4.5e78, 1e-6);
    EXPECT_REL(r.I2, 20000 / 12.0, 1e-6);
    EXPECT_EQ(r.alfa, 90);
  }
}

// A section far from the origin has the values it has near it: the sums are taken from the
// box corner. Two 10 x 10 squares at (0, 0) and (128, 64) (an Iyz of 2 x 100 x 64 x 32), and
// three strips (two 128 long, one across them), moved by 2^30 (a kilometre and more; held
// exactly in single precision, as the moves are whole multiples of its step there). A value
// the section cannot give stays a value too large to compute: the plastic axis of a 20 x 20
// square 2 km above a 10 x 10 one lies in it, 2 km above the bottom, beyond the search's bound.
TEST_F(Compute, SectionFarFromTheOriginKeepsItsDigits) {
  const float far = 1073741824.0f;
  for (int code : {71, 72}) {
    SCOPED_TRACE(code);
    std::vector<shell::Results> at;
    for (float d : {0.0f, far}) {
      Rectangles({{10, 10, d, d}, {10, 10, d + 128, d + 64.0}});
      Strips({{d, d, d + 128, d, 10}, {d, d + 256.0, d + 128, d + 256.0, 10}, {d, d, d + 128, d + 256.0, 10}});
      Recalc(code);
      ASSERT_FALSE(Failed(code));
      at.push_back(p().Results);
    }
    if (code == 71) {
      EXPECT_NEAR(at[0].Iyz, 409600, 1e-6);
    }
    for (auto v : {&shell::Results::Ax, &shell::Results::Iy, &shell::Results::Iz, &shell::Results::Iyz,
                   &shell::Results::I1, &shell::Results::I2, &shell::Results::alfa, &shell::Results::eyel,
                   &shell::Results::ezel})
      EXPECT_REL(at[1].*v, at[0].*v, 1e-9);
  }
  Rectangles({{10, 10, 0, 0}, {20, 20, 0, 2e6}});
  Recalc(71);
  EXPECT_TRUE(Failed(71));
  EXPECT_EQ(p().Document.RecalcFailure[71], velmorabas::kTooLarge);
}

// One rule for the angle in all three types: axis 1 carries I1. A rectangle 200 wide and 100
// high has Iy = 200 x 100^3 / 12 = 16666666.7 < Iz = 100 x 200^3 / 12 = 66666666.7, axis 1
// along z (alfa 90); standing, 100 wide and 200 high, axis 1 along y (alfa 0). As one
// rectangle (71), as one strip of thickness 100 along its centre line (72) and as an outline
// (73). The vertical strip's angle is -pi / 2 with the program's pi, whose cosine is not quite
// 0: its product moment and angle are that small.
TEST_F(Compute, RectangleAxisOneInAllThreeTypes) {
  const double small = 200 * 1e6 / 12, large = 100 * 8e6 / 12;
  for (bool flat : {true, false}) {
    SCOPED_TRACE(flat ? "flat" : "standing");
    const double b = flat ? 200 : 100, h = flat ? 100 : 200;
    Rectangles({{static_cast<float>(b), h, 0, 0}});
    if (flat)
      Strips({{0, 50, 200, 50, 100}});
    else
      Strips({{50, 0, 50, 200, 100}});
    shell::p73Input& in = p().Inputs.p73;
    in.PointCount = 4;
    const double pts[4][2] = {{0, 0}, {b, 0}, {b, h}, {0, h}};
    for (int i = 0; i < 4; ++i) {
      in.Y1[static_cast<std::size_t>(i + 1)] = pts[i][0];
      in.Z1[static_cast<std::size_t>(i + 1)] = pts[i][1];
    }
    for (int code : {71, 72, 73}) {
      SCOPED_TRACE(code);
      Recalc(code);
      ASSERT_FALSE(Failed(code));
      const shell::Results& r = p().Results;
      EXPECT_REL(r.Iy, flat ? small : large, 1e-6);
      EXPECT_REL(r.Iz, flat ? large : small, 1e-6);
      EXPECT_REL(r.I1, large, 1e-6);
      EXPECT_REL(r.I2, small, 1e-6);
      EXPECT_NEAR(r.alfa, flat ? 90 : 0, 1e-4);
      EXPECT_EQ(p().forms[code == 71 ? "p71" : code == 72 ? "p72" : "p73"]["ostalfa"].text(),
                flat ? "90.0 deg" : "0.0 deg");
    }
  }
}

TEST_F(Compute, PlasticAxisInsideABottomPlateIsFoundExactly) {
  // A 400 x 1 plate at the bottom and a 1 x 100 web on it: half the area (250) lies below
  // z = 250 / 400 = 0.625, inside the plate and below the first trial 2 mm up.
  Rectangles({{400, 1, 0, 0}, {1, 100, 199.5f, 1}});
  Recalc(71);
  ASSERT_FALSE(Failed(71));
  const shell::Results& r = p().Results;
  EXPECT_NEAR(r.ezpl, 0.625, 1e-12);
  // Wpy: the plate cut, 400 (0.625^2 + 0.375^2) / 2 = 106.25, the web 100 x (51 - 0.625).
  EXPECT_NEAR(r.Wpy, 106.25 + 5037.5, 1e-9);
  // The same with the box bottom away from 0, and in centimetres (first trial 0.2 cm up).
  Rectangles({{400, 1, 0, -30}, {1, 100, 199.5f, -29}});
  Recalc(71);
  EXPECT_NEAR(p().Results.ezpl, 0.625, 1e-12);
  p().Units.SecDimUnit = 1;
  unitbas::ApplyDimensionUnit(p());
  Recalc(71);
  EXPECT_NEAR(p().Results.ezpl, 0.0625, 1e-7);
}

TEST_F(Compute, DefaultStripsWithTheDiagonal) {
  Recalc(72);
  ASSERT_FALSE(Failed(72));
  const shell::Results& r = p().Results;
  const shell::Figure& f = p().Figure;
  EXPECT_NEAR(r.PerimeterArea, 2738.46, 0.005);
  EXPECT_NEAR(f.Box.left, -7.115, 0.0005);
  EXPECT_NEAR(f.Box.bottom, -2.027, 0.0005);
  EXPECT_NEAR(f.Box.right, 407.115, 0.0005);
  EXPECT_NEAR(f.Box.top, 420.0, 0.0005);
  EXPECT_NEAR(f.Scale, 422.027, 0.0005);
  EXPECT_NEAR(r.Ax, 27384.64, 0.005);
  EXPECT_NEAR(r.Ay, 24000.0, 0.05);
  EXPECT_NEAR(r.Az, 8100.0, 0.05);
  EXPECT_NEAR(r.Ix, 3651285.2, 0.05);
  EXPECT_NEAR(r.eyel, 207.115, 0.0005);
  EXPECT_NEAR(r.ezel, 210.988, 0.0005);
  EXPECT_NEAR(r.Iy, 796376074.7, 0.05);
  EXPECT_NEAR(r.Iz, 365320617.9, 0.05);
  EXPECT_NEAR(r.Iyz, 153502894.1, 0.05);
  EXPECT_NEAR(r.I1, 845452466.0, 0.05);
  EXPECT_NEAR(r.I2, 316244226.5, 0.05);
  EXPECT_NEAR(r.alfa, -17.7, 0.05);
  EXPECT_NEAR(MomentAbout(r.Iy, r.Iz, r.Iyz, r.alfa, p().Document.Pi), r.I1, 1e-6 * r.I1);
}

TEST_F(Compute, SingleStripsByHand) {
  // Horizontal: 100 x 10 from (0, 0) to (100, 0); its box reaches 5 above and below.
  Strips({{0, 0, 100, 0, 10}});
  Recalc(72);
  const shell::Results& r = p().Results;
  EXPECT_NEAR(r.Ax, 1000, 1e-9);
  EXPECT_NEAR(r.Ay, 1000, 1e-9);
  EXPECT_NEAR(r.Az, 0, 1e-9);
  EXPECT_NEAR(r.Ix, 33333.3333, 1e-3);
  EXPECT_NEAR(r.Iy, 8333.3333, 1e-3);
  EXPECT_NEAR(r.Iz, 833333.3333, 1e-3);
  EXPECT_NEAR(r.eyel, 50, 1e-9);
  EXPECT_NEAR(r.ezel, 5, 1e-9);
  EXPECT_NEAR(r.Wey1, 1666.6667, 1e-3);
  EXPECT_NEAR(r.PerimeterArea, 200, 1e-9);
  // Iz > Iy without a product moment: axis 1 (of I1 = Iz) is the z direction.
  EXPECT_EQ(r.alfa, 90);
  EXPECT_NEAR(r.I1, r.Iz, 1e-9);
  EXPECT_EQ(p().Figure.Scale, 100);
  // Vertical: the angle is -pi/2 with pi 3.141593, so a trace of area goes to Ay.
  Strips({{0, 0, 0, 100, 10}});
  Recalc(72);
  EXPECT_NEAR(p().Results.Ay, 0.000173, 0.000001);
  EXPECT_NEAR(p().Results.Az, 1000, 1e-6);
  // A square strip centred on the origin: Iy = Iz, alfa 45, and the recalculation completes.
  Strips({{-5, 0, 5, 0, 10}});
  Recalc(72);
  EXPECT_FALSE(Failed(72));
  EXPECT_EQ(p().Results.alfa, 45);
}

// A strip of no length holds no material: it adds nothing to the sums nor to the box of the
// extreme fibres, whatever side of the section it stands on; the figure still takes it in
// (drawn as its end across its thickness). Strip 1 from (0, 0) to (200, 0), t 10, and strip 2
// at (300, 200), t 20: Ax 2000, Iy = 200 x 10^3 / 12 = 16666.7, Iz = 10 x 200^3 / 12 =
// 6666666.7, the material from (0, -5) to (200, 5): ey 100, ez 5, Weyt = Weyb = 3333.3,
// Wezl = Wezr = 66666.7; the figure's box to (310, 200). With strip 2 at (-50, -30) the same.
TEST_F(Compute, StripOfNoLengthAddsNothing) {
  for (auto [y, z] : {std::pair{300.0f, 200.0f}, std::pair{-50.0f, -30.0f}}) {
    SCOPED_TRACE(y);
    Strips({{0, 0, 200, 0, 10}, {y, z, y, z, 20}});
    Recalc(72);
    ASSERT_FALSE(Failed(72));
    const shell::Results& r = p().Results;
    EXPECT_NEAR(r.Ax, 2000, 1e-9);
    EXPECT_NEAR(r.Iy, 16666.6667, 1e-3);
    EXPECT_NEAR(r.Iz, 6666666.6667, 1e-3);
    EXPECT_NEAR(r.eyel, 100, 1e-9);
    EXPECT_NEAR(r.ezel, 5, 1e-9);
    EXPECT_NEAR(r.Wey1, 3333.3333, 1e-3);
    EXPECT_NEAR(r.Wey2, 3333.3333, 1e-3);
    EXPECT_NEAR(r.Wez1, 66666.6667, 1e-3);
    EXPECT_NEAR(r.Wez2, 66666.6667, 1e-3);
    EXPECT_NEAR(r.PerimeterArea, 400, 1e-9);
    EXPECT_NEAR(p().Figure.Box.right, std::max(200.0, y + 10.0), 1e-5);
  }
  // "Transform Y-Z to  (0,0)" puts the material's corner at the origin.
  p72bas::TransformToCorner(p());
  EXPECT_NEAR(p().Inputs.p72.Z1[1], 5, 1e-9);
  EXPECT_NEAR(p().Inputs.p72.Y1[1], 0, 1e-9);
}

TEST_F(Compute, ZeroAreaIsAFailedRecalculation) {
  Recalc(71);
  velmora::ShowProfileWindow(p());
  Rectangles({{0, 10, 0, 0}, {0, 20, 5, 5}});
  Recalc(71);
  EXPECT_TRUE(Failed(71));
  EXPECT_EQ(p().forms["p71"]["osta"].text(), "");
  Strips({{1, 1, 1, 1, 10}});
  Recalc(72);
  EXPECT_TRUE(Failed(72));
}

// ---- Invariants over seeded random sections of rectangles ------------------------------

// Whole numbers (exact in single precision, so that moved and turned copies are exact), or
// with `fine` numbers of two decimals (so that no shown value lies on a rounding tie).
std::vector<Rect> RandomSection(std::mt19937& g, bool fine = false) {
  std::uniform_int_distribution<int> count(1, 16), size(1, 200), place(-300, 300), cents(0, 99);
  auto v = [&](int whole) { return fine ? whole + cents(g) / 100.0 : whole; };
  std::vector<Rect> rows(static_cast<std::size_t>(count(g)));
  for (Rect& r : rows)
    r = {static_cast<float>(v(size(g))), static_cast<float>(v(size(g))),
         static_cast<float>(v(place(g))), static_cast<float>(v(place(g)))};
  return rows;
}

struct Values {
  double Iy, Iz, Iyz, I1, I2, alfa, Ax;
};
Values Of(const shell::Results& r) { return {r.Iy, r.Iz, r.Iyz, r.I1, r.I2, r.alfa, r.Ax}; }

TEST_F(Compute, InvariantsOverRandomRectangleSections) {
  std::mt19937 g(71);
  for (int k = 0; k < 200; ++k) {
    SCOPED_TRACE("section " + std::to_string(k));
    const std::vector<Rect> rows = RandomSection(g);
    Rectangles(rows);
    Recalc(71);
    ASSERT_FALSE(Failed(71));
    const Values v = Of(p().Results);
    const double scale = v.Iy + v.Iz;
    const double tol = 1e-9 * scale;
    EXPECT_NEAR(v.I1 + v.I2, v.Iy + v.Iz, tol);
    EXPECT_NEAR(MomentAbout(v.Iy, v.Iz, v.Iyz, v.alfa, p().Document.Pi), v.I1, 1e-6 * scale);
    const double cy = p().Figure.Box.left + p().Results.eyel;

    // Translation by whole numbers (exact in single precision).
    std::vector<Rect> moved = rows;
    for (Rect& r : moved) {
      r.y += 137;
      r.z -= 59;
    }
    Rectangles(moved);
    Recalc(71);
    const Values t = Of(p().Results);
    EXPECT_NEAR(t.Iy, v.Iy, tol);
    EXPECT_NEAR(t.Iz, v.Iz, tol);
    EXPECT_NEAR(t.Iyz, v.Iyz, tol);
    // The direction of axis 1 is defined where the principal moments differ.
    const bool distinct = v.I1 - v.I2 > 1e-6 * scale;
    if (distinct) {
      EXPECT_NEAR(t.alfa, v.alfa, 1e-6);
    }
    EXPECT_NEAR(p().Figure.Box.left + p().Results.eyel, cy + 137, 1e-9 * (1 + std::fabs(cy)));

    // A quarter turn (y, z) -> (-z, y): Iy and Iz swap, Iyz changes sign.
    std::vector<Rect> turned;
    for (const Rect& r : rows)
      turned.push_back({static_cast<float>(r.h), r.b, static_cast<float>(-(r.z + r.h)), r.y});
    Rectangles(turned);
    Recalc(71);
    const Values q = Of(p().Results);
    EXPECT_NEAR(q.Iy, v.Iz, tol);
    EXPECT_NEAR(q.Iz, v.Iy, tol);
    EXPECT_NEAR(q.Iyz, -v.Iyz, tol);

    // Mirroring about the z axis: Iyz and alfa change sign.
    std::vector<Rect> mirrored;
    for (const Rect& r : rows) mirrored.push_back({r.b, r.h, -(r.y + r.b), r.z});
    Rectangles(mirrored);
    Recalc(71);
    const Values m = Of(p().Results);
    EXPECT_NEAR(m.Iyz, -v.Iyz, tol);
    if (distinct && std::fabs(v.alfa) != 90) {
      EXPECT_NEAR(m.alfa, -v.alfa, 1e-6);
    }
  }
}

TEST_F(Compute, CentimetresLeaveEveryShownValue) {
  std::mt19937 g(72);
  velmora::ShowProfileWindow(p());
  const char* labels[] = {"osta", "ostay", "ostaz", "ostiy", "ostiz", "ostiyz", "osti1", "osti2",
                          "ostsqriy", "ostsqriz", "ostwey1", "ostwey2", "ostwez1", "ostwez2",
                          "ostix", "ostg", "ostf", "ostalfa"};
  for (int k = 0; k < 40; ++k) {
    SCOPED_TRACE("section " + std::to_string(k));
    p().Units.SecDimUnit = 0;
    unitbas::ApplyDimensionUnit(p());
    Rectangles(RandomSection(g, true));
    Recalc(71);
    platform::Form& f = p().forms["p71"];
    std::vector<std::string> before;
    for (const char* l : labels) before.push_back(f[l].text());
    p().Units.SecDimUnit = 1;
    unitbas::ApplyDimensionUnit(p());
    Recalc(71);
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(f[labels[i]].text(), before[i]) << labels[i];
  }
}

}  // namespace
