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
    const std::string form = "p" + std::to_string(code);
    WaitActive(form);
    return p().forms[form];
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
  Settle();
  b1->selectAll();
  QTest::keyClicks(b1, "300");
  QTest::keyClick(b1, Qt::Key_Return);
  Settle();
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
  Settle();
  auto* tip = qobject_cast<QLabel*>(Widget("p71", "tooltipinfo"));
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->isVisible());
  EXPECT_TRUE(tip->text().startsWith(" y =")) << tip->text().toStdString();
  EXPECT_NEAR(p().Figure.CursorY, 350, 2);
  EXPECT_NEAR(p().Figure.CursorZ, 300, 2);
  Screenshots("p71-cursor");

  // A left click places point 1 there.
  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, at);
  Settle();
  EXPECT_EQ(p().Inputs.p71.CpCount, 1);
  EXPECT_NEAR(p().Inputs.p71.CpY[1], 350, 2);
  EXPECT_NEAR(p().Inputs.p71.CpZ[1], 300, 2);
  EXPECT_NE(f["icpz(1)"].text(), "0.0");  // the point table shows it

  // A right drag moves it.
  const QPoint to = Over(f, box, 355, 290);
  MouseAt(box, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
  MouseAt(box, QEvent::MouseMove, to, Qt::NoButton, Qt::RightButton);
  MouseAt(box, QEvent::MouseButtonRelease, to, Qt::RightButton, Qt::NoButton);
  Settle();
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
  Settle();
  EXPECT_EQ(p().Inputs.p72.CpCount, 1);
  EXPECT_TRUE(f["tooltipinfo"].visible());
  Screenshots("p72-cursor");
}

// The count options clicked with the mouse, in both windows: 2 hides the third row, 5 brings
// rows 3 to 5 back with what they held, 3 hides rows 4 and 5 again. Every option stays on the
// screen whatever the count.
TEST_F(BuiltUpWindow, CountsGrowAndShrinkWithTheirOptions) {
  for (const char* form : {"p71", "p72"}) {
    SCOPED_TRACE(form);
    Click("velmora", std::string(form) + "i");
    const std::string box = std::string(form) == "p71" ? "ib" : "iy1";
    auto row = [&](int i) { return Widget(form, box + "(" + std::to_string(i) + ")"); };
    for (int n : {2, 5, 3}) {
      SCOPED_TRACE(n);
      Click(form, "ns(" + std::to_string(n) + ")");
      for (int i = 1; i <= 16; ++i) {
        EXPECT_EQ(row(i)->isVisible(), i <= n) << i;
        EXPECT_TRUE(Widget(form, "ns(" + std::to_string(i) + ")")->isVisible()) << i;
      }
    }
    // Row 5 shows what it held: the rectangle (10, 50 i, 50 i + 10, 50 i) of the defaults is
    // hidden again, row 3 the web (71) or the diagonal strip (72).
    EXPECT_EQ(Text(form, box + "(3)"), std::string(form) == "p71" ? "10.0" : "0.0");
    Window(form).window()->close();
    Settle();
  }
}

// A characteristic point clicked on the default I section moved 1000 up: its moduli and the
// cursor label are taken from the centroid at (200, 1200), with Iy = 617013333.3 and
// Iz = 213363333.3 (two 400 x 20 flanges 190 from it, a 10 x 360 web): Wey = Iy / |z - 1200|,
// Wez = Iz / |y - 200| at the point the pointer stands on (as the label and the point table
// show its coordinates); typed at (200, 1400) the point has Iy / 200 and 0.
TEST_F(BuiltUpWindow, PointModuliOfAMovedSection) {
  Click("velmora", "p71i");
  platform::Form& f = p().forms["p71"];
  for (auto [name, z] : {std::pair{"iz(1)", "1000"}, std::pair{"iz(2)", "1380"}, std::pair{"iz(3)", "1020"}}) {
    TypeInto("p71", name, z);
    Key(Qt::Key_Return);
  }
  EXPECT_EQ(Text("p71", "ostez"), "200.0 mm");  // from the box corner
  const double Iy = 617013333.3, Iz = 213363333.3;
  auto number = [](const std::string& t, const std::string& after) {
    const std::size_t at = t.find(after);
    return at == std::string::npos ? std::nan("") : std::stod(t.substr(at + after.size()));
  };
  QWidget* box = Widget("p71", "pic2");
  ASSERT_NE(box, nullptr);
  const QPoint at = Over(f, box, 100, 1300);
  ActivateWindowOf(box);
  QTest::mouseMove(box, at);
  MouseAt(box, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
  Settle();
  const std::string label = Text("p71", "tooltipinfo");
  const double y = number(label, " y ="), z = number(label, "  z =");
  EXPECT_NEAR(y, 100, 2) << label;
  EXPECT_NEAR(z, 1300, 2) << label;
  EXPECT_NEAR(number(label, "  Wey ="), Iy / std::fabs(z - 1200), 2e-3 * Iy / std::fabs(z - 1200)) << label;
  EXPECT_NEAR(number(label, "  Wez ="), Iz / std::fabs(y - 200), 2e-3 * Iz / std::fabs(y - 200)) << label;

  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, at);
  Settle();
  const double cy = std::stod(Text("p71", "icpy(1)")), cz = std::stod(Text("p71", "icpz(1)"));
  EXPECT_NEAR(cz, 1300, 2);
  EXPECT_NEAR(std::stod(Text("p71", "ocpwy(1)")), Iy / std::fabs(cz - 1200), 2e-3 * Iy / std::fabs(cz - 1200));
  EXPECT_NEAR(std::stod(Text("p71", "ocpwz(1)")), Iz / std::fabs(cy - 200), 2e-3 * Iz / std::fabs(cy - 200));

  TypeInto("p71", "icpy(1)", "200");
  Key(Qt::Key_Return);
  TypeInto("p71", "icpz(1)", "1400");
  Key(Qt::Key_Return);
  EXPECT_EQ(Text("p71", "ocpwy(1)"), "3.085E+6");
  EXPECT_EQ(Text("p71", "ocpwz(1)"), "0.000E+0");
  EXPECT_TRUE(TakeWarnings().empty());
  Screenshots("p71-moved");
}

}  // namespace
