// The hollow sections on rows of real sizes (the published figures of EN 10210-2 and
// EN 10219-2, and one cold-formed wall the catalogues lack, worked by hand): the corner-radius
// rules of the two forming processes, the worked examples of the square, rectangular and
// circular sections and of the oval (shear areas, perimeters with pi as 3.141593, the scales of
// the tabulated columns), the outlines, the fields each type leaves alone; the loading of the
// oval table (at most 31 lines, either decimal separator in its typed fields, short lines); and
// the failures of a zero row or of a row outside the table.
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
  // Each row a section of its wall: the published figures (cm2, cm4, cm3) of CFSHS 100x100x6,
  // CFRHS 200x100x6, CFSHS 120x120x10, CFRHS 200x100x10, CFRHS 250x150x12.5, CFSHS 180x180x6.3,
  // SHS 100x100x5 and RHS 200x100x8. No catalogue has a 10.5 mm wall: CFRHS 200x100x10.5 is
  // worked by hand with the corners of its standard, 31.5 outside and 21 inside (3 t, 2 t): the
  // rounded rectangles 200 x 100 less 4 (1 - pi/4) 31.5^2 and 179 x 79 less 4 (1 - pi/4) 21^2,
  // each spandrel's centroid 0.2234 r from its edges and its moment (1 - 5 pi/16) r^4 about
  // them, give A 53.86, Iy 2424.7, Iz 817.5 cm4, Wpy 320.1, Wpz 197.3 cm3; Bredt's formula on
  // the mean line (mean corner radius 26.25: perimeter 512.9, enclosed area 16 369 mm2) It
  // 2214 cm4; to three figures, as published.
  struct Case { int type; float h, b, t, A, Iy, Iz, Wpy, Wpz, It, r, r1; };
  for (Case c : {Case{14, 100, 100, 6, 21.6f, 311, 0, 75.1f, 0, 514, 12, 6},
                 Case{16, 200, 100, 6, 33.6f, 1700, 577, 213, 132, 1420, 12, 6},
                 Case{14, 120, 120, 10, 40.6f, 777, 0, 162, 0, 1380, 25, 15},
                 Case{16, 200, 100, 10, 52.6f, 2440, 818, 318, 195, 2150, 25, 15},
                 Case{16, 250, 150, 12.5f, 87, 6630, 3000, 678, 477, 7320, 37.5f, 25},
                 Case{14, 180, 180, 6.3f, 42.4f, 2100, 0, 273, 0, 3380, 15.75f, 9.45f},
                 Case{16, 200, 100, 10.5f, 53.9f, 2420, 817, 320, 197, 2210, 31.5f, 21},
                 Case{13, 100, 100, 5, 18.7f, 279, 0, 66.4f, 0, 439, 7.5f, 5},
                 Case{15, 200, 100, 8, 44.8f, 2230, 739, 282, 172, 1800, 12, 5.6f}}) {
    switch (c.type) {
      case 13: PutRow(p().Tables.SHS[0], {c.h, c.t, c.A, c.Iy, c.Wpy, c.It}); p13bas::Compute(p()); break;
      case 14: PutRow(p().Tables.CFSHS[0], {c.h, 0, c.t, c.A, c.Iy, c.Wpy, c.It}); p14bas::Compute(p()); break;
      case 15: PutRow(p().Tables.RHS[0], {c.h, c.b, c.t, c.A, c.Iy, c.Iz, c.Wpy, c.Wpz, c.It}); p15bas::Compute(p()); break;
      case 16: PutRow(p().Tables.CFRHS[0], {c.h, c.b, c.t, c.A, c.Iy, c.Iz, c.Wpy, c.Wpz, c.It}); p16bas::Compute(p()); break;
    }
    EXPECT_FLOAT_EQ(p().ChosenSize.r, c.r) << c.type << " t " << c.t;
    EXPECT_FLOAT_EQ(p().ChosenSize.r1, c.r1) << c.type << " t " << c.t;
    EXPECT_EQ(p().ChosenSize.tw, c.t);
  }
}

