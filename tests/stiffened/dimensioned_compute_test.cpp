// The computes of the plates with a stiffener given by its dimensions (types 53, 55, 58 to 62)
// against hand calculations: the worked sections of every plastic-axis case in mm and in cm,
// the strict case tests at their boundary, the axis in the part farthest from the plate
// against the exact equal-area solution, the bare stiffener as the plate vanishes, and the
// parts of no extent that fail the recalculation.
#include <gtest/gtest.h>

#include "general_fixture.h"
#include "shell/recalc.h"
#include "shell/unitbas.h"
#include "stiffened/dimensioned.h"

namespace {

struct Compute : ::testing::Test, GeneralFixture {
  const shell::Results& Run(int code) {
    p().Document.CurrentType = static_cast<int16_t>(code);
    velmorabas::Recalculate(p());
    EXPECT_FALSE(p().Document.RecalcFailed[static_cast<std::size_t>(code)]) << code;
    return p().Results;
  }
  void Centimetres() {
    p().Units.SecDimUnit = 1;
    unitbas::ApplyDimensionUnit(p());
  }
};

// What a hand calculation gives; 0 where the case does not state the value.
struct Expected {
  double Ax, ezpl, Wpy, ezel = 0, Iy = 0, Wey1 = 0, Wey2 = 0, iy = 0, Az = 0, S = 0;
};

void Check(const shell::Results& r, const Expected& e, double rel, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_REL(r.Ax, e.Ax, rel);
  EXPECT_REL(r.ezpl, e.ezpl, rel);
  EXPECT_REL(r.Wpy, e.Wpy, rel);
  if (e.ezel) { EXPECT_REL(r.ezel, e.ezel, rel); }
  if (e.Iy) { EXPECT_REL(r.Iy, e.Iy, rel); }
  if (e.Wey1) { EXPECT_REL(r.Wey1, e.Wey1, rel); }
  if (e.Wey2) { EXPECT_REL(r.Wey2, e.Wey2, rel); }
  if (e.iy) { EXPECT_REL(r.iy, e.iy, rel); }
  if (e.Az) { EXPECT_REL(r.Az, e.Az, rel); }
  if (e.S) { EXPECT_REL(r.PerimeterArea, e.S, rel); }
}

TEST_F(Compute, WeldedLOrTInEachCase) {
  // New document: web case, e = 12 + (3975 - 3600) / 10.
  Check(Run(53), {7950, 49.5, 852412.5, 115.557, 1.20443e8, 1.04229e6, 6.13121e5, 123.086, 2850, 1380},
        1e-5, "web");
  EXPECT_REL(p().Results.Weight, 7850 * 7950e-6, 1e-9);
  p().Inputs.p53.b1 = 600;
  p().Inputs.p53.t1 = 30;
  Check(Run(53), {22350, 18.625, 1037240.625}, 1e-9, "plate");
  p().Inputs.p53 = {"", "", 100, 5, 300, 300, 5, 40, 0};
  Check(Run(53), {13800, 282, 453550}, 1e-9, "flange");
  // The results do not depend on the flange's reach, only the figure does: with a = 120 the
  // flange starts 50 - 2.5 - 120 = -72.5 left of the plate and ends at 227.5, so the figure
  // moves everything right by 72.5 and is 300 wide.
  const shell::Results before = p().Results;
  const double flangeLeft = p().Figure.Outline[5][0];
  EXPECT_DOUBLE_EQ(flangeLeft, 47.5);  // a = 0: the L's flange starts at the web's left face
  p().Inputs.p53.a = 120;
  Run(53);
  EXPECT_EQ(p().Results.Wpy, before.Wpy);
  EXPECT_EQ(p().Results.Iy, before.Iy);
  EXPECT_DOUBLE_EQ(p().Figure.Outline[5][0], 0);
  EXPECT_DOUBLE_EQ(p().Figure.Outline[1][0], 72.5);
  EXPECT_DOUBLE_EQ(p().Figure.Width, 300);
}

TEST_F(Compute, WeldedIAndStandingChannelInEachCaseAndAtTheBoundary) {
  for (int code : {55, 59}) {
    SCOPED_TRACE(code);
    auto set = [&](float b1, float t1, float h, float b, float tw, float tf) {
      if (code == 55) p().Inputs.p55 = {"", "", b1, t1, h, b, tw, tf};
      else p().Inputs.p59 = {"", "", b1, t1, h, b, tw, tf};
    };
    Check(Run(code), {9300, 22.5, 865575, 101.613, 1.31117e8, 1.29036e6, 6.23217e5, 118.737, 2700, 1380},
          1e-5, "top flange");
    set(600, 30, 300, 100, 10, 15);
    Check(Run(code), {23700, 19.75, 1061962.5}, 1e-9, "plate");
    set(100, 5, 300, 300, 5, 20);
    Check(Run(code), {13800, 105, 1828250}, 1e-9, "web");
    // b1 t1 = 5700 = A2: the strict plate test fails, the top-flange case gives the plate
    // case's values at the boundary: e = t1, Wpy = 5700 x 6 + 1500 x 19.5 + 2700 x 150 + 1500 x 292.5.
    set(475, 12, 300, 100, 10, 15);
    Check(Run(code), {11400, 12, 889200}, 1e-9, "boundary");
  }
}

TEST_F(Compute, ClosedStiffenersOfTheNewDocument) {
  // The channel: flanges case, e = 12 + 550 / 30.
  Check(Run(58), {8300, 12 + 55.0 / 3, 323016.6667, 46.928, 1.5404e7, 0, 0, 0, 2700, 800}, 1e-4,
        "58");
  // The square tube: b1 t1 = A2 exactly, the wall-at-the-plate case with e = t1.
  Check(Run(60), {7200, 12, 201600, 34, 10608000, 312000, 136000, 38.38402, 1600, 800}, 1e-4, "60");
  EXPECT_DOUBLE_EQ(p().Results.Iy, 10608000);
  // The rectangular tube: side walls, e = 22 + (5600 - 3600 - 1000) / 20.
  Check(Run(61), {11200, 72, 1081600, 111.86, 1.3815e8, 0, 0, 0, 5600, 1200}, 1e-4, "61");
  // The trough: webs 16 / cos(arctan 0.2) wide, plate case e = A2 / 600.
  Check(Run(62), {12748.68, 10.6239, 913951.9, 76.96, 1.2046e8, 0, 0, 0, 3948.68, 1609.9}, 1e-4,
        "62");
}

TEST_F(Compute, TroughWithoutOffsetHasUprightWebs) {
  p().Inputs.p62.a = 0;
  const shell::Results& r = Run(62);
  EXPECT_DOUBLE_EQ(r.Az, 2 * 8 * 242);
  EXPECT_DOUBLE_EQ(r.PerimeterArea, 2 * 600 + 2 * 250);
  EXPECT_DOUBLE_EQ(r.Ax, 7200 + 16 * 242 + 1600);
}

TEST_F(Compute, InCentimetresTheValuesArePowersOfAHundredth) {
  Centimetres();
  EXPECT_FLOAT_EQ(p().Inputs.p53.b1, 30);
  Check(Run(53), {79.5, 4.95, 852.4125, 11.5557, 1.20443e4, 0, 0, 12.3086, 28.5, 138}, 1e-5, "53");
  EXPECT_REL(p().Results.Weight, 7850 * 79.5e-6, 1e-6);
  Check(Run(55), {93, 2.25, 865.575, 10.1613}, 1e-5, "55");
  Check(Run(58), {83, 1.2 + 5.5 / 3, 323.0166667}, 1e-5, "58");
  Check(Run(60), {72, 1.2, 201.6, 3.4, 1060.8}, 1e-5, "60");
  Check(Run(61), {112, 7.2, 1081.6}, 1e-5, "61");
  Check(Run(62), {127.4868, 1.06239, 913.9519}, 1e-5, "62");
}

// The axis in the part farthest from the plate: the halving axis, checked against the
// exact equal-area solution by hand.
TEST_F(Compute, ChannelWhoseWebHoldsMoreThanHalfTheArea) {
  // Plate 400 x 1.25 = 500 on the flanges' tips, flanges 2 x 5 x 30 = 300, web 400 x 20 =
  // 8000: half is 4400, the web's lower 4400 / 400 = 11 lie below the axis, 51.25 - 11 below
  // the top. Wpy = 500 x (50.625 - 11) + 300 x 24 + 400 (11² + 9²) / 2.
  p().Inputs.p58 = {"", "", 400, 1.25f, 400, 50, 20, 5};
  Check(Run(58), {8800, 51.25 - 11, 67412.5}, 1e-12, "web");
  // Plate 500 + flanges 2 x 5 x 15 = 150 against a web of 8000: the axis 4325 / 400 up the web.
  p().Inputs.p58 = {"", "", 400, 1.25f, 400, 35, 20, 5};
  Check(Run(58), {8650, 36.25 - 10.8125, 500 * (35.625 - 10.8125) + 150 * (27.5 - 10.8125) +
                                          200 * (10.8125 * 10.8125 + 9.1875 * 9.1875)},
        1e-12, "narrow flanges");
  // A web of exactly half the area keeps the flanges case, whose axis is then the web's top:
  // e = 5 + (800 - 500) / 10 = 35, Wpy = 500 x 32.5 + 300 x 15 + 800 x 10.
  p().Inputs.p58 = {"", "", 100, 5, 40, 50, 20, 5};
  Check(Run(58), {1600, 35, 28750}, 1e-12, "web of half the area");
  // Plate 500 + flanges 300 = 800, web 4000: half 2400, the web's lower 12 below the axis.
  p().Inputs.p58 = {"", "", 200, 2.5f, 200, 50, 20, 5};
  Check(Run(58), {4800, 52.5 - 12, 500 * 39.25 + 300 * 23 + 100 * (144 + 64)}, 1e-12, "short web");
}

TEST_F(Compute, TroughWhoseBottomHoldsMoreThanHalfTheArea) {
  // Upright webs 2 x 10 x 90, bottom 1000 x 10, plate 1280 x 0.15625 = 200 over the whole
  // trough: half 6000 sets the axis 6 above the foot, 100.15625 - 6 below the top.
  // Wpy = 200 x (100.078125 - 6) + 1800 x 49 + 1000 (6² + 4²) / 2.
  p().Inputs.p62 = {"", "", 1280, 0.15625f, 100, 1000, 10, 0};
  Check(Run(62), {12000, 100.15625 - 6, 200 * 94.078125 + 1800 * 49 + 26000}, 1e-12, "upright");
  // Webs leaning 75 over 100 (1150 wide at the plate): cos = 0.8, 25 wide; half 6225 sets the
  // axis 6.225 above the foot. Wpy = 200 x 93.853125 + 2250 x 48.775 + 1000 (6.225² + 3.775²) / 2.
  p().Inputs.p62.a = 75;
  Check(Run(62), {12450, 100.15625 - 6.225,
                  200 * 93.853125 + 2250 * 48.775 + 500 * (6.225 * 6.225 + 3.775 * 3.775)},
        1e-9, "leaning");
}

TEST_F(Compute, TubesSideWallsReachTheExactHalvingAxis) {
  // A tube's bottom wall equals its top wall and never holds half the area; with almost no
  // plate the axis lies just above mid-height: plate 1 + top wall 1000 + 20 (e - 10.1) = 3800.5.
  p().Inputs.p61 = {"", "", 10, 0.1f, 300, 100, 10};
  const double t1 = 0.1f, Ap = 10 * t1, A2 = (Ap + 5600 + 2000) / 2;
  const double e = t1 + 10 + (A2 - Ap - 1000) / 20;
  const double Wpy = Ap * (e - t1 / 2) + 1000 * (e - t1 - 5) + 10 * std::pow(e - t1 - 10, 2) +
                     10 * std::pow(300 + t1 - 10 - e, 2) + 1000 * (300 + t1 - 5 - e);
  const shell::Results& r = Run(61);
  EXPECT_REL(r.ezpl, e, 1e-6);
  EXPECT_REL(r.Wpy, Wpy, 1e-9);
  EXPECT_REL(r.Wpy, 682150.04, 1e-6);
}

TEST_F(Compute, VanishingPlateLeavesTheBareStiffener) {
  // The I's and the channel's plates are thin but above what their union can place (3e-4,
  // the rounding at 300 mm being 1.4e-4; a plate of 1e-4 there is a part too small).
  // Welded I 300 x 100 x 10 x 15: Iy = (100 x 300³ - 90 x 270³) / 12, Wpy = 1500 x 285 + 10 x 270² / 4.
  p().Inputs.p55.t1 = 3e-4f;
  Check(Run(55), {5700, 150, 609750, 150, 77377500}, 1e-4, "I");
  // Square tube 100 x 10: Iy = (100⁴ - 80⁴) / 12, Wpy = (100³ - 80³) / 4.
  p().Inputs.p60.t1 = 1e-4f;
  Check(Run(60), {3600, 50, 122000, 50, 4920000}, 1e-4, "tube");
  // Lying channel: flanges 2700 at 55, web 2000 at 5 above the foot; the axis where
  // 2000 + 30 (z - 10) = 2350, z = 21.667.
  p().Inputs.p58.t1 = 3e-4f;
  const double z = 10 + 350.0 / 30, e0 = 158500.0 / 4700;
  const double Iy = 2700 * 55.0 * 55 + 2000 * 25.0 + 30 * 729000.0 / 12 + 200 * 1000.0 / 12 - e0 * e0 * 4700;
  const double Wpy = 2000 * (z - 5) + 15 * (z - 10) * (z - 10) + 15 * (100 - z) * (100 - z);
  Check(Run(58), {4700, 100 - z, Wpy, 100 - e0, Iy}, 1e-4, "channel");
}

// Where a type's own cases hold, the halving axis of the same rectangles gives their values:
// the cases are the closed forms of the one rule (the trough's cases model its webs by their
// length and are not among these).
TEST_F(Compute, HalvingAxisAgreesWithTheCasesTheyCover) {
  struct Case {
    int code;
    void (*set)(shell::InputBlocks&);
    double H;
  };
  const Case cases[] = {
      {53, [](shell::InputBlocks&) {}, 312},                                       // web
      {53, [](shell::InputBlocks& in) { in.p53.b1 = 600; in.p53.t1 = 30; }, 330},  // plate
      {53, [](shell::InputBlocks& in) { in.p53 = {"", "", 100, 5, 300, 300, 5, 40, 0}; }, 305},
      {55, [](shell::InputBlocks&) {}, 312},                                       // top flange
      {55, [](shell::InputBlocks& in) { in.p55 = {"", "", 100, 5, 300, 300, 5, 20}; }, 305},
      {58, [](shell::InputBlocks&) {}, 112},                                       // flanges
      {58, [](shell::InputBlocks& in) { in.p58.b1 = 1000; }, 112},                 // plate
      {60, [](shell::InputBlocks&) {}, 112},                                       // boundary
      {61, [](shell::InputBlocks&) {}, 312},                                       // side walls
      {61, [](shell::InputBlocks& in) { in.p61.b1 = 1000; in.p61.t1 = 20; }, 320},
  };
  const shell::InputBlocks defaults = p().Inputs;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    c.set(p().Inputs);
    const shell::Results r = Run(c.code);
    stiffened::HalvingAxis(p(), c.H);
    EXPECT_REL(p().Results.ezpl, r.ezpl, 1e-12);
    EXPECT_REL(p().Results.Wpy, r.Wpy, 1e-12);
    p().Inputs = defaults;
  }
}

