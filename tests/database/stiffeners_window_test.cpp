// The five stiffener and rail windows: opened by their buttons (caption, size from the figure
// box, list, focus), the Enter cycles (the T-bulb's through its two boxes), the T-bulb's typed
// boxes (" h > 0 " and " tw > 0 " with the focus back and the stored value kept and shown,
// so that a unit change or a document never carries the rejected value; a small value
// accepted; "Input string mismatch " with a decimal comma), the unit labels, the lists of
// missing and long tables, the rail table read again when its window loads, the legacy files
// of types 11, 12, 19, 20 and a document of type 20.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "database_fixture.h"
#include "shell/document.h"
#include "shell/filecommands.h"
#include "shell/unitbas.h"

namespace {

const std::string kTBulbData = kFixtures + "/tbulb";

struct StiffenerWindows : ::testing::Test, DatabaseFixture {
  explicit StiffenerWindows(const std::string& data = kBundledData, char sep = '.')
      : DatabaseFixture(data, sep) {}
  void Type(platform::Form& f, const std::string& box, const std::string& text) {
    TypeInto(f, box, text);
  }
  void Enter(platform::Form& f, const std::string& box) { EXPECT_EQ(PressEnter(f, box), 0); }
};

struct TBulbWindow : StiffenerWindows {
  TBulbWindow() : StiffenerWindows(kTBulbData) {}
};
struct TBulbWindowComma : StiffenerWindows {
  TBulbWindowComma() : StiffenerWindows(kTBulbData, ',') {}
};

TEST_F(StiffenerWindows, TheFiveWindowsOpenedByTheirButtons) {
  struct Case {
    int code;
    const char* caption;
    int width, height;  // 3 x and 2.5 (T: 2.7) x the figure box, halves to the even twip
    std::size_t listed;
    const char* first;  // the new document's row of the bundled table
  };
  for (const Case& c : std::vector<Case>{{11, "L-ship", 9720, 7912, 11, "L 200x90x9x14"},
                                         {12, "Bulb Flat", 9720, 7912, 47, "BF 180x8"},
                                         {19, "T-database", 9720, 8546, 27, "T 15x15x3x3"},
                                         {20, "T-bulb", 9720, 7912, 0, ""},
                                         {24, "Rail", 10215, 8550, 6, "54E1"}}) {
    SCOPED_TRACE(c.caption);
    platform::Form& f = Open(c.code);
    EXPECT_EQ(f.caption(), c.caption);
    EXPECT_EQ(f.width(), c.width);
    EXPECT_EQ(f.height(), c.height);
    EXPECT_EQ(f["cbo"].items().size(), c.listed);
    EXPECT_EQ(f["cbo"].text(), c.first);
    EXPECT_EQ(f.focus(), &f["iproj"]);
    EXPECT_EQ(p().Document.CurrentType, c.code);
    EXPECT_EQ(f["iproj"].text(), "Project");
    EXPECT_EQ(f["iident"].text(), "Identification");
    EXPECT_EQ(f["omat"].text(), c.code == 20 ? "" : "Steel");  // no bulbs: nothing computed
  }
  // The T-bulb's outputs stay blank without a bulb table; its boxes show the stored values.
  platform::Form& tb = p().forms["p20"];
  EXPECT_TRUE(p().Document.RecalcFailed[20]);
  EXPECT_EQ(tb["isth"].text(), "450.0");
  EXPECT_EQ(tb["isttw"].text(), "12.0");
  EXPECT_EQ(tb["mm(0)"].text(), " mm");
  EXPECT_EQ(tb["osta"].text(), "");
  // The rail shows no z value, no radius of gyration, torsion constant or perimeter area.
  platform::Form& rail = p().forms["p24"];
  for (const char* none : {"ostiz", "ostsqriy", "ostix", "ostf", "ostay"})
    EXPECT_EQ(rail.Find(none), nullptr) << none;
  EXPECT_EQ(rail["lbl_sttw"].text(), "t  =");
}

TEST_F(StiffenerWindows, TheEnterCycles) {
  for (int code : {11, 12, 19, 24}) {
    platform::Form& f = Open(code);
    Enter(f, "iproj");
    EXPECT_EQ(f.focus(), &f["iident"]);
    Enter(f, "iident");
    EXPECT_EQ(f.focus(), &f["cbo"]);
    Enter(f, "cbo");
    EXPECT_EQ(f.focus(), &f["iproj"]);
  }
  platform::Form& f = Open(20);
  Enter(f, "iident");
  EXPECT_EQ(f.focus(), &f["isth"]);
  Enter(f, "isth");
  EXPECT_EQ(f.focus(), &f["isttw"]);
  Enter(f, "isttw");
  EXPECT_EQ(f.focus(), &f["cbo"]);
  // The project box of the rail turns white at the first key.
  platform::Form& rail = Open(24);
  rail.SetFocus(rail["iproj"]);
  EXPECT_EQ(rail["iproj"].backColour(), platform::RGB(0, 255, 0));
  int16_t key = 'a';
  rail["iproj"].onKeyPress(key);
  EXPECT_EQ(rail["iproj"].backColour(), platform::RGB(255, 255, 255));
}

TEST_F(TBulbWindow, TheTypedBoxesRefuseZeroAndKeepTheStoredValue) {
  platform::Form& f = Open(20);
  ASSERT_EQ(f["cbo"].items().size(), 3u);
  EXPECT_EQ(f["cbo"].items()[2], "TB 80x30");
  const std::string area = f["osta"].text();
  EXPECT_EQ(area, "6.060E+3 mm2");  // 12 x 430 + 900
  struct Case {
    const char* box;
    const char* typed;
    const char* message;
    const char* shown;
  };
  for (const Case& c : {Case{"isth", "0", " h > 0 ", "450.0"}, Case{"isth", "-3", " h > 0 ", "450.0"},
                        Case{"isttw", "0", " tw > 0 ", "12.0"},
                        Case{"isth", "abc", "Input string mismatch ", "abc"}}) {
    SCOPED_TRACE(std::string(c.box) + " " + c.typed);
    fake.warnings.clear();
    Type(f, c.box, c.typed);
    EXPECT_EQ(fake.warnings, std::vector<std::string>{c.message});
    EXPECT_EQ(f.focus(), &f[c.box]);
    EXPECT_EQ(f[c.box].text(), c.shown);
    EXPECT_EQ(f["osta"].text(), area);
  }
  EXPECT_EQ(p().Inputs.p20.h, 450.0f);
  EXPECT_EQ(p().Inputs.p20.tw, 12.0f);
  // What stands is what a unit change rescales and a document stores.
  p().Units.SecDimUnit = 1;
  unitbas::ApplyDimensionUnit(p());
  EXPECT_NEAR(p().Inputs.p20.h, 45, 1e-5);
  velmorabas::Recalculate(p());
  // The refused text stays in its box through the unit change, still to be read when it is
  // left; the other box shows its value in the new unit, with the decimals set before.
  EXPECT_EQ(f["isth"].text(), "abc");
  EXPECT_EQ(f["isttw"].text(), "1.2");
  EXPECT_EQ(f["mm(0)"].text(), " cm");
  EXPECT_EQ(f["mm(1)"].text(), " cm");
  EXPECT_EQ(f["osta"].text(), area);
  // A small positive value is accepted and recalculated: 0.001 cm is below the bulb's 20 mm,
  // so the recalculation fails and blanks the outputs.
  fake.warnings.clear();
  Type(f, "isth", "0.001");
  EXPECT_TRUE(fake.warnings.empty());
  EXPECT_NEAR(p().Inputs.p20.h, 0.001, 1e-9);
  EXPECT_TRUE(p().Document.RecalcFailed[20]);
  EXPECT_EQ(f["osta"].text(), "");
  Type(f, "isth", "20");
  Type(f, "isttw", "1");
  EXPECT_FALSE(p().Document.RecalcFailed[20]);
  EXPECT_EQ(f["osta"].text(), "2.700E+3 mm2");
  EXPECT_EQ(f["ostez"].text(), "7.7 cm");
  // Leaving a box without an edit reads nothing: the shown rounding never replaces the value.
  p().Inputs.p20.tw = 1.004f;
  velmorabas::Recalculate(p());
  EXPECT_EQ(f["isttw"].text(), "1.0");
  f.SetFocus(f["isttw"]);
  f.SetFocus(f["cbo"]);
  EXPECT_EQ(p().Inputs.p20.tw, 1.004f);
}

TEST_F(TBulbWindowComma, LettersAreAMismatchWithADecimalComma) {
  platform::Form& f = Open(20);
  Type(f, "isth", "abc");
  EXPECT_EQ(fake.warnings, std::vector<std::string>{"Input string mismatch "});
  EXPECT_EQ(f.focus(), &f["isth"]);
  EXPECT_EQ(f["isth"].text(), "abc");  // kept as typed
  EXPECT_EQ(p().Inputs.p20.h, 450.0f);
  fake.warnings.clear();
  Type(f, "isth", "200,5");
  EXPECT_TRUE(fake.warnings.empty());
  EXPECT_EQ(p().Inputs.p20.h, 200.5f);
  EXPECT_EQ(f["isth"].text(), "200,5");
}

TEST_F(StiffenerWindows, ListsOfMissingAndLongTables) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("velmora-stiff-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  {
    std::ofstream t(dir / "t.dat");
    for (int r = 0; r < 50; ++r) t << 100 + r << "," << 50 + r << ",\n5 8\n";  // split rows
    std::ofstream rail(dir / "rail.dat");
    rail << "\"A 1\",100,80,40,10,20,300,4.5\nB2,110,90,45,12,25,400,5\n";
  }
  p().Shell.DataFolder = dir.string() + "/";
  p().Units.SecDimUnit = 3;  // inches
  unitbas::ApplyDimensionUnit(p());
  p().Tables = {};  // as at the start of a run
  for (const shell::TypeRow& r : p().registry.rows())
    if (r.loadTables) r.loadTables(p());
  // No "l3.dat": an empty table gives an empty list (no "L 0x0x0x0" entries) and the
  // recalculation of the stored row fails silently.
  platform::Form& l = Open(11);
  EXPECT_TRUE(l["cbo"].items().empty());
  EXPECT_TRUE(p().Document.RecalcFailed[11]);
  EXPECT_EQ(l["osta"].text(), "");
  platform::Form& t = Open(19);
  ASSERT_EQ(t["cbo"].items().size(), 41u);  // the first 41 of 50
  EXPECT_EQ(t["cbo"].items()[40], "T 140x90x5x8 mm");
  EXPECT_EQ(p().Tables.TLastRow, 40);
  platform::Form& r = Open(24);
  ASSERT_EQ(r["cbo"].items().size(), 2u);
  EXPECT_EQ(r["cbo"].items()[0], "A 1");  // names without " mm"
  // The rail table is read again when the window loads: a shorter file offers fewer rails,
  // and a stored row beyond them fails the recalculation.
  Pick(r, 1);
  EXPECT_EQ(r["cbo"].text(), "B2");
  { std::ofstream rail(dir / "rail.dat"); rail << "C3,120,90,45,12,25,400,5\n"; }
  r.Unload();
  platform::Form& again = Open(24);
  ASSERT_EQ(again["cbo"].items().size(), 1u);
  EXPECT_EQ(again["cbo"].items()[0], "C3");
  EXPECT_TRUE(p().Document.RecalcFailed[24]);
  EXPECT_EQ(again["osta"].text(), "");
  Pick(again, 0);
  EXPECT_FALSE(p().Document.RecalcFailed[24]);
  fs::remove_all(dir);
}

