#include "shell/mainwindow.h"

#include "shell/filecommands.h"

namespace velmora {
namespace {

platform::Control& Menu(platform::Form& f, const std::string& name, const std::string& caption,
                        const std::string& parent, int index = -1) {
  platform::Control& m = f.Add(platform::ControlKind::MenuItem, name, index);
  m.SetText(caption);
  m.menuParent = parent;
  return m;
}

}  // namespace

void CreateMainWindow(shell::Program& p) {
  platform::Form& f = p.forms.Create("velmora");
  f.SetCaption("Velmora");
  f.border = platform::BorderStyle::Sizable;
  // 1024 by 0.965 x 768 pixels at 96 dots per inch, scaled by the screen's resolution.
  double dpiX = p.platform.DpiX(), dpiY = p.platform.DpiY();
  double twipsPerPixelX = 1440.0 / dpiX, twipsPerPixelY = 1440.0 / dpiY;
  auto width = static_cast<float>(dpiX / 96 * 1024 * twipsPerPixelX);
  auto height = static_cast<float>(dpiY / 96 * 0.965 * 768 * twipsPerPixelY);
  f.Move(0, 0, static_cast<int>(width), static_cast<int>(height));

  Menu(f, "mnufile", "File", "");
  Menu(f, "mnufileopen", "&Open", "mnufile").onClick = [&p] { Open(p); };
  Menu(f, "mnufilesave", "&Save", "mnufile").onClick = [&p] { Save(p); };
  Menu(f, "mnufilesaveas", "Save &As", "mnufile").onClick = [&p] { SaveAs(p); };
  Menu(f, "mnuspace0", "-", "mnufile");
  Menu(f, "mnuprint1", "Print", "mnufile").onClick = [&p] {
    if (const auto& print = p.registry.hooks().printDocument) print(p);
  };
  for (int k = 0; k <= 4; ++k) {
    platform::Control& item = Menu(f, "mnurecentfile", k == 0 ? "-" : "", "mnufile", k);
    item.SetVisible(false);
    if (k > 0) item.onClick = [&p, k] { PickRecentFile(p, k); };
  }
  Menu(f, "mnuspace1", "-", "mnufile");
  Menu(f, "mnuexit", "Exit", "mnufile").onClick = [&p] {
    for (auto& form : p.forms.forms()) form->Unload();
    p.platform.Quit();
  };

  f.onActivate = [&p] { FirstActivation(p); };
}

platform::Control* TypeButton(shell::Program&, int) { return nullptr; }

}  // namespace velmora
