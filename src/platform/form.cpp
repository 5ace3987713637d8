/*
 * Holds the state of windows and their controls and passes each change on to whatever mirrors it.
 * A control's setter stores the new value and calls its form, which hands the change to the
 * observer if one is attached; without one the model works alone. Many setters return early on an
 * equal value, so an observer that writes back what it was told starts no loop there. Showing,
 * hiding and activating also update the set that owns the forms, whose record of the active form
 * decides whether an activation handler runs. Out-of-range arguments and unknown names mostly
 * throw.
 */
#include "platform/form.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/putback.h"

namespace platform {

bool EnterPresses(ControlKind k) { return k == ControlKind::CommandButton; }

bool TakesFocus(ControlKind k) {
  switch (k) {
    case ControlKind::TextBox:
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
    case ControlKind::OptionButton:
    case ControlKind::CheckBox:
    case ControlKind::CommandButton:
    case ControlKind::PictureBox:
    case ControlKind::Grid:
      return true;
    default:
      return false;
  }
}

const char* ControlKindName(ControlKind k) {
  switch (k) {
    case ControlKind::TextBox: return "TextBox";
    case ControlKind::Label: return "Label";
    case ControlKind::ComboBox: return "ComboBox";
    case ControlKind::ListBox: return "ListBox";
    case ControlKind::OptionButton: return "OptionButton";
    case ControlKind::CheckBox: return "CheckBox";
    case ControlKind::Frame: return "Frame";
    case ControlKind::PictureBox: return "PictureBox";
    case ControlKind::CommandButton: return "CommandButton";
    case ControlKind::Line: return "Line";
    case ControlKind::MenuItem: return "MenuItem";
    case ControlKind::Grid: return "Grid";
  }
  // The switch has no default, so a compiler can warn when a new kind is left out; this line
  // serves a value outside the enumeration.
  return "?";
}

// ---- Control ---------------------------------------------------------------------------

Control::Control(Form* form, ControlKind kind, std::string name, int index)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index) {
  if (kind_ == ControlKind::Label || kind_ == ControlKind::Frame ||
      kind_ == ControlKind::OptionButton || kind_ == ControlKind::CheckBox ||
      kind_ == ControlKind::CommandButton) {
    // The same grey as a form's default back colour, so these kinds blend into the window; the
    // others keep the white of back_.
    back_ = 0xF0F0F0;
  }
  if (kind_ == ControlKind::Label || kind_ == ControlKind::Frame || kind_ == ControlKind::Line ||
      kind_ == ControlKind::MenuItem) {
    // NextInTabOrder passes over controls without a tab stop, so the Tab key never lands on these
    // kinds unless the window's code sets the flag again.
    tabStop = false;
  }
}

std::string Control::key() const {
  // Index 2 of "mm" gives "mm(2)", while a negative index gives the bare name. Form::Add enters
  // the control under this string, so Find needs exactly this spelling.
  return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Control::Notify(Prop p) {
  if (form_) form_->Notify(*this, p);
}

void Control::SetText(std::string_view t) {
  // Leaving here keeps the caret and selection too: writing the same text again does not disturb
  // where the user is in the box.
  if (t == text_) return;
  text_.assign(t);
  TextChanged(false);
}

void Control::SetText(std::string&& t) {
  // Compared before the move, so an equal text leaves the caller's string as it was.
  if (t == text_) return;
  text_ = std::move(t);
  TextChanged(false);
}

void Control::SetTypedText(std::string_view t) {
  if (t == text_) return;
  text_.assign(t);
  TextChanged(true);
}

void Control::TextChanged(bool typed) {
  // A text put in a box's place leaves the caret at its end, but for a text written into a box
  // that selects it while it has the focus.
  const bool select = !typed && selectWritten && form_ && form_->focus() == this;
  // Writing "2.475" gives start 0 and length 5 where the text is selected, otherwise start 5 and
  // length 0. Both are set before the notification, so an observer reads a selection that belongs
  // to the new text.
  selStart_ = select ? 0 : static_cast<int>(text_.size());
  selLength_ = select ? static_cast<int>(text_.size()) : 0;
  Notify(Prop::Text);
}

void Control::Move(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  // A canvas exists only once canvas() has been called; one made later takes its size from the
  // fields just set.
  if (canvas_) canvas_->Resize(width, height);
  Notify(Prop::Geometry);
}

void Control::SetForeColour(uint32_t c) {
  if (c == fore_) return;
  fore_ = c;
  Notify(Prop::Colours);
}

void Control::SetBackColour(uint32_t c) {
  if (c == back_) return;
  back_ = c;
  if (canvas_) canvas_->SetBackground(c);
  Notify(Prop::Colours);
}

void Control::SetFont(const Font& f) {
  if (f == font_) return;
  font_ = f;
  Notify(Prop::Font);
}

void Control::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  Notify(Prop::Visible);
}

