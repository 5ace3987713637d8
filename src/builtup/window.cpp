/*
 * Builds and runs the window of a built-up section from a Spec, whose columns and function
 * pointers say what differs between the windows. Declare creates the controls by name, sets the
 * tab order, keeps pointers to the controls it shows in f.kit and only then wires the events. An
 * event stores the typed or clicked value in the input block or the points and calls
 * velmorabas::Recalculate. The Show functions carry values the other way, from p.Inputs, p.Results
 * and p.Units to the controls. The handlers hold references to the program, the Spec and the form,
 * so all three must outlive the wiring.
 */
#include "builtup/window.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "figure/builtupframe.h"
#include "platform/checked.h"
#include "platform/formkit.h"
#include "platform/numtext.h"
#include "shell/numberentry.h"
#include "shell/placement.h"
#include "shell/profileframe.h"
#include "shell/recalc.h"
#include "shell/unitbas.h"

namespace builtupwindow {
namespace {

using platform::Control;
using platform::ControlKind;
using platform::Form;
using profileframe::kFocusColour;
using profileframe::kFrameCaptionColour;
using profileframe::kLeftColour;

// Rows count from 1, and the row number serves both as the control index and, in GridColumn, as
// the index into the stored array, so such an array needs an element 16.
constexpr int kRows = 16;
constexpr int kPoints = 3;
constexpr double kColumnLimit = 0.1;  // the lower limit of a column that has one, millimetres
constexpr int kFigureSide = 4800;      // the figure box on load, twips
constexpr int kGridTop = 1440;         // the first grid row in the panel
// Less than the 285 twips of a box, so neighbouring rows overlap by 15. The last row starts at
// 1440 + 15 * 270 = 5490 and ends at 5775, just above the note at 5820; a larger step would run
// into it.
constexpr int kGridStep = 270;
constexpr uint32_t kHeadColour = platform::RGB(192, 192, 192);
constexpr uint32_t kCursorLabelColour = platform::RGB(255, 255, 192);
constexpr int kCursorLabelWidth = 1815, kCursorLabelHeight = 855;

using platform::Twips;
// The index must not be negative: the cast would turn it into a huge unsigned value, and the
// element access that follows has no range check.
std::size_t At(int i) { return static_cast<std::size_t>(i); }

// The number of rows in use, within the grid whatever the block holds.
int Rows(shell::Program& p, const Spec& spec) { return std::clamp<int>(spec.count(p.Inputs), 1, kRows); }

}  // namespace

Control& AddLabel(Form& f, const std::string& name, const std::string& parent,
                  const std::string& caption, int left, int top, int width, int height,
                  int index) {
  Control& c = f.Add(ControlKind::Label, name, index);
  c.parent = parent;
  c.SetText(caption);
  c.Move(left, top, width, height);
  return c;
}

Control& AddButton(Form& f, const std::string& name, const std::string& parent,
                   const std::string& caption, int left, int top, int width, int height) {
  Control& c = f.Add(ControlKind::CommandButton, name);
  c.parent = parent;
  c.SetText(caption);
  c.Move(left, top, width, height);
  return c;
}

// The height is fixed at 285, which the grid step and the drop of the labels beside the boxes have
// to suit. The reference lets the caller set a text or style on the new box.
Control& AddBox(Form& f, const std::string& name, const std::string& parent, int left, int top,
                int width, int index) {
  Control& c = f.Add(ControlKind::TextBox, name, index);
  c.parent = parent;
  c.Move(left, top, width, 285);
  return c;
}

namespace {

// ---- The output frame ------------------------------------------------------------------------

// One value label of the output frame with what it shows (profileframe::kOwn: written by
// ShowOutput itself).
struct Cell {
  const char* caption;
  const char* label;
  profileframe::OutputValue value = profileframe::kOwn;
};
struct Row {
  const char* group;  // nullptr: the first row, wide cells without a group caption
  std::vector<Cell> cells;
};

// The one list of output rows, read both by DeclareOutputFrame to create the labels and by
// FindResultControls to look them up. Both must get the same plastic and shearAreas settings, or
// the lookup asks for labels that were not declared. The number given to Property is the power of
// length of the quantity: 1 for a radius, 2 for an area, 3 for a modulus, 4 for a moment of
// inertia.
std::vector<Row> OutputRows(const Output& o) {
  using profileframe::Distance;
  using profileframe::Property;
  using R = shell::Results;
  std::vector<Row> rows;
  rows.push_back({nullptr,
                  {{"Material:", "omat", profileframe::kMaterial},
                   {"Weight:", "ostg", profileframe::kWeight},
                   {"S =", "ostf", profileframe::kPerimeter}}});
  const bool p = o.plastic;
  // Only the captions change with the plastic setting; the labels keep the names ostey and ostez,
  // so lookups do not depend on it.
  rows.push_back({"Distance to CoG:",
                  {{p ? "eyel =" : "ey =", "ostey", Distance(&R::eyel)},
                   {p ? "ezel =" : "ez =", "ostez", Distance(&R::ezel)},
                   {"alfa =", "ostalfa"}}});
  if (p)
    rows.push_back({"", {{"eypl =", "osteypl", Distance(&R::eypl)}, {"ezpl =", "ostezpl", Distance(&R::ezpl)}}});
  if (o.shearAreas)
    rows.push_back({"Area:",
                    {{"Ax =", "osta", Property(&R::Ax, 2)},
                     {"Ay =", "ostay", Property(&R::Ay, 2)},
                     {"Az =", "ostaz", Property(&R::Az, 2)}}});
  else
    rows.push_back({"Area:", {{"Ax =", "osta", Property(&R::Ax, 2)}}});
  rows.push_back({"Moment of Inertia:",
                  {{"Iy =", "ostiy", Property(&R::Iy, 4)},
                   {"Iz =", "ostiz", Property(&R::Iz, 4)},
                   {"Iyz =", "ostiyz", Property(&R::Iyz, 4)}}});
  rows.push_back({"", {{"I1 =", "osti1", Property(&R::I1, 4)}, {"I2 =", "osti2", Property(&R::I2, 4)}}});
  rows.push_back({"Radius of gyration:",
                  {{"iy =", "ostsqriy", Property(&R::iy, 1)}, {"iz =", "ostsqriz", Property(&R::iz, 1)}}});
  rows.push_back({"Section Modulus: ",
                  {{"Weyt =", "ostwey1", Property(&R::Wey1, 3)}, {"Wezl =", "ostwez1", Property(&R::Wez1, 3)}}});
  rows.push_back({"", {{"Weyb =", "ostwey2", Property(&R::Wey2, 3)}, {"Wezr =", "ostwez2", Property(&R::Wez2, 3)}}});
  if (p)
    rows.push_back({"", {{"Wpy =", "ostwpy1", Property(&R::Wpy, 3)}, {"Wpz =", "ostwpz1", Property(&R::Wpz, 3)}}});
  // The torsion constant carries its note: written by ShowOutput.
  rows.push_back({"St Venant Tors Const:", {{"Ix =", "ostix"}}});
  return rows;
}

}  // namespace

// Creates the controls only. The clicks and the box events are attached elsewhere, for the grid
// windows in Declare and WireGrid, and the values come later through ShowResults.
void DeclareOutputFrame(Form& f, const Output& o) {
  Control& fr3 = f.Add(ControlKind::Frame, "fr3");
  fr3.SetText("Output");
  fr3.SetForeColour(kFrameCaptionColour);
  const std::vector<Row> rows = OutputRows(o);
  const int step = 250;
  // Running top of the next row. The first row stands at 240, its rule at 505 and the second row
  // at 550; from there each row adds 250. With the plastic rows there are eleven rows, the last at
  // 2800, and the note follows at 3050.
  int top = 240;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const Row& row = rows[r];
    const bool first = row.group == nullptr;
    // The row number makes the name unique, since a group caption may occur more than once.
    if (!first) AddLabel(f, "lbl_fr3_" + std::to_string(r), "fr3", row.group, 120, top, 1900);
    for (std::size_t c = 0; c < row.cells.size(); ++c) {
      // The first row: material, weight and the perimeter area with its note, each as wide as
      // its text needs; the others in columns of 2180 twips from 2050.
      static const int firstLefts[] = {120, 3000, 5300}, firstCaptions[] = {800, 700, 400},
                       firstWidths[] = {2000, 1500, 2900};
      // The columns start at 2050, 4230 and 6410. A third cell ends at 6410 + 600 + 1530 = 8540,
      // which stays clear of the point table at 8640. A row with a single cell gets 8500 - 2050 -
      // 600 = 5850 for its value. The first row's arrays hold three entries, so it cannot take a
      // fourth cell without longer arrays.
      const int left = first ? firstLefts[c] : 2050 + static_cast<int>(c) * 2180;
      const int captionWidth = first ? firstCaptions[c] : 600;
      // The torsion constant's text carries its note: its label runs to the point table.
      const int width = first ? firstWidths[c]
                              : row.cells.size() == 1 ? 8500 - left - captionWidth : 1530;
      AddLabel(f, std::string("lbl_") + row.cells[c].label, "fr3", row.cells[c].caption, left, top, captionWidth);
      // The value label carries the cell's own name because FindResultControls looks it up by that
      // name; the caption beside it has the prefix lbl_ to keep the two apart.
      profileframe::NumberText(AddLabel(f, row.cells[c].label, "fr3", "", left + captionWidth, top, width));
    }
    top += step;
    if (first) {
      Control& line = f.Add(ControlKind::Line, "fr3_line");
      line.parent = "fr3";
      line.x1 = 60;
      line.y1 = top + 15;
      line.x2 = 8500;
      line.y2 = top + 15;
      top += 60;
    }
  }
  AddLabel(f, "Label9", "fr3", o.note, 120, top, 8400);

