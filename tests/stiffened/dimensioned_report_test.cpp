// The report bodies of the plates with a stiffener given by its dimensions: the type, the
// material, the plate group and the stiffener group with their values as held, right at
// Tab3; the rows that only some variants print (53's a, 62's a of 0, 60's h twice); the
// shared output block 15 lines below the body's first line; no print after a failed
// recalculation.
#include <gtest/gtest.h>

#include "report_fixture.h"
#include "shell/unitbas.h"

namespace {

// Each test prints one type on the fixture's fake printer and looks the texts up by wording and
// position.
struct Report : ::testing::Test, ReportFixture {};

// The rows of a group after its first line, one text height each.
double Follow(double first, int k) { return first + k * kTextLine; }

// Each expected entry gives the text, its tab, its line and, with true, right alignment at that
// tab. The list is a selection: b and tw, for instance, are looked up without their values. Groups
// start at fixed lines, while the rows inside a group follow at kTextLine.
TEST_F(Report, WeldedTBodyAndOutputBlock) {
  // Any a other than 0 brings the fifth stiffener row. The offset does not enter the section
  // values, so the output is still that of the new document, for example Wpy 852412.5 printed as
  // 8.524E+5.
  p().Inputs.p53.a = 5;
  const auto texts = TextsOf(PrintType(53));
  ExpectTexts(texts, {{"Profile Type: ", kLeft, 11},
                      {"Stiffened plate", kTab1, 11},
                      {"Material: ", kLeft, 12},
                      {"Steel", kTab1, 12},
                      {"Plate:", kLeft, 14},
                      {"b1", kTab1, 14},
                      {"=", kTab2, 14},
                      {"300.0 mm", kTab3, 14, true},
                      {"t1", kTab1, Follow(14, 1)},
                      {"12.0 mm", kTab3, Follow(14, 1), true},
                      {"Stiffener:", kLeft, 17},
                      {"h", kTab1, 17},
                      {"300.0 mm", kTab3, 17, true},
                      {"b", kTab1, Follow(17, 1)},
                      {"tw", kTab1, Follow(17, 2)},
                      {"tf", kTab1, Follow(17, 3)},
                      {"15.0 mm", kTab3, Follow(17, 3), true},
                      {"a", kTab1, Follow(17, 4)},
                      {"5.0 mm", kTab3, Follow(17, 4), true},
                      {"OUTPUT:", kLeft, 26},
                      {"Weight: ", kLeft, 28},
                      {"62.4 kg/m", kTab6, 28, true},  // 7850 x 7950 mm2
                      {"1.380 m2/m", kTab6, 29, true},
                      {"ezel", kTab4, 31},
                      {"115.6 mm", kTab6, 31, true},
                      {"49.5 mm", kTab9, 31, true},
                      {"7.950E+3 mm2", kTab6, 33, true},
                      {"2.850E+3 mm2", kTab9, 33, true},
                      {"1.204E+8 mm4", kTab6, 35, true},
                      {"1.231E+2 mm", kTab6, 37, true},
                      {"1.042E+6 mm3", kTab6, 39, true},
                      {"6.131E+5 mm3", kTab9, 39, true},
                      {"Wpy", kTab4, Follow(39, 1)},
                      {"8.524E+5 mm3", kTab6, Follow(39, 1), true}});
  EXPECT_FALSE(HasText(texts, "Ay"));
  EXPECT_FALSE(HasText(texts, "Iz"));
}

TEST_F(Report, AnLPrintsNoAButTheTroughAlwaysDoes) {
  p().Inputs.p53.a = 0;
  auto texts = TextsOf(PrintType(53));
  // This relies on HasText comparing whole texts, since "Material: " and "Plate:" also contain an
  // a.
  EXPECT_FALSE(HasText(texts, "a"));
  EXPECT_NE(FindText(texts, "tf", Follow(17, 3), kTab1), nullptr);
  EXPECT_NE(FindText(texts, "OUTPUT:", 26, kLeft), nullptr);

  // An offset of 0 means upright webs here, a valid dimension, so the row must still appear as 0.0
  // mm.
  p().Inputs.p62.a = 0;
  texts = TextsOf(PrintType(62));
  // The report puts a before t, the reverse of the order in the trough's files.
  ExpectTexts(texts, {{"h", kTab1, 17},
                      {"250.0 mm", kTab3, 17, true},
                      {"b", kTab1, Follow(17, 1)},
                      {"a", kTab1, Follow(17, 2)},
                      {"0.0 mm", kTab3, Follow(17, 2), true},
                      {"t", kTab1, Follow(17, 3)},
                      {"8.0 mm", kTab3, Follow(17, 3), true},
                      {"OUTPUT:", kLeft, 26}});
}

// The input holds a single side h, which fills both the h and the b row and pushes t to the third.
TEST_F(Report, SquareTubePrintsItsSideTwice) {
  const auto texts = TextsOf(PrintType(60));
  ExpectTexts(texts, {{"h", kTab1, 17},
                      {"100.0 mm", kTab3, 17, true},
                      {"b", kTab1, Follow(17, 1)},
                      {"100.0 mm", kTab3, Follow(17, 1), true},
                      {"t", kTab1, Follow(17, 2)},
                      {"10.0 mm", kTab3, Follow(17, 2), true},
                      {"OUTPUT:", kLeft, 26},
                      {"34.0 mm", kTab6, 31, true},
                      {"12.0 mm", kTab9, 31, true},
                      {"2.016E+5 mm3", kTab6, Follow(39, 1), true}});
}

TEST_F(Report, ValuesAsHeldInCentimetres) {
  p().Units.SecDimUnit = 1;
  p().Units.SecDimDecimals = 2;
  // Setting the unit alone rescales nothing; this call turns the held 300 mm into 30 cm. Lengths
  // then print in cm, but areas and moduli still print in mm: 112 cm2 becomes 1.120E+4 mm2 and
  // 1081.6 cm3 becomes 1.082E+6 mm3.
  unitbas::ApplyDimensionUnit(p());
  const auto texts = TextsOf(PrintType(61));
  ExpectTexts(texts, {{"30.00 cm", kTab3, 14, true},
                      {"30.00 cm", kTab3, 17, true},   // h
                      {"10.00 cm", kTab3, Follow(17, 1), true},
                      {"7.20 cm", kTab9, 31, true},    // ezpl as held
                      {"1.120E+4 mm2", kTab6, 33, true},
                      {"1.082E+6 mm3", kTab6, Follow(39, 1), true}});
}

TEST_F(Report, EveryTypePrintsItsBodyAndNotAfterAFailure) {
  for (int code : {55, 58, 59, 61}) {
    SCOPED_TRACE(code);
    const auto texts = TextsOf(PrintType(code));
    EXPECT_NE(FindText(texts, "Stiffener:", 17, kLeft), nullptr);
    EXPECT_NE(FindText(texts, "OUTPUT:", 26, kLeft), nullptr);
  }
  // The web is 10 thick as well, so b - tw leaves 0 and the recalculation fails.
  p().Inputs.p58.b = 10;  // the flanges have no height
  p().Document.CurrentType = 58;
  velmorabas::Recalculate(p());
  fake.printerAnswers.push_back(platform::PrinterDialogResult{false, 1});
  // The loop above has already printed, so the check compares with a count taken here instead of
  // with zero.
  const std::size_t pages = fake.printerDevice.pages.size();
  velmorabas::PrintDocument(p());
  EXPECT_EQ(fake.printerDevice.pages.size(), pages);
}

}  // namespace
