/*
 * Lists the old unequal angles from their own table and lets p09bas compute and show the chosen
 * row, as for the equal ones but with two separate legs. A pick only stores p87.SizeIndex; the
 * compute then fetches the row from the loaded table.
 */
#include "database/p87bas.h"

#include "database/p09bas.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"

namespace p87bas {
namespace {

// The table file has 62 records too, so each one is offered, and 61 is the last index ListedRow
// accepts.
constexpr int kListed = 62;

// The chosen row: one of the rows listed that holds a size, else a failed recalculation.
rowfit::Record ListedRow(shell::Program& p) {
  return sizetable::SectionRow(p, tablelayouts::kL2Old, p.Tables.L2Old, p.Inputs.p87.SizeIndex, kListed - 1);
}

}  // namespace

void LoadTable(shell::Program& p) {
  sizetable::Load(p, tablelayouts::kL2Old, p.Tables.L2Old);
}

void FillSizeList(shell::Program& p) {
  // Here {1, 2, 3} takes two legs and the thickness from separate values: 100, 50 and 8 are listed
  // as "L 100x50x8".
  sizetable::FillList(p, dbwindow::SizeList(p, Window()),
                      sizetable::MillimetreEntries(p, p.Tables.L2Old, kListed, "L ", {1, 2, 3}));
}

void Compute(shell::Program& p) {
  // A refused index throws here, before ComputeAngle is reached.
  const rowfit::Record record = ListedRow(p);
  p09bas::ComputeAngle(p, record, rowband::Family::OldUnequalAngle);
}

void ShowInput(shell::Program& p) {
  p09bas::ShowAngleInput(p, Window(), p.Inputs.p87.SizeIndex);
}

const dbwindow::WindowSpec& Window() {
  static const dbwindow::WindowSpec spec{
      .name = "p87",
      .code = 87,
      .caption = "L-unequal - old",
      .heightFactor = 3.2,
      .project = [](shell::InputBlocks& in) -> std::string& { return in.p87.Project; },
      .identification = [](shell::InputBlocks& in) -> std::string& { return in.p87.Identification; },
      .dimensions = p09bas::AngleDimensions(true),
      .listWidth = 2040,  // "L 200x100x14 mm"
      .output = p09bas::AngleOutput(true),
      .panel = dbwindow::Panel::PlacedAndScaled,
      .figureInLayoutArea = true,
      .fill = FillSizeList,
      .pick = [](shell::Program& p, int16_t i) { p.Inputs.p87.SizeIndex = i; },
  };
  return spec;
}

}  // namespace p87bas
