// What a placed section derives beside the store's rows as placed: the layers of a section
// summed about its horizontal axis alone (every part at y = 0, walls side by side merged), the
// union of some of its parts, and one rectangle's figure corners. A plate 300 x 12 on a lying
// channel (flanges 15 x 90 at the ends of a web 200 x 10), and a bulb under a web, by hand.
#include <gtest/gtest.h>

#include "general/placed.h"
#include "general_fixture.h"

namespace {

struct PlacedLayers : ::testing::Test, GeneralFixture {
  // The plate from y = 0 with its underside at 100, the flanges at y 50 and 235, the web at the
  // foot from 50 to 250.
  static partsbas::PlacedSection Channel() {
    partsbas::PlacedSection s;
    s.Add(300, 12, 0, 100).Add(15, 90, 50, 10).Add(15, 90, 235, 10).Add(200, 10, 50, 0);
    s.unpainted = {{0, 100, 0, 112}};
    return s;
  }
};

TEST_F(PlacedLayers, StackedMergesTheGroupsAtNoY) {
  const partsbas::PlacedSection layers = Channel().Stacked({{1}, {2, 3}, {4}});
  EXPECT_TRUE(layers.unpainted.empty());
  ASSERT_EQ(layers.parts.size(), 3u);
  // The plate; both flanges as one layer 2 x 15 wide; the web.
  const partsbas::Part& plate = layers.parts[0];
  const partsbas::Part& flanges = layers.parts[1];
  const partsbas::Part& web = layers.parts[2];
  EXPECT_EQ(plate.width, 300);
  EXPECT_EQ(plate.z, 100);
  EXPECT_EQ(flanges.width, 30);
  EXPECT_EQ(flanges.height, 90);
  EXPECT_EQ(flanges.y, 0);
  EXPECT_EQ(flanges.z, 10);
  EXPECT_EQ(web.width, 200);
  EXPECT_EQ(web.y, 0);
  EXPECT_EQ(web.z, 0);
}

TEST_F(PlacedLayers, StackedInTheGroupsOrderOrEveryPartInItsOwn) {
  const partsbas::PlacedSection reversed = Channel().Stacked({{4}, {3}, {2}, {1}});
  ASSERT_EQ(reversed.parts.size(), 4u);
  EXPECT_EQ(reversed.parts[0].width, 200);
  EXPECT_EQ(reversed.parts[3].z, 100);
  const partsbas::PlacedSection each = Channel().Stacked();
  ASSERT_EQ(each.parts.size(), 4u);
  for (const partsbas::Part& l : each.parts) EXPECT_EQ(l.y, 0);
  EXPECT_EQ(each.parts[2].width, 15);
  EXPECT_EQ(each.parts[2].z, 10);
}

TEST_F(PlacedLayers, UnionOfSomePartsLeavesTheOthersOut) {
  // A web 10 x 50 from y 45 under a plate 100 x 10, and a bulb 30 x 8 under the web.
  partsbas::PlacedSection s;
  s.Add(100, 10, 0, 50).Add(10, 50, 45, 0).Add(30, 8, 35, -8);
  const partsbas::Extent all = s.Union().Extent(), some = s.UnionOf({1, 2}).Extent();
  EXPECT_EQ(all.bottom, -8);
  EXPECT_EQ(some.bottom, 0);
  EXPECT_EQ(some.top, 60);
  // Plate and web alone: the plate 2 x 100 + 2 x 10 less the web's top 10, the web 2 x 50 + 10.
  EXPECT_DOUBLE_EQ(s.UnionOf({1, 2}).Outline(), 200 + 20 - 10 + 100 + 10);
}

TEST_F(PlacedLayers, FigureBoxDownFromTheTop) {
  shell::Figure& f = p().Figure;
  partsbas::FigureBox(f, 5, {65, 10, 235, 100}, 112);  // the channel's cell
  EXPECT_EQ(f.Outline[5][0], 65);
  EXPECT_EQ(f.Outline[5][1], 12);
  EXPECT_EQ(f.Outline[6][0], 235);
  EXPECT_EQ(f.Outline[6][1], 102);
}

}  // namespace
