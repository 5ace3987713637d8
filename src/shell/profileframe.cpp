#include "shell/profileframe.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/checked.h"
#include "platform/putback.h"
#include "shell/numberentry.h"
#include "shell/placement.h"
#include "shell/recalc.h"
#include "shell/registry.h"

namespace profileframe {
namespace {

using platform::Twips;

// The room the output frame keeps free under its bottom edge, in twips.
constexpr int kOutputBottomGap = 45;

}  // namespace

shell::ProfileWindow* WindowOf(shell::Program& p, int code, std::string_view name) {
  if (code < 0 || code >= shell::kTypeCodes) return nullptr;
  shell::ProfileWindow& w = p.profileWindows[static_cast<std::size_t>(code)];
  // A window declared for the code under another name replaces the one kept.
  if (!w.form || w.form->name() != name) {
    platform::Form* f = p.forms.Find(name);
    if (!f) return nullptr;
    // Built whole before it is kept: a failure on the way (out of memory) keeps nothing of it,
    // and the next lookup builds it again, so no window goes without a frame of its own.
    shell::ProfileWindow built{f, f->Find("pic2"), f->Find("figtoscale"), {}};
    for (const auto& c : f->controls())
      if (c->kind() == platform::ControlKind::Frame && c->text().starts_with("Output"))
        built.outputFrames.emplace_back(c.get(), c->text());
    static_assert(std::is_nothrow_move_assignable_v<shell::ProfileWindow>);
    w = std::move(built);
  }
  return &w;
}

void ShowFailureLine(shell::Program& p, int code, std::string_view name) {
  shell::ProfileWindow* w = WindowOf(p, code, name);
  if (!w || !w->form->loaded()) return;
  const std::string& cause = p.Document.RecalcFailure[static_cast<std::size_t>(code)];
  for (auto& [frame, declared] : w->outputFrames) {
    if (cause.empty()) {
      frame->SetText(declared);
      continue;
    }
    std::string line = declared;
    while (!line.empty() && line.back() == ' ') line.pop_back();
    frame->SetText(line + ": no values - " + cause);
  }
}

platform::Form& DeclaredWindow(shell::Program& p, int code, std::string_view name) {
  if (shell::ProfileWindow* w = WindowOf(p, code, name)) return *w->form;
  return p.forms[name];
}

platform::Form* LoadedWindow(shell::Program& p, int code, std::string_view name) {
  const shell::ProfileWindow* w = WindowOf(p, code, name);
  return w && w->form->loaded() ? w->form : nullptr;
}

const std::string& MaterialName(const shell::Program& p) {
  return p.Materials.Name[platform::Index(p.Document.MaterialIndex, shell::kMaxMaterials)];
}

std::string OutputText(const shell::Program& p, const OutputValue& v, unitbas::Basis basis) {
  using unitbas::Basis;
  switch (v.kind) {
    case Shows::Own:
      return {};
    case Shows::Property:
      return unitbas::PropertyText(p, p.Results.*v.field, v.power, basis) + v.tail;
    case Shows::Distance:
      return basis == Basis::Millimetres ? unitbas::DistanceText(p, p.Results.*v.field)
                                         : unitbas::DimensionText(p, p.Results.*v.field, basis);
    case Shows::Weight:
      return unitbas::WeightText(p, p.Results.*v.field, basis);
    case Shows::Perimeter:
      return unitbas::PerimeterText(p, p.Results.*v.field, basis) + " (Perimeter area)";
    case Shows::Material:
      return MaterialName(p);
    case Shows::Chosen:
      return unitbas::DimensionText(p, p.ChosenSize.*v.size, basis, true);
    case Shows::Text:
      return v.text(p);
  }
  return {};
}

void SizeOnLoad(shell::Program& p, platform::Form& f, double heightFactor) {
  // The figure box as declared, whatever size its last sketch gave it.
  const platform::Control& figure = f["pic2"];
  const int boxWidth = figure.declaredWidth > 0 ? figure.declaredWidth : figure.width();
  const int boxHeight = figure.declaredHeight > 0 ? figure.declaredHeight : figure.height();
  int width = Twips(static_cast<double>(3.0f * static_cast<float>(boxWidth)));
  int height = Twips(heightFactor * boxHeight);
  placement::CentreOnMain(p, f, width, height);
  // Every control shows at the size the window opens with: a sizable window goes no smaller.
  f.minWidth = width;
  f.minHeight = height;
}

namespace {

// The fractions of the layout are single-precision numbers (0.33 is 0.32999998).
double Times(float fraction, double v) { return static_cast<double>(fraction) * v; }

}  // namespace

FrameLayout FramesOf(const platform::Form& f) {
  const double W = f.width(), H = f.height();
  FrameLayout l;
  l.inputWidth = Twips(Times(0.45f, W));
  l.frameHeight = Twips(Times(0.6f, H));
  l.geometryWidth = Twips(Times(0.51f, W));
  l.geometryHeight = Twips(Times(0.6f, H));
  l.outputWidth = Twips(Times(0.97f, W));
  return l;
}

void LayoutFrames(platform::Form& f, const std::string& outputFrame) {
  const FrameLayout l = FramesOf(f);
  const double W = f.width(), H = f.height();
  platform::Control& fr1 = f["fr1"];
  fr1.Move(Twips(Times(0.01f, W)), 0, l.inputWidth, l.frameHeight);
  platform::Control& panel = f["pic1"];
  panel.Move(panel.left(), panel.top(), Twips(0.95 * fr1.width()), panel.height());
  f["fr2"].Move(Twips(Times(0.47f, W)), 0, l.geometryWidth, l.frameHeight);
  // The output frame takes a third of the outer height, but never more than the client area
  // leaves under the other two frames: in the lower windows the title bar would otherwise
  // cut off its bottom edge.
  double height = Times(0.33f, H);
  if (f.scaleHeight() > 0)
    height = std::min(height, static_cast<double>(f.scaleHeight() - l.frameHeight - kOutputBottomGap));
  f[outputFrame].Move(Twips(Times(0.01f, W)), l.frameHeight, l.outputWidth,
                      Twips(std::max(0.0, height)));
}

void PlaceFigure(platform::Form& f, double width, double height) {
  platform::Control& figure = f["pic2"];
  figure.Move(Twips((width - figure.width()) / 2), Twips((height - figure.height()) / 2));
  platform::Control& label = f["figtoscale"];
  label.Move(figure.left(), figure.top() + figure.height(), label.width(), label.height());
}

void PlaceFigureInLayout(platform::Form& f) {
  const FrameLayout l = FramesOf(f);
  PlaceFigure(f, l.geometryWidth, l.geometryHeight);
}

void PaintPanel(platform::Form& f, bool scaled, double boxFraction) {
  const FrameLayout l = FramesOf(f);
  platform::Control& panel = f["pic1"];
  panel.Move(Twips(0.025f * l.inputWidth), Twips(0.06f * l.frameHeight),
             Twips(0.965f * l.inputWidth), Twips(0.925f * l.frameHeight));
  if (scaled) {
    panel.canvas().Scale(0, 10, 40, 0);
    boxFraction = 39.0 / 40.0;
  }
  if (boxFraction <= 0) return;
  int width = Twips(boxFraction * panel.width());
  for (const char* name : {"iproj", "iident"}) {
    platform::Control& c = f[name];
    c.Move(c.left(), c.top(), width, c.height());
  }
}

void SetFigureMode(shell::Program& p, int16_t notToScale) {
  p.Document.FigureNotToScale = notToScale;
  MarkFigureMode(p);
  velmorabas::DrawFigure(p);
}

void ToggleFigure(shell::Program& p) {
  SetFigureMode(p, p.Document.FigureNotToScale == 0 ? 1 : 0);
}

void MarkFigureMode(shell::Program& p) {
  platform::Form* main = p.forms.Find("velmora");
  if (!main) return;
  platform::Control* toScale = main->Find("mnutruefigure");
  platform::Control* notToScale = main->Find("mnustaticfigure");
  if (toScale) toScale->SetChecked(p.Document.FigureNotToScale == 0);
  if (notToScale) notToScale->SetChecked(p.Document.FigureNotToScale != 0);
}

UnitLimit LimitInUnit(const shell::Program& p, double limitMm, double resetMm,
                      const std::string& message) {
  UnitLimit l{unitbas::MillimetresInDimensionUnit(p, limitMm),
              unitbas::MillimetresInDimensionUnit(p, resetMm), message};
  if (limitMm == 0) return l;
  // The number after ">=", past its blanks.
  std::size_t at = message.find(">=");
  if (at == std::string::npos) return l;
  std::size_t begin = message.find_first_not_of(' ', at + 2);
  if (begin == std::string::npos) return l;
  std::size_t end = message.find_first_not_of("0123456789.", begin);
  if (end == std::string::npos) end = message.size();
  if (end == begin) return l;
  l.message.replace(begin, end - begin, unitbas::LimitNumberText(l.value));
  return l;
}

void WidenTextBoxes(platform::Form& f) {
  const int width = Twips(0.95 * f["fr1"].width());
  for (const char* name : {"iproj", "iident"}) {
    platform::Control& c = f[name];
    // Never past the right edge of the panel that holds the box.
    int room = width;
    if (const platform::Control* panel = c.parent.empty() ? nullptr : f.Find(c.parent))
      room = std::min(width, panel->width() - c.left());
    c.Move(c.left(), c.top(), room, c.height());
  }
}

std::string StoredText(const std::string& boxText) {
  std::string out;
  out.reserve(boxText.size());
  for (char c : boxText)
    if (c != '\r' && c != '\n') out += c;
  return out;
}

std::optional<float> ReadTypedNumber(const shell::Program& p, const std::string& text) {
  std::string copy = text;
  try {
    const float v = velmorabas::ParseNumber(p, copy);
    if (std::isfinite(v)) return v;
  } catch (const platform::RuntimeFault&) {
  }
  return std::nullopt;
}

void Focused(platform::Control& box, bool selectAll) {
  box.SetBackColour(kFocusColour);
  if (selectAll) box.SetSelection(0, static_cast<int>(box.text().size()));
}

void EnterMovesTo(platform::Form& f, int16_t& key, std::string_view next) {
  if (key != 13) return;
  key = 0;
  if (platform::Control* c = f.Find(next)) f.SetFocus(*c);
}

void WireTextBox(shell::Program& p, platform::Form& f, platform::Control& box, TextField field,
                 std::function<std::string(const shell::Program&)> next, bool keyWhite) {
  box.onChange = [&p, &box, field] { field(p.Inputs) = StoredText(box.text()); };
  box.onGotFocus = [&box] { Focused(box, false); };
  box.onLostFocus = [&box] { box.SetBackColour(kLeftColour); };
  box.onKeyPress = [&p, &f, &box, next = std::move(next), keyWhite](int16_t& key) {
    if (key == 13) EnterMovesTo(f, key, next(p));
    if (keyWhite) box.SetBackColour(kLeftColour);
  };
}

void WireNumberBox(platform::Control& box, bool selectAll, LeaveBox leave) {
  struct Edit {
    bool pending = false;
    bool leaving = false;  // the leave step runs (a warning it shows may deactivate the window)
    std::string typed;     // the box's text after the user's last edit
    LeaveBox leave;
  };
  auto edit = std::make_shared<Edit>();
  edit->leave = std::move(leave);
  // A text that a step of the program writes into the box while it has the focus (the taking
  // below rewriting "610" as "610.0", the show step after a unit change, a document, a
  // transform) is selected, as when the box takes the focus, so that the next key types over
  // it; the user's typing keeps its caret. A box that selects nothing keeps its caret at the
  // text's end.
  box.selectWritten = selectAll;
  // The box still shows what the user typed into it.
  auto holds = [&box, edit] { return edit->pending && box.text() == edit->typed; };
  // The leave step with the edit as it stands; false when the box kept a refused edit.
  auto take = [edit, holds, &box]() {
    bool edited = holds();
    edit->leaving = true;
    try {
      edit->leave(edited);
    } catch (...) {
      edit->leaving = false;
      throw;
    }
    edit->leaving = false;
    edit->pending = edited;
    edit->typed = box.text();
    return !edited;
  };
  box.onChange = [&box, edit] {
    edit->pending = true;
    edit->typed = box.text();
  };
  box.onGotFocus = [&box, edit, selectAll] {
    edit->pending = false;
    Focused(box, selectAll);
  };
  box.onLostFocus = [edit, take] {
    if (!edit->leaving) take();
  };
  box.hasEdit = [edit, holds] { return !edit->leaving && holds(); };
  box.onValidate = [&box, edit, holds, take] {
    if (edit->leaving || !holds()) return true;
    const bool taken = take();
    // The box was not left: it keeps the focus and its colour (a text the taking rewrote is
    // selected, as every text written into the focused box is).
    if (box.form() && box.form()->focus() == &box) box.SetBackColour(kFocusColour);
    return taken;
  };
}

namespace {

// The focused box of the loaded window of `code` when it keeps a text that the number entry
// refused, else nullptr.
platform::Control* RefusedTextBox(shell::Program& p, int code, std::string_view name) {
  platform::Form* f = LoadedWindow(p, code, name);
  platform::Control* box = f ? f->focus() : nullptr;
  if (!box || box->kind() != platform::ControlKind::TextBox || !box->hasEdit || !box->hasEdit())
    return nullptr;
  return ReadTypedNumber(p, box->text()) ? nullptr : box;
}

}  // namespace

void KeepingRefusedText(shell::Program& p, int code, std::string_view name,
                        const std::function<void()>& step) {
  platform::Control* box = RefusedTextBox(p, code, name);
  if (!box) {
    step();
    return;
  }
  const std::string text = box->text();
  // The typing is put back as it was typed, its caret at its end.
  auto restore = [&] {
    if (box->form()->focus() != box || box->text() == text) return;
    box->SetTypedText(text);
    if (box->onChange) box->onChange();
  };
  try {
    step();
  } catch (...) {
    restore();
    throw;
  }
  restore();
}

void DropRefusedText(shell::Program& p, int code, std::string_view name) {
  // A text the box no longer shows is no edit; the window's show step writes the stored value.
  if (platform::Control* box = RefusedTextBox(p, code, name)) box->SetText("");
}

void Refocus(platform::Form& f, platform::Control& box, bool& edited) {
  const bool keep = edited;
  f.SetFocus(box);
  edited = keep;
}

const shell::TypeRow* TypeOfWindow(const shell::Program& p, const platform::Form& f) {
  for (const shell::TypeRow& row : p.registry.rows())
    if (row.windowName == f.name()) return &row;
  return nullptr;
}

bool TakeTyping(shell::Program& p, platform::Form& f, Refusal refusal) {
  platform::Control* box = f.loaded() ? f.focus() : nullptr;
  if (!box || !box->onValidate || !box->hasEdit || !box->hasEdit()) return true;
  // A text the number entry refuses is kept for later, without a word, where it is asked.
  if (refusal == Refusal::Kept &&
      ((box->kind() == platform::ControlKind::TextBox && !ReadTypedNumber(p, box->text())) ||
       (box->refusesEdit && box->refusesEdit())))
    return false;
  // The box's own type computes what it takes.
  const int16_t current = p.Document.CurrentType;
  std::string typeName = p.Document.TypeName;
  const shell::TypeRow* own = TypeOfWindow(p, f);
  if (own) p.Document.CurrentType = static_cast<int16_t>(own->code);
  // A window other than the one in front recalculates aside: the caption stays.
  const bool aside = own && own->code != current;
  bool taken = true;
  {
    const bool asideBefore = p.Shell.RecalculatingAside;
    p.Shell.RecalculatingAside = asideBefore || aside;
    platform::PutBack asideBack([&p, asideBefore] { p.Shell.RecalculatingAside = asideBefore; });
    // The current type and its name are back, whatever failed.
    platform::PutBack back([&] {
      p.Document.CurrentType = current;
      p.Document.TypeName.swap(typeName);
    });
    taken = box->onValidate();
    back.Commit();
  }
  if (aside) {
    p.Document.CurrentType = current;
    velmorabas::Recalculate(p);
  }
  return taken;
}

bool TakeTyping(shell::Program& p) {
  for (const auto& form : p.forms.forms()) {
    // Only the current type's window and the program's own windows can stop a command: the
    // text another window refused stays there until that window is activated again.
    const shell::TypeRow* own = TypeOfWindow(p, *form);
    const bool stops = !own || own->code == p.Document.CurrentType;
    if (!TakeTyping(p, *form, stops ? Refusal::Warned : Refusal::Kept) && stops) return false;
  }
  return true;
}

void WireTypingTaken(shell::Program& p) {
  // A window left keeps what was typed in it: taken at once, or, when the number entry refuses
  // it, kept for the next command (which refuses it) or the window's next activation.
  p.forms.onDeactivate = [&p](platform::Form& left) { TakeTyping(p, left, Refusal::Kept); };
  // A window activated again still shows the text that was kept in its box, over what its
  // activation's recalculation shows there, and the box still holds it as typed: it is read
  // when the box is left or a command runs, as before the window was left.
  // A window brought back by a command (its type button) shows that text selected, to be typed
  // over, in a box that selects a text written into it (selectWritten); any other keeps its
  // caret at the text's end.
  p.forms.aroundActivate = [&p](platform::Form& entered, const std::function<void()>& activation) {
    platform::Control* box = entered.loaded() ? entered.focus() : nullptr;
    const bool kept = box && box->hasEdit && box->hasEdit();
    const std::string text = kept ? box->text() : std::string();
    const bool byCommand = p.Shell.FocusOnShow;
    activation();
    if (!kept || entered.focus() != box) return;
    if (box->text() != text) {
      box->SetTypedText(text);
      if (box->onChange) box->onChange();
    }
    if (byCommand && box->selectWritten) box->SetSelection(0, static_cast<int>(box->text().size()));
  };
}

void ShowByCommand(shell::Program& p, platform::Form& f) {
  p.Shell.FocusOnShow = true;
  f.Show();
  // A window that was the active one already is not activated again: the focus stays.
  p.Shell.FocusOnShow = false;
}

void ActivationFocus(shell::Program& p, platform::Form& f) {
  const bool byCommand = std::exchange(p.Shell.FocusOnShow, false);
  // A box that keeps what was typed into it (a text it refused) keeps the focus: leaving it
  // would refuse the text, and the window is brought back for the text to be mended.
  platform::Control* held = f.focus();
  if (held && held->hasEdit && held->hasEdit()) return;
  if (!byCommand && held) return;
  if (platform::Control* project = f.Find("iproj")) f.SetFocus(*project);
}

}  // namespace profileframe
