// The profile-window kit: a profile window of the general profiles (input frame with the
// project, identification and dimension boxes, figure frame, output frame) declared from a
// table of its controls, with the family's behaviour wired once: load, resize and activation
// layout, focus colours, the Enter cycle, the limit checks with their messages, number entry
// with "Input string mismatch ", storing into the type's input block, the recalculation, and
// the figure click that toggles the figure mode. Windows with two variants (the box profile)
// declare one input set and one output frame per variant.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/block.h"
#include "shell/profileframe.h"
#include "shell/program.h"
#include "shell/unitbas.h"

namespace profilewindow {

using DimensionRef = float& (*)(shell::InputBlocks&);
using TextRef = profileframe::TextField;

// One dimension row: caption label, text box and unit label.
struct DimensionBox {
  const char* caption;  // "h ="
  const char* box;      // "isth"
  int unit;             // element of the unit-label array mm; below 0: the label unitName
  DimensionRef field;   // where the typed value is stored, in the current dimension unit
  // The lower limit, its message and the value stored after the message are given in
  // millimetres; the window applies them in the current section-dimension unit
  // (profileframe::LimitInUnit), so a new family declares them as in millimetres only.
  double limit;         // a value below it (strictly) brings the message
  const char* message;  // shown exactly, blanks included; its number follows the unit
  float reset;          // the value stored after the message
  const char* next;     // the box the Enter key moves to
  int top;              // design top of the row in its container, twips
  const char* unitName = "mm";  // a unit label of its own (unit below 0): "mm", "mm1" ...
  // A second lower limit, another stored dimension, checked once the value has passed its own
  // limit: a value below it brings atLeastMessage and is replaced by that dimension.
  DimensionRef atLeast = nullptr;
  const char* atLeastMessage = nullptr;
  // The caption's name where the window's design names it ("i1"); else "lbl_" and the box's.
  const char* captionName = nullptr;
};

// The dimension rows of the window, or of one variant in a frame of its own.
struct InputSet {
  const char* frame = nullptr;         // nullptr: the rows stand in the input panel itself
  const char* frameCaption = "";
  int left = 0, top = 0, width = 0, height = 0;  // the frame in the panel, twips
  int captionLeft = 135, boxLeft = 600, unitLeft = 1560;
  std::vector<DimensionBox> boxes{};
  std::vector<const char*> tabOrder{};   // the Tab key's order of the boxes; empty: top to bottom
  // The frame is shown without a border (its caption never shows): a borderless container
  // in place of a frame.
  bool borderless = false;
};

struct OutputCell {
  const char* caption;  // "Ax ="
  const char* label;    // "osta"
  profileframe::OutputValue value = profileframe::kOwn;  // what the label shows
  int captionWidth = 0;  // 0: the usual caption cell; wider for a caption naming two values
  // The caption's name where the window's design names it ("owey1"); else "lbl_" and the
  // value label's.
  const char* captionName = nullptr;
};
// The caption cell of an output row naming both axes' values at once ("Wpy = Wpz =").
inline constexpr int kPairCaption = 1050;
struct OutputRow {
  const char* group;    // "Area:", or nullptr
  std::vector<OutputCell> cells;
  // The group caption's name where the window's design names it ("dist"); else "lbl_", the
  // frame's name and the row's number.
  const char* groupName = nullptr;
};
struct OutputFrame {
  const char* name;     // "fr3"
  const char* caption;  // "Output "
  std::vector<OutputRow> rows;
};

struct OptionButton {
  const char* name;
  const char* caption;
  int left, top, width;
  void (*onClick)(shell::Program&);
};

struct WindowSpec {
  const char* name;       // "p31"
  int16_t code;           // 31
  const char* caption;    // "I-profile"
  double heightFactor;    // window height over the figure box's height on load
  TextRef project;
  TextRef identification;
  std::vector<InputSet> inputs;
  std::vector<OptionButton> options;
  std::vector<OutputFrame> outputs;
  // The box Enter in iident moves to; nullptr: the first box of the first set.
  const char* (*firstBox)(const shell::Program&) = nullptr;
  // A size list "cbo" in the input panel (none while its width is 0): filled each time the
  // window loads, before its first recalculation; a pick stores its entry's table row and
  // recalculates; Enter in it moves the focus to the project box.
  struct SizeList {
    int left = 0, top = 0, width = 0;
    void (*fill)(shell::Program&) = nullptr;
    void (*pick)(shell::Program&, int16_t row) = nullptr;
  };
  SizeList list{};
  // Adds the window's own controls and handlers after the family's.
  void (*decorate)(shell::Program&, platform::Form&) = nullptr;
  // The figure box's design size in twips, which sizes the window on load.
  int figureWidth = 3240;
  int figureHeight = 3165;
  bool sizable = false;  // a sizable border with the minimise and maximise buttons
  // Fixed captions of the input panel (group names beside the rows): name, caption, left, top,
  // width, in twips.
  struct PanelLabel {
    const char* name;
    const char* caption;
    int left, top, width;
  };
  std::vector<PanelLabel> panelLabels{};
};

// Declares the window in p.forms and wires its events.
void Declare(shell::Program& p, const WindowSpec& spec);

// The window, loaded (which recalculates inside) when it is not: the show procedures write
// into it whether or not it is shown.
platform::Form& Window(shell::Program& p, const WindowSpec& spec);

// Writes the project and identification boxes and the boxes of input set `set`, each stored
// dimension in the dimension pattern without a suffix.
void ShowInputSet(shell::Program& p, const WindowSpec& spec, int set);

// Shows input set k and output frame k (at the place of the first ones), hides the others and
// selects option button k (a selection that changes raises its Click, as the window system
// does).
void SelectVariant(shell::Program& p, const WindowSpec& spec, int k);

// Every element of the unit-label array mm gets the section-dimension suffix.
void ShowUnitLabels(shell::Program& p, const WindowSpec& spec);

// Writes every value label of output frame `frame` that shows a declared result (the labels a
// type writes itself are left to it).
// The results are held in the current dimension unit, or in millimetres (the types that take
// a row of a size table).
void ShowOutput(shell::Program& p, const WindowSpec& spec, int frame = 0,
                unitbas::Basis basis = unitbas::Basis::DimensionUnit);

// The window's size list (a window declared with one).
platform::Control& SizeList(shell::Program& p, const WindowSpec& spec);

// Controls of the window's own (added by a type's or a family's decoration) that its show
// steps write: found by name once, when the window is decorated, and kept with the window.
void KeepOwnControls(platform::Form& f, std::any controls);
const std::any& OwnControlsOf(const platform::Form& f);
template <class T>
const T& OwnControls(const platform::Form& f) {
  if (const T* c = std::any_cast<T>(&OwnControlsOf(f))) return *c;
  throw std::logic_error("window " + f.name() + " keeps no such controls of its own");
}

// Blanks every value label of the output frames (after a failed recalculation), when the
// window is loaded.
void BlankOutput(shell::Program& p, const WindowSpec& spec);

// The frames' layout for the window's current size (the Resize steps).
void Layout(const WindowSpec& spec, platform::Form& f);

// The lower limits of the window's dimension boxes (every input set) on the values of `in`, in
// the current dimension unit: what a typed entry refuses. The companion of the type's row
// (shell::TypeRow::limits); the window's declaration lives for the whole run.
std::function<void(const shell::Program&, shell::InputBlocks&, shell::FieldLimits&)> LimitsOf(
    const WindowSpec& spec);

}  // namespace profilewindow
