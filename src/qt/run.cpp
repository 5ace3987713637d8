#include "qt/run.h"

#include <memory>

#include <QApplication>
#include <QTimer>

#include "qt/form_binding.h"
#include "qt/qt_platform.h"

namespace qtui {

int RunVelmora(int argc, char** argv, std::function<void(platform::Platform&, const BindForms&)> start) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Velmora");
  QApplication::setOrganizationName("Velmora");
  // Closing a window unloads its form; the program ends when no form is left shown.
  QApplication::setQuitOnLastWindowClosed(false);

  QtPlatform platform("Velmora");
  std::unique_ptr<FormSetBinding> binding;
  BindForms bind = [&binding](platform::FormSet& forms) {
    binding = std::make_unique<FormSetBinding>(forms);
    FormSetBinding* b = binding.get();
    b->onLastWindowHidden = [b] {
      // Looked at once the current event is done: a window may be shown in its place.
      QTimer::singleShot(0, [b] {
        if (!b->AnyVisible()) QApplication::quit();
      });
    };
  };
  if (start) start(platform, bind);
  if (platform.quitRequested() || !binding || !binding->AnyVisible()) return 0;
  int code = app.exec();
  binding.reset();
  return code;
}

}  // namespace qtui
