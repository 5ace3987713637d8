#include "database/p24bas.h"

#include <algorithm>

#include "database/rowfit.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"
#include "general/figurepoints.h"
#include "general/fibres.h"
#include "general/general.h"
#include "general/geometry.h"
#include "general/partsbas.h"
#include "platform/checked.h"
#include "report/page.h"
#include "shell/unitbas.h"

namespace p24bas {
namespace {

using unitbas::Basis;
using R = shell::Results;
using profileframe::Distance;
using profileframe::Property;
using profileframe::kMaterial;
using profileframe::kPerimeter;
using profileframe::kWeight;

}  // namespace

void LoadTable(shell::Program& p) {
  const int rows = sizetable::Load(p, tablelayouts::kRail, p.Tables.Rail, p.Tables.RailName);
  p.Tables.RailLastRow = static_cast<int16_t>(rows - 1);
}

void FillSizeList(shell::Program& p) {
  LoadTable(p);
  const int count = p.Tables.RailLastRow + 1;
  // Every rail read that is a size, by its name.
  sizetable::Listing names{{}, &p.Tables.Rail.file};
  for (int i = 0; i < count; ++i)
    if (sizetable::HoldsSize(sizetable::Row(p.Tables.Rail, i)))
      names.entries.push_back({p.Tables.RailName[static_cast<std::size_t>(i)], i});
  platform::Control& list = dbwindow::SizeList(p, Window());
  sizetable::FillList(p, list, names);
  sizetable::SelectRowIfListed(list, p.Inputs.p24.SizeIndex);
}

void Compute(shell::Program& p) {
  const rowfit::Record record = sizetable::SectionRow(p, tablelayouts::kRail, p.Tables.Rail,
                                                      p.Inputs.p24.SizeIndex, p.Tables.RailLastRow);
  const rowfit::Record& T = record;
  shell::ChosenSize& s = p.ChosenSize;
  shell::Results& R = p.Results;
  s.h = T[1];
  s.b2 = T[2];
  s.b1 = T[3];
  s.tw = T[4];
  R.Ax = T[5] * 100.0;
  R.Iy = T[6] * 10000.0;
  R.ezel = T[7] * 10.0;  // above the underside of the foot
  const double h = s.h, b1 = s.b1, b2 = s.b2, tw = s.tw;
  // The row is one section: the web fits the head and the foot, the centre of gravity lies
  // within the height, and the web is part of the tabulated area, within the box of the wider
  // of head and foot, as its moment is within the box's.
  rowfit::RequireRoom(b1, tw);
  rowfit::RequireRoom(b2, tw);
  rowfit::RequireWithin(R.ezel, h);
  R.Az = tw * h;
  // Its moment is within the spread of its area over the height about the centre of gravity.
  const rowfit::Tabulated A = record.Value("A"), Iy = record.Value("Iy");
  rowfit::RequireArea(A, std::max(b1, b2), h, {R.Az});
  rowfit::RequireWithinBox(Iy, {}, std::max(b1, b2), h);
  rowfit::RequireSpread(Iy, A, h, record.Value("ez"));
  // And at least what every rail of its web and its area has: the web runs the whole height,
  // and the area lies nowhere wider than the wider of head and foot.
  rowfit::RequireWeb(Iy, h, tw);
  rowfit::RequireStrip(Iy, A, std::max(b1, b2));
  // z up from the underside of the foot, the centre of gravity ezel above it; no modulus
  // about z.
  const partsbas::FibreModuli w =
      partsbas::ModuliAtFibres(partsbas::Extent{0, b2, 0, h}, b2 / 2, R.ezel, R.Iy, 0);
  partsbas::RequirePositive({w.top});
  R.Wey1 = w.top;  // the top of the head
  partsbas::RequirePositive({w.bottom});
  R.Wey2 = w.bottom;  // the underside of the foot
  R.Weight = general::Density(p) * R.Ax * 0.000001;

  // The head's corners rounded by three points each, its underside sloping into the web, the
  // web flaring into the foot; z down from the top of the head.
  s.r = static_cast<float>(0.06 * h);
  const double r = s.r, m = b2 / 2;
  shell::Figure& f = p.Figure;
  struct P { double y, z; };
  const P points[] = {{m - b1 / 2 + r, 0},        {m + b1 / 2 - r, 0},
                      {m + b1 / 2 - 0.3 * r, 0.3 * r}, {m + b1 / 2, r},
                      {m + b1 / 2, 0.2 * h},      {m + tw / 2, 0.24 * h},
                      {m + tw / 2, 0.9 * h},      {b2, 0.95 * h},
                      {b2, h},                    {0, h},
                      {0, 0.95 * h},              {m - tw / 2, 0.9 * h},
                      {m - tw / 2, 0.24 * h},     {m - b1 / 2, 0.2 * h},
                      {m - b1 / 2, r},            {m - b1 / 2 + 0.3 * r, 0.3 * r},
                      {m - b1 / 2 + r, 0}};
  int i = 1;
  for (const P& q : points) general::Corner(f, i++, q.y, q.z);
  f.PointCount = 17;
  f.InnerEnd = 1;
  f.Height = s.h;
  f.Width = s.b2;
  f.CentroidZ = h - R.ezel;
  f.CentroidY = b2 / 2;
}

void ShowInput(shell::Program& p) {
  platform::Form& f = dbwindow::ShowInputFrame(p, Window());
  dbwindow::SelectRow(f, p.Inputs.p24.SizeIndex);
}

const dbwindow::WindowSpec& Window() {
  using S = shell::ChosenSize;
  static const dbwindow::WindowSpec spec{
      .name = "p24",
      .code = 24,
      .caption = "Rail",
      .heightFactor = 2.5,
      .project = [](shell::InputBlocks& in) -> std::string& { return in.p24.Project; },
      .identification = [](shell::InputBlocks& in) -> std::string& { return in.p24.Identification; },
      .dimensions = {{"h =", "sth", profileframe::ChosenDimension(&S::h), 1680, nullptr, 2100, 2520, 1000},
                     {"b1 =", "stb1", profileframe::ChosenDimension(&S::b1), 1935, nullptr, 2100, 2520, 1000},
                     {"b2 =", "stb2", profileframe::ChosenDimension(&S::b2), 2220, nullptr, 2100, 2520, 1000},
                     {"t  =", "sttw", profileframe::ChosenDimension(&S::tw), 2460, nullptr, 2100, 2520, 1000},
                     {"ez =", "stez", profileframe::Distance(&shell::Results::ezel), 2700, nullptr, 2100, 2520, 1000}},
      .listWidth = 1290,
      .listTop = 1620,
      .output =
          {
              .caption = "Output ",
              .rows =
                  {
                      {nullptr, 375,
                       {{"Material:", "omat", kMaterial, 240, 1080, 1065},
                        {"Weight:", "ostg", kWeight, 2160, 2880, 1600}}},
                      {"Area:", 825,
                       {{"Ax =", "osta", Property(&R::Ax, 2), 2160, 2760, 1600}, {"Az =", "ostaz", Property(&R::Az, 2), 4740, 5400, 1600}}},
                      {"Moment of Inertia:", 1110, {{"Iy =", "ostiy", Property(&R::Iy, 4), 2160, 2760, 1600}}},
                      {"Section Modulus:", 1440,
                       {{"Wey1 =", "ostwey1", Property(&R::Wey1, 3), 2160, 2760, 1600},
                        {"Wey2 =", "ostwey2", Property(&R::Wey2, 3), 4740, 5400, 1600}}},
                  },
          },
      // The panel is placed but not scaled: the two text boxes keep the layout's width.
      .panel = dbwindow::Panel::Placed,
      .figureInLayoutArea = true,
      .projectKeyWhite = true,
      .figureWidth = 3405,
      .figureHeight = 3420,
      .fill = FillSizeList,
      .pick = [](shell::Program& p, int16_t i) { p.Inputs.p24.SizeIndex = i; },
  };
  return spec;
}

void PrintBody(shell::Program& p, platform::Canvas& page) {
  const long long k = p.Inputs.p24.SizeIndex;
  const std::string& name = p.Tables.RailName[platform::Index(k, p.Tables.RailName.size())];
  report::PrintBodyHead(p, page, name);
  const shell::ChosenSize& s = p.ChosenSize;
  const shell::Results& R = p.Results;
  auto dim = [&p](float v) { return unitbas::DimensionText(p, v, Basis::Millimetres); };
  report::PrintDimensionRows(p, page,
                             {{"h", dim(s.h)}, {"b1", dim(s.b1)}, {"b2", dim(s.b2)},
                              {"t", dim(s.tw)}, {"ez", unitbas::DistanceText(p, R.ezel)}});
  auto prop = [&p](double v, int power) {
    return unitbas::PropertyText(p, v, power, Basis::Millimetres);
  };
  shell::PrintLayout& L = p.PrintLayout;
  report::PrintOutputHeading(p, page);
  report::AdvanceAndSet(p, page, 2);
  report::PrintAt(page, L.Left, "Weight: ");
  report::PrintRightAt(page, L.Tab6, unitbas::WeightText(p, R.Weight, Basis::Millimetres), true);
  report::PrintValueRow(p, page, 2, "Area:", {"Ax", prop(R.Ax, 2)});
  report::PrintValueRow(p, page, 1, "", {"Az", prop(R.Az, 2)});
  report::PrintValueRow(p, page, 2, "Moment of Inertia:", {"Iy", prop(R.Iy, 4)});
  report::PrintValueRow(p, page, 2, "Section modulus:", {"Wey1", prop(R.Wey1, 3)});
  report::PrintValueRow(p, page, 1, "", {"Wey2", prop(R.Wey2, 3)});
}

}  // namespace p24bas
