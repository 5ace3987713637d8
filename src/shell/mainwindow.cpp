#include "shell/mainwindow.h"

#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/checked.h"
#include "platform/putback.h"
#include "platform/textfile.h"
#include "shell/aboutwindow.h"
#include "shell/buttonpictures.h"
#include "shell/filecommands.h"
#include "shell/matwindow.h"
#include "shell/profileframe.h"
#include "shell/recalc.h"
#include "shell/registry.h"
#include "shell/unitwindow.h"

namespace velmora {
namespace {

using platform::RGB;

constexpr uint32_t kWhite = RGB(255, 255, 255);
constexpr uint32_t kBlack = RGB(0, 0, 0);
constexpr int kPanelWidth = 1920;
constexpr int kLabelWidth = 1905;

platform::Control& Menu(platform::Form& f, const std::string& name, const std::string& caption,
                        const std::string& parent, int index = -1) {
  platform::Control& m = f.Add(platform::ControlKind::MenuItem, name, index);
  m.SetText(caption);
  m.menuParent = parent;
  return m;
}

// One group of the button panel: its label and its buttons by rows.
struct ButtonGroup {
  const char* label;      // control name
  const char* caption;
  int top;                // label top, twips
  int height;             // label height, twips
  uint32_t back, fore;
  std::vector<int> rowTops;
  std::vector<std::vector<int>> rows;  // type codes, left to right
};

// The panel as the window's design gives it.
const std::vector<ButtonGroup>& Groups() {
  static const std::vector<ButtonGroup> groups = {
      {"Label1", "Database profiles", 0, 240, RGB(128, 128, 255), kWhite,
       {270, 735, 1215, 1695, 2175},
       {{1, 2, 3, 4}, {5, 6, 8, 9}, {10, 11, 12, 13}, {14, 15, 16, 151}, {18, 19, 20, 17}}},
      {"Label2", "Solid profiles", 2655, 240, RGB(192, 192, 0), kWhite, {2925}, {{21, 22, 23, 24}}},
      {"Label3", "General profiles", 3375, 240, RGB(255, 255, 128), kBlack, {3645, 4125, 4605},
       {{31, 32, 33, 34}, {35, 37, 36, 41}, {39, 42, 40, 38}}},
      {"Label4", "Stiffened plate", 5085, 240, RGB(255, 128, 0), kBlack, {5355, 5820, 6300},
       {{51, 52, 53, 54}, {55, 56, 57, 58}, {59, 60, 61, 62}}},
      {"Label7", "Reinforced profiles", 6750, 240, RGB(255, 0, 0), kWhite, {7020}, {{91, 92, 93}}},
      // The British label's colour is given at start-up.
      {"Labeluk", "British profiles", 7470, 240, platform::RGB(240, 240, 240), kWhite, {7720},
       {{101, 102, 103}}},
      {"Label6", "Old profiles", 8190, 240, RGB(0, 255, 0), kBlack, {8460, 8955},
       {{82, 83, 84, 81}, {85, 86, 87}}},
      {"Label5", "Built-up", 9405, 285, RGB(0, 255, 255), kBlack, {9720}, {{71, 72, 73}}},
  };
  return groups;
}

void AddButtonPanel(shell::Program& p, platform::Form& f) {
  platform::Control& panel = f.Add(platform::ControlKind::PictureBox, "pic1");
  panel.Move(0, 0, kPanelWidth, f.scaleHeight());
  panel.SetBackColour(RGB(240, 240, 240));
  panel.tabStop = false;

  platform::Font labelFont;
  labelFont.size = 9;
  for (const ButtonGroup& g : Groups()) {
    platform::Control& label = f.Add(platform::ControlKind::Label, g.label);
    label.parent = "pic1";
    label.SetText(g.caption);
    label.Move(0, g.top, kLabelWidth, g.height);
    label.SetFont(labelFont);
    label.SetBackColour(g.back);
    label.SetForeColour(g.fore);
    label.alignment = 2;
    for (std::size_t r = 0; r < g.rows.size(); ++r) {
      for (std::size_t k = 0; k < g.rows[r].size(); ++k) {
        int code = g.rows[r][k];
        int left = static_cast<int>(k) * 480, width = 465, height = 465;
        if (code >= 101 && code <= 103) height = 480;
        if (code >= 71 && code <= 73) {
          left = static_cast<int>(k) * 630;
          width = 625;
          height = 555;
        }
        platform::Control& b = f.Add(platform::ControlKind::CommandButton, TypeButtonName(code));
        b.parent = "pic1";
        b.Move(left, g.rowTops[r], width, height);
        b.onClick = [&p, code] {
          // The current type's own button brings its window back, whatever it holds: the
          // window's activation takes it.
          if (code != p.Document.CurrentType && !profileframe::TakeTyping(p)) return;
          // A window that could not be shown (its loading failed) leaves the one before in
          // front, under its caption.
          velmorabas::MainCaption shown;
          shown.KeepShown(p);
          const int16_t front = std::exchange(p.Document.CurrentType, static_cast<int16_t>(code));
          platform::PutBack inFront([&p, &shown, front, code] {
            if (ProfileWindowShown(p, code)) return;
            p.Document.CurrentType = front;
            shown.Show(p);
          });
          ShowProfileWindow(p);
          inFront.Commit();
        };
        if (const auto& picture = p.registry.hooks().buttonPicture) {
          b.canvas().Resize(b.width(), b.height());
          picture(b.canvas(), code);
        } else {
          DrawButtonPicture(b, code);
        }
      }
    }
  }
}

// A manual that is missing, or that no program on the system can show, is named in a warning
// (the user can still open it by hand).
void OpenManual(shell::Program& p, const char* file) {
  const std::string path = p.Shell.HelpFolder + file;
  if (!platform::FileExists(path)) {
    p.platform.Warning("can't find file - " + path);
    return;
  }
  if (!p.platform.ShellOpen(path))
    p.platform.Warning("no program to show the manual was found - " + path);
}

void Print(shell::Program& p) {
  if (const auto& print = p.registry.hooks().printDocument) print(p);
}

// The profile window that a command of the main window was given from, while the window that
// the command showed (the Units, Material or About window) is open: that window's closing
// gives it back.
struct GivenBack {
  platform::Form* shown = nullptr;
  platform::Form* back = nullptr;
};

bool IsShownProfileWindow(const shell::Program& p, const platform::Form* f) {
  return f && f->visible() && profileframe::TypeOfWindow(p, *f);
}

// The profile window the user sees in front of the other profile windows: the one activated
// last among those shown (nullptr when none is shown).
platform::Form* FrontProfileWindow(const shell::Program& p) {
  return p.forms.LastActivated(
      [&p](const platform::Form& f) { return profileframe::TypeOfWindow(p, f) != nullptr; });
}

// The profile window `front` brought forward by `step` once what the user did has taken effect
// (a command that ran through, a window closed): shown and activated, or made the current type
// and recalculated. Its failing on the way (its recalculation out of memory) is that window's
// own, shown on it as a failed activation shows it (blank values, the cause on its failure
// line), never told as a failure of what was done. (The step is taken as it is given: wrapping
// it could itself ask for memory, outside the catch.)
template <class Step>
void BringForward(shell::Program& p, platform::Form* front, Step&& step) {
  try {
    step();
  } catch (...) {
    if (const shell::TypeRow* row = front ? profileframe::TypeOfWindow(p, *front) : nullptr)
      velmorabas::KeepFailureOnWindow(p, row->code, std::current_exception());
  }
}

// A command of the main window that the user gave while a profile window was the active one
// (the press on the menu made the main window active): when it ends, that profile window is
// the active one again, with the focus where it was, unless the command showed a profile
// window itself (Open, a recent file), which is then the active one. Whatever the command
// asked on the way (its dialog, a warning) has been answered by then. A command that shows a
// window of the main window's own (Units, Material, About) gives the profile window back
// when that window closes. A command that fails ends as every other way: its failure is told
// (the set's onFault) and answered, and then the window is given back. A command that ran
// through is done (a file written, a page printed): the window's activation failing as it is
// given back is that window's own, shown on it, never told as the command's failure.
std::function<void()> BackToProfileWindow(shell::Program& p, std::shared_ptr<GivenBack> pending,
                                          std::function<void()> command) {
  return [&p, pending = std::move(pending), command = std::move(command)] {
    platform::Form* main = p.forms.Find("velmora");
    platform::Form* back = main && p.forms.active == main ? p.forms.before : nullptr;
    if (!IsShownProfileWindow(p, back)) back = nullptr;
    auto giveBack = [&] {
      if (!back || !back->visible()) return;
      platform::Form* now = p.forms.active;
      if (now && now != main) {
        if (!profileframe::TypeOfWindow(p, *now)) *pending = {now, back};
        return;
      }
      back->Show();
    };
    std::exception_ptr failure;
    try {
      command();
    } catch (...) {
      if (!p.forms.onFault) throw;
      failure = std::current_exception();
    }
    if (!failure) {
      BringForward(p, back, giveBack);
      return;
    }
    p.forms.onFault(failure);
    // The window's activation failing as well is told too, unless for the same cause again (a
    // figure that still cannot be drawn, the memory still short): the user reads it once. A
    // cause that cannot even be worded is the memory again.
    try {
      giveBack();
    } catch (...) {
      const std::exception_ptr second = std::current_exception();
      bool differs = false;
      try {
        differs = velmorabas::FailureCause(second) != velmorabas::FailureCause(failure);
      } catch (...) {
      }
      if (differs) p.forms.onFault(second);
    }
  };
}

// The window that a command showed closes while it is the active one (its OK button, its
// close box, Escape in the About box): the profile window the user was in last before it
// (else the one the command was given from) is the active one again, with the focus where it
// was. A window closed while another is active leaves the activation where it is. The closing
// is done (Units' OK has applied the units, Material's the material): the window given back
// failing as it is activated keeps its failure on itself.
void GiveBackWhenClosed(shell::Program& p, const std::shared_ptr<GivenBack>& pending) {
  p.forms.onHidden = [&p, pending](platform::Form& closed) {
    if (pending->shown != &closed) return;
    platform::Form* back = std::exchange(*pending, {}).back;
    platform::Form* main = p.forms.Find("velmora");
    if (p.forms.active && p.forms.active != main) return;
    if (IsShownProfileWindow(p, p.forms.before)) back = p.forms.before;
    if (IsShownProfileWindow(p, back)) BringForward(p, back, [back] { back->Show(); });
  };
}

// A profile window closes while its type is the current one (it was in front, or the user went
// from it to the main window): the profile window then in front, the one the user was in last
// among those still shown, is activated as a return to it activates it (its type current, its
// caption, its recalculation, its focus where it was), whatever the window system does with the
// activation (a window manager may give it to the main window). While a window of the main
// window's own is the active one (Units, Material), that window keeps the activation: the
// profile window in front becomes the current type with its caption and recalculation, and is
// the one that window's closing gives back. A window closed behind another changes nothing;
// with no profile window left, the type of the one closed last stays current. The close is
// done: the window in front failing as it is brought forward keeps its failure on itself.
void BringFrontForwardWhenClosed(shell::Program& p, const std::shared_ptr<GivenBack>& pending) {
  p.forms.onClosed = [&p, pending](platform::Form& closed) {
    const shell::TypeRow* own = profileframe::TypeOfWindow(p, closed);
    if (!own || own->code != p.Document.CurrentType) return;
    platform::Form* front = FrontProfileWindow(p);
    if (!front) return;
    platform::Form* main = p.forms.Find("velmora");
    platform::Form* active = p.forms.active;
    if (!active || active == main) {
      BringForward(p, front, [front] { front->Show(); });
      return;
    }
    if (pending->back == &closed) pending->back = front;
    p.Document.CurrentType = static_cast<int16_t>(profileframe::TypeOfWindow(p, *front)->code);
    BringForward(p, front, [&p] { velmorabas::Recalculate(p); });
  };
}

// Every command of the main window's menus gives the profile window it was given from back
// (BackToProfileWindow): the file commands, Print, Material, Units, the Figure menu's items,
// the manuals and About; Exit aside. A menu that only opens gives it back when it is closed
// without a command (Escape, a click elsewhere), as a command that does nothing would.
void GiveBackAfterEveryCommand(shell::Program& p, platform::Form& f) {
  auto pending = std::make_shared<GivenBack>();
  for (const auto& c : f.controls()) {
    if (c->kind() != platform::ControlKind::MenuItem || c->name() == "mnuexit") continue;
    if (f.HoldsItems(*c)) {
      c->onDismiss = BackToProfileWindow(p, pending, [] {});
      continue;
    }
    if (c->onClick) c->onClick = BackToProfileWindow(p, pending, std::move(c->onClick));
  }
  GiveBackWhenClosed(p, pending);
  BringFrontForwardWhenClosed(p, pending);
}

}  // namespace

std::string TypeButtonName(int code) {
  return std::string("p") + (code < 10 ? "0" : "") + std::to_string(code) + "i";
}

void ExitProgram(shell::Program& p) {
  // Unloading the main window unloads every other window (its Unload handler) and quits.
  if (platform::Form* main = p.forms.Find("velmora"); main && main->loaded()) {
    main->Unload();
    return;
  }
  for (auto& form : p.forms.forms()) form->Unload();
  p.platform.Quit();
}

std::string FaultMessage(std::exception_ptr failure) {
  return kCantComplete + velmorabas::FailureCause(failure);
}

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
  Menu(f, "mnuprint1", "Print", "mnufile").onClick = [&p] { Print(p); };
  for (int k = 0; k <= 4; ++k) {
    platform::Control& item = Menu(f, "mnurecentfile", k == 0 ? "-" : "", "mnufile", k);
    item.SetVisible(false);
    if (k > 0) item.onClick = [&p, k] { PickRecentFile(p, k); };
  }
  Menu(f, "mnuspace1", "-", "mnufile");
  Menu(f, "mnuexit", "Exit", "mnufile").onClick = [&p] { ExitProgram(p); };

