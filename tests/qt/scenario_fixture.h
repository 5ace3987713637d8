// The program on Qt's offscreen platform, driven as a user drives it: the fixture starts the
// whole program with its real windows, finds a window's widget by form and control name, and
// clicks, types and presses keys on it with QTest events. Warning boxes are answered by a
// click on their OK button and their texts kept; a file dialog, once it is ready for the user,
// gets the answer's path typed into its file name box and a click on its Open or Save button;
// the printer dialog is answered with its Print button. Every wait waits for a named condition
// with a bounded time-out. A scenario that fails lists every box and dialog it met.
// Nothing here calls the program's models: what a scenario checks is read from the widgets
// (and from the printed page).
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "platform/canvas.h"
#include "platform/paths.h"
#include "qt/enter_keys.h"
#include "qt/form_binding.h"
#include "qt/qt_platform.h"
#include "shell/program.h"

namespace scenario {

// Whether any of the texts holds s.
inline bool Contains(const std::vector<std::string>& texts, const std::string& s) {
  return std::any_of(texts.begin(), texts.end(),
                     [&](const std::string& t) { return t.find(s) != std::string::npos; });
}

// The texts joined, each followed by "|".
inline std::string Joined(const std::vector<std::string>& texts) {
  std::string out;
  for (const std::string& t : texts) out += t + "|";
  return out;
}

// How long a wait for a condition lasts before the scenario fails: far longer than any step
// takes on a loaded machine, short enough that a scenario that waits in vain ends.
constexpr int kWaitMs = 20000;

// Counts the events delivered to the program's objects, to tell when the event loop has
// nothing left to deliver (the fixture's own answerer is not counted).
class EventCounter : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent*) override {
    if (o != ignored) ++delivered;
    return false;
  }
  unsigned long long delivered = 0;
  QObject* ignored = nullptr;
};

inline EventCounter& Events() {
  static EventCounter* counter = [] {
    auto* c = new EventCounter();
    QCoreApplication::instance()->installEventFilter(c);
    return c;
  }();
  return *counter;
}

// Waits until the condition holds, letting the event loop run; a failure names what was
// awaited. True when it holds.
template <class Condition>
bool WaitFor(Condition condition, const std::string& what, int ms = kWaitMs) {
  if (QTest::qWaitFor(condition, ms)) return true;
  ADD_FAILURE() << "waited " << ms << " ms in vain for " << what;
  return false;
}

// The widget's class name and window title, as a failure message names a dialog.
inline std::string Described(QWidget* w) {
  return std::string(w->metaObject()->className()) + " \"" + w->windowTitle().toStdString() +
         "\"";
}

class ScenarioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(settingsDir_.isValid());
    // The per-user files of this run (the user's material list) stay in its own folder too.
    qputenv("XDG_CONFIG_HOME", settingsDir_.path().toUtf8());
    sys_ = std::make_unique<qtui::QtPlatform>("Velmora", settingsDir_.path());
    application_ = std::make_unique<app::Application>(*sys_);
    binding_ = std::make_unique<qtui::FormSetBinding>(application_->program().forms, enterKeys_, dpi_, dpi_);
    velmora::StartOptions o;
    o.programFolder = platform::ExecutableFolder();
    o.dataFolder = dataFolder_.empty() ? platform::DefaultDataFolder() : dataFolder_;
    application_->Start(o);
    // The modal boxes are answered as they come: each turn of their event loop looks.
    answerer_ = new QTimer();
    answerer_->setInterval(10);
    QObject::connect(answerer_, &QTimer::timeout, [this] { AnswerModal(); });
    Events().ignored = answerer_;
    answerer_->start();
    application_->program().forms["velmora"].Show();
    WaitActive("velmora");
  }

  void TearDown() override {
    // A failure says what the scenario met on its way: the boxes and dialogs, their texts and
    // how each was answered.
    if (HasFailure()) {
      std::string seen;
      for (const std::string& m : met_) seen += "\n  " + m;
      ADD_FAILURE() << "The scenario met " << met_.size() << " boxes and dialogs:"
                    << (met_.empty() ? std::string(" none") : seen);
    }
    Events().ignored = nullptr;
    delete answerer_;
    binding_.reset();
    application_.reset();
    sys_.reset();
  }

  // Lets the event loop deliver what is queued (activations, focus, deferred work) until a
  // turn finds nothing left to deliver.
  static void Settle() {
    EventCounter& events = Events();
    QElapsedTimer clock;
    clock.start();
    for (;;) {
      const unsigned long long before = events.delivered;
      QCoreApplication::sendPostedEvents();
      QApplication::processEvents();
      if (events.delivered == before) return;
      if (clock.elapsed() > kWaitMs) {
        ADD_FAILURE() << "the event loop did not fall idle within " << kWaitMs << " ms";
        return;
      }
    }
  }

  qtui::FormBinding& Window(const std::string& form) {
    qtui::FormBinding* b = binding_->binding(form);
    if (!b) ADD_FAILURE() << "no window " << form;
    return *b;
  }

  QWidget* Widget(const std::string& form, const std::string& control) {
    QWidget* w = Window(form).widget(control);
    if (!w) ADD_FAILURE() << "no widget " << form << "." << control;
    return w;
  }

  template <class W>
  W* As(const std::string& form, const std::string& control) {
    auto* w = qobject_cast<W*>(Widget(form, control));
    if (!w) ADD_FAILURE() << form << "." << control << " is not the expected widget";
    return w;
  }

  // The whole program, for what a scenario checks that no widget shows (a value as stored).
  shell::Program& program() { return application_->program(); }

  // Waits until the window is on the screen and active, as the window manager brings a
  // window the user has opened to the front.
  void WaitActive(const std::string& form) {
    QWidget* w = Window(form).window();
    ASSERT_NE(w, nullptr) << form;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w, kWaitMs)) << form << " was not shown";
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, kWaitMs)) << form << " did not become active";
    Settle();
  }

  // Waits until the window a command showed (the Units, Material or About window) is shown
  // and the active one.
  void WaitShown(const std::string& form) {
    QWidget* w = Window(form).window();
    WaitFor([w] { return w->isVisible() && QApplication::activeWindow() == w; },
            form + " to be shown and active");
    Settle();
  }

  // Waits for the window to be the active one with the keyboard focus in `control`.
  ::testing::AssertionResult ActiveWithFocus(const std::string& form, const std::string& control) {
    QWidget* w = Window(form).window();
    if (QTest::qWaitFor([&] { return QApplication::activeWindow() == w && FocusedName() == control; },
                        kWaitMs))
      return ::testing::AssertionSuccess();
    QWidget* active = QApplication::activeWindow();
    return ::testing::AssertionFailure()
           << "waited for " << form << "." << control << "; the active window is "
           << (active ? active->windowTitle().toStdString() : std::string("none"))
           << ", the focus in " << FocusedName();
  }

  // Closes the window as its close box does, and waits until it is gone; false (a failure
  // told) when it stays.
  bool CloseBox(const std::string& form) {
    QWidget* w = Window(form).window();
    w->close();
    const bool closed = WaitFor([w] { return !w->isVisible(); }, form + " to close");
    Settle();
    return closed;
  }

  // Every control of the window that is shown lies inside the window.
  void ExpectControlsInside(const std::string& form) {
    QWidget* w = Window(form).window();
    for (const auto& c : program().forms[form].controls()) {
      QWidget* cw = Window(form).widget(c->key());
      if (!cw || !cw->isVisible()) continue;
      const QRect at(cw->mapTo(w, QPoint(0, 0)), cw->size());
      EXPECT_TRUE(w->rect().contains(at)) << form << "." << c->key() << " at " << at.x() << ","
                                          << at.y() << " " << at.width() << "x" << at.height();
    }
  }

  // A number as the user types it on this system: pointText with the system's decimal
  // separator.
  static std::string Number(const char* pointText) {
    return QString(pointText).replace('.', QLocale::system().decimalPoint()).toStdString();
  }

  // The window system activates a window when the user clicks into it.
  static void ActivateWindowOf(QWidget* w) {
    QWidget* top = w->window();
    if (QApplication::activeWindow() != top) {
      top->activateWindow();
      QApplication::setActiveWindow(top);
      WaitFor([top] { return QApplication::activeWindow() == top; },
              "the window " + Described(top) + " to become active");
      Settle();
    }
  }

  // A left click in the middle of a control (or at a point of it, in pixels).
  void Click(const std::string& form, const std::string& control, QPoint at = {}) {
    QWidget* w = Widget(form, control);
    if (!w) return;
    ActivateWindowOf(w);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at.isNull() ? w->rect().center() : at);
    Settle();
  }

  // The menu item of the main window, chosen with the mouse: a click on the menu bar, and
  // for an item of a menu a click on the item in the menu that opened.
  void ChooseMenu(const std::string& item) {
    qtui::FormBinding& main = Window("velmora");
    QAction* act = main.action(item);
    QMenuBar* bar = main.menuBar();
    if (!act || !bar) {
      ADD_FAILURE() << "no menu item " << item;
      return;
    }
    ActivateWindowOf(main.window());
    if (bar->actions().contains(act)) {
      QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(act).center());
      Settle();
      return;
    }
    QMenu* menu = nullptr;
    for (QObject* o : act->associatedObjects())
      if (auto* m = qobject_cast<QMenu*>(o)) menu = m;
    if (!menu || !bar->actions().contains(menu->menuAction())) {
      ADD_FAILURE() << "menu item " << item << " is not in a menu of the menu bar";
      return;
    }
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                      bar->actionGeometry(menu->menuAction()).center());
    if (!WaitFor([menu] { return menu->isVisible(); }, "the menu of " + item + " to open"))
      return;
    MenuSeen(menu);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(act).center());
    Settle();
  }

  // Opens a menu of the main window's menu bar with a click (its picture is taken, see
  // MenuSeen) and returns it open; null when it does not open.
  QMenu* OpenMenu(const std::string& menuItem) {
    qtui::FormBinding& main = Window("velmora");
    QAction* act = main.action(menuItem);
    QMenuBar* bar = main.menuBar();
    if (!act || !act->menu() || !bar) {
      ADD_FAILURE() << "no menu " << menuItem;
      return nullptr;
    }
    ActivateWindowOf(main.window());
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(act).center());
    QMenu* menu = act->menu();
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, kWaitMs)) return nullptr;
    MenuSeen(act->menu());
    return act->menu();
  }

  // A menu while it is open: its picture, for review by eye (see Screenshots).
  static void MenuSeen(QMenu* menu) {
    QByteArray folder = qgetenv("VELMORA_SCENARIO_SHOTS");
    if (folder.isEmpty()) return;
    QString name = menu->title();
    name.replace(QRegularExpression("[^A-Za-z0-9_.-]+"), "_");
    menu->grab().save(QString::fromUtf8(folder) + "/menu-" + name + ".png");
  }

  // The widget that has the keyboard focus now (null when none).
  static QWidget* Focused() { return QApplication::focusWidget(); }

  // The control's name of the focused widget ("isttw"), empty when no control has the focus.
  static std::string FocusedName() {
    QWidget* w = Focused();
    return w ? w->objectName().toStdString() : std::string();
  }

  // Keys go where the keyboard focus is, as they do for a user.
  static void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* w = Focused();
    if (!w) {
      ADD_FAILURE() << "no widget has the keyboard focus";
      return;
    }
    QTest::keyClick(w, key, mods);
    Settle();
  }
  static void Keys(const QString& text) {
    QWidget* w = Focused();
    if (!w) {
      ADD_FAILURE() << "no widget has the keyboard focus";
      return;
    }
    QTest::keyClicks(w, text);
    Settle();
  }

  // Tab, as often as it takes (at most `most` times), until the control has the keyboard focus.
  ::testing::AssertionResult TabTo(const std::string& control, int most = 120) {
    std::vector<std::string> passed;
    for (int i = 0; i < most && FocusedName() != control; ++i) {
      passed.push_back(FocusedName());
      Key(Qt::Key_Tab);
    }
    if (FocusedName() == control) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "Tab never reached " << control << "; it passed "
                                         << Joined(passed);
  }

  // Clicks into a text box, selects its text and types over it (as a user replaces a value).
  void TypeInto(const std::string& form, const std::string& control, const QString& text) {
    Click(form, control);
    Key(Qt::Key_A, Qt::ControlModifier);
    Keys(text);
  }

  // Typed into a box with real keys after a click into it, over its whole text; no Tab, no
  // Enter: the box keeps the focus.
  void TypeWithoutLeaving(const std::string& form, const std::string& box, const QString& text) {
    Click(form, box);
    ASSERT_EQ(FocusedName(), box);
    Key(Qt::Key_A, Qt::ControlModifier);
    Keys(text);
  }

  // The text a label or box shows.
  std::string Text(const std::string& form, const std::string& control) {
    QWidget* w = Widget(form, control);
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text().toStdString();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().toStdString();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text().toStdString();
    return {};
  }

  // The file dialog that opens next is answered with this path: typed into its file name box,
  // then its Open or Save button.
  void AnswerFileDialog(const QString& path) { fileAnswers_.push_back(path); }

  // Every box and dialog met so far, with its text and its answer.
  const std::vector<std::string>& Met() const { return met_; }

  // The texts of the warning boxes answered since the last call.
  std::vector<std::string> TakeWarnings() { return std::exchange(warnings_, {}); }

  // Prints through the main window's Print menu into a PDF; the printer dialog is answered
  // with its Print button. Returns the texts on the printed page, in drawing order.
  std::vector<std::string> PrintToPdf(const QString& pdf) {
    // A file of that name is replaced: the print dialog would otherwise ask whether to
    // overwrite it, a question no scenario answers.
    QFile::remove(pdf);
    QPrinter& device = static_cast<qtui::QtPrinter&>(sys_->printer()).device();
    device.setOutputFormat(QPrinter::PdfFormat);
    device.setOutputFileName(pdf);
    ChooseMenu("mnuprint");
    std::vector<std::string> texts;
    if (const platform::DisplayList* page = static_cast<qtui::QtPrinter&>(sys_->printer()).lastPage())
      for (const platform::DrawOp& op : page->ops)
        if (!op.text.empty()) texts.push_back(op.text);
    return texts;
  }

  // Screenshots for review by eye: every shown window of the program, as PREFIX-NAME.png in
  // the folder named by VELMORA_SCENARIO_SHOTS (nothing when it is not set); on a real display
  // (a window manager framing the windows) also the whole screen as it shows, PREFIX-screen.png.
  static void Screenshots(const std::string& prefix) {
    QByteArray folder = qgetenv("VELMORA_SCENARIO_SHOTS");
    if (folder.isEmpty()) return;
    Settle();
    const QString stem = QString::fromUtf8(folder) + "/" + QString::fromStdString(prefix) + "-";
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible() || qobject_cast<QMenu*>(w)) continue;
      QString name = w->windowTitle().isEmpty() ? w->objectName() : w->windowTitle();
      name.replace(QRegularExpression("[^A-Za-z0-9_.-]+"), "_");
      w->grab().save(stem + name + ".png");
    }
    if (QGuiApplication::platformName() == "xcb")
      if (QScreen* screen = QGuiApplication::primaryScreen()) screen->grabWindow(0).save(stem + "screen.png");
  }

  // The Enter keys watched as the program's run watches them, for the scenario's span.
  qtui::EnterKeys enterKeys_;
  std::unique_ptr<qtui::QtPlatform> sys_;
  std::unique_ptr<app::Application> application_;
  std::unique_ptr<qtui::FormSetBinding> binding_;

  // A family's fixture may set these in its constructor, before SetUp starts the program:
  // the data folder (empty: the one beside the test program) and the pixels per inch of the
  // binding (0: the screen's).
  std::string dataFolder_;
  double dpi_ = 0;

 private:
  void AnswerModal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || answering_ == modal) return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      warnings_.push_back(box->text().toStdString());
      QAbstractButton* ok = box->button(QMessageBox::Ok);
      met_.push_back(Described(box) + ": \"" + box->text().toStdString() + "\", answered " +
                     (ok ? "OK" : "by closing it"));
      if (ok) Press(box, ok);
      else Later(box, [box] { box->reject(); });
      return;
    }
    if (auto* files = qobject_cast<QFileDialog*>(modal)) {
      AnswerFiles(files);
      return;
    }
    if (qobject_cast<QPrintDialog*>(modal)) {
      auto* dialog = static_cast<QDialog*>(modal);
      if (!dialog->isActiveWindow()) {  // the user answers what is in front
        if (WaitedTooLong(dialog, "it to become active")) Later(dialog, [dialog] { dialog->reject(); });
        return;
      }
      for (auto* buttons : modal->findChildren<QDialogButtonBox*>()) {
        if (QPushButton* print = buttons->button(QDialogButtonBox::Ok)) {
          met_.push_back(Described(modal) + ", answered " + print->text().toStdString());
          Press(modal, print);
          return;
        }
      }
    }
  }

  // A file dialog is answered once the user could type into it: shown and active, the keyboard
  // in its file name box, and its list (filled from a background thread) in step with the disk
  // for the answer's file when the list shows the file's folder. Until then the answerer looks
  // again; a dialog that does not get there is closed and the scenario fails, saying why.
  void AnswerFiles(QFileDialog* files) {
    const std::string seen = Described(files);
    if (fileAnswers_.empty()) {
      met_.push_back(seen + ", closed: the scenario gave it no answer");
      Later(files, [files] { files->reject(); });
      return;
    }
    const QString path = fileAnswers_.front();
    auto* name = files->findChild<QLineEdit*>("fileNameEdit");
    auto* buttons = files->findChild<QDialogButtonBox*>("buttonBox");
    QPushButton* accept =
        buttons ? buttons->button(files->acceptMode() == QFileDialog::AcceptSave
                                      ? QDialogButtonBox::Save
                                      : QDialogButtonBox::Open)
                : nullptr;
    std::string notYet;
    if (!name || !accept) notYet = "its file name box and its Open or Save button";
    else if (!files->isActiveWindow()) notYet = "it to become active";
    else if (!name->hasFocus()) notYet = "the keyboard in its file name box";
    else if (!ListInStepWithDisk(files, path)) notYet = "its list of the folder to show what the disk holds";
    if (!notYet.empty()) {
      if (!WaitedTooLong(files, notYet)) return;
      fileAnswers_.erase(fileAnswers_.begin());
      Later(files, [files] { files->reject(); });
      return;
    }
    fileAnswers_.erase(fileAnswers_.begin());
    met_.push_back(seen + " in " + files->directory().absolutePath().toStdString() +
                   ", answered with " + path.toStdString());
    name->setText(path);
    Press(files, accept);
  }

  // Whether the dialog has waited the whole time-out for what it lacks (then the scenario fails,
  // naming it, and the dialog is to be closed); the clock starts when the dialog is first seen.
  bool WaitedTooLong(QWidget* dialog, const std::string& lacking) {
    if (waitingFor_ != dialog) {
      waitingFor_ = dialog;
      waitingSince_.start();
    }
    if (waitingSince_.elapsed() < kWaitMs) return false;
    ADD_FAILURE() << "waited " << kWaitMs << " ms in vain for " << lacking << " in "
                  << Described(dialog);
    met_.push_back(Described(dialog) + ", closed: it never got " + lacking);
    waitingFor_ = nullptr;
    return true;
  }

  // Whether the dialog's list agrees with the disk on the answer's file: when the dialog shows
  // the file's folder, the file is listed exactly when it exists.
  static bool ListInStepWithDisk(QFileDialog* files, const QString& path) {
    const QFileInfo file(path);
    if (QFileInfo(files->directory().absolutePath()).canonicalFilePath() !=
        QFileInfo(file.absolutePath()).canonicalFilePath())
      return true;
    auto* model = files->findChild<QFileSystemModel*>();
    if (!model) return true;
    const QModelIndex folder = model->index(file.absolutePath());
    bool listed = false;
    for (int row = 0; row < model->rowCount(folder); ++row)
      if (model->fileName(model->index(row, 0, folder)) == file.fileName()) listed = true;
    return listed == file.exists();
  }

  // Clicks the button from the event loop, as the user's click arrives: a question the dialog
  // asks on the way is a modal box of its own, which this answerer can only answer once it has
  // returned.
  void Press(QWidget* dialog, QAbstractButton* button) {
    QPointer<QAbstractButton> b(button);
    Later(dialog, [b] {
      if (b) QTest::mouseClick(b, Qt::LeftButton);
    });
  }

  template <class Action>
  void Later(QWidget* dialog, Action action) {
    answering_ = dialog;
    QMetaObject::invokeMethod(
        dialog,
        [this, action] {
          answering_ = nullptr;
          action();
        },
        Qt::QueuedConnection);
  }

  QTemporaryDir settingsDir_;
  QTimer* answerer_ = nullptr;
  std::vector<std::string> warnings_;
  std::vector<QString> fileAnswers_;
  std::vector<std::string> met_;
  // The dialog whose answer is on its way, and the file dialog the answerer waits on.
  QPointer<QWidget> answering_;
  QPointer<QWidget> waitingFor_;
  QElapsedTimer waitingSince_;
};

}  // namespace scenario
