#include "database/p20bas.h"

#include "database/rowfit.h"
#include "database/tablelayouts.h"

#include "general/figurepoints.h"
#include "general/fibres.h"
#include "general/general.h"
#include "general/geometry.h"
#include "general/partsbas.h"
#include "platform/checked.h"
#include "report/page.h"
#include "shell/unitbas.h"

namespace p20bas {
namespace {

using platform::Control;
using platform::ControlKind;
using unitbas::Basis;
using R = shell::Results;
using profileframe::Distance;
using profileframe::Property;
using profileframe::kMaterial;
using profileframe::kPerimeter;
using profileframe::kWeight;

// The fixed caption behind the size list.
void Decorate(shell::Program&, platform::Form& f) {
  Control& c = f.Add(ControlKind::Label, "lbl_tbulb");
  c.parent = "pic1";
  c.SetText("mm (T-bulb profile)");
  c.Move(1740, 2220, 1700, 240);
}

}  // namespace

int16_t LoadTBulbs(shell::Program& p, Table& table) {
  return static_cast<int16_t>(sizetable::Load(p, tablelayouts::kTB, table) - 1);
}

sizetable::Listing TBulbEntries(const shell::Program& p, const Table& table, int lastRow,
                                      bool withEnding) {
  if (withEnding) return sizetable::MillimetreEntries(p, table, lastRow + 1, "TB ", {1, 2});
  return sizetable::Entries(table, lastRow + 1, "TB ", [&p](const auto& row) {
    return sizetable::JoinedColumns(p, row, {1, 2});
  });
}

std::string NoTBulbTable(const shell::Program& p) {
  return "no T-bulb table in the data folder: it goes in " + sizetable::DataPath(p, "tb.dat");
}

const std::array<float, 7>& BulbRow(shell::Program& p, const Table& table, long long index,
                                    long long lastRow) {
  const rowfit::Record record =
      sizetable::SizeRow(tablelayouts::kTB, table, index, lastRow, NoTBulbTable(p));
  const std::array<float, 7>& row = table[static_cast<std::size_t>(index)];
  // The bulb's centre of gravity lies within its height, its area and its moment about its
  // centroid within its box b x hb; a row that is none names its file and record.
  // Its moment is within the spread of its area over its height about its centre e, and at
  // least the strip of its area as wide as the bulb; its painted perimeter at least the least
  // outline of its area less its joint with the web, and at most about its box's.
  sizetable::JudgeJoinedRow(p, table.file, index, [&] {
    const rowfit::Tabulated A = record.Value("A"), I = record.Value("I");
    rowfit::RequireWithin(row[3], row[2]);
    rowfit::RequireArea(A, row[1], row[2], {});
    rowfit::RequireWithinBox(I, {}, row[1], row[2]);
    rowfit::RequireSpread(I, A, row[2], record.Value("e"));
    rowfit::RequireStrip(I, A, row[1]);
    rowfit::RequireBulbOutline(record.Value("S"), A, row[1], row[2]);
  });
  return row;
}

void ComputeTBulb(shell::Program& p, const std::array<float, 7>& T, double h, double t) {
  shell::ChosenSize& s = p.ChosenSize;
  shell::Results& R = p.Results;
  s.b = T[1];
  s.tf = T[2];
  s.BulbE = T[3];
  s.BulbArea = T[4] * 100.0;
  s.BulbI = T[5] * 10000.0;
  const double bulbPerimeter = T[6] * 1000.0;
  const double b = s.b, hb = s.tf, e = s.BulbE, Ab = s.BulbArea, Ib = s.BulbI;
  const double hw = h - hb;  // the web below the bulb
  if (!(t > 0) || !(hw >= 0))
    throw platform::RuntimeFault(platform::RuntimeFault::InvalidArgument, "Invalid procedure call");

  R.Az = t * hw;
  R.Ax = R.Az + Ab;
  // About the free end of the web, the bulb's centre of gravity at hw + e.
  const double I0 = Ib + hw * hw * hw * (t / 12) + Ab * (hw + e) * (hw + e) +
                    (hw / 2) * (hw / 2) * (t * hw);
  R.Weight = general::Density(p) * R.Ax * 1e-6;
  R.PerimeterArea = bulbPerimeter + 2 * hw + t;
  const double zc = platform::Div(Ab * (hw + e) + hw * (t * hw) / 2, R.Ax);
  R.Iy = I0 - zc * zc * R.Ax;
  R.iy = platform::Sqrt(platform::Div(R.Iy, R.Ax));
  // z up from the free end of the web to the top of the bulb; no modulus about z.
  const partsbas::FibreModuli w =
      partsbas::ModuliAtFibres(partsbas::Extent{0, b, 0, hw + hb}, b / 2, zc, R.Iy, 0);
  partsbas::RequirePositive({w.bottom});
  R.Wey2 = w.bottom;  // the free end of the web
  R.ezel = (hw + hb) - zc;
  partsbas::RequirePositive({w.top});
  R.Wey1 = w.top;  // the top of the bulb

  // z down from the top of the bulb: straight sides to 0.7 hb, then sloping in to the web.
  shell::Figure& f = p.Figure;
  general::Corner(f, 1, 0, 0);
  general::Corner(f, 2, b, 0);
  general::Corner(f, 3, b, 0.7 * hb);
  general::Corner(f, 4, b / 2 + t / 2, hb);
  general::Corner(f, 5, b / 2 + t / 2, hw + hb);
  general::Corner(f, 6, b / 2 - t / 2, hw + hb);
  general::Corner(f, 7, b / 2 - t / 2, hb);
  general::Corner(f, 8, 0, 0.7 * hb);
  general::Corner(f, 9, 0, 0);
  f.PointCount = 9;
  f.InnerEnd = 1;
  f.Height = hw + hb;
  f.Width = b;
  f.CentroidZ = R.ezel;
  f.CentroidY = b / 2;
}

void LoadTable(shell::Program& p) { p.Tables.TBLastRow = LoadTBulbs(p, p.Tables.TB); }

void FillSizeList(shell::Program& p) {
  sizetable::FillList(p, dbwindow::SizeList(p, Window()),
                      TBulbEntries(p, p.Tables.TB, p.Tables.TBLastRow, true));
}

void Compute(shell::Program& p) {
  const shell::p20Input& in = p.Inputs.p20;
  const auto& row = BulbRow(p, p.Tables.TB, in.SizeIndex, p.Tables.TBLastRow);
  // The typed values are held in the dimension unit.
  const double f = p.Units.SecDimFactor;
  ComputeTBulb(p, row, platform::Div(in.h, f), platform::Div(in.tw, f));
}

void ShowInput(shell::Program& p) {
  platform::Form& f = dbwindow::ShowInputFrame(p, Window());
  dbwindow::ShowTypedBoxes(p, Window(), f);
  dbwindow::SelectRow(f, p.Inputs.p20.SizeIndex);
}

void ShowUnitLabels(shell::Program& p) {
  dbwindow::ShowTypedUnits(p, Window(), dbwindow::Window(p, Window()));
}

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  dbwindow::LegacyItems(in.p20.Project, in.p20.Identification, in.p20.SizeIndex, frame, v);
  v.Single(in.p20.h);
  v.Single(in.p20.tw);
}

