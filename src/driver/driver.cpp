/*
 * Runs a text script against the program as a user would work it: Run reads the script line by
 * line and Execute turns each command into focus moves, handler calls or printed state. The
 * program starts on the first command, or at the end of a script that holds none, and "start" must
 * come before any other command because it names the document to open. Commands look up forms and
 * controls by name, and those that press or type go through Activate, and mostly RequireReachable
 * and PressFocus, before a handler runs. Any failure is thrown, and Run ends the script there.
 */
#include "driver/driver.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>

#include "figure/builtupframe.h"
#include "platform/canvas.h"
#include "platform/pdf.h"
#include "platform/textfile.h"
#include "shell/mainwindow.h"

namespace driver {
namespace {

// Splits off the first word of s (up to a blank); s keeps the rest without its leading blank.
std::string Word(std::string& s) {
  // Exactly one blank is dropped after the word, so further blanks stay in s. For "edit F.C  ab"
  // the text left after both words is " ab", which lets a script type a leading blank.
  std::size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) {
    s.clear();
    return "";
  }
  std::size_t e = s.find(' ', b);
  std::string w = s.substr(b, e == std::string::npos ? std::string::npos : e - b);
  s = e == std::string::npos ? "" : s.substr(e + 1);
  return w;
}

// Returns an empty string for a text of blanks and tabs alone; without that test find_first_not_of
// would hand npos to substr, which throws.
std::string Trim(const std::string& s) {
  std::size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  std::size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

// Accepts s only when the whole of it is one number: "12" gives 12, while "12x", " 12", "+12", an
// empty text and a number too large for int are refused. On a refusal v may already hold the
// leading digits, so callers must not use it then.
bool ParseInt(const std::string& s, int& v) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && !s.empty();
}

// The same whole-text rule as ParseInt. from_chars ignores the locale, so scripts write a decimal
// point even when the program runs with a decimal comma.
bool ParseFloat(const std::string& s, float& v) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && !s.empty();
}

// A coordinate to one decimal ("-0.0" is 0.0).
std::string Fixed1(double v) {
  // A small negative value such as -0.04 rounds to "-0.0"; it is turned into "0.0" so that output
  // does not differ by the sign of a zero.
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  std::string s = buf;
  return s == "-0.0" ? "0.0" : s;
}

std::string ColourText(uint32_t c) {
  // Eight characters hold "#", six hex digits and the terminating zero.
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", platform::RedOf(c), platform::GreenOf(c), platform::BlueOf(c));
  return buf;
}

// The switch has no default, so a compiler can warn when a style is added without a name here. The
// empty string after it only serves a value outside the enumeration.
const char* StyleText(platform::DrawStyle s) {
  switch (s) {
    case platform::DrawStyle::Solid: return "solid";
    case platform::DrawStyle::Dash: return "dash";
    case platform::DrawStyle::Dot: return "dot";
    case platform::DrawStyle::DashDot: return "dashdot";
    case platform::DrawStyle::DashDotDot: return "dashdotdot";
    case platform::DrawStyle::Invisible: return "invisible";
  }
  return "";
}

bool IsList(const platform::Control& c) {
  return c.kind() == platform::ControlKind::ListBox || c.kind() == platform::ControlKind::ComboBox;
}

// What a user reads off a control.
std::string Shown(const platform::Control& c) {
  using K = platform::ControlKind;
  switch (c.kind()) {
    case K::ListBox:
      // A negative index means that no entry is selected; it must be tested before the cast, which
      // would turn -1 into a huge index.
      return c.listIndex() >= 0 ? c.items()[static_cast<std::size_t>(c.listIndex())] : "";
    case K::OptionButton:
    case K::CheckBox:
      return c.value() ? "1" : "0";
    case K::MenuItem:
      // An item that shows a mark says whether it has one.
      return c.checkable || c.checked() ? c.text() + (c.checked() ? " (checked)" : " (not checked)")
                                        : c.text();
    default:
      return c.text();
  }
}

}  // namespace