  // The characteristic points at the right of the results.
  Control& cp = f.Add(ControlKind::Frame, "cp");
  cp.parent = "fr3";
  cp.SetText("Characteristic points");
  cp.Move(8640, 780, 4275, 2295);
  AddLabel(f, "Label12", "cp", "Point", 180, 300, 450);
  AddLabel(f, "y", "cp", "", 660, 300, 780);
  AddLabel(f, "z", "cp", "", 1440, 300, 780);
  AddLabel(f, "wy", "cp", "", 2220, 300, 1080);
  AddLabel(f, "wz", "cp", "", 3300, 300, 960);
  const char* names[kPoints] = {"Label13", "Label27", "Label18"};
  const int tops[kPoints] = {600, 1020, 1440};
  // Points count from 1 in the control index and in the point arrays, while the local name and top
  // tables count from 0, hence j - 1.
  for (int j = 1; j <= kPoints; ++j) {
    const int t = tops[j - 1];
    const int line = t + profileframe::kBesideBoxDrop;  // on the line of the boxes' text
    AddLabel(f, names[j - 1], "cp", "CP" + std::to_string(j), 180, line, 450);
    AddBox(f, "icpy", "cp", 660, t, 615, j);
    AddBox(f, "icpz", "cp", 1440, t, 615, j);
    profileframe::NumberText(AddLabel(f, "ocpwy", "cp", "", 2220, line, 1060, 255, j));
    profileframe::NumberText(AddLabel(f, "ocpwz", "cp", "", 3300, line, 940, 255, j));
  }
  AddButton(f, "Command3", "cp", "Remove characteristic points", 720, 1860, 2835, 315);
}

