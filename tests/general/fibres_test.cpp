// The moduli at a section's extreme fibres: the second moment over the distance from the
// centre of gravity to each of the extent's four faces, and per axis the smaller one, at the
// farther fibre; a fibre at no positive distance, or a second moment that is not positive,
// gives no modulus (0), never a negative or an infinite one. The values by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "general/fibres.h"
#include "general/partsshape.h"

namespace {

using partsbas::Extent;
using partsbas::FibreModuli;
using partsbas::ModuliAtFibres;

struct FibreRow {
  const char* what;
  Extent e;  // left, right, bottom, top
  double y, z, Iy, Iz;
  FibreModuli expected;  // top, bottom, left, right, minY, minZ
};

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const FibreRow kFibreRows[] = {
    // An extent unsymmetric about both axes, not at the origin: the top 45 - 15 = 30 and the
    // bottom 15 - (-5) = 20 away, the left 2 - (-10) = 12 and the right 30 - 2 = 28 away.
    // 1200 / 30 = 40, 1200 / 20 = 60, 800 / 12 = 66.6667, 800 / 28 = 28.5714.
    {"unsymmetric", {-10, 30, -5, 45}, 2, 15, 1200, 800, {40, 60, 800.0 / 12, 800.0 / 28, 40, 800.0 / 28}},
    // The same extent with the centre at (25, 35), nearer the top and the right: the farther
    // fibres swap. The top 10 and the bottom 40 away, the left 35 and the right 5 away:
    // 1200 / 10 = 120, 1200 / 40 = 30, 800 / 35 = 22.857, 800 / 5 = 160.
    {"the other sides farther", {-10, 30, -5, 45}, 25, 35, 1200, 800, {120, 30, 800.0 / 35, 160, 30, 800.0 / 35}},
    // Symmetric: a 300 x 600 rectangle centred, both fibres alike; Iy = 300 x 600^3 / 12 =
    // 5.4E+9 over 300 = 1.8E+7; Iz = 600 x 300^3 / 12 = 1.35E+9 over 150 = 9E+6.
    {"symmetric", {0, 300, 0, 600}, 150, 300, 5.4e9, 1.35e9, {1.8e7, 1.8e7, 9e6, 9e6, 1.8e7, 9e6}},
    // The centre on the bottom face and on the left face: no modulus there, and so none per axis.
    {"the centre on a face", {0, 10, 0, 20}, 0, 0, 100, 50, {5, 0, 0, 5, 0, 0}},
    // The centre beyond the top (a distance of -2) and beyond the right: no negative modulus.
    {"the centre outside", {0, 10, 0, 20}, 12, 22, 100, 50, {0, 100.0 / 22, 50.0 / 12, 0, 0, 0}},
    // An axis the caller does not compute (Iz 0), and a second moment below 0 or not a number.
    {"no second moment about z", {0, 10, 0, 20}, 5, 5, 150, 0, {10, 30, 0, 0, 10, 0}},
    {"a negative second moment", {0, 10, 0, 20}, 5, 5, -150, kNaN, {0, 0, 0, 0, 0, 0}},
};

void ExpectFibreModulus(double actual, double expected, const char* which) {
  EXPECT_GE(actual, 0) << which;
  EXPECT_TRUE(std::isfinite(actual)) << which;
  EXPECT_NEAR(actual, expected, 1e-12 * std::fabs(expected)) << which;
}

TEST(FibreModuli, EachFaceAndTheMinimumPerAxis) {
  for (const FibreRow& r : kFibreRows) {
    SCOPED_TRACE(r.what);
    const FibreModuli w = ModuliAtFibres(r.e, r.y, r.z, r.Iy, r.Iz);
    ExpectFibreModulus(w.top, r.expected.top, "top");
    ExpectFibreModulus(w.bottom, r.expected.bottom, "bottom");
    ExpectFibreModulus(w.left, r.expected.left, "left");
    ExpectFibreModulus(w.right, r.expected.right, "right");
    ExpectFibreModulus(w.minY, r.expected.minY, "minY");
    ExpectFibreModulus(w.minZ, r.expected.minZ, "minZ");
  }
}

// A distance far below the second moment's size stays a large finite modulus, and one of an
// infinite second moment is no number the caller may show: it is refused as any value that is
// not finite (the recalculation's own check), never turned into a minimum of 0 by accident.
TEST(FibreModuli, TinyDistancesAndInfiniteMoments) {
  const FibreModuli w = ModuliAtFibres(Extent{0, 1, 0, 1}, 1 - 1e-12, 0.5, 1, 1);
  EXPECT_NEAR(w.right, 1e12, 1e-3 * 1e12);
  EXPECT_NEAR(w.minZ, 1.0 / (1 - 1e-12), 1e-9);
  const FibreModuli inf = ModuliAtFibres(Extent{0, 1, 0, 1}, 0.5, 0.5, kInf, 1);
  EXPECT_EQ(inf.minY, kInf);
}

// The centre known by its depth below the top: the unsymmetric row's extent (height 50) with
// the centre 30 below its top, at z = 15: down to the bottom 50 - 30 = 20, the same moduli.
TEST(FibreModuli, ByTheDepthBelowTheTop) {
  const FibreModuli w = partsbas::ModuliAtDepth(Extent{-10, 30, -5, 45}, 2, 30, 1200, 800);
  ExpectFibreModulus(w.top, 40, "top");
  ExpectFibreModulus(w.bottom, 60, "bottom");
  ExpectFibreModulus(w.minY, 40, "minY");
  ExpectFibreModulus(w.minZ, 800.0 / 28, "minZ");
  // A depth past the bottom gives no modulus there.
  EXPECT_EQ(partsbas::ModuliAtDepth(Extent{0, 10, 0, 20}, 5, 25, 100, 50).bottom, 0);
}

}  // namespace
