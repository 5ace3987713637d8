// The report bodies of the rectangle and strip sections: the line of every block counted
// from the body's first line (11), the optional lines of an inclined section and of the
// characteristic points, the printed figure with its centroid layer, and no print after a
// failed recalculation.
#include <gtest/gtest.h>

#include "builtup_fixture.h"
#include "report_fixture.h"

namespace {

struct Report : ::testing::Test, ReportFixture {
  const platform::DisplayList& Print(int code) {
    p().Document.CurrentType = static_cast<int16_t>(code);
    velmorabas::Recalculate(p());
    fake.printerAnswers.push_back(platform::PrinterDialogResult{false, 1});
    const std::size_t before = fake.printerDevice.pages.size();
    p().registry.hooks().printDocument(p());
    EXPECT_EQ(fake.printerDevice.pages.size(), before + 1);
    static const platform::DisplayList none;
    return fake.printerDevice.pages.empty() ? none : fake.printerDevice.pages.back();
  }
};

TEST_F(Report, RectanglesDefaultSection) {
  const auto texts = TextsOf(Print(71));
  // B = 11; the table heading H = B + 3; "OUTPUT:" O = B + 8 + max(3, 13) = 32; without an
  // inclination and points the closing note at O + 21.
  ExpectTexts(texts, {{"Profile Type: ", kLeft, 11},
                      {"Built up - type 1", kTab1, 11},
                      {"Material: ", kLeft, 12},
                      {"Sect", kLeft, 14},
                      {" 1", kLeft + 1, 15},
                      {" 3", kLeft + 1, 17},
                      {"Note 1:", kLeft, 19},
                      {"Note 2:", kLeft, 20},
                      {"All input dim in  mm", kLeft + 8, 19},
                      {"OUTPUT:", kLeft, 32},
                      {"Weight: ", kLeft, 34},
                      {"Perimeter area: ", kLeft, 35},
                      {"Distance to CoG", kLeft, 37},
                      {"Moment of Inertia:", kLeft, 43},
                      {"Radius of gyration:", kLeft, 45},
                      {"St Venant Torsional Constant:", kLeft, 51},
                      {"Note 1:", kLeft, 53}});
  ExpectOnLines(texts, {{"eypl", 38}, {"Wpy", 49}, {"3.364E+6 mm3", 49}});
  EXPECT_FALSE(HasText(texts, "Iyz"));
  EXPECT_FALSE(HasText(texts, "alfa"));
  EXPECT_TRUE(HasText(texts, "y-CoG"));  // the printed figure
  EXPECT_TRUE(HasText(texts, "Weyt/Weyb = top/bottom of profile; Wezl/Wezr = left/right of profile"));
}

TEST_F(Report, RectanglesLargestContent) {
  // 16 rows, an inclined section and three points: the closing note 54 lines below the body's
  // first line, on page line 65.
  shell::p71Input& in = p().Inputs.p71;
  in.PartCount = 16;
  in.CpCount = 3;
  in.CpY[1] = 10;
  const auto texts = TextsOf(Print(71));
  ASSERT_NE(p().Results.alfa, 0);
  const double O = 11 + 8 + 16;
  ExpectTexts(texts, {{"OUTPUT:", kLeft, O},
                      {"Characteristic point: ", kLeft, O + 23},
                      {"Note 1:", kLeft, 65}});
  ExpectOnLines(texts, {{"alfa", O + 2}, {"Iyz", O + 12}, {"I1", O + 13}, {"CP1", O + 23},
                        {"CP3", O + 27}, {"Wey", O + 28}});
  EXPECT_TRUE(HasText(texts, "CP 3"));  // the point in the printed figure
}

TEST_F(Report, StripsDefaultSection) {
  const auto texts = TextsOf(Print(72));
  // H = B + 3 = 14; "OUTPUT:" O = B + 10 + max(3, 12) = 33; alfa -17.7 adds two lines.
  ExpectTexts(texts, {{"Built up - type 2", kTab1, 11},
                      {"Sect", kLeft, 14},
                      {"Note 3:", kLeft, 21},
                      {"(indicated by a circle)", kLeft + 8, 22},
                      {"OUTPUT:", kLeft, 33},
                      {"Radius of gyration:", kLeft, 47},
                      {"St Venant Torsional Constant:", kLeft, 52},
                      {"Note 1:", kLeft, 54}});
  ExpectOnLines(texts, {{"-17.7 deg", 35}, {"Iyz", 44}, {"I2", 45}});
  EXPECT_FALSE(HasText(texts, "Wpy"));
  EXPECT_TRUE(HasText(texts, "Wyt/Wyb = top/bottom of profile; Wzl/Wzr = left/right of profile"));
  EXPECT_TRUE(HasText(texts, "1"));  // axis 1 of the printed figure
}

// The report prints the moduli at the points as the window shows them: from the centroid where
// the section stands. The default I section moved 1000 up (centroid (200, 1200)) with a point at
// (100, 1400): Wey = 617013333.3 / 200, Wez = 213363333.3 / 100.
TEST_F(Report, PointModuliOfAMovedSection) {
  shell::p71Input& in = p().Inputs.p71;
  for (int i = 1; i <= 3; ++i) in.Z[static_cast<std::size_t>(i)] += 1000;
  in.CpCount = 1;
  in.CpY[1] = 100;
  in.CpZ[1] = 1400;
  const auto texts = TextsOf(Print(71));
  const double O = 11 + 8 + 13;
  ExpectOnLines(texts, {{"CP1", O + 21}, {"1400.0 mm", O + 21}, {"3.085E+6 mm3", O + 22},
                        {"2.134E+6 mm3", O + 22}});
}

// A polygon whose cut-outs take away all of its area is not computed: blank outputs and no
// print.
TEST_F(Report, NoPrintOfAPolygonWithoutNetArea) {
  p().Document.CurrentType = 73;
  velmorabas::Recalculate(p());
  EXPECT_EQ(p().forms["p73"]["osta"].text(), "8.000E+4 mm2");
  shell::p73Input& in = p().Inputs.p73;
  in.CutOut1On = 1;
  in.CutOut1Count = 3;
  const double big[3][2] = {{-100, -100}, {1000, -100}, {500, 1000}};
  for (int i = 0; i < 3; ++i) {
    in.CutOut1Y[static_cast<std::size_t>(i + 1)] = big[i][0];
    in.CutOut1Z[static_cast<std::size_t>(i + 1)] = big[i][1];
  }
  velmorabas::Recalculate(p());
  EXPECT_TRUE(p().Document.RecalcFailed[73]);
  EXPECT_EQ(p().forms["p73"]["osta"].text(), "");
  EXPECT_EQ(in.CutOut1Y[2], 1000);  // kept as typed
  const std::size_t before = fake.printerDevice.pages.size();
  p().registry.hooks().printDocument(p());
  EXPECT_EQ(fake.printerDevice.pages.size(), before);
  EXPECT_FALSE(fake.warnings.empty());
}

TEST_F(Report, NoPrintAfterAFailedRecalculation) {
  p().Inputs.p71.PartCount = 1;
  p().Inputs.p71.b[1] = 0;
  p().Document.CurrentType = 71;
  velmorabas::Recalculate(p());
  const std::size_t before = fake.printerDevice.pages.size();
  p().registry.hooks().printDocument(p());
  EXPECT_EQ(fake.printerDevice.pages.size(), before);
  EXPECT_FALSE(fake.warnings.empty());
}

}  // namespace
