// The stiffened plates as they stand: the painted outline (the plate's top face, its underside
// where no stiffener covers it, every free face of the stiffener; not the plate's two edge
// faces, not the inside of a closed cell) also where the stiffener stands past the plate, a
// web past its flanges or a flange past the plate; the sections in two pieces refused; and
// the figure widened to the outermost part. Every value by hand; random sections against the
// union of their rectangles.
#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "general/partsshape.h"

#include "section_table.h"
#include "stiffened/p51bas.h"
#include "stiffened/p52bas.h"
#include "stiffened/p54bas.h"
#include "stiffened/p56bas.h"
#include "stiffened/p57bas.h"
#include "stiffened_fixture.h"

namespace {

using R = shell::Results;
using sectiontable::Rel;
using sectiontable::Row;
using velmorabas::kNoSection;

// Single-precision inputs: the hand sums agree within 1e-6.
constexpr double kRel = 1e-6;

const Row kDimensionedRows[] = {
    // New documents: the formulas already give the outline.
    {"53 new", 53, [](shell::InputBlocks&) {}, nullptr, {Rel(&R::PerimeterArea, 1380, kRel)}},
    {"55 new", 55, [](shell::InputBlocks&) {}, nullptr, {Rel(&R::PerimeterArea, 1380, kRel)}},
    {"59 new", 59, [](shell::InputBlocks&) {}, nullptr, {Rel(&R::PerimeterArea, 1380, kRel)}},
    {"58 new", 58, [](shell::InputBlocks&) {}, nullptr, {Rel(&R::PerimeterArea, 800, kRel)}},
    {"60 new", 60, [](shell::InputBlocks&) {}, nullptr, {Rel(&R::PerimeterArea, 800, kRel)}},
    {"61 new", 61, [](shell::InputBlocks&) {}, nullptr, {Rel(&R::PerimeterArea, 1200, kRel)}},
    // 2 x 600 - 2 x 50 + 2 sqrt(50² + 250²) = 1100 + 2 x 254.950976.
    {"62 new", 62, [](shell::InputBlocks&) {}, nullptr, {Rel(&R::PerimeterArea, 1609.901951, kRel)}},

    // 53, web wider than the plate: c = 53.4, web -5.95 to 112.75, flange -20.05 to 123.85.
    // Plate top 106.8, web's ends beside it 2 x 5.95, web sides 2 x 140.8, flange top beside
    // the web 14.1 + 11.1, flange sides 2 x 28.6, bottom 143.9: 626.6 (the formula 602.8).
    {"53 web past the plate", 53,
     [](shell::InputBlocks& in) { in.p53 = {"", "", 106.8f, 16.3f, 169.4f, 143.9f, 118.7f, 28.6f, 14.1f}; },
     nullptr, {Rel(&R::PerimeterArea, 626.6, kRel)}},
    // 53, flange overlapping the web by 0.1: web 149.2 to 159.2, flange -95 to 149.3. Plate top
    // 308.4 and underside 298.4, web sides 2 x 338.8, the web's foot beside the flange 9.9,
    // flange top 244.2, sides 52, bottom 244.3: 1834.8 (the formula 1815.0).
    {"53 flange barely under the web", 53,
     [](shell::InputBlocks& in) { in.p53 = {"", "", 308.4f, 19.5f, 364.8f, 244.3f, 10, 26, 244.2f}; },
     nullptr, {Rel(&R::PerimeterArea, 1834.8, kRel)}},
    // 53, the flange wholly beside the web (a > b) or meeting it at a corner (a = b): two pieces.
    {"53 flange beside the web", 53,
     [](shell::InputBlocks& in) { in.p53 = {"", "", 308.4f, 19.5f, 364.8f, 244.3f, 10, 26, 260.8f}; },
     kNoSection},
    {"53 flange at the web's corner", 53,
     [](shell::InputBlocks& in) { in.p53 = {"", "", 308.4f, 19.5f, 364.8f, 244.3f, 10, 26, 244.3f}; },
     kNoSection},

    // 55, top flange wider than the plate: plate top 113.5, the flange's top beyond it 38.2,
    // flanges' sides 4 x 7.2, their faces beside the web 2 x 139.8, web sides 2 x 456.6,
    // bottom 151.7: 1525.0 (the formula 1448.6). 59 the same: its left side is one face of
    // 471, its right side 7.2 + 139.8 + 456.6 + 139.8 + 7.2.
    {"55 top flange past the plate", 55,
     [](shell::InputBlocks& in) { in.p55 = {"", "", 113.5f, 9.7f, 471, 151.7f, 11.9f, 7.2f}; },
     nullptr, {Rel(&R::PerimeterArea, 1525.0, kRel)}},
    {"59 top flange past the plate", 59,
     [](shell::InputBlocks& in) { in.p59 = {"", "", 113.5f, 9.7f, 471, 151.7f, 11.9f, 7.2f}; },
     nullptr, {Rel(&R::PerimeterArea, 1525.0, kRel)}},
    // Web wider than the flanges: plate top 144.1 and underside beside the top flange 133.5,
    // flanges' sides 4 x 24.3, the web's ends beside the flanges 2 x 27.6, web sides
    // 2 x 91.6, bottom 10.6: 623.8 (the formula 513.4).
    {"55 web past the flanges", 55,
     [](shell::InputBlocks& in) { in.p55 = {"", "", 144.1f, 15.3f, 140.2f, 10.6f, 38.2f, 24.3f}; },
     nullptr, {Rel(&R::PerimeterArea, 623.8, kRel)}},
    {"59 web past the flanges", 59,
     [](shell::InputBlocks& in) { in.p59 = {"", "", 144.1f, 15.3f, 140.2f, 10.6f, 38.2f, 24.3f}; },
     nullptr, {Rel(&R::PerimeterArea, 623.8, kRel)}},

    // 58, plate 150 narrower than the channel 200 but on both flanges (each 30, from 70 to
    // 100 off the middle): plate top 150, the flanges' tips beyond it 2 x 25, sides 2 x 100,
    // web 200: 600 (the formula 500). A plate 100 under a channel 400 with flanges 5 thick
    // touches neither flange.
    {"58 channel past the plate", 58,
     [](shell::InputBlocks& in) { in.p58 = {"", "", 150, 12, 200, 100, 10, 30}; },
     nullptr, {Rel(&R::PerimeterArea, 600, kRel)}},
    {"58 plate between the flanges", 58,
     [](shell::InputBlocks& in) { in.p58 = {"", "", 100, 5, 400, 50, 20, 5}; }, kNoSection},

    // 60, tube wider than the plate: plate top 18.6, tube top beside it 34.9, sides 2 x 53.5,
    // bottom 53.5: 214.0 (the formula 144.2); 61 60 wide: 18.6 + 41.4 + 107 + 60 = 227.0.
    {"60 tube past the plate", 60,
     [](shell::InputBlocks& in) { in.p60 = {"", "", 18.6f, 20.8f, 53.5f, 25.8f}; },
     nullptr, {Rel(&R::PerimeterArea, 214.0, kRel)}},
    {"61 tube past the plate", 61,
     [](shell::InputBlocks& in) { in.p61 = {"", "", 18.6f, 20.8f, 53.5f, 60, 25.8f}; },
     nullptr, {Rel(&R::PerimeterArea, 227.0, kRel)}},

    // 62, trough 200 + 2 x 205 = 610 wide at the plate 600: each web's end (8 / cos θ =
    // 8 x 323.303 / 250 = 10.35 wide) stands 5 past the plate. 600 + 10 + 200 +
    // 2 sqrt(205² + 250²) = 810 + 2 x 323.303263 (the formula 1436.61). With a = 250 the
    // webs' ends (11.31 wide) start 50 - 11.31 beyond the plate's ends: two pieces.
    {"62 trough past the plate", 62,
     [](shell::InputBlocks& in) { in.p62 = {"", "", 600, 12, 250, 200, 8, 205}; },
     nullptr, {Rel(&R::PerimeterArea, 1456.606526, kRel)}},
    {"62 plate between the webs", 62,
     [](shell::InputBlocks& in) { in.p62 = {"", "", 600, 12, 250, 200, 8, 250}; }, kNoSection},
    // Upright webs (a = 0) 8 thick on a bottom 200 wide: a plate 186 wide stands on 1 of each
    // web, 186 + 2 x 7 + 200 + 2 x 250 = 900; one 184 wide meets their inner corners only. A
    // plate as wide as the trough (b1 = B = 300): 300 + 200 + 2 sqrt(50² + 250²).
    {"62 plate on the webs' inner edge", 62,
     [](shell::InputBlocks& in) { in.p62 = {"", "", 186, 12, 250, 200, 8, 0}; },
     nullptr, {Rel(&R::PerimeterArea, 900, kRel)}},
    {"62 plate at the webs' inner corners", 62,
     [](shell::InputBlocks& in) { in.p62 = {"", "", 184, 12, 250, 200, 8, 0}; }, kNoSection},
    {"62 plate as wide as the trough", 62,
     [](shell::InputBlocks& in) { in.p62 = {"", "", 300, 12, 250, 200, 8, 50}; },
     nullptr, {Rel(&R::PerimeterArea, 1009.901951, kRel)}},
};

TEST(StandingSection, DimensionedStiffenersPaintTheirOutlineOrFallApart) {
  for (const Row& row : kDimensionedRows) {
    DatabaseFixture f;
    sectiontable::Check(f.p(), row);
  }
}

// The figure spans the outermost parts; the plate's corner moves right by the stiffener's
// reach past its left end.
TEST(StandingSection, FigureSpansTheOutermostParts) {
  struct Case {
    const char* what;
    int code;
    std::function<void(shell::InputBlocks&)> set;
    double width, plateLeft;
    int plateRow;  // the figure row of the plate's left corner
  };
  const Case cases[] = {
      // The flange from -20.05 to 123.85.
      {"53", 53, [](shell::InputBlocks& in) { in.p53 = {"", "", 106.8f, 16.3f, 169.4f, 143.9f, 118.7f, 28.6f, 14.1f}; },
       143.9, 20.05, 1},
      {"55", 55, [](shell::InputBlocks& in) { in.p55 = {"", "", 113.5f, 9.7f, 471, 151.7f, 11.9f, 7.2f}; },
       151.7, 19.1, 1},
      {"59", 59, [](shell::InputBlocks& in) { in.p59 = {"", "", 113.5f, 9.7f, 471, 151.7f, 11.9f, 7.2f}; },
       151.7, 19.1, 9},
      {"58", 58, [](shell::InputBlocks& in) { in.p58 = {"", "", 150, 12, 200, 100, 10, 30}; }, 200, 25, 1},
      {"60", 60, [](shell::InputBlocks& in) { in.p60 = {"", "", 18.6f, 20.8f, 53.5f, 25.8f}; }, 53.5, 17.45, 1},
      {"62", 62, [](shell::InputBlocks& in) { in.p62 = {"", "", 600, 12, 250, 200, 8, 205}; }, 610, 5, 9},
      // A plate wider than its stiffener keeps the figure.
      {"61 new", 61, [](shell::InputBlocks&) {}, 300, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DatabaseFixture f;
    c.set(f.p().Inputs);
    f.p().Document.CurrentType = static_cast<int16_t>(c.code);
    velmorabas::Recalculate(f.p());
    ASSERT_FALSE(f.p().Document.RecalcFailed[static_cast<std::size_t>(c.code)]);
    const shell::Figure& fig = f.p().Figure;
    EXPECT_NEAR(fig.Width, c.width, 1e-4);
    EXPECT_NEAR(fig.Outline[static_cast<std::size_t>(c.plateRow)][0], c.plateLeft, 1e-4);
  }
}

// The plates with a stiffener from a size list (rows by hand) and the welded T: the plate
// narrower than the web, where the formulas counted the underside beside the web as b1 - tw.
struct TablePlates : StiffenedFixture {};

TEST_F(TablePlates, PlateNarrowerThanTheWebPaintsTheWebsEnd) {
  // Flat bar 65 x 40 under a plate 0.7: top 0.7, the bar's end beside it 39.3, sides 130,
  // foot 40: 210.0 (the formula 131.4). A plate as wide as the bar: 40 + 130 + 40 = 210, the
  // formula's 2 x 40 + 2 x 65.
  PutRow(p().Tables.PlateFB[7], {65, 40});
  in().p51 = {"P", "I", 7, 0.7f, 20.8f};
  p51bas::Compute(p());
  EXPECT_REL(R().PerimeterArea, 210.0, kRel);
  in().p51.b1 = 40;
  p51bas::Compute(p());
  EXPECT_REL(R().PerimeterArea, 210.0, kRel);

  // Angle 200 x 90 x 9 x 14, r1 14, r2 7, plate 1: top 1, the web's end beside it 8, the left
  // face 200, the web's right face 186, the flange's top beside the web 81, its tip 14, foot
  // 90: 580; each rounding paints pi r / 2 for 2 r: (1.5707965 - 2) x 21 = -9.0132735.
  PutRow(p().Tables.PlateL3[3], {200, 90, 9, 14, 14, 7});
  in().p52 = {"P", "I", 3, 1, 10};
  p52bas::Compute(p());
  EXPECT_REL(R().PerimeterArea, 580 - 9.0132735, kRel);

  // Bulb flat 200 x 10, c 30, r 10: its outline without the face against the plate
  // 400 + 10 + 30 - 20 + 31.41593 + 20 / cos 30° - 20 tan 30° = 462.962936; plate 4: its top 4
  // and the web's end beside it 6 (the formula 2 x 4 - 10 = -2).
  PutRow(p().Tables.PlateHP[2], {200, 10, 30, 10, 22.55f});
  in().p54 = {"P", "I", 2, 4, 12};
  p54bas::Compute(p());
  EXPECT_REL(R().PerimeterArea, 462.962936 + 10, kRel);

  // T 100 x 100 x 10 x 10 under a plate 6: 6 + 4 + 2 x 90 + 90 + 2 x 10 + 100 = 400 (the
  // formula 392).
  PutRow(p().Tables.PlateT[0], {100, 100, 10, 10});
  p().Tables.PlateTLastRow = 0;
  in().p56 = {"P", "I", 0, 6, 8};
  p56bas::Compute(p());
  EXPECT_REL(R().PerimeterArea, 400, kRel);

  // T-bulb: web 580 x 10, bulb outline 130 without the web's 10, plate 4: 4 + 6 + 1160 + 120
  // = 1290 (the formula 1278).
  PutRow(p().Tables.PlateTB[1], {50, 20, 8, 9, 2.5f, 0.13f});
  p().Tables.PlateTBLastRow = 1;
  shell::p57Input& tb = in().p57;
  tb.StiffenerKind = 1;
  tb.TBIndex = 1;
  tb.b1 = 4; tb.t1 = 12; tb.htb = 600; tb.twtb = 10;
  p57bas::Compute(p());
  EXPECT_REL(R().PerimeterArea, 1290, kRel);
}

TEST_F(TablePlates, WeldedTWithANarrowPlateOrFlange) {
  shell::p57Input& t = in().p57;
  t.StiffenerKind = 0;
  // Plate 1.5 on a web 37: 1.5 + 35.5 + 2 x 447.3 + 245.4 + 2 x 17.3 + 282.4 = 1494.0 (the
  // formula 1423.0).
  t.b1 = 1.5f; t.t1 = 19.9f; t.h = 464.6f; t.b = 282.4f; t.tw = 37; t.tf = 17.3f;
  p57bas::Compute(p());
  EXPECT_REL(R().PerimeterArea, 1494.0, kRel);
  // Flange 3.2 under a web 11.3: 758.6 + 747.3 + 2 x 475.3 + 8.1 + 2 x 8.7 + 3.2 = 2485.2 (the
  // formula 2469.0).
  t.b1 = 758.6f; t.t1 = 23.2f; t.h = 484; t.b = 3.2f; t.tw = 11.3f; t.tf = 8.7f;
  p57bas::Compute(p());
  EXPECT_REL(R().PerimeterArea, 2485.2, kRel);
}

}  // namespace

namespace {

// The figure of the table-stiffened plates and the welded T or T-bulb spans the whole section:
// a stiffener wider than its plate moves the plate right by its reach past the plate's left
// end; a plate wider than its stiffener keeps the figure b1 wide.
TEST_F(TablePlates, FigureSpansTheWholeStiffener) {
  struct Case {
    const char* what;
    std::function<void(shell::Program&)> compute;
    double width, height;
    int plateRow;        // the plate's left corner: the plate's first figure row
    double plateLeft;
    int stiffenerRow;    // a corner of the stiffener and its y
    double stiffenerY;
    double centroidY;
  };
  PutRow(p().Tables.PlateFB[7], {65, 40});
  PutRow(p().Tables.PlateL3[3], {200, 90, 9, 14, 14, 7});
  PutRow(p().Tables.PlateHP[2], {200, 10, 30, 10, 22.55f});
  PutRow(p().Tables.PlateT[0], {100, 100, 10, 10});
  p().Tables.PlateTLastRow = 0;
  PutRow(p().Tables.PlateTB[1], {50, 20, 8, 9, 2.5f, 0.13f});
  p().Tables.PlateTBLastRow = 1;
  auto p51 = [](float b1) {
    return [b1](shell::Program& p) { p.Inputs.p51 = {"", "", 7, b1, 20.8f}; p51bas::Compute(p); };
  };
  auto p52 = [](float b1) {
    return [b1](shell::Program& p) { p.Inputs.p52 = {"", "", 3, b1, 10}; p52bas::Compute(p); };
  };
  auto p54 = [](float b1) {
    return [b1](shell::Program& p) { p.Inputs.p54 = {"", "", 2, b1, 12}; p54bas::Compute(p); };
  };
  auto p56 = [](float b1) {
    return [b1](shell::Program& p) { p.Inputs.p56 = {"", "", 0, b1, 8}; p56bas::Compute(p); };
  };
  auto weldedT = [](float b1, float b) {
    return [b1, b](shell::Program& p) {
      shell::p57Input& t = p.Inputs.p57;
      t.StiffenerKind = 0;
      t.b1 = b1; t.t1 = 19.9f; t.h = 464.6f; t.b = b; t.tw = 37; t.tf = 17.3f;
      p57bas::Compute(p);
    };
  };
  auto tBulb = [](float b1) {
    return [b1](shell::Program& p) {
      shell::p57Input& t = p.Inputs.p57;
      t.StiffenerKind = 1;
      t.TBIndex = 1;
      t.b1 = b1; t.t1 = 12; t.htb = 600; t.twtb = 10;
      p57bas::Compute(p);
    };
  };
  const Case cases[] = {
      // Fb 65 x 40 under a plate 0.7: the bar from (0.7 - 40)/2 = -19.65 to 20.35, so 40 wide;
      // the plate at 19.65, the bar's corner (row 3) at 0, the axis at 0.35 + 19.65 = 20.
      {"51 plate 0.7", p51(0.7f), 40, 85.8, 1, 19.65, 3, 0, 20},
      // A plate 300, wider than the bar: the figure the plate's 300 wide from its left edge at
      // 0, the bar's corner at 150 - 20 = 130, the axis at 150; as high as with the plate 0.7.
      {"51 plate 300", p51(300), 300, 85.8, 1, 0, 3, 130, 150},
      // L 200 x 90 x 9 x 14 under a plate 1: the web's left face at 0.5 - 4.5 = -4, the flange
      // to -4 + 90 = 86; the plate's box (row 10) at 4, the flange's tip (row 6) at 90, the axis
      // at 0.5 + 0.3 x 90 + 4 = 31.5.
      {"52 plate 1", p52(1), 90, 210, 10, 4, 6, 90, 31.5},
      {"52 plate 300", p52(300), 300, 210, 10, 0, 6, 145.5 + 90, 177},
      // BF 200 x 10, c 30 under a plate 4: the web from 2 - 5 = -3, the bulb to -3 + 10 + 30
      // = 37; the plate at 3, the bulb's tip (row 5) at 40, the axis at 2 + 0.3 b + 3 with the
      // equivalent flange b = 30 + 10 - 4.5 = 35.5: 15.65.
      {"54 plate 4", p54(4), 40, 212, 10, 3, 5, 40, 15.65},
      {"54 plate 300", p54(300), 300, 212, 10, 0, 5, 145 + 40, 160.65},
      // T 100 x 100 x 10 x 10 under a plate 60: the flange from -20 to 80; the plate at 20,
      // the flange's left corner (row 5) at 0, the axis at 50.
      {"56 plate 60", p56(60), 100, 108, 1, 20, 5, 0, 50},
      {"56 plate 300", p56(300), 300, 108, 1, 0, 5, 100, 150},
      // Welded T under a plate 1.5: the flange 0.75 -+ 141.2, from -140.45 to 141.95; the
      // plate at 140.45, the flange's left corner at 0, the axis at 141.2; height 484.5.
      {"57 welded T, plate 1.5", weldedT(1.5f, 282.4f), 282.4, 484.5, 1, 140.45, 5, 0, 141.2},
      // A plate 300 and a flange 250: the flange at 25.
      {"57 welded T, plate 300", weldedT(300, 250), 300, 484.5, 1, 0, 5, 25, 150},
      // T-bulb 50 wide under a plate 4: the bulb from 2 - 25 = -23 to 27; the plate's corner
      // (row 9) at 23, the bulb's right corner (row 4) at 50, the axis at 25; height
      // 12 + 580 + 20 = 612.
      {"57 T-bulb, plate 4", tBulb(4), 50, 612, 9, 23, 4, 50, 25},
      {"57 T-bulb, plate 300", tBulb(300), 300, 612, 9, 0, 4, 175, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.compute(p());
    const shell::Figure& fig = p().Figure;
    EXPECT_NEAR(fig.Width, c.width, 1e-4);
    EXPECT_NEAR(fig.Height, c.height, 1e-4);
    EXPECT_NEAR(fig.Outline[static_cast<std::size_t>(c.plateRow)][0], c.plateLeft, 1e-4);
    EXPECT_NEAR(fig.Outline[static_cast<std::size_t>(c.stiffenerRow)][0], c.stiffenerY, 1e-4);
    EXPECT_NEAR(fig.CentroidY, c.centroidY, 1e-4);
  }
}

}  // namespace

namespace {

// Random sections against the union of their rectangles built here from the types' own
// descriptions (z up from the stiffener's foot, the plate b1 x t1 from y = 0 on top): the
// painted outline S (the plate's two edge faces left out), the figure's width and the plate's
// place in it, and a section refused exactly when its rectangles fall apart. The dimensions are
// drawn on a 0.1 grid so that plates narrower than the stiffener, webs wider than their flanges
// and flanges that barely reach the web all come up.
struct RandomSection {
  std::vector<partsbas::Rect> stiffener;
  double b1, t1, h;
  int plateRow;  // the plate's left corner in the figure
};

// What a random section came out as, so that the draw can be seen to reach each kind.
struct Reached {
  int apart = 0, wider = 0, within = 0;
};

void CheckAgainstUnion(shell::Program& p, const RandomSection& s, bool failed,
                       const std::string& cause, Reached& reached) {
  std::vector<partsbas::Rect> rects{{0, s.h, s.b1, s.h + s.t1}};
  rects.insert(rects.end(), s.stiffener.begin(), s.stiffener.end());
  const partsbas::Shape shape(rects);
  if (!shape.OnePiece()) {
    EXPECT_TRUE(failed);
    EXPECT_EQ(cause, kNoSection);
    ++reached.apart;
    return;
  }
  ASSERT_FALSE(failed) << cause;
  const partsbas::Face ends[] = {{0, s.h, 0, s.h + s.t1}, {s.b1, s.h, s.b1, s.h + s.t1}};
  EXPECT_REL(p.Results.PerimeterArea, shape.Outline(ends, {}, 3.141593), 1e-9);
  const partsbas::Extent e = shape.Extent();
  const shell::Figure& fig = p.Figure;
  EXPECT_NEAR(fig.Width, e.right - e.left, 1e-9 * (e.right - e.left));
  EXPECT_NEAR(fig.Height, s.h + s.t1, 1e-9 * (s.h + s.t1));
  EXPECT_NEAR(fig.Outline[static_cast<std::size_t>(s.plateRow)][0], -e.left, 1e-9 * fig.Width);
  ++(e.right - e.left > s.b1 ? reached.wider : reached.within);
}

float Grid(std::mt19937& rng, double lo, double hi) {
  std::uniform_int_distribution<int> tenths(static_cast<int>(lo * 10), static_cast<int>(hi * 10));
  return static_cast<float>(tenths(rng) / 10.0);
}

TEST(StandingSection, RandomSectionsPaintTheUnionOfTheirRectangles) {
  std::mt19937 rng(44);
  Reached reached;
  DatabaseFixture f;
  shell::Program& p = f.p();
  auto recalculate = [&](int code) {
    p.Document.CurrentType = static_cast<int16_t>(code);
    velmorabas::Recalculate(p);
    const std::size_t k = static_cast<std::size_t>(code);
    return std::pair<bool, std::string>{p.Document.RecalcFailed[k], p.Document.RecalcFailure[k]};
  };
  for (int i = 0; i < 300; ++i) {
    SCOPED_TRACE(i);
    // Plate, stiffener height, flange width and thickness, web thickness.
    const float b1 = Grid(rng, 0.1, 300), t1 = Grid(rng, 0.1, 30), h = Grid(rng, 2, 400);
    const float b = Grid(rng, 0.1, 250), tw = Grid(rng, 0.1, 60);
    const double c = static_cast<double>(b1) / 2;
    {
      // 53: the web centred on the plate, the flange from a left of the web's left face (the
      // flange at least as wide as the web; a up to past the flange's width: two pieces).
      const float bf = std::max(b, tw), tf = Grid(rng, 0.1, h - 0.1), a = Grid(rng, 0, bf + 20);
      p.Inputs.p53 = {"", "", b1, t1, h, bf, tw, tf, a};
      const auto [failed, cause] = recalculate(53);
      const double web = c - tw / 2.0, flange = web - a;
      SCOPED_TRACE("53");
      CheckAgainstUnion(p, {{{web, tf, web + tw, h}, {flange, 0, flange + bf, tf}}, b1, t1, h, 1},
                        failed, cause, reached);
    }
    const float tf = Grid(rng, 0.1, h / 2 - 0.1);
    for (const int code : {55, 59}) {
      // 55: the I centred on the plate; 59: the channel centred on the plate, its web at the
      // flanges' left ends.
      SCOPED_TRACE(code);
      if (code == 55)
        p.Inputs.p55 = {"", "", b1, t1, h, b, tw, tf};
      else
        p.Inputs.p59 = {"", "", b1, t1, h, b, tw, tf};
      const auto [failed, cause] = recalculate(code);
      const double l = c - b / 2.0, web = code == 55 ? c - tw / 2.0 : l;
      CheckAgainstUnion(p, {{{l, h - tf, l + b, h}, {web, tf, web + tw, h - tf}, {l, 0, l + b, tf}},
                         b1, t1, h, code == 55 ? 1 : 9},
                        failed, cause, reached);
    }
    {
      // 51: the bar h x tw centred under the plate.
      SCOPED_TRACE("51");
      PutRow(p.Tables.PlateFB[7], {h, tw});
      p.Inputs.p51 = {"", "", 7, b1, t1};
      p51bas::Compute(p);
      CheckAgainstUnion(p, {{{c - tw / 2.0, 0, c + tw / 2.0, h}}, b1, t1, h, 1}, false, "", reached);
    }
    {
      // 56 from the table and 57's welded T: the T centred under the plate.
      const std::vector<partsbas::Rect> t{{c - tw / 2.0, tf, c + tw / 2.0, h},
                                          {c - b / 2.0, 0, c + b / 2.0, tf}};
      SCOPED_TRACE("56");
      PutRow(p.Tables.PlateT[0], {h, b, tw, tf});
      p.Tables.PlateTLastRow = 0;
      p.Inputs.p56 = {"", "", 0, b1, t1};
      p56bas::Compute(p);
      CheckAgainstUnion(p, {t, b1, t1, h, 1}, false, "", reached);
      SCOPED_TRACE("57");
      shell::p57Input& w = p.Inputs.p57;
      w.StiffenerKind = 0;
      w.b1 = b1; w.t1 = t1; w.h = h; w.b = b; w.tw = tw; w.tf = tf;
      p57bas::Compute(p);
      CheckAgainstUnion(p, {t, b1, t1, h, 1}, false, "", reached);
    }
  }
  EXPECT_GT(reached.apart, 20);
  EXPECT_GT(reached.wider, 200);
  EXPECT_GT(reached.within, 200);
}

}  // namespace
