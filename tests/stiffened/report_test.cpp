// The stiffened plates' report bodies on an A4 sheet with the fixed Arial metrics: the type
// name and the material at Tab1, the plate's b1 and t1 as typed, the stiffener's designation at
// Tab1 (" mm" in another unit), type 57's four welded-T rows or the T-bulb's h, tw and bulb
// ending in " (T-bulb profile)", and the OUTPUT block 15 lines below the body's first line:
// the table stiffeners' block in millimetres, the welded T's in the dimension unit.
#include <gtest/gtest.h>

#include "report/print.h"
#include "report_fixture.h"
#include "shell/filecommands.h"
#include "shell/unitbas.h"

namespace {

const std::string kBundledData = VELMORA_DATA_FOLDER;
const std::string kTBulbData = std::string(DATABASE_FIXTURES) + "/tbulb";

struct PlateReports : ::testing::Test, ReportFixture {
  PlateReports() { p().Shell.DataFolder = kBundledData + "/"; }
  // The type's window opened as its button opens it (its load reads the plate's table).
  const platform::DisplayList& Print(int code) {
    p().Document.CurrentType = static_cast<int16_t>(code);
    velmora::ShowProfileWindow(p());
    return PrintType(code);
  }
  void UseCentimetres() {
    p().Units.SecDimUnit = 1;
    unitbas::ApplyDimensionUnit(p());
  }
  double Next(double line, int k = 1) const { return line + k * kTextLine; }
};

TEST_F(PlateReports, PlateWithAFlatBar) {
  const auto texts = TextsOf(Print(51));
  ExpectTexts(texts, {{"Profile Type: ", kLeft, 11}, {"Stiffened plate", kTab1, 11},
                      {"Material: ", kLeft, 12}, {"Steel", kTab1, 12},
                      {"Plate:", kLeft, 14}, {"b1", kTab1, 14}, {"=", kTab2, 14},
                      {"300.0 mm", kTab3, 14, true},
                      {"t1", kTab1, Next(14)}, {"12.0 mm", kTab3, Next(14), true},
                      {"Stiffener:", kLeft, 17}, {"Fb 70x30", kTab1, 17},
                      {"OUTPUT:", kLeft, 26}, {"Weight: ", kLeft, 28},
                      {"Distance to CoG", kLeft, 31}, {"ezel", kTab4, 31}, {"ezpl", kTab7, 31},
                      {"9.5 mm", kTab9, 31, true}, {"Ax", kTab4, 33},
                      {"5.700E+3 mm2", kTab6, 33, true}, {"Section modulus:", kLeft, 39},
                      {"Wpy", kTab4, 40}});
}

TEST_F(PlateReports, DesignationsOfTheOtherPlatesEndInMmInAnotherUnit) {
  UseCentimetres();
  struct Case {
    int code;
    const char* designation;
  };
  for (const Case& c : {Case{51, "Fb 70x30 mm"}, Case{52, "L 200x90x9x14 mm"},
                        Case{54, "BF 180x8 mm"}, Case{56, "T 15x15x3x3 mm"}}) {
    SCOPED_TRACE(c.code);
    const auto texts = TextsOf(Print(c.code));
    ExpectTexts(texts, {{"30.0 cm", kTab3, 14, true}, {"1.2 cm", kTab3, Next(14), true},
                        {"Stiffener:", kLeft, 17}, {c.designation, kTab1, 17},
                        {"OUTPUT:", kLeft, 26}});
  }
}

TEST_F(PlateReports, WeldedTPrintsItsFourDimensionsAndTheDimensionedBlock) {
  UseCentimetres();
  const auto texts = TextsOf(Print(57));
  ExpectTexts(texts, {{"Stiffener:", kLeft, 17}, {"h", kTab1, 17}, {"60.0 cm", kTab3, 17, true},
                      {"b", kTab1, Next(17)}, {"25.0 cm", kTab3, Next(17), true},
                      {"tw", kTab1, Next(17, 2)}, {"1.0 cm", kTab3, Next(17, 2), true},
                      {"tf", kTab1, Next(17, 3)}, {"2.0 cm", kTab3, Next(17, 3), true},
                      {"OUTPUT:", kLeft, 26},
                      // ezpl 372 mm shown in cm, Ax 14400 mm2 in the property unit (mm).
                      {"37.2 cm", kTab9, 31, true}, {"1.440E+4 mm2", kTab6, 33, true}});
  EXPECT_FALSE(HasText(texts, "(T-bulb profile)"));
}

TEST_F(PlateReports, TBulbPrintsItsWebAndBulb) {
  p().Shell.DataFolder = kTBulbData + "/";
  p().Inputs.p57.StiffenerKind = 1;
  const auto mm = TextsOf(Print(57));
  ExpectTexts(mm, {{"Stiffener:", kLeft, 17}, {"h", kTab1, 17}, {"600.0 mm", kTab3, 17, true},
                   {"tw", kTab1, Next(17)}, {"10.0 mm", kTab3, Next(17), true},
                   {"TB 50x20 (T-bulb profile)", kTab1, 20}, {"OUTPUT:", kLeft, 26},
                   {"1.030E+4 mm2", kTab6, 33, true}});
  UseCentimetres();
  const auto cm = TextsOf(Print(57));
  ExpectTexts(cm, {{"60.0 cm", kTab3, 17, true}, {"TB 50x20 mm (T-bulb profile)", kTab1, 20},
                   {"1.030E+4 mm2", kTab6, 33, true}});
}

}  // namespace
