// The window p73 and its context menu p73_Popup as form models: what it shows after start-up,
// the count options and cut-out switches, the Enter and arrow cycles across the three grids,
// the integration points, the point boxes; the figure as an editor (the menu's items and
// hidden items, insertion after the nearest edge, the limits, placing, deleting and moving
// points, the cursor label), and seeded random editing that never leaves a count or a point
// outside its range.
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "builtup/p73bas.h"
#include "builtup_fixture.h"
#include "figure/builtupframe.h"
#include "figure/figure.h"
#include "shell/filecommands.h"
#include "shell/profileframe.h"
#include "shell/unitbas.h"

namespace {

struct PolygonWindow : ::testing::Test, BuiltUpFixture {
  platform::Form& Open() {
    p().Document.CurrentType = 73;
    velmora::ShowProfileWindow(p());
    platform::Form& f = p().forms["p73"];
    f.RaiseActivate();
    return f;
  }
  platform::Form& Menu() { return p().forms["p73_Popup"]; }
  shell::p73Input& in() { return p().Inputs.p73; }
  void Type(platform::Form& f, const std::string& box, const std::string& text) {
    platform::Control& c = f[box];
    f.SetFocus(c);
    c.SetText(text);
    if (c.onChange) c.onChange();
    f.SetFocus(f["iproj"]);
  }
  void Enter(platform::Form& f, const std::string& box) {
    f.SetFocus(f[box]);
    int16_t key = 13;
    f[box].onKeyPress(key);
    EXPECT_EQ(key, 0);
  }
  void Key(platform::Form& f, const std::string& box, int16_t code) {
    f.SetFocus(f[box]);
    f[box].onKeyDown(code, 0);
    EXPECT_EQ(code, 0);
  }
  std::string Focus(platform::Form& f) { return f.focus() ? f.focus()->key() : ""; }
  std::pair<float, float> Over(platform::Form& f, double y, double z) {
    const figure::BuiltUpMapping m = figure::ScreenMapping(p().Figure, f["pic2"]);
    return {static_cast<float>(m.X(y)), static_cast<float>(m.Y(z))};
  }
  void Click(platform::Form& f, double y, double z, int16_t button = platform::kLeftButton) {
    auto [x, v] = Over(f, y, z);
    f["pic2"].onMouseMove(0, 0, x, v);
    f["pic2"].onMouseDown(button, 0, x, v);
  }
  void Choose(const std::string& item) { Menu()[item].onClick(); }
  void Outer(const std::vector<std::pair<double, double>>& pts) {
    in().PointCount = static_cast<int16_t>(pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i) {
      in().Y1[i + 1] = pts[i].first;
      in().Z1[i + 1] = pts[i].second;
    }
  }
  // The edit at the model point (y, z), as a left click there does it.
  void At(double y, double z) {
    p().Figure.CursorY = static_cast<float>(y);
    p().Figure.CursorZ = z;
  }
};

TEST_F(PolygonWindow, StartUpShowsTheTriangle) {
  platform::Form& f = Open();
  EXPECT_EQ(f.caption(), "Built up - type 3");
  EXPECT_EQ(f.border, platform::BorderStyle::Sizable);
  EXPECT_EQ(f["idiv"].text(), "2000");
  EXPECT_EQ(f["iy1(1)"].text(), "0.0");
  EXPECT_EQ(f["iz1(1)"].text(), "400.0");
  EXPECT_TRUE(f["iy1(3)"].visible());
  EXPECT_FALSE(f["iy1(4)"].visible());
  EXPECT_TRUE(f["ns(3)"].value());
  EXPECT_FALSE(f["Inside1"].visible());
  EXPECT_FALSE(f["inside2"].visible());
  EXPECT_EQ(f["osta"].text(), "8.000E+4 mm2");
  EXPECT_EQ(f["ostix"].text(), "7.945E+8 mm4 (Approximately)");
  EXPECT_EQ(f["ostalfa"].text(), "34.7 deg");
  EXPECT_EQ(f["ostey"].text(), "233.3 mm");
  EXPECT_EQ(f["ostf"].text(), "1.312 m2/m (Perimeter area)");
  EXPECT_EQ(f["y1mm"].text(), "Y( mm)");
  EXPECT_EQ(f["z3mm"].text(), "Z( mm)");
  EXPECT_EQ(f["fr2"].text(), "Geometry ( mm )");
  EXPECT_EQ(f["wz"].text(), "Wz  ( mm3 )");
  EXPECT_EQ(f["mouseinfo"].text(), " Use left and right mouse button to change section on screen");
  EXPECT_EQ(f.Find("ostay"), nullptr);  // no shear areas
  EXPECT_EQ(f.width(), 13440);
  EXPECT_EQ(f.height(), 11520);
  // The figure box from the window's layout, drawn with the hatching.
  EXPECT_EQ(f["pic2"].width(), 6482);
  EXPECT_FALSE(f["pic2"].canvas().list().ops.empty());
}

// The user drags the window's border to w x h twips.
void Resize(platform::Form& f, int w, int h) {
  f.Move(f.left(), f.top(), w, h);
  f.RaiseResize();
}

struct Place {
  int left, top, width, height;
};

void ExpectAt(const platform::Control& c, Place at) {
  SCOPED_TRACE(c.key());
  EXPECT_EQ(c.left(), at.left);
  EXPECT_EQ(c.top(), at.top);
  EXPECT_EQ(c.width(), at.width);
  EXPECT_EQ(c.height(), at.height);
}

// The horizontal axis runs from the figure origin (12, 7.5) to (95, 7.5) of the box's own
// scale, whatever the box's size: found there only when the figure was drawn at the box's size.
bool AxisAcrossTheBox(const platform::Canvas& c) {
  for (const platform::DrawOp& op : c.list().ops) {
    if (op.kind != platform::DrawOp::Line) continue;
    const double x1 = c.UserX(op.pts[0].x), y1 = c.UserY(op.pts[0].y);
    const double x2 = c.UserX(op.pts[1].x), y2 = c.UserY(op.pts[1].y);
    if (std::abs(x1 - 12) < 1e-6 && std::abs(x2 - 95) < 1e-6 && std::abs(y1 - 7.5) < 1e-6 &&
        std::abs(y2 - 7.5) < 1e-6)
      return true;
  }
  return false;
}

// On every resize the figure box takes the size and place its drawing gives it in the new
// frame, the figure is drawn at that size and the mouse hint stands under the box; made smaller
// after a recalculation at a larger size, the box reaches nowhere past its frame. Expected
// places from the layout, worked out by hand: at 40 000 x 30 000 twips the input frame is
// 18 000 wide and the figure frame 20 400 x 18 900 at 18 800 (its figure area 18 000 high), so
// the box stands at 0.025 x 18 000 = 450, 0.06 x 18 000 = 1080, 0.9457 x 20 400 = 19 292.3 by
// 0.925 x 18 000 = 16 650, and the hint at 1.01 x (1080 + 16 650) = 17 907.3; at the smallest
// size, 13 440 x 11 520, the input frame is 6048, the figure frame 6854 x 7258 at 6316.8, its
// area 6912 high: the box at 151.2, 414.72, 6481.8 x 6393.6 and the hint at 1.01 x 6809.
TEST_F(PolygonWindow, EveryResizeSizesAndDrawsTheFigureInItsFrame) {
  platform::Form& f = Open();
  struct Step {
    int w, h;
    bool recalculate;  // a value typed at that size
    Place frame, box, hint;
  };
  const Step steps[] = {
      {40000, 30000, true, {18800, 0, 20400, 18900}, {450, 1080, 19292, 16650}, {450, 17907, 5500, 255}},
      {13440, 11520, false, {6317, 0, 6854, 7258}, {151, 415, 6482, 6394}, {151, 6877, 5500, 255}},
      {40000, 30000, false, {18800, 0, 20400, 18900}, {450, 1080, 19292, 16650}, {450, 17907, 5500, 255}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.w) + " x " + std::to_string(s.h));
    Resize(f, s.w, s.h);
    if (s.recalculate) Type(f, "idiv", "2000");
    ExpectAt(f["fr2"], s.frame);
    ExpectAt(f["pic2"], s.box);
    ExpectAt(f["mouseinfo"], s.hint);
    platform::Control& box = f["pic2"];
    EXPECT_LE(box.left() + box.width(), f["fr2"].width());
    EXPECT_LE(f["mouseinfo"].top() + f["mouseinfo"].height(), f["fr2"].height());
    EXPECT_TRUE(AxisAcrossTheBox(box.canvas())) << "the figure is drawn at the box's size";
  }
  // Resized while another type is the current one, the box takes its size and stays blank
  // (the figure record holds the other type's section) until the window's activation draws it.
  p().Document.CurrentType = 31;
  velmora::ShowProfileWindow(p());
  p().forms["p31"].RaiseActivate();
  ASSERT_EQ(p().Document.CurrentType, 31);
  Resize(f, 13440, 11520);
  ExpectAt(f["pic2"], {151, 415, 6482, 6394});
  EXPECT_TRUE(f["pic2"].canvas().list().ops.empty());
  f.RaiseActivate();
  EXPECT_EQ(p().Document.CurrentType, 73);
  ExpectAt(f["pic2"], {151, 415, 6482, 6394});
  EXPECT_TRUE(AxisAcrossTheBox(f["pic2"].canvas()));
}

