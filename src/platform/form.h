// Form model: a window and its named controls, with the properties and events the program
// uses. A window's declaration is a table of controls; its behaviour is ordinary code that
// sets handlers. The Qt front end and the headless driver both drive the same forms.
//
// Setting a property from code never raises an event, with the one exception the window
// system itself makes: setting an option button's value to true raises its Click
// (Form::SetOptionValue).
#pragma once

#include <any>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/canvas.h"

namespace platform {

class FormSet;

// Hashes a control's key or a window's name for the look-ups by name, which take the same
// time however many controls or windows there are.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const noexcept {
    return std::hash<std::string_view>{}(name);
  }
};
template <class T>
using ByName = std::unordered_map<std::string, T*, NameHash, std::equal_to<>>;

enum class ControlKind {
  TextBox,
  Label,
  ComboBox,
  ListBox,
  OptionButton,
  CheckBox,
  Frame,
  PictureBox,
  CommandButton,
  Line,
  MenuItem,
  Grid,
};

const char* ControlKindName(ControlKind k);
// The kinds of control that a press of the mouse gives the focus (the others, labels, frames,
// lines and menu items, leave it where it is).
bool TakesFocus(ControlKind k);
// The Enter key (Return, or Enter on the keypad) pressed while a control of this kind has the
// focus presses it, as a click does: the command buttons. No window has a default button of its
// own, so Enter anywhere else presses none: the control gets the key as its KeyPress.
bool EnterPresses(ControlKind k);

// Which property changed, for observers (the Qt binding) that mirror the model.
enum class Prop {
  Text,
  Geometry,
  Colours,
  Font,
  Visible,
  Enabled,
  Selection,
  Items,
  ListIndex,
  Value,
  Focus,
  Picture,
  Checked,
  Front,     // forms only: the shown form is brought to the front with the focus
};

enum MouseButton : int16_t { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

class Form;

// A grid's cell: its text and how it is shown.
struct GridCell {
  std::string text;
  uint32_t backColour = 0xFFFFFFFF;  // 0xFFFFFFFF: the grid's own back colour
  float fontSize = 0;                // points; 0: the grid's font
  int16_t alignment = 2;             // 0 left, 1 right, 2 centre
  bool operator==(const GridCell&) const = default;
};
inline constexpr uint32_t kNoCellColour = 0xFFFFFFFF;

// A rectangle of grid cells shown as one: the merged neighbours of equal text.
struct GridSpan {
  int row = 0, col = 0, rows = 1, cols = 1;
  bool operator==(const GridSpan&) const = default;
};

class Control {
 public:
  Control(Form* form, ControlKind kind, std::string name, int index = -1);

  ControlKind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  int index() const { return index_; }             // -1 for a single control
  std::string key() const;                         // "mm(2)" or "isth"
  Form* form() const { return form_; }

  // Text of a box, caption of a label, frame, button, option, check box or menu item.
  const std::string& text() const { return text_; }
  // An unchanged text changes nothing (no notification); a text built for the control is
  // moved in rather than copied. A changed text leaves a text box's caret at its end, nothing
  // selected; in a box that selects a written text (selectWritten) while it has its window's
  // focus, the whole new text is selected, so that the next key types over it.
  void SetText(std::string_view t);
  void SetText(std::string&& t);
  void SetText(const char* t) { SetText(std::string_view(t)); }
  void SetText(const std::string& t) { SetText(std::string_view(t)); }
  // The user's own typing (told by the window system or the driver, or put back as it was
  // typed): the text changes as SetText changes it, with the caret at its end whatever the box
  // selects; where the typing left the caret is told after it.
  void SetTypedText(std::string_view t);
  // A text box whose text a step of the program rewrites while the box has its window's focus
  // (a command takes the typing, a unit change shows the value anew) has the new text selected
  // whole, as when the box takes the focus; the user's typing keeps its caret.
  bool selectWritten = false;

  // Geometry in twips, relative to the parent frame (or to the form's client area).
  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void Move(int left, int top, int width, int height);
  void Move(int left, int top) { Move(left, top, width_, height_); }

  // For a Line control: its two end points in twips.
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;

  uint32_t foreColour() const { return fore_; }
  uint32_t backColour() const { return back_; }
  void SetForeColour(uint32_t c);
  void SetBackColour(uint32_t c);

  const Font& font() const { return font_; }
  void SetFont(const Font& f);

  bool visible() const { return visible_; }
  void SetVisible(bool v);
  bool enabled() const { return enabled_; }
  void SetEnabled(bool e);

  // Selection of a text box (start and length in characters).
  int selStart() const { return selStart_; }
  int selLength() const { return selLength_; }
  void SetSelection(int start, int length);