TEST_F(HollowCompute, SquareHotFormedWorkedExample) {
  // SHS 100x100x5 as published: h 100, t 5, A 18.7 cm2, I 279 cm4, Wpl 66.4 cm3, It 439 cm4.
  // The table holds singles: the area is the single 18.7 times 100.
  PutRow(p().Tables.SHS[7], {100, 5, 18.7f, 279, 66.4f, 439});
  p().Inputs.p13.SizeIndex = 7;
  UnsetZAxis();
  p13bas::Compute(p());
  const shell::Results& R = p().Results;
  const shell::ChosenSize& s = p().ChosenSize;
  EXPECT_EQ(s.h, 100.0f);
  EXPECT_EQ(s.b, 100.0f);
  EXPECT_EQ(s.r, 7.5f);
  EXPECT_EQ(s.r1, 5.0f);
  const double A = 18.7f * 100.0;  // 1870.00008 mm2
  EXPECT_DOUBLE_EQ(R.Ax, A);
  EXPECT_DOUBLE_EQ(R.Iy, 2.79e6);
  EXPECT_DOUBLE_EQ(R.Wpy, 66.4f * 1000.0);
  EXPECT_DOUBLE_EQ(R.Ix, 4.39e6);
  EXPECT_DOUBLE_EQ(R.iy, std::sqrt(2.79e6 / A));   // 38.626 mm
  EXPECT_DOUBLE_EQ(R.Wey1, 2.79e6 / 50);
  EXPECT_DOUBLE_EQ(R.Ay, 900);                        // 2 x 5 x (100 - 10)
  EXPECT_NEAR(R.PerimeterArea, 387.123895, 1e-6);     // 400 - 60 + 2 x 3.141593 x 7.5
  EXPECT_DOUBLE_EQ(R.Weight, 7850 * A * 1e-6);        // 14.6795 kg/m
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
  // RHS 200x100x8 as published: h 200, b 100, t 8, A 44.8 cm2, Iy 2230, Iz 739 cm4, Wpl 282,
  // 172 cm3, It 1800 cm4.
  PutRow(p().Tables.RHS[66], {200, 100, 8, 44.8f, 2230, 739, 282, 172, 1800});
  p().Inputs.p15.SizeIndex = 66;
  p15bas::Compute(p());
  const shell::Results& R = p().Results;
  EXPECT_EQ(p().ChosenSize.r, 12.0f);
  EXPECT_FLOAT_EQ(p().ChosenSize.r1, 5.6f);
  const double A = 44.8f * 100.0;  // the single 44.8 cm2 in mm2
  EXPECT_DOUBLE_EQ(R.Ax, A);
  EXPECT_DOUBLE_EQ(R.Iy, 2.23e7);
  EXPECT_DOUBLE_EQ(R.Iz, 7.39e6);
  EXPECT_DOUBLE_EQ(R.Wpy, 282000);
  EXPECT_DOUBLE_EQ(R.Wpz, 172000);
  EXPECT_DOUBLE_EQ(R.Ix, 1.8e7);
  EXPECT_DOUBLE_EQ(R.iz, std::sqrt(7.39e6 / A));   // 40.615 mm
  EXPECT_DOUBLE_EQ(R.Ay, 1344);                       // 2 x 8 x (100 - 16)
  EXPECT_DOUBLE_EQ(R.Az, 2944);                       // 2 x 8 x (200 - 16)
  EXPECT_DOUBLE_EQ(R.Wey1, 2.23e7 / 100);
  EXPECT_DOUBLE_EQ(R.Wez1, 7.39e6 / 50);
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

  // A square section computed next leaves the z-axis values as they are: CFSHS 100x100x5 as
  // published, A 18.4 cm2, I 271 cm4, Wpl 64.6 cm3, It 441 cm4.
  PutRow(p().Tables.CFSHS[2], {100, 99, 5, 18.4f, 271, 64.6f, 441});
  p().Inputs.p14.SizeIndex = 2;
  p14bas::Compute(p());
  EXPECT_DOUBLE_EQ(R.Iz, 7.39e6);
  EXPECT_DOUBLE_EQ(R.Wpz, 172000);
  EXPECT_DOUBLE_EQ(R.Az, 2944);
  EXPECT_DOUBLE_EQ(R.Ax, 18.4f * 100.0);  // value 4, not the unread value 2
  EXPECT_EQ(p().ChosenSize.r, 10.0f);
}

