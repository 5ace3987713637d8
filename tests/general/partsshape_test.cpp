// The union of a section's rectangles: its extent, its painted outline (closed cells and
// pressed faces left out, unpainted faces and fillet arcs), and whether the parts are one
// piece. Hand values for sections that show each rule, and a check over random parts against
// a pixel picture of the same union.
#include "general/partsshape.h"

#include <gtest/gtest.h>

#include <random>

#include "general/partsbas.h"
#include "platform/checked.h"
#include "shell/recalc.h"

namespace {

using partsbas::Face;
using partsbas::Fillet;
using partsbas::Rect;
using partsbas::Shape;

// An I of height h, flange width b, web tw and flanges tf, the web centred on the flanges:
// bottom flange, web, top flange; y from the flanges' left edge, z up from the bottom.
std::vector<Rect> ISection(double h, double b, double tw, double tf) {
  return {{0, 0, b, tf}, {(b - tw) / 2, tf, (b + tw) / 2, h - tf}, {0, h - tf, b, h}};
}

// The cause with which the section's union refuses the parts, empty when it takes them.
std::string Refusal(const std::vector<Rect>& parts) {
  try {
    partsbas::RequireSection(Shape(parts));
    return "";
  } catch (const platform::RuntimeFault& f) {
    return f.cause();
  }
}

TEST(PartsShape, WebWiderThanItsFlangesSetsTheSideFibresAndIsPainted) {
  // h 294.2, b 51.9, tw 82.6, tf 23.9: the web stands 15.35 past each flange edge. Outline:
  // the flanges' ends 4 x 23.9, the web's sides 2 x 246.4, the flanges' outer faces 2 x 51.9
  // and the web's faces beyond the flanges 4 x 15.35: 95.6 + 492.8 + 103.8 + 61.4 = 753.6.
  const Shape s(ISection(294.2, 51.9, 82.6, 23.9));
  const partsbas::Extent e = s.Extent();
  EXPECT_NEAR(e.left, -15.35, 1e-9);
  EXPECT_NEAR(e.right, 67.25, 1e-9);
  EXPECT_NEAR(e.bottom, 0, 1e-9);
  EXPECT_NEAR(e.top, 294.2, 1e-9);
  EXPECT_NEAR(s.Outline(), 753.6, 1e-9);
  EXPECT_TRUE(s.OnePiece());
}

TEST(PartsShape, OutlineCases) {
  struct Case {
    const char* what;
    std::vector<Rect> parts;
    std::vector<Face> unpainted;
    double outline;
  };
  const std::vector<Case> cases{
      // An ordinary I: 4 b + 2 h - 2 tw = 800 + 600 - 20.
      {"I, web inside the flanges", ISection(300, 200, 10, 15), {}, 1380},
      // The walls of a 100 x 60 box: its inside 80 x 40 is a closed cell.
      {"closed box", {{0, 0, 100, 10}, {0, 50, 100, 60}, {0, 10, 10, 50}, {90, 10, 100, 50}}, {}, 320},
      // The same box with a slot 2 wide in its right wall: the inside is painted too, 320 - 2
      // outside, 2 x 80 + 2 x 40 - 2 inside, and the slot's two faces 2 x 10.
      {"open box",
       {{0, 0, 100, 10}, {0, 50, 100, 60}, {0, 10, 10, 50}, {90, 10, 100, 29}, {90, 31, 100, 50}},
       {},
       320 - 2 + 240 - 2 + 20},
      // A part pressed against another: the union's own boundary, 20 + 5 + 10 + 5 + 10 + 10.
      {"pressed faces", {{0, 0, 10, 10}, {10, 0, 20, 5}}, {}, 60},
      // A plate 200 x 10 with a flat bar 10 x 100 on it, the plate's two edge faces unpainted:
      // 2 x 200 - 10 + 2 x 100 + 10.
      {"plate edges unpainted",
       {{0, 0, 200, 10}, {95, 10, 105, 110}},
       {{0, 0, 0, 10}, {200, 0, 200, 10}},
       600},
      // Parts of no size add nothing.
      {"no-size parts", {{0, 0, 10, 10}, {10, 0, 10, 40}, {3, 10, 7, 10}}, {}, 40},
      // A part wholly inside another.
      {"part inside", {{0, 0, 10, 10}, {2, 2, 5, 5}}, {}, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(Shape(c.parts).Outline(c.unpainted), c.outline, 1e-9);
  }
}

TEST(PartsShape, PartsMeetingAtACornerOrApartAreNotOnePiece) {
  EXPECT_FALSE(Shape(std::vector<Rect>{{0, 0, 10, 10}, {10, 10, 20, 20}}).OnePiece());
  EXPECT_FALSE(Shape(std::vector<Rect>{{0, 0, 10, 10}, {10.5, 0, 20, 10}}).OnePiece());
  EXPECT_FALSE(Shape(std::vector<Rect>{}).OnePiece());
  EXPECT_TRUE(Shape(std::vector<Rect>{{0, 0, 10, 10}, {10, 9.9, 20, 20}}).OnePiece());
  // A part of no size does not join two others.
  EXPECT_FALSE(Shape(std::vector<Rect>{{0, 0, 10, 10}, {10, 0, 10, 10}, {10, 10, 20, 20}}).OnePiece());
  EXPECT_EQ(Refusal({{0, 0, 1, 1}, {2, 2, 3, 3}}), velmorabas::kNoSection);
}

TEST(PartsShape, SinglePrecisionEndsMeet) {
  // The web between the flanges is typed in centimetres and summed in single precision: its
  // top tf + (h - 2 tf) misses the top flange's h - tf by a rounding, and still meets it.
  const float h = 29.42f, b = 5.19f, tw = 0.85f, tf = 2.39f;
  const float hw = h - 2 * tf, top = h - tf;
  const std::vector<Rect> parts{{0, 0, b, tf},
                                {(b - tw) / 2, tf, (b + tw) / 2, double(tf) + double(hw)},
                                {0, top, b, double(top) + double(tf)}};
  const Shape s(parts);
  EXPECT_TRUE(s.OnePiece());
  EXPECT_NEAR(s.Outline(), 4.0 * b + 2.0 * h - 2.0 * tw, 1e-5);
}

TEST(PartsShape, EachDirectionRoundsByItsOwnEnds) {
  // A column 10 wide and 1e9 high: the height's rounding (some 480) does not merge the width's
  // ends; two ends 1e-7 apart across merge, so the part of that width adds nothing.
  const Shape tall(std::vector<Rect>{{0, 0, 10, 1e9}});
  EXPECT_TRUE(tall.OnePiece());
  EXPECT_NEAR(tall.Extent().right, 10, 1e-9);
  EXPECT_NEAR(tall.Outline(), 2 * 10 + 2 * 1e9, 1e-3);
  const Shape sliver(std::vector<Rect>{{0, 0, 100, 10}, {100, 10, 100 + 1e-7, 50}});
  EXPECT_NEAR(sliver.Extent().top, 10, 1e-9);
  EXPECT_NEAR(sliver.Outline(), 220, 1e-9);
  // A part 100 wide beside one 1e9 wide merges into its end (the rounding there is some 480),
  // also when it is the last end across.
  const Shape wide(std::vector<Rect>{{0, 0, 1e9, 10}, {1e9, 0, 1e9 + 100, 10}});
  EXPECT_NEAR(wide.Extent().right, 1e9, 1e-3);
  EXPECT_NEAR(wide.Outline(), 2 * 1e9 + 2 * 10, 1e-3);
  // The column keeps its width; the sliver and the part beside the wide one are lost to the
  // rounding, which the union says, and which the section's union refuses.
  EXPECT_FALSE(tall.PartLost());
  EXPECT_TRUE(sliver.PartLost());
  EXPECT_TRUE(wide.PartLost());
}

// A part no wider (or higher) than the rounding of its direction, 4 x 2^-23 x the largest
// coordinate there, cannot be placed: the union cannot tell where it ends nor what it
// touches, and the section is refused with a cause of its own, told before the pieces.
TEST(PartsShape, APartNotLargerThanTheRoundingIsRefused) {
  using velmorabas::kNoSection;
  using velmorabas::kPartTooSmall;
  struct Case {
    const char* what;
    std::vector<Rect> parts;
    const char* cause;
  };
  const std::vector<Case> cases{
      // The L of h 1523, b 1821, tw 65.1, tf 94.2 with a = 2e8: the rounding across is
      // 4 x 2^-23 x 200000065.1 = 95.37, wider than the web; with a = 1e8 it is 47.68, the web
      // keeps its width and stands apart from the flange.
      {"L a 2e8", {{0, 0, 1821, 94.2}, {2e8, 94.2, 2e8 + 65.1, 1523}}, kPartTooSmall},
      {"L a 1e8", {{0, 0, 1821, 94.2}, {1e8, 94.2, 1e8 + 65.1, 1523}}, kNoSection},
      // The X of b 484 100 000, h 377.4, t1 10.8, t2 31.4: the rounding across is
      // 4 x 2^-23 x 484100000 = 230.84, the vertical plates 31.4 wide are lost.
      {"X b 484100000",
       {{0, 183.3, 484100000, 194.1}, {242049984, 194.1, 242049984 + 31.4, 377.4},
        {242049984, 0, 242049984 + 31.4, 183.3}},
       kPartTooSmall},
      // Either side of the rounding at 1e8 + 48 (47.68): a web 48 wide is placed, one 47 wide
      // is not; up as across (a flange 1e-4 thick on a section 300.0001 high, rounding 1.43e-4).
      {"web 48 at 1e8", {{0, 0, 1e8, 10}, {1e8 - 48, 10, 1e8, 20}}, ""},
      {"web 47 at 1e8", {{0, 0, 1e8, 10}, {1e8 - 47, 10, 1e8, 20}}, kPartTooSmall},
      {"flange 1e-4 on 300", {{0, 0, 10, 300}, {-50, 300, 60, 300 + 1e-4}}, kPartTooSmall},
      // A part of no size is none, at any size.
      {"no-size part at 1e9", {{0, 0, 100, 100}, {1e9, 0, 1e9, 50}}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Refusal(c.parts), c.cause);
    EXPECT_EQ(Shape(c.parts).PartLost(), std::string(c.cause) == kPartTooSmall);
  }
}

// A part so large that the rounding of its ends exceeds the other parts' sizes (a flange 1e19
// thick beside a flange 20 thick, as an unsymmetric box of such a flange is handed over): the
// thin part merges to no height and adds nothing to the union; no end is taken for the empty
// ring around the section.
TEST(PartsShape, PartsSmallerThanTheRoundingOfAHugeOneAddNothing) {
  const std::vector<Rect> parts{{-300, 600 - 1e19, 300, 600}, {-300, 0, 300, 20}};
  const Shape s(parts);
  EXPECT_TRUE(s.HasArea());
  EXPECT_TRUE(s.OnePiece());
  EXPECT_NEAR(s.Extent().right, 300, 1e-9);
  EXPECT_NEAR(s.Outline() / (2 * 1e19), 1, 1e-12);
  // The union is not that of the parts: it says so, and the section is refused.
  EXPECT_TRUE(s.PartLost());
  EXPECT_EQ(Refusal(parts), velmorabas::kPartTooSmall);
}

TEST(PartsShape, FilletArcsArePaintedWhereTheyLieOutside) {
  // HEA 300 (h 290, b 300, tw 8.5, tf 14, r 27): 4 b + 2 h - 2 tw + (2 pi - 8) r = 1716.646,
  // the published 1.717 m2/m.
  const double h = 290, b = 300, tw = 8.5, tf = 14, r = 27;
  const double y1 = (b - tw) / 2, y2 = (b + tw) / 2;
  const std::vector<Fillet> fillets{
      {y1, tf, r, -1, 1}, {y2, tf, r, 1, 1}, {y1, h - tf, r, -1, -1}, {y2, h - tf, r, 1, -1}};
  EXPECT_NEAR(Shape(ISection(h, b, tw, tf)).Outline({}, fillets, 3.141593), 1716.646022, 1e-6);
  // Plates 20 thick at the flange tips close both cells: the outline is the 300 x 290 box.
  std::vector<Rect> boxed = ISection(h, b, tw, tf);
  boxed.push_back({0, tf, 20, h - tf});
  boxed.push_back({b - 20, tf, b, h - tf});
  EXPECT_NEAR(Shape(boxed).Outline({}, fillets, 3.141593), 2 * b + 2 * h, 1e-9);
}

// A toe rounded off (convex): where its corner stands free, its two straight pieces of radius
// are painted as the quarter arc. A plate 100 x 20 with its upper right corner rounded by 5:
// 240 - 2 x 5 + pi x 5 / 2 = 237.8539825 (pi 3.141593), with a root fillet of 4 at the foot of
// a web 10 x 30 standing on it at y 40 to 50 as well: 240 + 2 x 30 + (pi / 2 - 2) (4 + 5)
// = 296.1371685. The rounding is not painted where its corner is not on the outer boundary:
// a second plate against the right end (the corner inside), a square given the wrong way (its
// square outside the steel), a corner pressed by a part above it.
TEST(PartsShape, ConvexFilletsArePaintedWhereTheirCornerStandsFree) {
  const double pi = 3.141593;
  const std::vector<Rect> plate{{0, 0, 100, 20}};
  const Fillet toe{100, 20, 5, -1, -1, /*convex=*/true};
  struct Case {
    std::vector<Rect> parts;
    std::vector<Fillet> fillets;
    double outline;
  };
  const Case cases[] = {
      {plate, {toe}, 237.8539825},
      {{{0, 0, 100, 20}, {40, 20, 50, 50}}, {{50, 20, 4, 1, 1}, toe}, 296.1371685},
      {{{0, 0, 100, 20}, {100, 0, 130, 20}}, {toe}, 2 * 130 + 2 * 20},
      {plate, {{100, 20, 5, 1, 1, true}}, 240},
      {{{0, 0, 100, 20}, {90, 20, 100, 40}}, {toe}, 2 * 100 + 2 * 40},
  };
  for (const Case& c : cases) EXPECT_NEAR(Shape(c.parts).Outline({}, c.fillets, pi), c.outline, 1e-7);
}

// A fillet's piece (between its quarter arc and the square's corner) has its centre of gravity
// (10 - 3 pi) r / (3 (4 - pi)) = 0.2234 r from both faces at the corner, into the square: a root fillet
// of 10 at (50, 20) towards +y, +z at (52.234, 22.234); a toe of 5 at (100, 20) rounded
// towards -y, -z at (98.883, 18.883).
TEST(PartsShape, AFilletsPieceHasItsCentreOfGravityIntoItsSquare) {
  const Fillet root{50, 20, 10, 1, 1}, toe{100, 20, 5, -1, -1, /*convex=*/true};
  EXPECT_NEAR((10 - 3 * 3.14159265358979) / (3 * (4 - 3.14159265358979)), 0.2234, 1e-4);
  EXPECT_DOUBLE_EQ(root.CentreY(), 52.234);
  EXPECT_DOUBLE_EQ(root.CentreZ(), 22.234);
  EXPECT_DOUBLE_EQ(toe.CentreY(), 98.883);
  EXPECT_DOUBLE_EQ(toe.CentreZ(), 18.883);
  const Fillet other{0, 0, 2, 1, -1};  // towards +y, -z
  EXPECT_DOUBLE_EQ(other.CentreY(), 0.4468);
  EXPECT_DOUBLE_EQ(other.CentreZ(), -0.4468);
}

// The same union painted as unit pixels: parts with integer ends on [0, n].
struct Pixels {
  static constexpr int n = 9, m = n + 2;  // one empty ring around [0, n]
  std::vector<uint8_t> filled = std::vector<uint8_t>(m * m, 0);
  std::vector<uint8_t> outside = std::vector<uint8_t>(m * m, 0);
  static int At(int i, int j) { return (j + 1) * m + (i + 1); }

  explicit Pixels(const std::vector<Rect>& parts) {
    for (const Rect& r : parts)
      for (int j = int(r.bottom); j < int(r.top); ++j)
        for (int i = int(r.left); i < int(r.right); ++i) filled[At(i, j)] = 1;
    Flood(outside, At(-1, -1), 0);
  }
  // Marks the pixels 4-connected to `from` whose filled value is `kind`.
  void Flood(std::vector<uint8_t>& mark, int from, uint8_t kind) const {
    std::vector<int> todo{from};
    mark[from] = 1;
    while (!todo.empty()) {
      int c = todo.back();
      todo.pop_back();
      for (int d : {-1, 1, -m, m}) {
        int k = c + d;
        if (k < 0 || k >= m * m || (d == 1 && k % m == 0) || (d == -1 && c % m == 0)) continue;
        if (filled[k] == kind && !mark[k]) {
          mark[k] = 1;
          todo.push_back(k);
        }
      }
    }
  }
  // The outline with pixel column i wide wy[i] and row j high wz[j].
  double Outline(const std::vector<double>& wy, const std::vector<double>& wz) const {
    double length = 0;
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i)
        if (filled[At(i, j)])
          length += (outside[At(i - 1, j)] + outside[At(i + 1, j)]) * wz[j] +
                    (outside[At(i, j - 1)] + outside[At(i, j + 1)]) * wy[i];
    return length;
  }
  int Outline() const {
    int edges = 0;
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i)
        if (filled[At(i, j)])
          for (int k : {At(i - 1, j), At(i + 1, j), At(i, j - 1), At(i, j + 1)}) edges += outside[k];
    return edges;
  }
  bool OnePiece() const {
    int first = -1, count = 0;
    for (int k = 0; k < m * m; ++k)
      if (filled[k]) {
        ++count;
        if (first < 0) first = k;
      }
    if (first < 0) return false;
    std::vector<uint8_t> seen(m * m, 0);
    Flood(seen, first, 1);
    return std::count(seen.begin(), seen.end(), uint8_t{1}) == count;
  }
};

