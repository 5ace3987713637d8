#include "shell/matwindow.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/checked.h"
#include "platform/numtext.h"
#include "shell/matbas.h"
#include "shell/numberentry.h"
#include "shell/placement.h"
#include "shell/profileframe.h"
#include "shell/recalc.h"

namespace velmora {
namespace {

using platform::Control;
using platform::ControlKind;
using platform::Form;
using platform::RGB;

constexpr int kWidth = 5928;
// The window frame around the inside: borders and title bar, in twips.
constexpr int kFrameWidth = 120;
constexpr int kFrameHeight = 570;
constexpr int kHeight = 2376;
constexpr const char* kMismatch = "Input string mismatch ";

bool InList(int index) { return index >= 0 && index < shell::kMaxMaterials; }

// The density of the material the window shows.
float& ShownDensity(shell::Program& p) {
  return p.Materials.Density[static_cast<std::size_t>(p.MaterialShown.Index)];
}

// Shows the current material in the combo and its density in the box, as the system writes a
// single-precision value.
void ShowCurrentMaterial(shell::Program& p, Form& f) {
  const int16_t i = p.Document.MaterialIndex;
  // A material without a density shows none (not 0).
  const bool dense = InList(i) && matbas::HasDensity(p, i);
  const float density = dense ? p.Materials.Density[static_cast<std::size_t>(i)] : 0.0f;
  // The box's text is made before anything is shown: the window shows the material whole or
  // not at all.
  std::string text = dense ? platform::ShortSingle(density, p.platform.DecimalSeparator()) : "";
  Control& combo = f["cbomat"];
  Control& box = f["imat"];
  shell::MaterialShown& s = p.MaterialShown;
  s = {};
  s.Index = i;
  s.Density = density;
  combo.SetListIndex(i >= 0 && i < static_cast<int>(combo.items().size()) ? i : -1);
  box.SetText(std::move(text));
}

// Reads the density box into the material the window shows. False (after the mismatch
// warning) when the number entry rejects the text, and (after the range warning) for a density
// not above 0, which no weight can be computed with and no file would be read with again; the
// stored density then stays as it was.
// The typed density, or the warning that refuses it: kMismatch for a text the number entry
// rejects, kDensityWarning for a density not above 0.
struct TypedDensity {
  float value = 0;
  const char* refusal = nullptr;
};
TypedDensity ReadDensity(shell::Program& p, std::string text) {
  float v = 0;
  try {
    v = velmorabas::ParseNumber(p, text);
  } catch (const platform::RuntimeFault&) {
    return {0, kMismatch};
  }
  if (!(v > 0) || !std::isfinite(v)) return {v, kDensityWarning};
  return {v, nullptr};
}

bool StoreTypedDensity(shell::Program& p, Control& box) {
  shell::MaterialShown& s = p.MaterialShown;
  if (s.Checked && box.text() == s.CheckedText) return true;  // unchanged since the check
  const TypedDensity d = ReadDensity(p, box.text());
  if (d.refusal) {
    p.platform.Warning(d.refusal);
    return false;
  }
  if (InList(s.Index)) ShownDensity(p) = s.Density = d.value;
  return true;
}

// InRange and OutOfRange: stored (OutOfRange warned of now); Known: stored before and out of
// the range, already warned of by the check that stored it, so taken without a word.
enum class Check { InRange, OutOfRange, Known, Rejected };

// The density check: stores the typed value, shows the value in force with the digits it has
// (7850.5 as "7850.5", not rounded to a whole number) and warns when it lies outside the
// accepted range. The value stays stored as typed, and the weights are those of it. A text
// unchanged since the check that warned of it is not warned of again: the user has been told,
// and the next press goes through (OK closes the window).
Check DensityCheck(shell::Program& p, Control& box) {
  shell::MaterialShown& s = p.MaterialShown;
  const bool checked = s.Checked && box.text() == s.CheckedText;
  if (!StoreTypedDensity(p, box)) return Check::Rejected;
  if (!InList(s.Index)) return Check::OutOfRange;
  float v = ShownDensity(p);
  box.SetText(platform::ShortSingle(v, p.platform.DecimalSeparator()));
  s.CheckedText = box.text();
  s.Checked = true;
  if (v < kMinDensity || v > kMaxDensity) {
    if (checked) return Check::Known;
    p.platform.Warning(kDensityWarning);
    return Check::OutOfRange;
  }
  return Check::InRange;
}

}  // namespace

void CreateMaterialWindow(shell::Program& p) {
  Form& f = p.forms.Create("mat");
  f.SetCaption("Material");
  f.border = platform::BorderStyle::Fixed;
  f.owner = "velmora";
  // The design's size is the window's inside; the frame comes on top of it.
  f.Move(0, 0, kWidth + kFrameWidth, kHeight + kFrameHeight);
  platform::Font font;
  font.size = 9;

  auto add = [&](ControlKind kind, const char* name, const char* text, int l, int t, int w,
                 int h, const char* parent = "") -> Control& {
    Control& c = f.Add(kind, name);
    c.SetText(text);
    c.Move(l, t, w, h);
    c.SetFont(font);
    c.parent = parent;
    return c;
  };
  add(ControlKind::Frame, "fr11", "Material density", 270, 360, 5220, 975);
  Control& combo = add(ControlKind::ComboBox, "cbomat", "", 150, 375, 1815, 345, "fr11");
  add(ControlKind::Label, "Label3", "Density:", 2700, 450, 780, 255, "fr11");
  Control& box = add(ControlKind::TextBox, "imat", "", 3600, 375, 735, 285, "fr11");
  add(ControlKind::Label, "Label2", "kg/m3", 4425, 450, 615, 240, "fr11");
  Control& save = add(ControlKind::CommandButton, "Command2", "Save to file", 960, 1620, 1215, 375);
  Control& ok = add(ControlKind::CommandButton, "Command1", "OK", 3540, 1620, 1215, 375);

  f.onLoad = [&p, &f, &combo] {
    placement::CentreOnScreen(p, f);
    matbas::FillMaterialList(p, combo);
    ShowCurrentMaterial(p, f);
  };
  combo.onClick = [&p, &f, &combo] {
    if (combo.listIndex() < 0) return;
    // A box of a profile window not yet left is taken first; one that refuses its text keeps
    // the material as it is.
    if (!profileframe::TakeTyping(p)) {
      ShowCurrentMaterial(p, f);
      return;
    }
    // One step over every window; however it ends, the window shows the material in force.
    velmorabas::ChangeEveryWindow(
        p,
        [&] {
          p.Document.MaterialIndex = static_cast<int16_t>(combo.listIndex());
          ShowCurrentMaterial(p, f);
        },
        [&] { ShowCurrentMaterial(p, f); });
  };
  box.onGotFocus = [&box] { box.SetBackColour(RGB(0, 255, 0)); };
  // Whatever the user types is read again, even the text the check wrote.
  box.onChange = [&p] {
    p.MaterialShown.Checked = false;
    p.MaterialShown.Edited = true;
  };
  box.onKeyPress = [&f, &combo](int16_t& key) {
    if (key != 13) return;
    key = 0;
    f.SetFocus(combo);
  };
  // The density check of the box as it stands; a rejected text stays to be read again. A
  // stored density, inside the range or not, recalculates every open profile window, so that
  // each window, the report and the saved document give the weight of the density in force.
  auto read = [&p, &box] {
    Check c = Check::Rejected;
    velmorabas::EveryWindow step(p);
    step.Take([&] {
      c = DensityCheck(p, box);
      p.MaterialShown.Edited = c == Check::Rejected;
      return c != Check::Rejected;
    });
    return c;
  };
  box.onLostFocus = [&f, &box, read] {
    const Check c = read();
    box.SetBackColour(RGB(255, 255, 255));
    // A density outside the range just warned of, or a rejected text, calls the box back.
    if (c == Check::OutOfRange || c == Check::Rejected) f.SetFocus(box);
  };
  // A density typed and not yet left is read before a command or when the window is left, as
  // leaving the box reads it; a rejected text stops the command. A window switch keeps a
  // refused text without a word (the command it goes into, or leaving the box, warns once).
  box.hasEdit = [&p] { return p.MaterialShown.Edited; };
  box.refusesEdit = [&p, &box] { return ReadDensity(p, box.text()).refusal != nullptr; };
  box.onValidate = [read] { return read() != Check::Rejected; };
  ok.onClick = [&p, &f, &box] {
    // The window's own box is read by OK's check below, which closes the window in every case.
    const bool edited = std::exchange(p.MaterialShown.Edited, false);
    if (!profileframe::TakeTyping(p)) {
      p.MaterialShown.Edited = edited;
      return;
    }
    velmorabas::EveryWindow step(p);
    step.Take([&] { return DensityCheck(p, box) != Check::Rejected; });
    f.Unload();
  };
  save.onClick = [&p, &box] {
    // Stored as typed, without range check and without reformatting the box.
    if (!StoreTypedDensity(p, box)) return;
    std::string path;
    if (!matbas::SaveMaterials(p, &path)) p.platform.Warning("can't save file - " + path);
  };
}

void FollowCurrentMaterial(shell::Program& p) {
  Form* f = p.forms.Find("mat");
  if (!f || !f->loaded()) return;
  const shell::MaterialShown& s = p.MaterialShown;
  bool changed = s.Index != p.Document.MaterialIndex ||
                 (InList(s.Index) && ShownDensity(p) != s.Density);
  if (!changed) return;
  matbas::FillMaterialList(p, (*f)["cbomat"]);
  ShowCurrentMaterial(p, *f);
}

void ShowMaterialWindow(shell::Program& p) {
  Form& f = p.forms["mat"];
  f.owner = "velmora";
  f.Show();
}

}  // namespace velmora
