/*
 * Builds a profile window from a WindowSpec table and moves values between its controls and the
 * program's records. Declare creates the controls, stores pointers to them in the form's kit and
 * wires the events; the show functions later write through those pointers in the order of the
 * spec's tables. User actions go the other way: a handler stores the typed value, pick or series
 * in the inputs and then calls Recalculate. The handlers and the kit rely on the spec staying
 * alive and unchanged after Declare, because they hold references to it and walk its tables in
 * step with the kit's vectors.
 */
#include "database/dbwindow.h"

#include <algorithm>
#include <memory>

#include "database/sizetable.h"
#include "platform/checked.h"
#include "platform/formkit.h"
#include "shell/block.h"
#include "shell/profileframe.h"
#include "shell/recalc.h"
#include "shell/unitbas.h"

namespace dbwindow {
namespace {

using platform::Control;
using platform::ControlKind;
using platform::Form;
using unitbas::Basis;

constexpr int kLabelHeight = 240;
// The dimension rows: caption at 2100 (390 wide), value at 2520 (1005 wide); the first five
// at their design tops, further rows every 300 twips.
constexpr int kDimensionTops[] = {1560, 1815, 2100, 2400, 2700};
constexpr int kFurtherRowStep = 300;
// The series frame: its caption above the option buttons, each button wide enough for its
// indicator and a caption such as "UBP".
constexpr int kSeriesFrameHeight = 600;
constexpr int kSeriesButtonTop = 255;
// Each button is 20 twips narrower than the pitch, which leaves a gap between neighbours.
constexpr int kSeriesPitch = 740;

Control& AddLabel(Form& f, const std::string& name, const std::string& parent,
                  const std::string& caption, int left, int top, int width) {
  Control& c = f.Add(ControlKind::Label, name);
  c.parent = parent;
  c.SetText(caption);
  c.Move(left, top, width, kLabelHeight);
  return c;
}

// The font is copied, changed in name and size, and set back whole, so its other attributes carry
// over.
Control& AddFrame(Form& f, const std::string& name, const std::string& parent,
                  const std::string& caption, uint32_t colour, const char* fontName = "Arial") {
  Control& c = f.Add(ControlKind::Frame, name);
  c.parent = parent;
  c.SetText(caption);
  c.SetForeColour(colour);
  platform::Font font = c.font();
  font.name = fontName;
  font.size = 9.6f;
  c.SetFont(font);
  return c;
}

Control& AddBox(Form& f, const char* name, int top, int width) {
  Control& box = f.Add(ControlKind::TextBox, name);
  box.parent = "pic1";
  box.SetText(" ");
  box.Move(0, top, width, 285);
  return box;
}

// Controls are created parent first: frame fr1, then panel pic1, then the labels and boxes placed
// in the panel's own twips. The names given here are the ones SetTabOrder, FindKitControls and
// Declare look up later, so a rename has to be made in all of them.
void DeclareInput(Form& f, const WindowSpec& spec) {
  AddFrame(f, "fr1", "", "Input", profileframe::kFrameCaptionColour);
  Control& panel = f.Add(ControlKind::PictureBox, "pic1");
  panel.parent = "fr1";
  panel.tabStop = false;
  panel.autoRedraw = false;
  panel.SetBackColour(0xF0F0F0);
  panel.Move(100, 240, 4000, 4600);
  AddLabel(f, "lbl_iproj", "pic1", "Project name:", 0, 0, 1500);
  AddBox(f, "iproj", 240, 2520);
  AddLabel(f, "lbl_iident", "pic1", "Identification:", 0, 600, 1500);
  AddBox(f, "iident", 840, 2505);
  // The series frame pushes the size list and the dimension rows down by what it needs
  // beyond the room its design left between the identification box and the list.
  int down = 0;
  if (!spec.seriesButtons.empty()) {
    // Between the identification box and the size list; the buttons side by side, under
    // the frame's caption and above its bottom edge.
    Control& fr = AddFrame(f, "fr11", "pic1", "Profile type", 0x000000);
    const int count = static_cast<int>(spec.seriesButtons.size());
    // The frame starts 10 twips under the identification box (840 + 285 = 1125) and widens with
    // its buttons: two need 60 + 2 * 740 = 1540 and get the minimum of 2040, three get 2280.
    fr.Move(0, 1135, std::max(2040, 60 + count * kSeriesPitch), kSeriesFrameHeight);
    // The shift is 600 - 420 = 180, so a list designed at 1560 moves to 1740, just below the
    // frame's bottom edge at 1135 + 600 = 1735.
    down = kSeriesFrameHeight - 420;
    int left = 60;
    for (std::size_t k = 0; k < spec.seriesButtons.size(); ++k) {
      Control& b = f.Add(ControlKind::OptionButton, "prof" + std::to_string(k + 1));
      b.parent = "fr11";
      b.SetText(spec.seriesButtons[k]);
      b.Move(left, kSeriesButtonTop, kSeriesPitch - 20, 285);
      left += kSeriesPitch;
    }
  }
  // Typed boxes use their own tops and are not moved by the series frame's shift; only the note,
  // the list and the dimension rows add it.
  for (const TypedBox& t : spec.typed) {
    AddLabel(f, std::string("lbl_") + t.box, "pic1", t.caption, 0, t.top + profileframe::kBesideBoxDrop,
             t.boxLeft - 30);
    Control& box = f.Add(ControlKind::TextBox, t.box);
    box.parent = "pic1";
    box.SetText("Text1");
    box.alignment = 1;  // right-aligned
    box.Move(t.boxLeft, t.top, 750, 285);
    // The index becomes part of the name, as in "mm(1)"; FindKitControls finds the label again as
    // element t.unit of the array mm.
    AddLabel(f, "mm(" + std::to_string(t.unit) + ")", "pic1", "mm ", t.unitLeft,
             t.top + profileframe::kBesideBoxDrop, 420);
  }
  // A note above the size list ("(Similar to HEA)").
  if (spec.note) AddLabel(f, "lbl_note", "pic1", spec.note, spec.listLeft, spec.listTop + down - 270, 2040);
  Control& list = f.Add(ControlKind::ComboBox, "cbo");
  list.parent = "pic1";
  list.Move(spec.listLeft, spec.listTop + down, spec.listWidth, 345);
  // A list wider than its design pushes the dimension rows beside it to its right.
  const int listRight = spec.listLeft + spec.listWidth + 60;
  int top = 0;
  // A row's top comes from its own value, else from the design table by its index, else from the
  // row before plus the step. With no tops given, the sixth row lands at 2700 + 300 = 3000. A row
  // among the first five without its own top returns to its design place, even after a row that
  // was moved.
  for (std::size_t i = 0; i < spec.dimensions.size(); ++i) {
    const DimensionLabel& d = spec.dimensions[i];
    if (d.top) {
      top = d.top;
    } else if (i < std::size(kDimensionTops)) {
      top = kDimensionTops[i];
    } else {
      top += kFurtherRowStep;
    }
    std::string captionName = d.captionName ? d.captionName : std::string("lbl_") + d.label;
    // Only captions at 2100 or further right move, since those starting further left belong below
    // the list. The default list ends at 0 + 1290 + 60 = 1350 and shifts nothing; a list at 300
    // that is 2040 wide gives 2400, so a caption at 2100 and its value both move right by 300.
    const int right = d.captionLeft >= 2100 ? std::max(0, listRight - d.captionLeft) : 0;
    // The caption's width is taken from the unshifted columns (2520 - 30 - 2100 = 390), because
    // caption and value shift by the same amount.
    AddLabel(f, captionName, "pic1", d.caption, d.captionLeft + right, top + down,
             d.valueLeft - 30 - d.captionLeft)
        .SetVisible(d.shown);
    profileframe::NumberText(AddLabel(f, d.label, "pic1", "", d.valueLeft + right, top + down, d.valueWidth))
        .SetVisible(d.shown);
  }
  // A long column of rows (the angles) makes the panel taller than its usual design.
  int bottom = top + down + kLabelHeight + 60;
  if (bottom > panel.height()) panel.Move(panel.left(), panel.top(), panel.width(), bottom);
}

void DeclareFigure(Form& f, const WindowSpec& spec) {
  AddFrame(f, "fr2", "", "Geometry  ", profileframe::kFrameCaptionColour);
  Control& figure = f.Add(ControlKind::PictureBox, "pic2");
  figure.parent = "fr2";
  figure.borderStyle = 1;
  figure.tabStop = false;
  figure.Move(120, 240, spec.figureWidth, spec.figureHeight);
  // The design size is also kept apart from the current size, which the figure placement may
  // change.
  figure.declaredWidth = spec.figureWidth;
  figure.declaredHeight = spec.figureHeight;
  AddLabel(f, "figtoscale", "fr2", "", 120, 240 + spec.figureHeight, spec.figureWidth);
}

void DeclareOutput(Form& f, const OutputFrame& out) {
  AddFrame(f, "fr3", "", out.caption, profileframe::kFrameCaptionColour, out.font);
  for (std::size_t r = 0; r < out.rows.size(); ++r) {
    // A row's index goes into the name of its group caption, so group captions stay distinct even
    // when their texts are equal.
    const OutputRow& row = out.rows[r];
    if (row.group)
      AddLabel(f, "lbl_fr3_" + std::to_string(r), "fr3", row.group, 210, row.top, 1900);
    for (const OutputCell& c : row.cells) {
      AddLabel(f, std::string("lbl_") + c.label, "fr3", c.caption, c.captionLeft, row.top,
               c.valueLeft - c.captionLeft);
      profileframe::NumberText(AddLabel(f, c.label, "fr3", "", c.valueLeft, row.top, c.width));
    }
  }
  // With the default ruleTop of 675, the line runs between the first row's labels, which end at
  // 360 + 240 = 600 in the I-shaped frame, and the second row at 825.
  if (out.rule) {
    Control& line = f.Add(ControlKind::Line, "fr3_line");
    line.parent = "fr3";
    line.x1 = 90;
    line.y1 = out.ruleTop;
    line.x2 = 9495;
    line.y2 = out.ruleTop;
  }
}

// Every control first gets an index from 1000 up in creation order; then the input controls are
// renumbered from 0. The user therefore tabs through project, identification, series buttons,
// typed boxes and list before reaching anything else.
void SetTabOrder(Form& f, const WindowSpec& spec) {
  int index = 1000;
  for (auto& c : f.controls()) c->tabIndex = index++;
  int k = 0;
  f["iproj"].tabIndex = k++;
  f["iident"].tabIndex = k++;
  for (std::size_t i = 0; i < spec.seriesButtons.size(); ++i)
    f["prof" + std::to_string(i + 1)].tabIndex = k++;
  for (const TypedBox& t : spec.typed) f[t.box].tabIndex = k++;
  f["cbo"].tabIndex = k++;
}

// In the frame-based case the size of fr2 is read here, so Layout has to run first or the figure
// is placed by the frame's old size.
void PlaceFigure(const WindowSpec& spec, Form& f) {
  if (spec.figureInLayoutArea) {
    profileframe::PlaceFigureInLayout(f);
  } else {
    Control& fr2 = f["fr2"];
    profileframe::PlaceFigure(f, fr2.width(), fr2.height());
  }
}

// The layout steps of activation and resize: the frames and the project boxes' width.
void Layout(const WindowSpec& spec, Form& f) {
  profileframe::LayoutFrames(f, "fr3");
  // Read after LayoutFrames so that the boxes follow the new frame width: a base of 4000 twips
  // gives boxes of 3800.
  double base = spec.boxesFromPanel ? f["pic1"].width() : f["fr1"].width();
  int width = platform::Twips(0.95 * base);
  for (const char* name : {"iproj", "iident"}) {
    Control& c = f[name];
    c.Move(c.left(), c.top(), width, c.height());
  }
}

void OnLoad(shell::Program& p, const WindowSpec& spec, Form& f) {
  profileframe::SizeOnLoad(p, f, spec.heightFactor);
  // The first display lays the window out (its resize).
  Layout(spec, f);
  PlaceFigure(spec, f);
  // The list is filled before the recalculation, because selecting the stored row in a list that
  // does not offer it is a run-time failure (see SelectRow).
  if (spec.fill) spec.fill(p);
  velmorabas::Recalculate(p);
}

// The spec's activation value decides the focus and whether the figure is placed before the
// recalculation, after it, or not at all. With FocusProject the figure stays where the load or the
// last resize put it.
void OnActivate(shell::Program& p, const WindowSpec& spec, Form& f) {
  Layout(spec, f);
  if (spec.activation == Activation::KeepFocus) {
    PlaceFigure(spec, f);
    // The first activation finds no focus yet: it starts in the project box.
    if (!f.focus()) f.SetFocus(f["iproj"]);
  } else {
    profileframe::ActivationFocus(p, f);
  }
  // Set before the recalculation, so that it runs with this window's type as the current one.
  p.Document.CurrentType = spec.code;
  velmorabas::Recalculate(p);
  if (spec.activation == Activation::FocusProjectPlaceLast) PlaceFigure(spec, f);
}


// Leaving a typed box after an edit (see TypedBox). A box left without an edit is not read
// again, so the shown rounding of a value never replaces the value itself.
void LeaveTyped(shell::Program& p, Form& f, Control& box, const TypedBox& t, bool& edited) {
  bool refocus = false;
  if (edited) {
    const std::optional<float> typed = profileframe::ReadTypedNumber(p, box.text());
    // The 0 only fills in for a missing number; the branch below tests typed first, so unreadable
    // text is not reported as a value out of range.
    const float v = typed.value_or(0);
    if (!typed) {
      // The text stays as typed and is checked again when the box is left again.
      p.platform.Warning("Input string mismatch ");
      refocus = true;
    } else if (!(v > 0)) {
      p.platform.Warning(t.message);
      // Nothing is stored: the box shows the value that stands.
      box.SetText(unitbas::DimensionText(p, t.field(p.Inputs), Basis::DimensionUnit, false));
      edited = false;
      refocus = true;
    } else {
      edited = false;
      t.field(p.Inputs) = v;
      velmorabas::Recalculate(p);
    }
  }
  box.SetBackColour(profileframe::kLeftColour);
  if (refocus) profileframe::Refocus(f, box, edited);
}

// The handlers keep references to the form, the box and the spec's TypedBox entry, so the spec's
// typed vector must not be resized or destroyed while the window exists.
void WireTyped(shell::Program& p, Form& f, const TypedBox& t) {
  Control& box = f[t.box];
  profileframe::WireNumberBox(box, true, [&p, &f, &box, &t](bool& edited) { LeaveTyped(p, f, box, t, edited); });
  const char* next = t.next;
  box.onKeyPress = [&f, next](int16_t& key) { profileframe::EnterMovesTo(f, key, next); };
}

}  // namespace

std::vector<DimensionLabel> IDimensions() {
  using S = shell::ChosenSize;
  using profileframe::ChosenDimension;
  return {{"h =", "sth", ChosenDimension(&S::h)},
          {"b =", "stb", ChosenDimension(&S::b)},
          {"tw =", "sttw", ChosenDimension(&S::tw)},
          {"tf =", "sttf", ChosenDimension(&S::tf)},
          {"r =", "str", ChosenDimension(&S::r)}};
}

// The frame is built once, on the first call, and returned by reference; a WindowSpec takes its
// own copy as the default output. The number passed to Property follows the quantity's power of
// length: 2 for areas, 4 for moments of inertia, 1 for radii, 3 for section moduli and 6 for the
// warping constant.
const OutputFrame& IAndChannelOutput() {
  using R = shell::Results;
  using profileframe::Property;
  using profileframe::kMaterial;
  using profileframe::kPerimeter;
  using profileframe::kWeight;
  static const OutputFrame frame{
      .caption = "Output ",
      .rows =
          {
              {nullptr, 360,
               {{"Material:", "omat", kMaterial, 180, 900, 1065},
                {"Weight:", "ostg", kWeight, 2160, 2820, 1005},
                {"S =", "ostf", kPerimeter, 4740, 5400, 3900}}},
              {"Area:", 825,
               {{"Ax =", "osta", Property(&R::Ax, 2), 2160, 2760, 1380},
                {"Ay =", "ostay", Property(&R::Ay, 2), 4740, 5400},
                {"Az =", "ostaz", Property(&R::Az, 2), 7380, 7800}}},
              {"Moment of Inertia:", 1110,
               {{"Iy =", "ostiy", Property(&R::Iy, 4), 2160, 2760}, {"Iz =", "ostiz", Property(&R::Iz, 4), 4740, 5400}}},
              {"Radius of gyration:", 1395,
               {{"iy =", "ostsqriy", Property(&R::iy, 1), 2160, 2760}, {"iz =", "ostsqriz", Property(&R::iz, 1), 4740, 5400}}},
              {"Section Modulus:", 1665,
               {{"Wey =", "ostwey", Property(&R::Wey1, 3), 2160, 2760}, {"Wez =", "ostwez", Property(&R::Wez1, 3), 4770, 5400}}},
              {nullptr, 1935, {{"Wpy =", "ostwpy", Property(&R::Wpy, 3), 2160, 2760}, {"Wpz =", "ostwpz", Property(&R::Wpz, 3), 4770, 5400}}},
              {"St Venant Tors Const:", 2265, {{"Ix =", "ostix", Property(&R::Ix, 4), 2160, 2760}}},
              {"Warping Constant:", 2565, {{"Iw =", "ostiw", Property(&R::Iw, 6), 2160, 2760}}},
          },
      .rule = true,
  };
  return frame;
}

namespace {

// The controls the show steps write, found by name once when the window is declared.
struct KitControls {
  Control* project = nullptr;
  Control* identification = nullptr;
  Control* list = nullptr;
  std::vector<Control*> series;      // prof1, prof2 ...
  std::vector<Control*> dimensions;  // the dimension value labels, as declared
  std::vector<Control*> captions;    // and their captions
  std::vector<Control*> typed;       // the typed boxes
  std::vector<Control*> typedUnits;  // their unit labels
  std::vector<Control*> values;      // the output value labels, row by row
};

// Runs after the input and output frames are declared, since it looks up their controls by name.
// Controls added later by spec.decorate are not in the kit.
KitControls FindKitControls(Form& f, const WindowSpec& spec) {
  KitControls k;
  k.project = &f["iproj"];
  k.identification = &f["iident"];
  k.list = &f["cbo"];
  for (std::size_t i = 0; i < spec.seriesButtons.size(); ++i)
    k.series.push_back(&f["prof" + std::to_string(i + 1)]);
  for (const DimensionLabel& d : spec.dimensions) {
    k.dimensions.push_back(&f[d.label]);
    // Has to build the same name as DeclareInput: the given caption name, or "lbl_" plus the value
    // label's name, such as "lbl_sth".
    k.captions.push_back(&f[d.captionName ? d.captionName : std::string("lbl_") + d.label]);
  }
  for (const TypedBox& t : spec.typed) {
    k.typed.push_back(&f[t.box]);
    k.typedUnits.push_back(&f.At("mm", t.unit));
  }
  for (const OutputRow& row : spec.output.rows)
    for (const OutputCell& c : row.cells) k.values.push_back(&f[c.label]);
  return k;
}

const KitControls& Kit(const Form& f) { return platform::KitOf<KitControls>(f); }

Form& DeclaredWindow(shell::Program& p, const WindowSpec& spec) {
  return profileframe::DeclaredWindow(p, spec.code, spec.name);
}

}  // namespace

void Declare(shell::Program& p, const WindowSpec& spec) {
  Form& f = p.forms.Create(spec.name);
  f.SetCaption(spec.caption);
  f.border = platform::BorderStyle::Fixed;
  f.owner = "velmora";
  DeclareInput(f, spec);
  DeclareFigure(f, spec);
  DeclareOutput(f, spec.output);
  SetTabOrder(f, spec);
  // The kit is stored before the handlers are wired, because the load, the series buttons and the
  // show functions reach the controls through it.
  f.kit = FindKitControls(f, spec);

  f.onLoad = [&p, &spec, &f] { OnLoad(p, spec, f); };
  f.onActivate = [&p, &spec, &f] { OnActivate(p, spec, f); };
  if (spec.resizeStep) {
    f.onResize = [&p, &spec, &f] {
      Layout(spec, f);
      PlaceFigure(spec, f);
    };
  }
  // A Design panel gets no paint handler and stays where DeclareInput put it. The width factor of
  // 0 is passed for the modes that do not ask for wide boxes.
  if (spec.panel != Panel::Design) {
    bool scaled = spec.panel == Panel::PlacedAndScaled;
    double boxes = spec.panel == Panel::PlacedWideBoxes ? 0.97 : 0;
    f["pic1"].onPaint = [&f, scaled, boxes] { profileframe::PaintPanel(f, scaled, boxes); };
  }
  f["pic2"].onClick = [&p] { profileframe::ToggleFigure(p); };
  // Enter in the identification box goes to the first typed box if there is one, else to the list.
  // The name is kept as a string that the handler copies.
  const std::string afterIdentification = spec.typed.empty() ? "cbo" : spec.typed.front().box;
  profileframe::WireTextBox(p, f, f["iproj"], spec.project,
                            [](const shell::Program&) { return std::string("iident"); },
                            spec.projectKeyWhite);
  profileframe::WireTextBox(p, f, f["iident"], spec.identification,
                            [afterIdentification](const shell::Program&) { return afterIdentification; });
  for (const TypedBox& t : spec.typed) WireTyped(p, f, t);

  Control& list = f["cbo"];
  list.onClick = [&p, &spec, &list] {
    // No selected entry (-1) is not a pick: nothing is stored and nothing is recalculated.
    if (list.listIndex() < 0) return;
    // The entry's row, which is its position unless the table has rows without a size.
    if (spec.pick) spec.pick(p, static_cast<int16_t>(sizetable::RowAt(list, list.listIndex())));
    velmorabas::Recalculate(p);
  };
  list.onKeyPress = [&f](int16_t& key) { profileframe::EnterMovesTo(f, key, "iproj"); };

  for (std::size_t k = 0; k < spec.seriesButtons.size(); ++k) {
    // Series are stored counting from 1, so prof2 stores 2, while MarkSeries and SelectSeries
    // count from 0 and take 1 for the same button.
    int16_t series = static_cast<int16_t>(k + 1);
    f["prof" + std::to_string(k + 1)].onClick = [&p, &spec, series] {
      // The order matters: the series is stored first, the list is then refilled for it, and only
      // then is the result recalculated.
      if (spec.series) spec.series(p, series);
      if (spec.fill) spec.fill(p);
      velmorabas::Recalculate(p);
    };
  }
  // Runs last, so a type can replace a handler or property set above.
  if (spec.decorate) spec.decorate(p, f);
}

Form& Window(shell::Program& p, const WindowSpec& spec) {
  Form& f = DeclaredWindow(p, spec);
  if (!f.loaded()) f.Load();
  return f;
}

// Asks for the declared window rather than going through Window, so getting the list does not
// start a load; the fill procedures run inside OnLoad itself.
platform::Control& SizeList(shell::Program& p, const WindowSpec& spec) {
  return *Kit(DeclaredWindow(p, spec)).list;
}

void ShowTexts(shell::Program& p, const WindowSpec& spec, Form& f) {
  const KitControls& k = Kit(f);
  k.project->SetText(spec.project(p.Inputs));
  k.identification->SetText(spec.identification(p.Inputs));
}

Form& ShowInputFrame(shell::Program& p, const WindowSpec& spec) {
  Form& f = Window(p, spec);
  ShowTexts(p, spec, f);
  // The pointer walks the kit's labels in step with the spec's rows. It must advance for skipped
  // rows too, or each later value would land in the wrong label.
  Control* const* label = Kit(f).dimensions.data();
  for (const DimensionLabel& d : spec.dimensions) {
    if (d.value.kind != profileframe::Shows::Own)
      (*label)->SetText(profileframe::OutputText(p, d.value, Basis::Millimetres));
    ++label;
  }
  return f;
}

// Uses checked access: a row beyond the declared ones throws std::out_of_range.
RowLabels DimensionRow(const Form& f, std::size_t row) {
  const KitControls& k = Kit(f);
  return {k.captions.at(row), k.dimensions.at(row)};
}

// Translates the table row into a list position, as the two differ when the table has rows without
// a size. If there is no position, the selection is cleared before the fault is thrown, so the
// list does not go on showing an earlier size.
void SelectRow(Form& f, long long index) {
  Control& list = *Kit(f).list;
  const int position = sizetable::PositionOf(list, index);
  if (position < 0) {
    list.SetListIndex(-1);
    throw platform::RuntimeFault(platform::RuntimeFault::IndexOutOfRange,
                                 "Invalid property value", velmorabas::kSizeNotInTable);
  }
  if (list.listIndex() != position) list.SetListIndex(position);
}

// Sets each button to whether its index equals k, so at most one is on; k = -1 turns them all off.
void MarkSeries(Form& f, const WindowSpec& spec, int k) {
  const std::vector<Control*>& series = Kit(f).series;
  for (std::size_t i = 0; i < spec.seriesButtons.size(); ++i)
    series[i]->SetValueSilently(static_cast<int>(i) == k);
}

void SelectSeries(shell::Program& p, const WindowSpec& spec, Form& f, long long k) {
  // Checked before k is used as an index. On failure both the buttons and the list are cleared, so
  // no earlier choice stays visible.
  if (k < 0 || k >= static_cast<long long>(spec.seriesButtons.size())) {
    MarkSeries(f, spec, -1);
    Kit(f).list->SetListIndex(-1);
    throw platform::RuntimeFault(platform::RuntimeFault::IndexOutOfRange,
                                 "Invalid property value", velmorabas::kSizeNotInTable);
  }
  Control& button = *Kit(f).series[static_cast<std::size_t>(k)];
  // The button already being on means the list was filled for this series, so the refill is
  // skipped.
  if (button.value()) return;
  MarkSeries(f, spec, static_cast<int>(k));
  if (spec.fill) spec.fill(p);
}

Form& ShowOutput(shell::Program& p, const WindowSpec& spec) {
  Form& f = Window(p, spec);
  Control* const* value = Kit(f).values.data();
  for (const OutputRow& row : spec.output.rows)
    for (const OutputCell& c : row.cells) {
      if (c.value.kind != profileframe::Shows::Own)
        (*value)->SetText(profileframe::OutputText(p, c.value, Basis::Millimetres));
      // Advances for a type's own cells as well, for the same reason as in ShowInputFrame.
      ++value;
    }
  return f;
}

// A window that is not loaded is left alone: going through Window would load it, and the load
// recalculates again. Unlike the show functions, this also blanks the labels a type writes itself.
void BlankOutput(shell::Program& p, const WindowSpec& spec) {
  Form* f = profileframe::LoadedWindow(p, spec.code, spec.name);
  if (!f) return;
  const KitControls& k = Kit(*f);
  for (Control* value : k.values) value->SetText("");
  // The list keeps the user's choice; no dimension of a size that did not compute is shown.
  for (Control* dimension : k.dimensions) dimension->SetText("");
}

void ShowTypedBoxes(shell::Program& p, const WindowSpec& spec, Form& f) {
  const std::vector<Control*>& boxes = Kit(f).typed;
  for (std::size_t i = 0; i < spec.typed.size(); ++i)
    boxes[i]->SetText(
        unitbas::DimensionText(p, spec.typed[i].field(p.Inputs), Basis::DimensionUnit, false));
}

void ShowTypedUnits(shell::Program& p, const WindowSpec&, Form& f) {
  for (Control* unit : Kit(f).typedUnits) unit->SetText(p.Units.SecDimSuffix);
}

}  // namespace dbwindow


namespace dbwindow {

// The order of the calls is the order of the items in the file, so moving one would misread
// existing files. The size index is passed without limits, the material index with a range of 0 to
// kMaxMaterials - 1.
void LegacyItems(std::string& project, std::string& identification, int16_t& sizeIndex,
                 shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  v.Text(project);
  v.Text(identification);
  v.Int(sizeIndex);
  v.Int(frame.MaterialIndex, 0, shell::kMaxMaterials - 1);
  v.Single(frame.Density);
}

// The returned function keeps a reference to the spec, and the limits it adds point at fields
// inside the passed block, so they are valid only as long as that block. The limit is strict,
// matching LeaveTyped: 0 is refused with the box's own message.
std::function<void(const shell::Program&, shell::InputBlocks&, shell::FieldLimits&)> LimitsOf(
    const WindowSpec& spec) {
  return [&spec](const shell::Program&, shell::InputBlocks& in, shell::FieldLimits& out) {
    for (const TypedBox& t : spec.typed) out.push_back({&t.field(in), 0.0f, /*above=*/true, t.message});
  };
}

}  // namespace dbwindow