namespace {

// The two settings are static so that the returned reference stays valid. Declare and
// FindKitControls both go through here, which keeps the declared rows and the looked-up rows the
// same.
const Output& OutputOf(const Spec& spec) {
  static const Output plastic{true, true, kResultsNote};
  static const Output elastic{false, true, kResultsNote};
  return spec.plastic ? plastic : elastic;
}

}  // namespace

// ---- Focus, Enter and the arrow keys -----------------------------------------------------------

void MoveFocus(Form& f, const std::string& key) {
  // A key that names no control leaves the focus where it is.
  if (Control* c = f.Find(key)) f.SetFocus(*c);
}

// On a rejected text v keeps its former value, so the caller must test the result before storing
// v.
bool Parse(shell::Program& p, const Control& box, float& v) {
  const std::optional<float> typed = profileframe::ReadTypedNumber(p, box.text());
  if (typed) v = *typed;
  return typed.has_value();
}

// Both leave handlers end here whatever became of the text, so the box loses its focus colour even
// when nothing was edited.
void Left(Form& f, Control& box, bool refocus, bool& edited) {
  box.SetBackColour(kLeftColour);
  if (refocus) profileframe::Refocus(f, box, edited);
}

namespace {

// Gives the key of an indexed control, for example ib(3) for column 0 with the box name ib and row
// 3. Columns count from 0, rows from 1.
std::string GridKey(const Spec& spec, int column, int row) {
  return std::string(spec.columns[At(column)].box) + "(" + std::to_string(row) + ")";
}

// The arrow cycle of the grid: up and down within the rows in use, left and right within the
// row, both wrapping.
void OnArrow(shell::Program& p, const Spec& spec, Form& f, int column, int row, int16_t& code) {
  const int rows = Rows(p, spec), cols = static_cast<int>(spec.columns.size());
  // The row was fixed when the box was wired, while the count can change later, so it is brought
  // into the rows in use before it is moved.
  row = std::clamp(row, 1, rows);
  switch (code) {
    // Adding cols before the subtraction keeps the left operand from going negative, for which %
    // would give a negative column: with 3 columns, column 0 goes to (0 + 3 - 1) % 3 = 2.
    case 37: column = (column + cols - 1) % cols; break;
    case 39: column = (column + 1) % cols; break;
    case 38: row = row == 1 ? rows : row - 1; break;
    case 40: row = row == rows ? 1 : row + 1; break;
    default: return;
  }
  // The cleared code marks the key as used. Keys other than the four arrows have returned above
  // and keep their code.
  code = 0;
  MoveFocus(f, GridKey(spec, column, row));
}

// Leaving a grid box after an edit. A text the number entry rejects, or (for a box whose limit
// is tested on its text) one the system's strict conversion rejects, brings
// "Input string mismatch ", changes nothing and sends the focus back. A value below the limit
// brings the column's message and 0.1. Then the recalculation.
void LeaveGridBox(shell::Program& p, const Spec& spec, Form& f, Control& box, int column, int row,
                  bool& edited) {
  bool refocus = false;
  if (edited) {
    // Cleared first so that an accepted value is not handled again on the next leave; the
    // rejection branch below sets it once more, so the corrected text will be read.
    edited = false;
    const Column& col = spec.columns[At(column)];
    float v = 0;
    bool read = Parse(p, box, v);
    // Kept apart from v: the strict conversion only decides acceptance and the limit test, while
    // the value stored is the one the number entry read.
    double tested = v;  // the value compared with the limit
    if (read && col.limit == Limit::Text) {
      auto strict = platform::ReadRegionalNumber(box.text(), p.platform.DecimalSeparator(),
                                                 p.platform.GroupSeparator());
      read = strict.has_value();
      if (read) tested = *strict;
    }
    if (!read) {
      p.platform.Warning("Input string mismatch ");
      edited = true;
      refocus = true;
    } else {
      // Stored before the limit test, so a value that passes needs nothing more and one below the
      // limit is overwritten by limit.reset.
      col.set(p.Inputs, row, v);
      // 0.1 mm in the current unit, the message naming it so.
      const profileframe::UnitLimit limit = profileframe::LimitInUnit(p, kColumnLimit, kColumnLimit, col.message);
      // The cast matters at the limit itself. As a double 0.1 is slightly smaller than 0.1 as a
      // float, so a typed 0.1 compared as a double with a float limit would be refused.
      if (col.limit != Limit::None && static_cast<float>(tested) < limit.value) {
        p.platform.Warning(limit.message);
        col.set(p.Inputs, row, limit.reset);
        // The text is made from the stored value, not from the typed one, so the box shows what
        // the calculation will use.
        box.SetText(unitbas::DimensionText(p, col.get(p.Inputs, row), unitbas::Basis::DimensionUnit, false));
        refocus = true;
      }
      // Runs after a limit message too, because the block then already holds the reset value. A
      // rejected text never gets here, as it changed nothing.
      velmorabas::Recalculate(p);
    }
  }
  Left(f, box, refocus, edited);
}

void LeavePointBox(shell::Program& p, const Spec& spec, Form& f, Control& box, int j, bool isZ,
                   bool& edited) {
  bool refocus = false;
  if (edited) {
    edited = false;
    float v = 0;
    if (!Parse(p, box, v)) {
      p.platform.Warning("Input string mismatch ");
      edited = true;
      refocus = true;
    } else {
      // Points is a view: it is returned by value, but its fields refer to the stored points. The
      // assignments below therefore change the stored data, and nothing has to be copied back
      // before the recalculation.
      builtup::Points pts = spec.points(p);
      if (isZ)
        pts.z[At(j)] = v;
      else
        pts.y[At(j)] = v;
      // Typing into a point beyond those in use raises the count to it. With one point in use, an
      // entry in CP3 makes the count 3, so CP2 counts as well with the coordinates it holds. The
      // count is not lowered here.
      if (builtup::UsedPoints(pts) < j) pts.count = static_cast<int16_t>(j);
      velmorabas::Recalculate(p);
    }
  }
  Left(f, box, refocus, edited);
}

// The handler owns a copy of next, since it runs long after the argument is gone.
void WireText(shell::Program& p, Form& f, const char* name, profileframe::TextField field,
              std::string next) {
  profileframe::WireTextBox(p, f, f[name], field,
                            [next](const shell::Program&) { return next; });
}

// All 16 rows are wired, including those hidden at the moment, because the count can grow without
// the window being declared again.
void WireGrid(shell::Program& p, const Spec& spec, Form& f) {
  const int cols = static_cast<int>(spec.columns.size());
  for (int i = 1; i <= kRows; ++i) {
    for (int c = 0; c < cols; ++c) {
      Control& box = f.At(spec.columns[At(c)].box, i);
      profileframe::WireNumberBox(box, true, [&p, &spec, &f, &box, c, i](bool& edited) {
        LeaveGridBox(p, spec, f, box, c, i, edited);
      });
      box.onKeyPress = [&p, &spec, &f, c, i, cols](int16_t& key) {
        std::string next;
        // Enter goes along the row, then to the first box of the next row, and from the last row
        // in use to the project name. Rows is asked at each key press, so a changed count counts
        // at once: with 2 columns and 4 rows, the second box of row 3 leads to row 4, that of row
        // 4 to iproj.
        if (c + 1 < cols)
          next = GridKey(spec, c + 1, i);
        else
          next = i >= Rows(p, spec) ? "iproj" : GridKey(spec, 0, i + 1);
        profileframe::EnterMovesTo(f, key, next);
      };
      box.onKeyDown = [&p, &spec, &f, c, i](int16_t& code, int16_t) { OnArrow(p, spec, f, c, i, code); };
    }
  }
  for (int j = 1; j <= kPoints; ++j) {
    for (bool isZ : {false, true}) {
      Control& box = f.At(isZ ? "icpz" : "icpy", j);
      profileframe::WireNumberBox(box, true, [&p, &spec, &f, &box, j, isZ](bool& edited) {
        LeavePointBox(p, spec, f, box, j, isZ, edited);
      });
      // The points form a closed ring: icpy(1), icpz(1), icpy(2) and so on to icpz(3), then back
      // to icpy(1). It does not depend on the number of points in use, so the target is fixed
      // here.
      std::string next = isZ ? "icpy(" + std::to_string(j == kPoints ? 1 : j + 1) + ")"
                             : "icpz(" + std::to_string(j) + ")";
      box.onKeyPress = [&f, next](int16_t& key) { profileframe::EnterMovesTo(f, key, next); };
    }
  }
}

// Must run after the last control is added. Every control first gets a number from 1000 in order
// of creation, then the entry boxes get low numbers in reading order, so they come before
// everything else. With two columns the entry boxes take 2 + 32 + 6 = 40 numbers, far below 1000.
void SetTabOrder(Form& f, const Spec& spec) {
  int index = 1000;
  for (auto& c : f.controls()) c->tabIndex = index++;
  int k = 0;
  f["iproj"].tabIndex = k++;
  f["iident"].tabIndex = k++;
  for (int i = 1; i <= kRows; ++i)
    for (const Column& c : spec.columns) f.At(c.box, i).tabIndex = k++;
  for (int j = 1; j <= kPoints; ++j) {
    f.At("icpy", j).tabIndex = k++;
    f.At("icpz", j).tabIndex = k++;
  }
}

}  // namespace

