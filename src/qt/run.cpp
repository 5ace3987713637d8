#include "qt/run.h"

#include <cstdlib>
#include <memory>

#include <QApplication>
#include <QRegularExpression>
#include <QWidget>
#include <QTimer>

#include "qt/enter_keys.h"
#include "qt/form_binding.h"
#include "qt/qt_platform.h"

namespace qtui {

int RunVelmora(int argc, char** argv, std::function<void(platform::Platform&, const BindForms&)> start) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Velmora");
  QApplication::setOrganizationName("Velmora");
  // Closing a window unloads its form; the program ends when no form is left shown.
  QApplication::setQuitOnLastWindowClosed(false);

  // The Enter keys are watched for the whole run, at every window the program shows.
  EnterKeys enterKeys;
  QtPlatform platform("Velmora");
  std::unique_ptr<FormSetBinding> binding;
  BindForms bind = [&binding, &enterKeys](platform::FormSet& forms) {
    binding = std::make_unique<FormSetBinding>(forms, enterKeys);
    FormSetBinding* b = binding.get();
    b->onLastWindowHidden = [b] {
      // Looked at once the current event is done: a window may be shown in its place.
      QTimer::singleShot(0, [b] {
        if (!b->AnyVisible()) QApplication::exit(0);
      });
    };
  };
  if (start) start(platform, bind);
  if (platform.quitRequested() || !binding || !binding->AnyVisible()) return 0;
  // VELMORA_SCREENSHOT=PREFIX: once the windows are up, each shown window is saved as
  // PREFIX-CAPTION.png and the program ends (for reviewing layouts without a desktop).
  if (const char* prefix = std::getenv("VELMORA_SCREENSHOT"); prefix && *prefix) {
    QTimer::singleShot(800, [prefix] {
      int n = 0;
      // Owned windows are children of their owner's window: look at every window widget.
      for (QWidget* w : QApplication::allWidgets()) {
        if (!w->isWindow() || !w->isVisible()) continue;
        QString name = w->windowTitle().isEmpty() ? QString::number(n) : w->windowTitle();
        name.replace(QRegularExpression("[^A-Za-z0-9_.-]+"), "_");
        w->grab().save(QString::fromUtf8(prefix) + "-" + name + ".png");
        ++n;
      }
      // Not quit(): that asks every window to close first, and the windows leave their closing
      // to the program, which would cancel the quit.
      QApplication::exit(0);
    });
  }
  int code = app.exec();
  binding.reset();
  return code;
}

}  // namespace qtui
