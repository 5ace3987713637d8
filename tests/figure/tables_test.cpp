// What the types choose for their figures' dimension lines: the width labels of the outline
// and rectangles drawers, the rectangles drawer's dimension extents by type, the circle
// diameters, the reinforced base height and the larger extent.
#include <gtest/gtest.h>

#include "dispatcher_fixture.h"
#include "figure/figure.h"
#include "shell/recalc.h"

namespace {

using figuretest::DispatcherFixture;

TEST(WidthLabels, RectanglesDrawerByType) {
  struct Case {
    int code;
    float b1, b2;          // p32 or p35 (unsymmetric) widths
    int16_t unsymmetric;   // p35
    const char* label;
  } cases[] = {
      {41, 0, 0, 0, "b2"},    {51, 0, 0, 0, "b1"},    {58, 0, 0, 0, "b1"},
      {61, 0, 0, 0, "b1"},    {93, 0, 0, 0, "b1"},    {32, 300, 200, 0, "b1"},
      {32, 200, 300, 0, "b2"}, {32, 250, 250, 0, "b2"}, {18, 0, 0, 0, "b"},
      {19, 0, 0, 0, "b"},     {31, 0, 0, 0, "b"},     {33, 0, 0, 0, "b"},
      {34, 0, 0, 0, "b"},     {36, 0, 0, 0, "b"},     {37, 0, 0, 0, "b"},
      {39, 0, 0, 0, "b"},     {40, 0, 0, 0, "b"},     {92, 0, 0, 0, "b"},
      {35, 300, 200, 0, "b"}, {35, 300, 200, 1, "b1"}, {35, 200, 300, 1, "b2"},
      {35, 250, 250, 1, "b2"}, {38, 0, 0, 0, ""},      {7, 0, 0, 0, ""},
  };
  for (const Case& c : cases) {
    DispatcherFixture fx;
    fx.p().Inputs.p32.b1 = c.b1;
    fx.p().Inputs.p32.b2 = c.b2;
    fx.p().Inputs.p35.Unsymmetric = c.unsymmetric;
    fx.p().Inputs.p35.b1Unsym = c.b1;
    fx.p().Inputs.p35.b2Unsym = c.b2;
    EXPECT_EQ(figure::RectangleWidthLabel(fx.p(), c.code), c.label)
        << "type " << c.code << " b1 " << c.b1 << " b2 " << c.b2 << " unsym " << c.unsymmetric;
  }
}

TEST(WidthLabels, OutlineDrawerByType) {
  struct Case {
    int code;
    float b1, b2;
    const char* label;
  } cases[] = {{24, 0, 0, "b2"}, {42, 100, 200, "b2"}, {42, 150, 150, "b1"},
               {42, 200, 100, "b1"}, {1, 0, 0, "b"},    {101, 0, 0, "b"}};
  for (const Case& c : cases) {
    DispatcherFixture fx;
    fx.p().Inputs.p42.b1 = c.b1;
    fx.p().Inputs.p42.b2 = c.b2;
    EXPECT_EQ(figure::OutlineWidthLabel(fx.p(), c.code), c.label) << c.code;
  }
}

TEST(RectangleDimensions, ExtentsByType) {
  struct Case {
    int code;
    double y1, y2, centre;
    double z1, z2, zc;
    bool lowerFirst;
    const char* heightLabel;
  } cases[] = {
      // W 300, H 200, CY 150, OffsetY 100; rows: P(2).z 12 (plate underside), P(4).z 180,
      // P(8).z 200 (a bottom flange 20 thick); p92.h 150, p93.h 170; the unsymmetric box's
      // flanges b1 100 and b2 200 (its webs' outer faces make the figure 300 wide).
      {31, 0, 300, 150, 0, 200, 100, true, "h"},
      {35, 50, 250, 150, 0, 200, 100, true, "h"},
      {36, 0, 300, 150, 0, 180, 100, false, "h"},
      {41, 0, 300, 150, 0, 180, 100, false, "h"},
      {51, 0, 300, 150, 12, 200, 100, true, "h"},
      {58, 0, 300, 150, 12, 200, 100, true, "b"},
      {92, 100, 200, 150, 0, 150, 75, false, "h"},
      {93, 100, 200, 150, 0, 170, 85, false, "h"},
  };
  for (const Case& c : cases) {
    DispatcherFixture fx;
    shell::Figure& f = fx.p().Figure;
    f.Width = 300;
    f.Height = 200;
    f.CentroidY = 150;
    f.OffsetY = 100;
    f.Outline[2] = {300, 12};
    f.Outline[4] = {160, 180};
    f.Outline[8] = {300, 200};
    fx.p().Inputs.p92.h = 150;
    fx.p().Inputs.p93.h = 170;
    fx.p().Inputs.p35.Unsymmetric = 1;
    fx.p().Inputs.p35.b1Unsym = 100;
    fx.p().Inputs.p35.b2Unsym = 200;
    const figure::RectangleDimensions d = figure::RectangleDimensionsOf(fx.p(), c.code);
    SCOPED_TRACE("type " + std::to_string(c.code));
    EXPECT_DOUBLE_EQ(d.y1, c.y1);
    EXPECT_DOUBLE_EQ(d.y2, c.y2);
    EXPECT_DOUBLE_EQ(d.labelCentre, c.centre);
    EXPECT_DOUBLE_EQ(d.height.x, 330);
    EXPECT_DOUBLE_EQ(d.height.z1, c.z1);
    EXPECT_DOUBLE_EQ(d.height.z2, c.z2);
    EXPECT_DOUBLE_EQ(d.height.zc, c.zc);
    EXPECT_EQ(d.height.lowerFirst, c.lowerFirst);
    EXPECT_EQ(d.height.label, c.heightLabel);
  }
}

TEST(RectangleDimensions, PlateUndersideIsTakenInSinglePrecision) {
  DispatcherFixture fx;
  fx.p().Figure.Outline[2] = {300, 0.1};
  const figure::RectangleDimensions d = figure::RectangleDimensionsOf(fx.p(), 53);
  EXPECT_EQ(d.height.z1, static_cast<double>(0.1f));
}

// The reinforced profile measures its base section's height from ChosenSize, also when the
// reinforcement hangs below it; the circles take both diameters from there.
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
  f.OffsetY = 300;
  f.PointCount = 0;
  f.InnerEnd = 0;
  fx.p().ChosenSize.h = 290;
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
  struct Case {
    int code;
    double w, h, m;
  } cases[] = {{31, 200, 400, 400}, {31, 400, 200, 400}, {31, 300, 300, 300},
               {17, 100, 120, 100}, {23, 100, 120, 100}, {38, 100, 120, 100}};
  for (const Case& c : cases) {
    shell::Figure f;
    f.Width = c.w;
    f.Height = c.h;
    EXPECT_DOUBLE_EQ(figure::LargerExtent(f, c.code), c.m) << c.code;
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
  platform::Canvas page(11906, 16838);  // an A4 page in twips
  page.SetScaleMode(platform::ScaleMode::Millimetres);
  ASSERT_TRUE(figure::DrawToScale(fx.p(), page, 31, 130, 50, 60, 90));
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
  EXPECT_FALSE(figure::DrawToScale(fx.p(), page, 31, 130, 50, 60, 90));
}

}  // namespace
