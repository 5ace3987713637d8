// The hollow sections on hand-made rows: the corner-radius rules of the two forming processes,
// the worked examples of the square, rectangular and circular sections and of the oval (shear
// areas, perimeters with pi as 3.141593, the scales of the tabulated columns), the outlines,
// the fields each type leaves alone; the loading of the oval table (at most 31 lines, either
// decimal separator in its typed fields, short lines); and the failures of a zero row or of a
// row outside the table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <span>
#include <unistd.h>

#include "database/p13bas.h"
#include "database/p14bas.h"
#include "database/p151bas.h"
#include "database/p15bas.h"
#include "database/p16bas.h"
#include "database/p17bas.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"
#include "database_fixture.h"

namespace {

using platform::RuntimeFault;

struct HollowCompute : ::testing::Test, DatabaseFixture {
  double Point(int i, int axis) const { return program->Figure.Outline[i][axis]; }
  static constexpr double kUnset = -12345;
  void UnsetZAxis() {
    shell::Results& R = p().Results;
    R.Az = R.Iz = R.iz = R.Wez1 = R.Wpz = kUnset;
  }
  void ExpectZAxisUnset() {
    const shell::Results& R = p().Results;
    for (double v : {R.Az, R.Iz, R.iz, R.Wez1, R.Wpz}) EXPECT_EQ(v, kUnset);
  }
};

TEST_F(HollowCompute, CornerRadiiOfTheTwoFormingProcesses) {
  // Cold formed: 2 t up to t = 6, 2.5 t above 6 up to 10, 3 t above 10; r1 = r - t.
  // Hot formed: 1.5 t; r1 = t (square) or r - 0.8 t (rectangular).
  struct Case { int type; float t, r, r1; };
  for (Case c : {Case{14, 6, 12, 6}, Case{16, 6, 12, 6}, Case{14, 10, 25, 15}, Case{16, 10, 25, 15},
                 Case{16, 12.5f, 37.5f, 25}, Case{14, 6.3f, 15.75f, 9.45f},
                 Case{16, 10.5f, 31.5f, 21}, Case{13, 5, 7.5f, 5}, Case{15, 8, 12, 5.6f}}) {
    // The area: 98 % of the sharp-cornered walls (cm2), what rounded corners leave; the plastic
    // moduli are at least the elastic ones (100 / 5 = 20 cm3; 100 / 10, 50 / 5 = 10 cm3).
    auto walls = [&c](float h, float b) {
      return 0.98f * (h * b - (h - 2 * c.t) * (b - 2 * c.t)) / 100;
    };
    switch (c.type) {
      case 13: PutRow(p().Tables.SHS[0], {100, c.t, walls(100, 100), 100, 25, 100}); p13bas::Compute(p()); break;
      case 14: PutRow(p().Tables.CFSHS[0], {100, 0, c.t, walls(100, 100), 100, 25, 100}); p14bas::Compute(p()); break;
      case 15: PutRow(p().Tables.RHS[0], {200, 100, c.t, walls(200, 100), 100, 50, 12, 12, 100}); p15bas::Compute(p()); break;
      case 16: PutRow(p().Tables.CFRHS[0], {200, 100, c.t, walls(200, 100), 100, 50, 12, 12, 100}); p16bas::Compute(p()); break;
    }
    EXPECT_FLOAT_EQ(p().ChosenSize.r, c.r) << c.type << " t " << c.t;
    EXPECT_FLOAT_EQ(p().ChosenSize.r1, c.r1) << c.type << " t " << c.t;
    EXPECT_EQ(p().ChosenSize.tw, c.t);
  }
}

TEST_F(HollowCompute, SquareHotFormedWorkedExample) {
  // h 100, t 5, A 18.75 cm2, I 279.5 cm4, Wpl 66.5 cm3, It 456.25 cm4.
  PutRow(p().Tables.SHS[7], {100, 5, 18.75f, 279.5f, 66.5f, 456.25f});
  p().Inputs.p13.SizeIndex = 7;
  UnsetZAxis();
  p13bas::Compute(p());
  const shell::Results& R = p().Results;
  const shell::ChosenSize& s = p().ChosenSize;
  EXPECT_EQ(s.h, 100.0f);
  EXPECT_EQ(s.b, 100.0f);
  EXPECT_EQ(s.r, 7.5f);
  EXPECT_EQ(s.r1, 5.0f);
  EXPECT_DOUBLE_EQ(R.Ax, 1875);
  EXPECT_DOUBLE_EQ(R.Iy, 2.795e6);
  EXPECT_DOUBLE_EQ(R.Wpy, 66500);
  EXPECT_DOUBLE_EQ(R.Ix, 4.5625e6);
  EXPECT_DOUBLE_EQ(R.iy, std::sqrt(2.795e6 / 1875));
  EXPECT_DOUBLE_EQ(R.Wey1, 2.795e6 / 50);
  EXPECT_DOUBLE_EQ(R.Ay, 900);                        // 2 x 5 x (100 - 10)
  EXPECT_NEAR(R.PerimeterArea, 387.123895, 1e-6);     // 400 - 60 + 2 x 3.141593 x 7.5
  EXPECT_DOUBLE_EQ(R.Weight, 7850 * 1875e-6);         // 14.71875 kg/m
  ExpectZAxisUnset();
  // The outline: chords through 0.3 r = 2.25 outside, 0.3 r1 = 1.5 inside; the inner straight
  // sides end 7.5 from the outer edges.
  struct P { int i; double y, z; };
  for (P q : {P{1, 7.5, 0}, P{2, 92.5, 0}, P{3, 97.75, 2.25}, P{4, 100, 7.5}, P{5, 100, 92.5},
              P{6, 97.75, 97.75}, P{7, 92.5, 100}, P{8, 7.5, 100}, P{9, 2.25, 97.75},
              P{10, 0, 92.5}, P{11, 0, 7.5}, P{12, 2.25, 2.25}, P{13, 7.5, 0},
              P{51, 7.5, 5}, P{52, 92.5, 5}, P{53, 93.5, 6.5}, P{54, 95, 7.5}, P{55, 95, 92.5},
              P{56, 93.5, 93.5}, P{57, 92.5, 95}, P{58, 7.5, 95}, P{59, 6.5, 93.5},
              P{60, 5, 92.5}, P{61, 5, 7.5}, P{62, 6.5, 6.5}, P{63, 7.5, 5}}) {
    EXPECT_NEAR(Point(q.i, 0), q.y, 1e-9) << q.i;
    EXPECT_NEAR(Point(q.i, 1), q.z, 1e-9) << q.i;
  }
  const shell::Figure& f = p().Figure;
  EXPECT_EQ(f.PointCount, 13);
  EXPECT_EQ(f.InnerEnd, 63);
  EXPECT_EQ(f.Width, 100);
  EXPECT_EQ(f.Height, 100);
  EXPECT_EQ(f.CentroidY, 50);
  EXPECT_EQ(f.CentroidZ, 50);
}

TEST_F(HollowCompute, RectangularHotFormedWorkedExample) {
  // h 200, b 100, t 8, A 44.75 cm2, Iy 2264.5, Iz 765.25 cm4, Wpl 283.5, 174.25 cm3,
  // It 1836.5 cm4.
  PutRow(p().Tables.RHS[66], {200, 100, 8, 44.75f, 2264.5f, 765.25f, 283.5f, 174.25f, 1836.5f});
  p().Inputs.p15.SizeIndex = 66;
  p15bas::Compute(p());
  const shell::Results& R = p().Results;
  EXPECT_EQ(p().ChosenSize.r, 12.0f);
  EXPECT_FLOAT_EQ(p().ChosenSize.r1, 5.6f);
  EXPECT_DOUBLE_EQ(R.Ax, 4475);
  EXPECT_DOUBLE_EQ(R.Iy, 2.2645e7);
  EXPECT_DOUBLE_EQ(R.Iz, 7.6525e6);
  EXPECT_DOUBLE_EQ(R.Wpy, 283500);
  EXPECT_DOUBLE_EQ(R.Wpz, 174250);
  EXPECT_DOUBLE_EQ(R.Ix, 1.8365e7);
  EXPECT_DOUBLE_EQ(R.iz, std::sqrt(7.6525e6 / 4475));
  EXPECT_DOUBLE_EQ(R.Ay, 1344);                       // 2 x 8 x (100 - 16)
  EXPECT_DOUBLE_EQ(R.Az, 2944);                       // 2 x 8 x (200 - 16)
  EXPECT_DOUBLE_EQ(R.Wey1, 2.2645e7 / 100);
  EXPECT_DOUBLE_EQ(R.Wez1, 7.6525e6 / 50);
  EXPECT_NEAR(R.PerimeterArea, 579.398232, 1e-6);     // 600 - 96 + 2 x 3.141593 x 12
  // Chords through 0.3 r = 3.6 and 0.3 r1 = 1.68; b along y, h along z.
  struct P { int i; double y, z; };
  for (P q : {P{3, 96.4, 3.6}, P{5, 100, 188}, P{9, 3.6, 196.4}, P{53, 90.32, 9.68},
              P{55, 92, 188}, P{56, 90.32, 190.32}, P{59, 9.68, 190.32}}) {
    EXPECT_NEAR(Point(q.i, 0), q.y, 1e-6) << q.i;
    EXPECT_NEAR(Point(q.i, 1), q.z, 1e-6) << q.i;
  }
  EXPECT_EQ(p().Figure.Width, 100);
  EXPECT_EQ(p().Figure.CentroidZ, 100);

  // A square section computed next leaves the z-axis values as they are.
  PutRow(p().Tables.CFSHS[2], {100, 99, 5, 18.75f, 279.5f, 66.5f, 456.25f});
  p().Inputs.p14.SizeIndex = 2;
  p14bas::Compute(p());
  EXPECT_DOUBLE_EQ(R.Iz, 7.6525e6);
  EXPECT_DOUBLE_EQ(R.Wpz, 174250);
  EXPECT_DOUBLE_EQ(R.Az, 2944);
  EXPECT_DOUBLE_EQ(R.Ax, 1875);  // value 4, not the unread value 2
  EXPECT_EQ(p().ChosenSize.r, 10.0f);
}

TEST_F(HollowCompute, TheWeightFollowsTheMaterialAlone) {
  PutRow(p().Tables.CFRHS[1], {200, 100, 8, 44.75f, 2264.5f, 765.25f, 283.5f, 174.25f, 1836.5f});
  p().Inputs.p16.SizeIndex = 1;
  p16bas::Compute(p());
  const shell::Results steel = p().Results;
  p().Document.MaterialIndex = 1;  // aluminium, 2700 kg/m3
  p16bas::Compute(p());
  shell::Results R = p().Results;
  EXPECT_DOUBLE_EQ(R.Weight, 2700 * 4475e-6);
  R.Weight = steel.Weight;
  EXPECT_EQ(R, steel);
  // Cold formed t = 8: r = 20, perimeter 600 - 160 + 2 x 3.141593 x 20.
  EXPECT_NEAR(R.PerimeterArea, 565.66372, 1e-6);
}

TEST_F(HollowCompute, CircularWorkedExample) {
  // D 100, t 5: di 90; pi / 4 = 0.78539825.
  PutRow(p().Tables.CHS[20], {100, 5});
  p().Inputs.p17.SizeIndex = 20;
  UnsetZAxis();
  p17bas::Compute(p());
  const shell::Results& R = p().Results;
  const shell::ChosenSize& s = p().ChosenSize;
  EXPECT_EQ(s.d, 100.0f);
  EXPECT_EQ(s.di, 90.0f);
  EXPECT_EQ(s.tw, 5.0f);
  EXPECT_NEAR(R.Ax, 1492.256675, 1e-6);        // (10000 - 8100) x 0.78539825
  EXPECT_NEAR(R.Ay, 746.1283375, 1e-6);
  EXPECT_NEAR(R.Iy, 1688115.363, 1e-3);        // (10^8 - 6.561 10^7) x 3.141593 / 64
  EXPECT_NEAR(R.Ix, 3376230.727, 1e-3);        // (50^4 - 45^4) x 1.5707965, twice Iy
  EXPECT_NEAR(R.iy, std::sqrt(1131.25), 1e-9);  // (D^2 + di^2) / 16 = 18100 / 16
  EXPECT_NEAR(R.Wey1, 33762.30727, 1e-5);      // Iy / 50
  EXPECT_NEAR(R.Wpy, 45166.666667, 1e-6);      // (10^6 - 729000) / 6
  EXPECT_NEAR(R.PerimeterArea, 314.1593, 1e-9);
  EXPECT_NEAR(R.Weight, 11.7142149, 1e-7);     // 7850 x 1492.256675 x 10^-6
  ExpectZAxisUnset();
  const shell::Figure& f = p().Figure;
  EXPECT_EQ(f.Width, 100);
  EXPECT_EQ(f.Height, 100);
  EXPECT_EQ(f.CentroidY, 50);
  EXPECT_EQ(f.CentroidZ, 50);
}

TEST_F(HollowCompute, OvalTakesItsValuesFromTheTableAndLeavesTheFigure) {
  // h 150, b 75, t 5 (A 18.5 cm2 within the wall of the flat oval's outline, 5 x 385.6 mm);
  // fields 4, 13 and 15 are not read.
  PutRow(p().Tables.Oval[2], {150, 75, 5, 99, 18.5f, 560, 190, 75.5f, 50.5f, 98.5f, 62.5f, 420.5f,
                           99, 0.5f, 99});
  p().Inputs.p151.SizeIndex = 2;
  const shell::Figure before = p().Figure;
  p151bas::Compute(p());
  const shell::Results& R = p().Results;
  EXPECT_DOUBLE_EQ(R.Ay, 750);   // 2 b t
  EXPECT_DOUBLE_EQ(R.Az, 1500);  // 2 h t
  EXPECT_DOUBLE_EQ(R.Ax, 1850);
  EXPECT_DOUBLE_EQ(R.Iy, 5.6e6);
  EXPECT_DOUBLE_EQ(R.Iz, 1.9e6);
  EXPECT_DOUBLE_EQ(R.iy, std::sqrt(5.6e6 / 1850));
  EXPECT_DOUBLE_EQ(R.iz, std::sqrt(1.9e6 / 1850));
  EXPECT_DOUBLE_EQ(R.Wey1, 75500);
  EXPECT_DOUBLE_EQ(R.Wez1, 50500);
  EXPECT_DOUBLE_EQ(R.Wpy, 98500);
  EXPECT_DOUBLE_EQ(R.Wpz, 62500);
  EXPECT_DOUBLE_EQ(R.Ix, 4.205e6);
  EXPECT_DOUBLE_EQ(R.PerimeterArea, 500);  // 0.5 m2/m
  EXPECT_DOUBLE_EQ(R.Weight, 7850 * 1850e-6);
  EXPECT_EQ(p().Figure, before);
  // Without field 14 the perimeter area is 0.
  p().Tables.Oval[2][14] = 0;
  p151bas::Compute(p());
  EXPECT_EQ(R.PerimeterArea, 0);
}

TEST_F(HollowCompute, TheOvalTableReadsAtMost31LinesInEitherSeparator) {
  const auto folder = std::filesystem::temp_directory_path() /
                      ("velmora-hollow-oval-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  {
    std::ofstream out(folder / "oval.dat");
    // Line 1 with ".", line 2 the same with "," in the typed fields, line 3 ending in CR LF;
    // then 37 more lines (40 in all) and blank lines at the end.
    out << "  300\t150\t8\t42.8\t54.5\t4810\t1620\t321\t215\t449\t275\t4850\t521\t0.726\t0  \n";
    out << "300\t150\t8\t42,8\t54,5\t4810\t1620\t321\t215\t449\t275\t4850\t521\t0,726\t0\n";
    out << "400\t200\t10\t71.5\t91.1\t14300\t4830\t717\t483\t900\t550\t9900\t700\t0.96\t0\r\n";
    for (int i = 0; i < 37; ++i) out << 500 + i << "\t250\t16\t1\t180\t1\t1\t1\t1\t1\t1\t1\t1\t1\t0\n";
    out << "\n  \n";
  }
  p().Shell.DataFolder = folder.string() + "/";
  p().Tables.Oval = {};
  p151bas::LoadTable(p());
  const auto& T = p().Tables.Oval;
  EXPECT_EQ(p().Tables.OvalLastRow, 30);
  EXPECT_EQ(T[0], T[1]);
  EXPECT_EQ(T[1][5], 54.5f);
  EXPECT_EQ(T[1][14], 0.726f);
  EXPECT_EQ(T[2][8], 717.0f);
  EXPECT_EQ(T[2][14], 0.96f);
  EXPECT_EQ(T[30][1], 527.0f);  // the 31st line; the 32nd and later are not read
  // A missing file reads no row.
  std::filesystem::remove(folder / "oval.dat");
  p151bas::LoadTable(p());
  EXPECT_EQ(p().Tables.OvalLastRow, -1);
  std::filesystem::remove_all(folder);
}

// An empty field and a field that is no number each refuse the whole table: no row is read
// and nothing is stored, as for a missing file. A line short of its fifteen fields is a
// damaged record instead: the lines around it are read.
TEST_F(HollowCompute, ADamagedOvalTableIsNotRead) {
  const std::string good = "300\t150\t8\t42.8\t54.5\t4810\t1620\t321\t215\t449\t275\t4850\t521\t0.726\t0\n";
  const std::string damaged[] = {
      "400\t200\t10\t\t91.1\t14300\t4830\t717\t483\t900\t550\t9900\t700\t0.96\t0\n",  // empty
      "400\t200\t10\tx\t91.1\t14300\t4830\t717\t483\t900\t550\t9900\t700\t0.96\t0\n",  // no number
      "400\t200\t10mm\t71.5\t91.1\t14300\t4830\t717\t483\t900\t550\t9900\t700\t0.96\t0\n",
  };
  for (const std::string& line : damaged) {
    SCOPED_TRACE(line);
    p().Tables.Oval = {};
    p().Tables.Oval[5][1] = 99;  // what the table held stays
    const int rows = ReadText(p(), good + line + good, tablelayouts::kOval,
                              std::span<float>(p().Tables.Oval.front().data(), 31 * 16), 31, 16);
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(p().Tables.Oval[0][1], 0.0f);
    EXPECT_EQ(p().Tables.Oval[5][1], 99.0f);
  }
  EXPECT_EQ(ReadText(p(), good + "400\t200\t10\t71.5\t91.1\t14300\t4830\t717\n" + good,
                     tablelayouts::kOval, std::span<float>(p().Tables.Oval.front().data(), 31 * 16),
                     31, 16),
            3);
  EXPECT_EQ(p().Tables.Oval[1][1], 0.0f);
  EXPECT_EQ(p().Tables.Oval[2][1], 300.0f);
}

// A row that holds no size, and a row outside the table, fail before anything is written: the
// section of a zero row is never computed, and the cause names the table.
TEST_F(HollowCompute, AZeroRowOrARowOutsideTheTableFailsAndWritesNothing) {
  // The bundled cold formed square table has zeros from row 96; the binary tables hold spare
  // zero rows after their records; the oval table has 11 lines.
  struct Case { int type; int16_t zeroRow, outside; void (*compute)(shell::Program&); int16_t* index; const char* file; };
  shell::InputBlocks& in = p().Inputs;
  for (Case c : {Case{13, 101, 181, p13bas::Compute, &in.p13.SizeIndex, "shs.dat"},
                 Case{14, 96, 131, p14bas::Compute, &in.p14.SizeIndex, "cfshs.dat"},
                 Case{15, 159, 166, p15bas::Compute, &in.p15.SizeIndex, "rhs.dat"},
                 Case{16, 119, 121, p16bas::Compute, &in.p16.SizeIndex, "cfrhs.dat"},
                 Case{17, 82, 83, p17bas::Compute, &in.p17.SizeIndex, "chs.dat"},
                 Case{151, 11, 31, p151bas::Compute, &in.p151.SizeIndex, "oval.dat"}}) {
    p().Results.Ax = p().Results.iy = kUnset;
    for (int16_t index : {c.zeroRow, c.outside, int16_t{-1}}) {
      *c.index = index;
      try {
        c.compute(p());
        ADD_FAILURE() << c.type << " row " << index << " computed";
      } catch (const RuntimeFault& e) {
        EXPECT_EQ(e.cause(), std::string(velmorabas::kSizeNotInTable) + " - " + p().Shell.DataFolder + c.file)
            << c.type << " row " << index;
      }
      EXPECT_EQ(p().Results.Ax, kUnset) << c.type;
      EXPECT_EQ(p().Results.iy, kUnset) << c.type;
    }
  }
}

}  // namespace
