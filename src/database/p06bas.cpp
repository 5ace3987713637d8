/*
 * Compute turns the selected table row into a full section: it copies the row into ChosenSize and
 * Results, checks that the row forms one section, derives the remaining values and draws the
 * outline into Figure. The order matters, because each step reads what earlier ones left in the
 * shared Program. The checks, derivation and outline take radii, flange kind and tip thickness as
 * arguments, so a tapered channel runs the same steps with its own. Window supplies labels and
 * callbacks to the input window, and the print functions read the values Compute left behind.
 */
#include "database/p06bas.h"

#include "database/dbwindow.h"
#include "database/rowfit.h"
#include "database/rowplace.h"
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

namespace p06bas {
namespace {

constexpr int kListed = 14;

}  // namespace

void LoadTable(shell::Program& p) {
  sizetable::Load(p, tablelayouts::kUPE, p.Tables.UPE);
}

void FillSizeList(shell::Program& p) {
  // Column 1 is the height, the same column PrintBody reads, so the list entry and the printed
  // designation agree.
  sizetable::FillList(p, dbwindow::SizeList(p, Window()),
                      sizetable::Entries(p.Tables.UPE, kListed, "UPE",
                                         [&p](const auto& row) { return sizetable::Number(p, row[1]); }));
}

void RequireChannel(const shell::ChosenSize& s, const rowfit::Record& record,
                    rowband::Family family, double r1, double r2) {
  rowfit::RequireRoundings(2, s.h, s.b, s.tw, s.tf, r1, r2);
  rowband::RequireBands(family, record);
  // et is taken from the record here, not from ChosenSize, where it is already rounded to single
  // precision.
  rowfit::RequireCentroid(record.Value("et"), s.tw, s.b);
  rowfit::RequireWithin(s.es, s.b);
}

void ChannelShearAreas(shell::Program& p, const rowfit::Record& record, rowfit::Flanges flanges) {
  const shell::ChosenSize& s = p.ChosenSize;
  // The flanges and the web are the I's, with the web at one side; the root radius is the
  // row's (r1 of a tapered channel, r of a parallel one), the centroid et from the back.
  rowfit::RequireFlanged(p.Results, record, {s.h, s.b, s.tw, s.tf, record.Value({"r", "r1"}).value, record.Value("et")},
                         flanges, rowfit::Web::Side);
}

void DeriveChannel(shell::Program& p, const rowfit::Record& record, rowfit::Flanges flanges) {
  const shell::ChosenSize& s = p.ChosenSize;
  shell::Results& R = p.Results;
  // Ax, Iy and Iz must already hold the row's values. The radius is sqrt(I / A): Iy = 4000000 and
  // Ax = 1000 give sqrt(4000) = 63.2.
  R.iy = platform::Sqrt(platform::Div(R.Iy, R.Ax));
  R.iz = platform::Sqrt(platform::Div(R.Iz, R.Ax));
  ChannelShearAreas(p, record, flanges);
  const double h = s.h, b = s.b, et = s.et;
  // y from the back of the web, the centre of gravity et from it and at half the height: the
  // flanges' outer faces and the flange tips, b - et away, are the fibres shown.
  const partsbas::FibreModuli w =
      partsbas::ModuliAtFibres(partsbas::Extent{0, b, 0, h}, et, h / 2, R.Iy, R.Iz);
  partsbas::RequirePositive({w.top});
  R.Wey1 = w.top;
  partsbas::RequirePositive({w.right});
  // The flange tips lie b - et from the centroid: with b = 80 and et = 25 the distance is 55, so
  // Wez1 = Iz / 55. While et is below b / 2 they are farther away than the web's back, and this is
  // the smaller modulus of the two sides.
  R.Wez1 = w.right;
  // Comes after Wey1 and Wez1 are stored, since the plastic moduli are held against them.
  rowfit::RequirePlasticModuli(R, record, {h / 2, h}, {b - et, b, false, record.Value("et")});
  // The factor turns mm2 into m2, giving a weight per metre: Ax = 1000 at a density of 7850 gives
  // 7.85.
  R.Weight = general::Density(p) * R.Ax * 1e-6;
}

void Compute(shell::Program& p) {
  using rowplace::ValueOf;
  const rowfit::Record& record =
      sizetable::SectionRow(p, tablelayouts::kUPE, p.Tables.UPE, p.Inputs.p06.SizeIndex);
  const shapes::ChannelShape placed = rowplace::PlaceChannel(rowband::Family::UPE, record);
  shell::ChosenSize& s = p.ChosenSize;
  rowplace::Choose(s, placed);
  // The placed shape calls its root radius r1; a parallel-flange channel keeps it in r, which the
  // perimeter, the outline and the one-radius report body read.
  s.r = platform::ToSingle(placed.r1);
  s.et = platform::ToSingle(ValueOf(record, "et"));
  s.es = platform::ToSingle(ValueOf(record, "es"));
  shell::Results& R = p.Results;
  R.Ax = ValueOf(record, "A");
  R.Iy = ValueOf(record, "Iy");
  R.Iz = ValueOf(record, "Iz");
  R.Wpy = ValueOf(record, "Wpy");
  R.Wpz = ValueOf(record, "Wpz");
  R.Ix = ValueOf(record, "Ix");
  R.Iw = ValueOf(record, "Iw");
  // The toe radius is 0 because the flange ends are square. The check stands before DeriveChannel
  // so that the derivation works on dimensions that fit together.
  RequireChannel(s, record, rowband::Family::UPE, s.r, 0);
  DeriveChannel(p, record, rowfit::Flanges::Parallel);
  // Outer flange faces, back of the web, flange ends, inner flange faces, the inner web face
  // between the fillets and the two quarter-circle fillets.
  const double h = s.h, b = s.b, tw = s.tw, tf = s.tf, r = s.r;
  // With h = 100, b = 50, tw = 5, tf = 8 and r = 10 the terms are 100 + 100 + 16 + 70 + 64 + 31.4
  // = 381.4.
  R.PerimeterArea = 2 * b + h + 2 * tf + 2 * (b - tw - r) + (h - 2 * tf - 2 * r) + p.Document.Pi * r;
  ChannelOutline(p, r, tf);
}

void ChannelOutline(shell::Program& p, double r, double tipThickness) {
  const shell::ChosenSize& s = p.ChosenSize;
  const double h = s.h, b = s.b, tw = s.tw, tf = s.tf, tip = tipThickness;
  shell::Figure& f = p.Figure;
  general::Corner(f, 1, 0, 0);
  general::Corner(f, 2, b, 0);
  // A tip thinner than tf makes the inner face slope up to point 4: tf = 10 with a tip of 6 rises
  // by 4.
  general::Corner(f, 3, b, tip);
  general::Corner(f, 4, tw + r, tf);
  // The middle of a quarter circle lies r (1 - 1 / sqrt 2), about 0.293 r, from both faces, so 0.3
  // r puts this point almost on the arc.
  general::Corner(f, 5, tw + 0.3 * r, tf + 0.3 * r);
  general::Corner(f, 6, tw, tf + r);
  // From here the points mirror the first six about mid-height: point k has its partner at 13 - k.
  general::Corner(f, 7, tw, h - tf - r);
  general::Corner(f, 8, tw + 0.3 * r, h - tf - 0.3 * r);
  general::Corner(f, 9, tw + r, h - tf);
  general::Corner(f, 10, b, h - tip);
  general::Corner(f, 11, b, h);
  general::Corner(f, 12, 0, h);
  // Repeats point 1 to close the outline, and PointCount includes it.
  general::Corner(f, 13, 0, 0);
  f.PointCount = 13;
  f.InnerEnd = 1;
  f.Height = s.h;
  f.Width = s.b;
  f.CentroidZ = s.h / 2;
  f.CentroidY = s.et;
}

void ShowInput(shell::Program& p) {
  dbwindow::SelectRow(dbwindow::ShowInputFrame(p, Window()), p.Inputs.p06.SizeIndex);
}

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  dbwindow::LegacyItems(in.p06.Project, in.p06.Identification, in.p06.SizeIndex, frame, v);
}

