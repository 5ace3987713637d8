// A started program printing on a whole A4 sheet (11906 by 16838 twips) with the fixed Arial
// metrics, and the texts of a recorded page in the page grid.
//
// Grid of that sheet, by hand: the report font's text height is 1.149 x 11 pt = 252.78 twips,
// so the sheet is 16838 / 252.78 = 66.61 -> 67 lines; "SmGasdfghjklpoiuytre" is 9781/1000 em
// x 11 pt = 2151.82 twips, so the sheet is 11906 / 2151.82 x 20 = 110.66 -> 111 characters.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/application.h"
#include "general_fixture.h"
#include "report/print.h"
#include "shell/recalc.h"
#include "shell/unitbas.h"

inline constexpr double kSheetWidth = 11906, kSheetHeight = 16838;
inline constexpr double kCol = kSheetWidth / 111;    // twips per column
inline constexpr double kLine = kSheetHeight / 67;   // twips per line
inline constexpr double kTextLine = 252.78 / kLine;  // one text height of the report font, in lines
inline constexpr double kLeft = 11.1;                // 0.1 x 111
inline constexpr double kEm11 = 11.0 * 20 / 1000;    // twips per 1/1000 em at 11 pt
// The tab columns by hand: "Profile type:" is 5280/1000 em, "St Venant Torsinal Constant"
// 12506/1000 em.
inline const double kTab1 = kLeft + 5280 * kEm11 / kCol + 4;
inline const double kTab2 = kTab1 + 4;
inline const double kTab3 = kTab2 + 16;
inline const double kTab4 = kLeft + 12506 * kEm11 / kCol + 4;
inline const double kTab5 = kTab4 + 6;
inline const double kTab6 = kTab5 + 18;
inline const double kTab7 = kTab6 + 10;
inline const double kTab8 = kTab7 + 6;
inline const double kTab9 = kTab8 + 18;

struct Placed {
  std::string text;
  double col = 0, line = 0;  // top-left corner in the page grid
  double widthCols = 0;      // the text's width in the fixed metrics, in columns
  platform::Font font;
  double right() const { return col + widthCols; }
};

inline std::vector<Placed> TextsOf(const platform::DisplayList& page) {
  std::vector<Placed> out;
  for (const auto& op : page.ops) {
    if (op.kind != platform::DrawOp::Text) continue;
    double w = platform::DefaultMetrics().Width(op.font, op.text) * 20 / kCol;
    out.push_back({op.text, op.pts[0].x / kCol, op.pts[0].y / kLine, w, op.font});
  }
  return out;
}

// The text printed on the given line (within a hundredth of a line) at the given column, or
// ending there when right; nullptr when there is none.
inline const Placed* FindText(const std::vector<Placed>& texts, const std::string& text,
                              double line, double col, bool right = false) {
  for (const Placed& t : texts)
    if (t.text == text && std::fabs(t.line - line) < 0.01 &&
        std::fabs((right ? t.right() : t.col) - col) < 0.01)
      return &t;
  return nullptr;
}

// The text on the given line, wherever it stands across.
inline bool OnLine(const std::vector<Placed>& texts, const std::string& text, double line) {
  for (const Placed& t : texts)
    if (t.text == text && std::fabs(t.line - line) < 0.01) return true;
  return false;
}

inline void ExpectOnLines(const std::vector<Placed>& texts,
                          const std::vector<std::pair<std::string, double>>& rows) {
  for (const auto& [text, line] : rows)
    EXPECT_TRUE(OnLine(texts, text, line)) << text << " on line " << line;
}

inline bool HasText(const std::vector<Placed>& texts, const std::string& text) {
  for (const Placed& t : texts)
    if (t.text == text) return true;
  return false;
}

struct ReportFixture : GeneralFixture {
  ReportFixture() {
    fake.printerDevice.pageWidthTwips = kSheetWidth;
    fake.printerDevice.pageHeightTwips = kSheetHeight;
    fake.now = platform::DateTime{2026, 12, 15, 9, 5, 0};
  }
  // Recalculates the type and prints one copy; the recorded page.
  const platform::DisplayList& PrintType(int code, int notToScale = 1) {
    p().Document.CurrentType = static_cast<int16_t>(code);
    p().Document.FigureNotToScale = static_cast<int16_t>(notToScale);
    velmorabas::Recalculate(p());
    return PrintCurrent();
  }
  const platform::DisplayList& PrintCurrent() {
    fake.printerAnswers.push_back(platform::PrinterDialogResult{false, 1});
    const std::size_t before = fake.printerDevice.pages.size();
    velmorabas::PrintDocument(p());
    EXPECT_EQ(fake.printerDevice.pages.size(), before + 1) << "one page printed";
    static const platform::DisplayList none;
    return fake.printerDevice.pages.empty() ? none : fake.printerDevice.pages.back();
  }
};

// One expected text: at a column, or ending at it (right).
struct Expect {
  std::string text;
  double col;
  double line;
  bool right = false;
};

inline void ExpectTexts(const std::vector<Placed>& texts, const std::vector<Expect>& rows) {
  for (const Expect& e : rows)
    EXPECT_NE(FindText(texts, e.text, e.line, e.col, e.right), nullptr)
        << "\"" << e.text << "\" " << (e.right ? "ending at " : "at ") << e.col << ", line "
        << e.line;
}