Driver::Driver(const Options& options, std::ostream& out, std::ostream& err)
    : options_(options), out_(out), err_(err), app_(platform_) {
  // These settings go into the platform before StartProgram runs, so the program meets them from
  // its first step. The callbacks set below capture this or are held by this object, so the driver
  // must stay in place while the program can call them.
  if (options_.decimalComma) {
    platform_.decimalSep = ',';
    platform_.groupSep = '.';
  }
  if (!options_.settingsFile.empty()) {
    platform_.settingsStore.LoadFile(options_.settingsFile);
    // The user's own files (the saved material list) lie beside the settings file.
    std::string folder = platform::FolderOf(options_.settingsFile);
    // A settings file named without a folder gives an empty folder, which here means the current
    // one.
    platform_.userFolder = folder.empty() ? "." : folder;
  }
  platform_.onWarning = [this](const std::string& text) { out_ << "message: " << text << "\n"; };
  // Reports are printed on a whole A4 sheet, as the Qt printer gives it, and written as PDF.
  platform_.printerDevice.pageWidthTwips = 11906;
  // A twip is 1/1440 inch: 297 mm / 25.4 * 1440 = 16837.8, rounded to 16838, and 210 mm gives
  // 11906 in the same way.
  platform_.printerDevice.pageHeightTwips = 16838;
  writePdf = [](const platform::DisplayList& page, const std::string& file) {
    return platform::WritePdf(page, file);
  };
}

// Returns 0 when every line ran and 2 at the first line that failed; the lines after that one are
// not run.
int Driver::Run(std::istream& script) {
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    // Blank and comment lines are counted too, so the number in an error message is the line's
    // place in the script.
    ++number;
    // getline keeps the carriage return of a script with Windows line ends, and it would otherwise
    // become part of a typed text or a file name.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string t = Trim(line);
    if (t.empty() || t[0] == '#') continue;
    try {
      // The trimmed copy only decides whether the line is skipped. The line itself is passed on,
      // because blanks at its end belong to the text that "type" and "edit" enter.
      Execute(line);
    } catch (const DriverError& e) {
      // What was printed so far is flushed before the error is written, so the two streams keep
      // their order when they share one terminal.
      out_.flush();
      err_ << "line " << number << ": " << e.message << "\n";
      return 2;
    } catch (const std::exception& e) {
      out_.flush();
      err_ << "line " << number << ": " << e.what() << "\n";
      return 2;
    }
  }
  // A script without commands still starts the program, so a failure to start is not hidden by an
  // empty script; an exception here lies outside the try and reaches the caller.
  EnsureStarted();
  out_.flush();
  return 0;
}

void Driver::EnsureStarted() {
  if (!started_) StartProgram("");
}

// Called once at most: both callers test started_ first. An empty document starts the program
// without a file.
void Driver::StartProgram(const std::string& document) {
  started_ = true;
  velmora::StartOptions o;
  o.programFolder = options_.programFolder;
  o.dataFolder = options_.dataFolder;
  o.commandLineFile = document;
  app_.Start(o);
  // A context menu prints its visible items and waits for "choose".
  app_.program().forms.onPopupMenu = [this](platform::Form& f, platform::Control& menu) {
    out_ << "popup: " << f.name() << "." << menu.key() << ":";
    const char* sep = " ";
    // Only items directly under the popped-up menu are printed, a separator as its "-". Two items
    // come out as "popup: F.M: Copy | Paste".
    for (auto& c : f.controls())
      if (c->kind() == platform::ControlKind::MenuItem && c->menuParent == menu.key() && c->visible()) {
        out_ << sep << c->text();
        sep = " | ";
      }
    out_ << "\n";
  };
  app_.program().forms["velmora"].Show();
}

// Never returns a missing form: an unknown name ends the script through DriverError, so callers
// use the reference without a test.
platform::Form& Driver::FormNamed(const std::string& name) {
  platform::Form* f = app_.program().forms.Find(name);
  if (!f) throw DriverError{"unknown window " + name};
  return *f;
}

