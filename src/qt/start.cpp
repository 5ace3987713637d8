/*
 * Starts the application in the caller's pointer, which keeps it alive after the call returns.
 */
#include "qt/start.h"

#include "platform/paths.h"
#include "shell/recalc.h"

namespace qtui {

void StartVelmora(std::unique_ptr<app::Application>& application, const std::string& document,
                  platform::Platform& sys, const BindForms& bind) {
  application = std::make_unique<app::Application>(sys);
  // Bound before Start, so forms created during start-up are bound too.
  bind(application->program().forms);
  velmora::StartOptions o;
  o.programFolder = platform::ExecutableFolder();
  o.dataFolder = platform::DefaultDataFolder();
  o.commandLineFile = document;
  application->Start(o);
  // With no form visible, RunVelmora returns 0 without entering the event loop.
  application->program().forms["velmora"].Show();
}

FailureWords VelmoraFailureWords() { return {velmorabas::FailureCause, velmorabas::kNoMemory}; }

}  // namespace qtui
