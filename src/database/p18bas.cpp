#include "database/p18bas.h"

#include "database/sizetable.h"
#include "general/figurepoints.h"
#include "general/fibres.h"
#include "general/general.h"
#include "general/geometry.h"
#include "general/partsbas.h"
#include "platform/checked.h"

namespace p18bas {

void LoadTable(shell::Program& p) {
  const std::string path = sizetable::DataPath(p, "i.dat");
  std::string refusal;
  int n = sizetable::Noted(p, path, sizetable::LoadText(path, p.Tables.I, 4, &refusal), refusal);
  p.Tables.ILastRow = static_cast<float>(n - 1);
}

std::string RowText(const shell::Program& p, float h, float b, float tw, float tf) {
  std::string t = sizetable::Number(p, h) + "x" + sizetable::Number(p, b) + "x" +
                  sizetable::Number(p, tw) + "x" + sizetable::Number(p, tf);
  t += sizetable::MillimetreEnding(p);
  return t;
}

void FillSizeList(shell::Program& p) {
  LoadTable(p);
  int count = static_cast<int>(p.Tables.ILastRow) + 1;
  sizetable::FillList(dbwindow::SizeList(p, Window()),
                      sizetable::Entries(p.Tables.I, count, "I ", [&p](const auto& row) {
                        return RowText(p, row[1], row[2], row[3], row[4]);
                      }));
}

void Compute(shell::Program& p) {
  const auto& T = sizetable::SizeRow(p.Tables.I, p.Inputs.p18.SizeIndex, static_cast<long long>(p.Tables.I.size()) - 1,
                                     sizetable::NoSizesCause(p, "i.dat"));
  shell::ChosenSize& s = p.ChosenSize;
  s.h = T[1];
  s.b = T[2];
  s.tw = T[3];
  s.tf = T[4];
  const double h = s.h, b = s.b, tw = s.tw, tf = s.tf;

  // Flange at z = h, web, flange at z = 0 (z upward from the lower face).
  p.Parts.Count = 3;
  partsbas::SetRectangle(p, 1, b, tf, 0, h - tf);
  partsbas::SetRectangle(p, 2, tw, h - 2 * tf, (b - tw) / 2, tf);
  partsbas::SetRectangle(p, 3, b, tf, 0, 0);
  partsbas::FillRows(p);  // also Ix, the thin-rectangle torsion sum
  partsbas::SumColumns(p);

  shell::Results& R = p.Results;
  R.Ax = partsbas::Total(p, 1);
  R.Az = (h - 2 * tf) * tw;
  R.Ay = 2 * b * tf;
  R.Weight = general::Density(p) * R.Ax * 1e-6;
  R.PerimeterArea = 4 * b + 2 * h - 2 * tw;  // sharp corners
  partsbas::CentroidAndMoments(p);           // eyel, ezel, Iy, Iz
  R.iy = platform::Sqrt(platform::Div(R.Iy, R.Ax));
  R.iz = platform::Sqrt(platform::Div(R.Iz, R.Ax));
  // The top face and the flange edge at y = b.
  const partsbas::FibreModuli w =
      partsbas::ModuliAtFibres(partsbas::Extent{0, b, 0, h}, R.eyel, R.ezel, R.Iy, R.Iz);
  partsbas::RequirePositive({w.top});
  R.Wey1 = w.top;
  partsbas::RequirePositive({w.right});
  R.Wez1 = w.right;
  R.Wpy = (h - tf) * tf * b + (h - 2 * tf) * (h - 2 * tf) * tw / 4;
  R.Wpz = tw * tw * (h - 2 * tf) / 4 + b * b * tf / 2;
  R.Iw = b * b * b * tf * (h - tf) * (h - tf) / 24;

  // The figure: the three rectangles by opposite corners, z down from the top face.
  shell::Figure& f = p.Figure;
  auto corner = [&f](int i, double y, double z) { general::Corner(f, i, y, z); };
  corner(1, 0, 0);
  corner(2, b, tf);
  corner(3, b / 2 - tw / 2, tf);
  corner(4, b / 2 + tw / 2, h - tf);
  corner(5, 0, h - tf);
  corner(6, b, h);
  f.RectCount = 3;
  f.Height = s.h;
  f.Width = s.b;
  f.CentroidZ = s.h / 2;
  f.CentroidY = b / 2;
}

void ShowInput(shell::Program& p) {
  platform::Form& f = dbwindow::ShowInputFrame(p, Window());
  dbwindow::SelectRow(f, p.Inputs.p18.SizeIndex);
}

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  dbwindow::LegacyItems(in.p18.Project, in.p18.Identification, in.p18.SizeIndex, frame, v);
}

const dbwindow::WindowSpec& Window() {
  using S = shell::ChosenSize;
  static const dbwindow::WindowSpec spec{
      .name = "p18",
      .code = 18,
      .caption = "I-database",
      .project = [](shell::InputBlocks& in) -> std::string& { return in.p18.Project; },
      .identification = [](shell::InputBlocks& in) -> std::string& { return in.p18.Identification; },
      .dimensions = {{"h =", "sth", profileframe::ChosenDimension(&S::h)},
                     {"b =", "stb", profileframe::ChosenDimension(&S::b)},
                     {"tw =", "sttw", profileframe::ChosenDimension(&S::tw)},
                     {"tf =", "sttf", profileframe::ChosenDimension(&S::tf)}},
      .listWidth = 2600,  // "I 550x210x11.1x17.2 mm" with its arrow
      .panel = dbwindow::Panel::PlacedAndScaled,
      .figureInLayoutArea = true,
      .fill = FillSizeList,
      .pick = [](shell::Program& p, int16_t i) { p.Inputs.p18.SizeIndex = i; },
  };
  return spec;
}

}  // namespace p18bas
