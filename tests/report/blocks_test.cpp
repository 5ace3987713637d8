// The shared output blocks: the lines and labels of each layout, the two unit bases (and the
// basis each reinforced type's row prints its block in), values ending at their columns, and
// the font after the block.
#include "report/blocks.h"

#include "report/page.h"
#include "report_fixture.h"

namespace {

using report::OutputLayout;

struct BlockFixture : ReportFixture {
  platform::Canvas page{kSheetWidth, kSheetHeight};
  BlockFixture() {
    report::SetUpPrinter(p(), page);
    report::MeasurePage(p(), page);
    report::PrintInputHeading(p(), page);
    report::SetTabColumns(p(), page);
    p().PrintLayout.BodyTop = 11;
  }
  std::vector<Placed> Run(void (*block)(shell::Program&, platform::Canvas&)) {
    block(p(), page);
    return TextsOf(page.list());
  }
};

// The output block of a reinforced type's row, with the kind that chooses its layout.
template <int code, int kind>
void ReinforcedOutput(shell::Program& p, platform::Canvas& page) {
  const auto k = static_cast<int16_t>(kind);
  if (code == 91) p.Inputs.p91.Reinf = k;
  if (code == 92) p.Inputs.p92.Reinf = k;
  if (code == 93) p.Inputs.p93.Reinf = k;
  p.registry.Find(code)->printOutput(p, page);
}

struct Row { std::string heading; std::string left; std::string right; int n; };

void ExpectRows(const std::vector<Placed>& t, const std::vector<Row>& rows) {
  const Placed* out = FindText(t, "OUTPUT:", 26, kLeft);
  ASSERT_NE(out, nullptr);
  EXPECT_TRUE(out->font.bold && out->font.italic && out->font.underline);
  ExpectTexts(t, {{"Weight: ", kLeft, 28}, {"Perimeter area: ", kLeft, 29}});
  for (const Row& r : rows) {
    const double line = 11 + r.n;
    if (!r.heading.empty()) ExpectTexts(t, {{r.heading, kLeft, line}});
    ExpectTexts(t, {{r.left, kTab4, line}, {"=", kTab5, line}});
    if (!r.right.empty()) ExpectTexts(t, {{r.right, kTab7, line}, {"=", kTab8, line}});
  }
}

const std::vector<Row> kYAxisRows = {
    {"Distance to CoG", "ezel", "ezpl", 20}, {"Area:", "Ax", "Az", 22},
    {"Moment of Inertia:", "Iy", "", 24},    {"Radius of gyration:", "iy", "", 26},
    {"Section modulus:", "Wey1", "Wey2", 28}, {"", "Wpy", "", 29}};

TEST(OutputBlocks, LayoutsLinesAndLabels) {
  struct Case {
    const char* name;
    void (*block)(shell::Program&, platform::Canvas&);
    int type;
    std::vector<Row> rows;
    float lastLine;
    std::vector<std::string> absent;
  };
  const Case cases[] = {
      {"table stiffener", report::PrintOutputTableStiffener, 51, kYAxisRows, 29, {"Ay", "Iz", "iz", "Ix", "Iw", "Wez"}},
      {"dimensioned stiffener", report::PrintOutputDimensionedStiffener, 53, kYAxisRows, 29, {"Ay", "Iz", "Ix", "Iw"}},
      {"full", report::PrintOutputFull, 6,
       {{"Area:", "Ax", "Ay", 20}, {"", "Az", "", 21}, {"Moment of Inertia:", "Iy", "Iz", 23},
        {"Radius of gyration:", "iy", "iz", 25}, {"Section modulus:", "Wey", "Wez", 27},
        {"", "Wpy", "Wpz", 28}, {"St Venant Torsional Constant:", "Ix", "", 30},
        {"Warping constant:", "Iw", "", 32}},
       32, {"ezel", "ezpl", "Wey1", "Wey2", "Distance to CoG"}},
      {"mono-symmetric", ReinforcedOutput<93, 0>, 93,
       {{"Distance to CoG", "ezel", "ezpl", 20}, {"Area:", "Ax", "Ay", 22}, {"", "Az", "", 23},
        {"Moment of Inertia:", "Iy", "Iz", 25}, {"Radius of gyration:", "iy", "iz", 27},
        {"Section modulus:", "Wey1", "Wez", 29}, {"", "Wey2", "", 30}, {"", "Wpy", "Wpz", 31},
        {"St Venant Torsional Constant:", "Ix", "", 33}},
       33, {"Iw", "Wey", "Warping constant:"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BlockFixture f;
    f.p().Document.CurrentType = static_cast<int16_t>(c.type);
    // A block entered with bold and italic left on still prints plain after "OUTPUT:".
    f.page.font.bold = f.page.font.italic = true;
    const auto t = f.Run(c.block);
    ExpectRows(t, c.rows);
    for (const std::string& a : c.absent) EXPECT_FALSE(HasText(t, a)) << a;
    EXPECT_EQ(f.p().PrintLayout.Y, 11 + c.lastLine);
    EXPECT_FALSE(f.page.font.bold || f.page.font.italic || f.page.font.underline);
    const Placed* weight = FindText(t, "Weight: ", 28, kLeft);
    ASSERT_NE(weight, nullptr);
    EXPECT_FALSE(weight->font.bold || weight->font.italic || weight->font.underline);
  }
}

TEST(OutputBlocks, DefaultUnitsOnBothStiffenerBlocks) {
  // Every unit at its default: 42.39 kg/m -> "42.4 kg/m", 900 mm2/mm -> "0.900 m2/m",
  // Ax 540 -> "5.400E+2 mm2", ezel 12.34 -> "12.3 mm"; the same on both bases (factor 1).
  for (auto block : {report::PrintOutputTableStiffener, report::PrintOutputDimensionedStiffener}) {
    BlockFixture f;
    f.p().Results.Weight = 42.39;
    f.p().Results.PerimeterArea = 900;
    f.p().Results.Ax = 540;
    f.p().Results.ezel = 12.34;
    const auto t = f.Run(block);
    ExpectTexts(t, {{"42.4 kg/m", kTab6, 28, true}, {"0.900 m2/m", kTab6, 29, true},
                    {"12.3 mm", kTab6, 31, true}, {"5.400E+2 mm2", kTab6, 33, true}});
  }
}

TEST(OutputBlocks, UnitBases) {
  // Dimension unit cm with two decimals, property unit mm.
  struct Case {
    const char* name;
    void (*block)(shell::Program&, platform::Canvas&);
    int type;
    double ax, ezel, iy;
    std::vector<Expect> texts;
  };
  const Case cases[] = {
      // Held in cm: Ax 54 cm2 = 5400 mm2, ezel 12.5 cm as held, iy 3 cm = 30 mm.
      {"dimensioned", report::PrintOutputDimensionedStiffener, 53, 54, 12.5, 3,
       {{"5.400E+3 mm2", kTab6, 33, true}, {"12.50 cm", kTab6, 31, true}, {"3.000E+1 mm", kTab6, 37, true}}},
      // Held in mm: ezel 150 mm prints as 15.00 cm.
      {"table", report::PrintOutputTableStiffener, 51, 5400, 150, 30,
       {{"5.400E+3 mm2", kTab6, 33, true}, {"15.00 cm", kTab6, 31, true}, {"3.000E+1 mm", kTab6, 37, true}}},
      {"mono 91", ReinforcedOutput<91, 0>, 91, 5400, 150, 30,
       {{"15.00 cm", kTab6, 31, true}, {"5.400E+3 mm2", kTab6, 33, true}, {"3.000E+1 mm", kTab6, 38, true}}},
      {"mono 92", ReinforcedOutput<92, 1>, 92, 54, 12.5, 3,
       {{"12.50 cm", kTab6, 31, true}, {"5.400E+3 mm2", kTab6, 33, true}, {"3.000E+1 mm", kTab6, 38, true}}},
      {"mono 93", ReinforcedOutput<93, 2>, 93, 54, 12.5, 3,
       {{"12.50 cm", kTab6, 31, true}, {"5.400E+3 mm2", kTab6, 33, true}, {"3.000E+1 mm", kTab6, 38, true}}},
      {"full 92", ReinforcedOutput<92, 3>, 92, 54, 12.5, 3,
       {{"5.400E+3 mm2", kTab6, 31, true}, {"3.000E+1 mm", kTab6, 36, true}}},
      {"full 91", ReinforcedOutput<91, 3>, 91, 5400, 150, 30,
       {{"5.400E+3 mm2", kTab6, 31, true}, {"3.000E+1 mm", kTab6, 36, true}}},
      // Held in mm: the full block of the channels.
      {"full 103", report::PrintOutputFull, 103, 5400, 150, 30,
       {{"5.400E+3 mm2", kTab6, 31, true}, {"3.000E+1 mm", kTab6, 36, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BlockFixture f;
    f.p().Units.SecDimUnit = 1;
    f.p().Units.SecDimDecimals = 2;
    unitbas::ApplyAll(f.p());
    ASSERT_EQ(f.p().Units.SecDimSuffix, " cm");
    f.p().Document.CurrentType = static_cast<int16_t>(c.type);
    f.p().Results.Ax = c.ax;
    f.p().Results.ezel = c.ezel;
    f.p().Results.iy = c.iy;
    ExpectTexts(f.Run(c.block), c.texts);
  }
}

// A value too wide for the room between its "=" and its column would run into the "=": it
// starts one blank after the "=" instead ("= " is 862/1000 em) and ends past the column. A
// value that fits still ends at its column.
TEST(OutputBlocks, WideValueStartsAfterItsEquals) {
  BlockFixture f;
  f.p().Results.Iy = -1.2345678e300;  // "-1.235E+300 mm4": 8254/1000 em, 16.9 columns of 18
  f.p().Results.iy = 12.5;
  const auto t = f.Run(report::PrintOutputTableStiffener);
  ExpectTexts(t, {{"-1.235E+300 mm4", kTab5 + 862 * kEm11 / kCol, 35},
                  {"=", kTab5, 35},
                  {"1.250E+1 mm", kTab6, 37, true}});
}

}  // namespace
