#include "general/profilewindow.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "platform/checked.h"
#include "platform/formkit.h"
#include "shell/numberentry.h"
#include "shell/profileframe.h"
#include "shell/recalc.h"
#include "shell/unitbas.h"

namespace profilewindow {
namespace {

using platform::Control;
using platform::ControlKind;
using platform::Form;

using profileframe::kFrameCaptionColour;
using profileframe::kLeftColour;

constexpr int kFirstRowTop = 1350;   // the first dimension row in the panel
constexpr int kRowStep = 360;
constexpr int kBoxWidth = 840, kBoxHeight = 285;
constexpr int kUnitWidth = 390, kLabelHeight = 255;

// Output frame grid: rows under each other, the first row without a group caption.
// The first row keeps clear of the frame's caption and top edge.
constexpr int kOutputFirstTop = 360;
constexpr int kOutputRowStep = 270;
constexpr int kOutputLineGap = 60;
struct FirstRowCell {
  int captionLeft, valueLeft, width;
};
constexpr FirstRowCell kFirstRow[] = {{120, 900, 1210}, {2160, 2820, 1870}, {4740, 5400, 3900}};


Control& AddLabel(Form& f, const std::string& name, const std::string& parent,
                  const std::string& caption, int left, int top, int width, int index = -1) {
  Control& c = f.Add(ControlKind::Label, name, index);
  c.parent = parent;
  c.SetText(caption);
  c.Move(left, top, width, kLabelHeight);
  return c;
}

Control& AddFrame(Form& f, const std::string& name, const std::string& parent,
                  const std::string& caption, uint32_t colour) {
  Control& c = f.Add(ControlKind::Frame, name);
  c.parent = parent;
  c.SetText(caption);
  c.SetForeColour(colour);
  return c;
}

// The design positions of the panel (the same in every window of the family).
void DeclarePanel(Form& f) {
  Control& panel = f.Add(ControlKind::PictureBox, "pic1");
  panel.parent = "fr1";
  panel.tabStop = false;
  panel.autoRedraw = false;  // repainted by its Paint handler
  panel.SetBackColour(0xF0F0F0);
  panel.Move(100, 240, 4000, 4600);
  AddLabel(f, "lbl_iproj", "pic1", "Project name:", 0, 0, 1500);
  Control& proj = f.Add(ControlKind::TextBox, "iproj");
  proj.parent = "pic1";
  proj.SetText(" ");
  proj.Move(0, 270, 3990, 285);
  AddLabel(f, "lbl_iident", "pic1", "Identification:", 0, 600, 1500);
  Control& ident = f.Add(ControlKind::TextBox, "iident");
  ident.parent = "pic1";
  ident.SetText(" ");
  ident.Move(0, 840, 4005, 285);
}

void DeclareInputSet(Form& f, const InputSet& set) {
  std::string parent = "pic1";
  if (set.frame && set.borderless) {
    Control& fr = f.Add(ControlKind::PictureBox, set.frame);
    fr.parent = "pic1";
    fr.SetText(set.frameCaption);
    fr.borderStyle = 0;
    fr.tabStop = false;
    fr.SetBackColour(0xF0F0F0);
    fr.Move(set.left, set.top, set.width, set.height);
    parent = set.frame;
  } else if (set.frame) {
    Control& fr = AddFrame(f, set.frame, "pic1", set.frameCaption, 0x000000);
    fr.Move(set.left, set.top, set.width, set.height);
    parent = set.frame;
  }
  for (std::size_t i = 0; i < set.boxes.size(); ++i) {
    const DimensionBox& d = set.boxes[i];
    int top = d.top ? d.top : kFirstRowTop + static_cast<int>(i) * kRowStep;
    // The caption takes the room up to its box (at least the usual 450).
    AddLabel(f, d.captionName ? d.captionName : std::string("lbl_") + d.box, parent, d.caption,
             set.captionLeft, top + profileframe::kBesideBoxDrop,
             std::max(450, set.boxLeft - set.captionLeft - 15));
    Control& box = f.Add(ControlKind::TextBox, d.box);
    box.parent = parent;
    box.Move(set.boxLeft, top, kBoxWidth, kBoxHeight);
    AddLabel(f, d.unit < 0 ? d.unitName : "mm", parent, "mm", set.unitLeft,
             top + profileframe::kBesideBoxDrop, kUnitWidth, d.unit < 0 ? -1 : d.unit);
  }
}

void DeclareOutputFrame(Form& f, const OutputFrame& out) {
  AddFrame(f, out.name, "", out.caption, kFrameCaptionColour);
  std::string base = out.name;
  for (std::size_t r = 0; r < out.rows.size(); ++r) {
    const OutputRow& row = out.rows[r];
    int top = kOutputFirstTop + static_cast<int>(r) * kOutputRowStep + (r > 0 ? kOutputLineGap : 0);
    if (row.group)
      AddLabel(f, row.groupName ? row.groupName : "lbl_" + base + "_" + std::to_string(r), base,
               row.group, 120, top, 1950);
    for (std::size_t c = 0; c < row.cells.size(); ++c) {
      const OutputCell& cell = row.cells[c];
      int left = 2100 + static_cast<int>(c) * 2450, captionWidth = 650, width = 2450 - 650 - 50;
      if (!row.group && c < std::size(kFirstRow)) {
        // The first row (material, weight, perimeter area) has cells of its own and no group
        // caption; the perimeter area with its tail reaches to the frame's right edge.
        left = kFirstRow[c].captionLeft;
        captionWidth = kFirstRow[c].valueLeft - left;
        width = kFirstRow[c].width;
      } else if (cell.captionWidth > captionWidth) {
        width -= cell.captionWidth - captionWidth;
        captionWidth = cell.captionWidth;
      }
      AddLabel(f, cell.captionName ? cell.captionName : std::string("lbl_") + cell.label, base,
               cell.caption, left, top, captionWidth);
      profileframe::NumberText(AddLabel(f, cell.label, base, "", left + captionWidth, top, width));
    }
    if (r == 0) {
      Control& line = f.Add(ControlKind::Line, base + "_line");
      line.parent = base;
      int y = top + kLabelHeight + kOutputLineGap / 2;
      line.x1 = 60;
      line.y1 = y;
      line.x2 = 9300;
      line.y2 = y;
    }
  }
}

// The controls the show steps write, found by name once when the window is declared.
struct KitControls {
  Control* project = nullptr;
  Control* identification = nullptr;
  std::vector<std::vector<Control*>> boxes;   // per input set, its dimension boxes
  std::vector<Control*> inputFrames;          // per input set, its frame (nullptr: none)
  std::vector<Control*> units;                // the unit label of every row, set by set
  std::vector<std::vector<Control*>> values;  // per output frame, its value labels row by row
  std::vector<Control*> outputFrames;         // the output frames
  std::vector<Control*> options;              // the option buttons
  Control* list = nullptr;                    // the size list, when the window has one
  std::any own;                               // the controls of the window's own
};

KitControls FindKitControls(Form& f, const WindowSpec& spec) {
  KitControls k;
  k.project = &f["iproj"];
  k.identification = &f["iident"];
  for (const InputSet& s : spec.inputs) {
    k.inputFrames.push_back(s.frame ? &f[s.frame] : nullptr);
    std::vector<Control*>& boxes = k.boxes.emplace_back();
    for (const DimensionBox& d : s.boxes) {
      boxes.push_back(&f[d.box]);
      k.units.push_back(d.unit < 0 ? &f[d.unitName] : &f.At("mm", d.unit));
    }
  }
  for (const OptionButton& o : spec.options) k.options.push_back(&f[o.name]);
  for (const OutputFrame& o : spec.outputs) {
    k.outputFrames.push_back(&f[o.name]);
    std::vector<Control*>& values = k.values.emplace_back();
    for (const OutputRow& r : o.rows)
      for (const OutputCell& c : r.cells) values.push_back(&f[c.label]);
  }
  if (spec.list.width > 0) k.list = &f["cbo"];
  return k;
}

const KitControls& Kit(const Form& f) { return platform::KitOf<KitControls>(f); }

// Leaving a dimension box after an edit: the text is read in the current dimension unit and
// stored; a value below the box's limit (declared in millimetres, applied in the current
// unit) brings its message and the replacement value; then the recalculation runs (also
// after a reset, so the box, the stored value and the results agree). A text the number
// entry rejects (or a number beyond single precision) brings "Input string mismatch " and
// changes nothing. A box left without an edit is not read again, so the shown rounding of a
// value never replaces the value itself.
void LeaveDimension(shell::Program& p, Form& f, Control& box, const DimensionBox& d, bool& edited) {
  bool refocus = false;
  if (edited) {
    edited = false;
    const std::optional<float> typed = profileframe::ReadTypedNumber(p, box.text());
    const float v = typed.value_or(0);
    if (!typed) {
      p.platform.Warning("Input string mismatch ");
      edited = true;  // the rejected text is checked again when the box is left again
      refocus = true;
    } else {
      float& field = d.field(p.Inputs);
      field = v;
      const profileframe::UnitLimit limit =
          profileframe::LimitInUnit(p, d.limit, d.reset, d.message);
      if (v < limit.value) {
        p.platform.Warning(limit.message);
        field = limit.reset;
        // The box shows the stored value even when the recalculation below fails.
        box.SetText(unitbas::DimensionText(p, field, unitbas::Basis::DimensionUnit, false));
        refocus = true;
      } else if (d.atLeast && field < d.atLeast(p.Inputs)) {
        p.platform.Warning(d.atLeastMessage);
        field = d.atLeast(p.Inputs);
        box.SetText(unitbas::DimensionText(p, field, unitbas::Basis::DimensionUnit, false));
        refocus = true;
      }
      velmorabas::Recalculate(p);
    }
  }
  box.SetBackColour(kLeftColour);
  if (refocus) profileframe::Refocus(f, box, edited);
}

void WireTextBox(shell::Program& p, const WindowSpec& spec, Form& f, const char* name,
                 TextRef field) {
  const bool project = std::string(name) == "iproj";
  profileframe::WireTextBox(p, f, f[name], field, [&spec, project](const shell::Program& q) {
    if (project) return std::string("iident");
    return std::string(spec.firstBox ? spec.firstBox(q) : spec.inputs.front().boxes.front().box);
  });
}

void WireDimension(shell::Program& p, Form& f, const DimensionBox& d) {
  Control& box = f[d.box];
  profileframe::WireNumberBox(box, true, [&p, &f, &box, &d](bool& edited) { LeaveDimension(p, f, box, d, edited); });
  std::string next = d.next;
  box.onKeyPress = [&f, next](int16_t& key) { profileframe::EnterMovesTo(f, key, next); };
}

void SetTabOrder(Form& f, const WindowSpec& spec) {
  int index = 1000;
  for (auto& c : f.controls()) c->tabIndex = index++;
  int k = 0;
  f["iproj"].tabIndex = k++;
  f["iident"].tabIndex = k++;
  for (const OptionButton& o : spec.options) f[o.name].tabIndex = k++;
  for (const InputSet& s : spec.inputs) {
    if (s.tabOrder.empty()) {
      for (const DimensionBox& d : s.boxes) f[d.box].tabIndex = k++;
    } else {
      for (const char* name : s.tabOrder) f[name].tabIndex = k++;
    }
  }
}

// The steps of the layout that Resize and Activate share: the frames, the panel's width and
// the output frame.
void LayoutFrames(const WindowSpec& spec, Form& f) {
  profileframe::LayoutFrames(f, spec.outputs.front().name);
}

void OnLoad(shell::Program& p, const WindowSpec& spec, Form& f) {
  profileframe::SizeOnLoad(p, f, spec.heightFactor);
  Layout(spec, f);
  if (spec.list.fill) spec.list.fill(p);
  velmorabas::Recalculate(p);
}

void OnActivate(shell::Program& p, const WindowSpec& spec, Form& f) {
  LayoutFrames(spec, f);
  // The variants' frames stand at the place of the first ones.
  Control& out0 = f[spec.outputs.front().name];
  for (std::size_t k = 1; k < spec.outputs.size(); ++k)
    f[spec.outputs[k].name].Move(out0.left(), out0.top(), out0.width(), out0.height());
  if (spec.inputs.front().frame) {
    Control& in0 = f[spec.inputs.front().frame];
    for (std::size_t k = 1; k < spec.inputs.size(); ++k)
      if (spec.inputs[k].frame) f[spec.inputs[k].frame].Move(in0.left(), in0.top());
  }
  profileframe::WidenTextBoxes(f);
  profileframe::ActivationFocus(p, f);
  p.Document.CurrentType = spec.code;
  velmorabas::Recalculate(p);
}

}  // namespace

void Layout(const WindowSpec& spec, Form& f) {
  LayoutFrames(spec, f);
  profileframe::WidenTextBoxes(f);
  profileframe::PlaceFigureInLayout(f);
}

void Declare(shell::Program& p, const WindowSpec& spec) {
  Form& f = p.forms.Create(spec.name);
  f.SetCaption(spec.caption);
  f.border = spec.sizable ? platform::BorderStyle::Sizable : platform::BorderStyle::Fixed;
  f.owner = "velmora";

  AddFrame(f, "fr1", "", "Input", kFrameCaptionColour);
  DeclarePanel(f);
  for (const WindowSpec::PanelLabel& l : spec.panelLabels)
    AddLabel(f, l.name, "pic1", l.caption, l.left, l.top, l.width);
  for (const InputSet& s : spec.inputs) DeclareInputSet(f, s);
  for (const OptionButton& o : spec.options) {
    Control& b = f.Add(ControlKind::OptionButton, o.name);
    b.parent = "pic1";
    b.SetText(o.caption);
    b.Move(o.left, o.top, o.width, 285);
  }

  AddFrame(f, "fr2", "", "Geometry  ", kFrameCaptionColour);
  Control& figure = f.Add(ControlKind::PictureBox, "pic2");
  figure.parent = "fr2";
  figure.borderStyle = 1;
  figure.tabStop = false;
  figure.Move(120, 240, spec.figureWidth, spec.figureHeight);
  figure.declaredWidth = spec.figureWidth;
  figure.declaredHeight = spec.figureHeight;
  AddLabel(f, "figtoscale", "fr2", "", 120, 240 + spec.figureHeight, spec.figureWidth);

  if (spec.list.width > 0) {
    Control& list = f.Add(ControlKind::ComboBox, "cbo");
    list.parent = "pic1";
    list.Move(spec.list.left, spec.list.top, spec.list.width, 345);
  }

  for (const OutputFrame& o : spec.outputs) DeclareOutputFrame(f, o);
  SetTabOrder(f, spec);
  f.kit = FindKitControls(f, spec);

  // Behaviour.
  f.onLoad = [&p, &spec, &f] { OnLoad(p, spec, f); };
  f.onResize = [&spec, &f] { Layout(spec, f); };
  f.onActivate = [&p, &spec, &f] { OnActivate(p, spec, f); };
  f["pic1"].onPaint = [&f] { profileframe::PaintPanel(f, true); };
  figure.onClick = [&p] { profileframe::ToggleFigure(p); };
  WireTextBox(p, spec, f, "iproj", spec.project);
  WireTextBox(p, spec, f, "iident", spec.identification);
  for (const InputSet& s : spec.inputs)
    for (const DimensionBox& d : s.boxes) WireDimension(p, f, d);
  for (const OptionButton& o : spec.options) {
    auto click = o.onClick;
    f[o.name].onClick = [&p, click] { click(p); };
  }
  if (spec.list.width > 0) {
    Control& list = f["cbo"];
    list.onClick = [&p, &spec, &list] {
      if (list.listIndex() < 0) return;
      // The entry's table row (a list offers only the rows that hold a size).
      if (spec.list.pick) spec.list.pick(p, static_cast<int16_t>(list.itemData(list.listIndex())));
      velmorabas::Recalculate(p);
    };
    list.onKeyPress = [&f](int16_t& key) { profileframe::EnterMovesTo(f, key, "iproj"); };
  }
  if (spec.decorate) spec.decorate(p, f);
}

Form& Window(shell::Program& p, const WindowSpec& spec) {
  Form& f = profileframe::DeclaredWindow(p, spec.code, spec.name);
  if (!f.loaded()) f.Load();
  return f;
}

void ShowInputSet(shell::Program& p, const WindowSpec& spec, int set) {
  const KitControls& k = Kit(Window(p, spec));
  k.project->SetText(spec.project(p.Inputs));
  k.identification->SetText(spec.identification(p.Inputs));
  const std::size_t s = static_cast<std::size_t>(set);
  const std::vector<DimensionBox>& rows = spec.inputs.at(s).boxes;
  for (std::size_t i = 0; i < rows.size(); ++i)
    k.boxes[s][i]->SetText(unitbas::DimensionText(p, rows[i].field(p.Inputs),
                                                  unitbas::Basis::DimensionUnit,
                                                  /*withSuffix=*/false));
}

void SelectVariant(shell::Program& p, const WindowSpec& spec, int k) {
  Form& f = Window(p, spec);
  const KitControls& kit = Kit(f);
  for (std::size_t i = 0; i < spec.inputs.size(); ++i) {
    bool shown = static_cast<int>(i) == k;
    if (Control* frame = kit.inputFrames[i]) frame->SetVisible(shown);
    // The boxes of a hidden frame take no focus from the Tab key.
    for (Control* box : kit.boxes[i]) box->tabStop = shown;
  }
  for (std::size_t i = 0; i < spec.outputs.size(); ++i)
    kit.outputFrames[i]->SetVisible(static_cast<int>(i) == k);
  if (k < 0 || static_cast<std::size_t>(k) >= spec.inputs.size())
    throw std::out_of_range("no variant " + std::to_string(k) + " of " + spec.name);
  Control* in0 = kit.inputFrames.front();
  Control* chosen = kit.inputFrames[static_cast<std::size_t>(k)];
  if (in0 && chosen && k > 0) chosen->Move(in0->left(), in0->top());
  for (std::size_t i = 0; i < spec.options.size(); ++i)
    kit.options[i]->tabStop = static_cast<int>(i) == k;
  if (k >= 0 && k < static_cast<int>(spec.options.size())) {
    Control& option = *kit.options[static_cast<std::size_t>(k)];
    if (!option.value()) f.SetOptionValue(option, true);
  }
}

platform::Control& SizeList(shell::Program& p, const WindowSpec& spec) {
  Control* list = Kit(profileframe::DeclaredWindow(p, spec.code, spec.name)).list;
  if (!list) throw std::logic_error(std::string("window ") + spec.name + " has no size list");
  return *list;
}

void KeepOwnControls(Form& f, std::any controls) {
  // The kit's record lives in the (non-const) form.
  const_cast<KitControls&>(Kit(f)).own = std::move(controls);
}

const std::any& OwnControlsOf(const Form& f) { return Kit(f).own; }

void ShowUnitLabels(shell::Program& p, const WindowSpec& spec) {
  for (Control* unit : Kit(Window(p, spec)).units) unit->SetText(p.Units.SecDimSuffix);
}

void BlankOutput(shell::Program& p, const WindowSpec& spec) {
  Form* f = profileframe::LoadedWindow(p, spec.code, spec.name);
  if (!f) return;
  const KitControls& k = Kit(*f);
  for (const std::vector<Control*>& values : k.values)
    for (Control* value : values) value->SetText("");
}

void ShowOutput(shell::Program& p, const WindowSpec& spec, int frame, unitbas::Basis basis) {
  const std::size_t k = static_cast<std::size_t>(frame);
  const OutputFrame& out = spec.outputs.at(k);
  Control* const* value = Kit(Window(p, spec)).values[k].data();
  for (const OutputRow& r : out.rows)
    for (const OutputCell& c : r.cells) {
      if (c.value.kind != profileframe::Shows::Own)
        (*value)->SetText(profileframe::OutputText(p, c.value, basis));
      ++value;
    }
}

std::function<void(const shell::Program&, shell::InputBlocks&, shell::FieldLimits&)> LimitsOf(
    const WindowSpec& spec) {
  return [&spec](const shell::Program& p, shell::InputBlocks& in, shell::FieldLimits& out) {
    for (const InputSet& set : spec.inputs)
      for (const DimensionBox& d : set.boxes)
        out.push_back({&d.field(in), profileframe::LimitInUnit(p, d.limit, d.reset, d.message).value,
                       false, d.message});
  };
}

}  // namespace profilewindow
