// Where a general profile ends: its elastic moduli are taken at the outermost part's face, its
// perimeter area is the painted outline of the union of its parts, its figure shows the whole
// section, and parts that do not share a face with the rest are no section. One row a case,
// on the new-document values (millimetres) with the row's inputs; the values by hand.
#include <random>

#include "general/p31bas.h"
#include "general/p34bas.h"
#include "general_fixture.h"
#include "section_table.h"

namespace {

using R = shell::Results;
using sectiontable::Rel;
using sectiontable::Row;
using velmorabas::kNoSection;
using velmorabas::kPartTooSmall;

constexpr double kRel = 1e-6;  // typed single-precision values

const Row kExtentRows[] = {
    // I with the web wider than the flanges: Iz = 2 tf b^3 / 12 + (h - 2 tf) tw^3 / 12 =
    // 2 x 23.9 x 51.9^3 / 12 + 246.4 x 82.6^3 / 12 = 12128628.30; the right fibre is the web's
    // face, tw / 2 = 41.3 from the axis: Wez = 293671.39 (not Iz / (b / 2) = 467384.52).
    // Iy = 2 (51.9 x 23.9^3 / 12 + 1240.41 x 135.15^2) + 82.6 x 246.4^3 / 12 = 148403980.81,
    // Wey = Iy / 147.1 = 1008864.59. The outline: the flanges' outer faces 2 b, their edges
    // 4 tf, the web's faces beside them 2 (tw - b), its sides 2 (h - 2 tf): 2 h + 2 tw = 753.6.
    {"31 tw 82.6 > b 51.9", 31,
     [](shell::InputBlocks& in) { in.p31 = {"", "", 294.2f, 51.9f, 82.6f, 23.9f}; }, nullptr,
     {Rel(&R::Iz, 12128628.30388, kRel), Rel(&R::Wez1, 293671.3875, kRel),
      Rel(&R::Wey1, 1008864.587, kRel), Rel(&R::PerimeterArea, 753.6, kRel)}},
    // I with unequal flanges and a web wider than both: Iz = 20.6 x 44.9^3 / 12 + 13.5 x
    // 49.6^3 / 12 + 551.2 x 78.5^3 / 12 = 22512303.26, Wez1 = Iz / 39.25 = 573561.87; the
    // outline 2 h + 2 tw = 1327.6 (as the I's).
    {"32 tw 78.5 > b1, b2", 32,
     [](shell::InputBlocks& in) { in.p32 = {"", "", 585.3f, 44.9f, 49.6f, 78.5f, 20.6f, 13.5f}; },
     nullptr,
     {Rel(&R::Iz, 22512303.26045, kRel), Rel(&R::Wez1, 573561.8665, kRel),
      Rel(&R::PerimeterArea, 1327.6, kRel)}},
    // tf1 + tf2 = h within the rounding of the typed values (27.4 + 7.8 = 35.2): the flanges
    // meet and leave no web, Az = 0, as the I with h = 2 tf.
    {"32 tf1 + tf2 = h", 32,
     [](shell::InputBlocks& in) { in.p32 = {"", "", 35.2f, 215.8f, 180.3f, 6.5f, 27.4f, 7.8f}; },
     kNoSection},
    // T with the web wider than the flange: Iz = 25.2 x 10.9^3 / 12 + 473.9 x 48.1^3 / 12 =
    // 4397535.51, Wez1 = Iz / 24.05 = 182849.71; the outline: the flange's top b, its edges
    // 2 tf, the web's top beside it tw - b, its sides 2 (h - tf), its end tw: 2 h + 2 tw = 1094.4.
    {"33 tw 48.1 > b 10.9", 33,
     [](shell::InputBlocks& in) { in.p33 = {"", "", 499.1f, 10.9f, 48.1f, 25.2f}; }, nullptr,
     {Rel(&R::Iz, 4397535.5084, kRel), Rel(&R::Wez1, 182849.7093, kRel),
      Rel(&R::PerimeterArea, 1094.4, kRel)}},
    // L with the web standing past the flange's end (a + tw = 167.9 > b = 157.5): flange 157.5
    // x 29.6 = 4662, web 14.3 x 315.6 = 4513.08, Ax = 9175.08; yc = (4662 x 78.75 + 4513.08 x
    // 160.75) / 9175.08 = 119.08453; Iz = 29.6 x 157.5^3 / 12 + 4662 x 40.33453^2 + 315.6 x
    // 14.3^3 / 12 + 4513.08 x 41.66547^2 = 25133381.09; the right fibre is the web's face,
    // 167.9 - yc = 48.81547 away, but the left edge, yc away, is the farther: the minimum
    // Wez = Iz / yc = 211054.96 (not Iz / (167.9 - yc) = 514865.11). The outline: the
    // flange's underside b and left edge tf, its top left of the web a, the web's sides
    // 2 (h - tf) and top tw, its underside past the flange a + tw - b, the flange's right edge
    // tf: 2 a + 2 tw + 2 h = 1026.2.
    {"34 a 153.6 + tw 14.3 > b 157.5", 34,
     [](shell::InputBlocks& in) { in.p34 = {"", "", 345.2f, 157.5f, 153.6f, 14.3f, 29.6f}; },
     nullptr,
     {Rel(&R::Ax, 9175.08, kRel), Rel(&R::eyel, 119.0845322 - 153.6, kRel),
      Rel(&R::Iz, 25133381.089, kRel), Rel(&R::Wez1, 211054.9592, kRel),
      Rel(&R::PerimeterArea, 1026.2, kRel)}},
    // The web wholly beyond the flange's end (a 71.3 > b 63.4), and a = b: it meets the flange
    // at a corner or not at all.
    {"34 a 71.3 > b 63.4", 34,
     [](shell::InputBlocks& in) { in.p34 = {"", "", 221.2f, 63.4f, 71.3f, 14.2f, 25}; },
     kNoSection},
    {"34 a = b", 34, [](shell::InputBlocks& in) { in.p34.a = 300; }, kNoSection},
    // a = 299: the web stands 1 on the flange. The outline 2 a + 2 tw + 2 h = 1822.
    {"34 a 299", 34, [](shell::InputBlocks& in) { in.p34.a = 299; }, nullptr,
     {Rel(&R::PerimeterArea, 1822, kRel)}},
    // U with the web past the flange tips (a + tw = 181.6 > b = 178.4): flanges 2 x 981.2,
    // web 14.5 x 267.2 = 3874.4, Ax = 5836.8; yc = (1962.4 x 89.2 + 3874.4 x 174.35) / 5836.8 =
    // 145.72158; Iz = 2 (5.5 x 178.4^3 / 12 + 981.2 x 56.52158^2) + 267.2 x 14.5^3 / 12 +
    // 3874.4 x 28.62842^2 = 14717249.54; the right fibre is the web's face, 181.6 - yc =
    // 35.87842 away, but the back ends, yc away, are the farther: the minimum Wez = Iz / yc =
    // 100995.68 (not Iz / (181.6 - yc) = 410197.82). The outline: the back 2 tf and the
    // flanges' outer faces 2 b, their tips 2 tf, the web's ends past them 2 (a + tw - b), its
    // sides 2 (h - 2 tf), the flanges' inner faces behind it 2 a: 2 h + 4 a + 2 tw = 1253.8.
    {"39 a 167.1 + tw 14.5 > b 178.4", 39,
     [](shell::InputBlocks& in) { in.p39 = {"", "", 278.2f, 178.4f, 167.1f, 14.5f, 5.5f}; },
     nullptr,
     {Rel(&R::Ax, 5836.8, kRel), Rel(&R::Iz, 14717249.538, kRel),
      Rel(&R::Wez1, 100995.6762, kRel), Rel(&R::PerimeterArea, 1253.8, kRel)}},
    {"39 a = b", 39, [](shell::InputBlocks& in) { in.p39.a = 300; }, kNoSection},
    // X with the vertical plate wider than the horizontal one: Iz = 7.2 x 6.1^3 / 12 + 296 x
    // 26^3 / 12 = 433677.52; Wez = Iz / 13 = 33359.81 (not Iz / (b / 2) = 142189.35). The
    // outline: the vertical plate's ends 2 t2 and sides 2 (h - t1), its faces beside the
    // horizontal plate 4 (t2 - b) / 2, the horizontal plate's ends 2 t1: 2 h + 4 t2 - 2 b = 698.2.
    {"40 t2 26 > b 6.1", 40, [](shell::InputBlocks& in) { in.p40 = {"", "", 303.2f, 6.1f, 7.2f, 26}; },
     nullptr,
     {Rel(&R::Iz, 433677.52193, kRel), Rel(&R::Wez1, 33359.80938, kRel),
      Rel(&R::PerimeterArea, 698.2, kRel)}},
    // HSQ with the right web past the bottom flange's end (a + b1 = 211 > b2 = 204.1): the
    // enclosing rectangle 2 b2 + 2 (h + tf2) and the webs' faces past it 2 (a + b1 - b2):
    // 1415.4 + 13.8 = 1429.2.
    {"41 a + b1 211 > b2 204.1", 41,
     [](shell::InputBlocks& in) {
       in.p41 = {"", "", 490.8f, 105.7f, 204.1f, 105.3f, 0, 18.6f, 12.7f, 12.8f};
     },
     nullptr, {Rel(&R::PerimeterArea, 1429.2, kRel)}},
    // The top flange set in by c >= tw: it meets the webs' inner corners (c = tw = 6) or
    // floats between them (c 12.7 > tw 12.6).
    {"41 c = tw", 41, [](shell::InputBlocks& in) { in.p41.c = 6; }, kNoSection},
    {"41 c 12.7 > tw 12.6", 41,
     [](shell::InputBlocks& in) {
       in.p41 = {"", "", 375, 203.6f, 333.2f, 91.5f, 12.7f, 12.6f, 5.9f, 10.3f};
     },
     kNoSection},
    {"36 c = tw", 36, [](shell::InputBlocks& in) { in.p36.c = 6; }, kNoSection},
    // HSQ with a top flange of no width (b = 2 (a + c), c 25.4 > tw 14.4): the webs 14.4 x
    // 148.3 on the bottom flange 279.4 x 23.4. Ax = 4271.04 + 6537.96 = 10809; ezel =
    // (4271.04 x 97.55 + 6537.96 x 11.7) / 10809 = 45.62254; Iy = 2 x 14.4 x 148.3^3 / 12 +
    // 4271.04 x 51.92746^2 + 279.4 x 23.4^3 / 12 + 6537.96 x 33.92254^2 = 27166213.47. The
    // top fibre is the webs' top, 171.7 above the underside: Wey1 = Iy / 126.07746 = 215472.41
    // (not Iy / (h + tf2 - ezel) = 183212.03); Wey2 = Iy / ezel = 595455.90. The outline is
    // now the open channel's: the underside b, the edges 2 tf2, the flange's top beside the webs
    // 2 a and between them b - 2 a - 2 tw, the webs' sides 4 (h - tf1) and tops 2 tw:
    // 2 b + 2 tf2 + 4 (h - tf1) = 1198.8.
    {"36 a top flange of no width", 36,
     [](shell::InputBlocks& in) {
       in.p36 = {"", "", 170.5f, 279.4f, 114.3f, 25.4f, 14.4f, 22.2f, 23.4f};
     },
     nullptr,
     {Rel(&R::Ax, 10809, kRel), Rel(&R::ezel, 45.62254455, kRel), Rel(&R::Iy, 27166213.471, kRel),
      Rel(&R::Wey1, 215472.4124, kRel), Rel(&R::Wey2, 595455.9032, kRel),
      Rel(&R::PerimeterArea, 1198.8, kRel)}},
};

TEST(SectionExtent, ModuliAndOutlineFromTheOutermostParts) {
  for (const Row& row : kExtentRows) {
    GeneralFixture f;
    sectiontable::Check(f.p(), row);
  }
}

// Sections at sizes where single precision cannot place every part: a part not wider (or
// higher) than the rounding of the typed values at the section's size, 4 x 2^-23 x its largest
// coordinate in that direction, is refused with a cause of its own; a section in two pieces is
// refused at every size; a large section whose parts are all above the rounding computes.
const Row kRoundingRows[] = {
    // The L of the report: the rounding across at a = 2e8 is 4 x 2^-23 x 200000065.1 = 95.37,
    // more than the web's 65.1 (shown before: ey -129680895.3, Wez -3.431E+13); at a = 1e8 it
    // is 47.68, the web keeps its width and lies wholly beyond the flange: two pieces.
    {"34 tw 65.1 at a 2e8", 34,
     [](shell::InputBlocks& in) { in.p34 = {"", "", 1523, 1821, 2e8f, 65.1f, 94.2f}; }, kPartTooSmall},
    {"34 tw 65.1 at a 1e8", 34,
     [](shell::InputBlocks& in) { in.p34 = {"", "", 1523, 1821, 1e8f, 65.1f, 94.2f}; }, kNoSection},
    // The defaults (h 600, b 300, tw 12, tf 15) with the web wholly beyond the flange: at
    // a = 1e6 the rounding is 0.48 and the section two pieces; from a = 1e8 on (47.7, 95.4,
    // 476.8) the web of 12 is lost to it (at 1e9 the flange of 300 too).
    {"34 a 1e6", 34, [](shell::InputBlocks& in) { in.p34.a = 1e6f; }, kNoSection},
    {"34 a 1e8", 34, [](shell::InputBlocks& in) { in.p34.a = 1e8f; }, kPartTooSmall},
    {"34 a 2e8", 34, [](shell::InputBlocks& in) { in.p34.a = 2e8f; }, kPartTooSmall},
    {"34 a 1e9", 34, [](shell::InputBlocks& in) { in.p34.a = 1e9f; }, kPartTooSmall},
    {"39 a 1e6", 39, [](shell::InputBlocks& in) { in.p39.a = 1e6f; }, kNoSection},
    {"39 a 1e8", 39, [](shell::InputBlocks& in) { in.p39.a = 1e8f; }, kPartTooSmall},
    {"39 a 2e8", 39, [](shell::InputBlocks& in) { in.p39.a = 2e8f; }, kPartTooSmall},
    {"39 a 1e9", 39, [](shell::InputBlocks& in) { in.p39.a = 1e9f; }, kPartTooSmall},
    // The X of the report: the vertical plates 31.4 wide at (b - t2) / 2 = 242049984, where the
    // rounding is 4 x 2^-23 x 484100000 = 230.84 (shown before: Wey 9.437E+9 = Iy / 5.4, at the
    // horizontal plate's face).
    {"40 b 484100000", 40,
     [](shell::InputBlocks& in) { in.p40 = {"", "", 377.4f, 484100000, 10.8f, 31.4f}; }, kPartTooSmall},
    // The same X 4 841 000 wide (rounding 2.31): Ax = b t1 + t2 (h - t1) = 52294311.24;
    // Iy = b t1^3 / 12 + t2 (h^3 - t1^3) / 12 = 648840168.18, Wey = Iy / (h / 2) = 3438474.66;
    // Iz = t1 b^3 / 12 + (h - t1) t2^3 / 12 = 1.0210517578890e20, Wez = Iz / (b / 2) =
    // 4.21835058e13.
    {"40 b 4841000", 40,
     [](shell::InputBlocks& in) { in.p40 = {"", "", 377.4f, 4841000, 10.8f, 31.4f}; }, nullptr,
     {Rel(&R::Ax, 52294311.24, kRel), Rel(&R::Iy, 648840168.18, kRel), Rel(&R::Wey1, 3438474.659, kRel),
      Rel(&R::Iz, 1.021051757889e20, kRel), Rel(&R::Wez1, 4.21835058e13, kRel)}},
    // An L with a flange 1e6 wide (rounding 0.48, the web 12): flange 1.5e7, web 12 x 585 =
    // 7020, Ax = 15007020; yc = (1.5e7 x 5e5 + 7020 x 6) / Ax = 499766.11227, zc = (1.5e7 x 7.5
    // + 7020 x 307.5) / Ax = 7.64033432, ez = 600 - zc = 592.35967; Iy = 1e6 x 15^3 / 12 +
    // 1.5e7 (zc - 7.5)^2 + 12 x 585^3 / 12 + 7020 (307.5 - zc)^2 = 1112956080.91; Iz = 15 x
    // 1e18 / 12 + 1.5e7 (5e5 - yc)^2 + 585 x 12^3 / 12 + 7020 (6 - yc)^2 = 1.251754136944e18;
    // Wey = Iy / ez = 1878851.90 at the web's top, Wez = Iz / (1e6 - yc) = 2502337741687.6 at
    // the flange's end, the farther fibres.
    {"34 b 1e6, a 0", 34, [](shell::InputBlocks& in) { in.p34 = {"", "", 600, 1e6f, 0, 12, 15}; }, nullptr,
     {Rel(&R::Ax, 15007020), Rel(&R::eyel, 499766.1122675, kRel), Rel(&R::ezel, 592.3596657, kRel),
      Rel(&R::Iy, 1112956080.91, kRel), Rel(&R::Iz, 1.251754136944e18, kRel),
      Rel(&R::Wey1, 1878851.896, kRel), Rel(&R::Wez1, 2502337741687.6, kRel)}},
    // A top flange of no width where b = 2 (a + c) is typed in decimals: 5.8 - 2 (0.1 + 2.8)
    // leaves 4.8e-7 in single precision, below the rounding of 2.8e-6; the flange is none, not
    // a part too small. The open channel: webs 2 x 0.6 x 26 = 31.2 on the flange 5.8 x 1.5 =
    // 8.7, Ax = 39.9; ezel = (31.2 x 14.5 + 8.7 x 0.75) / 39.9 = 11.50188; Iy = 1.2 x 26^3 / 12
    // + 31.2 (14.5 - ezel)^2 + 5.8 x 1.5^3 / 12 + 8.7 (ezel - 0.75)^2 = 3045.42486; Wey1 =
    // Iy / (27.5 - ezel) = 190.36142, Wey2 = Iy / ezel = 264.77627; S = 2 b + 2 tf2 + 4 (h -
    // tf1) = 118.6.
    {"36 b = 2 (a + c) in decimals", 36,
     [](shell::InputBlocks& in) { in.p36 = {"", "", 28.5f, 5.8f, 0.1f, 2.8f, 0.6f, 2.5f, 1.5f}; }, nullptr,
     {Rel(&R::Ax, 39.9, kRel), Rel(&R::ezel, 11.50187970, kRel), Rel(&R::Iy, 3045.424859, kRel),
      Rel(&R::Wey1, 190.3614176, kRel), Rel(&R::Wey2, 264.7762747, kRel),
      Rel(&R::PerimeterArea, 118.6, kRel)}},
};

TEST(SectionExtent, PartsBeyondWhatSinglePrecisionPlacesAreRefused) {
  for (const Row& row : kRoundingRows) {
    GeneralFixture f;
    sectiontable::Check(f.p(), row);
  }
}

// The figure shows the whole section: the I's web 82.6 wide sets the figure's width and
// stands from 0, the flanges 51.9 wide from (82.6 - 51.9) / 2 = 15.35; the L's web past the
// flange ends the figure at a + tw = 167.9; the HSQ without a top flange ends at the webs'
// tops, h + tf2 - tf1 = 171.7 tall, the webs from the figure's top edge.
TEST(SectionExtent, TheFigureShowsTheOutermostParts) {
  GeneralFixture f;
  shell::Program& p = f.p();
  p.Inputs.p31 = {"", "", 294.2f, 51.9f, 82.6f, 23.9f};
  p.Document.CurrentType = 31;
  velmorabas::Recalculate(p);
  ASSERT_FALSE(p.Document.RecalcFailed[31]);
  EXPECT_NEAR(p.Figure.Width, 82.6, 1e-5);
  EXPECT_NEAR(p.Figure.Height, 294.2, 1e-4);
  EXPECT_NEAR(p.Figure.CentroidY, 41.3, 1e-5);
  EXPECT_NEAR(p.Figure.Outline[1][0], 15.35, 1e-5);  // a flange
  EXPECT_NEAR(p.Figure.Outline[3][0], 0, 1e-5);      // the web
  EXPECT_NEAR(p.Figure.Outline[4][0], 82.6, 1e-5);

  p.Inputs.p34 = {"", "", 345.2f, 157.5f, 153.6f, 14.3f, 29.6f};
  p.Document.CurrentType = 34;
  velmorabas::Recalculate(p);
  ASSERT_FALSE(p.Document.RecalcFailed[34]);
  EXPECT_NEAR(p.Figure.Width, 167.9, 1e-4);
  EXPECT_NEAR(p.Figure.Outline[2][0], 167.9, 1e-4);

  p.Inputs.p36 = {"", "", 170.5f, 279.4f, 114.3f, 25.4f, 14.4f, 22.2f, 23.4f};
  p.Document.CurrentType = 36;
  velmorabas::Recalculate(p);
  ASSERT_FALSE(p.Document.RecalcFailed[36]);
  EXPECT_NEAR(p.Figure.Height, 171.7, 1e-4);
  EXPECT_NEAR(p.Figure.Width, 279.4, 1e-4);
  EXPECT_NEAR(p.Figure.Outline[3][1], 0, 1e-4);  // the left web's top
  EXPECT_NEAR(p.Figure.CentroidZ, 171.7 - 45.62254455, 1e-4);
}

// Random I- and L-profiles, the web narrower or wider than the flange or standing past its
// end, against the closed forms of their outlines and right fibres (itemised below).
TEST(SectionExtent, RandomIAndLAgainstTheirClosedForms) {
  std::mt19937 rng(44);
  std::uniform_real_distribution<float> size(1, 100);
  for (int k = 0; k < 200; ++k) {
    GeneralFixture f;
    shell::Program& p = f.p();
    const float h = 3 * size(rng), b = size(rng), tw = size(rng), tf = size(rng) * h / 400;
    p.Inputs.p31 = {"", "", h, b, tw, tf};
    p31bas::Compute(p);
    const double H = h, B = b, TW = tw, TF = tf;
    // The I: 4 b + 2 h - 2 tw under flanges at least as wide as the web, 2 h + 2 tw under a
    // wider web (as the first row); the right fibre max(b, tw) / 2 from the axis. The compute
    // forms the parts from the typed singles, single precision: within kRel.
    const double S31 = TW <= B ? 4 * B + 2 * H - 2 * TW : 2 * H + 2 * TW;
    const double Iz31 = 2 * TF * B * B * B / 12 + (H - 2 * TF) * TW * TW * TW / 12;
    EXPECT_REL(p.Results.PerimeterArea, S31, kRel) << h << " " << b << " " << tw << " " << tf;
    EXPECT_REL(p.Results.Wez1, Iz31 / (std::fmax(B, TW) / 2), kRel);

    // The L: a web from a to a + tw on a flange from 0 to b (a < b). While a + tw <= b the
    // outline is 2 b + 2 h; past the end it is the flange's underside b, its left edge tf and
    // top a, the web's sides 2 (h - tf), top tw and underside past the end a + tw - b, the
    // flange's right edge tf: 2 a + 2 tw + 2 h. Wez is the minimum: at the farther of the left
    // edge (yc away) and the right fibre.
    const float a = std::uniform_real_distribution<float>(0, b * 0.999f)(rng);
    p.Inputs.p34 = {"", "", h, b, a, tw, tf};
    p34bas::Compute(p);
    const double A = a, right = std::fmax(B, A + TW);
    const double S34 = A + TW <= B ? 2 * B + 2 * H : 2 * A + 2 * TW + 2 * H;
    const double Af = B * TF, Aw = TW * (H - TF);
    const double yc = (Af * B / 2 + Aw * (A + TW / 2)) / (Af + Aw);
    const double Iz34 = TF * B * B * B / 12 + Af * (B / 2 - yc) * (B / 2 - yc) +
                        (H - TF) * TW * TW * TW / 12 + Aw * (A + TW / 2 - yc) * (A + TW / 2 - yc);
    EXPECT_REL(p.Results.PerimeterArea, S34, kRel) << h << " " << b << " " << a << " " << tw;
    EXPECT_REL(p.Results.Wez1, Iz34 / std::fmax(right - yc, yc), kRel);
  }
}

}  // namespace
