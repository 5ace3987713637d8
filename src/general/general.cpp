/*
 * Forwards to the material, frame and unit helpers, and adds one geometric check that throws.
 */
#include "general/general.h"

#include "platform/checked.h"
#include "shell/matbas.h"
#include "shell/profileframe.h"
#include "shell/unitbas.h"

namespace general {

using unitbas::Basis;

float Density(const shell::Program& p) { return matbas::CurrentDensity(p); }

const std::string& MaterialName(const shell::Program& p) { return profileframe::MaterialName(p); }

void RequireRing(double innerDiameter) {
  // Exactly 0 passes: d = 20 with t = 10 leaves 20 - 2 x 10 = 0, a solid bar.
  if (innerDiameter < 0)
    throw platform::RuntimeFault(platform::RuntimeFault::InvalidArgument,
                                 "Wall thicker than half the diameter");
}

std::string Distance(const shell::Program& p, double v) {
  return unitbas::DimensionText(p, v, Basis::DimensionUnit, true);
}

}  // namespace general