void Control::SetEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  Notify(Prop::Enabled);
}

void Control::SetSelection(int start, int length) {
  int n = static_cast<int>(text_.size());
  // The start is clamped first because the length is cut against it: in a text of 5, start 3 with
  // length 10 becomes 3 and 2, and start 9 with length 4 becomes 5 and 0.
  if (start < 0) start = 0;
  if (start > n) start = n;
  if (length < 0) length = 0;
  if (start + length > n) length = n - start;
  selStart_ = start;
  selLength_ = length;
  Notify(Prop::Selection);
}

void Control::Clear() {
  // items_ and itemData_ run in parallel, one number for each item, so they are emptied together,
  // as AddItem extends them together.
  items_.clear();
  itemData_.clear();
  listIndex_ = -1;
  // A combo box shows its chosen item as text, which goes with the items. Only Prop::Items is
  // told, so an observer has to read the text and the list index again on it.
  if (kind_ == ControlKind::ComboBox) text_.clear();
  Notify(Prop::Items);
}

void Control::AddItem(const std::string& item) { AddItem(item, 0); }

void Control::AddItem(const std::string& item, int data) {
  items_.push_back(item);
  itemData_.push_back(data);
  Notify(Prop::Items);
}

int Control::itemData(int i) const {
  if (i < 0 || i >= static_cast<int>(itemData_.size()))
    throw std::out_of_range("Invalid property value: item " + std::to_string(i) + " of " + key());
  return itemData_[static_cast<std::size_t>(i)];
}

void Control::SetListIndex(int i) {
  if (i < -1 || i >= static_cast<int>(items_.size())) {
    throw std::out_of_range("Invalid property value: list index " + std::to_string(i) + " of " +
                            key());
  }
  // -1 passes the check above and means no choice. An unchanged index is notified as well, unlike
  // an unchanged text or colour.
  listIndex_ = i;
  // Written straight into text_, so the change is told as Prop::ListIndex alone, with no
  // Prop::Text.
  if (kind_ == ControlKind::ComboBox) text_ = i >= 0 ? items_[static_cast<std::size_t>(i)] : "";
  Notify(Prop::ListIndex);
}

void Control::SetValueSilently(bool v) {
  if (v == value_) return;
  value_ = v;
  Notify(Prop::Value);
}

void Control::SetChecked(bool c) {
  if (c == checked_) return;
  checked_ = c;
  Notify(Prop::Checked);
}

// ---- Grid ------------------------------------------------------------------------------

void Control::SetGridSize(int rows, int cols) {
  if (rows < 0 || cols < 0) throw std::out_of_range("Invalid property value: grid size of " + key());
  // Cells lie row by row, so a new column count shifts them: cell (1, 0) is slot 3 in a grid of 3
  // columns and slot 4 in one of 4. They are therefore copied by row and column into a new table
  // rather than resized in place.
  std::vector<GridCell> cells(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols));
  for (int r = 0; r < std::min(rows, gridRows_); ++r)
    for (int c = 0; c < std::min(cols, gridCols_); ++c)
      cells[static_cast<std::size_t>(r * cols + c)] = CellAt(r, c);
  // Only after the copy, since CellAt finds the old cells by the old gridRows_ and gridCols_.
  cells_ = std::move(cells);
  gridRows_ = rows;
  gridCols_ = cols;
  // Columns that stay keep their width and merge flag; added ones start with width 0 and unmerged.
  colWidths_.resize(static_cast<std::size_t>(cols), 0);
  mergeRows_.resize(static_cast<std::size_t>(rows), false);
  mergeCols_.resize(static_cast<std::size_t>(cols), false);
  // Keeps the heading rows within the grid, the same bound that SetFixedRows enforces by throwing.
  if (fixedRows_ > rows) fixedRows_ = rows;
  Notify(Prop::Items);
}

