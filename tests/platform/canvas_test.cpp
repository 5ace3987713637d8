// The canvas maps user coordinates to twips in any scale, flows printed text like a picture
// box does, and records every drawing operation.
#include <gtest/gtest.h>

#include "platform/canvas.h"

using platform::Canvas;
using platform::DrawOp;

TEST(Canvas, UserScaleByCornersWithAnUpwardAxis) {
  Canvas c(3000, 2000);  // twips
  c.Scale(-10, 110, 140, 10);  // 150 wide, 100 high, y upwards
  platform::Pt p = c.ToTwips(-10, 110);
  EXPECT_DOUBLE_EQ(p.x, 0);
  EXPECT_DOUBLE_EQ(p.y, 0);
  p = c.ToTwips(65, 60);  // the middle
  EXPECT_DOUBLE_EQ(p.x, 1500);
  EXPECT_DOUBLE_EQ(p.y, 1000);
  EXPECT_DOUBLE_EQ(c.UserX(3000), 140);
  EXPECT_DOUBLE_EQ(c.UserY(2000), 10);
  // A circle's radius is measured along x.
  c.Circle(65, 60, 15, 0);
  EXPECT_DOUBLE_EQ(c.list().ops.back().radius, 300);
}

TEST(Canvas, MillimetreScaleAndTextFlow) {
  Canvas c(14400, 14400);  // ten inches square
  c.SetScaleMode(platform::ScaleMode::Millimetres);
  EXPECT_NEAR(c.scaleWidth(), 254.0, 1e-9);
  c.font.size = 10;
  c.currentX = 20;
  c.currentY = 30;
  c.Print("Ax", false);
  // "Ax" in Arial 10 pt: (667 + 500) / 1000 * 10 pt = 11.67 pt = 233.4 twips = 4.1169 mm
  EXPECT_NEAR(c.currentX, 20 + 11.67 * 20 / (1440 / 25.4), 1e-9);
  EXPECT_DOUBLE_EQ(c.currentY, 30);
  c.Print("= 5");
  EXPECT_DOUBLE_EQ(c.currentX, 0) << "a new line starts at the left edge";
  EXPECT_NEAR(c.currentY, 30 + 1.149 * 10 * 20 / (1440 / 25.4), 1e-9);
  ASSERT_EQ(c.list().ops.size(), 2u);
  EXPECT_EQ(c.list().ops[1].kind, DrawOp::Text);
  EXPECT_EQ(c.list().ops[1].text, "= 5");
}

TEST(Canvas, RecordsFillsStylesAndNestedPictures) {
  Canvas c(1500, 1500);
  c.SetScaleMode(platform::ScaleMode::Pixels);  // 100 x 100 pixels
  c.fillStyle = platform::FillStyle::Solid;
  c.fillColour = platform::RGB(255, 0, 0);
  c.Box(10, 10, 20, 20, 0);
  c.fillStyle = platform::FillStyle::Transparent;
  c.drawStyle = platform::DrawStyle::DashDot;
  c.drawWidth = 2;
  c.Line(0, 0, 100, 100, platform::RGB(0, 0, 255));
  c.FilledBox(30, 30, 40, 40, platform::RGB(0, 255, 0));
  c.Polygon({{0, 0}, {10, 0}, {0, 10}}, 0);
  Canvas sketch(600, 600);
  sketch.Line(0, 0, 600, 600, 0);
  c.PaintPicture(sketch.list(), 50, 50, 20, 20);
  const auto& ops = c.list().ops;
  ASSERT_EQ(ops.size(), 5u);
  EXPECT_TRUE(ops[0].filled);
  EXPECT_EQ(ops[0].fillColour, platform::RGB(255, 0, 0));
  EXPECT_EQ(ops[1].style, platform::DrawStyle::DashDot);
  EXPECT_EQ(ops[1].width, 2);
  EXPECT_DOUBLE_EQ(ops[1].pts[1].x, 1500);
  EXPECT_TRUE(ops[2].filled);
  EXPECT_EQ(ops[2].fillColour, platform::RGB(0, 255, 0));
  EXPECT_FALSE(ops[3].filled);
  EXPECT_EQ(ops[4].kind, DrawOp::Picture);
  EXPECT_EQ(ops[4].picture->ops.size(), 1u);
  EXPECT_DOUBLE_EQ(ops[4].pts[1].x, 70 * 15);

  std::string svg = platform::ToSvg(c.list());
  EXPECT_NE(svg.find("stroke-dasharray"), std::string::npos);
  EXPECT_NE(svg.find("fill=\"#ff0000\""), std::string::npos);
  EXPECT_NE(svg.find("<g transform=\"translate(50 50) scale("), std::string::npos);

  auto snap = c.Snapshot();
  c.Cls();
  EXPECT_TRUE(c.list().ops.empty());
  EXPECT_EQ(snap->ops.size(), 5u) << "a snapshot keeps the drawing it was taken of";
}

// A snapshot or a copy of a canvas shares its drawing until one of them draws: the one that
// draws takes a copy, the others keep what they had.
TEST(Canvas, SnapshotsAndCopiesKeepTheirDrawing) {
  platform::Canvas c(1500, 1500);
  c.Line(0, 0, 100, 100, 0);
  auto snap = c.Snapshot();
  EXPECT_EQ(snap.get(), &c.list()) << "taken without a copy";
  platform::Canvas copy = c;
  c.Line(0, 0, 200, 200, 0);
  c.SetBackground(platform::RGB(1, 2, 3));
  c.Resize(3000, 1500);
  EXPECT_EQ(snap->ops.size(), 1u);
  EXPECT_EQ(snap->background, 0xFFFFFFu);
  EXPECT_DOUBLE_EQ(snap->widthTwips, 1500);
  EXPECT_EQ(copy.list().ops.size(), 1u);
  EXPECT_EQ(c.list().ops.size(), 2u);
  copy.Print("x");
  EXPECT_EQ(copy.list().ops.size(), 2u);
  EXPECT_EQ(c.list().ops.back().kind, DrawOp::Line);
  EXPECT_EQ(snap->ops.size(), 1u);

  // A picture painted from a snapshot is that snapshot, not a copy of it.
  platform::Canvas page(3000, 3000);
  page.PaintPicture(snap, 0, 0, 100, 100);
  EXPECT_EQ(page.list().ops.back().picture, snap);
}

TEST(FixedArialMetrics, AdvanceWidthsOfRegularAndBold) {
  platform::Font f;
  f.size = 10;
  // "HEA 200": H 722 + E 667 + A 667 + space 278 + 3 x 556 = 4002 units.
  EXPECT_NEAR(platform::DefaultMetrics().Width(f, "HEA 200"), 40.02, 1e-9);
  f.bold = true;
  // Bold: "b" is 611 against 556 regular.
  EXPECT_NEAR(platform::DefaultMetrics().Width(f, "b"), 6.11, 1e-9);
}
