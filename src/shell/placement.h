// Where a window of the program stands when it is placed: centred on the main window or on the
// screen, and always inside the work area of its screen (the screen less the desktop's panels),
// so that its title bar and its left edge can be reached with the mouse whatever the size and
// place of the main window.
#pragma once

#include "platform/form.h"
#include "shell/program.h"

namespace placement {

// Moves f to left, top (twips) with the size given, shifted as little as needed to stand inside
// the work area of the screen that shows its middle; a window larger than the work area keeps
// its top and left edges inside it.
void PlaceInside(shell::Program& p, platform::Form& f, int left, int top, int width, int height);
// f at the size given, centred on the main window (f keeps its place when there is none), inside
// the work area.
void CentreOnMain(shell::Program& p, platform::Form& f, int width, int height);
// f centred on the screen, left := (screen width - window width) / 2 and top likewise, inside
// the work area.
void CentreOnScreen(shell::Program& p, platform::Form& f);

}  // namespace placement
