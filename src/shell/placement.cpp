#include "shell/placement.h"

#include <algorithm>

namespace placement {

void PlaceInside(shell::Program& p, platform::Form& f, int left, int top, int width, int height) {
  const platform::ScreenArea area = p.platform.WorkArea(left + width / 2, top + height / 2);
  // The right and bottom edges first, then the left and top edges, which win where the window
  // is larger than the area.
  left = std::max(area.left, std::min(left, area.left + area.width - width));
  top = std::max(area.top, std::min(top, area.top + area.height - height));
  f.Move(left, top, width, height);
}

void CentreOnMain(shell::Program& p, platform::Form& f, int width, int height) {
  int left = f.left(), top = f.top();
  if (const platform::Form* main = p.forms.Find("velmora")) {
    left = main->left() + (main->width() - width) / 2;
    top = main->top() + (main->height() - height) / 2;
  }
  PlaceInside(p, f, left, top, width, height);
}

void CentreOnScreen(shell::Program& p, platform::Form& f) {
  PlaceInside(p, f, (p.platform.ScreenWidthTwips() - f.width()) / 2,
              (p.platform.ScreenHeightTwips() - f.height()) / 2, f.width(), f.height());
}

}  // namespace placement
