// The Units window "unit": the unit and decimals choices of the four quantities, applied at
// once, the default rule and the table of conversion factors.
#pragma once

#include "shell/program.h"

namespace velmora {

// Declares the Units window in p.forms (not shown).
void CreateUnitWindow(shell::Program& p);
// The Units menu: shows the window modeless, owned by the main window, and activates it.
void ShowUnitWindow(shell::Program& p);

}  // namespace velmora