TEST_F(Compute, PartsWithoutExtentFailTheRecalculation) {
  struct Case {
    int code;
    void (*set)(shell::InputBlocks&);
    const char* what;
  };
  const Case cases[] = {
      {53, [](shell::InputBlocks& in) { in.p53.h = 15; }, "53 web of no height (h = tf)"},
      {53, [](shell::InputBlocks& in) { in.p53.b = 8; }, "53 flange narrower than the web"},
      {55, [](shell::InputBlocks& in) { in.p55.h = 30; }, "55 web of no height (h = 2 tf)"},
      {59, [](shell::InputBlocks& in) { in.p59.h = 20; }, "59 web of negative height"},
      {58, [](shell::InputBlocks& in) { in.p58.b = 10; }, "58 flanges of no height (b = tw)"},
      {58, [](shell::InputBlocks& in) { in.p58.h = 30; }, "58 cell of no width (h = 2 tf)"},
      {60, [](shell::InputBlocks& in) { in.p60.h = 20; }, "60 side walls of no height"},
      {61, [](shell::InputBlocks& in) { in.p61.b = 15; }, "61 cell of negative width"},
      {62, [](shell::InputBlocks& in) { in.p62.h = 8; }, "62 webs of no height (h = t)"},
      {62, [](shell::InputBlocks& in) { in.p62.b = 16; }, "62 bottom of no inside width"},
      {60, [](shell::InputBlocks& in) { in.p60.b1 = -300; }, "60 negative plate from a file"},
      {53, [](shell::InputBlocks& in) { in.p53.t1 = 0; }, "53 plate of no thickness"},
  };
  const shell::InputBlocks defaults = p().Inputs;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Run(c.code);  // a sound section first
    const shell::Results sound = p().Results;
    c.set(p().Inputs);
    velmorabas::Recalculate(p());
    EXPECT_TRUE(p().Document.RecalcFailed[static_cast<std::size_t>(c.code)]);
    EXPECT_EQ(p().Results, sound);  // nothing of the failed compute is kept
    p().Inputs = defaults;
  }
}

}  // namespace
