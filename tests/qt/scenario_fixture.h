// The program on Qt's offscreen platform, driven as a user drives it: the fixture starts the
// whole program with its real windows, finds a window's widget by form and control name, and
// clicks, types and presses keys on it with QTest events. Warning boxes are answered by a
// click on their OK button and their texts kept; the printer dialog is answered with its Print
// button. Nothing here calls the program's models: what a scenario checks is read from the
// widgets (and from the printed page).
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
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

class ScenarioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(settingsDir_.isValid());
    // The per-user files of this run (the user's material list) stay in its own folder too.
    qputenv("XDG_CONFIG_HOME", settingsDir_.path().toUtf8());
    sys_ = std::make_unique<qtui::QtPlatform>("Velmora", settingsDir_.path());
    application_ = std::make_unique<app::Application>(*sys_);
    binding_ = std::make_unique<qtui::FormSetBinding>(application_->program().forms, dpi_, dpi_);
    velmora::StartOptions o;
    o.programFolder = platform::ExecutableFolder();
    o.dataFolder = dataFolder_.empty() ? platform::DefaultDataFolder() : dataFolder_;
    application_->Start(o);
    // The modal boxes are answered as they come: each turn of their event loop looks.
    answerer_ = new QTimer();
    answerer_->setInterval(10);
    QObject::connect(answerer_, &QTimer::timeout, [this] { AnswerModal(); });
    answerer_->start();
    application_->program().forms["velmora"].Show();
    Settle();
  }

  void TearDown() override {
    delete answerer_;
    binding_.reset();
    application_.reset();
    sys_.reset();
  }

  // Lets the event loop deliver what is queued (activations, focus, deferred work).
  static void Settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w)) << form;
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w)) << form;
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
    Settle();
    if (!menu->isVisible()) {
      ADD_FAILURE() << "the menu of " << item << " did not open";
      return;
    }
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
    Settle();
    if (!act->menu()->isVisible()) return nullptr;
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

  // The file dialog that opens next is answered with this path (its Open or Save button).
  void AnswerFileDialog(const QString& path) { fileAnswers_.push_back(path); }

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
  // the folder named by VELMORA_SCENARIO_SHOTS (nothing when it is not set).
  static void Screenshots(const std::string& prefix) {
    QByteArray folder = qgetenv("VELMORA_SCENARIO_SHOTS");
    if (folder.isEmpty()) return;
    Settle();
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible() || qobject_cast<QMenu*>(w)) continue;
      QString name = w->windowTitle().isEmpty() ? w->objectName() : w->windowTitle();
      name.replace(QRegularExpression("[^A-Za-z0-9_.-]+"), "_");
      w->grab().save(QString::fromUtf8(folder) + "/" + QString::fromStdString(prefix) + "-" +
                     name + ".png");
    }
  }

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
    if (!modal || !modal->isVisible()) return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      warnings_.push_back(box->text().toStdString());
      QAbstractButton* ok = box->button(QMessageBox::Ok);
      if (ok) QTest::mouseClick(ok, Qt::LeftButton);
      else box->reject();
      return;
    }
    if (auto* files = qobject_cast<QFileDialog*>(modal)) {
      if (accepting_ == files) return;  // its answer is on its way
      if (fileAnswers_.empty()) {
        files->reject();
        return;
      }
      files->selectFile(fileAnswers_.front());
      fileAnswers_.erase(fileAnswers_.begin());
      // As its Open or Save button does, from the event loop: a question the dialog asks on
      // the way (a file it does not see, an existing file) is a modal box of its own, which
      // this answerer can only answer once it has returned.
      accepting_ = files;
      QMetaObject::invokeMethod(
          files,
          [this, files] {
            accepting_ = nullptr;
            static_cast<QDialog*>(files)->accept();
          },
          Qt::QueuedConnection);
      return;
    }
    if (qobject_cast<QPrintDialog*>(modal)) {
      for (auto* buttons : modal->findChildren<QDialogButtonBox*>()) {
        if (QPushButton* print = buttons->button(QDialogButtonBox::Ok)) {
          QTest::mouseClick(print, Qt::LeftButton);
          return;
        }
      }
    }
  }

  QTemporaryDir settingsDir_;
  QTimer* answerer_ = nullptr;
  std::vector<std::string> warnings_;
  std::vector<QString> fileAnswers_;
  QPointer<QFileDialog> accepting_;
};

}  // namespace scenario
