// The Velmora program's own start on the Qt platform, as its main runs it.
#pragma once

#include <memory>
#include <string>

#include "app/application.h"
#include "qt/run.h"

namespace qtui {

// The program on the platform `sys`, kept in `application` for the run: its windows bound, its
// start-up run with the command-line document `document` (empty: none) and its main window
// shown.
void StartVelmora(std::unique_ptr<app::Application>& application, const std::string& document,
                  platform::Platform& sys, const BindForms& bind);

// The program's words for a failure (velmorabas::FailureCause, "not enough memory").
FailureWords VelmoraFailureWords();

}  // namespace qtui
