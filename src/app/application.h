// The whole program: the registry of profile types, the program-wide record and its
// windows, on a given window system (Qt for the program, the fakes for tests and the driver).
#pragma once

#include <memory>
#include <string>

#include "platform/system.h"
#include "shell/program.h"
#include "shell/registry.h"
#include "shell/startup.h"

namespace app {

// Every profile type's row and the hooks of figure drawing and printing.
shell::Registry BuildRegistry();

class Application {
 public:
  explicit Application(platform::Platform& sys);
  shell::Program& program() { return *program_; }
  // Start-up: declares the windows, sets the defaults and the units. The main window is shown
  // by the caller.
  void Start(const velmora::StartOptions& options);

 private:
  shell::Registry registry_;
  std::unique_ptr<shell::Program> program_;
};

}  // namespace app
