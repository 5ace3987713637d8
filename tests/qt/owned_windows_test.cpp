// The windows the main window owns, on the offscreen platform: each is a window of the dialog
// type whose transient parent is the main window (the window system keeps it above its owner;
// on X11 that is WM_TRANSIENT_FOR, which Qt writes for that type only), with the title bar and
// buttons of its border; a window centred on a narrow main window at the screen's edge opens
// inside the screen, also when it is opened again; the sizable window goes no smaller than it
// opens; and the type's own button brings back a window whose box holds a refused text, with
// the text selected and no message.
#include <QScreen>
#include <QWindow>
#include <string>
#include <vector>

#include "tests/qt/scenario_fixture.h"

namespace {

using scenario::ScenarioTest;

// How each kind of owned window is opened: a type button of each window kit, the menu items of
// the Units, Material and About windows.
struct Owned {
  const char* form;
  const char* button;  // a type button, or empty
  const char* menu;    // a menu item, or empty
  bool sizable;
};
const Owned kOwned[] = {
    {"p22", "p22i", "", false},   // the general kit
    {"p01", "p01i", "", false},   // a database window
    {"p71", "p71i", "", false},   // the built-up grid
    {"p73", "p73i", "", true},    // the polygon window
    {"p91", "p91i", "", false},   // the reinforced kit
    {"p55", "p55i", "", true},    // the sizable stiffened plate
    {"unit", "", "mnuunit", false},
    {"mat", "", "mnumat", false},
    {"about", "", "mnuhelpabout", false},
};

class OwnedWindows : public ScenarioTest {
 protected:
  void Open(const Owned& o) {
    if (*o.button) Click("velmora", o.button);
    else ChooseMenu(o.menu);
    Settle();
  }
  // The part of the screen windows may take.
  static QRect WorkArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

TEST_F(OwnedWindows, EveryOwnedWindowIsTransientForTheMainWindow) {
  QWidget* main = Window("velmora").window();
  ASSERT_NE(main->windowHandle(), nullptr);
  EXPECT_EQ(main->windowType(), Qt::Window);
  EXPECT_EQ(main->windowHandle()->transientParent(), nullptr);
  for (const Owned& o : kOwned) {
    SCOPED_TRACE(o.form);
    Open(o);
    QWidget* w = Window(o.form).window();
    ASSERT_TRUE(w->isVisible());
    ASSERT_NE(w->windowHandle(), nullptr);
    EXPECT_EQ(w->windowHandle()->transientParent(), main->windowHandle());
    EXPECT_EQ(w->windowType(), Qt::Dialog);
    // Today's title bar: a caption and a close button; the minimise and maximise buttons and a
    // border that sizes on the sizable windows only.
    const Qt::WindowFlags flags = w->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), o.sizable);
    EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), o.sizable);
    EXPECT_EQ(w->minimumSize() != w->maximumSize(), o.sizable);
    // The About box is modal and closed by a click on its picture; the others stay open.
    if (std::string(o.form) == "about") Click("about", "Picture5");
  }
  EXPECT_FALSE(Window("about").window()->isVisible());
  EXPECT_TRUE(TakeWarnings().empty());
}

// The main window 300 pixels wide at the screen's left edge: 22 (648 pixels wide with its
// frame) and 73 centred on it would open partly left of the screen, 22 some 170 pixels; each
// opens with its left edge and title bar inside the work area, and again when it is closed and
// opened once more.
TEST_F(OwnedWindows, KeptInsideTheScreenBesideANarrowMainWindow) {
  QWidget* main = Window("velmora").window();
  const QRect area = WorkArea();
  main->resize(300, main->height());
  main->move(area.topLeft());
  Settle();
  ASSERT_EQ(main->width(), 300);
  for (const char* form : {"p22", "p73"}) {
    SCOPED_TRACE(form);
    for (int round = 0; round < 2; ++round) {
      Click("velmora", (std::string(form) + "i").c_str());
      QWidget* w = Window(form).window();
      ASSERT_TRUE(w->isVisible());
      EXPECT_GT(w->frameGeometry().width(), main->frameGeometry().width());
      EXPECT_EQ(w->frameGeometry().left(), area.left());
      EXPECT_GE(w->frameGeometry().top(), area.top());
      Screenshots(std::string("inside-") + form);
      w->close();
      Settle();
      ASSERT_FALSE(w->isVisible());
    }
  }
}