// ---- The figure as an input device ---------------------------------------------------------

void TrackPointer(shell::Program& p, const Control& box, float x, float y) {
  // The horizontal pointer position gives the model's y and the vertical one its z. The mapping is
  // built anew from p.Figure on each call, so it follows the figure last computed.
  const figure::BuiltUpMapping m = figure::ScreenMapping(p.Figure, box);
  p.Figure.CursorY = static_cast<float>(m.ModelY(x));
  p.Figure.CursorZ = m.ModelZ(y);
}

void PlaceCursorLabel(const Control& box, Control& label, float x, float y) {
  const figure::BuiltUpFrame& fr = figure::kScreenBuiltUpFrame;
  // A box without an area would make the scale factors zero, and the label size is divided by them
  // below.
  if (box.width() <= 0 || box.height() <= 0) return;
  // The pointer comes in the frame's units, picWidth by picHeight with y counted upwards, but Move
  // wants twips from the top. kx and ky are twips per frame unit; the label is placed in frame
  // units and converted at the end.
  const double kx = box.width() / fr.picWidth, ky = box.height() / fr.picHeight;
  const double lw = label.width() / kx, lh = label.height() / ky;
  double left = x - 0.5 * lw;
  // Centred on the pointer, then pushed back inside the box. With the box at 4800 and the label at
  // 1815 twips, lw is 0.378 of the width; a pointer at 0.95 would put the right edge at 1.139, so
  // left becomes 0.622.
  if (left < 0) left = 0;
  if (left + lw > fr.picWidth) left = fr.picWidth - lw;
  // The label hangs below the pointer, or sits above it near the bottom edge: never under it.
  double top = y - lh / 2;
  // With the label at 855 of 4800 twips, lh is 0.178 of the height. A pointer at 0.5 puts the
  // label from 0.411 down to 0.233. At 0.2 its lower edge would fall below zero, so top becomes
  // 0.396 and the lower edge 0.218, just above the pointer.
  if (top - lh < 0) top = y + 1.1 * lh;
  label.Move(Twips(left * kx), Twips((fr.picHeight - top) * ky));
}

