#include "database/p83bas.h"

#include "database/p01bas.h"
#include "database/p81bas.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"

namespace p83bas {
namespace {

// The last record read is never offered.
constexpr int kListed = 32;

}  // namespace

void LoadTable(shell::Program& p) {
  sizetable::Load(p, tablelayouts::kDIP, p.Tables.DIP);
}

void FillSizeList(shell::Program& p) {
  p81bas::FillOldIList(p, Window(), p.Tables.DIP, kListed, "DIP");
}

void Compute(shell::Program& p) {
  // The limit comes from the same count that ends the list: 32 rows listed, so a stored index of
  // 32 fails here.
  p81bas::ComputeOldI(p, sizetable::SectionRow(p, tablelayouts::kDIP, p.Tables.DIP, p.Inputs.p83.SizeIndex, kListed - 1));
}

void ShowInput(shell::Program& p) { p01bas::ShowIInput(p, Window(), p.Inputs.p83.SizeIndex); }

const dbwindow::WindowSpec& Window() {
  static const dbwindow::WindowSpec spec = p81bas::OldIWindow(
      "p83", 83, "DIP ", "(Similar to HEB)",
      [](shell::InputBlocks& in) -> std::string& { return in.p83.Project; },
      [](shell::InputBlocks& in) -> std::string& { return in.p83.Identification; },
      FillSizeList, [](shell::Program& p, int16_t i) { p.Inputs.p83.SizeIndex = i; });
  return spec;
}

}  // namespace p83bas
