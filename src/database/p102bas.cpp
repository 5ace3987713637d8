#include "database/p102bas.h"

#include "database/p01bas.h"
#include "database/p101bas.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"

namespace p102bas {
namespace {

constexpr int kListed = 13;

}  // namespace

void LoadTable(shell::Program& p) {
  sizetable::Load(p, tablelayouts::kJ, p.Tables.J);
}

void FillSizeList(shell::Program& p) {
  platform::Control& list = dbwindow::SizeList(p, Window());
  sizetable::FillList(p, list, sizetable::Entries(p.Tables.J, kListed, "J ", [&p](const auto& row) {
                        return sizetable::Joined(p, row, 1, 3);
                      }));
  // This follows the fill, since a row can be selected only once the list holds it.
  sizetable::SelectRowIfListed(list, p.Inputs.p102.SizeIndex);
}

void Compute(shell::Program& p) {
  const rowfit::Record record =
      sizetable::SectionRow(p, tablelayouts::kJ, p.Tables.J, p.Inputs.p102.SizeIndex);
  p.Document.TypeName = "J ";
  // The tapered flanges: the tips drawn 0.6 tf thick.
  p101bas::ComputeBritishI(p, record, rowfit::Flanges::Tapered, 0.6);
}

void ShowInput(shell::Program& p) { p01bas::ShowIInput(p, Window(), p.Inputs.p102.SizeIndex); }

const dbwindow::WindowSpec& Window() {
  static const dbwindow::WindowSpec spec{
      .name = "p102",
      .code = 102,
      .caption = "British profile J",
      .project = [](shell::InputBlocks& in) -> std::string& { return in.p102.Project; },
      .identification = [](shell::InputBlocks& in) -> std::string& { return in.p102.Identification; },
      .dimensions = dbwindow::IDimensions(),
      .listWidth = 2040,
      .panel = dbwindow::Panel::Placed,
      .fill = FillSizeList,
      .pick = [](shell::Program& p, int16_t i) { p.Inputs.p102.SizeIndex = i; },
  };
  return spec;
}

}  // namespace p102bas
