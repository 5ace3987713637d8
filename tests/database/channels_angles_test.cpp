// The channels UPE and UNP and the equal and unequal angles on hand-made rows: the worked
// examples (shear areas, perimeters with their fillet and taper terms, the principal axes
// with pi as 3.141593, v1 = 67.1752 and not 67.1751), the scales of the tabulated columns,
// the outlines, the fields each type leaves alone, the failures of an empty row or of a row
// outside the table; and on the bundled tables, Iu + Iv = Iy + Iz for every listed angle.
#include <gtest/gtest.h>

#include <limits>

#include "database/p06bas.h"
#include "database/p08bas.h"
#include "database/p09bas.h"
#include "database/p10bas.h"
#include "database_fixture.h"

namespace {

using platform::RuntimeFault;

struct ChannelsAndAngles : ::testing::Test, DatabaseFixture {
  double Point(int i, int axis) const { return program->Figure.Outline[i][axis]; }
  static constexpr double kUnset = -12345;
};

TEST_F(ChannelsAndAngles, UpeWorkedExample) {
  // h 200, b 80, tw 6, tf 11, r 13, et 20, es 40, A 2880 (the plates 1760 + 1068, and less
  // than those and the two root fillets, 2828 + 2 x 36.3), Iy 1900, Iz 160 cm4, Wpy 220, Wpz
  // 50 cm3, Ix 92 (10^3 mm4), Iw 12 (10^3 cm6).
  PutRow(p().Tables.UPE[5], {200, 80, 6, 11, 13, 20, 40, 2880, 1900, 160, 220, 50, 92, 12});
  p().Inputs.p06.SizeIndex = 5;
  p06bas::Compute(p());
  const shell::Results& R = p().Results;
  const shell::ChosenSize& s = p().ChosenSize;
  EXPECT_EQ(s.et, 20.0f);
  EXPECT_EQ(s.es, 40.0f);
  EXPECT_DOUBLE_EQ(R.Ay, 1760);
  EXPECT_DOUBLE_EQ(R.Az, 1068);
  // 160 + 200 + 22 + 2 x 61 + 152 + 13 x 3.141593
  EXPECT_NEAR(R.PerimeterArea, 696.840709, 1e-6);
  EXPECT_DOUBLE_EQ(R.Weight, 7850 * 2880e-6);
  EXPECT_DOUBLE_EQ(R.Iy, 1.9e7);
  EXPECT_DOUBLE_EQ(R.Wpy, 2.2e5);
  EXPECT_DOUBLE_EQ(R.Wpz, 5e4);
  EXPECT_DOUBLE_EQ(R.Ix, 9.2e4);  // x 10^3, not x 10^4
  EXPECT_DOUBLE_EQ(R.Iw, 1.2e10);
  EXPECT_DOUBLE_EQ(R.Wey1, 1.9e7 / 100);
  EXPECT_DOUBLE_EQ(R.Wez1, 1.6e6 / 60);  // the flange tips at b - et
  EXPECT_NEAR(R.iy, std::sqrt(1.9e7 / 2880), 1e-12);
  const shell::Figure& f = p().Figure;
  EXPECT_EQ(f.PointCount, 13);
  EXPECT_EQ(f.InnerEnd, 1);
  EXPECT_EQ(f.Width, 80);
  EXPECT_EQ(f.Height, 200);
  EXPECT_EQ(f.CentroidY, 20);
  EXPECT_EQ(f.CentroidZ, 100);
  struct P { int i; double y, z; };
  for (P q : {P{1, 0, 0}, P{2, 80, 0}, P{3, 80, 11}, P{4, 19, 11}, P{5, 6 + 3.9, 11 + 3.9},
              P{6, 6, 24}, P{7, 6, 176}, P{8, 9.9, 189 - 3.9}, P{9, 19, 189}, P{10, 80, 189},
              P{11, 80, 200}, P{12, 0, 200}, P{13, 0, 0}}) {
    EXPECT_NEAR(Point(q.i, 0), q.y, 1e-9) << q.i;
    EXPECT_NEAR(Point(q.i, 1), q.z, 1e-9) << q.i;
  }
}

TEST_F(ChannelsAndAngles, UnpWorkedExample) {
  // h 200, b 80, tw 8, tf 12, r1 12, r2 6, e 20, e + es 45.5, A 3000, Iy 1910, Iz 148 cm4,
  // Ix 0.11 (10^6 mm4), Iw 9 (10^3 cm6), Wpy 228, Wpz 50 cm3.
  PutRow(p().Tables.UNP[7], {200, 80, 8, 12, 12, 6, 20, 45.5f, 3000, 1910, 148, 0.11f, 9, 228, 50});
  p().Inputs.p08.SizeIndex = 7;
  p().ChosenSize.r = 99;
  p08bas::Compute(p());
  const shell::Results& R = p().Results;
  const shell::ChosenSize& s = p().ChosenSize;
  EXPECT_EQ(s.r1, 12.0f);
  EXPECT_EQ(s.r2, 6.0f);
  EXPECT_EQ(s.r, 99.0f);       // UNP leaves r alone
  EXPECT_EQ(s.es, 25.5f);      // column 8 minus column 7
  // (200 - 24 - 24 - 80 sin 8 deg) + (200 + 160 + 24 + 120) + 12 pi = 682.565267, less the toe
  // term 2 (6 - 6 pi / 4) taken once.
  EXPECT_NEAR(R.PerimeterArea, 679.990046, 1e-6);
  EXPECT_NEAR(R.Ix, 0.11f * 1e6, 1e-9);  // x 10^6
  EXPECT_DOUBLE_EQ(R.Iw, 9e9);
  EXPECT_DOUBLE_EQ(R.Wpy, 2.28e5);
  EXPECT_DOUBLE_EQ(R.Wpz, 5e4);
  EXPECT_DOUBLE_EQ(R.Ay, 1920);
  EXPECT_DOUBLE_EQ(R.Az, 1408);
  EXPECT_DOUBLE_EQ(R.Weight, 7850 * 3000e-6);
  // The flange tips 0.6 tf thick, the fillet chords on r1.
  EXPECT_NEAR(Point(3, 1), 7.2, 1e-6);
  EXPECT_NEAR(Point(10, 1), 200 - 7.2, 1e-6);
  EXPECT_NEAR(Point(4, 0), 20, 1e-9);
  EXPECT_NEAR(Point(6, 1), 24, 1e-9);
  EXPECT_EQ(p().Figure.PointCount, 13);
}

// The DIN U 30x33 (h 30, b 33, tw 5, tf 7, r1 7, r2 3.5, published A 5.439 cm2) in the
// perimeter's model: its flanges, 33/2 sin 8 deg = 2.2964 thicker at the web each, stand
// 30 - 14 - 4.5927 = 11.4073 apart there, less than its two root fillets, quarter circles of
// r1 each, take (14). In the model the fillets meet at mid-height, so the web face has no length
// and each arc turns from its flange through arccos(1 - 11.4073 / 14) = arccos(0.185194) =
// 1.384528 rad, 9.69169 mm, the two 19.38339. (The exact outline, whose inner flange faces
// slope 8 % from tf at b/2, is 7.92 thick at the web face and 14.16 apart there; its fillets,
// tangent to the sloped faces, take 7 / tan(45 deg + arctan(0.08) / 2) = 6.46 each, and its web
// face keeps 1.24 mm: the model's fillets meet where the real ones do not.) With the back of the web, the
// outer flange faces, the flange ends and the inner flange faces, 30 + 66 + 14 + 2 x 21 = 152,
// less the toe term 2 (3.5 - 3.5 pi / 4) = 1.50221: S = 169.88117 mm, neither 172.48894 (no
// face beside two whole quarter circles) nor 169.89623 (a face of -2.5927).
TEST_F(ChannelsAndAngles, UnpWhoseRootFilletsMeetOnTheWebFaceIsPaintedAlongTheirArcs) {
  PutRow(p().Tables.UNP[0], {30, 33, 5, 7, 7, 3.5f, 13.4f, 24.9f, 543.9f, 6.394f, 5.099f,
                             0.008213f, 0.00546f, 5.63f, 4.82f});
  p().Inputs.p08.SizeIndex = 0;
  p08bas::Compute(p());
  EXPECT_NEAR(p().Results.PerimeterArea, 169.88117, 2e-5);
  EXPECT_DOUBLE_EQ(p().Results.Ax, 543.9f);
}

TEST_F(ChannelsAndAngles, EqualAngleWorkedExample) {
  // h 100, t 10, r 12, A 1920, e 28.2, u2 40, Iy 177, Iu 280, Iv 74 cm4.
  PutRow(p().Tables.L1[39], {100, 10, 12, 1920, 28.2f, 6, 15.1f, 40, 177, 280, 74});
  p().Inputs.p09.SizeIndex = 39;
  shell::Results& R = p().Results;
  R.v2 = R.Weu2 = R.Wez1 = kUnset;
  p09bas::Compute(p());
  const shell::ChosenSize& s = p().ChosenSize;
  EXPECT_EQ(s.h, 100.0f);
  EXPECT_EQ(s.b, 100.0f);
  EXPECT_EQ(s.tw, 10.0f);
  EXPECT_EQ(R.Iz, R.Iy);
  EXPECT_EQ(R.eyel, R.ezel);
  EXPECT_EQ(R.alfa, 45);
  EXPECT_NEAR(R.iy, 30.3624, 5e-5);
  EXPECT_NEAR(R.iu, 38.1881, 5e-5);
  EXPECT_NEAR(R.iv, 19.6320, 5e-5);
  EXPECT_DOUBLE_EQ(R.Ay, 950);
  EXPECT_EQ(R.Az, R.Ay);
  EXPECT_NEAR(R.Weight, 15.072, 1e-9);
  EXPECT_NEAR(R.PerimeterArea, 394.849558, 1e-6);  // 400 - 24 + 6 pi
  // sin and cos of 45 x 3.141593 / 180 are 0.70710684 and 0.70710672, not 1 / sqrt 2.
  // (1 / sqrt 2 would give 67.175144 and 34.246212.)
  EXPECT_NEAR(R.v1, 67.1751506, 1e-6);
  EXPECT_NEAR(R.u1, 34.2462062, 1e-6);
  EXPECT_NEAR(R.Ix, 63333.333, 1e-3);                // t^3 (b - t/2) 2/3
  EXPECT_NEAR(R.Wey1, 1.77e6 / (100.0 - 28.2f), 1e-6);  // end of the leg h
  EXPECT_NEAR(R.Wey2, 1.77e6 / 28.2f, 1e-6);          // back of the leg b
  EXPECT_NEAR(R.Wev1, 7.4e5 / R.u1, 1e-6);
  EXPECT_DOUBLE_EQ(R.Wev2, 7.4e5 / 40);
  EXPECT_NEAR(R.Weu1, 2.8e6 / R.v1, 1e-6);
  EXPECT_EQ(R.v2, kUnset);  // the equal angle leaves these alone
  EXPECT_EQ(R.Weu2, kUnset);
  EXPECT_EQ(R.Wez1, kUnset);
  const shell::Figure& f = p().Figure;
  EXPECT_EQ(f.PointCount, 9);
  EXPECT_EQ(f.InnerEnd, 1);
  EXPECT_NEAR(f.CentroidZ, 100.0 - 28.2f, 1e-9);
  EXPECT_NEAR(f.CentroidY, 28.2f, 1e-9);
  struct P { int i; double y, z; };
  for (P q : {P{1, 0, 0}, P{2, 10, 0}, P{3, 10, 78}, P{4, 13.6, 86.4}, P{5, 22, 90},
              P{6, 100, 90}, P{7, 100, 100}, P{8, 0, 100}, P{9, 0, 0}}) {
    EXPECT_NEAR(Point(q.i, 0), q.y, 1e-9) << q.i;
    EXPECT_NEAR(Point(q.i, 1), q.z, 1e-9) << q.i;
  }
}

TEST_F(ChannelsAndAngles, UnequalAngleWorkedExample) {
  // h 200, b 100, t 10, r 15, A 2900, ez 70.3, ey 20.4, u2 38.2, tan alfa 0.263, Iy 1220,
  // Iz 210, Iu 1290, Iv 140 cm4; the unread columns hold rubbish.
  PutRow(p().Tables.L2[44], {200, 100, 10, 15, 2900, 70.3f, 20.4f, 9, 9, 38.2f, 9, 0.263f, 1220,
                          210, 1290, 140});
  p().Inputs.p10.SizeIndex = 44;
  shell::Results& R = p().Results;
  R.Wey2 = kUnset;
  p10bas::Compute(p());
  EXPECT_NEAR(R.alfa, 14.7351, 5e-5);
  EXPECT_NEAR(R.v2, 62.7992, 5e-5);   // the heel
  EXPECT_NEAR(R.v1, 129.3514, 5e-5);  // the end of the leg h
  EXPECT_NEAR(R.u1, 17.5057, 5e-5);
  EXPECT_DOUBLE_EQ(R.Ay, 950);
  EXPECT_DOUBLE_EQ(R.Az, 1950);
  EXPECT_NEAR(R.PerimeterArea, 593.562, 5e-4);
  EXPECT_NEAR(R.Ix, 1000.0 * (95 + 195) / 3, 1e-9);
  EXPECT_NEAR(R.Wey1, 1.22e7 / (200.0 - 70.3f), 1e-6);
  EXPECT_NEAR(R.Wez1, 2.1e6 / (100.0 - 20.4f), 1e-6);  // the end of the leg b
  EXPECT_NEAR(R.Weu2, 1.29e7 / R.v2, 1e-6);
  EXPECT_NEAR(R.Wev2, 1.4e6 / 38.2f, 1e-6);
  EXPECT_EQ(R.Wey2, kUnset);
  EXPECT_EQ(p().ChosenSize.b, 100.0f);
  EXPECT_NEAR(p().Figure.CentroidZ, 200.0 - 70.3f, 1e-9);
  EXPECT_NEAR(p().Figure.CentroidY, 20.4f, 1e-9);
}

TEST_F(ChannelsAndAngles, AnEmptyRowOrARowOutsideTheTableFailsAndWritesNothing) {
  shell::Results& R = p().Results;
  // Row 62 of the equal angles is never filled: it holds no size, and nothing of it is copied.
  PutRow(p().Tables.L1[0], {100, 10, 12, 1920, 28.2f, 0, 0, 40, 177, 280, 74});
  p09bas::Compute(p());
  R.iy = kUnset;
  p().Inputs.p09.SizeIndex = 62;
  try {
    p09bas::Compute(p());
    ADD_FAILURE() << "an empty row computed";
  } catch (const RuntimeFault& e) {
    EXPECT_EQ(e.cause(), std::string(velmorabas::kSizeNotInTable) + " - " + p().Shell.DataFolder + "l1.dat");
  }
  EXPECT_EQ(p().ChosenSize.h, 100.0f);
  EXPECT_EQ(R.Ax, 1920);
  EXPECT_EQ(R.iy, kUnset);
  // Outside the table nothing is written.
  p().Inputs.p09.SizeIndex = 0;
  p09bas::Compute(p());
  for (int16_t index : {63, -1}) {
    p().Inputs.p09.SizeIndex = index;
    EXPECT_THROW(p09bas::Compute(p()), RuntimeFault);
    EXPECT_EQ(p().ChosenSize.h, 100.0f);
  }
  p().Inputs.p10.SizeIndex = 51;
  EXPECT_THROW(p10bas::Compute(p()), RuntimeFault);
  p().Inputs.p06.SizeIndex = 14;  // inside the table, never filled
  EXPECT_THROW(p06bas::Compute(p()), RuntimeFault);
  p().Inputs.p06.SizeIndex = 16;
  EXPECT_THROW(p06bas::Compute(p()), RuntimeFault);
  p().Inputs.p08.SizeIndex = 23;
  EXPECT_THROW(p08bas::Compute(p()), RuntimeFault);
  // A leg as long as its centroid distance (ez = h) is no section: the row is refused before
  // anything is derived from it, and the outline keeps the previous angle's.
  PutRow(p().Tables.L2[0], {50, 30, 5, 5, 400, 50, 8, 0, 0, 10, 0, 0.4f, 10, 3, 11, 2});
  p().Inputs.p10.SizeIndex = 0;
  R.Wez1 = R.v2 = R.alfa = R.Weight = kUnset;
  EXPECT_THROW(p10bas::Compute(p()), RuntimeFault);
  EXPECT_EQ(p().Figure.Height, 100);
  EXPECT_EQ(R.alfa, kUnset);
  EXPECT_EQ(R.Weight, kUnset);
  EXPECT_EQ(R.Wez1, kUnset);
  EXPECT_EQ(R.v2, kUnset);
  // A channel whose flange tips stand at the centroid (et = b) is no section either: nothing
  // is derived, the weight is not written.
  PutRow(p().Tables.UPE[0], {200, 80, 6, 11, 13, 80, 40, 2000, 1900, 160, 220, 50, 92, 12});
  p().Inputs.p06.SizeIndex = 0;
  R.Weight = R.Wey1 = kUnset;
  EXPECT_THROW(p06bas::Compute(p()), RuntimeFault);
  EXPECT_EQ(R.Wey1, kUnset);
  EXPECT_EQ(R.Weight, kUnset);
  // A material outside the list fails at the weight, for the angles as well.
  p().Document.MaterialIndex = 11;
  p().Inputs.p09.SizeIndex = 0;
  EXPECT_THROW(p09bas::Compute(p()), RuntimeFault);
}

TEST_F(ChannelsAndAngles, EveryListedAngleOfTheBundledTablesHasIuPlusIvEqualToIyPlusIz) {
  // The sum of the second moments about two perpendicular axes through the centroid does not
  // depend on their direction.
  for (int i = 0; i < 62; ++i) {
    p().Inputs.p09.SizeIndex = static_cast<int16_t>(i);
    p09bas::Compute(p());
    const shell::Results& R = p().Results;
    EXPECT_REL(R.Iu + R.Iv, R.Iy + R.Iz, 1e-5) << "L1 row " << i;
    EXPECT_GT(R.Iu, R.Iv);
  }
  for (int i = 0; i < 49; ++i) {
    p().Inputs.p10.SizeIndex = static_cast<int16_t>(i);
    p10bas::Compute(p());
    const shell::Results& R = p().Results;
    EXPECT_REL(R.Iu + R.Iv, R.Iy + R.Iz, 1e-5) << "L2 row " << i;
    // tan 2 alfa = 2 Iyz / (Iz - Iy) fixes Iu - Iv = (Iy - Iz) / cos 2 alfa.
    double a = R.alfa * p().Document.Pi / 180;
    EXPECT_REL(R.Iu - R.Iv, (R.Iy - R.Iz) / std::cos(2 * a), 0.01) << "L2 row " << i;
  }
}

struct MissingTables : ::testing::Test, DatabaseFixture {
  MissingTables() : DatabaseFixture("/nonexistent-velmora-data") {}
};

TEST_F(MissingTables, AnEmptyTableGivesAnEmptyListAndBlankOutputs) {
  // A missing table file leaves the table empty: its list offers no entry (no "UPE0" or
  // "L 0x0x0"), and the recalculation of the stored row fails silently with blank outputs.
  for (int code : {1, 4, 5, 6, 8, 9, 10, 101, 102, 103, 13, 14, 15, 16, 17, 151}) {
    SCOPED_TRACE(code);
    platform::Form& f = Open(code);
    EXPECT_TRUE(f["cbo"].items().empty());
    EXPECT_EQ(f["cbo"].listIndex(), -1);
    EXPECT_EQ(f["osta"].text(), "");
    EXPECT_EQ(f["ostg"].text(), "");
    EXPECT_TRUE(p().Document.RecalcFailed[code]);
    EXPECT_TRUE(fake.warnings.empty());
  }
}

}  // namespace
