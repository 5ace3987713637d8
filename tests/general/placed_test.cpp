// A placed section gives the store its rows, the union its faces and the figure its
// rectangles from one list of parts: a T of flange 100 x 10 on a web 10 x 90, by hand.
#include "general/placed.h"

#include <gtest/gtest.h>

#include "general_fixture.h"

namespace {

struct Placed : ::testing::Test, GeneralFixture {
  partsbas::PlacedSection T() const {
    partsbas::PlacedSection s;
    s.Add(100, 10, 0, 90).Add(10, 90, 45, 0);  // flange on top, web under its middle
    return s;
  }
};

TEST_F(Placed, StoreTakesThePartsAsStated) {
  p().Parts.Count = 7;  // what an earlier section left
  partsbas::StoreParts(p(), T());
  const shell::Parts& s = p().Parts;
  EXPECT_EQ(s.Count, 2);
  EXPECT_EQ(s.Width[1], 100);
  EXPECT_EQ(s.Height[1], 10);
  EXPECT_EQ(s.Y[1], 0);
  EXPECT_EQ(s.Z[1], 90);
  EXPECT_EQ(s.Width[2], 10);
  EXPECT_EQ(s.Height[2], 90);
  EXPECT_EQ(s.Y[2], 45);
  EXPECT_EQ(s.Z[2], 0);
}

TEST_F(Placed, UnionAndOutlineOfTheParts) {
  const partsbas::PlacedSection s = T();
  const partsbas::Shape shape = s.Union();
  EXPECT_TRUE(shape.OnePiece());
  const partsbas::Extent e = shape.Extent();
  EXPECT_EQ(e.left, 0);
  EXPECT_EQ(e.right, 100);
  EXPECT_EQ(e.bottom, 0);
  EXPECT_EQ(e.top, 100);
  // 2 x 100 + 2 x 10 + 2 x 90: the web's top is pressed against the flange, so the
  // flange's underside counts 100 - 10 = 90 and the web's sides 2 x 90.
  EXPECT_DOUBLE_EQ(s.Outline(shape, 3.141593), 100 + 90 + 2 * 10 + 2 * 90 + 10);
}

TEST_F(Placed, FigureRectanglesDownFromTheTopInTheOrderAsked) {
  shell::Figure& f = p().Figure;
  partsbas::FigureRectangles(f, T(), 100, {2, 1});
  EXPECT_EQ(f.RectCount, 2);
  // Rectangle 1 is the web: left 45, top 100 - 90 = 10 down; right 55, bottom 100 down.
  EXPECT_EQ(f.Outline[1][0], 45);
  EXPECT_EQ(f.Outline[1][1], 10);
  EXPECT_EQ(f.Outline[2][0], 55);
  EXPECT_EQ(f.Outline[2][1], 100);
  // Rectangle 2 the flange: from the top down 10.
  EXPECT_EQ(f.Outline[3][0], 0);
  EXPECT_EQ(f.Outline[3][1], 0);
  EXPECT_EQ(f.Outline[4][0], 100);
  EXPECT_EQ(f.Outline[4][1], 10);
}

// Boxes after an outline's points: from row 22, y from a left face at -50, z down from 100;
// the counts are the caller's.
TEST_F(Placed, FigureBoxesFromARowAndALeftFace) {
  shell::Figure& f = p().Figure;
  f.RectCount = 9;
  EXPECT_EQ(partsbas::FigureBoxes(f, T(), 22, -50, 100, {2}), 1);
  EXPECT_EQ(f.RectCount, 9);
  // The web: 45 + 50 = 95 to 55 + 50 = 105 across, 100 - 90 = 10 to 100 down.
  EXPECT_EQ(f.Outline[22][0], 95);
  EXPECT_EQ(f.Outline[22][1], 10);
  EXPECT_EQ(f.Outline[23][0], 105);
  EXPECT_EQ(f.Outline[23][1], 100);
}

// A placement stated once, evaluated in both precisions: a flange tf = 0.5 on a web of height
// h - tf with h = 2^24. In single precision 2^24 - 0.5 lies halfway between 2^24 - 1 and 2^24
// and rounds to the even 2^24, which the store takes; the figure draws the real 2^24 - 0.5.
TEST_F(Placed, TypedPlacementStoresSingleAndDrawsDouble) {
  const partsbas::PlacedSection s = partsbas::PlaceTyped(
      [](auto h, auto tf) {
        partsbas::PlacedSection placed;
        placed.Add(10, tf, 0, h - tf).Add(1, h - tf, 0, 0);
        return placed;
      },
      16777216.0, 0.5);
  partsbas::StoreParts(p(), s);
  EXPECT_EQ(p().Parts.Z[1], 16777216.0);
  EXPECT_EQ(p().Parts.Height[2], 16777216.0);
  ASSERT_EQ(s.Drawn().size(), 2u);
  EXPECT_EQ(s.Drawn()[0].z, 16777215.5);
  shell::Figure& f = p().Figure;
  partsbas::FigureRectangles(f, s, 16777216.0);
  // The flange from the top down 0.5, the web from 0.5 down to the bottom.
  EXPECT_EQ(f.Outline[1][1], 0);
  EXPECT_EQ(f.Outline[2][1], 0.5);
  EXPECT_EQ(f.Outline[3][1], 0.5);
  EXPECT_EQ(f.Outline[4][1], 16777216.0);
}

}  // namespace
