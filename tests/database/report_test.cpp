// The I-shape report body and the British channel body on an A4 sheet with the fixed Arial
// metrics: the designation ("HEA 100": the report's type name with its blank, then the
// nominal size), the material, the profile data in the dimension unit, the output block from
// 15 lines below the body's first line; no r row for the text-table I, whose designation
// stays in millimetres with " mm" for another unit; the British designation of the series
// stored; the channel layouts of UPE, UNP, PFC and CH; the angle bodies with their own output
// block (alfa on the weight row, the u and v rows, "Wez3" of the unequal legs), also for the
// old angle series.
#include <gtest/gtest.h>

#include "database/p01bas.h"
#include "database/p101bas.h"
#include "database/p102bas.h"
#include "database/p103bas.h"
#include "database/p18bas.h"
#include "database/p06bas.h"
#include "database/p08bas.h"
#include "database/p09bas.h"
#include "database/p10bas.h"
#include "bundled_data.h"
#include "report_fixture.h"
#include "shell/filecommands.h"
#include "shell/matwindow.h"
#include "shell/unitbas.h"

namespace {


struct Reports : ::testing::Test, ReportFixture {
  Reports() {
    // The bundled tables, as the program loads them at start-up.
    p().Shell.DataFolder = kBundledData + "/";
    for (const shell::TypeRow& r : p().registry.rows())
      if (r.loadTables) r.loadTables(p());
  }
  double DimLine(int k) const { return 14 + k * kTextLine; }
};

TEST_F(Reports, HeaHundredWithTheDefaultUnits) {
  const auto texts = TextsOf(PrintType(1));
  ExpectTexts(texts, {{"Profile Type: ", kLeft, 11}, {"HEA 100", kTab3, 11, true},
                      {"Material: ", kLeft, 12}, {"Steel", kTab3, 12, true},
                      {"Profile data:", kLeft, 14}});
  const char* names[] = {"h", "b", "tw", "tf", "r"};
  const char* values[] = {"96.0 mm", "100.0 mm", "5.0 mm", "8.0 mm", "12.0 mm"};
  for (int k = 0; k < 5; ++k)
    ExpectTexts(texts, {{names[k], kTab1, DimLine(k)}, {"=", kTab2, DimLine(k)},
                        {values[k], kTab3, DimLine(k), true}});
  // OUTPUT 15 lines below the body's first line (11), the rows of the full block.
  ExpectTexts(texts, {{"OUTPUT:", kLeft, 26}, {"16.7 kg/m", kTab6, 28, true},
                      {"0.561 m2/m", kTab6, 29, true}, {"Area:", kLeft, 31},
                      {"Ax", kTab4, 31}, {"2.124E+3 mm2", kTab6, 31, true},
                      {"Ay", kTab7, 31}, {"1.600E+3 mm2", kTab9, 31, true},
                      {"3.492E+6 mm4", kTab6, 34, true}, {"Wpy", kTab4, 39},
                      {"8.301E+4 mm3", kTab6, 39, true},
                      {"St Venant Torsional Constant:", kLeft, 41},
                      {"Warping constant:", kLeft, 43},
                      // the catalogue's Iw of HEA 100, 2475 cm6
                      {"2.475E+9 mm6", kTab6, 43, true}});
  EXPECT_EQ(p().PrintLayout.BodyTop, 11);
  EXPECT_EQ(p().PrintLayout.Y, 11 + 32);
}

TEST_F(Reports, TextTableIInCentimetresKeepsItsDesignationInMillimetres) {
  p().Shell.DataFolder = kBundledData + "/";
  p18bas::LoadTable(p());
  p().Units.SecDimUnit = 1;
  unitbas::ApplyDimensionUnit(p());
  const auto texts = TextsOf(PrintType(18));
  ExpectTexts(texts, {{"I 80x46x3.8x5.2 mm", kTab3, 11, true}, {"8.0 cm", kTab3, DimLine(0), true},
                      {"0.5 cm", kTab3, DimLine(3), true}});
  EXPECT_FALSE(HasText(texts, "r"));
  ExpectTexts(texts, {{"OUTPUT:", kLeft, 26}});
}

TEST_F(Reports, TheBritishDesignationFollowsTheStoredSeries) {
  p().Inputs.p101.Series = 2;
  p().Inputs.p101.SizeIndexUC = 3;
  p().Inputs.p101.SizeIndexUB = 4;
  const auto texts = TextsOf(PrintType(101));
  ExpectTexts(texts, {{"UC 203x203x46", kTab3, 11, true}});
  EXPECT_FALSE(HasText(texts, "UB 203x133x25"));
  const auto joist = TextsOf(PrintType(102));
  ExpectTexts(joist, {{"J 76x76x13", kTab3, 11, true}, {"r", kTab1, DimLine(4)}});
}

TEST_F(Reports, TheBritishTabulatedMassSurvivesTheMaterialWindow) {
  // UB 127x76x13 weighs 13.0 kg/m as tabulated; a density accepted in the Material window
  // (Aluminium, 2700 kg/m3: 2700 x 16.5 cm2 would be 4.5 kg/m) changes neither the window
  // nor the report printed straight after.
  p().Materials.LastIndex = 1;
  p().Materials.Name[1] = "Aluminium";
  p().Materials.Density[1] = 2700;
  p().Document.CurrentType = 101;
  velmora::ShowProfileWindow(p());
  velmorabas::Recalculate(p());
  velmora::ShowMaterialWindow(p());
  platform::Form& mat = p().forms["mat"];
  mat["cbomat"].SetListIndex(1);
  mat["cbomat"].onClick();
  mat["imat"].SetText("2650");
  mat["imat"].onChange();
  mat["Command1"].onClick();
  EXPECT_EQ(p().forms["p101"]["ostg"].text(), "13.0 kg/m");
  const auto texts = TextsOf(PrintCurrent());
  ExpectTexts(texts, {{"UB 127x76x13", kTab3, 11, true}, {"Aluminium", kTab3, 12, true},
                      {"13.0 kg/m", kTab6, 28, true}});
}

TEST_F(Reports, BritishChannelsPrintTheChannelRowsAndTheFullBlock) {
  const auto pfc = TextsOf(PrintType(103));
  ExpectTexts(pfc, {{"PFC 100x50x10", kTab3, 11, true}, {"r", kTab1, DimLine(4)},
                    {"et", kTab1, DimLine(5)}, {"es", kTab1, DimLine(6)},
                    {"OUTPUT:", kLeft, 26}, {"Iz", kTab7, 34}});
  p().Inputs.p103.Series = 2;
  const auto ch = TextsOf(PrintType(103));
  ExpectTexts(ch, {{"CH 76x38x7", kTab3, 11, true}, {"r1", kTab1, DimLine(4)},
                   {"12.0 mm", kTab3, DimLine(4), true},  // the root radius of CH 76x38x7
                   {"r2", kTab1, DimLine(5)}, {"6.0 mm", kTab3, DimLine(5), true},
                   {"es", kTab1, DimLine(7)}, {"OUTPUT:", kLeft, 26}});
}

TEST_F(Reports, OldSeriesPrintThroughTheBodyWithoutTheirPlasticModuli) {
  p().Document.CurrentType = 1;
  velmorabas::Recalculate(p());
  platform::Canvas page(kSheetWidth, kSheetHeight);
  page.SetMetrics(&platform::DefaultMetrics());
  page.Scale(0, 0, 111, 67);  // the page grid of the sheet
  p().PrintLayout.Y = 11;
  p().PrintLayout.Left = p().PrintLayout.Tab0 = kLeft;
  p01bas::PrintIBody(p(), page, "INP-old 80", true, /*withPlastic=*/false);
  EXPECT_EQ(p().PrintLayout.Y, 11 + 31);
  const auto texts = TextsOf(page.list());
  EXPECT_FALSE(HasText(texts, "Wpy"));
  ExpectTexts(texts, {{"Section modulus:", kLeft, 38}, {"St Venant Torsional Constant:", kLeft, 40},
                      {"Warping constant:", kLeft, 42}});
}

TEST_F(Reports, UpeAndUnpPrintTheirHeightAfterTheTypeNameAndTheFullBlock) {
  const auto upe = TextsOf(PrintType(6));
  // The list says UPE80; the report's type name brings its blank.
  ExpectTexts(upe, {{"UPE 80", kTab3, 11, true}, {"h", kTab1, DimLine(0)},
                    {"80.0 mm", kTab3, DimLine(0), true}, {"r", kTab1, DimLine(4)},
                    {"et", kTab1, DimLine(5)}, {"es", kTab1, DimLine(6)},
                    {"OUTPUT:", kLeft, 26}, {"Warping constant:", kLeft, 43}});
  EXPECT_FALSE(HasText(upe, "UPE80"));
  // The bodies alone end on their last row: BodyTop + 9 and + 10.
  for (int code : {6, 8}) {
    p().Document.CurrentType = static_cast<int16_t>(code);
    velmorabas::Recalculate(p());
    platform::Canvas page(kSheetWidth, kSheetHeight);
    page.SetMetrics(&platform::DefaultMetrics());
    page.Scale(0, 0, 111, 67);
    p().PrintLayout.Y = 11;
    if (code == 6)
      p06bas::PrintBody(p(), page);
    else
      p08bas::PrintBody(p(), page);
    EXPECT_EQ(p().PrintLayout.BodyTop, 11);
    EXPECT_EQ(p().PrintLayout.Y, code == 6 ? 20 : 21);
  }
  const auto unp = TextsOf(PrintType(8));
  // UNP 80: r1 8, r2 4.
  ExpectTexts(unp, {{"UNP 80", kTab3, 11, true}, {"r1", kTab1, DimLine(4)},
                    {"8.0 mm", kTab3, DimLine(4), true}, {"r2", kTab1, DimLine(5)},
                    {"4.0 mm", kTab3, DimLine(5), true}, {"es", kTab1, DimLine(7)},
                    {"OUTPUT:", kLeft, 26}, {"Wpz", kTab7, 39}});
}

struct AngleReports : Reports {
  AngleReports() {
    // The worked example row in place of L 100x100x10: A 1920, e 28.2, Iy 177 cm4.
    auto& row = p().Tables.L1[39];
    row = {0, 100, 10, 12, 1920, 28.2f, 0, 0, 40, 177, 280, 74};
    p().Inputs.p09.SizeIndex = 39;
    p().Inputs.p10.SizeIndex = 42;  // L 200x100x10
  }
};

TEST_F(AngleReports, EqualAngleBodyAndItsOutputBlock) {
  const auto texts = TextsOf(PrintType(9));
  ExpectTexts(texts, {{"Profile Type: ", kLeft, 11}, {"L 100x100x10", kTab3, 11, true},
                      {"Steel", kTab3, 12, true}, {"Profile data:", kLeft, 14}});
  const char* names[] = {"h", "b", "t", "r", "ey", "ez", "u1", "u2", "v1"};
  const char* values[] = {"100.0 mm", "100.0 mm", "10.0 mm", "12.0 mm", "28.2 mm",
                          "28.2 mm",  "34.2 mm",  "40.0 mm", "67.2 mm"};
  for (int k = 0; k < 9; ++k)
    ExpectTexts(texts, {{names[k], kTab1, DimLine(k)}, {values[k], kTab3, DimLine(k), true}});
  EXPECT_FALSE(HasText(texts, "v2"));
  const double follow = 34 + kTextLine;  // the Iu row stands where the Iy row's line end left it
  ExpectTexts(texts, {{"OUTPUT:", kLeft, 26}, {"Weight: ", kLeft, 28},
                      {"15.1 kg/m", kTab6, 28, true}, {"alfa", kTab7, 28}, {"=", kTab8, 28},
                      {"45.0 deg", kTab9, 28, true}, {"Perimeter area: ", kLeft, 29},
                      {"0.395 m2/m", kTab6, 29, true}, {"Area:", kLeft, 31},
                      {"1.920E+3 mm2", kTab6, 31, true}, {"9.500E+2 mm2", kTab9, 31, true},
                      {"Az", kTab4, 32}, {"Moment of Inertia:", kLeft, 34},
                      {"1.770E+6 mm4", kTab6, 34, true}, {"Iu", kTab4, follow},
                      {"2.800E+6 mm4", kTab6, follow, true}, {"Iv", kTab7, follow},
                      {"Radius of gyration:", kLeft, 37}, {"iu", kTab4, 38},
                      {"Section modulus:", kLeft, 40}, {"Wey1", kTab4, 40}, {"Wey2", kTab7, 40},
                      {"Weu1", kTab4, 41}, {"Wev1", kTab7, 41}, {"Wev2", kTab4, 42},
                      {"St Venant Torsional Constant:", kLeft, 44},
                      {"6.333E+4 mm4", kTab6, 44, true}});
  EXPECT_FALSE(HasText(texts, "Wpy"));
  EXPECT_FALSE(HasText(texts, "Warping constant:"));
  EXPECT_EQ(p().PrintLayout.BodyTop, 11);
  EXPECT_EQ(p().PrintLayout.Y, 11 + 33);
}

TEST_F(AngleReports, AnotherUnitKeepsTheDesignationInMillimetresWithItsUnit) {
  p().Units.SecDimUnit = 1;  // cm, one decimal
  unitbas::ApplyDimensionUnit(p());
  p().Units.SecPropUnit = 1;  // cm, three decimals
  unitbas::ApplyPropertyUnit(p());
  const auto texts = TextsOf(PrintType(9));
  ExpectTexts(texts, {{"L 100x100x10 mm", kTab3, 11, true}, {"10.0 cm", kTab3, DimLine(0), true},
                      {"2.8 cm", kTab3, DimLine(4), true}, {"1.770E+2 cm4", kTab6, 34, true},
                      {"1.920E+1 cm2", kTab6, 31, true}, {"3.036E+0 cm", kTab6, 37, true}});
}

TEST_F(AngleReports, UnequalAngleBodyHasV2AndItsOwnModuli) {
  const auto texts = TextsOf(PrintType(10));
  ExpectTexts(texts, {{"L 200x100x10", kTab3, 11, true}, {"v1", kTab1, DimLine(8)},
                      {"v2", kTab1, DimLine(9)}, {"OUTPUT:", kLeft, 26},
                      {"Wey1", kTab4, 40}, {"Wez3", kTab7, 40}, {"Weu1", kTab4, 41},
                      {"Wev1", kTab7, 41}, {"Weu2", kTab4, 42}, {"Wev2", kTab7, 42},
                      {"St Venant Torsional Constant:", kLeft, 44}});
  EXPECT_FALSE(HasText(texts, "Wey2"));
  EXPECT_EQ(p().PrintLayout.Y, 11 + 33);
}

TEST_F(AngleReports, APrincipalAngleBelowTenDegreesPrintsOneIntegerDigit) {
  // L 250x90x12 as the catalogue gives it (h 250, b 90, t 12, r 18, A 3970, ez 95, ey 16.4,
  // tan alfa 0.152, Iy 2560, Iz 187, Iu 2620, Iv 130 cm4; u2 by hand, 16.4 cos alfa + 95 sin
  // alfa = 30.5 mm): alfa = arctan 0.152 = 8.643 deg, and the end of the leg h lies beyond the v
  // axis, u1 = 6 cos alfa + 250 sin alfa - 30.5 = 13.0 mm.
  auto& row = p().Tables.L2[0];
  row = {0, 250, 90, 12, 18, 3970, 95, 16.4f, 0, 0, 30.5f, 0, 0.152f, 2560, 187, 2620, 130};
  p().Inputs.p10.SizeIndex = 0;
  const auto texts = TextsOf(PrintType(10));
  ExpectTexts(texts, {{"8.6 deg", kTab9, 28, true}});
}

TEST_F(AngleReports, TheOldAnglesPrintThroughTheSameBodiesFromTheirOwnTables) {
  PrintType(9);  // the shared records of an angle
  p().Tables.L1Old[3] = {0, 120, 11, 13, 0, 0, 0, 0, 0, 0};
  p().Tables.L2Old[5] = {0, 150, 75, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  p().Inputs.p86.SizeIndex = 3;
  p().Inputs.p87.SizeIndex = 5;
  p().Document.TypeName = "L-old ";
  for (int code : {86, 87}) {
    p().Document.CurrentType = static_cast<int16_t>(code);
    platform::Canvas page(kSheetWidth, kSheetHeight);
    page.SetMetrics(&platform::DefaultMetrics());
    page.Scale(0, 0, 111, 67);
    p().PrintLayout.Y = 11;
    p().PrintLayout.Left = p().PrintLayout.Tab0 = kLeft;
    if (code == 86)
      p09bas::PrintBody(p(), page);
    else
      p10bas::PrintBody(p(), page);
    const auto texts = TextsOf(page.list());
    EXPECT_TRUE(HasText(texts, code == 86 ? "L-old 120x120x11" : "L-old 150x75x9")) << code;
    EXPECT_EQ(p().PrintLayout.Y, 11 + 33);
  }
}

}  // namespace