TEST_F(HollowCompute, TheWeightFollowsTheMaterialAlone) {
  // CFRHS 200x100x8 as published: A 43.2 cm2, Iy 2090, Iz 705 cm4, Wpl 267, 165 cm3, It 1810.
  PutRow(p().Tables.CFRHS[1], {200, 100, 8, 43.2f, 2090, 705, 267, 165, 1810});
  p().Inputs.p16.SizeIndex = 1;
  p16bas::Compute(p());
  const shell::Results steel = p().Results;
  p().Document.MaterialIndex = 1;  // aluminium, 2700 kg/m3
  p16bas::Compute(p());
  shell::Results R = p().Results;
  EXPECT_DOUBLE_EQ(R.Weight, 2700 * (43.2f * 100.0) * 1e-6);  // 11.664 kg/m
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
  // EHS 300x150x8 as published: h 300, b 150, t 8, A 54.5 cm2, Iy 4810, Iz 1620 cm4, Wel 321,
  // 215, Wpl 449, 275 cm3, It 4850 cm4, 0.726 m2/m; fields 4, 13 and 15 are not read.
  PutRow(p().Tables.Oval[2], {300, 150, 8, 99, 54.5f, 4810, 1620, 321, 215, 449, 275, 4850, 99,
                              0.726f, 99});
  p().Inputs.p151.SizeIndex = 2;
  const shell::Figure before = p().Figure;
  p151bas::Compute(p());
  const shell::Results& R = p().Results;
  EXPECT_DOUBLE_EQ(R.Ay, 2400);  // 2 b t
  EXPECT_DOUBLE_EQ(R.Az, 4800);  // 2 h t
  EXPECT_DOUBLE_EQ(R.Ax, 5450);
  EXPECT_DOUBLE_EQ(R.Iy, 4.81e7);
  EXPECT_DOUBLE_EQ(R.Iz, 1.62e7);
  EXPECT_DOUBLE_EQ(R.iy, std::sqrt(4.81e7 / 5450));  // 93.945 mm
  EXPECT_DOUBLE_EQ(R.iz, std::sqrt(1.62e7 / 5450));  // 54.521 mm
  EXPECT_DOUBLE_EQ(R.Wey1, 321000);
  EXPECT_DOUBLE_EQ(R.Wez1, 215000);
  EXPECT_DOUBLE_EQ(R.Wpy, 449000);
  EXPECT_DOUBLE_EQ(R.Wpz, 275000);
  EXPECT_DOUBLE_EQ(R.Ix, 4.85e7);
  EXPECT_DOUBLE_EQ(R.PerimeterArea, 0.726f * 1000.0);  // 0.726 m2/m, as the single holds it
  EXPECT_DOUBLE_EQ(R.Weight, 7850 * 5450e-6);           // 42.78 kg/m
  EXPECT_EQ(p().Figure, before);
  // Without field 14 the perimeter area is 0.
  p().Tables.Oval[2][14] = 0;
  try {
    p151bas::Compute(p());
  } catch (const RuntimeFault& e) {
    ADD_FAILURE() << "the row without field 14 was refused: " << e.cause();
  }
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

// An empty field and a field that is no number each refuse the whole table: no row is read,
// nothing is stored and nothing the table held stays, as for a missing file. A line short of its fifteen fields is a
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
    p().Tables.Oval[5][1] = 99;  // what the table held is no row of the file
    const int rows = ReadText(p(), good + line + good, tablelayouts::kOval,
                              std::span<float>(p().Tables.Oval.front().data(), 31 * 16), 31, 16);
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(p().Tables.Oval[0][1], 0.0f);
    EXPECT_EQ(p().Tables.Oval[5][1], 0.0f);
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