  // List and combo boxes.
  const std::vector<std::string>& items() const { return items_; }
  void Clear();
  void AddItem(const std::string& item);
  // An item with a number of its own (the program's key of the item, 0 when none is given).
  void AddItem(const std::string& item, int data);
  int itemData(int i) const;                       // throws outside the items
  int listIndex() const { return listIndex_; }     // -1 when nothing is chosen
  void SetListIndex(int i);                        // also sets a combo's text

  // Option buttons and check boxes: true/false; menu items: checked mark.
  bool value() const { return value_; }
  // Menu items: the item shows whether it is checked (a mark or its place), as the items of a
  // choice do; an item that is not checkable shows a mark only while it is checked.
  bool checkable = false;
  void SetValueSilently(bool v);                   // no Click (check boxes, clearing options)
  bool checked() const { return checked_; }
  void SetChecked(bool c);

  // Layout helpers.
  std::string parent;        // name of the containing frame/picture (empty: the form)
  std::string menuParent;    // for menu items: key of the parent menu (empty: menu bar)
  std::string shortcut;      // for menu items: a key such as "Ctrl+P"
  int tabIndex = 0;
  bool tabStop = true;
  int16_t alignment = 0;     // 0 left, 1 right, 2 centre (labels and text boxes)
  int16_t borderStyle = 0;   // 0 none, 1 fixed single
  // Labels: a caption wider than the label goes on at its blanks on further lines; a label
  // that shows a number with its unit keeps its text on one line (false).
  bool wordWrap = true;
  bool autoRedraw = true;
  std::string toolTip;       // the platform's own hint while the pointer rests on it
  // Picture boxes whose size follows the picture they show (the profile windows' figure box
  // takes its sketch's size): the size the window declares, which they return to (0: none).
  int declaredWidth = 0, declaredHeight = 0;

  // Grids: rows and columns of text cells, the first fixedRows of them headings. Every change
  // is announced as Prop::Items.
  int gridRows() const { return gridRows_; }
  int gridCols() const { return gridCols_; }
  void SetGridSize(int rows, int cols);       // keeps the cells that stay inside
  int fixedRows() const { return fixedRows_; }
  void SetFixedRows(int n);
  uint32_t fixedBackColour = 0xF0F0F0;        // back colour of the heading rows
  const GridCell& cell(int row, int col) const;  // throws outside the grid
  void SetCellText(int row, int col, const std::string& t);
  void SetCellBackColour(int row, int col, uint32_t c);
  void SetCellFontSize(int row, int col, float points);
  void SetCellAlignment(int row, int col, int16_t a);
  int columnWidth(int col) const;             // twips
  void SetColumnWidth(int col, int twips);
  // Merging: in a merged row, neighbours of equal text side by side are one cell; in a
  // merged column, neighbours of equal text one above the other are.
  bool mergeRow(int row) const;
  bool mergeCol(int col) const;
  void SetMergeRow(int row, bool m);
  void SetMergeCol(int col, bool m);
  // The merged rectangles of more than one cell, rows first: a row's run of equal texts is
  // merged across; a column's run is merged down where its cells are not merged across.
  std::vector<GridSpan> GridSpans() const;

  // Picture boxes (and command buttons with a picture) draw on their canvas.
  Canvas& canvas();
  bool hasCanvas() const { return canvas_ != nullptr; }

  // Events. Handlers are set by the window's code; the platform (or the driver) raises them.
  std::function<void()> onClick;
  // A menu of the menu bar (a menu item that holds items, whose Click is its opening): closed
  // again without a command chosen from it (Escape, a click elsewhere), no other menu of the
  // bar open instead and no command of the bar itself chosen by the press that closed it.
  std::function<void()> onDismiss;
  std::function<void()> onDblClick;
  std::function<void()> onGotFocus;
  std::function<void()> onLostFocus;
  std::function<void()> onChange;
  // A box that takes what the user typed when it is left: hasEdit tells whether it holds such
  // typing now, and onValidate takes it, as leaving the box would, before the program acts on
  // the box from outside it (its window is left or activated, a command reads or changes what
  // the windows hold); the box keeps the focus. False when the box refused its text (it keeps
  // it); whatever was about to happen then does not.
  std::function<bool()> hasEdit;
  std::function<bool()> onValidate;
  // Optional: true when onValidate would refuse the text as it stands and keep it; a window
  // switch then keeps the text without a word, as it keeps one the number entry refuses.
  std::function<bool()> refusesEdit;
  std::function<void(int16_t& keyAscii)> onKeyPress;
  // A key that brings no character (the arrow keys: 37 left, 38 up, 39 right, 40 down),
  // before any KeyPress; a handler that sets the code to 0 swallows the key.
  std::function<void(int16_t& keyCode, int16_t shift)> onKeyDown;
  std::function<void(int16_t button, int16_t shift, float x, float y)> onMouseDown;
  std::function<void(int16_t button, int16_t shift, float x, float y)> onMouseMove;
  std::function<void(int16_t button, int16_t shift, float x, float y)> onMouseUp;
  // The pointer has left the control (picture boxes).
  std::function<void()> onMouseLeave;
  std::function<void()> onPaint;

