// The figure drawn from its record alone: each type's row and compute say how its section is
// drawn to scale and what its dimension lines measure, and the rectangles a figure draws are
// the section's parts, spanning the figure's whole frame.
#include <algorithm>
#include <functional>
#include <vector>

#include "general_fixture.h"
#include "shell/recalc.h"

namespace {

using shell::FigureDrawer;
using shell::FigureShown;
using Set = std::function<void(shell::InputBlocks&)>;

struct Section : GeneralFixture {
  // Recalculates the type on the new document's values changed by `set`.
  void Compute(int code, const Set& set = {}) {
    if (set) set(p().Inputs);
    p().Document.CurrentType = static_cast<int16_t>(code);
    velmorabas::Recalculate(p());
    ASSERT_FALSE(p().Document.RecalcFailed[static_cast<std::size_t>(code)])
        << p().Document.RecalcFailure[static_cast<std::size_t>(code)];
  }
  const shell::FigureDrawing& Drawing() { return p().Figure.Drawing; }
};

TEST(FigureRows, EveryTypeNamesHowItsFigureIsShownAndDrawn) {
  Section s;
  struct Case {
    FigureDrawer drawer;
    FigureShown shown;
    std::vector<int> codes;
  } cases[] = {
      {FigureDrawer::Outline, FigureShown::ByMode,
       {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 21, 22, 24, 42, 81, 82, 83, 84, 85,
        86, 87, 101, 102, 103}},
      {FigureDrawer::Outline, FigureShown::Sketch, {151}},
      {FigureDrawer::OutlineAndPlate, FigureShown::ByMode, {52, 54, 59, 62}},
      {FigureDrawer::ReinforcedOutline, FigureShown::ByMode, {91}},
      {FigureDrawer::Rectangles, FigureShown::ByMode,
       {18, 19, 31, 32, 33, 34, 35, 36, 37, 39, 40, 41, 51, 53, 55, 56, 57, 58, 60, 61, 92, 93}},
      {FigureDrawer::Circles, FigureShown::ByMode, {17, 23, 38}},
      {FigureDrawer::None, FigureShown::BuiltUp, {71, 72, 73}},
  };
  std::size_t rows = 0;
  for (const Case& c : cases)
    for (int code : c.codes) {
      const shell::TypeRow* row = s.p().registry.Find(code);
      ASSERT_NE(row, nullptr) << code;
      EXPECT_EQ(row->figure.Drawer, c.drawer) << "type " << code;
      EXPECT_EQ(row->figureShown, c.shown) << "type " << code;
      ++rows;
    }
  EXPECT_EQ(rows, shell::TypeCodes().size());
}

// The labels and spans each type's figure dimensions, as its row and compute leave them in the
// record after a recalculation.
TEST(FigureRecord, DimensionLinesByTypeAndVariant) {
  struct Case {
    const char* name;
    int code;
    Set set;
    FigureDrawer drawer;
    const char* width;
    const char* height;
    int16_t rect;
    bool centred;    // the width dimension is centred on the vertical axis
    bool fromPlate;  // the height is dimensioned from the plate's underside
    bool partHeight; // the height dimension ends above the figure's bottom
  } cases[] = {
      {"31", 31, {}, FigureDrawer::Rectangles, "b", "h", 1, false, false, false},
      {"32 b1 > b2", 32, {}, FigureDrawer::Rectangles, "b1", "h", 1, false, false, false},
      {"32 b1 < b2", 32, [](shell::InputBlocks& in) { in.p32.b1 = 150; }, FigureDrawer::Rectangles,
       "b2", "h", 3, false, false, false},
      {"32 b1 = b2", 32, [](shell::InputBlocks& in) { in.p32.b1 = 200; }, FigureDrawer::Rectangles,
       "b2", "h", 3, false, false, false},
      {"34", 34, {}, FigureDrawer::Rectangles, "b", "h", 2, false, false, false},
      {"35", 35, {}, FigureDrawer::Rectangles, "b", "h", 1, false, false, false},
      {"35 unsymmetric b1 = b2", 35, [](shell::InputBlocks& in) { in.p35.Unsymmetric = 1; },
       FigureDrawer::Rectangles, "b2", "h", 0, true, false, false},
      {"35 unsymmetric b1 > b2", 35,
       [](shell::InputBlocks& in) { in.p35.Unsymmetric = 1; in.p35.b1Unsym = 700; },
       FigureDrawer::Rectangles, "b1", "h", 0, true, false, false},
      {"36", 36, {}, FigureDrawer::Rectangles, "b", "h", 4, false, false, true},
      {"41", 41, {}, FigureDrawer::Rectangles, "b2", "h", 4, false, false, true},
      {"38", 38, {}, FigureDrawer::Circles, "", "d", 0, false, false, false},
      {"42 b1 < b2", 42, {}, FigureDrawer::Outline, "b2", "h", 0, false, false, false},
      {"42 b1 = b2", 42, [](shell::InputBlocks& in) { in.p42.b1 = 100; }, FigureDrawer::Outline,
       "b1", "h", 0, false, false, false},
      {"42 b1 > b2", 42, [](shell::InputBlocks& in) { in.p42.b1 = 150; }, FigureDrawer::Outline,
       "b1", "h", 0, false, false, false},
      {"53", 53, {}, FigureDrawer::Rectangles, "b1", "h", 1, false, true, false},
      {"57 welded T", 57, {}, FigureDrawer::Rectangles, "b1", "h", 1, false, true, false},
      {"58", 58, {}, FigureDrawer::Rectangles, "b1", "b", 1, false, true, false},
      {"59", 59, {}, FigureDrawer::OutlineAndPlate, "b1", "h", 0, false, false, false},
      {"62", 62, {}, FigureDrawer::OutlineAndPlate, "b1", "h", 0, false, false, false},
      {"92", 92, {}, FigureDrawer::Rectangles, "b", "h", 0, true, false, true},
      {"93", 93, {}, FigureDrawer::Rectangles, "b1", "h", 0, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Section s;
    s.Compute(c.code, c.set);
    const shell::FigureDrawing& d = s.Drawing();
    EXPECT_EQ(d.Drawer, c.drawer);
    EXPECT_EQ(d.WidthLabel, c.width);
    EXPECT_EQ(d.HeightLabel, c.height);
    EXPECT_EQ(d.LabelledRect, c.rect);
    EXPECT_EQ(d.CentredWidth > 0, c.centred);
    EXPECT_EQ(d.HeightFromRect, c.fromPlate ? 1 : 0);
    EXPECT_EQ(d.HeightTo > 0, c.partHeight);
  }
}

// What the computes give the dimensions, by hand: the unsymmetric box's wider flange 700; the
// HSQ profiles' height without the bottom flange, h = 285 of 300, labelled at 150; the welded
// I's flange b = 200 and height h = 300, labelled at 150; the unequal I's b1 = 300 and h = 500.
TEST(FigureRecord, DimensionedSpans) {
  struct Case {
    const char* name;
    int code;
    Set set;
    double centred, to, at;
  } cases[] = {
      {"35 unsymmetric", 35,
       [](shell::InputBlocks& in) { in.p35.Unsymmetric = 1; in.p35.b1Unsym = 700; }, 700, 0, 0},
      {"36", 36, {}, 0, 285, 150},
      {"41", 41, {}, 0, 285, 150},
      {"92", 92, {}, 200, 300, 150},
      {"93", 93, {}, 300, 500, 250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Section s;
    s.Compute(c.code, c.set);
    EXPECT_DOUBLE_EQ(s.Drawing().CentredWidth, c.centred);
    EXPECT_NEAR(s.Drawing().HeightTo, c.to, 1e-5);
    EXPECT_NEAR(s.Drawing().HeightLabelAt, c.at, 1e-5);
  }
}

// ---- The rectangles a figure draws are the section's parts ------------------------------------

struct Box {
  double y1, z1, y2, z2;  // y right, z up
};

// The figure's rectangles in the section's own frame (z up from the figure's bottom).
std::vector<Box> FigureBoxes(const shell::Figure& f) {
  std::vector<Box> boxes;
  for (int k = 1; k <= f.RectCount; ++k) {
    const auto& a = f.Outline[static_cast<std::size_t>(2 * k - 1)];
    const auto& b = f.Outline[static_cast<std::size_t>(2 * k)];
    boxes.push_back({std::min(a[0], b[0]), f.Height - std::max(a[1], b[1]), std::max(a[0], b[0]),
                     f.Height - std::min(a[1], b[1])});
  }
  return boxes;
}

double Tolerance(const shell::Figure& f) { return 1e-9 * std::max(f.Width, f.Height); }

// Every rectangle-drawn type given by its dimensions, on its defaults and the variants that
// move its parts: the figure's rectangles span the figure's whole frame, and they are the
// rectangle-parts store's parts, placed alike (one shift for all; the stiffened plates' store
// holds every part at y = 0, so there only their heights, widths and levels), their areas
// summing to Ax. The closed stiffeners of 58, 60 and 61 are drawn by their outer and inner
// faces (rectangles 2 and 3): there Ax is the plate and the outer rectangle less the inner.
TEST(FigureRecord, TheRectanglesDrawnAreTheSectionsParts) {
  using In = shell::InputBlocks;
  struct Case {
    const char* name;
    int code;
    Set set;
  } cases[] = {
      {"31", 31, {}},
      {"31 web wider than the flanges", 31, [](In& in) { in.p31.tw = 400; }},
      {"32 b1 > b2", 32, {}},
      {"32 b1 < b2", 32, [](In& in) { in.p32.b1 = 150; }},
      {"33", 33, {}},
      {"34", 34, {}},
      {"34 a 0", 34, [](In& in) { in.p34.a = 0; }},
      {"35", 35, {}},
      {"35 unsymmetric", 35, [](In& in) { in.p35.Unsymmetric = 1; }},
      {"35 unsymmetric b1 > b2", 35, [](In& in) { in.p35.Unsymmetric = 1; in.p35.b1Unsym = 700; }},
      {"35 unsymmetric b1 < b2", 35, [](In& in) { in.p35.Unsymmetric = 1; in.p35.b1Unsym = 520; }},
      {"36", 36, {}},
      {"36 a 0, c 0", 36, [](In& in) { in.p36.a = 0; in.p36.c = 0; }},
      {"37", 37, {}},
      {"37 h < b", 37, [](In& in) { in.p37.h = 200; }},
      {"39", 39, {}},
      {"39 a 0", 39, [](In& in) { in.p39.a = 0; }},
      {"40", 40, {}},
      {"41", 41, {}},
      {"41 b2 < b1", 41, [](In& in) { in.p41.b2 = 200; }},
      {"53", 53, {}},
      {"53 a 0", 53, [](In& in) { in.p53.a = 0; }},
      {"55", 55, {}},
      {"55 plate narrower than the stiffener", 55, [](In& in) { in.p55.b1 = 50; }},
      {"57 welded T", 57, {}},
      {"58", 58, {}},
      {"60", 60, {}},
      {"61", 61, {}},
      {"61 h < b", 61, [](In& in) { in.p61.h = 50; }},
      {"92 kind 0", 92, {}},
      {"92 kind 1", 92, [](In& in) { in.p92.Reinf = 1; }},
      {"92 kind 2", 92, [](In& in) { in.p92.Reinf = 2; }},
      {"92 kind 3", 92, [](In& in) { in.p92.Reinf = 3; }},
      {"92 kind 3, a 20", 92, [](In& in) { in.p92.Reinf = 3; in.p92.a3 = 20; }},
      {"93 kind 0", 93, {}},
      {"93 kind 1", 93, [](In& in) { in.p93.Reinf = 1; }},
      {"93 kind 2", 93, [](In& in) { in.p93.Reinf = 2; }},
      {"93 b1 < b2", 93, [](In& in) { in.p93.b1 = 100; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Section s;
    s.Compute(c.code, c.set);
    const shell::Figure& f = s.p().Figure;
    ASSERT_EQ(f.Drawing.Drawer, FigureDrawer::Rectangles);
    const double tol = Tolerance(f);
    const std::vector<Box> drawn = FigureBoxes(f);
    ASSERT_FALSE(drawn.empty());
    Box span = drawn.front();
    for (const Box& b : drawn)
      span = {std::min(span.y1, b.y1), std::min(span.z1, b.z1), std::max(span.y2, b.y2),
              std::max(span.z2, b.z2)};
    EXPECT_NEAR(span.y1, 0, tol);
    EXPECT_NEAR(span.z1, 0, tol);
    EXPECT_NEAR(span.y2, f.Width, tol);
    EXPECT_NEAR(span.z2, f.Height, tol);

    const bool nested = c.code == 58 || c.code == 60 || c.code == 61;
    auto area = [](const Box& b) { return (b.y2 - b.y1) * (b.z2 - b.z1); };
    double sum = 0;
    for (std::size_t k = 0; k < drawn.size(); ++k)
      sum += nested && k == 2 ? -area(drawn[k]) : area(drawn[k]);
    EXPECT_NEAR(sum, s.p().Results.Ax, 1e-9 * s.p().Results.Ax);
    if (nested) continue;

    // The unsymmetric box sums rows of its own, not the store: its area and extent are checked.
    if (c.code == 35 && s.p().Inputs.p35.Unsymmetric != 0) continue;
    const shell::Parts& parts = s.p().Parts;
    ASSERT_EQ(parts.Count, static_cast<int16_t>(drawn.size()));
    const bool placed = c.code < 51 || c.code > 62;  // the stiffened plates' store has y = 0
    std::vector<Box> stored;
    for (int k = 1; k <= parts.Count; ++k)
      stored.push_back({parts.Y[k], parts.Z[k], parts.Y[k] + parts.Width[k], parts.Z[k] + parts.Height[k]});
    double dy = 1e300, dz = 1e300;
    for (const Box& b : stored) {
      dy = std::min(dy, b.y1);
      dz = std::min(dz, b.z1);
    }
    std::vector<bool> used(drawn.size(), false);
    for (const Box& b : stored) {
      bool found = false;
      for (std::size_t k = 0; k < drawn.size() && !found; ++k) {
        const Box& d = drawn[k];
        const bool same = std::fabs(d.z1 - (b.z1 - dz)) <= tol && std::fabs(d.z2 - (b.z2 - dz)) <= tol &&
                          std::fabs((d.y2 - d.y1) - (b.y2 - b.y1)) <= tol &&
                          (!placed || std::fabs(d.y1 - (b.y1 - dy)) <= tol);
        if (same && !used[k]) used[k] = found = true;
      }
      EXPECT_TRUE(found) << "part " << b.y1 << " " << b.z1 << " " << b.y2 << " " << b.z2
                         << " is not drawn";
    }
  }
}

}  // namespace
