// The program state a reader may change, kept and compared: the document and unit records,
// the material list and every type's input block.
#pragma once

#include <array>
#include <string>

#include "shell/program.h"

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

}  // namespace fuzz
