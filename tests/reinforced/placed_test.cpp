// Each reinforced kind places its section once: the figure's rectangles are the section's
// parts (as the part table holds them, y from the leftmost face, z down from the top), the
// rolled type's boxes its reinforcement's parts, and the welded I's T, hanging plates and
// lipped plates are those of the I with unequal flanges when its flanges are equal.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "reinforced_fixture.h"

namespace placedreinforced {

struct PlacedReinforced : ::testing::Test, ReinforcedFixture {};

using FigureBox = std::array<double, 4>;  // left, top, right, bottom as the figure holds them

// The figure's boxes from row `first`, each normalised to (left, top, right, bottom).
std::vector<FigureBox> BoxesOf(const shell::Figure& f, int first, int count) {
  std::vector<FigureBox> out;
  for (int k = 0; k < count; ++k) {
    const auto& a = f.Outline[static_cast<std::size_t>(first + 2 * k)];
    const auto& b = f.Outline[static_cast<std::size_t>(first + 2 * k + 1)];
    out.push_back({std::min(a[0], b[0]), std::min(a[1], b[1]), std::max(a[0], b[0]), std::max(a[1], b[1])});
  }
  return out;
}

// The store's parts mapped into the figure: y from the leftmost face, z down from the top.
std::vector<FigureBox> StoreBoxes(const shell::Parts& s) {
  double left = 1e300, top = -1e300;
  for (int i = 1; i <= s.Count; ++i) {
    left = std::min(left, s.Y[i]);
    top = std::max(top, s.Z[i] + s.Height[i]);
  }
  std::vector<FigureBox> out;
  for (int i = 1; i <= s.Count; ++i)
    out.push_back({s.Y[i] - left, top - (s.Z[i] + s.Height[i]), s.Y[i] + s.Width[i] - left, top - s.Z[i]});
  return out;
}

void ExpectSameBoxes(std::vector<FigureBox> drawn, std::vector<FigureBox> parts) {
  std::sort(drawn.begin(), drawn.end());
  std::sort(parts.begin(), parts.end());
  ASSERT_EQ(drawn.size(), parts.size());
  for (std::size_t i = 0; i < drawn.size(); ++i)
    for (std::size_t c = 0; c < 4; ++c) EXPECT_NEAR(drawn[i][c], parts[i][c], 1e-9) << i << " " << c;
}

struct Variant {
  const char* what;
  int code;
  std::function<void(shell::InputBlocks&)> set;
};

TEST_F(PlacedReinforced, TheWeldedFiguresRectanglesAreTheSectionsParts) {
  const Variant variants[] = {
      {"92 kind 0", 92, [](shell::InputBlocks& b) { b.p92.Reinf = 0; }},
      {"92 kind 0, the T wider than the flanges", 92, [](shell::InputBlocks& b) { b.p92.Reinf = 0; b.p92.br0 = 400; }},
      {"92 kind 1", 92, [](shell::InputBlocks& b) { b.p92.Reinf = 1; }},
      {"92 kind 2", 92, [](shell::InputBlocks& b) { b.p92.Reinf = 2; }},
      {"92 kind 3", 92, [](shell::InputBlocks& b) { b.p92.Reinf = 3; }},
      {"93 kind 0", 93, [](shell::InputBlocks& b) { b.p93.Reinf = 0; }},
      {"93 kind 1, plates past a narrower bottom flange", 93,
       [](shell::InputBlocks& b) { b.p93.Reinf = 1; b.p93.b2 = 100; b.p93.hr1 = 600; b.p93.tr1 = 20; }},
      {"93 kind 2", 93, [](shell::InputBlocks& b) { b.p93.Reinf = 2; }},
  };
  for (const Variant& v : variants) {
    SCOPED_TRACE(v.what);
    ReinforcedFixture fresh;
    v.set(fresh.p().Inputs);
    fresh.Recalc(v.code);
    ASSERT_FALSE(fresh.Failed(v.code));
    const shell::Figure& f = fresh.p().Figure;
    ExpectSameBoxes(BoxesOf(f, 1, f.RectCount), StoreBoxes(fresh.p().Parts));
  }
}

// The example row (h 300, b 300, tf 15, tw 10) with the T of the new document (hr 100, br 200,
// tfr 10, twr 10): the base is the widest part, its left tip at 0; the T's web 145 to 155
// across and 300 to 390 down, its flange 50 to 250 across and 390 to 400 down, after the base
// outline's 21 points. Plates 10 x 50 from the tips: 0 to 10 and 290 to 300 across, 15 to 65
// down.
TEST_F(PlacedReinforced, TheRolledFiguresBoxesAreTheReinforcement) {
  ExampleRow();
  Recalc(91);
  ASSERT_FALSE(Failed(91));
  const shell::Figure& f = p().Figure;
  EXPECT_EQ(f.PointCount, 21);
  ASSERT_EQ(f.InnerEnd, 2);
  ExpectSameBoxes(BoxesOf(f, 22, 2), {{145, 300, 155, 390}, {50, 390, 250, 400}});
  p().Inputs.p91.Reinf = 1;
  Recalc(91);
  ASSERT_FALSE(Failed(91));
  ASSERT_EQ(f.InnerEnd, 2);
  ExpectSameBoxes(BoxesOf(f, 22, 2), {{0, 15, 10, 65}, {290, 15, 300, 65}});
}

// The welded I and the I with unequal flanges given equal flanges: the same parts, figure and
// results, the plastic modulus about z summed in each type's own order.
TEST_F(PlacedReinforced, TheWeldedIsTheUnequalFlangedIWithEqualFlanges) {
  for (int16_t kind : {0, 1, 2}) {
    SCOPED_TRACE(kind);
    ReinforcedFixture a, b;
    shell::p92Input& i = a.p().Inputs.p92;
    i.h = 333.3f; i.b = 177.7f; i.tw = 7.7f; i.tf = 13.3f; i.Reinf = kind;
    i.hr0 = 88.8f; i.br0 = 233.3f; i.twr0 = 9.9f; i.tfr0 = 11.1f;
    i.hr1 = 400; i.tr1 = 9.9f;  // past the bottom flange
    i.hr2 = 88.8f; i.br2 = 33.3f; i.tr2 = 9.9f;
    shell::p93Input& j = b.p().Inputs.p93;
    j.h = i.h; j.b1 = j.b2 = i.b; j.tw = i.tw; j.tf1 = j.tf2 = i.tf; j.Reinf = kind;
    j.hr0 = i.hr0; j.br0 = i.br0; j.twr0 = i.twr0; j.tfr0 = i.tfr0;
    j.hr1 = i.hr1; j.tr1 = i.tr1;
    j.hr2 = i.hr2; j.br2 = i.br2; j.tr2 = i.tr2;
    a.Recalc(92);
    b.Recalc(93);
    ASSERT_EQ(a.Failed(92), b.Failed(93));
    if (a.Failed(92)) continue;
    const shell::Results &r = a.r(), &s = b.r();
    for (auto field : {&shell::Results::Ax, &shell::Results::Ay, &shell::Results::Az, &shell::Results::ezel,
                       &shell::Results::Iy, &shell::Results::Iz, &shell::Results::Wey1, &shell::Results::Wey2,
                       &shell::Results::Wez1, &shell::Results::Wpy, &shell::Results::ezpl,
                       &shell::Results::Ix, &shell::Results::PerimeterArea})
      EXPECT_EQ(r.*field, s.*field);
    EXPECT_NEAR(r.Wpz, s.Wpz, 1e-12 * r.Wpz);
    const shell::Figure &f = a.p().Figure, &g = b.p().Figure;
    ASSERT_EQ(f.RectCount, g.RectCount);
    for (int row = 1; row <= 2 * f.RectCount; ++row) {
      EXPECT_EQ(f.Outline[static_cast<std::size_t>(row)][0], g.Outline[static_cast<std::size_t>(row)][0]);
      EXPECT_EQ(f.Outline[static_cast<std::size_t>(row)][1], g.Outline[static_cast<std::size_t>(row)][1]);
    }
  }
}

}  // namespace placedreinforced
