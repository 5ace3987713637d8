#include "qt/run.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <string>

#include <QApplication>
#include <QEvent>
#include <QRegularExpression>
#include <QWidget>
#include <QTimer>
#include <QtGlobal>

#include "qt/enter_keys.h"
#include "qt/form_binding.h"
#include "qt/qt_platform.h"
#include "qt/start_memory.h"

namespace qtui {

namespace {

// The message handler that was there before the application was made, and the command line
// the application is made with.
QtMessageHandler platformMessages = nullptr;
int commandArgc = 0;
char** commandArgv = nullptr;

// The platform Qt is asked for: "-platform NAME" on the command line, else QT_QPA_PLATFORM (its
// options after ':' left out); empty for Qt's own choice.
std::string PlatformAskedFor() {
  std::string name;
  if (const char* env = std::getenv("QT_QPA_PLATFORM")) name = env;
  for (int i = 1; i + 1 < commandArgc; ++i)
    if (std::string(commandArgv[i]) == "-platform") name = commandArgv[i + 1];
  return name.substr(0, name.find(':'));
}

// Qt ends a program whose platform plugin cannot be loaded, or cannot connect to its display,
// with a fatal message and an abort: said here as what it is, and ended with status 1.
void EndWithoutPlatform(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    if (platformMessages) platformMessages(type, context, text);
    return;
  }
  static std::string line;
  const std::string name = PlatformAskedFor();
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((name.empty() || name == "xcb") && (!display || !*display) && (!wayland || !*wayland))
    line = "velmora: no display - DISPLAY is not set\n";
  else if ((name.empty() || name == "xcb") && display && *display)
    line = std::string("velmora: no display - can't connect to ") + display + "\n";
  else
    line = "velmora: no platform plugin - \"" + name + "\" can't be loaded\n";
  EndStartWith(line.c_str());
}

// Watches for the first paint of a window the program shows, and calls `painted` once that
// paint is done (its window's image sent to the screen): at the next turn of the event loop, or
// before the first input or close that comes before it (Qt may handle a run of the window
// system's events, the user's among them, before the loop's next turn).
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(std::function<void()> painted) : painted_(std::move(painted)) {}

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    if (done_) return false;
    switch (event->type()) {
      case QEvent::Paint:
        if (!seen_ && target->isWidgetType()) {
          seen_ = true;
          // The window's widgets are painted and flushed within the same turn as this one.
          QTimer::singleShot(0, this, [this] { Painted(); });
        }
        break;
      // Never sent while a window is being painted.
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::Wheel:
      case QEvent::Close:
        if (seen_) Painted();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void Painted() {
    if (done_) return;
    done_ = true;
    qApp->removeEventFilter(this);
    painted_();
  }

  std::function<void()> painted_;
  bool seen_ = false;
  bool done_ = false;
};

}  // namespace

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
    EndUnlessRoomFor(kRoomToStart);
    commandArgc = argc;
    commandArgv = argv;
    platformMessages = qInstallMessageHandler(&EndWithoutPlatform);
    app.emplace(argc, argv);
    qInstallMessageHandler(platformMessages);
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
      EndUnlessRoomFor(kRoomFromMenuBar);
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
  if (platform->quitRequested() || !binding || !binding->AnyVisible()) {
    shortOfMemory.Release();
    if (started) started();
    return 0;
  }
  // The main window stands with its controls built and shown. The guard is held until it has
  // been painted once (its backing store, the first glyphs, the style's pixmaps), and let go
  // only where the first minutes of use have their room: a window shown is one that works.
  // From then on a failed allocation is thrown, and the step it fails in puts itself back.
  FirstPaint firstPaint([&shortOfMemory, &started] {
    EndUnlessRoomFor(kRoomToUse);
    shortOfMemory.Release();
    if (started) started();
  });
  app->installEventFilter(&firstPaint);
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
