// One placement of a table row: each type that takes its section's dimensions from its row
// shows the section that rowplace::Place places, the section its row is judged by. For a row
// of each kind (a parallel-flange I, a taper-flange I, the old I whose root radius comes from
// its area, a taper channel of each series, an angle, a hot and a cold hollow section) the
// placement gives the published plates and roundings, the type's chosen size is that
// placement, the figure's outline stands on it (the root fillet's or the corner's end), and
// the row is judged sound by what that section gives.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>

#include "database/rowband.h"
#include "database/rowplace.h"
#include "database/tablelayouts.h"
#include "database_fixture.h"

namespace {

using rowband::Family;

struct RowPlacement : ::testing::Test, DatabaseFixture {};

// What a published table gives for the row: its plates, its root and toe radii (a hollow
// section's outer and inner corner radii); the outline point of the type's figure at the end
// of a root fillet or a corner, worked by hand from them.
struct Published {
  double h, b, tw, tf, root, toe;
};
struct Case {
  const char* name;
  int code;
  Family family;
  std::function<void(shell::InputBlocks&)> choose;
  std::function<rowfit::Record(const shell::SizeTables&)> row;
  Published published;
  int point;
  double y, z;
};

TEST_F(RowPlacement, TheTypeShowsAndTheJudgeTakesTheOneSectionOfItsRow) {
  using tablelayouts::kCH;
  using tablelayouts::kDIPEX;
  using tablelayouts::kHEA;
  using tablelayouts::kINP;
  using tablelayouts::kL1;
  using tablelayouts::kCFRHS;
  using tablelayouts::kRHS;
  using tablelayouts::kSHS;
  using tablelayouts::kUNP;
  const Case cases[] = {
      // HEA 200: the root fillet ends on the flange's inner face b/2 + tw/2 + r across.
      {"HEA 200", 1, Family::RolledI, [](auto& in) { in.p01.SizeIndex = 5; },
       [](const auto& t) { return rowfit::RecordOf(kHEA, t.HEA, 5); },
       {190, 200, 6.5, 10, 18, 0}, 4, 100 + 3.25 + 18, 10},
      // INP 200: root radius tw, toe radius 0.6 tw (published r1 7.5, r2 4.5).
      {"INP 200", 5, Family::INP, [](auto& in) { in.p05.SizeIndex = 6; },
       [](const auto& t) { return rowfit::RecordOf(kINP, t.INP, 6); },
       {200, 90, 7.5, 11.3, 7.5, 4.5}, 4, 45 + 3.75 + 7.5, 11.3},
      // DIPEX 20: the root radius its area gives, (7213.1 - 7020) / (4 - pi) = 15.00^2.
      {"DIPEX 20", 81, Family::OldI, [](auto& in) { in.p81.SizeIndex = 5; },
       [](const auto& t) { return rowfit::RecordOf(kDIPEX, t.DIPEX, 5); },
       {200, 200, 6, 15, 15, 0}, 4, 100 + 3 + 15, 15},
      // UNP 200: the root fillet ends tw + r1 from the back.
      {"UNP 200", 8, Family::UNP, [](auto& in) { in.p08.SizeIndex = 6; },
       [](const auto& t) { return rowfit::RecordOf(kUNP, t.UNP, 6); },
       {200, 75, 8.5, 11.5, 11.5, 6}, 4, 8.5 + 11.5, 11.5},
      {"CH 102x51x10", 103, Family::CH,
       [](auto& in) {
         in.p103.Series = 2;
         in.p103.SizeIndexCH = 1;
       },
       [](const auto& t) { return rowfit::RecordOf(kCH, t.CH, 1); },
       {101.6, 50.8, 6.1, 7.6, 12, 6}, 4, 6.1 + 12, 7.6},
      // L 100x100x10: the toe radius half the root radius (published r2 6).
      {"L 100x100x10", 9, Family::EqualAngle, [](auto& in) { in.p09.SizeIndex = 39; },
       [](const auto& t) { return rowfit::RecordOf(kL1, t.L1, 39); },
       {100, 100, 10, 10, 12, 6}, 5, 10 + 12, 90},
      // SHS 100x100x5, hot finished: corners 1.5 t outside, t inside; the inner corner cut
      // 0.3 r1 in from the inner corner.
      {"SHS 100x100x5", 13, Family::HotSHS, [](auto& in) { in.p13.SizeIndex = 34; },
       [](const auto& t) { return rowfit::RecordOf(kSHS, t.SHS, 34); },
       {100, 100, 5, 0, 7.5, 5}, 53, 100 - 5 - 1.5, 5 + 1.5},
      // RHS 250x150x12, cold formed: corners 3 t outside, 2 t inside (t above 10).
      {"CFRHS 250x150x12", 16, Family::ColdRHS, [](auto& in) { in.p16.SizeIndex = 99; },
       [](const auto& t) { return rowfit::RecordOf(kCFRHS, t.CFRHS, 99); },
       {250, 150, 12, 0, 36, 24}, 53, 150 - 12 - 7.2, 12 + 7.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.choose(p().Inputs);
    Recalculate(c.code);
    // The row computes: the section its dimensions place gives every value it tabulates.
    ASSERT_FALSE(p().Document.RecalcFailed[c.code]);
    const rowfit::Record record = c.row(p().Tables);
    const rowplace::Placed placed = rowplace::Place(c.family, record);
    const Published& x = c.published;
    const shell::ChosenSize& s = p().ChosenSize;
    constexpr double kSingle = 1e-6;  // the published figure against its single
    if (const auto* i = std::get_if<shapes::IShape>(&placed)) {
      EXPECT_PRED_FORMAT3(Near, i->h, x.h, kSingle);
      EXPECT_PRED_FORMAT3(Near, i->b, x.b, kSingle);
      EXPECT_PRED_FORMAT3(Near, i->tw, x.tw, kSingle);
      EXPECT_PRED_FORMAT3(Near, i->flange.tf, x.tf, kSingle);
      EXPECT_PRED_FORMAT3(Near, i->r1, x.root, 1e-5);
      EXPECT_PRED_FORMAT3(Near, i->r2, x.toe, kSingle);
      EXPECT_FLOAT_EQ(s.r, static_cast<float>(i->r1));
      EXPECT_FLOAT_EQ(s.tf, static_cast<float>(i->flange.tf));
    } else if (const auto* ch = std::get_if<shapes::ChannelShape>(&placed)) {
      EXPECT_PRED_FORMAT3(Near, ch->h, x.h, kSingle);
      EXPECT_PRED_FORMAT3(Near, ch->b, x.b, kSingle);
      EXPECT_PRED_FORMAT3(Near, ch->tw, x.tw, kSingle);
      EXPECT_PRED_FORMAT3(Near, ch->flange.tf, x.tf, kSingle);
      EXPECT_PRED_FORMAT3(Near, ch->r1, x.root, kSingle);
      EXPECT_PRED_FORMAT3(Near, ch->r2, x.toe, kSingle);
      // The UNP names its root radius r1, the CH r.
      EXPECT_FLOAT_EQ(c.code == 8 ? s.r1 : s.r, static_cast<float>(ch->r1));
      EXPECT_FLOAT_EQ(s.r2, static_cast<float>(ch->r2));
    } else if (const auto* a = std::get_if<shapes::AngleShape>(&placed)) {
      EXPECT_PRED_FORMAT3(Near, a->h, x.h, kSingle);
      EXPECT_PRED_FORMAT3(Near, a->b, x.b, kSingle);
      EXPECT_PRED_FORMAT3(Near, a->t, x.tw, kSingle);
      EXPECT_PRED_FORMAT3(Near, a->r1, x.root, kSingle);
      EXPECT_PRED_FORMAT3(Near, a->r2, x.toe, kSingle);
      EXPECT_FLOAT_EQ(s.r, static_cast<float>(a->r1));
    } else {
      const auto& hollow = std::get<rowplace::HollowShape>(placed);
      EXPECT_PRED_FORMAT3(Near, hollow.h, x.h, kSingle);
      EXPECT_PRED_FORMAT3(Near, hollow.b, x.b, kSingle);
      EXPECT_PRED_FORMAT3(Near, hollow.t, x.tw, kSingle);
      EXPECT_PRED_FORMAT3(Near, hollow.corners.outer, x.root, kSingle);
      EXPECT_PRED_FORMAT3(Near, hollow.corners.inner, x.toe, kSingle);
      EXPECT_FLOAT_EQ(s.r, static_cast<float>(hollow.corners.outer));
      EXPECT_FLOAT_EQ(s.r1, static_cast<float>(hollow.corners.inner));
    }
    EXPECT_FLOAT_EQ(s.h, static_cast<float>(x.h));
    EXPECT_FLOAT_EQ(s.b, static_cast<float>(x.b));
    EXPECT_FLOAT_EQ(s.tw, static_cast<float>(x.tw));
    // The figure is drawn on the same plates and radii.
    EXPECT_NEAR(p().Figure.Outline[c.point][0], c.y, 1e-4);
    EXPECT_NEAR(p().Figure.Outline[c.point][1], c.z, 1e-4);
    EXPECT_FLOAT_EQ(p().Figure.Width, static_cast<float>(x.b));
    EXPECT_FLOAT_EQ(p().Figure.Height, static_cast<float>(x.h));
  }
}

// The judge's section is the placed one: HEA 200's plates and four root fillets of r 18,
// 2 x 200 x 10 + 170 x 6.5 + (4 - pi) 18^2 = 5383.12 mm2 (published 53.83 cm2); SHS
// 100x100x5 hot finished, (100^2 - (4 - pi) 7.5^2) - (90^2 - (4 - pi) 5^2) = 1873.17 mm2
// (published 18.7 cm2). The judge traces a fillet's arc by 2 degree chords, within 1e-3 of its
// (1 - pi/4) 18^2 = 69.5 mm2; the hollow section's closed formulas are exact.
TEST_F(RowPlacement, TheJudgeTakesThePlacedSectionsArea) {
  auto areaOf = [](const std::vector<rowband::Given>& given) {
    for (const rowband::Given& g : given)
      if (std::string(g.name) == "A") return g.value;
    return 0.0;
  };
  const shell::SizeTables& t = p().Tables;
  EXPECT_NEAR(areaOf(rowband::GivenBy(Family::RolledI,
                                      rowfit::RecordOf(tablelayouts::kHEA, t.HEA, 5))),
              5383.12, 4 * 1e-3 * 69.5);
  EXPECT_NEAR(areaOf(rowband::GivenBy(Family::HotSHS,
                                      rowfit::RecordOf(tablelayouts::kSHS, t.SHS, 34))),
              1873.17, 0.01);
}

// The hot-finished rectangle's figure draws its inner corners 0.8 t inside the outer ones,
// a radius of 1.5 t - 0.8 t = 0.7 t, while the section it shows and is judged by has the inner
// radius t: RHS 60x40x4, outer radius 6, the figure's inner 2.8, cut 0.84 in from the corner.
TEST_F(RowPlacement, TheHotRectanglesFigureAloneDrawsItsOwnInnerRadius) {
  p().Inputs.p15.SizeIndex = 7;
  Recalculate(15);
  ASSERT_FALSE(p().Document.RecalcFailed[15]);
  const rowplace::HollowShape placed = rowplace::PlaceHollow(
      Family::HotRHS, rowfit::RecordOf(tablelayouts::kRHS, p().Tables.RHS, 7));
  EXPECT_DOUBLE_EQ(placed.corners.outer, 6);
  EXPECT_DOUBLE_EQ(placed.corners.inner, 4);
  EXPECT_FLOAT_EQ(p().ChosenSize.r, 6);
  EXPECT_FLOAT_EQ(p().ChosenSize.r1, 2.8f);
  EXPECT_NEAR(p().Figure.Outline[53][0], 40 - 4 - 0.84, 1e-5);
  EXPECT_NEAR(p().Figure.Outline[53][1], 4 + 0.84, 1e-5);
}

}  // namespace
