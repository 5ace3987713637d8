#include "shell/unitwindow.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <type_traits>
#include <utility>

#include "shell/placement.h"
#include "shell/profileframe.h"
#include "shell/recalc.h"
#include "shell/unitbas.h"
#include "shell/units.h"

namespace velmora {
namespace {

using platform::Control;
using platform::ControlKind;
using platform::Form;
using platform::RGB;

constexpr int kWidth = 5520;
// The window frame around the inside: borders and title bar, in twips.
constexpr int kFrameWidth = 120;
constexpr int kFrameHeight = 570;
constexpr int kHeight = 5028;
constexpr int kGridWidth = 5292;
constexpr uint32_t kButtonFace = 0x8000000F;  // the system's button-face colour

// The conversion-factor table: row 0 is the heading; rows whose three texts are equal are
// heading bands.
constexpr const char* kFactors[14][3] = {
    {"To Convert", "to", "Multiply by"},
    {"Density", "Density", "Density"},
    {"1 lb/ft3", "kg/m3", "16.01846"},
    {"Length", "Length", "Length"},
    {"1 ft", "m", "0.3048"},
    {"1 in", "mm", "25.4"},
    {"Area", "Area", "Area"},
    {"1 ft2", "m2", "0.09290304"},
    {"1 in2", "mm2", "645.16"},
    {"Modulus of Section", "Modulus of Section", "Modulus of Section"},
    {"1 ft3", "m3", "0.02831685"},
    {"1 in3", "mm3", "16387.06"},
    {"Moment of inertia", "Moment of inertia", "Moment of inertia"},
    {"1 in4", "mm4", "416231.4"},
};
constexpr int kBandRows[] = {1, 3, 6, 9, 12};

Control& Add(Form& f, ControlKind kind, const char* name, const std::string& text, int left,
             int top, int width, int height) {
  Control& c = f.Add(kind, name);
  c.SetText(text);
  c.Move(left, top, width, height);
  return c;
}

void AddLine(Form& f, const char* name, int x1, int y1, int x2, int y2) {
  Control& l = f.Add(ControlKind::Line, name);
  l.x1 = x1;
  l.y1 = y1;
  l.x2 = x2;
  l.y2 = y2;
  l.Move(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
}

template <class Table>
void Fill(Control& combo, const Table& items, int16_t choice) {
  combo.Clear();
  for (const auto& item : items) {
    if constexpr (std::is_same_v<std::decay_t<decltype(item)>, const char*>)
      combo.AddItem(item);
    else
      combo.AddItem(item.item);
  }
  // A choice outside the items (from a document) shows no item and keeps its value.
  if (choice >= 0 && choice < static_cast<int>(std::size(items))) combo.SetListIndex(choice);
}

// Shows the eight choices of the units record in the combo boxes.
void ShowChoices(shell::Program& p, Form& f) {
  const shell::Units& u = p.Units;
  Fill(f["cbo_dens"], shell::kWeightUnits, u.WeightUnit);
  Fill(f["cbo_dens_format"], shell::kDecimalsItems, u.WeightDecimals);
  Fill(f["cbo_paint"], shell::kPerimeterUnits, u.PerimeterUnit);
  Fill(f["cbo_paint_format"], shell::kDecimalsItems, u.PerimeterDecimals);
  Fill(f["cbo_secdim"], shell::kDimensionUnits, u.SecDimUnit);
  Fill(f["cbo_secdim_format"], shell::kDecimalsItems, u.SecDimDecimals);
  Fill(f["cbo_secprop"], shell::kPropertyUnits, u.SecPropUnit);
  Fill(f["cbo_secprop_format"], shell::kDecimalsItems, u.SecPropDecimals);
}

void BuildGrid(Control& g) {
  g.SetGridSize(14, 3);
  g.SetFixedRows(1);
  g.fixedBackColour = RGB(0, 255, 255);
  int quarter = (kGridWidth + 2) / 4;  // a quarter of the width, rounded to a whole twip
  g.SetColumnWidth(0, quarter);
  g.SetColumnWidth(1, quarter);
  g.SetColumnWidth(2, (kGridWidth + 1) / 2);
  for (int c = 0; c < 3; ++c) g.SetMergeCol(c, true);
  for (int r = 0; r < 14; ++r) {
    for (int c = 0; c < 3; ++c) {
      g.SetCellText(r, c, kFactors[r][c]);
      g.SetCellAlignment(r, c, 2);
      g.SetCellBackColour(r, c, platform::kNoCellColour);
      g.SetCellFontSize(r, c, 0);
    }
  }
  for (int r : kBandRows) {
    g.SetMergeRow(r, true);
    g.SetCellBackColour(r, 0, kButtonFace);
  }
  g.SetCellFontSize(9, 2, 10);
  g.SetCellFontSize(12, 2, 10);
  g.SetCellFontSize(13, 0, 9);
}

int16_t Index(const Control& combo) { return static_cast<int16_t>(combo.listIndex()); }

// The decimals a dimension unit brings with it: mm 1, cm 2, m 3, ft 4; inches keep theirs.
int DefaultDimensionDecimals(int unit) {
  switch (unit) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 3;
    case 4: return 4;
    default: return -1;
  }
}

// A box of a profile window not yet left is taken in the unit it was typed in, before any
// unit changes; when it refuses its text, the combo boxes show the choices in force again
// and nothing changes.
bool TypingTaken(shell::Program& p, Form& f) {
  if (profileframe::TakeTyping(p)) return true;
  ShowChoices(p, f);
  return false;
}

// A change of the units is one step over every window (velmorabas::ChangeEveryWindow). However
// it ends, the combo boxes show the choices in force: those before it, when it failed before its
// change began.
template <class Change>
void ChangeUnits(shell::Program& p, Form& f, Change&& change) {
  velmorabas::ChangeEveryWindow(p, std::forward<Change>(change), [&] { ShowChoices(p, f); });
}

void DimensionUnitPicked(shell::Program& p, Form& f) {
  int16_t i = Index(f["cbo_secdim"]);
  if (i < 0 || i == p.Units.SecDimUnit) return;
  if (!TypingTaken(p, f)) return;
  if (!unitbas::DimensionUnitFits(p, shell::kDimensionUnits[i].factor)) {
    // A stored dimension would grow beyond single precision: nothing changes.
    p.platform.Warning(unitbas::kUnitOverflow);
    if (p.Units.SecDimUnit >= 0 && p.Units.SecDimUnit < static_cast<int>(std::size(shell::kDimensionUnits)))
      f["cbo_secdim"].SetListIndex(p.Units.SecDimUnit);
    return;
  }
  Control& format = f["cbo_secdim_format"];
  ChangeUnits(p, f, [&] {
    p.Units.SecDimUnit = i;
    int d = DefaultDimensionDecimals(i);
    if (d >= 0) {
      format.SetListIndex(d);
      p.Units.SecDimDecimals = static_cast<int16_t>(d);
    }
    unitbas::ApplyDimensionUnit(p);
  });
}

void DefaultValues(shell::Program& p, Form& f) {
  if (!TypingTaken(p, f)) return;
  shell::Units& u = p.Units;
  if (u.SecDimUnit != 0 && !unitbas::DimensionUnitFits(p, shell::kDimensionUnits[0].factor)) {
    p.platform.Warning(unitbas::kUnitOverflow);
    return;
  }
  ChangeUnits(p, f, [&] {
    if (u.SecDimUnit != 0) {
      u.SecDimUnit = 0;
      u.SecDimDecimals = 1;
      unitbas::ApplyDimensionUnit(p);
    }
    // The dimension decimals return to their default only with the unit above.
    u.WeightUnit = 0;
    u.WeightDecimals = 1;
    u.PerimeterUnit = 2;
    u.PerimeterDecimals = 3;
    u.SecDimUnit = 0;
    u.SecPropUnit = 0;
    u.SecPropDecimals = 3;
    unitbas::ApplyAll(p);
    ShowChoices(p, f);
  });
}

// A combo box whose pick stores a choice, runs its quantity's set-up and recalculates.
void OnPick(shell::Program& p, Form& f, const char* combo, int16_t shell::Units::*choice,
            void (*apply)(shell::Program&)) {
  Control& c = f[combo];
  c.onClick = [&p, &f, &c, choice, apply] {
    if (c.listIndex() < 0 || !TypingTaken(p, f)) return;
    ChangeUnits(p, f, [&] {
      p.Units.*choice = Index(c);
      apply(p);
    });
  };
}

}  // namespace

void CreateUnitWindow(shell::Program& p) {
  Form& f = p.forms.Create("unit");
  f.SetCaption("Unit");
  f.border = platform::BorderStyle::Fixed;
  f.owner = "velmora";
  // The design's size is the window's inside; the frame comes on top of it.
  f.Move(0, 0, kWidth + kFrameWidth, kHeight + kFrameHeight);
  platform::Font font;
  font.size = 9;

  auto label = [&](const char* name, const char* text, int l, int t, int w, int h) -> Control& {
    Control& c = Add(f, ControlKind::Label, name, text, l, t, w, h);
    c.SetFont(font);
    return c;
  };
  auto combo = [&](const char* name, int l, int t, int w) -> Control& {
    Control& c = Add(f, ControlKind::ComboBox, name, "", l, t, w, 300);
    c.SetFont(font);
    return c;
  };
  label("Label3", "Unit", 2892, 60, 672, 252);
  label("Label4", "Format", 4320, 60, 672, 252);
  label("Force", "Density", 120, 480, 975, 255);
  combo("cbo_dens", 2460, 420, 1400);
  combo("cbo_dens_format", 4080, 420, 1095);
  label("Label5", "Perimeter area", 120, 900, 1872, 255);  // wide enough for its caption
  combo("cbo_paint", 2460, 840, 1400);
  combo("cbo_paint_format", 4080, 840, 1095);
  label("Label1", "Section Dimensions", 120, 1260, 1872, 252);
  combo("cbo_secdim", 2460, 1200, 1400);
  combo("cbo_secdim_format", 4080, 1200, 1095);
  label("Label2", "Section Properties", 120, 1620, 1812, 252);
  combo("cbo_secprop", 2460, 1620, 1400);
  combo("cbo_secprop_format", 4080, 1620, 1095);
  AddLine(f, "Line1", 120, 360, 5280, 360);
  AddLine(f, "Line5", 120, 2040, 5280, 2040);
  AddLine(f, "Line2", 2160, 0, 2160, 2040);
  AddLine(f, "Line3", 3960, 0, 3960, 2040);
  AddLine(f, "Line4", 5280, 0, 5280, 2040);
  Control& info = label("Label6", "Information of Conversion Factors", 120, 2160, 5220, 240);
  info.alignment = 2;
  info.borderStyle = 1;
  info.SetBackColour(RGB(128, 255, 128));
  Control& grid = Add(f, ControlKind::Grid, "MSFlexGrid1", "", 120, 2400, kGridWidth, 1932);
  grid.SetFont(font);
  grid.tabStop = false;
  Add(f, ControlKind::CommandButton, "Command2", "Deafault Values", 840, 4440, 1545, 375).SetFont(font);
  Add(f, ControlKind::CommandButton, "Command1", "OK", 3120, 4440, 1215, 375).SetFont(font);

  OnPick(p, f, "cbo_dens", &shell::Units::WeightUnit, unitbas::ApplyDensityUnit);
  OnPick(p, f, "cbo_dens_format", &shell::Units::WeightDecimals, unitbas::ApplyDensityUnit);
  OnPick(p, f, "cbo_paint", &shell::Units::PerimeterUnit, unitbas::ApplyPerimeterAreaUnit);
  OnPick(p, f, "cbo_paint_format", &shell::Units::PerimeterDecimals, unitbas::ApplyPerimeterAreaUnit);
  OnPick(p, f, "cbo_secdim_format", &shell::Units::SecDimDecimals, unitbas::ApplyDimensionUnit);
  OnPick(p, f, "cbo_secprop", &shell::Units::SecPropUnit, unitbas::ApplyPropertyUnit);
  OnPick(p, f, "cbo_secprop_format", &shell::Units::SecPropDecimals, unitbas::ApplyPropertyUnit);
  f["cbo_secdim"].onClick = [&p, &f] { DimensionUnitPicked(p, f); };
  f["Command2"].onClick = [&p, &f] { DefaultValues(p, f); };
  f["Command1"].onClick = [&p, &f] {
    if (TypingTaken(p, f)) f.Unload();
  };

  f.onActivate = [&p, &f] {
    ShowChoices(p, f);
    placement::CentreOnScreen(p, f);
    BuildGrid(f["MSFlexGrid1"]);
  };
}

void ShowUnitWindow(shell::Program& p) {
  Form& f = p.forms["unit"];
  f.owner = "velmora";
  f.Show();
}

}  // namespace velmora
