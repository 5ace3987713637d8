// The seven windows of the plates with a stiffener given by its dimensions as form models:
// what opening shows, the limit messages with their replacement values, the plate-width check
// of the lying channel, the Enter cycles, the sizable window and the trough's own figure box,
// the unit change that leaves every shown property unchanged, and the blank outputs of a
// section whose parts have no extent.
#include <gtest/gtest.h>

#include "general_fixture.h"
#include "shell/filecommands.h"
#include "shell/recalc.h"
#include "shell/unitbas.h"

namespace {

struct Windows : ::testing::Test, GeneralFixture {
  // Makes the type current before showing its window, since ShowProfileWindow gets only the
  // program, then returns that type's form, keyed by its number: 60 gives "p60".
  platform::Form& Open(int code) {
    p().Document.CurrentType = static_cast<int16_t>(code);
    velmora::ShowProfileWindow(p());
    return p().forms["p" + std::to_string(code)];
  }
  // The list grows over everything a test does, so a test that expects exactly one message after
  // an earlier one has to clear it first.
  std::vector<std::string>& Warnings() { return fake.warnings; }
};

// The order matters to the unit test below, which pairs the texts it saved with these names by
// index.
const char* const kOutputs[] = {"omat", "ostg", "ostf", "osta", "ostaz", "ostez", "ostezpl",
                                "ostiy", "ostwey1", "ostwey2", "ostwpy", "ostsqriy"};

// Plate 300 x 12 on a tube 100 x 100 x 10: Ax = 3600 + 3600 = 7200. The centroid is (3600 x 106 +
// 3600 x 50) / 7200 = 78 above the foot, so ezel = 112 - 78 = 34. The plate holds exactly half the
// area, which puts the plastic axis at its underside, ezpl = 12.
TEST_F(Windows, SquareTubeOpensWithItsNewDocumentResults) {
  platform::Form& f = Open(60);
  EXPECT_EQ(f.caption(), "Stiffened plate");
  EXPECT_EQ(p().Document.TypeName, "Stiffened plate");
  EXPECT_EQ(f["istb1"].text(), "300.0");
  EXPECT_EQ(f["isth"].text(), "100.0");
  EXPECT_EQ(f["isttw"].text(), "10.0");
  // A square tube has one side length, so there is no separate width box; Find gives null for a
  // control that does not exist.
  EXPECT_EQ(f.Find("istb2"), nullptr);
  EXPECT_EQ(f["lbl_isth"].text(), "h= b =");
  EXPECT_EQ(f["lbl_isttw"].text(), "t =");
  EXPECT_EQ(f.At("mm", 3).text(), " mm");
  EXPECT_EQ(f.Find("mm(4)"), nullptr);
  EXPECT_EQ(f["omat"].text(), "Steel");
  EXPECT_EQ(f["ostg"].text(), "56.5 kg/m");  // 7850 x 7200 mm2
  EXPECT_EQ(f["ostf"].text(), "0.800 m2/m (Perimeter area)");
  EXPECT_EQ(f["osta"].text(), "7.200E+3 mm2");
  EXPECT_EQ(f["ostaz"].text(), "1.600E+3 mm2");
  EXPECT_EQ(f["ostez"].text(), "34.0 mm");
  EXPECT_EQ(f["ostezpl"].text(), "12.0 mm");
  EXPECT_EQ(f["ostiy"].text(), "1.061E+7 mm4");
  EXPECT_EQ(f["ostwey1"].text(), "3.120E+5 mm3");
  EXPECT_EQ(f["ostwey2"].text(), "1.360E+5 mm3");
  EXPECT_EQ(f["ostwpy"].text(), "2.016E+5 mm3");
  EXPECT_EQ(f["ostsqriy"].text(), "3.838E+1 mm");
  EXPECT_EQ(f["lbl_plate"].text(), "Plate:");
  EXPECT_EQ(f["lbl_stiffener"].text(), "Stiffener:");
  EXPECT_EQ(f.focus(), &f["iproj"]);
}

TEST_F(Windows, EveryWindowHasItsBoxesAndUnitCaptions) {
  struct Row {
    int code;
    std::vector<const char*> boxes;  // top row first
  };
  const Row rows[] = {
      {53, {"istb1", "istt1", "isth", "istb2", "isttw", "isttf2", "ista"}},
      {55, {"istb1", "istt1", "isth", "istb2", "isttw", "isttf2"}},
      {58, {"istb1", "istt1", "isth", "istb2", "isttw", "isttf2"}},
      {59, {"istb1", "istt1", "isth", "istb2", "isttw", "isttf2"}},
      {60, {"istb1", "istt1", "isth", "isttw"}},
      {61, {"istb1", "istt1", "isth", "istb2", "isttw"}},
      {62, {"istb1", "istt1", "isth", "istb2", "ista", "isttw"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.code);
    platform::Form& f = Open(r.code);
    for (std::size_t k = 0; k < r.boxes.size(); ++k) {
      // Rows are 360 twips apart in the order listed: the seventh box of type 53 stands at 1350 +
      // 6 x 360 = 3510.
      EXPECT_EQ(f[r.boxes[k]].top(), 1350 + 360 * static_cast<int>(k)) << r.boxes[k];
      EXPECT_EQ(f.At("mm", static_cast<int>(k)).text(), " mm");
    }
    // Unit captions count from 0, so the first index past the boxes must be absent: type 60 with
    // four boxes has mm(0) to mm(3) and no mm(4).
    EXPECT_EQ(f.Find("mm(" + std::to_string(r.boxes.size()) + ")"), nullptr);
    for (const char* label : kOutputs) EXPECT_FALSE(f[label].text().empty()) << label;
    // Enter walks the boxes top to bottom, from the last back to the project box.
    std::vector<std::string> cycle{"iproj", "iident"};
    cycle.insert(cycle.end(), r.boxes.begin(), r.boxes.end());
    for (std::size_t k = 0; k < cycle.size(); ++k) {
      EXPECT_EQ(PressEnter(f, cycle[k]), 0);
      // The modulo closes the cycle: type 60 has six entries, and from k = 5 the next is 6 % 6 =
      // 0, the project box.
      EXPECT_EQ(f.focus(), &f[cycle[(k + 1) % cycle.size()]]) << cycle[k];
    }
    // Enter leaves every box with its opening value, so none of those values may break a limit.
    EXPECT_TRUE(Warnings().empty());
  }
}

TEST_F(Windows, OnlyTheWeldedIIsSizableAndTheTroughHasItsOwnFigureBox) {
  for (int code : {53, 55, 58, 59, 60, 61, 62}) {
    SCOPED_TRACE(code);
    platform::Form& f = Open(code);
    // Comparing the two conditions checks both directions: 55 must be sizable and the other six
    // must not.
    EXPECT_EQ(f.border == platform::BorderStyle::Sizable, code == 55);
    const int w = code == 62 ? 3075 : 3240, h = code == 62 ? 2895 : 3165;
    // The box's design size (in sketch mode it takes the sketch's own size).
    EXPECT_EQ(f["pic2"].declaredWidth, w);
    EXPECT_EQ(f["pic2"].declaredHeight, h);
    EXPECT_EQ(f.width(), 3 * w);
    // 2.5 x 3165 = 7912.5 and 2.5 x 2895 = 7237.5, halves to the even twip.
    EXPECT_EQ(f.height(), code == 62 ? 7238 : 7912);
  }
}

struct Limit {
  int code;
  const char* box;
  const char* typed;
  // Compared whole, spaces included; the welded I's flange message has two spaces before its sign.
  const char* message;
  // The limit itself, as the box formats it with one decimal: 0.1 for a size, 0.0 for the offset
  // a.
  const char* shownAfter;
};

const Limit kLimits[] = {
    {53, "istb1", "0.05", " b1 >= 0.1 ", "0.1"}, {53, "istt1", "0", " t1 >= 0.1 ", "0.1"},
    {53, "isth", "0.09", " h >= 0.1 ", "0.1"},   {53, "istb2", "-1", " b >= 0.1 ", "0.1"},
    {53, "isttw", "0.09", " tw >= 0.1 ", "0.1"}, {53, "isttf2", "0.09", " tf >= 0.1 ", "0.1"},
    {53, "ista", "-5", " a >= 0 ", "0.0"},       {55, "isttf2", "0", " tf  >= 0.1 ", "0.1"},
    {55, "isttw", "0", " tw >= 0.1 ", "0.1"},    {58, "isttf2", "0", " tf >= 0.1 ", "0.1"},
    {59, "istb2", "0", " b >= 0.1 ", "0.1"},     {60, "isttw", "0", " t >= 0.1 ", "0.1"},
    {60, "isth", "0", " h >= 0.1 ", "0.1"},      {61, "isttw", "0.01", " t >= 0.1 ", "0.1"},
    {61, "istb2", "0", " b >= 0.1 ", "0.1"},     {62, "istb1", "0.05", " b1 >= 0.1 ", "0.1"},
    {62, "ista", "-5", " a >= 0 ", "0.0"},       {62, "isttw", "0", " t >= 0.1 ", "0.1"},
};

TEST_F(Windows, EveryLimitMessageAndReplacement) {
  for (const Limit& l : kLimits) {
    SCOPED_TRACE(std::to_string(l.code) + " " + l.box);
    platform::Form& f = Open(l.code);
    // The list carries over from the previous row, and the count below must see this entry's
    // message alone.
    Warnings().clear();
    TypeInto(f, l.box, l.typed);
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_EQ(Warnings()[0], l.message);
    EXPECT_EQ(f[l.box].text(), l.shownAfter);
    EXPECT_EQ(f.focus(), &f[l.box]);
  }
}

// The limits are inclusive: a value exactly on one is stored as typed and gives no message.
TEST_F(Windows, LimitsThemselvesAreAccepted) {
  platform::Form& f = Open(53);
  TypeInto(f, "istb1", "0.1");
  TypeInto(f, "ista", "0");
  platform::Form& g = Open(60);
  TypeInto(g, "isttw", "0.1");
  EXPECT_TRUE(Warnings().empty());
  EXPECT_FLOAT_EQ(p().Inputs.p53.b1, 0.1f);
  EXPECT_EQ(p().Inputs.p53.a, 0.0f);
  EXPECT_EQ(f["ista"].text(), "0.0");
  EXPECT_FLOAT_EQ(p().Inputs.p60.t, 0.1f);
}

TEST_F(Windows, LyingChannelsPlateIsAtLeastAsWideAsTheChannel) {
  platform::Form& f = Open(58);
  TypeInto(f, "istb1", "150");
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_EQ(Warnings()[0], " b1 >= h ");
  // The channel's h is 200, so the 150 typed is raised to 200 rather than put back to the earlier
  // 300.
  EXPECT_EQ(p().Inputs.p58.b1, 200);
  EXPECT_EQ(f["istb1"].text(), "200.0");
  EXPECT_EQ(f.focus(), &f["istb1"]);
  // Below 0.1 only the first check speaks, and b1 stays 0.1 whatever h is.
  Warnings().clear();
  TypeInto(f, "istb1", "0.05");
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_EQ(Warnings()[0], " b1 >= 0.1 ");
  EXPECT_FLOAT_EQ(p().Inputs.p58.b1, 0.1f);
  // The rule is checked only when b1 is left: a higher channel says nothing.
  Warnings().clear();
  // Also lifts b1 from the 0.1 left above; 300 passes against h = 200, and only then does h = 400
  // exceed it.
  TypeInto(f, "istb1", "300");
  TypeInto(f, "isth", "400");
  EXPECT_TRUE(Warnings().empty());
  EXPECT_EQ(p().Inputs.p58.h, 400);
  EXPECT_EQ(p().Inputs.p58.b1, 300);
  // Other windows compare no two dimensions.
  platform::Form& g = Open(61);
  // The tube is 100 wide, so a plate of 50 would be refused if this window had the channel's rule.
  TypeInto(g, "istb1", "50");
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(Windows, CentimetresLeaveEveryShownPropertyUnchanged) {
  for (int code : {53, 55, 58, 59, 60, 61, 62}) {
    SCOPED_TRACE(code);
    // The previous pass ended in centimetres; each type must open in millimetres for its reference
    // texts.
    p().Units.SecDimUnit = 0;
    unitbas::ApplyDimensionUnit(p());
    platform::Form& f = Open(code);
    std::vector<std::string> mm;
    for (const char* label : kOutputs) mm.push_back(f[label].text());
    const std::string ezpl = f["ostezpl"].text(), b1 = f["istb1"].text();
    p().Units.SecDimUnit = 1;
    // Two decimals in cm keep the tenth of a millimetre that one decimal shows in mm: 300.0
    // becomes 30.00.
    p().Units.SecDimDecimals = 2;
    unitbas::ApplyDimensionUnit(p());
    // The unit change converts the stored inputs, so the outputs are computed anew from centimetre
    // values before they are compared.
    velmorabas::Recalculate(p());
    for (std::size_t k = 0; k < std::size(kOutputs); ++k) {
      const std::string label = kOutputs[k];
      // These two are distances and follow the dimension unit, so their text has to change; ezpl
      // is checked below.
      if (label == "ostez" || label == "ostezpl") continue;
      EXPECT_EQ(f[label].text(), mm[k]) << label;
    }
    EXPECT_EQ(f.At("mm", 0).text(), " cm");
    EXPECT_EQ(f["istb1"].text(), code == 62 ? "60.00" : "30.00");
    EXPECT_NE(f["ostezpl"].text(), ezpl);
    EXPECT_NE(f["ostezpl"].text().find(" cm"), std::string::npos);
    p().Units.SecDimDecimals = 1;
  }
}

// The reverse case: only the property unit changes, so the area goes from 7200 mm2 to 72 cm2 while
// ezel stays at 34.0 mm.
TEST_F(Windows, DistancesFollowTheDimensionUnitNotThePropertyUnit) {
  platform::Form& f = Open(60);
  p().Units.SecPropUnit = 1;  // properties in cm
  unitbas::ApplyPropertyUnit(p());
  velmorabas::Recalculate(p());
  EXPECT_EQ(f["ostez"].text(), "34.0 mm");
  EXPECT_EQ(f["osta"].text(), "7.200E+1 cm2");
}

TEST_F(Windows, PartsWithoutExtentBlankTheOutputs) {
  platform::Form& f = Open(55);
  TypeInto(f, "isth", "30");  // h = 2 tf: the web has no height
  // 30 is well above the box's own limit of 0.1, so the failure comes from the recalculation and
  // not from a limit message.
  EXPECT_TRUE(Warnings().empty());
  EXPECT_TRUE(p().Document.RecalcFailed[55]);
  for (const char* label : kOutputs) EXPECT_EQ(f[label].text(), "") << label;
  TypeInto(f, "isth", "300");
  EXPECT_FALSE(p().Document.RecalcFailed[55]);
  // A valid height brings the results back. Half of Ax = 9300 is 4650: the plate's 3600 and 10.5
  // of the 100 wide flange, so the axis lies 22.5 down. Wpy = 3600 x 16.5 + 1050 x 5.25 + 450 x
  // 2.25 + 2700 x 139.5 + 1500 x 282 = 865575.
  EXPECT_EQ(f["ostwpy"].text(), "8.656E+5 mm3");
}

}  // namespace
