// Where the windows stand when they open, on the fakes' screen of 1920 x 1080 pixels at 96 dots
// per inch (28800 x 16200 twips): a profile window centred on the main window but never above
// the bottom of its menu bar, the Units, Material and About windows centred on the screen,
// each moved inside the screen's work area so that its title bar and its left edge can be
// reached, also when it is opened again; and a sizable window goes no smaller than the size it
// opens with. Without a window system the main window's menu bar ends 510 twips below its top:
// its outer height less its client area (570 twips) less the bottom border (60, as wide as one
// side of the 120 its width loses).
#include <gtest/gtest.h>

#include <string>

#include "app/application.h"
#include "fixture.h"
#include "shell/aboutwindow.h"
#include "shell/mainwindow.h"
#include "shell/matwindow.h"
#include "shell/placement.h"
#include "shell/unitwindow.h"

namespace {

using platform::Form;
using platform::ScreenArea;

// The rule on its own: centred on the main window, the top moved down to the bottom of its
// menu bar when centring puts it higher, then shifted inside the work area (whose rule wins
// for a window too tall for both).
TEST(WindowPlace, TheRuleCentresBelowTheMenuBarInsideTheWorkArea) {
  const ScreenArea screen{0, 0, 28800, 16200};
  struct Case {
    const char* what;
    ScreenArea main;
    int menuBottom;
    int width, height;
    ScreenArea work;
    int left, top;  // expected
  };
  const Case cases[] = {
      // (12000 - 7912) / 2 = 2044 below the main window's top, under its menu bar at 510.
      {"centred, under the menu bar", {0, 0, 20000, 12000}, 510, 9720, 7912, screen, 5140, 2044},
      // The polygon window on the main window at its start-up size (1024 x 741 pixels):
      // centring would put its top at (11116 - 11520) / 2 = -202, over the menus.
      {"moved down to the menu bar", {0, 0, 15360, 11116}, 510, 13440, 11520, screen, 960, 510},
      // Centring puts it right at the menu bar's bottom: 1000 + (12000 - 10000) / 2 = 2000.
      {"at the menu bar's bottom", {0, 1000, 20000, 12000}, 2000, 9720, 10000, screen, 5140, 2000},
      // Moved down to 6510 it would end at 18030, past the work area's bottom: moved up to
      // 16200 - 11520 = 4680, over the menu bar again (too tall for both).
      {"too tall for both", {0, 6000, 15360, 11116}, 6510, 13440, 11520, screen, 960, 4680},
      // Taller than a work area of 9000: its top at the work area's top.
      {"taller than the work area", {0, 0, 12000, 9000}, 510, 13440, 11520, {0, 0, 12000, 9000},
       0, 0},
      // A panel 600 high along the top: under the panel, which ends below the menu bar.
      {"under a panel", {0, 0, 4500, 4500}, 510, 9720, 7912, {960, 600, 27840, 15600}, 960, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ScreenArea centred = placement::CentredBelowMenu(c.main, c.menuBottom, c.width, c.height);
    const ScreenArea at = placement::Inside(c.work, centred.left, centred.top, c.width, c.height);
    EXPECT_EQ(at, (ScreenArea{c.left, c.top, c.width, c.height}));
  }
}

struct Placed : ProgramFixture {
  Placed() : ProgramFixture(app::BuildRegistry()) {
    velmora::StartOptions o;
    o.programFolder = "/opt/velmora";
    o.dataFolder = VELMORA_SOURCE_DATA;
    velmora::Start(p(), o);
    main().Show();
  }
  Form& main() { return p().forms["velmora"]; }
  // The type's button; its window as it opens.
  Form& Open(int code) {
    velmora::TypeButton(p(), code)->onClick();
    return *p().forms.active;
  }
};

// One window of each kit: the general kit, a database window, the built-up grid, the polygon
// window, the reinforced kit and the sizable stiffened plate.
constexpr int kCodes[] = {22, 1, 71, 73, 91, 55};

TEST(WindowPlace, CentredOnTheMainWindowWhereItFits) {
  for (int code : kCodes) {
    SCOPED_TRACE(code);
    Placed t;
    t.main().Move(3000, 1500, 20000, 14000);
    Form& f = t.Open(code);
    ASSERT_NE(f.name(), "velmora");
    EXPECT_EQ(f.left(), 3000 + (20000 - f.width()) / 2);
    EXPECT_EQ(f.top(), 1500 + (14000 - f.height()) / 2);
    EXPECT_GE(f.top(), 1500 + 510) << "under the menu bar";
  }
}

// The main window at its start-up size and place (1024 x 741 pixels, 15360 x 11116 twips, at
// the screen's corner): the built-up windows, 11520 twips high, would stand 202 twips above its
// top if centred, the reinforced window (10128 high) at 494, over the menus; they open with
// their top at the menu bar's bottom, 510, still centred across. The lower windows stay
// centred. With the main window moved down to 6000, a window that would then run past the
// work area's bottom (16200) under the menu bar at 6510 is moved up by the work area's rule.
TEST(WindowPlace, NeverOverTheMainWindowsMenuBar) {
  struct Case {
    int code, height;
    int top, topMovedDown;  // at the screen's corner, and with the main window's top at 6000
  };
  const Case cases[] = {
      {22, 7912, 1602, 7602},    // (11116 - 7912) / 2; 6000 + 1602, ending at 15514
      {1, 8862, 1127, 7127},     // (11116 - 8862) / 2; ending at 15989
      {71, 11520, 510, 4680},    // -202 below the menu bar; 6510 would end at 18030
      {73, 11520, 510, 4680},
      {91, 10128, 510, 6072},    // 494; 6510 would end at 16638: 16200 - 10128
      {55, 7912, 1602, 7602},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Placed t;
    ASSERT_EQ(t.main().width(), 15360);
    ASSERT_EQ(t.main().height(), 11116);
    ASSERT_EQ(t.main().clientTop(), 510);
    Form& f = t.Open(c.code);
    ASSERT_EQ(f.height(), c.height);
    EXPECT_EQ(f.left(), (15360 - f.width()) / 2);
    EXPECT_EQ(f.top(), c.top);
    f.Unload();
    t.main().Move(0, 6000, 15360, 11116);
    Form& again = t.Open(c.code);
    EXPECT_EQ(again.top(), c.topMovedDown);
  }
}

// The main window 300 pixels (4500 twips) wide at the screen's left edge: centring would put
// every profile window partly left of the screen (22: 4500 - 9720 = -5220 twips, half of it
// -2610); it opens at the left edge, and again after it was closed and the main window moved
// to the right edge, where it opens against the right edge.
TEST(WindowPlace, KeptInsideTheScreenAtEitherEdge) {
  for (int code : kCodes) {
    SCOPED_TRACE(code);
    Placed t;
    t.main().Move(0, 0, 4500, 11115);
    Form& f = t.Open(code);
    EXPECT_LT(4500 - f.width(), 0) << "wider than the main window";
    EXPECT_EQ(f.left(), 0);
    EXPECT_GE(f.top(), 0);
    f.Unload();
    t.main().Move(28800 - 4500, 0, 4500, 11115);
    Form& again = t.Open(code);
    EXPECT_EQ(&again, &f);
    EXPECT_EQ(f.left() + f.width(), 28800);
  }
}

// The desktop's panels: a bar 40 pixels (600 twips) high along the top and one 64 pixels (960
// twips) wide along the left edge. A main window in the screen's corner puts its windows under
// the bar and right of the panel; on a screen smaller than the window (800 x 600 pixels, and
// the 73 window 11520 twips high) its top and left edges stay inside the work area.
TEST(WindowPlace, InsideTheWorkAreaOfTheScreen) {
  Placed t;
  t.fake.workArea = {960, 600, 28800 - 960, 16200 - 600};
  t.main().Move(0, 0, 4500, 4500);
  Form& p22 = t.Open(22);
  EXPECT_EQ(p22.left(), 960);
  EXPECT_EQ(p22.top(), 600);

  Placed small;
  small.fake.workArea = {0, 0, 12000, 9000};
  small.main().Move(0, 0, 12000, 9000);
  Form& p73 = small.Open(73);
  EXPECT_GT(p73.height(), 9000);
  EXPECT_EQ(p73.left(), 0);
  EXPECT_EQ(p73.top(), 0);
}

// The Units, Material and About windows stay centred on the screen; a bar 1000 twips high along
// the bottom pushes none of them, a narrow work area (a panel 20000 twips wide on the left)
// moves each right to its edge.
TEST(WindowPlace, TheShellWindowsCentredOnTheScreenInsideTheWorkArea) {
  struct Case {
    const char* form;
    void (*show)(shell::Program&);
  };
  const Case cases[] = {{"unit", velmora::ShowUnitWindow},
                        {"mat", velmora::ShowMaterialWindow},
                        {"about", velmora::ShowAboutWindow}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    Placed t;
    t.fake.workArea = {0, 0, 28800, 15200};
    c.show(t.p());
    Form& f = t.p().forms[c.form];
    EXPECT_NEAR(f.left(), (28800 - f.width()) / 2.0, 1);
    EXPECT_NEAR(f.top(), (16200 - f.height()) / 2.0, 1);
    f.Unload();
    t.fake.workArea = {20000, 0, 8800, 16200};
    c.show(t.p());
    EXPECT_EQ(f.left(), 20000);
  }
}

// The sizable windows (55, and 73) open at the size at which every control shows: the smallest
// the user can give them. A fixed window keeps its size anyway.
TEST(WindowPlace, ASizableWindowGoesNoSmallerThanItOpens) {
  for (int code : {55, 73}) {
    SCOPED_TRACE(code);
    Placed t;
    Form& f = t.Open(code);
    EXPECT_EQ(f.border, platform::BorderStyle::Sizable);
    EXPECT_EQ(f.minWidth, f.width());
    EXPECT_EQ(f.minHeight, f.height());
  }
}

}  // namespace
