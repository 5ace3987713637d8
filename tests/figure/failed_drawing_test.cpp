// A figure that fails to draw, whichever step draws it (the figure mode step of the Figure
// menu and the figure click, the recalculation, the clear step of a failed recalculation) and
// whichever family it belongs to (drawn to scale, shown as its sketch, always a sketch, built
// up): its box is left blank with its mode's caption and border, never half drawn, and the
// failure is let out once, for the step that tells an event's failures; nothing else is said.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "dispatcher_fixture.h"
#include "figure/figure.h"
#include "platform/checked.h"
#include "shell/profileframe.h"
#include "shell/recalc.h"

namespace {

using figuretest::DispatcherFixture;
using figuretest::DispatcherSetup;
using platform::RuntimeFault;

constexpr const char* kToScale = "Figure to Scale";
constexpr const char* kNotToScale = "Figure not to Scale";

// Text metrics whose every measure fails: a to-scale figure fails at its first dimension
// label, after its outline is drawn.
class FailingMetrics : public platform::TextMetrics {
 public:
  double Width(const platform::Font&, const std::string&) const override { throw std::bad_alloc(); }
  double Height(const platform::Font&) const override { throw std::bad_alloc(); }
};

// What a step let out: the words of its failure, or nothing.
std::optional<std::string> LetOut(const std::function<void()>& step) {
  try {
    step();
  } catch (...) {
    return velmorabas::FailureCause(std::current_exception());
  }
  return std::nullopt;
}

// One rectangle 200 x 400 in the Figure record: what a to-scale figure draws.
void Rectangle(shell::Program& p) {
  shell::Figure& f = p.Figure;
  f.RectCount = 1;
  f.Outline[1] = {0, 0};
  f.Outline[2] = {200, 400};
  f.Width = 200;
  f.Height = 400;
  f.CentroidY = 100;
  f.CentroidZ = 200;
  f.Drawing.Drawer = shell::FigureDrawer::Rectangles;
  f.Box = {0, 100, 0, 50};  // the built-up figures' model box
}

// A sketch that draws a line, then fails.
void FailingSketch(shell::Program&, platform::Canvas& c) {
  c.Resize(1500, 1200);
  c.SetScaleMode(platform::ScaleMode::Pixels);
  c.Line(0, 0, 100, 80);
  throw RuntimeFault(RuntimeFault::IndexOutOfRange, "Subscript out of range");
}

// A built-up step that draws a line, and one that then fails.
void Axes(shell::Program&, platform::Canvas& c, const figure::BuiltUpMapping& m, figure::BuiltUpLabels&) {
  c.Line(m.X(0), m.Y(0), m.X(100), m.Y(50));
}
void FailingParts(shell::Program&, platform::Canvas&, const figure::BuiltUpMapping&, figure::BuiltUpLabels&) {
  throw std::bad_alloc();
}

// The four families: 31 by the mode (its sketch fails, and so does its to-scale drawing, by its
// box's metrics), 151 always its sketch, 71 built up (its steps fail, its refused steps too).
struct Program {
  explicit Program(const shell::Procedure& compute = Rectangle) : fx(Setup(compute)) {
    platform::Form& main = fx.p().forms.Create("velmora");
    main.Add(platform::ControlKind::MenuItem, "mnutruefigure");
    main.Add(platform::ControlKind::MenuItem, "mnustaticfigure");
    fx.Window(31, 1800, 1800);
    fx.Window(151, 1800, 1800);
    fx.Window(71, 1500, 1125, /*withLabel=*/false);
    Box(31).canvas().SetMetrics(&metrics);
  }
  static DispatcherSetup Setup(const shell::Procedure& compute) {
    DispatcherSetup s;
    s.sketches[31] = FailingSketch;
    s.sketches[151] = FailingSketch;
    s.shown[151] = shell::FigureShown::Sketch;
    figure::BuiltUpFigure builtUp{{Axes, FailingParts}, false};
    builtUp.refusedBox = [](shell::Program& p) {
      p.Figure.Box = {0, 100, 0, 50};
      return true;
    };
    builtUp.refusedSteps = {Axes, FailingParts};
    s.builtUp[71] = builtUp;
    for (int code : {31, 151, 71}) s.computes[code] = compute;
    return s;
  }
  shell::Program& p() { return fx.p(); }
  platform::Control& Box(int code) { return fx.p().forms[fx.p().registry.Find(code)->windowName]["pic2"]; }
  // The caption under the box, or "" for a window without one.
  std::string Caption(int code) {
    platform::Control* label = fx.p().forms[fx.p().registry.Find(code)->windowName].Find("figtoscale");
    return label ? label->text() : "";
  }

