#include "qt/run.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include <QApplication>
#include <QRegularExpression>
#include <QWidget>
#include <QTimer>

#include "qt/enter_keys.h"
#include "qt/form_binding.h"
#include "qt/qt_platform.h"
#include "qt/start_memory.h"

namespace qtui {

void TellFailedStart(const std::exception_ptr& failure, const FailureWords& words,
                     const std::function<void(const std::string&)>& box) noexcept {
  // Words that cannot be made (the memory still short) are the memory's.
  std::string cause;
  const char* text = words.noMemory;
  try {
    if (words.cause) {
      cause = words.cause(failure);
      text = cause.c_str();
    }
  } catch (...) {
  }
  if (box) {
    try {
      box(text);
      return;
    } catch (...) {
      // No box: the standard error is left.
    }
  }
  std::fputs("velmora: ", stderr);
  std::fputs(text, stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

int RunVelmora(StartMemoryGuard& shortOfMemory, int argc, char** argv,
               std::function<void(platform::Platform&, const BindForms&)> start,
               const FailureWords& words, const std::function<void()>& started) {
  // Made one by one, each only once the one before it stands: whatever of them fails, the
  // failure is told with what there is (a box needs the application and the platform).
  std::optional<QApplication> app;
  std::optional<EnterKeys> enterKeys;
  std::optional<QtPlatform> platform;
  std::unique_ptr<FormSetBinding> binding;
  std::exception_ptr failure;
  try {
    // The application loads Qt's platform plugin and starts the X connection's reader thread.
    EndUnlessAThreadStarts();
    EndUnlessRoomToStart();
    app.emplace(argc, argv);
    QApplication::setApplicationName("Velmora");
    QApplication::setOrganizationName("Velmora");
    // Closing a window unloads its form; the program ends when no form is left shown.
    QApplication::setQuitOnLastWindowClosed(false);
    // The Enter keys are watched for the whole run, at every window the program shows.
    enterKeys.emplace();
    platform.emplace("Velmora");
    BindForms bind = [&binding, &enterKeys](platform::FormSet& forms) {
      // The first window's menu bar starts the session bus's thread.
      EndUnlessAThreadStarts();
      binding = std::make_unique<FormSetBinding>(forms, *enterKeys);
      FormSetBinding* b = binding.get();
      b->onLastWindowHidden = [b] {
        // Looked at once the current event is done: a window may be shown in its place.
        QTimer::singleShot(0, [b] {
          if (!b->AnyVisible()) QApplication::exit(0);
        });
      };
    };
    if (start) start(*platform, bind);
    // The controls the start-up declared are built now, still under the guard, rather than at
    // the first turn of the event loop: most of the start-up's memory goes to Qt's widgets.
    if (binding) binding->AddNewControls();
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    // A failure of another kind: one of the memory has ended the program where it came.
    // The windows the start-up made go first: the box stands alone, and the program ends
    // once it is answered. Should the memory run out while it is told, the guard ends it.
    binding.reset();
    std::function<void(const std::string&)> box;
    if (platform) box = [&platform](const std::string& text) { platform->Warning(text); };
    TellFailedStart(failure, words, box);
    return 1;
  }
  // The main window stands with its controls built and shown: from here a failed allocation
  // is thrown, and the step it fails in puts itself back.
  shortOfMemory.Release();
  if (started) started();
  if (platform->quitRequested() || !binding || !binding->AnyVisible()) return 0;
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
  int code = app->exec();
  binding.reset();
  return code;
}

}  // namespace qtui
