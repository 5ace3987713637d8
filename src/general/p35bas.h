// Type 35, the box profile, in two variants chosen by p35Input.Unsymmetric: the symmetric box
// (two flanges b x tf, two webs tw set in by the outstand a, height h) and the unsymmetric box
// (top flange b1 x tf1, bottom flange b2 x tf2, two webs tw whose centre lines are a apart,
// height h; properties about the horizontal axis only). All in the current dimension unit.
// Webs that overlap (symmetric 2 (a + tw) > b, unsymmetric a < tw) describe no section: the
// compute fails; webs that just touch are computed.
#pragma once

#include "general/profilewindow.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p35bas {

// Four rectangles through the rectangle-parts engine, the plastic moduli, the closed-cell
// torsion constant and the warping constant; the figure's four rectangles.
void ComputeSymmetric(shell::Program& p);
// Three layers stacked along z in a single-precision table of its own (the shared parts store
// is left alone), the plastic neutral axis by the stepwise scan; the figure's four rectangles.
void ComputeUnsymmetric(shell::Program& p);
// The compute of the chosen variant.
void Compute(shell::Program& p);
// The type's recalculation: the input first (which switches the frames and the option
// buttons), then the variant's report name and compute, the output and the unit labels.
void Recalculate(shell::Program& p);
void ShowInput(shell::Program& p);
void ShowOutput(shell::Program& p);
void ShowUnitLabels(shell::Program& p);
// The items of a legacy "P35" file: project, identification, material index, density, and the
// symmetric set h, b, a, tw, tf. Reading one chooses the symmetric variant; the unsymmetric set
// is left as it is.
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
// The window p35.
const profilewindow::WindowSpec& Window();

}  // namespace p35bas