platform::Control& Driver::ControlNamed(const std::string& qualified) {
  // The name is split at its first dot, so a control key may itself contain dots.
  std::size_t dot = qualified.find('.');
  if (dot == std::string::npos) throw DriverError{"expected FORM.CONTROL, got " + qualified};
  platform::Form& f = FormNamed(qualified.substr(0, dot));
  platform::Control* c = f.Find(qualified.substr(dot + 1));
  if (!c) throw DriverError{"unknown control " + qualified};
  return *c;
}

// A user reaches only a control that is shown and enabled, in frames that are shown and
// enabled: the driver refuses to click or type into any other.
static void RequireReachable(platform::Control& c) {
  platform::Form& f = *c.form();
  // Unreachable gives null for a control that can be reached, otherwise the control that bars the
  // way: c itself or another one, which the message then names. One that is both hidden and
  // disabled is reported as hidden.
  if (const platform::Control* at = f.Unreachable(c))
    throw DriverError{f.name() + "." + c.key() + " cannot be reached: " +
                      (at == &c ? std::string("it is") : at->key() + " is") +
                      (at->visible() ? " disabled" : " hidden")};
}

// Commands call this before they touch a control, so the handlers that run on activation have done
// their work by the time the control is checked and pressed.
void Driver::Activate(platform::Form& f) {
  if (!f.visible()) throw DriverError{"window " + f.name() + " is not shown"};
  f.RaiseActivate();
}

// A press into a control that takes the focus moves the focus there first, so the box that had
// it is left. False when leaving that box sent the focus back (a text it refused): the press
// then ends there, as a warning box that comes up under the mouse ends it.
static bool PressFocus(platform::Control& c) {
  platform::Form& f = *c.form();
  // A control that takes no focus leaves it where it is, and one that has it already needs no
  // move; in both cases no box is left and the press goes on.
  if (!platform::TakesFocus(c.kind()) || f.focus() == &c) return true;
  f.SetFocus(c);
  // SetFocus can run handlers that move the focus again, so only the form's state afterwards tells
  // whether the move held.
  return f.focus() == &c;
}

// Prepares the reply to a dialog that the next command may open. The text is tried in order: empty
// gives no reply, "cancel" cancels, a whole number is a count of copies for the printer dialog,
// and anything else is a file name.
void Driver::QueueAnswer(const std::string& answer) {
  // Both queues are emptied first so that a reply left unused by an earlier command cannot answer
  // this one's dialog.
  platform_.fileAnswers.clear();
  platform_.printerAnswers.clear();
  if (answer.empty()) return;
  if (answer == "cancel") {
    // Which dialog will open is not known here, so a cancelled reply is queued for both kinds.
    platform_.fileAnswers.push_back(platform::FileDialogResult{});
    platform_.printerAnswers.push_back(platform::PrinterDialogResult{});
    return;
  }
  int copies = 0;
  if (ParseInt(answer, copies)) {
    platform_.printerAnswers.push_back(platform::PrinterDialogResult{false, copies});
    return;
  }
  platform::FileDialogResult r;
  r.cancelled = false;
  r.fileName = answer;
  // A number after the last bar selects the file filter: "out.txt|2" gives the file "out.txt" and
  // filter 2. When the part after the bar is no number, as in "a|b", the whole text stays the file
  // name.
  std::size_t bar = answer.rfind('|');
  int index = 1;
  if (bar != std::string::npos && ParseInt(answer.substr(bar + 1), index)) {
    r.fileName = answer.substr(0, bar);
    r.filterIndex = index;
  }
  platform_.fileAnswers.push_back(r);
}

