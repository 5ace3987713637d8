// The main window "velmora": the frame with the menus and the type-button panel.
#pragma once

#include <exception>
#include <string>

#include "shell/program.h"

namespace velmora {

// The file names of the two manuals in the help folder.
inline constexpr const char* kTheoryManual = "Velmora Theory and Verification Manual.pdf";
inline constexpr const char* kUpdateManual = "Velmora Update Information.pdf";

// Declares the main window in p.forms and sizes it for the screen.
void CreateMainWindow(shell::Program& p);

// The type button of a type code, or nullptr when the panel has none.
platform::Control* TypeButton(shell::Program& p, int code);

// The name of a type's button ("p01i", "p31i", "p151i").
std::string TypeButtonName(int code);

// Gives the "British profiles" label its colour (a step of the start-up).
void ColourBritishLabel(shell::Program& p);

// The warning for a failure that a window's handler let escape: kCantComplete followed by its
// cause (a fault's own cause where it gives one, else what failed: "Overflow").
inline constexpr const char* kCantComplete = "can't complete the action - ";
std::string FaultMessage(std::exception_ptr failure);

// Ends the program: every window is unloaded and the event loop ends; nothing is asked.
void ExitProgram(shell::Program& p);

}  // namespace velmora
