/*
 * Turns one row of a rolled parallel-flange table into a section with its dimensions, derived
 * values, outline and report text. A pick in the window stores a row index in Inputs; Compute
 * fetches that row, ComputeRolled puts its dimensions into ChosenSize and its tabulated values
 * into Results, and DeriveRolled judges the row, derives the rest and draws the figure. The report
 * reads ChosenSize and Results, which the I-shaped types share, so the current type has to be
 * computed before its body is printed.
 */
#include "database/p01bas.h"

#include "database/p101bas.h"
#include "database/p18bas.h"
#include "database/dbwindow.h"
#include "database/rowfit.h"
#include "database/rowplace.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"
#include "general/figurepoints.h"
#include "general/fibres.h"
#include "general/general.h"
#include "general/partsbas.h"
#include "platform/checked.h"
#include "report/blocks.h"
#include "report/page.h"
#include "shell/unitbas.h"

namespace p01bas {
namespace {

constexpr int kListed = 24;

// The plastic moduli Wpy, Wpz of a rolled parallel-flange I from its plates and its four root
// fillets of radius r.
void RolledPlastic(shell::Results& R, double h, double b, double tw, double tf, double r,
                   double pi) {
  const double hw = h - 2 * tf;
  // Each fillet: area r^2 (1 - pi/4), its centroid 0.2234 r from the two faces it joins.
  const double fillets = 4 * r * r * (1 - pi / 4);
  // Flanges, web and fillets each add area times lever arm. With h 96, b 100, tw 5, tf 8, r 12 and
  // so hw 80: 70400 + 8000 + about 4613 gives Wpy of about 83013 mm3.
  R.Wpy = b * tf * (h - tf) + tw * hw * hw / 4 + fillets * (hw / 2 - 0.2234 * r);
  // About the z axis the fillets sit close to the web, so they add little: the same section gives
  // 500 + 40000 + about 640.
  R.Wpz = tw * tw * hw / 4 + b * b * tf / 2 + fillets * (tw / 2 + 0.2234 * r);
}

}  // namespace

void ComputeRolled(shell::Program& p, const rowfit::Record& record) {
  using rowplace::ValueOf;
  rowplace::Choose(p.ChosenSize, rowplace::PlaceI(rowband::Family::RolledI, record));
  shell::Results& R = p.Results;
  // Values are fetched by name, not by column, so tables with differently laid out records can
  // share this function.
  R.Ax = ValueOf(record, "A");
  R.Iy = ValueOf(record, "Iy");
  R.Iz = ValueOf(record, "Iz");
  R.Ix = ValueOf(record, "Ix");
  R.Iw = ValueOf(record, "Iw");
  // Comes last because it reads both the dimensions and the tabulated values set above.
  DeriveRolled(p, record, rowband::Family::RolledI);
}

// Takes the dimensions as arguments instead of reading ChosenSize, so a caller can judge a row
// that is not the chosen section. R must already hold the row's Iy and Iz, from which the elastic
// moduli are formed. Ay and Az are not assigned here: they come from the rowfit calls that take R.
void JudgeRolledRow(shell::Results& R, const rowfit::Record& record, rowband::Family family,
                    double h, double b, double tw, double tf, double r, double pi) {
  // The row is one section: its fillets fit between web and flanges, and every value it
  // tabulates is its dimensions' section's.
  rowfit::RequireI(h, b, tw, tf, r);
  rowband::RequireBands(family, record);
  // Its flanges and its web together are part of the tabulated area, within the box b x h;
  // its moments lie between those of its plates and those of the box, its torsion constant
  // within the polar moment.
  rowfit::RequireFlanged(R, record, {h, b, tw, tf, r}, rowfit::Flanges::Parallel,
                         rowfit::Web::Middle);
  // The doubly symmetric section: its centre of gravity in the middle, the flanges' outer
  // faces and edges its extreme fibres.
  const partsbas::FibreModuli w =
      partsbas::ModuliAtCentre(b, h, R.Iy, R.Iz);
  partsbas::RequirePositive({w.top});
  // By symmetry the bottom fibre has the same modulus as the top one, and the left edge the same
  // as the right, so one value per axis is kept.
  R.Wey1 = w.top;
  partsbas::RequirePositive({w.right});
  R.Wez1 = w.right;
  // The plastic moduli from the dimensions carry more than the first yield of the tabulated
  // moments.
  RolledPlastic(R, h, b, tw, tf, r, pi);
  // Needs Wpy and Wpz already in R. The pairs are half and full extent: the depth h for bending
  // about y, the width b for bending about z.
  rowfit::RequirePlasticModuli(R, record, {h / 2, h}, {b / 2, b});
}

void DeriveRolled(shell::Program& p, const rowfit::Record& record, rowband::Family family) {
  shell::ChosenSize& s = p.ChosenSize;
  shell::Results& R = p.Results;
  const double h = s.h, b = s.b, tf = s.tf, tw = s.tw, r = s.r;
  const double pi = p.Document.Pi;
  // Judged first, so the row's checks come before its area is used as a divisor below.
  JudgeRolledRow(R, record, family, h, b, tw, tf, r, pi);
  // The radius of gyration is sqrt(I / A): Iy = 3492000 mm4 over Ax = 2124 mm2 gives about 40.5
  // mm.
  R.iy = platform::Sqrt(platform::Div(R.Iy, R.Ax));
  R.iz = platform::Sqrt(platform::Div(R.Iz, R.Ax));
  // The factor 1e-6 turns mm2 into m2, so a density of 7850 per m3 and 2124 mm2 give about 16.67
  // per metre of length.
  R.Weight = general::Density(p) * R.Ax * 1e-6;
  // Outer flange faces, flange edges, inner flange faces, web faces and the four fillets.
  R.PerimeterArea = 2 * (b - tw - 2 * r) + 4 * tf + 2 * b + 2 * (h - 2 * tf - 2 * r) + 2 * pi * r;
  s.hw = s.h - 2 * s.tf;
  // A tip as thick as the flange puts points 3 and 4 at the same depth, which draws the inner
  // flange faces level.
  IOutline(p, tf);
}

// Walks the contour from the top left corner across the top, down the right side and back up the
// left. ChosenSize must be filled beforehand. A tipThickness below tf tilts the inner flange
// faces, since they run from t at the tip to tf at the fillet.
void IOutline(shell::Program& p, double tipThickness) {
  const shell::ChosenSize& s = p.ChosenSize;
  const double h = s.h, b = s.b, tf = s.tf, tw = s.tw, r = s.r, t = tipThickness;
  const double yr = b / 2 + tw / 2, yl = b / 2 - tw / 2;
  shell::Figure& f = p.Figure;
  general::Corner(f, 1, 0, 0);
  general::Corner(f, 2, b, 0);
  general::Corner(f, 3, b, t);
  general::Corner(f, 4, yr + r, tf);
  // A true quarter circle passes about 0.293 r from both faces at its middle, so 0.3 r keeps the
  // two chords close to it. With b 100, tw 5, tf 8 and r 12, points 4 to 6 are (64.5, 8), (56.1,
  // 11.6) and (52.5, 20).
  general::Corner(f, 5, yr + 0.3 * r, tf + 0.3 * r);
  general::Corner(f, 6, yr, tf + r);
  general::Corner(f, 7, yr, h - tf - r);
  general::Corner(f, 8, yr + 0.3 * r, h - tf - 0.3 * r);
  general::Corner(f, 9, yr + r, h - tf);
  general::Corner(f, 10, b, h - t);
  general::Corner(f, 11, b, h);
  general::Corner(f, 12, 0, h);
  general::Corner(f, 13, 0, h - t);
  general::Corner(f, 14, yl - r, h - tf);
  general::Corner(f, 15, yl - 0.3 * r, h - tf - 0.3 * r);
  general::Corner(f, 16, yl, h - tf - r);
  general::Corner(f, 17, yl, tf + r);
  general::Corner(f, 18, yl - 0.3 * r, tf + 0.3 * r);
  general::Corner(f, 19, yl - r, tf);
  general::Corner(f, 20, 0, t);
  // Repeats point 1 to close the contour; PointCount below counts this repeat too.
  general::Corner(f, 21, 0, 0);
  f.PointCount = 21;
  f.InnerEnd = 1;
  f.Height = s.h;
  f.Width = s.b;
  f.CentroidZ = s.h / 2;
  f.CentroidY = b / 2;
}

void ShowIInput(shell::Program& p, const dbwindow::WindowSpec& spec, long long sizeIndex) {
  dbwindow::SelectRow(dbwindow::ShowInputFrame(p, spec), sizeIndex);
}

// ---- HEA ---------------------------------------------------------------------------------

void LoadTable(shell::Program& p) {
  sizetable::Load(p, tablelayouts::kHEA, p.Tables.HEA);
}

// Column 1 gives the number after the prefix, the same column Designation prints. The list
// position is later used as the table's row index, so entries must stay in table order.
void FillSizeList(shell::Program& p) {
  sizetable::FillList(p, dbwindow::SizeList(p, Window()),
                      sizetable::Entries(p.Tables.HEA, kListed, "HEA",
                                         [&p](const auto& row) { return sizetable::Number(p, row[1]); }));
}

void Compute(shell::Program& p) {
  ComputeRolled(p,
                sizetable::SectionRow(p, tablelayouts::kHEA, p.Tables.HEA,
                                      p.Inputs.p01.SizeIndex, kListed - 1));
}

void ShowInput(shell::Program& p) { ShowIInput(p, Window(), p.Inputs.p01.SizeIndex); }

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  dbwindow::LegacyItems(in.p01.Project, in.p01.Identification, in.p01.SizeIndex, frame, v);
}

