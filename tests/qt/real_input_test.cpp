// The user's real keyboard and mouse under a window manager (openbox on an Xvfb display of its
// own, started by with-window-manager.sh; the platform is xcb), pressed through the X server
// with xdotool while the program runs, as a user presses them:
// - Return held down 1.75 s (the server repeats it some 25 times a second after a delay, each
//   repeat a release and a press of the same time) presses a focused button once: 73's cut-out
//   switch switches the cut-out once; the Units window's OK closes the window once, and the
//   repeats that follow reach the solid rectangle's window given back without moving its focus,
//   so the next key types into the box where the user was.
// - A menu of the main window opened by a click on the menu bar from a profile window (73, HEA,
//   the I-profile) and closed by a click on an empty part of the main window or on its title
//   bar gives that window back every time, with its focus box green, and the next key reaches
//   the box.
// - A recent file chosen after a value typed and not left draws the document's own figure on
//   the screen, not the section the typing made on the way.
// - The HEA window shown over an opened I-profile document and closed by the close button of
//   its title bar leaves the I-profile the window the commands act on, whichever window the
//   window manager gives the focus: the caption names the beam, Save As writes an I-profile
//   document and Print prints the I-profile.
#include <QAction>
#include <QFileInfo>
#include <QPrinter>
#include <iostream>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tests/qt/scenario_fixture.h"
#include "tests/qt/x_server.h"

namespace {

using scenario::ScenarioTest;
using xserver::AskServer;
using xserver::OnServer;
using xserver::Xdo;

// What the server sends the program of the keys, as each window of it takes them: the presses
// of Return (the held key's repeats with its first press) and whether Shift has been released.
class KeysTaken : public QObject {
 public:
  KeysTaken() { QCoreApplication::instance()->installEventFilter(this); }
  ~KeysTaken() override { QCoreApplication::instance()->removeEventFilter(this); }
  int returnPresses = 0;
  bool shiftReleased = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWindowType()) return false;
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return)
      ++returnPresses;
    if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift)
      shiftReleased = true;
    return false;
  }
};

// How often a widget was shown or hidden.
class ShownOrHidden : public QObject {
 public:
  explicit ShownOrHidden(QWidget* w) : w_(w) { w_->installEventFilter(this); }
  ~ShownOrHidden() override {
    if (w_) w_->removeEventFilter(this);
  }
  int times = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) ++times;
    return false;
  }

 private:
  QPointer<QWidget> w_;
};

// The controls of a window that took the keyboard focus, in order (a control may take it more
// than once as its window becomes active).
class FocusTaken : public QObject {
 public:
  explicit FocusTaken(QWidget* window) {
    connect(qApp, &QApplication::focusChanged, this, [this, window](QWidget*, QWidget* now) {
      if (now && now->window() == window) controls.push_back(now->objectName().toStdString());
    });
  }
  std::vector<std::string> controls;
};

class RealInput : public ScenarioTest {
 protected:
  // 96 pixels per inch: 15 twips a pixel.
  RealInput() { dpi_ = 96; }

  void SetUp() override {
    ScenarioTest::SetUp();
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run by with-window-manager.sh";
  }

  // Return held down 1.75 s and released, then Shift pressed and released; returns, once the
  // program has taken the Shift's release (the server sends the keys in order: every press of
  // the held key has been taken by then), how many presses of Return the server sent.
  int HoldReturn() {
    KeysTaken keys;
    if (!Xdo({"keydown", "Return", "sleep", "1.75", "keyup", "Return", "key", "Shift_L"})) return 0;
    scenario::WaitFor([&] { return keys.shiftReleased; }, "the program to take the held Return and the Shift after it");
    Settle();
    return keys.returnPresses;
  }

  // A real key pressed and released: it goes where the server has the keyboard focus.
  static bool Press(const char* key) { return Xdo({"key", key}); }

  // The window as the server holds it, once it is framed.
  std::optional<OnServer> Framed(const std::string& form) {
    std::optional<OnServer> framed;
    QWidget* w = Window(form).window();
    if (!scenario::WaitFor([&] { return (framed = AskServer(w)).has_value(); }, form + " framed"))
      return std::nullopt;
    return framed;
  }

