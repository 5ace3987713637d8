// The figure drawn from its record alone: each type's row and compute say how its section is
// drawn to scale and what its dimension lines measure, and the rectangles a figure draws are
// the section's parts, spanning the figure's whole frame.
#include <algorithm>
#include <functional>
#include <iterator>
#include <set>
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
  // The type's compute alone on a size-table row put into its table by hand, with the figure's
  // drawing its row gives, as the recalculation runs it before its show steps (which would
  // select the row in a size list that a data folder fills, and there is none here).
  void ComputeRow(int code) {
    const shell::TypeRow* row = p().registry.Find(code);
    ASSERT_NE(row, nullptr);
    p().Figure.Drawing = row->figure;
    row->compute(p());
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

// A float holds 24 significant bits: a value rounded to single precision lies within 2^-24 of
// itself, relatively (the unit roundoff).
constexpr double kSingleRounding = 1.0 / (1 << 24);
// The store takes a type's typed values and places its parts in single precision, as the
// engine rounds them (h - tf, (b - tw) / 2, t1 + h - tf: each operation rounded to
// the nearest float), while the figure draws the same placement in double precision, and the
// figure's frame (Width, Height) is held in single precision. A coordinate of the store is at
// most four such roundings of values no larger than the section's extent, the frame one
// more, and reading a drawn corner back across the frame (Height - z) a sixth: within
// 6 x 2^-24 of the extent of each other (the cases below stay within 0.75 x 2^-24).
// 8 x 2^-24 of the extent (4.8e-7 of it, 0.29 um on a section 600 mm deep) leaves room for
// two roundings more; a part misplaced by a thousandth of a millimetre on that section is
// 3.5 times that.
double Tolerance(const shell::Figure& f) {
  return 8 * kSingleRounding * std::max(f.Width, f.Height);
}

// Every rectangle-drawn type, on its defaults, on dimensions in decimals (which no float
// holds exactly: the store's single-precision placement and the figure's double-precision one
// differ in their last bits) and the variants that move its parts; the types that take their
// section from a size table on rows of their own: the figure's rectangles span the figure's
// whole frame, and they are the rectangle-parts store's parts, placed alike (one shift for
// all; the stiffened plates' store holds every part at y = 0, so there only their heights,
// widths and levels), their areas summing to Ax, each within the single-precision rounding
// above (an area within that rounding of each side: tol (w + h) + tol^2). The closed
// stiffeners of 58, 60 and 61 are drawn by their outer and inner faces (rectangles 2 and 3):
// there Ax is the plate and the outer rectangle less the inner.
TEST(FigureRecord, TheRectanglesDrawnAreTheSectionsParts) {
  using P = shell::Program;
  auto i18 = [](float h, float b, float tw, float tf) {
    return [=](P& p) { p.Tables.I[0] = {0, h, b, tw, tf, 0}; p.Inputs.p18.SizeIndex = 0; };
  };
  auto t19 = [](float h, float b, float tw, float tf) {
    return [=](P& p) {
      p.Tables.T[0] = {0, h, b, tw, tf};
      p.Tables.TLastRow = 0;
      p.Inputs.p19.SizeIndex = 0;
    };
  };
  auto fb51 = [](float h, float t, float b1, float t1) {
    return [=](P& p) { p.Tables.PlateFB[7] = {0, h, t}; p.Inputs.p51 = {"", "", 7, b1, t1}; };
  };
  auto t56 = [](float h, float b, float tw, float tf, float b1, float t1) {
    return [=](P& p) {
      p.Tables.PlateT[0] = {0, h, b, tw, tf};
      p.Tables.PlateTLastRow = 0;
      p.Inputs.p56 = {"", "", 0, b1, t1};
    };
  };
  struct Case {
    const char* name;
    int code;
    std::function<void(P&)> set;
  } cases[] = {
      {"18", 18, i18(600, 300, 12, 15)},
      {"18 decimals", 18, i18(300.7f, 150.3f, 7.1f, 10.3f)},
      {"18 web wider than the flanges", 18, i18(200, 20, 60, 10)},
      {"19", 19, t19(100, 100, 10, 10)},
      {"19 decimals", 19, t19(120.5f, 64.3f, 4.4f, 6.3f)},
      {"19 web wider than the flange", 19, t19(100, 20, 40, 10)},
      {"31", 31, {}},
      {"31 decimals", 31, [](P& p) { p.Inputs.p31.h = 300.7f; p.Inputs.p31.tf = 10.3f; }},
      {"31 web wider than the flanges", 31, [](P& p) { p.Inputs.p31.tw = 400; }},
      {"32 b1 > b2", 32, {}},
      {"32 b1 < b2", 32, [](P& p) { p.Inputs.p32.b1 = 150; }},
      {"32 decimals", 32,
       [](P& p) { p.Inputs.p32 = {"", "", 500.3f, 250.7f, 180.2f, 8.3f, 12.7f, 9.1f}; }},
      {"33", 33, {}},
      {"33 decimals", 33, [](P& p) { p.Inputs.p33 = {"", "", 300.7f, 150.3f, 7.1f, 10.3f}; }},
      {"34", 34, {}},
      {"34 a 0", 34, [](P& p) { p.Inputs.p34.a = 0; }},
      {"34 decimals", 34, [](P& p) { p.Inputs.p34.h = 260.3f; p.Inputs.p34.tf = 12.7f; }},
      {"35", 35, {}},
      {"35 decimals", 35,
       [](P& p) {
         shell::p35Input& b = p.Inputs.p35;
         b.h = 400.3f; b.b = 300.7f; b.a = 10.1f; b.tw = 12.3f; b.tf = 15.7f;
       }},
      {"35 unsymmetric", 35, [](P& p) { p.Inputs.p35.Unsymmetric = 1; }},
      {"35 unsymmetric b1 > b2", 35,
       [](P& p) { p.Inputs.p35.Unsymmetric = 1; p.Inputs.p35.b1Unsym = 700; }},
      {"35 unsymmetric b1 < b2", 35,
       [](P& p) { p.Inputs.p35.Unsymmetric = 1; p.Inputs.p35.b1Unsym = 520; }},
      {"35 unsymmetric decimals", 35,
       [](P& p) {
         shell::p35Input& b = p.Inputs.p35;
         b.Unsymmetric = 1;
         b.hUnsym = 600.3f; b.b1Unsym = 600.7f; b.b2Unsym = 590.1f; b.aUnsym = 490.3f;
         b.twUnsym = 10.1f; b.tf1Unsym = 20.3f; b.tf2Unsym = 19.7f;
       }},
      {"36", 36, {}},
      {"36 a 0, c 0", 36, [](P& p) { p.Inputs.p36.a = 0; p.Inputs.p36.c = 0; }},
      {"36 decimals", 36,
       [](P& p) { p.Inputs.p36 = {"", "", 285.3f, 540.7f, 120.1f, 5.3f, 6.1f, 25.3f, 15.7f}; }},
      {"37", 37, {}},
      {"37 h < b", 37, [](P& p) { p.Inputs.p37.h = 200; }},
      {"37 decimals", 37, [](P& p) { p.Inputs.p37 = {"", "", 400.3f, 300.7f, 12.1f, 15.3f}; }},
      {"39", 39, {}},
      {"39 a 0", 39, [](P& p) { p.Inputs.p39.a = 0; }},
      {"39 decimals", 39,
       [](P& p) { p.Inputs.p39 = {"", "", 600.3f, 300.7f, 10.3f, 12.1f, 15.3f}; }},
      {"40", 40, {}},
      {"40 decimals", 40, [](P& p) { p.Inputs.p40 = {"", "", 300.7f, 250.3f, 12.1f, 15.3f}; }},
      {"41", 41, {}},
      {"41 b2 < b1", 41, [](P& p) { p.Inputs.p41.b2 = 200; }},
      {"41 decimals", 41,
       [](P& p) {
         p.Inputs.p41 = {"", "", 285.3f, 300.7f, 430.1f, 10.3f, 5.3f, 6.1f, 25.3f, 15.7f};
       }},
      {"51", 51, fb51(100, 10, 300, 12)},
      {"51 decimals", 51, fb51(120.3f, 10.7f, 300.7f, 12.3f)},
      {"51 plate narrower than the bar", 51, fb51(65, 40, 0.7f, 20.8f)},
      {"53", 53, {}},
      {"53 a 0", 53, [](P& p) { p.Inputs.p53.a = 0; }},
      {"53 decimals", 53,
       [](P& p) { p.Inputs.p53 = {"", "", 300.7f, 12.3f, 300.7f, 100.3f, 10.1f, 15.3f, 10.1f}; }},
      {"55", 55, {}},
      {"55 plate narrower than the stiffener", 55, [](P& p) { p.Inputs.p55.b1 = 50; }},
      {"55 decimals", 55,
       [](P& p) { p.Inputs.p55 = {"", "", 300.7f, 12.3f, 300.7f, 100.3f, 10.1f, 15.3f}; }},
      {"56", 56, t56(100, 100, 10, 10, 300, 12)},
      {"56 decimals", 56, t56(120.5f, 64.3f, 4.4f, 6.3f, 300.7f, 12.3f)},
      {"56 flange wider than the plate", 56, t56(100, 100, 10, 10, 50.3f, 6.1f)},
      {"57 welded T", 57, {}},
      {"57 welded T decimals", 57,
       [](P& p) {
         shell::p57Input& b = p.Inputs.p57;
         b.b1 = 300.7f; b.t1 = 12.3f; b.h = 600.3f; b.b = 250.7f; b.tw = 10.1f; b.tf = 20.3f;
       }},
      {"58", 58, {}},
      {"58 decimals", 58,
       [](P& p) { p.Inputs.p58 = {"", "", 300.7f, 12.3f, 200.3f, 100.7f, 10.1f, 15.3f}; }},
      {"60", 60, {}},
      {"60 decimals", 60, [](P& p) { p.Inputs.p60 = {"", "", 300.7f, 12.3f, 100.3f, 10.1f}; }},
      {"61", 61, {}},
      {"61 h < b", 61, [](P& p) { p.Inputs.p61.h = 50; }},
      {"61 decimals", 61,
       [](P& p) { p.Inputs.p61 = {"", "", 300.7f, 12.3f, 300.3f, 100.7f, 10.1f}; }},
      {"92 kind 0", 92, {}},
      {"92 kind 1", 92, [](P& p) { p.Inputs.p92.Reinf = 1; }},
      {"92 kind 2", 92, [](P& p) { p.Inputs.p92.Reinf = 2; }},
      {"92 kind 3", 92, [](P& p) { p.Inputs.p92.Reinf = 3; }},
      {"92 kind 3, a 20", 92, [](P& p) { p.Inputs.p92.Reinf = 3; p.Inputs.p92.a3 = 20; }},
      {"93 kind 0", 93, {}},
      {"93 kind 1", 93, [](P& p) { p.Inputs.p93.Reinf = 1; }},
      {"93 kind 2", 93, [](P& p) { p.Inputs.p93.Reinf = 2; }},
      {"93 b1 < b2", 93, [](P& p) { p.Inputs.p93.b1 = 100; }},
  };
  // 92 and 93 in decimals, every kind: the I's dimensions and the plates'.
  std::vector<Case> all(std::begin(cases), std::end(cases));
  for (int16_t kind = 0; kind <= 3; ++kind)
    all.push_back({"92 decimals", 92, [kind](P& p) {
                     shell::p92Input& b = p.Inputs.p92;
                     b.h = 300.7f; b.b = 200.3f; b.tw = 10.1f; b.tf = 15.3f; b.Reinf = kind;
                     b.hr0 = 100.3f; b.br0 = 200.3f; b.twr0 = 10.1f; b.tfr0 = 10.3f;
                     b.hr1 = 50.3f; b.tr1 = 10.1f; b.hr2 = 50.3f; b.br2 = 25.3f; b.tr2 = 5.1f;
                     b.a3 = 10.3f; b.tr3 = 10.1f;
                   }});
  for (int16_t kind = 0; kind <= 2; ++kind)
    all.push_back({"93 decimals", 93, [kind](P& p) {
                     shell::p93Input& b = p.Inputs.p93;
                     b.h = 500.3f; b.b1 = 300.7f; b.b2 = 200.3f; b.tw = 10.1f; b.tf1 = 25.3f;
                     b.tf2 = 15.7f; b.Reinf = kind;
                     b.hr0 = 100.3f; b.br0 = 200.3f; b.twr0 = 10.1f; b.tfr0 = 10.3f;
                     b.hr1 = 50.3f; b.tr1 = 10.1f; b.hr2 = 100.3f; b.br2 = 50.3f; b.tr2 = 10.1f;
                   }});

  // Every rectangle-drawn type is among the cases.
  std::set<int> codes;
  for (const Case& c : all) codes.insert(c.code);
  {
    Section s;
    for (int code : shell::TypeCodes())
      if (s.p().registry.Find(code)->figure.Drawer == FigureDrawer::Rectangles)
        EXPECT_TRUE(codes.count(code)) << "type " << code << " has no case";
  }

  for (const Case& c : all) {
    SCOPED_TRACE(c.name);
    Section s;
    if (c.set) c.set(s.p());
    if (c.code == 18 || c.code == 19 || c.code == 51 || c.code == 56)
      s.ComputeRow(c.code);
    else
      s.Compute(c.code);
    if (::testing::Test::HasFatalFailure()) continue;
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
    double sum = 0, areaTol = 0;
    for (std::size_t k = 0; k < drawn.size(); ++k) {
      const Box& b = drawn[k];
      sum += nested && k == 2 ? -area(b) : area(b);
      areaTol += tol * ((b.y2 - b.y1) + (b.z2 - b.z1)) + tol * tol;
    }
    EXPECT_NEAR(sum, s.p().Results.Ax, areaTol);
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
