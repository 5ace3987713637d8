// Types 21 to 23, the solid profiles given by one or two dimensions in the current section
// dimension unit: the solid square (side b), the solid rectangle (height h, width b) and the
// solid round bar (diameter d). Each computes in closed form; the window and its output panel
// are declared by its window spec.
#pragma once

#include "general/profilewindow.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p21bas {
// A = b^2 (both shear areas the full area), Ix = 2.25 (b/2)^4, Iy = Iz = b^4/12, W = b^3/6,
// Wpl = b^3/4, S = 4 b; the closed five-point outline.
void Compute(shell::Program& p);
// The items of a legacy "P21" file: project, identification, material index, density, b.
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
const profilewindow::WindowSpec& Window();
}  // namespace p21bas

namespace p22bas {
// A = b h, Ay = Az = A; Ix of a solid rectangle with s the longer and t the shorter side,
// s t^3 (1/3 - 0.21 (t/s) (1 - t^4/(12 s^4))); the moduli about both axes; the outline.
void Compute(shell::Program& p);
// The items of a legacy "P22" file: project, identification, material index, density, h, b.
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
const profilewindow::WindowSpec& Window();
}  // namespace p22bas

namespace p23bas {
// A = pi d^2/4, Ay = A/2, Ix = pi (d/2)^4/2, Iy = Iz = pi d^4/64, W = 2 Iy/d, Wpl = d^3/6,
// S = pi d; the circle drawer's diameters d and 0.
void Compute(shell::Program& p);
// The items of a legacy "P23" file: project, identification, material index, density, d.
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
const profilewindow::WindowSpec& Window();
}  // namespace p23bas
