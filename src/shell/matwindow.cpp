#include "shell/matwindow.h"

#include <memory>
#include <string>

#include "platform/checked.h"
#include "platform/numtext.h"
#include "shell/matbas.h"
#include "shell/numberentry.h"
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

bool CurrentInList(const shell::Program& p) {
  return p.Document.MaterialIndex >= 0 && p.Document.MaterialIndex < shell::kMaxMaterials;
}

float& CurrentDensity(shell::Program& p) {
  return p.Materials.Density[static_cast<std::size_t>(p.Document.MaterialIndex)];
}

// The current material's density as the system writes a single-precision value.
std::string DensityText(shell::Program& p) {
  if (!CurrentInList(p)) return "";
  return platform::ShortSingle(CurrentDensity(p), p.platform.DecimalSeparator());
}

// What the density check last wrote into the box: the stored density rounded for display.
// Until the user changes the box, the stored value stands and is not read back rounded.
struct Shown {
  std::string text;
  bool valid = false;
};

// Reads the density box into the current material. False (after the mismatch warning) when
// the number entry rejects the text; the stored density then stays as it was.
bool StoreTypedDensity(shell::Program& p, Control& box, const Shown& shown) {
  if (shown.valid && box.text() == shown.text) return true;  // unchanged since the check
  std::string text = box.text();
  float v = 0;
  try {
    v = velmorabas::ParseNumber(p, text);
  } catch (const platform::RuntimeFault&) {
    p.platform.Warning(kMismatch);
    return false;
  }
  if (CurrentInList(p)) CurrentDensity(p) = v;
  return true;
}

enum class Check { InRange, OutOfRange, Rejected };

// The density check: stores the typed value, shows it as a whole number of at least two
// digits and warns when it lies outside the accepted range (the value stays stored).
Check DensityCheck(shell::Program& p, Control& box, Shown& shown) {
  if (!StoreTypedDensity(p, box, shown)) return Check::Rejected;
  if (!CurrentInList(p)) return Check::OutOfRange;
  float v = CurrentDensity(p);
  box.SetText(platform::FormatNumber(v, "#00", p.platform.DecimalSeparator()));
  shown = {box.text(), true};
  if (v < kMinDensity || v > kMaxDensity) {
    p.platform.Warning(kDensityWarning);
    return Check::OutOfRange;
  }
  return Check::InRange;
}

void Centre(shell::Program& p, Form& f) {
  int left = (p.platform.ScreenWidthTwips() - f.width()) / 2;
  int top = (p.platform.ScreenHeightTwips() - f.height()) / 2;
  f.Move(left, top, f.width(), f.height());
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
  auto shown = std::make_shared<Shown>();

  f.onLoad = [&p, &f, &combo, &box, shown] {
    Centre(p, f);
    matbas::FillMaterialList(p, combo);
    box.SetText(DensityText(p));
    *shown = {};
  };
  combo.onClick = [&p, &combo, &box, shown] {
    if (combo.listIndex() < 0) return;
    p.Document.MaterialIndex = static_cast<int16_t>(combo.listIndex());
    box.SetText(DensityText(p));
    *shown = {};
    velmorabas::Recalculate(p);
  };
  box.onGotFocus = [&box] { box.SetBackColour(RGB(0, 255, 0)); };
  // Whatever the user types is read again, even the text the check wrote.
  box.onChange = [shown] { shown->valid = false; };
  box.onKeyPress = [&f, &combo](int16_t& key) {
    if (key != 13) return;
    key = 0;
    f.SetFocus(combo);
  };
  box.onLostFocus = [&p, &f, &box, shown] {
    Check c = DensityCheck(p, box, *shown);
    box.SetBackColour(RGB(255, 255, 255));
    // A density outside the range or a rejected text calls the box back.
    if (c != Check::InRange) f.SetFocus(box);
  };
  ok.onClick = [&p, &f, &box, shown] {
    // The weight of the last computed area follows the accepted density; the output panel
    // shows it at the next recalculation.
    if (DensityCheck(p, box, *shown) == Check::InRange)
      p.Results.Weight = matbas::Weight(p, p.Document.MaterialIndex, p.Results.Ax);
    f.Unload();
  };
  save.onClick = [&p, &box, shown] {
    // Stored as typed, without range check and without reformatting the box.
    if (!StoreTypedDensity(p, box, *shown)) return;
    (void)matbas::SaveMaterials(p);  // a failed write is passed over
  };
}

void ShowMaterialWindow(shell::Program& p) {
  Form& f = p.forms["mat"];
  f.owner = "velmora";
  f.Show();
}

}  // namespace velmora
