// Where the owned windows open on the real widgets: a profile window centred on the main
// window, but never with its top above the bottom of the main window's menu bar, so that the
// menus stay in reach (the built-up windows at the main window's start-up size, a window
// opened on a main window made low); then inside the screen's work area. The Units,
// Material and About windows keep their place, centred on the screen, wherever the main
// window's menu bar is.
#include <QScreen>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/qt/scenario_fixture.h"

namespace {

using scenario::ScenarioTest;

class OwnedPlacement : public ScenarioTest {
 protected:
  QWidget* Main() { return Window("velmora").window(); }
  // The main window's menu bar on the screen.
  QRect MenuBarOnScreen() {
    QMenuBar* bar = Window("velmora").menuBar();
    return QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size());
  }
  static QRect WorkArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }
  // Opens the profile window with its type button and waits for it.
  QWidget* Open(const std::string& form) {
    Click("velmora", form + "i");
    WaitActive(form);
    return Window(form).window();
  }
};

// At the start-up size (1024 x 741 pixels at the screen's corner) the built-up windows, 730
// pixels high, would stand 5 pixels below the main window's top if centred, over its menus:
// each opens with its top at the bottom of the menu bar, inside the work area (the offscreen
// screen, 800 pixels wide, is narrower than they are: their left edge is the screen's); the
// Units menu is then still there to be clicked, and it opens the Units window.
TEST_F(OwnedPlacement, TheBuiltUpWindowsLeaveTheMenuBarFree) {
  const QRect bar = MenuBarOnScreen();
  ASSERT_GT(bar.height(), 0);
  for (const char* form : {"p71", "p73"}) {
    SCOPED_TRACE(form);
    QWidget* w = Open(form);
    const QRect at = w->frameGeometry();
    ASSERT_GT(at.height(), (Main()->frameGeometry().height() - bar.height()) * 9 / 10);
    EXPECT_GE(at.top(), bar.bottom() + 1) << "the menu bar ends at " << bar.bottom();
    EXPECT_LE(at.top(), bar.bottom() + 2);
    EXPECT_FALSE(at.intersects(bar));
    EXPECT_EQ(at.left(), WorkArea().left());
    EXPECT_LE(at.bottom(), WorkArea().bottom());
    Screenshots(std::string("below-menu-") + form);
    ChooseMenu("mnuunit");
    ASSERT_TRUE(QTest::qWaitFor([this] { return Window("unit").window()->isVisible(); }, scenario::kWaitMs))
        << "the Units menu did not open its window";
    ASSERT_TRUE(CloseBox("unit"));
    ASSERT_TRUE(CloseBox(form));
  }
}

// The main window made 260 pixels high, 40 pixels below the screen's top: the solid rectangle's
// window (about 490 high) centred on it would start well above its menu bar; it opens at the
// bar's bottom instead, and fits the work area there.
TEST_F(OwnedPlacement, AWindowOnALowMainWindowOpensUnderItsMenuBar) {
  Main()->resize(700, 260);
  Main()->move(WorkArea().left(), WorkArea().top() + 40);
  ASSERT_TRUE(QTest::qWaitFor([this] { return Main()->height() == 260; }, scenario::kWaitMs));
  const QRect bar = MenuBarOnScreen();
  QWidget* w = Open("p22");
  const QRect at = w->frameGeometry();
  ASSERT_LT(Main()->frameGeometry().center().y() - at.height() / 2, bar.bottom());
  EXPECT_EQ(at.top(), bar.bottom() + 1);
  EXPECT_LE(std::abs(at.center().x() - Main()->frameGeometry().center().x()), 1);
  EXPECT_TRUE(WorkArea().contains(at));
}

