// The Velmora program: velmora [document]
#include <memory>
#include <string>

#include "app/application.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "qt/run.h"

int main(int argc, char** argv) {
  // A save beyond the file-size limit fails and says so; the session and its input go on.
  platform::KeepRunningAtFileSizeLimit();
  std::unique_ptr<app::Application> application;
  std::string document = argc > 1 ? argv[1] : "";
  return qtui::RunVelmora(argc, argv, [&](platform::Platform& sys, const qtui::BindForms& bind) {
    application = std::make_unique<app::Application>(sys);
    bind(application->program().forms);
    velmora::StartOptions o;
    o.programFolder = platform::ExecutableFolder();
    o.dataFolder = platform::DefaultDataFolder();
    o.commandLineFile = document;
    application->Start(o);
    application->program().forms["velmora"].Show();
  });
}
