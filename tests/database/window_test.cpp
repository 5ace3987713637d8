// The database profile windows as form models on the bundled tables: size and frame layout,
// the stored row selected, a pick stored and recalculated, the Enter cycle and the focus
// colours, the texts stored only when their box is left and without line breaks, the figure
// click, the series memory of the British types (also when a document brings another series),
// and that a stored row or series outside the list is a failed recalculation with blank
// outputs, never a selection outside the list; the angle windows with their taller frames,
// the principal angle and distances in their units, their lists kept in millimetres.
#include <gtest/gtest.h>

#include "database_fixture.h"
#include "shell/document.h"
#include "shell/unitbas.h"

namespace {

struct Windows : ::testing::Test, DatabaseFixture {
  void Enter(platform::Form& f, const std::string& box) {
    int16_t key = 13;
    f[box].onKeyPress(key);
    EXPECT_EQ(key, 0);
  }
};

TEST_F(Windows, TheHeaWindowOpenedByItsButton) {
  platform::Form& f = Open(1);
  EXPECT_EQ(f.caption(), "HEA");
  EXPECT_EQ(f.width(), 9720);
  EXPECT_EQ(f.height(), 8862);
  EXPECT_EQ(f["fr1"].width(), 4374);
  EXPECT_EQ(f["fr1"].height(), 5317);
  EXPECT_EQ(f["fr2"].width(), 4957);
  EXPECT_EQ(f["fr2"].height(), 5317);
  EXPECT_EQ(f["fr3"].width(), 9428);
  EXPECT_EQ(f["fr1"].left(), 97);  // 97.2
  EXPECT_EQ(f["fr2"].left(), 4568);  // 4568.4
  EXPECT_EQ(f["fr3"].top(), 5317);
  EXPECT_EQ(f["fr3"].height(), 2924);  // 2924.46
  // The sketch's size (3405 x 3420) centred: (4957 - 3405) / 2, (5317 - 3420) / 2 = 948.5.
  EXPECT_EQ(f["pic2"].left(), 776);
  EXPECT_EQ(f["pic2"].top(), 948);
  EXPECT_EQ(f["figtoscale"].top(), 4368);
  EXPECT_EQ(f["cbo"].listIndex(), 0);
  EXPECT_EQ(f["cbo"].text(), "HEA100");
  EXPECT_EQ(f["sth"].text(), "96.0 mm");
  EXPECT_EQ(f["osta"].text(), "2.124E+3 mm2");
  EXPECT_EQ(f["ostg"].text(), "16.7 kg/m");
  EXPECT_EQ(f["ostf"].text(), "0.561 m2/m (Perimeter area)");
  EXPECT_EQ(f["omat"].text(), "Steel");
  EXPECT_EQ(f["iproj"].text(), "Project");
  EXPECT_EQ(f.focus(), &f["iproj"]);
  EXPECT_EQ(p().Document.CurrentType, 1);
  EXPECT_EQ(p().Document.TypeName, "HEA ");
}

TEST_F(Windows, ThePropertyUnitChangesOnlyTheOutputLabels) {
  platform::Form& f = Open(1);
  p().Units.SecPropUnit = 1;  // cm
  unitbas::ApplyPropertyUnit(p());
  velmorabas::Recalculate(p());
  EXPECT_EQ(f["osta"].text(), "2.124E+1 cm2");
  EXPECT_EQ(f["ostiy"].text(), "3.492E+2 cm4");
  EXPECT_EQ(f["sth"].text(), "96.0 mm");
  p().Units.SecDimUnit = 3;  // in
  p().Units.SecDimDecimals = 4;
  unitbas::ApplyDimensionUnit(p());
  velmorabas::Recalculate(p());
  EXPECT_EQ(f["sth"].text(), "3.7795 in");
  EXPECT_EQ(f["osta"].text(), "2.124E+1 cm2");
}

TEST_F(Windows, APickIsStoredAndRecalculated) {
  platform::Form& f = Open(1);
  Pick(f, 4);
  EXPECT_EQ(p().Inputs.p01.SizeIndex, 4);
  EXPECT_EQ(f["sth"].text(), "171.0 mm");  // HEA 180
  EXPECT_EQ(f["cbo"].text(), "HEA180");
}

TEST_F(Windows, EnterCyclesAndTheTextsAreStoredAsTyped) {
  platform::Form& f = Open(3);
  EXPECT_EQ(f["iproj"].backColour(), platform::RGB(0, 255, 0));
  Type(f, "iproj", "Bridge");
  EXPECT_EQ(p().Inputs.p03.Project, "Bridge");  // stored as it is typed
  // A text the program writes into the box is no edit: nothing is stored from it.
  f["iproj"].SetText("stale");
  Enter(f, "iproj");
  EXPECT_EQ(f.focus(), &f["iident"]);
  EXPECT_EQ(p().Inputs.p03.Project, "Bridge");
  EXPECT_EQ(f["iproj"].backColour(), platform::RGB(255, 255, 255));
  EXPECT_EQ(f["iident"].backColour(), platform::RGB(0, 255, 0));
  Type(f, "iident", "Beam 7");
  Enter(f, "iident");
  EXPECT_EQ(f.focus(), &f["cbo"]);
  EXPECT_EQ(p().Inputs.p03.Identification, "Beam 7");
  Enter(f, "cbo");
  EXPECT_EQ(f.focus(), &f["iproj"]);
}

TEST_F(Windows, TheHebProjectBoxTurnsWhiteAtTheFirstKey) {
  platform::Form& f = Open(2);
  EXPECT_EQ(f["iproj"].backColour(), platform::RGB(0, 255, 0));
  int16_t key = 'a';
  f["iproj"].onKeyPress(key);
  EXPECT_EQ(key, 'a');
  EXPECT_EQ(f["iproj"].backColour(), platform::RGB(255, 255, 255));
}

TEST_F(Windows, AProjectTextIsStoredWithoutLineBreaksAndSurvivesADocument) {
  platform::Form& f = Open(1);
  Type(f, "iproj", "Hall, \"north\"\r\n  wing");
  EXPECT_EQ(p().Inputs.p01.Project, "Hall, \"north\"  wing");
  std::string text = velmorabas::DocumentText(p());
  p().Inputs.p01.Project = "other";
  ASSERT_EQ(velmorabas::ReadDocumentText(p(), text, "/tmp/x.velm"), velmorabas::FileStatus::Ok);
  EXPECT_EQ(p().Inputs.p01.Project, "Hall, \"north\"  wing");
}

TEST_F(Windows, TheFigureClickTogglesTheModeWithoutARecalculation) {
  platform::Form& f = Open(4);
  EXPECT_EQ(p().Document.FigureNotToScale, 1);
  p().Results.Ax = -1;  // a recalculation would overwrite it
  f["pic2"].onClick();
  EXPECT_EQ(p().Document.FigureNotToScale, 0);
  f["pic2"].onClick();
  EXPECT_EQ(p().Document.FigureNotToScale, 1);
  EXPECT_EQ(p().Results.Ax, -1);
}

TEST_F(Windows, ARowTheListDoesNotOfferIsAFailedRecalculation) {
  platform::Form& f = Open(1);
  ASSERT_EQ(f["osta"].text(), "2.124E+3 mm2");
  for (int16_t index : {24, 30, -2}) {  // held but not listed; outside the table; negative
    p().Inputs.p01.SizeIndex = index;
    velmorabas::Recalculate(p());
    EXPECT_EQ(f["cbo"].listIndex(), -1) << index;
    EXPECT_EQ(f["osta"].text(), "") << index;
    EXPECT_EQ(f["ostiy"].text(), "") << index;
    EXPECT_EQ(f["ostg"].text(), "") << index;
  }
  p().Inputs.p01.SizeIndex = 2;
  velmorabas::Recalculate(p());
  EXPECT_EQ(f["cbo"].text(), "HEA140");
  EXPECT_EQ(f["osta"].text(), "3.142E+3 mm2");
}

TEST_F(Windows, UbUcUbpRememberTheRowOfEachSeries) {
  p().Inputs.p101.Series = 2;
  platform::Form& f = Open(101);
  EXPECT_TRUE(f["prof2"].value());
  EXPECT_EQ(f["cbo"].items().size(), 31u);
  Pick(f, 5);
  EXPECT_EQ(p().Inputs.p101.SizeIndexUC, 5);
  f.SetOptionValue(f["prof1"], true);  // the user's click on "UB"
  EXPECT_EQ(p().Inputs.p101.Series, 1);
  EXPECT_EQ(f["cbo"].items().size(), 81u);
  EXPECT_EQ(f["cbo"].listIndex(), 0);
  Pick(f, 9);
  EXPECT_EQ(p().Inputs.p101.SizeIndexUB, 9);
  EXPECT_EQ(p().Inputs.p101.SizeIndexUC, 5);
  EXPECT_EQ(p().Inputs.p101.SizeIndexUBP, 0);
  EXPECT_EQ(f["cbo"].text(), "UB 254x146x31");
  EXPECT_EQ(p().Document.TypeName, "UB ");
  f.SetOptionValue(f["prof2"], true);
  EXPECT_EQ(f["cbo"].listIndex(), 5);
  EXPECT_EQ(f["cbo"].text(), "UC 203x203x60");
  EXPECT_EQ(p().Document.TypeName, "UC ");
}

TEST_F(Windows, ADocumentOfAnotherSeriesRefillsTheOpenList) {
  platform::Form& f = Open(101);
  ASSERT_EQ(f["cbo"].items().size(), 81u);
  p().Inputs.p101.Series = 3;  // as a document read brings it
  p().Inputs.p101.SizeIndexUBP = 4;
  velmorabas::Recalculate(p());
  EXPECT_TRUE(f["prof3"].value());
  EXPECT_FALSE(f["prof1"].value());
  EXPECT_EQ(f["cbo"].items().size(), 17u);
  EXPECT_EQ(f["cbo"].listIndex(), 4);
  EXPECT_EQ(f["cbo"].text().rfind("UBP ", 0), 0u);
  EXPECT_EQ(p().Document.TypeName, "UBP ");
}

TEST_F(Windows, PfcChRememberTheirRowsAndShowTheSecondRadiusForChOnly) {
  platform::Form& f = Open(103);
  EXPECT_EQ(f["lr1"].text(), "r =");
  EXPECT_FALSE(f["str2"].visible());
  Pick(f, 3);
  f.SetOptionValue(f["prof2"], true);
  EXPECT_EQ(p().Inputs.p103.Series, 2);
  EXPECT_EQ(f["lr1"].text(), "r1 =");
  EXPECT_TRUE(f["lr2"].visible());
  EXPECT_TRUE(f["str2"].visible());
  EXPECT_EQ(f["cbo"].listIndex(), 0);
  EXPECT_EQ(f["str2"].text(), "6.0 mm");  // CH 76x38x7
  Pick(f, 2);
  f.SetOptionValue(f["prof1"], true);
  EXPECT_EQ(f["cbo"].listIndex(), 3);
  EXPECT_EQ(f["lr1"].text(), "r =");
  EXPECT_FALSE(f["lr2"].visible());
  EXPECT_EQ(p().Inputs.p103.SizeIndexCH, 2);
  EXPECT_EQ(p().Inputs.p103.SizeIndexPFC, 3);
}

TEST_F(Windows, ASeriesTheWindowDoesNotHaveSelectsNothingAndStoresNoPick) {
  platform::Form& f = Open(103);
  ASSERT_EQ(f["ostiy"].text().empty(), false);
  p().Inputs.p103.Series = 5;
  velmorabas::Recalculate(p());
  EXPECT_EQ(f["ostiy"].text(), "");
  shell::p103Input before = p().Inputs.p103;
  f["cbo"].onClick();
  EXPECT_EQ(p().Inputs.p103, before);
}

TEST_F(Windows, TheBritishWeightIsTheTabulatedMassWhateverTheMaterial) {
  platform::Form& f = Open(102);
  std::string weight = f["ostg"].text();
  p().Document.MaterialIndex = 1;
  velmorabas::Recalculate(p());
  EXPECT_EQ(f["ostg"].text(), weight);
  EXPECT_EQ(f["omat"].text(), "Aluminium");
}

TEST_F(Windows, ClosingAndOpeningAgainListsAnewAndShowsTheStoredChoice) {
  platform::Form& f = Open(5);
  Pick(f, 6);
  Type(f, "iproj", "Depot");
  f.Unload();
  Open(1);
  Open(5);
  EXPECT_EQ(f["cbo"].items().size(), 21u);
  EXPECT_EQ(f["cbo"].listIndex(), 6);
  EXPECT_EQ(f["iproj"].text(), "Depot");
}

// ---- Channels and angles -------------------------------------------------------------------

TEST_F(Windows, TheAngleWindowsAreTallerAndShowAlfaAndTheDistancesInTheirUnits) {
  platform::Form& f = Open(9);
  EXPECT_EQ(f.caption(), "L-equal");
  EXPECT_EQ(f.width(), 9720);
  EXPECT_EQ(f.height(), 10128);
  EXPECT_EQ(f["fr1"].height(), 6077);  // 0.6 x 10128 = 6076.8
  EXPECT_EQ(f["fr2"].height(), 6077);
  EXPECT_EQ(f["fr3"].height(), 3342);  // 3342.24
  EXPECT_EQ(f["fr3"].text(), "Output");
  EXPECT_EQ(f["fr3"].font().name, "MS Sans Serif");
  ASSERT_EQ(f["cbo"].items().size(), 62u);
  EXPECT_EQ(f["cbo"].items()[39], "L 100x100x10");
  // The worked example row in its place: e 28.2, u2 40, so u1 34.2462 and iu 38.1881.
  p().Tables.L1[39] = {0, 100, 10, 12, 1920, 28.2f, 0, 0, 40, 177, 280, 74};
  Pick(f, 39);
  EXPECT_EQ(f["ostalfa"].text(), "45.0 deg");
  EXPECT_EQ(f["sth"].text(), "100.0 mm");
  EXPECT_EQ(f["stb"].text(), "100.0 mm");
  EXPECT_EQ(f["sttw"].text(), "10.0 mm");
  // The distances take the dimension unit, the radii iu and iv the property unit.
  p().Units.SecDimUnit = 1;  // cm
  unitbas::ApplyDimensionUnit(p());
  p().Units.SecPropUnit = 1;
  unitbas::ApplyPropertyUnit(p());
  velmorabas::Recalculate(p());
  EXPECT_EQ(f["stu1"].text(), "3.4 cm");
  EXPECT_EQ(f["stey"].text(), "2.8 cm");
  EXPECT_EQ(f["ostsqriu"].text(), "3.819E+0 cm");
  EXPECT_EQ(f["ostalfa"].text(), "45.0 deg");
  // The list loaded in millimetres stays as it was.
  EXPECT_EQ(f["cbo"].items()[39], "L 100x100x10");
  // Loaded again with the unit in cm, every entry says mm, each once.
  f.Unload();
  Open(9);
  ASSERT_EQ(f["cbo"].items().size(), 62u);
  EXPECT_EQ(f["cbo"].items()[39], "L 100x100x10 mm");
}

TEST_F(Windows, TheUnequalAngleKeepsItsPanelAndPlacesItsFigureLast) {
  platform::Form& f = Open(10);
  EXPECT_EQ(f.caption(), "L-unequal");
  EXPECT_EQ(f.height(), 10128);
  EXPECT_EQ(f["fr3"].font().name, "Arial");
  ASSERT_EQ(f["cbo"].items().size(), 49u);
  EXPECT_EQ(f["cbo"].items()[0], "L 30x20x3");
  EXPECT_FALSE(f.onResize);
  EXPECT_EQ(f["lbl_ostwez"].text(), "Wez3=");
  // Figure placement in the layout record's geometry area, the box of the sketch's size:
  // (4957 - 3405) / 2, (6077 - 3420) / 2 = 1328.5.
  EXPECT_EQ(f["pic2"].left(), 776);
  EXPECT_EQ(f["pic2"].top(), 1328);
  EXPECT_FALSE(f["stv2"].text().empty());
  // A principal angle below ten degrees shows two integer digits: L 250x90x12 as the catalogue
  // gives it (h 250, b 90, t 12, r 18, A 3970, ez 95, ey 16.4, tan alfa 0.152, Iy 2560, Iz 187,
  // Iu 2620, Iv 130 cm4; u2 by hand, 16.4 cos alfa + 95 sin alfa = 30.5) in the stored row:
  // alfa = arctan 0.152 = 8.643 deg.
  p().Tables.L2[0] = {0, 250, 90, 12, 18, 3970, 95, 16.4f, 0, 0, 30.5f, 0, 0.152f, 2560, 187,
                      2620, 130};
  velmorabas::Recalculate(p());
  EXPECT_EQ(f["ostalfa"].text(), "08.6 deg");
}

TEST_F(Windows, ChannelListsAndTheirDimensionRows) {
  // The channel lists take no " mm", whatever the dimension unit.
  p().Units.SecDimUnit = 1;
  unitbas::ApplyDimensionUnit(p());
  platform::Form& upe = Open(6);
  ASSERT_EQ(upe["cbo"].items().size(), 14u);
  EXPECT_EQ(upe["cbo"].items()[0], "UPE80");
  EXPECT_EQ(upe["ste"].text(), "1.8 cm");
  p().Units.SecDimUnit = 0;
  unitbas::ApplyDimensionUnit(p());
  velmorabas::Recalculate(p());
  EXPECT_EQ(upe["cbo"].items()[0], "UPE80");
  EXPECT_EQ(upe["ste"].text(), "18.2 mm");
  EXPECT_EQ(upe["lbl_str"].text(), "r =");
  platform::Form& unp = Open(8);
  ASSERT_EQ(unp["cbo"].items().size(), 16u);
  EXPECT_EQ(unp["cbo"].items()[15], "UNP400");
  EXPECT_EQ(unp["str1"].text(), "8.0 mm");
  EXPECT_EQ(unp["str2"].text(), "4.0 mm");
  // A document of a row outside the list is a failed recalculation with blank outputs; the
  // empty row's zeros are not kept as the chosen size.
  p().Inputs.p08.SizeIndex = 17;
  velmorabas::Recalculate(p());
  EXPECT_EQ(unp["osta"].text(), "");
  EXPECT_EQ(unp["cbo"].listIndex(), -1);
  EXPECT_EQ(p().ChosenSize.h, 80.0f);
}

// ---- Documents and legacy files --------------------------------------------------------------

TEST_F(Windows, AHeaLegacyFileInEitherForm) {
  for (const char* text : {"Bridge\r\nBeam 7\r\n3\r\n0\r\n7850\r\n", "Bridge\nBeam 7\n3,0,7850\n"}) {
    p().Materials.Density[0] = 1;
    ASSERT_EQ(velmorabas::ReadLegacyText(p(), 1, text, "/d/beam.P01"), velmorabas::FileStatus::Ok);
    EXPECT_EQ(p().Inputs.p01.Project, "Bridge");
    EXPECT_EQ(p().Inputs.p01.Identification, "Beam 7");
    EXPECT_EQ(p().Inputs.p01.SizeIndex, 3);
    EXPECT_EQ(p().Document.MaterialIndex, 0);
    EXPECT_EQ(p().Materials.Density[0], 7850.0f);
    EXPECT_EQ(p().Document.FileName[1], "/d/beam.P01");
  }
}

TEST_F(Windows, LegacyFilesOfTheOtherTypesAndTheirFailures) {
  EXPECT_EQ(velmora::LegacyTypeOf("/d/old.p05"), 5);
  ASSERT_EQ(velmorabas::ReadLegacyText(p(), 5, "A\nB\n7\n1\n2700\n", "/d/old.p05"),
            velmorabas::FileStatus::Ok);
  EXPECT_EQ(p().Inputs.p05.SizeIndex, 7);
  EXPECT_EQ(p().Document.MaterialIndex, 1);
  ASSERT_EQ(velmorabas::ReadLegacyText(p(), 18, "A\nB\n2\n0\n7850\n", "/d/i.P18"),
            velmorabas::FileStatus::Ok);
  EXPECT_EQ(p().Inputs.p18.SizeIndex, 2);
  for (int code : {6, 8, 9, 10}) {
    std::string name = "/d/old.p" + std::string(code < 10 ? "0" : "") + std::to_string(code);
    ASSERT_EQ(velmora::LegacyTypeOf(name), code);
    ASSERT_EQ(velmorabas::ReadLegacyText(p(), code, "Hall\nRafter\n4,0,7850\n", name),
              velmorabas::FileStatus::Ok)
        << code;
    EXPECT_EQ(p().Document.FileName[code], name);
  }
  EXPECT_EQ(p().Inputs.p06.SizeIndex, 4);
  EXPECT_EQ(p().Inputs.p08.Project, "Hall");
  EXPECT_EQ(p().Inputs.p09.Identification, "Rafter");
  EXPECT_EQ(p().Inputs.p10.SizeIndex, 4);
  // A material index of 11 is rejected before any density changes; so is a file cut short.
  p().Materials.Density[0] = 7850;
  EXPECT_NE(velmorabas::ReadLegacyText(p(), 2, "A\nB\n3\n11\n1\n", "/d/x.P02"),
            velmorabas::FileStatus::Ok);
  EXPECT_NE(velmorabas::ReadLegacyText(p(), 2, "A\nB\n3\n0\n", "/d/x.P02"),
            velmorabas::FileStatus::Ok);
  EXPECT_EQ(p().Materials.Density[0], 7850.0f);
  // An index outside the table is refused like in a document (it could not be read back
  // from the document it would be saved in); a held row the list does not offer is kept as
  // read, and the recalculation fails on it.
  EXPECT_EQ(velmorabas::ReadLegacyText(p(), 3, "A\nB\n40\n0\n7850\n", "/d/x.P03"),
            velmorabas::FileStatus::Unreadable);
  ASSERT_EQ(velmorabas::ReadLegacyText(p(), 3, "A\nB\n25\n0\n7850\n", "/d/x.P03"),
            velmorabas::FileStatus::Ok);
  EXPECT_EQ(p().Inputs.p03.SizeIndex, 25);
  platform::Form& f = Open(3);
  EXPECT_EQ(f["cbo"].listIndex(), -1);
  EXPECT_EQ(f["osta"].text(), "");
}

TEST_F(Windows, ASeriesDocumentHoldsOnlyTheIndexOfItsSeries) {
  p().Document.CurrentType = 101;
  p().Inputs.p101 = {"P", "I", 2, 4, 6, 8};
  std::string text = velmorabas::DocumentText(p());
  EXPECT_NE(text.find("P\r\nI\r\n2\r\n6\r\n"), std::string::npos);
  p().Inputs.p101 = {"x", "y", 1, 1, 1, 1};
  ASSERT_EQ(velmorabas::ReadDocumentText(p(), text, "/d/ub.velm"), velmorabas::FileStatus::Ok);
  EXPECT_EQ(p().Inputs.p101.Series, 2);
  EXPECT_EQ(p().Inputs.p101.SizeIndexUC, 6);
  EXPECT_EQ(p().Inputs.p101.SizeIndexUB, 1);
  EXPECT_EQ(p().Inputs.p101.SizeIndexUBP, 1);
}

}  // namespace