namespace {

bool IsCurrent(const shell::Program& p, const Spec& spec) { return p.Document.CurrentType == spec.code; }

void OnPointerMove(shell::Program& p, const Spec& spec, Form& f, int16_t button, float x, float y) {
  Control& box = f["pic2"];
  Control& label = f["tooltipinfo"];
  // The figure record describes the section computed last: another window's pointer waits
  // until its window is active again.
  if (!IsCurrent(p, spec) || p.Document.RecalcFailed[At(spec.code)]) {
    label.SetVisible(false);
    return;
  }
  label.SetVisible(p.Figure.ShowCursorInfo == 1);
  // Comes before the text and the drag, which both read the CursorY and CursorZ set here. It also
  // runs while the label is hidden, so points can be dragged without it.
  TrackPointer(p, box, x, y);
  PlaceCursorLabel(box, label, x, y);
  label.SetText(CursorText(p, p.Figure.CursorY, p.Figure.CursorZ));
  if (button == platform::kRightButton) {
    const double d = 0.05 * p.Figure.Scale;
    // The handler runs for each pointer step, so the recalculation is left out when DragPoints
    // returns false.
    if (builtup::DragPoints(spec.points(p), p.Figure.CursorY, p.Figure.CursorZ, d))
      velmorabas::Recalculate(p);
  }
}

void OnPointerDown(shell::Program& p, const Spec& spec, Form& f, int16_t button, float x, float y) {
  if (button != platform::kLeftButton || !IsCurrent(p, spec) || p.Document.RecalcFailed[At(spec.code)])
    return;
  // The position is taken from this click itself rather than from the last move, so the point
  // lands where the button went down.
  TrackPointer(p, f["pic2"], x, y);
  builtup::PlacePoint(spec.points(p), p.Figure.CursorY, p.Figure.CursorZ);
  velmorabas::Recalculate(p);
}

}  // namespace

// ---- Layout ------------------------------------------------------------------------------

void ResizeLayout(Form& f) {
  const double W = f.width(), H = f.height();
  // The frames of this window from its own size (the input and figure frames 0.63 of its
  // height, the output frame 0.3 under them).
  const figure::WindowLayout l = figure::LayoutOf(f);
  const int frameHeight = Twips(0.63 * H);
  Control& fr1 = f["fr1"];
  fr1.Move(Twips(0.01 * W), 0, l.inputWidth, frameHeight);
  Control& pic1 = f["pic1"];
  // Uses the width fr1 has just been given, so the frame must be moved first.
  pic1.Move(pic1.left(), pic1.top(), Twips(0.95 * fr1.width()), pic1.height());
  f["fr2"].Move(Twips(0.47 * W), 0, l.geometryWidth, frameHeight);
  f["fr3"].Move(Twips(0.01 * W), frameHeight, Twips(0.97 * W), Twips(0.3 * H));
  profileframe::WidenTextBoxes(f);
  Control& pic2 = f["pic2"];
  // Half the spare space goes to each side and the figure box keeps its own size.
  pic2.Move(Twips((l.geometryWidth - pic2.width()) / 2.0), Twips((l.geometryHeight - pic2.height()) / 2.0));
}

void ActivateLayout(Form& f) {
  const double W = f.width(), H = f.height();
  // The input frame keeps its height; the others follow the window's own size.
  const figure::WindowLayout l = figure::LayoutOf(f);
  Control& fr1 = f["fr1"];
  const int frameHeight = Twips(fr1.height());
  Control& pic1 = f["pic1"];
  pic1.Move(pic1.left(), pic1.top(), Twips(0.95 * fr1.width()), pic1.height());
  fr1.Move(Twips(0.01 * W), 0, fr1.width(), fr1.height());
  f["fr2"].Move(Twips(0.47 * W), 0, l.geometryWidth, frameHeight);
  // The output frame takes what the input frame leaves of 0.9393 of the height. When the input
  // frame still has the 0.63 given by ResizeLayout, that is 0.3093.
  f["fr3"].Move(Twips(0.01 * W), frameHeight, Twips(0.97 * W), Twips(0.9393 * H - fr1.height()));
  profileframe::WidenTextBoxes(f);
}

namespace {

void OnActivate(shell::Program& p, const Spec& spec, Form& f) {
  ActivateLayout(f);
  Control& pic2 = f["pic2"];
  figure::PlaceBuiltUpBox(f, pic2);
  profileframe::ActivationFocus(p, f);
  f["fr2"].toolTip = kFigureHint;
  // Must be set before the recalculation, which is not told the section otherwise, and before the
  // pointer handlers can act, as they compare it with the Spec's code.
  p.Document.CurrentType = spec.code;
  velmorabas::Recalculate(p);
  // Read after PlaceBuiltUpBox, so the buttons follow the box's final place. A box at top 240 with
  // height 4800 puts them at 1.01 * 5040, about 5090.
  const int top = Twips(1.01 * (pic2.top() + pic2.height()));
  Control& show = f["showcursor"];
  show.Move(pic2.left(), top);
  // The two buttons side by side, never one over the other.
  Control& hide = f["hidecursor"];
  // Starts from the button's present left, so repeated activations can push it to the right but do
  // not bring it back. With the show button at 120 and 1995 wide, the smallest left is 2145.
  hide.Move(std::max(hide.left(), show.left() + show.width() + 30), top);
}

void OnLoad(shell::Program& p, Form& f) {
  LoadLayout(p, f);
  velmorabas::Recalculate(p);
}

}  // namespace

// The figure box gets its size first because ResizeLayout centres it by that size at the end. The
// window comes to 2.8 * 4800 = 13440 by 2.4 * 4800 = 11520 twips.
void LoadLayout(shell::Program& p, Form& f) {
  Control& pic2 = f["pic2"];
  pic2.Move(pic2.left(), pic2.top(), kFigureSide, kFigureSide);
  const int width = Twips(2.8 * kFigureSide), height = Twips(2.4 * kFigureSide);
  placement::CentreOnMain(p, f, width, height);
  // Every control shows at the size the window opens with: a sizable window goes no smaller.
  f.minWidth = width;
  f.minHeight = height;
  ResizeLayout(f);
}