  Menu(f, "mnumat", "&Material", "").onClick = [&p] { ShowMaterialWindow(p); };
  Menu(f, "mnuunit", "&Units", "").onClick = [&p] { ShowUnitWindow(p); };

  // The menu marks the mode in force each time it opens (a click on a figure toggles it too).
  Menu(f, "mnufigure", "Figure", "").onClick = [&p] { profileframe::MarkFigureMode(p); };
  platform::Control& toScale = Menu(f, "mnutruefigure", "Figure to Scale", "mnufigure");
  toScale.checkable = true;
  toScale.onClick = [&p] { profileframe::SetFigureMode(p, 0); };
  platform::Control& notToScale = Menu(f, "mnustaticfigure", "Figure not to Scale", "mnufigure");
  notToScale.checkable = true;
  notToScale.onClick = [&p] { profileframe::SetFigureMode(p, 1); };

  Menu(f, "mnuprint", "Print", "").onClick = [&p] { Print(p); };

  Menu(f, "mnuhelp", "Help", "");
  Menu(f, "mnuUpdate", "Update Information", "mnuhelp").onClick = [&p] {
    OpenManual(p, kUpdateManual);
  };
  Menu(f, "mnuTheory", "Theory and Verification Manual", "mnuhelp").onClick = [&p] {
    OpenManual(p, kTheoryManual);
  };
  Menu(f, "mnuspace", "-", "mnuhelp");
  Menu(f, "mnuhelpabout", "About Velmora", "mnuhelp").onClick = [&p] { ShowAboutWindow(p); };
  GiveBackAfterEveryCommand(p, f);

