// The stiffened plate windows on the fake platform: the four windows of one design opened by
// their buttons with the bundled tables (caption, list, chosen row, results of a hand-checked
// default), the Enter cycle, the plate boxes' limit with its reset and recalculation, a pick,
// a stored row the list does not hold (a failed recalculation with blank outputs), the unit
// labels; the type-57 window's kind switch with both Enter cycles and the T-bulb list.
#include <gtest/gtest.h>

#include "shell/unitbas.h"
#include "stiffened_fixture.h"

namespace {

const std::string kTBulbData = kFixtures + "/tbulb";

struct PlateWindows : StiffenedFixture {
  explicit PlateWindows(const std::string& data = kBundledData) : StiffenedFixture(data) {}
  void Enter(platform::Form& f, const std::string& box) { EXPECT_EQ(PressEnter(f, box), 0); }
};

struct TBulbPlateWindow : PlateWindows {
  TBulbPlateWindow() : PlateWindows(kTBulbData) {}
};

TEST_F(PlateWindows, TheFourWindowsOpenedByTheirButtons) {
  struct Case {
    int code;
    std::size_t listed;
    const char* chosen;  // the new document's row of the bundled table
  };
  for (const Case& c : std::vector<Case>{{51, 247, "Fb 70x30"},  // fb.dat: 253 rows, 6 of them empty
                                         {52, 11, "L 200x90x9x14"},
                                         {54, 47, "BF 180x8"},
                                         {56, 21, "T 15x15x3x3"}}) {  // t.dat holds 27 rows
    SCOPED_TRACE(c.code);
    platform::Form& f = Open(c.code);
    EXPECT_EQ(f.caption(), "Stiffened plate");
    EXPECT_EQ(f["cbo"].items().size(), c.listed);
    EXPECT_EQ(f["cbo"].text(), c.chosen);
    EXPECT_EQ(f.focus(), &f["iproj"]);
    EXPECT_EQ(p().Document.CurrentType, c.code);
    EXPECT_EQ(p().Document.TypeName, "Stiffened plate");
    EXPECT_FALSE(p().Document.RecalcFailed[static_cast<std::size_t>(c.code)]);
    EXPECT_EQ(f["istb1"].text(), "300.0");
    EXPECT_EQ(f["istt1"].text(), "12.0");
    EXPECT_EQ(f["mm(0)"].text(), " mm");
    EXPECT_EQ(f["omat"].text(), "Steel");
    EXPECT_EQ(f["lbl_stiffener"].text(), "Stiffener:");
  }
  // Fb 70 x 30 under 300 x 12: Ax 5700; the axis 2850 / 300 = 9.5 in the plate;
  // Wpy = 150 (9.5^2 + 2.5^2) + 2100 (12 + 35 - 9.5) = 93225.
  Open(51);
  EXPECT_REL(R().Ax, 5700, 1e-9);
  EXPECT_REL(R().ezel, 82 - 347100.0 / 5700, 1e-9);
  EXPECT_REL(R().ezpl, 9.5, 1e-9);
  EXPECT_REL(R().Wpy, 93225, 1e-9);
  platform::Form& f = p().forms["p51"];
  EXPECT_EQ(f["ostezpl"].text(), "9.5 mm");
  EXPECT_EQ(f["osta"].text(), "5.700E+3 mm2");
}

TEST_F(PlateWindows, TheEnterCycle) {
  for (int code : {51, 52, 54, 56}) {
    SCOPED_TRACE(code);
    platform::Form& f = Open(code);
    Enter(f, "iproj");
    EXPECT_EQ(f.focus(), &f["iident"]);
    Enter(f, "iident");
    EXPECT_EQ(f.focus(), &f["istb1"]);
    Enter(f, "istb1");
    EXPECT_EQ(f.focus(), &f["istt1"]);
    Enter(f, "istt1");
    EXPECT_EQ(f.focus(), &f["cbo"]);
    Enter(f, "cbo");
    EXPECT_EQ(f.focus(), &f["iproj"]);
  }
}

TEST_F(PlateWindows, PlateBoxesKeepTheirLimitAndRecalculate) {
  platform::Form& f = Open(51);
  TypeInto(f, "istb1", "0.1");
  EXPECT_TRUE(fake.warnings.empty());
  EXPECT_FLOAT_EQ(in().p51.b1, 0.1f);
  TypeInto(f, "istt1", "0.05");
  ASSERT_EQ(fake.warnings.size(), 1u);
  EXPECT_EQ(fake.warnings[0], " t1 >= 0.1 ");
  EXPECT_FLOAT_EQ(in().p51.t1, 0.1f);
  EXPECT_EQ(f["istt1"].text(), "0.1");
  // Recalculated with the reset plate: 0.1 x 0.1 + 70 x 30.
  EXPECT_REL(R().Ax, 2100.01, 1e-6);
  TypeInto(f, "istb1", "-3");
  EXPECT_EQ(fake.warnings.back(), " b1 >= 0.1 ");
  TypeInto(f, "istb1", "250");
  EXPECT_REL(R().Ax, 25 + 2100, 1e-6);
}

TEST_F(PlateWindows, APickRecalculatesAndAStoredRowOutsideTheListFails) {
  platform::Form& f = Open(56);
  Pick(f, 3);
  EXPECT_EQ(in().p56.SizeIndex, 3);
  EXPECT_EQ(f["cbo"].text(), "T 30x30x4x4");
  EXPECT_FALSE(p().Document.RecalcFailed[56]);
  const double before = R().Ax;
  in().p56.SizeIndex = 21;  // t.dat holds more, the plate's table 21 rows
  Recalculate(56);
  EXPECT_TRUE(p().Document.RecalcFailed[56]);
  EXPECT_EQ(R().Ax, before);
  EXPECT_EQ(f["osta"].text(), "");
  EXPECT_EQ(f["cbo"].listIndex(), -1);
}

TEST_F(PlateWindows, UnitLabelsAndResultsFollowTheDimensionUnit) {
  p().Units.SecDimUnit = 1;  // centimetres
  unitbas::ApplyDimensionUnit(p());
  platform::Form& f = Open(54);
  EXPECT_EQ(f["mm(1)"].text(), " cm");
  EXPECT_EQ(f["istb1"].text(), "30.0");
  EXPECT_EQ(f["cbo"].text(), "BF 180x8 mm");
  EXPECT_EQ(f["ostezpl"].text().substr(f["ostezpl"].text().size() - 3), " cm");
}

// The captions of the stiffener's rows carry the names of the window's design, i1 to i4 for
// the welded T and i5, i6 for the T-bulb (i7 the list's series), each shown with its kind.
TEST_F(TBulbPlateWindow, StiffenerCaptionsCarryTheDesignsNames) {
  platform::Form& f = Open(57);
  struct Caption {
    const char* name;
    const char* text;
  };
  const Caption captions[] = {{"i1", "h ="},  {"i2", "b ="}, {"i3", "tw ="}, {"i4", "tf ="},
                              {"i5", "h ="},  {"i6", "tw ="}, {"i7", "(T-bulb profile)"}};
  for (const Caption& c : captions) {
    ASSERT_NE(f.Find(c.name), nullptr) << c.name;
    EXPECT_EQ(f[c.name].text(), c.text) << c.name;
    EXPECT_EQ(f[c.name].parent, "pic1") << c.name;
  }
  for (const char* old : {"lbl_isth", "lbl_istb2", "lbl_isttw", "lbl_isttf2", "lbl_isthtb", "lbl_isttwtb"})
    EXPECT_EQ(f.Find(old), nullptr) << old;
  for (const char* t : {"i1", "i2", "i3", "i4"}) EXPECT_TRUE(f[t].visible()) << t;
  for (const char* t : {"i5", "i6", "i7"}) EXPECT_FALSE(f[t].visible()) << t;
  f.SetOptionValue(f["opttb"], true);
  for (const char* t : {"i1", "i2", "i3", "i4"}) EXPECT_FALSE(f[t].visible()) << t;
  for (const char* t : {"i5", "i6", "i7"}) EXPECT_TRUE(f[t].visible()) << t;
}

TEST_F(TBulbPlateWindow, KindSwitchShowsItsBoxesAndKeepsTheOtherKind) {
  platform::Form& f = Open(57);
  EXPECT_EQ(f.caption(), "Stiffened plate");
  EXPECT_TRUE(f["optt"].value());
  EXPECT_TRUE(f["isth"].visible());
  EXPECT_FALSE(f["isthtb"].visible());
  EXPECT_FALSE(f["cbo"].visible());
  EXPECT_FALSE(f["fbmm"].visible());
  EXPECT_REL(R().Ax, 14400, 1e-9);  // the default welded T
  EXPECT_EQ(f["ostezpl"].text(), "372.0 mm");

  // The T-bulb: its boxes, list, series caption and "mm" shown, the T's hidden.
  f.SetOptionValue(f["opttb"], true);
  EXPECT_EQ(in().p57.StiffenerKind, 1);
  EXPECT_FALSE(f["isth"].visible());
  EXPECT_FALSE(f["i1"].visible());
  EXPECT_FALSE(f.At("mm", 2).visible());
  for (const char* shown : {"isthtb", "isttwtb", "cbo", "i7", "fbmm"})
    EXPECT_TRUE(f[shown].visible()) << shown;
  EXPECT_EQ(f["cbo"].items().front(), "TB 50x20");
  EXPECT_EQ(f["cbo"].text(), "TB 50x20");
  EXPECT_FALSE(p().Document.RecalcFailed[57]);
  // Bulb 50 x 20, A 9 cm2 under a web (600 - 20) x 10 and the plate: 900 + 5800 + 3600.
  EXPECT_REL(R().Ax, 10300, 1e-9);

  // Back to the welded T: its values unchanged.
  f.SetOptionValue(f["optt"], true);
  EXPECT_EQ(in().p57.StiffenerKind, 0);
  EXPECT_EQ(f["isth"].text(), "600.0");
  EXPECT_REL(R().Ax, 14400, 1e-9);
}

TEST_F(TBulbPlateWindow, BothEnterCycles) {
  platform::Form& f = Open(57);
  for (const char* step : {"iproj", "iident", "istb1", "istt1", "isth", "istb2", "isttw",
                           "isttf2"}) {
    EXPECT_EQ(f.focus(), &f[step]) << step;
    Enter(f, step);
  }
  EXPECT_EQ(f.focus(), &f["iproj"]);
  f.SetOptionValue(f["opttb"], true);
  f.SetFocus(f["iproj"]);
  for (const char* step : {"iproj", "iident", "istb1", "istt1", "isthtb", "isttwtb", "cbo"}) {
    EXPECT_EQ(f.focus(), &f[step]) << step;
    Enter(f, step);
  }
  EXPECT_EQ(f.focus(), &f["iproj"]);
}

TEST_F(TBulbPlateWindow, TheTBulbBoxesKeepTheirLimits) {
  platform::Form& f = Open(57);
  TypeInto(f, "isttf2", "0.01");
  ASSERT_FALSE(fake.warnings.empty());
  EXPECT_EQ(fake.warnings.back(), " tf2 >= 0.1 ");
  EXPECT_FLOAT_EQ(in().p57.tf, 0.1f);
  f.SetOptionValue(f["opttb"], true);
  TypeInto(f, "isttwtb", "0");
  EXPECT_EQ(fake.warnings.back(), " tw >= 0.1 ");
  EXPECT_FLOAT_EQ(in().p57.twtb, 0.1f);
  // A T-bulb no taller than its bulb (20) fails: the outputs go blank.
  TypeInto(f, "isthtb", "20");
  EXPECT_TRUE(p().Document.RecalcFailed[57]);
  EXPECT_EQ(f["osta"].text(), "");
  TypeInto(f, "isthtb", "600");
  EXPECT_FALSE(p().Document.RecalcFailed[57]);
}

}  // namespace