const dbwindow::WindowSpec& Window() {
  static const dbwindow::WindowSpec spec{
      .name = "p20",
      .code = 20,
      .caption = "T-bulb",
      .heightFactor = 2.5,
      .project = [](shell::InputBlocks& in) -> std::string& { return in.p20.Project; },
      .identification = [](shell::InputBlocks& in) -> std::string& { return in.p20.Identification; },
      .dimensions = {},
      .listWidth = 1605,
      .listTop = 2160,
      .typed = {{"h =", "isth", 0, [](shell::InputBlocks& in) -> float& { return in.p20.h; },
                 " h > 0 ", "isttw", 1320},
                {"tw =", "isttw", 1, [](shell::InputBlocks& in) -> float& { return in.p20.tw; },
                 " tw > 0 ", "cbo", 1680}},
      .output =
          {
              .caption = "Output",
              .rows =
                  {
                      {nullptr, 225,
                       {{"Material:", "omat", kMaterial, 210, 960, 1065},
                        {"Weight:", "ostg", kWeight, 2160, 2835, 1260},
                        {"S =", "ostf", kPerimeter, 4860, 5460, 2565}}},
                      {"Distance to CoG:", 585, {{"ez =", "ostez", Distance(&R::ezel), 2160, 2760, 1300}}},
                      {"Area:", 900,
                       {{"Ax =", "osta", Property(&R::Ax, 2), 2160, 2760, 1300}, {"Az =", "ostaz", Property(&R::Az, 2), 4860, 5460, 1300}}},
                      {"Moment of Inertia:", 1215, {{"Iy =", "ostiy", Property(&R::Iy, 4), 2160, 2760, 1300}}},
                      {"Radius of gyration:", 1530, {{"iy =", "ostsqriy", Property(&R::iy, 1), 2160, 2760, 1300}}},
                      {"Section Modulus: ", 1845,
                       {{"Wey1=", "ostwey1", Property(&R::Wey1, 3), 2160, 2760, 1300},
                        {"Wey2=", "ostwey2", Property(&R::Wey2, 3), 4860, 5460, 1300}}},
                  },
              .ruleTop = 495,
          },
      .panel = dbwindow::Panel::PlacedAndScaled,
      .figureInLayoutArea = true,
      .fill = FillSizeList,
      .pick = [](shell::Program& p, int16_t i) { p.Inputs.p20.SizeIndex = i; },
      .decorate = Decorate,
  };
  return spec;
}