TEST(PartsShape, RandomPartsAgreeWithTheirPixelPicture) {
  std::mt19937 rng(20261216);
  std::uniform_int_distribution<int> end(0, Pixels::n), count(1, 7);
  const double scale = 0.37;  // not a power of two: the ends are rounded
  int closedCells = 0, apart = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    std::vector<Rect> parts, scaled;
    for (int k = count(rng); k > 0; --k) {
      int y0 = end(rng), y1 = end(rng), z0 = end(rng), z1 = end(rng);
      if (y0 > y1) std::swap(y0, y1);
      if (z0 > z1) std::swap(z0, z1);
      parts.push_back({double(y0), double(z0), double(y1), double(z1)});
      scaled.push_back({y0 * scale, z0 * scale, y1 * scale, z1 * scale});
    }
    const Pixels pix(parts);
    const Shape s(scaled);
    SCOPED_TRACE(trial);
    ASSERT_NEAR(s.Outline(), pix.Outline() * scale, 1e-9);
    ASSERT_EQ(s.OnePiece(), pix.OnePiece());
    apart += !pix.OnePiece();
    // A closed cell: an empty pixel that is not outside.
    for (int j = 0; j < Pixels::n; ++j)
      for (int i = 0; i < Pixels::n; ++i)
        if (!pix.filled[Pixels::At(i, j)] && !pix.outside[Pixels::At(i, j)]) {
          ++closedCells;
          j = Pixels::n;
          break;
        }
    if (s.HasArea()) {
      double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
      for (const Rect& r : scaled)
        if (r.right > r.left && r.top > r.bottom) {
          left = std::min(left, r.left);
          right = std::max(right, r.right);
          bottom = std::min(bottom, r.bottom);
          top = std::max(top, r.top);
        }
      const partsbas::Extent e = s.Extent();
      ASSERT_NEAR(e.left, left, 1e-9);
      ASSERT_NEAR(e.right, right, 1e-9);
      ASSERT_NEAR(e.bottom, bottom, 1e-9);
      ASSERT_NEAR(e.top, top, 1e-9);
    }
  }
  // The draw holds both kinds of section that the rules tell apart.
  EXPECT_GT(closedCells, 20);
  EXPECT_GT(apart, 100);
}

