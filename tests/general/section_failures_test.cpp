// Dimensions that do not form a section: a recalculation whose area, a shear area or a second
// moment comes out zero or less, or a part of negative extent, fails and says so, in every
// general type; a section that computes to positive values is computed, however thin its
// parts. One row a case, on the new-document values (millimetres): 31 I 600 x 300 x 12 x 15;
// 37 box h 400, b 300, tw 12, tf 15; 39 U h 600, b 300, a 10, tw 12, tf 15; 41 HSQ h 285,
// b1 300, b2 430, a 10, c 5, tw 6, tf1 25, tf2 15; 42 C h 300, b1 50, b2 100, t 12, r 22.
#include "general_fixture.h"
#include "shell/filecommands.h"
#include "section_table.h"

namespace {

using R = shell::Results;
using sectiontable::GridAxis;
using sectiontable::Rel;
using sectiontable::Row;
using velmorabas::kNoSection;

const Row kGeneralRows[] = {
    // A top flange b1 - 2 c = -100 wide: Iy = -1.298E+8 mm4 and a negative ezel as summed.
    {"41 c 200 > b1 / 2", 41, [](shell::InputBlocks& in) { in.p41.c = 200; }, kNoSection},
    // c = b1 / 2: no top flange, two webs 6 x 260 on the bottom flange 430 x 15.
    // Ax = 2 x 1560 + 6450 = 9570; Az = 2 x 6 x 260 = 3120; the centroid above the underside
    // (2 x 1560 x 145 + 6450 x 7.5) / 9570 = 52.3276; Iy = 2 (6 x 260^3 / 12 + 1560 x
    // 92.6724^2) + 430 x 15^3 / 12 + 6450 x 44.8276^2 = 5.74534E+7.
    {"41 c = b1 / 2", 41, [](shell::InputBlocks& in) { in.p41.c = 150; }, nullptr,
     {Rel(&R::Ax, 9570), Rel(&R::Az, 3120), Rel(&R::ezel, 52.327586207, 1e-9),
      Rel(&R::Iy, 57453403.017241, 1e-9)}},
    // The webs overlap: Ay = 2 tf (b - 2 tw) = 30 x (300 - 320) = -600.
    {"37 tw 160 > b / 2", 37, [](shell::InputBlocks& in) { in.p37.tw = 160; }, kNoSection},
    // A cell 2 mm wide: the full 300 x 400 less a slot 2 x 370. Ax = 120000 - 740 = 119260;
    // Ay = 30 x 2 = 60; Az = 2 x 149 x 370 = 110260; Iy = 300 x 400^3 / 12 - 2 x 370^3 / 12
    // = 1.591557833E+9; Iz = 400 x 300^3 / 12 - 370 x 2^3 / 12 = 8.999997533E+8.
    {"37 tw 149", 37, [](shell::InputBlocks& in) { in.p37.tw = 149; }, nullptr,
     {Rel(&R::Ax, 119260), Rel(&R::Ay, 60), Rel(&R::Az, 110260),
      Rel(&R::Iy, 1591557833.3333333), Rel(&R::Iz, 899999753.33333333)}},
    // Webs of height h - 2 tf = -100: Az = 2 x 12 x (-100) = -2400.
    {"37 tf 250 > h / 2", 37, [](shell::InputBlocks& in) { in.p37.tf = 250; }, kNoSection},
    // A web of height -100: Az = 12 x (-100) = -1200.
    {"39 tf 350 > h / 2", 39, [](shell::InputBlocks& in) { in.p39.tf = 350; }, kNoSection},
    // A web of height 0.1 - 0.2: Az = -358.8 mm2 and a negative Wpy as summed.
    {"31 h 0.1, tf 0.1", 31,
     [](shell::InputBlocks& in) { in.p31.h = 0.1f; in.p31.b = 5; in.p31.tw = 10; in.p31.tf = 0.1f; },
     kNoSection},
    // A web no higher than its flanges: Az = 0.
    {"31 h = 2 tf", 31, [](shell::InputBlocks& in) { in.p31.h = 30; }, kNoSection},
    // A web 10 high: Ax = 2 x 1500 + 100 = 3100; Ay = 3000; Az = 100; Iy = 2 (100 x 15^3 / 12
    // + 1500 x 12.5^2) + 10 x 10^3 / 12 = 525833.33; Iz = 2 x 15 x 100^3 / 12 + 10 x 10^3 / 12
    // = 2500833.33.
    {"31 h 40, b 100, tw 10, tf 15", 31,
     [](shell::InputBlocks& in) { in.p31.h = 40; in.p31.b = 100; in.p31.tw = 10; in.p31.tf = 15; },
     nullptr,
     {Rel(&R::Ax, 3100), Rel(&R::Ay, 3000), Rel(&R::Az, 100), Rel(&R::Iy, 525833.33333333),
      Rel(&R::Iz, 2500833.3333333)}},
    // A flange shorter than the corner's outer radius (b1 30 < r + t = 34): the straight
    // flange beyond the corner would be -4 long.
    {"42 b1 < r + t", 42, [](shell::InputBlocks& in) { in.p42.b1 = 30; }, kNoSection},
    // Sides of negative size (from a document): their product would be an area of 30000.
    {"22 h and b below 0", 22, [](shell::InputBlocks& in) { in.p22.h = -300; in.p22.b = -100; }, kNoSection},
    // A wall thicker than half the diameter (d 300, t 200).
    {"38 t > d / 2", 38, [](shell::InputBlocks& in) { in.p38.d = 300; in.p38.t = 200; }, kNoSection},
};

TEST(SectionFailures, GeneralTypesComputePositiveSectionsOnly) {
  for (const Row& row : kGeneralRows) {
    GeneralFixture f;
    sectiontable::Check(f.p(), row);
  }
}

// The cause goes when the values come back.
TEST(SectionFailures, TheCauseGoesWithTheFailure) {
  GeneralFixture f;
  f.p().Inputs.p37.tw = 160;
  f.p().Document.CurrentType = 37;
  velmorabas::Recalculate(f.p());
  EXPECT_EQ(f.p().Document.RecalcFailure[37], kNoSection);
  f.p().Inputs.p37.tw = 12;
  velmorabas::Recalculate(f.p());
  EXPECT_FALSE(f.p().Document.RecalcFailed[37]);
  EXPECT_EQ(f.p().Document.RecalcFailure[37], "");
}

// A refused tube (a wall thicker than half the diameter) draws no figure, the previous tube
// included, in either mode and after every redraw the figure click makes.
TEST(SectionFailures, ARefusedTubeDrawsNoFigure) {
  GeneralFixture f;
  f.p().Document.FigureNotToScale = 0;
  f.p().Document.CurrentType = 38;
  velmora::ShowProfileWindow(f.p());
  platform::Form& w = f.p().forms["p38"];
  platform::Control& box = w["pic2"];
  ASSERT_FALSE(box.canvas().list().ops.empty());
  f.p().Inputs.p38.t = 200;  // d 300
  velmorabas::Recalculate(f.p());
  ASSERT_EQ(f.p().Document.RecalcFailure[38], kNoSection);
  EXPECT_TRUE(box.canvas().list().ops.empty());
  for (int click = 0; click < 2; ++click) {
    box.onClick();
    EXPECT_TRUE(box.canvas().list().ops.empty()) << click;
  }
  f.p().Inputs.p38.t = 12;
  velmorabas::Recalculate(f.p());
  EXPECT_FALSE(box.canvas().list().ops.empty());
}

}  // namespace
