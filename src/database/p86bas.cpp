/*
 * Lists the old equal angles from their own table and passes the chosen row to the angle routines
 * of p09bas for computing and display. The index travels through p86.SizeIndex, and the table must
 * be loaded before the list or the compute reads it.
 */
#include "database/p86bas.h"

#include "database/p09bas.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"

namespace p86bas {
namespace {

constexpr int kListed = 62;

// The chosen row: one of the rows listed that holds a size, else a failed recalculation.
rowfit::Record ListedRow(shell::Program& p) {
  return sizetable::SectionRow(p, tablelayouts::kL1Old, p.Tables.L1Old, p.Inputs.p86.SizeIndex, kListed - 1);
}

}  // namespace

void LoadTable(shell::Program& p) {
  sizetable::Load(p, tablelayouts::kL1Old, p.Tables.L1Old);
}

void FillSizeList(shell::Program& p) {
  // The indices {1, 1, 2} use the single leg value twice and then the thickness: a row with leg 50
  // and thickness 5 is listed as "L 50x50x5".
  sizetable::FillList(p, dbwindow::SizeList(p, Window()),
                      sizetable::MillimetreEntries(p, p.Tables.L1Old, kListed, "L ", {1, 1, 2}));
}

void Compute(shell::Program& p) {
  const rowfit::Record record = ListedRow(p);
  // The family names the old series, yet rowband::BandOf holds it to the same bands as the current
  // equal angles.
  p09bas::ComputeAngle(p, record, rowband::Family::OldEqualAngle);
}

void ShowInput(shell::Program& p) {
  p09bas::ShowAngleInput(p, Window(), p.Inputs.p86.SizeIndex);
}

const dbwindow::WindowSpec& Window() {
  // The false given to the dimensions and the output selects the equal-leg form; the unequal type
  // passes true to both.
  static const dbwindow::WindowSpec spec{
      .name = "p86",
      .code = 86,
      .caption = "L-equal - old",
      .heightFactor = 3.2,
      .project = [](shell::InputBlocks& in) -> std::string& { return in.p86.Project; },
      .identification = [](shell::InputBlocks& in) -> std::string& { return in.p86.Identification; },
      .dimensions = p09bas::AngleDimensions(false),
      .listWidth = 2040,  // "L 200x100x14 mm"
      .output = p09bas::AngleOutput(false),
      .panel = dbwindow::Panel::PlacedAndScaled,
      .figureInLayoutArea = true,
      .fill = FillSizeList,
      .pick = [](shell::Program& p, int16_t i) { p.Inputs.p86.SizeIndex = i; },
  };
  return spec;
}

}  // namespace p86bas