 private:
  void Notify(Prop p);
  void TextChanged(bool typed);

  Form* form_;
  ControlKind kind_;
  std::string name_;
  int index_;
  std::string text_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  uint32_t fore_ = 0x000000;
  uint32_t back_ = 0xFFFFFF;
  Font font_;
  bool visible_ = true;
  bool enabled_ = true;
  int selStart_ = 0, selLength_ = 0;
  std::vector<std::string> items_;
  std::vector<int> itemData_;
  int listIndex_ = -1;
  bool value_ = false;
  bool checked_ = false;
  std::unique_ptr<Canvas> canvas_;
  int gridRows_ = 0, gridCols_ = 0, fixedRows_ = 0;
  std::vector<GridCell> cells_;               // row by row
  std::vector<int> colWidths_;
  std::vector<bool> mergeRows_, mergeCols_;
  GridCell& CellAt(int row, int col);
};

// Observer of a form (the Qt binding): told of every property change made by code.
class FormObserver {
 public:
  virtual ~FormObserver() = default;
  virtual void ControlChanged(Control& c, Prop p) = 0;
  virtual void FormChanged(Form& f, Prop p) = 0;
  // Where the form's client area begins on the screen, in twips from the screen's top, as the
  // window system has placed it (nothing while the window is not shown).
  virtual std::optional<int> ClientTop(const Form&) { return std::nullopt; }
};

enum class BorderStyle { Fixed, Sizable, Dialog };

class Form {
 public:
  explicit Form(std::string name);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& name() const { return name_; }

  const std::string& caption() const { return caption_; }
  void SetCaption(const std::string& c);
  // Shows c as the caption and hands the caption it showed back in c, asking for no memory:
  // a caption made before a step commits is swapped in by a step that cannot fail, and
  // swapped out again the same way.
  void SwapCaption(std::string& c);

  // Outer geometry in twips.
  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void Move(int left, int top, int width, int height);
  // Client area in twips (set by the window system; the fakes use the outer size less a
  // fixed border).
  int scaleWidth() const { return scaleWidth_; }
  int scaleHeight() const { return scaleHeight_; }
  void SetClientSize(int w, int h);
  // The top of the client area on the screen in twips; in a window with a menu bar, the bottom
  // of its menu bar. As the window system has it while the window is shown; otherwise the
  // outer top plus what the outer height leaves above the client area, less a border at the
  // bottom as wide as one at the side.
  int clientTop() const;

  uint32_t backColour = 0xF0F0F0;
  BorderStyle border = BorderStyle::Fixed;
  // The smallest outer size in twips that the user can give a sizable window by its border
  // (0: no limit).
  int minWidth = 0, minHeight = 0;
  bool modal = false;
  // The Escape key pressed in the window closes it, as its close box does.
  bool escapeCloses = false;
  std::string owner;         // name of the owning form, empty for the main window

  // Declaration: controls are kept in declaration order.
  Control& Add(ControlKind kind, const std::string& name, int index = -1);
  Control* Find(std::string_view key);                   // "isth" or "mm(2)"
  Control& operator[](std::string_view key);             // throws when unknown
  Control& At(const std::string& name, int index);
  // Whether the menu item holds items of its own (a menu that only opens).
  bool HoldsItems(const Control& menu) const;
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
  std::vector<Control*> Array(const std::string& name);  // members of a control array

  // Shown state.
  bool loaded() const { return loaded_; }
  bool visible() const { return visible_; }
  // Load (raises onLoad once; a load whose onLoad fails leaves the form unloaded). Show: loads
  // the form, shows it (or, when it is shown already, has it brought to the front with the
  // focus) and makes it the active form, raising
  // onActivate when it was not the active one; with a window system and without alike.
  void Load();
  void Show();
  void Hide();
  void Unload();
  // The window's close box (the window system's close, the driver's close): the form is
  // unloaded as Unload does, and once it is no longer shown the set is told (its onClosed), so
  // that the program brings the window then in front forward. Ending the program unloads its
  // windows without this.
  void Close();
  void SetVisibleSilently(bool v);

  // Focus within the form.
  Control* focus() const { return focus_; }
  // Moves the focus to c: LostFocus of the old control, then GotFocus of c.
  void SetFocus(Control& c);
  // What keeps the user from reaching control c: c itself or the first frame around it that is
  // hidden or disabled; nullptr when c can be reached.
  const Control* Unreachable(const Control& c);
  // The next control in tab order after c that can take the focus.
  Control* NextInTabOrder(const Control& c);

