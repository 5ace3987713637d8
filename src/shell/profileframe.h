// The pieces that every profile window shares, whatever its family: its size on load and its
// place centred on the main window, the layout of its three frames from the window's own size,
// the figure box centred in its frame with the mode label under it, the input panel's own
// layout, the figure click that toggles the figure mode, the focus colours, the
// dimension boxes' lower limits in the current unit and the text of the project and
// identification boxes as stored.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/form.h"
#include "shell/program.h"
#include "shell/unitbas.h"

namespace profileframe {

inline constexpr uint32_t kFocusColour = platform::RGB(0, 255, 0);
inline constexpr uint32_t kLeftColour = platform::RGB(255, 255, 255);
inline constexpr uint32_t kFrameCaptionColour = platform::RGB(0, 0, 255);

// A caption before a text box and the unit label after it stand this far below the box's top
// (twips): their text then stands on the line of the box's text, which the box centres in its
// height of 285.
inline constexpr int kBesideBoxDrop = 60;

// A value label: its number and unit stay on one line, however long the number.
inline platform::Control& NumberText(platform::Control& label) {
  label.wordWrap = false;
  return label;
}

// The declared profile window `name` of type `code` with its figure controls, found by name
// the first time and kept in the program; nullptr while no such window is declared.
shell::ProfileWindow* WindowOf(shell::Program& p, int code, std::string_view name);
// The same window, which must be declared (a window that is not is the form set's fault).
platform::Form& DeclaredWindow(shell::Program& p, int code, std::string_view name);
// The line that says why the window's values are blank: while the type's last recalculation
// failed, the caption of each output frame names its cause ("Output: no values - the
// dimensions do not form a section"); once the values are back, the frames' own captions.
void ShowFailureLine(shell::Program& p, int code, std::string_view name);
// The same window when it is declared and loaded, else nullptr.
platform::Form* LoadedWindow(shell::Program& p, int code, std::string_view name);
// The type whose profile window f is, or nullptr (the main window, the Units, Material and
// About windows).
const shell::TypeRow* TypeOfWindow(const shell::Program& p, const platform::Form& f);

// The window's outer size on load: 3 times the figure box's declared width, heightFactor times
// its declared height, placed centred on the main window inside the screen's work area; it is
// also the smallest size a sizable window can be given.
void SizeOnLoad(shell::Program& p, platform::Form& f, double heightFactor);

// The frame sizes in twips of a profile window at its current outer size W x H, each product
// rounded to a whole twip (a half to the even neighbour), at any size the window system gives
// the window. Every window lays itself out from its own size, whichever window was laid out or
// activated last: nothing of one window's layout is kept for another.
struct FrameLayout {
  int inputWidth = 0;      // 0.45 W: the input frame fr1
  int frameHeight = 0;     // 0.6 H: the input and figure frames, the top of the output
  int geometryWidth = 0;   // 0.51 W: the figure frame fr2
  int geometryHeight = 0;  // 0.6 H: the area the figure box is centred in
  int outputWidth = 0;     // 0.97 W: the output frame
};
FrameLayout FramesOf(const platform::Form& f);

// The frames for the window's current outer size W x H: input frame fr1 (0.45 W by 0.6 H at
// 0.01 W), the input panel pic1 0.95 of fr1 wide, figure frame fr2 (0.51 W at 0.47 W), the
// output frame (0.97 W by 0.33 H under the other two, less where the client area is too low
// to show its bottom edge).
void LayoutFrames(platform::Form& f, const std::string& outputFrame);

// The figure box pic2 centred in an area of width x height of its frame, the label
// figtoscale right under it.
void PlaceFigure(platform::Form& f, double width, double height);
// The same in the window's own figure area (geometryWidth by geometryHeight of FramesOf).
void PlaceFigureInLayout(platform::Form& f);

// The input panel pic1 placed in the window's own input frame (FramesOf), whenever it is
// painted, the window active or not. With `scaled` its inner area becomes 40 units across and
// 10 down, origin at the lower left, and the project and identification boxes 39 of these
// units wide; with a boxFraction (and no scale) the boxes are that fraction of the panel's
// width.
void PaintPanel(platform::Form& f, bool scaled, double boxFraction = 0);

// The figure mode's one step, which the Figure menu's two items and a click on a figure take
// alike: the mode shared by all windows becomes notToScale (0 to scale, 1 not to scale), the
// Figure menu marks it, and the current type's figure is drawn anew without a recalculation.
// A figure that fails to draw is left blank with its label naming the mode, as every drawing
// of a figure leaves it (nothing half drawn, nor drawn in the other mode, stays in the box);
// the mode holds, and the failure goes on to be told.
void SetFigureMode(shell::Program& p, int16_t notToScale);
// The figure click: the figure mode step to the other mode (1 from 0, 0 from any other value).
void ToggleFigure(shell::Program& p);
// The main window's Figure menu marks the figure mode in force: of its two items ("Figure to
// Scale", "Figure not to Scale") the one of the mode is checked.
void MarkFigureMode(shell::Program& p);

// What one value label of a window shows: a section property of a power (2 area, 4 second
// moment or torsion constant, 3 modulus, 1 radius, 6 warping constant), a distance in the
// dimension pattern, the weight, the perimeter area (with its tail " (Perimeter area)"), the
// current material's name, a dimension of the chosen size (with the unit's suffix), a text of
// the type's own, or nothing (a label the type writes itself, or that nothing writes).
enum class Shows : uint8_t { Own, Property, Distance, Weight, Perimeter, Material, Chosen, Text };
struct OutputValue {
  Shows kind = Shows::Own;
  double shell::Results::*field = nullptr;
  int power = 0;
  const char* tail = "";  // after the suffix, such as " (min)"
  float shell::ChosenSize::*size = nullptr;
  std::string (*text)(const shell::Program&) = nullptr;
};
constexpr OutputValue Property(double shell::Results::*field, int power, const char* tail = "") {
  return {Shows::Property, field, power, tail};
}
constexpr OutputValue Distance(double shell::Results::*field) { return {Shows::Distance, field, 0}; }
constexpr OutputValue ChosenDimension(float shell::ChosenSize::*size) {
  return {Shows::Chosen, nullptr, 0, "", size};
}
constexpr OutputValue Text(std::string (*text)(const shell::Program&)) {
  return {Shows::Text, nullptr, 0, "", nullptr, text};
}
inline constexpr OutputValue kWeight{Shows::Weight, &shell::Results::Weight, 0};
inline constexpr OutputValue kPerimeter{Shows::Perimeter, &shell::Results::PerimeterArea, 0};
inline constexpr OutputValue kMaterial{Shows::Material, nullptr, 0};
inline constexpr OutputValue kOwn{};

// The shown text of an output value from the results held on `basis` (the table types hold
// millimetres, the types given by dimensions the current dimension unit); Own shows nothing
// and is not written.
std::string OutputText(const shell::Program& p, const OutputValue& v, unitbas::Basis basis);
// The current material's name (a material index outside the list is a run-time failure).
const std::string& MaterialName(const shell::Program& p);

// A dimension box's lower limit in the current section-dimension unit. The kits declare the
// limit, the value stored after its message and the message itself in millimetres
// (" tw >= 0.1 "); here both values become that length in the current unit (0.1 mm is 0.0001
// in m) and the message's number after ">=" is replaced by the limit's short text, every
// blank of the message kept (" tw >= 0.0001 "). A limit of 0 stays 0 with its message as
// declared; in millimetres everything is as declared.
struct UnitLimit {
  float value;          // a typed value below it (strictly) brings the message
  float reset;          // the value stored after the message
  std::string message;  // shown exactly
};
UnitLimit LimitInUnit(const shell::Program& p, double limitMm, double resetMm,
                      const std::string& message);

// A typed dimension's text as the number entry reads it; nothing when the entry rejects it
// (with a decimal comma, a text that is no regional number) or the number is beyond single
// precision: the window then says "Input string mismatch ".
std::optional<float> ReadTypedNumber(const shell::Program& p, const std::string& text);

// The project and identification boxes 0.95 of the input frame fr1 wide, but never reaching
// past the right edge of the panel that holds them.
void WidenTextBoxes(platform::Form& f);

// The text of a project or identification box as it is stored: every line break (CR, LF)
// removed, since each text is one line of the document file.
std::string StoredText(const std::string& boxText);

// ---- The input boxes and the activation of every profile window ----------------------------
//
// One way for every window kit to store what the user types and to show what is stored: a
// text the program writes into a box is never taken for the user's edit, and what the user
// typed is never lost to a window switch, an activation or a document opened meanwhile.

// The focus colour of a box that takes the focus; a number box also selects its whole text.
void Focused(platform::Control& box, bool selectAll);
// The Enter key (13): swallowed, and the focus goes to the control `next` of the form (when the
// form has it).
void EnterMovesTo(platform::Form& f, int16_t& key, std::string_view next);

// A project or identification box, stored into `field` of the type's input block: the text
// is stored as it is typed, line breaks removed, and nothing else stores it (no loss of the
// focus writes the box's text over a value read from a document meanwhile). Green while it has
// the focus, white when left; Enter moves the focus to next(p). With keyWhite every key also
// turns the box white.
using TextField = std::string& (*)(shell::InputBlocks&);
void WireTextBox(shell::Program& p, platform::Form& f, platform::Control& box, TextField field,
                 std::function<std::string(const shell::Program&)> next, bool keyWhite = false);

// A box that takes a number and is read when it is left. The box is edited while it shows
// the text the user typed into it since it took the focus: a text the program writes into it
// afterwards (the show step after File Open, a unit change) takes the edit back, so the shown
// rounding of a stored value is never read as the user's value. `leave` runs whenever the box
// loses the focus, with that edit; it may keep the edit (a rejected text, read again when
// the box is left again) or clear it. Green while it has the focus (with selectAll its whole
// text selected), the leave step turns it white.
// An edit the user has not yet left is taken by the same leave step when the box's window
// stops being the active one and before a command (TakeTyping); the box keeps the focus.
// With selectAll, every text a step of the program writes into the box while it has the focus
// (the taking rewriting "610" as "610.0", the show step after a unit change) is selected as when
// the box takes the focus, so that the next key types over it; the user's typing keeps its
// caret. Without, the caret stands at the text's end.
using LeaveBox = std::function<void(bool& edited)>;
void WireNumberBox(platform::Control& box, bool selectAll, LeaveBox leave);

// What the user typed into a number box of a profile window and has not yet left is taken
// before anything else reads or changes the inputs (Save, Print, Open, a unit change, a
// material, another window), exactly as leaving the box would take it: the number entry, the
// limit warning and the recalculation, in the unit the box shows. False when a box of the
// current type's window (or of the program's own windows) refused its text
// ("Input string mismatch "): the command must then not run. A text that the window of
// another type holds and the number entry refuses is kept there, without a word, until that
// window is activated again. The recalculation is that of the box's own type; the current
// type is then recalculated again when it is another one, so the records always hold the
// current type's values.
bool TakeTyping(shell::Program& p);
// The same for the box that has the focus in f. Warned: a refused text brings
// "Input string mismatch " and false; Kept: a text the number entry refuses is kept without
// a word (false), anything else is taken.
enum class Refusal : uint8_t { Warned, Kept };
bool TakeTyping(shell::Program& p, platform::Form& f, Refusal refusal = Refusal::Warned);
// The window set's deactivation takes the typing of the window left (a text the number entry
// refuses stays there as typed, through the window's next activation too, until it is read).
void WireTypingTaken(shell::Program& p);

// A text that the focused box of the window of `code` refused and keeps stays there through
// `step`, a recalculation of that type that shows its stored values again (after a unit change,
// a material, a density): the box then shows the text as typed again, still to be read when it
// is left or a command runs, so that the command is refused as before.
void KeepingRefusedText(shell::Program& p, int code, std::string_view name,
                        const std::function<void()>& step);
// The window of `code` gives up a text that its focused box refused and keeps: a file read has
// replaced the type's inputs, and the window shows the file's values.
void DropRefusedText(shell::Program& p, int code, std::string_view name);

// Puts the focus back into a box whose leave step refused its text (the box's edit is kept).
void Refocus(platform::Form& f, platform::Control& box, bool& edited);

// The profile window of the current type brought up by a command (its type button, File Open,
// a recent file, the command line): it is shown and, in the windows whose activation moves
// the focus, the focus goes to its project box.
void ShowByCommand(shell::Program& p, platform::Form& f);
// The focus step of a window's activation: the project box takes the focus when the window is
// shown by a command (ShowByCommand) or when nothing in it has the focus yet. A window that the
// user activates by a click keeps the focus where the click put it, and a box that keeps a text
// it refused keeps the focus however the window is activated (by its type button the text is
// then selected in a box that selects a written text, WireTypingTaken).
void ActivationFocus(shell::Program& p, platform::Form& f);

}  // namespace profileframe
