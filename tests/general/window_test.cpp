// The profile windows of types 31 to 36 as form models: opening, the limit checks with their
// exact messages and replacement values, number entry in both decimal modes, the Enter cycle,
// the focus colours, the box profile's variants, the figure click, the frame layout, and that
// a failed recalculation commits nothing and blanks the outputs.
#include <gtest/gtest.h>

#include "general_fixture.h"
#include "shell/filecommands.h"
#include "shell/recalc.h"
#include "shell/unitbas.h"

namespace {

struct Windows : ::testing::Test, GeneralFixture {
  explicit Windows(char sep = '.', char group = ',') : GeneralFixture(sep, group) {}
  platform::Form& Open(int code) {
    p().Document.CurrentType = static_cast<int16_t>(code);
    velmora::ShowProfileWindow(p());
    return p().forms[code < 10 ? "p0" + std::to_string(code) : "p" + std::to_string(code)];
  }
  // As a user does: focus the box, replace its text, leave it with the Tab key.
  void Type(platform::Form& f, const std::string& box, const std::string& text) {
    TypeInto(f, box, text);
  }
  void Enter(platform::Form& f, const std::string& box) {
    EXPECT_EQ(PressEnter(f, box), 0);  // swallowed
  }
  std::vector<std::string>& Warnings() { return fake.warnings; }
};

struct CommaWindows : Windows {
  CommaWindows() : Windows(',', '.') {}
};

TEST_F(Windows, OpeningShowsTheDefaultsInTheirPatterns) {
  platform::Form& f = Open(36);
  EXPECT_EQ(f.caption(), "HSQ-profile");
  EXPECT_EQ(f["isth"].text(), "285.0");
  EXPECT_EQ(f["osta"].text(), "1.847E+4 mm2");
  EXPECT_EQ(f["ostez"].text(), "140.6 mm");
  EXPECT_EQ(f["ostezpl"].text(), "109.6 mm");
  EXPECT_EQ(f["ostiy"].text(), "3.181E+8 mm4");
  EXPECT_EQ(f["ostwpy"].text(), "2.335E+6 mm3");
  EXPECT_EQ(f["ostf"].text(), "1.680 m2/m (Perimeter area)");
  EXPECT_EQ(f.At("mm", 6).text(), " mm");
  EXPECT_EQ(p().Document.CurrentType, 36);
  EXPECT_EQ(p().Document.TypeName, "HSQ-profile");
  EXPECT_EQ(f.focus(), &f["iproj"]);
}

TEST_F(Windows, CentimetresRescaleTheBoxesAndKeepTheProperties) {
  platform::Form& f = Open(36);
  p().Units.SecDimUnit = 1;
  p().Units.SecDimDecimals = 2;
  unitbas::ApplyDimensionUnit(p());
  velmorabas::Recalculate(p());
  EXPECT_EQ(f["isth"].text(), "28.50");
  EXPECT_EQ(f["ostezpl"].text(), "10.96 cm");
  EXPECT_EQ(f["osta"].text(), "1.847E+4 mm2");
  EXPECT_EQ(f["ostiy"].text(), "3.181E+8 mm4");
  EXPECT_EQ(f.At("mm", 0).text(), " cm");
}

TEST_F(Windows, IProfileInCentimetresShowsTheMillimetreValues) {
  platform::Form& f = Open(31);
  p().Units.SecDimUnit = 1;
  unitbas::ApplyDimensionUnit(p());
  p().Inputs.p31 = {"", "", 30, 15, 0.71f, 1.07f};
  velmorabas::Recalculate(p());
  EXPECT_NEAR(p().Results.Ax, 51.8806, 1e-4);
  EXPECT_EQ(f["osta"].text(), "5.188E+3 mm2");
  EXPECT_EQ(f["ostsqriy"].text(), "1.242E+2 mm");
  EXPECT_EQ(f["ostg"].text(), "40.7 kg/m");
  EXPECT_EQ(f["ostiw"].text(), "1.259E+11 mm6");
}

struct Limit {
  int code;
  const char* box;
  const char* typed;
  const char* message;
  const char* shownAfter;  // the replacement value, written back by the recalculation
};

// Every box of every window, just below its limit.
const Limit kLimits[] = {
    {31, "isth", "0.09", " h >= 0.1 ", "0.1"},      {31, "istb1", "0.05", " b >= 0.1 ", "0.1"},
    {31, "isttw", "0", " tw >= 0.1 ", "0.1"},       {31, "isttf", "-1", " tf >= 0.1 ", "0.1"},
    {32, "isth", "0.09", " h >= 0.1 ", "0.1"},      {32, "istb1", "0.09", " b1 >=  0.1 ", "0.1"},
    {32, "istb2", "0.09", " b2 >= 0.1 ", "0.1"},    {32, "isttw", "0.09", " tw >= 0.1  ", "0.1"},
    {32, "isttf1", "0.09", " tf1 >= 0.1  ", "0.1"}, {32, "isttf2", "0.09", " tf2 >= 0.1  ", "0.1"},
    {33, "isth", "0.09", " h >= 0.1 ", "0.1"},      {33, "istb1", "0.09", " b >= 0.1 ", "0.1"},
    {33, "isttw", "0.09", " tw >= 0.1 ", "0.1"},    {33, "isttf", "0.09", " tf >= 0.1 ", "0.1"},
    {34, "isth", "0.09", " h >= 0.1 ", "0.1"},      {34, "istb1", "0.09", " b >= 0.1 ", "0.1"},
    {34, "ista", "-5", " a >= 0 ", "0.1"},          {34, "isttw", "0.09", " tw >= 0.1 ", "0.1"},
    {34, "isttf", "0.09", " tf >= 0.1 ", "0.1"},
    {35, "isth", "0.09", " h >= 0.1 ", "0.1"},      {35, "istb1", "0.09", " b >= 0.1 ", "0.1"},
    {35, "ista", "-5", " a >= 0  ", "0.0"},         {35, "isttw", "0.09", " tw >= 0.1 ", "0.1"},
    {35, "isttf", "0.09", " tf >= 0.1 ", "0.1"},
    {36, "isth", "0.09", " h >= 0.1 ", "0.1"},      {36, "istb1", "0.09", " b >= 0.1 ", "0.1"},
    {36, "ista", "-5", " a >= 0  ", "0.0"},         {36, "istc", "-5", " c >= 0  ", "0.0"},
    {36, "isttw", "0.09", " tw >= 0.1 ", "0.1"},    {36, "isttf1", "0.09", " tf1 >= 0.1 ", "0.1"},
    {36, "isttf2", "0.09", " tf2 >= 0.1  ", "0.1"},
};

TEST_F(Windows, EveryLimitMessageAndReplacement) {
  for (const Limit& l : kLimits) {
    SCOPED_TRACE(std::to_string(l.code) + " " + l.box);
    platform::Form& f = Open(l.code);
    Warnings().clear();
    Type(f, l.box, l.typed);
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_EQ(Warnings()[0], l.message);
    // The reset always recalculates (the values left by the earlier rows make some of these
    // sections fail, whose outputs are then blank): the box shows the stored value and the
    // focus is back.
    EXPECT_EQ(f[l.box].text(), l.shownAfter);
    EXPECT_EQ(f.focus(), &f[l.box]);
  }
}

// The limits are 0.1 mm in the section-dimension unit. I-profile in m, 600 x 300 x 12 x 15
// mm: Ax = 2 b tf + tw (h - 2 tf) = 2 x 0.3 x 0.015 + tw x 0.57 m2.
TEST_F(Windows, ThinPlatesInMetres) {
  platform::Form& f = Open(31);
  p().Units.SecDimUnit = 2;
  p().Units.SecDimDecimals = 4;
  unitbas::ApplyDimensionUnit(p());
  velmorabas::Recalculate(p());
  Type(f, "isttw", "0.012");
  EXPECT_TRUE(Warnings().empty());
  EXPECT_EQ(p().Inputs.p31.tw, 0.012f);
  EXPECT_EQ(f["isttw"].text(), "0.0120");
  EXPECT_EQ(f["osta"].text(), "1.584E+4 mm2");  // 0.009 + 0.00684 m2
  Type(f, "isttw", "0.008");
  EXPECT_TRUE(Warnings().empty());
  EXPECT_EQ(f["osta"].text(), "1.356E+4 mm2");  // 0.009 + 0.00456 m2
  // The limit itself is accepted; below it the message names it in metres.
  Type(f, "isttw", "0.0001");
  EXPECT_TRUE(Warnings().empty());
  Type(f, "isttw", "0.00005");
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_EQ(Warnings()[0], " tw >= 0.0001 ");
  EXPECT_EQ(p().Inputs.p31.tw, 0.0001f);
  EXPECT_EQ(f["isttw"].text(), "0.0001");
  EXPECT_EQ(f["osta"].text(), "9.057E+3 mm2");  // 0.009 + 0.000057 m2
}

TEST_F(Windows, LimitsInFeetInchesAndCentimetres) {
  // Feet: a 0.05 ft plate is taken; 0.0003 ft is below 0.1 mm (0.000328084 ft).
  platform::Form& f31 = Open(31);
  p().Units.SecDimUnit = 4;
  unitbas::ApplyDimensionUnit(p());
  Type(f31, "isttw", "0.05");
  EXPECT_TRUE(Warnings().empty());
  EXPECT_EQ(p().Inputs.p31.tw, 0.05f);
  Type(f31, "isttf", "0.0003");
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_EQ(Warnings()[0], " tf >= 0.000328084 ");
  EXPECT_EQ(p().Inputs.p31.tf, 0.000328084f);

  // Inches: the message keeps its two blanks before the number.
  Warnings().clear();
  p().Units.SecDimUnit = 3;
  unitbas::ApplyDimensionUnit(p());
  platform::Form& f32 = Open(32);
  Type(f32, "istb1", "0.001");
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_EQ(Warnings()[0], " b1 >=  0.00393701 ");
  EXPECT_EQ(p().Inputs.p32.b1, 0.00393701f);

  // Centimetres: a limit of 0 stays 0, and the L-profile's a is replaced by 0.1 mm.
  Warnings().clear();
  p().Units.SecDimUnit = 1;
  unitbas::ApplyDimensionUnit(p());
  platform::Form& f34 = Open(34);
  Type(f34, "ista", "0");
  EXPECT_TRUE(Warnings().empty());
  Type(f34, "ista", "-5");
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_EQ(Warnings()[0], " a >= 0 ");
  EXPECT_EQ(p().Inputs.p34.a, 0.01f);
  Type(f34, "isth", "0.009");
  ASSERT_EQ(Warnings().size(), 2u);
  EXPECT_EQ(Warnings()[1], " h >= 0.01 ");
  EXPECT_EQ(p().Inputs.p34.h, 0.01f);
}

TEST_F(Windows, LimitItselfIsAccepted) {
  platform::Form& f = Open(34);
  Type(f, "isth", "0.1");
  Type(f, "ista", "0");
  EXPECT_TRUE(Warnings().empty());
  EXPECT_FLOAT_EQ(p().Inputs.p34.h, 0.1f);
  EXPECT_EQ(p().Inputs.p34.a, 0.0f);
}

TEST_F(Windows, UnsymmetricBoxBoxesShowTheirMessages) {
  platform::Form& f = Open(35);
  f.SetOptionValue(f["opt_p35_1"], true);
  const Limit unsym[] = {{35, "istha", "0.09", " h >= 0.1 ", "0.1"},
                         {35, "istb1a", "0.09", " b >= 0.1 ", "0.1"},
                         {35, "istb2a", "0.09", " b >= 0.1 ", "0.1"},
                         {35, "istaa", "-1", " a >= 0  ", "0.0"},
                         {35, "isttwa", "0.09", " tw >= 0.1 ", "0.1"},
                         {35, "isttf1a", "0.09", " tf >= 0.1 ", "0.1"},
                         {35, "isttf2a", "0.09", " tf >= 0.1 ", "0.1"}};
  for (const Limit& l : unsym) {
    SCOPED_TRACE(l.box);
    Warnings().clear();
    Type(f, l.box, l.typed);
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_EQ(Warnings()[0], l.message);
    EXPECT_EQ(f[l.box].text(), l.shownAfter);
  }
}

// With a decimal point as with a decimal comma a text that is not wholly a number brings
// "Input string mismatch " and changes nothing (its leading number, 12, is not taken).
TEST_F(Windows, PointModeTakesOnlyAWholeNumber) {
  platform::Form& f = Open(31);
  Type(f, "isth", "1,5");
  EXPECT_FLOAT_EQ(p().Inputs.p31.h, 1.5f);
  EXPECT_TRUE(Warnings().empty());
  const std::string before = f["ostiy"].text();
  Type(f, "isth", "12abc");
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_EQ(Warnings()[0], "Input string mismatch ");
  EXPECT_FLOAT_EQ(p().Inputs.p31.h, 1.5f);
  EXPECT_EQ(f["isth"].text(), "12abc");
  EXPECT_EQ(f["ostiy"].text(), before);
  EXPECT_EQ(f.focus(), &f["isth"]);
}

TEST_F(CommaWindows, MismatchChangesNothing) {
  platform::Form& f = Open(33);
  std::string before = f["ostiy"].text();
  Type(f, "isth", "abc");
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_EQ(Warnings()[0], "Input string mismatch ");
  EXPECT_EQ(p().Inputs.p33.h, 600.0f);
  EXPECT_EQ(f["ostiy"].text(), before);
  EXPECT_EQ(f.focus(), &f["isth"]);
  // Leaving the rejected text again checks it again.
  f.SetFocus(f["iproj"]);
  EXPECT_EQ(Warnings().size(), 2u);
  Type(f, "isth", "");
  EXPECT_EQ(Warnings().size(), 3u);
  // A point is read as the decimal comma.
  Type(f, "isth", "601.5");
  EXPECT_FLOAT_EQ(p().Inputs.p33.h, 601.5f);
  EXPECT_EQ(f["isth"].text(), "601,5");
  EXPECT_NE(f["ostez"].text().find(','), std::string::npos);
}

TEST_F(Windows, BeyondSinglePrecisionIsRejected) {
  platform::Form& f = Open(31);
  Type(f, "isth", "1e39");
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_EQ(Warnings()[0], "Input string mismatch ");
  EXPECT_EQ(p().Inputs.p31.h, 600.0f);
}

TEST_F(Windows, LeavingWithoutAnEditKeepsTheTypedValue) {
  // 7.05 shows as 7.1 in the one-decimal pattern; passing through the box again does not
  // replace the value by its shown rounding.
  platform::Form& f = Open(31);
  Type(f, "isttw", "7.05");
  EXPECT_EQ(f["isttw"].text(), "7.1");
  f.SetFocus(f["isttw"]);
  f.SetFocus(f["isttf"]);
  EXPECT_FLOAT_EQ(p().Inputs.p31.tw, 7.05f);
}

TEST_F(Windows, ProjectStoredOnEveryEdit) {
  platform::Form& f = Open(32);
  f.SetFocus(f["iproj"]);
  f["iproj"].SetText("Bridge");
  f["iproj"].onChange();
  EXPECT_EQ(p().Inputs.p32.Project, "Bridge");  // before the box is left
  f.SetFocus(f["iident"]);
  f["iident"].SetText("Girder 3");
  f["iident"].onChange();
  EXPECT_EQ(p().Inputs.p32.Identification, "Girder 3");
}

TEST_F(Windows, FocusColoursAndSelection) {
  platform::Form& f = Open(31);
  f.SetFocus(f["istb1"]);
  EXPECT_EQ(f["istb1"].backColour(), 65280u);
  EXPECT_EQ(f["istb1"].selLength(), static_cast<int>(f["istb1"].text().size()));
  f.SetFocus(f["isttw"]);
  EXPECT_EQ(f["istb1"].backColour(), 16777215u);
  EXPECT_EQ(f["isttw"].backColour(), 65280u);
}

TEST_F(Windows, EnterCycle) {
  platform::Form& f = Open(34);
  const char* cycle[] = {"iproj", "iident", "isth", "istb1", "ista", "isttw", "isttf", "iproj"};
  for (int i = 0; i + 1 < 8; ++i) {
    Enter(f, cycle[i]);
    EXPECT_EQ(f.focus(), &f[cycle[i + 1]]) << cycle[i];
  }
  platform::Form& box = Open(35);
  Enter(box, "iident");
  EXPECT_EQ(box.focus(), &box["isth"]);
  box.SetOptionValue(box["opt_p35_1"], true);
  Enter(box, "iident");
  EXPECT_EQ(box.focus(), &box["istha"]);
  Enter(box, "isttf2a");
  EXPECT_EQ(box.focus(), &box["iproj"]);
}

TEST_F(Windows, BoxVariants) {
  platform::Form& f = Open(35);
  EXPECT_TRUE(f["P35_Input_0"].visible());
  EXPECT_FALSE(f["P35_Input_1"].visible());
  EXPECT_TRUE(f["fr30"].visible());
  EXPECT_FALSE(f["fr31"].visible());
  EXPECT_TRUE(f["opt_p35_0"].value());
  std::string symmetricIy = f["ostiy"].text();

  f.SetOptionValue(f["opt_p35_1"], true);
  EXPECT_EQ(p().Inputs.p35.Unsymmetric, 1);
  EXPECT_EQ(p().Document.TypeName, "Unsymmetric Box-profile");
  EXPECT_FALSE(f["P35_Input_0"].visible());
  EXPECT_TRUE(f["P35_Input_1"].visible());
  EXPECT_TRUE(f["fr31"].visible());
  EXPECT_FALSE(f["fr30"].visible());
  EXPECT_EQ(f["P35_Input_1"].left(), f["P35_Input_0"].left());
  EXPECT_EQ(f["P35_Input_1"].top(), f["P35_Input_0"].top());
  EXPECT_EQ(f["istha"].text(), "600.0");
  EXPECT_FALSE(f["ostezpla"].text().empty());
  // The hidden frame's boxes take no focus from the Tab key.
  EXPECT_EQ(f.NextInTabOrder(f["iident"]), &f["opt_p35_1"]);
  EXPECT_EQ(f.NextInTabOrder(f["opt_p35_1"]), &f["istaa"]);

  f.SetOptionValue(f["opt_p35_0"], true);
  EXPECT_EQ(p().Inputs.p35.Unsymmetric, 0);
  EXPECT_EQ(p().Document.TypeName, "Box-profile");
  EXPECT_EQ(f["ostiy"].text(), symmetricIy);
  EXPECT_EQ(f.NextInTabOrder(f["isth"]), &f["istb1"]);
  EXPECT_EQ(f.NextInTabOrder(f["istb1"]), &f["isttf"]);
  // Every unit label of both frames follows the dimension unit.
  for (int i = 0; i <= 11; ++i) EXPECT_EQ(f.At("mm", i).text(), " mm");
}

TEST_F(Windows, FigureClickTogglesTheModeOnly) {
  platform::Form& f = Open(33);
  int16_t mode = p().Document.FigureNotToScale;
  p().Results.Ax = -1;  // a recalculation would overwrite it
  f["pic2"].onClick();
  EXPECT_EQ(p().Document.FigureNotToScale, mode == 0 ? 1 : 0);
  f["pic2"].onClick();
  EXPECT_EQ(p().Document.FigureNotToScale, mode);
  EXPECT_EQ(p().Results.Ax, -1);
}

TEST_F(Windows, LayoutOnActivation) {
  // p31: 3 x 3240 = 9720 wide, 2.8 x 3165 = 8862 high.
  platform::Form& f = Open(31);
  EXPECT_EQ(f.width(), 9720);
  EXPECT_EQ(f.height(), 8862);
  EXPECT_EQ(f["fr1"].width(), 4374);   // 0.45 x 9720
  EXPECT_EQ(f["fr1"].height(), 5317);  // 0.6 x 8862 = 5317.2
  EXPECT_EQ(f["fr2"].width(), 4957);   // 0.51 x 9720 = 4957.2
  EXPECT_EQ(f["fr2"].height(), 5317);
  EXPECT_EQ(f["fr3"].width(), 9428);   // 0.97 x 9720 = 9428.4
  EXPECT_EQ(f["fr2"].left(), 4568);  // 0.47 x 9720 = 4568.4
  EXPECT_EQ(f["fr3"].top(), 5317);
  EXPECT_EQ(f["fr3"].height(), 2924);  // 0.33 x 8862 = 2924.46
  EXPECT_EQ(f["iproj"].width(), 4155);  // 0.95 x 4374 = 4155.3
  // The sketch (227 x 228 pixels, 3405 x 3420 twips) is shown at its size, the box centred.
  EXPECT_EQ(f["pic2"].left(), (4957 - 3405) / 2);
  EXPECT_EQ(f["pic2"].width(), 3405);
  EXPECT_EQ(f["figtoscale"].top(), f["pic2"].top() + 3420);
  // Each window keeps its own layout: p36 is 2.5 x 3165 = 7912.5 high, and p31, painted while
  // p36 is the active window, lays its panel out in its own input frame: 0.965 x 4374 =
  // 4220.9 wide, 0.925 x 5317 = 4918.2 high, at 0.025 x 4374 = 109.35 and 0.06 x 5317 = 319.02.
  platform::Form& hsq = Open(36);
  EXPECT_EQ(hsq["fr1"].height(), 4747);  // 0.6 x 7912 = 4747.2 (7912.5 to even)
  f["pic1"].onPaint();
  EXPECT_EQ(f["pic1"].width(), 4221);
  EXPECT_EQ(f["pic1"].height(), 4918);
  EXPECT_EQ(f["pic1"].left(), 109);
  EXPECT_EQ(f["pic1"].top(), 319);
  EXPECT_EQ(f["iproj"].width(), 4115);  // 39/40 x 4221 = 4115.475
  EXPECT_LE(f["pic1"].left() + f["pic1"].width(), f["fr1"].width());
}

TEST_F(Windows, ActivationMakesTheTypeCurrentAndRecalculates) {
  platform::Form& i = Open(31);
  Open(33);
  EXPECT_EQ(p().Document.CurrentType, 33);
  p().Inputs.p31.h = 400;
  p().forms.active = nullptr;
  i.RaiseActivate();
  EXPECT_EQ(p().Document.CurrentType, 31);
  EXPECT_EQ(i["isth"].text(), "400.0");
  EXPECT_EQ(i.focus(), &i["iproj"]);
}

TEST_F(Windows, FailedRecalculationCommitsNothing) {
  platform::Form& f = Open(32);
  shell::Results before = p().Results;
  shell::Figure figure = p().Figure;
  // Both flange thicknesses 0 (possible only through a file): the warping constant divides
  // zero by zero.
  p().Inputs.p32.tf1 = 0;
  p().Inputs.p32.tf2 = 0;
  velmorabas::Recalculate(p());
  EXPECT_EQ(p().Results, before);
  EXPECT_EQ(p().Figure, figure);
  EXPECT_EQ(f["ostiy"].text(), "");
  EXPECT_EQ(f["ostwpy"].text(), "");
}

TEST_F(Windows, ResultsThatAreNoNumberAreAFailedRecalculation) {
  // An unsymmetric box with a top flange of 1e19 mm: its second moment overflows to infinity
  // and the positions of the centroid become NaN. Nothing of it is shown or kept.
  platform::Form& f = Open(35);
  ASSERT_FALSE(p().Document.RecalcFailed[35]);
  shell::Results before = p().Results;
  p().Inputs.p35.Unsymmetric = 1;
  p().Inputs.p35.tf1Unsym = 1e19f;
  velmorabas::Recalculate(p());
  EXPECT_TRUE(p().Document.RecalcFailed[35]);
  EXPECT_EQ(p().Results, before);
  for (const auto& c : f.controls()) {
    EXPECT_EQ(c->text().find("NaN"), std::string::npos) << c->key() << " = " << c->text();
    EXPECT_EQ(c->text().find("Inf"), std::string::npos) << c->key() << " = " << c->text();
  }
  EXPECT_EQ(f["ostiya"].text(), "");
  // A sound flange computes again.
  p().Inputs.p35.tf1Unsym = 20;
  velmorabas::Recalculate(p());
  EXPECT_FALSE(p().Document.RecalcFailed[35]);
  EXPECT_NE(f["ostiya"].text(), "");
}

TEST_F(Windows, ClosedWindowIsLoadedByItsRecalculation) {
  platform::Form& f = Open(34);
  f.Unload();
  EXPECT_FALSE(f.loaded());
  p().Inputs.p34.h = 500;
  velmorabas::Recalculate(p());
  EXPECT_TRUE(f.loaded());
  EXPECT_FALSE(f.visible());
  EXPECT_EQ(f["isth"].text(), "500.0");
}

}  // namespace