void Control::SetFixedRows(int n) {
  if (n < 0 || n > gridRows_) throw std::out_of_range("Invalid property value: fixed rows of " + key());
  fixedRows_ = n;
  Notify(Prop::Items);
}

// The one range check behind reading and writing cells. The column is tested on its own because
// the slot number alone would not show the error: in a grid of 3 columns, (0, 3) would be slot 3,
// which is cell (1, 0).
GridCell& Control::CellAt(int row, int col) {
  if (row < 0 || row >= gridRows_ || col < 0 || col >= gridCols_)
    throw std::out_of_range("Subscript out of range: cell " + std::to_string(row) + ", " +
                            std::to_string(col) + " of " + key());
  return cells_[static_cast<std::size_t>(row * gridCols_ + col)];
}

const GridCell& Control::cell(int row, int col) const {
  // Casting const away only shares the range check: CellAt itself modifies nothing, and the result
  // is handed out as const again.
  return const_cast<Control*>(this)->CellAt(row, col);
}

void Control::SetCellText(int row, int col, const std::string& t) {
  CellAt(row, col).text = t;
  Notify(Prop::Items);
}

void Control::SetCellBackColour(int row, int col, uint32_t c) {
  CellAt(row, col).backColour = c;
  Notify(Prop::Items);
}

void Control::SetCellFontSize(int row, int col, float points) {
  CellAt(row, col).fontSize = points;
  Notify(Prop::Items);
}

void Control::SetCellAlignment(int row, int col, int16_t a) {
  CellAt(row, col).alignment = a;
  Notify(Prop::Items);
}

int Control::columnWidth(int col) const {
  if (col < 0 || col >= gridCols_) throw std::out_of_range("Subscript out of range: column of " + key());
  return colWidths_[static_cast<std::size_t>(col)];
}

void Control::SetColumnWidth(int col, int twips) {
  if (col < 0 || col >= gridCols_) throw std::out_of_range("Subscript out of range: column of " + key());
  colWidths_[static_cast<std::size_t>(col)] = twips;
  Notify(Prop::Items);
}

bool Control::mergeRow(int row) const {
  // Outside the grid the answer is false, where SetMergeRow throws; the bounds come first so that
  // the flag is not read out of range.
  return row >= 0 && row < gridRows_ && mergeRows_[static_cast<std::size_t>(row)];
}

bool Control::mergeCol(int col) const {
  return col >= 0 && col < gridCols_ && mergeCols_[static_cast<std::size_t>(col)];
}

void Control::SetMergeRow(int row, bool m) {
  if (row < 0 || row >= gridRows_) throw std::out_of_range("Subscript out of range: row of " + key());
  mergeRows_[static_cast<std::size_t>(row)] = m;
  Notify(Prop::Items);
}

void Control::SetMergeCol(int col, bool m) {
  if (col < 0 || col >= gridCols_) throw std::out_of_range("Subscript out of range: column of " + key());
  mergeCols_[static_cast<std::size_t>(col)] = m;
  Notify(Prop::Items);
}

