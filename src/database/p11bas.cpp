#include "database/p11bas.h"

#include <cmath>
#include <iterator>

#include "database/p09bas.h"
#include "database/rowfit.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"
#include "general/fibres.h"
#include "general/general.h"
#include "general/partsbas.h"
#include "general/partsshape.h"
#include "platform/checked.h"
#include "platform/numtext.h"
#include "report/page.h"
#include "shell/unitbas.h"

namespace p11bas {
namespace {

using unitbas::Basis;
using R = shell::Results;
using profileframe::Distance;
using profileframe::Property;
using profileframe::kMaterial;
using profileframe::kPerimeter;
using profileframe::kWeight;

}  // namespace

void SetRounding(shell::Program& p, int i, double r, double yc, double zc, double sign) {
  const double pi = p.Document.Pi;
  auto& row = p.Parts.Table[static_cast<std::size_t>(i)];
  row.fill(0.0);
  row[1] = sign * (1 - pi / 4) * r * r;
  row[2] = yc;
  row[3] = zc;
  row[4] = row[1] * yc;
  row[5] = row[1] * zc;
  row[6] = row[4] * yc;
  row[7] = row[5] * zc;
  row[8] = row[9] = sign * 0.007545 * r * r * r * r;
  row[10] = row[1] * yc * zc;
}

void SetRounding(shell::Program& p, int i, const partsbas::Fillet& f) {
  SetRounding(p, i, f.radius, f.CentreY(), f.CentreZ(), f.convex ? -1 : +1);
}

void LoadShipAngles(shell::Program& p, Table& table) {
  sizetable::Load(p, tablelayouts::kL3, table);
}

sizetable::Listing ShipAngleEntries(const shell::Program& p, const Table& table) {
  return sizetable::MillimetreEntries(p, table, tablelayouts::kL3.records, "L ", {1, 2, 3, 4});
}

void LoadTable(shell::Program& p) { LoadShipAngles(p, p.Tables.L3); }

void FillSizeList(shell::Program& p) {
  sizetable::FillList(p, dbwindow::SizeList(p, Window()), ShipAngleEntries(p, p.Tables.L3));
}

void Compute(shell::Program& p) {
  ComputeShipAngle(
      p, sizetable::SectionRow(p, tablelayouts::kL3, p.Tables.L3, p.Inputs.p11.SizeIndex));
}

void ComputeShipAngle(shell::Program& p, const rowfit::Record& record) {
  shell::ChosenSize& s = p.ChosenSize;
  s.h = platform::ToSingle(record.Value("h").value);
  s.b = platform::ToSingle(record.Value("b").value);
  s.tw = platform::ToSingle(record.Value("tw").value);
  s.tf = platform::ToSingle(record.Value("tf").value);
  s.r1 = platform::ToSingle(record.Value("r1").value);
  s.r2 = platform::ToSingle(record.Value("r2").value);
  const double h = s.h, b = s.b, tw = s.tw, tf = s.tf, r1 = s.r1, r2 = s.r2;
  const double pi = p.Document.Pi;
  // The row is one section: its roundings fit its legs (the flange's outstand holds both, the
  // web's outstand above the flange the root rounding, the flange's thickness the toe's), so
  // the section lies within 0 to b across and 0 to h up, the extreme fibres of its moduli.
  rowfit::RequireRoundings(1, h, b, tw, tf, r1, r2);

  // y from the back of the web, z up from the underside of the flange: the flange, the web on
  // it, the toe rounding at the flange's free upper corner, the root rounding in the corner.
  p.Parts.Count = 2;
  partsbas::SetRectangle(p, 1, b, tf, 0, 0);
  partsbas::SetRectangle(p, 2, tw, h - tf, 0, tf);
  partsbas::FillRows(p);  // Ix of the two rectangles; the roundings take no part in it
  p.Parts.Count = 4;
  partsbas::SetRectangle(p, 3, r2, r2, b - r2, tf - r2);
  partsbas::SetRectangle(p, 4, r1, r1, tw, tf);
  SetRounding(p, 3, r2, b - 0.2234 * r2, tf - 0.2234 * r2, -1);
  SetRounding(p, 4, r1, tw + 0.2234 * r1, tf + 0.2234 * r1, +1);
  partsbas::SumColumns(p);

  shell::Results& R = p.Results;
  const double A = partsbas::Total(p, 1);
  R.Ax = A;
  R.Ay = b * tf;
  R.Az = (h - tf) * tw;
  R.Weight = general::Density(p) * A * 1e-6;
  // The straight L outline with a quarter circle for 2 r1 at the root and two for 4 r2 at the
  // toe (the toe's share counted twice in the perimeter).
  R.PerimeterArea = 2 * (b + h) - 2 * r1 + pi * r1 / 2 - 4 * r2 + pi * r2;
  const double ey = platform::Div(partsbas::Total(p, 4), A);
  const double z0 = platform::Div(partsbas::Total(p, 5), A);
  R.eyel = ey;
  R.Iy = partsbas::Total(p, 7) + partsbas::Total(p, 8) - z0 * z0 * A;
  R.Iz = partsbas::Total(p, 9) + partsbas::Total(p, 6) - ey * ey * A;
  R.iy = platform::Sqrt(platform::Div(R.Iy, A));
  R.iz = platform::Sqrt(platform::Div(R.Iz, A));
  // The minimum moduli, at the farther fibres of the legs h and b: the free ends of the web
  // and of the flange, which are the farther since the flange is at least as wide as the web
  // is thick (b >= tw, rowfit::RequireRoundings) and the roundings lie within the legs.
  const partsbas::FibreModuli w =
      partsbas::ModuliAtFibres(partsbas::Extent{0, b, 0, h}, ey, z0, R.Iy, R.Iz);
  partsbas::RequirePositive({w.minY, w.minZ});
  R.Wey1 = w.minY;
  R.Wez1 = w.minZ;
  R.ezel = h - z0;

  // z down from the free end of the web; no toe rounding is drawn.
  shell::Figure& f = p.Figure;
  p09bas::AngleOutline(f, h, b, tw, tf, r1);
  f.Width = s.b;
  f.Height = s.h;
  f.CentroidZ = R.ezel;
  f.CentroidY = ey;
}

void ShowInput(shell::Program& p) {
  platform::Form& f = dbwindow::ShowInputFrame(p, Window());
  dbwindow::SelectRow(f, p.Inputs.p11.SizeIndex);
}

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  dbwindow::LegacyItems(in.p11.Project, in.p11.Identification, in.p11.SizeIndex, frame, v);
}

