// The sketch pictures: every sketch prints exactly the names its cross-section carries, each
// type picks the sketch of its variant (boundaries included), the labels stay clear of the
// section and of one another, and the figure box and the type buttons get their pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/application.h"
#include "builtup/register.h"
#include "figure/sketchbook.h"
#include "figure/sketches.h"
#include "platform/canvas.h"
#include "general/register.h"
#include "platform/fake/fake_platform.h"
#include "shell/inputs.h"
#include "shell/program.h"
#include "shell/registry.h"

namespace {

using Names = std::set<std::string>;

// The texts each sketch shows, written out by hand from the list of what each sketch
// carries: its dimension names, points, notes and designations, and the axes y and z that
// every sketch has. The angle alfa is written with its letter, α.
const std::map<std::string, Names>& Expected() {
  static const std::map<std::string, Names> m = [] {
    std::map<std::string, Names> e;
    const Names rolled{"b", "h", "tw", "tf", "r", "y", "z"};
    for (const char* n : {"pic01", "pic02", "pic03", "pic04", "pic81", "pic82", "pic83", "pic84",
                          "picub", "picuc", "picubp"})
      e[n] = rolled;
    e["pic05"] = {"b", "h", "tw", "r", "tf", "b/4", "14 %", "y", "z"};
    e["pic85"] = e["pic05"];
    e["pic06"] = {"b", "h", "tw", "tf", "r", "es", "et", "1", "y", "z"};
    e["picpfc"] = e["pic06"];
    e["pic08"] = {"b", "h", "tw", "r1", "r2", "tf", "b/2", "es", "et", "8 %", "y", "z"};
    e["picch"] = {"b", "h", "tw", "r1", "r2", "tf", "b/2", "es", "et", "y", "z"};
    e["pic09"] = {"b", "h", "t", "r", "ey", "ez", "α", "u1", "u2", "v1", "v3", "1", "2", "3",
                  "U", "V", "y", "z"};
    e["pic86"] = e["pic09"];
    e["pic10"] = {"b", "h", "t", "r", "ey", "ez", "α", "u1", "u2", "v1", "v2", "1", "2", "3",
                  "U", "V", "y", "z"};
    e["pic87"] = e["pic10"];
    e["pic11"] = {"b", "h", "tw", "tf", "r1", "r2", "ey", "ez", "y", "z"};
    e["pic12"] = {"tw", "c", "r", "b", "h", "tf", "ey", "ez", "profile for calculations", "y", "z"};
    for (const char* n : {"pic13", "pic14", "pic15", "pic16"}) e[n] = {"b", "h", "t", "r", "y", "z"};
    e["pic17"] = {"d", "t", "y", "z"};
    e["pic38"] = e["pic17"];
    e["pic18"] = {"b", "h", "tw", "tf", "y", "z"};
    e["pic19"] = {"b", "h", "tw", "tf", "ez", "1", "2", "y", "z"};
    e["pic20"] = {"TB b x tf", "b", "h", "tw", "tf", "ez", "1", "2", "y", "z"};
    e["pic151"] = {"b", "h", "t", "y", "z"};
    e["pic21"] = {"b", "y", "z"};
    e["pic22"] = {"b", "h", "y", "z"};
    e["pic23"] = {"d", "y", "z"};
    e["pic24"] = {"b1", "b2", "h", "t", "ez", "1", "2", "y", "z"};
    e["pic31"] = {"b", "h", "tw", "tf", "y", "z"};
    e["pic32"] = {"b1", "b2", "tf1", "tf2", "tw", "h", "ez", "zs", "sc", "1", "2", "y", "z"};
    e["pic32a"] = e["pic32"];
    e["pic33"] = {"b", "h", "tw", "tf", "ez", "1", "2", "y", "z"};
    e["pic34"] = {"b", "h", "tw", "tf", "ey", "ez", "y", "z"};
    e["pic34a"] = {"b", "h", "tw", "tf", "ey", "ez", "a", "y", "z"};
    e["pic35"] = {"b", "h", "tw", "tf", "a", "y", "z"};
    e["pic35a"] = {"b1", "b2", "tf1", "tf2", "tw", "h", "a", "ez", "1", "2", "y", "z"};
    e["pic36"] = {"b", "c", "a", "tf1", "tf2", "tw", "h", "ez", "1", "2", "y", "z"};
    e["pic37a"] = {"b", "h", "tw", "tf", "y", "z"};
    e["pic37b"] = e["pic37a"];
    e["pic37c"] = {"b", "h", "tw", "tf", "b = h", "y", "z"};
    e["pic39"] = {"b", "h", "tw", "tf", "ey", "a", "y", "z"};
    e["pic39a"] = {"b", "h", "tw", "tf", "ey", "y", "z"};
    e["pic40"] = {"b", "h", "t1", "t2", "y", "z"};
    e["pic41"] = {"b1", "b2", "c", "a", "tf1", "tf2", "tw", "h", "ez", "1", "2", "y", "z"};
    for (const char* n : {"pic42", "pic42a", "pic42b"})
      e[n] = {"b1", "b2", "h", "t", "r", "ez", "1", "2", "y", "z"};
    auto plate = [](Names more) {
      for (const char* n : {"b1", "t1", "1", "2", "ez", "y", "z"}) more.insert(n);
      return more;
    };
    e["pic51"] = plate({"h", "t", "Fb h x t"});
    e["pic52"] = plate({"h", "b", "tw", "tf", "L h x b x tw x tf"});
    e["pic53"] = plate({"h", "b", "tw", "tf"});
    e["pic53a"] = plate({"h", "b", "tw", "tf", "a"});
    e["pic54"] = plate({"h", "t", "BF h x t"});
    e["pic55"] = plate({"h", "b", "tw", "tf"});
    e["pic56"] = plate({"h", "b", "tw", "tf"});
    e["pic57"] = plate({"h", "b", "tw", "tf", "TB b x tf"});
    e["pic58"] = plate({"b", "h", "tw", "tf"});
    e["pic59"] = plate({"h", "b", "tw", "tf"});
    e["pic60"] = plate({"h", "b", "t"});
    e["pic61"] = plate({"h", "b", "t"});
    e["pic61a"] = plate({"h", "b", "t"});
    e["pic62"] = plate({"h", "a", "b", "t"});
    for (const char* s : {"HEA", "IPE"}) {
      const std::string n = s;
      e["pic910_" + n] = {"B", "H", "ez", "hr", "br", "twr", "tfr", "1", "2", "y", "z"};
      e["pic911_" + n] = {"B", "H", "ez", "hr", "tr", "1", "2", "y", "z"};
      e["pic912_" + n] = {"B", "H", "ez", "br", "hr", "tr", "1", "2", "y", "z"};
      e["pic913_" + n] = {"B", "H", "tr", "y", "z"};
      e["pic913_" + n + "a"] = {"B", "H", "tr", "a", "y", "z"};
    }
    e["pic920"] = {"b", "h", "tw", "tf", "hr", "br", "twr", "tfr", "ez", "1", "2", "y", "z"};
    e["pic921"] = {"b", "h", "tw", "tf", "hr", "tr", "ez", "1", "2", "y", "z"};
    e["pic922"] = {"b", "h", "tw", "tf", "br", "hr", "tr", "ez", "1", "2", "y", "z"};
    e["pic923"] = {"b", "h", "tw", "tf", "tr", "y", "z"};
    e["pic923a"] = {"b", "h", "tw", "tf", "tr", "a", "y", "z"};
    const Names unequal{"b1", "b2", "tf1", "tf2", "tw", "h", "ez", "1", "2", "y", "z"};
    e["pic930"] = unequal;
    e["pic930"].insert({"hr", "br", "twr", "tfr"});
    e["pic931"] = unequal;
    e["pic931"].insert({"hr", "tr"});
    e["pic932"] = unequal;
    e["pic932"].insert({"br", "hr", "tr"});
    e["picj"] = {"b", "h", "tw", "tf", "r", "b/4", "y", "z"};
    return e;
  }();
  return m;
}

platform::DisplayList Drawn(const figure::SketchInfo& s) {
  platform::Canvas c(s.widthPx * 15.0, s.heightPx * 15.0);
  EXPECT_TRUE(figure::DrawSketch(c, s.name));
  return c.list();
}

Names TextsOf(const platform::DisplayList& list) {
  Names out;
  for (const platform::DrawOp& op : list.ops)
    if (op.kind == platform::DrawOp::Text) out.insert(op.text);
  return out;
}

TEST(SketchTable, HoldsTheEightyNineSketchesInTheirHolders) {
  const auto& all = figure::Sketches();
  EXPECT_EQ(all.size(), 89u);
  std::map<std::string, int> perHolder;
  for (const auto& s : all) ++perHolder[s.holder];
  EXPECT_EQ(perHolder["picture_db"], 20);
  EXPECT_EQ(perHolder["picture_sp"], 4);
  EXPECT_EQ(perHolder["picture_gp"], 20);
  EXPECT_EQ(perHolder["picture_stp"], 14);
  EXPECT_EQ(perHolder["picture_op"], 7);
  EXPECT_EQ(perHolder["Picture_rp"], 18);
  EXPECT_EQ(perHolder["picture_uk"], 6);
  EXPECT_EQ(figure::FindSketch("pic37"), nullptr);  // type 37 has only its three variants
  EXPECT_EQ(figure::FindSketch("pic07"), nullptr);
}

TEST(SketchTable, SizesAreTheNominalOnes) {
  for (const auto& s : figure::Sketches()) {
    const std::string n = s.name;
    if (n == "pic04" || n == "pic05" || n == "pic85" || n == "picj") {
      EXPECT_EQ(s.widthPx, 236) << n;
      EXPECT_EQ(s.heightPx, 236) << n;
    } else {
      EXPECT_EQ(s.widthPx, 227) << n;
      EXPECT_EQ(s.heightPx, 228) << n;
    }
  }
}

TEST(SketchTable, SectionsAreFilledInTheirFamilysColour) {
  const std::map<std::string, uint32_t> byHolder{
      {"picture_db", figure::colours::kDatabase}, {"picture_sp", figure::colours::kSolid},
      {"picture_gp", figure::colours::kGeneral},  {"picture_stp", figure::colours::kStiffened},
      {"picture_op", figure::colours::kOld},      {"picture_uk", figure::colours::kBritish}};
  for (const auto& s : figure::Sketches()) {
    const std::string n = s.name;
    uint32_t want = 0;
    if (n.rfind("pic91", 0) == 0)
      want = figure::colours::kDatabase;
    else if (n.rfind("pic92", 0) == 0 || n.rfind("pic93", 0) == 0)
      want = figure::colours::kGeneral;
    else
      want = byHolder.at(s.holder);
    EXPECT_EQ(s.colour, want) << n;
    std::set<uint32_t> fills;
    for (const auto& op : Drawn(s).ops)
      if (op.filled) fills.insert(op.fillColour);
    EXPECT_TRUE(fills.count(want)) << n;
    if (std::string(s.holder) == "Picture_rp") {
      EXPECT_TRUE(fills.count(figure::colours::kReinforcement)) << n;
    }
  }
}

// The table test: what each sketch prints is the set of names it must show.
TEST(SketchTable, EachSketchPrintsExactlyItsNames) {
  const auto& expected = Expected();
  EXPECT_EQ(expected.size(), 89u);
  for (const auto& s : figure::Sketches()) {
    SCOPED_TRACE(s.name);
    auto it = expected.find(s.name);
    ASSERT_NE(it, expected.end());
    EXPECT_EQ(TextsOf(Drawn(s)), it->second);
    EXPECT_EQ(Names(s.names.begin(), s.names.end()), it->second);
  }
}

TEST(SketchTable, EverySketchHasFrameAxesAndArrows) {
  for (const auto& s : figure::Sketches()) {
    SCOPED_TRACE(s.name);
    const auto list = Drawn(s);
    int dashDot = 0, arrows = 0;
    bool frame = false;
    for (const auto& op : list.ops) {
      if (op.kind == platform::DrawOp::Line && op.style == platform::DrawStyle::DashDot) ++dashDot;
      if (op.kind == platform::DrawOp::Polygon && op.filled && op.pts.size() == 3 &&
          op.fillColour == figure::colours::kBlack)
        ++arrows;
      if (op.kind == platform::DrawOp::Box && !op.filled && op.colour == figure::colours::kBlack)
        frame = true;
    }
    EXPECT_TRUE(frame);
    EXPECT_GE(dashDot, 2);
    EXPECT_GE(arrows, 4);
    EXPECT_EQ(list.background, figure::colours::kWhite);
  }
}

// Reviewed on the contact sheet, and kept so: no label lies on the section or on another
// label, none leaves the picture.
TEST(SketchLayout, LabelsStayClearOfTheSectionAndOfEachOther) {
  for (const auto& s : figure::Sketches()) {
    const auto problems = figure::LabelProblems(Drawn(s));
    for (const auto& p : problems) ADD_FAILURE() << s.name << ": " << p;
  }
}

TEST(SketchLayout, TheCheckFindsALabelOnTheSection) {
  platform::Canvas c(100 * 15.0, 100 * 15.0);
  figure::Book k(c, 100, 100, figure::colours::kGeneral);
  k.FillRect(10, 10, 60, 60);
  k.Text(30, 30, "b");
  k.Text(80, 80, "h");
  k.Text(82, 81, "tw");
  const auto problems = figure::LabelProblems(c.list());
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0], "\"b\" lies on a filled piece");
  EXPECT_EQ(problems[1], "\"h\" overlaps \"tw\"");
}