// Word takes the arguments off rest one after another, so the order of those calls is the order of
// the arguments in the script.
void Driver::Execute(const std::string& line) {
  std::string rest = line;
  std::string cmd = Word(rest);
  using K = platform::ControlKind;

  // Handled ahead of EnsureStarted, which would start the program without a document and leave
  // nothing for this command to do.
  if (cmd == "start") {
    if (started_) throw DriverError{"the program has already started"};
    StartProgram(Trim(rest));
    return;
  }
  EnsureStarted();
  shell::Program& p = app_.program();

  if (cmd == "button") {
    int code = 0;
    std::string arg = Trim(rest);
    if (!ParseInt(arg, code)) throw DriverError{"button needs a type code"};
    platform::Control* b = velmora::TypeButton(p, code);
    if (!b) throw DriverError{"unknown control velmora.button " + arg};
    Activate(p.forms["velmora"]);
    if (b->onClick) b->onClick();
  } else if (cmd == "type" || cmd == "edit") {
    // Typed keys that replace the box's text; "type" then leaves the box as the Tab key does,
    // "edit" stays in it.
    platform::Control& c = ControlNamed(Word(rest));
    platform::Form& f = *c.form();
    Activate(f);
    RequireReachable(c);
    if (!PressFocus(c)) return;  // the focus was moved away at once
    // The rest goes in as it stands, blanks included; an empty rest empties the box.
    c.SetTypedText(rest);
    if (c.onChange) c.onChange();
    if (cmd == "edit") return;
    // Moving the focus on is what makes the box count as left. When there is no other control to
    // go to, the focus cannot move, so the lost-focus handler is called directly.
    platform::Control* next = f.NextInTabOrder(c);
    if (next && next != &c) {
      f.SetFocus(*next);
    } else if (c.onLostFocus) {
      c.onLostFocus();
    }
  } else if (cmd == "enter") {
    platform::Control& c = ControlNamed(Word(rest));
    platform::Form& f = *c.form();
    Activate(f);
    RequireReachable(c);
    f.SetFocus(c);
    if (platform::EnterPresses(c.kind())) {
      // The focused button is pressed, unless the box left called the focus back.
      if (f.focus() == &c && c.onClick) c.onClick();
      return;
    }
    // A control that Enter does not press gets the key itself, 13 being the carriage return.
    int16_t key = 13;
    if (c.onKeyPress) c.onKeyPress(key);
  } else if (cmd == "pick") {
    platform::Control& c = ControlNamed(Word(rest));
    int n = 0;
    if (!IsList(c)) throw DriverError{"pick needs a list or combo box"};
    // Entries are counted from 0, as "list" prints them, so a list of three takes 0 to 2. The
    // check comes before any handler runs, and a wrong number changes nothing.
    if (!ParseInt(Trim(rest), n) || n < 0 || n >= static_cast<int>(c.items().size()))
      throw DriverError{"no entry " + Trim(rest) + " in " + c.form()->name() + "." + c.key()};
    Activate(*c.form());
    if (!PressFocus(c)) return;
    c.SetListIndex(n);
    // Raised even when the entry was already selected.
    if (c.onClick) c.onClick();
  } else if (cmd == "click") {
    platform::Control& c = ControlNamed(Word(rest));
    if (c.kind() != K::MenuItem) {
      Activate(*c.form());
      RequireReachable(c);
      if (!PressFocus(c)) return;
    }
    // The two declarators are evaluated from left to right, so X is taken before Y. Both are empty
    // when the script gives no point.
    std::string xs = Word(rest), ys = Word(rest);
    if (c.kind() == K::OptionButton) {
      c.form()->SetOptionValue(c, true);
    } else if (c.kind() == K::CheckBox) {
      // The value flips before the click handler runs, so the handler reads the new state.
      c.SetValueSilently(!c.value());
      if (c.onClick) c.onClick();
    } else if (c.kind() == K::PictureBox && !xs.empty()) {
      float x = 0, y = 0;
      if (!ParseFloat(xs, x) || !ParseFloat(ys, y)) throw DriverError{"click needs X Y numbers"};
      const std::string which = Word(rest);
      if (!which.empty() && which != "left" && which != "right")
        throw DriverError{"click needs X Y [left|right]"};
      const int16_t button = which == "right" ? platform::kRightButton : platform::kLeftButton;
      // The order is press, release, click, and the right button raises no click. A picture box
      // without a point takes the last branch and gets the click alone.
      if (c.onMouseDown) c.onMouseDown(button, 0, x, y);
      if (c.onMouseUp) c.onMouseUp(button, 0, x, y);
      if (button == platform::kLeftButton && c.onClick) c.onClick();
    } else {
      if (c.onClick) c.onClick();
    }
  } else if (cmd == "move" || cmd == "drag") {
    platform::Control& c = ControlNamed(Word(rest));
    if (c.kind() != K::PictureBox) throw DriverError{cmd + " needs a picture box"};
    Activate(*c.form());
    std::vector<float> v;
    int16_t dragButton = platform::kRightButton;
    // A button word is accepted only once the coordinates are complete: after two numbers for
    // "move", after four for "drag". For "move" its code joins v as a third value; for "drag" it
    // is kept apart, so v still holds four.
    for (std::string w = Word(rest); !w.empty(); w = Word(rest)) {
      float x = 0;
      if (!ParseFloat(w, x)) {
        if (cmd == "move" && v.size() == 2 && (w == "left" || w == "right")) {
          v.push_back(w == "left" ? platform::kLeftButton : platform::kRightButton);
          continue;
        }
        if (cmd == "drag" && v.size() == 4 && (w == "left" || w == "right")) {
          dragButton = w == "left" ? platform::kLeftButton : platform::kRightButton;
          continue;
        }
        throw DriverError{cmd + " needs numbers"};
      }
      v.push_back(x);
    }
    if (cmd == "move") {
      if (v.size() != 2 && v.size() != 3) throw DriverError{"move needs X Y [left|right]"};
      // Without a button word the pointer moves with no button held.
      const int16_t button = v.size() == 3 ? static_cast<int16_t>(v[2]) : 0;
      if (c.onMouseMove) c.onMouseMove(button, 0, v[0], v[1]);
    } else {
      if (v.size() != 4) throw DriverError{"drag needs X1 Y1 X2 Y2 [left|right]"};
      if (!PressFocus(c)) return;
      // Holds the button of this drag, the right one unless the script says "left".
      const int16_t right = dragButton;
      // The pointer first arrives at the start point with no button down, as it would before a
      // real press.
      if (c.onMouseMove) c.onMouseMove(0, 0, v[0], v[1]);
      if (c.onMouseDown) c.onMouseDown(right, 0, v[0], v[1]);
      // The pointer passes through the points between, as a hand moves it.
      constexpr int kSteps = 10;
      for (int k = 1; k <= kSteps; ++k) {
        // The cast keeps the division from being a whole-number one, which would give 0 until the
        // last step. From X 0 to 100 the moves stop at 10, 20 and so on up to 100.
        const float t = static_cast<float>(k) / kSteps;
        if (c.onMouseMove) c.onMouseMove(right, 0, v[0] + t * (v[2] - v[0]), v[1] + t * (v[3] - v[1]));
      }
      if (c.onMouseUp) c.onMouseUp(right, 0, v[2], v[3]);
    }
  } else if (cmd == "key") {
    platform::Control& c = ControlNamed(Word(rest));
    int code = 0;
    if (!ParseInt(Trim(rest), code)) throw DriverError{"key needs a key code"};
    platform::Form& f = *c.form();
    Activate(f);
    f.SetFocus(c);
    int16_t k = static_cast<int16_t>(code);
    // Raises the key-down handler alone, with no shift state; "enter" is the command that raises a
    // key press.
    if (c.onKeyDown) c.onKeyDown(k, 0);
  } else if (cmd == "choose") {
    // An item of the context menu popped up last; it closes the menu.
    platform::Control& c = ControlNamed(Word(rest));
    // The item must belong to the menu that popped up last, compared as form name and menu key
    // together, since another form may have a menu of the same key.
    const std::string menu = c.form()->name() + "." + c.menuParent;
    if (c.kind() != K::MenuItem || p.forms.lastPopup.empty() || p.forms.lastPopup != menu)
      throw DriverError{"no context menu holds " + c.form()->name() + "." + c.key()};
    if (!c.visible() || !c.enabled() || c.text() == "-")
      throw DriverError{"the context menu does not offer " + c.form()->name() + "." + c.key()};
    // Cleared before the handler runs, because the handler may pop up a menu of its own, which the
    // next "choose" must still find.
    p.forms.lastPopup.clear();
    if (c.onClick) c.onClick();
  } else if (cmd == "menu") {
    std::string item = Word(rest);
    platform::Control* m = p.forms["velmora"].Find(item);
    if (!m || m->kind() != K::MenuItem) throw DriverError{"unknown control velmora." + item};
    // A hidden or disabled item, or one in a hidden or disabled menu, cannot be chosen; nor
    // can a separator line.
    RequireReachable(*m);
    if (m->text() == "-") throw DriverError{"velmora." + m->key() + " is a separator, no command"};
    platform::Form& main = p.forms["velmora"];
    const platform::Control* menu = m;
    // Walks up from the item through the menus that hold it, as RequireReachable does not name
    // them by menuParent. The limit of 16 ends the walk if the parents form a ring.
    for (int depth = 0; depth < 16 && !menu->menuParent.empty(); ++depth) {
      menu = main.Find(menu->menuParent);
      if (!menu) break;
      if (!menu->visible() || !menu->enabled())
        throw DriverError{"velmora." + m->key() + " cannot be reached: " + menu->key() + " is" +
                          (menu->visible() ? " disabled" : " hidden")};
    }
    // A press on the main window's menu bar activates the main window first.
    Activate(p.forms["velmora"]);
    // The reply must be queued before the click, since the dialog opens and is answered inside the
    // handler. What is left over is dropped afterwards.
    QueueAnswer(Trim(rest));
    if (m->onClick) m->onClick();
    // A menu that holds items opens, and is closed again without a command.
    if (main.HoldsItems(*m) && m->onDismiss) m->onDismiss();
    platform_.fileAnswers.clear();
    platform_.printerAnswers.clear();
  } else if (cmd == "list") {
    std::string name = Word(rest);
    platform::Control& c = ControlNamed(name);
    if (!IsList(c)) throw DriverError{"list needs a list or combo box"};
    for (std::size_t i = 0; i < c.items().size(); ++i)
      out_ << name << "[" << i << "] = " << c.items()[i] << "\n";
  } else if (cmd == "get") {
    std::string name = Word(rest);
    platform::Control& c = ControlNamed(name);
    out_ << name << " = " << Shown(c) << "\n";
  } else if (cmd == "caption") {
    std::string name = Trim(rest);
    out_ << name << " = " << FormNamed(name).caption() << "\n";
  } else if (cmd == "focus") {
    // Refused so that "focus F.C" is not mistaken for a command that moves the focus.
    if (!Trim(rest).empty()) throw DriverError{"focus takes no arguments"};
    const platform::Form* f = p.forms.active;
    if (!f) throw DriverError{"no window is active"};
    out_ << "focus = " << f->name();
    if (const platform::Control* c = f->focus()) {
      out_ << "." << c->key();
      if (c->kind() == K::TextBox && c->selLength() > 0)
        out_ << " selected " << c->selStart() << " " << c->selLength();
    }
    out_ << "\n";
  } else if (cmd == "dump") {
    std::string name = Trim(rest);
    platform::Form& f = FormNamed(name);
    for (auto& c : f.controls()) {
      // A list shows its selected entry, the others their text; a check box thus gives its caption
      // here, not the 1 or 0 of "get". Controls with nothing to show are left out.
      std::string shown = IsList(*c) ? Shown(*c) : c->text();
      if (c->kind() == K::ComboBox) shown = c->text();
      if (!shown.empty()) out_ << name << "." << c->key() << " = " << shown << "\n";
    }
  } else if (cmd == "svg") {
    platform::Control& c = ControlNamed(Word(rest));
    std::string file = Trim(rest);
    if (c.kind() != K::PictureBox) throw DriverError{"svg needs a picture box"};
    if (file.empty()) throw DriverError{"svg needs a file name"};
    // Binary mode keeps line ends the same on each platform. A file that cannot be opened leaves
    // the stream failed, which the test after the write finds.
    std::ofstream o(file, std::ios::binary | std::ios::trunc);
    o << platform::ToSvg(c.canvas().list());
    if (!o) throw DriverError{"cannot write " + file};
  } else if (cmd == "edges") {
    std::string name = Word(rest);
    platform::Control& c = ControlNamed(name);
    if (c.kind() != K::PictureBox) throw DriverError{"edges needs a picture box"};
    const figure::BuiltUpMapping m = figure::ScreenMapping(p.Figure, c);
    if (!m.valid) throw DriverError{"edges needs a built-up figure with extent"};
    const platform::Canvas& canvas = c.canvas();
    for (const platform::DrawOp& op : canvas.list().ops) {
      if (op.kind != platform::DrawOp::Line) continue;
      auto at = [&](const platform::Pt& pt) {
        // Takes a drawn point back to the figure: the canvas turns it into user coordinates, then
        // the mapping turns those into the model's y and z.
        return "(" + Fixed1(m.ModelY(canvas.UserX(pt.x))) + ", " + Fixed1(m.ModelZ(canvas.UserY(pt.y))) + ")";
      };
      out_ << name << ": " << at(op.pts[0]) << "-" << at(op.pts[1]) << " " << ColourText(op.colour) << " "
           << op.width << " " << StyleText(op.style) << "\n";
    }
  } else if (cmd == "print") {
    std::string file = Trim(rest);
    const shell::Hooks& h = p.registry.hooks();
    if (!h.printDocument || !writePdf) throw DriverError{"printing is not available"};
    if (file.empty()) throw DriverError{"print needs a file name"};
    // The hook's call says nothing of its success here, so a printed page is recognised by the
    // growth of this count.
    std::size_t before = platform_.printerDevice.pages.size();
    platform_.printerAnswers.clear();
    platform_.printerAnswers.push_back(platform::PrinterDialogResult{false, 1});
    h.printDocument(p);
    platform_.printerAnswers.clear();
    if (platform_.printerDevice.pages.size() == before) throw DriverError{"nothing was printed"};
    // Only the page printed last goes into the file.
    if (!writePdf(platform_.printerDevice.pages.back(), file))
      throw DriverError{"cannot write " + file};
  } else if (cmd == "close") {
    platform::Form& f = FormNamed(Trim(rest));
    if (!f.visible()) throw DriverError{"window " + f.name() + " is not shown"};
    f.Close();
  } else if (cmd == "size") {
    const platform::Form& f = FormNamed(Trim(rest));
    out_ << f.name() << " = " << f.width() << " x " << f.height();
    if (f.border == platform::BorderStyle::Sizable)
      out_ << ", smallest " << f.minWidth << " x " << f.minHeight;
    else
      out_ << ", fixed";
    out_ << "\n";
  } else if (cmd == "place") {
    const std::string name = Trim(rest);
    const platform::Control& c = ControlNamed(name);
    out_ << name << " at " << c.left() << ", " << c.top() << ", " << c.width() << " x "
         << c.height() << "\n";
  } else if (cmd == "resize") {
    platform::Form& f = FormNamed(Word(rest));
    int w = 0, h = 0;
    // The tests run from left to right, so the width is read before the height, and neither is
    // used unless both are numbers above 0.
    if (!ParseInt(Word(rest), w) || !ParseInt(Trim(rest), h) || w <= 0 || h <= 0)
      throw DriverError{"resize needs FORM W H"};
    if (!f.visible()) throw DriverError{"window " + f.name() + " is not shown"};
    if (f.border != platform::BorderStyle::Sizable)
      throw DriverError{"window " + f.name() + " has a fixed border"};
    // The window system keeps the border at the window's smallest size.
    f.Move(f.left(), f.top(), std::max(w, f.minWidth), std::max(h, f.minHeight));
    // Raised after the move, so the handler lays out the form at its final size. With a smallest
    // width of 400, a request for 300 arrives as 400.
    f.RaiseResize();
  } else {
    throw DriverError{"unknown command " + cmd};
  }
}

}  // namespace driver
