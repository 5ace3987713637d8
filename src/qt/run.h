// Start-up of the Qt program: the application object, the Qt platform, the set of windows
// and their binding, then the event loop.
#pragma once

#include <functional>

#include "platform/form.h"
#include "platform/system.h"

namespace qtui {

// Binds a set of windows to Qt: forms created in it later are bound as they are created.
using BindForms = std::function<void(platform::FormSet&)>;

// Creates the QApplication and the Qt platform, calls start (which creates the program on the
// platform, binds its windows and starts it), and runs the event loop until no window is left
// shown. Returns the program's exit code.
int RunVelmora(int argc, char** argv, std::function<void(platform::Platform&, const BindForms&)> start);

}  // namespace qtui
