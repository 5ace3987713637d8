// The built-up window p71 driven through its real widgets on the offscreen platform: typing in
// the grid and leaving the box stores the value and recalculates, the arrow keys walk the
// grid, a pointer move over the figure shows the cursor label, a left click places a
// characteristic point, a right drag moves it, leaving the figure hides the label. With
// VELMORA_SCENARIO_SHOTS set the windows are saved there as pictures for review.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <cmath>
#include <string>

#include "figure/builtupframe.h"
#include "shell/filecommands.h"
#include "tests/qt/scenario_fixture.h"

namespace {

// The started program whose windows are real widgets at 96 dpi (15 twips a pixel).
struct BuiltUpWindow : scenario::ScenarioTest {
  BuiltUpWindow() { dpi_ = 96; }
  shell::Program& p() { return program(); }
  platform::Form& Open(int code) {
    p().Document.CurrentType = static_cast<int16_t>(code);
    velmora::ShowProfileWindow(p());
    QApplication::processEvents();
    return p().forms["p" + std::to_string(code)];
  }
  // The pixel of the figure box over the model point (y, z).
  QPoint Over(platform::Form& f, QWidget* box, double y, double z) {
    const platform::Control& c = f["pic2"];
    const figure::BuiltUpMapping m = figure::ScreenMapping(p().Figure, c);
    const double px = m.X(y) * c.width() / 100.0 / 15, py = (75 - m.Y(z)) * c.height() / 75.0 / 15;
    return QPoint(static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py))) +
           static_cast<QFrame*>(box)->contentsRect().topLeft();
  }
};

void MouseAt(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

TEST_F(BuiltUpWindow, GridKeysAndFigureMouse) {
  platform::Form& f = Open(71);
    auto* b1 = qobject_cast<QLineEdit*>(Widget("p71", "ib(1)"));
  ASSERT_NE(b1, nullptr);

  // Typing in the grid: the top flange 300 wide; Enter moves on and the value is stored.
  b1->setFocus();
  QApplication::processEvents();
  b1->selectAll();
  QTest::keyClicks(b1, "300");
  QTest::keyClick(b1, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_FLOAT_EQ(p().Inputs.p71.b[1], 300);
  EXPECT_EQ(f["ib(1)"].text(), "300.0");
  EXPECT_EQ(f["osta"].text(), "1.760E+4 mm2");  // 6000 + 8000 + 3600
  EXPECT_EQ(QApplication::focusWidget(), Widget("p71", "ih(1)"));

  // The arrow keys: down to the same column of row 2, left wraps to the last column.
  QTest::keyClick(Widget("p71", "ih(1)"), Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), Widget("p71", "ih(2)"));
  QTest::keyClick(Widget("p71", "ih(2)"), Qt::Key_Left);
  QTest::keyClick(Widget("p71", "ib(2)"), Qt::Key_Left);
  EXPECT_EQ(QApplication::focusWidget(), Widget("p71", "iz(2)"));

  // The pointer over the figure: the label shows the model point under it.
  QWidget* box = Widget("p71", "pic2");
  ASSERT_NE(box, nullptr);
  const QPoint at = Over(f, box, 350, 300);
  QTest::mouseMove(box, at);
  MouseAt(box, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
  QApplication::processEvents();
  auto* tip = qobject_cast<QLabel*>(Widget("p71", "tooltipinfo"));
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->isVisible());
  EXPECT_TRUE(tip->text().startsWith(" y =")) << tip->text().toStdString();
  EXPECT_NEAR(p().Figure.CursorY, 350, 2);
  EXPECT_NEAR(p().Figure.CursorZ, 300, 2);
  Screenshots("p71-cursor");

  // A left click places point 1 there.
  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, at);
  QApplication::processEvents();
  EXPECT_EQ(p().Inputs.p71.CpCount, 1);
  EXPECT_NEAR(p().Inputs.p71.CpY[1], 350, 2);
  EXPECT_NEAR(p().Inputs.p71.CpZ[1], 300, 2);
  EXPECT_NE(f["icpz(1)"].text(), "0.0");  // the point table shows it

  // A right drag moves it.
  const QPoint to = Over(f, box, 355, 290);
  MouseAt(box, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
  MouseAt(box, QEvent::MouseMove, to, Qt::NoButton, Qt::RightButton);
  MouseAt(box, QEvent::MouseButtonRelease, to, Qt::RightButton, Qt::NoButton);
  QApplication::processEvents();
  EXPECT_NEAR(p().Inputs.p71.CpZ[1], 290, 2);
  EXPECT_EQ(p().Inputs.p71.CpCount, 1);

  // Leaving the figure hides the label.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(box, &leave);
  EXPECT_FALSE(f["tooltipinfo"].visible());
}

TEST_F(BuiltUpWindow, StripsWindowWithItsCursorLabel) {
  platform::Form& f = Open(72);
  QWidget* box = Widget("p72", "pic2");
  ASSERT_NE(box, nullptr);
  const QPoint at = Over(f, box, 300, 120);
  MouseAt(box, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, at);
  MouseAt(box, QEvent::MouseMove, Over(f, box, 120, 330), Qt::NoButton, Qt::NoButton);
  QApplication::processEvents();
  EXPECT_EQ(p().Inputs.p72.CpCount, 1);
  EXPECT_TRUE(f["tooltipinfo"].visible());
  Screenshots("p72-cursor");
}

}  // namespace
