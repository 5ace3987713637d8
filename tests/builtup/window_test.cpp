// The windows p71 and p72 as form models: opening, the count options, the Enter and arrow
// cycles, the limits with their messages, the point boxes, the transforms and the removal of
// points, the figure as an input device (cursor label, left click, right drag, leaving the
// box), and the unit captions.
#include <gtest/gtest.h>

#include "builtup_fixture.h"
#include "figure/builtupframe.h"
#include "shell/filecommands.h"
#include "shell/unitbas.h"

namespace {

struct Windows : ::testing::Test, BuiltUpFixture {
  platform::Form& Open(int code) {
    p().Document.CurrentType = static_cast<int16_t>(code);
    velmora::ShowProfileWindow(p());
    platform::Form& f = p().forms["p" + std::to_string(code)];
    f.RaiseActivate();
    return f;
  }
  void Type(platform::Form& f, const std::string& box, const std::string& text) {
    platform::Control& c = f[box];
    f.SetFocus(c);
    if (f.focus() != &c) return;
    c.SetText(text);
    if (c.onChange) c.onChange();
    f.SetFocus(f["iproj"]);
  }
  void Key(platform::Form& f, const std::string& box, int16_t code) {
    f.SetFocus(f[box]);
    f[box].onKeyDown(code, 0);
    EXPECT_EQ(code, 0);  // swallowed
  }
  void Enter(platform::Form& f, const std::string& box) {
    f.SetFocus(f[box]);
    int16_t key = 13;
    f[box].onKeyPress(key);
    EXPECT_EQ(key, 0);
  }
  std::string Focus(platform::Form& f) { return f.focus() ? f.focus()->key() : ""; }
  // The pointer position over the model point (y, z), through the box's own mapping.
  std::pair<float, float> Over(platform::Form& f, double y, double z) {
    const figure::BuiltUpMapping m = figure::ScreenMapping(p().Figure, f["pic2"]);
    return {static_cast<float>(m.X(y)), static_cast<float>(m.Y(z))};
  }
  void Move(platform::Form& f, double y, double z, int16_t button = 0) {
    auto [x, v] = Over(f, y, z);
    f["pic2"].onMouseMove(button, 0, x, v);
  }
  void Click(platform::Form& f, double y, double z) {
    auto [x, v] = Over(f, y, z);
    f["pic2"].onMouseMove(0, 0, x, v);
    f["pic2"].onMouseDown(platform::kLeftButton, 0, x, v);
  }
};

TEST_F(Windows, OpeningShowsTheDefaultISection) {
  platform::Form& f = Open(71);
  EXPECT_EQ(f.caption(), "Built up - type 1");
  EXPECT_EQ(p().Document.TypeName, "Built up - type 1");
  EXPECT_EQ(f["ib(1)"].text(), "400.0");
  EXPECT_EQ(f["bmm"].text(), "b( mm)");
  EXPECT_TRUE(f["ns(3)"].value());
  EXPECT_TRUE(f["ib(3)"].visible());
  EXPECT_FALSE(f["ib(4)"].visible());
  EXPECT_EQ(f["ostalfa"].text(), "0.0 deg");
  EXPECT_EQ(f["ostey"].text(), "200.0 mm");
  EXPECT_EQ(f["osteypl"].text(), "200.1 mm");
  EXPECT_EQ(f["osta"].text(), "1.960E+4 mm2");
  EXPECT_EQ(f["ostix"].text(), "2.253E+6 mm4 (based on an open profile)");
  EXPECT_EQ(f["fr2"].text(), "Geometry ( mm )");
  EXPECT_EQ(f["wy"].text(), "Wy  ( mm3 )");
  EXPECT_EQ(f["fr2"].toolTip, " Use left and right mouse button to place/move characteristic points ");
  EXPECT_EQ(Focus(f), "iproj");
  // Its own layout: the window 2.8 x 4800 by 2.4 x 4800, the figure box from the frames.
  EXPECT_EQ(f.width(), 13440);
  EXPECT_EQ(f.height(), 11520);
  EXPECT_EQ(f["fr2"].width(), 6854);  // 0.51 x 13440 = 6854.4
  EXPECT_EQ(f["pic2"].width(), 6482);  // 0.9457 x 6854
}

TEST_F(Windows, CountOptionsKeepHiddenRows) {
  platform::Form& f = Open(71);
  f.SetOptionValue(f["ns(5)"], true);
  EXPECT_EQ(p().Inputs.p71.PartCount, 5);
  EXPECT_TRUE(f["iz(5)"].visible());
  EXPECT_EQ(f["iy(5)"].text(), "250.0");
  f.SetOptionValue(f["ns(2)"], true);
  EXPECT_FALSE(f["ib(3)"].visible());
  EXPECT_EQ(f["ib(3)"].text(), "10.0");  // written while hidden
  f.SetOptionValue(f["ns(3)"], true);
  EXPECT_EQ(p().Inputs.p71.b[3], 10);
}

// Every count option stands whatever the count, with its row's cell: only the boxes of the
// rows beyond the count are hidden, so that the count can grow again.
TEST_F(Windows, EveryCountOptionStands) {
  for (int code : {71, 72}) {
    SCOPED_TRACE(code);
    platform::Form& f = Open(code);
    const std::string box = code == 71 ? "ib" : "iy1";
    for (int n : {2, 16, 1, 3}) {
      f.SetOptionValue(f["ns(" + std::to_string(n) + ")"], true);
      for (int i = 1; i <= 16; ++i) {
        const std::string row = "(" + std::to_string(i) + ")";
        EXPECT_TRUE(f["ns" + row].visible()) << n << " " << i;
        EXPECT_TRUE(f["Label43" + row].visible()) << n << " " << i;
        EXPECT_EQ(f["ns" + row].value(), i == n) << n << " " << i;
        EXPECT_EQ(f[box + row].visible(), i <= n) << n << " " << i;
      }
    }
  }
}

// The moduli at a point are taken from the centroid where the section stands, whichever
// transform was pressed last. The default I section moved 1000 up has its centroid at
// (200, 1200): a point at (200, 1400) has Wey = Iy / 200 = 617013333.3 / 200 and, on the
// vertical centroid axis, Wez = 0; the cursor over (100, 1300) shows Iy / 100 and
// Iz / 100 = 213363333.3 / 100. The default strips moved by (500, -300) have their centroid at
// (700, -91.039) (from (200, 208.961)): a point at (900, 100) has Wey = 796376074.7 / 191.039
// and Wez = 365320617.9 / 200.
TEST_F(Windows, PointModuliFromTheCentroidOfAMovedSection) {
  platform::Form& f = Open(71);
  Type(f, "iz(1)", "1000");
  Type(f, "iz(2)", "1380");  // the top flange
  Type(f, "iz(3)", "1020");  // the web
  Type(f, "icpy(1)", "200");
  Type(f, "icpz(1)", "1400");
  EXPECT_EQ(f["ocpwy(1)"].text(), "3.085E+6");
  EXPECT_EQ(f["ocpwz(1)"].text(), "0.000E+0");
  Move(f, 100, 1300);
  EXPECT_EQ(f["tooltipinfo"].text(), " y =100.0 mm\n  z =1300.0 mm\n  Wey =6.170E+6 mm3\n  Wez =2.134E+6 mm3");
  // The same after either transform: the centroid moves with the section.
  f["Command1"].onClick();
  EXPECT_EQ(f["icpz(1)"].text(), "200.0");
  EXPECT_EQ(f["ocpwy(1)"].text(), "3.085E+6");
  f["Command2"].onClick();
  EXPECT_EQ(f["icpz(1)"].text(), "400.0");
  EXPECT_EQ(f["ocpwy(1)"].text(), "3.085E+6");

  platform::Form& g = Open(72);
  for (int i = 1; i <= 3; ++i) {
    const std::string row = "(" + std::to_string(i) + ")";
    Type(g, "iy1" + row, std::to_string(static_cast<int>(p().Inputs.p72.Y1[static_cast<std::size_t>(i)]) + 500));
    Type(g, "iy2" + row, std::to_string(static_cast<int>(p().Inputs.p72.Y2[static_cast<std::size_t>(i)]) + 500));
    Type(g, "iz1" + row, std::to_string(static_cast<int>(p().Inputs.p72.Z1[static_cast<std::size_t>(i)]) - 300));
    Type(g, "iz2" + row, std::to_string(static_cast<int>(p().Inputs.p72.Z2[static_cast<std::size_t>(i)]) - 300));
  }
  EXPECT_EQ(g["iz1(3)"].text(), "-295.0");
  Type(g, "icpy(1)", "900");
  Type(g, "icpz(1)", "100");
  EXPECT_EQ(g["ocpwy(1)"].text(), "4.169E+6");
  EXPECT_EQ(g["ocpwz(1)"].text(), "1.827E+6");
}

TEST_F(Windows, EnterAndArrowCycles) {
  platform::Form& f = Open(71);
  Enter(f, "iproj");
  EXPECT_EQ(Focus(f), "iident");
  Enter(f, "iident");
  EXPECT_EQ(Focus(f), "ib(1)");
  Enter(f, "iy(2)");
  EXPECT_EQ(Focus(f), "iz(2)");
  Enter(f, "iz(2)");
  EXPECT_EQ(Focus(f), "ib(3)");
  Enter(f, "iz(3)");
  EXPECT_EQ(Focus(f), "iproj");
  struct Case {
    const char* from;
    int16_t key;
    const char* to;
  };
  for (const Case& c : {Case{"ib(3)", 40, "ib(1)"}, Case{"iy(1)", 38, "iy(3)"},
                        Case{"iz(2)", 39, "ib(2)"}, Case{"ib(2)", 37, "iz(2)"},
                        Case{"ih(1)", 40, "ih(2)"}, Case{"ih(2)", 38, "ih(1)"}}) {
    SCOPED_TRACE(c.from);
    Key(f, c.from, c.key);
    EXPECT_EQ(Focus(f), c.to);
  }
  // Points: y to z, z to the next point's y, the third back to the first.
  Enter(f, "icpy(2)");
  EXPECT_EQ(Focus(f), "icpz(2)");
  Enter(f, "icpz(3)");
  EXPECT_EQ(Focus(f), "icpy(1)");
  // Strips: the last column of the last row goes back to the project box.
  platform::Form& g = Open(72);
  Enter(g, "iident");
  EXPECT_EQ(Focus(g), "iy1(1)");
  Enter(g, "it(3)");
  EXPECT_EQ(Focus(g), "iproj");
  Key(g, "it(1)", 39);
  EXPECT_EQ(Focus(g), "iy1(1)");
}

TEST_F(Windows, LimitsAndNumberEntry) {
  platform::Form& f = Open(71);
  Type(f, "ib(1)", "0.05");
  ASSERT_EQ(fake.warnings.size(), 1u);
  EXPECT_EQ(fake.warnings.back(), " b >= 0.1 ");
  EXPECT_FLOAT_EQ(p().Inputs.p71.b[1], 0.1f);
  EXPECT_EQ(f["ib(1)"].text(), "0.1");
  Type(f, "ih(2)", "0.1");
  EXPECT_EQ(fake.warnings.size(), 1u);
  Type(f, "ih(3)", "-3");
  EXPECT_EQ(fake.warnings.back(), " h >= 0.1 ");
  // The strict conversion rejects letters that the number entry reads as 0: nothing stored.
  Type(f, "ib(2)", "abc");
  EXPECT_EQ(fake.warnings.back(), "Input string mismatch ");
  EXPECT_FLOAT_EQ(p().Inputs.p71.b[2], 400);
  EXPECT_EQ(Focus(f), "ib(2)");  // back to the box, which keeps the text until it is mended
  Type(f, "ib(2)", "400");
  // Coordinates have no limit.
  const std::size_t n = fake.warnings.size();
  Type(f, "iy(2)", "-50");
  EXPECT_EQ(fake.warnings.size(), n);
  EXPECT_FLOAT_EQ(p().Inputs.p71.Y[2], -50);
  // The strips' thickness.
  platform::Form& g = Open(72);
  Type(g, "it(2)", "0.01");
  EXPECT_EQ(fake.warnings.back(), " t >= 0.1 ");
  EXPECT_FLOAT_EQ(p().Inputs.p72.t[2], 0.1f);
  // In centimetres the limit is 0.1 mm, 0.01 cm, and the message names it so.
  p().Units.SecDimUnit = 1;
  unitbas::ApplyDimensionUnit(p());
  velmorabas::Recalculate(p());
  Type(g, "it(3)", "0.005");
  EXPECT_EQ(fake.warnings.back(), " t >= 0.01 ");
  EXPECT_FLOAT_EQ(p().Inputs.p72.t[3], 0.01f);
  const std::size_t m = fake.warnings.size();
  Type(g, "it(3)", "0.01");
  EXPECT_EQ(fake.warnings.size(), m);
}

TEST_F(Windows, PointBoxesTransformsAndRemoval) {
  platform::Form& f = Open(71);
  // A coordinate of point 3 puts points 1 to 3 in use.
  Type(f, "icpz(3)", "400");
  EXPECT_EQ(p().Inputs.p71.CpCount, 3);
  Type(f, "icpy(3)", "200");
  // Box corner at the origin: distances from (eyel, ezel) = (200, 200): Iy / 200 = Weyt.
  EXPECT_EQ(f["ocpwy(3)"].text(), "3.085E+6");
  EXPECT_EQ(f["ocpwz(3)"].text(), "0.000E+0");
  Type(f, "icpy(2)", "5");
  EXPECT_EQ(p().Inputs.p71.CpCount, 3);

  f["Command1"].onClick();  // centroid to the origin
  const shell::p71Input& in = p().Inputs.p71;
  EXPECT_EQ(p().Inputs.p71s.OriginAtCoG, 1);
  EXPECT_FLOAT_EQ(in.Y[1], -200);
  EXPECT_DOUBLE_EQ(in.Z[2], 180);
  EXPECT_FLOAT_EQ(in.Y[4], 200);  // hidden rows stay
  EXPECT_FLOAT_EQ(in.CpY[3], 0);
  EXPECT_DOUBLE_EQ(in.CpZ[3], 200);
  EXPECT_DOUBLE_EQ(p().Figure.Box.left, -200);
  EXPECT_NEAR(p().Results.eyel, 200, 1e-9);
  // Now from the origin: a point at (0, 100) has Wey = Iy / 100 and, with y = 0, Wez = 0.
  Type(f, "icpy(1)", "0");
  Type(f, "icpz(1)", "100");
  EXPECT_EQ(f["ocpwy(1)"].text(), "6.170E+6");
  EXPECT_EQ(f["ocpwz(1)"].text(), "0.000E+0");
  f["Command1"].onClick();  // a second press moves nothing
  EXPECT_NEAR(in.Y[1], -200, 1e-4);

  f["Command2"].onClick();  // box corner to the origin
  EXPECT_EQ(p().Inputs.p71s.OriginAtCoG, 0);
  EXPECT_NEAR(in.Y[1], 0, 1e-4);
  EXPECT_NEAR(in.Z[1], 0, 1e-9);
  EXPECT_NEAR(in.CpZ[1], 300, 1e-9);

  f["Command3"].onClick();
  EXPECT_EQ(in.CpCount, 0);
  EXPECT_EQ(f["icpy(3)"].text(), "0.0");
  // The moduli of the cleared points follow from their stored (0, 0) as every recalculation
  // computes them: Iy / ezel.
  EXPECT_NEAR(p().Inputs.p71s.CpWey[3], 617013333.3 / 200, 0.01);
}

TEST_F(Windows, FigureCursorLabelClickAndRightDrag) {
  platform::Form& f = Open(71);
  platform::Control& tip = f["tooltipinfo"];
  Move(f, 100, 300);
  EXPECT_TRUE(tip.visible());
  // dz = |200 - 300|: Iy / 100; dy = |200 - 100|: Iz / 100.
  EXPECT_EQ(tip.text(), " y =100.0 mm\n  z =300.0 mm\n  Wey =6.170E+6 mm3\n  Wez =2.134E+6 mm3");
  // The label never lies under the pointer.
  auto [x, y] = Over(f, 100, 300);
  const double kx = f["pic2"].width() / 100.0, ky = f["pic2"].height() / 75.0;
  const double px = x * kx, py = (75 - y) * ky;
  EXPECT_FALSE(px >= tip.left() && px <= tip.left() + tip.width() && py >= tip.top() &&
               py <= tip.top() + tip.height());
  // Near the bottom edge it sits above the pointer.
  Move(f, 100, 0);
  auto [x0, y0] = Over(f, 100, 0);
  EXPECT_LT(tip.top() + tip.height(), (75 - y0) * ky);
  (void)x0;

  // Left clicks place points 1, 2, 3, then move point 3.
  Click(f, 200, 400);
  EXPECT_EQ(p().Inputs.p71.CpCount, 1);
  EXPECT_NEAR(p().Inputs.p71.CpY[1], 200, 1e-3);
  EXPECT_NEAR(p().Inputs.p71.CpZ[1], 400, 1e-3);
  EXPECT_EQ(f["ocpwy(1)"].text(), "3.085E+6");
  Click(f, 50, 50);
  Click(f, 60, 60);
  Click(f, 300, 100);
  EXPECT_EQ(p().Inputs.p71.CpCount, 3);
  EXPECT_NEAR(p().Inputs.p71.CpY[3], 300, 1e-3);

  // A right drag within 5 % of the scale (20) moves the point with the pointer.
  Move(f, 205, 395, platform::kRightButton);
  EXPECT_NEAR(p().Inputs.p71.CpY[1], 205, 1e-3);
  EXPECT_NEAR(p().Inputs.p71.CpZ[1], 395, 1e-3);
  // From farther than that nothing moves; the left button never drags.
  Move(f, 250, 395, platform::kRightButton);
  EXPECT_NEAR(p().Inputs.p71.CpY[1], 205, 1e-3);
  Move(f, 210, 395, platform::kLeftButton);
  EXPECT_NEAR(p().Inputs.p71.CpY[1], 205, 1e-3);

  // Hidden cursor information: the label stays hidden, clicks still work.
  f["hidecursor"].onClick();
  Move(f, 100, 300);
  EXPECT_FALSE(tip.visible());
  f["showcursor"].onClick();
  Move(f, 100, 300);
  EXPECT_TRUE(tip.visible());
  f["pic2"].onMouseLeave();
  EXPECT_FALSE(tip.visible());
}

TEST_F(Windows, CentimetresRescaleRowsPointsAndCaptions) {
  platform::Form& f = Open(71);
  Type(f, "icpy(1)", "30");
  p().Units.SecDimUnit = 1;
  unitbas::ApplyDimensionUnit(p());
  velmorabas::Recalculate(p());
  const shell::p71Input& in = p().Inputs.p71;
  EXPECT_NEAR(in.b[1], 40, 1e-5);
  EXPECT_NEAR(in.Z[2], 38, 1e-5);
  EXPECT_NEAR(in.Y[16], 80, 1e-5);  // hidden rows too
  EXPECT_NEAR(in.CpY[1], 3, 1e-6);
  EXPECT_EQ(f["bmm"].text(), "b( cm)");
  EXPECT_EQ(f["ib(1)"].text(), "40.0");
  EXPECT_EQ(f["osta"].text(), "1.960E+4 mm2");
  EXPECT_EQ(f["ostsqriy"].text(), "1.774E+2 mm");
  EXPECT_EQ(f["ostey"].text(), "20.0 cm");
  EXPECT_EQ(f["fr2"].text(), "Geometry ( cm )");
}

}  // namespace