// ---- what the dimensions measure -----------------------------------------------------------

// Positions in pixels of the sketch (the canvas records twips, 15 to a pixel).
constexpr double kTw = 15.0;

struct Drawing {
  platform::DisplayList list;
  uint32_t colour = 0;  // the section's
  double axisY = -1;    // height of the horizontal centroid axis
  double axisZ = -1;    // x of the vertical centroid axis
  double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;  // the section's extent
  double lowestPieceTop = 0;  // top of the piece that reaches lowest (a bottom flange)

  explicit Drawing(const char* name)
      : list(Drawn(*figure::FindSketch(name))), colour(figure::FindSketch(name)->colour) {
    for (const platform::DrawOp& op : list.ops) {
      if (op.kind == platform::DrawOp::Line && op.style == platform::DrawStyle::DashDot) {
        if (op.pts[0].y == op.pts[1].y) axisY = op.pts[0].y / kTw;
        if (op.pts[0].x == op.pts[1].x) axisZ = op.pts[0].x / kTw;
      }
      if (op.filled && op.fillColour == colour) {
        double x1 = 1e9, x2 = -1e9, y1 = 1e9, y2 = -1e9;
        const double r = op.kind == platform::DrawOp::Circle ? op.radius / kTw : 0;
        for (const platform::Pt& q : op.pts) {
          x1 = std::min(x1, q.x / kTw - r);
          x2 = std::max(x2, q.x / kTw + r);
          y1 = std::min(y1, q.y / kTw - r);
          y2 = std::max(y2, q.y / kTw + r);
        }
        left = std::min(left, x1);
        right = std::max(right, x2);
        top = std::min(top, y1);
        if (y2 > bottom) {
          bottom = y2;
          lowestPieceTop = y1;
        }
      }
    }
  }
  // Whether a point lies on the section: the last filled piece under it (the section's colour,
  // or white over a hole) decides; the black arrowheads and point dots are not pieces.
  bool OnSection(platform::Pt p) const {
    bool on = false;
    const platform::Pt t{p.x * kTw, p.y * kTw};
    for (const platform::DrawOp& op : list.ops) {
      if (!op.filled || op.fillColour == figure::colours::kBlack) continue;
      bool in = false;
      if (op.kind == platform::DrawOp::Box) {
        in = t.x >= std::min(op.pts[0].x, op.pts[1].x) && t.x <= std::max(op.pts[0].x, op.pts[1].x) &&
             t.y >= std::min(op.pts[0].y, op.pts[1].y) && t.y <= std::max(op.pts[0].y, op.pts[1].y);
      } else if (op.kind == platform::DrawOp::Circle) {
        in = std::hypot(t.x - op.pts[0].x, t.y - op.pts[0].y) <= op.radius;
      } else if (op.kind == platform::DrawOp::Polygon) {
        const auto& v = op.pts;
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++)
          if ((v[i].y > t.y) != (v[j].y > t.y) &&
              t.x < (v[j].x - v[i].x) * (t.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            in = !in;
      }
      if (in) on = op.fillColour == colour;
    }
    return on;
  }
  // Where the line from a to b crosses the section's edges, as distances from a: a web's two
  // faces, a ring's four.
  std::vector<double> Crossings(platform::Pt a, platform::Pt b) const {
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    auto at = [&](double d) {
      return platform::Pt{a.x + (b.x - a.x) * d / len, a.y + (b.y - a.y) * d / len};
    };
    std::vector<double> out;
    bool was = OnSection(a);
    for (double d = 0.25; d <= len; d += 0.25) {
      const bool is = OnSection(at(d));
      if (is == was) continue;
      double lo = d - 0.25, hi = d;
      while (hi - lo > 1e-3) {
        const double mid = (lo + hi) / 2;
        (OnSection(at(mid)) == was ? lo : hi) = mid;
      }
      out.push_back((lo + hi) / 2);
      was = is;
    }
    return out;
  }
  // The section's edges along a horizontal line (their x) or a vertical one (their y).
  std::vector<double> Across(double y) const { return Crossings({0, y}, {300, y}); }
  std::vector<double> Down(double x) const { return Crossings({x, 0}, {x, 300}); }

  // The tips of a dimension's two arrowheads: a dimension is recorded as its line, its two
  // arrowheads and its name, in this order.
  std::pair<platform::Pt, platform::Pt> Tips(const std::string& name) const {
    for (std::size_t i = 2; i < list.ops.size(); ++i) {
      const platform::DrawOp& op = list.ops[i];
      if (op.kind != platform::DrawOp::Text || op.text != name) continue;
      const platform::DrawOp &a = list.ops[i - 2], &b = list.ops[i - 1];
      for (const platform::DrawOp* arrow : {&a, &b})
        if (arrow->kind != platform::DrawOp::Polygon || arrow->pts.size() != 3 ||
            arrow->fillColour != figure::colours::kBlack)
          ADD_FAILURE() << name << " is not the name of a dimension";
      return {{a.pts[0].x / kTw, a.pts[0].y / kTw}, {b.pts[0].x / kTw, b.pts[0].y / kTw}};
    }
    ADD_FAILURE() << "no dimension " << name;
    return {};
  }
  // Where the leader of a numbered point starts: the dot on the section (a point mark is
  // recorded as its leader, its dot, its circle and its number).
  platform::Pt PointOf(const std::string& number) const {
    for (std::size_t i = 2; i < list.ops.size(); ++i) {
      const platform::DrawOp& op = list.ops[i];
      if (op.kind != platform::DrawOp::Text || op.text != number) continue;
      const platform::DrawOp& dot = list.ops[i - 2];
      EXPECT_TRUE(dot.kind == platform::DrawOp::Circle && dot.fillColour == figure::colours::kBlack)
          << number << " is not a numbered point";
      return {dot.pts[0].x / kTw, dot.pts[0].y / kTw};
    }
    ADD_FAILURE() << "no point " << number;
    return {};
  }

  // Top-left corner of a label.
  platform::Pt Label(const std::string& text) const {
    for (const platform::DrawOp& op : list.ops)
      if (op.kind == platform::DrawOp::Text && op.text == text)
        return {op.pts[0].x / kTw, op.pts[0].y / kTw};
    ADD_FAILURE() << "no label " << text;
    return {};
  }
  // The span (upper and lower end) of the vertical dimension line nearest to a label that
  // stands on its left or its right, at the label's height.
  std::pair<double, double> VerticalDimensionAt(const std::string& text) const {
    const platform::Pt at = Label(text);
    const double mid = at.y + 5;
    double best = 1e9;
    std::pair<double, double> span{0, 0};
    for (const platform::DrawOp& op : list.ops) {
      if (op.kind != platform::DrawOp::Line || op.style != platform::DrawStyle::Solid) continue;
      if (op.pts[0].x != op.pts[1].x) continue;
      const double x = op.pts[0].x / kTw;
      const double y1 = std::min(op.pts[0].y, op.pts[1].y) / kTw;
      const double y2 = std::max(op.pts[0].y, op.pts[1].y) / kTw;
      const double d = std::min(std::abs(x - at.x), std::abs(x - (at.x + 14)));
      if (mid >= y1 && mid <= y2 && d < best) {
        best = d;
        span = {y1, y2};
      }
    }
    EXPECT_LT(best, 12) << "no dimension line beside " << text;
    return span;
  }
};

// The cross: t1 is the thickness of the horizontal plate, marked near its right end; t2 that
// of the vertical plate, marked at its upper end.
TEST(SketchDimensions, TheCrossNamesEachPlatesThickness) {
  const Drawing d("pic40");
  const platform::Pt t1 = d.Label("t1"), t2 = d.Label("t2");
  EXPECT_GT(t1.x, d.axisZ + 20) << "t1 beside the horizontal plate's right end";
  EXPECT_NEAR(t1.y, d.axisY, 40) << "t1 at the horizontal plate (above its short dimension)";
  EXPECT_LT(t2.y, d.axisY - 40) << "t2 at the vertical plate's upper end";
  EXPECT_NEAR(t2.x, d.axisZ, 30);
}

// ez of the HSQ-profiles and of the cold-formed C is the height of the centroid above the
// underside; h of the HSQ-profiles reaches down to the bottom flange's upper face only.
TEST(SketchDimensions, HeightsMeasuredFromTheUnderside) {
  for (const char* name : {"pic36", "pic41", "pic42", "pic42a", "pic42b"}) {
    SCOPED_TRACE(name);
    const Drawing d(name);
    ASSERT_GT(d.axisY, d.top + 20);
    ASSERT_LT(d.axisY, d.bottom - 20);
    const auto [from, to] = d.VerticalDimensionAt("ez");
    EXPECT_NEAR(from, d.axisY, 0.5);
    EXPECT_NEAR(to, d.bottom, 0.5);
  }
  for (const char* name : {"pic36", "pic41"}) {
    SCOPED_TRACE(name);
    const Drawing d(name);
    ASSERT_LT(d.lowestPieceTop, d.bottom - 5);
    const auto [from, to] = d.VerticalDimensionAt("h");
    EXPECT_NEAR(from, d.top, 0.5);
    EXPECT_NEAR(to, d.lowestPieceTop, 0.5);
  }
}

// ---- what each dimension's arrows span ------------------------------------------------------

// A vertical dimension: its tips' heights, upper first, with both tips on one vertical line
// at its x.
struct Span {
  double x, from, to;
};
Span Vertical(const Drawing& d, const std::string& name) {
  const auto [a, b] = d.Tips(name);
  EXPECT_NEAR(a.x, b.x, 1e-6) << name << " is not vertical";
  return {a.x, std::min(a.y, b.y), std::max(a.y, b.y)};
}
// A horizontal dimension: its tips' x, left first, at its height.
Span Horizontal(const Drawing& d, const std::string& name) {
  const auto [a, b] = d.Tips(name);
  EXPECT_NEAR(a.y, b.y, 1e-6) << name << " is not horizontal";
  return {a.y, std::min(a.x, b.x), std::max(a.x, b.x)};
}

constexpr double kOnEdge = 0.5;  // pixels: a tip on an edge of the section

// What one dimension must span: upright (its tips' heights) or across (their x), from the
// upper or left end to the other, and what that is.
enum class Way { Upright, Across };
struct Spans {
  const char* name;
  Way way;
  double from, to;
  const char* what;
};
void ExpectSpans(const Drawing& d, const std::vector<Spans>& rows) {
  for (const Spans& r : rows) {
    const Span got = r.way == Way::Upright ? Vertical(d, r.name) : Horizontal(d, r.name);
    EXPECT_NEAR(got.from, r.from, kOnEdge) << r.name << ": " << r.what;
    EXPECT_NEAR(got.to, r.to, kOnEdge) << r.name << ": " << r.what;
  }
}

// The tube: d measured upright at the right of the ring, from its top to its bottom; t across
// the left wall, from the inner face to the outer one along a radius.
TEST(SketchDimensions, TubeDiameterAtTheRightWallThicknessAcrossTheLeftWall) {
  const Drawing d("pic38");
  const std::vector<double> down = d.Down(d.axisZ);
  ASSERT_EQ(down.size(), 4u) << "the ring's outer and inner faces above and below the centre";
  const Span dd = Vertical(d, "d");
  EXPECT_GT(dd.x, d.right) << "d at the right of the ring";
  EXPECT_NEAR(dd.from, down[0], kOnEdge);
  EXPECT_NEAR(dd.to, down[3], kOnEdge);

  const auto [a, b] = d.Tips("t");
  const platform::Pt centre{d.axisZ, d.axisY};
  EXPECT_LT(a.x, centre.x) << "t on the left wall";
  EXPECT_LT(b.x, centre.x) << "t on the left wall";
  const double ra = std::hypot(a.x - centre.x, a.y - centre.y);
  const double rb = std::hypot(b.x - centre.x, b.y - centre.y);
  const platform::Pt outer = ra > rb ? a : b;
  // Along the radius through the tips the wall's faces lie where the tips are.
  const std::vector<double> out =
      d.Crossings(centre, {centre.x + (outer.x - centre.x) * 1.5, centre.y + (outer.y - centre.y) * 1.5});
  ASSERT_EQ(out.size(), 2u);
  EXPECT_NEAR(std::min(ra, rb), out[0], kOnEdge) << "the inner face";
  EXPECT_NEAR(std::max(ra, rb), out[1], kOnEdge) << "the outer face";
  const double cross = (a.x - centre.x) * (b.y - centre.y) - (a.y - centre.y) * (b.x - centre.x);
  EXPECT_NEAR(cross / std::max(ra, rb), 0, 0.1) << "t lies along a radius";
}

// The round bar: d upright at the right, from the top of the circle to its bottom.
TEST(SketchDimensions, RoundBarDiameterAtTheRight) {
  const Drawing d("pic23");
  const std::vector<double> down = d.Down(d.axisZ);
  ASSERT_EQ(down.size(), 2u);
  const Span dd = Vertical(d, "d");
  EXPECT_GT(dd.x, d.right);
  EXPECT_NEAR(dd.from, down[0], kOnEdge);
  EXPECT_NEAR(dd.to, down[1], kOnEdge);
}

// The ship angle: the web stands up from the flange; ez from the free end of the web (its top)
// down to the y axis, ey from the back of the web to the z axis.
TEST(SketchDimensions, ShipAngleEzFromTheFreeEndOfTheWeb) {
  const Drawing d("pic11");
  const std::vector<double> web = d.Across((d.top + d.axisY) / 2);
  const std::vector<double> flange = d.Down((d.axisZ + d.right) / 2);
  ASSERT_EQ(web.size(), 2u);
  ASSERT_EQ(flange.size(), 2u);
  ASSERT_NEAR(web[0], d.left, kOnEdge) << "the back of the web at the left";
  ASSERT_NEAR(flange[1], d.bottom, kOnEdge) << "the flange at the bottom";

  ExpectSpans(d, {{"ez", Way::Upright, d.top, d.axisY, "from the free end of the web to the y axis"},
                  {"h", Way::Upright, d.top, d.bottom, "the whole height"},
                  {"tf", Way::Upright, flange[0], flange[1], "across the flange"},
                  {"ey", Way::Across, d.left, d.axisZ, "from the back of the web to the z axis"},
                  {"b", Way::Across, d.left, d.right, "the whole width"},
                  {"tw", Way::Across, web[0], web[1], "across the web"}});
}

// The T-bulb: the bulb on top with the web hanging from it; ez from the bulb's top face, fibre
// 1 at that face and fibre 2 at the end of the web.
TEST(SketchDimensions, TBulbWithTheBulbOnTop) {
  const Drawing d("pic20");
  const std::vector<double> web = d.Across((d.axisY + d.bottom) / 2);
  ASSERT_EQ(web.size(), 2u);
  const double webWidth = web[1] - web[0];
  ASSERT_LT(webWidth, (d.right - d.left) / 3) << "the web below the y axis";

  ExpectSpans(d, {{"h", Way::Upright, d.top, d.bottom, "the whole height"},
                  {"ez", Way::Upright, d.top, d.axisY, "from the bulb's top face to the y axis"},
                  {"b", Way::Across, d.left, d.right, "across the bulb"},
                  {"tw", Way::Across, web[0], web[1], "across the web"}});
  // tf spans the bulb: from its top face down to where the web leaves it, the bulb at full
  // width in its upper half and no wider than the web just below.
  const Span tf = Vertical(d, "tf");
  EXPECT_NEAR(tf.from, d.top, kOnEdge) << "tf from the bulb's top face";
  EXPECT_LT(tf.to, d.axisY);
  const std::vector<double> bulb = d.Across(d.top + (tf.to - tf.from) / 4);
  ASSERT_EQ(bulb.size(), 2u);
  EXPECT_GT(bulb[1] - bulb[0], 0.9 * (d.right - d.left)) << "the bulb's full width at its top";
  const std::vector<double> below = d.Across(tf.to + 1);
  ASSERT_EQ(below.size(), 2u);
  EXPECT_LT(below[1] - below[0], (d.right - d.left) / 2) << "the web leaves the bulb at tf";
  EXPECT_NEAR(d.PointOf("1").y, d.top, kOnEdge) << "fibre 1 at the bulb's top face";
  EXPECT_NEAR(d.PointOf("2").y, d.bottom, kOnEdge) << "fibre 2 at the end of the web";
}

// The plate with a T: b1 and t1 the plate's width and thickness, ez from the plate's top face,
// h from the plate's underside to the stiffener's end, b, tw and tf the T's flange and web;
// fibre 1 on the plate's top face, fibre 2 under the T's flange.
TEST(SketchDimensions, PlateWithATMeasuresPlateAndStiffener) {
  const Drawing d("pic56");
  const std::vector<double> plateDown = d.Down(d.left + 2);
  ASSERT_EQ(plateDown.size(), 2u);
  const double under = plateDown[1];
  ASSERT_NEAR(plateDown[0], d.top, kOnEdge);
  const std::vector<double> plate = d.Across((d.top + under) / 2);
  const std::vector<double> web = d.Across((under + d.axisY) / 2 + 20);
  const std::vector<double> flange = d.Across(d.bottom - 1);
  ASSERT_EQ(plate.size(), 2u);
  ASSERT_EQ(web.size(), 2u);
  ASSERT_EQ(flange.size(), 2u);
  const std::vector<double> down = d.Down(flange[1] - 1);  // through the plate and the flange
  ASSERT_EQ(down.size(), 4u);
  const std::vector<double> flangeDown(down.begin() + 2, down.end());

  ExpectSpans(d, {{"b1", Way::Across, plate[0], plate[1], "the plate's width"},
                  {"t1", Way::Upright, d.top, under, "the plate's thickness"},
                  {"ez", Way::Upright, d.top, d.axisY, "from the plate's top face to the y axis"},
                  {"h", Way::Upright, under, d.bottom, "from the plate's underside to the stiffener's end"},
                  {"tw", Way::Across, web[0], web[1], "across the web"},
                  {"b", Way::Across, flange[0], flange[1], "the flange's width"},
                  {"tf", Way::Upright, flangeDown[0], flangeDown[1], "across the flange"}});
  EXPECT_NEAR(d.PointOf("1").y, d.top, kOnEdge) << "fibre 1 on the plate's top face";
  EXPECT_NEAR(d.PointOf("2").y, d.bottom, kOnEdge) << "fibre 2 at the flange's underside";
}

// Every plate: fibre 1 on the plate's top face and fibre 2 at the stiffener's end, the fibres
// of Wey1 and Wey2.
TEST(SketchDimensions, PlateFibresAtThePlatesTopAndTheStiffenersEnd) {
  for (const char* name : {"pic51", "pic52", "pic53", "pic53a", "pic54", "pic55", "pic56",
                           "pic57", "pic58", "pic59", "pic60", "pic61", "pic61a", "pic62"}) {
    SCOPED_TRACE(name);
    const Drawing d(name);
    const platform::Pt one = d.PointOf("1"), two = d.PointOf("2");
    EXPECT_NEAR(one.y, d.top, kOnEdge) << "fibre 1 on the plate's top face";
    EXPECT_NEAR(two.y, d.bottom, kOnEdge) << "fibre 2 at the stiffener's end";
    const std::vector<double> topFace = d.Across(d.top + 0.5), end = d.Across(d.bottom - 0.5);
    ASSERT_GE(topFace.size(), 2u);
    ASSERT_GE(end.size(), 2u);
    EXPECT_GT(one.x, topFace.front());
    EXPECT_LT(one.x, topFace.back());
    bool onEnd = false;
    for (std::size_t i = 0; i + 1 < end.size(); i += 2) onEnd |= two.x > end[i] && two.x < end[i + 1];
    EXPECT_TRUE(onEnd) << "fibre 2 on the stiffener's end face";
    const Span ez = Vertical(d, "ez");
    EXPECT_NEAR(ez.from, d.top, kOnEdge);
    EXPECT_NEAR(ez.to, d.axisY, kOnEdge);
  }
}

// No label is crossed by a line of the sketch (a dimension, extension, leader or axis line).
TEST(SketchLayout, NoLabelIsCrossedByALine) {
  for (const auto& s : figure::Sketches()) {
    for (const auto& p : figure::LabelProblems(Drawn(s), true)) ADD_FAILURE() << s.name << ": " << p;
  }
}

// ---- variant selection ---------------------------------------------------------------------

// The program's own registry: each type's row names its sketch.
struct Fixture {
  platform::FakePlatform fake;
  shell::Registry registry = app::BuildRegistry();
  shell::Program p{fake, registry};
  const shell::TypeRow& Row(int code) { return *registry.Find(code); }
  // The sketch of the code's row, "(none)" without a sketch or a row.
  std::string For(int code) {
    const shell::TypeRow* row = registry.Find(code);
    const char* n = row ? figure::SketchFor(p, *row) : nullptr;
    return n ? n : "(none)";
  }
};

TEST(SketchFor, TypesWithoutVariantsTakeTheirCode) {
  Fixture f;
  EXPECT_EQ(f.For(1), "pic01");
  EXPECT_EQ(f.For(6), "pic06");
  EXPECT_EQ(f.For(8), "pic08");
  EXPECT_EQ(f.For(20), "pic20");
  EXPECT_EQ(f.For(24), "pic24");
  EXPECT_EQ(f.For(31), "pic31");
  EXPECT_EQ(f.For(36), "pic36");
  EXPECT_EQ(f.For(41), "pic41");
  EXPECT_EQ(f.For(62), "pic62");
  EXPECT_EQ(f.For(87), "pic87");
  EXPECT_EQ(f.For(151), "pic151");
  EXPECT_EQ(f.For(102), "picj");
}

TEST(SketchFor, BuiltUpTypesAndUnknownCodesHaveNone) {
  Fixture f;
  for (int code : {71, 72, 73, 7, 0, 25, 50, 90, 152, -1}) EXPECT_EQ(f.For(code), "(none)") << code;
}

TEST(SketchFor, UnequalFlangesByTheWiderOne) {
  Fixture f;
  f.p.Inputs.p32.b1 = 200;
  f.p.Inputs.p32.b2 = 199.99f;
  EXPECT_EQ(f.For(32), "pic32");
  f.p.Inputs.p32.b2 = 200;  // equal flanges
  EXPECT_EQ(f.For(32), "pic32a");
  f.p.Inputs.p32.b2 = 300;
  EXPECT_EQ(f.For(32), "pic32a");
}

TEST(SketchFor, WebSetInByA) {
  Fixture f;
  f.p.Inputs.p34.a = 0;
  f.p.Inputs.p39.a = 0;
  f.p.Inputs.p53.a = 0;
  EXPECT_EQ(f.For(34), "pic34");
  EXPECT_EQ(f.For(39), "pic39a");  // for type 39 the suffix is the sketch without a
  EXPECT_EQ(f.For(53), "pic53");
  f.p.Inputs.p34.a = 0.001f;
  f.p.Inputs.p39.a = 0.001f;
  f.p.Inputs.p53.a = 0.001f;
  EXPECT_EQ(f.For(34), "pic34a");
  EXPECT_EQ(f.For(39), "pic39");
  EXPECT_EQ(f.For(53), "pic53a");
  f.p.Inputs.p34.a = -5;
  EXPECT_EQ(f.For(34), "pic34a");
}

TEST(SketchFor, BoxByItsOption) {
  Fixture f;
  f.p.Inputs.p35.Unsymmetric = 0;
  EXPECT_EQ(f.For(35), "pic35");
  f.p.Inputs.p35.Unsymmetric = 1;
  EXPECT_EQ(f.For(35), "pic35a");
  f.p.Inputs.p35.Unsymmetric = -1;
  EXPECT_EQ(f.For(35), "pic35a");
}

TEST(SketchFor, BoxByItsProportions) {
  Fixture f;
  f.p.Inputs.p37.h = 300;
  f.p.Inputs.p37.b = 299;
  EXPECT_EQ(f.For(37), "pic37a");
  f.p.Inputs.p37.b = 301;
  EXPECT_EQ(f.For(37), "pic37b");
  f.p.Inputs.p37.b = 300;
  EXPECT_EQ(f.For(37), "pic37c");
}

TEST(SketchFor, ColdFormedCByItsLegs) {
  Fixture f;
  f.p.Inputs.p42.b1 = 60;
  f.p.Inputs.p42.b2 = 60;
  EXPECT_EQ(f.For(42), "pic42a");
  f.p.Inputs.p42.b2 = 60.5f;
  EXPECT_EQ(f.For(42), "pic42");
  f.p.Inputs.p42.b2 = 59.5f;
  EXPECT_EQ(f.For(42), "pic42b");
}

TEST(SketchFor, StiffenerKindAndTubeProportions) {
  Fixture f;
  f.p.Inputs.p57.StiffenerKind = 0;
  EXPECT_EQ(f.For(57), "pic56");
  f.p.Inputs.p57.StiffenerKind = 1;
  EXPECT_EQ(f.For(57), "pic57");
  f.p.Inputs.p57.StiffenerKind = 7;
  EXPECT_EQ(f.For(57), "pic57");
  f.p.Inputs.p61.h = 100;
  f.p.Inputs.p61.b = 100;  // square: the taller one
  EXPECT_EQ(f.For(61), "pic61");
  f.p.Inputs.p61.b = 99;
  EXPECT_EQ(f.For(61), "pic61");
  f.p.Inputs.p61.b = 101;
  EXPECT_EQ(f.For(61), "pic61a");
}

TEST(SketchFor, ReinforcedRolledProfileByKindSeriesAndInset) {
  Fixture f;
  auto& in = f.p.Inputs.p91;
  const std::pair<int, const char*> kinds[] = {{0, "pic910_"}, {1, "pic911_"}, {2, "pic912_"}};
  for (auto [kind, stem] : kinds) {
    in.Reinf = static_cast<int16_t>(kind);
    in.Series = 0;
    EXPECT_EQ(f.For(91), std::string(stem) + "HEA");
    in.Series = 1;  // HEB shows the HEA sketches
    EXPECT_EQ(f.For(91), std::string(stem) + "HEA");
    in.Series = 2;
    EXPECT_EQ(f.For(91), std::string(stem) + "IPE");
    in.Series = 5;  // any series but IPE
    EXPECT_EQ(f.For(91), std::string(stem) + "HEA");
  }
  in.Reinf = 3;
  in.Series = 1;
  in.a3 = 0;
  EXPECT_EQ(f.For(91), "pic913_HEA");
  in.a3 = 0.5f;
  EXPECT_EQ(f.For(91), "pic913_HEAa");
  in.Series = 2;
  EXPECT_EQ(f.For(91), "pic913_IPEa");
  in.a3 = 0;
  EXPECT_EQ(f.For(91), "pic913_IPE");
  in.Reinf = 4;
  EXPECT_EQ(f.For(91), "(none)");
  in.Reinf = -1;
  EXPECT_EQ(f.For(91), "(none)");
}

TEST(SketchFor, ReinforcedIByKind) {
  Fixture f;
  auto& i92 = f.p.Inputs.p92;
  auto& i93 = f.p.Inputs.p93;
  const char* n92[] = {"pic920", "pic921", "pic922", "pic923"};
  const char* n93[] = {"pic930", "pic931", "pic932"};
  for (int k = 0; k < 4; ++k) {
    i92.Reinf = static_cast<int16_t>(k);
    i92.a3 = 0;
    EXPECT_EQ(f.For(92), n92[k]);
  }
  i92.a3 = 10;
  EXPECT_EQ(f.For(92), "pic923a");
  i92.Reinf = 5;
  EXPECT_EQ(f.For(92), "(none)");
  for (int k = 0; k < 3; ++k) {
    i93.Reinf = static_cast<int16_t>(k);
    EXPECT_EQ(f.For(93), n93[k]);
  }
  i93.Reinf = 3;  // type 93 has no closing plates
  EXPECT_EQ(f.For(93), "(none)");
}

TEST(SketchFor, BritishSeries) {
  Fixture f;
  const char* n101[] = {"(none)", "picub", "picuc", "picubp", "(none)"};
  for (int s = 0; s <= 4; ++s) {
    f.p.Inputs.p101.Series = static_cast<int16_t>(s);
    EXPECT_EQ(f.For(101), n101[s]) << s;
  }
  const char* n103[] = {"(none)", "picpfc", "picch", "(none)"};
  for (int s = 0; s <= 3; ++s) {
    f.p.Inputs.p103.Series = static_cast<int16_t>(s);
    EXPECT_EQ(f.For(103), n103[s]) << s;
  }
}

TEST(SketchFor, EveryTypeButTheBuiltUpOnesHasASketchAtItsDefaults) {
  Fixture f;
  f.p.Inputs.p101.Series = 1;
  f.p.Inputs.p103.Series = 1;
  int with = 0;
  for (int code : shell::TypeCodes()) {
    const char* n = figure::SketchFor(f.p, f.Row(code));
    if (code >= 71 && code <= 73) {
      EXPECT_EQ(n, nullptr);
      continue;
    }
    ASSERT_NE(n, nullptr) << code;
    EXPECT_NE(figure::FindSketch(n), nullptr) << code;
    ++with;
  }
  EXPECT_EQ(with, 61);
}

// ---- the figure box and the registry -------------------------------------------------------

TEST(PaintSketch, TheCanvasTakesTheSketchsSize) {
  Fixture f;
  platform::Canvas box(4000, 4000);
  box.Line(0, 0, 10, 10);
  figure::PaintSketch(f.p, box, f.Row(5));
  EXPECT_DOUBLE_EQ(box.widthTwips(), 236 * 15.0);
  EXPECT_DOUBLE_EQ(box.heightTwips(), 236 * 15.0);
  EXPECT_TRUE(TextsOf(box.list()).count("14 %"));
  EXPECT_NE(box.list().ops.front().kind, platform::DrawOp::Line);  // the old drawing is gone
  figure::PaintSketch(f.p, box, f.Row(31));
  EXPECT_DOUBLE_EQ(box.widthTwips(), 227 * 15.0);
  EXPECT_DOUBLE_EQ(box.heightTwips(), 228 * 15.0);
}

TEST(PaintSketch, WithoutASketchTheCanvasIsLeftAlone) {
  Fixture f;
  f.p.Inputs.p92.Reinf = 5;
  platform::Canvas box(3000, 2000);
  figure::PaintSketch(f.p, box, f.Row(92));
  figure::PaintSketch(f.p, box, f.Row(71));
  EXPECT_DOUBLE_EQ(box.widthTwips(), 3000);
  EXPECT_TRUE(box.list().ops.empty());
}

TEST(RegisterSketches, FillsTheSlotOfEveryTypeButTheBuiltUpOnes) {
  // The rows as they start, with the general and the built-up types' own entries.
  std::map<int, shell::TypeRow> rows;
  for (shell::TypeRow& r : shell::BaseRows()) rows[r.code] = std::move(r);
  const shell::RowLookup lookup = [&rows](int code) -> shell::TypeRow& { return rows.at(code); };
  general::RegisterTypes(lookup);
  builtup::RegisterTypes(lookup);
  figure::RegisterSketches(lookup);
  ASSERT_EQ(rows.size(), 64u);
  int filled = 0;
  for (const auto& [code, r] : rows) filled += r.sketch ? 1 : 0;
  EXPECT_EQ(filled, 61);
  for (int code : {71, 72, 73}) EXPECT_FALSE(rows.at(code).sketch) << code;
  Fixture f;
  f.p.Inputs.p34.a = 10;
  platform::Canvas box(100, 100);
  rows.at(34).sketch(f.p, box);
  EXPECT_TRUE(TextsOf(box.list()).count("a"));  // pic34a
}

// The kept sketches: every sketch given from the cache is the drawing itself, and a canvas in
// another state (another pixel size, another colour to fill with) is drawn afresh.
TEST(SketchCache, GivesEverySketchAsItIsDrawn) {
  figure::SketchCache cache;
  for (const figure::SketchInfo& s : figure::Sketches()) {
    for (int pass = 0; pass < 2; ++pass) {  // drawn, then taken from the cache
      platform::Canvas drawn(300, 300), kept(300, 300);
      drawn.Cls();
      kept.Cls();
      figure::DrawSketch(drawn, s.name);
      cache.Draw(kept, s.name);
      EXPECT_EQ(platform::ToSvg(kept.list()), platform::ToSvg(drawn.list())) << s.name;
      EXPECT_EQ(kept.list().ops.size(), drawn.list().ops.size()) << s.name;
      EXPECT_EQ(kept.currentX, drawn.currentX) << s.name;
      EXPECT_EQ(kept.scaleWidth(), drawn.scaleWidth()) << s.name;
    }
  }
}

TEST(SketchCache, ACanvasInAnotherStateIsDrawnAfresh) {
  figure::SketchCache cache;
  platform::Canvas first(300, 300, 15);
  cache.Draw(first, "pic31");
  platform::Canvas again(300, 300, 15);
  cache.Draw(again, "pic31");
  EXPECT_EQ(again.Snapshot(), first.Snapshot()) << "the same state shares the drawing";

  platform::Canvas finer(300, 300, 12), expected(300, 300, 12);
  cache.Draw(finer, "pic31");
  figure::DrawSketch(expected, "pic31");
  EXPECT_NE(finer.Snapshot(), first.Snapshot());
  EXPECT_EQ(platform::ToSvg(finer.list()), platform::ToSvg(expected.list()));

  platform::Canvas filled(300, 300, 15), filledExpected(300, 300, 15);
  filled.fillColour = filledExpected.fillColour = platform::RGB(0, 0, 255);
  cache.Draw(filled, "pic31");
  figure::DrawSketch(filledExpected, "pic31");
  EXPECT_NE(filled.Snapshot(), first.Snapshot());
  ASSERT_EQ(filled.list().ops.size(), filledExpected.list().ops.size());
  for (std::size_t i = 0; i < filled.list().ops.size(); ++i)
    EXPECT_EQ(filled.list().ops[i].fillColour, filledExpected.list().ops[i].fillColour);

  // Drawing on a canvas that took a kept sketch leaves the kept one as it was.
  const std::size_t ops = first.list().ops.size();
  again.Line(0, 0, 10, 10);
  platform::Canvas third(300, 300, 15);
  cache.Draw(third, "pic31");
  EXPECT_EQ(third.list().ops.size(), ops);
  EXPECT_EQ(again.list().ops.size(), ops + 1);
}

// ---- type buttons --------------------------------------------------------------------------

TEST(ButtonPictures, EveryTypeButtonHasAPictureInsideItsButton) {
  for (int code : shell::TypeCodes()) {
    const bool builtUp = code >= 71 && code <= 73;
    platform::Canvas b(builtUp ? 625 : 465, builtUp ? 555 : 465);
    figure::DrawButtonPicture(b, code);
    ASSERT_FALSE(b.list().ops.empty()) << code;
    for (const auto& op : b.list().ops)
      for (const auto& pt : op.pts) {
        EXPECT_GE(pt.x, 0) << code;
        EXPECT_LE(pt.x, b.widthTwips()) << code;
        EXPECT_GE(pt.y, 0) << code;
        EXPECT_LE(pt.y, b.heightTwips()) << code;
      }
  }
}

TEST(ButtonPictures, SeriesNamesWhereTheShapeDoesNotTellIt) {
  const std::map<int, std::string> named{{1, "HEA"}, {2, "HEB"},  {3, "HEM"},  {4, "IPE"},
                                         {5, "INP"}, {6, "UPE"},  {8, "UNP"},  {12, "BF"},
                                         {101, "UB"}, {102, "J"}, {103, "PFC"}, {151, "OHS"}};
  for (const auto& [code, name] : named) {
    platform::Canvas b(465, 465);
    figure::DrawButtonPicture(b, code);
    EXPECT_TRUE(TextsOf(b.list()).count(name)) << code;
  }
  for (int code : {9, 10, 17, 21, 23, 31, 38}) {
    platform::Canvas b(465, 465);
    figure::DrawButtonPicture(b, code);
    EXPECT_TRUE(TextsOf(b.list()).empty()) << code;
  }
}

TEST(ButtonPictures, SolidsOliveReinforcedRedBuiltUpCyan) {
  auto fills = [](int code, double w, double h) {
    platform::Canvas b(w, h);
    figure::DrawButtonPicture(b, code);
    std::set<uint32_t> out;
    for (const auto& op : b.list().ops)
      if (op.filled) out.insert(op.fillColour);
    return out;
  };
  for (int code : {21, 22, 23, 24}) EXPECT_TRUE(fills(code, 465, 465).count(figure::colours::kSolid));
  for (int code : {91, 92, 93})
    EXPECT_TRUE(fills(code, 465, 465).count(figure::colours::kReinforcement));
  for (int code : {71, 72, 73}) EXPECT_TRUE(fills(code, 625, 555).count(figure::colours::kBuiltUp));
}

// The kind pictures' red parts are red fills with a black edge. The screen draws each edge one
// whole pixel wide on its own grid, so a part under two pixels thick can have both edges fall
// on neighbouring pixels and no red left between them, on one side of the web and not on the
// other. On a grid of any offset a part t pixels thick keeps at least floor(t) - 1 pixels
// between its edges, and a whole number of pixels keeps the same on both sides of the web.
// The parts must also stand where the picture says: the two sides mirror images of each other
// about the web.
struct Extent {
  double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;  // pixels
  double Width() const { return right - left; }
  double Height() const { return bottom - top; }
};

Extent ExtentOf(const platform::DrawOp& op, double px) {
  Extent e;
  for (const auto& pt : op.pts) {
    e.left = std::min(e.left, pt.x / px);
    e.right = std::max(e.right, pt.x / px);
    e.top = std::min(e.top, pt.y / px);
    e.bottom = std::max(e.bottom, pt.y / px);
  }
  return e;
}

bool Near(double a, double b) { return std::fabs(a - b) < 1e-9; }

// The section (its outline's extent) and the red parts of a kind picture, left to right and
// top to bottom.
struct KindPicture {
  Extent section;
  std::vector<Extent> red;
  double centre = 0;
};

KindPicture DrawKind(int code, int kind) {
  platform::Canvas b(510, 510);
  figure::DrawReinforcementKind(b, code, kind);
  KindPicture pic;
  const double px = b.twipsPerPixel();
  pic.centre = b.widthTwips() / 2 / px;
  bool outline = false;
  for (const auto& op : b.list().ops) {
    if (op.kind != platform::DrawOp::Polygon) continue;
    if (!op.filled && !outline) {
      pic.section = ExtentOf(op, px);
      outline = true;
    } else if (op.filled && op.fillColour == figure::colours::kReinforcement) {
      pic.red.push_back(ExtentOf(op, px));
    }
  }
  EXPECT_TRUE(outline) << code << " " << kind;
  std::sort(pic.red.begin(), pic.red.end(), [](const Extent& a, const Extent& c) {
    return a.left != c.left ? a.left < c.left : a.top < c.top;
  });
  return pic;
}

TEST(ReinforcementKindPictures, EveryRedPartShowsRedBetweenItsEdges) {
  using Check = void (*)(const KindPicture&, int code);
  struct Row {
    int kind;
    std::size_t parts;
    Check where;
  };
  const Row rows[] = {
      {0, 2,
       [](const KindPicture& p, int code) {  // the T's flange [0] under its web [1]
         const Extent &flange = p.red[0], &web = p.red[1];
         EXPECT_TRUE(Near(web.top, p.section.bottom)) << code << " the web under the flange";
         EXPECT_TRUE(Near(flange.top, web.bottom)) << code;
         EXPECT_GT(flange.Width(), web.Width()) << code;
         EXPECT_GT(flange.Width(), flange.Height()) << code;
       }},
      {1, 2,
       [](const KindPicture& p, int code) {  // hanging from the top flange's tips
         EXPECT_TRUE(Near(p.red[0].left, p.section.left)) << code;
         EXPECT_TRUE(Near(p.red[1].right, p.section.right)) << code;
         for (const Extent& e : p.red) {
           EXPECT_GT(e.top, p.section.top) << code;
           EXPECT_LT(e.bottom, p.section.bottom) << code;
         }
       }},
      {2, 4,
       [](const KindPicture& p, int code) {  // the plate, then its lip, on each side
         for (int side : {0, 2}) {
           const Extent &plate = p.red[side], &lip = p.red[side + 1];
           EXPECT_TRUE(Near(plate.top, p.section.top)) << code << " flush with the top";
           EXPECT_GT(plate.Width(), plate.Height()) << code;
           EXPECT_TRUE(Near(lip.top, plate.bottom)) << code << " the lip under its plate";
           EXPECT_GT(lip.Height(), lip.Width()) << code;
         }
         EXPECT_TRUE(Near(p.red[0].right, p.section.left)) << code << " from the flange tip";
         EXPECT_TRUE(Near(p.red[1].left, p.red[0].left)) << code << " at the outer end";
         EXPECT_TRUE(Near(p.red[2].left, p.section.right)) << code;
         EXPECT_TRUE(Near(p.red[3].right, p.red[2].right)) << code;
       }},
      {3, 2,
       [](const KindPicture& p, int code) {  // between the flanges at the flange tips
         EXPECT_TRUE(Near(p.red[0].left, p.section.left)) << code;
         EXPECT_TRUE(Near(p.red[1].right, p.section.right)) << code;
         for (const Extent& e : p.red) {
           EXPECT_GT(e.top, p.section.top) << code;
           EXPECT_LT(e.bottom, p.section.bottom) << code;
           EXPECT_TRUE(Near(e.top - p.section.top, p.section.bottom - e.bottom)) << code;
         }
       }},
  };
  for (int code : {91, 92, 93}) {
    for (const Row& row : rows) {
      if (code == 93 && row.kind == 3) continue;  // the unequal I has no box plates
      const KindPicture p = DrawKind(code, row.kind);
      ASSERT_EQ(p.red.size(), row.parts) << code << " kind " << row.kind;
      for (const Extent& e : p.red) {
        const double thick = std::min(e.Width(), e.Height());
        EXPECT_GE(std::floor(thick + 1e-9) - 1, 1)
            << code << " kind " << row.kind << ": no red between the edges";
        EXPECT_TRUE(Near(thick, std::round(thick))) << code << " kind " << row.kind;
        EXPECT_GE(e.left, 0) << code;
        EXPECT_LE(e.right, 2 * p.centre) << code;
        EXPECT_LE(e.bottom, 2 * p.centre) << code;
        // Its mirror image about the web is a red part too (itself for the T).
        bool mirrored = false;
        for (const Extent& m : p.red)
          mirrored |= Near(p.centre - e.left, m.right - p.centre) &&
                      Near(p.centre - e.right, m.left - p.centre) && Near(e.top, m.top) &&
                      Near(e.bottom, m.bottom);
        EXPECT_TRUE(mirrored) << code << " kind " << row.kind;
      }
      row.where(p, code);
    }
  }
}

}  // namespace