TEST_F(PolygonWindow, CountsAndSwitchesKeepWhatIsHidden) {
  platform::Form& f = Open();
  f.SetOptionValue(f["ns(8)"], true);
  EXPECT_EQ(in().PointCount, 8);
  Type(f, "iy1(8)", "12.5");
  f.SetOptionValue(f["ns(4)"], true);
  EXPECT_FALSE(f["iy1(5)"].visible());
  f.SetOptionValue(f["ns(8)"], true);
  EXPECT_EQ(f["iy1(8)"].text(), "12.5");
  EXPECT_EQ(in().Y1[8], 12.5);
  // Cut-out 1 on, its count changed, off and on again: unchanged.
  f["Command6"].onClick();
  EXPECT_EQ(in().CutOut1On, 1);
  EXPECT_TRUE(f["Inside1"].visible());
  f.SetOptionValue(f["nsi1(5)"], true);
  EXPECT_EQ(in().CutOut1Count, 5);
  f["Command6"].onClick();
  EXPECT_FALSE(f["Inside1"].visible());
  f["Command6"].onClick();
  EXPECT_EQ(in().CutOut1Count, 5);
  EXPECT_TRUE(f["iyi1(5)"].visible());
  EXPECT_FALSE(f["iyi1(6)"].visible());
  EXPECT_EQ(f["iyi1(2)"].text(), "310.0");
}

