// The headless driver: runs the program on the platform fakes and replays a script of user
// actions, printing what a user would see.
//
// One command a line; blank lines and lines starting with "#" are skipped:
//   start [DOCUMENT]            start-up and the main window's first activation
//   button CODE                 the main window's type button of that type code
//   type FORM.CONTROL TEXT      focus, replace the text, leave as the Tab key would
//                               (click, type and enter refuse a control that is hidden or
//                               disabled, itself or a frame around it: a user cannot reach it)
//   edit FORM.CONTROL TEXT      focus, replace the text as typed keys would, and stay in the
//                               box (not left: what happens to typing that the user has not
//                               yet left, when another window is pressed or a command runs)
//   enter FORM.CONTROL          the Enter key in the control (a command button: pressed)
//   pick FORM.CONTROL N         choose entry N (from 0) of a list or combo box
//   click FORM.CONTROL [X Y [left|right]]
//                               click an option, button, label, menu item or picture (at X Y,
//                               in the picture's own scale: a built-up figure 0..100 across,
//                               0..75 up; with the left button unless "right" is given)
//   move FORM.CONTROL X Y [left|right]
//                               the pointer moves over a picture to X Y, with a button held
//   drag FORM.CONTROL X1 Y1 X2 Y2 [left|right]
//                               a drag over a picture (the right button unless "left" is
//                               given): pressed at X1 Y1, moved in ten even steps to X2 Y2,
//                               released there
//   choose FORM.ITEM            choose an item of the context menu popped up last (a right
//                               click that pops one up prints "popup: FORM.MENU: " and its
//                               offered items, hidden ones left out, joined by " | "); an item
//                               the menu does not offer fails the line
//   key FORM.CONTROL CODE       focus, then a key without a character (37 left, 38 up,
//                               39 right, 40 down)
//   menu ITEM [ANSWER]          a main-window menu command; ANSWER answers its dialog:
//                               PATH or PATH|FILTERINDEX, "cancel", or a number of copies
//                               (an item that is hidden or disabled, itself or its menu, and
//                               a separator line are refused: a user cannot choose them); a
//                               menu that holds items ("menu mnufile") is opened and closed
//                               again without a command, as Escape closes it
//   list FORM.CONTROL           every entry:     FORM.CONTROL[N] = TEXT
//   get FORM.CONTROL            FORM.CONTROL = TEXT (a menu item that shows a check mark
//                               adds " (checked)" or " (not checked)")
//   caption FORM                FORM = CAPTION
//   dump FORM                   every control with a text or caption, in declaration order
//   focus                       the active window and the control that has its focus, with
//                               the selection of a text box: "focus = FORM.CONTROL", followed
//                               by " selected START LENGTH" when text is selected ("focus =
//                               FORM" when no control has it)
//   svg FORM.CONTROL FILE       the picture box's drawing as SVG
//   edges FORM.CONTROL          every line drawn in the current type's built-up figure box, in
//                               the section's coordinates (the figure's mapping inverted), one
//                               a line: FORM.CONTROL: (Y1, Z1)-(Y2, Z2) #RRGGBB WIDTH STYLE
//   print FILE.pdf              the current report into a PDF file
//   close FORM                  the window's close button
//   size FORM                   the window's outer size in twips: "FORM = W x H", followed by
//                               ", smallest W x H" for a window the user can size by its
//                               border, ", fixed" for any other
//   resize FORM W H             the user drags the border of a sizable window to W x H twips:
//                               the window goes no smaller than its smallest size (a window
//                               with a fixed border refuses the line)
//   place FORM.CONTROL          where the control stands in twips, in its frame or picture
//                               box (or the window's client area), and its size:
//                               "FORM.CONTROL at LEFT, TOP, W x H"
// A command that presses into a window (type, edit, enter, pick, click, move, drag, key, and
// menu and button on the main window) activates that window first, as a real press does: the
// window that was active is left, and what was typed in it and not yet left is taken. A press
// (click, pick, drag) into a control that takes the focus (a box, list, button, option, check
// box or picture) moves the focus there, so the box that had it is left; when that box sends
// the focus back (a text it refused), the press does nothing more.
// Every warning box prints "message: TEXT" and is answered with OK.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "app/application.h"
#include "platform/fake/fake_platform.h"

namespace driver {

struct Options {
  std::string dataFolder;
  std::string programFolder;
  std::string settingsFile;
  bool decimalComma = false;
};

class Driver {
 public:
  Driver(const Options& options, std::ostream& out, std::ostream& err);
  // Runs the script; returns the exit status: 0, or 2 for a line that cannot be carried out
  // (an unknown command, window or control, arguments the command does not take, a window not
  // shown or a control a user cannot reach, a list entry that is not there, a context-menu item
  // not offered, a second start, a print that printed nothing), naming the line; the script
  // stops there.
  int Run(std::istream& script);
  // One command; throws DriverError for a line that cannot be carried out.
  void Execute(const std::string& line);

  platform::FakePlatform& platform() { return platform_; }
  app::Application& application() { return app_; }

  // Writes a page as PDF; set by the report part of the program.
  std::function<bool(const platform::DisplayList&, const std::string&)> writePdf;

 private:
  void EnsureStarted();
  void StartProgram(const std::string& document);
  platform::Form& FormNamed(const std::string& name);
  platform::Control& ControlNamed(const std::string& qualified);
  void Activate(platform::Form& f);
  void QueueAnswer(const std::string& answer);

  Options options_;
  std::ostream& out_;
  std::ostream& err_;
  platform::FakePlatform platform_;
  app::Application app_;
  bool started_ = false;
};

struct DriverError {
  std::string message;
};

}  // namespace driver
