// The hollow-section report bodies on an A4 sheet with the fixed Arial metrics, on the bundled
// tables: the designation directly behind the type label (two blanks after "Profile Type:" for
// the square and circular sections, one for the others) with its forming ending, " mm" before
// it in another dimension unit and no ending for the oval; the material under the
// designation; the profile data; the own OUTPUT block 15 lines below the first line, one item a
// line 6 widths further right (square, circular) or two items a line (rectangular, oval); the
// decimal comma.
#include <gtest/gtest.h>

#include "bundled_data.h"
#include "report_fixture.h"
#include "shell/unitbas.h"

namespace {


struct HollowReports : ::testing::Test, ReportFixture {
  HollowReports() {
    p().Shell.DataFolder = kBundledData + "/";
    for (const shell::TypeRow& r : p().registry.rows())
      if (r.loadTables) r.loadTables(p());
  }
  double DimLine(int k) const { return 14 + k * kTextLine; }
  static double Width(const std::string& text) {
    return platform::DefaultMetrics().Width(platform::Font{"arial", 11}, text) * 20 / kCol;
  }
  void UseCentimetres() {
    p().Units.SecDimUnit = 1;
    unitbas::ApplyDimensionUnit(p());
  }
};

TEST_F(HollowReports, SquareHotFormedWithTheDefaultUnits) {
  const auto texts = TextsOf(PrintType(13));  // row 0: SHS 40x40x3.6
  const double behind = kLeft + Width("Profile Type:  ");
  ExpectTexts(texts, {{"Profile Type:  ", kLeft, 11}, {"RHS 40x40x3.6 (Hot Formed)", behind, 11},
                      {"Material: ", kLeft, 12}, {"Steel", behind, 12},
                      {"Profile data:", kLeft, 14}});
  // b is printed from h; r = 1.5 x 3.6.
  const char* names[] = {"h", "b", "t", "r"};
  const char* values[] = {"40.0 mm", "40.0 mm", "3.6 mm", "5.4 mm"};
  for (int k = 0; k < 4; ++k)
    ExpectTexts(texts, {{names[k], kTab1, DimLine(k)}, {"=", kTab2, DimLine(k)},
                        {values[k], kTab3, DimLine(k), true}});
  // Values end at Tab6 + 6, "=" at Tab5 + 6. Ay = 2 x 3.6 x (40 - 7.2) = 236.16; perimeter
  // 160 - 43.2 + 2 x 3.141593 x 5.4 = 150.729 mm2/mm.
  const double E = kTab6 + 6, eq = kTab5 + 6;
  ExpectTexts(texts, {{"OUTPUT:", kLeft, 26}, {"Weight: ", kLeft, 28},
                      {"Perimeter area: ", kLeft, 29}, {"0.151 m2/m", E, 29, true},
                      {"Area:", kLeft, 31}, {"Ax", kTab4, 31}, {"=", eq, 31},
                      {"Ay = Az", kTab4, 32}, {"2.362E+2 mm2", E, 32, true},
                      {"Moment of Inertia:", kLeft, 34}, {"Iy = Iz", kTab4, 34},
                      {"Radius of gyration:", kLeft, 36}, {"iy = iz", kTab4, 36},
                      {"Section modulus:", kLeft, 38}, {"Wey = Wez", kTab4, 38},
                      {"Wpy = Wpz", kTab4, 39}, {"=", eq, 39},
                      {"St Venant Torsional Constant:", kLeft, 41}, {"Ix", kTab4, 41}});
  const std::string weight =
      unitbas::WeightText(p(), p().Results.Weight, unitbas::Basis::Millimetres);
  ExpectTexts(texts, {{weight, E, 28, true}});
  EXPECT_FALSE(HasText(texts, "Az"));
  EXPECT_EQ(p().PrintLayout.BodyTop, 11);
  EXPECT_EQ(p().PrintLayout.Y, 11 + 30);
  EXPECT_FALSE(texts.back().font.bold);
}

TEST_F(HollowReports, RectangularInCentimetresSaysMmInItsDesignation) {
  UseCentimetres();
  const auto texts = TextsOf(PrintType(15));  // row 0: RHS 50x30x3.2
  const double behind = kLeft + Width("Profile Type: ");
  // Ay = 2 x 3.2 x (30 - 6.4) = 151.04, Az = 2 x 3.2 x (50 - 6.4) = 279.04.
  ExpectTexts(texts, {{"Profile Type: ", kLeft, 11}, {"RHS 50x30x3.2 mm (Hot Formed)", behind, 11},
                      {"Steel", behind, 12}, {"5.0 cm", kTab3, DimLine(0), true},
                      {"3.0 cm", kTab3, DimLine(1), true}, {"0.3 cm", kTab3, DimLine(2), true},
                      {"0.5 cm", kTab3, DimLine(3), true},  // r = 4.8 mm
                      {"OUTPUT:", kLeft, 26}, {"0.152 m2/m", kTab6, 29, true},
                      {"Ax", kTab4, 31}, {"=", kTab5, 31}, {"Ay", kTab7, 31}, {"=", kTab8, 31},
                      {"1.510E+2 mm2", kTab9, 31, true}, {"Az", kTab4, 32},
                      {"2.790E+2 mm2", kTab6, 32, true}, {"Iy", kTab4, 34}, {"Iz", kTab7, 34},
                      {"iy", kTab4, 36}, {"iz", kTab7, 36}, {"Wey", kTab4, 38},
                      {"Wez", kTab7, 38}, {"Wpy", kTab4, 39}, {"Wpz", kTab7, 39},
                      {"St Venant Torsional Constant:", kLeft, 41}, {"Ix", kTab4, 41}});
  EXPECT_EQ(p().PrintLayout.Y, 11 + 30);
  // The cold formed series: " (Cold Formed)".
  const auto cold = TextsOf(PrintType(16));
  ExpectTexts(cold, {{"CFRHS 50x30x3 mm (Cold Formed)", behind, 11}});
}

TEST_F(HollowReports, CircularPrintsTwoRowsAndTheOvalNoEnding) {
  const auto chs = TextsOf(PrintType(17));  // row 0: CHS 48.3x3.2
  ExpectTexts(chs, {{"CHS 48.3x3.2 (Hot Formed)", kLeft + Width("Profile Type:  "), 11},
                    {"d", kTab1, DimLine(0)}, {"48.3 mm", kTab3, DimLine(0), true},
                    {"t", kTab1, DimLine(1)}, {"3.2 mm", kTab3, DimLine(1), true},
                    {"OUTPUT:", kLeft, 26}, {"Ay = Az", kTab4, 32}});
  EXPECT_FALSE(HasText(chs, "r"));
  EXPECT_FALSE(HasText(chs, "h"));

  UseCentimetres();
  const auto oval = TextsOf(PrintType(151));  // row 0: 300 x 150 x 8
  ExpectTexts(oval, {{"Oval 300x150x8", kLeft + Width("Profile Type: "), 11},
                     {"30.0 cm", kTab3, DimLine(0), true}, {"15.0 cm", kTab3, DimLine(1), true},
                     {"0.8 cm", kTab3, DimLine(2), true}, {"OUTPUT:", kLeft, 26},
                     {"Wpz", kTab7, 39}});
  EXPECT_FALSE(HasText(oval, "r"));
  const auto square = TextsOf(PrintType(14));  // row 0: 25 x 25 x 2
  ExpectTexts(square, {{"CFRHS 25x25x2 mm (Cold Formed)", kLeft + Width("Profile Type:  "), 11},
                       {"0.4 cm", kTab3, DimLine(3), true}});  // r = 2 x 2
}

TEST_F(HollowReports, TheDecimalCommaInTheDesignationAndTheValues) {
  fake.decimalSep = ',';
  const auto texts = TextsOf(PrintType(17));
  ExpectTexts(texts, {{"CHS 48,3x3,2 (Hot Formed)", kLeft + Width("Profile Type:  "), 11},
                      {"48,3 mm", kTab3, DimLine(0), true}, {"3,2 mm", kTab3, DimLine(1), true}});
  // Perimeter 48.3 x 3.141593 = 151.739 mm2/mm.
  ExpectTexts(texts, {{"0,152 m2/m", kTab6 + 6, 29, true}});
}

}  // namespace
