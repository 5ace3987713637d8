// The figure dispatcher: the to-scale branch with its square scale centred in the figure box,
// the not-to-scale branch with the type's sketch, a row that always shows its sketch (the
// oval), a row shown through the built-up frame, codes without a type, windows that are not
// loaded, and the figure mode's one step, which the menu and a click take (a drawing that
// fails leaves the box blank).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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

void OneRectangle(shell::Figure& f, double w, double h) {
  f.RectCount = 1;
  f.Outline[1] = {0, 0};
  f.Outline[2] = {w, h};
  f.Width = w;
  f.Height = h;
  f.CentroidY = w / 2;
  f.CentroidZ = h / 2;
  f.Drawing.Drawer = shell::FigureDrawer::Rectangles;
}

const platform::DrawOp& FirstBox(platform::Control& box) {
  for (const platform::DrawOp& op : box.canvas().list().ops)
    if (op.kind == platform::DrawOp::Box) return op;
  throw std::logic_error("no box drawn");
}

// A figure 200 wide and 400 high: the scale (0, 0)-(720, 720), offsets 260 and 160.
TEST(ToScale, Figure200By400InASquareBox) {
  DispatcherFixture fx;
  platform::Form& w = fx.Window(31, 720, 720);
  fx.p().Document.CurrentType = 31;
  fx.p().Document.FigureNotToScale = 0;
  OneRectangle(fx.p().Figure, 200, 400);
  velmorabas::DrawFigure(fx.p());
  platform::Control& box = w["pic2"];
  EXPECT_EQ(w["figtoscale"].text(), "Figure to Scale");
  EXPECT_EQ(box.borderStyle, 1);
  const platform::Canvas& c = box.canvas();
  EXPECT_NEAR(c.scaleLeft(), 0, 1e-9);
  EXPECT_NEAR(c.scaleTop(), 0, 1e-9);
  EXPECT_NEAR(c.scaleWidth(), 720, 1e-9);
  EXPECT_NEAR(c.scaleHeight(), 720, 1e-9);
  const platform::DrawOp& b = FirstBox(box);  // one unit is one twip here
  EXPECT_NEAR(b.pts[0].x, 260, 1e-9);
  EXPECT_NEAR(b.pts[0].y, 160, 1e-9);
  EXPECT_NEAR(b.pts[1].x, 460, 1e-9);
  EXPECT_NEAR(b.pts[1].y, 560, 1e-9);
}

// In a box 3240 wide and 3165 high the square of 720 units is 3165 twips on each side,
// centred across: it starts 37.5 twips from the left edge.
TEST(ToScale, SquareScaleIsLetterboxedInABoxOfOtherProportions) {
  struct Case {
    int width, height;
    double left, top;  // the square's corner in twips
  } cases[] = {{3240, 3165, 37.5, 0}, {3165, 3240, 0, 37.5}, {4000, 2000, 1000, 0}};
  for (const Case& c : cases) {
    DispatcherFixture fx;
    platform::Form& w = fx.Window(31, c.width, c.height);
    fx.p().Document.CurrentType = 31;
    OneRectangle(fx.p().Figure, 200, 400);
    velmorabas::DrawFigure(fx.p());
    const double side = std::min(c.width, c.height);
    const double k = side / 720;  // twips per figure unit, across and down alike
    const platform::DrawOp& b = FirstBox(w["pic2"]);
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    EXPECT_NEAR(b.pts[0].x, c.left + 260 * k, 1e-6);
    EXPECT_NEAR(b.pts[0].y, c.top + 160 * k, 1e-6);
    EXPECT_NEAR(b.pts[1].x - b.pts[0].x, 200 * k, 1e-6);
    EXPECT_NEAR(b.pts[1].y - b.pts[0].y, 400 * k, 1e-6);
  }
}