std::string ModulusText(const shell::Program& p, double v) {
  // The point table's heads carry the unit.
  std::string t = unitbas::PropertyText(p, v, 3, unitbas::Basis::DimensionUnit);
  const std::string& suffix = p.Units.ModulusSuffix;
  // The length is tested before the subtraction, which would wrap for a text shorter than the
  // suffix. Only an ending that matches exactly is cut: 12.5cm3 with the suffix cm3 leaves 12.5,
  // and a text without it stays whole.
  if (!suffix.empty() && t.size() >= suffix.size() && t.compare(t.size() - suffix.size(), suffix.size(), suffix) == 0)
    t.resize(t.size() - suffix.size());
  return t;
}

namespace {

// The controls the show steps write, found by name once when the window is declared.
struct KitControls {
  // Held in a vector from 0, so row i of the grid is rows[i - 1]; boxes follow the order of
  // spec.columns.
  struct GridRow {
    Control* count;               // its option of the count (ns)
    std::vector<Control*> boxes;  // one per column
  };
  Control* project = nullptr;
  Control* identification = nullptr;
  std::vector<GridRow> rows;    // rows 1 to kRows
  std::vector<Control*> heads;  // the column heads
  ResultControls results;
};

// Needs every control to exist, the output frame's included, so Declare calls it after the last
// one is added. The pointers are good as long as the form keeps those controls.
KitControls FindKitControls(Form& f, const Spec& spec) {
  KitControls k;
  k.project = &f["iproj"];
  k.identification = &f["iident"];
  for (int i = 1; i <= kRows; ++i) {
    KitControls::GridRow& row = k.rows.emplace_back();
    row.count = &f.At("ns", i);
    for (const Column& c : spec.columns) row.boxes.push_back(&f.At(c.box, i));
  }
  for (const Column& c : spec.columns) k.heads.push_back(&f[c.head]);
  k.results = FindResultControls(f, OutputOf(spec));
  return k;
}

// The type must be the one Declare stored in f.kit, so this is for forms declared from a Spec.
const KitControls& Kit(const Form& f) { return platform::KitOf<KitControls>(f); }

}  // namespace

void Declare(shell::Program& p, const Spec& spec) {
  Form& f = p.forms.Create(spec.name);
  f.SetCaption(spec.caption);
  f.border = platform::BorderStyle::Fixed;
  f.owner = "velmora";

  Control& fr1 = f.Add(ControlKind::Frame, "fr1");
  fr1.SetText("Input");
  fr1.SetForeColour(kFrameCaptionColour);
  Control& pic1 = f.Add(ControlKind::PictureBox, "pic1");
  pic1.parent = "fr1";
  pic1.tabStop = false;
  pic1.SetBackColour(0xF0F0F0);
  pic1.Move(100, 240, 5000, 6600);
  AddLabel(f, "Label2", "pic1", "Project name:", 0, 0, 2055);
  AddBox(f, "iproj", "pic1", 30, 240, 4400).SetText(" ");
  AddLabel(f, "Label1", "pic1", "Identification:", 0, 540, 1695);
  AddBox(f, "iident", "pic1", 30, 765, 4400).SetText(" ");
  Control& section = AddLabel(f, "Label4", "pic1", "Section", 30, 1170, 900, 270);
  section.SetBackColour(kHeadColour);
  section.alignment = 2;
  int right = 0;
  for (const Column& c : spec.columns) {
    Control& head = AddLabel(f, c.head, "pic1", "", c.left, 1170, c.width, 270);
    head.SetBackColour(kHeadColour);
    head.alignment = 2;
    // Ends as the right edge of the widest-reaching column, whatever their order in the Spec, and
    // sets the length of the rule under the heads.
    right = std::max(right, c.left + c.width);
  }
  Control& rule = f.Add(ControlKind::Line, "Line1");
  rule.parent = "pic1";
  rule.x1 = 30;
  rule.y1 = kGridTop;
  rule.x2 = right - 30;
  rule.y2 = kGridTop;
  for (int i = 1; i <= kRows; ++i) {
    const int top = kGridTop + kGridStep * (i - 1);
    AddLabel(f, "Label43", "pic1", "", 30, top, 900, 285, i);
    Control& ns = f.Add(ControlKind::OptionButton, "ns", i);
    ns.parent = "pic1";
    ns.SetText(std::to_string(i));
    ns.Move(225, top + 15, 660, 255);
    ns.tabStop = false;
    for (const Column& c : spec.columns) AddBox(f, c.box, "pic1", c.left, top, c.width, i);
  }
  // The note under the grid, in a smaller font where it is longer than the grid is wide.
  Control& note = AddLabel(f, spec.noteName, "pic1", spec.note, 30, 5820, 5600, 240);
  if (std::string(spec.note).size() > 60) {
    platform::Font small = note.font();
    small.size = 7;
    note.SetFont(small);
  }
  AddButton(f, "Command1", "pic1", "Transform CoG to (0,0)", 0, 6075, 2000, 375);
  AddButton(f, "Command2", "pic1", "Transform Y-Z to  (0,0)", 2070, 6075, 2000, 375);

  Control& fr2 = f.Add(ControlKind::Frame, "fr2");
  fr2.SetForeColour(kFrameCaptionColour);
  fr2.toolTip = kFigureHint;
  Control& pic2 = f.Add(ControlKind::PictureBox, "pic2");
  pic2.parent = "fr2";
  pic2.borderStyle = 1;
  pic2.tabStop = false;
  pic2.Move(120, 240, kFigureSide, kFigureSide);
  // A child of the figure box, so PlaceCursorLabel can give its place relative to that box. It
  // starts hidden, and the placeholder text is replaced on the first pointer move that tracks a
  // point.
  Control& tip = AddLabel(f, "tooltipinfo", "pic2", "Label11", 900, 1860, kCursorLabelWidth,
                          kCursorLabelHeight);
  tip.SetBackColour(kCursorLabelColour);
  tip.borderStyle = 1;
  tip.SetVisible(false);
  AddButton(f, "hidecursor", "fr2", "Hide cursor information", spec.hideCursorLeft, 5200, 1995, 285);
  AddButton(f, "showcursor", "fr2", "Show cursor information", 120, 5200, 1995, 285);

  // These three keep their order: the output frame adds the last controls, the tab order numbers
  // all of them, and the kit looks them up by name.
  DeclareOutputFrame(f, OutputOf(spec));
  SetTabOrder(f, spec);
  f.kit = FindKitControls(f, spec);

  f.onLoad = [&p, &f] { OnLoad(p, f); };
  f.onResize = [&f] { ResizeLayout(f); };
  f.onActivate = [&p, &spec, &f] { OnActivate(p, spec, f); };
  WireText(p, f, "iproj", spec.project, "iident");
  WireText(p, f, "iident", spec.identification, GridKey(spec, 0, 1));
  WireGrid(p, spec, f);
  for (int i = 1; i <= kRows; ++i)
    f.At("ns", i).onClick = [&p, &spec, i] {
      // spec.count returns a reference, so this writes the count into the input block. The rows
      // beyond it keep their values and come back when the count grows again.
      spec.count(p.Inputs) = static_cast<int16_t>(i);
      velmorabas::Recalculate(p);
    };
  // The transforms move the section by its centroid or its box, which only a section whose
  // values stand has: while the recalculation fails they move nothing.
  f["Command1"].onClick = [&p, &spec] {
    if (p.Document.RecalcFailed[At(spec.code)]) return;
    // The flag is stored before the section is moved, and the recalculation comes last so that it
    // sees both. Command2 works the same way with the flag at 0.
    spec.points(p).originAtCoG = 1;
    spec.toCentroid(p);
    velmorabas::Recalculate(p);
  };
  f["Command2"].onClick = [&p, &spec] {
    if (p.Document.RecalcFailed[At(spec.code)]) return;
    spec.points(p).originAtCoG = 0;
    spec.toCorner(p);
    velmorabas::Recalculate(p);
  };
  f["Command3"].onClick = [&p, &spec] {
    spec.removePoints(p);
    velmorabas::Recalculate(p);
  };
  pic2.onMouseMove = [&p, &spec, &f](int16_t button, int16_t, float x, float y) {
    OnPointerMove(p, spec, f, button, x, y);
  };
  pic2.onMouseDown = [&p, &spec, &f](int16_t button, int16_t, float x, float y) {
    OnPointerDown(p, spec, f, button, x, y);
  };
  pic2.onMouseLeave = [&f] { f["tooltipinfo"].SetVisible(false); };
  // Only the flag changes here. The label follows at the next pointer move over the figure, and it
  // is hidden anyway once the pointer has left the box for the button.
  f["hidecursor"].onClick = [&p] { p.Figure.ShowCursorInfo = 0; };
  f["showcursor"].onClick = [&p] { p.Figure.ShowCursorInfo = 1; };
}

