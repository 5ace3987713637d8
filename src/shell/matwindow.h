// The Material window "mat": the current material, its density with the range check, and
// the material list written back to the per-user copy of the list.
#pragma once

#include "shell/program.h"

namespace velmora {

// The densities the window accepts, kg/m3.
inline constexpr float kMinDensity = 50;
inline constexpr float kMaxDensity = 12000;
inline constexpr const char* kDensityWarning = " 50 <= dens <= 12000 ";

// Declares the Material window in p.forms (not shown).
void CreateMaterialWindow(shell::Program& p);
// The Material menu: shows the window modeless, owned by the main window.
void ShowMaterialWindow(shell::Program& p);
// Brings an open Material window to the current material and its density when either has
// changed since the window showed them (a document read, a legacy file, another window).
void FollowCurrentMaterial(shell::Program& p);

}  // namespace velmora
