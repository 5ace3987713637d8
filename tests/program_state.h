// The program state a reader may change, kept and compared: the document and unit records,
// the material list and every type's input block; and whether what a reader left is what the
// windows would take. Shared by the reader tests and the fuzz targets.
#pragma once

#include <array>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "shell/block.h"
#include "shell/items.h"
#include "shell/program.h"
#include "shell/registry.h"

namespace programstate {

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
  if (const shell::TypeRow* row = p.registry.Find(p.Document.CurrentType); row && row->walkItems)
    row->WalkBlock(p.Inputs, rec);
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

// True when nothing of the current type's block is a value a typed entry would refuse: every
// integer item within its range (a size index within its table, a count within the grid), every
// number finite and at or above the lower limit its window declares (in the current unit), and
// the current material's density above 0 (or 0 where the list holds no material). The limits are the windows' own declarations
// (shell::TypeRow::limits); the judgement here is independent of the readers'.
inline bool TypedEntryTakesAll(shell::Program& p) {
  const shell::TypeRow* row = p.registry.Find(p.Document.CurrentType);
  if (!row || !row->walkItems) return true;
  shell::FieldLimits limits;
  if (row->limits) row->limits(p, p.Inputs, limits);
  class Judge : public shell::BlockVisitor {
   public:
    explicit Judge(const shell::FieldLimits& l) : limits_(l) {}
    void Text(std::string&) override {}
    void Int(int16_t& v, int lo, int hi) override { takes = takes && v >= lo && v <= hi; }
    void PrintFormInt(int16_t&) override {}
    void Single(float& v) override { Number(&v, v); }
    void Double(double& v) override { Number(&v, v); }
    bool takes = true;

   private:
    void Number(const void* field, double v) {
      if (!std::isfinite(v)) takes = false;
      for (const shell::FieldLimit& l : limits_) {
        if (l.field != field) continue;
        // A value a change of unit rescaled may lie a few single-precision steps below the
        // limit it was stored at (0.01 cm is 0.099999994 mm); up to a millionth below, it is
        // that limit.
        const float f = static_cast<float>(v);
        const float least = l.least > 0 ? l.least * (1 - 1e-6f) : l.least;
        if (l.above && l.least <= 0 ? !(f > least) : f < least) takes = false;
      }
    }
    const shell::FieldLimits& limits_;
  } judge(limits);
  row->WalkBlock(p.Inputs, judge);
  const int mi = p.Document.MaterialIndex;
  // Above 0, or 0 at an index where the list holds no material (no material list was found).
  const bool density = mi >= 0 && mi < shell::kMaxMaterials &&
                       (p.Materials.Density[static_cast<std::size_t>(mi)] > 0 ||
                        (p.Materials.Density[static_cast<std::size_t>(mi)] == 0 &&
                         p.Materials.Name[static_cast<std::size_t>(mi)].empty()));
  return judge.takes && density;
}

}  // namespace programstate
