// The main window "velmora": the frame with the menus and the type-button panel.
#pragma once

#include "shell/program.h"

namespace velmora {

// Declares the main window in p.forms and sizes it for the screen.
void CreateMainWindow(shell::Program& p);

// The type button of a type code, or nullptr when the panel has none.
platform::Control* TypeButton(shell::Program& p, int code);

}  // namespace velmora
