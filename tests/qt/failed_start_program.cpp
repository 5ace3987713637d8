// The Velmora program with one allocation of its start-up failing: the program's own start,
// run by RunVelmora as its main runs it, with the allocation that the first argument counts
// (from 1, from the start of the start step) failing as one fails when the memory runs out.
// The user is stood in for by a watcher that reads each warning box once it shows, writes its
// text to the standard output ("box: TEXT") and answers it. A start-up that came through
// (it made fewer allocations) says "started" and ends.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "failing_allocation.h"
#include "qt/run.h"
#include "qt/start.h"

int main(int argc, char** argv) {
  const long nth = argc > 1 ? std::atol(argv[1]) : 1;
  std::unique_ptr<app::Application> application;
  return qtui::RunVelmora(
      argc, argv,
      [&](platform::Platform& sys, const qtui::BindForms& bind) {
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
        allocation::FailNth(nth);
        qtui::StartVelmora(application, "", sys, bind);
        allocation::Stop();
        std::puts("started");
        std::fflush(stdout);
        QTimer::singleShot(0, [] { QApplication::exit(0); });
      },
      qtui::VelmoraFailureWords());
}
