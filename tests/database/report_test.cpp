// The I-shape report body and the British channel body on an A4 sheet with the fixed Arial
// metrics: the designation ("HEA 100": the report's type name with its blank, then the
// nominal size), the material, the profile data in the dimension unit, the output block from
// 15 lines below the body's first line; no r row for the text-table I, whose designation
// stays in millimetres with " mm" for another unit; the British designation of the series
// stored; the channel layouts of PFC and CH.
#include <gtest/gtest.h>

#include "database/p01bas.h"
#include "database/p101bas.h"
#include "database/p102bas.h"
#include "database/p103bas.h"
#include "database/p18bas.h"
#include "report_fixture.h"
#include "shell/unitbas.h"

namespace {

const std::string kBundledData = VELMORA_DATA_FOLDER;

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
                      // the table's thin-walled Iw: tf b^3 (h - tf)^2 / 24 = 2.581e9 mm6
                      {"2.581E+9 mm6", kTab6, 43, true}});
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

}  // namespace
