/*
 * Prints the report body of a section made of parts: type and material, a ruled table of the
 * parts, notes, then the results with the characteristic points. Two constant tables describe what
 * differs between rectangles and strips, and one routine lays out either from its description
 * before handing over to the output block, which can also be called by itself. The position and
 * tab stops live in the program's shared PrintLayout, which the steps overwrite as they go, so
 * their order matters. Results and point moduli are printed as held and must have been computed
 * beforehand.
 */
#include "builtup/reports.h"

#include <cmath>
#include <string>

#include "shell/profileframe.h"
#include "platform/numtext.h"
#include "report/page.h"
#include "shell/unitbas.h"

namespace builtupreport {
namespace {

using report::PrintAt;
using report::PrintRightAt;
using report::PrintValueAfter;
using unitbas::Basis;

std::string Cell(const shell::Program& p, double v) {
  return unitbas::DimensionText(p, v, Basis::DimensionUnit, false);
}

void SetLine(shell::Program& p, platform::Canvas& page, float advance) {
  report::AdvanceAndSet(p, page, advance);
}

// A null name means no item: OutputLine then leaves that half of the line empty, as beside Ay.
struct Entry {
  const char* name = nullptr;
  std::string value;
};

// An output line: the heading at T0, the left item at T1 "=" T2 value right at T3, the right
// item at T4 "=" T5 value right at T6.
void OutputLine(shell::Program& p, platform::Canvas& page, float advance, const char* heading,
                const Entry& left, const Entry& right = {}) {
  const shell::PrintLayout& L = p.PrintLayout;
  SetLine(p, page, advance);
  if (heading && *heading) PrintAt(page, L.Tab0, heading);
  if (left.name) {
    PrintAt(page, L.Tab1, left.name);
    PrintAt(page, L.Tab2, "=");
    PrintValueAfter(page, L.Tab2, L.Tab3, left.value);
  }
  if (right.name) {
    PrintAt(page, L.Tab4, right.name);
    PrintAt(page, L.Tab5, "=");
    PrintValueAfter(page, L.Tab5, L.Tab6, right.value);
  }
}

}  // namespace

// Built on the first call and kept, so the reference stays valid. A null note text stands for the
// sentence naming the input unit, which is known only when printing.
const Table& Rectangles() {
  static const Table t{
      .heads = {"b", "h", "Y", "Z"},
      .widths = {9, 9, 9, 9},
      .headInsets = {4, 4, 4, 4},
      .cellInset = 2,
      .blankBeforeTable = true,
      .notesFontDrop = 2,
      .notes = {{"Note 1:", nullptr}, {"Note 2:", "Y and Z is to the lower left corner of each section"}},
      .minRows = 13,
      .plastic = true,
      .closingNote = "Weyt/Weyb = top/bottom of profile; Wezl/Wezr = left/right of profile",
  };
  return t;
}

// The empty label of the last note makes its text read on from Note 3. Labels may be empty but not
// null, because PrintBody reads their first character.
const Table& Strips() {
  static const Table t{
      .heads = {"Y1", "Z1", "Y2", "Z2", "t"},
      .widths = {8, 8, 8, 8, 7},
      .headInsets = {2, 2, 2, 2, 3},
      .cellInset = 1,
      .blankBeforeTable = false,
      .notesFontDrop = 1,
      .notes = {{"Note 1:", nullptr},
                {"Note 2:", "t is thickness of the section"},
                {"Note 3:", "Y and Z is to the mid ends of each section"},
                {"", "(indicated by a circle)"}},
      .minRows = 12,
      .plastic = false,
      .closingNote = "Wyt/Wyb = top/bottom of profile; Wzl/Wzr = left/right of profile",
  };
  return t;
}

// Changes the font size and leaves the tabs, TextOffset and BodyTop of the layout altered. The
// profile type and material use the caller's Tab1, so they must be printed before the table's
// columns replace it.
void PrintBody(shell::Program& p, platform::Canvas& page, const Table& table,
               const std::vector<std::vector<double>>& rows, const builtup::Points& pts) {
  shell::PrintLayout& L = p.PrintLayout;
  const float F = L.FontSize;
  const int n = static_cast<int>(rows.size());

  // 1. The profile type and the material.
  page.currentY = L.Y;
  PrintAt(page, L.Left, "Profile Type: ");
  PrintAt(page, L.Tab1, p.Document.TypeName);
  SetLine(p, page, 1);
  PrintAt(page, L.Left, "Material: ");
  PrintAt(page, L.Tab1, profileframe::MaterialName(p));

  // 2. The table's font, its text offset and columns.
  if (table.blankBeforeTable) SetLine(p, page, 1);
  page.font.size = F - 1;
  const double h = std::fabs(page.TextHeight("P"));
  // PageLines cancels out, leaving |1 - h|: a text height of 0.8 gives an offset of 0.2. The
  // height is measured after the font change so that the rules fit the table's own font.
  L.TextOffset = static_cast<float>(std::fabs((L.PageLines - h * L.PageLines) / L.PageLines));
  // Both tables get their heading two lines below the material; the flag decides whether the first
  // of these is taken before or after the font size drops.
  SetLine(p, page, table.blankBeforeTable ? 1 : 2);
  // The rules add up the widths from Left + 5: the rectangles get 5, 14, 23, 32 and 41 from Left,
  // one rule more than there are columns.
  std::vector<double> rules{L.Left + 5};
  for (double w : table.widths) rules.push_back(rules.back() + w);
  float* tabs[] = {&L.Tab0, &L.Tab1, &L.Tab2, &L.Tab3, &L.Tab4, &L.Tab5, &L.Tab6};
  // There are seven tabs to fill, so further rules would get none. Tab0 becomes the first rule,
  // from which the note texts are indented below.
  for (std::size_t k = 0; k < rules.size() && k < 7; ++k) *tabs[k] = static_cast<float>(rules[k]);

  // 3, 4. The heading and the column rules over the heading and the rows.
  const double H = L.Y;
  const double TO = L.TextOffset;
  PrintAt(page, L.Left, "Sect");
  for (std::size_t k = 0; k < table.heads.size(); ++k)
    PrintRightAt(page, rules[k + 1] - table.headInsets[k], table.heads[k]);
  // The length covers the heading and n rows of one line each: 3 rows give H to H + 4, both raised
  // by the text offset.
  for (double x : rules) page.Line(x, H - TO, x, H + 1 + n - TO);
  L.BodyTop = static_cast<float>(H);

  // 5. The rows.
  for (int i = 1; i <= n; ++i) {
    SetLine(p, page, 1);
    PrintAt(page, L.Left + 1, " " + std::to_string(i));
    const std::vector<double>& row = rows[static_cast<std::size_t>(i - 1)];
    // Cells beyond the last column are dropped, and a short row leaves its remaining columns
    // blank.
    for (std::size_t k = 0; k < row.size() && k + 1 < rules.size(); ++k)
      PrintRightAt(page, rules[k + 1] - table.cellInset, Cell(p, row[k]));
    // The line between heading and rows is drawn once, when L.Y has reached the first row; a table
    // without rows gets none.
    if (i == 1) page.Line(L.Left, L.Y - TO, rules.back(), L.Y - TO);
  }

  // 6. The notes on the input.
  page.font.size = F - table.notesFontDrop;
  for (std::size_t k = 0; k < table.notes.size(); ++k) {
    SetLine(p, page, k == 0 ? 2 : 1);
    const auto& note = table.notes[k];
    if (*note.first) PrintAt(page, L.Left, note.first);
    const std::string text = note.second ? note.second : "All input dim in " + p.Units.SecDimSuffix;
    PrintAt(page, L.Tab0 + 3, text);
  }

  // 7, 8. The gap and "OUTPUT:".
  page.font.size = F - 1;
  SetLine(p, page, 2);
  // Fills up for missing rows so that the output starts at the same height: 5 rectangles add 13 -
  // 5 = 8 lines. From minRows on nothing is added and the output moves down with the table.
  if (n < table.minRows) SetLine(p, page, static_cast<float>(table.minRows - n));
  PrintOutputBlock(p, page, {table.plastic, true, "", "Note 1:", table.closingNote}, pts);
}

// Starts on the line the caller has set and keeps the caller's font size, but replaces all seven
// tabs.
void PrintOutputBlock(shell::Program& p, platform::Canvas& page, const OutputBlock& block,
                      const builtup::Points& pts) {
  shell::PrintLayout& L = p.PrintLayout;
  const shell::Results& r = p.Results;
  page.font.bold = true;
  page.font.italic = true;
  page.font.underline = true;
  PrintAt(page, L.Left, "OUTPUT:");
  page.font.bold = false;
  page.font.italic = false;
  page.font.underline = false;

  // 9. The output columns.
  L.Tab0 = L.Left;
  // Measured once bold and italic are off, since the width depends on the font. The later tabs are
  // fixed steps from here, so both halves of an output line shift together.
  L.Tab1 = static_cast<float>(L.Tab0 + page.TextWidth("St Venant Torsinal Constant") + 4);
  L.Tab2 = L.Tab1 + 6;
  L.Tab3 = L.Tab2 + 18;
  L.Tab4 = L.Tab3 + 10;
  L.Tab5 = L.Tab4 + 6;
  L.Tab6 = L.Tab5 + 18;

  // 10. The results.
  const bool inclined = r.alfa != 0;
  const char sep = p.platform.DecimalSeparator();
  SetLine(p, page, 2);
  PrintAt(page, L.Left, "Weight: ");
  PrintRightAt(page, L.Tab3, unitbas::WeightText(p, r.Weight, Basis::DimensionUnit));
  if (inclined) {
    PrintAt(page, L.Tab4, "alfa");
    PrintAt(page, L.Tab5, "=");
    PrintValueAfter(page, L.Tab5, L.Tab6, platform::FormatNumber(r.alfa, "#0.0", sep) + " deg");
  }
  SetLine(p, page, 1);
  PrintAt(page, L.Left, "Perimeter area: ");
  PrintRightAt(page, L.Tab3, unitbas::PerimeterText(p, r.PerimeterArea, Basis::DimensionUnit));
  OutputLine(p, page, 2, "Distance to CoG", {"eyel", report::HeldDimension(p, r.eyel)}, {"ezel", report::HeldDimension(p, r.ezel)});
  if (block.plastic)
    OutputLine(p, page, 1, "", {"eypl", report::HeldDimension(p, r.eypl)}, {"ezpl", report::HeldDimension(p, r.ezpl)});
  if (block.shearAreas) {
    // The last argument follows the power of length in the quantity: 2 for areas, 4 for second
    // moments, 3 for moduli and 1 for radii.
    OutputLine(p, page, 2, "Area:", {"Ax", report::HeldProperty(p, r.Ax, 2)}, {"Az", report::HeldProperty(p, r.Az, 2)});
    OutputLine(p, page, 1, "", {"Ay", report::HeldProperty(p, r.Ay, 2)});
  } else {
    OutputLine(p, page, 2, "Area:", {"Ax", report::HeldProperty(p, r.Ax, 2)});
  }
  OutputLine(p, page, 2, "Moment of Inertia:", {"Iy", report::HeldProperty(p, r.Iy, 4)}, {"Iz", report::HeldProperty(p, r.Iz, 4)});
  if (inclined) {
    OutputLine(p, page, 1, "", {"Iyz", report::HeldProperty(p, r.Iyz, 4)});
    OutputLine(p, page, 1, "", {"I1", report::HeldProperty(p, r.I1, 4)}, {"I2", report::HeldProperty(p, r.I2, 4)});
  }
  OutputLine(p, page, 2, "Radius of gyration:", {"iy", report::HeldProperty(p, r.iy, 1)}, {"iz", report::HeldProperty(p, r.iz, 1)});
  // FinishFromCentroid stores the top and left moduli under 1, the bottom and right ones under 2;
  // the labels here must keep to that pairing.
  OutputLine(p, page, 2, "Section modulus:", {"Weyt", report::HeldProperty(p, r.Wey1, 3)}, {"Wezl", report::HeldProperty(p, r.Wez1, 3)});
  OutputLine(p, page, 1, "", {"Weyb", report::HeldProperty(p, r.Wey2, 3)}, {"Wezr", report::HeldProperty(p, r.Wez2, 3)});
  if (block.plastic)
    OutputLine(p, page, 1, "", {"Wpy", report::HeldProperty(p, r.Wpy, 3)}, {"Wpz", report::HeldProperty(p, r.Wpz, 3)});
  OutputLine(p, page, 2, "St Venant Torsional Constant:", {"Ix", report::HeldProperty(p, r.Ix, 4)});
  // A note on the torsion constant follows its value directly.
  if (*block.torsionNote) page.Print(block.torsionNote, false);

  // 11. The characteristic points.
  SetLine(p, page, 1);
  // The held count is clamped to 0 to 3, so a count out of range cannot lead past the point
  // arrays. With no points the heading is left out as well.
  const int k = builtup::UsedPoints(pts);
  if (k > 0) {
    SetLine(p, page, 1);
    PrintAt(page, L.Tab0, "Characteristic point: ");
    for (int j = 1; j <= k; ++j) {
      const auto i = static_cast<std::size_t>(j);
      // The label, the coordinates and, for CP1, the heading share one line, hence the advance of
      // 0 in the next OutputLine. The moduli go one line lower and the next point starts below
      // them, two lines per point.
      page.currentY = L.Y;
      PrintAt(page, L.Tab1 - 6, "CP" + std::to_string(j));
      OutputLine(p, page, 0, "", {"y", report::HeldDimension(p, pts.y[i])}, {"z", report::HeldDimension(p, pts.z[i])});
      OutputLine(p, page, 1, "", {"Wey", report::HeldProperty(p, pts.wey[i], 3)}, {"Wez", report::HeldProperty(p, pts.wez[i], 3)});
      SetLine(p, page, 1);
    }
  }

  // 12. The closing note.
  SetLine(p, page, 1);
  PrintAt(page, L.Left, block.closingLabel);
  // Tab0 is the left margin by now, no longer the table's first rule, so the note starts 8 from
  // the margin.
  PrintAt(page, L.Tab0 + 8, block.closingNote);
}

}  // namespace builtupreport
