#include "database/p85bas.h"

#include "database/rowfit.h"
#include "database/rowplace.h"
#include "database/p01bas.h"
#include "database/p05bas.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"
#include "platform/checked.h"

namespace p85bas {
namespace {

// Bounds both the list and the compute: rows 0 to 22 are offered, and 22 is the last index Compute
// accepts.
constexpr int kListed = 23;

// The I output frame without the plastic moduli; the rows below them move up.
dbwindow::OutputFrame Output() {
  dbwindow::OutputFrame out = dbwindow::IAndChannelOutput();
  // Erasing row 5 shifts the later rows down by one, so rows[5] and rows[6] below are the former
  // rows 6 and 7. The tops must therefore be set after the erase, and the shared frame must have
  // at least eight rows.
  out.rows.erase(out.rows.begin() + 5);
  out.rows[5].top = 1965;
  out.rows[6].top = 2265;
  return out;
}

}  // namespace

void LoadTable(shell::Program& p) {
  sizetable::Load(p, tablelayouts::kINPOld, p.Tables.INPOld);
}

void FillSizeList(shell::Program& p) {
  sizetable::FillList(p, dbwindow::SizeList(p, Window()),
                      sizetable::Entries(p.Tables.INPOld, kListed, "INP",
                                         [&p](const auto& row) { return sizetable::Number(p, row[1]); }));
}

void Compute(shell::Program& p) {
  using rowplace::ValueOf;
  // The row is looked up before any result is written, so a refused index fails with nothing half
  // filled by this method.
  const rowfit::Record& record = sizetable::SectionRow(
      p, tablelayouts::kINPOld, p.Tables.INPOld, p.Inputs.p85.SizeIndex, kListed - 1);
  shell::Results& R = p.Results;
  // Values are fetched by name, so the order of the table's columns does not matter here.
  R.Ax = ValueOf(record, "A");
  R.Iy = ValueOf(record, "Iy");
  R.Iz = ValueOf(record, "Iz");
  R.Ix = ValueOf(record, "Ix");
  R.Iw = ValueOf(record, "Iw");
  // The height in cm, the mean flange thickness before the web: the placed section takes
  // each by its name, in millimetres.
  p05bas::DeriveSloped(p, record, rowband::Family::OldINP);
}

void ShowInput(shell::Program& p) { p01bas::ShowIInput(p, Window(), p.Inputs.p85.SizeIndex); }

const dbwindow::WindowSpec& Window() {
  static const dbwindow::WindowSpec spec{
      .name = "p85",
      .code = 85,
      .caption = "INP-old",
      .project = [](shell::InputBlocks& in) -> std::string& { return in.p85.Project; },
      .identification = [](shell::InputBlocks& in) -> std::string& { return in.p85.Identification; },
      .dimensions = dbwindow::IDimensions(),
      .output = Output(),
      .panel = dbwindow::Panel::PlacedAndScaled,
      .figureInLayoutArea = true,
      .fill = FillSizeList,
      .pick = [](shell::Program& p, int16_t i) { p.Inputs.p85.SizeIndex = i; },
  };
  return spec;
}

}  // namespace p85bas
