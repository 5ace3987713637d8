#include "reinforced/window.h"

#include <algorithm>
#include <string>
#include <vector>

#include "database/p04bas.h"
#include "database/sizetable.h"
#include "figure/sketches.h"
#include "platform/checked.h"
#include "shell/profileframe.h"
#include "shell/recalc.h"
#include "shell/unitbas.h"

namespace reinforced {
namespace {

using platform::Control;
using platform::ControlKind;
using platform::Form;
using profilewindow::DimensionBox;
using profilewindow::InputSet;
using profilewindow::OutputCell;
using profilewindow::OutputFrame;
using profilewindow::OutputRow;
using profilewindow::WindowSpec;
using B = shell::InputBlocks;
using R = shell::Results;

constexpr int kButton = 510;           // a kind button, twips square
constexpr int kRowStep = 360;          // dimension rows of the base frame
// A kind frame stands borderless at the kind-0 place inside the reinforcement frame; its first
// row starts level with the kind buttons (240 in the reinforcement frame) and its rows are a
// little closer than the base frame's, so that the four rows of kind 0 fit the reinforcement
// frame of the lowest window (the unequal I's). Its caption and box columns leave the box clear
// of its unit label.
constexpr int kKindRowStep = 330;
constexpr int kKindBoxLeft = 540;
constexpr int kKindUnitLeft = kKindBoxLeft + 840 + 45;  // after the box (840 wide)
constexpr int kKindWidth = kKindUnitLeft + 390 + 15;    // to the unit label's end
// The reinforcement frame ends this far above the input panel's bottom edge.
constexpr int kPanelBottomGap = 45;

// What the three windows differ in, besides their controls.
struct Family {
  int code;
  int kinds;                   // 4, or 3 for the unequal I
  const char* baseLast;        // the last base box (its Enter goes to the kind's first box)
  int fr11Top, fr11Height;     // the base frame in the input panel
  int kindLeft, kindTop;       // the kind frames' place in the reinforcement frame
  unitbas::Basis basis;        // of the held results
  bool warping;                // the kind-3 switch of the output labels
};

const Family& FamilyOf(int code) {
  static const Family f91{91, 4, nullptr, 1245, 1410, 2205, 180, unitbas::Basis::Millimetres, true};
  static const Family f92{92, 4, "isttfp92", 1245, 1770, 2160, 135, unitbas::Basis::DimensionUnit, true};
  static const Family f93{93, 3, "isttf2p93", 1200, 2400, 2205, 135, unitbas::Basis::DimensionUnit, false};
  switch (code) {
    case 91: return f91;
    case 92: return f92;
    default: return f93;
  }
}

int16_t& KindOf(B& in, int code) {
  return code == 91 ? in.p91.Reinf : code == 92 ? in.p92.Reinf : in.p93.Reinf;
}

std::string KindFrame(int code, int k) {
  // The unequal I's window names its kind frames as the welded I's does.
  return "reinf_9" + std::to_string(code == 93 ? 2 : code - 90) + std::to_string(k);
}

// A row of the base frame: rows from 240 down (under the frame's caption), 360 apart.
DimensionBox Row(const char* caption, const char* box, int unit, profilewindow::DimensionRef field,
                 const char* message, const char* next, int row, double limit = 0.1) {
  const float reset = limit > 0 ? 0.1f : 0.0f;
  return {caption, box, unit, field, limit, message, reset, next, 240 + row * kRowStep};
}

// A row of a kind frame (borderless, no caption), kKindRowStep apart: the first row is level
// with the kind buttons (240 into the reinforcement frame) wherever the family puts the frame.
DimensionBox KindRow(int code, const char* caption, const char* box, int unit, profilewindow::DimensionRef field,
                     const char* message, const char* next, int row, double limit = 0.1) {
  DimensionBox d = Row(caption, box, unit, field, message, next, row, limit);
  d.top = 240 - FamilyOf(code).kindTop + row * kKindRowStep;
  return d;
}

// The base frame's rows (their frame is sized by the family) or a kind frame's.
InputSet Set(std::vector<DimensionBox> boxes) {
  InputSet s;
  s.frame = nullptr;
  s.frameCaption = "Frame1";
  s.left = 0;
  s.top = 0;
  s.width = kKindWidth;
  // To the last box's bottom edge (285) and a little more.
  s.height = boxes.empty() ? 0 : boxes.back().top + 285 + 45;
  s.captionLeft = 60;
  s.boxLeft = kKindBoxLeft;
  s.unitLeft = kKindUnitLeft;
  s.boxes = std::move(boxes);
  return s;
}

// The frames' names must outlive the specs: they are kept here.
const char* Keep(const std::string& s) {
  static std::vector<std::unique_ptr<std::string>> kept;
  kept.push_back(std::make_unique<std::string>(s));
  return kept.back()->c_str();
}

InputSet KindSet(int code, int k, std::vector<DimensionBox> boxes) {
  InputSet s = Set(std::move(boxes));
  s.frame = Keep(KindFrame(code, k));
  s.borderless = true;
  return s;
}

OutputFrame Output(bool warping) {
  using profileframe::Distance;
  using profileframe::Property;
  using profileframe::kMaterial;
  using profileframe::kPerimeter;
  using profileframe::kWeight;
  // The captions the window's design names (the ones the kinds hide or rewrite, and a few
  // more) carry their names: oezel, oay, owey1 ...
  OutputFrame out{"fr3", "Output",
                  {{nullptr, {{"Material:", "omat", kMaterial}, {"Weight:", "ostg", kWeight}, {"S =", "ostf", kPerimeter}}},
                   {"Distance to CoG:", {{"ezel =", "ostezel", Distance(&R::ezel), 0, "oezel"}, {"ezpl =", "ostezpl", Distance(&R::ezpl), 0, "oezpl"}}, "dist"},
                   {"Area:", {{"Ax =", "osta", Property(&R::Ax, 2)}, {"Az =", "ostaz", Property(&R::Az, 2)}, {"Ay =", "ostay", Property(&R::Ay, 2), 0, "oay"}}},
                   {"Moment of Inertia:", {{"Iy =", "ostiy", Property(&R::Iy, 4)}, {"Iz =", "ostiz", Property(&R::Iz, 4), 0, "oiz"}}},
                   {"Radius of gyration:", {{"iy =", "ostsqriy", Property(&R::iy, 1)}, {"iz =", "ostsqriz", Property(&R::iz, 1)}}},
                   {"Section Modulus: ", {{"Wey1 =", "ostwey1", Property(&R::Wey1, 3), 0, "owey1"}, {"Wez =", "ostwez", Property(&R::Wez1, 3), 0, "owez"}}},
                   {"", {{"Wey2 =", "ostwey2", Property(&R::Wey2, 3), 0, "owey2"}}},
                   {"", {{"Wpy =", "ostwpy", Property(&R::Wpy, 3)}, {"Wpz =", "ostwpz", Property(&R::Wpz, 3), 0, "owpz"}}},
                   {"St Venant Tors Const:", {{"Ix =", "ostix", Property(&R::Ix, 4), 0, "oix"}}, "oixtext"}}};
  if (warping) out.rows.push_back({"Warping Constant:", {{"Iw =", "ostiw", Property(&R::Iw, 6), 0, "oiw"}}, "oiwtext"});
  return out;
}

// The first box of the stored kind's frame; a kind the window does not have: none.
const char* FirstKindBox(const shell::Program& p, int code) {
  const WindowSpec& spec = WindowOf(code);
  const int k = KindOf(const_cast<B&>(p.Inputs), code);
  const std::size_t set = static_cast<std::size_t>(k) + (code == 91 ? 0 : 1);
  if (k < 0 || k >= FamilyOf(code).kinds || set >= spec.inputs.size()) return nullptr;
  return spec.inputs[set].boxes.front().box;
}

// ---- The three windows ------------------------------------------------------------------

std::vector<InputSet> KindSets(int code, const char* n) {
  // n: the boxes' type suffix, "910", "920" or "930" without the kind digit.
  auto name = [&](const char* stem, int k) { return Keep(std::string(stem) + n + std::to_string(k)); };
  auto f = [code](int which) -> profilewindow::DimensionRef {
    // which: 0 hr0 1 br0 2 twr0 3 tfr0 4 hr1 5 tr1 6 hr2 7 br2 8 tr2 9 tr3 10 a3
    static profilewindow::DimensionRef refs91[] = {
        [](B& b) -> float& { return b.p91.hr0; }, [](B& b) -> float& { return b.p91.br0; },
        [](B& b) -> float& { return b.p91.twr0; }, [](B& b) -> float& { return b.p91.tfr0; },
        [](B& b) -> float& { return b.p91.hr1; }, [](B& b) -> float& { return b.p91.tr1; },
        [](B& b) -> float& { return b.p91.hr2; }, [](B& b) -> float& { return b.p91.br2; },
        [](B& b) -> float& { return b.p91.tr2; }, [](B& b) -> float& { return b.p91.tr3; },
        [](B& b) -> float& { return b.p91.a3; }};
    static profilewindow::DimensionRef refs92[] = {
        [](B& b) -> float& { return b.p92.hr0; }, [](B& b) -> float& { return b.p92.br0; },
        [](B& b) -> float& { return b.p92.twr0; }, [](B& b) -> float& { return b.p92.tfr0; },
        [](B& b) -> float& { return b.p92.hr1; }, [](B& b) -> float& { return b.p92.tr1; },
        [](B& b) -> float& { return b.p92.hr2; }, [](B& b) -> float& { return b.p92.br2; },
        [](B& b) -> float& { return b.p92.tr2; }, [](B& b) -> float& { return b.p92.tr3; },
        [](B& b) -> float& { return b.p92.a3; }};
    static profilewindow::DimensionRef refs93[] = {
        [](B& b) -> float& { return b.p93.hr0; }, [](B& b) -> float& { return b.p93.br0; },
        [](B& b) -> float& { return b.p93.twr0; }, [](B& b) -> float& { return b.p93.tfr0; },
        [](B& b) -> float& { return b.p93.hr1; }, [](B& b) -> float& { return b.p93.tr1; },
        [](B& b) -> float& { return b.p93.hr2; }, [](B& b) -> float& { return b.p93.br2; },
        [](B& b) -> float& { return b.p93.tr2; }, nullptr, nullptr};
    return (code == 91 ? refs91 : code == 92 ? refs92 : refs93)[which];
  };
  // The unit labels: after the base boxes (none in the rolled window).
  const int u = code == 91 ? 0 : code == 92 ? 4 : 6;
  std::vector<InputSet> sets;
  sets.push_back(KindSet(code, 0,
                         {KindRow(code, "hr =", name("isthr", 0), u + 0, f(0), " h >= 0.1 ", name("istbr", 0), 0),
                          KindRow(code, "br =", name("istbr", 0), u + 1, f(1), " b >= 0.1 ", name("isttwr", 0), 1),
                          KindRow(code, "twr =", name("isttwr", 0), u + 2, f(2), " tw >= 0.1 ", name("isttfr", 0), 2),
                          KindRow(code, "tfr =", name("isttfr", 0), u + 3, f(3), " t1 >= 0.1 ", "iproj", 3)}));
  sets.push_back(KindSet(code, 1,
                         {KindRow(code, "hr =", name("isthr", 1), u + 4, f(4), " h >= 0.1 ", name("isttwr", 1), 0),
                          KindRow(code, "tr =", name("isttwr", 1), u + 5, f(5), " tw >= 0.1 ", "iproj", 1)}));
  sets.push_back(KindSet(code, 2,
                         {KindRow(code, "hr =", name("isthr", 2), u + 6, f(6), " h >= 0.1 ", name("istbr", 2), 0),
                          KindRow(code, "br =", name("istbr", 2), u + 7, f(7), " b >= 0.1 ", name("isttwr", 2), 1),
                          KindRow(code, "tr =", name("isttwr", 2), u + 8, f(8), " tw >= 0.1 ", "iproj", 2)}));
  if (code != 93)
    sets.push_back(KindSet(code, 3,
                           {KindRow(code, "tr =", name("isttwr", 3), u + 9, f(9), " tw >= 0.1 ", name("istar", 3), 0),
                            KindRow(code, "a =", name("istar", 3), u + 10, f(10), " a >= 0 ", "iproj", 1, 0)}));
  return sets;
}

WindowSpec Spec91() {
  WindowSpec s{
      .name = "p91",
      .code = 91,
      .caption = "HEA/HEB/IPE - reinforced",
      .heightFactor = 3.2,
      .project = [](B& in) -> std::string& { return in.p91.Project; },
      .identification = [](B& in) -> std::string& { return in.p91.Identification; },
      .inputs = KindSets(91, "p91"),
      .options = {},
      .outputs = {Output(true)},
      // Enter in iident goes to the kind's first box; with a kind the window does not have
      // the focus stays.
      .firstBox = [](const shell::Program& p) {
        const char* first = FirstKindBox(p, 91);
        return first ? first : "iident";
      },
  };
  return s;
}

// A welded window: its base frame's rows, then the kinds' frames.
WindowSpec Welded(int code, const char* caption, double heightFactor, profilewindow::TextRef project,
                  profilewindow::TextRef identification, std::vector<DimensionBox> baseRows) {
  std::vector<InputSet> sets;
  InputSet base = Set(std::move(baseRows));
  base.frame = "fr11";
  base.frameCaption = "Base Profile";
  base.captionLeft = 240;
  base.boxLeft = 840;
  base.unitLeft = 1680;
  sets.push_back(base);
  for (InputSet& k : KindSets(code, code == 92 ? "p92" : "p93")) sets.push_back(k);
  return {.name = code == 92 ? "p92" : "p93",
          .code = static_cast<int16_t>(code),
          .caption = caption,
          .heightFactor = heightFactor,
          .project = project,
          .identification = identification,
          .inputs = std::move(sets),
          .options = {},
          .outputs = {Output(code == 92)},
          .firstBox = nullptr};
}

WindowSpec Spec92() {
  return Welded(92, "I - reinforced", 3.2,
                [](B& in) -> std::string& { return in.p92.Project; },
                [](B& in) -> std::string& { return in.p92.Identification; },
                {Row("h =", "isthp92", 0, [](B& b) -> float& { return b.p92.h; }, " h >= 0.1 ", "istbp92", 0),
                 Row("b =", "istbp92", 1, [](B& b) -> float& { return b.p92.b; }, " b >= 0.1 ", "isttwp92", 1),
                 Row("tw =", "isttwp92", 2, [](B& b) -> float& { return b.p92.tw; }, " tw >= 0.1 ", "isttfp92", 2),
                 Row("tf =", "isttfp92", 3, [](B& b) -> float& { return b.p92.tf; }, " t1 >= 0.1 ", "iproj", 3)});
}

WindowSpec Spec93() {
  return Welded(93, "I - unsymmetrical flanges - reinforced", 3.0,
                [](B& in) -> std::string& { return in.p93.Project; },
                [](B& in) -> std::string& { return in.p93.Identification; },
                {Row("h =", "isthp93", 0, [](B& b) -> float& { return b.p93.h; }, " h >= 0.1 ", "istb1p93", 0),
                 Row("b1 =", "istb1p93", 1, [](B& b) -> float& { return b.p93.b1; }, " b >= 0.1 ", "istb2p93", 1),
                 Row("b2 =", "istb2p93", 2, [](B& b) -> float& { return b.p93.b2; }, " b >= 0.1 ", "isttwp93", 2),
                 Row("tw =", "isttwp93", 3, [](B& b) -> float& { return b.p93.tw; }, " tw >= 0.1 ", "isttf1p93", 3),
                 Row("tf1 =", "isttf1p93", 4, [](B& b) -> float& { return b.p93.tf1; }, " t1 >= 0.1 ", "isttf2p93", 4),
                 Row("tf2 =", "isttf2p93", 5, [](B& b) -> float& { return b.p93.tf2; }, " t1 >= 0.1 ", "iproj", 5)});
}

std::size_t FirstKindSet(int code) { return code == 91 ? 0 : 1; }

// The widths of the base and reinforcement frames from the input frame's current size, and the
// reinforcement frame's height down to the input panel's bottom edge (the panel holds both
// frames: a frame taller than the panel would lose its bottom edge and rows).
void LayoutInputFrames(Form& f) {
  Control& fr1 = f["fr1"];
  Control& panel = f["pic1"];
  const int width = std::min(static_cast<int>(0.95 * fr1.width() + 0.5), panel.width());
  Control& fr11 = f["fr11"];
  Control& fr12 = f["fr12"];
  fr11.Move(fr11.left(), fr11.top(), width, fr11.height());
  const int room = panel.height() - fr12.top() - kPanelBottomGap;
  fr12.Move(fr12.left(), fr12.top(), width, std::max(room, 0));
}

void SetTabOrder(Form& f, const Family& fam, const WindowSpec& spec) {
  int k = 0;
  f["iproj"].tabIndex = k++;
  f["iident"].tabIndex = k++;
  if (fam.code == 91) {
    for (const char* n : {"prof0", "prof1", "prof2", "cbo"}) f[n].tabIndex = k++;
  } else {
    for (const DimensionBox& d : spec.inputs.front().boxes) f[d.box].tabIndex = k++;
  }
  for (int i = 0; i < fam.kinds; ++i) f["reinf" + std::to_string(i)].tabIndex = k++;
  for (std::size_t s = FirstKindSet(fam.code); s < spec.inputs.size(); ++s)
    for (const DimensionBox& d : spec.inputs[s].boxes) f[d.box].tabIndex = k++;
}

Control& AddLabel(Form& f, const std::string& name, const std::string& parent,
                  const std::string& caption, int left, int top, int width) {
  Control& c = f.Add(ControlKind::Label, name);
  c.parent = parent;
  c.SetText(caption);
  c.Move(left, top, width, 255);
  return c;
}

// The base frame of the rolled window: series buttons, size list, H and B of the chosen size.
void DeclareRolledBase(shell::Program& p, Form& f) {
  const char* captions[] = {"HEA", "HEB", "IPE"};
  for (int k = 0; k < 3; ++k) {
    Control& b = f.Add(ControlKind::OptionButton, "prof" + std::to_string(k));
    b.parent = "fr11";
    b.SetText(captions[k]);
    b.Move(120 + k * 780, 300, 735, 285);
    const int16_t series = static_cast<int16_t>(k);
    b.onClick = [&p, series] {
      p.Inputs.p91.Series = series;
      FillSizeList(p);
      velmorabas::Recalculate(p);
    };
  }
  Control& list = f.Add(ControlKind::ComboBox, "cbo");
  list.parent = "fr11";
  list.Move(2520, 270, 1290, 345);
  list.onClick = [&p, &list] {
    if (list.listIndex() < 0) return;
    // The entry's table row (the list offers only the rows that hold a size).
    const int16_t i = static_cast<int16_t>(sizetable::RowAt(list, list.listIndex()));
    shell::p91Input& in = p.Inputs.p91;
    switch (in.Series) {
      case 0: in.SizeIndexHEA = i; break;
      case 1: in.SizeIndexHEB = i; break;
      case 2: in.SizeIndexIPE = i; break;
      default: break;
    }
    velmorabas::Recalculate(p);
  };
  list.onKeyPress = [&f](int16_t& key) {
    if (key != 13) return;
    key = 0;
    f.SetFocus(f["iproj"]);
  };
  AddLabel(f, "lbl_osthp91", "fr11", "H =", 240, 780, 450);
  profileframe::NumberText(AddLabel(f, "osthp91", "fr11", "", 720, 780, 1200));
  AddLabel(f, "lbl_ostbp91", "fr11", "B =", 240, 1080, 450);
  profileframe::NumberText(AddLabel(f, "ostbp91", "fr11", "", 720, 1080, 1200));
}

// The family's controls that its show steps write, found by name once the window is decorated
// and kept with it.
struct FamilyControls {
  Control* project = nullptr;
  Control* identification = nullptr;
  std::vector<Control*> baseBoxes;               // the welded windows' base rows
  Control *height = nullptr, *width = nullptr;   // the rolled window's H and B
  std::vector<Control*> series;                  // and its series buttons prof0 to prof2
  Control* list = nullptr;                       // and its size list
  std::vector<Control*> kinds;                   // reinf0 ...
  std::vector<Control*> kindFrames;
  std::vector<std::vector<Control*>> kindBoxes;  // per kind
  // The output: the labels that the box kind hides and those it alone shows (the windows with
  // a warping constant), the first modulus's caption, and every value label with the kinds it
  // is written for (a hidden label keeps its text).
  std::vector<Control*> hiddenByBox, shownByBox;
  Control* firstModulusCaption = nullptr;
  enum class When { Always, NotBox, BoxOnly };
  struct Value {
    Control* label;
    const OutputCell* cell;
    When when;
  };
  std::vector<Value> values;
  std::vector<Control*> units;  // the unit-label array mm
};

FamilyControls FindFamilyControls(Form& f, const Family& fam, const WindowSpec& spec) {
  FamilyControls c;
  c.project = &f["iproj"];
  c.identification = &f["iident"];
  if (fam.code == 91) {
    c.height = &f["osthp91"];
    c.width = &f["ostbp91"];
    for (int k = 0; k < 3; ++k) c.series.push_back(&f["prof" + std::to_string(k)]);
    c.list = &f["cbo"];
  } else {
    for (const DimensionBox& d : spec.inputs.front().boxes) c.baseBoxes.push_back(&f[d.box]);
  }
  for (int k = 0; k < fam.kinds; ++k) {
    c.kinds.push_back(&f["reinf" + std::to_string(k)]);
    c.kindFrames.push_back(&f[KindFrame(fam.code, k)]);
    std::vector<Control*>& boxes = c.kindBoxes.emplace_back();
    for (const DimensionBox& d : spec.inputs[FirstKindSet(fam.code) + static_cast<std::size_t>(k)].boxes)
      boxes.push_back(&f[d.box]);
  }
  if (fam.warping) {
    for (const char* n : {"dist", "oezel", "ostezel", "oezpl", "ostezpl", "owey2", "ostwey2"})
      c.hiddenByBox.push_back(&f[n]);
    for (const char* n : {"oiwtext", "oiw", "ostiw"}) c.shownByBox.push_back(&f[n]);
    c.firstModulusCaption = &f["owey1"];
  }
  for (const OutputRow& r : spec.outputs.front().rows)
    for (const OutputCell& cell : r.cells) {
      const std::string label = cell.label;
      using When = FamilyControls::When;
      const When when = label == "ostezel" || label == "ostezpl" || label == "ostwey2" ? When::NotBox
                        : label == "ostiw"                                              ? When::BoxOnly
                                                                                        : When::Always;
      c.values.push_back({&f[cell.label], &cell, when});
    }
  c.units = f.Array("mm");
  return c;
}

const FamilyControls& Controls(const Form& f) {
  return profilewindow::OwnControls<FamilyControls>(f);
}

void Decorate(shell::Program& p, const Family& fam, const WindowSpec& spec) {
  Form& f = p.forms[spec.name];
  // The base frame: the kit declared the welded windows' one with its rows; the rolled one
  // is a frame of its own.
  if (fam.code == 91) {
    Control& fr11 = f.Add(ControlKind::Frame, "fr11");
    fr11.parent = "pic1";
    fr11.SetText("Base profile");
    DeclareRolledBase(p, f);
  } else {
    f["fr11"].SetText("Base Profile");
  }
  f["fr11"].Move(0, fam.fr11Top, 3990, fam.fr11Height);
  Control& fr12 = f.Add(ControlKind::Frame, "fr12");
  fr12.parent = "pic1";
  fr12.SetText("Reinforcement");
  fr12.Move(0, fam.fr11Top + fam.fr11Height + 45, 3990, 2000);
  AddLabel(f, "lbl_type", "fr12", "Type:", 120, 420, 480);
  for (int k = 0; k < fam.kinds; ++k) {
    Control& b = f.Add(ControlKind::OptionButton, "reinf" + std::to_string(k));
    b.parent = "fr12";
    b.SetText("");
    b.Move(660 + (k % 2) * kButton, 240 + (k / 2) * kButton, kButton, kButton);
    b.canvas().Resize(kButton, kButton);
    figure::DrawReinforcementKind(b.canvas(), fam.code, k);
    const int code = fam.code;
    const int16_t kind = static_cast<int16_t>(k);
    b.onClick = [&p, code, kind] {
      KindOf(p.Inputs, code) = kind;
      velmorabas::Recalculate(p);
    };
  }
  // The kind frames stand in the reinforcement frame, the first at the kinds' place and the
  // others where the design puts them until a kind is shown.
  for (int k = 0; k < fam.kinds; ++k) {
    Control& kf = f[KindFrame(fam.code, k)];
    kf.parent = "fr12";
    kf.borderStyle = 0;
    kf.Move(fam.kindLeft + (k % 2) * 60, fam.kindTop + (k / 2) * 60);
    kf.SetVisible(k == 0);
  }
  // Enter in the last base box goes to the stored kind's first box; a kind the window does
  // not have keeps the focus.
  if (fam.baseLast) {
    const int code = fam.code;
    f[fam.baseLast].onKeyPress = [&p, &f, code](int16_t& key) {
      if (key != 13) return;
      key = 0;
      if (const char* next = FirstKindBox(p, code)) f.SetFocus(f[next]);
    };
  }
  SetTabOrder(f, fam, spec);
  profilewindow::KeepOwnControls(f, FindFamilyControls(f, fam, spec));
  // The base and reinforcement frames follow the input frame on activation and resizing.
  auto activate = f.onActivate, resize = f.onResize;
  f.onActivate = [&f, activate] {
    LayoutInputFrames(f);
    activate();
  };
  f.onResize = [&f, resize] {
    resize();
    LayoutInputFrames(f);
  };
  // The panel's paint lays the panel out in the input frame: the frames follow its new size.
  Control& panel = f["pic1"];
  auto paint = panel.onPaint;
  panel.onPaint = [&f, paint] {
    if (paint) paint();
    LayoutInputFrames(f);
  };
}

void ShowKind(shell::Program& p, const Family& fam, const Form& f) {
  const WindowSpec& spec = WindowOf(fam.code);
  const FamilyControls& c = Controls(f);
  const int k = KindOf(p.Inputs, fam.code);
  if (k < 0 || k >= fam.kinds) return;  // options, frames and boxes stay as they are
  for (int i = 0; i < fam.kinds; ++i) {
    Control& option = *c.kinds[static_cast<std::size_t>(i)];
    option.SetValueSilently(i == k);
    option.tabStop = i == k;
  }
  const int firstLeft = fam.kindLeft, firstTop = fam.kindTop;
  for (int i = 0; i < fam.kinds; ++i) {
    Control& kf = *c.kindFrames[static_cast<std::size_t>(i)];
    const bool shown = i == k;
    kf.SetVisible(shown);
    kf.borderStyle = 0;
    if (shown) kf.Move(firstLeft, firstTop);
    for (Control* box : c.kindBoxes[static_cast<std::size_t>(i)]) box->tabStop = shown;
  }
  const std::vector<DimensionBox>& rows =
      spec.inputs[FirstKindSet(fam.code) + static_cast<std::size_t>(k)].boxes;
  const std::vector<Control*>& boxes = c.kindBoxes[static_cast<std::size_t>(k)];
  for (std::size_t i = 0; i < rows.size(); ++i)
    boxes[i]->SetText(unitbas::DimensionText(p, rows[i].field(p.Inputs), unitbas::Basis::DimensionUnit, false));
}

}  // namespace

const WindowSpec& WindowOf(int code) {
  static const WindowSpec s91 = Spec91();
  static const WindowSpec s92 = Spec92();
  static const WindowSpec s93 = Spec93();
  switch (code) {
    case 91: return s91;
    case 92: return s92;
    default: return s93;
  }
}

void CreateWindow(shell::Program& p, int code) {
  const WindowSpec& spec = WindowOf(code);
  profilewindow::Declare(p, spec);
  Decorate(p, FamilyOf(code), spec);
  if (code == 91) {
    // The rolled window fills its size list once it has sized itself, before it recalculates.
    Form& f = p.forms[spec.name];
    auto load = f.onLoad;
    f.onLoad = [&p, &f, &spec, load] {
      profileframe::SizeOnLoad(p, f, spec.heightFactor);
      profilewindow::Layout(spec, f);
      LayoutInputFrames(f);
      FillSizeList(p);
      velmorabas::Recalculate(p);
    };
    (void)load;
  }
}

void ShowInput(shell::Program& p, int code) {
  const Family& fam = FamilyOf(code);
  const WindowSpec& spec = WindowOf(code);
  Form& f = profilewindow::Window(p, spec);
  const FamilyControls& c = Controls(f);
  c.project->SetText(spec.project(p.Inputs));
  c.identification->SetText(spec.identification(p.Inputs));
  if (code == 91) {
    const shell::p91Input& in = p.Inputs.p91;
    const float fac = p.Units.SecDimFactor;
    const std::string& suffix = p.Units.SecDimSuffix;
    c.height->SetText(unitbas::DimensionText(p, fac * p.ChosenSize.h, unitbas::Basis::DimensionUnit, false) + suffix);
    c.width->SetText(unitbas::DimensionText(p, p.ChosenSize.b * fac, unitbas::Basis::DimensionUnit, false) + suffix);
    if (in.Series >= 0 && in.Series <= 2) {
      // A document brought another series: its list first.
      if (!c.series[static_cast<std::size_t>(in.Series)]->value()) FillSizeList(p);
      const int index = in.Series == 0 ? in.SizeIndexHEA : in.Series == 1 ? in.SizeIndexHEB : in.SizeIndexIPE;
      Control& list = *c.list;
      if (sizetable::PositionOf(list, index) != list.listIndex()) sizetable::SelectRowIfListed(list, index);
    }
  } else {
    const std::vector<DimensionBox>& rows = spec.inputs.front().boxes;
    for (std::size_t i = 0; i < rows.size(); ++i)
      c.baseBoxes[i]->SetText(unitbas::DimensionText(p, rows[i].field(p.Inputs), unitbas::Basis::DimensionUnit, false));
  }
  ShowKind(p, fam, f);
}

namespace {

// The output rows and captions of the stored kind: the box of kind 3 shows Wey and the
// warping constant, no distances and no Wey2; every other kind (one the window does not
// have too) the distances and Wey1, Wey2. True for the box.
bool ShowKindRows(shell::Program& p, const Family& fam, const FamilyControls& c) {
  const bool box = fam.warping && KindOf(p.Inputs, fam.code) == 3;
  if (fam.warping) {
    for (Control* label : c.hiddenByBox) label->SetVisible(!box);
    for (Control* label : c.shownByBox) label->SetVisible(box);
    c.firstModulusCaption->SetText(box ? "Wey =  " : "Wey1 = ");
  }
  return box;
}

}  // namespace

void ShowOutput(shell::Program& p, int code) {
  const Family& fam = FamilyOf(code);
  const WindowSpec& spec = WindowOf(code);
  const FamilyControls& c = Controls(profilewindow::Window(p, spec));
  const bool box = ShowKindRows(p, fam, c);
  using When = FamilyControls::When;
  for (const FamilyControls::Value& v : c.values) {
    if (box && v.when == When::NotBox) continue;  // hidden, they keep their texts
    if (!box && v.when == When::BoxOnly) continue;
    v.label->SetText(profileframe::OutputText(p, v.cell->value, fam.basis));
  }
}

void ShowUnitLabels(shell::Program& p, int code) {
  for (Control* c : Controls(profilewindow::Window(p, WindowOf(code))).units)
    c->SetText(p.Units.SecDimSuffix);
}

void BlankOutput(shell::Program& p, int code) {
  const WindowSpec& spec = WindowOf(code);
  Form* f = profileframe::LoadedWindow(p, spec.code, spec.name);
  if (!f) return;
  // The rows and captions are those of the stored kind, as a computed section of it shows
  // them, whichever kind was shown before; every value is blank, the rolled window's H and B
  // of a size that did not compute too (the list keeps the user's choice).
  const FamilyControls& c = Controls(*f);
  ShowKindRows(p, FamilyOf(code), c);
  profilewindow::BlankOutput(p, spec);
  if (c.height) c.height->SetText("");
  if (c.width) c.width->SetText("");
}

void FillSizeList(shell::Program& p) {
  const FamilyControls& c = Controls(profileframe::DeclaredWindow(p, 91, WindowOf(91).name));
  const shell::p91Input& in = p.Inputs.p91;
  if (in.Series < 0 || in.Series > 2) return;  // the list and the buttons stay
  for (int k = 0; k < 3; ++k) c.series[static_cast<std::size_t>(k)]->SetValueSilently(k == in.Series);
  auto number = [&p](const auto& row) { return sizetable::Number(p, row[1]); };
  sizetable::Listing entries;
  int16_t index = 0;
  switch (in.Series) {
    case 0: entries = sizetable::Entries(p.Tables.HEA, 24, "HEA", number); index = in.SizeIndexHEA; break;
    case 1: entries = sizetable::Entries(p.Tables.HEB, 24, "HEB", number); index = in.SizeIndexHEB; break;
    default:
      p04bas::LoadTable(p);  // the IPE table is read again each time its list is filled
      entries = sizetable::Entries(p.Tables.IPE, 18, "IPE", number);
      index = in.SizeIndexIPE;
      break;
  }
  Control& list = *c.list;
  sizetable::FillList(p, list, entries);
  sizetable::SelectRowIfListed(list, index);  // the entry of the stored row
}

}  // namespace reinforced