  FailingMetrics metrics;
  DispatcherFixture fx;
};

struct Family {
  const char* what;
  int code;
  int16_t mode;
  const char* caption;  // "" where the window has no caption
  int border;
  const char* cause;    // the words of the drawing's failure
};
constexpr Family kFamilies[] = {
    {"31 to scale", 31, 0, kToScale, 1, "not enough memory"},
    {"31 as its sketch", 31, 1, kNotToScale, 0, "Subscript out of range"},
    {"151 (always its sketch) in the to-scale mode", 151, 0, kNotToScale, 0, "Subscript out of range"},
    {"151 (always its sketch)", 151, 1, kNotToScale, 0, "Subscript out of range"},
    {"71 built up, to scale", 71, 0, "", 1, "not enough memory"},
    {"71 built up, not to scale", 71, 1, "", 1, "not enough memory"},
};

void ExpectBlank(Program& pr, const Family& f, const std::string& path) {
  SCOPED_TRACE(std::string(f.what) + ", " + path);
  EXPECT_TRUE(pr.Box(f.code).canvas().list().ops.empty()) << "half drawn";
  EXPECT_EQ(pr.Caption(f.code), f.caption);
  EXPECT_EQ(pr.Box(f.code).borderStyle, f.border);
  EXPECT_TRUE(pr.fx.fixture.fake.warnings.empty()) << "the drawing said something of its own";
}

TEST(FailedDrawing, TheFigureModeStepLeavesTheBoxBlankAndLetsTheFailureOutOnce) {
  for (const Family& f : kFamilies) {
    Program pr;
    pr.p().Document.CurrentType = static_cast<int16_t>(f.code);
    Rectangle(pr.p());
    pr.p().Document.FigureNotToScale = f.mode == 0 ? 1 : 0;
    EXPECT_EQ(LetOut([&] { profileframe::SetFigureMode(pr.p(), f.mode); }), f.cause) << f.what;
    EXPECT_EQ(pr.p().Document.FigureNotToScale, f.mode) << f.what;
    EXPECT_EQ(pr.p().forms["velmora"]["mnutruefigure"].checked(), f.mode == 0) << f.what;
    ExpectBlank(pr, f, "the menu");
    // The click takes the same step, to the other mode and back.
    LetOut([&] { profileframe::ToggleFigure(pr.p()); });
    EXPECT_EQ(LetOut([&] { profileframe::ToggleFigure(pr.p()); }), f.cause) << f.what;
    ExpectBlank(pr, f, "the click");
  }
}

// The values commit; only the figure fails, and the type is not marked failed by it.
TEST(FailedDrawing, TheRecalculationCommitsItsValuesAndLeavesTheBoxBlank) {
  for (const Family& f : kFamilies) {
    Program pr;
    pr.p().Document.CurrentType = static_cast<int16_t>(f.code);
    pr.p().Document.FigureNotToScale = f.mode;
    EXPECT_EQ(LetOut([&] { velmorabas::Recalculate(pr.p()); }), f.cause) << f.what;
    EXPECT_FALSE(pr.p().Document.RecalcFailed[static_cast<std::size_t>(f.code)]) << f.what;
    EXPECT_EQ(pr.p().Results.ComputedType, f.code) << f.what;
    EXPECT_EQ(pr.p().Figure.Width, 200) << f.what;
    ExpectBlank(pr, f, "the recalculation");
  }
}

// After a failed compute the clear step draws nothing of the earlier section: the built-up
// figure draws its refused steps, whose failure is the one let out where the compute's was the
// program's own fault (told on the window's failure line); after a failure of another kind
// (an index fault) that one is told, and the box is blank all the same.
TEST(FailedDrawing, TheClearStepOfAFailedRecalculationLeavesTheBoxBlank) {
  struct Compute {
    const char* what;
    shell::Procedure compute;
    bool own;
  } computes[] = {
      {"a division by zero", [](shell::Program& p) { Rectangle(p); platform::Div(1, 0); }, true},
      {"an index fault", [](shell::Program& p) { Rectangle(p); throw std::out_of_range("array::at"); }, false},
  };
  for (const Compute& c : computes) {
    for (const Family& f : kFamilies) {
      Program pr(c.compute);
      pr.p().Document.CurrentType = static_cast<int16_t>(f.code);
      pr.p().Document.FigureNotToScale = f.mode;
      pr.Box(f.code).canvas().Line(0, 0, 100, 100);  // the earlier section's figure
      const bool builtUp = f.code == 71;
      const std::optional<std::string> told = LetOut([&] { velmorabas::Recalculate(pr.p()); });
      if (c.own)
        EXPECT_EQ(told, builtUp ? std::optional<std::string>("not enough memory") : std::nullopt)
            << c.what << ", " << f.what;
      else
        EXPECT_EQ(told, "array::at") << c.what << ", " << f.what;
      EXPECT_TRUE(pr.p().Document.RecalcFailed[static_cast<std::size_t>(f.code)]) << f.what;
      EXPECT_EQ(pr.p().Figure.Width, 400) << "nothing of the failed compute stays: " << f.what;
      ExpectBlank(pr, f, std::string("the clear step after ") + c.what);
    }
  }
}

}  // namespace
