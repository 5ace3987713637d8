#include "app/application.h"

namespace app {

shell::Registry BuildRegistry() {
  std::vector<shell::TypeRow> rows;
  shell::Hooks hooks;
  return shell::Registry(std::move(rows), std::move(hooks));
}

Application::Application(platform::Platform& sys)
    : registry_(BuildRegistry()), program_(std::make_unique<shell::Program>(sys, registry_)) {}

void Application::Start(const velmora::StartOptions& options) { velmora::Start(*program_, options); }

}  // namespace app