TEST_F(PolygonWindow, EnterFollowsTheCutOutsThatAreOn) {
  platform::Form& f = Open();
  f.SetOptionValue(f["ns(5)"], true);
  Enter(f, "iz1(5)");
  EXPECT_EQ(Focus(f), "iproj");
  f["Command7"].onClick();
  Enter(f, "iz1(5)");
  EXPECT_EQ(Focus(f), "iyi2(1)");
  f["Command6"].onClick();
  Enter(f, "iz1(5)");
  EXPECT_EQ(Focus(f), "iyi1(1)");
  Enter(f, "izi1(3)");
  EXPECT_EQ(Focus(f), "iyi2(1)");
  Enter(f, "iyi2(2)");
  EXPECT_EQ(Focus(f), "izi2(2)");
  Enter(f, "izi2(3)");
  EXPECT_EQ(Focus(f), "iproj");
  Enter(f, "iident");
  EXPECT_EQ(Focus(f), "iy1(1)");
  Enter(f, "idiv");
  EXPECT_EQ(Focus(f), "iproj");
  Enter(f, "icpz(3)");
  EXPECT_EQ(Focus(f), "icpy(1)");
  Key(f, "iy1(5)", 40);
  EXPECT_EQ(Focus(f), "iy1(1)");
  Key(f, "iy1(1)", 38);
  EXPECT_EQ(Focus(f), "iy1(5)");
  Key(f, "iy1(2)", 39);
  EXPECT_EQ(Focus(f), "iz1(2)");
  Key(f, "izi1(3)", 40);
  EXPECT_EQ(Focus(f), "izi1(1)");
}

