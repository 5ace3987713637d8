#include "database/p12bas.h"

#include <cmath>

#include "database/p11bas.h"
#include "database/rowfit.h"
#include "database/rowplace.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"
#include "general/fibres.h"
#include "general/figurepoints.h"
#include "general/general.h"
#include "general/partsbas.h"
#include "general/partsshape.h"
#include "platform/checked.h"
#include "report/page.h"
#include "shell/unitbas.h"

namespace p12bas {
namespace {

using unitbas::Basis;

}  // namespace

void LoadBulbFlats(shell::Program& p, Table& table) {
  sizetable::Load(p, tablelayouts::kHP, table);
}

sizetable::Listing BulbFlatEntries(const shell::Program& p, const Table& table) {
  return sizetable::MillimetreEntries(p, table, tablelayouts::kHP.records, "BF ", {1, 2});
}

EquivalentAngle EquivalentAngleOf(const rowfit::Record& T) {
  EquivalentAngle a;
  using rowplace::ValueOf;
  a.h = platform::ToSingle(ValueOf(T, "h"));
  a.tw = platform::ToSingle(ValueOf(T, "tw"));
  a.c = platform::ToSingle(ValueOf(T, "c"));
  a.r = platform::ToSingle(ValueOf(T, "r"));
  a.A = ValueOf(T, "A");
  const double h = a.h, tw = a.tw, c = a.c, r = a.r;
  // The row is one section: the bulb's rounded tip fits its width beyond the web, and the web
  // is part of the tabulated area, within the box of the web and the bulb.
  rowfit::RequireRoom(c, r);
  rowfit::RequireArea(T.Value("A"), c + tw, h, {tw * h});
  a.b = static_cast<float>(c + tw - 0.45 * r);
  a.tf = platform::ToSingle(platform::Div(a.A - tw * h, a.b - tw));
  // The equivalent angle is a section of both its parts: a flange that holds the area beyond
  // the web (tf > 0; one of no thickness has no torsion constant) and a web of some length
  // above it, whose shear area (h - tf) tw is the section's (tf < h: an area more than the web
  // and a flange b wide hold in the height is no bulb flat). The bulb flat on its own and the
  // plate with a bulb flat judge their row by these same steps.
  partsbas::RequirePositive({a.tf, h - a.tf});
  return a;
}

void LoadTable(shell::Program& p) { LoadBulbFlats(p, p.Tables.HP); }

void FillSizeList(shell::Program& p) {
  sizetable::FillList(p, dbwindow::SizeList(p, Window()), BulbFlatEntries(p, p.Tables.HP));
}

void Compute(shell::Program& p) {
  const EquivalentAngle a =
      EquivalentAngleOf(sizetable::SectionRow(p, tablelayouts::kHP, p.Tables.HP, p.Inputs.p12.SizeIndex));
  shell::ChosenSize& s = p.ChosenSize;
  s.h = a.h;
  s.tw = a.tw;
  s.c = a.c;
  s.r1 = a.r;
  s.r = a.r;
  s.b = a.b;
  s.tf = a.tf;
  const double h = a.h, tw = a.tw, c = a.c, r = a.r, b = a.b, tf = a.tf, A = a.A;
  const double pi = p.Document.Pi;
  shell::Results& R = p.Results;
  R.Ax = A;

  // y from the back of the web, z from the outer face of the bulb: the equivalent flange, then
  // the web.
  p.Parts.Count = 2;
  partsbas::SetRectangle(p, 1, b, tf, 0, 0);
  partsbas::SetRectangle(p, 2, tw, h - tf, 0, tf);
  partsbas::FillRows(p);
  partsbas::SumColumns(p);
  R.Ay = tf * b;
  R.Az = (h - tf) * tw;
  R.Weight = general::Density(p) * A * 1e-6;
  // The web's faces and end, the bulb's outer face, its rounded tip and its sloping inner face.
  R.PerimeterArea = 2 * h + tw + c - 2 * r + r * pi + (c - r) / std::cos(pi / 6) -
                    (c - r) * std::tan(pi / 6);
  const double S = partsbas::Total(p, 1);
  const double ey0 = platform::Div(partsbas::Total(p, 4), S);
  const double ez0 = platform::Div(partsbas::Total(p, 5), S);
  R.Iy = partsbas::Total(p, 7) + partsbas::Total(p, 8) - ez0 * ez0 * S;
  R.Iz = partsbas::Total(p, 9) + partsbas::Total(p, 6) - ey0 * ey0 * S;
  R.iy = platform::Sqrt(platform::Div(R.Iy, A));
  R.iz = platform::Sqrt(platform::Div(R.Iz, A));
  // The flange's area to the fourth power over its polar moment, times 0.0231, and the web as
  // a thin strip.
  const double polar = (b * b * b * tf + tf * tf * tf * b) / 12;
  R.Ix = platform::Div(std::pow(tf * b, 4) * 0.0231, polar) + tw * tw * tw * (h - tf) / 3;
  // The minimum moduli of the equivalent angle, at its farther fibres: the toe of the web and
  // the free edge of the equivalent flange (b > tw).
  const partsbas::FibreModuli w =
      partsbas::ModuliAtFibres(partsbas::Extent{0, b, 0, h}, ey0, ez0, R.Iy, R.Iz);
  partsbas::RequirePositive({w.minY, w.minZ});
  R.Wey1 = w.minY;
  R.Wez1 = w.minZ;
  R.eyel = ey0;
  R.ezel = h - ez0;

  // The real outline, z down from the toe; the extents of the equivalent angle.
  shell::Figure& f = p.Figure;
  const double rr = s.r;
  general::Corner(f, 1, 0, 0);
  general::Corner(f, 2, 0, h);
  general::Corner(f, 3, c + tw - rr, h);
  general::Corner(f, 4, c + tw - 0.3 * rr, h - 0.3 * rr);
  general::Corner(f, 5, c + tw, h - rr);
  general::Corner(f, 6, c + tw - 0.3 * rr, h - 1.7 * rr);
  general::Corner(f, 7, tw, h - 1.7 * rr - 0.58 * (c - 0.3 * rr));
  general::Corner(f, 8, tw, 0);
  general::Corner(f, 9, 0, 0);
  f.PointCount = 9;
  f.InnerEnd = 1;
  f.Height = s.h;
  f.Width = s.b;
  f.CentroidY = R.eyel;
  f.CentroidZ = R.ezel;
}

void ShowInput(shell::Program& p) {
  platform::Form& f = dbwindow::ShowInputFrame(p, Window());
  dbwindow::SelectRow(f, p.Inputs.p12.SizeIndex);
}

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  dbwindow::LegacyItems(in.p12.Project, in.p12.Identification, in.p12.SizeIndex, frame, v);
}

