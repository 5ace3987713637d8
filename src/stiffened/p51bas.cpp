#include "stiffened/p51bas.h"

#include "database/sizetable.h"
#include "database/tablelayouts.h"
#include "general/partsbas.h"
#include "general/placed.h"
#include "stiffened/plate.h"
#include "stiffened/standing.h"

namespace p51bas {

void FillSizeList(shell::Program& p) {
  sizetable::Load(p, tablelayouts::kFB, p.Tables.PlateFB);
  sizetable::FillList(p, p.forms["p51"]["cbo"],
                      sizetable::MillimetreEntries(p, p.Tables.PlateFB, tablelayouts::kFB.records, "Fb ", {1, 2}));
}

void Compute(shell::Program& p) {
  const shell::p51Input& in = p.Inputs.p51;
  const auto& row = sizetable::SizeRow(p.Tables.PlateFB, in.SizeIndex);
  const double h = row[1], t = row[2];
  const double b1 = stiffened::Millimetres(p, in.b1), t1 = stiffened::Millimetres(p, in.t1);

  // z up from the bar's free edge: the plate on top of the bar, the bar centred under it, also
  // where the plate is the narrower; the store holds them at their places.
  const stiffened::StandingSection standing(
      stiffened::PlateOver(b1, t1, h).Add(t, h, (b1 - t) / 2, 0));
  partsbas::StoreParts(p, standing.Placed());
  partsbas::FillRows(p);
  partsbas::SumColumns(p);
  stiffened::ElasticResults(p, t1 + h, standing.Extent());
  shell::Results& R = p.Results;
  R.Az = h * t;
  R.PerimeterArea = standing.Perimeter();
  stiffened::PlasticResults(p, b1, t1, {h, t, t, 0});

  // z down from the plate's top face; as wide as the section: a bar wider than the plate
  // widens the figure.
  partsbas::FigureRectangles(p.Figure, standing.Placed(), t1 + h);
  stiffened::StandingFigure(p, 4, standing.Extent(), t1 + h, b1 / 2);
}

std::string Designation(const shell::Program& p) {
  const auto& row = sizetable::Row(p.Tables.PlateFB, p.Inputs.p51.SizeIndex);
  return "Fb " + sizetable::JoinedColumns(p, row, {1, 2}) + sizetable::MillimetreEnding(p);
}

const stiffened::TablePlate& Plate() {
  static const stiffened::TablePlate plate{
      .code = 51,
      .name = "p51",
      .listLeft = 1440,
      .listTop = 2100,
      .listWidth = 1515,
      .labelLeft = 90,
      .fill = FillSizeList,
      .compute = Compute,
      .designation = Designation,
  };
  return plate;
}

}  // namespace p51bas
