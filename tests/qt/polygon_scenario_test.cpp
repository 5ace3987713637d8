// The polygon window driven through its real widgets: its type button opens it with the
// default triangle's results, the picture button switches cut-out 1 on, a right click on the
// figure opens the context menu (the item of the cut-out that is off hidden), choosing
// "Insert Point - Outer line" there and a left click right of the triangle inserts a point
// after point 2, Reset brings the triangle back. With VELMORA_SCENARIO_SHOTS set the window
// and the open menu are saved there as pictures for review.
#include <QMenu>
#include <QTimer>

#include "tests/qt/scenario_fixture.h"

namespace {

using scenario::ScenarioTest;

class PolygonScenario : public ScenarioTest {
 protected:
  // Right-clicks the figure at `at` and, while the menu is open, reads its offered items and
  // clicks the one captioned `choose` (nothing when empty: the menu is closed with Escape).
  QStringList RightClickMenu(QWidget* figure, QPoint at, const QString& choose) {
    QStringList offered;
    bool answered = false;
    // The menu runs its own event loop: it is looked for from a timer until it is up.
    QTimer looker;
    looker.setInterval(5);
    QObject::connect(&looker, &QTimer::timeout, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu || !menu->isVisible()) return;
      looker.stop();
      answered = true;
      MenuSeen(menu);
      QAction* pick = nullptr;
      for (QAction* a : menu->actions()) {
        if (!a->isVisible() || a->isSeparator()) continue;
        offered << a->text();
        if (a->text() == choose) pick = a;
      }
      if (pick)
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(pick).center());
      else
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    looker.start();
    ActivateWindowOf(figure);
    QTest::mouseClick(figure, Qt::RightButton, Qt::NoModifier, at);
    scenario::WaitFor([&] { return answered; }, "the figure's context menu to open");
    looker.stop();
    if (QWidget* left = QApplication::activePopupWidget()) left->close();
    Settle();
    return offered;
  }
};

TEST_F(PolygonScenario, ContextMenuInsertsAPointOnTheFigure) {
  Click("velmora", "p73i");
  EXPECT_EQ(Text("p73", "osta"), "8.000E+4 mm2");
  EXPECT_EQ(Text("p73", "ostalfa"), "34.7 deg");
  EXPECT_EQ(Text("p73", "idiv"), "2000");
  QWidget* inside1 = Widget("p73", "Inside1");
  ASSERT_NE(inside1, nullptr);
  EXPECT_FALSE(inside1->isVisible());

  // Cut-out 1 on with its picture button: its frame shows and the area drops by its
  // triangle (200, 200), (310, 300), (260, 100): 8500.
  Click("p73", "Command6");
  EXPECT_TRUE(inside1->isVisible());
  EXPECT_EQ(Text("p73", "osta"), "7.150E+4 mm2");

  QWidget* figure = Widget("p73", "pic2");
  ASSERT_NE(figure, nullptr);
  const QPoint right(figure->width() * 9 / 10, figure->height() / 2);
  const QStringList offered = RightClickMenu(figure, right, "Insert Point - Outer line");
  EXPECT_TRUE(offered.contains("Insert Point - Inside cut-out 1"));
  EXPECT_FALSE(offered.contains("Insert Point - Inside cut-out 2"));  // cut-out 2 is off
  EXPECT_TRUE(offered.contains("Move Point"));

  // The left click right of the edge from point 2 (400, 400) to point 3 (300, 0).
  Click("p73", "pic2", right);
  auto* row4 = As<QLineEdit>("p73", "iy1(4)");
  ASSERT_NE(row4, nullptr);
  EXPECT_TRUE(row4->isVisible());
  EXPECT_EQ(Text("p73", "iy1(2)"), "400.0");
  EXPECT_EQ(Text("p73", "iy1(4)"), "300.0");
  EXPECT_GT(std::stod(Text("p73", "iy1(3)")), 400);
  // A second click inserts again: the mode stays.
  Click("p73", "pic2", right + QPoint(0, figure->height() / 10));
  EXPECT_TRUE(As<QLineEdit>("p73", "iy1(5)")->isVisible());
  Screenshots("polygon");

  Click("p73", "Command5");
  EXPECT_FALSE(row4->isVisible());
  EXPECT_EQ(Text("p73", "iy1(3)"), "300.0");
  EXPECT_TRUE(TakeWarnings().empty());
}

// A cut-out typed out of the outline refuses the section, yet its figure stays an editor: the
// context menu still offers the cut-out's insertion and a left click inserts its point; typed
// back inside, the section computes again.
TEST_F(PolygonScenario, RefusedCutOutIsStillEditedOnTheFigure) {
  Click("velmora", "p73i");
  Click("p73", "Command6");  // cut-out 1 on: (200, 200), (310, 300), (260, 100)
  ASSERT_EQ(Text("p73", "osta"), "7.150E+4 mm2");
  // Point 2 to (700, 300), far right of the outline's edge from (400, 400) to (300, 0).
  TypeInto("p73", "iyi1(2)", "700");
  Key(Qt::Key_Tab);
  EXPECT_EQ(Text("p73", "osta"), "");  // refused: the outputs are blank

  QWidget* figure = Widget("p73", "pic2");
  ASSERT_NE(figure, nullptr);
  const QPoint middle(figure->width() / 2, figure->height() / 2);
  const QStringList offered = RightClickMenu(figure, middle, "Insert Point - Inside cut-out 1");
  EXPECT_TRUE(offered.contains("Insert Point - Inside cut-out 1"));
  Click("p73", "pic2", middle);
  auto* row4 = As<QLineEdit>("p73", "iyi1(4)");
  ASSERT_NE(row4, nullptr);
  EXPECT_TRUE(row4->isVisible());  // the cut-out has four points now

  // Reset puts the triangle and cut-out 1 back at their start-up points, inside.
  Click("p73", "Command5");
  EXPECT_EQ(Text("p73", "osta"), "7.150E+4 mm2");
  TakeWarnings();
}

}  // namespace
