// Where a window of the program stands when it is placed: centred on the main window (never
// over its menu bar) or on the screen, and always inside the work area of its screen (the
// screen less the desktop's panels), so that its title bar and its left edge can be reached
// with the mouse whatever the size and place of the main window.
#pragma once

#include "platform/form.h"
#include "platform/system.h"
#include "shell/program.h"

namespace placement {

// The rules, on rectangles in twips (left, top, width, height).
// A window of width x height at left, top, shifted as little as needed to stand inside the
// work area; a window larger than the work area has its top and left edges inside it.
platform::ScreenArea Inside(const platform::ScreenArea& workArea, int left, int top, int width,
                            int height);
// A window of width x height centred on the main window (its outer rectangle `main`), its top
// moved down to `menuBottom` (the bottom of the main window's menu bar) when centring would put
// it higher, so that the menus stay in reach. The work area's rule (Inside) comes after: a
// window too tall to stand under the menu bar inside the work area is moved up as far as
// needed.
platform::ScreenArea CentredBelowMenu(const platform::ScreenArea& main, int menuBottom, int width,
                                      int height);

// Moves f to left, top (twips) with the size given, inside the work area of the screen that
// shows its middle.
void PlaceInside(shell::Program& p, platform::Form& f, int left, int top, int width, int height);
// f at the size given, centred on the main window below its menu bar (f keeps its place when
// there is none), inside the work area.
void CentreOnMain(shell::Program& p, platform::Form& f, int width, int height);
// f centred on the screen, left := (screen width - window width) / 2 and top likewise, inside
// the work area.
void CentreOnScreen(shell::Program& p, platform::Form& f);

}  // namespace placement