// One direction of a section at a scale that single precision barely holds: nine pixel
// columns, each either wide (about the extent over nine) or narrow (the extent over `ratio`),
// never two narrow ones side by side, from `offset` on.
struct Scale {
  std::vector<double> ends;    // 10 coordinates
  std::vector<double> widths;  // 9
  std::vector<bool> narrow;    // 9
  Scale(std::mt19937& rng, double offset, double extent, double ratio) {
    std::uniform_real_distribution<double> wide(1, 2);
    std::bernoulli_distribution pick(0.35);
    ends.push_back(offset);
    for (int i = 0; i < Pixels::n; ++i) {
      narrow.push_back(!(i > 0 && narrow.back()) && pick(rng));
      widths.push_back(narrow.back() ? extent / ratio : extent / 13.5 * wide(rng));
      ends.push_back(ends.back() + widths.back());
    }
  }
};

// The rounding of one direction, as the union states it: 4 x 2^-23 x the largest coordinate
// of the parts with an area.
double RoundingOf(const std::vector<Rect>& parts, bool across) {
  double largest = 0;
  for (const Rect& r : parts)
    if (r.right > r.left && r.top > r.bottom)
      largest = std::max({largest, std::fabs(across ? r.left : r.bottom),
                          std::fabs(across ? r.right : r.top)});
  return 4 * std::numeric_limits<float>::epsilon() * largest;
}

