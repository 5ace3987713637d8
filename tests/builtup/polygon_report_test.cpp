// The report body of the polygon section: the line of every block counted from the body's
// first line B = 11 (table heading H = B + 3, "OUTPUT:" at O = B + 7 + max(n, 13)), the cut-out
// tables beside the point table counted from H, the lines of an inclined section, the points,
// and the closing note of the largest content on page line 61.
#include <gtest/gtest.h>

#include "builtup_fixture.h"
#include "report_fixture.h"

namespace {

struct PolygonReport : ::testing::Test, ReportFixture {
  shell::p73Input& in() { return p().Inputs.p73; }
  std::vector<Placed> Print() {
    p().Document.CurrentType = 73;
    velmorabas::Recalculate(p());
    EXPECT_FALSE(p().Document.RecalcFailed[73]);
    fake.printerAnswers.push_back(platform::PrinterDialogResult{false, 1});
    p().registry.hooks().printDocument(p());
    return fake.printerDevice.pages.empty() ? std::vector<Placed>{} : TextsOf(fake.printerDevice.pages.back());
  }
};

TEST_F(PolygonReport, DefaultTriangle) {
  const auto texts = Print();
  // n = 3: O = 11 + 7 + 13 = 31; inclined (alfa 34.7): a = 2; no points.
  ExpectOnLines(texts, {{"Profile Type: ", 11}, {"Built up - type 3", 11}, {"Material: ", 12},
                        {"Point", 14}, {" 1", 15}, {" 3", 17}, {"All input in  mm", 19},
                        {"OUTPUT:", 31}, {"Weight: ", 33}, {"alfa", 33}, {"Perimeter area: ", 34},
                        {"Distance to CoG", 36}, {"Area:", 38}, {"Moment of Inertia:", 40},
                        {"Iyz", 41}, {"I1", 42}, {"Radius of gyration:", 44},
                        {"Section modulus:", 46}, {"Weyb", 47},
                        {"St Venant Torsional Constant:", 49}, {"  (Approximately)", 49},
                        {"Wyt/Wyb = top/bottom of profile; Wzl/Wzr = left/right of profile", 51}});
  EXPECT_FALSE(HasText(texts, "Inside Cut-out"));
  EXPECT_FALSE(HasText(texts, "Ay"));
  EXPECT_TRUE(HasText(texts, "34.7 deg"));
}

TEST_F(PolygonReport, SixteenPointsBothCutOutsAndThreePoints) {
  in().PointCount = 16;
  for (int i = 1; i <= 16; ++i) {  // a 16-gon around (500, 500), sheared: inclined axes
    const double a = 2 * M_PI * (i - 1) / 16;
    const double y = 400 * std::cos(a), z = 250 * std::sin(a);
    in().Y1[static_cast<std::size_t>(i)] = 500 + y;
    in().Z1[static_cast<std::size_t>(i)] = 500 + z + 0.5 * y;
  }
  for (int k = 1; k <= 2; ++k) {
    auto& ys = k == 1 ? in().CutOut1Y : in().CutOut2Y;
    auto& zs = k == 1 ? in().CutOut1Z : in().CutOut2Z;
    for (int i = 1; i <= 6; ++i) {
      const double a = 2 * M_PI * (i - 1) / 6;
      ys[static_cast<std::size_t>(i)] = (k == 1 ? 350 : 600) + 60 * std::cos(a);
      zs[static_cast<std::size_t>(i)] = (k == 1 ? 400 : 550) + 60 * std::sin(a);
    }
    (k == 1 ? in().CutOut1Count : in().CutOut2Count) = 6;
    (k == 1 ? in().CutOut1On : in().CutOut2On) = 1;
  }
  in().CpCount = 3;
  const auto texts = Print();
  // The first table: title on H = 14, its rows 16 to 21; the second: title on 22, rows 24 to
  // 29. O = 11 + 7 + 16 = 34; inclined (a = 2); point j at O + 18 + 2 j, its moduli a line
  // lower; the closing note at O + 19 + 2 + 6 = 61.
  ExpectOnLines(texts, {{"Inside Cut-out", 14}, {"Inside Cut-out", 22}, {" 6", 21}, {" 6", 29},
                        {" 16", 30}, {"All input in  mm", 32}, {"OUTPUT:", 34}, {"Iyz", 44},
                        {"CP1", 54}, {"CP3", 58}, {"Wey", 59},
                        {"Wyt/Wyb = top/bottom of profile; Wzl/Wzr = left/right of profile", 61}});
}

TEST_F(PolygonReport, OnlyCutOutTwoTakesTheFirstPlace) {
  in().CutOut2On = 1;  // its default triangle
  const auto texts = Print();
  ExpectOnLines(texts, {{"Inside Cut-out", 14}, {" 3", 18}});
  int titles = 0;
  for (const Placed& t : texts) titles += t.text == "Inside Cut-out";
  EXPECT_EQ(titles, 1);
}

}  // namespace
