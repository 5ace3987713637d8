#include "stiffened/p56bas.h"

#include "database/p19bas.h"
#include "database/sizetable.h"
#include "general/general.h"
#include "stiffened/dimensioned.h"
#include "stiffened/flanged.h"
#include "stiffened/plate.h"
#include "stiffened/standing.h"

namespace p56bas {

void FillSizeList(shell::Program& p) {
  p.Tables.PlateTLastRow = p19bas::LoadTSections(p, p.Tables.PlateT);
  sizetable::FillList(p.forms["p56"]["cbo"],
                      p19bas::TSectionEntries(p, p.Tables.PlateT, p.Tables.PlateTLastRow));
}

void Compute(shell::Program& p) {
  const shell::p56Input& in = p.Inputs.p56;
  const auto& row = sizetable::SizeRow(p.Tables.PlateT, in.SizeIndex, p.Tables.PlateTLastRow,
                                       sizetable::NoSizesCause(p, "t.dat"));
  shell::ChosenSize& s = p.ChosenSize;
  s.h = row[1];
  s.b = row[2];
  s.tw = row[3];
  s.tf = row[4];
  const double h = s.h, b = s.b, tw = s.tw, tf = s.tf;
  const double b1 = stiffened::Millimetres(p, in.b1), t1 = stiffened::Millimetres(p, in.t1);

  // z up from the flange's free face: flange, web, plate.
  stiffened::FlangedParts(p, h, b, tw, tf, b1, t1);
  stiffened::FlangedTotals(p, h, tw, tf, b1, t1);
  shell::Results& R = p.Results;
  // The T centred under the plate, also where the plate is narrower than its web.
  const double c = b1 / 2;
  const stiffened::StandingSection standing(
      b1, t1, h, {{c - tw / 2, tf, c + tw / 2, h}, {c - b / 2, 0, c + b / 2, tf}});
  R.PerimeterArea = standing.Perimeter();
  stiffened::PlasticResults(p, b1, t1, {h, b, tw, tf});

  // z down from the plate's top face: plate, web, flange.
  shell::Figure& f = p.Figure;
  general::Corner(f, 1, 0, 0);
  general::Corner(f, 2, b1, t1);
  general::Corner(f, 3, (b1 - tw) / 2, t1);
  general::Corner(f, 4, (b1 + tw) / 2, t1 + h - tf);
  general::Corner(f, 5, (b1 - b) / 2, t1 + h - tf);
  general::Corner(f, 6, (b1 + b) / 2, t1 + h);
  f.RectCount = 3;
  // As wide as the section: a flange wider than the plate widens the figure.
  stiffened::StandingFigure(p, 6, standing.Bounds(), t1 + h, b1 / 2);
}

std::string Designation(const shell::Program& p) {
  const auto& row =
      sizetable::SizeRow(p.Tables.PlateT, p.Inputs.p56.SizeIndex, p.Tables.PlateTLastRow,
                         sizetable::NoSizesCause(p, "t.dat"));
  return "T " + sizetable::JoinedColumns(p, row, {1, 2, 3, 4}) + sizetable::MillimetreEnding(p);
}

const stiffened::TablePlate& Plate() {
  static const stiffened::TablePlate plate{
      .code = 56,
      .name = "p56",
      .listLeft = 780,
      .listTop = 2100,
      .listWidth = 2115,
      .labelLeft = 30,
      .fill = FillSizeList,
      .compute = Compute,
      .designation = Designation,
  };
  return plate;
}

}  // namespace p56bas
