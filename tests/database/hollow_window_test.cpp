// The six hollow-section windows on the bundled tables: caption, size, list, forming caption,
// the dimension rows of each shape and the one-axis labels of the square and circular windows;
// the units of the labels; the list's " mm" fixed when it is filled; a zero row or a row the
// list does not offer is a failed recalculation with blank outputs; the oval figure always its
// sketch; the cold-formed corner-radius hint; the legacy files of types 13 to 17 and the
// documents of the family.
#include <gtest/gtest.h>

#include "database/sizetable.h"

#include <algorithm>

#include "database_fixture.h"
#include "shell/document.h"
#include "shell/filecommands.h"
#include "shell/unitbas.h"

namespace {

struct HollowWindows : ::testing::Test, DatabaseFixture {
  template <class Row>
  static void Put(Row& row, std::initializer_list<float> values) {
    row.fill(0);
    int c = 1;
    for (float v : values) row[c++] = v;
  }
};

TEST_F(HollowWindows, TheSixWindowsOpenedByTheirButtons) {
  struct Case {
    int code;
    const char* caption;
    int width, height;   // 3 x and 2.5 x the figure box (7912.5 rounds to the even 7912)
    std::size_t listed;
    const char* first;   // row 0 of the bundled table
    const char* forming;  // nullptr: no forming caption
    std::vector<const char*> dimensions;
    bool bothAxes;
  };
  const std::vector<const char*> box = {"sth", "stb", "sttw", "str"};
  for (const Case& c : std::vector<Case>{
           {13, "RHS - Square - Hot Formed", 9720, 7912, 101, "RHS 40x40x3.6", "Hot Formed", box, false},
           // 96 sizes in the 105 records: the list offers only the rows that hold a size.
           {14, "CFRSH - Square - Cold formed", 9720, 7912, 96, "CFRHS 25x25x2", "Cold Formed", box, false},
           {15, "RHS - Rectangular - Hot Formed", 9720, 7912, 158, "RHS 50x30x3.2", "Hot Formed", box, true},
           {16, "CFRHS - Rectangular - Cold formed", 9720, 7912, 119, "CFRHS 50x30x3", "Cold Formed", box, true},
           {17, "CHS - Hot Formed", 9720, 7912, 82, "CHS 48.3x3.2", nullptr, {"std", "sttw"}, false},
           {151, "Oval", 10215, 8550, 11, "Oval 300x150x8", nullptr, {"sth", "stb", "sttw"}, true}}) {
    platform::Form& f = Open(c.code);
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(f.caption(), c.caption);
    EXPECT_EQ(f.width(), c.width);
    EXPECT_EQ(f.height(), c.height);
    EXPECT_EQ(f["cbo"].items().size(), c.listed);
    EXPECT_EQ(f["cbo"].listIndex(), 0);
    EXPECT_EQ(f["cbo"].text(), c.first);
    EXPECT_EQ(f.focus(), &f["iproj"]);
    EXPECT_EQ(p().Document.CurrentType, c.code);
    if (c.forming)
      EXPECT_EQ(f["lbl_forming"].text(), c.forming);
    else
      EXPECT_EQ(f.Find("lbl_forming"), nullptr);
    for (const char* d : {"sth", "stb", "sttw", "str", "std"}) {
      bool has = std::find(c.dimensions.begin(), c.dimensions.end(), std::string(d)) !=
                 c.dimensions.end();
      EXPECT_EQ(f.Find(d) != nullptr, has) << d;
      if (has) {
        EXPECT_NE(f[d].text(), "") << d;
      }
    }
    for (const char* z : {"ostaz", "ostiz", "ostwez", "ostwpz", "ostsqriz"})
      EXPECT_EQ(f.Find(z) != nullptr, c.bothAxes) << z;
    EXPECT_EQ(f.Find("ostiw"), nullptr);
    EXPECT_EQ(f["lbl_ostiy"].text(), c.bothAxes ? "Iy =" : "Iy = Iz =");
    EXPECT_EQ(f["lbl_ostwpy"].text(), c.bothAxes ? "Wpy =" : "Wpy = Wpz =");
    EXPECT_EQ(f["omat"].text(), "Steel");
  }
}

TEST_F(HollowWindows, TheSquareShowsItsSideTwiceAndTheYValuesForBothAxes) {
  platform::Form& f = Open(13);
  Pick(f, 3);  // RHS 40x40x6.3
  EXPECT_EQ(p().Inputs.p13.SizeIndex, 3);
  EXPECT_EQ(f["sth"].text(), "40.0 mm");
  EXPECT_EQ(f["stb"].text(), "40.0 mm");
  EXPECT_EQ(f["str"].text(), "9.5 mm");        // 1.5 x 6.3 = 9.45
  EXPECT_EQ(f["ostay"].text(), "3.452E+2 mm2");  // 2 x 6.3 x (40 - 12.6) = 345.24
  // 160 - 75.6 + 2 x 3.141593 x 9.45 = 143.777 mm2/mm
  EXPECT_EQ(f["ostf"].text(), "0.144 m2/m (Perimeter area)");
  platform::Form& chs = Open(17);
  EXPECT_EQ(chs["std"].text(), "48.3 mm");
  EXPECT_EQ(chs["sttw"].text(), "3.2 mm");
}

TEST_F(HollowWindows, LabelsInTheChosenUnits) {
  // EHS 400x200x10 as published: h 400, b 200, t 10, A 91.1 cm2, Iy 14300 cm4 (iy =
  // sqrt(14300 / 91.1) = 12.529 cm), Wey 717 cm3, 0.969 m2/m; a density of 2468 kg/m3 weighs
  // 2468 x 0.00911 = 22.48 kg/m.
  Put(p().Tables.Oval[0], {400, 200, 10, 0, 91.1f, 14300, 4830, 717, 483, 1000, 615, 14500, 0,
                           0.969f});
  p().Materials.Density[0] = 2468;
  platform::Form& f = Open(151);
  EXPECT_EQ(f["sth"].text(), "400.0 mm");
  EXPECT_EQ(f["osta"].text(), "9.110E+3 mm2");
  EXPECT_EQ(f["ostg"].text(), "22.5 kg/m");
  EXPECT_EQ(f["ostf"].text(), "0.969 m2/m (Perimeter area)");
  p().Units.SecDimUnit = 1;  // cm, one decimal
  unitbas::ApplyDimensionUnit(p());
  velmorabas::Recalculate(p());
  EXPECT_EQ(f["sth"].text(), "40.0 cm");
  EXPECT_EQ(f["sttw"].text(), "1.0 cm");
  EXPECT_EQ(f["osta"].text(), "9.110E+3 mm2");
  p().Units.SecPropUnit = 1;  // cm, three decimals
  unitbas::ApplyPropertyUnit(p());
  velmorabas::Recalculate(p());
  EXPECT_EQ(f["osta"].text(), "9.110E+1 cm2");
  EXPECT_EQ(f["ostsqriy"].text(), "1.253E+1 cm");
  EXPECT_EQ(f["ostiy"].text(), "1.430E+4 cm4");
  EXPECT_EQ(f["ostwey"].text(), "7.170E+2 cm3");
  EXPECT_EQ(f["sth"].text(), "40.0 cm");
}

TEST_F(HollowWindows, TheListSaysMmWhenFilledInAnotherUnitAndKeepsItsEntries) {
  p().Units.SecDimUnit = 1;
  unitbas::ApplyDimensionUnit(p());
  platform::Form& f = Open(13);
  EXPECT_EQ(f["cbo"].items()[0], "RHS 40x40x3.6 mm");
  EXPECT_EQ(f["cbo"].items()[100], "RHS 300x300x17.5 mm");
  p().Units.SecDimUnit = 0;
  unitbas::ApplyDimensionUnit(p());
  velmorabas::Recalculate(p());
  EXPECT_EQ(f["cbo"].items()[0], "RHS 40x40x3.6 mm");
  // A window loaded again fills its list again.
  f.Unload();
  f.Load();
  EXPECT_EQ(f["cbo"].items()[0], "RHS 40x40x3.6");
}

TEST_F(HollowWindows, AZeroRowOrARowTheListDoesNotOfferBlanksTheOutputs) {
  // Cold formed squares: rows 96 to 104 are zeros, and the list offers no entry for them (no
  // "CFRHS 0x0x0"); a document naming one of them fails its recalculation. Hot formed
  // rectangles: row 158 is loaded but not listed (a document can bring it).
  platform::Form& cf = Open(14);
  ASSERT_EQ(cf["cbo"].items().size(), 96u);
  EXPECT_EQ(cf["cbo"].items().back(), "CFRHS " + sizetable::Number(p(), p().Tables.CFSHS[95][1]) + "x" +
                                          sizetable::Number(p(), p().Tables.CFSHS[95][1]) + "x" +
                                          sizetable::Number(p(), p().Tables.CFSHS[95][3]));
  for (const std::string& e : cf["cbo"].items()) EXPECT_EQ(e.find("x0x0"), std::string::npos) << e;
  p().Inputs.p14.SizeIndex = 100;
  velmorabas::Recalculate(p());
  EXPECT_EQ(cf["osta"].text(), "");
  EXPECT_EQ(cf["sth"].text(), "");
  EXPECT_EQ(cf["cbo"].listIndex(), -1);
  EXPECT_TRUE(p().Document.RecalcFailed[14]);
  Pick(cf, 0);
  EXPECT_EQ(cf["osta"].text().empty(), false);

  platform::Form& f = Open(15);
  ASSERT_NE(p().Tables.RHS[158][1], 0.0f);
  p().Inputs.p15.SizeIndex = 158;
  velmorabas::Recalculate(p());
  EXPECT_EQ(f["osta"].text(), "");
  EXPECT_EQ(f["ostwpz"].text(), "");
  EXPECT_EQ(f["cbo"].listIndex(), -1);
  EXPECT_TRUE(p().Document.RecalcFailed[15]);
}

TEST_F(HollowWindows, TheOvalFigureStaysItsSketchWhileTheClickTogglesTheMode) {
  platform::Form& f = Open(151);
  EXPECT_EQ(p().Document.FigureNotToScale, 1);
  f["pic2"].onClick();
  EXPECT_EQ(p().Document.FigureNotToScale, 0);
  EXPECT_EQ(f["figtoscale"].text(), "Figure not to Scale");
  platform::Form& chs = Open(17);
  EXPECT_EQ(chs["figtoscale"].text(), "Figure to Scale");
  f["pic2"].onClick();
  EXPECT_EQ(p().Document.FigureNotToScale, 1);
}

TEST_F(HollowWindows, TheColdFormedRadiusHintHangsUnderThePointer) {
  for (int code : {14, 16}) {
    platform::Form& f = Open(code);
    platform::Control& tip = f["tooltip"];
    EXPECT_FALSE(tip.visible());
    EXPECT_EQ(tip.width(), 1635);
    EXPECT_EQ(tip.backColour(), platform::RGB(255, 255, 192));
    const platform::Control& r = f["str"];
    f["str"].onMouseMove(0, 0, 100, 60);
    EXPECT_TRUE(tip.visible());
    EXPECT_EQ(fake.mousePointer, platform::MousePointer::UpArrow);
    EXPECT_EQ(tip.text(), " r = 2*t ; t<=6 \n r = 2.5*t ; 6<t<=10 \n r = 3*t ; t>10 \n");
    // left: str's left + 100 + 10 - 1635 / 2; top: str's top + 60 + its height + 15. The
    // wide size list ("CFRHS 180x180x12.5 mm") puts the rows 560 further right.
    ASSERT_EQ(r.left(), 3080);
    EXPECT_EQ(tip.left(), 2372);  // 3080 + 110 - 817.5 = 2372.5, rounded to the even 2372
    EXPECT_EQ(tip.top(), r.top() + 60 + r.height() + 15);
    f["pic1"].onMouseMove(0, 0, 10, 10);
    EXPECT_FALSE(tip.visible());
    EXPECT_EQ(fake.mousePointer, platform::MousePointer::Default);
    // The panel keeps its twips; the project boxes are 0.97 of its width.
    f["pic1"].onPaint();
    EXPECT_EQ(f["iproj"].width(), platform::ToInt16(0.97 * f["pic1"].width()));
  }
  // The hot-formed windows state their rule in the platform's own hint instead.
  for (int code : {13, 15}) {
    platform::Form& f = Open(code);
    EXPECT_EQ(f.Find("tooltip"), nullptr);
    EXPECT_EQ(f["str"].toolTip, " r = 1.5*t ");
  }
}

TEST_F(HollowWindows, LegacyFilesOfTheFiveFormedTypes) {
  // Size index 5, material index 2, density 7800: the sixth size, the third material.
  p().Materials.Name[2] = "S355";
  p().Units.SecDimUnit = 1;
  unitbas::ApplyDimensionUnit(p());
  ASSERT_EQ(velmorabas::ReadLegacyText(p(), 13, "Bridge, north\n Girder 7\n5,2,7800\n", "/x/a.P13"),
            velmorabas::FileStatus::Ok);
  EXPECT_EQ(p().Units.SecDimUnit, 0);
  EXPECT_EQ(p().Inputs.p13.Project, "Bridge, north");
  EXPECT_EQ(p().Inputs.p13.Identification, " Girder 7");
  EXPECT_EQ(p().Inputs.p13.SizeIndex, 5);
  EXPECT_EQ(p().Document.MaterialIndex, 2);
  EXPECT_EQ(p().Materials.Density[2], 7800.0f);
  EXPECT_EQ(p().Document.FileName[13], "/x/a.P13");
  platform::Form& f = Open(13);
  EXPECT_EQ(f["cbo"].text(), "RHS 50x50x4");
  EXPECT_EQ(f["omat"].text(), "S355");
  EXPECT_EQ(f["ostg"].text(),
            unitbas::WeightText(p(), 7800 * p().Results.Ax * 1e-6, unitbas::Basis::Millimetres));
  // A material index outside the list fails the open and keeps what was there.
  EXPECT_EQ(velmorabas::ReadLegacyText(p(), 17, "P\nI\n3,11,7000\n", "/x/b.p17"),
            velmorabas::FileStatus::Unreadable);
  EXPECT_EQ(p().Inputs.p17.Project, "Project");
  EXPECT_EQ(p().Document.MaterialIndex, 2);
  // Either case of the ending chooses the type; no ending chooses the oval.
  EXPECT_EQ(velmora::LegacyTypeOf("/x/c.P16"), 16);
  EXPECT_EQ(velmora::LegacyTypeOf("/x/c.p16"), 16);
  EXPECT_EQ(velmora::LegacyTypeOf("/x/c.p14"), 14);
  EXPECT_EQ(velmora::LegacyTypeOf("/x/c.p151"), 0);
  EXPECT_EQ(velmora::LegacyTypeOf("/x/c.p15"), 15);
}

TEST_F(HollowWindows, DocumentsOfTheFamily) {
  p().Document.CurrentType = 151;
  p().Inputs.p151 = {" Hall, east", "Ring 3,  top", 7};
  std::string text = velmorabas::DocumentText(p());
  p().Inputs.p151 = {};
  ASSERT_EQ(velmorabas::ReadDocumentText(p(), text, "/x/o.velm"), velmorabas::FileStatus::Ok);
  EXPECT_EQ(p().Inputs.p151.Project, " Hall, east");
  EXPECT_EQ(p().Inputs.p151.Identification, "Ring 3,  top");
  EXPECT_EQ(p().Inputs.p151.SizeIndex, 7);
  EXPECT_EQ(p().Document.CurrentType, 151);
  velmora::ShowProfileWindow(p());
  velmorabas::Recalculate(p());
  platform::Form& f = p().forms["p151"];
  EXPECT_TRUE(f.visible());
  EXPECT_EQ(f["cbo"].listIndex(), 7);
  EXPECT_EQ(f["iproj"].text(), " Hall, east");

  // A type-14 document fills the type-14 block only.
  p().Document.CurrentType = 14;
  p().Inputs.p14.SizeIndex = 9;
  text = velmorabas::DocumentText(p());
  const shell::InputBlocks before = p().Inputs;
  p().Inputs.p14.SizeIndex = 0;
  ASSERT_EQ(velmorabas::ReadDocumentText(p(), text, "/x/s.velm"), velmorabas::FileStatus::Ok);
  EXPECT_EQ(p().Inputs, before);
}

}  // namespace