// Built on the first call and shared by later ones. The lambdas capture nothing and get the input
// blocks or program as arguments, so the one spec does not depend on a particular program object.
const dbwindow::WindowSpec& Window() {
  static const dbwindow::WindowSpec spec{
      .name = "p01",
      .code = 1,
      .caption = "HEA",
      .project = [](shell::InputBlocks& in) -> std::string& { return in.p01.Project; },
      .identification = [](shell::InputBlocks& in) -> std::string& { return in.p01.Identification; },
      .dimensions = dbwindow::IDimensions(),
      .panel = dbwindow::Panel::Design,
      .activation = dbwindow::Activation::KeepFocus,
      .resizeStep = false,
      .boxesFromPanel = true,
      .fill = FillSizeList,
      .pick = [](shell::Program& p, int16_t i) { p.Inputs.p01.SizeIndex = i; },
  };
  return spec;
}

// ---- The I-shape report body -------------------------------------------------------------

std::string Designation(shell::Program& p) {
  const std::string& name = p.Document.TypeName;
  auto first = [&p, &name](const auto& table, long long index) {
    return name + sizetable::Number(p, sizetable::Row(table, index)[1]);
  };
  const shell::InputBlocks& in = p.Inputs;
  // Types 1 to 5 are named by column 1 alone; the others join several numbers with "x". The type
  // code must match the inputs and tables it selects.
  switch (p.Document.CurrentType) {
    case 1: return first(p.Tables.HEA, in.p01.SizeIndex);
    case 2: return first(p.Tables.HEB, in.p02.SizeIndex);
    case 3: return first(p.Tables.HEM, in.p03.SizeIndex);
    case 4: return first(p.Tables.IPE, in.p04.SizeIndex);
    case 5: return first(p.Tables.INP, in.p05.SizeIndex);
    // Built from ChosenSize, not from a table row, so the section must have been computed first.
    case 18: {
      const shell::ChosenSize& s = p.ChosenSize;  // millimetres, not converted
      return name + p18bas::RowText(p, s.h, s.b, s.tw, s.tf);
    }
    case 101: {
      std::span<const float> row = p101bas::ChosenRow(p);
      std::string t = name;
      // The separator goes before the second and third numbers only: 203, 133 and 25 become
      // "203x133x25".
      for (int c = 1; c <= 3; ++c) t += (c > 1 ? "x" : "") + sizetable::Number(p, row[c]);
      return t;
    }
    case 102:
      return name + sizetable::Joined(p, sizetable::Row(p.Tables.J, in.p102.SizeIndex), 1, 3);
    default:
      throw platform::RuntimeFault(platform::RuntimeFault::IndexOutOfRange,
                                   "Subscript out of range");
  }
}

