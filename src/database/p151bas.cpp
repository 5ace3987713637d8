#include "database/p151bas.h"

#include <algorithm>

#include "database/p13bas.h"
#include "database/rowband.h"
#include "database/rowfit.h"
#include "database/rowplace.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"
#include "general/general.h"
#include "platform/checked.h"
#include "shell/unitbas.h"

namespace p151bas {

void LoadTable(shell::Program& p) {
  const int rows = sizetable::Load(p, tablelayouts::kOval, p.Tables.Oval);
  p.Tables.OvalLastRow = static_cast<int16_t>(rows - 1);
}

void FillSizeList(shell::Program& p) {
  sizetable::FillList(p, dbwindow::SizeList(p, Window()),
                      sizetable::MillimetreEntries(p, p.Tables.Oval, p.Tables.OvalLastRow + 1, "Oval ", {1, 2, 3}));
}

void Compute(shell::Program& p) {
  const rowfit::Record record =
      sizetable::SectionRow(p, tablelayouts::kOval, p.Tables.Oval, p.Inputs.p151.SizeIndex);
  using rowplace::ValueOf;
  shell::ChosenSize& s = p.ChosenSize;
  shell::Results& R = p.Results;
  // The ellipse the row places: its h, b and wall t, no corners.
  const rowplace::HollowShape placed = rowplace::PlaceHollow(rowband::Family::Oval, record);
  s.h = platform::ToSingle(placed.h);
  s.b = platform::ToSingle(placed.b);
  s.tw = platform::ToSingle(placed.t);
  R.Ax = ValueOf(record, "A");
  R.Iy = ValueOf(record, "Iy");
  R.Iz = ValueOf(record, "Iz");
  R.iy = platform::Sqrt(platform::Div(R.Iy, R.Ax));
  R.iz = platform::Sqrt(platform::Div(R.Iz, R.Ax));
  R.Wey1 = ValueOf(record, "Wey");
  R.Wez1 = ValueOf(record, "Wez");
  R.Wpy = ValueOf(record, "Wpy");
  R.Wpz = ValueOf(record, "Wpz");
  R.Ix = ValueOf(record, "Ix");
  const double h = s.h, b = s.b, t = s.tw;
  const double pi = p.Document.Pi;
  // The row is one section: its walls fit its width and height. Its area is at least that of
  // the ring between its outer ellipse and the ellipse 2 t smaller across and up (a wall of
  // t at the ends of both axes and thinner nowhere holds it), and it lies within the box b x h;
  // its moments within the box's, its torsion constant within the polar moment, its plastic
  // moduli above the elastic ones. Ay and Az are the shear areas by convention, 2 b t and
  // 2 h t, which a flat oval's wall does not hold.
  rowfit::RequireHollowCorners(h, b, t, 0);
  rowband::RequireBands(rowband::Family::Oval, record);
  R.Ay = 2 * b * t;
  R.Az = 2 * h * t;
  const rowfit::Tabulated A = record.Value("A"), Iy = record.Value("Iy"),
                          Iz = record.Value("Iz");
  rowfit::RequireArea(A, b, h, {pi / 4 * (h * b - (h - 2 * t) * (b - 2 * t))});
  // The wall within t inside the outline, whose length is at most the flat oval's, two
  // straight sides h - b and a circle b across (an ellipse in the same box is shorter).
  rowfit::RequireWall(A, 2 * (std::max(h, b) - std::min(h, b)) + pi * std::min(h, b), t);
  rowfit::RequireWithinBox(Iy, Iz, b, h);
  rowfit::RequireSpread(Iy, A, h);
  rowfit::RequireSpread(Iz, A, b);
  rowfit::RequireTorsion(record.Value("Ix"), Iy, Iz);
  // The doubly symmetric section: the tabulated elastic moduli are the moments over half the
  // height and half the width (compared first with the plastic ones, which name both).
  rowfit::RequirePlasticModuli(R, record, {h / 2, h}, {b / 2, b});
  rowfit::RequireElastic(record.Value("Wey"), Iy, h / 2);
  rowfit::RequireElastic(record.Value("Wez"), Iz, b / 2);
  R.Weight = general::Density(p) * R.Ax * 1e-6;
  R.PerimeterArea = ValueOf(record, "surface");
}

void ShowInput(shell::Program& p) {
  p13bas::ShowHollowInput(p, Window(), p.Inputs.p151.SizeIndex);
}

const dbwindow::WindowSpec& Window() {
  static const dbwindow::WindowSpec spec = [] {
    dbwindow::WindowSpec s = p13bas::HollowWindow(p13bas::Shape::Oval, p13bas::Forming::None);
    s.name = "p151";
    s.code = 151;
    s.caption = "Oval";
    s.project = [](shell::InputBlocks& in) -> std::string& { return in.p151.Project; };
    s.identification = [](shell::InputBlocks& in) -> std::string& { return in.p151.Identification; };
    s.fill = FillSizeList;
    s.pick = [](shell::Program& p, int16_t i) { p.Inputs.p151.SizeIndex = i; };
    return s;
  }();
  return spec;
}

void PrintBody(shell::Program& p, platform::Canvas& page) {
  const auto& row = sizetable::Row(p.Tables.Oval, p.Inputs.p151.SizeIndex);
  const shell::ChosenSize& s = p.ChosenSize;
  auto dim = [&p](float v) { return unitbas::DimensionText(p, v, unitbas::Basis::Millimetres); };
  p13bas::PrintHollowBody(p, page, p.Document.TypeName + sizetable::Joined(p, row, 1, 3), true,
                          {{"h", dim(s.h)}, {"b", dim(s.b)}, {"t", dim(s.tw)}});
}

}  // namespace p151bas
