// The computes of the database types on hand-made rows: the worked examples of the rolled
// I-sections (HEA, and IPE with its columns one lower), INP with its tapered flanges and
// perimeter, the three-rectangle I of the text table, the British I sections and channels
// with their tabulated values and scales; what each leaves in ChosenSize and the figure; and
// that a row outside its table, an empty row or an unknown series fails the computation.
#include <gtest/gtest.h>

#include "database/p01bas.h"
#include "database/p02bas.h"
#include "database/p04bas.h"
#include "database/p05bas.h"
#include "database/p101bas.h"
#include "database/p102bas.h"
#include "database/p103bas.h"
#include "database/p18bas.h"
#include "database_fixture.h"

namespace {

struct Computes : ::testing::Test, DatabaseFixture {
  // The worked example row: h 96, b 100, tf 8, tw 5, r 12, A 2124, Iy 3.492e6, Iz 1.338e6,
  // Ix 5.199e4, Iw 2.475e9 (HEA 100 as the catalogue gives it).
  static constexpr std::array<float, 10> kExample = {96, 100, 8, 5, 12, 2124, 3.492f, 1.338f,
                                                     0.05199f, 2.475f};
  template <class Row>
  static void Put(Row& row, int first, std::span<const float> values) {
    row.fill(0);
    for (std::size_t k = 0; k < values.size(); ++k) row[first + k] = values[k];
  }
  double Point(int i, int axis) const { return p().Figure.Outline[i][axis]; }
  const shell::Program& p() const { return *program; }
  shell::Program& p() { return *program; }
};

TEST_F(Computes, HeaWorkedExample) {
  Put(p().Tables.HEA[3], 2, kExample);
  p().Inputs.p01.SizeIndex = 3;
  p01bas::Compute(p());
  const shell::Results& R = p().Results;
  const shell::ChosenSize& s = p().ChosenSize;
  EXPECT_EQ(s.h, 96.0f);
  EXPECT_EQ(s.b, 100.0f);
  EXPECT_EQ(s.tf, 8.0f);
  EXPECT_EQ(s.tw, 5.0f);
  EXPECT_EQ(s.r, 12.0f);
  EXPECT_EQ(s.hw, 80.0f);
  EXPECT_DOUBLE_EQ(R.Ay, 1600);
  EXPECT_DOUBLE_EQ(R.Az, 400);
  EXPECT_NEAR(R.Wpy, 83013.049, 0.0005);
  EXPECT_NEAR(R.Wpz, 41140.402, 0.0005);
  EXPECT_NEAR(R.PerimeterArea, 561.398232, 1e-6);
  EXPECT_NEAR(R.Wey1, 72750, 0.01);
  EXPECT_NEAR(R.iy, 40.5471, 0.00005);
  EXPECT_NEAR(R.Weight, 16.6734, 0.00005);  // 7850 kg/m3
  EXPECT_DOUBLE_EQ(R.Ax, 2124);
  EXPECT_NEAR(R.Iy, 3.492e6, 0.5);
  EXPECT_NEAR(R.Iw, 2.475e9, 500);
  EXPECT_NEAR(R.Wez1, 1.338e6 / 50, 0.01);
  // The figure: 21 points, closed, the fillet chords 0.3 r in from the corners.
  const shell::Figure& f = p().Figure;
  EXPECT_EQ(f.PointCount, 21);
  EXPECT_EQ(f.InnerEnd, 1);
  EXPECT_EQ(f.Width, 100);
  EXPECT_EQ(f.Height, 96);
  EXPECT_EQ(f.CentroidY, 50);
  EXPECT_EQ(f.CentroidZ, 48);
  struct P { int i; double y, z; };
  for (P q : {P{1, 0, 0}, P{3, 100, 8}, P{4, 64.5, 8}, P{5, 52.5 + 3.6, 8 + 3.6}, P{6, 52.5, 20},
              P{7, 52.5, 76}, P{9, 64.5, 88}, P{13, 0, 88}, P{14, 35.5, 88}, P{16, 47.5, 76},
              P{18, 47.5 - 3.6, 11.6}, P{19, 35.5, 8}, P{20, 0, 8}, P{21, 0, 0}}) {
    EXPECT_NEAR(Point(q.i, 0), q.y, 1e-9) << q.i;
    EXPECT_NEAR(Point(q.i, 1), q.z, 1e-9) << q.i;
  }
}

TEST_F(Computes, WithoutRootRadiusTheFilletTermsVanish) {
  // The worked example's plates without their root fillets, with their own values: A 2 x 100
  // x 8 + 80 x 5 = 2000, Iy (100 x 96^3 - 95 x 80^3) / 12 = 3.319e6, Iz (2 x 8 x 100^3 + 80 x
  // 5^3) / 12 = 1.334e6, Ix 3.655e4 (the plates' t^3 / 3 per length, 2 x (95 + 5) x 8^3 / 3 +
  // 80 x 5^3 / 3 = 37467, less 0.105 x 8^4 at each of the four flange tips, 1720, with the two
  // web junctions of no radius, 2 x 401: 36548), Iw 8 x 100^3 / 12 x 88^2 / 2 = 2.581e9.
  const std::array<float, 10> row = {96, 100, 8, 5, 0, 2000, 3.319f, 1.334f, 0.03655f, 2.581f};
  Put(p().Tables.HEB[0], 2, row);
  p02bas::Compute(p());
  EXPECT_DOUBLE_EQ(p().Results.Wpy, 100.0 * 8 * 88 + 5.0 * 80 * 80 / 4);
  EXPECT_DOUBLE_EQ(p().Results.Wpz, 25.0 * 80 / 4 + 100.0 * 100 * 8 / 2);
  EXPECT_EQ(p().Figure.PointCount, 21);
  EXPECT_NEAR(Point(4, 0), 52.5, 1e-12);  // on the web-flange corner
  EXPECT_NEAR(Point(6, 1), 8, 1e-12);
}

TEST_F(Computes, IpeColumnsAreOneLower) {
  Put(p().Tables.IPE[2], 1, kExample);
  p().Inputs.p04.SizeIndex = 2;
  p04bas::Compute(p());
  EXPECT_NEAR(p().Results.Wpy, 83013.049, 0.0005);
  EXPECT_NEAR(p().Results.PerimeterArea, 561.398232, 1e-6);
  EXPECT_EQ(p().ChosenSize.hw, 80.0f);
}

TEST_F(Computes, InpWorkedExample) {
  // INP 80: h 80, b 42, tf 5.9, tw 3.9, A 0.758e3, Iy 0.778e6, Wpy 22.8e3, Iz 0.0629e6, Wpz
  // 5e3, Ix 8.7e3 (It 0.87 cm4), Iw 87e6.
  std::array<float, 11> row = {80, 42, 5.9f, 3.9f, 0.758f, 0.778f, 22.8f, 0.0629f, 5.0f, 8.7f,
                               0.087f};
  Put(p().Tables.INP[0], 1, row);
  p().ChosenSize.hw = 123;  // not written by this type
  p05bas::Compute(p());
  const shell::Results& R = p().Results;
  EXPECT_EQ(p().ChosenSize.r, 3.9f);
  EXPECT_EQ(p().ChosenSize.hw, 123.0f);
  EXPECT_NEAR(R.PerimeterArea, 305.611, 0.0005);
  EXPECT_NEAR(R.Ay, 495.6, 1e-4);
  EXPECT_NEAR(R.Az, 265.98, 1e-4);
  EXPECT_NEAR(R.Wpy, 22800, 1e-3);
  EXPECT_NEAR(R.Ax, 758, 1e-3);
  EXPECT_NEAR(R.Ix, 8700, 1e-3);
  // The flange edges are drawn 0.6 tf thick; the inner faces meet the fillets at tf.
  double tf = 5.9f;
  EXPECT_NEAR(Point(3, 1), 0.6 * tf, 1e-12);
  EXPECT_NEAR(Point(20, 1), 0.6 * tf, 1e-12);
  EXPECT_NEAR(Point(10, 1), 80 - 0.6 * tf, 1e-12);
  EXPECT_NEAR(Point(13, 1), 80 - 0.6 * tf, 1e-12);
  EXPECT_NEAR(Point(4, 1), tf, 1e-12);
  EXPECT_NEAR(Point(19, 1), tf, 1e-12);
}

TEST_F(Computes, TextTableIWorkedExample) {
  auto& row = p().Tables.I[0];
  row = {0, 200, 100, 5.6f, 8.5f, 0};
  p18bas::Compute(p());
  const shell::Results& R = p().Results;
  EXPECT_NEAR(R.Ax, 2724.8, 1e-3);
  // The web stands at (b - tw) / 2 = 47.2 held in single precision, as the typed I places it:
  // the centre of gravity lies within that rounding (half a unit in the last place of 47.2,
  // 1.9e-6) of b / 2.
  EXPECT_NEAR(R.eyel, 50, 1.9e-6);
  EXPECT_NEAR(R.ezel, 100, 1e-9);
  EXPECT_NEAR(R.Iy, 18455902, 0.5);
  EXPECT_NEAR(R.Iz, 1419345, 0.5);
  EXPECT_NEAR(R.Wey1, 184559.0, 0.05);
  EXPECT_NEAR(R.Wez1, 28386.9, 0.05);
  EXPECT_NEAR(R.Wpy, 209659.6, 0.05);
  EXPECT_NEAR(R.Wpz, 43934.72, 0.005);
  EXPECT_NEAR(R.Ix, 51654.24, 0.01);
  EXPECT_REL(R.Iw, 1.29881e10, 1e-5);
  EXPECT_NEAR(R.PerimeterArea, 788.8, 1e-4);
  EXPECT_EQ(p().Parts.Count, 3);
  EXPECT_EQ(p().Figure.RectCount, 3);
  EXPECT_NEAR(Point(3, 0), 50 - 2.8, 1e-5);
  EXPECT_NEAR(Point(4, 1), 200 - 8.5, 1e-5);
  EXPECT_NEAR(Point(6, 0), 100, 0);
}

TEST_F(Computes, AFlangeThickerThanWideAddsTheWidthCubedToTheTorsionConstant) {
  // h 100, b 10, tw 4, tf 20: each flange b^3 tf / 3, the web (60 high) tw^3 x 60 / 3.
  p().Tables.I[1] = {0, 100, 10, 4, 20, 0};
  p().Inputs.p18.SizeIndex = 1;
  p18bas::Compute(p());
  EXPECT_NEAR(p().Results.Ix, 2 * 1000.0 * 20 / 3 + 64.0 * 60 / 3, 1e-6);
}

// UB 203x133x25 as the catalogue tabulates it (column 19: 10^3 cm6, Iw 0.0294 dm6).
constexpr std::array<float, 19> kUb = {203, 133, 25, 25.1f, 203.2f, 133.2f, 5.7f, 7.8f, 7.6f,
                                       32.0f, 0.915f, 2340, 230, 258, 308, 46.2f, 70.9f, 5.96f,
                                       29.4f};

TEST_F(Computes, BritishISectionsTakeEveryTabulatedValueWithItsScale) {
  Put(p().Tables.UC[7], 1, kUb);
  p().Inputs.p101.Series = 2;
  p().Inputs.p101.SizeIndexUC = 7;
  p101bas::Compute(p());
  const shell::Results& R = p().Results;
  EXPECT_EQ(p().Document.TypeName, "UC ");
  EXPECT_DOUBLE_EQ(R.Weight, 25.1f);
  EXPECT_NEAR(R.Ax, 3200, 1e-9);
  EXPECT_NEAR(R.PerimeterArea, 915, 1e-4);
  EXPECT_NEAR(R.Iy, 2.34e7, 1e-6);
  EXPECT_NEAR(R.Wey1, 230000, 1e-9);
  EXPECT_NEAR(R.Wpy, 258000, 1e-9);
  EXPECT_NEAR(R.Iz, 3.08e6, 1e-6);
  EXPECT_REL(R.Wez1, 46200, 1e-7);  // single-precision table values
  EXPECT_REL(R.Wpz, 70900, 1e-7);
  EXPECT_REL(R.Ix, 59600, 1e-7);
  EXPECT_REL(R.Iw, 2.94e10, 1e-7);
  EXPECT_REL(R.Ay, 2 * 133.2 * 7.8, 1e-6);
  EXPECT_REL(R.Az, (203.2 - 15.6) * 5.7, 1e-6);
  EXPECT_NEAR(R.iy, std::sqrt(2.34e7 / 3200), 1e-6);
  EXPECT_EQ(p().ChosenSize.r, 7.6f);
  EXPECT_NEAR(Point(3, 1), 7.8, 1e-6);  // parallel flanges
  // The material plays no part.
  shell::Results before = R;
  p().Document.MaterialIndex = 1;
  p101bas::Compute(p());
  EXPECT_EQ(p().Results, before);
}

TEST_F(Computes, JoistFlangeTipsAreDrawnAtSixTenthsOfTheFlange) {
  // J 203x152x52: h 203.2, b 152.4, tw 8.9, tf 16.5, r 15.5, the published A 65.9 cm2 and mass
  // 52.3 kg/m; the other values by hand from its outline (flanges of 8 degree taper, tf at b/4
  // from the tip, root radius r, toe radius r/2): surface 0.932 m2/m, Iy 4732 cm4, Wey 465.8
  // (Iy / 101.6), Wpy 533.2 cm3, Iz 796.7 cm4, Wez 104.5 (Iz / 76.2), Wpz 172.4 cm3; Ix 64.0 cm4
  // (the flanges 11.15 thick at the tips and 21.23 at the web, 4.954e5 mm4 with 0.105 tip^4 off
  // each tip, the web between them 160.74 x 8.9^3 / 3 = 3.777e4 and the two junctions of web,
  // flange and fillets 2 x 5.335e4) and Iw 71.06 (10^3 cm6: a flange's If 4.077e6 mm4 about the
  // web x (203.2 - 16.5)^2 / 2).
  constexpr std::array<float, 19> j = {203, 152, 52, 52.3f, 203.2f, 152.4f, 8.9f, 16.5f, 15.5f,
                                       65.9f, 0.932f, 4732, 465.8f, 533.2f, 796.7f, 104.5f,
                                       172.4f, 64.0f, 71.06f};
  Put(p().Tables.J[0], 1, j);
  p102bas::Compute(p());
  EXPECT_EQ(p().Document.TypeName, "J ");
  double tf = 16.5f;
  EXPECT_NEAR(Point(3, 1), 0.6 * tf, 1e-9);
  EXPECT_NEAR(Point(10, 1), 203.2f - 0.6 * tf, 1e-4);
  EXPECT_NEAR(Point(4, 1), tf, 1e-9);
  EXPECT_NEAR(Point(14, 1), 203.2f - tf, 1e-4);
}

TEST_F(Computes, ChannelsTakeEtAndEsAndChItsSecondRadius) {
  // PFC 100x50x10 (published; Iw 0.491 in 10^3 cm6, 0.000491 dm6), et 1.73 cm (b - Iz / Wez = 5
  // - 32.3 / 9.89), et + es 3.41 cm (the published shear centre 1.93 cm from the middle of the
  // web, 1.68 cm behind its back: 1.73 + 1.93 - 0.25).
  std::array<float, 21> pfc = {100, 50, 10, 10.2f, 100, 50, 5, 8.5f, 9, 13.0f, 0.382f, 208,
                               41.5f, 48.9f, 32.3f, 9.89f, 17.5f, 2.53f, 0.491f, 1.73f, 3.41f};
  Put(p().Tables.PFC[0], 1, pfc);
  p103bas::Compute(p());
  const shell::ChosenSize& s = p().ChosenSize;
  EXPECT_EQ(p().Document.TypeName, "PFC ");
  EXPECT_NEAR(s.et, 17.3, 1e-5);
  EXPECT_NEAR(s.es, 34.1 - 17.3, 1e-5);
  EXPECT_NEAR(p().Figure.CentroidY, 17.3, 1e-5);
  EXPECT_EQ(p().Figure.PointCount, 13);
  EXPECT_NEAR(Point(3, 1), 8.5, 1e-9);  // full flange at the tip
  EXPECT_NEAR(Point(4, 0), 5 + 9, 1e-9);
  EXPECT_NEAR(p().Results.Ax, 1300, 1e-3);
  EXPECT_REL(p().Results.Iw, 4.91e8, 1e-7);  // single-precision table value

  // CH: r2 as column 10, the rest one further. The PFC's plates with the 5 degree taper (tf at
  // b/2 from the tip: 6.31 thick there, 10.25 at the web), r1 9 and the toe radius r1 / 2 = 4.5;
  // its values by hand from its outline: mass 9.94 kg/m (7850 kg/m3), A 12.67 cm2, surface
  // 0.373 m2/m, Iy 201.1 cm4, Wey 40.2 (Iy / 50), Wpy 47.4 cm3, Iz 28.1 cm4, Wez 8.25 (Iz / (50 -
  // 16.0)), Wpz 15.8 cm3, et 1.60 cm; Ix 2.51 cm4 (the flanges of mean thickness 8.28, 2 x 50 x
  // 8.28^3 / 3 = 18931, the web 83.44 x 5^3 / 3 = 3477 and the two corner junctions 2 x 1360),
  // Iw 0.469 (10^3 cm6) and et + es 3.35 cm (es 1.748 cm behind the back) on the centre lines.
  std::array<float, 22> chRow = {100, 50, 10, 9.94f, 100, 50, 5, 8.5f, 9, 4.5f, 12.67f, 0.373f,
                                 201.1f, 40.2f, 47.4f, 28.1f, 8.25f, 15.8f, 2.51f, 0.469f, 1.60f,
                                 3.35f};
  Put(p().Tables.CH[2], 1, chRow);
  p().Inputs.p103.Series = 2;
  p().Inputs.p103.SizeIndexCH = 2;
  p103bas::Compute(p());
  EXPECT_EQ(p().Document.TypeName, "CH ");
  EXPECT_EQ(s.r2, 4.5f);
  EXPECT_EQ(s.r, 9.0f);
  EXPECT_NEAR(p().Results.Ax, 1267, 1e-3);
  EXPECT_NEAR(s.et, 16.0, 1e-5);
  EXPECT_NEAR(Point(3, 1), 0.6 * 8.5, 1e-6);   // the tapered flange tips
  EXPECT_NEAR(Point(10, 1), 100 - 0.6 * 8.5, 1e-6);
}

TEST_F(Computes, ARowOutsideItsTableAnEmptyRowOrAnUnknownSeriesFail) {
  using platform::RuntimeFault;
  p().Tables.HEA[0].fill(0);
  p().Inputs.p01.SizeIndex = 0;
  EXPECT_THROW(p01bas::Compute(p()), RuntimeFault);  // 0 / 0 for the radius of gyration
  p().Inputs.p01.SizeIndex = 29;
  EXPECT_THROW(p01bas::Compute(p()), RuntimeFault);
  p().Inputs.p04.SizeIndex = 20;
  EXPECT_THROW(p04bas::Compute(p()), RuntimeFault);
  p().Inputs.p05.SizeIndex = -1;
  EXPECT_THROW(p05bas::Compute(p()), RuntimeFault);
  p().Inputs.p18.SizeIndex = 41;
  EXPECT_THROW(p18bas::Compute(p()), RuntimeFault);
  p().Inputs.p101.Series = 4;
  EXPECT_THROW(p101bas::Compute(p()), RuntimeFault);
  p().Inputs.p101.Series = 3;
  p().Inputs.p101.SizeIndexUBP = 18;
  EXPECT_THROW(p101bas::Compute(p()), RuntimeFault);
  p().Inputs.p102.SizeIndex = 13;
  EXPECT_THROW(p102bas::Compute(p()), RuntimeFault);
  p().Inputs.p103.Series = 0;
  EXPECT_THROW(p103bas::Compute(p()), RuntimeFault);
  p().Inputs.p103.Series = 1;
  p().Inputs.p103.SizeIndexPFC = 16;
  EXPECT_THROW(p103bas::Compute(p()), RuntimeFault);
}

}  // namespace
