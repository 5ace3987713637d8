// The report page: its measure on the sheet, the frame and rules, every header text at its
// place, size and style, the split and cut of long project and identification texts, the date,
// time and file forms, "INPUT:" and the tab columns (measuring texts only measured).
#include "report/page.h"

#include "report_fixture.h"

namespace {

using platform::DrawOp;

TEST(PageMeasure, RoundsHalfToEven) {
  struct Case { double v; int expected; };
  for (const Case& c : {Case{60.4, 60}, Case{60.5, 60}, Case{61.5, 62}, Case{110.66, 111}})
    EXPECT_EQ(report::RoundHalfEven(c.v), c.expected) << c.v;
}

TEST(PageMeasure, SheetInLinesAndCharacters) {
  // A4 by hand in the fixture header; US Letter 12240 by 15840 twips: 15840 / 252.78 = 62.66
  // -> 63 lines, 12240 / 2151.82 x 20 = 113.76 -> 114 characters.
  struct Case { double w, h; float lines, chars; };
  for (const Case& c : {Case{kSheetWidth, kSheetHeight, 67, 111}, Case{12240, 15840, 63, 114}}) {
    ReportFixture f;
    platform::Canvas page(c.w, c.h);
    report::SetUpPrinter(f.p(), page);
    report::MeasurePage(f.p(), page);
    const shell::PrintLayout& L = f.p().PrintLayout;
    EXPECT_EQ(L.PageLines, c.lines);
    EXPECT_EQ(L.PageChars, c.chars);
    EXPECT_FLOAT_EQ(L.Left, 0.1f * c.chars);
    EXPECT_FLOAT_EQ(L.Right, 0.95f * c.chars);
    EXPECT_EQ(L.Y, 2);
    EXPECT_EQ(L.FontSize, 11);
    EXPECT_EQ(L.LineWidth, 4);
    EXPECT_EQ(page.drawWidth, 6);
    EXPECT_EQ(page.scaleWidth(), c.chars);
    EXPECT_EQ(page.scaleHeight(), c.lines);
  }
}

TEST(PageFrame, BoxAndSevenRules) {
  ReportFixture f;
  const platform::DisplayList& page = f.PrintType(31);
  // The frame's right edge: Left + 0.85 x 111 = 0.95 x 111 = 105.45.
  struct Seg { DrawOp::Kind kind; double x1, y1, x2, y2; };
  const double L = kLeft, R = 105.45;
  const Seg expected[] = {
      {DrawOp::Box, L, 2, R, 6.8},
      {DrawOp::Line, L, 3.4, L + 37, 3.4},
      {DrawOp::Line, L + 37, 4, R, 4},
      {DrawOp::Line, L + 80, 4.9, R, 4.9},
      {DrawOp::Line, L, 5.8, R, 5.8},
      {DrawOp::Line, L + 37, 2, L + 37, 5.8},
      {DrawOp::Line, L + 80, 4, L + 80, 5.8},
      {DrawOp::Line, L + 88, 2, L + 88, 4},
  };
  ASSERT_GE(page.ops.size(), 8u);
  for (std::size_t i = 0; i < 8; ++i) {
    const DrawOp& op = page.ops[i];
    const Seg& e = expected[i];
    EXPECT_EQ(op.kind, e.kind) << i;
    EXPECT_NEAR(op.pts[0].x / kCol, e.x1, 1e-4) << i;
    EXPECT_NEAR(op.pts[0].y / kLine, e.y1, 1e-4) << i;
    EXPECT_NEAR(op.pts[1].x / kCol, e.x2, 1e-4) << i;
    EXPECT_NEAR(op.pts[1].y / kLine, e.y2, 1e-4) << i;
    EXPECT_EQ(op.width, 6) << i;
    EXPECT_FALSE(op.filled) << i;
  }
}

TEST(PageHeader, EveryTextAtItsPlaceAndSize) {
  ReportFixture f;
  f.p().Inputs.p31.Project = "Mill";
  f.p().Inputs.p31.Identification = "Column C1";
  const auto texts = TextsOf(f.PrintType(31));
  struct Row { std::string text; double dx, line; float size; bool bold; };
  const Row rows[] = {
      {"Velmora", 0.5, 2, 15, true},
      {"Velmora Property program", 0.5, 3.5, 8, false},
      {"Version 5.1.2 ", 0.5, 4.2, 8, false},
      {"The Velmora project", 0.5, 4.9, 8, false},
      {"Project: ", 37.5, 2.1, 8, false},
      {"Mill", 43, 2.1, 8, false},
      {"Identification: ", 37.5, 4.1, 8, false},
      {"Column C1", 47, 4.1, 8, false},
      {"Page:", 88.5, 2.1, 8, false},
      {"1/1", 88.5, 2.9, 9, false},
      {"Date: 2026-12-15", 80.5, 4.1, 8, false},
      {"Time: 9:5", 80.5, 5, 8, false},
      {"File: new file", 0.5, 5.9, 8, false},
  };
  for (const Row& r : rows) {
    const Placed* t = FindText(texts, r.text, r.line, kLeft + r.dx);
    ASSERT_NE(t, nullptr) << r.text;
    EXPECT_EQ(t->font.size, r.size) << r.text;
    EXPECT_EQ(t->font.bold, r.bold) << r.text;
    EXPECT_FALSE(t->font.italic || t->font.underline) << r.text;
    EXPECT_EQ(t->font.name, "arial") << r.text;
  }
  // Empty second lines print nothing; the measuring texts are never printed.
  for (const char* never : {"", "Profile type:", "St Venant Torsinal Constant", "SmGasdfghjklpoiuytre"})
    EXPECT_FALSE(HasText(texts, never)) << never;
}

TEST(PageHeader, ProjectAndIdentificationSplit) {
  const std::string d40 = "0123456789012345678901234567890123456789";  // 40 characters
  struct Case { std::string text; int first, max; std::string line1, line2; };
  const Case cases[] = {
      {d40.substr(0, 38), 38, 98, d40.substr(0, 38), ""},
      {d40.substr(0, 39), 38, 98, d40.substr(0, 38), "8"},
      {d40.substr(0, 29), 28, 88, d40.substr(0, 28), "8"},
      {"", 38, 98, "", ""},
      // Cut at 98 and 88 characters in all: the second line holds at most 60.
      {std::string(120, 'x'), 38, 98, std::string(38, 'x'), std::string(60, 'x')},
      {std::string(120, 'x'), 28, 88, std::string(28, 'x'), std::string(60, 'x')},
      // Characters, not bytes: "ü" is one character.
      {std::string(27, 'a') + "\xC3\xBC" + "b", 28, 88, std::string(27, 'a') + "\xC3\xBC", "b"},
  };
  for (const Case& c : cases) {
    auto [a, b] = report::SplitHeaderText(c.text, c.first, c.max);
    EXPECT_EQ(a, c.line1) << c.text;
    EXPECT_EQ(b, c.line2) << c.text;
  }
}

TEST(PageHeader, LongTextsOnTwoLinesWithinTheirCells) {
  ReportFixture f;
  // 39 characters: the last one alone on the second line; the identification of 29 likewise.
  f.p().Inputs.p31.Project = "Warehouse extension, hall 3 - crane ru" "n";
  f.p().Inputs.p31.Identification = "Column C1 at the crane brack" "e";
  auto texts = TextsOf(f.PrintType(31));
  ExpectTexts(texts, {{"Warehouse extension, hall 3 - crane ru", kLeft + 43, 2.1},
                      {"n", kLeft + 43, 3},
                      {"Column C1 at the crane brack", kLeft + 47, 4.1},
                      {"e", kLeft + 47, 5}});
  // 88 capital Ws: the second identification line (60 of them) would run over the date and
  // time cell; it ends before the cell's rule, as every header line does.
  f.p().Inputs.p31.Identification = std::string(88, 'W');
  f.p().Inputs.p31.Project = std::string(98, 'W');
  texts = TextsOf(f.PrintCurrent());
  struct Cell { double line, start, end; };
  for (const Cell& c : {Cell{2.1, 43, 88}, Cell{3, 43, 88}, Cell{4.1, 47, 80}, Cell{5, 47, 80}}) {
    const Placed* t = nullptr;
    for (const Placed& x : texts)
      if (std::fabs(x.line - c.line) < 0.01 && std::fabs(x.col - (kLeft + c.start)) < 0.01) t = &x;
    ASSERT_NE(t, nullptr) << c.line;
    EXPECT_LE(t->right(), kLeft + c.end - 0.5 + 1e-9) << c.line;
    // A W at 8 pt is 944/1000 x 8 x 20 = 151.04 twips: one more would cross the limit.
    EXPECT_GT(t->right() + 151.04 / kCol, kLeft + c.end - 0.5) << c.line;
  }
}

TEST(PageHeader, DateTimeAndFileForms) {
  struct Case { platform::DateTime now; std::string date, time; };
  const Case cases[] = {
      {{2026, 12, 15, 9, 5, 0}, "2026-12-15", "9:5"},
      {{2027, 1, 2, 14, 0, 0}, "2027-01-02", "14:0"},
      {{2027, 3, 4, 0, 59, 0}, "2027-03-04", "0:59"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(report::DateText(c.now), c.date);
    EXPECT_EQ(report::TimeText(c.now), c.time);
  }
  ReportFixture f;
  f.p().Document.FileName[31] = "/Home/Eng/Beam A.VELM";
  f.fake.now = {2027, 1, 2, 14, 0, 0};
  const auto texts = TextsOf(f.PrintType(31));
  ExpectTexts(texts, {{"File: /Home/Eng/Beam A.VELM", kLeft + 0.5, 5.9},
                      {"Time: 14:0", kLeft + 80.5, 5},
                      {"Date: 2027-01-02", kLeft + 80.5, 4.1}});
}

// A document's path prints with its own letter case, every character as it is (on a file
// system that tells cases apart, /work/HEA300.velm and /work/hea300.velm are two files); a
// type never saved prints "new file".
TEST(PageHeader, FileLineKeepsThePathsCase) {
  struct Case { std::string fileName, printed; };
  const Case cases[] = {
      {"/work/HEA300.velm", "File: /work/HEA300.velm"},
      {"/work/hea300.velm", "File: /work/hea300.velm"},
      {"/Projekte/Halle Ü3/Stütze B.Velm", "File: /Projekte/Halle Ü3/Stütze B.Velm"},
      {"/data/New File", "File: /data/New File"},
      {"New File", "File: new file"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(report::FileText(c.fileName), c.printed.substr(6)) << c.fileName;
    ReportFixture f;
    f.p().Document.FileName[31] = c.fileName;
    const auto texts = TextsOf(f.PrintType(31));
    ExpectTexts(texts, {{c.printed, kLeft + 0.5, 5.9}});
  }
}

TEST(PageInput, HeadingAndTabColumns) {
  ReportFixture f;
  const auto texts = TextsOf(f.PrintType(31));
  const Placed* input = FindText(texts, "INPUT:", 9, kLeft);
  ASSERT_NE(input, nullptr);
  EXPECT_TRUE(input->font.bold && input->font.italic && input->font.underline);
  EXPECT_EQ(input->font.size, 11);
  const Placed* first = FindText(texts, "Profile Type: ", 11, kLeft);
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->font.bold || first->font.italic || first->font.underline);
  EXPECT_EQ(first->font.size, 11);

  const shell::PrintLayout& L = f.p().PrintLayout;
  EXPECT_EQ(L.InputTop, 11);
  EXPECT_EQ(L.BodyTop, 11);
  const double got[] = {L.Tab0, L.Tab1, L.Tab2, L.Tab3, L.Tab4, L.Tab5, L.Tab6, L.Tab7, L.Tab8, L.Tab9};
  const double want[] = {kLeft, kTab1, kTab2, kTab3, kTab4, kTab5, kTab6, kTab7, kTab8, kTab9};
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(got[i], want[i], 1e-4) << "Tab" << i;
}

}  // namespace
