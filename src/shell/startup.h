// Start-up of the program and the new-document defaults.
#pragma once

#include <string>

#include "shell/program.h"

namespace velmorabas {

// The file name of a type whose document was never saved nor opened.
inline constexpr const char* kNewFile = "New File";

// The new-document defaults: the shell's document record, the unit choices with their
// stems, and every registered type's input block.
void NewDocument(shell::Program& p);

}  // namespace velmorabas

namespace velmora {

struct StartOptions {
  std::string programFolder;   // folder of the executable
  std::string dataFolder;      // bundled data folder
  std::string commandLineFile; // the document named on the command line, empty when none
};

// Declares the windows and runs the start-up in the program's order; the main window's first
// activation (which opens the command-line document) follows when it is shown.
void Start(shell::Program& p, const StartOptions& options);

}  // namespace velmora
