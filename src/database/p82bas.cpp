#include "database/p82bas.h"

#include "database/p01bas.h"
#include "database/p81bas.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"

namespace p82bas {
namespace {

// The last record read is never offered.
constexpr int kListed = 32;

}  // namespace

void LoadTable(shell::Program& p) {
  sizetable::Load(p, tablelayouts::kDIMEL, p.Tables.DIMEL);
}

void FillSizeList(shell::Program& p) {
  p81bas::FillOldIList(p, Window(), p.Tables.DIMEL, kListed, "DIMEL");
}

void Compute(shell::Program& p) {
  // The highest index accepted is kListed - 1 = 31, so the record at index 32 is refused although
  // it was loaded.
  p81bas::ComputeOldI(p, sizetable::SectionRow(p, tablelayouts::kDIMEL, p.Tables.DIMEL, p.Inputs.p82.SizeIndex, kListed - 1));
}

void ShowInput(shell::Program& p) { p01bas::ShowIInput(p, Window(), p.Inputs.p82.SizeIndex); }

const dbwindow::WindowSpec& Window() {
  static const dbwindow::WindowSpec spec = p81bas::OldIWindow(
      "p82", 82, "DIMEL", "(Similar to HEA)",
      [](shell::InputBlocks& in) -> std::string& { return in.p82.Project; },
      [](shell::InputBlocks& in) -> std::string& { return in.p82.Identification; },
      FillSizeList, [](shell::Program& p, int16_t i) { p.Inputs.p82.SizeIndex = i; });
  return spec;
}

}  // namespace p82bas
