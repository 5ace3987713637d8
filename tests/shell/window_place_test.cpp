// Where the windows stand when they open, on the fakes' screen of 1920 x 1080 pixels at 96 dots
// per inch (28800 x 16200 twips): a profile window centred on the main window, the Units,
// Material and About windows centred on the screen, each moved inside the screen's work area
// so that its title bar and its left edge can be reached, also when it is opened again; and a
// sizable window goes no smaller than the size it opens with.
#include <gtest/gtest.h>

#include <string>

#include "app/application.h"
#include "fixture.h"
#include "shell/aboutwindow.h"
#include "shell/mainwindow.h"
#include "shell/matwindow.h"
#include "shell/unitwindow.h"

namespace {

using platform::Form;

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
    t.main().Move(3000, 1500, 20000, 12000);
    Form& f = t.Open(code);
    ASSERT_NE(f.name(), "velmora");
    EXPECT_EQ(f.left(), 3000 + (20000 - f.width()) / 2);
    EXPECT_EQ(f.top(), 1500 + (12000 - f.height()) / 2);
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
