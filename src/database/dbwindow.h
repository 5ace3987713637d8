// The database profile window kit: one design for the profile windows of every database type
// (rolled sections, British sections, channels, angles, hollow sections, stiffener profiles,
// old series). A window is declared from a table: its caption, its dimension labels, its
// series buttons, its output frame and the few places where windows of the family differ
// (input panel layout, activation, figure placement); the family's behaviour is wired once:
// load (size, first layout, size list, recalculation), activation and resize layout, the
// focus colours and the Enter cycle project -> identification -> size list -> project, the
// texts stored when their box loses the focus, the size pick and the series buttons with
// their recalculation, and the figure click that toggles the figure mode.
//
// The window computes nothing. The result display helpers write its labels from the shared
// records in the unit settings; a stored row that the list does not offer, or a series the
// window does not have, is a run-time failure of the recalculation (its outputs are blanked),
// never a selection outside the list.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/form.h"
#include "shell/block.h"
#include "shell/profileframe.h"
#include "shell/program.h"

namespace dbwindow {

using TextRef = profileframe::TextField;

// A read-only value label of the input frame with its fixed caption.
struct DimensionLabel {
  const char* caption;        // "h ="
  const char* label;          // "sth"
  // What the input display writes into it, from the chosen size and the results held in
  // millimetres (a chosen dimension, a distance, a text of the type's own), or nothing.
  profileframe::OutputValue value = {};
  int top = 0;                // 0: the next row under the previous one
  const char* captionName = nullptr;  // a caption the display rewrites ("lr1"), else unnamed
  int captionLeft = 2100;     // a longer caption below the size list starts further left
  int valueLeft = 2520;       // the value column (a wider size list pushes it right)
  int valueWidth = 1005;
  bool shown = true;          // false: a row kept for the design that nothing writes, hidden
};

using DimensionRef = float& (*)(shell::InputBlocks&);

// A typed dimension box of the input panel (the T-bulb's web), with its caption to the left and
// its unit label to the right. The value is held as typed, in the current dimension unit.
// Leaving the box after an edit reads the text: a text the number entry rejects brings
// "Input string mismatch "; a value not above 0 brings the box's message; after either the
// focus goes back to the box and nothing is stored or recalculated (the box shows the stored
// value again after the message). A value above 0 is stored and recalculated.
struct TypedBox {
  const char* caption;  // "h ="
  const char* box;      // "isth"
  int unit;             // element of the unit-label array mm
  DimensionRef field;
  const char* message;  // " h > 0 "
  const char* next;     // the control the Enter key moves to
  int top;              // of the box; the caption and unit label 60 twips lower
  int boxLeft = 480;
  int unitLeft = 1320;
};

// One cell of the output frame: fixed caption, value label and what it shows (from results
// held in millimetres), lefts in twips.
struct OutputCell {
  const char* caption;
  const char* label;
  profileframe::OutputValue value;
  int captionLeft;
  int valueLeft;
  int width = 1605;
};
struct OutputRow {
  const char* group;  // group caption at the left, or nullptr
  int top;
  std::vector<OutputCell> cells;
};
struct OutputFrame {
  const char* caption = "Output ";
  const char* font = "Arial";  // of the frame's caption, 9.6 pt
  std::vector<OutputRow> rows;
  bool rule = true;  // the horizontal rule under the first row
  int ruleTop = 675;
};

// The dimension labels of the I-shaped windows: h, b, tw, tf, r.
std::vector<DimensionLabel> IDimensions();

// The output frame of the I-shaped and channel types (sixteen value labels).
const OutputFrame& IAndChannelOutput();

// The input panel's own layout when it paints: none (its design place), placed from the
// layout record, or placed and scaled to 40 x 10 units.
// PlacedWideBoxes: placed, in twips, with the project and identification boxes made 0.97 of
// the panel's width.
enum class Panel { Design, Placed, PlacedAndScaled, PlacedWideBoxes };
// What activation does besides the layout and the recalculation.
enum class Activation {
  KeepFocus,           // layout, figure placement, current type, recalculation
  FocusProject,        // layout, focus to the project box, current type, recalculation
  FocusProjectPlaceLast,  // as FocusProject, then the figure placement
};

struct WindowSpec {
  const char* name;       // "p01"
  int16_t code;           // 1
  const char* caption;    // "HEA"
  double heightFactor = 2.8;  // window height over the figure box's height on load
  TextRef project;
  TextRef identification;
  std::vector<DimensionLabel> dimensions;
  std::vector<const char*> seriesButtons{};  // captions of prof1, prof2 ... in frame fr11
  const char* note = nullptr;  // a note above the size list ("(Similar to HEA)"), or none
  int listWidth = 1290;  // the size list's width in twips (long designations: up to 2040)
  int listLeft = 0;
  int listTop = 1560;
  std::vector<TypedBox> typed{};  // typed boxes between the identification box and the list
  OutputFrame output = IAndChannelOutput();
  Panel panel = Panel::Placed;
  Activation activation = Activation::FocusProject;
  bool resizeStep = true;           // the window lays itself out on resize
  bool figureInLayoutArea = false;  // the figure box is centred in the layout record's
                                    // geometry area instead of its frame's size
  bool boxesFromPanel = false;      // project boxes 0.95 of the panel's width, else the frame's
  bool projectKeyWhite = false;     // any key in the project box turns it white
  int figureWidth = 3240;           // the figure box's design size in twips
  int figureHeight = 3165;
  // Fills the size list (and, for a window with series, marks the stored series' button).
  void (*fill)(shell::Program&) = nullptr;
  // Stores a pick in the size list: the table row of the picked entry.
  void (*pick)(shell::Program&, int16_t index) = nullptr;
  // Stores a series button's series (1 for prof1 ...).
  void (*series)(shell::Program&, int16_t series) = nullptr;
  // Adds the window's own controls and handlers after the family's (captions, hints).
  void (*decorate)(shell::Program&, platform::Form&) = nullptr;
};

// Declares the window in p.forms and wires its events (done once at start-up).
void Declare(shell::Program& p, const WindowSpec& spec);

// The window, loaded when it is not (its load recalculates inside): the show procedures write
// into it whether or not it is shown.
platform::Form& Window(shell::Program& p, const WindowSpec& spec);

// ---- Result display ------------------------------------------------------------------------

// The project and identification boxes from the type's block.
void ShowTexts(shell::Program& p, const WindowSpec& spec, platform::Form& f);
// The input display's first steps: the window (loaded when it is not), the project and
// identification boxes, then every value label of the input frame that shows a value, in the
// order declared.
platform::Form& ShowInputFrame(shell::Program& p, const WindowSpec& spec);
// The caption and the value label of the input frame's dimension row `row` (its place in the
// window's declaration), as found when the window was declared.
struct RowLabels {
  platform::Control* caption;
  platform::Control* value;
};
RowLabels DimensionRow(const platform::Form& f, std::size_t row);
// Selects the entry of table row `index`; a row the list does not offer (no such row, or a row
// without a size) is a run-time failure.
void SelectRow(platform::Form& f, long long index);
// Marks series button k (0 for prof1) as chosen without its click, and refills the list when
// the button was not the chosen one (a document brought another series). A series the window
// has no button for is a run-time failure.
void SelectSeries(shell::Program& p, const WindowSpec& spec, platform::Form& f, long long k);
// Marks series button k without its click and without refilling (the fill procedures).
void MarkSeries(platform::Form& f, const WindowSpec& spec, int k);
// The size list of the window, to be filled.
platform::Control& SizeList(shell::Program& p, const WindowSpec& spec);

// Writes every value label of the output frame that shows a declared result, from Results in
// millimetre units (the labels a type writes itself are left to it); returns the window.
platform::Form& ShowOutput(shell::Program& p, const WindowSpec& spec);
// After a failed recalculation: blanks every output and dimension value label of a loaded
// window and leaves no row of its list selected. The project and identification boxes and the
// typed boxes show their stored values.
void BlankOutput(shell::Program& p, const WindowSpec& spec);
// The limits of the typed boxes on the values of `in` (a value not above 0 is refused), for the
// type's row (shell::TypeRow::limits); the window's declaration lives for the whole run.
std::function<void(const shell::Program&, shell::InputBlocks&, shell::FieldLimits&)> LimitsOf(
    const WindowSpec& spec);
// The typed boxes with their stored values in the dimension pattern (no suffix).
void ShowTypedBoxes(shell::Program& p, const WindowSpec& spec, platform::Form& f);
// The unit labels beside the typed boxes: the dimension unit's suffix.
void ShowTypedUnits(shell::Program& p, const WindowSpec& spec, platform::Form& f);

}  // namespace dbwindow

namespace shell {
class BlockVisitor;
struct LegacyFrame;
}  // namespace shell

namespace dbwindow {

// The items of a database type's legacy per-type file: the project line, the identification
// line, the size index (stored as read; the recalculation checks it against the table), the
// material index (0 to 10) and its density.
void LegacyItems(std::string& project, std::string& identification, int16_t& sizeIndex,
                 shell::LegacyFrame& frame, shell::BlockVisitor& v);

}  // namespace dbwindow
