#include "stiffened/p56bas.h"

#include "database/p19bas.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"
#include "general/p33bas.h"
#include "stiffened/flanged.h"
#include "stiffened/plate.h"
#include "stiffened/standing.h"

namespace p56bas {

void FillSizeList(shell::Program& p) {
  p.Tables.PlateTLastRow = p19bas::LoadTSections(p, tablelayouts::kPlateT, p.Tables.PlateT);
  sizetable::FillList(p, p.forms["p56"]["cbo"],
                      p19bas::TSectionEntries(p, p.Tables.PlateT, p.Tables.PlateTLastRow));
}

void Compute(shell::Program& p) {
  const shell::p56Input& in = p.Inputs.p56;
  const auto& row = sizetable::SizeRow(p.Tables.PlateT, in.SizeIndex, p.Tables.PlateTLastRow);
  // A row that is no T, judged as the T table's own type judges it, names its file and record.
  sizetable::JudgeJoinedRow(p, p.Tables.PlateT.file, in.SizeIndex,
                            [&] { p33bas::PlaceSection(row[1], row[2], row[3], row[4]); });
  shell::ChosenSize& s = p.ChosenSize;
  s.h = row[1];
  s.b = row[2];
  s.tw = row[3];
  s.tf = row[4];
  const double h = s.h, b = s.b, tw = s.tw, tf = s.tf;
  const double b1 = stiffened::Millimetres(p, in.b1), t1 = stiffened::Millimetres(p, in.t1);

  // The T centred under the plate, also where the plate is narrower than its web; z up from the
  // flange's free face. The store takes flange, web, plate.
  const double c = b1 / 2;
  const stiffened::StandingSection standing(
      stiffened::FlangedSection(h, b, tw, tf, b1, t1, c - tw / 2, c - b / 2));
  stiffened::FlangedParts(p, standing.Placed());
  stiffened::FlangedTotals(p, h, tw, tf, t1, standing.Extent());
  shell::Results& R = p.Results;
  R.PerimeterArea = standing.Perimeter();
  stiffened::PlasticResults(p, b1, t1, {h, b, tw, tf});

  // z down from the plate's top face: plate, web, flange; as wide as the section: a flange
  // wider than the plate widens the figure.
  partsbas::FigureRectangles(p.Figure, standing.Placed(), t1 + h);
  stiffened::StandingFigure(p, 6, standing.Extent(), t1 + h, b1 / 2);
}

std::string Designation(const shell::Program& p) {
  const auto& row =
      sizetable::SizeRow(p.Tables.PlateT, p.Inputs.p56.SizeIndex, p.Tables.PlateTLastRow);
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
