// The Velmora program: velmora [document]
#include <memory>

#include "app/application.h"
#include "platform/textfile.h"
#include "qt/run.h"
#include "qt/start.h"

int main(int argc, char** argv) {
  // Until the main window has been painted, a failed allocation ends the program with its line,
  // never unwound through Qt; RunVelmora lets go of it then.
  qtui::StartMemoryGuard shortOfMemory;
  // A save beyond the file-size limit fails and says so; the session and its input go on.
  platform::KeepRunningAtFileSizeLimit();
  std::unique_ptr<app::Application> application;
  return qtui::RunVelmora(
      shortOfMemory, argc, argv,
      [&](platform::Platform& sys, const qtui::BindForms& bind) {
        qtui::StartVelmora(application, argc > 1 ? argv[1] : "", sys, bind);
      },
      qtui::VelmoraFailureWords());
}