TEST_F(PolygonWindow, IntegrationPointsAndPointBoxes) {
  platform::Form& f = Open();
  Type(f, "idiv", "2000.5");
  EXPECT_EQ(in().IntegrationPoints, 2000);
  Type(f, "idiv", "1500");
  EXPECT_EQ(in().IntegrationPoints, 1500);
  EXPECT_TRUE(fake.warnings.empty());
  // Values the integration cannot take bring the range and its nearer end, with the focus
  // back in the box; text that is not a number brings the mismatch and changes nothing.
  struct Case {
    const char* text;
    int16_t stored;
    const char* shown;    // the box's text after leaving it
    const char* warning;  // nullptr: none
  };
  const char* range = p73bas::kIntegrationPointsRange;
  for (const Case& c : {Case{"40000", 16383, "16383", range}, Case{"16384", 16383, "16383", range},
                        Case{"0", 1, "1", range}, Case{"-3", 1, "1", range},
                        Case{"abc", 1, "abc", "Input string mismatch "},
                        Case{"1500", 1500, "1500", nullptr}}) {
    SCOPED_TRACE(c.text);
    fake.warnings.clear();
    Type(f, "idiv", c.text);
    EXPECT_EQ(in().IntegrationPoints, c.stored);
    EXPECT_EQ(f["idiv"].text(), c.shown);
    if (c.warning) {
      ASSERT_EQ(fake.warnings.size(), 1u);
      EXPECT_EQ(fake.warnings[0], c.warning);
      EXPECT_EQ(Focus(f), "idiv");
    } else {
      EXPECT_TRUE(fake.warnings.empty());
    }
  }
  EXPECT_EQ(f["osta"].text(), "8.000E+4 mm2");
  fake.warnings.clear();
  Type(f, "icpz(3)", "10");
  EXPECT_EQ(in().CpCount, 3);
  Type(f, "icpy(1)", "5");
  EXPECT_EQ(in().CpCount, 3);
  // Coordinates have no limits.
  Type(f, "iy1(1)", "-50");
  EXPECT_EQ(in().Y1[1], -50);
  EXPECT_TRUE(fake.warnings.empty());
}

TEST_F(PolygonWindow, ResetAndTransformButtons) {
  platform::Form& f = Open();
  Type(f, "iy1(2)", "500");
  f["Command1"].onClick();
  EXPECT_EQ(p().Inputs.p73s.OriginAtCoG, 1);
  EXPECT_NEAR(p().Results.eyel + p().Figure.Box.left, 0, 1e-2);
  f["Command2"].onClick();
  EXPECT_EQ(p().Inputs.p73s.OriginAtCoG, 0);
  EXPECT_NEAR(p().Figure.Box.left, 0, 1e-9);
  f["Command5"].onClick();
  EXPECT_EQ(f["iy1(2)"].text(), "400.0");
  EXPECT_EQ(f["osta"].text(), "8.000E+4 mm2");
}

TEST_F(PolygonWindow, ContextMenuHidesTheCutOutsThatAreOff) {
  platform::Form& f = Open();
  f["Command6"].onClick();
  Click(f, 200, 200, platform::kRightButton);
  EXPECT_EQ(p().forms.lastPopup, "p73_Popup.mnufile");
  EXPECT_TRUE(Menu()["mnuinsert_inner1"].visible());
  EXPECT_FALSE(Menu()["mnuinsert_inner2"].visible());
  EXPECT_EQ(Menu().caption(), "Form1");
  // A menu choice sets the mode only.
  const shell::p73Input before = in();
  Choose("mnudelete");
  EXPECT_EQ(p().Inputs.p73s.EditMode, 5);
  EXPECT_TRUE(in() == before);
  Choose("mnuhidecursor");
  EXPECT_EQ(p().Figure.ShowCursorInfo, 0);
  auto [x, y] = Over(f, 100, 100);
  f["pic2"].onMouseMove(0, 0, x, y);
  EXPECT_FALSE(f["tooltipinfo"].visible());
  Choose("mnushowcursor");
  f["pic2"].onMouseMove(0, 0, x, y);
  EXPECT_TRUE(f["tooltipinfo"].visible());
  EXPECT_EQ(f["tooltipinfo"].text().substr(0, 4), " y =");
}

