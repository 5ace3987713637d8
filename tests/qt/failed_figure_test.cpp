// A figure that fails to draw on the real widgets: the solid rectangle's figure, drawn to scale
// by a click on it or by the Figure menu while every measure of a text in its box fails, is
// left blank with the mode's caption, and the failure is told once, by the program's warning
// "can't complete the action - CAUSE"; the mode stays set, and the menu gives the window back
// all the same, the focus where it was (its activation draws the figure anew, which fails and
// is told again). The same figure draws again once its texts can be measured.
#include <QColor>
#include <QFrame>
#include <QImage>
#include <algorithm>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "tests/qt/scenario_fixture.h"

namespace {

using scenario::ScenarioTest;

// Text metrics whose every measure fails for lack of memory: the to-scale figure fails at its
// first dimension label, after its outline is drawn.
class FailingMetrics : public platform::TextMetrics {
 public:
  double Width(const platform::Font&, const std::string&) const override { throw std::bad_alloc(); }
  double Height(const platform::Font&) const override { throw std::bad_alloc(); }
};

class FailedFigure : public ScenarioTest {
 protected:
  platform::Canvas& Canvas() { return program().forms["p22"]["pic2"].canvas(); }
  // The colours of the figure box's inside as the widget shows them.
  std::vector<QRgb> Colours() {
    auto* box = As<QFrame>("p22", "pic2");
    if (!box) return {};
    const QImage image = box->grab(box->contentsRect()).toImage();
    std::vector<QRgb> seen;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QRgb c = image.pixel(x, y);
        if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
      }
    return seen;
  }
  FailingMetrics failing_;
};

TEST_F(FailedFigure, AFigureThatFailsToDrawIsBlankWithTheModesCaptionAndToldOnce) {
  Click("velmora", "p22i");
  WaitActive("p22");
  ASSERT_EQ(Text("p22", "figtoscale"), "Figure not to Scale");
  ASSERT_GT(Colours().size(), 1u) << "the sketch is shown";
  Canvas().SetMetrics(&failing_);

  struct Step {
    const char* what;
    std::function<void()> run;
    bool menu;
  };
  const Step steps[] = {
      {"a click on the figure", [this] { Click("p22", "pic2"); }, false},
      {"the menu's Figure to Scale", [this] { ChooseMenu("mnutruefigure"); }, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    const std::size_t met = Met().size();
    const std::string focused = FocusedName();
    step.run();
    ASSERT_TRUE(scenario::WaitFor([this, met] { return Met().size() > met && Colours().size() == 1; },
                                  "the warning answered and the box blank"));
    Settle();
    const std::vector<std::string> told = TakeWarnings();
    const std::string failure = "can't complete the action - not enough memory";
    if (step.menu) {
      // The window given back after the told failure draws its figure anew as it is activated,
      // in the mode set, which fails again and is told too.
      EXPECT_FALSE(told.empty());
      EXPECT_TRUE(std::all_of(told.begin(), told.end(), [&](const std::string& t) { return t == failure; }))
          << scenario::Joined(told);
    } else {
      EXPECT_EQ(told, std::vector<std::string>{failure});
    }
    EXPECT_EQ(Text("p22", "figtoscale"), "Figure to Scale");
    EXPECT_EQ(program().Document.FigureNotToScale, 0);
    EXPECT_TRUE(Canvas().list().ops.empty()) << "nothing half drawn";
    // The window is the active one (given back after the failed command), the focus where it
    // was (the click on the figure put it on the figure).
    EXPECT_TRUE(ActiveWithFocus("p22", step.menu ? focused : "pic2"));
    Screenshots(std::string("failed-figure-") + (step.what[0] == 'a' ? "click" : "menu"));
  }

  // Its texts measured again, the figure draws to scale, without a word.
  Canvas().SetMetrics(nullptr);
  ChooseMenu("mnutruefigure");
  EXPECT_TRUE(scenario::WaitFor([this] { return Colours().size() > 1; }, "the figure drawn"));
  Settle();
  EXPECT_TRUE(TakeWarnings().empty());
  EXPECT_EQ(Text("p22", "figtoscale"), "Figure to Scale");
}

}  // namespace
