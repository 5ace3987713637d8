// The profile windows of the reinforced types (p91, p92, p93), one family on the profile
// window kit: the base profile frame (typed dimensions, or for the rolled type the series
// buttons, the size list and the chosen size's H and B), the reinforcement frame with the
// graphical kind buttons and the frame of the chosen kind stacked at one place, the output
// frame with the kind-dependent labels (the box of kind 3 shows Wey and Iw, no distances and no
// Wey2), and the Enter cycles that follow the chosen kind.
#pragma once

#include "general/profilewindow.h"
#include "shell/program.h"

namespace reinforced {

// The window of type 91, 92 or 93.
const profilewindow::WindowSpec& WindowOf(int code);

void CreateWindow(shell::Program& p, int code);
// The project, identification and base boxes (or series, size and H, B), the kind button and
// the kind's frame with its boxes.
void ShowInput(shell::Program& p, int code);
void ShowOutput(shell::Program& p, int code);
void ShowUnitLabels(shell::Program& p, int code);
void BlankOutput(shell::Program& p, int code);

// The rolled type's size list: the series button marked, the IPE table read again, the
// entries of the series and the stored size selected.
void FillSizeList(shell::Program& p);

}  // namespace reinforced