  // A click of the real mouse at a point of the screen.
  static bool ClickAt(QPoint at) {
    return Xdo({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
  }

  // A point of a control's widget on the screen, its middle by default (the window framed by
  // the window manager, as the server holds it).
  std::optional<QPoint> OnScreen(const std::string& form, const std::string& control, std::optional<QPoint> at = {}) {
    QWidget* w = Widget(form, control);
    const std::optional<OnServer> window = Framed(form);
    if (!w || !window) return std::nullopt;
    return window->client.topLeft() + w->mapTo(w->window(), at.value_or(w->rect().center()));
  }

  // A real click in the middle of a control.
  bool ClickOn(const std::string& form, const std::string& control) {
    const std::optional<QPoint> at = OnScreen(form, control);
    return at && ClickAt(*at);
  }

  // A command of the main window's menu bar, chosen with the real mouse: a click on the bar,
  // and for an item of a menu a click on the item in the menu that opened. The item is the
  // bar's own action or, given a text's end, the item of the menu whose text ends so.
  bool ChooseWithMouse(const std::string& item, const QString& endingWith = {}) {
    qtui::FormBinding& main = Window("velmora");
    QMenuBar* bar = main.menuBar();
    QAction* act = main.action(item);
    const std::optional<OnServer> framed = Framed("velmora");
    if (!bar || !act || !framed) return false;
    const auto onBar = [&](QAction* a) {
      return framed->client.topLeft() + bar->mapTo(bar->window(), bar->actionGeometry(a).center());
    };
    if (endingWith.isEmpty()) return ClickAt(onBar(act));
    QMenu* menu = act->menu();
    if (!menu || !ClickAt(onBar(act)) ||
        !scenario::WaitFor([menu] { return menu->isVisible(); }, item + " to open"))
      return false;
    for (QAction* entry : menu->actions())
      if (entry->isVisible() && entry->text().endsWith(endingWith))
        return ClickAt(menu->mapToGlobal(menu->actionGeometry(entry).center()));
    ADD_FAILURE() << "no item of " << item << " ends with " << endingWith.toStdString();
    return false;
  }

  // The close button of a window's title bar, as the window manager draws it: the last button
  // at the right end of the bar (a profile window's title bar holds no other), a square as
  // high as the bar, less the frame's border at the side.
  std::optional<QPoint> CloseButton(const std::string& form) {
    const std::optional<OnServer> window = Framed(form);
    if (!window) return std::nullopt;
    const QRect frame = window->Frame();
    const int bar = window->frame.top() - window->frame.left();  // the title bar's height
    return QPoint(frame.right() - window->frame.right() - bar / 2, frame.top() + window->frame.left() + bar / 2);
  }

  // What the screen shows of a picture box's inside, as the X server holds it.
  QImage OnScreenPicture(const std::string& form, const std::string& box) {
    auto* frame = qobject_cast<QFrame*>(Widget(form, box));
    const std::optional<OnServer> window = Framed(form);
    if (!frame || !window) return {};
    const QRect inside = frame->contentsRect();
    const QPoint at = window->client.topLeft() + frame->mapTo(frame->window(), inside.topLeft());
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, at.x(), at.y(), inside.width(), inside.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }
};

// 73's first cut-out switch focused (its cut-out off at start-up): Return held switches the
// cut-out on once, its frame shown once, and the switch keeps the focus.
TEST_F(RealInput, AHeldEnterOnTheCutOutSwitchPressesItOnce) {
  Click("velmora", "p73i");
  WaitActive("p73");
  ASSERT_TRUE(TabTo("Command6"));
  QWidget* frame = Widget("p73", "Inside1");
  ASSERT_NE(frame, nullptr);
  ASSERT_FALSE(frame->isVisible()) << "the cut-out is off at start-up";
  ShownOrHidden switched(frame);
  const int presses = HoldReturn();
  ASSERT_GT(presses, 5) << "the server did not repeat the held key";
  EXPECT_EQ(switched.times, 1) << "the frame was shown or hidden " << switched.times << " times by "
                               << presses << " presses of the held key";
  EXPECT_TRUE(frame->isVisible()) << "the cut-out is not on, as one press leaves it";
  EXPECT_TRUE(ActiveWithFocus("p73", "Command6"));
  EXPECT_TRUE(TakeWarnings().empty());
}

// "Beam" typed into the solid rectangle's Identification, the Units window opened and its OK
// focused: Return held closes the window once (hidden once, never shown again) and gives the
// rectangle's window back with the focus in Identification, where the held key's repeats move
// nothing and type nothing; the next key reaches the box.
TEST_F(RealInput, AHeldEnterOnTheUnitsOkClosesItOnceAndTheWindowGivenBackKeepsItsFocus) {
  Click("velmora", "p22i");
  WaitActive("p22");
  TypeWithoutLeaving("p22", "iident", "Beam");
  ChooseMenu("mnuunit");
  WaitShown("unit");
  ASSERT_TRUE(TabTo("Command1"));
  QWidget* units = Window("unit").window();
  ShownOrHidden closed(units);
  FocusTaken focus(Window("p22").window());
  const int presses = HoldReturn();
  ASSERT_GT(presses, 5) << "the server did not repeat the held key";
  EXPECT_FALSE(units->isVisible()) << "the Units window is open";
  EXPECT_EQ(closed.times, 1) << "the Units window was shown or hidden " << closed.times << " times";
  ASSERT_TRUE(ActiveWithFocus("p22", "iident")) << "after " << presses << " presses of the held key";
  EXPECT_TRUE(std::all_of(focus.controls.begin(), focus.controls.end(),
                          [](const std::string& c) { return c == "iident"; }))
      << "the focus went through " << scenario::Joined(focus.controls);
  EXPECT_EQ(Text("p22", "iident"), "Beam");
  ASSERT_TRUE(Press("1"));
  EXPECT_TRUE(scenario::WaitFor([&] { return Text("p22", "iident") == "Beam1"; }, "the key typed into Identification"))
      << "Identification shows " << Text("p22", "iident");
  EXPECT_TRUE(TakeWarnings().empty());
}

// 73, HEA and the I-profile, each with "Beam" typed into Identification: the File menu opened by
// a click on its title and closed by a click on the main window (right of its button panel,
// past the profile window; on its title bar; there again), three times: each time the window is
// the active one again with the focus in Identification, green, and the key pressed next is
// typed there.
TEST_F(RealInput, AMenuClosedByAClickOnTheMainWindowGivesTheWindowBackEveryTime) {
  const std::optional<OnServer> main = Framed("velmora");
  ASSERT_TRUE(main);
  QMenuBar* bar = Window("velmora").menuBar();
  QAction* file = Window("velmora").action("mnufile");
  ASSERT_TRUE(bar && file && file->menu());
  const QPoint title = main->client.topLeft() + bar->mapTo(bar->window(), bar->actionGeometry(file).center());
  // An empty part of the client area, and the title bar's label, well left of its buttons.
  const QPoint empty = main->client.bottomRight() - QPoint(20, 20);
  const QPoint titleBar(main->client.left() + main->client.width() * 3 / 4,
                        main->client.top() - main->frame.top() / 2);
  for (const char* form : {"p73", "p01", "p31"}) {
    SCOPED_TRACE(form);
    Click("velmora", std::string(form) + "i");
    WaitActive(form);
    const std::optional<OnServer> window = Framed(form);
    ASSERT_TRUE(window);
    for (QPoint at : {empty, titleBar})
      ASSERT_FALSE(window->Frame().contains(at)) << "the point clicked lies on the profile window";
    TypeWithoutLeaving(form, "iident", "Beam");
    std::string typed = "Beam";
    for (int attempt = 1; attempt <= 3; ++attempt) {
      SCOPED_TRACE("attempt " + std::to_string(attempt) + (attempt == 2 ? ", the title bar" : ""));
      QMenu* menu = file->menu();
      ASSERT_TRUE(ClickAt(title));
      ASSERT_TRUE(scenario::WaitFor([&] { return menu->isVisible(); }, "the File menu to open"));
      ASSERT_TRUE(ClickAt(attempt == 2 ? titleBar : empty));
      ASSERT_TRUE(scenario::WaitFor([&] { return !menu->isVisible(); }, "the File menu to close"));
      ASSERT_TRUE(ActiveWithFocus(form, "iident"));
      auto* box = As<QLineEdit>(form, "iident");
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->palette().color(QPalette::Base), QColor(0, 255, 0)) << "the focus box is not green";
      ASSERT_TRUE(Press("1"));
      typed += "1";
      ASSERT_TRUE(scenario::WaitFor([&] { return Text(form, "iident") == typed; }, "the key typed into Identification"))
          << "Identification shows " << Text(form, "iident");
    }
    ASSERT_TRUE(CloseBox(form));
  }
  EXPECT_TRUE(TakeWarnings().empty());
}

// Two I-profile documents of b = 400: a girder of h = 1200 and a beam of h = 500, each opened
// once so that the recent list holds both; the figure drawn to scale. 20 times: the beam
// chosen from the recent list, Units with Default Values and OK, 900 typed into h and not left,
// then the girder chosen from the recent list, all with the real mouse and keys. The press on
// the menu bar takes the 900 (a figure of h = 900 is drawn and shown), the girder replaces it:
// the screen shows the girder's figure, as after a fresh Open, and h shows 1200.0.
TEST_F(RealInput, ARecentFileShowsTheFigureOfItsOwnSection) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const auto write = [&](const char* name, const char* h) {
    const QString path = QDir(dir.path()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return QString();
    file.write(QString("512\n0\n7850\n0\n1\n2\n3\n0\n1\n0\n3\n31\nHall B\nGirder\n%1\n400\n12\n25\n")
                   .arg(h)
                   .toUtf8());
    return path;
  };
  const QString girder = write("girder.velm", "1200"), beam = write("beam.velm", "500");
  ASSERT_FALSE(girder.isEmpty() || beam.isEmpty());
  ChooseMenu("mnutruefigure");
  AnswerFileDialog(beam);
  ChooseMenu("mnufileopen");
  WaitActive("p31");
  AnswerFileDialog(girder);
  ChooseMenu("mnufileopen");
  WaitActive("p31");
  ASSERT_EQ(Text("p31", "isth"), Number("1200.0"));
  // The girder's figure after a fresh Open, painted now for certain.
  QWidget* figure = Widget("p31", "pic2");
  ASSERT_NE(figure, nullptr);
  figure->repaint();
  QImage fresh;
  ASSERT_TRUE(scenario::WaitFor([&] { return !(fresh = OnScreenPicture("p31", "pic2")).isNull(); },
                                "the girder's figure on the screen"));
  for (int attempt = 1; attempt <= 20; ++attempt) {
    SCOPED_TRACE("attempt " + std::to_string(attempt));
    ASSERT_TRUE(ChooseWithMouse("mnufile", "beam.velm"));
    ASSERT_TRUE(scenario::WaitFor([&] { return Text("p31", "isth") == Number("500.0"); }, "the beam's h"));
    ASSERT_TRUE(ChooseWithMouse("mnuunit"));
    WaitShown("unit");
    ASSERT_TRUE(ClickOn("unit", "Command2"));
    ASSERT_TRUE(ClickOn("unit", "Command1"));
    ASSERT_TRUE(scenario::WaitFor([&] { return QApplication::activeWindow() == Window("p31").window(); },
                                  "the window given back after Units"));
    ASSERT_TRUE(ClickOn("p31", "isth"));
    ASSERT_TRUE(ActiveWithFocus("p31", "isth"));
    ASSERT_TRUE(Xdo({"key", "ctrl+a", "type", "900"}));
    ASSERT_TRUE(scenario::WaitFor([&] { return Text("p31", "isth") == "900"; }, "900 typed into h"));
    ASSERT_TRUE(ChooseWithMouse("mnufile", "girder.velm"));
    ASSERT_TRUE(scenario::WaitFor([&] { return Text("p31", "isth") == Number("1200.0"); }, "the girder's h"));
    QImage shown;
    const bool drawn = scenario::WaitFor(
        [&] {
          return QApplication::activeWindow() == Window("p31").window() &&
                 (shown = OnScreenPicture("p31", "pic2")) == fresh;
        },
        "the screen to show the girder's figure");
    if (!drawn) Screenshots("recent-figure");  // the screen as it shows, for review by eye
    ASSERT_TRUE(drawn) << "the figure box shows another drawing";
  }
  EXPECT_TRUE(TakeWarnings().empty());
}

// An I-profile document, the beam (h 500, b 200, tw 10, tf 16), opened. 20 times: the HEA button
// pressed with the real mouse, the HEA window closed by the close button of its title bar,
// then, whichever window the window manager gives the focus, the main window's caption names
// the I-profile's file, the I-profile stays shown, Save As (with the real mouse, to a new name)
// writes a document of the I-profile (type 31) with the beam's values, and Print prints the
// I-profile's report.
TEST_F(RealInput, AClosedHeaWindowLeavesTheIProfileInFrontTheOneTheCommandsActOn) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QString named = QDir(dir.path()).filePath("beam.velm");
  {
    QFile file(named);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("512\n0\n7850\n0\n1\n2\n3\n0\n1\n0\n3\n31\nHall B\nBeam\n500\n200\n10\n16\n");
  }
  AnswerFileDialog(named);
  ChooseMenu("mnufileopen");
  WaitActive("p31");
  ASSERT_EQ(Text("p31", "isth"), Number("500.0"));
  QWidget* main = Window("velmora").window();
  QWidget* beam = Window("p31").window();
  QWidget* hea = Window("p01").window();
  QPrinter& device = static_cast<qtui::QtPrinter&>(sys_->printer()).device();
  device.setOutputFormat(QPrinter::PdfFormat);
  std::vector<std::string> focusAfterClose;
  for (int attempt = 1; attempt <= 20; ++attempt) {
    SCOPED_TRACE("attempt " + std::to_string(attempt));
    ASSERT_TRUE(ClickOn("velmora", "p01i"));
    ASSERT_TRUE(scenario::WaitFor([&] { return hea->isVisible() && QApplication::activeWindow() == hea; },
                                  "the HEA window shown and active"));
    const std::optional<QPoint> close = CloseButton("p01");
    ASSERT_TRUE(close);
    ASSERT_TRUE(ClickAt(*close));
    const bool closed = scenario::WaitFor([&] { return !hea->isVisible(); }, "the HEA window to close");
    if (!closed) Screenshots("front-close");
    ASSERT_TRUE(closed) << "the point clicked: " << close->x() << ", " << close->y();
    // The window manager gives the focus to one of the windows left.
    ASSERT_TRUE(scenario::WaitFor([&] { QWidget* a = QApplication::activeWindow(); return a == beam || a == main; },
                                  "the focus to come to a window left"));
    Settle();
    focusAfterClose.push_back(QApplication::activeWindow() == beam ? "p31" : "velmora");
    const std::string caption = "Velmora: Filename: " + named.toStdString();
    ASSERT_TRUE(scenario::WaitFor([&] { return main->windowTitle().toStdString() == caption; }, "the beam's caption"))
        << "the caption reads " << main->windowTitle().toStdString();
    EXPECT_TRUE(beam->isVisible());
    EXPECT_EQ(program().Document.CurrentType, 31);

    const QString saved = QDir(dir.path()).filePath(QString("beam-%1.velm").arg(attempt));
    AnswerFileDialog(saved);
    ASSERT_TRUE(ChooseWithMouse("mnufile", "Save &As"));
    QStringList lines;
    ASSERT_TRUE(scenario::WaitFor(
        [&] {
          QFile file(saved);
          if (!file.open(QIODevice::ReadOnly)) return false;
          lines = QString::fromUtf8(file.readAll()).split(QRegularExpression("\r?\n"));
          return lines.size() >= 18;
        },
        "the document saved as " + saved.toStdString()));
    EXPECT_EQ(lines[11], "31") << "the type code of the saved document";
    EXPECT_EQ(lines[13], "Beam");
    EXPECT_EQ(lines[14], "500");
    named = saved;
    ASSERT_TRUE(scenario::WaitFor([&] { return main->windowTitle() == "Velmora: Filename: " + saved; },
                                  "the caption of the document saved"));

    const QString pdf = QDir(dir.path()).filePath(QString("beam-%1.pdf").arg(attempt));
    device.setOutputFileName(pdf);
    ASSERT_TRUE(ChooseWithMouse("mnuprint"));
    ASSERT_TRUE(scenario::WaitFor([&] { return QFileInfo(pdf).size() > 0; }, "the page printed"));
    const platform::DisplayList* page = static_cast<qtui::QtPrinter&>(sys_->printer()).lastPage();
    ASSERT_NE(page, nullptr);
    std::string printed = "(no profile type)";
    for (std::size_t k = 0; k + 1 < page->ops.size(); ++k)
      if (page->ops[k].text == "Profile Type: ") {
        printed = page->ops[k + 1].text;
        break;
      }
    EXPECT_EQ(printed, "I-profile");
    // Print gives the window in front back: the I-profile, ready for the next press.
    ASSERT_TRUE(scenario::WaitFor([&] { return QApplication::activeWindow() == beam; }, "the I-profile given back"));
    Settle();
  }
  std::cout << "the focus after each close: " << scenario::Joined(focusAfterClose) << "\n";
  EXPECT_TRUE(TakeWarnings().empty());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