void PrintIBody(shell::Program& p, platform::Canvas& page, const std::string& designation,
                bool withRadius, bool withPlastic) {
  using unitbas::Basis;
  report::PrintBodyHead(p, page, designation);
  const shell::ChosenSize& s = p.ChosenSize;
  auto dim = [&p](float v) { return unitbas::DimensionText(p, v, Basis::Millimetres); };
  if (withRadius)
    report::PrintDimensionRows(p, page, {{"h", dim(s.h)}, {"b", dim(s.b)}, {"tw", dim(s.tw)},
                                         {"tf", dim(s.tf)}, {"r", dim(s.r)}});
  else
    report::PrintDimensionRows(p, page, {{"h", dim(s.h)}, {"b", dim(s.b)}, {"tw", dim(s.tw)},
                                         {"tf", dim(s.tf)}});
  if (withPlastic) {
    report::PrintOutput(p, page, report::OutputLayout::Full, Basis::Millimetres);
    return;
  }
  // The full block without its plastic moduli: the rows below move up by one.
  const shell::Results& r = p.Results;
  // The power is the length exponent of the quantity: 1 for a radius, 2 for an area, 3 for a
  // modulus, 4 for a moment of inertia, 6 for warping.
  auto prop = [&p](double v, int power) { return unitbas::PropertyText(p, v, power, Basis::Millimetres); };
  report::PrintOutputHead(p, page, unitbas::WeightText(p, r.Weight, Basis::Millimetres),
                          unitbas::PerimeterText(p, r.PerimeterArea, Basis::Millimetres));
  report::PrintValueRow(p, page, 2, "Area:", {"Ax", prop(r.Ax, 2)}, {"Ay", prop(r.Ay, 2)});
  report::PrintValueRow(p, page, 1, "", {"Az", prop(r.Az, 2)});
  report::PrintValueRow(p, page, 2, "Moment of Inertia:", {"Iy", prop(r.Iy, 4)}, {"Iz", prop(r.Iz, 4)});
  report::PrintValueRow(p, page, 2, "Radius of gyration:", {"iy", prop(r.iy, 1)}, {"iz", prop(r.iz, 1)});
  report::PrintValueRow(p, page, 2, "Section modulus:", {"Wey", prop(r.Wey1, 3)}, {"Wez", prop(r.Wez1, 3)});
  report::PrintValueRow(p, page, 2, "St Venant Torsional Constant:", {"Ix", prop(r.Ix, 4)});
  report::PrintValueRow(p, page, 2, "Warping constant:", {"Iw", prop(r.Iw, 6)});
}

void PrintBody(shell::Program& p, platform::Canvas& page) {
  const int code = p.Document.CurrentType;
  // Type 18 prints without a root radius, and its designation likewise holds only h, b, tw and tf.
  PrintIBody(p, page, Designation(p), /*withRadius=*/code != 18, /*withPlastic=*/true);
}

}  // namespace p01bas
