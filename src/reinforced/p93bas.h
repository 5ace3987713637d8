// Type 93, the I with unequal flanges (top b1 x tf1, bottom b2 x tf2, web tw, height h) with
// one reinforcement of kind 0 to 2 (as type 92's; no box plates). Everything is computed in
// the current section-dimension unit.
#pragma once

#include "shell/program.h"

namespace p93bas {

void ComputeKind0(shell::Program& p);
void ComputeKind1(shell::Program& p);
void ComputeKind2(shell::Program& p);
// The compute of the stored kind; a kind the type does not have is a failed recalculation.
void Compute(shell::Program& p);

}  // namespace p93bas
