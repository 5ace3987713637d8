// The polygon figure: the hatching's lines and gaps (the half-open rule at vertices, a cut-out
// splitting lines only while it is on), a line crossing all 16 + 6 + 6 edges at once, and the
// outlines with their circles and red numbers; the same drawers on the printed page, with the
// hatching last there.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "builtup/p73bas.h"
#include "builtup_fixture.h"
#include "figure/builtupframe.h"
#include "platform/canvas.h"

namespace {

constexpr uint32_t kGreen = platform::RGB(0, 255, 0);
constexpr uint32_t kRed = platform::RGB(255, 0, 0);

struct PolygonFigure : ::testing::Test, BuiltUpFixture {
  shell::p73Input& in() { return p().Inputs.p73; }
  void Outer(const std::vector<std::pair<double, double>>& pts) {
    in().PointCount = static_cast<int16_t>(pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i) {
      in().Y1[i + 1] = pts[i].first;
      in().Z1[i + 1] = pts[i].second;
    }
  }
  // The hatch segments drawn, each as (model y, lower z, upper z), through a mapping of the
  // model box onto a 100 x 75 picture.
  struct Segment {
    double y, lo, hi;
  };
  // A 100 x 75 picture of 1500 x 1125 twips with the program's text measures.
  std::unique_ptr<platform::Canvas> Picture() {
    auto c = std::make_unique<platform::Canvas>(1500, 1125);
    c->SetMetrics(&p().platform.metrics());
    figure::ApplyBuiltUpScale(*c, figure::kScreenBuiltUpFrame);
    return c;
  }
  figure::BuiltUpMapping Mapping() {
    return figure::MapBuiltUp(p().Figure, figure::kScreenBuiltUpFrame, 1500, 1125);
  }
  std::vector<Segment> Hatch() {
    auto pic = Picture();
    platform::Canvas& c = *pic;
    const figure::BuiltUpMapping m = Mapping();
    p73bas::DrawHatching(p(), c, m);
    std::vector<Segment> out;
    for (const platform::DrawOp& op : c.list().ops) {
      if (op.kind != platform::DrawOp::Line || op.colour != kGreen) continue;
      const double y = m.ModelY(c.UserX(op.pts[0].x));
      const double z1 = m.ModelZ(c.UserY(op.pts[0].y)), z2 = m.ModelZ(c.UserY(op.pts[1].y));
      out.push_back({y, std::min(z1, z2), std::max(z1, z2)});
    }
    EXPECT_EQ(c.foreColour, 0u);
    return out;
  }
};

TEST_F(PolygonFigure, RectangleGetsNineteenFullLines) {
  Outer({{0, 0}, {400, 0}, {400, 300}, {0, 300}});
  Recalc(73);
  const auto lines = Hatch();
  ASSERT_EQ(lines.size(), 19u);  // the twentieth, at y = 400, meets only edges ending there
  for (std::size_t k = 0; k < lines.size(); ++k) {
    EXPECT_NEAR(lines[k].y, 20.0 * (k + 1), 1e-3);
    EXPECT_NEAR(lines[k].lo, 0, 1e-3);
    EXPECT_NEAR(lines[k].hi, 300, 1e-3);
  }
}

TEST_F(PolygonFigure, TriangleApexIsCountedOnce) {
  Recalc(73);  // (0, 400), (400, 400), (300, 0)
  const auto lines = Hatch();
  ASSERT_EQ(lines.size(), 19u);
  const Segment& apex = lines[14];  // y = 300
  EXPECT_NEAR(apex.y, 300, 1e-3);
  EXPECT_NEAR(apex.lo, 0, 1e-3);
  EXPECT_NEAR(apex.hi, 400, 1e-3);
  EXPECT_NEAR(lines[0].lo, 400 - 20 * 4.0 / 3, 1e-3);  // the left edge z = 400 - 4 y / 3
}

TEST_F(PolygonFigure, CutOutSplitsLinesOnlyWhileOn) {
  Outer({{0, 0}, {400, 0}, {400, 300}, {0, 300}});
  in().CutOut1Count = 4;
  const double hole[4][2] = {{100, 100}, {300, 100}, {300, 200}, {100, 200}};
  for (int i = 0; i < 4; ++i) {
    in().CutOut1Y[static_cast<std::size_t>(i + 1)] = hole[i][0];
    in().CutOut1Z[static_cast<std::size_t>(i + 1)] = hole[i][1];
  }
  in().CutOut1On = 1;
  Recalc(73);
  auto lines = Hatch();
  // Lines at y = 100 to 280 are split (y = 100 enters the hole, y = 300 leaves it): 10 lines
  // in two pieces, 9 whole.
  EXPECT_EQ(lines.size(), 29u);
  const auto at = [&](double y) {
    std::vector<Segment> s;
    for (const Segment& g : lines)
      if (std::fabs(g.y - y) < 1e-3) s.push_back(g);
    return s;
  };
  ASSERT_EQ(at(200).size(), 2u);
  EXPECT_NEAR(at(200)[0].lo, 200, 1e-3);
  EXPECT_NEAR(at(200)[1].hi, 100, 1e-3);
  EXPECT_EQ(at(300).size(), 1u);
  in().CutOut1On = 0;
  Recalc(73);
  lines = Hatch();
  EXPECT_EQ(lines.size(), 19u);
}

// A zigzag outline of 16 points and two zigzag cut-outs of 6: the line at y = 200 crosses every
// one of the 28 edges, and all its crossings are kept in order.
TEST_F(PolygonFigure, EveryCrossingOfOneLineIsKept) {
  std::vector<std::pair<double, double>> outer;
  for (int i = 0; i < 16; ++i) outer.push_back({i % 2 ? 390.0 : 10.0, 30.0 * i});
  Outer(outer);
  for (int k = 1; k <= 2; ++k) {
    auto& ys = k == 1 ? in().CutOut1Y : in().CutOut2Y;
    auto& zs = k == 1 ? in().CutOut1Z : in().CutOut2Z;
    for (int i = 1; i <= 6; ++i) {
      ys[static_cast<std::size_t>(i)] = i % 2 ? 150 : 250;
      zs[static_cast<std::size_t>(i)] = (k == 1 ? 17 : 217) + 13.0 * i;
    }
    (k == 1 ? in().CutOut1Count : in().CutOut2Count) = 6;
    (k == 1 ? in().CutOut1On : in().CutOut2On) = 1;
  }
  Recalc(73);  // the extents are written whatever the section's results
  std::array<float, p73bas::kHatchCrossings + 1> list{};
  const int count = p73bas::HatchCrossings(p(), 200, list);
  EXPECT_EQ(count, 28);
  for (int j = 1; j < count; ++j) EXPECT_GE(list[static_cast<std::size_t>(j)], list[static_cast<std::size_t>(j + 1)]);
}

TEST_F(PolygonFigure, OutlinesWithCirclesAndRedNumbers) {
  in().CutOut2On = 1;  // its default triangle
  Recalc(73);
  auto pic = Picture();
  platform::Canvas& c = *pic;
  figure::BuiltUpLabels labels;
  p73bas::DrawPolygons(p(), c, Mapping(), labels);
  int lines = 0, circles = 0;
  std::vector<std::string> numbers;
  for (const platform::DrawOp& op : c.list().ops) {
    if (op.kind == platform::DrawOp::Line) ++lines;
    if (op.kind == platform::DrawOp::Circle) ++circles;
    if (op.kind == platform::DrawOp::Text) {
      EXPECT_EQ(op.colour, kRed);
      numbers.push_back(op.text);
    }
  }
  EXPECT_EQ(lines, 6);  // both triangles closed; cut-out 1 is off
  EXPECT_EQ(circles, 6);
  EXPECT_EQ(numbers, (std::vector<std::string>{" 1", " 2", " 3", " 1", " 2", " 3"}));
  EXPECT_EQ(c.drawWidth, 1);
  EXPECT_EQ(c.foreColour, 0u);
}

// On paper the hatching comes last, over the outlines; on screen first, under them.
TEST_F(PolygonFigure, PaperDrawsTheHatchingLast) {
  const figure::BuiltUpFigure f = p73bas::Figure();
  EXPECT_TRUE(f.placeBox);
  ASSERT_EQ(f.steps.size(), 4u);
  ASSERT_EQ(f.paperSteps.size(), 4u);
  Recalc(73);
  auto first = [&](const std::vector<figure::BuiltUpStep>& steps) {
    auto pic = Picture();
    figure::BuiltUpLabels labels;
    steps.front()(p(), *pic, Mapping(), labels);
    for (const platform::DrawOp& op : pic->list().ops)
      if (op.kind == platform::DrawOp::Line) return op.colour;
    return 0xFFFFFFFFu;
  };
  EXPECT_EQ(first(f.steps), kGreen);
  EXPECT_NE(first(f.paperSteps), kGreen);
  auto pic = Picture();
  figure::BuiltUpLabels labels;
  f.paperSteps.back()(p(), *pic, Mapping(), labels);
  EXPECT_EQ(pic->list().ops.front().colour, kGreen);
}

}  // namespace
