// The labels of the built-up figures, on the window's figure box and on the printed page: every
// text of the figure stands inside the box (on paper inside the figure's frame, which ends at
// the header's right rule), no two texts overlap, and on paper every line of the figure stays
// inside the frame too. Sections that crowd the labels: a centroid near the top, principal
// axes at a small angle and at a right angle, the default sections of all three types, a
// section at negative coordinates with wide tick labels, characteristic points beside the
// centroid and at the corners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builtup_fixture.h"
#include "platform/canvas.h"
#include "report/print.h"

namespace {

// A text's rectangle in twips, y down.
struct Box {
  std::string text;
  double left, top, right, bottom;
};

struct FigureLabels : ::testing::Test, BuiltUpFixture {
  FigureLabels() {
    fake.printerDevice.pageWidthTwips = 11906;
    fake.printerDevice.pageHeightTwips = 16838;
  }
  Box BoxOf(const platform::DrawOp& op) {
    const platform::TextMetrics& m = p().platform.metrics();
    const double x = op.pts[0].x, y = op.pts[0].y;
    return {op.text, x, y, x + m.Width(op.font, op.text) * 20, y + m.Height(op.font) * 20};
  }
  void ExpectApart(const std::vector<Box>& texts) {
    constexpr double kTouch = 0.5;  // twips: texts that only touch are apart
    for (std::size_t i = 0; i < texts.size(); ++i)
      for (std::size_t j = i + 1; j < texts.size(); ++j) {
        const Box &a = texts[i], &b = texts[j];
        const bool overlap = a.left < b.right - kTouch && b.left < a.right - kTouch &&
                             a.top < b.bottom - kTouch && b.top < a.bottom - kTouch;
        EXPECT_FALSE(overlap) << "\"" << a.text << "\" and \"" << b.text << "\"";
      }
  }
  void ExpectInside(const Box& b, double left, double top, double right, double bottom) {
    EXPECT_GE(b.left, left) << "\"" << b.text << "\" left";
    EXPECT_LE(b.right, right) << "\"" << b.text << "\" right";
    EXPECT_GE(b.top, top) << "\"" << b.text << "\" top";
    EXPECT_LE(b.bottom, bottom) << "\"" << b.text << "\" bottom";
  }
  // The figure box of the type's window after its recalculation.
  void Screen(int code) {
    SCOPED_TRACE("screen");
    Recalc(code);
    ASSERT_FALSE(Failed(code));
    platform::Control& box = p().forms["p" + std::to_string(code)]["pic2"];
    const platform::DisplayList& list = box.canvas().list();
    std::vector<Box> texts;
    for (const platform::DrawOp& op : list.ops)
      if (op.kind == platform::DrawOp::Text) texts.push_back(BoxOf(op));
    ASSERT_FALSE(texts.empty());
    for (const Box& b : texts) ExpectInside(b, 0, 0, list.widthTwips, list.heightTwips);
    ExpectApart(texts);
  }
  // The printed page: what follows the figure's frame (the last large unfilled box) stays in it.
  void Paper(int code) {
    SCOPED_TRACE("paper");
    Recalc(code);
    fake.printerAnswers.push_back(platform::PrinterDialogResult{false, 1});
    const std::size_t before = fake.printerDevice.pages.size();
    p().registry.hooks().printDocument(p());
    ASSERT_EQ(fake.printerDevice.pages.size(), before + 1);
    const platform::DisplayList& page = fake.printerDevice.pages.back();
    std::size_t frame = page.ops.size();
    for (std::size_t i = 0; i < page.ops.size(); ++i) {
      const platform::DrawOp& op = page.ops[i];
      if (op.kind == platform::DrawOp::Box && !op.filled && op.pts.size() >= 2 &&
          std::fabs(op.pts[1].x - op.pts[0].x) > 2000)
        frame = i;
    }
    ASSERT_LT(frame, page.ops.size());
    const platform::DrawOp& f = page.ops[frame];
    const double l = std::min(f.pts[0].x, f.pts[1].x), r = std::max(f.pts[0].x, f.pts[1].x);
    const double t = std::min(f.pts[0].y, f.pts[1].y), b = std::max(f.pts[0].y, f.pts[1].y);
    // The header's right rule: 0.95 of the page width.
    EXPECT_LE(r, 0.95 * 11906 + 1);
    std::vector<Box> texts;
    for (std::size_t i = frame + 1; i < page.ops.size(); ++i) {
      const platform::DrawOp& op = page.ops[i];
      if (op.kind == platform::DrawOp::Text) texts.push_back(BoxOf(op));
      if (op.kind == platform::DrawOp::Line)
        for (const platform::Pt& q : op.pts) ExpectInside({"a line", q.x, q.y, q.x, q.y}, l, t, r, b);
    }
    ASSERT_FALSE(texts.empty());
    for (const Box& x : texts) ExpectInside(x, l, t, r, b);
    ExpectApart(texts);
  }
  void Both(int code) {
    Screen(code);
    Paper(code);
  }
  void Points(int code, std::vector<std::pair<double, double>> pts) {
    builtup::Points cp = code == 71 ? builtup::RectanglePoints(p()) : builtup::StripPoints(p());
    cp.count = static_cast<int16_t>(pts.size());
    for (std::size_t j = 0; j < pts.size(); ++j) {
      cp.y[j + 1] = static_cast<float>(pts[j].first);
      cp.z[j + 1] = pts[j].second;
    }
  }
  void Outline(std::vector<std::pair<double, double>> pts) {
    shell::p73Input& in = p().Inputs.p73;
    in.PointCount = static_cast<int16_t>(pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i) {
      in.Y1[i + 1] = pts[i].first;
      in.Z1[i + 1] = pts[i].second;
    }
  }
};

TEST_F(FigureLabels, DefaultSectionsOfAllThreeTypes) {
  for (int code : {71, 72, 73}) {
    SCOPED_TRACE(code);
    Both(code);
  }
}

// A T with its flange on top: the centroid 74 below the top of 400 (z = 325.6), the web 5 off
// the middle for a principal angle of a few degrees, and points at the centroid and at the top
// corners.
TEST_F(FigureLabels, CentroidNearTheTopWithASmallAngle) {
  Rectangles({{400, 20, 0, 380}, {10, 380, 200, 0}});
  Points(71, {{204, 325}, {0, 400}, {400, 400}});
  Both(71);
  EXPECT_NE(p().Results.alfa, 0);
  EXPECT_LT(std::fabs(p().Results.alfa), 5);
}

// A flat plate of strips: axis 1 along z (alfa 90) over the z-CoG arrow.
TEST_F(FigureLabels, AxisOneAlongZ) {
  Strips({{0, 0, 400, 0, 40}});
  Both(72);
  EXPECT_EQ(p().Results.alfa, 90);
  Outline({{0, 0}, {200, 0}, {200, 100}, {0, 100}});
  Both(73);
  EXPECT_EQ(p().Results.alfa, 90);
}

// The default I section at (-10000, -10000): tick labels of eight characters.
TEST_F(FigureLabels, NegativeCoordinatesWithWideTicks) {
  Rectangles({{400, 20, -10000, -10000}, {400, 20, -10000, -9620}, {10, 360, -9805, -9980}});
  Points(71, {{-9800, -9800}});
  Both(71);
}

}  // namespace
