// The five generic drawers: the display list each records for the worked examples, the
// tick size, the offsets, the label font, and the end of a drawing at the record's last row.
#include <gtest/gtest.h>

#include "figure/drawing.h"
#include "recording.h"

namespace {

using namespace figuretest;
using figure::Target;
using shell::Figure;

constexpr double kW = kCharWidth;   // width of one label character at 11 points
constexpr double kH = kLineHeight;  // height of a line at 11 points

void Row(Figure& f, int k, double y, double z) {
  f.Outline[static_cast<std::size_t>(k)] = {y, z};
}

// The width dimension (extension lines, line, label) and the label's place.
std::vector<Op> Width(double y1, double y2, double h, double t, double centre,
                      const std::string& label) {
  std::vector<Op> ops = {L(y1, -0.1 * h, y1, -0.1 * h - t), L(y2, -0.1 * h, y2, -0.1 * h - t),
                         L(y1, -0.15 * h, y2, -0.15 * h)};
  if (!label.empty()) ops.push_back(T(label, centre - kW / 2, -0.15 * h - 1.1 * kH));
  return ops;
}

std::vector<Op> Height(double x, double zFirst, double zSecond, double z1, double z2, double zc,
                       double t, const std::string& label) {
  return {L(x, zFirst, x + t, zFirst), L(x, zSecond, x + t, zSecond), L(x + t / 2, z1, x + t / 2, z2),
          T(label, x + t / 2 + kW, zc - 0.5 * kH)};
}

TEST(TickSize, TenthOfTheLargerExtent) {
  struct Case { double w, h, t; } cases[] = {
      {150, 300, 30}, {300, 100, 30}, {400, 400, 40}, {0, 0, 0}, {100, 99.5, 10}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(figure::TickSize(c.w, c.h), c.t) << c.w << " x " << c.h;
}

// Type 31 with h = 300, b = 150 (tw 10, tf 20), as the rectangles drawer's example gives it.
TEST(RectanglesDrawer, IProfile300By150) {
  Figure f;
  f.RectCount = 3;
  Row(f, 1, 0, 0);
  Row(f, 2, 150, 20);
  Row(f, 3, 70, 20);
  Row(f, 4, 80, 280);
  Row(f, 5, 0, 280);
  Row(f, 6, 150, 300);
  f.Width = 150;
  f.Height = 300;
  f.CentroidY = 75;
  f.CentroidZ = 150;
  figure::RectangleDimensions d;
  d.y1 = 0;
  d.y2 = 150;
  d.labelCentre = 75;
  d.widthLabel = "b";
  d.height = {165, 0, 300, 150, true, "h"};
  RecordingCanvas rc;
  figure::DrawRectangles(f, Target(rc.canvas, 0, 0), d);

  std::vector<Op> want = {B(0, 0, 150, 20), B(70, 20, 80, 280), B(0, 280, 150, 300)};
  // Z axis to (75, 330), arrowhead to (90, 315) and (60, 315), "Z" at (45, 330); Y axis to
  // (-30, 150), arrowhead to (-15, 135) and (-15, 165), "Y" at (-60, 150).
  Append(want, {L(75, 150, 75, 330), L(75, 330, 90, 315), L(75, 330, 60, 315), T("Z", 45, 330),
                L(75, 150, -30, 150), L(-30, 150, -15, 135), L(-30, 150, -15, 165), T("Y", -60, 150)});
  // Extension lines from -30 to -60, the line at -45; the height's extension lines at 300 and
  // then 0 from 165 to 195, its line at 180.
  Append(want, {L(0, -30, 0, -60), L(150, -30, 150, -60), L(0, -45, 150, -45),
                T("b", 75 - kW / 2, -45 - 1.1 * kH)});
  Append(want, {L(165, 300, 195, 300), L(165, 0, 195, 0), L(180, 0, 180, 300),
                T("h", 180 + kW, 150 - 0.5 * kH)});
  ExpectOps(Ops(rc.canvas), want);
  EXPECT_EQ(rc.canvas.font.size, 11);
}

TEST(RectanglesDrawer, NoRectanglesStillDrawsAxesAndDimensions) {
  Figure f;  // start-up extent 400 x 420
  f.RectCount = 0;
  figure::RectangleDimensions d;
  d.y2 = 400;
  d.labelCentre = 200;
  d.widthLabel = "";  // a type without a width label: no text, the position is still set
  d.height = {440, 0, 420, 210, true, "h"};
  RecordingCanvas rc;
  figure::DrawRectangles(f, Target(rc.canvas, 0, 0), d);
  std::vector<Op> want = Axes(0, 0, 462, -42, 42);
  Append(want, Width(0, 400, 420, 42, 200, ""));
  Append(want, Height(440, 420, 0, 0, 420, 210, 42, "h"));
  ExpectOps(Ops(rc.canvas), want);
}

TEST(RectanglesDrawer, CountPastTheLastRowEndsTheDrawingWithoutFailure) {
  Figure f;
  for (int k = 1; k <= figure::kLastRow; ++k) Row(f, k, k, k);
  f.RectCount = 41;  // rectangle 41 would need rows 81 and 82
  RecordingCanvas rc;
  EXPECT_NO_THROW(figure::DrawRectangles(f, Target(rc.canvas, 0, 0), {}));
  std::vector<Op> ops = Ops(rc.canvas);
  ASSERT_EQ(ops.size(), 40u);
  ExpectOps({ops.back()}, {B(79, 79, 80, 80)});
}

TEST(Drawers, OffsetsShiftEveryPoint) {
  Figure f;
  f.RectCount = 1;
  Row(f, 1, 0, 0);
  Row(f, 2, 200, 400);
  f.Width = 200;
  f.Height = 400;
  f.CentroidY = 100;
  f.CentroidZ = 200;
  figure::RectangleDimensions d;
  d.y2 = 200;
  d.labelCentre = 100;
  d.widthLabel = "b";
  d.height = {220, 0, 400, 200, true, "h"};
  RecordingCanvas plain, shifted;
  figure::DrawRectangles(f, Target(plain.canvas, 0, 0), d);
  figure::DrawRectangles(f, Target(shifted.canvas, 260, 160), d);
  std::vector<Op> a = Ops(plain.canvas), b = Ops(shifted.canvas);
  ASSERT_EQ(a.size(), b.size());
  for (Op& o : a)
    for (std::size_t k = 0; k < o.v.size() && (o.kind != 'C' || k < 2); ++k) o.v[k] += k % 2 == 0 ? 260 : 160;
  ExpectOps(b, a);
}

// The square 400 x 400 with its height named "h" (the default) or "b" (the solid square).
TEST(OutlineDrawer, SquareFigure400) {
  Figure f;
  f.Width = 400;
  f.Height = 400;
  f.CentroidY = 200;
  f.CentroidZ = 200;
  f.PointCount = 5;  // a closed square: point 5 repeats point 1
  Row(f, 1, 0, 0);
  Row(f, 2, 400, 0);
  Row(f, 3, 400, 400);
  Row(f, 4, 0, 400);
  Row(f, 5, 0, 0);
  f.InnerEnd = 1;  // no inner contour
  for (const char* height : {"", "h", "b"}) {
    SCOPED_TRACE(height);
    RecordingCanvas rc;
    f.Drawing.WidthLabel = "b";
    if (*height) f.Drawing.HeightLabel = height;
    figure::DrawOutline(f, Target(rc.canvas, 0, 0));
    std::vector<Op> want = {L(0, 0, 400, 0), L(400, 0, 400, 400), L(400, 400, 0, 400), L(0, 400, 0, 0)};
    // t = 40: the vertical axis ends at 440; extension lines from -40 to -80, the line at -60.
    Append(want, Axes(200, 200, 440, -40, 40));
    Append(want, Width(0, 400, 400, 40, 200, "b"));
    Append(want, Height(440, 0, 400, 0, 400, 200, 40, *height ? height : "h"));
    ExpectOps(Ops(rc.canvas), want);
  }
}

TEST(OutlineDrawer, WideFigureAndContours) {
  struct Case {
    int16_t points, innerEnd;
    int outlineLines, innerLines;
  } cases[] = {{0, 0, 0, 0}, {1, 51, 0, 0}, {2, 52, 1, 1}, {4, 54, 3, 3}};
  for (const Case& c : cases) {
    Figure f;
    f.Width = 300;
    f.Height = 100;
    f.CentroidY = 150;
    f.CentroidZ = 50;
    for (int k = 1; k <= 4; ++k) Row(f, k, 10 * k, 0);
    for (int k = 51; k <= 54; ++k) Row(f, k, k, 50);
    f.PointCount = c.points;
    f.InnerEnd = c.innerEnd;
    f.Drawing.WidthLabel = "b2";
    RecordingCanvas rc;
    figure::DrawOutline(f, Target(rc.canvas, 0, 0));
    std::vector<Op> ops = Ops(rc.canvas);
    const std::size_t lines = static_cast<std::size_t>(c.outlineLines + c.innerLines);
    ASSERT_EQ(ops.size(), lines + 8 + 4 + 4) << c.points << " " << c.innerEnd;
    if (c.innerLines > 0) ExpectOps({ops[lines - 1]}, {L(c.innerEnd - 1, 50, c.innerEnd, 50)});
    // t = 30: extension lines from -10 to -40 crossed by the line at -15; the horizontal axis
    // ends at -10 with its label at -40.
    std::vector<Op> want = Axes(150, 50, 110, -10, 30);
    Append(want, Width(0, 300, 100, 30, 150, "b2"));
    Append(want, Height(330, 0, 100, 0, 100, 50, 30, "h"));
    ExpectOps(std::vector<Op>(ops.begin() + static_cast<long>(lines), ops.end()), want);
  }
}

TEST(OutlineDrawer, OpenOutlineStaysOpen) {
  Figure f;
  f.PointCount = 3;
  Row(f, 1, 0, 0);
  Row(f, 2, 100, 0);
  Row(f, 3, 100, 100);
  RecordingCanvas rc;
  figure::DrawOutline(f, Target(rc.canvas, 0, 0));
  std::vector<Op> ops = Ops(rc.canvas);
  ExpectOps({ops[0], ops[1]}, {L(0, 0, 100, 0), L(100, 0, 100, 100)});
  EXPECT_EQ(ops[2].kind, 'L');
  EXPECT_NEAR(ops[2].v[0], f.CentroidY, 1e-9);  // the next line is the vertical axis
}

TEST(OutlineDrawer, PointCountPastTheLastRowEndsTheDrawing) {
  Figure f;
  for (int k = 1; k <= figure::kLastRow; ++k) Row(f, k, k, 0);
  f.PointCount = 81;
  RecordingCanvas rc;
  EXPECT_NO_THROW(figure::DrawOutline(f, Target(rc.canvas, 0, 0)));
  std::vector<Op> ops = Ops(rc.canvas);
  ASSERT_EQ(ops.size(), 79u);  // points 1 to 80 joined, nothing more
  ExpectOps({ops.back()}, {L(79, 0, 80, 0)});
}

// A plate 400 x 10 with a stiffener 100 high.
TEST(OutlineAndPlateDrawer, Plate400By10WithStiffener100) {
  Figure f;
  f.Width = 400;
  f.Height = 110;
  f.CentroidY = 200;
  f.CentroidZ = 30;
  f.PointCount = 3;
  Row(f, 1, 195, 10);
  Row(f, 2, 195, 110);
  Row(f, 3, 205, 110);
  Row(f, 4, 0, 0);
  Row(f, 5, 400, 10);
  f.Drawing.WidthLabel = "b1";
  RecordingCanvas rc;
  figure::DrawOutlineAndPlate(f, Target(rc.canvas, 0, 0));
  std::vector<Op> want = {L(195, 10, 195, 110), L(195, 110, 205, 110), B(0, 0, 400, 10)};
  Append(want, Axes(200, 30, 121, -11, 40));
  // The width line at -16.5 with extension lines from -11 to -51, labelled "b1".
  Append(want, Width(0, 400, 110, 40, 200, "b1"));
  // Extension lines at 10 and 110 from 440 to 480, the line at 460, the label on z = 55.
  Append(want, Height(440, 10, 110, 10, 110, 55, 40, "h"));
  ExpectOps(Ops(rc.canvas), want);
}

TEST(OutlineAndPlateDrawer, NoStiffenerStillDrawsPlateAxesAndDimensions) {
  Figure f;
  f.Width = 400;
  f.Height = 110;
  f.PointCount = 1;
  Row(f, 2, 0, 0);
  Row(f, 3, 400, 10);
  f.Drawing.WidthLabel = "b1";
  RecordingCanvas rc;
  figure::DrawOutlineAndPlate(f, Target(rc.canvas, 0, 0));
  std::vector<Op> ops = Ops(rc.canvas);
  ASSERT_EQ(ops.size(), 1u + 8 + 4 + 4);
  ExpectOps({ops[0]}, {B(0, 0, 400, 10)});
}

TEST(ReinforcedOutlineDrawer, BaseProfileDimensionsFollowTheWholeExtent) {
  struct Case {
    double W, cy, tick, heightX;
    int16_t plates;
  } cases[] = {{300, 150, 30, 330, 2}, {400, 200, 40, 440, 4}, {300, 150, 30, 330, 0}};
  for (const Case& c : cases) {
    Figure f;
    f.Width = c.W;
    f.Height = 290;
    f.CentroidY = c.cy;
    f.CentroidZ = 145;
    f.Drawing = {.Drawer = shell::FigureDrawer::ReinforcedOutline, .WidthLabel = "B", .HeightLabel = "H",
                 .CentredWidth = 300, .HeightTo = 290, .HeightLabelAt = 145};  // the base's b and h
    f.PointCount = 2;
    Row(f, 1, 0, 0);
    Row(f, 2, 300, 0);
    for (int k = 1; k <= 4; ++k) {
      Row(f, 2 + 2 * k - 1, k, k);
      Row(f, 2 + 2 * k, 10 * k, 10 * k);
    }
    f.InnerEnd = c.plates;
    RecordingCanvas rc;
    figure::DrawReinforcedOutline(f, Target(rc.canvas, 0, 0));
    std::vector<Op> want = {L(0, 0, 300, 0)};
    for (int k = 1; k <= c.plates; ++k) want.push_back(B(k, k, 10 * k, 10 * k));
    Append(want, Axes(c.cy, 145, 319, -29, c.tick));
    // "B" from cy - 150 to cy + 150 at -43.5, extension lines from -29 down to -29 - t.
    Append(want, Width(c.cy - 150, c.cy + 150, 290, c.tick, c.cy, "B"));
    // "H" at 1.1 W + t/2 (345 or 460) from 0 to 290, its label on 145.
    Append(want, Height(c.heightX, 0, 290, 0, 290, 145, c.tick, "H"));
    ExpectOps(Ops(rc.canvas), want);
  }
}

// Type 38 with d = 100 and a wall of 5.
TEST(CirclesDrawer, Tube100) {
  Figure f;
  f.Width = 100;
  f.Height = 100;
  f.CentroidY = 50;
  f.CentroidZ = 50;
  f.Drawing.HeightLabel = "d";
  RecordingCanvas rc;
  figure::DrawCircles(f, Target(rc.canvas, 0, 0), 100, 90);
  std::vector<Op> want = {C(50, 50, 50), C(50, 50, 45)};
  Append(want, {L(50, 50, 50, 110), L(50, 110, 55, 105), L(50, 110, 45, 105), T("Z", 40, 110),
                L(50, 50, -10, 50), L(-10, 50, -5, 45), L(-10, 50, -5, 55), T("Y", -20, 50)});
  Append(want, {L(110, 0, 120, 0), L(110, 100, 120, 100), L(115, 0, 115, 100),
                T("d", 115 + kW, 50 - 0.5 * kH)});
  ExpectOps(Ops(rc.canvas), want);
}

TEST(CirclesDrawer, SolidBarHasAnInnerCircleOfRadiusZero) {
  Figure f;
  f.Width = 60;
  f.Height = 60;
  f.CentroidY = 30;
  f.CentroidZ = 30;
  f.Drawing.HeightLabel = "d";
  RecordingCanvas rc;
  figure::DrawCircles(f, Target(rc.canvas, 0, 0), 60, 0);
  std::vector<Op> ops = Ops(rc.canvas);
  ExpectOps({ops[0], ops[1]}, {C(30, 30, 30), C(30, 30, 0)});
  for (const Op& o : ops) EXPECT_NE(o.text, "h");
}

}  // namespace