// Sections whose parts differ in size by 1e6 to 1e8 or that lie 1e8 to 1e9 from the origin:
// either the union is that of the parts (its pieces those of the pixel picture in which every
// column or row not wider than the rounding is one end, its extent the parts' own within the
// rounding) or a part is not larger than the rounding and the section is refused for it. A
// narrow column or row is never next to another, so whether it is one end depends on its own
// width alone.
TEST(PartsShape, AtTheLimitsOfSinglePrecisionTheUnionAgreesWithThePartsOrIsRefused) {
  std::mt19937 rng(20260449);
  std::uniform_int_distribution<int> end(0, Pixels::n), count(1, 7), which(0, 2);
  // Offset and extent: the extent so that a wide column is far above the rounding there.
  const std::pair<double, double> places[] = {{0, 300}, {1e8, 1e6}, {-1e8, 1e6}, {1e9, 1e7}, {-1e9, 1e7}};
  const double ratios[] = {1e6, 1e7, 1e8};
  std::uniform_int_distribution<int> place(0, std::size(places) - 1);
  int refused = 0, narrowKept = 0, gapsClosed = 0, apart = 0, whole = 0;
  for (int trial = 0; trial < 4000; ++trial) {
    const auto [oy, ey] = places[place(rng)];
    const auto [oz, ez] = places[place(rng)];
    const Scale y(rng, oy, ey, ratios[which(rng)]), z(rng, oz, ez, ratios[which(rng)]);
    std::vector<Rect> pixel, parts;
    for (int k = count(rng); k > 0; --k) {
      int y0 = end(rng), y1 = end(rng), z0 = end(rng), z1 = end(rng);
      if (y0 > y1) std::swap(y0, y1);
      if (z0 > z1) std::swap(z0, z1);
      pixel.push_back({double(y0), double(z0), double(y1), double(z1)});
      parts.push_back({y.ends[y0], z.ends[z0], y.ends[y1], z.ends[z1]});
    }
    SCOPED_TRACE(trial);
    const double tolY = RoundingOf(parts, true), tolZ = RoundingOf(parts, false);
    bool tooSmall = false, hasArea = false;
    for (const Rect& r : parts)
      if (r.right > r.left && r.top > r.bottom) {
        hasArea = true;
        tooSmall = tooSmall || r.right - r.left <= tolY || r.top - r.bottom <= tolZ;
      }
    const Shape s(parts);
    ASSERT_EQ(s.PartLost(), tooSmall);
    if (tooSmall) {
      ASSERT_EQ(Refusal(parts), velmorabas::kPartTooSmall);
      ++refused;
      continue;
    }
    // The picture with the columns and rows not wider than the rounding taken out; a wide
    // one is always kept.
    std::vector<int> mapY{0}, mapZ{0};
    std::vector<double> wy, wz;
    for (int i = 0; i < Pixels::n; ++i) {
      ASSERT_TRUE(y.narrow[i] || y.widths[i] > 100 * tolY);
      ASSERT_TRUE(z.narrow[i] || z.widths[i] > 100 * tolZ);
      const bool keepY = y.ends[i + 1] - y.ends[i] > tolY, keepZ = z.ends[i + 1] - z.ends[i] > tolZ;
      mapY.push_back(mapY.back() + keepY);
      mapZ.push_back(mapZ.back() + keepZ);
      if (keepY) wy.push_back(y.widths[i]);
      if (keepZ) wz.push_back(z.widths[i]);
      narrowKept += (y.narrow[i] && keepY) || (z.narrow[i] && keepZ);
    }
    wy.resize(Pixels::n, 0);
    wz.resize(Pixels::n, 0);
    std::vector<Rect> kept;
    for (const Rect& r : pixel)
      kept.push_back({double(mapY[int(r.left)]), double(mapZ[int(r.bottom)]),
                      double(mapY[int(r.right)]), double(mapZ[int(r.top)])});
    const Pixels as(pixel), merged(kept);
    ASSERT_EQ(s.OnePiece(), merged.OnePiece());
    ASSERT_EQ(Refusal(parts), merged.OnePiece() ? "" : velmorabas::kNoSection);
    gapsClosed += as.OnePiece() != merged.OnePiece();
    apart += !merged.OnePiece();
    whole += merged.OnePiece();
    const double outline = merged.Outline(wy, wz);
    ASSERT_NEAR(s.Outline(), outline, 400 * (tolY + tolZ) + 1e-12 * outline);
    if (!hasArea) continue;
    double left = 1e300, right = -1e300, bottom = 1e300, top = -1e300;
    for (const Rect& r : parts)
      if (r.right > r.left && r.top > r.bottom) {
        left = std::min(left, r.left);
        right = std::max(right, r.right);
        bottom = std::min(bottom, r.bottom);
        top = std::max(top, r.top);
      }
    const partsbas::Extent e = s.Extent();
    ASSERT_NEAR(e.left, left, tolY + 1e-12 * std::fabs(left));
    ASSERT_NEAR(e.right, right, tolY + 1e-12 * std::fabs(right));
    ASSERT_NEAR(e.bottom, bottom, tolZ + 1e-12 * std::fabs(bottom));
    ASSERT_NEAR(e.top, top, tolZ + 1e-12 * std::fabs(top));
  }
  // The draw holds every kind the rule tells apart: refused, narrow parts placed (ratio 1e6
  // near the origin), gaps within the rounding closed, sections apart and whole.
  EXPECT_GT(refused, 300);
  EXPECT_GT(narrowKept, 100);
  EXPECT_GT(gapsClosed, 20);
  EXPECT_GT(apart, 100);
  EXPECT_GT(whole, 100);
}

}  // namespace