TEST_F(TBulbWindow, LegacyFilesAndADocument) {
  p().Materials.Name[2] = "S355";
  struct Case {
    int code;
    const char* text;
    int16_t index;
  };
  for (const Case& c : {Case{11, "Hull\n Frame 9\n3,2,7800\n", 3}, Case{12, "Deck\nBulb\n20\n2\n7800\n", 20},
                        Case{19, "Hall\nTee\n10,2,7800\n", 10}}) {
    SCOPED_TRACE(c.code);
    ASSERT_EQ(velmorabas::ReadLegacyText(p(), c.code, c.text, "/x/a.P" + std::to_string(c.code)),
              velmorabas::FileStatus::Ok);
    EXPECT_EQ(p().Document.CurrentType, c.code);
    EXPECT_EQ(p().Document.MaterialIndex, 2);
    EXPECT_EQ(p().Materials.Density[2], 7800.0f);
  }
  EXPECT_EQ(p().Inputs.p11.Identification, " Frame 9");
  EXPECT_EQ(p().Inputs.p11.SizeIndex, 3);
  EXPECT_EQ(p().Inputs.p12.SizeIndex, 20);
  EXPECT_EQ(p().Inputs.p19.SizeIndex, 10);
  // The T-bulb's file holds h and tw in millimetres after the density; the units go back to
  // millimetres first.
  p().Units.SecDimUnit = 1;
  unitbas::ApplyDimensionUnit(p());
  ASSERT_EQ(velmorabas::ReadLegacyText(p(), 20, "Frame\nTB 2\n1,0,7850\n300\n8.5\n", "/x/b.p20"),
            velmorabas::FileStatus::Ok);
  EXPECT_EQ(p().Units.SecDimUnit, 0);
  EXPECT_EQ(p().Inputs.p20.SizeIndex, 1);
  EXPECT_EQ(p().Inputs.p20.h, 300.0f);
  EXPECT_EQ(p().Inputs.p20.tw, 8.5f);
  EXPECT_EQ(p().Document.FileName[20], "/x/b.p20");
  // A file that ends early, or a bulb row beyond the table's 11, opens nothing.
  const shell::InputBlocks before = p().Inputs;
  EXPECT_EQ(velmorabas::ReadLegacyText(p(), 20, "F\nT\n1,0,7850\n300\n", "/x/c.P20"),
            velmorabas::FileStatus::Unreadable);
  EXPECT_EQ(velmorabas::ReadLegacyText(p(), 20, "F\nT\n11,0,7850\n300\n9\n", "/x/c.P20"),
            velmorabas::FileStatus::Unreadable);
  EXPECT_EQ(p().Inputs, before);
  EXPECT_EQ(velmora::LegacyTypeOf("/x/c.p24"), 0);  // the rail has no legacy file
  EXPECT_EQ(velmora::LegacyTypeOf("/x/c.P20"), 20);

  // A document of type 20 in centimetres holds h and tw in centimetres.
  p().Units.SecDimUnit = 1;
  unitbas::ApplyDimensionUnit(p());
  p().Document.CurrentType = 20;
  const std::string text = velmorabas::DocumentText(p());
  p().Inputs.p20 = {};
  ASSERT_EQ(velmorabas::ReadDocumentText(p(), text, "/x/t.velm"), velmorabas::FileStatus::Ok);
  EXPECT_NEAR(p().Inputs.p20.h, 30, 1e-5);
  EXPECT_NEAR(p().Inputs.p20.tw, 0.85, 1e-6);
  EXPECT_EQ(p().Inputs.p20.Project, "Frame");
  platform::Form& f = Open(20);
  EXPECT_EQ(f["cbo"].text(), "TB 60x25 mm");
  EXPECT_EQ(f["isth"].text(), "30.0");
}

}  // namespace
