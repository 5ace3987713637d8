#include "stiffened/p54bas.h"

#include <algorithm>
#include <cmath>

#include "database/p12bas.h"
#include "database/sizetable.h"
#include "general/general.h"
#include "stiffened/flanged.h"
#include "stiffened/plate.h"
#include "stiffened/standing.h"

namespace p54bas {

void FillSizeList(shell::Program& p) {
  p12bas::LoadBulbFlats(p, p.Tables.PlateHP);
  sizetable::FillList(p.forms["p54"]["cbo"], p12bas::BulbFlatEntries(p, p.Tables.PlateHP));
}

void Compute(shell::Program& p) {
  const shell::p54Input& in = p.Inputs.p54;
  // The bulb as a rectangular flange that keeps the tabulated area (b = tw fails).
  const p12bas::EquivalentAngle a =
      p12bas::EquivalentAngleOf(sizetable::SizeRow(p.Tables.PlateHP, in.SizeIndex));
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

  // z up from the equivalent flange's free face: flange, web, plate.
  stiffened::FlangedParts(p, h, b, tw, tf, b1, t1);
  stiffened::FlangedTotals(p, h, tw, tf, b1, t1);
  shell::Results& R = p.Results;
  // The painted outline of the plate and the bulb flat's web as they stand, centred under the
  // plate (z up from the foot; a plate narrower than the web leaves the web's end beside it
  // painted), and what the bulb adds beyond the web's face: its rounded toe and sloped top.
  const double y0 = b1 / 2 - tw / 2;
  const stiffened::StandingSection web(b1, t1, h, {{y0, 0, y0 + tw, h}});
  R.PerimeterArea = web.Perimeter() + c - 2 * r + pi * r + (c - r) / std::cos(pi / 6) -
                    (c - r) * std::tan(pi / 6);
  stiffened::PlasticResults(p, b1, t1, {h, b, tw, tf});

  // The bulb flat's closed outline and the plate's box; z down from the plate's top face.
  shell::Figure& f = p.Figure;
  const double bottom = t1 + h;
  general::Corner(f, 1, y0, t1);
  general::Corner(f, 2, y0, bottom);
  general::Corner(f, 3, y0 + tw + c - r, bottom);
  general::Corner(f, 4, y0 + tw + c - 0.3 * r, bottom - 0.3 * r);
  general::Corner(f, 5, y0 + tw + c, bottom - r);
  general::Corner(f, 6, y0 + tw + c - 0.3 * r, bottom - 1.7 * r);
  general::Corner(f, 7, y0 + tw, bottom - 1.7 * r - 0.58 * (c - 0.3 * r));
  general::Corner(f, 8, y0 + tw, t1);
  general::Corner(f, 9, y0, t1);
  // The figure as wide as the bulb flat as it stands (z up from its foot): the web, and the
  // bulb reaching c past the web's right face up to the outline's point 7.
  const double bulbTop = std::min(h, 1.7 * r + 0.58 * (c - 0.3 * r));
  const stiffened::StandingSection standing(
      b1, t1, h, {{y0, 0, y0 + tw, h}, {y0 + tw, 0, y0 + tw + c, bulbTop}});
  stiffened::OutlineUnderPlate(p, b1, t1, h, b1 / 2 + 0.3 * b, standing.Bounds());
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
