/*
 * Connects the IPE table and window to the shared rolled I-section code. Unlike its HEA, HEB and
 * HEM counterparts, filling the list also reloads the table, so a later Compute works on the rows
 * read at that moment.
 */
#include "database/p04bas.h"

#include "database/p01bas.h"
#include "database/rowfit.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"

namespace p04bas {
namespace {

// The rows listed; those after them that the file gives are read, never listed.
constexpr int kListed = 18;

}  // namespace

void LoadTable(shell::Program& p) {
  sizetable::Load(p, tablelayouts::kIPE, p.Tables.IPE);
}

void FillSizeList(shell::Program& p) {
  // Must precede Entries below, which builds the list texts from the table just read.
  LoadTable(p);  // the IPE table is read again on each load of the window
  sizetable::FillList(p, dbwindow::SizeList(p, Window()),
                      sizetable::Entries(p.Tables.IPE, kListed, "IPE",
                                         [&p](const auto& row) { return sizetable::Number(p, row[1]); }));
}

// With 18 rows listed, the last index passed is 17. ComputeRolled finds the values by name, so the
// shorter IPE record needs no handling of its own.
void Compute(shell::Program& p) {
  p01bas::ComputeRolled(p,
                        sizetable::SectionRow(p, tablelayouts::kIPE, p.Tables.IPE,
                                              p.Inputs.p04.SizeIndex, kListed - 1));
}

void ShowInput(shell::Program& p) { p01bas::ShowIInput(p, Window(), p.Inputs.p04.SizeIndex); }

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  dbwindow::LegacyItems(in.p04.Project, in.p04.Identification, in.p04.SizeIndex, frame, v);
}

// The pick writes only Inputs.p04, so choosing an IPE size leaves the choices of the other types
// as they were.
const dbwindow::WindowSpec& Window() {
  static const dbwindow::WindowSpec spec{
      .name = "p04",
      .code = 4,
      .caption = "IPE",
      .project = [](shell::InputBlocks& in) -> std::string& { return in.p04.Project; },
      .identification = [](shell::InputBlocks& in) -> std::string& { return in.p04.Identification; },
      .dimensions = dbwindow::IDimensions(),
      .panel = dbwindow::Panel::PlacedAndScaled,
      .fill = FillSizeList,
      .pick = [](shell::Program& p, int16_t i) { p.Inputs.p04.SizeIndex = i; },
  };
  return spec;
}

}  // namespace p04bas
