// The stiffened plates from their placed sections: the figure's rectangles are the parts as
// they stand (the lying channel's and the tube's as their box and cell), the store's layers at
// y = 0 with the walls merged, and the moduli at the extreme fibres. The new documents' values,
// by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "stiffened/p53bas.h"
#include "stiffened/p58bas.h"
#include "stiffened/p61bas.h"
#include "stiffened/p62bas.h"
#include "stiffened_fixture.h"

namespace {

struct PlacedPlate : StiffenedFixture {
  // The figure's rectangle k: (left, top, right, bottom), z down from the plate's top face.
  std::array<double, 4> Rect(int k) {
    const auto& o = p().Figure.Outline;
    const auto a = static_cast<std::size_t>(2 * k - 1), b = a + 1;
    return {o[a][0], o[a][1], o[b][0], o[b][1]};
  }
};

using Box = std::array<double, 4>;

TEST_F(PlacedPlate, FiguresAreThePartsAsTheyStand) {
  struct Case {
    const char* name;
    void (*compute)(shell::Program&);
    std::vector<Box> rects;
  };
  const Case cases[] = {
      // 53: b1 300, t1 12, h 300, b 100, tw 10, tf 15, a 10: the web from 150 - 5, the flange
      // 10 further left.
      {"53", p53bas::Compute, {{0, 0, 300, 12}, {145, 12, 155, 297}, {135, 297, 235, 312}}},
      // 58: h 200 across from 50, b 100 deep, tw 10, tf 15: the box and the cell inside it.
      {"58", p58bas::Compute, {{0, 0, 300, 12}, {50, 12, 250, 112}, {65, 12, 235, 102}}},
      // 61: h 300, b 100 from 100, t 10.
      {"61", p61bas::Compute, {{0, 0, 300, 12}, {100, 12, 200, 312}, {110, 22, 190, 302}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.compute(p());
    ASSERT_EQ(p().Figure.RectCount, static_cast<int16_t>(c.rects.size()));
    for (std::size_t k = 0; k < c.rects.size(); ++k) EXPECT_EQ(Rect(static_cast<int>(k + 1)), c.rects[k]);
  }
}

TEST_F(PlacedPlate, LyingChannelStoresItsFlangesAsOneLayer) {
  p58bas::Compute(p());
  const shell::Parts& s = p().Parts;
  ASSERT_EQ(s.Count, 3);
  // Plate 300 x 12 at 100; the flanges 2 x 15 wide, 100 - 10 high, from the web's 10; the web.
  const double expected[3][4] = {{300, 12, 0, 100}, {30, 90, 0, 10}, {200, 10, 0, 0}};
  for (std::size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_EQ(s.Width[k + 1], expected[k][0]);
    EXPECT_EQ(s.Height[k + 1], expected[k][1]);
    EXPECT_EQ(s.Y[k + 1], expected[k][2]);
    EXPECT_EQ(s.Z[k + 1], expected[k][3]);
  }
  // Ax = 3600 + 2700 + 2000 = 8300; the first moment about the foot 3600 x 106 + 2700 x 55 +
  // 2000 x 5 = 540100, zc = 65.0722892; Iy = 40449600 + 8167500 + 50000 + (43200 + 1822500 +
  // 16666.667) - 540100² / 8300 = 15403923.29; the fibres 112 - zc above and zc below it.
  EXPECT_NEAR(R().Wey1, 328247.9161, 1e-4);
  EXPECT_NEAR(R().Wey2, 236720.1691, 1e-4);
}

// The trough's figure is the trough it computes: its sloped webs t / cos(theta) wide along the
// plate. The new document's 62: b1 600, t1 12, h 250, b 200, a 50, t 8; the trough 300 wide at
// the plate, centred under it from y = 150; tan(theta) = 50 / 250, so t / cos(theta) =
// 8 x sqrt(1 + 0.04) = 8.15843; at the bottom's inner face (8 above the bottom) the web's
// outer face stands 50 x 242 / 250 = 48.4 in from its end at the plate.
TEST_F(PlacedPlate, TroughIsDrawnWithItsWebsAsComputed) {
  p62bas::Compute(p());
  const auto& o = p().Figure.Outline;
  const double w = 8 * std::sqrt(1.04);
  // Outer edge: the right web's end at the plate (12 down), its foot, the left foot, the left end.
  EXPECT_NEAR(o[1][0], 450, 1e-9);
  EXPECT_NEAR(o[1][1], 12, 1e-9);
  EXPECT_NEAR(o[2][0], 400, 1e-9);
  EXPECT_NEAR(o[2][1], 262, 1e-9);
  EXPECT_NEAR(o[3][0], 200, 1e-9);
  EXPECT_NEAR(o[4][0], 150, 1e-9);
  // Inner edge back: the left web's inner face at the plate, at the bottom's inner face, and
  // the right one's.
  EXPECT_NEAR(o[5][0], 150 + w, 1e-9);
  EXPECT_NEAR(o[5][1], 12, 1e-9);
  EXPECT_NEAR(o[6][0], 150 + 48.4 + w, 1e-9);
  EXPECT_NEAR(o[6][1], 262 - 8, 1e-9);
  EXPECT_NEAR(o[7][0], 450 - 48.4 - w, 1e-9);
  EXPECT_NEAR(o[8][0], 450 - w, 1e-9);
}

}  // namespace
