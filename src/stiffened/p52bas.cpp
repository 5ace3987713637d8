#include "stiffened/p52bas.h"

#include <utility>

#include "database/p11bas.h"
#include "database/rowfit.h"
#include "database/sizetable.h"
#include "general/figurepoints.h"
#include "general/partsshape.h"
#include "general/placed.h"
#include "stiffened/flanged.h"
#include "stiffened/plate.h"
#include "stiffened/standing.h"

namespace p52bas {

void FillSizeList(shell::Program& p) {
  p11bas::LoadShipAngles(p, p.Tables.PlateL3);
  sizetable::FillList(p, p.forms["p52"]["cbo"], p11bas::ShipAngleEntries(p, p.Tables.PlateL3));
}

void Compute(shell::Program& p) {
  const shell::p52Input& in = p.Inputs.p52;
  const auto& row = sizetable::SizeRow(p.Tables.PlateL3, in.SizeIndex);
  shell::ChosenSize& s = p.ChosenSize;
  s.h = row[1];
  s.b = row[2];
  s.tw = row[3];
  s.tf = row[4];
  s.r1 = row[5];
  s.r2 = row[6];
  const double h = s.h, b = s.b, tw = s.tw, tf = s.tf, r1 = s.r1, r2 = s.r2;
  const double b1 = stiffened::Millimetres(p, in.b1), t1 = stiffened::Millimetres(p, in.t1);
  const double pi = p.Document.Pi;
  // The angle's roundings fit its legs; a row whose do not names its file and record.
  sizetable::JudgeJoinedRow(p, p.Tables.PlateL3.file, in.SizeIndex,
                            [&] { rowfit::RequireRoundings(1, h, b, tw, tf, r1, r2); });

  // The angle with its web centred under the plate, the flange to the right; z up from the
  // flange's free face. Its root fillet between web and flange, and the toe rounding at the
  // upper corner of the flange's tip, which always stands free: each paints its quarter arc
  // for its two straight pieces.
  const double web = b1 / 2 - tw / 2;
  partsbas::PlacedSection placed = stiffened::FlangedSection(h, b, tw, tf, b1, t1, web, web);
  placed.fillets = {{web + tw, tf, r1, +1, +1}, {web + b, tf, r2, -1, -1, /*convex=*/true}};
  const stiffened::StandingSection standing(std::move(placed));
  const partsbas::Fillet &rootFillet = standing.Placed().fillets[0], &toeFillet = standing.Placed().fillets[1];
  // The store takes flange, web, plate; then the toe rounding taken away and the root fillet
  // added, each at its centre of gravity.
  stiffened::FlangedParts(p, standing.Placed());
  p11bas::SetRounding(p, 4, toeFillet);
  p11bas::SetRounding(p, 5, rootFillet);
  const double toe = p.Parts.Table[4][1], root = p.Parts.Table[5][1];
  p.Parts.Count = 5;
  stiffened::FlangedTotals(p, h, tw, tf, t1, standing.Extent());
  shell::Results& R = p.Results;
  R.PerimeterArea = standing.Perimeter(standing.Placed().fillets, pi);
  stiffened::PlasticResults(
      p, b1, t1,
      {h, b, tw, tf, {{root, rootFillet.CentreZ()}, {toe, toeFillet.CentreZ()}}, /*parts=*/3});

  // The angle's closed outline (toe drawn square, the root as two chords) and the plate's box;
  // z down from the plate's top face.
  shell::Figure& f = p.Figure;
  const partsbas::Rect w = standing.Placed().parts[1].Faces(), fl = standing.Placed().parts[2].Faces();
  const double H = t1 + h, top = H - w.top, heel = H - fl.top, bottom = H - fl.bottom;
  general::Corner(f, 1, w.left, top);
  general::Corner(f, 2, w.right, top);
  general::Corner(f, 3, w.right, heel - r1);
  general::Corner(f, 4, w.right + 0.3 * r1, heel - 0.3 * r1);
  general::Corner(f, 5, w.right + r1, heel);
  general::Corner(f, 6, fl.right, heel);
  general::Corner(f, 7, fl.right, bottom);
  general::Corner(f, 8, fl.left, bottom);
  general::Corner(f, 9, w.left, top);
  stiffened::OutlineUnderPlate(p, standing.Placed().parts[0], t1, h, b1 / 2 + 0.3 * b,
                               standing.Extent());
}

std::string Designation(const shell::Program& p) {
  const auto& row = sizetable::Row(p.Tables.PlateL3, p.Inputs.p52.SizeIndex);
  return "L " + sizetable::JoinedColumns(p, row, {1, 2, 3, 4}) + sizetable::MillimetreEnding(p);
}

const stiffened::TablePlate& Plate() {
  static const stiffened::TablePlate plate{
      .code = 52,
      .name = "p52",
      .listLeft = 855,
      .listTop = 2070,
      .listWidth = 2355,
      .labelLeft = 90,
      .fill = FillSizeList,
      .compute = Compute,
      .designation = Designation,
  };
  return plate;
}

}  // namespace p52bas
