// Type 91, a rolled HEA, HEB or IPE from its size table with one reinforcement of kind 0 to 3
// (as type 92's). The base is the table row: its tabulated area and moments of inertia, and
// its root fillets in the plastic modulus about z and the perimeter. The typed reinforcement
// is divided by the dimension factor first: every result is held in millimetres.
#pragma once

#include <string>

#include "shell/program.h"

namespace p91bas {

void ComputeKind0(shell::Program& p);
void ComputeKind1(shell::Program& p);
void ComputeKind2(shell::Program& p);
void ComputeKind3(shell::Program& p);
// The compute of the stored kind; a kind or series the type does not have is a failed
// recalculation.
void Compute(shell::Program& p);

// The designation of the chosen size: "HEA300", "IPE80" (the row's first value), or the
// report's type name for a series the type does not have.
std::string Designation(const shell::Program& p);

}  // namespace p91bas
