// The exact region measures of the polygon section (the cut-out checks, the net section's box
// and its boundary toward the outside), against independent computations: the shoelace area of
// a polygon, and over seeded random squares with up to two rectangular cut-outs on a grid of
// whole numbers, the unit cells themselves (the box of the cells left, and the cell edges
// between a cell left and empty ground that an edge-to-edge walk reaches from outside); the
// pieces and the faces left unpainted by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <tuple>
#include <vector>

#include "general/regions.h"

namespace {

using regions::Inside;
using regions::Ring;

Ring RectRing(double y0, double z0, double y1, double z1) { return {{y0, y1, y1, y0}, {z0, z0, z1, z1}}; }

bool Net(Inside in) { return in == 1; }

double Shoelace(const Ring& r) {
  double s = 0;
  for (std::size_t i = 0; i < r.y.size(); ++i) {
    const std::size_t j = (i + 1) % r.y.size();
    s += r.y[i] * r.z[j] - r.y[j] * r.z[i];
  }
  return std::fabs(s) / 2;
}

// Star-shaped polygons (points around a centre at growing angles) in either direction: the
// area is the shoelace one, the box that of the points, the outer boundary the edges' length.
TEST(Regions, SimplePolygonsAgainstTheirEdges) {
  std::mt19937 rng(4601);
  std::uniform_real_distribution<double> radius(5, 50), turn(0.2, 1.2);
  for (int c = 0; c < 200; ++c) {
    Ring r;
    for (double a = 0; a < 6.2; a += turn(rng)) {
      const double d = radius(rng);
      r.y.push_back(100 + d * std::cos(a));
      r.z.push_back(-40 + d * std::sin(a));
    }
    if (r.y.size() < 3) continue;
    if (c % 2) {
      std::reverse(r.y.begin(), r.y.end());
      std::reverse(r.z.begin(), r.z.end());
    }
    double length = 0;
    for (std::size_t i = 0; i < r.y.size(); ++i) {
      const std::size_t j = (i + 1) % r.y.size();
      length += std::hypot(r.y[j] - r.y[i], r.z[j] - r.z[i]);
    }
    const regions::Measures m = regions::Measure({r}, Net, 1e-9);
    EXPECT_NEAR(m.area, Shoelace(r), 1e-9 * Shoelace(r));
    ASSERT_TRUE(m.any);
    EXPECT_DOUBLE_EQ(m.extent.left, *std::min_element(r.y.begin(), r.y.end()));
    EXPECT_DOUBLE_EQ(m.extent.right, *std::max_element(r.y.begin(), r.y.end()));
    EXPECT_DOUBLE_EQ(m.extent.bottom, *std::min_element(r.z.begin(), r.z.end()));
    EXPECT_DOUBLE_EQ(m.extent.top, *std::max_element(r.z.begin(), r.z.end()));
    EXPECT_NEAR(m.outerBoundary, length, 1e-9 * length);
  }
}

// The even-odd rule: a figure of eight (0, 0), (10, 10), (10, 0), (0, 10) is two triangles of
// 25 meeting at (5, 5), with all four edges (4 x 5 sqrt 2 + 2 x 10) on the outside; a square
// outline run round twice through a slit, (0, 0), (10, 0), (10, 10), (5, 10), (5, 6), (7, 6),
// (7, 4), (3, 4), (3, 6), (5, 6), (5, 10), (0, 10), holds a 4 x 2 hole: 100 - 8, the slit
// edges cancel, the hole's edges are not outside: 40.
TEST(Regions, EvenOddOutlines) {
  const Ring eight{{0, 10, 10, 0}, {0, 10, 0, 10}};
  regions::Measures m = regions::Measure({eight}, Net, 1e-9);
  EXPECT_NEAR(m.area, 50, 1e-12);
  EXPECT_NEAR(m.outerBoundary, 20 * std::sqrt(2.0) + 20, 1e-12);
  const Ring slit{{0, 10, 10, 5, 5, 7, 7, 3, 3, 5, 5, 0}, {0, 0, 10, 10, 6, 6, 4, 4, 6, 6, 10, 10}};
  m = regions::Measure({slit}, Net, 1e-9);
  EXPECT_NEAR(m.area, 92, 1e-12);
  EXPECT_NEAR(m.outerBoundary, 40, 1e-12);
}

// Edges a hair apart across them are one, at whatever slope: the parallelogram (0, 0),
// (1000, 10), (1000, 10 + h), (0, h) is 100 h wide in y and h cos(atan 0.01) = 0.99995 h thick
// across; with the rounding 1e-3 it holds no material at h = 5e-4 (though 0.05 wide in y) and
// holds its whole area at h = 2e-3, its two ends too: triangles h high and 100 h long between
// edges that meet at a vertex and part by 100 h in y, h across, at the triangle's other end
// (they were one while the edges were judged at the slab's middle, half as far apart). A wall
// standing upright the same: 5e-4 thick none, 2e-3 its area and box.
TEST(Regions, SliversThinnerThanTheRoundingHoldNoMaterial) {
  for (double h : {5e-4, 2e-3}) {
    SCOPED_TRACE(h);
    const bool any = h > 1e-3;
    for (const Ring& r : {Ring{{0, 1000, 1000, 0}, {0, 10, 10 + h, h}}, RectRing(5, 0, 5 + h, 100)}) {
      const regions::Measures m = regions::Measure({r}, Net, 1e-3);
      EXPECT_EQ(m.any, any);
      EXPECT_NEAR(m.area, any ? Shoelace(r) : 0, 1e-12);
    }
  }
  const regions::Measures wall = regions::Measure({RectRing(5, 0, 5 + 2e-3, 100)}, Net, 1e-3);
  EXPECT_DOUBLE_EQ(wall.extent.left, 5);
  EXPECT_DOUBLE_EQ(wall.extent.right, 5 + 2e-3);
  EXPECT_DOUBLE_EQ(wall.extent.bottom, 0);
  EXPECT_DOUBLE_EQ(wall.extent.top, 100);
}

// The depth of a point in a ring: its distance from the nearest edge, positive inside by the
// even-odd rule. In the square 0..100: (30, 50) 30 deep, (100, 50) on the edge, (100.1, 50)
// 0.1 out, (130, 140) 50 from the corner (100, 100); in the bow tie (0, 0), (100, 100),
// (100, 0), (0, 100), whose lobes stand on its upright edges: (30, 50) in the left lobe
// 20 / sqrt 2 from its slanted edges (30 from the upright one), (50, 60) in the empty wedge
// above the crossing 10 / sqrt 2 out.
TEST(Regions, DepthOfAPoint) {
  const Ring square = RectRing(0, 0, 100, 100);
  const Ring bowTie{{0, 100, 100, 0}, {0, 100, 0, 100}};
  struct Case {
    const Ring* ring;
    double y, z, depth;
  };
  const Case cases[] = {
      {&square, 30, 50, 30},   {&square, 100, 50, 0}, {&square, 100.1, 50, -0.1}, {&square, 130, 140, -50},
      {&bowTie, 30, 50, 20 / std::sqrt(2.0)}, {&bowTie, 50, 60, -10 / std::sqrt(2.0)},
  };
  for (const Case& c : cases) EXPECT_NEAR(regions::Depth(*c.ring, c.y, c.z), c.depth, 1e-12) << c.y << " " << c.z;
}

// Random squares 0..10 with one or two rectangular cut-outs of whole-number corners inside it
// (touching its sides and each other as they fall, every third one across the square): area, box and outer boundary of the square
// less the cut-outs against the unit cells. Cut-outs that overlap are counted by the region's
// rule (inside the outline and no cut-out), as the cells count them.
TEST(Regions, RandomCutOutsAgainstTheCells) {
  constexpr int kSide = 10;
  std::mt19937 rng(46);
  std::uniform_int_distribution<int> at(0, kSide);
  int withHoles = 0, moved = 0;
  for (int c = 0; c < 400; ++c) {
    std::vector<Ring> rings{RectRing(0, 0, kSide, kSide)};
    std::array<std::array<bool, kSide>, kSide> full{};  // [y][z]: a cell of material
    for (auto& col : full) col.fill(true);
    const int cuts = 1 + c % 2;
    for (int k = 0; k < cuts; ++k) {
      int y0 = at(rng), y1 = at(rng), z0 = at(rng), z1 = at(rng);
      if (y0 > y1) std::swap(y0, y1);
      if (z0 > z1) std::swap(z0, z1);
      // Every third case a first cut-out across the whole square, one way or the other.
      if (k == 0 && c % 3 == 0) std::tie(y0, y1) = std::pair{0, kSide};
      if (k == 0 && c % 3 == 1 && c % 2 == 0) std::tie(z0, z1) = std::pair{0, kSide};
      if (y0 == y1 || z0 == z1) continue;
      rings.push_back(RectRing(y0, z0, y1, z1));
      for (int y = y0; y < y1; ++y)
        for (int z = z0; z < z1; ++z) full[static_cast<std::size_t>(y)][static_cast<std::size_t>(z)] = false;
    }
    // The cells: area, box, and the empty cells reached from outside across cell edges.
    int area = 0, minY = kSide, maxY = 0, minZ = kSide, maxZ = 0;
    for (int y = 0; y < kSide; ++y)
      for (int z = 0; z < kSide; ++z)
        if (full[static_cast<std::size_t>(y)][static_cast<std::size_t>(z)]) {
          ++area;
          minY = std::min(minY, y);
          maxY = std::max(maxY, y + 1);
          minZ = std::min(minZ, z);
          maxZ = std::max(maxZ, z + 1);
        }
    auto cell = [&](int y, int z) {  // 1 material, 0 empty, outside the square: -1
      if (y < 0 || z < 0 || y >= kSide || z >= kSide) return -1;
      return full[static_cast<std::size_t>(y)][static_cast<std::size_t>(z)] ? 1 : 0;
    };
    std::array<std::array<bool, kSide>, kSide> open{};
    for (bool grew = true; grew;) {
      grew = false;
      for (int y = 0; y < kSide; ++y)
        for (int z = 0; z < kSide; ++z) {
          if (cell(y, z) != 0 || open[static_cast<std::size_t>(y)][static_cast<std::size_t>(z)]) continue;
          for (auto [dy, dz] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int v = cell(y + dy, z + dz);
            if (v == -1 || (v == 0 && open[static_cast<std::size_t>(y + dy)][static_cast<std::size_t>(z + dz)])) {
              open[static_cast<std::size_t>(y)][static_cast<std::size_t>(z)] = grew = true;
              break;
            }
          }
        }
    }
    int boundary = 0;
    bool hole = false;
    for (int y = 0; y < kSide; ++y)
      for (int z = 0; z < kSide; ++z) {
        if (cell(y, z) == 0 && !open[static_cast<std::size_t>(y)][static_cast<std::size_t>(z)]) hole = true;
        if (cell(y, z) != 1) continue;
        for (auto [dy, dz] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          const int v = cell(y + dy, z + dz);
          if (v == -1 || (v == 0 && open[static_cast<std::size_t>(y + dy)][static_cast<std::size_t>(z + dz)])) ++boundary;
        }
      }
    withHoles += hole;
    SCOPED_TRACE(c);
    const auto net = [](Inside in) { return in == 1; };
    const regions::Measures m = regions::Measure(rings, net, 1e-9);
    EXPECT_NEAR(m.area, area, 1e-9);
    EXPECT_EQ(m.any, area > 0);
    if (area == 0) continue;
    moved += minY > 0 || maxY < kSide || minZ > 0 || maxZ < kSide;
    EXPECT_DOUBLE_EQ(m.extent.left, minY);
    EXPECT_DOUBLE_EQ(m.extent.right, maxY);
    EXPECT_DOUBLE_EQ(m.extent.bottom, minZ);
    EXPECT_DOUBLE_EQ(m.extent.top, maxZ);
    EXPECT_NEAR(m.outerBoundary, boundary, 1e-9);
  }
  // The walk met closed holes and cut-outs that take away a whole side.
  EXPECT_GT(withHoles, 20);
  EXPECT_GT(moved, 20);
}

// A plate 100 x 10 on a trough 100 high (z up from its bottom), the region inside either: the
// trough 80 wide at the plate (y 10 to 90) and 40 at its bottom (30 to 70), its webs 10 wide
// along the plate at every height and its bottom 10 thick, so that its inside is 60 wide at
// the plate (20 to 80) and 24 at z = 10 (38 to 62, the outer faces there at 28 and 72).
// The plate's edges unpainted. Across the whole trough: the plate's top 100 and its underside
// beside the trough 2 x 10, the webs' outer faces 2 sqrt(20² + 100²), the bottom 40 =
// 160 + 40 sqrt 26; the trough's inside is closed. Area 1000 + (80 + 40) 100 / 2 -
// (60 + 24) 90 / 2 = 3220. A plate 70 wide (15 to 85) stands on 5 of each web's top: one piece,
// 70 + 2 x 5 + 40 + 40 sqrt 26. Two pieces each: a plate 60 wide meets the webs' tops at
// their inner corners only, closing the inside but at two points (60 + 2 x 10 + 40 +
// 40 sqrt 26); one 50 wide stands over the inside and leaves it open (the plate 2 x 50, the
// webs' tops 2 x 10, the trough's outer faces 40 + 40 sqrt 26 and its inner ones 24 +
// 2 sqrt(18² + 90²)).
TEST(Regions, TroughWithItsPlateOnePieceAndTheEdgeFacesUnpainted) {
  const Ring trough{{10, 30, 70, 90, 80, 62, 38, 20}, {100, 0, 0, 100, 100, 10, 10, 100}};
  const auto either = [](Inside in) { return in != 0; };
  struct Case {
    double left, right;  // the plate's edges
    int pieces;
    double boundary, area;
  };
  const double webs = 40 * std::sqrt(26.0);
  const Case cases[] = {
      {0, 100, 1, 160 + webs, 3220},
      {15, 85, 1, 70 + 10 + 40 + webs, 2220 + 700},
      {20, 80, 2, 60 + 20 + 40 + webs, 2220 + 600},
      {25, 75, 2, 100 + 20 + 40 + webs + 24 + 2 * std::sqrt(18.0 * 18 + 90 * 90), 2220 + 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    const regions::Face edges[] = {{c.left, 100, c.left, 110}, {c.right, 100, c.right, 110}};
    const regions::Measures m =
        regions::Measure({RectRing(c.left, 100, c.right, 110), trough}, either, 1e-9, edges);
    EXPECT_EQ(m.pieces, c.pieces);
    EXPECT_NEAR(m.area, c.area, 1e-9);
    EXPECT_NEAR(m.outerBoundary, c.boundary, 1e-9);
    EXPECT_DOUBLE_EQ(m.extent.left, std::min(c.left, 10.0));
    EXPECT_DOUBLE_EQ(m.extent.right, std::max(c.right, 90.0));
    EXPECT_DOUBLE_EQ(m.extent.bottom, 0);
    EXPECT_DOUBLE_EQ(m.extent.top, 110);
  }
  // Painted all round, the plate's edges add 2 x 10.
  const regions::Measures painted = regions::Measure({RectRing(0, 100, 100, 110), trough}, either, 1e-9);
  EXPECT_NEAR(painted.outerBoundary, 180 + webs, 1e-9);
}

// An L (0, 0), (60, 0), (60, 10), (10, 10), (10, 80), (0, 80): outline 60 + 10 + 50 + 70 + 10 +
// 80 = 280, one piece. Its bottom face unpainted: 220; its upright outer face: 200; a sloped
// face, the hypotenuse of the triangle (0, 0), (30, 0), (0, 40), 50 long of 120: 70; a face
// off the outline changes nothing. Pieces of the square 0..10 and a second one: side by side
// (one), standing on its corner over a stretch 5e-10 long, no longer than the rounding 1e-9
// (two), meeting at a corner (two), overlapping (one); a region that holds nothing has none,
// nor one whose point is not a number.
TEST(Regions, UnpaintedFacesAndPieces) {
  const Ring ell{{0, 60, 60, 10, 10, 0}, {0, 0, 10, 10, 80, 80}};
  const Ring triangle{{0, 30, 0}, {0, 0, 40}};
  struct Painted {
    const Ring* ring;
    regions::Face face;
    double boundary;
  };
  const Painted painted[] = {
      {&ell, {0, 0, 60, 0}, 220}, {&ell, {0, 0, 0, 80}, 200}, {&ell, {100, 0, 100, 80}, 280},
      {&triangle, {30, 0, 0, 40}, 70},
  };
  for (const Painted& c : painted) {
    const regions::Face faces[] = {c.face};
    const regions::Measures m = regions::Measure({*c.ring}, Net, 1e-9, faces);
    EXPECT_NEAR(m.outerBoundary, c.boundary, 1e-9) << c.face.y0 << " " << c.face.z0;
    EXPECT_EQ(m.pieces, 1);
  }
  const auto either = [](Inside in) { return in != 0; };
  struct Two {
    Ring second;
    int pieces;
  };
  const Two twos[] = {
      {RectRing(10, 0, 20, 10), 1},
      {RectRing(10 - 5e-10, 10, 20, 20), 2},
      {RectRing(10, 10, 20, 20), 2},
      {RectRing(5, 5, 15, 15), 1},
  };
  for (const Two& c : twos)
    EXPECT_EQ(regions::Measure({RectRing(0, 0, 10, 10), c.second}, either, 1e-9).pieces, c.pieces)
        << c.second.y[0] << " " << c.second.z[0];
  EXPECT_EQ(regions::Measure({RectRing(0, 0, 10, 10)}, [](Inside) { return false; }, 1e-9).pieces, 0);
  const regions::Measures none = regions::Measure({RectRing(0, 0, std::nan(""), 10)}, Net, 1e-9);
  EXPECT_EQ(none.pieces, 0);
  EXPECT_FALSE(none.any);
  EXPECT_EQ(none.area, 0);
}

}  // namespace
