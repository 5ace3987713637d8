// What the Figure record's drawing says about the dimension lines: the rectangles drawer's
// dimension extents and labels, the circle diameters, the reinforced base height and the
// larger extent.
#include <gtest/gtest.h>

#include "dispatcher_fixture.h"
#include "figure/figure.h"
#include "shell/recalc.h"

namespace {

using figuretest::DispatcherFixture;

TEST(RectangleDimensions, ExtentsByTheRecordsDrawing) {
  using D = shell::FigureDrawing;
  struct Case {
    const char* name;
    D drawing;
    double y1, y2, centre;
    double z1, z2, zc;
    bool lowerFirst;
  } cases[] = {
      // W 300, H 200, CY 150; rows: P(1).y 40, P(2) (260, 12) (a plate 220 wide, its underside
      // at 12), P(3).y 100, P(4) (160, 180), P(8).z 200.
      {"whole width", D{.WidthLabel = "b"}, 0, 300, 150, 0, 200, 100, true},
      {"rectangle 1", D{.WidthLabel = "b", .LabelledRect = 1}, 40, 260, 150, 0, 200, 100, true},
      {"rectangle 2", D{.WidthLabel = "b", .LabelledRect = 2}, 100, 160, 130, 0, 200, 100, true},
      {"centred 200", D{.WidthLabel = "b1", .LabelledRect = 1, .CentredWidth = 200}, 50, 250, 150,
       0, 200, 100, true},
      {"from the plate", D{.WidthLabel = "b1", .LabelledRect = 1, .HeightFromRect = 1}, 40, 260,
       150, 12, 200, 100, true},
      {"to 180, label at 100", D{.WidthLabel = "b", .HeightTo = 180, .HeightLabelAt = 100}, 0, 300,
       150, 0, 180, 100, false},
      {"to 150, label at 75", D{.WidthLabel = "b", .HeightTo = 150, .HeightLabelAt = 75}, 0, 300,
       150, 0, 150, 75, false},
  };
  for (const Case& c : cases) {
    shell::Figure f;
    f.Width = 300;
    f.Height = 200;
    f.CentroidY = 150;
    f.Outline[1] = {40, 0};
    f.Outline[2] = {260, 12};
    f.Outline[3] = {100, 12};
    f.Outline[4] = {160, 180};
    f.Outline[8] = {300, 200};
    f.Drawing = c.drawing;
    f.Drawing.HeightLabel = "b";
    const figure::RectangleDimensions d = figure::RectangleDimensionsOf(f);
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(d.y1, c.y1);
    EXPECT_DOUBLE_EQ(d.y2, c.y2);
    EXPECT_DOUBLE_EQ(d.labelCentre, c.centre);
    EXPECT_EQ(d.widthLabel, c.drawing.WidthLabel);
    EXPECT_DOUBLE_EQ(d.height.x, 330);
    EXPECT_DOUBLE_EQ(d.height.z1, c.z1);
    EXPECT_DOUBLE_EQ(d.height.z2, c.z2);
    EXPECT_DOUBLE_EQ(d.height.zc, c.zc);
    EXPECT_EQ(d.height.lowerFirst, c.lowerFirst);
    EXPECT_EQ(d.height.label, "b");
  }
}

TEST(RectangleDimensions, PlateUndersideIsTakenInSinglePrecision) {
  shell::Figure f;
  f.Outline[2] = {300, 0.1};
  f.Drawing.HeightFromRect = 1;
  const figure::RectangleDimensions d = figure::RectangleDimensionsOf(f);
  EXPECT_EQ(d.height.z1, static_cast<double>(0.1f));
}

// The reinforced profile measures its base section's height as the record gives it, also when
// the reinforcement hangs below it; the circles take both diameters from ChosenSize.
TEST(ChosenSizeValues, ReinforcedBaseHeightAndCircleDiameters) {
  DispatcherFixture fx;
  fx.p().ChosenSize.d = 100;
  fx.p().ChosenSize.di = 90;
  const figure::Diameters d = figure::CircleDiameters(fx.p());
  EXPECT_FLOAT_EQ(d.d, 100);
  EXPECT_FLOAT_EQ(d.di, 90);

  platform::Form& w = fx.Window(91, 900, 900);
  fx.p().Document.CurrentType = 91;
  shell::Figure& f = fx.p().Figure;
  f.Width = 300;
  f.Height = 310;  // a plate 20 thick under the base profile
  f.CentroidY = 150;
  f.CentroidZ = 160;
  f.Drawing = {.Drawer = shell::FigureDrawer::ReinforcedOutline, .WidthLabel = "B", .HeightLabel = "H",
               .CentredWidth = 300, .HeightTo = 290, .HeightLabelAt = 145};
  f.PointCount = 0;
  f.InnerEnd = 0;
  velmorabas::DrawFigure(fx.p());
  const platform::Canvas& c = w["pic2"].canvas();
  // The last line drawn is the "H" dimension line: at 1.1 W + t/2 = 330 + 15.5, 0 to 290.
  const platform::DrawOp* last = nullptr;
  for (const platform::DrawOp& op : c.list().ops)
    if (op.kind == platform::DrawOp::Line) last = &op;
  ASSERT_NE(last, nullptr);
  const double side = 1.8 * 310, dy = (side - 300) / 2, dz = (side - 310) / 2;
  EXPECT_NEAR(c.UserX(last->pts[0].x), dy + 345.5, 1e-6);
  EXPECT_NEAR(c.UserY(last->pts[0].y), dz + 0, 1e-6);
  EXPECT_NEAR(c.UserY(last->pts[1].y), dz + 290, 1e-6);
}

TEST(LargerExtent, CirclesTakeTheWidth) {
  using shell::FigureDrawer;
  struct Case {
    FigureDrawer drawer;
    double w, h, m;
  } cases[] = {{FigureDrawer::Rectangles, 200, 400, 400}, {FigureDrawer::Outline, 400, 200, 400},
               {FigureDrawer::Rectangles, 300, 300, 300}, {FigureDrawer::Circles, 100, 120, 100},
               {FigureDrawer::Circles, 120, 100, 120}};
  for (const Case& c : cases) {
    shell::Figure f;
    f.Width = c.w;
    f.Height = c.h;
    f.Drawing.Drawer = c.drawer;
    EXPECT_DOUBLE_EQ(figure::LargerExtent(f), c.m) << static_cast<int>(c.drawer);
  }
}

// The to-scale figure on paper: in a frame of 60 by 60 mm at (130, 50) the square of 1.8 m
// fills the frame, in one scale across and down, the section centred in it.
TEST(DrawToScale, FittedToAFrameOnAMillimetreCanvas) {
  DispatcherFixture fx;
  shell::Figure& f = fx.p().Figure;
  f.RectCount = 1;
  f.Outline[1] = {0, 0};
  f.Outline[2] = {200, 400};
  f.Width = 200;
  f.Height = 400;
  f.Drawing.Drawer = shell::FigureDrawer::Rectangles;
  platform::Canvas page(11906, 16838);  // an A4 page in twips
  page.SetScaleMode(platform::ScaleMode::Millimetres);
  ASSERT_TRUE(figure::DrawToScale(fx.p(), page, 130, 50, 60, 90));
  const double mm = 1440.0 / 25.4;  // twips per millimetre
  const double k = 60 * mm / 720;    // twips per figure unit: the frame's shorter side
  const platform::DrawOp& box = page.list().ops.front();
  // The square is 60 mm on each side, centred in the 90 mm height: 15 mm from its top.
  EXPECT_NEAR(box.pts[0].x, 130 * mm + 260 * k, 1e-6);
  EXPECT_NEAR(box.pts[0].y, (50 + 15) * mm + 160 * k, 1e-6);
  EXPECT_NEAR(box.pts[1].x - box.pts[0].x, 200 * k, 1e-6);
  EXPECT_NEAR(box.pts[1].y - box.pts[0].y, 400 * k, 1e-6);
  f.Width = 0;
  f.Height = 0;
  EXPECT_FALSE(figure::DrawToScale(fx.p(), page, 130, 50, 60, 90));
}

}  // namespace
