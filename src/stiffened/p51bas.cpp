#include "stiffened/p51bas.h"

#include "database/sizetable.h"
#include "general/general.h"
#include "general/partsbas.h"
#include "stiffened/plate.h"

namespace p51bas {

inline constexpr int kRecords = 253, kValues = 2;

void LoadTable(shell::Program& p) {
  sizetable::LoadBinary(sizetable::DataPath(p, "fb.dat"), p.Tables.PlateFB, kRecords, kValues);
}

void FillSizeList(shell::Program& p) {
  LoadTable(p);
  sizetable::FillList(p.forms[Window().name]["cbo"],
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
  R.PerimeterArea = 2 * b1 + 2 * h;
  stiffened::PlasticResults(p, b1, t1, {h, t, t, 0});

  // z down from the plate's top face.
  shell::Figure& f = p.Figure;
  general::Corner(f, 1, 0, 0);
  general::Corner(f, 2, b1, t1);
  general::Corner(f, 3, (b1 - t) / 2, t1);
  general::Corner(f, 4, (b1 + t) / 2, t1 + h);
  f.RectCount = 2;
  f.Width = b1;
  f.Height = t1 + h;
  f.CentroidZ = R.ezel;
  f.CentroidY = b1 / 2;
}

void ShowInput(shell::Program& p) { stiffened::ShowPlateInput(p, Window(), p.Inputs.p51.SizeIndex); }
void ShowOutput(shell::Program& p) { stiffened::ShowPlateOutput(p, Window()); }
void ShowUnitLabels(shell::Program& p) { profilewindow::ShowUnitLabels(p, Window()); }
void BlankOutput(shell::Program& p) { profilewindow::BlankOutput(p, Window()); }
void CreateWindow(shell::Program& p) { profilewindow::Declare(p, Window()); }

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  shell::p51Input& b = in.p51;
  stiffened::PlateLegacyItems(b.Project, b.Identification, b.SizeIndex, b.b1, b.t1, frame, v);
}

std::string Designation(const shell::Program& p) {
  const auto& row = sizetable::Row(p.Tables.PlateFB, p.Inputs.p51.SizeIndex);
  return "Fb " + sizetable::JoinedColumns(p, row, {1, 2}) + sizetable::MillimetreEnding(p);
}

void PrintBody(shell::Program& p, platform::Canvas& page) {
  const std::string designation = Designation(p);
  stiffened::PrintPlateHead(p, page, p.Inputs.p51.b1, p.Inputs.p51.t1);
  stiffened::PrintDesignation(p, page, designation);
}

const profilewindow::WindowSpec& Window() {
  using B = shell::InputBlocks;
  static const profilewindow::WindowSpec spec = stiffened::PlateWindowSpec({
      .name = "p51",
      .code = 51,
      .project = [](B& in) -> std::string& { return in.p51.Project; },
      .identification = [](B& in) -> std::string& { return in.p51.Identification; },
      .b1 = [](B& in) -> float& { return in.p51.b1; },
      .t1 = [](B& in) -> float& { return in.p51.t1; },
      .listLeft = 1440,
      .listTop = 2100,
      .listWidth = 1515,
      .fill = FillSizeList,
      .pick = [](shell::Program& p, int16_t row) { p.Inputs.p51.SizeIndex = row; },
  });
  return spec;
}

}  // namespace p51bas