// The Units, Material and About windows open where they opened before (centred on the screen)
// when the main window has been moved down so that its menu bar ends below their top.
TEST_F(OwnedPlacement, TheShellWindowsKeepTheirPlaceOnTheScreen) {
  for (const char* menu : {"mnuunit", "mnumat", "mnuhelpabout"}) {
    SCOPED_TRACE(menu);
    const std::string form = std::string(menu) == "mnuunit" ? "unit"
                             : std::string(menu) == "mnumat" ? "mat"
                                                             : "about";
    QWidget* w = Window(form).window();
    auto open = [&] {
      ChooseMenu(menu);
      EXPECT_TRUE(QTest::qWaitFor([w] { return w->isVisible(); }, scenario::kWaitMs)) << form << " did not open";
      return w->frameGeometry();
    };
    auto close = [&] {
      ASSERT_TRUE(CloseBox(form));
    };
    Main()->resize(600, 300);
    Main()->move(WorkArea().topLeft());
    ASSERT_TRUE(QTest::qWaitFor([this] { return Main()->height() == 300; }, scenario::kWaitMs));
    const QRect first = open();
    close();
    Main()->move(WorkArea().left(), WorkArea().top() + 400);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Main()->y() == WorkArea().top() + 400; }, scenario::kWaitMs));
    ASSERT_LT(first.top(), MenuBarOnScreen().bottom()) << "a window under the menu bar would move";
    EXPECT_EQ(open(), first);
    close();
  }
}

// A profile window the user moved, closed with its close button and opened again stands where
// it first opened: its frame's corner at the place the rule gives (centred on the main window,
// under its menu bar, inside the work area), its client area inside the frame by the frame's
// width, not at the frame's corner (a title bar higher, over the main window's menus). So
// whichever way it is opened again: its type button, File Open of its document, its recent file.
TEST_F(OwnedPlacement, AWindowMovedClosedAndOpenedAgainStandsWhereItFirstOpened) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const char* form : {"p73", "p22", "p55", "p01", "p71"}) {
    SCOPED_TRACE(form);
    QWidget* w = Open(form);
    const QRect first = w->frameGeometry();
    const QPoint inside = w->geometry().topLeft() - first.topLeft();
    const platform::Form& f = program().forms[form];
    // The corner the rule gave the form, in pixels (15 twips a pixel).
    EXPECT_EQ(first.topLeft(), QPoint(static_cast<int>(std::lround(f.left() / 15.0)),
                                      static_cast<int>(std::lround(f.top() / 15.0))));
    const QString path = dir.filePath(QString(form) + ".velm");
    AnswerFileDialog(path);
    ChooseMenu("mnufilesaveas");
    ASSERT_TRUE(QFile::exists(path));
    struct Path {
      const char* name;
      std::function<void()> show;
    };
    const std::vector<Path> paths = {
        {"its type button", [&] { Click("velmora", std::string(form) + "i"); }},
        {"File Open", [&] {
           AnswerFileDialog(path);
           ChooseMenu("mnufileopen");
         }},
        {"its recent file", [&] { ChooseMenu("mnurecentfile(1)"); }},
    };
    for (const Path& again : paths) {
      SCOPED_TRACE(again.name);
      // The user drags it 100 pixels right and 60 down by its title bar.
      const QPoint moved = w->frameGeometry().topLeft() + QPoint(100, 60);
      w->move(moved);
      ASSERT_TRUE(QTest::qWaitFor([&] { return w->frameGeometry().topLeft() == moved; }, scenario::kWaitMs));
      ASSERT_TRUE(QTest::qWaitFor([&] { return std::lround(f.left() / 15.0) == moved.x(); }, scenario::kWaitMs))
          << "the form hears where the window stands";
      ASSERT_TRUE(CloseBox(form));
      again.show();
      WaitActive(form);
      EXPECT_EQ(w->frameGeometry(), first);
      EXPECT_EQ(w->geometry().topLeft(), first.topLeft() + inside)
          << "the client area is asked for inside the frame";
      EXPECT_FALSE(w->frameGeometry().intersects(MenuBarOnScreen()));
    }
    ASSERT_TRUE(CloseBox(form));
  }
  EXPECT_TRUE(TakeWarnings().empty());
}

}  // namespace
