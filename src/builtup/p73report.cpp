// The report body of the polygon section: the profile type and material, the table of the
// outer points with the tables of the cut-outs that are on beside it, the note on the input
// unit, and the output block shared with the other built-up sections.
#include <algorithm>
#include <cmath>

#include "builtup/p73bas.h"
#include "builtup/reports.h"
#include "builtup/section.h"
#include "report/page.h"
#include "shell/profileframe.h"
#include "shell/unitbas.h"

namespace p73bas {
namespace {

using report::PrintAt;
using report::PrintRightAt;

std::string Cell(const shell::Program& p, double v) {
  return unitbas::DimensionText(p, v, unitbas::Basis::DimensionUnit, false);
}

std::size_t At(int i) { return static_cast<std::size_t>(i); }

}  // namespace

void PrintBody(shell::Program& p, platform::Canvas& page) {
  shell::PrintLayout& L = p.PrintLayout;
  const shell::p73Input& in = p.Inputs.p73;
  const float F = L.FontSize;
  const int n = std::clamp<int>(in.PointCount, kFewestPoints, kMostOuterPoints);

  // 1. The profile type and the material.
  page.currentY = L.Y;
  PrintAt(page, L.Left, "Profile Type: ");
  PrintAt(page, L.Tab1, p.Document.TypeName);
  report::AdvanceAndSet(p, page, 1);
  PrintAt(page, L.Left, "Material: ");
  PrintAt(page, L.Tab1, profileframe::MaterialName(p));

  // 2. The table's font, offset and columns.
  page.font.size = F - 1;
  const double h = std::fabs(page.TextHeight("P"));
  L.TextOffset = static_cast<float>(std::fabs((L.PageLines - h * L.PageLines) / L.PageLines));
  report::AdvanceAndSet(p, page, 2);
  L.Tab0 = L.Left + 5;
  L.Tab1 = L.Tab0 + 8;
  L.Tab2 = L.Tab1 + 8;
  L.Tab3 = L.Tab2 + 8;
  L.Tab4 = L.Tab3 + 8;
  L.Tab5 = L.Tab4 + 7;
  const double TO = L.TextOffset;

  // 3 to 5. The point table.
  const double H = L.Y;
  PrintAt(page, L.Left, "Point");
  PrintRightAt(page, L.Tab1 - 2, "Y");
  PrintRightAt(page, L.Tab2 - 2, "Z");
  for (double x : {L.Tab0, L.Tab1, L.Tab2}) page.Line(x, H - TO, x, H + 1 + n - TO);
  L.BodyTop = static_cast<float>(H);
  for (int i = 1; i <= n; ++i) {
    report::AdvanceAndSet(p, page, 1);
    PrintAt(page, L.Left + 1, " " + std::to_string(i));
    PrintRightAt(page, L.Tab1 - 1, Cell(p, in.Y1[At(i)]));
    PrintRightAt(page, L.Tab2 - 1, Cell(p, in.Z1[At(i)]));
    if (i == 1) page.Line(L.Left, L.Y - TO, L.Tab2, L.Y - TO);
  }

  // 6. The cut-out tables beside it, counted from the table's heading line.
  struct CutOut {
    bool on;
    int count;
    std::span<const double> y, z;
    double zHeadInset;
  };
  const CutOut cuts[2] = {
      {in.CutOut1On == 1, std::clamp<int>(in.CutOut1Count, kFewestPoints, kMostCutOutPoints), in.CutOut1Y, in.CutOut1Z, 3},
      {in.CutOut2On == 1, std::clamp<int>(in.CutOut2Count, kFewestPoints, kMostCutOutPoints), in.CutOut2Y, in.CutOut2Z, 2}};
  double BT = L.BodyTop;
  for (int k = 0; k < 2; ++k) {
    const CutOut& c = cuts[k];
    if (!c.on) continue;
    page.currentY = BT;
    page.font.underline = true;
    PrintAt(page, L.Tab3 - 6, "Inside Cut-out");
    page.font.underline = false;
    BT += 1;
    const double G = BT;
    page.currentY = G;
    PrintAt(page, L.Tab3 - 6, "Point");
    PrintRightAt(page, L.Tab4 - 2, "Y");
    PrintRightAt(page, L.Tab5 - c.zHeadInset, "Z");
    for (double x : {static_cast<double>(L.Tab3), static_cast<double>(L.Tab4), L.Tab5 + 1.0})
      page.Line(x, G - TO, x, G + 1 + c.count - TO);
    for (int i = 1; i <= c.count; ++i) {
      BT += 1;
      page.currentY = BT;
      PrintAt(page, L.Tab3 - 4, " " + std::to_string(i));
      PrintRightAt(page, L.Tab4 - 1, Cell(p, c.y[At(i)]));
      PrintRightAt(page, L.Tab5, Cell(p, c.z[At(i)]));
      if (i == 1) page.Line(L.Tab2 + 2, BT - TO, L.Tab5 + 1, BT - TO);
    }
    if (k == 0) BT += 1;
  }
  L.BodyTop = static_cast<float>(BT);

  // 7. The note on the input unit.
  page.font.size = F - 1;
  report::AdvanceAndSet(p, page, 2);
  PrintAt(page, L.Left, "Note:");
  PrintAt(page, L.Tab0 + 3, "All input in " + p.Units.SecDimSuffix);

  // 8. The gap: up to 13 rows take the same room.
  report::AdvanceAndSet(p, page, 2);
  if (n < 13) report::AdvanceAndSet(p, page, static_cast<float>(13 - n));

  // 9 to 13. The output block.
  shell::CharPointArray<float> y{};
  for (std::size_t j = 0; j < y.size(); ++j) y[j] = static_cast<float>(in.CpY[j]);
  shell::p73Input& w = p.Inputs.p73;
  shell::p73State& st = p.Inputs.p73s;
  const builtup::Points pts{w.CpCount, y, w.CpZ, st.OriginAtCoG, st.CpWey, st.CpWez};
  builtupreport::PrintOutputBlock(
      p, page,
      {false, false, "  (Approximately)", "Note:", "Wyt/Wyb = top/bottom of profile; Wzl/Wzr = left/right of profile"},
      pts);
}

}  // namespace p73bas