TEST(ToScale, EqualExtentsAndCircleTypes) {
  struct Case {
    int code;
    double w, h;
    double side, dy, dz;
  } cases[] = {
      {31, 300, 300, 540, 120, 120},     // a square: offsets 0.4 m
      {38, 100, 50, 180, 40, 65},        // the circle types take m from the width alone
      {31, 100, 50, 180, 40, 65},        // others the larger extent
      {31, 50, 100, 180, 65, 40},
  };
  for (const Case& c : cases) {
    DispatcherFixture fx;
    platform::Form& w = fx.Window(c.code, 900, 900);
    fx.p().Document.CurrentType = static_cast<int16_t>(c.code);
    OneRectangle(fx.p().Figure, c.w, c.h);
    if (c.code == 38) fx.p().Figure.Drawing.Drawer = shell::FigureDrawer::Circles;
    fx.p().ChosenSize.d = static_cast<float>(c.w);
    velmorabas::DrawFigure(fx.p());
    const platform::Canvas& cv = w["pic2"].canvas();
    SCOPED_TRACE("type " + std::to_string(c.code));
    EXPECT_NEAR(cv.scaleWidth(), c.side, 1e-9);
    const platform::DrawOp& first = cv.list().ops.front();
    const double k = 900 / c.side;
    if (first.kind == platform::DrawOp::Box) {
      EXPECT_NEAR(first.pts[0].x, c.dy * k, 1e-9);
      EXPECT_NEAR(first.pts[0].y, c.dz * k, 1e-9);
    } else {  // the outer circle, centred on (d/2, d/2)
      ASSERT_EQ(first.kind, platform::DrawOp::Circle);
      EXPECT_NEAR(first.pts[0].x, (c.dy + c.w / 2) * k, 1e-9);
      EXPECT_NEAR(first.pts[0].y, (c.dz + c.w / 2) * k, 1e-9);
    }
  }
}

TEST(ToScale, FigureWithoutExtentLeavesTheBoxBlank) {
  DispatcherFixture fx;
  platform::Form& w = fx.Window(31, 720, 720);
  fx.p().Document.CurrentType = 31;
  OneRectangle(fx.p().Figure, 0, 0);
  velmorabas::DrawFigure(fx.p());
  EXPECT_TRUE(w["pic2"].canvas().list().ops.empty());
  EXPECT_EQ(w["figtoscale"].text(), "Figure to Scale");
  EXPECT_EQ(w["pic2"].borderStyle, 1);
}

// A sketch that marks the canvas with one line and resizes it as a picture would.
DispatcherSetup WithSketches() {
  DispatcherSetup s;
  auto sketch = [](shell::Program&, platform::Canvas& c) {
    c.Resize(3405, 3420);
    c.Line(0, 0, 1, 1);
  };
  s.sketches[31] = sketch;
  s.sketches[151] = sketch;
  s.shown[151] = shell::FigureShown::Sketch;
  return s;
}

TEST(NotToScale, EveryNonZeroModeShowsTheSketch) {
  for (int16_t mode : {1, 2, -1}) {
    DispatcherFixture fx(WithSketches());
    platform::Form& w = fx.Window(31, 3240, 3165);
    fx.p().Document.CurrentType = 31;
    fx.p().Document.FigureNotToScale = mode;
    OneRectangle(fx.p().Figure, 200, 400);
    velmorabas::DrawFigure(fx.p());
    EXPECT_EQ(w["figtoscale"].text(), "Figure not to Scale") << mode;
    EXPECT_EQ(w["pic2"].borderStyle, 0);
    EXPECT_EQ(w["pic2"].canvas().list().ops.size(), 1u);  // the sketch's line only
  }
}

TEST(NotToScale, TypeWithoutSketchShowsOnlyTheCaption) {
  DispatcherFixture fx;
  platform::Form& w = fx.Window(33, 3240, 3165);
  fx.p().Document.CurrentType = 33;
  fx.p().Document.FigureNotToScale = 1;
  velmorabas::DrawFigure(fx.p());
  EXPECT_EQ(w["figtoscale"].text(), "Figure not to Scale");
  EXPECT_TRUE(w["pic2"].canvas().list().ops.empty());
}

TEST(NotToScale, BoxKeepsItsSizeWhenTheModeChangesBack) {
  DispatcherFixture fx(WithSketches());
  platform::Form& w = fx.Window(31, 3240, 3165);
  fx.p().Document.CurrentType = 31;
  OneRectangle(fx.p().Figure, 200, 400);
  profileframe::SetFigureMode(fx.p(), 1);
  profileframe::SetFigureMode(fx.p(), 0);
  const platform::Canvas& c = w["pic2"].canvas();
  EXPECT_EQ(c.widthTwips(), 3240);
  EXPECT_EQ(c.heightTwips(), 3165);
  EXPECT_EQ(w["pic2"].width(), 3240);
}

TEST(Oval, AlwaysItsSketchAndNotToScaleCaption) {
  for (int16_t mode : {0, 1}) {
    DispatcherFixture fx(WithSketches());
    platform::Form& w = fx.Window(151, 3240, 3165);
    fx.p().Document.CurrentType = 151;
    fx.p().Document.FigureNotToScale = mode;
    velmorabas::DrawFigure(fx.p());
    EXPECT_EQ(w["figtoscale"].text(), "Figure not to Scale");
    EXPECT_EQ(w["pic2"].canvas().list().ops.size(), 1u);
  }
}