dbwindow::OutputFrame MinimumModuliOutput() {
  return {
      .caption = "Output ",
      .rows =
          {
              {nullptr, 375,
               {{"Material:", "omat", kMaterial, 300, 1020, 1065},
                {"Weight:", "ostg", kWeight, 2280, 3060},
                {"S =", "ostf", kPerimeter, 4800, 5400, 2565}}},
              {"Area:", 825,
               {{"Ax =", "osta", Property(&R::Ax, 2), 2340, 2880, 1600},
                {"Ay =", "ostay", Property(&R::Ay, 2), 4800, 5400, 1600},
                {"Az =", "ostaz", Property(&R::Az, 2), 7275, 7800, 1600}}},
              {"Moment of Inertia:", 1125,
               {{"Iy =", "ostiy", Property(&R::Iy, 4), 2340, 2880, 1600}, {"Iz =", "ostiz", Property(&R::Iz, 4), 4800, 5400, 1600}}},
              {"Radius of gyration:", 1440,
               {{"iy =", "ostsqriy", Property(&R::iy, 1), 2340, 2880, 1600}, {"iz =", "ostsqriz", Property(&R::iz, 1), 4800, 5400, 1600}}},
              {"Section Modulus: (min)", 1740,
               {{"Wey=", "ostwey", Property(&R::Wey1, 3), 2340, 2880, 1600}, {"Wez=", "ostwez", Property(&R::Wez1, 3), 4800, 5400, 1600}}},
              {"St Venant Tors Const:", 2040, {{"Ix =", "ostix", Property(&R::Ix, 4), 2340, 2880, 1600}}},
          },
  };
}