TEST_F(PolygonWindow, LeftClicksDoNothingBeforeAMenuChoice) {
  platform::Form& f = Open();
  const shell::p73Input before = in();
  Click(f, 200, 300);
  EXPECT_TRUE(in() == before);
  Choose("mnuinsert");
  Click(f, 200, 420);
  Click(f, 100, 420);
  EXPECT_EQ(in().PointCount, 5);  // the mode stays
}

TEST_F(PolygonWindow, InsertionFollowsTheNearestEdge) {
  Open();
  const std::vector<std::pair<double, double>> five = {{0, 0}, {100, 0}, {200, 50}, {100, 100}, {0, 100}};
  Outer(five);
  Recalc(73);
  At(160, 30);  // nearest the edge from point 2 to point 3
  p73bas::InsertOuterPoint(p());
  ASSERT_EQ(in().PointCount, 6);
  EXPECT_EQ(in().Y1[3], 160);
  EXPECT_EQ(in().Y1[4], 200);
  EXPECT_EQ(in().Y1[6], 0);
  EXPECT_EQ(in().Z1[6], 100);
  Outer(five);
  Recalc(73);
  At(-10, 50);  // nearest the closing edge: the new last point
  p73bas::InsertOuterPoint(p());
  EXPECT_EQ(in().PointCount, 6);
  EXPECT_EQ(in().Y1[6], -10);
  // Equal ratios to the edges 1 (0,0)-(100,0) and 5 (0,100)-(0,0) from (0,0)... the lower
  // numbered edge keeps it: the point follows point 1.
  Outer({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  Recalc(73);
  At(-1, -1);
  p73bas::InsertOuterPoint(p());
  EXPECT_EQ(in().Y1[2], -1);
  EXPECT_EQ(in().Y1[3], 100);
}

TEST_F(PolygonWindow, InsertionStopsAtTheMostPoints) {
  Open();
  std::vector<std::pair<double, double>> sixteen;
  for (int i = 0; i < 16; ++i)
    sixteen.push_back({200 + 150 * std::cos(i * M_PI / 8), 200 + 150 * std::sin(i * M_PI / 8)});
  Outer(sixteen);
  Recalc(73);
  const shell::p73Input before = in();
  At(360, 200);
  p73bas::InsertOuterPoint(p());
  ASSERT_EQ(fake.warnings.size(), 1u);
  EXPECT_EQ(fake.warnings[0], " Number of points to be maximum 16 ");
  EXPECT_TRUE(in() == before);
  in().CutOut1On = 1;
  in().CutOut1Count = 6;
  Recalc(73);
  p73bas::InsertCutOut1Point(p());
  EXPECT_EQ(fake.warnings.back(), " Number of points to be maximum 6 ");
  EXPECT_EQ(in().CutOut1Count, 6);
}

TEST_F(PolygonWindow, ZeroLengthEdgeEndsTheInsertion) {
  Open();
  Outer({{0, 0}, {100, 0}, {100, 0}, {0, 100}});
  Recalc(73);
  At(50, 50);
  p73bas::InsertOuterPoint(p());
  EXPECT_EQ(in().PointCount, 4);
  EXPECT_TRUE(fake.warnings.empty());
  At(100, 0);  // on the doubled point: 0 / 0, said, and the points stay
  p73bas::InsertOuterPoint(p());
  ASSERT_EQ(fake.warnings.size(), 1u);
  EXPECT_EQ(fake.warnings[0], " No point inserted - two points lie at the cursor");
  EXPECT_EQ(in().PointCount, 4);
  EXPECT_EQ(in().Y1[3], 100);
  EXPECT_EQ(in().Z1[4], 100);
}

TEST_F(PolygonWindow, CharacteristicPointsDeleteAndMove) {
  platform::Form& f = Open();
  Choose("mnucp");
  for (double y : {10.0, 20.0, 30.0, 40.0}) Click(f, y, 390);
  EXPECT_EQ(in().CpCount, 3);
  EXPECT_NEAR(in().CpY[3], 40, 0.5);  // the fourth replaced the third
  // Delete at the apex: the 3-point outer line keeps it, the point at the cursor goes.
  in().CpY[1] = 300;
  in().CpZ[1] = 0;
  in().CutOut1Y[1] = 300;  // cut-out 1 is off and loses its point all the same
  in().CutOut1Z[1] = 1;
  in().CutOut1Count = 4;
  Recalc(73);
  Choose("mnudelete");
  Click(f, 300, 0);
  EXPECT_EQ(in().PointCount, 3);
  EXPECT_EQ(in().CpCount, 2);
  EXPECT_EQ(in().CutOut1Count, 3);
  // Move: a left drag carries the point in the pick box along.
  Choose("mnumove");
  auto [x0, y0] = Over(f, 400, 400);
  f["pic2"].onMouseMove(0, 0, x0, y0);
  f["pic2"].onMouseDown(platform::kLeftButton, 0, x0, y0);
  for (int k = 1; k <= 10; ++k) {
    auto [x, y] = Over(f, 400 + 5 * k, 400);
    f["pic2"].onMouseMove(platform::kLeftButton, 0, x, y);
  }
  EXPECT_NEAR(in().Y1[2], 450, 1);
  EXPECT_NEAR(in().Z1[2], 400, 1);
}

// A refused section's figure: the outer line and the cut-outs that are on as they stand, each
// edge from its typed point to the next, without hatching, axes or values (no text but the
// vertex numbers), in the box of all their points (a cut-out outside the outline stays in
// view); the outlines at fault dashed in red, 2 wide, the others black, solid, 1 wide; the
// same in either figure mode.
TEST_F(PolygonWindow, RefusedSectionKeepsItsOutlinesOnTheFigure) {
  using Pts = std::vector<std::pair<double, double>>;
  const Pts triangle{{0, 400}, {400, 400}, {300, 0}};
  struct Case {
    const char* what;
    Pts outer, cut1, cut2;  // an empty cut-out is off
    int16_t strips;
    std::string cause;
    std::array<bool, 3> marked;  // outer line, cut-out 1, cut-out 2
  };
  const Case cases[] = {
      // (100, 200) lies left of the left edge y = 300 - 0.75 z = 150.
      {"through the outline", triangle, {{100, 200}, {310, 300}, {260, 100}}, {}, 2000,
       p73bas::kCutOut1Outside, {false, true, false}},
      // Wholly right of the outline's box: the figure's box reaches y = 500.
      {"beside the outline", triangle, {}, {{450, 100}, {500, 100}, {500, 200}}, 2000,
       p73bas::kCutOut2Outside, {false, false, true}},
      // At z = 150 cut-out 1 spans y = 230 to 272.5 and cut-out 2 from 250.
      {"overlapping", triangle, {{200, 200}, {310, 300}, {260, 100}}, {{250, 150}, {330, 150}, {300, 250}},
       2000, p73bas::kCutOutsOverlap, {false, true, true}},
      {"outer line without area", {{0, 0}, {400, 400}, {200, 200}}, {}, {}, 2000, p73bas::kNoArea,
       {true, false, false}},
      {"cut-out without area", triangle, {}, {{200, 200}, {250, 250}, {300, 300}}, 2000, p73bas::kNoArea,
       {false, false, true}},
      // Far from the origin, where the rounding of a point is 2^-23 sqrt 2 x 1e7 = 1.7 across
      // a line, the 100 square at (1e7, 1e7) stands; cut-out 2 with legs 2, 1.41 thick across
      // its long side, is no thicker.
      {"cut-out below the rounding far out", {{1e7, 1e7}, {1e7 + 100, 1e7}, {1e7 + 100, 1e7 + 100}, {1e7, 1e7 + 100}},
       {}, {{1e7 + 50, 1e7 + 50}, {1e7 + 52, 1e7 + 50}, {1e7 + 50, 1e7 + 52}}, 2000, p73bas::kNoArea,
       {false, false, true}},
      // A sound geometry refused: no mark.
      // The diagonal bar (0, 0), (100, 100), (100, 101), (0, 1) with 4 strips: I2 comes out below 0.
      {"four strips across a diagonal bar", {{0, 0}, {100, 100}, {100, 101}, {0, 1}}, {}, {}, 4,
       p73bas::kTooFewIntegrationPoints, {false, false, false}},
      {"cut-out as large as the outline", triangle, triangle, {}, 2000, p73bas::kNoNetArea, {false, false, false}},
  };
  platform::Form& f = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Outer(c.outer);
    auto cutOut = [](const Pts& pts, int16_t& on, int16_t& count, auto& ys, auto& zs) {
      on = pts.empty() ? 0 : 1;
      if (pts.empty()) return;
      count = static_cast<int16_t>(pts.size());
      for (std::size_t i = 0; i < pts.size(); ++i) {
        ys[i + 1] = pts[i].first;
        zs[i + 1] = pts[i].second;
      }
    };
    cutOut(c.cut1, in().CutOut1On, in().CutOut1Count, in().CutOut1Y, in().CutOut1Z);
    cutOut(c.cut2, in().CutOut2On, in().CutOut2Count, in().CutOut2Y, in().CutOut2Z);
    in().IntegrationPoints = c.strips;
    Recalc(73);
    ASSERT_TRUE(Failed(73));
    EXPECT_EQ(p().Document.RecalcFailure[73], c.cause);
    EXPECT_EQ(f["osta"].text(), "");
    for (int16_t mode : {1, 0}) {
      profileframe::SetFigureMode(p(), mode);
      const platform::Canvas& canvas = f["pic2"].canvas();
      const figure::BuiltUpMapping m = figure::ScreenMapping(p().Figure, f["pic2"]);
      ASSERT_TRUE(m.valid);
      // The edges expected, list by list, in drawing order.
      struct Edge {
        double y1, z1, y2, z2;
        bool marked;
      };
      std::vector<Edge> edges;
      std::size_t vertices = 0;
      for (int k = 0; k < 3; ++k) {
        const Pts& pts = k == 0 ? c.outer : k == 1 ? c.cut1 : c.cut2;
        for (std::size_t i = 0; i < pts.size(); ++i) {
          const auto& b = pts[(i + 1) % pts.size()];
          edges.push_back({pts[i].first, pts[i].second, b.first, b.second, c.marked[static_cast<std::size_t>(k)]});
        }
        vertices += pts.size();
      }
      std::size_t line = 0, circles = 0;
      for (const platform::DrawOp& op : canvas.list().ops) {
        const double x = canvas.UserX(op.pts[0].x), up = canvas.UserY(op.pts[0].y);
        EXPECT_TRUE(x > 0 && x < 100 && up > 0 && up < 75) << x << " " << up;  // in view
        if (op.kind == platform::DrawOp::Circle) ++circles;
        if (op.kind == platform::DrawOp::Text) {
          EXPECT_EQ(op.text.front(), ' ') << op.text;  // a vertex number
        }
        if (op.kind != platform::DrawOp::Line) continue;
        ASSERT_LT(line, edges.size());
        const Edge& e = edges[line++];
        EXPECT_NEAR(m.ModelY(canvas.UserX(op.pts[0].x)), e.y1, 1e-6);
        EXPECT_NEAR(m.ModelZ(canvas.UserY(op.pts[0].y)), e.z1, 1e-6);
        EXPECT_NEAR(m.ModelY(canvas.UserX(op.pts[1].x)), e.y2, 1e-6);
        EXPECT_NEAR(m.ModelZ(canvas.UserY(op.pts[1].y)), e.z2, 1e-6);
        EXPECT_EQ(op.colour, e.marked ? p73bas::kRefusedOutline : 0u);
        EXPECT_EQ(op.width, e.marked ? 2 : 1);
        EXPECT_EQ(op.style, e.marked ? platform::DrawStyle::Dash : platform::DrawStyle::Solid);
      }
      EXPECT_EQ(line, edges.size());
      EXPECT_EQ(circles, vertices);
    }
  }
}

// In a refused section the mouse edits as in one that computes: the cursor label gives the
// point and no moduli, a point inserts into the cut-out at fault, and a drag carries its corner
// back into the outline, where the section computes again: the triangle less the start-up
// cut-out, 80000 - 8500 = 71500.
TEST_F(PolygonWindow, RefusedSectionIsEditedOnItsFigure) {
  platform::Form& f = Open();
  f["Command6"].onClick();  // cut-out 1 at (200, 200), (310, 300), (260, 100)
  in().CutOut1Y[1] = 100;
  Recalc(73);
  ASSERT_TRUE(Failed(73));
  Choose("mnumove");
  auto [x0, y0] = Over(f, 100, 200);
  f["pic2"].onMouseMove(0, 0, x0, y0);
  EXPECT_TRUE(f["tooltipinfo"].visible());
  EXPECT_EQ(f["tooltipinfo"].text(), " y =100.0 mm\n  z =200.0 mm\n  Wey =\n  Wez =");
  f["pic2"].onMouseDown(platform::kLeftButton, 0, x0, y0);
  for (int k = 1; k <= 10; ++k) {
    auto [x, y] = Over(f, 100 + 10 * k, 200);
    f["pic2"].onMouseMove(platform::kLeftButton, 0, x, y);
    // Outside up to y = 140, on the edge at 150, inside from 160 on.
    if (k != 5) {
      EXPECT_EQ(Failed(73), k < 5) << k;
    }
  }
  EXPECT_NEAR(in().CutOut1Y[1], 200, 1e-3);
  EXPECT_NEAR(in().CutOut1Z[1], 200, 1e-3);
  ASSERT_FALSE(Failed(73));
  EXPECT_NEAR(p().Results.Ax, 71500, 10);
  // Refused again, an insertion after the nearest edge still goes in.
  in().CutOut1Y[1] = 100;
  Recalc(73);
  Choose("mnuinsert_inner1");
  Click(f, 285, 200);  // nearest the edge from point 2 (310, 300) to point 3 (260, 100)
  EXPECT_EQ(in().CutOut1Count, 4);
  EXPECT_NEAR(in().CutOut1Y[3], 285, 0.5);
  EXPECT_NEAR(in().CutOut1Z[3], 200, 0.5);
}

// Seeded random inserts, deletes, moves and point placings anywhere over the figure: every
// count stays in its range, whatever the edits do to the section.
TEST_F(PolygonWindow, RandomEditingKeepsCountsInRange) {
  platform::Form& f = Open();
  f["Command6"].onClick();
  f["Command7"].onClick();
  std::mt19937 rng(20261215);
  std::uniform_int_distribution<int> item(0, 5);
  std::uniform_real_distribution<float> across(0, 100), up(0, 75);
  const char* items[] = {"mnuinsert", "mnuinsert_inner1", "mnuinsert_inner2", "mnucp", "mnudelete", "mnumove"};
  int changes = 0, refusedChanges = 0;
  for (int step = 0; step < 3000; ++step) {
    if (step % 7 == 0) Choose(items[item(rng)]);
    const shell::p73Input before = in();
    const float x = across(rng), y = up(rng);
    f["pic2"].onMouseMove(0, 0, x, y);
    if (p().Inputs.p73s.EditMode == 6)
      f["pic2"].onMouseMove(platform::kLeftButton, 0, x + 0.5f, y - 0.5f);
    else
      f["pic2"].onMouseDown(platform::kLeftButton, 0, x, y);
    ASSERT_GE(in().PointCount, 3);
    ASSERT_LE(in().PointCount, 16);
    ASSERT_GE(in().CutOut1Count, 3);
    ASSERT_LE(in().CutOut1Count, 6);
    ASSERT_GE(in().CutOut2Count, 3);
    ASSERT_LE(in().CutOut2Count, 6);
    ASSERT_GE(in().CpCount, 0);
    ASSERT_LE(in().CpCount, 3);
    if (!(in() == before)) {
      ++changes;
      if (Failed(73)) ++refusedChanges;
    }
    // A refused section (a cut-out moved out of the outline, or onto the other) is edited on
    // as it stands; now and then the walk resets it, which computes again.
    if (step % 50 == 49 && Failed(73)) {
      f["Command5"].onClick();
      ASSERT_FALSE(Failed(73));
    }
  }
  EXPECT_GT(changes, 500);  // the walk did edit (a third of the clicks miss every point)
  EXPECT_GT(refusedChanges, 0);
}

}  // namespace