const dbwindow::WindowSpec& Window() {
  // Built once, on the first call, so the returned reference stays valid for the rest of the run.
  static const dbwindow::WindowSpec spec{
      .name = "p06",
      .code = 6,
      .caption = "UPE",
      .project = [](shell::InputBlocks& in) -> std::string& { return in.p06.Project; },
      .identification = [](shell::InputBlocks& in) -> std::string& { return in.p06.Identification; },
      .dimensions = [] {
        auto d = dbwindow::IDimensions();
        d.push_back({"et =", "ste", profileframe::ChosenDimension(&shell::ChosenSize::et)});
        d.push_back({"es =", "stes", profileframe::ChosenDimension(&shell::ChosenSize::es)});
        return d;
      }(),
      .panel = dbwindow::Panel::PlacedAndScaled,
      .fill = FillSizeList,
      .pick = [](shell::Program& p, int16_t i) { p.Inputs.p06.SizeIndex = i; },
  };
  return spec;
}

// ---- Channel report bodies ---------------------------------------------------------------

void PrintChannelBody(shell::Program& p, platform::Canvas& page, const std::string& designation,
                      bool twoRadii) {
  report::PrintBodyHead(p, page, designation);
  const shell::ChosenSize& s = p.ChosenSize;
  auto dim = [&p](float v) { return unitbas::DimensionText(p, v, unitbas::Basis::Millimetres); };
  if (twoRadii) {
    float r1 = p.Document.CurrentType == 8 ? s.r1 : s.r;
    report::PrintDimensionRows(p, page, {{"h", dim(s.h)}, {"b", dim(s.b)}, {"tw", dim(s.tw)},
                                         {"tf", dim(s.tf)}, {"r1", dim(r1)}, {"r2", dim(s.r2)},
                                         {"et", dim(s.et)}, {"es", dim(s.es)}});
  } else {
    report::PrintDimensionRows(p, page, {{"h", dim(s.h)}, {"b", dim(s.b)}, {"tw", dim(s.tw)},
                                         {"tf", dim(s.tf)}, {"r", dim(s.r)}, {"et", dim(s.et)},
                                         {"es", dim(s.es)}});
  }
}

void PrintBody(shell::Program& p, platform::Canvas& page) {
  std::string designation = p.Document.TypeName;
  // Any type other than 6 is read as PFC, with that type's own table and index; its designation
  // joins three columns where UPE needs only the height.
  if (p.Document.CurrentType == 6)
    designation += sizetable::Number(p, sizetable::Row(p.Tables.UPE, p.Inputs.p06.SizeIndex)[1]);
  else
    designation += sizetable::Joined(p, sizetable::Row(p.Tables.PFC, p.Inputs.p103.SizeIndexPFC), 1, 3);
  PrintChannelBody(p, page, designation, /*twoRadii=*/false);
}

}  // namespace p06bas
