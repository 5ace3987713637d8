#include "stiffened/p51bas.h"

#include "database/sizetable.h"
#include "general/general.h"
#include "general/partsbas.h"
#include "stiffened/dimensioned.h"
#include "stiffened/plate.h"
#include "stiffened/standing.h"

namespace p51bas {

inline constexpr int kRecords = 253, kValues = 2;

void FillSizeList(shell::Program& p) {
  sizetable::LoadBinary(sizetable::DataPath(p, "fb.dat"), p.Tables.PlateFB, kRecords, kValues);
  sizetable::FillList(p.forms["p51"]["cbo"],
                      sizetable::MillimetreEntries(p, p.Tables.PlateFB, kRecords, "Fb ", {1, 2}));
}

void Compute(shell::Program& p) {
  const shell::p51Input& in = p.Inputs.p51;
  const auto& row = sizetable::SizeRow(p.Tables.PlateFB, in.SizeIndex);
  const double h = row[1], t = row[2];
  const double b1 = stiffened::Millimetres(p, in.b1), t1 = stiffened::Millimetres(p, in.t1);

  // z up from the bar's free edge: the plate on top of the bar.
  p.Parts.Count = 2;
  partsbas::SetRectangle(p, 1, b1, t1, 0, h);
  partsbas::SetRectangle(p, 2, t, h, (b1 - t) / 2, 0);
  partsbas::FillRows(p);
  partsbas::SumColumns(p);
  stiffened::ElasticResults(p, b1, t1, h);
  shell::Results& R = p.Results;
  R.Az = h * t;
  // The bar centred under the plate, also where the plate is the narrower.
  const double left = (b1 - t) / 2;
  const stiffened::StandingSection standing(b1, t1, h, {{left, 0, left + t, h}});
  R.PerimeterArea = standing.Perimeter();
  stiffened::PlasticResults(p, b1, t1, {h, t, t, 0});

  // z down from the plate's top face.
  shell::Figure& f = p.Figure;
  general::Corner(f, 1, 0, 0);
  general::Corner(f, 2, b1, t1);
  general::Corner(f, 3, (b1 - t) / 2, t1);
  general::Corner(f, 4, (b1 + t) / 2, t1 + h);
  f.RectCount = 2;
  // As wide as the section: a bar wider than the plate widens the figure.
  stiffened::StandingFigure(p, 4, standing.Bounds(), t1 + h, b1 / 2);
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
