/*
 * Lists, computes, shows and prints rectangular hollow sections through p13bas. The pick stores a
 * row number in Inputs.p15 and Compute turns that row into ChosenSize and Results, which the
 * report body reads back, so Compute has to run before PrintBody. The input display and the report
 * body serve the cold formed type 16 as well.
 */
#include "database/p15bas.h"

#include "database/p13bas.h"
#include "database/rowfit.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"
#include "shell/unitbas.h"

namespace p15bas {
namespace {

// The rows listed: the 159th record is read and never listed, so a stored size of it is not
// in the size table, whatever it holds (the lookup stops at the listed rows).
constexpr int kListed = 158;

}  // namespace

void LoadTable(shell::Program& p) {
  sizetable::Load(p, tablelayouts::kRHS, p.Tables.RHS);
}

void FillSizeList(shell::Program& p) {
  sizetable::FillList(p, dbwindow::SizeList(p, Window()),
                      sizetable::MillimetreEntries(p, p.Tables.RHS, kListed, "RHS ", {1, 2, 3}));
}

void Compute(shell::Program& p) {
  // The limit handed over is the last listed row, 158 - 1 = 157, so the compute and the list stop
  // at the same record.
  p13bas::ComputeBox(p,
                     sizetable::SectionRow(p, tablelayouts::kRHS, p.Tables.RHS,
                                           p.Inputs.p15.SizeIndex, kListed - 1),
                     rowband::Family::HotRHS);
}

void ShowRectangularInput(shell::Program& p, const dbwindow::WindowSpec& spec, long long sizeIndex) {
  p13bas::ShowHollowInput(p, spec, sizeIndex);
}

void ShowInput(shell::Program& p) { ShowRectangularInput(p, Window(), p.Inputs.p15.SizeIndex); }

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  dbwindow::LegacyItems(in.p15.Project, in.p15.Identification, in.p15.SizeIndex, frame, v);
}

const dbwindow::WindowSpec& Window() {
  static const dbwindow::WindowSpec spec = [] {
    dbwindow::WindowSpec s =
        p13bas::HollowWindow(p13bas::Shape::Rectangular, p13bas::Forming::Hot);
    s.name = "p15";
    s.code = 15;
    s.caption = "RHS - Rectangular - Hot Formed";
    s.project = [](shell::InputBlocks& in) -> std::string& { return in.p15.Project; };
    s.identification = [](shell::InputBlocks& in) -> std::string& { return in.p15.Identification; };
    s.fill = FillSizeList;
    s.pick = [](shell::Program& p, int16_t i) { p.Inputs.p15.SizeIndex = i; };
    return s;
  }();
  return spec;
}

void PrintBody(shell::Program& p, platform::Canvas& page) {
  // Any type but 15 prints the cold formed row, found by Inputs.p16.SizeIndex in the CFRHS table,
  // so CurrentType has to be set before the call.
  const bool hot = p.Document.CurrentType == 15;
  const std::string size =
      hot ? sizetable::Joined(p, sizetable::Row(p.Tables.RHS, p.Inputs.p15.SizeIndex), 1, 3)
          : sizetable::Joined(p, sizetable::Row(p.Tables.CFRHS, p.Inputs.p16.SizeIndex), 1, 3);
  // The sizes in the designation come from the table row, those in the data rows from ChosenSize;
  // they agree only when the last compute was for this same row.
  const shell::ChosenSize& s = p.ChosenSize;
  auto dim = [&p](float v) { return unitbas::DimensionText(p, v, unitbas::Basis::Millimetres); };
  p13bas::PrintHollowBody(
      p, page,
      p.Document.TypeName + size + p13bas::Ending(p, hot ? p13bas::Forming::Hot : p13bas::Forming::Cold),
      true, {{"h", dim(s.h)}, {"b", dim(s.b)}, {"t", dim(s.tw)}, {"r", dim(s.r)}});
}

}  // namespace p15bas