// The first call loads the form, which through OnLoad lays it out and recalculates, so a caller
// that only wants to write a text can set off a calculation.
Form& Window(shell::Program& p, const Spec& spec) {
  Form& f = profileframe::DeclaredWindow(p, spec.code, spec.name);
  if (!f.loaded()) f.Load();
  return f;
}

void ShowInput(shell::Program& p, const Spec& spec) {
  const KitControls& k = Kit(Window(p, spec));
  k.project->SetText(spec.project(p.Inputs));
  k.identification->SetText(spec.identification(p.Inputs));
  // Rows limits the count to 1 to 16, so a stored 0 still shows one row and selects the first
  // option.
  const int n = Rows(p, spec);
  for (int i = 1; i <= kRows; ++i) {
    const KitControls::GridRow& row = k.rows[static_cast<std::size_t>(i - 1)];
    // Set without its Click: the count is already stored. Every option stands, so that the
    // count can grow again; only the boxes of the rows beyond it are hidden.
    row.count->SetValueSilently(i == n);
    const bool shown = i <= n;
    for (std::size_t col = 0; col < spec.columns.size(); ++col) {
      const Column& c = spec.columns[col];
      Control& box = *row.boxes[col];
      // Written for the hidden rows as well, so that they already show the stored values in the
      // current unit.
      box.SetText(unitbas::DimensionText(p, c.get(p.Inputs, i), unitbas::Basis::DimensionUnit, false));
      box.SetVisible(shown);
      // Tied to visibility so that the Tab key passes over the hidden rows.
      box.tabStop = shown;
    }
  }
  const builtup::Points pts = spec.points(p);
  ShowPointCoordinates(p, k.results, [&pts](int j) {
    return std::pair<double, double>(pts.y[At(j)], pts.z[At(j)]);
  });
}

void ShowUnitLabels(shell::Program& p, const Spec& spec) {
  const KitControls& k = Kit(Window(p, spec));
  // The closing bracket is added here, so headText has to bring the opening one: b( with the
  // suffix mm becomes b(mm).
  for (std::size_t col = 0; col < spec.columns.size(); ++col)
    k.heads[col]->SetText(std::string(spec.columns[col].headText) + p.Units.SecDimSuffix + ")");
  ShowResultUnits(p, k.results);
}

ResultControls FindResultControls(Form& f, const Output& o) {
  ResultControls c;
  // Takes in the alfa and Ix labels too, although they are also kept by name below. BlankResults
  // can then clear all value labels in one loop, while ShowResults passes over those marked Own.
  for (const Row& row : OutputRows(o))
    for (const Cell& cell : row.cells) c.values.push_back({&f[cell.label], cell.value});
  c.alfa = &f["ostalfa"];
  c.ix = &f["ostix"];
  c.figureFrame = &f["fr2"];
  c.headY = &f["y"];
  c.headZ = &f["z"];
  c.headWy = &f["wy"];
  c.headWz = &f["wz"];
  for (int j = 1; j <= kPoints; ++j)
    c.points.push_back({&f.At("icpy", j), &f.At("icpz", j), &f.At("ocpwy", j), &f.At("ocpwz", j)});
  c.cursorLabel = &f["tooltipinfo"];
  return c;
}

