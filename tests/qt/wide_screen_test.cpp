// The program on a 3840 x 2160 offscreen screen (tests/qt/screens/3840x2160.json): the two
// windows the user can size by their border, the stiffened plate with an I (55) and the polygon
// section (73), maximised there are some 57 600 twips wide, far past what 16 bits hold. Each
// takes the screen's work area, lays its frames out from that size by its rules, keeps every
// control that shows inside itself and shows the values it showed before; made normal again it
// comes back to the size it had.
#include <QScreen>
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

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" WIDE_SCREEN_CONFIG);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
