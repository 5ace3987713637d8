// Helpers the general profiles share: the current material's density and name, and the shown
// text of a derived distance.
#pragma once

#include <string>

#include "shell/program.h"

namespace general {

// The density of the current material, kg/m3; a material without one fails the
// recalculation, naming the material and the list's file.
float Density(const shell::Program& p);
// The current material's name.
const std::string& MaterialName(const shell::Program& p);

// Fails when a ring's inner diameter d - 2 t is below 0: a wall thicker than half the diameter
// makes no ring (t = d/2 is the solid bar), the typed tube and the tabulated one alike.
void RequireRing(double innerDiameter);

// The shown text of a distance held in the current section-dimension unit (a value the window
// derives from the results; the declared ones are shown by the window kit).
std::string Distance(const shell::Program& p, double v);  // dimension pattern and suffix

}  // namespace general
