#include "shell/mainwindow.h"

namespace velmora {

void CreateMainWindow(shell::Program& p) {
  platform::Form& f = p.forms.Create("velmora");
  f.SetCaption("Velmora");
  f.border = platform::BorderStyle::Sizable;
  // 1024 by 0.965 x 768 pixels at 96 dots per inch, scaled by the screen's resolution.
  int widthPx = 1024 * p.platform.DpiX() / 96;
  int heightPx = static_cast<int>(0.965 * 768) * p.platform.DpiY() / 96;
  f.Move(0, 0, widthPx * 1440 / p.platform.DpiX(), heightPx * 1440 / p.platform.DpiY());
  f.onActivate = [&p] {
    if (p.Shell.FirstActivation) p.Shell.FirstActivation = 0;
  };
}

platform::Control* TypeButton(shell::Program&, int) { return nullptr; }

}  // namespace velmora
