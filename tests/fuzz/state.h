// The program state a reader may change, kept and compared: the document and unit records,
// the material list and every type's input block.
#pragma once

#include <array>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "shell/items.h"
#include "shell/program.h"
#include "shell/registry.h"

namespace fuzz {

struct Snapshot {
  explicit Snapshot(const shell::Program& p)
      : inputs(p.Inputs), document(p.Document), units(p.Units), materials(p.Materials) {}

  bool SameAs(const shell::Program& p) const {
    const shell::Units& u = p.Units;
    return inputs == p.Inputs && document.CurrentType == p.Document.CurrentType &&
           document.MaterialIndex == p.Document.MaterialIndex && document.FileName == p.Document.FileName &&
           materials.LastIndex == p.Materials.LastIndex && materials.Name == p.Materials.Name &&
           materials.Density == p.Materials.Density && units.WeightUnit == u.WeightUnit &&
           units.WeightDecimals == u.WeightDecimals && units.PerimeterUnit == u.PerimeterUnit &&
           units.PerimeterDecimals == u.PerimeterDecimals && units.SecDimUnit == u.SecDimUnit &&
           units.SecDimDecimals == u.SecDimDecimals && units.SecPropUnit == u.SecPropUnit &&
           units.SecPropDecimals == u.SecPropDecimals && units.SecDimFactor == u.SecDimFactor &&
           units.SecPropFactor == u.SecPropFactor && units.SecDimFormat == u.SecDimFormat &&
           units.SecPropFormat == u.SecPropFormat && units.WeightFormat == u.WeightFormat &&
           units.PerimeterFormat == u.PerimeterFormat;
  }

  shell::InputBlocks inputs;
  shell::DocumentState document;
  shell::Units units;
  shell::Materials materials;
};

// The items of the current type's block.
inline std::vector<shell::Item> Block(shell::Program& p) {
  shell::ItemRecorder rec;
  if (const shell::TypeRow* row = p.registry.Find(p.Document.CurrentType); row && row->walkBlock)
    row->walkBlock(p.Inputs, rec);
  return rec.items;
}

// Two blocks equal as the document text carries them: singles to 7 significant digits,
// doubles to 15, everything else exactly.
inline bool SameWithinText(const std::vector<shell::Item>& a, const std::vector<shell::Item>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].index() != b[i].index()) return false;
    if (auto f = std::get_if<float>(&a[i])) {
      float g = std::get<float>(b[i]);
      if (!(*f == g || std::abs(*f - g) <= 1e-6f * std::abs(*f))) return false;
    } else if (auto d = std::get_if<double>(&a[i])) {
      double e = std::get<double>(b[i]);
      if (!(*d == e || std::abs(*d - e) <= 1e-14 * std::abs(*d))) return false;
    } else if (a[i] != b[i]) {
      return false;
    }
  }
  return true;
}

}  // namespace fuzz
