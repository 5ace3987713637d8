// The profile window of the polygon section (p73) and its context menu (p73_Popup): three
// grids (the outer line and the two cut-outs) with their count options and the cut-out
// switches, the integration points, the transforms and the reset, the figure as an editor,
// the results and the characteristic points. The window is sizable; the figure dispatcher
// sizes its figure box from the window's layout.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "builtup/p73bas.h"
#include "builtup/window.h"
#include "figure/builtupframe.h"
#include "platform/checked.h"
#include "platform/formkit.h"
#include "platform/numtext.h"
#include "shell/profileframe.h"
#include "shell/recalc.h"
#include "shell/unitbas.h"

namespace p73bas {
namespace {

using builtupwindow::AddBox;
using builtupwindow::AddButton;
using builtupwindow::AddLabel;
using platform::Control;
using platform::ControlKind;
using platform::Form;

constexpr const char* kWindow = "p73";
constexpr const char* kPopup = "p73_Popup";
// Side of the square figure box as Declare places it. OnResize hands the box to
// figure::PlaceBuiltUpBox, so later sizes do not come from here.
constexpr int kFigureSide = 4800;
// Row pitch of the grids. The number cells and boxes of a row start 270 below those of the row
// before, while a number cell is 285 high, so neighbouring cells overlap by 15.
constexpr int kGridStep = 270;
constexpr uint32_t kHeadColour = platform::RGB(192, 192, 192);
constexpr uint32_t kCursorLabelColour = platform::RGB(255, 255, 192);
constexpr uint32_t kHoleRed = platform::RGB(255, 0, 0);
constexpr const char* kMouseHint = " Use left and right mouse button to change section on screen";

// One object, built on the first call, serves both DeclareOutputFrame and FindResultControls, so
// the result controls are looked up with the same description they were declared with.
const builtupwindow::Output& Results() {
  static const builtupwindow::Output o{
      false, false, "Note: Weyt/Weyb = top/bottom of profile and Wezl/Wezr = left/right of profile"};
  return o;
}

using platform::Twips;
// Turns a row or grid number into an index without a check, so a negative i would become a huge
// one. The point lists count from 1, and the callers here start their loops there.
std::size_t At(int i) { return static_cast<std::size_t>(i); }

// One of the three grids: its boxes, heads, count options, frame and list.
struct Grid {
  // The box, head and option names are the keys the controls are declared under. DeclareGrid,
  // FindKitControls and Wire take them from here, so a renamed control needs a change in this
  // table only.
  const char* yBox;
  const char* zBox;
  const char* yHead;
  const char* zHead;
  const char* option;
  const char* frame;     // "" for the outer line
  // The rows the grid declares, equal to the most points its list may hold; the rows shown are the
  // count, limited by RowsOf.
  int rows;
  // The accessors are handed the input block at each call, so the shared table keeps no reference
  // to any one block.
  int16_t& (*count)(shell::p73Input&);
  double& (*y)(shell::p73Input&, int);
  double& (*z)(shell::p73Input&, int);
  int16_t* (*on)(shell::p73Input&);  // nullptr for the outer line
};

// The order is fixed: 0 is the outer line, 1 and 2 are the cut-outs. KitControls::grids, the
// coordinate getters in Wire and AfterGrid rely on the same numbers. The array is static, so the
// handlers may hold references to its entries.
const std::array<Grid, 3>& Grids() {
  using In = shell::p73Input;
  static const std::array<Grid, 3> grids{{
      {"iy1", "iz1", "y1mm", "z1mm", "ns", "", kMostOuterPoints,
       [](In& in) -> int16_t& { return in.PointCount; },
       [](In& in, int i) -> double& { return in.Y1[platform::Index(i, in.Y1.size())]; },
       [](In& in, int i) -> double& { return in.Z1[platform::Index(i, in.Z1.size())]; },
       [](In&) -> int16_t* { return nullptr; }},
      {"iyi1", "izi1", "y2mm", "z2mm", "nsi1", "Inside1", kMostCutOutPoints,
       [](In& in) -> int16_t& { return in.CutOut1Count; },
       [](In& in, int i) -> double& { return in.CutOut1Y[platform::Index(i, in.CutOut1Y.size())]; },
       [](In& in, int i) -> double& { return in.CutOut1Z[platform::Index(i, in.CutOut1Z.size())]; },
       [](In& in) -> int16_t* { return &in.CutOut1On; }},
      {"iyi2", "izi2", "y3mm", "z3mm", "nsi2", "inside2", kMostCutOutPoints,
       [](In& in) -> int16_t& { return in.CutOut2Count; },
       [](In& in, int i) -> double& { return in.CutOut2Y[platform::Index(i, in.CutOut2Y.size())]; },
       [](In& in, int i) -> double& { return in.CutOut2Z[platform::Index(i, in.CutOut2Z.size())]; },
       [](In& in) -> int16_t* { return &in.CutOut2On; }},
  }};
  return grids;
}

// Builds the key of one element of a control array, in the form MoveFocus and EnterMovesTo are
// given: Key("iy1", 3) is "iy1(3)".
std::string Key(const char* name, int i) { return std::string(name) + "(" + std::to_string(i) + ")"; }

// The rows in use of a grid, within its rows whatever the block holds.
int RowsOf(shell::Program& p, const Grid& g) { return std::clamp<int>(g.count(p.Inputs.p73), 1, g.rows); }

// The outer line has no flag and gives false here, so ShowInput tests for grid 0 before it asks.
// For a cut-out only the value 1 counts as on.
bool On(shell::Program& p, int grid) {
  const int16_t* flag = Grids()[At(grid)].on(p.Inputs.p73);
  return flag && *flag == 1;
}

// ---- Declaration -------------------------------------------------------------------------

// The cut-out switch's picture: an outline with a hole hatched red, a pentagon at the left for
// cut-out 1, a triangle at the right for cut-out 2.
void DrawSwitchPicture(Control& button, bool second) {
  platform::Canvas& c = button.canvas();
  c.Resize(button.width(), button.height());
  c.Cls();
  // The picture is drawn on a field of 40 by 33 units, so the outlines below do not depend on the
  // button's size in twips.
  c.Scale(0, 0, 40, 33);
  const std::vector<std::pair<double, double>> outer = {{3, 4}, {37, 4}, {37, 29}, {3, 29}};
  std::vector<std::pair<double, double>> hole =
      second ? std::vector<std::pair<double, double>>{{24, 24}, {34, 24}, {29, 9}}
             : std::vector<std::pair<double, double>>{{7, 13}, {12, 8}, {18, 12}, {16, 22}, {9, 22}};
  for (std::size_t i = 0; i < outer.size(); ++i) {
    const auto& a = outer[i];
    // The modulo leads the last corner back to the first, which closes the outline.
    const auto& b = outer[(i + 1) % outer.size()];
    c.Line(a.first, a.second, b.first, b.second, 0);
  }
  // Vertical red lines across the hole, between the pairs of its edge crossings.
  for (double x = 5; x < 37; x += 1.5) {
    // An edge counts from its lower x up to but not including its higher x. A corner between two
    // edges is thus not counted twice where the line passes through it, and a vertical edge never
    // counts, so the division is never by zero. For the triangle at x = 26 the flat edge gives 24
    // and the slanting one 9 + 15 * 3 / 5 = 18.
    std::vector<double> zs;
    for (std::size_t i = 0; i < hole.size(); ++i) {
      const auto& a = hole[i];
      const auto& b = hole[(i + 1) % hole.size()];
      if (std::min(a.first, b.first) <= x && std::max(a.first, b.first) > x)
        zs.push_back(a.second + (b.second - a.second) * (x - a.first) / (b.first - a.first));
    }
    // The crossings arrive in the order of the edges, here 24 and then 18. Sorted, each pair
    // bounds one stretch inside the hole, so the red line runs from 18 to 24.
    std::sort(zs.begin(), zs.end());
    // Written as k + 1 < size so that an x that misses the hole, with no crossings, draws nothing;
    // size - 1 would wrap round on the empty list.
    for (std::size_t k = 0; k + 1 < zs.size(); k += 2) c.Line(x, zs[k], x, zs[k + 1], kHoleRed);
  }
  // The hole's outline comes after the hatching, so its black edge lies over the ends of the red
  // lines.
  for (std::size_t i = 0; i < hole.size(); ++i) {
    const auto& a = hole[i];
    const auto& b = hole[(i + 1) % hole.size()];
    c.Line(a.first, a.second, b.first, b.second, 0);
  }
}

// Places one grid from its top left corner inside `parent`: a head row, then for each row a number
// cell, a y box and a z box. All rows are declared at once; ShowInput later hides those beyond the
// count.
void DeclareGrid(Form& f, const Grid& g, const std::string& parent, int left, int top) {
  const int step = kGridStep;
  Control& head = AddLabel(f, std::string("Label_") + g.option, parent, "Point", left, top, 600, 270);
  head.SetBackColour(kHeadColour);
  head.alignment = 2;
  // The row number tells the outer grid from the cut-outs here and at the heads, which works only
  // while kMostOuterPoints and kMostCutOutPoints differ.
  const int yLeft = left + 630, width = g.rows == kMostOuterPoints ? 900 : 690;
  const int zLeft = yLeft + width + 30;
  // The texts with mm stand only until ShowUnitLabels writes the heads with the unit in use.
  for (auto [name, x, text] : {std::tuple{g.yHead, yLeft, "Y1 (mm)"}, std::tuple{g.zHead, zLeft, "Z1 (mm)"}}) {
    Control& h = AddLabel(f, name, parent, g.rows == kMostOuterPoints ? text : (x == yLeft ? "Y2 (mm)" : "Z2 (mm)"),
                          x, top, width, 270);
    h.SetBackColour(kHeadColour);
    h.alignment = 2;
  }
  for (int i = 1; i <= g.rows; ++i) {
    // The first row starts 285 under the head row's top. For the outer grid with its top at 1155,
    // row 1 lies at 1440 and row 3 at 1980.
    const int t = top + 285 + step * (i - 1);
    // Rows 1 and 2 show their number as the cell's text. From kFewestPoints on the cell is left
    // empty, since the option button laid over it shows the number.
    Control& cell = AddLabel(f, std::string("cell_") + g.option, parent, i <= 2 ? std::to_string(i) : "",
                             left, t, 600, 285, i);
    cell.borderStyle = 1;
    cell.alignment = 2;
    if (i >= kFewestPoints) {
      // Choosing the button of row i makes i the point count. Rows below kFewestPoints get no
      // button, so a smaller count cannot be chosen.
      Control& ns = f.Add(ControlKind::OptionButton, g.option, i);
      ns.parent = parent;
      ns.SetText(std::to_string(i));
      ns.Move(left + 60, t + 15, 520, 255);
      // Keeps the Tab key on the coordinate boxes instead of stopping at a button in each row.
      ns.tabStop = false;
    }
    AddBox(f, g.yBox, parent, yLeft, t, width, i);
    AddBox(f, g.zBox, parent, zLeft, t, width, i);
  }
}

void DeclarePopup(shell::Program& p) {
  Form& m = p.forms.Create(kPopup);
  m.SetCaption("Form1");
  m.owner = kWindow;
  Control& top = m.Add(ControlKind::MenuItem, "mnufile");
  top.SetText("test");
  // The hidden item is only the parent that PopupMenu is called with; the entries below hang under
  // it through menuParent.
  top.SetVisible(false);
  struct Item {
    const char* name;
    const char* caption;
    // The values from 1 to 6 go into EditMode unchanged, so they must match the cases in
    // OnFigureDown and the test for 6 in OnFigureMove.
    int16_t mode;  // -1: a separator, -2/-3: show/hide the cursor information
  };
  const Item items[] = {
      {"mnuinsert", "Insert Point - Outer line", 1},
      {"mnuinsert_inner1", "Insert Point - Inside cut-out 1", 2},
      {"mnuinsert_inner2", "Insert Point - Inside cut-out 2", 3},
      {"mnucp", "Insert characteristic point", 4},
      {"mnuspc1", "-", -1},
      {"mnudelete", "Delete Point", 5},
      {"mnumove", "Move Point", 6},
      {"mnuspc", "-", -1},
      {"mnushowcursor", "Show cursor information", -2},
      {"mnuhidecursor", "Hide cursor information", -3},
  };
  for (const Item& it : items) {
    Control& c = m.Add(ControlKind::MenuItem, it.name);
    c.menuParent = "mnufile";
    c.SetText(it.caption);
    // Copied because the handler outlives `items`, which is local to this function. A click only
    // records the mode; the edit itself follows at a left click or drag on the figure.
    const int16_t mode = it.mode;
    if (mode >= 0)
      c.onClick = [&p, mode] { p.Inputs.p73s.EditMode = mode; };
    else if (mode == -2)
      c.onClick = [&p] { p.Figure.ShowCursorInfo = 1; };
    else if (mode == -3)
      c.onClick = [&p] { p.Figure.ShowCursorInfo = 0; };
  }
}

// The controls the show steps write, found by name once when the window is declared.
struct KitControls {
  Control* project = nullptr;
  Control* identification = nullptr;
  Control* integrationPoints = nullptr;
  struct GridControls {
    Control* frame = nullptr;        // nullptr for the outer line
    std::vector<Control*> options;   // rows 1 to g.rows (nullptr below the fewest points)
    std::vector<Control*> yBoxes, zBoxes;
    Control *yHead = nullptr, *zHead = nullptr;
  };
  // In the order of Grids(), so one index serves the table and the controls.
  std::array<GridControls, 3> grids;
  builtupwindow::ResultControls results;
};

// Looks up each control by name, so it can run only after every control, those of the output frame
// included, has been declared.
KitControls FindKitControls(Form& f) {
  KitControls k;
  k.project = &f["iproj"];
  k.identification = &f["iident"];
  k.integrationPoints = &f["idiv"];
  for (std::size_t gi = 0; gi < 3; ++gi) {
    const Grid& g = Grids()[gi];
    KitControls::GridControls& c = k.grids[gi];
    // The outer line sits directly on pic1. Its pointer stays null, and ShowInput tests for that
    // before it shows or hides a frame.
    if (gi > 0) c.frame = &f[g.frame];
    for (int i = 1; i <= g.rows; ++i) {
      // A null entry is kept for the rows without a button, so that row i stands at index i - 1 in
      // all three vectors.
      c.options.push_back(i >= kFewestPoints ? &f.At(g.option, i) : nullptr);
      c.yBoxes.push_back(&f.At(g.yBox, i));
      c.zBoxes.push_back(&f.At(g.zBox, i));
    }
    c.yHead = &f[g.yHead];
    c.zHead = &f[g.zHead];
  }
  k.results = builtupwindow::FindResultControls(f, Results());
  return k;
}

// Reads the record that Declare stores in f.kit as its last step, so it may be used only on a
// window that has been declared.
const KitControls& Kit(const Form& f) { return platform::KitOf<KitControls>(f); }

void Declare(shell::Program& p) {
  Form& f = p.forms.Create(kWindow);
  f.SetCaption("Built up - type 3");
  f.border = platform::BorderStyle::Sizable;
  f.owner = "velmora";

  Control& fr1 = f.Add(ControlKind::Frame, "fr1");
  fr1.SetText("Input");
  fr1.SetForeColour(profileframe::kFrameCaptionColour);
  Control& pic1 = f.Add(ControlKind::PictureBox, "pic1");
  pic1.parent = "fr1";
  pic1.tabStop = false;
  pic1.SetBackColour(0xF0F0F0);
  pic1.Move(100, 240, 5625, 6480);
  AddLabel(f, "Label2", "pic1", "Project name:", 0, 0, 2055);
  AddBox(f, "iproj", "pic1", 30, 225, 3990).SetText(" ");
  AddLabel(f, "Label1", "pic1", "Identification:", 0, 540, 1695);
  AddBox(f, "iident", "pic1", 30, 765, 3990).SetText(" ");
  DeclareGrid(f, Grids()[0], "pic1", 30, 1155);
  for (int k = 1; k <= 2; ++k) {
    const Grid& g = Grids()[At(k)];
    Control& fr = f.Add(ControlKind::Frame, g.frame);
    fr.parent = "pic1";
    fr.SetText(k == 1 ? "Inside cut-out 1" : "Inside cut-out 2");
    // The first frame ends at 1080 + 2250 = 3330 and the second starts at 3390, a gap of 60.
    fr.Move(3450, k == 1 ? 1080 : 3390, 2130, 2250);
    DeclareGrid(f, g, g.frame, 60, 240);
    // The switch belongs to pic1 and not to the cut-out's frame. Hiding the frame therefore leaves
    // the button in view, and the cut-out can be switched on again.
    Control& sw = AddButton(f, k == 1 ? "Command6" : "Command7", "pic1", "", 2850, k == 1 ? 1800 : 4110, 570, 480);
    DrawSwitchPicture(sw, k == 2);
    sw.toolTip = k == 1 ? "Inside cut-out 1 on/off" : "Inside cut-out 2 on/off";
  }
  AddLabel(f, "Label3", "pic1", "Note: Minimum number of points is 3", 30, 5820, 3300);
  AddLabel(f, "Label5", "pic1", "Integration points:", 3450, 5850, 1400);
  AddBox(f, "idiv", "pic1", 4860, 5820, 690);
  AddButton(f, "Command1", "pic1", "Transform CoG to (0,0)", 0, 6105, 2000, 345);
  AddButton(f, "Command2", "pic1", "Transform Y-Z to  (0,0)", 2070, 6105, 2000, 345);
  AddButton(f, "Command5", "pic1", "Reset", 4140, 6105, 1000, 345);

  Control& fr2 = f.Add(ControlKind::Frame, "fr2");
  fr2.SetText("Geometry  ");
  fr2.SetForeColour(profileframe::kFrameCaptionColour);
  Control& pic2 = f.Add(ControlKind::PictureBox, "pic2");
  pic2.parent = "fr2";
  pic2.borderStyle = 1;
  pic2.tabStop = false;
  pic2.Move(120, 240, kFigureSide, kFigureSide);
  Control& tip = AddLabel(f, "tooltipinfo", "pic2", "Label11", 900, 1860, 1815, 855);
  tip.SetBackColour(kCursorLabelColour);
  tip.borderStyle = 1;
  tip.SetVisible(false);
  AddLabel(f, "mouseinfo", "fr2", "", 120, 5200, 5500);

  builtupwindow::DeclareOutputFrame(f, Results());

  // Tab order: the texts, the outer grid, the cut-outs, the integration points, the points.
  int index = 1000;
  // Every control first gets a number from 1000 up in the order of declaration. The boxes listed
  // after this are then renumbered from 0, so they come before all the rest.
  for (auto& c : f.controls()) c->tabIndex = index++;
  int k = 0;
  f["iproj"].tabIndex = k++;
  f["iident"].tabIndex = k++;
  for (const Grid& g : Grids())
    for (int i = 1; i <= g.rows; ++i) {
      f.At(g.yBox, i).tabIndex = k++;
      f.At(g.zBox, i).tabIndex = k++;
    }
  f["idiv"].tabIndex = k++;
  // These boxes come from DeclareOutputFrame, so the numbering has to follow that call.
  for (int j = 1; j <= kMostCharPoints; ++j) {
    f.At("icpy", j).tabIndex = k++;
    f.At("icpz", j).tabIndex = k++;
  }
  f.kit = FindKitControls(f);
}

// ---- Behaviour -----------------------------------------------------------------------------

// Where Enter leads from the last z box of grid `grid`: the next grid that is on, else iproj.
std::string AfterGrid(shell::Program& p, int grid) {
  // Leaving the outer grid with cut-out 1 off and cut-out 2 on gives "iyi2(1)". From grid 2 the
  // loop has no turn and the way leads back to the project name.
  for (int k = grid + 1; k <= 2; ++k)
    if (On(p, k)) return Key(Grids()[At(k)].yBox, 1);
  return "iproj";
}

void OnArrow(shell::Program& p, Form& f, const Grid& g, bool isZ, int row, int16_t& code) {
  const int rows = RowsOf(p, g);
  // The box may lie beyond the rows in use, for example after the count was lowered, so the row is
  // brought into range before the step.
  row = std::clamp(row, 1, rows);
  switch (code) {
    // 37 and 39 both swap between the y and z box of the row. 38 goes one row up and 40 one row
    // down, each wrapping at the end: with 5 rows in use, 40 on row 5 leads to row 1.
    case 37:
    case 39: isZ = !isZ; break;
    case 38: row = row == 1 ? rows : row - 1; break;
    case 40: row = row == rows ? 1 : row + 1; break;
    default: return;
  }
  // Reached only for the four keys handled above; any other key returns earlier with its code
  // untouched.
  code = 0;
  builtupwindow::MoveFocus(f, Key(isZ ? g.zBox : g.yBox, row));
}

// Shared by the grids and the characteristic points. Unedited text is not parsed, so merely
// passing through a box neither rewrites the coordinate nor recalculates. `pointCount` is null for
// the grids.
void LeaveCoordinate(shell::Program& p, Form& f, Control& box, double& field, bool& edited,
                     int16_t* pointCount, int row) {
  bool refocus = false;
  if (edited) {
    edited = false;
    // The text is read in single precision, so the coordinate takes the nearest float to the
    // number typed although its field is a double.
    float v = 0;
    if (!builtupwindow::Parse(p, box, v)) {
      p.platform.Warning("Input string mismatch ");
      // Marks the box as edited again, so the text that was refused is tested once more the next
      // time the box is left.
      edited = true;
      refocus = true;
    } else {
      field = v;
      // Typing into characteristic point 5 while the count is 2 raises it to 5. Typing into a
      // lower row never reduces it.
      if (pointCount && *pointCount < row) *pointCount = static_cast<int16_t>(row);
      velmorabas::Recalculate(p);
    }
  }
  builtupwindow::Left(f, box, refocus, edited);
}

// The integration points: a whole number (halves to even) from 1 to 16383. Text that is not
// a number brings "Input string mismatch " and changes nothing; a number outside the range
// brings the range's message and its nearer end is taken. The focus goes back to the box after
// either message.
void LeaveIntegrationPoints(shell::Program& p, Form& f, Control& box, bool& edited) {
  bool refocus = false;
  if (edited) {
    edited = false;
    float v = 0;
    if (!builtupwindow::Parse(p, box, v)) {
      p.platform.Warning("Input string mismatch ");
      edited = true;
      refocus = true;
    } else {
      // With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. The value stays a double
      // until it has been limited, so an entry of 40000 is cut to the range before the cast to 16
      // bits.
      const double r = std::nearbyint(static_cast<double>(v));
      const double n = std::clamp<double>(r, 1, kMostIntegrationPoints);
      if (n != r) {
        p.platform.Warning(kIntegrationPointsRange);
        // Only the focus returns; `edited` stays false because the nearer end has already been
        // taken as the value.
        refocus = true;
      }
      p.Inputs.p73.IntegrationPoints = static_cast<int16_t>(n);
      // Writes the number in use back, so an entry of 12.4 reads 12 afterwards.
      box.SetText(std::to_string(p.Inputs.p73.IntegrationPoints));
      velmorabas::Recalculate(p);
    }
  }
  builtupwindow::Left(f, box, refocus, edited);
}

// The figure edits the section's points while it computes and while it is refused (the figure
// then shows the outlines as they stand, in their own box: RefusedBox); not while the records
// hold another type's section, nor when a refused section shows nothing.
bool Editable(shell::Program& p) {
  return p.Document.CurrentType == 73 && (!p.Document.RecalcFailed[73] || RefusedBox(p));
}

void OnFigureDown(shell::Program& p, Form& f, int16_t button, float x, float y) {
  Form& menu = p.forms[kPopup];
  if (button == platform::kRightButton) {
    // The insert entries follow the cut-out switches at the moment of the click. The right button
    // is dealt with before the test of Editable, so the menu opens even when the figure cannot be
    // edited.
    menu["mnuinsert_inner1"].SetVisible(p.Inputs.p73.CutOut1On != 0);
    menu["mnuinsert_inner2"].SetVisible(p.Inputs.p73.CutOut2On != 0);
    menu.PopupMenu("mnufile");
    return;
  }
  if (button != platform::kLeftButton || !Editable(p)) return;
  // The edits below work at p.Figure.CursorY and CursorZ, so the pointer has to be tracked before
  // any of them runs.
  builtupwindow::TrackPointer(p, f["pic2"], x, y);
  switch (p.Inputs.p73s.EditMode) {
    case 1: InsertOuterPoint(p); break;
    case 2: InsertCutOut1Point(p); break;
    case 3: InsertCutOut2Point(p); break;
    case 4: PlaceCharacteristicPoint(p); break;
    case 5: DeletePoints(p); break;
    // Mode 6 has no step here: moving happens in OnFigureMove while the left button is held.
    default: break;
  }
}

void OnFigureMove(shell::Program& p, Form& f, int16_t button, float x, float y) {
  Control& label = f["tooltipinfo"];
  if (!Editable(p)) {
    label.SetVisible(false);
    return;
  }
  label.SetVisible(p.Figure.ShowCursorInfo == 1);
  Control& box = f["pic2"];
  // Comes before the label text and MovePoints, since both use the cursor position in the figure
  // record.
  builtupwindow::TrackPointer(p, box, x, y);
  builtupwindow::PlaceCursorLabel(box, label, x, y);
  label.SetText(builtupwindow::CursorText(p, p.Figure.CursorY, p.Figure.CursorZ, !p.Document.RecalcFailed[73]));
  // Each move event with the button down puts the points within 0.05 * Scale of the cursor onto
  // it, and each point moved is followed by a recalculation.
  if (button == platform::kLeftButton && p.Inputs.p73s.EditMode == 6) MovePoints(p);
}

void OnLoad(shell::Program& p, Form& f) {
  builtupwindow::LoadLayout(p, f);
  velmorabas::Recalculate(p);
}

// The mouse hint under the figure box, level with its left edge.
void PlaceMouseHint(Form& f) {
  const Control& pic2 = f["pic2"];
  Control& info = f["mouseinfo"];
  // One hundredth below the box's lower edge: a box at 240 with height 4800 ends at 5040, and the
  // hint stands at about 5090.
  info.Move(pic2.left(), Twips(1.01 * (pic2.top() + pic2.height())));
}

void OnActivate(shell::Program& p, Form& f) {
  builtupwindow::ActivateLayout(f);
  profileframe::ActivationFocus(p, f);
  // Set before the recalculation. Editable and OnResize compare this value with 73 to tell whether
  // the figure record belongs to this window.
  p.Document.CurrentType = 73;
  velmorabas::Recalculate(p);
  PlaceMouseHint(f);
  f["mouseinfo"].SetText(kMouseHint);
}

// At every size the figure box fills its frame as the drawing sizes it, and the mouse hint
// stands under it. While 73 is the current type (the figure record holds its section) the
// figure is drawn at the new size at once; in another type's turn the box stays blank until
// the window's activation draws it, since a drawing of the earlier size would not fit it.
void OnResize(shell::Program& p, Form& f) {
  builtupwindow::ResizeLayout(f);
  Control& pic2 = f["pic2"];
  // The box gets its new size before the drawing and before PlaceMouseHint, which reads the box's
  // position and height.
  figure::PlaceBuiltUpBox(f, pic2);
  if (p.Document.CurrentType == 73)
    velmorabas::DrawFigure(p);
  else
    pic2.canvas().Cls();
  PlaceMouseHint(f);
}

// The handlers hold references to the program and the form, so both must live as long as the
// handlers can be called.
void Wire(shell::Program& p, Form& f) {
  f.onLoad = [&p, &f] { OnLoad(p, f); };
  f.onResize = [&p, &f] { OnResize(p, f); };
  f.onActivate = [&p, &f] { OnActivate(p, f); };
  profileframe::WireTextBox(
      p, f, f["iproj"], [](shell::InputBlocks& in) -> std::string& { return in.p73.Project; },
      [](const shell::Program&) { return std::string("iident"); });
  profileframe::WireTextBox(
      p, f, f["iident"], [](shell::InputBlocks& in) -> std::string& { return in.p73.Identification; },
      [](const shell::Program&) { return std::string("iy1(1)"); });
  for (int gi = 0; gi < 3; ++gi) {
    const Grid& g = Grids()[At(gi)];
    for (int i = 1; i <= g.rows; ++i) {
      for (bool isZ : {false, true}) {
        Control& box = f.At(isZ ? g.zBox : g.yBox, i);
        // A function and not a fixed key, because the rows in use and the cut-out switches may
        // change after wiring. With 4 rows and cut-out 1 on, Enter in iz1(4) leads to iyi1(1);
        // with 5 rows it leads to iy1(5).
        std::function<std::string()> next;
        if (!isZ)
          next = [&g, i] { return Key(g.zBox, i); };
        else
          next = [&p, &g, gi, i] { return i >= RowsOf(p, g) ? AfterGrid(p, gi) : Key(g.yBox, i + 1); };
        // The coordinate behind the box, found again at each entry (the block is one record).
        static const std::array<std::array<double& (*)(shell::Program&, int), 2>, 3> fields{{
            {[](shell::Program& q, int r) -> double& { return Grids()[0].y(q.Inputs.p73, r); },
             [](shell::Program& q, int r) -> double& { return Grids()[0].z(q.Inputs.p73, r); }},
            {[](shell::Program& q, int r) -> double& { return Grids()[1].y(q.Inputs.p73, r); },
             [](shell::Program& q, int r) -> double& { return Grids()[1].z(q.Inputs.p73, r); }},
            {[](shell::Program& q, int r) -> double& { return Grids()[2].y(q.Inputs.p73, r); },
             [](shell::Program& q, int r) -> double& { return Grids()[2].z(q.Inputs.p73, r); }},
        }};
        // A plain function pointer, copied into the handler below. The coordinate is fetched when
        // the box is left, not when it is wired.
        auto get = fields[At(gi)][isZ ? 1 : 0];
        profileframe::WireNumberBox(box, true, [&p, &f, &box, get, i](bool& edited) {
          LeaveCoordinate(p, f, box, get(p, i), edited, nullptr, i);
        });
        box.onKeyPress = [&f, next](int16_t& key) { profileframe::EnterMovesTo(f, key, next()); };
        box.onKeyDown = [&p, &f, &g, isZ, i](int16_t& code, int16_t) { OnArrow(p, f, g, isZ, i, code); };
      }
      if (i >= kFewestPoints)
        f.At(g.option, i).onClick = [&p, &g, i] {
          // Only the count changes. The coordinates of rows above it stay in the list and are
          // there again if a higher count is chosen.
          g.count(p.Inputs.p73) = static_cast<int16_t>(i);
          velmorabas::Recalculate(p);
        };
    }
  }
  for (int j = 1; j <= kMostCharPoints; ++j) {
    for (bool isZ : {false, true}) {
      Control& box = f.At(isZ ? "icpz" : "icpy", j);
      profileframe::WireNumberBox(box, true, [&p, &f, &box, isZ, j](bool& edited) {
        shell::p73Input& in = p.Inputs.p73;
        double& field = isZ ? in.CpZ[At(j)] : in.CpY[At(j)];
        // Passing the count lets an entry in a row beyond it bring the points up to that row into
        // use, unlike the grids, whose count is set by the option buttons.
        LeaveCoordinate(p, f, box, field, edited, &in.CpCount, j);
      });
      // Fixed at wiring, since this table always has all its rows: y leads to z, z to the next
      // row's y, and the last z back to icpy(1). Enter thus stays within the characteristic
      // points.
      const std::string next = isZ ? Key("icpy", j == kMostCharPoints ? 1 : j + 1) : Key("icpz", j);
      box.onKeyPress = [&f, next](int16_t& key) { profileframe::EnterMovesTo(f, key, next); };
    }
  }
  {
    Control& box = f["idiv"];
    profileframe::WireNumberBox(box, false, [&p, &f, &box](bool& edited) { LeaveIntegrationPoints(p, f, box, edited); });
    box.onKeyPress = [&f](int16_t& key) { profileframe::EnterMovesTo(f, key, "iproj"); };
  }
  // The transforms move the polygon by its centroid or its box, which only a polygon whose
  // values stand has: while the recalculation fails they move nothing.
  f["Command1"].onClick = [&p] {
    if (p.Document.RecalcFailed[73]) return;
    p.Inputs.p73s.OriginAtCoG = 1;
    TransformToCentroid(p);
    velmorabas::Recalculate(p);
  };
  f["Command2"].onClick = [&p] {
    if (p.Document.RecalcFailed[73]) return;
    p.Inputs.p73s.OriginAtCoG = 0;
    TransformToCorner(p);
    velmorabas::Recalculate(p);
  };
  f["Command3"].onClick = [&p] {
    RemoveCharacteristicPoints(p);
    velmorabas::Recalculate(p);
  };
  f["Command5"].onClick = [&p] {
    Reset(p);
    velmorabas::Recalculate(p);
  };
  for (int k = 1; k <= 2; ++k)
    f[k == 1 ? "Command6" : "Command7"].onClick = [&p, &f, k] {
      // Safe to dereference for k of 1 and 2 only, since the outer line's accessor returns null.
      int16_t& on = *Grids()[At(k)].on(p.Inputs.p73);
      // Any value other than 0 counts as on here and becomes 0, so the flag holds 0 or 1 after a
      // click.
      on = on != 0 ? 0 : 1;
      f[Grids()[At(k)].frame].SetVisible(on == 1);
      velmorabas::Recalculate(p);
    };
  Control& pic2 = f["pic2"];
  pic2.onMouseDown = [&p, &f](int16_t button, int16_t, float x, float y) { OnFigureDown(p, f, button, x, y); };
  pic2.onMouseMove = [&p, &f](int16_t button, int16_t, float x, float y) { OnFigureMove(p, f, button, x, y); };
  pic2.onMouseLeave = [&f] { f["tooltipinfo"].SetVisible(false); };
  f["pic1"].onMouseDown = [&p](int16_t button, int16_t, float, float) {
    if (button == platform::kRightButton) p.forms[kPopup].PopupMenu("mnufile");
  };
}

// The show steps reach their controls through this, so the window is loaded before anything is
// written to it.
Form& Window(shell::Program& p) {
  Form& f = profileframe::DeclaredWindow(p, 73, kWindow);
  if (!f.loaded()) f.Load();
  return f;
}

}  // namespace

// The order matters: Wire looks the controls up by name, so they must have been declared first.
void CreateWindow(shell::Program& p) {
  Declare(p);
  DeclarePopup(p);
  Wire(p, p.forms[kWindow]);
}

void ShowInput(shell::Program& p) {
  const KitControls& k = Kit(Window(p));
  shell::p73Input& in = p.Inputs.p73;
  k.project->SetText(in.Project);
  k.identification->SetText(in.Identification);
  k.integrationPoints->SetText(std::to_string(in.IntegrationPoints));
  for (int gi = 0; gi < 3; ++gi) {
    const Grid& g = Grids()[At(gi)];
    const KitControls::GridControls& c = k.grids[At(gi)];
    // A cut-out that is off only has its frame hidden. Its boxes are left as they are and filled
    // again once it is on.
    const bool shown = gi == 0 || On(p, gi);
    if (c.frame) c.frame->SetVisible(shown);
    if (!shown) continue;
    const int n = RowsOf(p, g);
    for (int i = 1; i <= g.rows; ++i) {
      const std::size_t row = static_cast<std::size_t>(i - 1);
      // Set silently because the button's click handler would write the count and recalculate once
      // more.
      if (Control* option = c.options[row]) option->SetValueSilently(i == n);
      for (bool isZ : {false, true}) {
        Control& box = *(isZ ? c.zBoxes : c.yBoxes)[row];
        const double v = isZ ? g.z(in, i) : g.y(in, i);
        // The outer line's hidden rows keep their text; a cut-out's six boxes are all filled.
        if (gi > 0 || i <= n) box.SetText(unitbas::DimensionText(p, v, unitbas::Basis::DimensionUnit, false));
        // Rows beyond the count disappear and also leave the tab order.
        box.SetVisible(i <= n);
        box.tabStop = i <= n;
      }
    }
  }
  builtupwindow::ShowPointCoordinates(p, k.results, [&in](int j) {
    return std::pair<double, double>(in.CpY[At(j)], in.CpZ[At(j)]);
  });
}

void ShowOutput(shell::Program& p) {
  const KitControls& k = Kit(Window(p));
  builtupwindow::ShowResults(p, k.results, " (Approximately)");
  // Fills CpWey and CpWez, which the loop below reads, so it has to run first.
  ComputePointModuli(p);
  const shell::p73State& st = p.Inputs.p73s;
  for (int j = 1; j <= kMostCharPoints; ++j) {
    // The controls count from 0 and the moduli from 1, hence j - 1 beside j. All rows are written,
    // including those beyond the count of points.
    const builtupwindow::ResultControls::Point& c = k.results.points.at(At(j - 1));
    c.wey->SetText(builtupwindow::ModulusText(p, st.CpWey[At(j)]));
    c.wez->SetText(builtupwindow::ModulusText(p, st.CpWez[At(j)]));
  }
}

void ShowUnitLabels(shell::Program& p) {
  const KitControls& k = Kit(Window(p));
  const std::string& u = p.Units.SecDimSuffix;
  // All three grids take the same unit, so the heads of a cut-out that is off are already right
  // when it is switched on.
  for (const KitControls::GridControls& c : k.grids) {
    c.yHead->SetText("Y(" + u + ")");
    c.zHead->SetText("Z(" + u + ")");
  }
  builtupwindow::ShowResultUnits(p, k.results);
}

void BlankOutput(shell::Program& p) {
  // Asks for the window only if it is loaded, unlike Window, so blanking the results does not load
  // it.
  if (Form* f = profileframe::LoadedWindow(p, 73, kWindow)) builtupwindow::BlankResults(Kit(*f).results);
}

}  // namespace p73bas
