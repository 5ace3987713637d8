/*
 * Supplies the HEB table, window and inputs to the shared rolled I-section code. The picked index
 * in Inputs.p02 selects the row that Compute passes to p01bas::ComputeRolled, which fills the
 * shared ChosenSize, Results and Figure.
 */
#include "database/p02bas.h"

#include "database/p01bas.h"
#include "database/rowfit.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"

namespace p02bas {
namespace {

// The rows listed; those after them that the file gives are read, never listed.
constexpr int kListed = 24;

}  // namespace

void LoadTable(shell::Program& p) {
  sizetable::Load(p, tablelayouts::kHEB, p.Tables.HEB);
}

// The list takes its text from column 1 of the loaded table, so LoadTable has to run first.
void FillSizeList(shell::Program& p) {
  sizetable::FillList(p, dbwindow::SizeList(p, Window()),
                      sizetable::Entries(p.Tables.HEB, kListed, "HEB",
                                         [&p](const auto& row) { return sizetable::Number(p, row[1]); }));
}

// The last listed index, 24 - 1 = 23, goes along with the chosen one; keep both tied to kListed so
// list and compute agree.
void Compute(shell::Program& p) {
  p01bas::ComputeRolled(p,
                        sizetable::SectionRow(p, tablelayouts::kHEB, p.Tables.HEB,
                                              p.Inputs.p02.SizeIndex, kListed - 1));
}

void ShowInput(shell::Program& p) { p01bas::ShowIInput(p, Window(), p.Inputs.p02.SizeIndex); }

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  dbwindow::LegacyItems(in.p02.Project, in.p02.Identification, in.p02.SizeIndex, frame, v);
}

// FillSizeList calls Window while the spec holds FillSizeList; this does not recurse, because
// building the spec only stores the function.
const dbwindow::WindowSpec& Window() {
  static const dbwindow::WindowSpec spec{
      .name = "p02",
      .code = 2,
      .caption = "HEB",
      .project = [](shell::InputBlocks& in) -> std::string& { return in.p02.Project; },
      .identification = [](shell::InputBlocks& in) -> std::string& { return in.p02.Identification; },
      .dimensions = dbwindow::IDimensions(),
      .panel = dbwindow::Panel::Placed,
      .activation = dbwindow::Activation::KeepFocus,
      .resizeStep = false,
      .boxesFromPanel = true,
      .projectKeyWhite = true,
      .fill = FillSizeList,
      .pick = [](shell::Program& p, int16_t i) { p.Inputs.p02.SizeIndex = i; },
  };
  return spec;
}

}  // namespace p02bas
