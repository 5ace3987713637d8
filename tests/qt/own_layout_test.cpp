// Each profile window lays out its frames from its own size whenever it is drawn, the active
// window or not: with a window of another size activated since (the polygon window, 13440 twips
// wide against the others' 9720), an inactive window drawn again (as the window system has it
// drawn when it is uncovered; here its picture is taken) keeps its Project and Identification
// boxes inside its own Input frame.
#include <string>

#include "tests/qt/scenario_fixture.h"

namespace {

using scenario::ScenarioTest;

class OwnLayout : public ScenarioTest {
 protected:
  // The control's rectangle in its window's coordinates.
  QRect InWindow(const std::string& form, const std::string& control) {
    QWidget* w = Widget(form, control);
    return w ? QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()) : QRect();
  }
};

TEST_F(OwnLayout, AnInactiveWindowKeepsItsBoxesInsideItsInputFrame) {
  // The general kit, a stiffened plate of each kit (55 sizable), the reinforced kit and a
  // British database window.
  for (const char* form : {"p22", "p31", "p55", "p57", "p91", "p101"}) {
    SCOPED_TRACE(form);
    Click("velmora", std::string(form) + "i");
    WaitActive(form);
    const QRect frame = InWindow(form, "fr1");
    const QRect project = InWindow(form, "iproj");
    ASSERT_TRUE(frame.contains(project)) << "before another window is activated";
    // The other window activated, then this one drawn while it is not the active one.
    Click("velmora", "p73i");
    WaitActive("p73");
    QWidget* w = Window(form).window();
    ASSERT_NE(QApplication::activeWindow(), w);
    w->grab();
    Settle();
    EXPECT_EQ(InWindow(form, "fr1"), frame);
    for (const char* box : {"iproj", "iident"}) {
      const QRect at = InWindow(form, box);
      EXPECT_TRUE(frame.contains(at)) << box << " spans " << at.left() << " to " << at.right()
                                      << ", the Input frame " << frame.left() << " to "
                                      << frame.right();
    }
    EXPECT_EQ(InWindow(form, "iproj"), project);
    Screenshots(std::string("inactive-") + form);
  }
}

}  // namespace
