// Start-up of the Qt program: the application object, the Qt platform, the set of windows
// and their binding, then the event loop.
#pragma once

#include <exception>
#include <functional>
#include <string>

#include "platform/form.h"
#include "platform/system.h"
#include "qt/start_memory.h"

namespace qtui {

// Binds a set of windows to Qt: forms created in it later are bound as they are created.
using BindForms = std::function<void(platform::FormSet&)>;

// How the program words a failure: its one rule for a failure's words, and the words of a
// failure that cannot even be worded (the memory is short then).
struct FailureWords {
  std::function<std::string(const std::exception_ptr&)> cause;
  const char* noMemory = "";
};

// Creates the QApplication and the Qt platform, calls start (which creates the program on the
// platform, binds its windows and starts it), builds the controls the start-up declared, and
// runs the event loop until no window is left shown. Once the main window has been painted, and
// where the room the first minutes of use need is there, it lets go of `shortOfMemory` (held by
// main from its first line, so that nothing of the start-up allocates before it) and tells
// `started` (when given) that the start-up is over. Returns the program's exit code. A start-up
// that fails ends the program with 1: out of memory at once, with the line kNoMemoryToStart on
// the standard error (also where the address space a step of it needs is not there); where no
// thread can be started for a limit on threads, with kNoThreadToStart; where there is no display
// or no platform plugin loads, with a line that says so ("velmora: no display - DISPLAY is not
// set"); any other failure on the way once TellFailedStart has told it.
int RunVelmora(StartMemoryGuard& shortOfMemory, int argc, char** argv,
               std::function<void(platform::Platform&, const BindForms&)> start,
               const FailureWords& words, const std::function<void()>& started = {});

// Tells a start-up that failed: its words in a warning box (`box`), or on the standard error
// ("velmora: not enough memory") where no box can be shown (there is none, or it fails too).
void TellFailedStart(const std::exception_ptr& failure, const FailureWords& words,
                     const std::function<void(const std::string&)>& box) noexcept;

}  // namespace qtui