  AddButtonPanel(p, f);

  f.onActivate = [&p] { FirstActivation(p); };
  // A window the user leaves keeps nothing half typed.
  profileframe::WireTypingTaken(p);
  // A failure out of a window's handler ends only that event: the program says so, the document
  // keeps what it holds and every window stays as it is.
  p.forms.onFault = [&p](std::exception_ptr failure) { p.platform.Warning(FaultMessage(failure)); };
  // The panel runs down the left edge over the window's full height.
  f.onResize = [&f] {
    platform::Control& panel = f["pic1"];
    panel.Move(0, 0, kPanelWidth, f.scaleHeight());
  };
  // Closing the main window ends the program with every window it owns.
  f.onUnload = [&p, &f] {
    for (auto& form : p.forms.forms())
      if (form.get() != &f) form->Unload();
    p.platform.Quit();
  };
}

void ColourBritishLabel(shell::Program& p) {
  if (platform::Form* f = p.forms.Find("velmora"))
    if (platform::Control* l = f->Find("Labeluk")) l->SetBackColour(RGB(255, 0, 128));
}

platform::Control* TypeButton(shell::Program& p, int code) {
  if (!shell::IsTypeCode(code)) return nullptr;
  platform::Form* f = p.forms.Find("velmora");
  return f ? f->Find(TypeButtonName(code)) : nullptr;
}

}  // namespace velmora
