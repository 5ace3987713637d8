// Type 39, the U-profile: two flanges b x tf and a web tw between them over h - 2 tf, its back
// face the distance a from the flanges' back ends, in the current section-dimension unit;
// three rectangles through the rectangle-parts engine, the plastic axis about z by cases.
#pragma once

#include "general/profilewindow.h"
#include "shell/block.h"
#include "shell/program.h"

namespace p39bas {

// Where the plastic neutral axis about z lies, and with it the case whose formulas apply:
// in the open-side outstands, in the web (a = 0, the web forms the back), in the web zone
// (a > 0), or behind the web in the rear outstands (when they hold more than half the area).
enum class PlasticCase { FrontOutstands = 1, WebAtTheBack = 2, WebZone = 3, RearOutstands = 4 };
PlasticCase PlasticCaseOf(const shell::p39Input& in, double area);

void Compute(shell::Program& p);
// The items of a legacy "P39" file: project, identification, material index, density, h, b,
// a, tw, tf.
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v);
const profilewindow::WindowSpec& Window();

}  // namespace p39bas
