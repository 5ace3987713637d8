/*
 * Binds the HEM table and its window to the shared rolled I-section code, keeping only its own
 * inputs in Inputs.p03. A pick sets the row index, and Compute hands that row to
 * p01bas::ComputeRolled, overwriting whatever section was computed before.
 */
#include "database/p03bas.h"

#include "database/p01bas.h"
#include "database/rowfit.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"

namespace p03bas {
namespace {

// The rows listed; those after them that the file gives are read, never listed.
constexpr int kListed = 24;

}  // namespace

void LoadTable(shell::Program& p) {
  sizetable::Load(p, tablelayouts::kHEM, p.Tables.HEM);
}

// Entries follow the table's row order, which matters because the picked position is stored
// unchanged as SizeIndex.
void FillSizeList(shell::Program& p) {
  sizetable::FillList(p, dbwindow::SizeList(p, Window()),
                      sizetable::Entries(p.Tables.HEM, kListed, "HEM",
                                         [&p](const auto& row) { return sizetable::Number(p, row[1]); }));
}

// Uses the same plate and fillet formulas as HEA; only the table row differs.
void Compute(shell::Program& p) {
  p01bas::ComputeRolled(p,
                        sizetable::SectionRow(p, tablelayouts::kHEM, p.Tables.HEM,
                                              p.Inputs.p03.SizeIndex, kListed - 1));
}

void ShowInput(shell::Program& p) { p01bas::ShowIInput(p, Window(), p.Inputs.p03.SizeIndex); }

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  dbwindow::LegacyItems(in.p03.Project, in.p03.Identification, in.p03.SizeIndex, frame, v);
}

// Fields not named here, such as activation and resizeStep, keep the defaults of WindowSpec.
const dbwindow::WindowSpec& Window() {
  static const dbwindow::WindowSpec spec{
      .name = "p03",
      .code = 3,
      .caption = "HEM",
      .project = [](shell::InputBlocks& in) -> std::string& { return in.p03.Project; },
      .identification = [](shell::InputBlocks& in) -> std::string& { return in.p03.Identification; },
      .dimensions = dbwindow::IDimensions(),
      .panel = dbwindow::Panel::Placed,
      .fill = FillSizeList,
      .pick = [](shell::Program& p, int16_t i) { p.Inputs.p03.SizeIndex = i; },
  };
  return spec;
}

}  // namespace p03bas
