// The Velmora program with one allocation of its start-up failing: the program's own start,
// run by RunVelmora as its main runs it, on the platform the environment names.
//   qt_failed_start_program N        the Nth allocation (from 1, from the start of the start
//                                    step) fails, as one fails when the memory runs out
//   qt_failed_start_program none     none fails: the start-up's allocations are counted
//   qt_failed_start_program app:N | app:none
//                                    the same, counted from the start of the program's own
//                                    main (the application, its platform and then the above)
//                                    (app:none also says "start step after K allocations")
//   qt_failed_start_program other-before | other-after
//                                    the start step fails otherwise ("the screen is gone"),
//                                    before the program is made or once its main window stands
//   qt_failed_start_program command  once the start-up is over, the first allocation of the
//                                    Units command fails
// The user is stood in for by a watcher that reads each warning box once it shows, writes its
// text to the standard output ("box: TEXT") and answers it. A start-up that came through says
// "started after M allocations" (M: the allocations from the start of the start step, or from
// before the application for app:, to the end of the start-up) once the start-up's handler of a failed allocation is gone, and ends
// (once the command has ended, for `command`).
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>

#include "failing_allocation.h"
#include "qt/run.h"
#include "qt/start.h"

namespace {

// The action of the main window's menu bar whose text is `text`.
QAction* MainMenuAction(const QString& text) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->windowTitle() != "Velmora") continue;
    if (auto* bar = w->findChild<QMenuBar*>())
      for (QAction* a : bar->actions())
        if (a->text() == text) return a;
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  std::string what = argc > 1 ? argv[1] : "1";
  // app:N, app:none: counted from here instead, the application and its platform included.
  const bool fromApplication = what.rfind("app:", 0) == 0;
  if (fromApplication) what.erase(0, 4);
  const long nth = what == "none" || what == "command" ? 0 : std::atol(what.c_str());
  const long armed = nth > 0 ? nth : 1000000000;
  qtui::StartMemoryGuard shortOfMemory;
  if (fromApplication) allocation::FailNth(armed);
  std::unique_ptr<app::Application> application;
  return qtui::RunVelmora(
      shortOfMemory, argc, argv,
      [&](platform::Platform& sys, const qtui::BindForms& bind) {
        if (fromApplication && what == "none") {
          std::printf("start step after %ld allocations\n", allocation::Made());
          std::fflush(stdout);
        }
        auto* answerer = new QTimer(qApp);
        QObject::connect(answerer, &QTimer::timeout, [] {
          auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
          if (!box || !box->isVisible()) return;
          std::printf("box: %s\n", box->text().toUtf8().constData());
          std::fflush(stdout);
          if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
          else box->reject();
        });
        answerer->start(10);
        if (what == "other-before") throw std::runtime_error("the screen is gone");
        if (!fromApplication) allocation::FailNth(armed);
        qtui::StartVelmora(application, "", sys, bind);
        if (what == "other-after") throw std::runtime_error("the screen is gone");
      },
      qtui::VelmoraFailureWords(),
      [what] {
        allocation::Stop();
        if (std::get_new_handler())
          std::printf("started with the start-up's handler of a failed allocation still installed\n");
        else
          std::printf("started after %ld allocations\n", allocation::Made());
        std::fflush(stdout);
        if (what != "command") {
          QTimer::singleShot(0, [] { QApplication::exit(0); });
          return;
        }
        QTimer::singleShot(0, [] {
          QAction* units = MainMenuAction("&Units");
          if (!units) {
            std::puts("no Units command on the main window's menu bar");
            std::fflush(stdout);
            QApplication::exit(2);
            return;
          }
          allocation::FailNth(1);
          units->trigger();
          // The command has ended (its failure told and answered, the program goes on).
          if (!allocation::Stop()) std::puts("the command came through");
          std::fflush(stdout);
          QTimer::singleShot(0, [] { QApplication::exit(0); });
        });
      });
}
