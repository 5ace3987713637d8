// Plugs the printed report into the shell: the print hook of the two "Print" menu items. Each
// type plugs in through its own row: it sets printBody to its body and, when the body prints
// only its input, printOutput to one of the shared output blocks (report/blocks.h).
#pragma once

#include "figure/builtupframe.h"
#include "shell/registry.h"

namespace report {

// Sets hooks.printDocument. builtUp: the printed figures of the built-up types (their steps,
// as on screen).
void Register(shell::Hooks& hooks, figure::BuiltUpFigures builtUp = {});

}  // namespace report