std::vector<GridSpan> Control::GridSpans() const {
  std::vector<GridSpan> spans;
  // Cells already covered by a span across.
  std::vector<bool> across(cells_.size(), false);
  // Rows go first because their spans claim cells that the column pass must then leave alone.
  // Texts "a", "a", "b" in merged row 0 give the span {0, 0, 1, 2} and mark columns 0 and 1. Empty
  // texts are equal too, so neighbouring empty cells merge.
  for (int r = 0; r < gridRows_; ++r) {
    if (!mergeRow(r)) continue;
    for (int c = 0; c < gridCols_;) {
      int e = c + 1;
      while (e < gridCols_ && cell(r, e).text == cell(r, c).text) ++e;
      if (e - c > 1) {
        spans.push_back({r, c, 1, e - c});
        for (int k = c; k < e; ++k) across[static_cast<std::size_t>(r * gridCols_ + k)] = true;
      }
      c = e;
    }
  }
  for (int c = 0; c < gridCols_; ++c) {
    if (!mergeCol(c)) continue;
    for (int r = 0; r < gridRows_;) {
      // A cell merged across neither starts nor continues a run downwards. With "x" in rows 0 to 2
      // of a merged column and row 1 merged across there, rows 0 and 2 stay single cells, and no
      // two spans overlap.
      auto free = [&](int row) { return !across[static_cast<std::size_t>(row * gridCols_ + c)]; };
      if (!free(r)) {
        ++r;
        continue;
      }
      int e = r + 1;
      while (e < gridRows_ && free(e) && cell(e, c).text == cell(r, c).text) ++e;
      if (e - r > 1) spans.push_back({r, c, e - r, 1});
      r = e;
    }
  }
  return spans;
}

Canvas& Control::canvas() {
  // Made on first use with the size and back colour of the moment; from then on Move and
  // SetBackColour keep it in step.
  if (!canvas_) {
    canvas_ = std::make_unique<Canvas>(width_, height_);
    canvas_->SetBackground(back_);
  }
  return *canvas_;
}

// ---- Form ------------------------------------------------------------------------------

Form::Form(std::string name) : name_(std::move(name)) {}

void Form::SetCaption(const std::string& c) {
  if (c == caption_) return;
  caption_ = c;
  NotifyForm(Prop::Text);
}

void Form::SwapCaption(std::string& c) {
  // With equal captions c already holds what a later swap back has to restore, so nothing needs to
  // change.
  if (c == caption_) return;
  caption_.swap(c);
  NotifyForm(Prop::Text);
}

void Form::Move(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  // Without a window system the client area is the outer size less a fixed frame.
  if (!observer_) {
    // A form of 5000 by 4000 gets a client area of 4880 by 3430. With an observer attached these
    // fields are left to SetClientSize.
    scaleWidth_ = width > 120 ? width - 120 : 0;
    scaleHeight_ = height > 570 ? height - 570 : 0;
  }
  NotifyForm(Prop::Geometry);
}

void Form::SetClientSize(int w, int h) {
  // Stores the size only: no observer is told and onResize does not run, which RaiseResize does
  // separately.
  scaleWidth_ = w;
  scaleHeight_ = h;
}

int Form::clientTop() const {
  if (observer_)
    if (const std::optional<int> shown = observer_->ClientTop(*this)) return *shown;
  // The width left over is split between two sides. For 5000 by 4000 with a client area of 4880 by
  // 3430 the border is 60, and the client area begins 570 - 60 = 510 below the form's top.
  const int border = std::max(0, width_ - scaleWidth_) / 2;
  return top_ + std::max(0, height_ - scaleHeight_ - border);
}

Control& Form::Add(ControlKind kind, const std::string& name, int index) {
  auto c = std::make_unique<Control>(this, kind, name, index);
  std::string k = c->key();
  if (byKey_.count(k)) throw std::logic_error("duplicate control " + k + " on " + name_);
  // The tab order starts as the declaration order: the first control gets 0, the next 1.
  c->tabIndex = static_cast<int>(controls_.size());
  // Taken before the pointer is moved into the list. The control itself stays where it is on the
  // heap, so this reference and the pointer in byKey_ hold while the list grows.
  Control& ref = *c;
  // The control is stored before its name is entered, and taken out again when the name
  // cannot be: a failed Add leaves neither, and no name outlives its control.
  controls_.push_back(std::move(c));
  PutBack stored([this] { controls_.pop_back(); });
  byKey_.emplace(std::move(k), &ref);
  stored.Commit();
  return ref;
}

Control* Form::Find(std::string_view key) {
  auto it = byKey_.find(key);
  return it == byKey_.end() ? nullptr : it->second;
}

Control& Form::operator[](std::string_view key) {
  Control* c = Find(key);
  if (!c) throw std::out_of_range("no control " + std::string(key) + " on " + name_);
  return *c;
}

Control& Form::At(const std::string& name, int index) {
  return (*this)[name + "(" + std::to_string(index) + ")"];
}