void PrintBody(shell::Program& p, platform::Canvas& page) {
  using report::AdvanceAndSet;
  using report::PrintAt;
  using report::PrintRightAt;
  const auto& row = sizetable::Row(p.Tables.TB, p.Inputs.p20.SizeIndex);
  shell::PrintLayout& L = p.PrintLayout;
  const shell::Results& R = p.Results;
  report::PrintTypeAndMaterialAtTab1(p, page);
  PrintAt(page, L.Left, "Profile data:");
  // The typed values as they are held, in the dimension unit.
  auto held = [&p](float v) { return unitbas::DimensionText(p, v, Basis::DimensionUnit); };
  report::PrintDimensionRows(p, page, {{"h", held(p.Inputs.p20.h)}, {"tw", held(p.Inputs.p20.tw)}});
  // The bulb in the table's millimetres whatever the unit.
  AdvanceAndSet(p, page, 2);
  PrintAt(page, L.Tab1, "TB " + sizetable::JoinedColumns(p, row, {1, 2}) + " (T-bulb profile)", true);

  auto prop = [&p](double v, int power) {
    return unitbas::PropertyText(p, v, power, Basis::Millimetres);
  };
  report::PrintOutputHead(p, page, unitbas::WeightText(p, R.Weight, Basis::Millimetres),
                          unitbas::PerimeterText(p, R.PerimeterArea, Basis::Millimetres));
  report::PrintValueRow(p, page, 2, "Distance to CoG", {"ez", unitbas::DistanceText(p, R.ezel)});
  report::PrintValueRow(p, page, 2, "Area:", {"Ax", prop(R.Ax, 2)}, {"Az", prop(R.Az, 2)});
  report::PrintValueRow(p, page, 2, "Moment of Inertia:", {"Iy", prop(R.Iy, 4)});
  report::PrintValueRow(p, page, 2, "Radius of gyration:", {"iy", prop(R.iy, 1)});
  report::PrintValueRow(p, page, 2, "Section modulus:", {"Wey1", prop(R.Wey1, 3)},
                        {"Wey2", prop(R.Wey2, 3)});
}

}  // namespace p20bas