const dbwindow::WindowSpec& Window() {
  using S = shell::ChosenSize;
  using R = shell::Results;
  static const dbwindow::WindowSpec spec{
      .name = "p11",
      .code = 11,
      .caption = "L-ship",
      .heightFactor = 2.5,
      .project = [](shell::InputBlocks& in) -> std::string& { return in.p11.Project; },
      .identification = [](shell::InputBlocks& in) -> std::string& { return in.p11.Identification; },
      .dimensions = {{"h =", "sth", profileframe::ChosenDimension(&S::h), 1650, nullptr, 2385, 2835, 900},
                     {"b =", "stb", profileframe::ChosenDimension(&S::b), 1950, nullptr, 2385, 2835, 900},
                     {"tw =", "sttw", profileframe::ChosenDimension(&S::tw), 2250, nullptr, 2385, 2835, 900},
                     {"tf =", "sttf", profileframe::ChosenDimension(&S::tf), 2520, nullptr, 2385, 2835, 900},
                     {"r1 =", "str", profileframe::ChosenDimension(&S::r1), 2790, nullptr, 2385, 2835, 900},
                     {"r2 =", "str1", profileframe::ChosenDimension(&S::r2), 3060, nullptr, 2385, 2835, 900},
                     {"ey =", "stey", profileframe::Distance(&R::eyel), 3330, nullptr, 2385, 2835, 900},
                     {"ez =", "stez", profileframe::Distance(&R::ezel), 3600, nullptr, 2385, 2835, 900}},
      .listWidth = 2200,  // "L 400x100x13x18 mm"
      .listLeft = 45,
      .listTop = 1620,
      .output = MinimumModuliOutput(),
      .panel = dbwindow::Panel::PlacedAndScaled,
      .figureInLayoutArea = true,
      .fill = FillSizeList,
      .pick = [](shell::Program& p, int16_t i) { p.Inputs.p11.SizeIndex = i; },
  };
  return spec;
}

void PrintBody(shell::Program& p, platform::Canvas& page) {
  const auto& row = sizetable::Row(p.Tables.L3, p.Inputs.p11.SizeIndex);
  const std::string designation =
      p.Document.TypeName + sizetable::JoinedColumns(p, row, {1, 2, 3, 4}) +
      sizetable::MillimetreEnding(p);
  report::PrintBodyHead(p, page, designation);
  const shell::ChosenSize& s = p.ChosenSize;
  const shell::Results& R = p.Results;
  auto dim = [&p](float v) { return unitbas::DimensionText(p, v, Basis::Millimetres); };
  auto distance = [&p](double v) { return unitbas::DistanceText(p, v); };
  report::PrintDimensionRows(p, page,
                             {{"h", dim(s.h)}, {"b", dim(s.b)}, {"tw", dim(s.tw)},
                              {"tf", dim(s.tf)}, {"r1", dim(s.r1)}, {"r2", dim(s.r2)},
                              {"ey", distance(R.eyel)}, {"ez", distance(R.ezel)}});
  PrintMinimumModuliOutput(p, page);
}

void PrintMinimumModuliOutput(shell::Program& p, platform::Canvas& page) {
  const shell::Results& R = p.Results;
  auto prop = [&p](double v, int power) {
    return unitbas::PropertyText(p, v, power, Basis::Millimetres);
  };
  report::PrintOutputHead(p, page, unitbas::WeightText(p, R.Weight, Basis::Millimetres),
                          unitbas::PerimeterText(p, R.PerimeterArea, Basis::Millimetres));
  report::PrintValueRow(p, page, 2, "Area:", {"Ax", prop(R.Ax, 2)}, {"Ay", prop(R.Ay, 2)});
  report::PrintValueRow(p, page, 1, "", {"Az", prop(R.Az, 2)});
  report::PrintValueRow(p, page, 2, "Moment of Inertia:", {"Iy", prop(R.Iy, 4)},
                        {"Iz", prop(R.Iz, 4)});
  report::PrintValueRow(p, page, 2, "Radius of gyration:", {"iy", prop(R.iy, 1)},
                        {"iz", prop(R.iz, 1)});
  report::PrintValueRow(p, page, 2, "Section modulus (min)", {"Wey", prop(R.Wey1, 3)},
                        {"Wez", prop(R.Wez1, 3)});
  report::PrintValueRow(p, page, 2, "St Venant Torsional Constant:", {"Ix", prop(R.Ix, 4)});
}

}  // namespace p11bas
