// Dimensions that do not form a section: a recalculation whose area, a shear area or a second
// moment comes out zero or less, or a part of negative extent, fails and says so, in every
// general type; a section that computes to positive values is computed, however thin its
// parts. One row a case, on the new-document values (millimetres): 31 I 600 x 300 x 12 x 15;
// 35 box h 600, b 300, a 10, tw 12, tf 15, unsymmetric h 600, b1 = b2 = 600, a 490, tw 10,
// tf1 = tf2 = 20; 36 HSQ h 285, b 540, a 120, c 5, tw 6, tf1 25, tf2 15; 37 box h 400, b 300,
// tw 12, tf 15; 39 U h 600, b 300, a 10, tw 12, tf 15; 41 HSQ h 285, b1 300, b2 430, a 10,
// c 5, tw 6, tf1 25, tf2 15; 42 C h 300, b1 50, b2 100, t 12, r 22.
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
    // Box webs that overlap: 2 (a + tw) = 304 > b (the 4 mm counted twice), and 424 > b (the
    // cell between the web centre lines -112 wide).
    {"35 a 140: 2 (a + tw) > b", 35, [](shell::InputBlocks& in) { in.p35.a = 140; }, kNoSection},
    {"35 a 200: 2 (a + tw) > b", 35, [](shell::InputBlocks& in) { in.p35.a = 200; }, kNoSection},
    // Webs that touch, 2 (a + tw) = b: a block 24 x 570 between the flanges 300 x 15.
    // Ax = 9000 + 13680 = 22680; Ay = 2 x 300 x 15 = 9000; Az = 2 x 12 x 570 = 13680;
    // Iy = 2 (300 x 15^3 / 12 + 4500 x 292.5^2) + 24 x 570^3 / 12 = 1.140561E+9;
    // Iz = 2 x 15 x 300^3 / 12 + 570 x 24^3 / 12 = 68156640; Wpz = 15 x 300^2 / 2 + 570 x 24^2
    // / 4 = 757080. The closed cell on the walls' centre lines, bm = b - 2 a - tw = 12 (the
    // webs' centre lines), hm = h - tf = 585: 2 hm^2 bm^2 / (bm / tf + hm / tw) = 98560800 /
    // (991 / 20), and the flanges outside the webs' centre lines (2 a + tw) 2 tf^3 / 3 = 648000:
    // Ix = 2613384000 / 991.
    {"35 a 138: the webs touch", 35, [](shell::InputBlocks& in) { in.p35.a = 138; }, nullptr,
     {Rel(&R::Ax, 22680), Rel(&R::Ay, 9000), Rel(&R::Az, 13680), Rel(&R::Iy, 1140561000),
      Rel(&R::Iz, 68156640), Rel(&R::Wpz, 757080), Rel(&R::Ix, 2613384000.0 / 991)}},
    // Touching webs on values that single precision rounds (13.8 + 1.2 just above 15): a box
    // 30 wide, Ax = 2 x 30 x 15 + 2 x 1.2 x 570 = 2268, Az = 1368 (rounding of 1.2: 4E-8).
    {"35 b 30, a 13.8, tw 1.2: the webs touch", 35,
     [](shell::InputBlocks& in) { in.p35.b = 30; in.p35.a = 13.8f; in.p35.tw = 1.2f; }, nullptr,
     {Rel(&R::Ax, 2268, 1e-7), Rel(&R::Az, 1368, 1e-7)}},
    // The unsymmetric webs' centre lines a = 5 apart, closer than tw = 10.
    {"35 unsymmetric a 5 < tw", 35,
     [](shell::InputBlocks& in) { in.p35.Unsymmetric = 1; in.p35.aUnsym = 5; }, kNoSection},
    // a = tw: the webs a block 20 x 560 between the flanges 600 x 20, centroid at mid-height.
    // Ax = 24000 + 11200 = 35200; Az = 11200; ezel = 300; Iy = 2 (600 x 20^3 / 12 + 12000 x
    // 290^2) + 20 x 560^3 / 12 = 2311893333.3 (the variant sums in single precision: 1E-6).
    {"35 unsymmetric a = tw: the webs touch", 35,
     [](shell::InputBlocks& in) { in.p35.Unsymmetric = 1; in.p35.aUnsym = 10; }, nullptr,
     {Rel(&R::Ax, 35200, 1e-6), Rel(&R::Az, 11200, 1e-6), Rel(&R::ezel, 300, 1e-6),
      Rel(&R::Iy, 2311893333.3333333, 1e-6)}},
    // A top flange 400 wide between webs whose inner faces are a - tw = 480 apart: it meets
    // neither web.
    {"35 unsymmetric b1 400 < a - tw", 35,
     [](shell::InputBlocks& in) { in.p35.Unsymmetric = 1; in.p35.b1Unsym = 400; }, kNoSection},
    // b1 = a - tw = 480: the top flange reaches the webs' inner faces, meeting them at their
    // inner corners only: the parts are not one piece.
    {"35 unsymmetric b1 = a - tw: the flange meets the webs at corners", 35,
     [](shell::InputBlocks& in) { in.p35.Unsymmetric = 1; in.p35.b1Unsym = 480; }, kNoSection},
    // b1 = 482: the top flange lies 1 on each web. Ax = 9640 + 11200 + 12000 = 32840; the
    // centroid (12000 x 10 + 11200 x 300 + 9640 x 590) / 32840 = 9167600 / 32840 above the
    // underside. The outer contour: the top face 482, the flange's edges 40, the webs' tops
    // beside it 2 x 9, their outer faces 2 x 560, the bottom flange's top beside them 2 x 50,
    // its edges 40 and underside 600: 2400 (the cell between the webs left out).
    {"35 unsymmetric b1 482: the flange lies on the webs", 35,
     [](shell::InputBlocks& in) { in.p35.Unsymmetric = 1; in.p35.b1Unsym = 482; }, nullptr,
     {Rel(&R::Ax, 32840, 1e-6), Rel(&R::Az, 11200, 1e-6),
      Rel(&R::ezel, 600 - 9167600.0 / 32840, 1e-6), Rel(&R::PerimeterArea, 2400, 1e-6)}},
    // b1 = 490: the webs (outer faces a + tw = 500 apart) stand 5 beyond the top flange, a
    // section. Ax = 9800 + 11200 + 12000 = 33000; the centroid 9262000 / 33000 = 280.6667
    // above the underside; Iy = 490 x 20^3 / 12 + 9800 x 590^2 + 20 x 560^3 / 12 + 11200 x
    // 300^2 + 600 x 20^3 / 12 + 12000 x 10^2 - 9262000^2 / 33000 = 2114465333.3; the contour
    // 490 + 40 + 2 x 5 + 1120 + 100 + 40 + 600 = 2400 (not 2 b1 + 2 b2 + 2 h - 2 (a + tw) =
    // 2380, which takes the webs' 5 beyond the flange as the flange's).
    {"35 unsymmetric b1 490 < a + tw: the webs stand beyond the top flange", 35,
     [](shell::InputBlocks& in) { in.p35.Unsymmetric = 1; in.p35.b1Unsym = 490; }, nullptr,
     {Rel(&R::Ax, 33000, 1e-6), Rel(&R::Az, 11200, 1e-6),
      Rel(&R::ezel, 600 - 9262000.0 / 33000, 1e-6), Rel(&R::Iy, 2114465333.3333333, 1e-6),
      Rel(&R::PerimeterArea, 2400, 1e-6)}},
    // HSQ webs that overlap under a top flange that still has width: c 0, a 266, b - 2 (a + tw)
    // = -4, the top flange 540 - 532 = 8.
    {"36 a 266, c 0: 2 (a + tw) > b", 36, [](shell::InputBlocks& in) { in.p36.a = 266; in.p36.c = 0; },
     kNoSection},
    // Webs that touch under a top flange as wide as both, 12 x 25; webs 6 x 260 on the bottom
    // flange 540 x 15. Ax = 300 + 3120 + 8100 = 11520; Az = 3120; the centroid above the
    // underside (8100 x 7.5 + 3120 x 145 + 300 x 287.5) / 11520 = 52.03125; Iy = 151875 +
    // 17576000 + 15625 + 8100 x 7.5^2 + 3120 x 145^2 + 300 x 287.5^2 - 11520 x 52.03125^2
    // = 77406468.75.
    {"36 a 264, c 0: the webs touch", 36, [](shell::InputBlocks& in) { in.p36.a = 264; in.p36.c = 0; },
     nullptr,
     {Rel(&R::Ax, 11520), Rel(&R::Az, 3120), Rel(&R::ezel, 52.03125), Rel(&R::Iy, 77406468.75)}},
    // The webs' outer faces b1 = 10 apart, closer than 2 tw = 12 (the top flange 10 wide).
    {"41 b1 10, c 0: b1 < 2 tw", 41, [](shell::InputBlocks& in) { in.p41.b1 = 10; in.p41.c = 0; },
     kNoSection},
    // b1 = 2 tw: the top flange 12 x 25 on the touching webs 6 x 260, the bottom flange 430 x 15.
    // Ax = 300 + 3120 + 6450 = 9870; Az = 3120; the centroid 587025 / 9870 = 59.475684 above
    // the underside; Iy = 120937.5 + 17576000 + 15625 + 6450 x 7.5^2 + 3120 x 145^2 + 300 x
    // 287.5^2 - 587025^2 / 9870 = 73556536.664.
    {"41 b1 12, c 0: the webs touch", 41, [](shell::InputBlocks& in) { in.p41.b1 = 12; in.p41.c = 0; },
     nullptr,
     {Rel(&R::Ax, 9870), Rel(&R::Az, 3120), Rel(&R::ezel, 587025.0 / 9870),
      Rel(&R::Iy, 108470250 - 587025.0 * 587025.0 / 9870)}},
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