  // Raises an option button's Click when it is set to true from code (as the window system
  // does), and clears the other options of the same container.
  void SetOptionValue(Control& option, bool v);

  // Pops up the menu item `menuKey` (a menu with items of its own) of this form at the mouse,
  // as a context menu: its visible items are offered, and choosing one raises its Click. The
  // form itself need not be shown. Told to the set's onPopupMenu (the window system or the
  // driver); the set also keeps which menu was popped up last.
  void PopupMenu(const std::string& menuKey);

  std::function<void()> onLoad;
  std::function<void()> onActivate;
  // The mouse over the form's own background (not over a control), in twips.
  std::function<void(int16_t button, int16_t shift, float x, float y)> onMouseMove;
  std::function<void()> onResize;
  std::function<void()> onUnload;

  // What the window's kit keeps with the form once it is declared: the controls its show
  // steps write, found by name once, so that showing costs no look-up by name.
  std::any kit;

  void SetObserver(FormObserver* o) { observer_ = o; }
  FormObserver* observer() const { return observer_; }

  // Raised by the window system (Qt binding or driver). Activation: the form that was the
  // active one is told first that it no longer is (the set's onDeactivate), then this one's
  // onActivate runs (within the set's aroundActivate). Deactivation alone: the form stays the set's
  // active one (the user went to another program, or a message box came up), and the set's
  // onDeactivate is told of it.
  void RaiseActivate();
  void RaiseDeactivate();
  void RaiseResize();

 private:
  friend class Control;
  void Notify(Control& c, Prop p);
  void NotifyForm(Prop p);

  friend class FormSet;
  FormSet* set_ = nullptr;
  std::string name_;
  std::string caption_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  int scaleWidth_ = 0, scaleHeight_ = 0;
  std::vector<std::unique_ptr<Control>> controls_;
  ByName<Control> byKey_;
  bool loaded_ = false;
  bool visible_ = false;
  // When the form was last activated since it was shown, by the set's count of activations
  // (0: not since it was shown).
  uint64_t activated_ = 0;
  Control* focus_ = nullptr;
  uint32_t backBeforeFocus_ = 0xFFFFFF;  // the focused control's back colour before the focus
  FormObserver* observer_ = nullptr;
};

// Every window of the program, owned by the application: looked up by name by the driver
// and the Qt binding.
class FormSet {
 public:
  Form& Create(const std::string& name);
  Form* Find(std::string_view name);
  Form& operator[](std::string_view name);
  const std::vector<std::unique_ptr<Form>>& forms() const { return forms_; }
  // Creation hook: the Qt binding builds widgets for forms created after it attached.
  std::function<void(Form&)> onCreate;
  // The form that was activated last (the window system's active window).
  Form* active = nullptr;
  // The form that was the active one before `active` was activated (nullptr when none was, or
  // it was hidden while it was active).
  Form* before = nullptr;
  // A shown form is hidden (closed, unloaded or hidden from code): told once it is no longer
  // shown, nor the active one.
  std::function<void(Form&)> onHidden;
  // A shown form was closed by its close box (Form::Close): told once it is unloaded.
  std::function<void(Form&)> onClosed;
  // The shown form that was activated last among those `which` accepts (which(const Form&)),
  // nullptr when none of them has been activated since it was shown: the window the user sees
  // in front of the others once the active one has gone, whatever the window system does with
  // the activation then.
  template <class Which>
  Form* LastActivated(Which&& which) const {
    Form* last = nullptr;
    for (const auto& f : forms_)
      if (f->visible_ && f->activated_ > 0 && (!last || f->activated_ > last->activated_) && which(*f))
        last = f.get();
    return last;
  }
  // A form stops being the active window: another one of the set is activated (told before
  // that one's onActivate), or the window system deactivated it.
  std::function<void(Form&)> onDeactivate;
  // A form becomes the active window: runs its activation (the function given, the form's own
  // onActivate) with what the program does around it.
  std::function<void(Form&, const std::function<void()>& activation)> aroundActivate;
  // A context menu popped up (Form::PopupMenu): the window system shows it and raises the
  // chosen item's Click before it returns.
  std::function<void(Form&, Control& menu)> onPopupMenu;
  // The last menu popped up, "FORM.MENU"; the driver chooses its items from it.
  std::string lastPopup;
  // A failure that a handler of one of the windows let escape (an exception out of an event,
  // a click, a key, a resize, a paint): the window system ends that event there, tells the
  // failure here once the event is over, and goes on; the program says what failed. A command
  // of the main window tells its own failure here before its last step (it gives the profile
  // window it was given from back).
  std::function<void(std::exception_ptr failure)> onFault;

 private:
  friend class Form;
  std::vector<std::unique_ptr<Form>> forms_;
  ByName<Form> byName_;
  uint64_t activations_ = 0;  // activations counted from the start
};

}  // namespace platform
