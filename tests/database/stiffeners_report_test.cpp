// The report bodies of the stiffener profiles and the rail on an A4 sheet with the fixed Arial
// metrics: the designation right at Tab3 as the size list gives it (" mm" in another unit; the
// rail's name; the T-bulb's type name at Tab1 and its bulb "TB bxhb (T-bulb profile)" without
// " mm"), the material, the profile data, each type's own OUTPUT block 15 lines below the
// first line (no perimeter area for the rail), and no page for a failed recalculation.
#include <gtest/gtest.h>

#include "database/p24bas.h"
#include "report/print.h"
#include "bundled_data.h"
#include "report_fixture.h"
#include "shell/unitbas.h"

namespace {

// Data folder with bulbs in its T-bulb table; the bundled "tb.dat" is empty, so a T-bulb report
// needs this one.
const std::string kTBulbData = std::string(DATABASE_FIXTURES) + "/tbulb";

struct StiffenerReports : ::testing::Test, ReportFixture {
  StiffenerReports() { UseData(kBundledData); }
  // Replaces every profile table with those of the given folder. The folder has to be set before
  // the loaders run, since they read from it.
  void UseData(const std::string& folder) {
    p().Shell.DataFolder = folder + "/";
    // Cleared first because a shorter file leaves the rows of a longer one read earlier standing
    // in the table.
    p().Tables = {};
    for (const shell::TypeRow& r : p().registry.rows())
      if (r.loadTables) r.loadTables(p());
    // Set after the loaders so that the printed name and the weights rest on known values: 2934
    // mm2 x 7850 x 1e-6 gives the ship angle's 23.0 kg/m.
    p().Materials.Name[0] = "Steel";
    p().Materials.Density[0] = 7850;
  }
  double DimLine(int k) const { return 14 + k * kTextLine; }
  // Checks one row per name: the name at Tab1, "=" at Tab2 and the value right at Tab3. The loop
  // runs over the names, so values must hold at least as many entries.
  void ExpectDimensions(const std::vector<Placed>& texts, std::vector<const char*> names,
                        std::vector<const char*> values) {
    for (std::size_t k = 0; k < names.size(); ++k)
      ExpectTexts(texts, {{names[k], kTab1, DimLine(static_cast<int>(k))},
                          {"=", kTab2, DimLine(static_cast<int>(k))},
                          {values[k], kTab3, DimLine(static_cast<int>(k)), true}});
  }
  // The unit code alone converts nothing; ApplyDimensionUnit rescales the typed lengths, such as
  // the T-bulb's h from 200 to 20.
  void UseCentimetres() {
    p().Units.SecDimUnit = 1;
    unitbas::ApplyDimensionUnit(p());
  }
};

TEST_F(StiffenerReports, ShipAngle) {
  const auto texts = TextsOf(PrintType(11));  // row 0: L 200x90x9x14
  ExpectTexts(texts, {{"Profile Type: ", kLeft, 11}, {"L 200x90x9x14", kTab3, 11, true},
                      {"Material: ", kLeft, 12}, {"Steel", kTab3, 12, true},
                      {"Profile data:", kLeft, 14}});
  ExpectDimensions(texts, {"h", "b", "tw", "tf", "r1", "r2", "ey", "ez"},
                   {"200.0 mm", "90.0 mm", "9.0 mm", "14.0 mm", "0.0 mm", "0.0 mm", "21.9 mm",
                    "135.9 mm"});
  // The section is the sharp-cornered angle: the perimeter is 2 x (200 + 90) = 580 mm, printed as
  // 0.580 m2/m, and Wey is Iy / ez = 1.2036E+7 / 135.94 = 8.853E+4.
  ExpectTexts(texts, {{"OUTPUT:", kLeft, 26}, {"Weight: ", kLeft, 28}, {"23.0 kg/m", kTab6, 28, true},
                      {"Perimeter area: ", kLeft, 29}, {"0.580 m2/m", kTab6, 29, true},
                      {"Area:", kLeft, 31}, {"Ax", kTab4, 31}, {"2.934E+3 mm2", kTab6, 31, true},
                      {"Ay", kTab7, 31}, {"1.260E+3 mm2", kTab9, 31, true},
                      {"Az", kTab4, 32}, {"1.674E+3 mm2", kTab6, 32, true},
                      {"Moment of Inertia:", kLeft, 34}, {"1.204E+7 mm4", kTab6, 34, true},
                      {"2.041E+6 mm4", kTab9, 34, true}, {"Radius of gyration:", kLeft, 36},
                      {"Section modulus (min)", kLeft, 38}, {"Wey", kTab4, 38},
                      {"8.853E+4 mm3", kTab6, 38, true}, {"Wez", kTab7, 38},
                      {"St Venant Torsional Constant:", kLeft, 40}, {"Ix", kTab4, 40},
                      {"1.275E+5 mm4", kTab6, 40, true}});
  // In centimetres the designation keeps its millimetre numbers and says so.
  UseCentimetres();
  const auto cm = TextsOf(PrintType(11));
  ExpectTexts(cm, {{"L 200x90x9x14 mm", kTab3, 11, true}, {"20.0 cm", kTab3, DimLine(0), true}});
}

TEST_F(StiffenerReports, BulbFlatPrintsTheEquivalentFlange) {
  const auto texts = TextsOf(PrintType(12));  // row 18: HP 180x8
  ExpectTexts(texts, {{"BF 180x8", kTab3, 11, true}});
  // b and tf are derived, not read from the table: b = 25 + 8 - 0.45 x 7 = 29.85, and tf = (1890 -
  // 8 x 180) / (29.85 - 8) = 20.6, which keeps the tabulated area.
  ExpectDimensions(texts, {"h", "tw", "c", "r", "b", "tf", "ey", "ez"},
                   {"180.0 mm", "8.0 mm", "25.0 mm", "7.0 mm", "29.9 mm", "20.6 mm", "7.6 mm",
                    "109.0 mm"});
  ExpectTexts(texts, {{"OUTPUT:", kLeft, 26}, {"0.411 m2/m", kTab6, 29, true},
                      {"1.890E+3 mm2", kTab6, 31, true}, {"6.082E+6 mm4", kTab6, 34, true},
                      {"Section modulus (min)", kLeft, 38}, {"7.617E+4 mm4", kTab6, 40, true}});
  EXPECT_FALSE(HasText(texts, "0.411 m2/m (Perimeter area)"));
}

TEST_F(StiffenerReports, TSection) {
  const auto texts = TextsOf(PrintType(19));  // row 0: T 15x15x3x3
  ExpectTexts(texts, {{"T 15x15x3x3", kTab3, 11, true}});
  ExpectDimensions(texts, {"h", "b", "tw", "tf"}, {"15.0 mm", "15.0 mm", "3.0 mm", "3.0 mm"});
  // A = 81, the centroid 10.167 above the web's end: ez = 4.833 from the flange's face.
  ExpectTexts(texts, {{"OUTPUT:", kLeft, 26}, {"Perimeter area: ", kLeft, 29},
                      {"0.060 m2/m", kTab6, 29, true}, {"Distance to CoG", kLeft, 31},
                      {"ez", kTab4, 31}, {"4.8 mm", kTab6, 31, true}, {"Area:", kLeft, 33},
                      {"8.100E+1 mm2", kTab6, 33, true}, {"Az", kTab4, 34},
                      {"Moment of Inertia:", kLeft, 36}, {"Radius of gyration:", kLeft, 38},
                      {"Section modulus:", kLeft, 40}, {"Wey1", kTab4, 40}, {"Wez1", kTab7, 40},
                      {"Wey2", kTab4, 41}, {"St Venant Torsional Constant:", kLeft, 43},
                      {"2.430E+2 mm4", kTab6, 43, true}});
}

TEST_F(StiffenerReports, TBulbPrintsItsTypedValuesAsHeldAndTheBulbWithoutMm) {
  UseData(kTBulbData);
  // Typed while the unit is still millimetres; the switch to centimetres below rescales both
  // values.
  p().Inputs.p20.h = 200;
  p().Inputs.p20.tw = 10;
  const auto texts = TextsOf(PrintType(20));
  // Unlike the other types, the type name and the material start at Tab1 instead of ending at
  // Tab3.
  ExpectTexts(texts, {{"Profile Type: ", kLeft, 11}, {"T-bulb", kTab1, 11},
                      {"Material: ", kLeft, 12}, {"Steel", kTab1, 12}});
  ExpectDimensions(texts, {"h", "tw"}, {"200.0 mm", "10.0 mm"});
  ExpectTexts(texts, {{"TB 50x20 (T-bulb profile)", kTab1, 17}});
  // The bulb's 900 mm2 and the web's 10 x 180 make Ax 2700. With no Ay to print, Az takes its
  // place at Tab7 on the line of Ax. The two moduli are Iy / 76.7 and Iy / 123.3.
  ExpectTexts(texts, {{"OUTPUT:", kLeft, 26}, {"21.2 kg/m", kTab6, 28, true},
                      {"0.520 m2/m", kTab6, 29, true}, {"Distance to CoG", kLeft, 31},
                      {"76.7 mm", kTab6, 31, true}, {"Area:", kLeft, 33},
                      {"2.700E+3 mm2", kTab6, 33, true}, {"Az", kTab7, 33},
                      {"1.800E+3 mm2", kTab9, 33, true}, {"Moment of Inertia:", kLeft, 35},
                      {"1.089E+7 mm4", kTab6, 35, true}, {"Radius of gyration:", kLeft, 37},
                      {"6.351E+1 mm", kTab6, 37, true}, {"Section modulus:", kLeft, 39},
                      {"1.420E+5 mm3", kTab6, 39, true}, {"8.830E+4 mm3", kTab9, 39, true}});
  UseCentimetres();
  const auto cm = TextsOf(PrintType(20));
  ExpectDimensions(cm, {"h", "tw"}, {"20.0 cm", "1.0 cm"});
  // The bulb's name gains no " mm" here, whereas the ship angle's designation does in centimetres.
  ExpectTexts(cm, {{"TB 50x20 (T-bulb profile)", kTab1, 17}, {"7.7 cm", kTab6, 31, true}});
}

TEST_F(StiffenerReports, RailPrintsNoPerimeterArea) {
  p24bas::LoadTable(p());  // the rail window reads its table when it loads
  const auto texts = TextsOf(PrintType(24));  // 54E1
  ExpectTexts(texts, {{"54E1", kTab3, 11, true}, {"Steel", kTab3, 12, true}});
  ExpectDimensions(texts, {"h", "b1", "b2", "t", "ez"},
                   {"159.0 mm", "70.0 mm", "140.0 mm", "16.0 mm", "75.1 mm"});
  ExpectTexts(texts, {{"OUTPUT:", kLeft, 26}, {"Weight: ", kLeft, 28}, {"54.8 kg/m", kTab6, 28, true},
                      {"Area:", kLeft, 30}, {"Ax", kTab4, 30}, {"6.977E+3 mm2", kTab6, 30, true},
                      {"Az", kTab4, 31}, {"2.544E+3 mm2", kTab6, 31, true},
                      {"Moment of Inertia:", kLeft, 33}, {"2.338E+7 mm4", kTab6, 33, true},
                      {"Section modulus:", kLeft, 35}, {"Wey1", kTab4, 35},
                      {"2.787E+5 mm3", kTab6, 35, true}, {"Wey2", kTab4, 36},
                      {"3.113E+5 mm3", kTab6, 36, true}});
  // The rail's compute leaves Iz and the perimeter area as they stood, so printing them would show
  // figures of a section computed before.
  EXPECT_FALSE(HasText(texts, "Perimeter area: "));
  EXPECT_FALSE(HasText(texts, "Iz"));
}

TEST_F(StiffenerReports, AFailedRecalculationPrintsNothing) {
  // The bundled "tb.dat" is empty: no bulb, no T-bulb to print.
  p().Document.CurrentType = 20;
  velmorabas::Recalculate(p());
  ASSERT_TRUE(p().Document.RecalcFailed[20]);
  // Counted before the print, so that only pages added by PrintDocument matter.
  const std::size_t pages = fake.printerDevice.pages.size();
  velmorabas::PrintDocument(p());
  EXPECT_EQ(fake.printerDevice.pages.size(), pages);
  // Must stop the test here, as back() on an empty list is undefined.
  ASSERT_FALSE(fake.warnings.empty());
  // rfind from position 0 yields 0 only if the warning begins with kCantPrint; whatever follows is
  // left open.
  EXPECT_EQ(fake.warnings.back().rfind(report::kCantPrint, 0), 0u);
}

}  // namespace