TEST(Dispatch, CodeWithoutTypeLeavesEveryFigureAsItWas) {
  for (int16_t code : {7, 0, 25, 152, -3}) {
    DispatcherFixture fx;
    platform::Form& w = fx.Window(31, 720, 720);
    fx.p().Document.CurrentType = 31;
    OneRectangle(fx.p().Figure, 200, 400);
    velmorabas::DrawFigure(fx.p());
    const std::size_t drawn = w["pic2"].canvas().list().ops.size();
    fx.p().Document.CurrentType = code;
    fx.p().Document.FigureNotToScale = 1;
    velmorabas::DrawFigure(fx.p());
    EXPECT_EQ(w["pic2"].canvas().list().ops.size(), drawn) << code;
    EXPECT_EQ(w["figtoscale"].text(), "Figure to Scale");
  }
}

TEST(Dispatch, NoWindowIsCreatedOrLoadedToReceiveTheFigure) {
  DispatcherFixture fx;
  fx.p().Document.CurrentType = 32;
  EXPECT_NO_THROW(velmorabas::DrawFigure(fx.p()));
  EXPECT_EQ(fx.p().forms.Find("p32"), nullptr);
  // A declared window that is not loaded stays so: its loading (which recalculates) never
  // runs from inside a drawing.
  platform::Form& f = fx.p().forms.Create("p33");
  int loads = 0;
  f.onLoad = [&loads] { ++loads; };
  f.Add(platform::ControlKind::PictureBox, "pic2");
  fx.p().Document.CurrentType = 33;
  velmorabas::DrawFigure(fx.p());
  EXPECT_EQ(loads, 0);
  EXPECT_FALSE(f.loaded());
}

TEST(Dispatch, OnlyTheCurrentTypesWindowChanges) {
  DispatcherFixture fx;
  platform::Form& a = fx.Window(31, 720, 720);
  platform::Form& b = fx.Window(33, 720, 720);
  OneRectangle(fx.p().Figure, 200, 400);
  fx.p().Document.CurrentType = 31;
  profileframe::SetFigureMode(fx.p(), 0);
  fx.p().Document.CurrentType = 33;
  profileframe::SetFigureMode(fx.p(), 0);
  fx.p().Document.CurrentType = 31;
  profileframe::SetFigureMode(fx.p(), 1);
  EXPECT_EQ(a["figtoscale"].text(), "Figure not to Scale");
  EXPECT_EQ(b["figtoscale"].text(), "Figure to Scale");
  EXPECT_FALSE(b["pic2"].canvas().list().ops.empty());
}

TEST(FigureMode, MenuSetsAndClickToggles) {
  struct Case {
    int16_t before;
    bool toggle;
    int setTo;
    int16_t after;
    const char* caption;
  } cases[] = {
      {0, true, 0, 1, "Figure not to Scale"},
      {1, true, 0, 0, "Figure to Scale"},
      {2, true, 0, 0, "Figure to Scale"},
      {1, false, 0, 0, "Figure to Scale"},
      {0, false, 1, 1, "Figure not to Scale"},
  };
  for (const Case& c : cases) {
    DispatcherFixture fx;
    platform::Form& w = fx.Window(31, 720, 720);
    fx.p().Document.CurrentType = 31;
    fx.p().Document.FigureNotToScale = c.before;
    OneRectangle(fx.p().Figure, 200, 400);
    if (c.toggle)
      profileframe::ToggleFigure(fx.p());
    else
      profileframe::SetFigureMode(fx.p(), static_cast<int16_t>(c.setTo));
    EXPECT_EQ(fx.p().Document.FigureNotToScale, c.after) << c.before;
    EXPECT_EQ(w["figtoscale"].text(), c.caption) << c.before;
  }
}

