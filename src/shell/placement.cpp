#include "shell/placement.h"

#include <algorithm>

namespace placement {

platform::ScreenArea Inside(const platform::ScreenArea& area, int left, int top, int width,
                            int height) {
  // The right and bottom edges first, then the left and top edges, which win where the window
  // is larger than the area.
  left = std::max(area.left, std::min(left, area.left + area.width - width));
  top = std::max(area.top, std::min(top, area.top + area.height - height));
  return {left, top, width, height};
}

platform::ScreenArea CentredBelowMenu(const platform::ScreenArea& main, int menuBottom, int width,
                                      int height) {
  const int left = main.left + (main.width - width) / 2;
  const int top = main.top + (main.height - height) / 2;
  return {left, std::max(top, menuBottom), width, height};
}

void PlaceInside(shell::Program& p, platform::Form& f, int left, int top, int width, int height) {
  const platform::ScreenArea at =
      Inside(p.platform.WorkArea(left + width / 2, top + height / 2), left, top, width, height);
  f.Move(at.left, at.top, at.width, at.height);
}

void CentreOnMain(shell::Program& p, platform::Form& f, int width, int height) {
  int left = f.left(), top = f.top();
  if (const platform::Form* main = p.forms.Find("velmora")) {
    // The main window's client area begins right under its menu bar.
    const platform::ScreenArea centred = CentredBelowMenu(
        {main->left(), main->top(), main->width(), main->height()}, main->clientTop(), width, height);
    left = centred.left;
    top = centred.top;
  }
  PlaceInside(p, f, left, top, width, height);
}

void CentreOnScreen(shell::Program& p, platform::Form& f) {
  PlaceInside(p, f, (p.platform.ScreenWidthTwips() - f.width()) / 2,
              (p.platform.ScreenHeightTwips() - f.height()) / 2, f.width(), f.height());
}

}  // namespace placement
