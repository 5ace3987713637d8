// The rectangle-parts engine: the part table, the totals row, the centroid and second moments,
// the thin-rectangle torsion sum, the test for parts that overlap, and the plastic-axis scan.
#include "general/partsbas.h"

#include <gtest/gtest.h>

#include "general_fixture.h"
#include "platform/checked.h"
#include "shell/recalc.h"

namespace {

struct Engine : ::testing::Test, GeneralFixture {
  void Run(std::initializer_list<std::array<double, 4>> parts) {
    p().Parts.Count = static_cast<int16_t>(parts.size());
    int16_t i = 1;
    for (const auto& r : parts) partsbas::SetRectangle(p(), i++, r[0], r[1], r[2], r[3]);
    partsbas::FillRows(p());
    partsbas::SumColumns(p());
    partsbas::CentroidAndMoments(p());
  }
};

TEST_F(Engine, OneRectangle) {
  // b 30, h 20 at (0, 0): Ax 600, centroid (15, 10), Iy = 30 x 20^3 / 12 = 20000,
  // Iz = 20 x 30^3 / 12 = 45000, Ix = 20^3 x 30 / 3 = 80000.
  Run({{30, 20, 0, 0}});
  const shell::Results& r = p().Results;
  EXPECT_DOUBLE_EQ(r.Ax, 600);
  EXPECT_DOUBLE_EQ(r.eyel, 15);
  EXPECT_DOUBLE_EQ(r.ezel, 10);
  EXPECT_REL(r.Iy, 20000, 1e-12);
  EXPECT_REL(r.Iz, 45000, 1e-12);
  EXPECT_REL(r.Ix, 80000, 1e-12);
}

TEST_F(Engine, SquarePartTorsionAndTotalsRow) {
  // A square of side 4 contributes 4^4 / 3 = 85.333; columns 2 and 3 of the totals row are 0
  // whatever they held before.
  p().Parts.Table[2][2] = 99;
  p().Parts.Table[2][3] = 99;
  Run({{4, 4, 7, 9}});
  EXPECT_REL(p().Results.Ix, 256.0 / 3, 1e-12);
  EXPECT_EQ(p().Parts.Table[2][2], 0);
  EXPECT_EQ(p().Parts.Table[2][3], 0);
  EXPECT_DOUBLE_EQ(partsbas::Total(p(), 1), 16);
  EXPECT_DOUBLE_EQ(partsbas::Total(p(), 10), 16 * 9 * 11);  // A yc zc = 16 x 9 x 11
}

TEST_F(Engine, RepeatedRunGivesTheSame) {
  Run({{300, 15, 0, 585}, {12, 570, 144, 15}, {300, 15, 0, 0}});
  shell::Parts first = p().Parts;
  shell::Results r1 = p().Results;
  Run({{300, 15, 0, 585}, {12, 570, 144, 15}, {300, 15, 0, 0}});
  EXPECT_EQ(p().Parts, first);
  EXPECT_EQ(p().Results, r1);
  // The symmetric I: centroid at half width and half height.
  EXPECT_DOUBLE_EQ(r1.eyel, 150);
  EXPECT_DOUBLE_EQ(r1.ezel, 300);
}

TEST_F(Engine, ZeroAreaIsARunTimeFailure) {
  p().Parts.Count = 1;
  partsbas::SetRectangle(p(), 1, 0, 10, 0, 0);
  partsbas::FillRows(p());
  partsbas::SumColumns(p());
  EXPECT_THROW(partsbas::CentroidAndMoments(p()), platform::RuntimeFault);
}

TEST_F(Engine, PartIndexOutsideTheStoreFails) {
  EXPECT_THROW(partsbas::SetRectangle(p(), 12, 1, 1, 0, 0), platform::RuntimeFault);
  EXPECT_THROW(partsbas::SetRectangle(p(), 0, 1, 1, 0, 0), platform::RuntimeFault);
  p().Parts.Count = 12;
  EXPECT_THROW(partsbas::FillRows(p()), platform::RuntimeFault);
}

// Parts that share an area fail as no section; parts that touch along an edge or at a
// corner, a part of no width inside another, and a touch that single precision misses by a
// unit in the last place are apart. Each case: a 10 x 10 square at (0, 0) and a second part.
TEST_F(Engine, OverlappingPartsAreNoSection) {
  struct Case {
    const char* what;
    std::array<double, 4> second;  // width, height, y, z
    bool apart;
  } cases[] = {
      {"beside it", {5, 10, 10, 0}, true},
      {"on top of it", {10, 5, 0, 10}, true},
      {"at its corner", {5, 5, 10, 10}, true},
      {"of no width inside it", {0, 10, 5, 0}, true},
      {"beside it, a unit in the last place into it", {5, 10, 10 - 1.0 / (1 << 20), 0}, true},
      {"overlapping it by 0.01 across", {5, 10, 9.99, 0}, false},
      {"overlapping it by 0.01 up", {10, 5, 0, 9.99}, false},
      {"inside it", {2, 2, 4, 4}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p().Parts.Count = 2;
    partsbas::SetRectangle(p(), 1, 10, 10, 0, 0);
    partsbas::SetRectangle(p(), 2, c.second[0], c.second[1], c.second[2], c.second[3]);
    if (c.apart) {
      EXPECT_NO_THROW(partsbas::RequireApart(p()));
    } else {
      try {
        partsbas::RequireApart(p());
        ADD_FAILURE() << "overlapping parts taken as a section";
      } catch (const platform::RuntimeFault& f) {
        EXPECT_EQ(f.cause(), velmorabas::kNoSection);
      }
    }
  }
}

// The search: first trial 2.1 f, steps of 0.1 f added to a running value; an axis below the
// first trial is the exact equal-area height.
TEST(PlasticAxis, BelowTheFirstTrialAtTheEqualAreaHeight) {
  // A plate 100 wide and 1 high: its half area lies at 0.5 (the first trial 2.1 is not it).
  partsbas::Layer plate{100, 1, 0, 0.5};
  EXPECT_DOUBLE_EQ(partsbas::PlasticAxis({&plate, 1}, 100, 1.0f), 0.5);
  // A flange 50 x 1.6 under a web 2 x 10: area 80 + 20 = 100, half 50 = 50 z: z = 1 (cm: a
  // flange 5 x 0.16 under a web 0.2 x 1 halves at 0.1).
  partsbas::Layer tee[] = {{50, 1.6, 0, 0.8}, {2, 10, 1.6, 6.6}};
  EXPECT_DOUBLE_EQ(partsbas::PlasticAxis(tee, 100, 1.0f), 1.0);
  partsbas::Layer teeCm[] = {{5, 0.16, 0, 0.08}, {0.2, 1, 0.16, 0.66}};
  EXPECT_NEAR(partsbas::PlasticAxis(teeCm, 1.0, 0.1f), 0.1, 1e-12);
  // A flange 40 x 1.5 under a web 10 x 2: area 60 + 20, half 40 lies in the flange (which
  // alone holds 60): 40 z = 40, z = 1.
  partsbas::Layer thick[] = {{40, 1.5, 0, 0.75}, {10, 2, 1.5, 2.5}};
  EXPECT_DOUBLE_EQ(partsbas::PlasticAxis(thick, 80, 1.0f), 1.0);
  // Half the area lies above the bottom part but below 2.1: flange 10 x 1, web 20 x 1 from 1
  // to 2, top 1 x 5 from 2 to 7; area 10 + 20 + 5 = 35, half 17.5 = 10 + 20 (z - 1): z = 1.375.
  partsbas::Layer stack[] = {{10, 1, 0, 0.5}, {20, 1, 1, 1.5}, {1, 5, 2, 4.5}};
  EXPECT_DOUBLE_EQ(partsbas::PlasticAxis(stack, 35, 1.0f), 1.375);
}

TEST(PlasticAxis, GridAboveTheFirstTrialUnchanged) {
  // Half the area just above 2.1 keeps the grid: a bar 1 wide and 4.3 high halves at 2.15,
  // the first grid height reaching it is 2.2.
  partsbas::Layer bar{1, 4.3, 0, 2.15};
  EXPECT_NEAR(partsbas::PlasticAxis({&bar, 1}, 4.3, 1.0f), 2.2, 1e-9);
}

TEST(EqualAreaAxis, PiecewiseLinearArea) {
  // Parts 4 x 1 at 0..1 and 1 x 8 at 1..9: area 12, half 6 = 4 + (z - 1): z = 3.
  partsbas::Layer parts[] = {{4, 1, 0, 0.5}, {1, 8, 1, 5}};
  EXPECT_DOUBLE_EQ(partsbas::EqualAreaAxis(parts, 12, 0, 9), 3.0);
  // Not reached inside the range: its upper end; reached at once: its lower end.
  EXPECT_DOUBLE_EQ(partsbas::EqualAreaAxis(parts, 12, 0, 2), 2.0);
  EXPECT_DOUBLE_EQ(partsbas::EqualAreaAxis(parts, 12, 5, 9), 5.0);
}

TEST(EqualAreaAxis, BetweenTheLowestAndHighestEdges) {
  // Layers (width, height, bottom): 10 wide from 0 to 2, 1 wide from 2 to 12. Area 30, half
  // 15: 10 t = 15 gives t = 1.5.
  const partsbas::Layer parts[] = {{10, 2, 0, 1}, {1, 10, 2, 7}};
  EXPECT_DOUBLE_EQ(partsbas::EqualAreaAxis(parts, 30, 0, 12), 1.5);
  // A gap between the parts: half reached exactly at the top of the first.
  const partsbas::Layer gap[] = {{1, 5, 0, 2.5}, {1, 5, 10, 12.5}};
  EXPECT_DOUBLE_EQ(partsbas::EqualAreaAxis(gap, 10, 0, 15), 5);
}

// Where stacked layers end: layers 5 to 8 and 3 to 4 (given downwards, height -1 from 4) span 3
// to 8; from the height 0 a search starts at, 0 to 8; above it, from 0 to -2 (a layer hanging
// below the start), -2 to 0; no layers: nothing, or the start alone.
TEST(LayersExtent, TheOutermostFacesOfTheLayers) {
  const partsbas::Layer layers[] = {{1, 3, 5, 6.5}, {2, -1, 4, 3.5}};
  EXPECT_EQ(partsbas::LayersExtent(layers), (partsbas::Extent{0, 0, 3, 8}));
  EXPECT_EQ(partsbas::LayersExtent(layers, {}), (partsbas::Extent{0, 0, 0, 8}));
  const partsbas::Layer below[] = {{1, 2, -2, -1}};
  EXPECT_EQ(partsbas::LayersExtent(below, {}), (partsbas::Extent{0, 0, -2, 0}));
  EXPECT_EQ(partsbas::LayersExtent({}), (partsbas::Extent{}));
  EXPECT_EQ(partsbas::LayersExtent({}, {0, 0, 1, 2}), (partsbas::Extent{0, 0, 1, 2}));
}

// The grid counted from a bottom other than 0 (a built-up section's box bottom): the same
// trials bottom + 2 + k 0.1, the same exact height below bottom + 2.1.
TEST(PlasticAxis, CountedFromTheBottom) {
  // The flange 10 x 2 under a web 1 x 10, 30 below 0: half the area (15) at 1.5 above the
  // bottom, -28.5.
  const partsbas::Layer low[] = {{10, 2, -30, -29}, {1, 10, -28, -23}};
  EXPECT_DOUBLE_EQ(partsbas::PlasticAxis(low, 30, 1.0f, -30), -28.5);
  // Above the first trial the stepped grid of 0.1 stays: for a 10 x 10 square the running
  // sum of the steps lands just below 5, short of half the area, so the search stops one step
  // later at 5.1 above the bottom, wherever the bottom lies (as the default I section's 200.1).
  const partsbas::Layer square[] = {{10, 10, 0, 5}};
  EXPECT_NEAR(partsbas::PlasticAxis(square, 100, 1.0f, 0), 5.1, 1e-9);
  const partsbas::Layer raised[] = {{10, 10, 100, 105}};
  EXPECT_NEAR(partsbas::PlasticAxis(raised, 100, 1.0f, 100), 105.1, 1e-9);
  // Centimetres (factor 0.1): a plate 40 x 0.1 under a web 0.1 x 10 from -3 cm: half the
  // area (2.5) at 2.5 / 40 = 0.0625 above the bottom, below the first trial 0.21 cm.
  const partsbas::Layer cm[] = {{40, 0.1, -3, -2.95}, {0.1, 10, -2.9, 2.1}};
  EXPECT_NEAR(partsbas::PlasticAxis(cm, 5, 0.1f, -3), -3 + 0.0625, 1e-12);
  // Nothing to halve: the start height 2 above the bottom.
  EXPECT_DOUBLE_EQ(partsbas::PlasticAxis(square, 0, 1.0f, 100), 102);
}

TEST(PlasticAxis, NoPositiveAreaKeepsTwo) {
  partsbas::Layer plate{1, 10, 0, 5};
  EXPECT_DOUBLE_EQ(partsbas::PlasticAxis({&plate, 1}, 0, 1.0f), 2.0);
  EXPECT_DOUBLE_EQ(partsbas::PlasticAxis({&plate, 1}, -5, 0.1f), 2.0 * 0.1f);
}

TEST(PlasticAxis, FirstGridHeightAtHalfArea) {
  // A bar 1 wide, 10 high: half area at 5.05 for a bar of 10.1; the grid gives 5.1.
  partsbas::Layer bar{1, 10.1, 0, 5.05};
  EXPECT_NEAR(partsbas::PlasticAxis({&bar, 1}, 10.1, 1.0f), 5.1, 1e-9);
  // In centimetres (factor 0.1) the grid is 0.01 cm: a bar of 1.01 cm halves at 0.505 cm.
  partsbas::Layer barCm{1, 1.01, 0, 0.505};
  EXPECT_NEAR(partsbas::PlasticAxis({&barCm, 1}, 1.01, 0.1f), 0.51, 1e-7);
}

TEST(PlasticAxis, BoundedScanFails) {
  // A layer whose area the test claims is twice its own never reaches half: the scan stops at
  // its bound (a little over the height over the step) with a run-time failure.
  partsbas::Layer bar{1, 10, 0, 5};
  EXPECT_THROW(partsbas::PlasticAxis({&bar, 1}, 30, 1.0f), platform::RuntimeFault);
  // A section far taller than any real one (4 km) fails instead of scanning for ever.
  partsbas::Layer tower{1, 4.0e6, 0, 2.0e6};
  EXPECT_THROW(partsbas::PlasticAxis({&tower, 1}, 4.0e6, 1.0f), platform::RuntimeFault);
}

TEST(PlasticModulus, CutAboveAndBelow) {
  // Axis at 5: a bar 2 wide from 0 to 10 cut in the middle gives 2 x 25 / 2 x 2 = 50; a part
  // 4 x 1 wholly above at centre 12 adds 4 x 7 = 28; one 3 x 1 below at centre -1 adds 3 x 6.
  partsbas::Layer parts[] = {{2, 10, 0, 5}, {4, 1, 11.5, 12}, {3, 1, -1.5, -1}};
  EXPECT_DOUBLE_EQ(partsbas::PlasticModulus(parts, 5), 50 + 28 + 18);
}

}  // namespace
