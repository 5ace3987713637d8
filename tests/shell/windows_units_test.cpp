// The Units window: every unit and decimals choice applies at once (factors, suffixes,
// patterns) and recalculates; the dimension unit rescales every stored dimension and brings
// its own decimals; "Deafault Values" restores the defaults; the conversion-factor grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/application.h"
#include "fixture.h"
#include "shell/mainwindow.h"
#include "shell/unitwindow.h"

namespace {

// Runs one whole program on the fake platform with the main window and the Units window both
// shown, so a test works as a user does: it picks in a combo or calls a button's handler, then
// reads the outcome from the shared Units and Inputs, the combos' texts and the main window's
// caption. Each instance starts again from the defaults with the caption "Velmora", so no choice
// carries over from one fixture to the next.
struct UnitsFixture : ProgramFixture {
  UnitsFixture() : ProgramFixture(app::BuildRegistry()) {
    Start();
    p().forms["velmora"].Show();
    velmora::ShowUnitWindow(p());
  }
  platform::Form& unit() { return p().forms["unit"]; }
  // A user's pick of entry n.
  void Pick(const char* combo, int n) {
    platform::Control& c = unit()[combo];
    // The index is set before the handler is called, so a handler that reads the list index finds
    // the new entry. A combo without a handler is only set.
    c.SetListIndex(n);
    if (c.onClick) c.onClick();
  }
  std::string Shown(const char* combo) { return unit()[combo].text(); }
  // The caption is set by every recalculation.
  bool Recalculated() { return p().forms["velmora"].caption() != "Velmora"; }
};

}  // namespace

TEST(WindowsUnits, WindowDeclaration) {
  UnitsFixture f;
  platform::Form& u = f.unit();
  EXPECT_EQ(u.caption(), "Unit");
  EXPECT_EQ(u.scaleWidth(), 5520) << "the inside of the window";
  EXPECT_EQ(u.scaleHeight(), 5028);
  EXPECT_GE(u.scaleHeight(), u["Command1"].top() + u["Command1"].height()) << "buttons inside";
  EXPECT_EQ(u.border, platform::BorderStyle::Fixed);
  EXPECT_FALSE(u.modal);
  EXPECT_EQ(u["Command2"].text(), "Deafault Values");
  EXPECT_EQ(u["Command1"].text(), "OK");
  EXPECT_EQ(u["Label6"].text(), "Information of Conversion Factors");
  EXPECT_EQ(u["Label6"].backColour(), platform::RGB(128, 255, 128));
  EXPECT_EQ(u["Label6"].alignment, 2);
  EXPECT_EQ(u["Label6"].borderStyle, 1);
  EXPECT_EQ(u["Force"].text(), "Density");
  EXPECT_EQ(u["Label5"].text(), "Perimeter area");
  EXPECT_EQ(u["Label1"].text(), "Section Dimensions");
  EXPECT_EQ(u["Label2"].text(), "Section Properties");
  EXPECT_EQ(u["cbo_secprop"].left(), 2460);
  EXPECT_EQ(u["cbo_secprop"].top(), 1620);
  EXPECT_EQ(u["MSFlexGrid1"].kind(), platform::ControlKind::Grid);
  EXPECT_EQ(u["Line4"].x1, 5280);
  EXPECT_EQ(u["Line4"].y2, 2040);
  // Centred on the 1920 x 1080 pixel screen of the fakes.
  EXPECT_EQ(u.left(), (28800 - u.width()) / 2);
  // 16200 is 1080 pixels at 15 twips each, as 28800 is 1920 pixels at 15.
  EXPECT_EQ(u.top(), (16200 - u.height()) / 2);
  // Pins the outer width as well: (28800 - 5640) / 2 = 11580, so the window is 120 twips wider
  // outside than its inner 5520.
  EXPECT_EQ(u.left(), 11580);
}