const dbwindow::WindowSpec& Window() {
  using S = shell::ChosenSize;
  using R = shell::Results;
  static const dbwindow::WindowSpec spec{
      .name = "p12",
      .code = 12,
      .caption = "Bulb Flat",
      .heightFactor = 2.5,
      .project = [](shell::InputBlocks& in) -> std::string& { return in.p12.Project; },
      .identification = [](shell::InputBlocks& in) -> std::string& { return in.p12.Identification; },
      .dimensions = {{"h =", "sth", profileframe::ChosenDimension(&S::h), 1710, nullptr, 2445, 2895, 900},
                     {"tw =", "sttw", profileframe::ChosenDimension(&S::tw), 1980, nullptr, 2445, 2895, 900},
                     {"c =", "stc", profileframe::ChosenDimension(&S::c), 2250, nullptr, 2445, 2895, 900},
                     {"r =", "str", profileframe::ChosenDimension(&S::r), 2520, nullptr, 2445, 2895, 900},
                     {"b =", "stb", profileframe::ChosenDimension(&S::b), 2790, nullptr, 2445, 2895, 900},
                     {"tf =", "sttf", profileframe::ChosenDimension(&S::tf), 3060, nullptr, 2445, 2895, 900},
                     {"ey =", "stey", profileframe::Distance(&R::eyel), 3330, nullptr, 2445, 2895, 900},
                     {"ez =", "stez", profileframe::Distance(&R::ezel), 3600, nullptr, 2445, 2895, 900}},
      .listWidth = 2200,  // "BF 430x17 mm"
      .listLeft = 75,
      .listTop = 1665,
      .output = p11bas::MinimumModuliOutput(),
      .panel = dbwindow::Panel::PlacedAndScaled,
      .figureInLayoutArea = true,
      .fill = FillSizeList,
      .pick = [](shell::Program& p, int16_t i) { p.Inputs.p12.SizeIndex = i; },
  };
  return spec;
}

void PrintBody(shell::Program& p, platform::Canvas& page) {
  const auto& row = sizetable::Row(p.Tables.HP, p.Inputs.p12.SizeIndex);
  report::PrintBodyHead(p, page,
                        p.Document.TypeName + sizetable::JoinedColumns(p, row, {1, 2}) +
                            sizetable::MillimetreEnding(p));
  const shell::ChosenSize& s = p.ChosenSize;
  const shell::Results& R = p.Results;
  auto dim = [&p](float v) { return unitbas::DimensionText(p, v, Basis::Millimetres); };
  auto distance = [&p](double v) { return unitbas::DistanceText(p, v); };
  report::PrintDimensionRows(p, page,
                             {{"h", dim(s.h)}, {"tw", dim(s.tw)}, {"c", dim(s.c)},
                              {"r", dim(s.r)}, {"b", dim(s.b)}, {"tf", dim(s.tf)},
                              {"ey", distance(R.eyel)}, {"ez", distance(R.ezel)}});
  p11bas::PrintMinimumModuliOutput(p, page);
}

}  // namespace p12bas
