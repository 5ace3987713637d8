#include "reinforced/reports.h"

#include "platform/checked.h"
#include "reinforced/p91bas.h"
#include "report/blocks.h"
#include "report/page.h"
#include "shell/unitbas.h"

namespace reinforced {
namespace {

using report::Item;


// The chosen kind's items of a block (a kind the type does not have: none).
template <class Block>
std::vector<Item> KindItems(const shell::Program& p, const Block& b, bool box) {
  switch (b.Reinf) {
    case 0: return {{"hr", report::HeldDimension(p, b.hr0)}, {"br", report::HeldDimension(p, b.br0)}, {"twr", report::HeldDimension(p, b.twr0)}, {"tfr", report::HeldDimension(p, b.tfr0)}};
    case 1: return {{"hr", report::HeldDimension(p, b.hr1)}, {"tr", report::HeldDimension(p, b.tr1)}};
    case 2: return {{"hr", report::HeldDimension(p, b.hr2)}, {"br", report::HeldDimension(p, b.br2)}, {"tr", report::HeldDimension(p, b.tr2)}};
    case 3:
      if constexpr (requires { b.a3; })
        if (box) return {{"tr", report::HeldDimension(p, b.tr3)}, {"a", report::HeldDimension(p, b.a3)}};
      return {};
    default: return {};
  }
}

// Item rows: the first on the current line, each further one where the line end of the row
// above left the position (PrintLayout.Y raised by 1 for it).
void Rows(shell::Program& p, platform::Canvas& page, const std::vector<Item>& rows) {
  shell::PrintLayout& L = p.PrintLayout;
  bool first = true;
  for (const Item& row : rows) {
    if (!first) L.Y += 1;
    first = false;
    report::PrintAt(page, L.Tab1, row.name);
    report::PrintAt(page, L.Tab2, "=");
    report::PrintValueAfter(page, L.Tab2, L.Tab3, row.value, true);
  }
}

}  // namespace

void PrintBody(shell::Program& p, platform::Canvas& page, int code) {
  shell::PrintLayout& L = p.PrintLayout;
  L.BodyTop = L.Y;
  report::AdvanceAndSet(p, page, 1);
  report::PrintAt(page, L.Left, "Material: ");
  report::PrintRightAt(page, L.Tab3,
                       p.Materials.Name[platform::Index(p.Document.MaterialIndex, shell::kMaxMaterials)], true);
  report::AdvanceAndSet(p, page, 2);
  report::PrintAt(page, L.Left, "Base profile: ");
  std::vector<Item> kind;
  if (code == 91) {
    report::PrintRightAt(page, L.Tab3, p91bas::Designation(p), true);
    L.Y += 1;
    // The base's millimetre height and width in the dimension unit, products in single
    // precision.
    const float f = p.Units.SecDimFactor;
    Rows(p, page, {{"H", report::HeldDimension(p, static_cast<float>(f * p.ChosenSize.h))},
                   {"B", report::HeldDimension(p, static_cast<float>(f * p.ChosenSize.b))}});
    kind = KindItems(p, p.Inputs.p91, true);
  } else if (code == 92) {
    const shell::p92Input& in = p.Inputs.p92;
    Rows(p, page, {{"h", report::HeldDimension(p, in.h)}, {"b", report::HeldDimension(p, in.b)}, {"tw", report::HeldDimension(p, in.tw)}, {"tf", report::HeldDimension(p, in.tf)}});
    kind = KindItems(p, in, true);
  } else {
    const shell::p93Input& in = p.Inputs.p93;
    Rows(p, page, {{"h", report::HeldDimension(p, in.h)}, {"b1", report::HeldDimension(p, in.b1)}, {"b2", report::HeldDimension(p, in.b2)},
                   {"tw", report::HeldDimension(p, in.tw)}, {"tf1", report::HeldDimension(p, in.tf1)}, {"tf2", report::HeldDimension(p, in.tf2)}});
    kind = KindItems(p, in, false);
  }
  report::AdvanceAndSet(p, page, 2);
  report::PrintAt(page, L.Left, "Reinforcement:");
  if (kind.empty()) page.Print("");  // the heading alone ends its line
  Rows(p, page, kind);
}

void PrintOutput(shell::Program& p, platform::Canvas& page, int code) {
  const int16_t kind = code == 91 ? p.Inputs.p91.Reinf : code == 92 ? p.Inputs.p92.Reinf : 0;
  // The rolled base's results are held in millimetres, the welded bases' in the
  // section-dimension unit.
  const unitbas::Basis basis = code == 91 ? unitbas::Basis::Millimetres : unitbas::Basis::DimensionUnit;
  report::PrintOutput(p, page, kind == 3 ? report::OutputLayout::Full : report::OutputLayout::MonoSymmetric,
                      basis);
}

}  // namespace reinforced