// While the type's last recalculation failed, the records hold an earlier section: a redraw
// in either mode (the figure click, the Figure menu) leaves the box blank, with the mode's
// caption, until the type computes again.
TEST(Dispatch, AFailedTypeKeepsItsBoxBlankInEitherMode) {
  DispatcherFixture fx(WithSketches());
  platform::Form& w = fx.Window(31, 3240, 3165);
  fx.p().Document.CurrentType = 31;
  fx.p().Document.FigureNotToScale = 0;
  OneRectangle(fx.p().Figure, 200, 400);
  fx.p().Document.RecalcFailed[31] = true;
  platform::Control& box = w["pic2"];
  for (int mode : {0, 1, 0}) {
    profileframe::SetFigureMode(fx.p(), static_cast<int16_t>(mode));
    EXPECT_TRUE(box.canvas().list().ops.empty()) << mode;
    EXPECT_EQ(w["figtoscale"].text(), mode ? "Figure not to Scale" : "Figure to Scale");
    EXPECT_EQ(box.borderStyle, mode ? 0 : 1);
  }
  fx.p().Document.RecalcFailed[31] = false;
  profileframe::SetFigureMode(fx.p(), 1);
  EXPECT_EQ(box.canvas().list().ops.size(), 1u);  // the sketch
  profileframe::SetFigureMode(fx.p(), 0);
  EXPECT_FALSE(box.canvas().list().ops.empty());
}

TEST(Dispatch, ClearFigureHookEmptiesTheCurrentBox) {
  DispatcherFixture fx;
  platform::Form& w = fx.Window(31, 720, 720);
  fx.p().Document.CurrentType = 31;
  OneRectangle(fx.p().Figure, 200, 400);
  velmorabas::DrawFigure(fx.p());
  ASSERT_FALSE(w["pic2"].canvas().list().ops.empty());
  fx.p().registry.hooks().clearFigure(fx.p());
  EXPECT_TRUE(w["pic2"].canvas().list().ops.empty());
}

// A built-up step that records its name and draws the line from model (0, 0) to (100, 50).
figure::BuiltUpStep RecordingStep(std::vector<std::string>& calls, const char* name) {
  return [&calls, name](shell::Program&, platform::Canvas& c, const figure::BuiltUpMapping& m,
                        figure::BuiltUpLabels&) {
    calls.push_back(name);
    c.Line(m.X(0), m.Y(0), m.X(100), m.Y(50));
  };
}

TEST(BuiltUp, SameFigureInBothModesThroughItsSteps) {
  DispatcherSetup setup;
  std::vector<std::string> calls;
  auto step = [&calls](const char* name) { return RecordingStep(calls, name); };
  setup.builtUp[71] = {{step("axes"), step("parts"), step("centroid")}, false};
  for (int16_t mode : {0, 1}) {
    calls.clear();
    DispatcherFixture fx(setup);
    platform::Form& w = fx.Window(71, 1500, 1125, /*withLabel=*/false);
    fx.p().Document.CurrentType = 71;
    fx.p().Document.FigureNotToScale = mode;
    shell::Figure& f = fx.p().Figure;
    f.Box = {0, 100, 0, 50};
    velmorabas::DrawFigure(fx.p());
    EXPECT_EQ(calls, (std::vector<std::string>{"axes", "parts", "centroid"}));
    const platform::Canvas& c = w["pic2"].canvas();
    EXPECT_EQ(c.scaleTop(), 75);
    EXPECT_EQ(c.scaleHeight(), -75);
    EXPECT_EQ(w["pic2"].borderStyle, 1);
    // The section 100 wide fills the drawing box across: from 12 to 86.7.
    const platform::DrawOp& line = c.list().ops.front();
    EXPECT_NEAR(c.UserX(line.pts[0].x), 12, 1e-6);
    EXPECT_NEAR(c.UserX(line.pts[1].x), 12 + 74.69999849796295, 1e-6);
    EXPECT_NEAR(c.UserY(line.pts[0].y), 7.5, 1e-6);
    EXPECT_DOUBLE_EQ(f.PicWidth, 100);
    EXPECT_DOUBLE_EQ(f.UsableHeight, 56.024998873472214);
  }
}

