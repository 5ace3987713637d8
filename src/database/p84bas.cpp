#include "database/p84bas.h"

#include "database/p01bas.h"
#include "database/p81bas.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"

namespace p84bas {
namespace {

// The last record read is never offered.
constexpr int kListed = 32;

}  // namespace

void LoadTable(shell::Program& p) {
  sizetable::Load(p, tablelayouts::kDIMAX, p.Tables.DIMAX);
}

void FillSizeList(shell::Program& p) {
  p81bas::FillOldIList(p, Window(), p.Tables.DIMAX, kListed, "DIMAX");
}

void Compute(shell::Program& p) {
  p81bas::ComputeOldI(p, sizetable::SectionRow(p, tablelayouts::kDIMAX, p.Tables.DIMAX, p.Inputs.p84.SizeIndex, kListed - 1));
}

void ShowInput(shell::Program& p) { p01bas::ShowIInput(p, Window(), p.Inputs.p84.SizeIndex); }

const dbwindow::WindowSpec& Window() {
  // Built at the first call and shared by later callers. The pick lambda must stay without
  // captures, because OldIWindow takes it as a plain function pointer.
  static const dbwindow::WindowSpec spec = p81bas::OldIWindow(
      "p84", 84, "DIMAX", "(Similar to HEM)",
      [](shell::InputBlocks& in) -> std::string& { return in.p84.Project; },
      [](shell::InputBlocks& in) -> std::string& { return in.p84.Identification; },
      FillSizeList, [](shell::Program& p, int16_t i) { p.Inputs.p84.SizeIndex = i; });
  return spec;
}

}  // namespace p84bas
