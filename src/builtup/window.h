// The window kit of the built-up sections from rectangles and strips (p71, p72): an input
// frame with the project and identification boxes, the count options ns(1..16) and a grid of
// 16 rows of dimension boxes with the Enter and arrow-key cycles and the limits; the figure
// frame with the figure box as an input device (the cursor label, a left click places a
// characteristic point, a right drag moves one) and the two cursor buttons; the output frame
// with the results and the characteristic points. The two windows differ in their columns,
// limits, notes and output rows only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "builtup/section.h"
#include "platform/form.h"
#include "shell/block.h"
#include "shell/profileframe.h"
#include "shell/program.h"

namespace builtupwindow {

// A typed value of row i of the grid, in the current section-dimension unit.
using Getter = double (*)(const shell::InputBlocks&, int row);
using Setter = void (*)(shell::InputBlocks&, int row, float value);

enum class Limit {
  None,
  Text,   // the box's text is converted strictly and compared with 0.1
  Value,  // the parsed value is compared with 0.1
};

struct Column {
  const char* box;       // "ib": the boxes ib(1) .. ib(16)
  const char* head;      // "bmm": the column head
  const char* headText;  // "b(": the head before the unit suffix
  int left;
  int width;
  Getter get;
  Setter set;
  Limit limit;
  const char* message;   // " b >= 0.1 "
  const void* (*cell)(const shell::InputBlocks&, int row);  // where row i's value is held
};

struct Spec {
  const char* name;       // "p71"
  int16_t code;           // 71
  const char* caption;    // "Built up - type 1"
  std::vector<Column> columns;
  int16_t& (*count)(shell::InputBlocks&);
  builtup::Points (*points)(shell::Program&);
  std::string& (*project)(shell::InputBlocks&);
  std::string& (*identification)(shell::InputBlocks&);
  const char* noteName;   // "Label10"
  const char* note;
  void (*toCentroid)(shell::Program&);
  void (*toCorner)(shell::Program&);
  void (*removePoints)(shell::Program&);
  bool plastic;           // the plastic rows eypl/ezpl and Wpy/Wpz, centroid as eyel/ezel
  int hideCursorLeft;     // the designed left of hidecursor
};

inline constexpr const char* kFigureHint =
    " Use left and right mouse button to place/move characteristic points ";
inline constexpr const char* kResultsNote =
    "Note 1: Weyt/Weyb = top/bottom of profile and Wezl/Wezr = left/right of profile";

// ---- Pieces of the kit that the polygon window shares ------------------------------------

platform::Control& AddLabel(platform::Form& f, const std::string& name, const std::string& parent,
                            const std::string& caption, int left, int top, int width,
                            int height = 255, int index = -1);
platform::Control& AddButton(platform::Form& f, const std::string& name, const std::string& parent,
                             const std::string& caption, int left, int top, int width, int height);
platform::Control& AddBox(platform::Form& f, const std::string& name, const std::string& parent,
                          int left, int top, int width, int index = -1);

// The output frame fr3: the results in rows under their group captions, the note under them,
// and the characteristic points' frame cp with its boxes and Command3.
struct Output {
  bool plastic = false;     // the plastic axes and moduli
  bool shearAreas = true;   // Ay and Az beside Ax
  const char* note = kResultsNote;
};
void DeclareOutputFrame(platform::Form& f, const Output& o);
// What the results display writes, found by name once the window is declared: the output
// frame's value labels with what each shows, alfa, Ix, the figure frame, the point table's
// heads, boxes and moduli, and the figure box's cursor label.
struct ResultControls {
  struct Value {
    platform::Control* label;
    profileframe::OutputValue shows;
  };
  std::vector<Value> values;  // row by row, as declared
  platform::Control* alfa = nullptr;
  platform::Control* ix = nullptr;
  platform::Control* figureFrame = nullptr;
  platform::Control *headY = nullptr, *headZ = nullptr, *headWy = nullptr, *headWz = nullptr;
  struct Point {
    platform::Control *y, *z, *wey, *wez;
  };
  std::vector<Point> points;  // CP1 to CP3
  platform::Control* cursorLabel = nullptr;
};
ResultControls FindResultControls(platform::Form& f, const Output& o);
// The results in the current units, alfa and Ix followed by torsionNote.
void ShowResults(shell::Program& p, const ResultControls& c, const char* torsionNote);
// The unit captions of the figure frame and the point table (shown whether or not the section
// computes).
void ShowResultUnits(shell::Program& p, const ResultControls& c);
// The characteristic points' coordinates, which the user gave: point j (1 to 3) at (y(j), z(j)).
void ShowPointCoordinates(shell::Program& p, const ResultControls& c,
                          const std::function<std::pair<double, double>(int j)>& at);
void BlankResults(const ResultControls& c);
// A point modulus without its unit (the point table's heads carry it).
std::string ModulusText(const shell::Program& p, double v);

// Focus and entry (Enter, the focus colours and the edit mark are the profile frame's): the
// focus to a control by key; the number entry of a box (false when it rejects the text);
// leaving a box turns it white, and after a message sends the focus back keeping its edited
// mark.
void MoveFocus(platform::Form& f, const std::string& key);
bool Parse(shell::Program& p, const platform::Control& box, float& v);
void Left(platform::Form& f, platform::Control& box, bool refocus, bool& edited);

// The pointer at (x, y) of the figure box's own scale into Figure.CursorY and CursorZ, through
// the inverse of the box's mapping; the cursor label beside the pointer, inside the box.
void TrackPointer(shell::Program& p, const platform::Control& box, float x, float y);
void PlaceCursorLabel(const platform::Control& box, platform::Control& label, float x, float y);

// The frames of a built-up window from its own size, on Resize (the figure box centred in the
// figure frame; the sizable polygon window then sizes it in the frame) and on Activate (the
// figure box left where it is).
void ResizeLayout(platform::Form& f);
// The first load: the figure box 4800 twips square, the window 2.8 x 2.4 times it, centred on
// the main window inside the screen's work area (also the smallest size of the sizable 73
// window), then the Resize layout.
void LoadLayout(shell::Program& p, platform::Form& f);
void ActivateLayout(platform::Form& f);

// The cursor label's text for the model point (y, z): its coordinates and the moduli a point
// there would get (distances from the section's centroid); without values (a refused
// section's) the moduli's lines stay empty.
std::string CursorText(const shell::Program& p, float y, double z, bool withValues = true);

void Declare(shell::Program& p, const Spec& spec);
// The window, loaded when it is not (the show procedures write into it whether or not it is
// shown).
platform::Form& Window(shell::Program& p, const Spec& spec);

// The texts, the count option, every row's boxes (rows beyond the count hidden).
void ShowInput(shell::Program& p, const Spec& spec);
void ShowUnitLabels(shell::Program& p, const Spec& spec);
// The results in the current units, the unit captions of the figure frame and the point
// table, and the points with their moduli (computed here for all three points).
void ShowOutput(shell::Program& p, const Spec& spec);
void BlankOutput(shell::Program& p, const Spec& spec);

// The limits of the grid's columns on the values of `in` (every row of the grid), in the current
// dimension unit, for the type's row (shell::TypeRow::limits); the window's declaration lives for the whole run.
std::function<void(const shell::Program&, shell::InputBlocks&, shell::FieldLimits&)> LimitsOf(
    const Spec& spec);

// The cursor label's text for the model point (y, z) of the window's type.
std::string CursorText(shell::Program& p, const Spec& spec, float y, double z);

}  // namespace builtupwindow

namespace builtupwindow {

// A grid column over the row array `Member` of the input block `Block` (&shell::InputBlocks::p71,
// &shell::p71Input::b): the boxes show the stored row and store the typed value into it.
template <auto Block, auto Member>
Column GridColumn(const char* box, const char* head, const char* headText, int left, int width,
                  Limit limit = Limit::None, const char* message = "") {
  return {box,
          head,
          headText,
          left,
          width,
          [](const shell::InputBlocks& in, int i) -> double {
            return ((in.*Block).*Member)[static_cast<std::size_t>(i)];
          },
          [](shell::InputBlocks& in, int i, float v) { ((in.*Block).*Member)[static_cast<std::size_t>(i)] = v; },
          limit,
          message,
          [](const shell::InputBlocks& in, int i) -> const void* {
            return &((in.*Block).*Member)[static_cast<std::size_t>(i)];
          }};
}

}  // namespace builtupwindow
