/*
 * Ties the cold formed square sections to the shared hollow-section code: the list, the compute
 * and the display work from the CFSHS table or the row number in Inputs.p14, and p13bas does the
 * rest. LoadTable has to run before the list is filled or a row computed, since both read the
 * loaded table. Picking a list entry stores its row number and nothing more.
 */
#include "database/p14bas.h"

#include "database/p13bas.h"
#include "database/rowfit.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"

namespace p14bas {
namespace {

constexpr int kListed = 105;

}  // namespace

void LoadTable(shell::Program& p) {
  sizetable::Load(p, tablelayouts::kCFSHS, p.Tables.CFSHS);
}

// Column 1 is named twice because the one side of a square is both height and width, and column 3
// is the wall: 100 and 5 there give "100x100x5".
std::string SizeText(const shell::Program& p, const std::array<float, 8>& row) {
  return sizetable::JoinedColumns(p, row, {1, 1, 3});
}

void FillSizeList(shell::Program& p) {
  sizetable::FillList(p, dbwindow::SizeList(p, Window()),
                      sizetable::MillimetreEntries(p, p.Tables.CFSHS, kListed, "CFRHS ", {1, 1, 3}));
}

void Compute(shell::Program& p) {
  p13bas::ComputeBox(
      p, sizetable::SectionRow(p, tablelayouts::kCFSHS, p.Tables.CFSHS, p.Inputs.p14.SizeIndex),
      rowband::Family::ColdSHS);
}

void ShowInput(shell::Program& p) {
  p13bas::ShowHollowInput(p, Window(), p.Inputs.p14.SizeIndex);
}

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  dbwindow::LegacyItems(in.p14.Project, in.p14.Identification, in.p14.SizeIndex, frame, v);
}

const dbwindow::WindowSpec& Window() {
  static const dbwindow::WindowSpec spec = [] {
    dbwindow::WindowSpec s = p13bas::HollowWindow(p13bas::Shape::Square, p13bas::Forming::Cold);
    s.name = "p14";
    s.code = 14;
    s.caption = "CFRSH - Square - Cold formed";
    s.project = [](shell::InputBlocks& in) -> std::string& { return in.p14.Project; };
    s.identification = [](shell::InputBlocks& in) -> std::string& { return in.p14.Identification; };
    s.fill = FillSizeList;
    s.pick = [](shell::Program& p, int16_t i) { p.Inputs.p14.SizeIndex = i; };
    return s;
  }();
  return spec;
}

}  // namespace p14bas