std::vector<Control*> Form::Array(const std::string& name) {
  std::vector<Control*> out;
  // Members come in declaration order, not by index, and a single control of the same name (index
  // -1) is left out.
  for (auto& c : controls_)
    if (c->name() == name && c->index() >= 0) out.push_back(c.get());
  return out;
}

void Form::Load() {
  if (loaded_) return;
  // Set before onLoad runs, so that a handler which calls Show or Load on its own form does not
  // start the load again.
  loaded_ = true;
  // A load that fails on its way leaves the form unloaded: the next Show loads it again whole.
  PutBack unloaded([this] { loaded_ = false; });
  if (onLoad) onLoad();
  unloaded.Commit();
}

void Form::Show() {
  // First, so that an onLoad that throws leaves before the form is marked visible or activated.
  Load();
  if (!visible_) {
    visible_ = true;
    NotifyForm(Prop::Visible);
  } else {
    NotifyForm(Prop::Front);
  }
  // The shown form becomes the active one: its activation runs here, unless it is the active
  // one already (a window system may have activated it while showing it), so that showing a
  // form has the same effect with or without a window system.
  RaiseActivate();
}

void Form::Hide() {
  if (!visible_) return;
  visible_ = false;
  // 0 takes the form out of LastActivated until it is activated again. This and the set's two
  // pointers are cleared before the observer and onHidden are told, so both already find the form
  // gone from them.
  activated_ = 0;
  if (set_ && set_->active == this) set_->active = nullptr;
  if (set_ && set_->before == this) set_->before = nullptr;
  NotifyForm(Prop::Visible);
  if (set_ && set_->onHidden) set_->onHidden(*this);
}

void Form::Unload() {
  if (!loaded_) return;
  // Runs while the form still counts as loaded and visible; if it throws, the form stays as it
  // was.
  if (onUnload) onUnload();
  Hide();
  loaded_ = false;
  // The control that had the focus goes without it: it takes back the back colour it had
  // before it took the focus (its focus colour goes with the focus), so that the window,
  // loaded again, shows the focus colour on the control that then has the focus alone.
  if (focus_ && focus_->backColour() != backBeforeFocus_) focus_->SetBackColour(backBeforeFocus_);
  focus_ = nullptr;
}

void Form::Close() {
  const bool shown = visible_;
  Unload();
  // Unload clears visible_, hence the copy taken before it. The second test leaves out a form that
  // a handler has shown again on the way.
  if (shown && !visible_ && set_ && set_->onClosed) set_->onClosed(*this);
}

void Form::SetVisibleSilently(bool v) {
  visible_ = v;
  if (!v) activated_ = 0;
  NotifyForm(Prop::Visible);
}

void Form::SetFocus(Control& c) {
  if (focus_ == &c) return;
  Control* old = focus_;
  // Moved before the handlers run, so onLostFocus already sees the new control as focus() and can
  // tell where the focus is going.
  focus_ = &c;
  if (old && old->onLostFocus) old->onLostFocus();
  // A LostFocus handler may have moved the focus itself (back to the old box, say).
  if (focus_ != &c) return;
  // Read before onGotFocus, which may paint the box in a focus colour; Unload puts this colour
  // back.
  backBeforeFocus_ = c.backColour();
  Notify(c, Prop::Focus);
  if (c.onGotFocus) c.onGotFocus();
}

const Control* Form::Unreachable(const Control& c) {
  const Control* at = &c;
  // Parents are found by name, so the limit of 16 steps ends the walk even if two frames name each
  // other. An unknown parent ends it as well, as if it were the form.
  for (int depth = 0; at && depth < 16; ++depth) {
    if (!at->visible() || !at->enabled()) return at;
    at = at->parent.empty() ? nullptr : Find(at->parent);
  }
  return nullptr;
}

bool Form::HoldsItems(const Control& menu) const {
  if (menu.kind() != ControlKind::MenuItem) return false;
  const std::string key = menu.key();
  for (const auto& c : controls_)
    if (c->kind() == ControlKind::MenuItem && c->menuParent == key) return true;
  return false;
}

