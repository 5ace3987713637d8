// The polygon window driven through its real widgets: its type button opens it with the
// default triangle's results, the picture button switches cut-out 1 on, a right click on the
// figure opens the context menu (the item of the cut-out that is off hidden), choosing
// "Insert Point - Outer line" there and a left click right of the triangle inserts a point
// after point 2, Reset brings the triangle back. With VELMORA_SCENARIO_SHOTS set the window
// and the open menu are saved there as pictures for review.
#include <QMenu>
#include <QStyle>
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

// A number wider than its box is read from its first character whenever the box has not the
// focus: typed and left with Tab, left by a click on another box, and written by a command
// while a button has the focus; with the focus the box keeps its caret rules (its whole text
// selected as it takes the focus by Tab). Both an outer point and a cut-out point, the cut-out
// refused far outside the outline, its point shown as typed.
class LongNumbers : public PolygonScenario {
 protected:
  // The box has not the focus and shows its text from the first character: the caret at 0
  // and, as painted, at the text's left edge (a text scrolled to its end puts the caret of
  // position 0 left of the box).
  void ExpectStartShown(const std::string& box, const char* how) {
    SCOPED_TRACE(std::string(box) + ", " + how);
    auto* e = As<QLineEdit>("p73", box);
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->hasFocus());
    EXPECT_FALSE(e->hasSelectedText());
    EXPECT_EQ(e->cursorPosition(), 0) << "the caret at " << e->cursorPosition() << " of " << e->text().size();
    e->grab();  // painted as it shows
    const int caret = e->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    EXPECT_GE(caret, 0) << "the text scrolled " << -caret << " pixels left";
    EXPECT_LE(caret, e->contentsRect().left() + 8) << "the caret stands at pixel " << caret;
  }
  // The text is wider than the room the box gives it (inside its frame and the line edit's
  // margin of 2 pixels a side).
  ::testing::AssertionResult WiderThanItsBox(const std::string& box) {
    auto* e = As<QLineEdit>("p73", box);
    if (!e) return ::testing::AssertionFailure() << "no box " << box;
    const int text = e->fontMetrics().horizontalAdvance(e->text());
    const int room = e->contentsRect().width() - 2 * e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4;
    if (text > room) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << e->text().toStdString() << " is " << text << " pixels wide in a room of "
                                         << room;
  }
};

TEST_F(LongNumbers, ALongNumberShowsItsStartWithoutTheFocus) {
  Click("velmora", "p73i");
  WaitActive("p73");
  Click("p73", "Command6");  // cut-out 1 on
  const std::string typed = Number("10000010.0");
  for (const char* box : {"iy1(2)", "iyi1(2)"}) {
    SCOPED_TRACE(box);
    TypeInto("p73", box, "10000010");
    Key(Qt::Key_Tab);
    ASSERT_EQ(Text("p73", box), typed);
    ASSERT_TRUE(WiderThanItsBox(box));
    ExpectStartShown(box, "left by Tab");
    // Back into it with Shift+Tab: the whole text selected, as a box that takes the focus.
    Key(Qt::Key_Backtab);
    ASSERT_TRUE(ActiveWithFocus("p73", box));
    auto* e = As<QLineEdit>("p73", box);
    EXPECT_EQ(e->selectedText().toStdString(), typed);
    // Left by a click on another box, its text as it was.
    Click("p73", "idiv");
    ASSERT_TRUE(ActiveWithFocus("p73", "idiv"));
    ExpectStartShown(box, "left by a click elsewhere");
  }
  Screenshots("long-numbers-typed");
  // Written by a command while a button has the focus: the centroid moved to the origin gives
  // the outer points' y about -3.3 million and 6.7 million, each shown with its first digit.
  Click("p73", "Command6");  // cut-out 1 off again
  Click("p73", "Command1");
  int wide = 0;
  for (int i = 1; i <= 3; ++i) {
    const std::string box = "iy1(" + std::to_string(i) + ")";
    EXPECT_NE(Text("p73", box), Number("0.0"));
    if (!WiderThanItsBox(box)) continue;
    ++wide;
    ExpectStartShown(box, "written by the transform");
  }
  EXPECT_GT(wide, 0) << "no rewritten coordinate wider than its box";
  Screenshots("long-numbers");
  TakeWarnings();
}

}  // namespace
