// The report bodies of the reinforced types: the material, the base profile (the rolled
// type's designation with its H and B, or the typed dimensions) and the chosen kind's
// reinforcement, each under its heading; the shared output block follows (the full one for the
// box of kind 3, the mono-symmetric one otherwise).
#pragma once

#include "platform/canvas.h"
#include "shell/program.h"

namespace reinforced {

void PrintBody(shell::Program& p, platform::Canvas& page, int code);
void PrintOutput(shell::Program& p, platform::Canvas& page, int code);

}  // namespace reinforced