Control* Form::NextInTabOrder(const Control& c) {
  std::vector<Control*> order;
  // A control in a hidden or disabled frame takes no focus either.
  for (auto& x : controls_)
    if (x->tabStop && x->kind() != ControlKind::MenuItem && !Unreachable(*x)) order.push_back(x.get());
  if (order.empty()) return nullptr;
  // Stable, so controls that share a tabIndex keep their declaration order.
  std::stable_sort(order.begin(), order.end(),
                   [](const Control* a, const Control* b) { return a->tabIndex < b->tabIndex; });
  // The remainder wraps the last control round to the first, and a lone control follows itself.
  // Where c is not in the order, being hidden for instance, the first control is the answer.
  for (std::size_t i = 0; i < order.size(); ++i)
    if (order[i] == &c) return order[(i + 1) % order.size()];
  return order.front();
}

void Form::SetOptionValue(Control& option, bool v) {
  if (!v) {
    option.SetValueSilently(false);
    return;
  }
  // Options group by their parent's name, so those directly on the form, with an empty parent,
  // make one group. The others are cleared before this one is set, and onClick comes last, when
  // exactly one of the group is true.
  for (auto& x : controls_)
    if (x.get() != &option && x->kind() == ControlKind::OptionButton &&
        x->parent == option.parent)
      x->SetValueSilently(false);
  option.SetValueSilently(true);
  if (option.onClick) option.onClick();
}

void Form::RaiseActivate() {
  if (set_) {
    // An already active form stops here, so calling Show on it repeatedly runs onActivate once.
    if (set_->active == this) return;
    // This form is the active one from here on, so that an activation the deactivation step
    // brings about (a message box that closes) does not run this one's activation twice.
    Form* previous = std::exchange(set_->active, this);
    set_->before = previous;
    // Counted up before it is stored, so the first activation is 1 and 0 stays free to mean none.
    // LastActivated picks the highest number among the shown forms.
    activated_ = ++set_->activations_;
    if (previous && set_->onDeactivate) set_->onDeactivate(*previous);
    if (set_->aroundActivate) {
      // The hook receives the activation as a function and decides what runs before and after it;
      // the return below keeps onActivate from running a second time.
      set_->aroundActivate(*this, [this] {
        if (onActivate) onActivate();
      });
      return;
    }
  }
  // Reached by a form of a set without the hook, and by a form of no set, which has no record of
  // being active and so runs this on each Show.
  if (onActivate) onActivate();
}

void Form::RaiseDeactivate() {
  // The set's active form stays as it is, so when the user comes back to this form RaiseActivate
  // returns early and onActivate does not run again.
  if (set_ && set_->onDeactivate) set_->onDeactivate(*this);
}

void Form::RaiseResize() {
  if (onResize) onResize();
}

void Form::Notify(Control& c, Prop p) {
  if (observer_) observer_->ControlChanged(c, p);
}

void Form::NotifyForm(Prop p) {
  if (observer_) observer_->FormChanged(*this, p);
}

// ---- FormSet ---------------------------------------------------------------------------

void Form::PopupMenu(const std::string& menuKey) {
  Control& menu = (*this)[menuKey];
  if (!set_) return;
  // Recorded before the hook is called, so it can already read which menu is open; without a hook
  // this record is the only trace of the popup.
  set_->lastPopup = name_ + "." + menu.key();
  if (set_->onPopupMenu) set_->onPopupMenu(*this, menu);
}

Form& FormSet::Create(const std::string& name) {
  if (Find(name)) throw std::logic_error("duplicate window " + name);
  // The window is stored before its name is entered, and taken out again when the name
  // cannot be: a failed Create leaves neither.
  forms_.push_back(std::make_unique<Form>(name));
  PutBack stored([this] { forms_.pop_back(); });
  Form& f = *forms_.back();
  byName_.emplace(name, &f);
  stored.Commit();
  // Set before onCreate, so that the hook gets a form that already knows its set and can be found
  // in it by name.
  f.set_ = this;
  if (onCreate) onCreate(f);
  return f;
}

Form* FormSet::Find(std::string_view name) {
  const auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

Form& FormSet::operator[](std::string_view name) {
  Form* f = Find(name);
  if (!f) throw std::out_of_range("no window " + std::string(name));
  return *f;
}

}  // namespace platform
