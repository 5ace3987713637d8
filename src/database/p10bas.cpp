/*
 * Feeds the unequal-leg angles' own table and stored row to the angle procedures of p09bas, in
 * their unequal form. A pick in the list stores the row, Compute fetches it as a record, and the
 * shared code does the section arithmetic, the display and the report. The report body also serves
 * the old unequal angles, which have a table and a stored row of their own.
 */
#include "database/p10bas.h"

#include "database/p09bas.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"

namespace p10bas {
namespace {

constexpr int kListed = 49;

}  // namespace

void LoadTable(shell::Program& p) {
  sizetable::Load(p, tablelayouts::kL2, p.Tables.L2);
}

void FillSizeList(shell::Program& p) {
  sizetable::FillList(p, dbwindow::SizeList(p, Window()),
                      sizetable::MillimetreEntries(p, p.Tables.L2, kListed, "L ", {1, 2, 3}));
}

void Compute(shell::Program& p) {
  const rowfit::Record record =
      sizetable::SectionRow(p, tablelayouts::kL2, p.Tables.L2, p.Inputs.p10.SizeIndex);
  p09bas::ComputeAngle(p, record, rowband::Family::UnequalAngle);
}

void ShowInput(shell::Program& p) {
  p09bas::ShowAngleInput(p, Window(), p.Inputs.p10.SizeIndex);
}

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  dbwindow::LegacyItems(in.p10.Project, in.p10.Identification, in.p10.SizeIndex, frame, v);
}

const dbwindow::WindowSpec& Window() {
  // The dimensions, the output frame and PrintAngleBody must all be asked for as unequal;
  // otherwise v2 or its modulus would be missing from one of them.
  static const dbwindow::WindowSpec spec{
      .name = "p10",
      .code = 10,
      .caption = "L-unequal",
      .heightFactor = 3.2,
      .project = [](shell::InputBlocks& in) -> std::string& { return in.p10.Project; },
      .identification = [](shell::InputBlocks& in) -> std::string& { return in.p10.Identification; },
      .dimensions = p09bas::AngleDimensions(true),
      .listWidth = 2040,  // "L 200x100x10 mm"
      .output = p09bas::AngleOutput(true),
      // The panel keeps its design place; the figure is placed after the recalculation.
      .panel = dbwindow::Panel::Design,
      .activation = dbwindow::Activation::FocusProjectPlaceLast,
      .resizeStep = false,
      .figureInLayoutArea = true,
      .fill = FillSizeList,
      .pick = [](shell::Program& p, int16_t i) { p.Inputs.p10.SizeIndex = i; },
  };
  return spec;
}

void PrintBody(shell::Program& p, platform::Canvas& page) {
  float h = 0, b = 0, t = 0;
  // The numbers come from the table row itself and are copied out, since each row reference ends
  // with its branch. A row with 200, 100 and 10 in columns 1 to 3 is printed as "200x100x10" after
  // the type name.
  if (p.Document.CurrentType == 10) {
    const auto& row = sizetable::Row(p.Tables.L2, p.Inputs.p10.SizeIndex);
    h = row[1], b = row[2], t = row[3];
  } else {
    const auto& row = sizetable::Row(p.Tables.L2Old, p.Inputs.p87.SizeIndex);
    h = row[1], b = row[2], t = row[3];
  }
  p09bas::PrintAngleBody(p, page, p09bas::AngleDesignation(p, h, b, t), /*unequal=*/true);
}

}  // namespace p10bas
