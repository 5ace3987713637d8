// The lower limits of the dimension boxes in every section-dimension unit: a limit declared in
// millimetres becomes that length in the current unit, its message shows the number in that
// unit with every blank kept, and a limit of 0 stays 0. Also the profile windows that the
// profile-window pieces find once per type code.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "fixture.h"
#include "shell/profileframe.h"
#include "shell/unitbas.h"

namespace {

struct Limits : ::testing::Test, ProgramFixture {
  Limits() { Start(); }
  void UseUnit(int16_t choice) {
    p().Units.SecDimUnit = choice;
    unitbas::ApplyDimensionUnit(p());
  }
};

// 0.1 mm in each unit, by hand: 0.1 x the unit's factor (1, 0.1, 0.001, 0.0393701,
// 0.00328084 per millimetre), that is 0.1 mm / 10 mm per cm, / 1000 mm per m, / 25.4 mm
// per inch (with the program's inch factor 0.0393701), / 304.8 mm per foot (factor
// 0.00328084).
struct Row {
  int16_t unit;
  float value;         // the limit and the replacement, as the typed text of the number reads
  const char* number;  // its text in the messages
};
const Row kRows[] = {
    {0, 0.1f, "0.1"},
    {1, 0.01f, "0.01"},
    {2, 0.0001f, "0.0001"},
    {3, 0.00393701f, "0.00393701"},
    {4, 0.000328084f, "0.000328084"},
};

TEST_F(Limits, TenthOfAMillimetreInEveryUnit) {
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.unit);
    UseUnit(r.unit);
    profileframe::UnitLimit l = profileframe::LimitInUnit(p(), 0.1, 0.1f, " tw >= 0.1 ");
    EXPECT_EQ(l.value, r.value);
    EXPECT_EQ(l.reset, r.value);
    EXPECT_EQ(l.message, std::string(" tw >= ") + r.number + " ");
    // The messages' own blanks stay as declared, before and after the number.
    EXPECT_EQ(profileframe::LimitInUnit(p(), 0.1, 0.1f, " b1 >=  0.1 ").message,
              std::string(" b1 >=  ") + r.number + " ");
    EXPECT_EQ(profileframe::LimitInUnit(p(), 0.1, 0.1f, " tf2 >= 0.1  ").message,
              std::string(" tf2 >= ") + r.number + "  ");
  }
}

TEST_F(Limits, TheShownNumberIsAcceptedAndTheNextSmallerOneIsNot) {
  // Typing the number of the message gives exactly the limit (not below it); the single just
  // below it is below.
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.unit);
    UseUnit(r.unit);
    profileframe::UnitLimit l = profileframe::LimitInUnit(p(), 0.1, 0.1f, " h >= 0.1 ");
    float typed = std::stof(r.number);
    EXPECT_FALSE(typed < l.value);
    EXPECT_TRUE(std::nextafter(typed, 0.0f) < l.value);
  }
}

TEST_F(Limits, ZeroStaysZeroAndAnOtherReplacementFollowsTheUnit) {
  // The L-profile's a: limit 0, replaced by 0.1 mm.
  UseUnit(2);
  profileframe::UnitLimit a = profileframe::LimitInUnit(p(), 0.0, 0.1f, " a >= 0 ");
  EXPECT_EQ(a.value, 0.0f);
  EXPECT_EQ(a.reset, 0.0001f);
  EXPECT_EQ(a.message, " a >= 0 ");
  profileframe::UnitLimit c = profileframe::LimitInUnit(p(), 0.0, 0.0f, " c >= 0  ");
  EXPECT_EQ(c.value, 0.0f);
  EXPECT_EQ(c.reset, 0.0f);
  EXPECT_EQ(c.message, " c >= 0  ");
}

TEST_F(Limits, OtherDeclaredLimitsConvertAlike) {
  // A family may declare another limit in millimetres: 2 mm is 0.2 cm and 0.0787402 in
  // (2 x 0.0393701); its message takes that number.
  UseUnit(1);
  EXPECT_EQ(profileframe::LimitInUnit(p(), 2, 2, " t >= 2 ").message, " t >= 0.2 ");
  UseUnit(3);
  profileframe::UnitLimit l = profileframe::LimitInUnit(p(), 2, 2, " t >= 2 ");
  EXPECT_EQ(l.value, 0.0787402f);
  EXPECT_EQ(l.message, " t >= 0.0787402 ");
}

}  // namespace

// The profile window of a type with its figure box and mode label is found by name once and
// kept: a window declared later is found then, a window of another name for the code takes
// the kept one's place, and a code outside the codes has none.
TEST(ProfileWindows, FoundOnceAndKeptPerTypeCode) {
  ProgramFixture fx;
  shell::Program& p = fx.p();
  EXPECT_EQ(profileframe::WindowOf(p, 31, "p31"), nullptr) << "not declared yet";
  platform::Form& f = p.forms.Create("p31");
  platform::Control& box = f.Add(platform::ControlKind::PictureBox, "pic2");
  platform::Control& label = f.Add(platform::ControlKind::Label, "figtoscale");
  const shell::ProfileWindow* w = profileframe::WindowOf(p, 31, "p31");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->form, &f);
  EXPECT_EQ(w->figure, &box);
  EXPECT_EQ(w->figureCaption, &label);
  EXPECT_EQ(profileframe::WindowOf(p, 31, "p31"), w) << "kept";
  EXPECT_EQ(&profileframe::DeclaredWindow(p, 31, "p31"), &f);
  EXPECT_EQ(profileframe::LoadedWindow(p, 31, "p31"), nullptr) << "not loaded";
  f.Load();
  EXPECT_EQ(profileframe::LoadedWindow(p, 31, "p31"), &f);

  // A window without a figure box is found with none.
  platform::Form& other = p.forms.Create("test31");
  const shell::ProfileWindow* o = profileframe::WindowOf(p, 31, "test31");
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->form, &other);
  EXPECT_EQ(o->figure, nullptr);
  EXPECT_EQ(profileframe::WindowOf(p, 31, "p31")->form, &f);

  EXPECT_EQ(profileframe::WindowOf(p, 32, "p32"), nullptr);
  EXPECT_THROW(profileframe::DeclaredWindow(p, 32, "p32"), std::out_of_range);
  EXPECT_EQ(profileframe::WindowOf(p, -1, "p31"), nullptr);
  EXPECT_EQ(profileframe::WindowOf(p, shell::kTypeCodes, "p31"), nullptr);
}
