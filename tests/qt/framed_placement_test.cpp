// Where a profile window stands under a window manager that frames it (openbox on an Xvfb
// screen of 1280 x 1024 pixels, started by with-window-manager.sh; the platform is xcb): a
// window the user moved, closed with its close button and opened again by its type button
// stands where it first opened, its client area inside its frame by the frame's width and its
// frame under the main window's menu bar. A window manager takes a window's frame away with
// the window, so a hidden window's frame is unknown to Qt: asked for at the frame's corner, the
// client area would come there, a title bar higher, over the main window's menus.
#include <cmath>
#include <optional>
#include <sstream>
#include <string>

#include "tests/qt/scenario_fixture.h"
#include "tests/qt/x_server.h"

namespace {

using scenario::ScenarioTest;

std::string Where(const QRect& r) {
  std::ostringstream s;
  s << r.width() << "x" << r.height() << " at (" << r.x() << ", " << r.y() << ")";
  return s.str();
}

std::string Where(const QPoint& p) {
  std::ostringstream s;
  s << "(" << p.x() << ", " << p.y() << ")";
  return s.str();
}

using xserver::AskServer;
using xserver::OnServer;

class FramedPlacement : public ScenarioTest {
 protected:
  // 96 pixels per inch: 15 twips a pixel.
  FramedPlacement() { dpi_ = 96; }

  // The main window's menu bar on the screen.
  std::optional<QRect> MenuBarOnScreen() {
    QMenuBar* bar = Window("velmora").menuBar();
    const std::optional<OnServer> main = AskServer(Window("velmora").window());
    if (!main) return std::nullopt;
    return QRect(main->client.topLeft() + bar->mapTo(bar->window(), QPoint(0, 0)), bar->size());
  }
  // The frame's corner the form holds (its left and top), in pixels.
  QPoint FormCorner(const std::string& form) {
    const platform::Form& f = program().forms[form];
    return QPoint(static_cast<int>(std::lround(f.left() / 15.0)),
                  static_cast<int>(std::lround(f.top() / 15.0)));
  }
  // Waits until the window is mapped and framed and the condition holds of it on the server;
  // returns what the server holds then, none when the wait was in vain.
  template <class Condition>
  std::optional<OnServer> WaitOnServer(const std::string& form, Condition condition,
                                       const std::string& what) {
    QWidget* w = Window(form).window();
    std::optional<OnServer> seen;
    if (QTest::qWaitFor(
            [&] {
              seen = AskServer(w);
              return seen && condition(*seen);
            },
            scenario::kWaitMs))
      return seen;
    ADD_FAILURE() << "waited in vain for " << form << " framed with " << what << ": "
                  << (seen ? "the frame " + Where(seen->Frame()) + ", the client area " +
                                 Where(seen->client)
                           : std::string("not framed on the server"))
                  << ", the form's corner " << Where(FormCorner(form));
    return std::nullopt;
  }
  // Waits until the window is framed on the server with its frame's corner at the form's.
  std::optional<OnServer> WaitFramedAtForm(const std::string& form) {
    return WaitOnServer(
        form, [&](const OnServer& s) { return s.Frame().topLeft() == FormCorner(form); },
        "its frame's corner at the form's");
  }
};

// 73 (the polygon section) at the main window's start-up size, and 22 (the solid rectangle):
// each opened by its type button, moved by (100, 60), closed and opened again.
TEST_F(FramedPlacement, AWindowMovedClosedAndOpenedAgainStandsWhereItFirstOpened) {
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run by with-window-manager.sh";
  ASSERT_TRUE(WaitFramedAtForm("velmora")) << "the window manager frames the main window";
  const std::optional<QRect> bar = MenuBarOnScreen();
  ASSERT_TRUE(bar);
  ASSERT_GT(bar->height(), 0);
  for (const char* form : {"p73", "p22"}) {
    SCOPED_TRACE(form);
    QWidget* w = Window(form).window();
    Click("velmora", std::string(form) + "i");
    WaitActive(form);
    const std::optional<OnServer> first = WaitFramedAtForm(form);
    ASSERT_TRUE(first);
    // The frame has a title bar: the client area stands well inside the frame's top.
    ASSERT_GE(first->frame.top(), 10) << "the frame " << Where(first->Frame());
    EXPECT_GE(first->Frame().top(), bar->bottom() + 1) << "the menu bar ends at " << bar->bottom();

    // Moved 100 pixels right and 60 down, as the user drags it; the form hears where its frame
    // stands.
    const QPoint moved = first->client.topLeft() + QPoint(100, 60);
    w->setGeometry(QRect(moved, w->size()));
    ASSERT_TRUE(WaitOnServer(
        form,
        [&](const OnServer& s) {
          return s.client.topLeft() == moved && FormCorner(form) == s.Frame().topLeft();
        },
        "its client area at " + Where(moved) + " and the form's corner at its frame's"));

    // Closed as its close button closes it, opened again by its type button.
    ASSERT_TRUE(CloseBox(form));
    Click("velmora", std::string(form) + "i");
    WaitActive(form);
    // (A wait in vain is a failure of its own.)
    WaitOnServer(
        form, [&](const OnServer& s) { return s.client.topLeft() == first->client.topLeft(); },
        "its client area at " + Where(first->client.topLeft()) + " as first shown");
    const std::optional<OnServer> again = AskServer(w);
    ASSERT_TRUE(again);
    EXPECT_EQ(Where(again->Frame()), Where(first->Frame())) << "the frame as first shown";
    EXPECT_GE(again->Frame().top(), bar->bottom() + 1) << "the menu bar ends at " << bar->bottom();
    ASSERT_TRUE(CloseBox(form));
  }
  EXPECT_TRUE(TakeWarnings().empty());
}

// The Units window centres itself on the screen each time it is activated, that is once it is
// shown, before the window manager has framed it: its first show stands where every later one
// does, the frame's corner at the form's.
TEST_F(FramedPlacement, AWindowPlacedAsItIsActivatedStandsAtItsPlaceOnEveryShow) {
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run by with-window-manager.sh";
  ASSERT_TRUE(WaitFramedAtForm("velmora")) << "the window manager frames the main window";
  std::optional<OnServer> first;
  for (int show = 1; show <= 3; ++show) {
    SCOPED_TRACE("show " + std::to_string(show));
    ChooseMenu("mnuunit");
    WaitActive("unit");
    const std::optional<OnServer> now = WaitFramedAtForm("unit");
    ASSERT_TRUE(now);
    ASSERT_GE(now->frame.top(), 10) << "the frame " << Where(now->Frame());
    if (first)
      EXPECT_EQ(Where(now->Frame()), Where(first->Frame())) << "the frame as first shown";
    else
      first = now;
    ASSERT_TRUE(CloseBox("unit"));
  }
  EXPECT_TRUE(TakeWarnings().empty());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
