// The built-up figure frame: the drawing box of the screen and the paper, the isotropic
// mapping of the model box and its inverse for the mouse, each window's own mapping and
// layout, and the shared global axes.
#include <gtest/gtest.h>

#include <cmath>

#include "dispatcher_fixture.h"
#include "figure/builtupframe.h"
#include "shell/recalc.h"

namespace {

using figure::BuiltUpMapping;
using figuretest::DispatcherFixture;

shell::Figure Model(double y0, double z0, double y1, double z1) {
  shell::Figure f;
  f.Box = {y0, y1, z0, z1};
  return f;
}

TEST(BuiltUpFrame, ScreenAndPaperDrawingBoxes) {
  const figure::BuiltUpFrame screen = figure::kScreenBuiltUpFrame;
  EXPECT_DOUBLE_EQ(screen.UsableWidth(), 74.69999849796295);
  EXPECT_DOUBLE_EQ(screen.UsableHeight(), 56.024998873472214);
  EXPECT_DOUBLE_EQ(screen.bounds.right, 100);
  EXPECT_DOUBLE_EQ(screen.bounds.top, 75);
  EXPECT_EQ(screen.lineWidth, 1);
  const platform::Canvas page(11906, 16838, 1440.0 / 600);
  const figure::BuiltUpFrame paper = figure::PaperBuiltUpFrame(page);
  // The axis box 1 - 0.62 - 0.07 = 0.31 of the page wide, and as high: the upper margin
  // (1 - 0.58) - 0.31 / (326.7 / 216.7) = 0.2144; the drawing box 0.9 x 0.31 x 216.7 = 60.46
  // units each way.
  EXPECT_NEAR(paper.upper, 0.42 - 0.31 * 216.7 / 326.7, 1e-6);
  EXPECT_NEAR(paper.UsableWidth(), 60.46, 0.01);
  EXPECT_NEAR(paper.UsableHeight(), 60.46, 0.01);
  // Its frame ends at the header's right rule, 0.95 of the page width, beyond the end of the
  // horizontal axis (0.93); it starts left of the origin (0.62) and reaches from below it to
  // above the vertical axis's end.
  EXPECT_NEAR(paper.bounds.right, 0.95 * 216.7, 1e-9);
  EXPECT_NEAR(paper.bounds.left, 0.89 * 0.62 * 216.7, 1e-5);
  EXPECT_LT(paper.bounds.bottom, 0.58 * 326.7);
  EXPECT_GT(paper.bounds.top, (1 - paper.upper) * 326.7);
}

// The outline and the principal axes print as wide as a pixel of the screen, 15 twips: 6.25
// dots of a 600-dpi page, 3.125 of a 300-dpi one; never less than one dot.
TEST(BuiltUpFrame, PaperLinesAreAsWideAsAScreenPixel) {
  const struct {
    double dpi;
    int dots;
  } cases[] = {{600, 6}, {300, 3}, {72, 1}};
  for (const auto& k : cases) {
    const platform::Canvas page(11906, 16838, 1440.0 / k.dpi);
    EXPECT_EQ(figure::PaperBuiltUpFrame(page).lineWidth, k.dots) << k.dpi << " dpi";
  }
}

// The labels of a figure: a label is written at its first place inside the bounds that no
// earlier label overlaps and no line runs through; where none is, at its first place moved
// inside the bounds.
TEST(BuiltUpLabels, FirstFreePlaceInsideTheBounds) {
  platform::Canvas c(1500, 1125);
  figure::ApplyBuiltUpScale(c, figure::kScreenBuiltUpFrame);
  const double w = c.TextWidth("AB"), h = c.TextHeight("AB");
  figure::BuiltUpLabels labels({0, 0, 100, 75});
  const figure::Rect first = labels.Write(c, "AB", {{10, 20}});
  EXPECT_DOUBLE_EQ(first.left, 10);
  EXPECT_DOUBLE_EQ(first.top, 20);
  EXPECT_DOUBLE_EQ(first.right, 10 + w);
  EXPECT_DOUBLE_EQ(first.bottom, 20 - h);
  // Over the first: the second place.
  EXPECT_DOUBLE_EQ(labels.Write(c, "AB", {{10 + w / 2, 20}, {10, 40}}).top, 40);
  // A line through the first place: the second.
  labels.TakeLine(50, 0, 50, 75);
  EXPECT_DOUBLE_EQ(labels.Write(c, "AB", {{50 - w / 2, 60}, {60, 60}}).left, 60);
  // A line along the label's edge does not cross it.
  labels.TakeLine(0, 10, 100, 10);
  EXPECT_DOUBLE_EQ(labels.Write(c, "AB", {{70, 10 + h}}).top, 10 + h);
  // No free place: the first, moved inside the bounds.
  const figure::Rect out = labels.Write(c, "AB", {{99, 80}, {-5, 76}});
  EXPECT_DOUBLE_EQ(out.right, 100);
  EXPECT_DOUBLE_EQ(out.top, 75);
  // Every label written is on the canvas at its place.
  int texts = 0;
  for (const platform::DrawOp& op : c.list().ops) texts += op.kind == platform::DrawOp::Text;
  EXPECT_EQ(texts, 5);
  // The room a line has before it leaves the bounds less a margin.
  EXPECT_DOUBLE_EQ(labels.Room(10, 10, 1, 0, 5), 85);
  EXPECT_DOUBLE_EQ(labels.Room(10, 10, 0, -2, 5), 2.5);
  EXPECT_TRUE(std::isinf(figure::BuiltUpLabels().Room(10, 10, 1, 1, 5)));
}

// A box 1500 x 1125 twips has the proportions of the picture (100 x 75): one model unit is
// then as long across as up in the program's first, box-filling mapping too.
TEST(BuiltUpMapping, LargerExtentFillsTheDrawingBox) {
  struct Case {
    shell::Figure model;
    double xEnd, yEnd;  // where the model box's upper-right corner lands
  } cases[] = {
      {Model(0, 0, 200, 100), 12 + 74.69999849796295, 7.5 + 74.69999849796295 / 2},
      {Model(0, 0, 100, 200), 12 + 56.024998873472214 / 2, 7.5 + 56.024998873472214},
      {Model(-50, -20, 150, 80), 12 + 74.69999849796295, 7.5 + 74.69999849796295 / 2},
  };
  for (const auto& c : cases) {
    const BuiltUpMapping m = figure::MapBuiltUp(c.model, figure::kScreenBuiltUpFrame, 1500, 1125);
    ASSERT_TRUE(m.valid);
    // The margins are single-precision fractions: 12 and 7.5 to within their rounding.
    EXPECT_NEAR(m.X(c.model.Box.left), 12, 1e-6);
    EXPECT_NEAR(m.Y(c.model.Box.bottom), 7.5, 1e-6);
    EXPECT_NEAR(m.X(c.model.Box.right), c.xEnd, 1e-6);
    EXPECT_NEAR(m.Y(c.model.Box.top), c.yEnd, 1e-6);
  }
}

TEST(BuiltUpMapping, IsotropicInAnyBoxAndInvertible) {
  struct Case {
    double w, h;
  } boxes[] = {{1500, 1125}, {3000, 1125}, {1500, 3000}, {4538, 2914}};
  const shell::Figure model = Model(-10, 5, 90, 105);  // a square model box of 100
  for (const Case& b : boxes) {
    const BuiltUpMapping m = figure::MapBuiltUp(model, figure::kScreenBuiltUpFrame, b.w, b.h);
    ASSERT_TRUE(m.valid);
    const double acrossTwips = m.unitX * b.w / 100, upTwips = m.unitY * b.h / 75;
    EXPECT_NEAR(acrossTwips, upTwips, 1e-9) << b.w << " x " << b.h;
    // The section stays inside the drawing box in both directions.
    EXPECT_LE(m.X(90) - m.OriginX(), 74.69999849796295 + 1e-9);
    EXPECT_LE(m.Y(105) - m.OriginY(), 56.024998873472214 + 1e-9);
    for (double v : {-10.0, 0.0, 33.3, 90.0}) {
      EXPECT_NEAR(m.ModelY(m.X(v)), v, 1e-9);
      EXPECT_NEAR(m.ModelZ(m.Y(v + 15)), v + 15, 1e-9);
    }
  }
}

TEST(BuiltUpMapping, ModelWithoutExtentIsNotMapped) {
  const BuiltUpMapping m = figure::MapBuiltUp(Model(5, 5, 5, 5), figure::kScreenBuiltUpFrame, 1500, 1125);
  EXPECT_FALSE(m.valid);
  EXPECT_DOUBLE_EQ(m.ModelY(50), 5);
  // A line (no height) still maps: its width limits.
  EXPECT_TRUE(figure::MapBuiltUp(Model(0, 0, 100, 0), figure::kScreenBuiltUpFrame, 1500, 1125).valid);
}

TEST(BuiltUpMapping, PaperMappingNeverMovesAWindowsMapping) {
  DispatcherFixture fx;
  platform::Form& w = fx.Window(71, 1500, 1125, false);
  fx.p().Figure = Model(0, 0, 200, 100);
  const BuiltUpMapping before = figure::ScreenMapping(fx.p().Figure, w["pic2"]);
  // A printed figure maps onto the page with its own frame and writes nothing shared.
  const BuiltUpMapping paper =
      figure::MapBuiltUp(fx.p().Figure, figure::PaperBuiltUpFrame(platform::Canvas(11906, 16838)), 11906, 16838);
  EXPECT_NE(paper.unitX, before.unitX);
  const BuiltUpMapping after = figure::ScreenMapping(fx.p().Figure, w["pic2"]);
  EXPECT_DOUBLE_EQ(after.ModelY(50), before.ModelY(50));
  EXPECT_DOUBLE_EQ(after.ModelZ(30), before.ModelZ(30));
}

// The polygon window places its figure box from its own size.
TEST(BuiltUpFrame, PolygonBoxIsPlacedFromItsOwnWindow) {
  figuretest::DispatcherSetup setup;
  setup.builtUp[73] = {{}, true};
  DispatcherFixture fx(setup);
  platform::Form& w = fx.Window(73, 1000, 1000, false);
  w.Move(0, 0, 10000, 8000);
  fx.p().Document.CurrentType = 73;
  fx.p().Figure = Model(0, 0, 10, 10);
  velmorabas::DrawFigure(fx.p());
  platform::Control& box = w["pic2"];
  // Input frame 4500, figure frame 5100 x 4800.
  EXPECT_EQ(box.left(), 112);   // 4500 x 0.025 = 112.5, to even
  EXPECT_EQ(box.top(), 288);    // 4800 x 0.06
  EXPECT_EQ(box.width(), 4823);  // 5100 x 0.9457 = 4823.07
  EXPECT_EQ(box.height(), 4440);  // 4800 x 0.925
}

TEST(GlobalAxes, AxesTicksAndLabels) {
  DispatcherFixture fx;
  fx.p().Units.SecDimFormat = "##0.0";
  platform::Canvas c(1500, 1125);
  figure::ApplyBuiltUpScale(c, figure::kScreenBuiltUpFrame);
  const BuiltUpMapping m =
      figure::MapBuiltUp(Model(0, 0, 200, 100), figure::kScreenBuiltUpFrame, 1500, 1125);
  figure::BuiltUpLabels labels;
  figure::DrawGlobalAxes(fx.p(), c, m, labels);
  std::vector<std::string> texts;
  int lines = 0;
  for (const platform::DrawOp& op : c.list().ops) {
    if (op.kind == platform::DrawOp::Text) texts.push_back(op.text);
    if (op.kind == platform::DrawOp::Line) ++lines;
  }
  // Two axes with two-line arrowheads, five ticks on each.
  EXPECT_EQ(lines, 2 * 3 + 2 * 5);
  // The across ticks at quarters of the drawing box: 0, 50, 100, 150, 200; up the same
  // lengths: 0, 37.5, 75, 112.5, 150.
  const std::vector<std::string> want = {"Z", "Y", "0.0", "0.0", "50.0", "37.5", "100.0", "75.0",
                                         "150.0", "112.5", "200.0", "150.0"};
  EXPECT_EQ(texts, want);
  // The vertical axis runs at the left margin from the lower margin to the upper one.
  const platform::DrawOp& first = c.list().ops.front();
  EXPECT_NEAR(c.UserX(first.pts[0].x), 12, 1e-6);
  EXPECT_NEAR(c.UserY(first.pts[0].y), 7.5, 1e-6);
  EXPECT_NEAR(c.UserY(first.pts[1].y), 75 * 0.93, 1e-6);
}

}  // namespace
