#include "database/p08bas.h"

#include <algorithm>
#include <cmath>

#include "database/p06bas.h"
#include "database/rowfit.h"
#include "database/rowplace.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"
#include "platform/checked.h"

namespace p08bas {
namespace {

constexpr int kListed = 16;

// The inner web face of a channel of height h and mean flange thickness tf, whose tapered
// flanges, thicker at the web by `taper` together, stand clear = h - 2 tf - taper apart at the
// web's face, and its two root fillets of radius r1, each a quarter circle from its flange's
// inner face to the web. Where the clear height holds both (clear >= 2 r1) the face is what
// they leave, clear - 2 r1, beside two quarter circles, pi r1 together. Where it does not, the
// two fillet circles cross: their centres, r1 from the web and r1 from their own flange, stand
// 2 r1 - clear apart along the web, so the face has no length and the outline follows each arc
// from its flange only to mid-height, where it meets the other's. Seen from the lower circle's
// centre that meeting point lies r1 - clear / 2 below it, so the arc turns through arccos(1 -
// clear / (2 r1)) from the flange: pi / 2 where the fillets just fit, 0 where the flanges meet
// at the web.
struct WebFace {
  double face, fillets;
};
WebFace InnerWebFace(double h, double tf, double taper, double r1, double pi) {
  const double face = h - 2 * tf - 2 * r1 - taper;
  if (face >= 0) return {face, pi * r1};
  const double clear = h - 2 * tf - taper;
  const double cosTurn = std::clamp(1 - clear / (2 * r1), -1.0, 1.0);
  return {0, 2 * r1 * std::acos(cosTurn)};
}

}  // namespace

void LoadTable(shell::Program& p) {
  sizetable::Load(p, tablelayouts::kUNP, p.Tables.UNP);
}

void FillSizeList(shell::Program& p) {
  sizetable::FillList(p, dbwindow::SizeList(p, Window()),
                      sizetable::Entries(p.Tables.UNP, kListed, "UNP",
                                         [&p](const auto& row) { return sizetable::Number(p, row[1]); }));
}

void Compute(shell::Program& p) {
  using rowplace::ValueOf;
  const rowfit::Record& record =
      sizetable::SectionRow(p, tablelayouts::kUNP, p.Tables.UNP, p.Inputs.p08.SizeIndex);
  const shapes::ChannelShape placed = rowplace::PlaceChannel(rowband::Family::UNP, record);
  shell::ChosenSize& s = p.ChosenSize;
  rowplace::Choose(s, placed);
  s.r1 = platform::ToSingle(placed.r1);
  s.r2 = platform::ToSingle(placed.r2);
  s.et = platform::ToSingle(ValueOf(record, "et"));
  s.es = platform::ToSingle(ValueOf(record, "et + es") - ValueOf(record, "et"));
  shell::Results& R = p.Results;
  R.Ax = ValueOf(record, "A");
  R.Iy = ValueOf(record, "Iy");
  R.Iz = ValueOf(record, "Iz");
  R.Ix = ValueOf(record, "Ix");
  R.Iw = ValueOf(record, "Iw");
  R.Wpy = ValueOf(record, "Wpy");
  R.Wpz = ValueOf(record, "Wpz");
  // The tapered flanges, of mean thickness tf, and the root fillets fit the height as parallel
  // ones would (rowfit::RequireRoundings).
  p06bas::RequireChannel(s, record, rowband::Family::UNP, s.r1, s.r2);
  const double pi = p.Document.Pi;
  const double slope = std::sin(pi * 16 / 360);
  p06bas::DeriveChannel(p, record, rowfit::Flanges::Tapered);
  // The inner web face between the root fillets, where the two tapered flanges, (b / 2) sin 8
  // degrees thicker there each, stand h - 2 tf - b sin 8 degrees apart; the second bracket
  // holds the back of the web, the outer flange faces, the flange ends and the inner flange
  // faces measured flat; then the two root fillets, less the toe rounding, taken once for both
  // flanges. In this model small channels (U 30x33) have fillets that meet on the web face.
  const double h = s.h, b = s.b, tw = s.tw, tf = s.tf, r1 = s.r1, r2 = s.r2;
  const WebFace web = InnerWebFace(h, tf, b * slope, r1, pi);
  R.PerimeterArea = web.face + (h + 2 * b + 2 * tf + 2 * (b - tw - r1)) + web.fillets -
                    2 * (r2 - pi * r2 / 4);
  // The flange tips are drawn 0.6 tf thick to mark the taper; the toe radius is not drawn.
  p06bas::ChannelOutline(p, r1, 0.6 * tf);
}

void ShowInput(shell::Program& p) {
  platform::Form& f = dbwindow::ShowInputFrame(p, Window());
  dbwindow::SelectRow(f, p.Inputs.p08.SizeIndex);
}

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  dbwindow::LegacyItems(in.p08.Project, in.p08.Identification, in.p08.SizeIndex, frame, v);
}

const dbwindow::WindowSpec& Window() {
  using S = shell::ChosenSize;
  static const dbwindow::WindowSpec spec{
      .name = "p08",
      .code = 8,
      .caption = "UNP",
      .project = [](shell::InputBlocks& in) -> std::string& { return in.p08.Project; },
      .identification = [](shell::InputBlocks& in) -> std::string& { return in.p08.Identification; },
      .dimensions = {{"h =", "sth", profileframe::ChosenDimension(&S::h)},
                     {"b =", "stb", profileframe::ChosenDimension(&S::b)},
                     {"tw =", "sttw", profileframe::ChosenDimension(&S::tw)},
                     {"tf =", "sttf", profileframe::ChosenDimension(&S::tf)},
                     {"r1 =", "str1", profileframe::ChosenDimension(&S::r1)},
                     {"r2 =", "str2", profileframe::ChosenDimension(&S::r2)},
                     {"et =", "ste", profileframe::ChosenDimension(&S::et)},
                     {"es =", "stes", profileframe::ChosenDimension(&S::es)}},
      .panel = dbwindow::Panel::PlacedAndScaled,
      .figureInLayoutArea = true,
      .fill = FillSizeList,
      .pick = [](shell::Program& p, int16_t i) { p.Inputs.p08.SizeIndex = i; },
  };
  return spec;
}

void PrintBody(shell::Program& p, platform::Canvas& page) {
  std::string designation = p.Document.TypeName;
  if (p.Document.CurrentType == 8)
    designation += sizetable::Number(p, sizetable::Row(p.Tables.UNP, p.Inputs.p08.SizeIndex)[1]);
  else
    designation += sizetable::Joined(p, sizetable::Row(p.Tables.CH, p.Inputs.p103.SizeIndexCH), 1, 3);
  p06bas::PrintChannelBody(p, page, designation, /*twoRadii=*/true);
}

}  // namespace p08bas
