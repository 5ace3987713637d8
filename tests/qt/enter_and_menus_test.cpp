// The keyboard on the real widgets, with real keys and clicks: Enter (Return, or Enter on the
// keypad) on a focused button presses it as Space does (the Units and Material windows' OK, the
// strip section's transform), while Enter elsewhere presses no button (no window has a default
// button); a menu of the main window opened from a profile window and closed without a command
// (Escape, a click on the main window) gives that window back with the focus where it was, so
// the next key reaches its box; and a box whose text a command rewrote (a unit change too) keeps
// the focus with its text selected, so that the next key types over it.
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWindow>
#include <string>
#include <vector>

#include "tests/qt/scenario_fixture.h"

namespace {

using scenario::ScenarioTest;

class EnterAndMenus : public ScenarioTest {
 protected:
  // The open menu closed with a press of the mouse on the main window's button panel, as the
  // window system delivers it (to the open menu, which closes).
  void ClickMainWhileMenuOpen(QMenu* menu) {
    QWidget* main = Window("velmora").window();
    QWidget* panel = Widget("velmora", "pic1");
    ASSERT_NE(panel, nullptr);
    const QPoint at = panel->mapTo(main, QPoint(panel->width() / 2, panel->height() - 20));
    QTest::mouseClick(main->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    scenario::WaitFor([menu] { return !menu->isVisible(); }, "the menu to close");
    Settle();
  }

  // The open menu closed with Escape, as the user presses it.
  static void EscapeMenu(QMenu* menu) {
    QTest::keyClick(menu, Qt::Key_Escape);
    scenario::WaitFor([menu] { return !menu->isVisible(); }, "the menu to close");
    Settle();
  }
};

// The Units window: Enter in its first combo box presses nothing (the window stays, the choice
// stays), Enter on OK closes it and gives the solid rectangle's window back with the focus in
// Identification. The Material window: Enter on the keypad on OK closes it likewise.
TEST_F(EnterAndMenus, EnterPressesTheOkButtons) {
  Click("velmora", "p22i");
  WaitActive("p22");
  TypeWithoutLeaving("p22", "iident", "Beam");

  ChooseMenu("mnuunit");
  WaitShown("unit");
  auto* dens = As<QComboBox>("unit", "cbo_dens");
  ASSERT_NE(dens, nullptr);
  ASSERT_TRUE(TabTo("cbo_dens"));
  Key(Qt::Key_Return);
  EXPECT_TRUE(Window("unit").window()->isVisible()) << "Enter in a combo box closed the window";
  EXPECT_EQ(dens->currentText().toStdString(), "kg/m3");
  ASSERT_TRUE(TabTo("Command1"));
  Key(Qt::Key_Return);
  EXPECT_FALSE(program().forms["unit"].visible()) << "Enter on OK left the Units window open";
  ASSERT_TRUE(ActiveWithFocus("p22", "iident")) << "after Enter on the Units window's OK";
  Keys("1");
  EXPECT_EQ(Text("p22", "iident"), "Beam1");

  ChooseMenu("mnumat");
  WaitShown("mat");
  ASSERT_TRUE(TabTo("Command1"));
  Key(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_FALSE(program().forms["mat"].visible()) << "keypad Enter on OK left the Material window open";
  ASSERT_TRUE(ActiveWithFocus("p22", "iident")) << "after keypad Enter on the Material window's OK";
  Keys("2");
  EXPECT_EQ(Text("p22", "iident"), "Beam12");
  const std::vector<std::string> warnings = TakeWarnings();
  EXPECT_TRUE(warnings.empty()) << scenario::Joined(warnings);
}

// Enter presses a button only as the plain key's first press: on the Material window's OK a
// repeat of Enter (the key held down, as the window system repeats it) and Enter with Shift or
// Control press nothing, the window stays open with OK focused; the plain Enter then closes it.
TEST_F(EnterAndMenus, AHeldOrModifiedEnterPressesNoButton) {
  Click("velmora", "p22i");
  WaitActive("p22");
  ChooseMenu("mnumat");
  WaitShown("mat");
  ASSERT_TRUE(TabTo("Command1"));
  for (Qt::KeyboardModifier mods : {Qt::ShiftModifier, Qt::ControlModifier}) {
    SCOPED_TRACE(mods == Qt::ShiftModifier ? "Shift+Enter" : "Control+Enter");
    Key(Qt::Key_Return, mods);
    ASSERT_TRUE(program().forms["mat"].visible()) << "the Material window was closed";
    EXPECT_EQ(FocusedName(), "Command1");
  }
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", /*autorep=*/true);
  QApplication::sendEvent(Focused(), &repeat);
  Settle();
  ASSERT_TRUE(program().forms["mat"].visible()) << "a repeat of Enter closed the Material window";
  EXPECT_EQ(FocusedName(), "Command1");
  Key(Qt::Key_Return);
  EXPECT_FALSE(program().forms["mat"].visible()) << "Enter on OK left the Material window open";
  const std::vector<std::string> warnings = TakeWarnings();
  EXPECT_TRUE(warnings.empty()) << scenario::Joined(warnings);
}

// The strip section's default: strips (0, 10)-(400, 10) and (0, 410)-(400, 410), and the
// diagonal (0, 5)-(400, 410), all 20 thick. The diagonal's half thickness across it reaches
// 10 x 405 / 569.23 = 7.115 left of y 0 and 10 x 400 / 569.23 = 7.027 under z 5, its corner at
// z -2.027: "Transform Y-Z to  (0,0)" moves every point by (7.115, 2.027), so strip 1 runs
// from (7.1, 12.0) and the diagonal starts at (7.1, 7.0). Enter on the focused button does it;
// Enter again moves nothing more (the corner is at the origin), and the button keeps the focus.
TEST_F(EnterAndMenus, EnterPressesTheTransformButton) {
  Click("velmora", "p72i");
  WaitActive("p72");
  Click("p72", "icpz(3)");
  ASSERT_TRUE(TabTo("Command2"));
  const std::string was = Text("p72", "iy1(1)");
  EXPECT_EQ(was, Number("0.0"));
  for (int press = 1; press <= 2; ++press) {
    SCOPED_TRACE(press);
    Key(Qt::Key_Return);
    EXPECT_EQ(Text("p72", "iy1(1)"), Number("7.1"));
    EXPECT_EQ(Text("p72", "iz1(1)"), Number("12.0"));
    EXPECT_EQ(Text("p72", "iy2(1)"), Number("407.1"));
    EXPECT_EQ(Text("p72", "iz1(2)"), Number("412.0"));
    EXPECT_EQ(Text("p72", "iy1(3)"), Number("7.1"));
    EXPECT_EQ(Text("p72", "iz1(3)"), Number("7.0"));
    EXPECT_EQ(FocusedName(), "Command2");
  }
  // Enter in a box of the grid still moves on, pressing no button.
  Click("p72", "iz1(1)");
  Key(Qt::Key_Return);
  EXPECT_EQ(FocusedName(), "iy2(1)");
  EXPECT_EQ(Text("p72", "iy1(1)"), Number("7.1"));
  const std::vector<std::string> warnings = TakeWarnings();
  EXPECT_TRUE(warnings.empty()) << scenario::Joined(warnings);
}

// The solid rectangle's window with "Beam" typed into Identification: the File, Figure and Help
// menus, each opened with a click on the menu bar and closed with Escape, and the File menu
// closed by a click on the main window, each give the window back with the focus in
// Identification; the key typed next reaches the box at its caret.
TEST_F(EnterAndMenus, AMenuClosedWithoutACommandGivesTheWindowBack) {
  Click("velmora", "p22i");
  WaitActive("p22");
  TypeWithoutLeaving("p22", "iident", "Beam");
  struct Way {
    const char* menu;
    bool escape;
  };
  std::string expected = "Beam";
  for (const Way& way : {Way{"mnufile", true}, Way{"mnufigure", true}, Way{"mnuhelp", true},
                         Way{"mnufile", false}, Way{"mnuhelp", false}}) {
    const std::string what = std::string(way.menu) + (way.escape ? ", Escape" : ", a click on the main window");
    SCOPED_TRACE(what);
    QMenu* menu = OpenMenu(way.menu);
    ASSERT_NE(menu, nullptr) << "the menu did not open";
    ASSERT_EQ(QApplication::activeWindow(), Window("velmora").window());
    if (way.escape) {
      EscapeMenu(menu);
    } else {
      ClickMainWhileMenuOpen(menu);
    }
    ASSERT_TRUE(ActiveWithFocus("p22", "iident"));
    Keys("1");
    expected += "1";
    EXPECT_EQ(Text("p22", "iident"), expected);
  }
  // With the profile window closed, a menu closed without a command brings no window up: the
  // main window stays the active one.
  ASSERT_TRUE(CloseBox("p22"));
  ActivateWindowOf(Window("velmora").window());
  QMenu* menu = OpenMenu("mnufile");
  ASSERT_NE(menu, nullptr);
  EscapeMenu(menu);
  EXPECT_FALSE(Window("p22").window()->isVisible());
  EXPECT_EQ(program().forms.active, program().forms.Find("velmora"));
  const std::vector<std::string> warnings = TakeWarnings();
  EXPECT_TRUE(warnings.empty()) << scenario::Joined(warnings);
}

// The File menu open from the solid rectangle's window, and a press on a command of the menu
// bar itself (Material, Units) held while the event loop runs, then released: the menu closes
// at the press, and the command chosen by the release is what gives the window back, when the
// window it showed closes, with the focus in Identification. A press dragged off the bar and
// released there chooses nothing, and the closed menu gives the window back once the press has
// left the bar.
TEST_F(EnterAndMenus, AMenuClosedByAPressOnACommandOfTheBarGivesTheWindowBackAfterIt) {
  Click("velmora", "p22i");
  WaitActive("p22");
  TypeWithoutLeaving("p22", "iident", "Beam");
  QWidget* main = Window("velmora").window();
  QMenuBar* bar = Window("velmora").menuBar();
  ASSERT_NE(bar, nullptr);
  std::string expected = "Beam";
  for (const char* command : {"mnumat", "mnuunit"}) {
    SCOPED_TRACE(command);
    const std::string shown = std::string(command) == "mnumat" ? "mat" : "unit";
    QMenu* menu = OpenMenu("mnufile");
    ASSERT_NE(menu, nullptr) << "the menu did not open";
    QAction* act = Window("velmora").action(command);
    ASSERT_NE(act, nullptr);
    const QPoint at = bar->mapTo(main, bar->actionGeometry(act).center());
    // The pointer goes to the press point first, as a user's does: the closed menu asks where
    // it is, wherever an earlier scenario left it.
    QCursor::setPos(main->mapToGlobal(at));
    QTest::mousePress(main->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    scenario::WaitFor([menu] { return !menu->isVisible(); }, "the menu to close");
    Settle();
    EXPECT_NE(QApplication::activeWindow(), Window("p22").window())
        << "the window was given back while the press was held";
    EXPECT_EQ(program().forms.active, program().forms.Find("velmora"));
    QTest::mouseRelease(main->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    WaitShown(shown);
    ASSERT_TRUE(program().forms[shown].visible()) << "the release chose no command";
    Click(shown, "Command1");
    ASSERT_TRUE(ActiveWithFocus("p22", "iident")) << "after the window the command showed closed";
    Keys("1");
    expected += "1";
    EXPECT_EQ(Text("p22", "iident"), expected);
  }
  // The press on Material dragged off the bar and released over the button panel chooses no
  // command: the closed menu gives the window back once the press has left the bar.
  QMenu* menu = OpenMenu("mnufile");
  ASSERT_NE(menu, nullptr) << "the menu did not open";
  const QPoint at = bar->mapTo(main, bar->actionGeometry(Window("velmora").action("mnumat")).center());
  QWidget* panel = Widget("velmora", "pic1");
  ASSERT_NE(panel, nullptr);
  const QPoint off = panel->mapTo(main, QPoint(panel->width() / 2, panel->height() - 20));
  QCursor::setPos(main->mapToGlobal(at));
  QTest::mousePress(main->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  scenario::WaitFor([menu] { return !menu->isVisible(); }, "the menu to close");
  QTest::mouseMove(main->windowHandle(), off);
  QTest::mouseRelease(main->windowHandle(), Qt::LeftButton, Qt::NoModifier, off);
  ASSERT_TRUE(ActiveWithFocus("p22", "iident")) << "after the press released off the bar";
  EXPECT_FALSE(program().forms["mat"].visible()) << "the press released off the bar chose Material";
  Keys("2");
  EXPECT_EQ(Text("p22", "iident"), expected + "2");
  const std::vector<std::string> warnings = TakeWarnings();
  EXPECT_TRUE(warnings.empty()) << scenario::Joined(warnings);
}

// 610 typed into h of the solid rectangle and not left: the press on the menu bar takes it
// ("610.0", selected); the File menu closed with Escape gives the window back with the box
// focused and its text still selected, and "7" typed next gives "7".
TEST_F(EnterAndMenus, TheNextKeyAfterEscapeTypesOverTheTakenNumber) {
  Click("velmora", "p22i");
  WaitActive("p22");
  TypeWithoutLeaving("p22", "isth", QString::fromStdString(Number("610")));
  QMenu* menu = OpenMenu("mnufile");
  ASSERT_NE(menu, nullptr);
  Screenshots("escape-menu-open");
  EscapeMenu(menu);
  ASSERT_TRUE(ActiveWithFocus("p22", "isth"));
  auto* h = As<QLineEdit>("p22", "isth");
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->text().toStdString(), Number("610.0"));
  EXPECT_EQ(h->selectedText().toStdString(), Number("610.0"));
  Screenshots("escape-menu-selected");
  Keys("7");
  EXPECT_EQ(Text("p22", "isth"), "7");
  Screenshots("escape-menu-key");
  Key(Qt::Key_Tab);
  EXPECT_EQ(program().Inputs.p22.h, 7.0f);
  const std::vector<std::string> warnings = TakeWarnings();
  EXPECT_TRUE(warnings.empty()) << scenario::Joined(warnings);
}

// 610 mm typed into h of the solid rectangle and not left; Units, the section dimensions from mm
// to cm (two decimals), OK: the box shows 61.00 (in the system's decimal separator) with the
// focus and its whole text selected, and "7" typed next gives "7", which is stored as 7 cm. Back
// to mm, OK with Enter: 7 cm is 70.0 mm, selected again.
TEST_F(EnterAndMenus, TheBoxRewrittenByAUnitChangeIsSelected) {
  Click("velmora", "p22i");
  WaitActive("p22");
  TypeWithoutLeaving("p22", "isth", QString::fromStdString(Number("610")));
  auto* h = As<QLineEdit>("p22", "isth");
  ASSERT_NE(h, nullptr);
  struct Step {
    const char* unit;
    Qt::Key move;
    const char* shown;
  };
  for (const Step& s : {Step{"cm", Qt::Key_Down, "61.00"}, Step{"mm", Qt::Key_Up, "70.0"}}) {
    SCOPED_TRACE(s.unit);
    ChooseMenu("mnuunit");
    WaitShown("unit");
    auto* units = As<QComboBox>("unit", "cbo_secdim");
    ASSERT_NE(units, nullptr);
    ASSERT_TRUE(TabTo("cbo_secdim"));
    Key(s.move);
    ASSERT_EQ(units->currentText().toStdString(), s.unit);
    if (std::string(s.unit) == "cm") {
      Click("unit", "Command1");
    } else {
      ASSERT_TRUE(TabTo("Command1"));
      Key(Qt::Key_Return);
    }
    ASSERT_TRUE(ActiveWithFocus("p22", "isth"));
    EXPECT_EQ(h->text().toStdString(), Number(s.shown));
    EXPECT_EQ(h->selectedText().toStdString(), Number(s.shown));
    if (std::string(s.unit) == "cm") {
      Screenshots("unit-change-selected");
      Keys("7");
      EXPECT_EQ(Text("p22", "isth"), "7");
    }
  }
  Key(Qt::Key_Tab);
  EXPECT_EQ(program().Inputs.p22.h, 70.0f);
  const std::vector<std::string> warnings = TakeWarnings();
  EXPECT_TRUE(warnings.empty()) << scenario::Joined(warnings);
}

}  // namespace
