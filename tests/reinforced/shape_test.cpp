// Where a reinforced section ends and what of it is painted, read from the union of its parts:
// the elastic moduli at the outermost part's fibres (plates or lips hanging past the bottom
// flange), the figure's extent, the perimeter area as the painted outline (faces pressed
// together and the inside of closed cells left out, the rolled base's root fillets as arcs),
// and the rolled type's plates kept clear of its root fillets.
#include <gtest/gtest.h>

#include "reinforced_fixture.h"
#include "section_table.h"

namespace {

using R = shell::Results;
using sectiontable::Rel;
using velmorabas::kNoSection;
using velmorabas::kPartTooSmall;

// The HEA300 of the bundled table (row 10): h 290, b 300, tw 8.5, tf 14, r 27, its area from
// these, 2 x 300 x 14 + 262 x 8.5 + (4 - pi) 27^2 = 11252.7806 (published 112.5 cm2).
void Hea300(shell::InputBlocks& b) {
  b.p91.Series = 0;
  b.p91.SizeIndexHEA = 10;
}

// The rolled base's perimeter with its fillets: 4 b + 2 h - 2 tw - 8 r + 2 pi r, pi 3.141593;
// HEA300: 1200 + 580 - 17 - 216 + 169.646022 = 1716.646022.
constexpr double kHea300Perimeter = 1716.646022;
constexpr double kHea300Area = 11252.7806;

// Rows on the new-document values (92: h 300, b 200, tw 10, tf 15; 93: h 500, b1 300, b2 200,
// tf1 25, tf2 15, tw 10, kind 2 hr 100, br 50, tr 10; 91 kind 0 hr 100, br 200, tfr 10, twr
// 10, kind 1 hr 50, tr 10, kind 2 hr 50, br 25, tr 5, kind 3 a 10, tr 10), 91 on the example
// row (h 300, b 300, tf 15, tw 10, r 25, A 12236.5, Iy0 208.3125e6) unless a row takes the
// HEA300.
const sectiontable::Row kRows[] = {
    // Plates 20 x 350 hanging from the top flange's tips past a bottom flange 100 wide, down to
    // 65 below its underside. z up from that underside: top flange 4500 at 292.5, web 2700 at
    // 150, bottom flange 1500 at 7.5, plates 14000 at 110. Ax = 22700; zc = 3272500 / 22700 =
    // 144.16300, ezel = 155.83700; Iy = 385003125 + 84375 + 60750000 + 16402500 + 84375 +
    // 28125 + 169400000 + 40 x 350^3 / 12 - 3272500^2 / 22700 = 302895763.58; Wey1 = Iy /
    // 155.83700 = 1943670.34; Wey2 = Iy / (144.16300 + 65) = 1448132.65 (at the bottom flange,
    // 144.163 up, it would be 2.101E+6). Painted, each half: top 150, flange tip and plate 365,
    // plate end 20, plate inside 350, flange underside 125, web 270, bottom flange 45 + 15 + 50:
    // 2 x 1390 = 2780, what the itemised formula gives.
    {"93 kind 1 plates past a narrower bottom flange", 93,
     [](shell::InputBlocks& b) {
       b.p93.h = 300; b.p93.b1 = 300; b.p93.b2 = 100; b.p93.tw = 10; b.p93.tf1 = 15; b.p93.tf2 = 15;
       b.p93.Reinf = 1; b.p93.hr1 = 350; b.p93.tr1 = 20;
     },
     nullptr,
     {Rel(&R::Ax, 22700), Rel(&R::ezel, 300 - 3272500.0 / 22700), Rel(&R::Iy, 302895763.58296),
      Rel(&R::Wey1, 1943670.3415783), Rel(&R::Wey2, 1448132.6523448), Rel(&R::PerimeterArea, 2780)}},
    // Each side: plate top br, lip outside hr, lip end tr, lip inside hr - tr, plate underside
    // br - tr, less the flange tip tr the plate covers: 2 (br + hr - tr) a side. The base
    // 4 b - 2 tw + 2 h = 1380; + 4 x 70 = 1660 (the table's "- 2 tr" gave 1670).
    {"92 kind 2 defaults", 92, [](shell::InputBlocks& b) { b.p92.Reinf = 2; }, nullptr,
     {Rel(&R::Ax, 9400), Rel(&R::PerimeterArea, 1660)}},
    // tr 20 > tf 15: the plate (100 to 110 across, 280 to 300 up) covers the whole flange tip
    // and shows 5 of its inside below the flange; the lip (90 to 110, 240 to 280) shows 10 of
    // its top beside the flange. A half: top 110, outside 60, lip end 20, lip inside 40, lip
    // top 10, plate inside 5, flange underside 95, web 270, bottom flange 95 + 15 + 100 = 820:
    // 1640 (the formula 1620).
    {"92 kind 2 plate thicker than the flange", 92,
     [](shell::InputBlocks& b) { b.p92.Reinf = 2; b.p92.hr2 = 60; b.p92.br2 = 10; b.p92.tr2 = 20; },
     nullptr, {Rel(&R::PerimeterArea, 1640)}},
    // br 5 < tr 40: plate 100 to 105 across, 260 to 300 up; lip 65 to 105, 200 to 260. A half:
    // top 105, outside 100, lip end 40, lip inside 60, lip top 35, plate inside 25, flange
    // underside 95, web 270, bottom flange 210 = 940: 1880 (the formula 1720).
    {"92 kind 2 lip wider than its plate", 92,
     [](shell::InputBlocks& b) { b.p92.Reinf = 2; b.p92.hr2 = 100; b.p92.br2 = 5; b.p92.tr2 = 40; },
     nullptr, {Rel(&R::PerimeterArea, 1880)}},
    // Plates 95 x 100 against the web: a half: top 100, flange tip and plate 115, plate end
    // 95, web below 170, bottom flange 95 + 15 + 100 = 690: 1380 (the pressed faces and the
    // flange underside beside the web were counted: 1780).
    {"92 kind 1 plates against the web", 92,
     [](shell::InputBlocks& b) { b.p92.Reinf = 1; b.p92.hr1 = 100; b.p92.tr1 = 95; }, nullptr,
     {Rel(&R::PerimeterArea, 1380)}},
    // Plates 95 x 270 against the web and on the bottom flange: a solid block 200 x 300. Ax =
    // 60000, Iy = 200 x 300^3 / 12 = 4.5e8, Iz = 300 x 200^3 / 12 = 2e8, Wey1 = Wey2 = 4.5e8 /
    // 150 = 3e6, Wez = 2e8 / 100 = 2e6, S = 2 x 200 + 2 x 300 = 1000 (shown 2460).
    {"92 kind 1 a solid block", 92,
     [](shell::InputBlocks& b) { b.p92.Reinf = 1; b.p92.hr1 = 270; b.p92.tr1 = 95; }, nullptr,
     {Rel(&R::Ax, 60000), Rel(&R::Iy, 4.5e8), Rel(&R::Iz, 2e8), Rel(&R::Wey1, 3e6), Rel(&R::Wey2, 3e6),
      Rel(&R::Wez1, 2e6), Rel(&R::PerimeterArea, 1000)}},
    // The base 2 (b1 + b2) - 2 tw + 2 h = 1980, each side of the widened flange 2 (br + hr -
    // tr) = 280: 2540 (the table's "- 2 tr" gave 2560).
    {"93 kind 2 defaults", 93, [](shell::InputBlocks& b) { b.p93.Reinf = 2; }, nullptr,
     {Rel(&R::Ax, 17900), Rel(&R::PerimeterArea, 2540)}},
    // Lips 10 x 390 under plates 100 x 10 hang 100 past the example base's bottom flange. Ax =
    // 12236.5 + 2000 + 7800 = 22036.5; depth of the centroid (1835475 + 10000 + 7800 x 205) /
    // 22036.5 = 156.30772; Iy = 208.3125e6 + 12236.5 x 6.30772^2 + 2 x 100 x 10^3 / 12 + 2000 x
    // 151.30772^2 + 2 x 10 x 390^3 / 12 + 7800 x 48.69228^2 = 371962394.04; Wey1 = Iy /
    // 156.30772 = 2379680.30, Wey2 = Iy / (400 - 156.30772) = 1526360.99 (at the bottom flange
    // 2588603.82).
    {"91 kind 2 lips past the bottom flange", 91,
     [](shell::InputBlocks& b) { b.p91.Reinf = 2; b.p91.br2 = 100; b.p91.tr2 = 10; b.p91.hr2 = 400; },
     nullptr,
     {Rel(&R::Ax, 22036.5), Rel(&R::ezel, 3444475.0 / 22036.5), Rel(&R::Iy, 371962394.03943),
      Rel(&R::Wey1, 2379680.2985215), Rel(&R::Wey2, 1526360.9871744)}},
    // HEA300 with plates 20 x 262 down to the bottom flange: two closed cells, their faces and
    // the fillets inside them unpainted: S = 2 b + 2 h = 1180 (shown 2765). Ax = A + 10480.
    {"91 HEA300 kind 1 plates down to the bottom flange", 91,
     [](shell::InputBlocks& b) { Hea300(b); b.p91.Reinf = 1; b.p91.tr1 = 20; b.p91.hr1 = 262; }, nullptr,
     {Rel(&R::Ax, kHea300Area + 10480, 1e-6), Rel(&R::PerimeterArea, 1180)}},
    // Plates whose inner faces stand in the root fillets: b / 2 - tr = 4.25 = tw / 2 < tw / 2 +
    // r (shown Ax 8.763E+4 for the solid 300 x 290 = 87000); and 0.05 closer than r.
    {"91 HEA300 kind 1 plates against the web", 91,
     [](shell::InputBlocks& b) { Hea300(b); b.p91.Reinf = 1; b.p91.tr1 = 145.75f; b.p91.hr1 = 262; },
     kNoSection},
    {"91 HEA300 kind 1 plates just inside the fillets", 91,
     [](shell::InputBlocks& b) { Hea300(b); b.p91.Reinf = 1; b.p91.tr1 = 118.8f; b.p91.hr1 = 100; },
     kNoSection},
    // Plates exactly r from the web: b / 2 - tr = 31.25 = tw / 2 + r. Open below: a half paints
    // top 150, tip and plate 114, plate end 118.75, plate inside 100, flange underside 27, web
    // 262, bottom flange 145.75 + 14 + 150 = 1081.5, less 4 r for its two fillets, plus their
    // arcs pi r: 2 x 1081.5 - 216 + 169.646022 = 2116.646022, the base + 4 hr as the formula
    // has it. Ax = A + 2 x 118.75 x 100.
    {"91 HEA300 kind 1 plates r from the web", 91,
     [](shell::InputBlocks& b) { Hea300(b); b.p91.Reinf = 1; b.p91.tr1 = 118.75f; b.p91.hr1 = 100; },
     nullptr, {Rel(&R::Ax, kHea300Area + 23750, 1e-6), Rel(&R::PerimeterArea, kHea300Perimeter + 400)}},
    // The same plates down to the bottom flange close the cells beside the web: 1180.
    {"91 HEA300 kind 1 plates r from the web closing cells", 91,
     [](shell::InputBlocks& b) { Hea300(b); b.p91.Reinf = 1; b.p91.tr1 = 118.75f; b.p91.hr1 = 262; },
     nullptr, {Rel(&R::Ax, kHea300Area + 2 * 118.75 * 262, 1e-6), Rel(&R::PerimeterArea, 1180)}},
    // Normal sections, whose S the itemised formulas give: kind 0, base + 2 (br - twr) + 2 hr =
    // + 380 + 200; kind 2, base + 4 (br + hr - tr) = + 280; kind 3, 2 b + 2 h + 4 a = 1220.
    {"91 HEA300 kind 0 defaults", 91, [](shell::InputBlocks& b) { Hea300(b); b.p91.Reinf = 0; }, nullptr,
     {Rel(&R::Ax, kHea300Area + 2000 + 900, 1e-6), Rel(&R::PerimeterArea, kHea300Perimeter + 580)}},
    {"91 HEA300 kind 2 defaults", 91, [](shell::InputBlocks& b) { Hea300(b); b.p91.Reinf = 2; }, nullptr,
     {Rel(&R::Ax, kHea300Area + 250 + 450, 1e-6), Rel(&R::PerimeterArea, kHea300Perimeter + 280)}},
    {"91 HEA300 kind 3 defaults", 91, [](shell::InputBlocks& b) { Hea300(b); b.p91.Reinf = 3; }, nullptr,
     {Rel(&R::Ax, kHea300Area + 2 * 10 * 262, 1e-6), Rel(&R::PerimeterArea, 1220)}},
    // tr 20 > tf 14: the plate 25 x 20 covers the whole flange tip and shows 6 of its inside
    // below the flange. A half: top 175, outside 60, lip end 20, lip inside 40, plate
    // underside 5, plate inside 6, flange underside 145.75, web 262, bottom flange 145.75 + 14
    // + 150 = 1023.5; both halves less 8 r plus 2 pi r: 2047 - 216 + 169.646022 = 2000.646022
    // (the formula, which takes tr of the tip as covered, 1976.646022).
    {"91 HEA300 kind 2 plate thicker than the flange", 91,
     [](shell::InputBlocks& b) { Hea300(b); b.p91.Reinf = 2; b.p91.br2 = 25; b.p91.tr2 = 20; b.p91.hr2 = 60; },
     nullptr, {Rel(&R::PerimeterArea, kHea300Perimeter + 284)}},
    // Box plates exactly r from the web: b / 2 - a - tr = 31.25 (a 108.75, tr 10); the fillets
    // are inside the box: 2 b + 2 h + 4 a = 1615. 0.05 further in is refused.
    {"91 HEA300 kind 3 plates r from the web", 91,
     [](shell::InputBlocks& b) { Hea300(b); b.p91.Reinf = 3; b.p91.a3 = 108.75f; b.p91.tr3 = 10; }, nullptr,
     {Rel(&R::Ax, kHea300Area + 2 * 10 * 262, 1e-6), Rel(&R::PerimeterArea, 1615)}},
    {"91 HEA300 kind 3 plates just inside the fillets", 91,
     [](shell::InputBlocks& b) { Hea300(b); b.p91.Reinf = 3; b.p91.a3 = 108.8f; b.p91.tr3 = 10; },
     kNoSection},
    // Plates not higher than the rounding at the section's height, 4 x 2^-23 x its largest
    // coordinate up: 1e-4 under the flange of the HEA300 (rounding 1.4e-4), 0.1 on a section
    // 2e6 high (rounding 0.95). The union cannot place them: a part too small.
    {"91 HEA300 kind 1 plates 1e-4 high", 91,
     [](shell::InputBlocks& b) { Hea300(b); b.p91.Reinf = 1; b.p91.tr1 = 20; b.p91.hr1 = 1e-4f; },
     kPartTooSmall},
    {"93 kind 1 plates 0.1 high on a section 2e6 high", 93,
     [](shell::InputBlocks& b) { b.p93.Reinf = 1; b.p93.hr1 = 0.1f; b.p93.h = 2e6f; }, kPartTooSmall},
};

TEST(ReinforcedShape, FibresOutlineAndPlatesClearOfTheFillets) {
  for (const sectiontable::Row& row : kRows) {
    ReinforcedFixture fresh;
    fresh.ExampleRow();
    sectiontable::Check(fresh.p(), row);
  }
}

struct Shape : ::testing::Test, ReinforcedFixture {};

// The figure ends where the section does: at the plates' underside 365 below the top, and
// across the widest part, the base I's rectangles moved in with the rest.
TEST_F(Shape, FigureShowsTheWholeSection) {
  shell::p93Input& in = p().Inputs.p93;
  in.h = 300; in.b1 = 300; in.b2 = 100; in.tw = 10; in.tf1 = 15; in.tf2 = 15;
  in.Reinf = 1; in.hr1 = 350; in.tr1 = 20;
  Recalc(93);
  ASSERT_FALSE(Failed(93));
  const shell::Figure& f = p().Figure;
  EXPECT_DOUBLE_EQ(f.Width, 300);
  EXPECT_DOUBLE_EQ(f.Height, 365);
  EXPECT_DOUBLE_EQ(f.Outline[8][0], 20);  // the left plate (0, 15) to (20, 365)
  EXPECT_DOUBLE_EQ(f.Outline[8][1], 365);

  // A bottom flange 300 under a top flange 200 sets the width; the top flange starts at 50.
  in.h = 400; in.b1 = 200; in.b2 = 300; in.tf1 = 10; in.tf2 = 20; in.tw = 8;
  in.hr1 = 100; in.tr1 = 10;
  Recalc(93);
  ASSERT_FALSE(Failed(93));
  EXPECT_DOUBLE_EQ(f.Width, 300);
  EXPECT_DOUBLE_EQ(f.Height, 400);
  EXPECT_DOUBLE_EQ(f.CentroidY, 150);
  EXPECT_DOUBLE_EQ(f.Outline[1][0], 50);
  EXPECT_DOUBLE_EQ(f.Outline[5][0], 0);  // the bottom flange (0, 400) to (300, 380)
  EXPECT_DOUBLE_EQ(f.Outline[6][0], 300);
  EXPECT_DOUBLE_EQ(f.Outline[7][0], 50);  // the left plate at the top flange's tip

  // The rolled base's lips 400 deep under plates 100 wide: 500 x 400.
  ExampleRow();
  shell::p91Input& r91 = p().Inputs.p91;
  r91.Reinf = 2; r91.br2 = 100; r91.tr2 = 10; r91.hr2 = 400;
  Recalc(91);
  ASSERT_FALSE(Failed(91));
  EXPECT_DOUBLE_EQ(f.Width, 500);
  EXPECT_DOUBLE_EQ(f.Height, 400);

  // The welded lips past the bottom flange: 250 x 350.
  shell::p92Input& r92 = p().Inputs.p92;
  r92.Reinf = 2; r92.hr2 = 350;
  Recalc(92);
  ASSERT_FALSE(Failed(92));
  EXPECT_DOUBLE_EQ(f.Width, 250);
  EXPECT_DOUBLE_EQ(f.Height, 350);
}

}  // namespace
