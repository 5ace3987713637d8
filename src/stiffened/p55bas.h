// Type 55, a plate with a welded I under it, its top flange against the plate.
// Every dimension is held in the current section-dimension unit.
#pragma once

#include "general/profilewindow.h"
#include "platform/canvas.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p55bas {

void Compute(shell::Program& p);
// The section of two flanges b x tf joined by a web tw under a plate b1 x t1, stiffener
// height h: the welded I (type 55) or, with `channel`, the standing channel whose web stands
// at the flanges' left edge (type 59). Both have the same results; only the figures differ.
void FlangedSection(shell::Program& p, double b1, double t1, double h, double b, double tw,
                    double tf, bool channel);
// The items of a legacy "P55" file: project, identification, material index, density, then
// the dimensions in millimetres in the order of the document block.
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
const profilewindow::WindowSpec& Window();
void PrintBody(shell::Program& p, platform::Canvas& page);

}  // namespace p55bas