// Unsymmetric webs whose outer faces (a + tw = 500) stand beyond both flanges (485 over 490):
// the figure is as wide as the webs, every part centred on it, so that the webs stay inside
// it: the top flange from 7.5, the webs from 0 and to 500, the bottom flange from 5 to 495.
// The contour: 485 + 2 x 20 + 2 x 7.5 + 2 x 560 + 2 x 5 + 2 x 20 + 490 = 2200.
TEST(SectionFailures, UnsymmetricWebsBeyondBothFlangesWidenTheFigure) {
  GeneralFixture f;
  shell::p35Input& in = f.p().Inputs.p35;
  in.Unsymmetric = 1;
  in.b1Unsym = 485;
  in.b2Unsym = 490;
  f.p().Document.CurrentType = 35;
  velmorabas::Recalculate(f.p());
  ASSERT_FALSE(f.p().Document.RecalcFailed[35]);
  const shell::Figure& fig = f.p().Figure;
  EXPECT_DOUBLE_EQ(fig.Width, 500);
  EXPECT_DOUBLE_EQ(fig.CentroidY, 250);
  EXPECT_DOUBLE_EQ(fig.Outline[1][0], 7.5);
  EXPECT_DOUBLE_EQ(fig.Outline[2][0], 492.5);
  EXPECT_DOUBLE_EQ(fig.Outline[3][0], 0);
  EXPECT_DOUBLE_EQ(fig.Outline[6][0], 500);
  EXPECT_DOUBLE_EQ(fig.Outline[7][0], 5);
  EXPECT_DOUBLE_EQ(fig.Outline[8][0], 495);
  EXPECT_NEAR(f.p().Results.PerimeterArea, 2200, 1e-9);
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
