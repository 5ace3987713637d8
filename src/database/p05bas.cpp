#include "database/p05bas.h"

#include <cmath>

#include "database/p01bas.h"
#include "database/rowfit.h"
#include "database/rowplace.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"
#include "general/fibres.h"
#include "general/general.h"
#include "general/partsbas.h"
#include "platform/checked.h"

namespace p05bas {
namespace {

constexpr int kListed = 21;
constexpr double kFlangeSlope = 7.97;  // degrees: a slope of 14 %

}  // namespace

void LoadTable(shell::Program& p) {
  sizetable::Load(p, tablelayouts::kINP, p.Tables.INP);
}

void FillSizeList(shell::Program& p) {
  sizetable::FillList(p, dbwindow::SizeList(p, Window()),
                      sizetable::Entries(p.Tables.INP, kListed, "INP",
                                         [&p](const auto& row) { return sizetable::Number(p, row[1]); }));
}

void Compute(shell::Program& p) {
  using rowplace::ValueOf;
  const rowfit::Record& record =
      sizetable::SectionRow(p, tablelayouts::kINP, p.Tables.INP, p.Inputs.p05.SizeIndex);
  shell::Results& R = p.Results;
  R.Ax = ValueOf(record, "A");
  R.Iy = ValueOf(record, "Iy");
  R.Wpy = ValueOf(record, "Wpy");
  R.Iz = ValueOf(record, "Iz");
  R.Wpz = ValueOf(record, "Wpz");
  R.Ix = ValueOf(record, "Ix");
  R.Iw = ValueOf(record, "Iw");
  DeriveSloped(p, record, rowband::Family::INP);
  // The tabulated plastic moduli carry more than the first yield of the tabulated moments.
  const shell::ChosenSize& s = p.ChosenSize;
  rowfit::RequirePlasticModuli(R, record, {s.h / 2, s.h}, {s.b / 2, s.b});
}

void DeriveSloped(shell::Program& p, const rowfit::Record& record, rowband::Family family) {
  // The section the row places: h, b, the mean flange thickness tf, tw, and the root radius,
  // which is the web thickness.
  rowplace::Choose(p.ChosenSize, rowplace::PlaceI(family, record));
  const shell::ChosenSize& s = p.ChosenSize;
  shell::Results& R = p.Results;
  const double h = s.h, b = s.b, tf = s.tf, tw = s.tw, r = s.r;
  const double pi = p.Document.Pi;
  // The flanges slope along their inner faces; tf is the thickness a quarter of the width in
  // from the tip.
  const double a = kFlangeSlope * pi / 180;
  const double c = static_cast<float>((b - tw) / 2 - r);  // one sloped inner face, across
  const double te = tf - (b / 4) * std::tan(a);            // the flange at its tip
  const double s1 = static_cast<float>(te + c * std::tan(a));  // the flange where the fillet begins
  // The row is one section: its fillets fit between web and flanges, each flange's tip has a
  // thickness, and the web a face between the fillets where the flanges are thickest.
  rowfit::RequireI(h, b, tw, tf, r);
  rowfit::RequireRoom(tf, (b / 4) * std::tan(a));
  rowfit::RequireRoom(h, 2 * s1 + 2 * r);
  rowband::RequireBands(family, record);
  R.iy = platform::Sqrt(platform::Div(R.Iy, R.Ax));
  R.iz = platform::Sqrt(platform::Div(R.Iz, R.Ax));
  // The tapered flanges, measured by their mean thickness, overlap the web near it: each is
  // part of the tabulated area on its own. The moments lie within the box's (a tapered flange
  // holds less than its mean-thickness plate, so its plates bound nothing from below), the
  // torsion constant within the polar moment.
  rowfit::RequireFlanged(R, record, {h, b, tw, tf}, rowfit::Flanges::Tapered, rowfit::Web::Middle);
  // The doubly symmetric section: its centre of gravity in the middle.
  const partsbas::FibreModuli fibres =
      partsbas::ModuliAtCentre(b, h, R.Iy, R.Iz);
  partsbas::RequirePositive({fibres.top});
  R.Wey1 = fibres.top;
  partsbas::RequirePositive({fibres.right});
  R.Wez1 = fibres.right;
  R.Weight = general::Density(p) * R.Ax * 1e-6;

  // The perimeter along the sloped inner flange faces.
  const double w = static_cast<float>(2 * (h - 2 * s1 - 2 * r));  // the two web faces
  R.PerimeterArea = 2 * b + 4 * te + 4 * c / std::cos(a) + w + 2 * pi * r;

  // The HEA outline with r = tw; the flange edges drawn 0.6 tf thick mark the taper.
  p01bas::IOutline(p, 0.6 * tf);
}

void ShowInput(shell::Program& p) { p01bas::ShowIInput(p, Window(), p.Inputs.p05.SizeIndex); }

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  dbwindow::LegacyItems(in.p05.Project, in.p05.Identification, in.p05.SizeIndex, frame, v);
}

const dbwindow::WindowSpec& Window() {
  static const dbwindow::WindowSpec spec{
      .name = "p05",
      .code = 5,
      .caption = "INP",
      .project = [](shell::InputBlocks& in) -> std::string& { return in.p05.Project; },
      .identification = [](shell::InputBlocks& in) -> std::string& { return in.p05.Identification; },
      // The window also has an "es =" label that nothing writes: kept, but not shown.
      .dimensions = [] {
        auto d = dbwindow::IDimensions();
        d.push_back({"es =", "stes", {}, 3000, nullptr, 2100, 2520, 1005, false});
        return d;
      }(),
      .panel = dbwindow::Panel::PlacedAndScaled,
      .fill = FillSizeList,
      .pick = [](shell::Program& p, int16_t i) { p.Inputs.p05.SizeIndex = i; },
  };
  return spec;
}

}  // namespace p05bas
