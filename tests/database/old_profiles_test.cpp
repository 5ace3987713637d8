// The old profiles (types 81 to 87): the worked examples on rows worked by hand from their
// dimensions or published (the root radius from the area, the fillet terms of the plastic
// moduli, the sloped-flange perimeter, the principal axes of the old angles), the column
// orders and scales of each table, the outlines, the failures of rows the list does not
// offer; on the bundled tables the list lengths and entries and a few sizes against the
// published dimensions (the derived root radius against the tabulated one, the angles' areas
// against their fillet and toe radii).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "database/p81bas.h"
#include "database_fixture.h"
#include "table_files.h"
#include "shell/unitbas.h"

namespace {

struct OldProfiles : ::testing::Test, DatabaseFixture {
  double Y(int i) const { return program->Figure.Outline[i][0]; }
  double Z(int i) const { return program->Figure.Outline[i][1]; }
  static constexpr double kUnset = -12345;
};

TEST_F(OldProfiles, OldIWorkedExample) {
  // h 200, b 100, tw 6, tf 9 mm, A 30 cm2: the plates' 2892 mm2 and four root fillets of
  // (1 - pi/4) r^2 = 27 mm2, r = 11.2167. The plates have Iy 1944.29, Iz 150.33 cm4; the
  // fillets, their centroids 0.2234 r = 2.5055 from their faces (88.4945 from the y axis,
  // 5.5055 from the z axis), add 84.63 and 0.38 cm4: Iy 2028.9, Iz 150.70 cm4. It: 2/3 b tf^3
  // + (h - 2 tf) tw^3 / 3 + 2 x 0.16971 x 15.4299^4 (the web-flange junctions) - 0.42 tf^4 =
  // 48600 + 13104 + 19240 - 2756 mm4 = 7.819 cm4; Iw = tf b^3 (h - tf)^2 / 24 = 13680 cm6.
  // To three figures: Iy 2030, Iz 151, It 7.82 cm4, Iw 13700 cm6.
  PutRow(p().Tables.DIPEX[4], {20, 200, 100, 6, 9, 30, 2030, 151, 7.82f, 13700});
  p().Inputs.p81.SizeIndex = 4;
  Recalculate(81);
  ASSERT_FALSE(p().Document.RecalcFailed[81]);
  const shell::ChosenSize& s = p().ChosenSize;
  const shell::Results& R = p().Results;
  EXPECT_EQ(s.tw, 6.0f);  // position 4 is the web
  EXPECT_EQ(s.tf, 9.0f);
  // (3000 - 1800 - 1092) / (4 - 3.141593) = 125.8145
  EXPECT_NEAR(s.r, 11.21671, 1e-4);
  EXPECT_EQ(s.hw, 182.0f);
  EXPECT_DOUBLE_EQ(R.Ax, 3000);
  EXPECT_DOUBLE_EQ(R.Iy, 2.03e7);
  EXPECT_DOUBLE_EQ(R.Iz, 1.51e6);
  EXPECT_DOUBLE_EQ(R.Ix, 7.82f * 1e4);  // the single 7.82 cm4 in mm4
  EXPECT_DOUBLE_EQ(R.Iw, 1.37e10);
  EXPECT_DOUBLE_EQ(R.Ay, 1800);
  EXPECT_DOUBLE_EQ(R.Az, 1092);
  EXPECT_DOUBLE_EQ(R.Wey1, 2.03e5);
  EXPECT_DOUBLE_EQ(R.Wez1, 3.02e4);
  // 171900 + 49686 + the fillets 108 x (91 - 2.50583) = 9557.37
  EXPECT_REL(R.Wpy, 231143.4, 1e-6);
  // 1638 + 45000 + the fillets 108 x (3 + 2.50583) = 594.63
  EXPECT_REL(R.Wpz, 47232.6, 1e-6);
  // 143.1332 + 236 + 319.1332 + 70.4766
  EXPECT_NEAR(R.PerimeterArea, 768.7430, 1e-3);
  EXPECT_NEAR(R.iy, 82.2598, 1e-4);  // sqrt(2.03e7 / 3000)
  EXPECT_NEAR(R.iz, 22.4351, 1e-4);  // sqrt(1.51e6 / 3000)
  EXPECT_NEAR(R.Weight, 23.55, 1e-9);
  // The 21-point outline: c = 53, d = 47.
  const shell::Figure& f = p().Figure;
  EXPECT_EQ(f.PointCount, 21);
  EXPECT_EQ(f.InnerEnd, 1);
  EXPECT_NEAR(Y(4), 53 + 11.21671, 1e-4);
  EXPECT_DOUBLE_EQ(Z(4), 9);
  EXPECT_NEAR(Y(5), 53 + 3.365013, 1e-4);
  EXPECT_NEAR(Z(5), 9 + 3.365013, 1e-4);
  EXPECT_DOUBLE_EQ(Y(16), 47);
  EXPECT_NEAR(Z(16), 200 - 9 - 11.21671, 1e-4);
  EXPECT_DOUBLE_EQ(Z(20), 9);
  EXPECT_DOUBLE_EQ(f.Width, 100);
  EXPECT_DOUBLE_EQ(f.CentroidZ, 100);
}

TEST_F(OldProfiles, PlatesFillingTheAreaGiveNoFilletsAndASmallerAreaFails) {
  // A = 2 b tf + (h - 2 tf) tw = 2000 + 900 mm2 exactly: r = 0, the points fall together.
  // The plates' own values: Iy (100 x 200^3 - 95 x 180^3) / 12 = 2049.67, Iz 2 x 10 x 100^3 /
  // 12 + 180 x 5^3 / 12 = 166.85 cm4; It 2/3 b tf^3 + (h - 2 tf) tw^3 / 3 + 2 x 0.050075 x
  // 10.625^4 (the junctions without fillets) - 0.42 tf^4 = 66667 + 7500 + 1276 - 4200 mm4 =
  // 7.124 cm4; Iw = tf b^3 (h - tf)^2 / 24 = 15042 cm6; to three figures.
  PutRow(p().Tables.DIMEL[0], {20, 200, 100, 5, 10, 29, 2050, 167, 7.12f, 15000});
  p().Inputs.p82.SizeIndex = 0;
  Recalculate(82);
  ASSERT_FALSE(p().Document.RecalcFailed[82]);
  EXPECT_EQ(p().ChosenSize.r, 0.0f);
  EXPECT_DOUBLE_EQ(p().Results.Wpy, 190 * 10 * 100 + 180.0 * 180 * 5 / 4);
  EXPECT_DOUBLE_EQ(p().Results.Wpz, 25 * 180.0 / 4 + 100.0 * 100 * 10 / 2);
  EXPECT_DOUBLE_EQ(Y(4), Y(6));
  EXPECT_DOUBLE_EQ(Z(17), Z(19));
  // 28 cm2 is less than the plates: no root, a failed recalculation with blank outputs.
  PutRow(p().Tables.DIMEL[0], {20, 200, 100, 5, 10, 28, 2050, 167, 7.12f, 15000});
  platform::Form& f = Open(82);
  EXPECT_TRUE(p().Document.RecalcFailed[82]);
  EXPECT_EQ(f["osta"].text(), "");
  EXPECT_EQ(f["str"].text(), "");
}

TEST_F(OldProfiles, TheLastRecordOfDimelDipDimaxIsReadButNeverOffered) {
  // Each failure is the row's place, not its values: the rows are those of the worked
  // examples, which compute where the list offers them.
  auto notInTable = [this](const char* file) {
    return std::string(velmorabas::kSizeNotInTable) + " - " + p().Shell.DataFolder + file;
  };
  struct Case {
    int code;
    shell::SizeTable<36, 11>* table;
    int16_t* index;
    const char* file;
  };
  for (const Case& c : {Case{82, &p().Tables.DIMEL, &p().Inputs.p82.SizeIndex, "dimel.dat"},
                        Case{83, &p().Tables.DIP, &p().Inputs.p83.SizeIndex, "dip.dat"},
                        Case{84, &p().Tables.DIMAX, &p().Inputs.p84.SizeIndex, "dimax.dat"}}) {
    PutRow((*c.table)[32], {99, 200, 100, 6, 9, 30, 2030, 151, 7.82f, 13700});
    PutRow((*c.table)[31], {98, 200, 100, 6, 9, 30, 2030, 151, 7.82f, 13700});
    *c.index = 32;
    Recalculate(c.code);
    EXPECT_TRUE(p().Document.RecalcFailed[static_cast<std::size_t>(c.code)]) << c.code;
    EXPECT_EQ(p().Document.RecalcFailure[static_cast<std::size_t>(c.code)], notInTable(c.file));
    *c.index = 31;
    Recalculate(c.code);
    EXPECT_FALSE(p().Document.RecalcFailed[static_cast<std::size_t>(c.code)]) << c.code;
    EXPECT_NEAR(p().ChosenSize.r, 11.21671, 1e-4);
  }
  // DIPEX reads 24 rows, of which the bundled table fills 22: a document naming an empty row
  // or one beyond the 24 fails, and the list offers no entry for either.
  for (int16_t row : {22, 23, 24}) {
    p().Inputs.p81.SizeIndex = row;
    platform::Form& f = Open(81);
    EXPECT_TRUE(p().Document.RecalcFailed[81]) << row;
    EXPECT_EQ(f["cbo"].listIndex(), -1) << row;
    EXPECT_EQ(f["cbo"].items().size(), 22u);
  }
  // A row beyond the lists of the old INP and the old angles fails too, even where the
  // table has room for it and a value stands in it.
  PutRow(p().Tables.INPOld[23], {20, 90, 11.3f, 7.5f, 33.4f, 2140, 117, 13.5f, 10500});
  p().Inputs.p85.SizeIndex = 23;
  Recalculate(85);
  EXPECT_TRUE(p().Document.RecalcFailed[85]);
  EXPECT_EQ(p().Document.RecalcFailure[85], notInTable("inp_old.dat"));
  PutRow(p().Tables.L1Old[62], {100, 10, 12, 1920, 28.2f, 39.9f, 177, 280, 73});
  p().Inputs.p86.SizeIndex = 62;
  Recalculate(86);
  EXPECT_TRUE(p().Document.RecalcFailed[86]);
  EXPECT_EQ(p().Document.RecalcFailure[86], notInTable("l1_old.dat"));
  PutRow(p().Tables.L2Old[62], {100, 50, 8, 8, 1140, 36, 11.3f, 19.9f, 0.258f, 116, 19.7f, 123, 12.8f});
  p().Inputs.p87.SizeIndex = 62;
  Recalculate(87);
  EXPECT_TRUE(p().Document.RecalcFailed[87]);
  EXPECT_EQ(p().Document.RecalcFailure[87], notInTable("l2_old.dat"));
  p().Inputs.p87.SizeIndex = -1;
  Recalculate(87);
  EXPECT_TRUE(p().Document.RecalcFailed[87]);
}

TEST_F(OldProfiles, OldInpWorkedExample) {
  // h 20 cm, b 90, tf 11.3, tw 7.5 mm (the flange before the web), A 33.4 cm2.
  PutRow(p().Tables.INPOld[12], {20, 90, 11.3f, 7.5f, 33.4f, 2140, 117, 13.5f, 10500});
  p().Inputs.p85.SizeIndex = 12;
  p().Results.Wpy = p().Results.Wpz = kUnset;
  p().ChosenSize.hw = static_cast<float>(kUnset);
  Recalculate(85);
  ASSERT_FALSE(p().Document.RecalcFailed[85]);
  const shell::ChosenSize& s = p().ChosenSize;
  const shell::Results& R = p().Results;
  EXPECT_EQ(s.h, 200.0f);
  EXPECT_EQ(s.tf, 11.3f);
  EXPECT_EQ(s.tw, 7.5f);
  EXPECT_EQ(s.r, 7.5f);
  EXPECT_NEAR(R.Ax, 3340, 1e-3);
  EXPECT_NEAR(R.Iy, 2.14e7, 1);
  EXPECT_NEAR(R.Ix, 1.35e5, 0.1);
  EXPECT_NEAR(R.Iw, 1.05e10, 1e3);
  EXPECT_DOUBLE_EQ(R.Ay, 2 * 90 * static_cast<double>(11.3f));
  // o = 33.75, t1 = 8.1498, t2 = 12.8751: 180 + 32.599 + 136.317 + 318.500 + 47.124
  EXPECT_NEAR(R.PerimeterArea, 714.54, 0.01);
  EXPECT_EQ(R.Wpy, kUnset);
  EXPECT_EQ(R.Wpz, kUnset);
  EXPECT_EQ(s.hw, static_cast<float>(kUnset));
  // The flange tips at 0.6 tf, the fillet ends at tf.
  EXPECT_NEAR(Z(3), 6.78, 1e-5);
  EXPECT_NEAR(Z(10), 200 - 6.78, 1e-5);
  EXPECT_NEAR(Z(13), 200 - 6.78, 1e-5);
  EXPECT_NEAR(Z(20), 6.78, 1e-5);
  EXPECT_NEAR(Z(4), 11.3, 1e-5);
  EXPECT_NEAR(Y(4), 48.75 + 7.5, 1e-6);
  EXPECT_NEAR(Z(9), 200 - 11.3, 1e-5);
}

TEST_F(OldProfiles, OldEqualAngleWorkedExample) {
  // a 100, t 10, r 12, A 1920 mm2, e 28.2, u2 39.9 mm, Iy 177, Iu 280, Iv 73 cm4.
  PutRow(p().Tables.L1Old[7], {100, 10, 12, 1920, 28.2f, 39.9f, 177, 280, 73});
  p().Inputs.p86.SizeIndex = 7;
  Recalculate(86);
  ASSERT_FALSE(p().Document.RecalcFailed[86]);
  const shell::Results& R = p().Results;
  EXPECT_EQ(p().ChosenSize.b, 100.0f);
  EXPECT_EQ(p().ChosenSize.tw, 10.0f);
  EXPECT_EQ(p().ChosenSize.r, 12.0f);
  EXPECT_DOUBLE_EQ(R.Ax, 1920);
  EXPECT_NEAR(R.eyel, 28.2, 1e-5);
  EXPECT_DOUBLE_EQ(R.Iz, 1.77e6);
  EXPECT_DOUBLE_EQ(R.alfa, 45);
  EXPECT_REL(R.v1, 67.1751, 2e-6);
  EXPECT_REL(R.u1, 34.3462, 2e-6);
  EXPECT_REL(R.Wev1, 2.12542e4, 1e-5);
  EXPECT_REL(R.Wev2, 1.82957e4, 1e-5);
  EXPECT_REL(R.Weu1, 4.16821e4, 1e-5);
  EXPECT_DOUBLE_EQ(R.Ay, 950);
  EXPECT_DOUBLE_EQ(R.Az, 950);
  EXPECT_REL(R.Ix, 6.33333e4, 1e-6);
  EXPECT_NEAR(R.PerimeterArea, 394.850, 1e-3);
  EXPECT_REL(R.Wey1, 2.46518e4, 1e-5);
  EXPECT_REL(R.Wey2, 6.27660e4, 1e-5);
  EXPECT_NEAR(R.iy, 30.362, 1e-3);
  EXPECT_NEAR(R.iu, 38.188, 1e-3);
  EXPECT_NEAR(R.iv, 19.499, 1e-3);
  EXPECT_NEAR(R.Weight, 15.072, 1e-9);
  EXPECT_EQ(p().Figure.PointCount, 9);
  EXPECT_NEAR(p().Figure.CentroidZ, 100 - 28.2, 1e-5);
  EXPECT_NEAR(Y(4), 13.6, 1e-6);
  EXPECT_NEAR(Z(4), 86.4, 1e-6);
}

TEST_F(OldProfiles, OldUnequalAngleWorkedExample) {
  // L 100x50x8 as published (r 8, toe radius 4): A 1140 mm2, ez 36, ey 11.3 mm, tan alfa
  // 0.258, Iy 116, Iz 19.7, Iu 123, Iv 12.8 cm4; u2, which the catalogue does not give, worked
  // from its outline (the legs, the root fillet and the two toe roundings: ey 11.2746, ez
  // 35.9742, alfa 14.4665 deg): 11.2746 cos alfa + 35.9742 sin alfa = 19.90 mm. With alfa
  // = atan 0.258 = 14.4668 deg: v2 = 36 cos alfa - 11.3 sin alfa, v1 = 100 cos alfa - v2 -
  // 4 sin alfa, u1 = 4 cos alfa + 100 sin alfa - 19.9.
  PutRow(p().Tables.L2Old[3], {100, 50, 8, 8, 1140, 36, 11.3f, 19.9f, 0.258f, 116, 19.7f, 123, 12.8f});
  p().Inputs.p87.SizeIndex = 3;
  platform::Form& f = Open(87);
  ASSERT_FALSE(p().Document.RecalcFailed[87]);
  const shell::Results& R = p().Results;
  EXPECT_NEAR(R.alfa, 14.4668, 1e-4);
  EXPECT_REL(R.v2, 32.0356, 2e-5);
  EXPECT_REL(R.v1, 63.7944, 2e-5);
  EXPECT_REL(R.u1, 8.95511, 5e-5);
  EXPECT_REL(R.Wev1, 1.42935e4, 2e-5);  // Iv / u1
  EXPECT_REL(R.Wev2, 6.43216e3, 2e-5);  // Iv / u2
  EXPECT_REL(R.Weu1, 1.92807e4, 2e-5);  // Iu / v1
  EXPECT_REL(R.Weu2, 3.83948e4, 2e-5);  // Iu / v2
  EXPECT_DOUBLE_EQ(R.Ay, 368);          // (b - t/2) t
  EXPECT_DOUBLE_EQ(R.Az, 768);          // (h - t/2) t
  EXPECT_REL(R.Ix, 2.42347e4, 1e-5);    // 8^3 x (46 + 96) / 3
  EXPECT_NEAR(R.PerimeterArea, 296.566, 1e-3);  // 300 - 16 + 8 x 3.141593 / 2
  EXPECT_REL(R.Wey1, 1.8125e4, 1e-6);   // Iy / (100 - 36)
  EXPECT_REL(R.Wez1, 5.0904e3, 1e-4);   // Iz / (50 - 11.3)
  EXPECT_EQ(f["ostalfa"].text(), "14.5 deg");
  EXPECT_EQ(f["stv2"].text(), "32.0 mm");
  // An angle under 10 degrees shows two integer digits: L 250x90x12 as published (r 18, toe
  // radius 9): A 3970 mm2, ez 95, ey 16.4 mm, tan alfa 0.152, Iy 2560, Iz 187, Iu 2620, Iv
  // 130 cm4, u2 from its outline (ey 16.4066, ez 95.0058, alfa 8.6271 deg) 30.47 mm; alfa =
  // atan 0.152 = 8.64 deg.
  PutRow(p().Tables.L2Old[3], {250, 90, 12, 18, 3970, 95, 16.4f, 30.5f, 0.152f, 2560, 187, 2620, 130});
  velmorabas::Recalculate(p());
  ASSERT_FALSE(p().Document.RecalcFailed[87]);
  EXPECT_EQ(f["ostalfa"].text(), "08.6 deg");
}

TEST_F(OldProfiles, TheWindowsListTheirSizesInTheirOwnWords) {
  struct Case {
    int code;
    std::size_t count;
    const char* first;
    const char* caption;
  };
  // The lists offer the rows that hold a size: the old Differdingen table has 22 DIL, 30 DIE,
  // 30 DIN and 29 DIR sizes for the 24 and 32 rows of these lists.
  for (const Case& c : {Case{81, 22, "DIPEX10", "DIPEX"}, Case{82, 30, "DIMEL10", "DIMEL"},
                        Case{83, 30, "DIP10", "DIP "}, Case{84, 29, "DIMAX14", "DIMAX"},
                        Case{85, 23, "INP8", "INP-old"}, Case{86, 62, "L 16x16x3", "L-equal - old"},
                        Case{87, 62, "L 30x20x3", "L-unequal - old"}}) {
    platform::Form& f = Open(c.code);
    EXPECT_EQ(f.caption(), c.caption);
    ASSERT_EQ(f["cbo"].items().size(), c.count) << c.code;
    EXPECT_EQ(f["cbo"].items()[0], c.first) << c.code;
    EXPECT_EQ(f["cbo"].text(), c.first) << c.code;
    EXPECT_FALSE(p().Document.RecalcFailed[static_cast<std::size_t>(c.code)]) << c.code;
  }
  EXPECT_EQ(p().forms["p81"]["cbo"].items()[16], "DIPEX42.5");
  EXPECT_EQ(p().forms["p81"].Find("lbl_note"), nullptr);
  EXPECT_EQ(p().forms["p84"]["lbl_note"].text(), "(Similar to HEM)");
  EXPECT_EQ(p().forms["p85"].Find("ostwpy"), nullptr);
  EXPECT_EQ(p().forms["p85"]["str"].text(), p().forms["p85"]["sttw"].text());
}

// The seven windows follow one set of rules: their size from the figure box (2.8 or 3.2 times
// its height), their output frame's caption, the Enter cycle list -> project ->
// identification -> list, a project name stored when left without a recalculation, a pick
// stored in the type's own block only and recalculated, the figure click toggling the mode.
TEST_F(OldProfiles, TheSevenWindowsShareTheirFamilyRules) {
  auto index = [this](int code) -> int16_t& { return tablefiles::StoredIndex(p().Inputs, code, -1); };
  auto project = [this](int code) -> std::string& {
    shell::InputBlocks& in = p().Inputs;
    switch (code) {
      case 81: return in.p81.Project;
      case 82: return in.p82.Project;
      case 83: return in.p83.Project;
      case 84: return in.p84.Project;
      case 85: return in.p85.Project;
      case 86: return in.p86.Project;
      default: return in.p87.Project;
    }
  };
  for (int code : {81, 82, 83, 84, 85, 86, 87}) {
    const bool angle = code >= 86;
    platform::Form& f = Open(code);
    SCOPED_TRACE(code);
    EXPECT_EQ(f.width(), 9720);
    EXPECT_EQ(f.height(), angle ? 10128 : 8862);
    EXPECT_EQ(f["fr3"].text(), angle ? "Output" : "Output ");
    EXPECT_EQ(f.focus(), &f["iproj"]);
    EXPECT_EQ(p().Document.CurrentType, code);

    // A project name typed and left: stored, nothing recalculated.
    const std::string area = f["osta"].text();
    f["osta"].SetText("unchanged");
    Type(f, "iproj", "Works " + std::to_string(code));
    int16_t key = 13;
    f["iproj"].onKeyPress(key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(f.focus(), &f["iident"]);
    EXPECT_EQ(project(code), "Works " + std::to_string(code));
    EXPECT_EQ(f["osta"].text(), "unchanged");
    key = 13;
    f["iident"].onKeyPress(key);
    EXPECT_EQ(f.focus(), &f["cbo"]);
    key = 13;
    f["cbo"].onKeyPress(key);
    EXPECT_EQ(f.focus(), &f["iproj"]);

    // The fifth entry: stored in this type's block only, recalculated.
    Pick(f, 4);
    EXPECT_EQ(index(code), 4);
    for (int other : {81, 82, 83, 84, 85, 86, 87}) {
      if (other != code) {
        EXPECT_EQ(index(other), 0) << other;
      }
    }
    EXPECT_NE(f["osta"].text(), "unchanged");
    EXPECT_NE(f["osta"].text(), area);
    EXPECT_EQ(f["cbo"].listIndex(), 4);
    // Picking it again computes again.
    f["osta"].SetText("unchanged");
    Pick(f, 4);
    EXPECT_NE(f["osta"].text(), "unchanged");

    // Two clicks on the figure give back the mode, which every window shares.
    const int16_t mode = p().Document.FigureNotToScale;
    f["pic2"].onClick();
    EXPECT_EQ(p().Document.FigureNotToScale, 1 - mode);
    f["pic2"].onClick();
    EXPECT_EQ(p().Document.FigureNotToScale, mode);

    // Closed and opened again, the window shows the stored entry and project.
    f.Unload();
    Open(code);
    EXPECT_EQ(f["cbo"].listIndex(), 4);
    EXPECT_EQ(f["iproj"].text(), "Works " + std::to_string(code));
    index(code) = 0;
  }
}

TEST_F(OldProfiles, InCentimetresTheAngleListsSayMmTheIListsNothing) {
  p().Units.SecDimUnit = 1;
  unitbas::ApplyDimensionUnit(p());
  EXPECT_EQ(Open(81)["cbo"].items()[0], "DIPEX10");
  EXPECT_EQ(Open(85)["cbo"].items()[12], "INP20");
  EXPECT_EQ(Open(86)["cbo"].items()[0], "L 16x16x3 mm");
  platform::Form& f = Open(87);
  EXPECT_EQ(f["cbo"].items()[0], "L 30x20x3 mm");
  EXPECT_EQ(f["sth"].text(), "3.0 cm");
}

// Published dimensions of the old tables (h, b, tw, tf, r in mm) against the bundled rows: the
// root radius the compute derives from the tabulated area is the published one.
TEST_F(OldProfiles, TheDerivedRootRadiusIsThePublishedOne) {
  struct Case {
    int code;
    int row;
    float h, b, tw, tf, r;
  };
  const Case cases[] = {
      {81, 1, 120, 120, 5, 11, 11},   {81, 10, 300, 300, 8.5f, 20, 18},   // DIL 12, 30
      {81, 21, 600, 300, 14, 31, 26},                                      // DIL 60
      {82, 1, 114, 119, 5, 8, 11},    {82, 10, 289, 297, 8.8f, 15, 18},   // DIE 12, 30
      {82, 29, 992, 298, 17, 32, 30},                                      // DIE 100
      {83, 3, 160, 160, 9, 14, 14},   {83, 15, 400, 300, 14, 26, 21},     // DIN 16, 40
      {83, 29, 1000, 300, 19, 36, 30},                                     // DIN 100
      {84, 1, 182, 167, 16, 25, 14},  {84, 14, 428, 308, 22, 40, 21},     // DIR 16, 40 (after DIR 25)
  };
  const int16_t* index[] = {&p().Inputs.p81.SizeIndex, &p().Inputs.p82.SizeIndex,
                            &p().Inputs.p83.SizeIndex, &p().Inputs.p84.SizeIndex};
  for (const Case& c : cases) {
    *const_cast<int16_t*>(index[c.code - 81]) = static_cast<int16_t>(c.row);
    Recalculate(c.code);
    ASSERT_FALSE(p().Document.RecalcFailed[static_cast<std::size_t>(c.code)]) << c.code;
    const shell::ChosenSize& s = p().ChosenSize;
    EXPECT_EQ(s.h, c.h) << c.code << " " << c.row;
    EXPECT_EQ(s.b, c.b) << c.code << " " << c.row;
    EXPECT_EQ(s.tw, c.tw) << c.code << " " << c.row;
    EXPECT_EQ(s.tf, c.tf) << c.code << " " << c.row;
    EXPECT_NEAR(s.r, c.r, 0.05) << c.code << " " << c.row;
  }
}

TEST_F(OldProfiles, OldSizesAgainstThePublishedTables) {
  // Old N.P.: the published mass per metre (kg/m) at 7850 kg/m3, within 1 %.
  struct Np {
    int row;
    float h, tw, tf;
    double mass;
  };
  for (const Np& c : {Np{0, 80, 3.9f, 5.9f, 5.91}, Np{6, 140, 5.7f, 8.6f, 14.3}, Np{22, 300, 10.8f, 16.2f, 54.2}}) {
    p().Inputs.p85.SizeIndex = static_cast<int16_t>(c.row);
    Recalculate(85);
    EXPECT_EQ(p().ChosenSize.h, c.h);
    EXPECT_EQ(p().ChosenSize.tw, c.tw);
    EXPECT_EQ(p().ChosenSize.tf, c.tf);
    EXPECT_REL(p().Results.Weight, c.mass, 0.01) << c.row;
  }
  // Old angles: the root radius r1 as published, the area t (h + b - t) plus the root fillet
  // (1 - pi/4) r1^2 less the two toe roundings (1 - pi/4) r2^2, r2 = r1 / 2.
  struct L {
    int code, row;
    float h, b, t, r1;
  };
  for (const L& c : {L{86, 6, 30, 30, 5, 7.5f}, L{86, 22, 60, 60, 6, 10}, L{86, 48, 120, 120, 12, 18},
                     L{87, 2, 40, 20, 4, 6}, L{87, 54, 150, 100, 12, 18}}) {
    (c.code == 86 ? p().Inputs.p86.SizeIndex : p().Inputs.p87.SizeIndex) = static_cast<int16_t>(c.row);
    Recalculate(c.code);
    const shell::ChosenSize& s = p().ChosenSize;
    EXPECT_EQ(s.h, c.h) << c.code << " " << c.row;
    EXPECT_EQ(s.b, c.b) << c.code << " " << c.row;
    EXPECT_EQ(s.tw, c.t) << c.code << " " << c.row;
    EXPECT_EQ(s.r, c.r1) << c.code << " " << c.row;
    const double r2 = c.r1 / 2.0, k = 1 - M_PI / 4;
    const double area = c.t * (c.h + c.b - c.t) + k * (c.r1 * c.r1 - 2 * r2 * r2);
    EXPECT_NEAR(p().Results.Ax, area, 0.01) << c.code << " " << c.row;
    // The principal moments keep the sum of the axis moments.
    const shell::Results& R = p().Results;
    EXPECT_REL(R.Iu + R.Iv, R.Iy + R.Iz, 2e-3) << c.code << " " << c.row;
  }
}

}  // namespace
