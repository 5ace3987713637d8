// Type 92, the I given by its height h, flange width b, web thickness tw and flange thickness
// tf with one reinforcement of kind 0 to 3 (0 a T under the bottom flange, 1 plates hanging
// from the top flange's tips, 2 the top flange widened with lips, 3 box plates between the
// flanges). Everything is computed in the current section-dimension unit.
#pragma once

#include "shell/program.h"

namespace p92bas {

void ComputeKind0(shell::Program& p);
void ComputeKind1(shell::Program& p);
void ComputeKind2(shell::Program& p);
void ComputeKind3(shell::Program& p);
// The compute of the stored kind; a kind the type does not have is a failed recalculation.
void Compute(shell::Program& p);

}  // namespace p92bas
