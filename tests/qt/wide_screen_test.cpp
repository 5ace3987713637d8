// The program on a 3840 x 2160 offscreen screen (tests/qt/screens/3840x2160.json): the two
// windows the user can size by their border, the stiffened plate with an I (55) and the polygon
// section (73), maximised there are some 57 600 twips wide, far past what 16 bits hold. Each
// takes the screen's work area, lays its frames out from that size by its rules, keeps every
// control that shows inside itself and shows the values it showed before; made normal again it
// comes back to the size it had.
#include <QImage>
#include <QScreen>
#include <cmath>
#include <string>
#include <vector>

#include "platform/checked.h"
#include "tests/qt/scenario_fixture.h"

namespace {

using scenario::ScenarioTest;

class WideScreen : public ScenarioTest {
 protected:
  // The texts of the window's labels, as the user reads its values.
  std::vector<std::string> Values(const std::string& form) {
    std::vector<std::string> texts;
    for (const auto& c : program().forms[form].controls())
      if (c->kind() == platform::ControlKind::Label) texts.push_back(Text(form, c->key()));
    return texts;
  }
  // The control's rectangle in the window's own pixels.
  QRect InWindow(const std::string& form, const std::string& control) {
    QWidget* c = Widget(form, control);
    return c ? QRect(c->mapTo(Window(form).window(), QPoint(0, 0)), c->size()) : QRect();
  }
};

TEST_F(WideScreen, TheSizableWindowsLayOutMaximised) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_EQ(screen.size(), QSize(3840, 2160)) << "the screen of screens/3840x2160.json";
  for (const char* form : {"p55", "p73"}) {
    SCOPED_TRACE(form);
    Click("velmora", std::string(form) + "i");
    WaitActive(form);
    QWidget* w = Window(form).window();
    platform::Form& f = program().forms[form];
    const QSize opened = w->size();
    const std::vector<std::string> values = Values(form);
    w->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->frameGeometry().width() == screen.width(); },
                                scenario::kWaitMs))
        << "maximised to " << w->frameGeometry().width() << " pixels";
    Settle();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(f.visible());
    ASSERT_GT(f.width(), 3700 * 15) << "the form hears of its size in twips";
    // The frames from the window's own size: the input frame 0.45 of its outer width at 0.01,
    // the figure frame 0.51 at 0.47 (a twip's rounding either way in single or double).
    EXPECT_NEAR(f["fr1"].width(), 0.45 * f.width(), 1);
    EXPECT_NEAR(f["fr1"].left(), 0.01 * f.width(), 1);
    EXPECT_NEAR(f["fr2"].width(), 0.51 * f.width(), 1);
    EXPECT_NEAR(f["fr2"].left(), 0.47 * f.width(), 1);
    EXPECT_NEAR(f["fr3"].width(), 0.97 * f.width(), 1);
    // On the screen: the input frame about 0.45 of the window, the figure frame right of it.
    const QRect fr1 = InWindow(form, "fr1"), fr2 = InWindow(form, "fr2"), fr3 = InWindow(form, "fr3");
    EXPECT_NEAR(fr1.width(), 0.45 * w->width(), 6);
    EXPECT_GT(fr2.left(), fr1.right());
    EXPECT_GE(fr3.top(), fr1.bottom());
    ExpectControlsInside(form);
    EXPECT_EQ(Values(form), values) << "the values change with the window's size";
    Screenshots(std::string("maximised-") + form);
    w->showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->size() == opened; }, scenario::kWaitMs))
        << "back at " << w->width() << " x " << w->height();
  }
  const std::vector<std::string> warnings = TakeWarnings();
  EXPECT_TRUE(warnings.empty()) << scenario::Joined(warnings);
}

