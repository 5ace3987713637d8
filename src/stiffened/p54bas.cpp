#include "stiffened/p54bas.h"

#include <algorithm>
#include <cmath>

#include "database/p12bas.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"
#include "general/figurepoints.h"
#include "general/placed.h"
#include "stiffened/flanged.h"
#include "stiffened/plate.h"
#include "stiffened/standing.h"

namespace p54bas {

void FillSizeList(shell::Program& p) {
  p12bas::LoadBulbFlats(p, p.Tables.PlateHP);
  sizetable::FillList(p, p.forms["p54"]["cbo"], p12bas::BulbFlatEntries(p, p.Tables.PlateHP));
}

void Compute(shell::Program& p) {
  const shell::p54Input& in = p.Inputs.p54;
  // The bulb as a rectangular flange that keeps the tabulated area; a row that is no bulb flat,
  // judged whole by the bulb flat's own steps, names its file and record as the bulb flat does.
  const rowfit::Record row = sizetable::SizeRow(tablelayouts::kHP, p.Tables.PlateHP, in.SizeIndex);
  p12bas::EquivalentAngle a;
  sizetable::JudgeJoinedRow(p, p.Tables.PlateHP.file, in.SizeIndex,
                            [&] { a = p12bas::EquivalentAngleOf(row); });
  shell::ChosenSize& s = p.ChosenSize;
  s.h = a.h;
  s.tw = a.tw;
  s.c = a.c;
  s.r1 = a.r;
  s.r = a.r;
  s.b = a.b;
  s.tf = a.tf;
  const double h = s.h, tw = s.tw, c = s.c, r = s.r, b = s.b, tf = s.tf;
  const double b1 = stiffened::Millimetres(p, in.b1), t1 = stiffened::Millimetres(p, in.t1);
  const double pi = p.Document.Pi;

  // As it stands, z up from the web's foot: the plate, the bulb flat's web centred under it
  // (a plate narrower than the web leaves the web's end beside it painted) and the bulb,
  // reaching c past the web's right face up to the outline's point 7.
  const double y0 = b1 / 2 - tw / 2;
  const double bulbTop = std::min(h, 1.7 * r + 0.58 * (c - 0.3 * r));
  const partsbas::PlacedSection standing =
      stiffened::PlateOver(b1, t1, h).Add(tw, h, y0, 0).Add(c, bulbTop, y0 + tw, 0);
  // The sums take the bulb as its equivalent angle, z up from the equivalent flange's free
  // face: flange, web, plate.
  stiffened::FlangedParts(p, stiffened::FlangedSection(h, b, tw, tf, b1, t1, y0, y0));
  const partsbas::Shape shape = standing.Union();
  stiffened::FlangedTotals(p, h, tw, tf, t1, shape.Extent());
  shell::Results& R = p.Results;
  // The painted outline of the plate and the web, and what the bulb adds beyond the web's
  // face: its rounded toe and sloped top.
  R.PerimeterArea = standing.Outline(standing.UnionOf({1, 2}), pi) + c - 2 * r + pi * r +
                    (c - r) / std::cos(pi / 6) - (c - r) * std::tan(pi / 6);
  stiffened::PlasticResults(p, b1, t1, {h, b, tw, tf});

  // The bulb flat's closed outline and the plate's box; z down from the plate's top face.
  shell::Figure& f = p.Figure;
  const partsbas::Rect w = standing.parts[1].Faces(), bulb = standing.parts[2].Faces();
  const double H = t1 + h, top = H - w.top, bottom = H - w.bottom;
  general::Corner(f, 1, w.left, top);
  general::Corner(f, 2, w.left, bottom);
  general::Corner(f, 3, w.right + c - r, bottom);
  general::Corner(f, 4, w.right + c - 0.3 * r, bottom - 0.3 * r);
  general::Corner(f, 5, w.right + c, bottom - r);
  general::Corner(f, 6, w.right + c - 0.3 * r, bottom - 1.7 * r);
  general::Corner(f, 7, w.right, H - bulb.top);
  general::Corner(f, 8, w.right, top);
  general::Corner(f, 9, w.left, top);
  // The figure as wide as the bulb flat as it stands.
  stiffened::OutlineUnderPlate(p, standing.parts[0], t1, h, b1 / 2 + 0.3 * b, shape.Extent());
}

std::string Designation(const shell::Program& p) {
  const auto& row = sizetable::Row(p.Tables.PlateHP, p.Inputs.p54.SizeIndex);
  return "BF " + sizetable::JoinedColumns(p, row, {1, 2}) + sizetable::MillimetreEnding(p);
}

const stiffened::TablePlate& Plate() {
  static const stiffened::TablePlate plate{
      .code = 54,
      .name = "p54",
      .listLeft = 1035,
      .listTop = 2070,
      .listWidth = 1875,
      .labelLeft = 90,
      .fill = FillSizeList,
      .compute = Compute,
      .designation = Designation,
  };
  return plate;
}

}  // namespace p54bas