// The main window moved to the right edge: the window it opens ends at the right edge of the
// work area instead of past it (within the frame the model allows for, 8 pixels, which the
// offscreen platform does not draw).
TEST_F(OwnedWindows, KeptInsideTheScreenAtItsRightEdge) {
  QWidget* main = Window("velmora").window();
  const QRect area = WorkArea();
  main->resize(300, main->height());
  main->move(area.right() + 1 - main->frameGeometry().width(), area.top());
  Settle();
  Click("velmora", "p22i");
  QWidget* w = Window("p22").window();
  ASSERT_TRUE(w->isVisible());
  ASSERT_LE(w->frameGeometry().width(), area.width());
  EXPECT_LE(w->frameGeometry().right(), area.right());
  EXPECT_GE(w->frameGeometry().right(), area.right() - 8);
}

// The stiffened plate with an I (55) made 100 x 100 pixels keeps the size it opened with, at
// which every control that shows lies inside the window.
TEST_F(OwnedWindows, TheSizableWindowKeepsItsMinimum) {
  Click("velmora", "p55i");
  WaitActive("p55");
  QWidget* w = Window("p55").window();
  const QSize opened = w->size();
  w->resize(opened.width() + 200, opened.height() + 150);
  Settle();
  ASSERT_EQ(w->size(), QSize(opened.width() + 200, opened.height() + 150)) << "it sizes";
  w->resize(100, 100);
  Settle();
  EXPECT_EQ(w->size(), opened);
  const platform::Form& f = program().forms["p55"];
  // The form's size in twips, as the window's whole pixels give it back (15 twips a pixel).
  EXPECT_NEAR(f.width(), f.minWidth, 15);
  EXPECT_NEAR(f.height(), f.minHeight, 15);
  ExpectControlsInside("p55");
  Screenshots("p55-minimum");
}

// "260f" typed into h of the solid rectangle and not left, the HEA window clicked, then the
// rectangle's button: its window comes back active with the text selected in the box (to be
// typed over), without a message; the stored h stays 300.
TEST_F(OwnedWindows, TheTypeButtonBringsBackARefusedText) {
  Click("velmora", "p01i");
  WaitActive("p01");
  Click("velmora", "p22i");
  WaitActive("p22");
  TypeWithoutLeaving("p22", "isth", "260f");
  Click("p01", "iproj");
  ASSERT_EQ(QApplication::activeWindow(), Window("p01").window());
  Click("velmora", "p22i");
  EXPECT_TRUE(TakeWarnings().empty());
  EXPECT_EQ(QApplication::activeWindow(), Window("p22").window());
  EXPECT_EQ(FocusedName(), "isth");
  auto* box = As<QLineEdit>("p22", "isth");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text().toStdString(), "260f");
  EXPECT_EQ(box->selectedText().toStdString(), "260f");
  EXPECT_EQ(program().Inputs.p22.h, 300.0f);
  Screenshots("refused-back");
  // Typed over: 260 mm is taken when the box is left (0.026 m2 x 7850 kg/m3 = 204.1 kg/m).
  Keys("260");
  Key(Qt::Key_Tab);
  EXPECT_TRUE(TakeWarnings().empty());
  EXPECT_EQ(program().Inputs.p22.h, 260.0f);
  EXPECT_EQ(Text("p22", "ostg"), "204.1 kg/m");
}

}  // namespace