// While a built-up type's last recalculation failed, its figure (redrawn in either mode, or by
// the clear hook of the failed recalculation) runs only its refused steps, mapped through the
// box that its refusedBox writes into the Figure record in place of the earlier section's; a
// type without them, or whose refusedBox finds nothing to show, keeps its box blank.
TEST(BuiltUp, AFailedTypeDrawsOnlyItsRefusedSteps) {
  DispatcherSetup setup;
  std::vector<std::string> calls;
  bool showable = true;
  figure::BuiltUpFigure refusing{{RecordingStep(calls, "parts")}, false};
  refusing.refusedBox = [&showable](shell::Program& p) {
    shell::Figure& f = p.Figure;
    f.Box = {0, 100, 0, 50};
    return showable;
  };
  refusing.refusedSteps = {RecordingStep(calls, "outlines")};
  setup.builtUp[71] = refusing;
  setup.builtUp[72] = {{RecordingStep(calls, "strips")}, false};
  DispatcherFixture fx(setup);
  for (int code : {71, 72}) fx.Window(code, 1500, 1125, /*withLabel=*/false);
  const platform::Canvas& c71 = fx.p().forms["p71"]["pic2"].canvas();
  // The earlier section's box, far off.
  shell::Figure& f = fx.p().Figure;
  f.Box = {5000, 5400, 5000, 5400};
  fx.p().Document.CurrentType = 71;
  fx.p().Document.RecalcFailed[71] = true;
  auto redraws = std::vector<std::function<void()>>{
      [&fx] { profileframe::SetFigureMode(fx.p(), 1); }, [&fx] { profileframe::SetFigureMode(fx.p(), 0); },
      [&fx] { fx.p().registry.hooks().clearFigure(fx.p()); }};
  for (const auto& redraw : redraws) {
    calls.clear();
    redraw();
    EXPECT_EQ(calls, std::vector<std::string>{"outlines"});
    ASSERT_EQ(c71.list().ops.size(), 1u);
    // The refused box 100 wide fills the drawing box across: from 12 to 86.7.
    const platform::DrawOp& line = c71.list().ops.front();
    EXPECT_NEAR(c71.UserX(line.pts[0].x), 12, 1e-6);
    EXPECT_NEAR(c71.UserX(line.pts[1].x), 12 + 74.69999849796295, 1e-6);
    EXPECT_NEAR(c71.UserY(line.pts[0].y), 7.5, 1e-6);
  }
  showable = false;
  calls.clear();
  fx.p().registry.hooks().clearFigure(fx.p());
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(c71.list().ops.empty());
  // 72 has no refused steps.
  fx.p().Document.CurrentType = 72;
  fx.p().Document.RecalcFailed[72] = true;
  for (int mode : {1, 0}) {
    profileframe::SetFigureMode(fx.p(), static_cast<int16_t>(mode));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(fx.p().forms["p72"]["pic2"].canvas().list().ops.empty());
  }
}

// The figure mode step that the Figure menu and a click on a figure take: a drawing that fails
// (a run-time failure in one of the figure's steps, after another has drawn) leaves the box
// blank in either mode, the mode set and marked in the Figure menu, and the failure let out
// to be told.
TEST(FigureMode, ADrawingThatFailsLeavesTheBoxBlankAndTheModeSet) {
  DispatcherSetup setup;
  std::vector<std::string> calls;
  const figure::BuiltUpStep failing = [&calls](shell::Program&, platform::Canvas&,
                                               const figure::BuiltUpMapping&, figure::BuiltUpLabels&) {
    calls.push_back("parts");
    platform::Div(1, 0);
  };
  setup.builtUp[71] = {{RecordingStep(calls, "axes"), failing}, false};
  DispatcherFixture fx(setup);
  platform::Form& main = fx.p().forms.Create("velmora");
  const platform::Control& toScale = main.Add(platform::ControlKind::MenuItem, "mnutruefigure");
  const platform::Control& notToScale = main.Add(platform::ControlKind::MenuItem, "mnustaticfigure");
  platform::Form& w = fx.Window(71, 1500, 1125, /*withLabel=*/false);
  fx.p().Document.CurrentType = 71;
  fx.p().Figure.Box = {0, 100, 0, 50};
  fx.p().Document.FigureNotToScale = 1;
  struct Step {
    const char* what;
    std::function<void()> run;
    int16_t mode;
  };
  const Step steps[] = {
      {"the menu's Figure to Scale", [&fx] { profileframe::SetFigureMode(fx.p(), 0); }, 0},
      {"a click", [&fx] { profileframe::ToggleFigure(fx.p()); }, 1},
      {"a click", [&fx] { profileframe::ToggleFigure(fx.p()); }, 0},
      {"the menu's Figure not to Scale", [&fx] { profileframe::SetFigureMode(fx.p(), 1); }, 1},
  };
  for (const Step& step : steps) {
    calls.clear();
    EXPECT_THROW(step.run(), platform::RuntimeFault) << step.what;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "parts"), calls.end()) << step.what;
    EXPECT_EQ(fx.p().Document.FigureNotToScale, step.mode) << step.what;
    EXPECT_EQ(toScale.checked(), step.mode == 0) << step.what;
    EXPECT_EQ(notToScale.checked(), step.mode != 0) << step.what;
    EXPECT_TRUE(w["pic2"].canvas().list().ops.empty()) << step.what;
  }
}

}  // namespace
