/*
 * Connects the cold formed rectangular table to the shared code: p13bas computes the section and
 * builds the window, and p15bas shows the input. The row number in Inputs.p16 links the pick, the
 * compute and the display. The report body is p15bas::PrintBody, which reads the CFRHS table and
 * this row number directly, so a change to either must be carried over there.
 */
#include "database/p16bas.h"

#include "database/p13bas.h"
#include "database/p15bas.h"
#include "database/rowfit.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"

namespace p16bas {
namespace {

constexpr int kListed = 119;

}  // namespace

void LoadTable(shell::Program& p) {
  sizetable::Load(p, tablelayouts::kCFRHS, p.Tables.CFRHS);
}

void FillSizeList(shell::Program& p) {
  sizetable::FillList(p, dbwindow::SizeList(p, Window()),
                      sizetable::MillimetreEntries(p, p.Tables.CFRHS, kListed, "CFRHS ", {1, 2, 3}));
}

void Compute(shell::Program& p) {
  p13bas::ComputeBox(
      p, sizetable::SectionRow(p, tablelayouts::kCFRHS, p.Tables.CFRHS, p.Inputs.p16.SizeIndex),
      rowband::Family::ColdRHS);
}

void ShowInput(shell::Program& p) {
  p15bas::ShowRectangularInput(p, Window(), p.Inputs.p16.SizeIndex);
}

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  dbwindow::LegacyItems(in.p16.Project, in.p16.Identification, in.p16.SizeIndex, frame, v);
}

// The specification is built on the first call and shared by reference afterwards, so text or
// callbacks set here stay the same for the whole run.
const dbwindow::WindowSpec& Window() {
  static const dbwindow::WindowSpec spec = [] {
    dbwindow::WindowSpec s =
        p13bas::HollowWindow(p13bas::Shape::Rectangular, p13bas::Forming::Cold);
    s.name = "p16";
    s.code = 16;
    s.caption = "CFRHS - Rectangular - Cold formed";
    s.project = [](shell::InputBlocks& in) -> std::string& { return in.p16.Project; };
    s.identification = [](shell::InputBlocks& in) -> std::string& { return in.p16.Identification; };
    s.fill = FillSizeList;
    s.pick = [](shell::Program& p, int16_t i) { p.Inputs.p16.SizeIndex = i; };
    return s;
  }();
  return spec;
}

}  // namespace p16bas