// The first half checks the activation that came with showing the window, the second a later
// activation after the units were changed behind the window's back.
TEST(WindowsUnits, ActivationShowsTheItemsAndTheCurrentChoices) {
  UnitsFixture f;
  struct Row {
    const char* combo;
    std::vector<std::string> items;
    const char* shown;
  };
  // The position in this list is the number of decimals, so "0.12" is entry 2; the decimals fields
  // of Units hold the same number.
  const std::vector<std::string> decimals = {"0.", "0.1", "0.12", "0.123", "0.1234"};
  // The order matters: the position is the unit number kept in Units, 0 for mm up to 4 for ft, and
  // the other tests pick by it.
  const std::vector<std::string> lengths = {"mm", "cm", "m", "in", "ft"};
  const Row rows[] = {
      {"cbo_dens", {"kg/m3", "t/m3", "lb/ft3", "lb/in3"}, "kg/m3"},
      {"cbo_dens_format", decimals, "0.1"},
      {"cbo_paint", {"mm2/mm", "cm2/cm", "m2/m", "inch2/inch", "inch2/ft", "ft2/ft"}, "m2/m"},
      {"cbo_paint_format", decimals, "0.123"},
      {"cbo_secdim", lengths, "mm"},
      {"cbo_secdim_format", decimals, "0.1"},
      {"cbo_secprop", lengths, "mm"},
      {"cbo_secprop_format", decimals, "0.123"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(f.unit()[r.combo].items(), r.items) << r.combo;
    EXPECT_EQ(f.Shown(r.combo), r.shown) << r.combo;
  }
  EXPECT_FALSE(f.Recalculated()) << "showing the choices recalculates nothing";

  // Choices changed elsewhere (a document read) show at the next activation.
  f.p().Units.WeightUnit = 2;
  f.p().Units.SecPropDecimals = 9;  // outside the items
  // The main window is activated first, so the next line stands for the user coming back to the
  // Units window.
  f.p().forms["velmora"].RaiseActivate();
  f.unit().RaiseActivate();
  EXPECT_EQ(f.Shown("cbo_dens"), "lb/ft3");
  // With entries 0 to 4 only, a stored 9 selects nothing rather than the nearest entry.
  EXPECT_EQ(f.unit()["cbo_secprop_format"].listIndex(), -1);
  EXPECT_EQ(f.p().Units.SecPropDecimals, 9) << "kept until the user picks an item";
}

// Density entry 0 is already the current choice and must still recalculate. Entry 0 of the
// dimension unit has no row, because picking the dimension unit in force does nothing.
TEST(WindowsUnits, EveryUnitChoiceSetsItsFactorAndSuffixAndRecalculates) {
  struct Row {
    const char* combo;
    int index;
    // Pointers to members let one loop check a different pair of fields for each row.
    float shell::Units::*factor;
    std::string shell::Units::*suffix;
    float expectedFactor;
    const char* expectedSuffix;
  };
  using U = shell::Units;
  // The factors convert from kg/m and millimetres, and the weight suffix is per length although
  // the combo names a density. The "per foot" values follow from the "per inch" ones: 12 x
  // 0.0393701 = 0.472441 for inch2/ft, and 12 x 0.0559974 = 0.671969 for lb/ft.
  const Row rows[] = {
      {"cbo_dens", 0, &U::WeightFactor, &U::WeightSuffix, 1.0f, " kg/m"},
      {"cbo_dens", 1, &U::WeightFactor, &U::WeightSuffix, 0.001f, " t/m"},
      {"cbo_dens", 2, &U::WeightFactor, &U::WeightSuffix, 0.671969f, " lb/ft"},
      {"cbo_dens", 3, &U::WeightFactor, &U::WeightSuffix, 0.0559974f, " lb/in"},
      {"cbo_paint", 0, &U::PerimeterFactor, &U::PerimeterSuffix, 1.0f, " mm2/mm"},
      {"cbo_paint", 1, &U::PerimeterFactor, &U::PerimeterSuffix, 0.1f, " cm2/cm"},
      {"cbo_paint", 3, &U::PerimeterFactor, &U::PerimeterSuffix, 0.0393701f, " inch2/inch"},
      {"cbo_paint", 4, &U::PerimeterFactor, &U::PerimeterSuffix, 0.472441f, " inch2/ft"},
      {"cbo_paint", 5, &U::PerimeterFactor, &U::PerimeterSuffix, 0.00328084f, " ft2/ft"},
      {"cbo_secdim", 1, &U::SecDimFactor, &U::SecDimSuffix, 0.1f, " cm"},
      {"cbo_secdim", 2, &U::SecDimFactor, &U::SecDimSuffix, 0.001f, " m"},
      {"cbo_secdim", 3, &U::SecDimFactor, &U::SecDimSuffix, 0.0393701f, " in"},
      {"cbo_secdim", 4, &U::SecDimFactor, &U::SecDimSuffix, 0.00328084f, " ft"},
      {"cbo_secprop", 1, &U::SecPropFactor, &U::InertiaSuffix, 0.1f, " cm4"},
      {"cbo_secprop", 2, &U::SecPropFactor, &U::InertiaSuffix, 0.001f, " m4"},
      {"cbo_secprop", 3, &U::SecPropFactor, &U::InertiaSuffix, 0.0393701f, " in4"},
      {"cbo_secprop", 4, &U::SecPropFactor, &U::InertiaSuffix, 0.00328084f, " ft4"},
  };
  for (const Row& r : rows) {
    // A new program for each row is needed for the recalculation check: a caption left by an
    // earlier row would make it pass without any recalculation.
    UnitsFixture f;
    f.Pick(r.combo, r.index);
    // Compared exactly, so the stored factor must be the rounded constant itself. A computed 1 /
    // 25.4 = 0.03937008 is another single-precision value than 0.0393701 and would fail.
    EXPECT_EQ(f.p().Units.*r.factor, r.expectedFactor) << r.combo << " " << r.index;
    EXPECT_EQ(f.p().Units.*r.suffix, r.expectedSuffix) << r.combo << " " << r.index;
    EXPECT_TRUE(f.Recalculated()) << r.combo << " " << r.index;
  }
  // The five property suffixes follow the property unit together.
  UnitsFixture f;
  f.Pick("cbo_secprop", 1);
  const shell::Units& u = f.p().Units;
  EXPECT_EQ(u.LengthSuffix, " cm");
  EXPECT_EQ(u.AreaSuffix, " cm2");
  EXPECT_EQ(u.ModulusSuffix, " cm3");
  EXPECT_EQ(u.WarpingSuffix, " cm6");
}

TEST(WindowsUnits, EveryDecimalsChoiceSetsItsPattern) {
  // Both lists are indexed by the number of decimals. Weight, perimeter and dimensions use the
  // fixed patterns, section properties the scientific ones.
  const char* fixed[] = {"##0", "##0.0", "##0.00", "##0.000", "##0.0000"};
  const char* scientific[] = {"0.E+0", "0.0E+0", "0.00E+0", "0.000E+0", "0.0000E+0"};
  for (int d = 0; d <= 4; ++d) {
    UnitsFixture f;
    f.Pick("cbo_dens_format", d);
    f.Pick("cbo_paint_format", d);
    f.Pick("cbo_secdim_format", d);
    f.Pick("cbo_secprop_format", d);
    const shell::Units& u = f.p().Units;
    EXPECT_EQ(u.WeightDecimals, d);
    EXPECT_EQ(u.WeightFormat, fixed[d]) << d;
    EXPECT_EQ(u.PerimeterFormat, fixed[d]) << d;
    EXPECT_EQ(u.SecDimFormat, fixed[d]) << d;
    EXPECT_EQ(u.SecPropFormat, scientific[d]) << d;
    EXPECT_EQ(u.SecDimFactor, 1.0f) << "the decimals leave the factor";
    EXPECT_EQ(f.p().Inputs.p31.h, 600.0f) << "millimetres stay exactly as they were";
    EXPECT_TRUE(f.Recalculated());
  }
}

// One chain of changes, mm to cm, in, ft, m and back to mm, where each step starts from the values
// and decimals the step before left.
TEST(WindowsUnits, DimensionUnitBringsItsDecimalsAndRescalesEveryType) {
  UnitsFixture f;
  shell::InputBlocks& in = f.p().Inputs;
  // The figures below are worked out from these two starting values, so the test stops here if the
  // defaults differ.
  ASSERT_EQ(in.p31.h, 600.0f);
  ASSERT_EQ(in.p22.b, 100.0f);

  f.Pick("cbo_secdim", 1);  // cm
  EXPECT_EQ(f.Shown("cbo_secdim_format"), "0.12");
  EXPECT_EQ(f.p().Units.SecDimDecimals, 2);
  EXPECT_EQ(f.p().Units.SecDimFormat, "##0.00");
  EXPECT_EQ(in.p31.h, 60.0f);
  EXPECT_EQ(in.p22.b, 10.0f) << "every type, its window open or not";

  f.Pick("cbo_secdim", 3);  // in: through millimetres, decimals kept
  EXPECT_EQ(f.Shown("cbo_secdim_format"), "0.12");
  EXPECT_EQ(f.p().Units.SecDimDecimals, 2);
  // Repeats the conversion with its roundings so that the next check can be exact: 60 divided by
  // the old factor in double precision is just under 600 and rounds to 600 as a single, then 600 x
  // 0.0393701 gives 23.62206. Leaving out the rounding to single in between could change the last
  // bit.
  float mm = static_cast<float>(60.0f / static_cast<double>(0.1f));
  EXPECT_EQ(in.p31.h, static_cast<float>(mm * static_cast<double>(0.0393701f)));
  EXPECT_NEAR(in.p31.h, 23.62206, 1e-4);

  f.Pick("cbo_secdim", 4);  // ft
  EXPECT_EQ(f.Shown("cbo_secdim_format"), "0.1234");
  EXPECT_EQ(f.p().Units.SecDimDecimals, 4);
  f.Pick("cbo_secdim", 2);  // m
  EXPECT_EQ(f.Shown("cbo_secdim_format"), "0.123");
  // From here on a tolerance is used, since each change of unit rounds to single precision again.
  EXPECT_NEAR(in.p31.h, 0.6, 1e-6);
  f.Pick("cbo_secdim", 0);  // mm
  EXPECT_EQ(f.Shown("cbo_secdim_format"), "0.1");
  EXPECT_EQ(f.p().Units.SecDimDecimals, 1);
  EXPECT_NEAR(in.p31.h, 600.0, 1e-3);
}

TEST(WindowsUnits, PickingTheDimensionUnitInForceChangesNothing) {
  UnitsFixture f;
  // Three decimals differ from the one that millimetres bring, so a wrongly applied default would
  // show below.
  f.Pick("cbo_secdim_format", 3);
  f.p().forms["velmora"].SetCaption("Velmora");  // forget that recalculation
  f.Pick("cbo_secdim", 0);
  EXPECT_FALSE(f.Recalculated());
  EXPECT_EQ(f.p().Units.SecDimDecimals, 3) << "the unit's own decimals come only with a change";
  EXPECT_EQ(f.Shown("cbo_secdim_format"), "0.123");
}

TEST(WindowsUnits, AUnitThatWouldPushADimensionBeyondSinglePrecisionIsRefused) {
  // A flange of 1e37 m is 1e40 mm, beyond the largest single-precision value (3.4e38): the
  // change to millimetres, or to the defaults, is refused and nothing changes.
  UnitsFixture f;
  f.Pick("cbo_secdim", 2);  // m
  shell::InputBlocks& in = f.p().Inputs;
  // Written straight into the inputs while metres are in force, so the number counts as metres and
  // is itself a valid single.
  in.p31.tf = 1e37f;
  // A full copy, so the comparisons below also catch a change that rescaled some dimensions before
  // the refusal.
  const shell::InputBlocks before = in;
  f.p().forms["velmora"].SetCaption("Velmora");
  f.Pick("cbo_secdim", 0);  // mm
  // Comparing the whole list checks both the text, trailing space included, and that there was
  // exactly one warning.
  EXPECT_EQ(f.fake.warnings, std::vector<std::string>{"Overflow - section dimension unit not changed "});
  EXPECT_EQ(f.p().Units.SecDimUnit, 2);
  EXPECT_EQ(f.p().Units.SecDimDecimals, 3);
  EXPECT_EQ(f.Shown("cbo_secdim"), f.unit()["cbo_secdim"].items()[2]) << "the combo shows m again";
  EXPECT_TRUE(in == before);
  EXPECT_FALSE(f.Recalculated());
  f.unit()["Command2"].onClick();  // Deafault Values
  EXPECT_EQ(f.fake.warnings.size(), 2u);
  EXPECT_EQ(f.p().Units.SecDimUnit, 2);
  EXPECT_TRUE(in == before);
  // Feet would pass through millimetres as well: refused. 1e34 m is 1e37 mm: taken.
  f.Pick("cbo_secdim", 4);
  // The result itself would fit, as 1e37 m is about 3.3e37 ft; it is the step through 1e40 mm that
  // overflows.
  EXPECT_EQ(f.fake.warnings.size(), 3u);
  EXPECT_EQ(f.p().Units.SecDimUnit, 2);
  in.p31.tf = 1e34f;
  f.Pick("cbo_secdim", 0);
  // Still three warnings: this change was accepted without one.
  EXPECT_EQ(f.fake.warnings.size(), 3u);
  EXPECT_EQ(f.p().Units.SecDimUnit, 0);
  // Divided by 1e37 so that the tolerance is relative; an absolute one would mean nothing at this
  // size.
  EXPECT_NEAR(in.p31.tf / 1e37, 1.0, 1e-6);
}

// All eight choices are first moved off their defaults, the dimension decimals by way of
// centimetres, which bring 2. A choice the button failed to restore would therefore show.
TEST(WindowsUnits, DefaultValuesFromCentimetres) {
  UnitsFixture f;
  f.Pick("cbo_dens", 3);
  f.Pick("cbo_dens_format", 0);
  f.Pick("cbo_paint", 0);
  f.Pick("cbo_paint_format", 4);
  f.Pick("cbo_secdim", 1);
  f.Pick("cbo_secprop", 4);
  f.Pick("cbo_secprop_format", 0);
  ASSERT_EQ(f.p().Inputs.p31.h, 60.0f);
  f.unit()["Command2"].onClick();
  const shell::Units& u = f.p().Units;
  EXPECT_EQ(u.WeightUnit, 0);
  EXPECT_EQ(u.WeightDecimals, 1);
  EXPECT_EQ(u.PerimeterUnit, 2);
  EXPECT_EQ(u.PerimeterDecimals, 3);
  EXPECT_EQ(u.SecDimUnit, 0);
  EXPECT_EQ(u.SecDimDecimals, 1);
  EXPECT_EQ(u.SecPropUnit, 0);
  EXPECT_EQ(u.SecPropDecimals, 3);
  EXPECT_EQ(u.SecDimFactor, 1.0f);
  EXPECT_EQ(u.SecPropFormat, "0.000E+0");
  EXPECT_EQ(u.PerimeterSuffix, " m2/m");
  EXPECT_EQ(f.p().Inputs.p31.h, 600.0f) << "back in millimetres";
  const char* combos[] = {"cbo_dens", "cbo_dens_format", "cbo_paint", "cbo_paint_format",
                          "cbo_secdim", "cbo_secdim_format", "cbo_secprop", "cbo_secprop_format"};
  const char* shown[] = {"kg/m3", "0.1", "m2/m", "0.123", "mm", "0.1", "mm", "0.123"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(f.Shown(combos[i]), shown[i]) << combos[i];
}

// With millimetres already in force the button makes no change of dimension unit, so the unit's
// own decimals are not brought in and the user's 3 stay. Coming from centimetres, as in the test
// before, they return to 1.
TEST(WindowsUnits, DefaultValuesInMillimetresKeepTheDimensionDecimals) {
  UnitsFixture f;
  f.Pick("cbo_secdim_format", 3);
  f.Pick("cbo_dens", 1);
  f.unit()["Command2"].onClick();
  EXPECT_EQ(f.p().Units.SecDimDecimals, 3);
  EXPECT_EQ(f.p().Units.SecDimFormat, "##0.000");
  EXPECT_EQ(f.Shown("cbo_secdim_format"), "0.123");
  EXPECT_EQ(f.p().Units.WeightUnit, 0);
  EXPECT_EQ(f.Shown("cbo_dens"), "kg/m3");
  EXPECT_EQ(f.p().Inputs.p31.h, 600.0f);
}

TEST(WindowsUnits, OkAndTheCloseBoxKeepTheChoices) {
  UnitsFixture f;
  f.Pick("cbo_dens", 2);
  f.unit()["Command1"].onClick();
  EXPECT_FALSE(f.unit().visible());
  EXPECT_FALSE(f.unit().loaded());
  // The choice lives in the program's Units, not in the window, so it outlasts the unloading.
  EXPECT_EQ(f.p().Units.WeightUnit, 2);
  velmora::ShowUnitWindow(f.p());
  f.Pick("cbo_paint", 1);
  f.unit().Unload();
  EXPECT_EQ(f.p().Units.PerimeterUnit, 1);
  // The density picked before the first closing survives the reopening and the second closing too.
  EXPECT_EQ(f.p().Units.WeightSuffix, " lb/ft");
}

TEST(WindowsUnits, ConversionFactorGrid) {
  UnitsFixture f;
  platform::Control& g = f.unit()["MSFlexGrid1"];
  // The size is asserted first because the loops below read cells by fixed row and column numbers.
  ASSERT_EQ(g.gridRows(), 14);
  ASSERT_EQ(g.gridCols(), 3);
  EXPECT_EQ(g.fixedRows(), 1);
  EXPECT_EQ(g.fixedBackColour, platform::RGB(0, 255, 255));
  EXPECT_EQ(g.left(), 120);
  EXPECT_EQ(g.top(), 2400);
  EXPECT_EQ(g.width(), 5292);
  EXPECT_EQ(g.height(), 1932);
  EXPECT_EQ(g.columnWidth(0), 1323);
  EXPECT_EQ(g.columnWidth(1), 1323);
  // The three columns fill the grid exactly: 1323 + 1323 + 2646 = 5292.
  EXPECT_EQ(g.columnWidth(2), 2646);
  // Heading rows 1, 3, 6, 9 and 12 carry their text in all three columns, although each is shown
  // as one merged cell.
  const char* texts[14][3] = {
      {"To Convert", "to", "Multiply by"},
      {"Density", "Density", "Density"},
      {"1 lb/ft3", "kg/m3", "16.01846"},
      {"Length", "Length", "Length"},
      {"1 ft", "m", "0.3048"},
      {"1 in", "mm", "25.4"},
      {"Area", "Area", "Area"},
      {"1 ft2", "m2", "0.09290304"},
      {"1 in2", "mm2", "645.16"},
      {"Modulus of Section", "Modulus of Section", "Modulus of Section"},
      {"1 ft3", "m3", "0.02831685"},
      {"1 in3", "mm3", "16387.06"},
      {"Moment of inertia", "Moment of inertia", "Moment of inertia"},
      {"1 in4", "mm4", "416231.4"},
  };
  for (int r = 0; r < 14; ++r)
    for (int c = 0; c < 3; ++c) {
      EXPECT_EQ(g.cell(r, c).text, texts[r][c]) << r << "," << c;
      EXPECT_EQ(g.cell(r, c).alignment, 2) << r << "," << c;
    }
  // The heading bands are one cell each, on the button face; nothing merges down.
  std::vector<platform::GridSpan> bands;
  // Each band starts at column 0 of its row and is one row high and three columns wide. Comparing
  // the full list also rules out a merge anywhere else.
  for (int r : {1, 3, 6, 9, 12}) bands.push_back({r, 0, 1, 3});
  EXPECT_EQ(g.GridSpans(), bands);
  for (int r : {1, 3, 6, 9, 12}) EXPECT_EQ(g.cell(r, 0).backColour, 0x8000000Fu) << r;
  EXPECT_EQ(g.cell(2, 0).backColour, platform::kNoCellColour);
  EXPECT_EQ(g.cell(9, 2).fontSize, 10.0f);
  EXPECT_EQ(g.cell(12, 2).fontSize, 10.0f);
  EXPECT_EQ(g.cell(13, 0).fontSize, 9.0f);
  EXPECT_EQ(g.cell(13, 1).fontSize, 0.0f);
  // Rebuilt at every activation, the same.
  f.p().forms["velmora"].RaiseActivate();
  f.unit().RaiseActivate();
  // A refill that added to the old rows instead of replacing them would give more than 14.
  EXPECT_EQ(g.gridRows(), 14);
  EXPECT_EQ(g.GridSpans(), bands);
}