// The polygon window's figure at every size: maximised it fills the larger figure frame and is
// drawn at that size at once, and after a recalculation there, made normal again, it fits the
// smaller frame, never over its caption or past its edges, with the mouse hint under it.
TEST_F(WideScreen, ThePolygonFigureFillsItsFrameAtEverySize) {
  Click("velmora", "p73i");
  WaitActive("p73");
  QWidget* w = Window("p73").window();
  platform::Form& f = program().forms["p73"];
  const QSize opened = w->size();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  auto expectFilled = [&](const char* how) {
    SCOPED_TRACE(how);
    Settle();
    // The box as the layout sizes it: 0.9457 of the figure frame's width (0.51 W) and 0.925 of
    // its figure area's height (0.6 H), a twip's rounding either way.
    EXPECT_NEAR(f["pic2"].width(), 0.9457 * 0.51 * f.width(), 2);
    EXPECT_NEAR(f["pic2"].height(), 0.925 * 0.6 * f.height(), 2);
    const QRect frame = InWindow("p73", "fr2"), box = InWindow("p73", "pic2"), hint = InWindow("p73", "mouseinfo");
    EXPECT_TRUE(frame.contains(box)) << "the box at " << box.x() << "," << box.y() << " " << box.width() << "x"
                                     << box.height() << " in its frame " << frame.width() << "x" << frame.height();
    EXPECT_TRUE(frame.contains(hint)) << "the hint at " << hint.x() << "," << hint.y();
    EXPECT_GE(hint.top(), box.bottom()) << "the hint under the box";
    EXPECT_LT(hint.top() - box.bottom(), 0.05 * box.height()) << "the hint close under the box";
    // As painted: the horizontal axis runs from the figure origin at 0.12 of the box's width
    // to its tip at 0.95, on the row 0.9 of its height down (the longest dark run of the rows
    // about there, inside the border); the vertical axis's first tick goes on left of the
    // origin by the width of a letter.
    const QImage image = Widget("p73", "pic2")->grab().toImage();
    const int row = static_cast<int>(std::lround(0.9 * image.height()));
    int bestFrom = 0, bestTo = -1;
    for (int y = std::max(0, row - 2); y <= std::min(image.height() - 1, row + 2); ++y) {
      int from = -1;
      for (int x = 2; x < image.width() - 2; ++x) {
        const bool dark = qGray(image.pixel(x, y)) < 160;
        if (dark && from < 0) from = x;
        if ((!dark || x == image.width() - 3) && from >= 0) {
          const int to = dark ? x : x - 1;
          if (to - from > bestTo - bestFrom) {
            bestFrom = from;
            bestTo = to;
          }
          from = -1;
        }
      }
    }
    EXPECT_LE(bestFrom, 0.12 * image.width() + 2) << "the axis begins at pixel " << bestFrom << " of " << image.width();
    EXPECT_GE(bestFrom, 0.12 * image.width() - 12) << "the axis begins at pixel " << bestFrom << " of " << image.width();
    EXPECT_NEAR(bestTo, 0.95 * image.width(), 3) << "the axis ends at pixel " << bestTo << " of " << image.width();
  };
  w->showMaximized();
  ASSERT_TRUE(QTest::qWaitFor([&] { return w->frameGeometry().width() == screen.width(); }, scenario::kWaitMs));
  expectFilled("maximised");
  Screenshots("polygon-maximised");
  // Recalculated at the large size, then made normal again.
  TypeInto("p73", "idiv", "2000");
  Key(Qt::Key_Tab);
  w->showNormal();
  ASSERT_TRUE(QTest::qWaitFor([&] { return w->size() == opened; }, scenario::kWaitMs))
      << "back at " << w->width() << " x " << w->height();
  expectFilled("made normal after a recalculation");
  ExpectControlsInside("p73");
  Screenshots("polygon-normal-again");
  const std::vector<std::string> warnings = TakeWarnings();
  EXPECT_TRUE(warnings.empty()) << scenario::Joined(warnings);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" WIDE_SCREEN_CONFIG);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
