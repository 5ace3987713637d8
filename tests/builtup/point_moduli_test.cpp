// The distance of a characteristic point (or the cursor) from a centroid axis, the one step of
// 71, 72 and 73: a distance within the rounding of the coordinates it comes from is 0 and
// gives a modulus of 0, exactly at that rounding too; a hair beyond it, and a real small
// distance in a small section, keep their distance and give their modulus.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "builtup/p71bas.h"
#include "builtup/p72bas.h"
#include "builtup/p73bas.h"
#include "builtup/section.h"
#include "builtup_fixture.h"

namespace {

// The rounding of the sum of the magnitudes: 4 single-precision units, 4 x 2^-23 of it. With
// the centroid at 256 + 2^-13 from a face at 0 and the point at 256 - 2^-13 the magnitudes sum
// to 512 exactly, whose rounding 2^-12 is exactly the distance.
TEST(AxisDistance, ZeroWithinTheRoundingOfItsNumbers) {
  const double step = std::ldexp(1.0, -13);
  const double hair = std::ldexp(1.0, -40);
  struct Case {
    const char* what;
    double face, fromFace, at;
    double distance;  // what the step gives
  };
  const std::vector<Case> cases = {
      {"the centroid exactly at the point", -200, 200, 0, 0},
      // 72's default strips after the transform: the centroid one rounding step from 0.
      {"one double step from the point", -207.11485, 207.11485 + 2.8e-14, 0, 0},
      {"exactly at the rounding", 0, 256 + step, 256 - step, 0},
      {"exactly at the rounding, below the axis", 0, -(256 + step), -(256 - step), 0},
      {"a hair beyond the rounding", 0, 256 + step, 256 - step - hair, 2 * step + hair},
      // A point typed at y = 0.4 in a part typed at Y = 0.3, b = 0.2: each is held in single
      // precision, and the centroid 0.3f + 0.2f / 2 lies 7.45E-9 beyond the point 0.4f.
      {"a typed point on a typed centroid", 0.3f, 0.2f / 2.0, 0.4f, 0},
      // A section 1 wide, its centroid at 0.5: 0.001 off and 1E-6 off are real distances (the
      // rounding there is 4 x 2^-23 x 1 = 4.8E-7).
      {"0.001 off in a small section", 0, 0.5, 0.501, 0.001},
      {"1E-6 off in a small section", 0, 0.5, 0.500001, 1e-6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const double d = builtup::AxisDistance(c.face, c.fromFace, c.at);
    if (c.distance == 0) EXPECT_EQ(d, 0);
    else EXPECT_NEAR(d, c.distance, 1e-15);
  }
}

struct PointModuli : ::testing::Test, BuiltUpFixture {
  // The unit square with its lower-left corner at the origin, as each type builds it: one
  // rectangle, one strip 1 long and 1 thick along y, one polygon. Iy = Iz = 1 / 12, the
  // centroid at (0.5, 0.5).
  void UnitSquare(int code) {
    if (code == 71) Rectangles({{1, 1, 0, 0}});
    if (code == 72) Strips({{0, 0.5, 1, 0.5, 1}});
    if (code == 73) {
      shell::p73Input& in = p().Inputs.p73;
      in.PointCount = 4;
      const double y[] = {0, 1, 1, 0}, z[] = {0, 0, 1, 1};
      for (std::size_t i = 0; i < 4; ++i) {
        in.Y1[i + 1] = y[i];
        in.Z1[i + 1] = z[i];
      }
    }
    Recalc(code);
  }
  void TransformToCentroid(int code) {
    if (code == 71) p71bas::TransformToCentroid(p());
    if (code == 72) p72bas::TransformToCentroid(p());
    if (code == 73) p73bas::TransformToCentroid(p());
    Recalc(code);
  }
};

// A real small distance keeps its modulus in every type: a point 0.001 off the vertical axis
// gets Wez = (1 / 12) / 0.001 = 83.33 (0.501 held in single precision, 0.50099999 for the
// strips and rectangles), 1E-6 off (0.500001 as a float, 1.0133E-6 off) 8.224E+4, while its z
// on the horizontal axis gives Wey = 0.
TEST_F(PointModuli, ARealSmallDistanceGivesItsModulus) {
  for (int code : {71, 72, 73}) {
    SCOPED_TRACE(code);
    UnitSquare(code);
    ASSERT_FALSE(Failed(code));
    const builtup::PointModuli near = builtup::ModuliAt(p(), 0.501f, 0.5);
    EXPECT_EQ(near.wey, 0);
    EXPECT_REL(near.wez, (1.0 / 12) / 0.001, 2e-5);
    const builtup::PointModuli nearer = builtup::ModuliAt(p(), 0.500001f, 0.5);
    EXPECT_REL(nearer.wez, (1.0 / 12) / (0.500001f - 0.5), 1e-6);
  }
}

// 71's I section with its web moved to Y = 195.3 and its bottom flange 400.7 wide (values not
// round in binary): after the transform the rectangles' y, held in single precision, leave the
// centroid some 3E-6 from 0, and the three rows at (0, 0) lie on both axes.
TEST_F(PointModuli, PointsAtTheCentroidAfterTheTransformGiveZero) {
  Rectangles({{400.7f, 20, 0, 0}, {400, 20, 0, 380}, {10, 360, 195.3f, 20}});
  Recalc(71);
  TransformToCentroid(71);
  ASSERT_FALSE(Failed(71));
  ASSERT_GT(std::fabs(builtup::CentroidY(p())), 0) << "the case needs a centroid off 0 by rounding";
  for (std::size_t j = 1; j <= 3; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(p().Inputs.p71s.CpWey[j], 0);
    EXPECT_EQ(p().Inputs.p71s.CpWez[j], 0);
  }
}

}  // namespace