// Reads p.Results as it stands, so the recalculation must have filled it. The moduli of the points
// are not written here; ShowOutput does that for the grid windows.
void ShowResults(shell::Program& p, const ResultControls& c, const char* torsionNote) {
  const shell::Results& r = p.Results;
  for (const ResultControls::Value& v : c.values)
    if (v.shows.kind != profileframe::Shows::Own)
      v.label->SetText(profileframe::OutputText(p, v.shows, unitbas::Basis::DimensionUnit));
  c.alfa->SetText(platform::FormatNumber(r.alfa, "0.0", p.platform.DecimalSeparator()) + " deg");
  c.ix->SetText(unitbas::PropertyText(p, r.Ix, 4, unitbas::Basis::DimensionUnit) + torsionNote);
}

void ShowResultUnits(shell::Program& p, const ResultControls& c) {
  const shell::Units& u = p.Units;
  c.figureFrame->SetText("Geometry (" + u.SecDimSuffix + " )");
  c.headWz->SetText("Wz  (" + u.ModulusSuffix + " )");
  c.headWy->SetText("Wy  (" + u.ModulusSuffix + " )");
  c.headZ->SetText("z (" + u.SecDimSuffix + ")");
  c.headY->SetText("y (" + u.SecDimSuffix + ")");
}

void ShowPointCoordinates(shell::Program& p, const ResultControls& c,
                          const std::function<std::pair<double, double>(int j)>& at) {
  for (int j = 1; j <= kPoints; ++j) {
    const ResultControls::Point& point = c.points[static_cast<std::size_t>(j - 1)];
    const auto [y, z] = at(j);
    point.y->SetText(unitbas::DimensionText(p, y, unitbas::Basis::DimensionUnit, false));
    point.z->SetText(unitbas::DimensionText(p, z, unitbas::Basis::DimensionUnit, false));
  }
}

// The coordinate boxes and the unit heads are left alone: they hold the user's input and the
// units, which do not depend on a result.
void BlankResults(const ResultControls& c) {
  for (const ResultControls::Value& v : c.values) v.label->SetText("");
  for (const ResultControls::Point& point : c.points) {
    point.wey->SetText("");
    point.wez->SetText("");
  }
  c.cursorLabel->SetVisible(false);
}

void ShowOutput(shell::Program& p, const Spec& spec) {
  const KitControls& k = Kit(Window(p, spec));
  ShowResults(p, k.results, " (based on an open profile)");
  builtup::Points pts = spec.points(p);
  // Must come before the loop, which reads the wey and wez it fills in.
  builtup::ComputePointModuli(p, pts);
  for (int j = 1; j <= kPoints; ++j) {
    const ResultControls::Point& c = k.results.points[static_cast<std::size_t>(j - 1)];
    c.wey->SetText(ModulusText(p, pts.wey[At(j)]));
    c.wez->SetText(ModulusText(p, pts.wez[At(j)]));
  }
}

void BlankOutput(shell::Program& p, const Spec& spec) {
  // Asks for the window only if it is loaded, unlike the Show functions, so blanking does not load
  // a window merely to clear it.
  if (Form* f = profileframe::LoadedWindow(p, spec.code, spec.name)) BlankResults(Kit(*f).results);
}

std::string CursorText(const shell::Program& p, float y, double z, bool withValues) {
  const shell::Units& u = p.Units;
  const char sep = p.platform.DecimalSeparator();
  const std::string at = " y =" + platform::FormatNumber(y, u.SecDimFormat, sep) + u.SecDimSuffix + "\n" +
                         "  z =" + platform::FormatNumber(z, u.SecDimFormat, sep) + u.SecDimSuffix + "\n";
  // Returns before ModuliAt is called, so a section without a valid result is not evaluated.
  if (!withValues) return at + "  Wey =\n  Wez =";
  const builtup::PointModuli m = builtup::ModuliAt(p, y, z);
  // A modulus is a length cubed, so the ratio of the two unit factors enters to the third power: a
  // ratio of 0.1 gives k = 0.001, as from mm3 to cm3.
  const double k = std::pow(static_cast<double>(u.SecPropFactor), 3) /
                   std::pow(static_cast<double>(u.SecDimFactor), 3);
  const double wey = k * m.wey;
  const float wez = static_cast<float>(k * m.wez);
  return at + "  Wey =" + platform::FormatNumber(wey, u.SecPropFormat, sep) + u.ModulusSuffix + "\n" +
         "  Wez =" + platform::FormatNumber(wez, u.SecPropFormat, sep) + u.ModulusSuffix;
}

std::function<void(const shell::Program&, shell::InputBlocks&, shell::FieldLimits&)> LimitsOf(
    const Spec& spec) {
  // The limits are worked out when the returned function is called, not when it is made, so they
  // follow the unit in force at that time. It keeps a reference to the Spec, which must live as
  // long as it does.
  return [&spec](const shell::Program& p, shell::InputBlocks& in, shell::FieldLimits& out) {
    for (const Column& col : spec.columns) {
      if (col.limit == Limit::None) continue;
      const float least = profileframe::LimitInUnit(p, kColumnLimit, kColumnLimit, col.message).value;
      // Each entry points at the cell inside the given block, so out must not be used after that
      // block is gone. All 16 rows are entered, whatever the count is.
      for (int row = 1; row <= kRows; ++row) out.push_back({col.cell(in, row), least, false, col.message});
    }
  };
}

}  // namespace builtupwindow
