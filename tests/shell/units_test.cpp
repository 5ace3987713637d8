// Unit settings: the factors, suffixes and patterns of every choice, the texts shown for
// values of either basis, and the two-step rescaling of stored dimensions.
#include <gtest/gtest.h>

#include <string>

#include "fixture.h"
#include "shell/unitbas.h"

using unitbas::Basis;

namespace {

struct StartedProgram : ProgramFixture {
  // Start() runs after the registry has moved into the base, so the types a test passes in are
  // already present during start-up.
  explicit StartedProgram(shell::Registry r = {}) : ProgramFixture(std::move(r)) { Start(); }
};

}  // namespace

TEST(Units, StartUpDefaults) {
  StartedProgram f;
  const shell::Units& u = f.p().Units;
  EXPECT_EQ(u.WeightFormat, "##0.0");
  EXPECT_EQ(u.SecDimFormat, "##0.0");
  EXPECT_EQ(u.PerimeterFormat, "##0.000");
  EXPECT_EQ(u.SecPropFormat, "0.000E+0");
  EXPECT_EQ(u.WeightSuffix, " kg/m");
  EXPECT_EQ(u.PerimeterSuffix, " m2/m");
  EXPECT_EQ(u.SecDimSuffix, " mm");
  EXPECT_EQ(u.LengthSuffix, " mm");
  EXPECT_EQ(u.AreaSuffix, " mm2");
  EXPECT_EQ(u.ModulusSuffix, " mm3");
  EXPECT_EQ(u.InertiaSuffix, " mm4");
  EXPECT_EQ(u.WarpingSuffix, " mm6");
  EXPECT_EQ(u.WeightFactor, 1.0f);
  EXPECT_EQ(u.PerimeterFactor, 0.001f);
  EXPECT_EQ(u.SecDimFactor, 1.0f);
  EXPECT_EQ(u.SecPropFactor, 1.0f);
}

TEST(Units, EveryChoiceGivesItsFactorAndSuffix) {
  struct Row {
    int quantity;  // 0 weight, 1 perimeter, 2 dimension, 3 property
    int16_t choice;
    float factor;
    const char* suffix;
  };
  const Row rows[] = {
      {0, 0, 1.0f, " kg/m"},        {0, 1, 0.001f, " t/m"},
      {0, 2, 0.671969f, " lb/ft"},  {0, 3, 0.0559974f, " lb/in"},
      {1, 0, 1.0f, " mm2/mm"},      {1, 1, 0.1f, " cm2/cm"},
      {1, 2, 0.001f, " m2/m"},      {1, 3, 0.0393701f, " inch2/inch"},
      {1, 4, 0.472441f, " inch2/ft"}, {1, 5, 0.00328084f, " ft2/ft"},
      {2, 0, 1.0f, " mm"},          {2, 1, 0.1f, " cm"},
      {2, 2, 0.001f, " m"},         {2, 3, 0.0393701f, " in"},
      {2, 4, 0.00328084f, " ft"},
      {3, 0, 1.0f, " mm4"},         {3, 1, 0.1f, " cm4"},
      {3, 2, 0.001f, " m4"},        {3, 3, 0.0393701f, " in4"},
      {3, 4, 0.00328084f, " ft4"},
  };
  for (const Row& r : rows) {
    // A new program for each row, so a factor or suffix left by the row before cannot make this
    // one pass.
    StartedProgram f;
    shell::Units& u = f.p().Units;
    SCOPED_TRACE(std::to_string(r.quantity) + "/" + std::to_string(r.choice));
    switch (r.quantity) {
      case 0:
        u.WeightUnit = r.choice;
        unitbas::ApplyDensityUnit(f.p());
        EXPECT_EQ(u.WeightFactor, r.factor);
        EXPECT_EQ(u.WeightSuffix, r.suffix);
        break;
      case 1:
        u.PerimeterUnit = r.choice;
        unitbas::ApplyPerimeterAreaUnit(f.p());
        EXPECT_EQ(u.PerimeterFactor, r.factor);
        EXPECT_EQ(u.PerimeterSuffix, r.suffix);
        break;
      case 2:
        u.SecDimUnit = r.choice;
        unitbas::ApplyDimensionUnit(f.p());
        EXPECT_EQ(u.SecDimFactor, r.factor);
        EXPECT_EQ(u.SecDimSuffix, r.suffix);
        break;
      case 3:
        u.SecPropUnit = r.choice;
        unitbas::ApplyPropertyUnit(f.p());
        EXPECT_EQ(u.SecPropFactor, r.factor);
        EXPECT_EQ(u.InertiaSuffix, r.suffix);
        // A length's suffix is the inertia suffix without its last character: " mm4" gives " mm".
        // The substr on the left spans the whole string and changes nothing.
        EXPECT_EQ(u.LengthSuffix.substr(0, u.LengthSuffix.size()), std::string(r.suffix).substr(0, std::string(r.suffix).size() - 1));
        break;
    }
  }
  // The factors are the decimal values written in the Units window, not the exact ratios.
  EXPECT_NE(shell::kDimensionUnits[3].factor, static_cast<float>(1 / 25.4));
}

TEST(Units, PatternsByDecimals) {
  const char* fixed[] = {"##0", "##0.0", "##0.00", "##0.000", "##0.0000"};
  const char* props[] = {"0.E+0", "0.0E+0", "0.00E+0", "0.000E+0", "0.0000E+0"};
  // With no decimals the property pattern still keeps its point, "0.E+0", while the fixed patterns
  // drop theirs, "##0".
  for (int16_t d = 0; d <= 4; ++d) {
    StartedProgram f;
    shell::Units& u = f.p().Units;
    u.WeightDecimals = u.PerimeterDecimals = u.SecDimDecimals = u.SecPropDecimals = d;
    unitbas::ApplyAll(f.p());
    EXPECT_EQ(u.WeightFormat, fixed[d]);
    EXPECT_EQ(u.PerimeterFormat, fixed[d]);
    EXPECT_EQ(u.SecDimFormat, fixed[d]);
    EXPECT_EQ(u.SecPropFormat, props[d]);
  }
}

TEST(Units, AChoiceOutOfRangeKeepsWhatThePreviousChoiceDerived) {
  StartedProgram f;
  shell::Units& u = f.p().Units;
  // Centimetres are applied first because their factor 0.1 differs from the start-up factor 1; the
  // checks below can then tell a kept choice from a return to the defaults.
  u.SecPropUnit = 1;
  unitbas::ApplyPropertyUnit(f.p());
  u.SecPropUnit = 9;
  u.SecPropDecimals = 1;
  unitbas::ApplyPropertyUnit(f.p());
  EXPECT_EQ(u.SecPropFactor, 0.1f);
  EXPECT_EQ(u.InertiaSuffix, " cm4");
  EXPECT_EQ(u.SecPropFormat, "0.0E+0") << "the decimals choice still applies";
  // Decimals out of range are ignored in the same way: 7 has no pattern, so the one from start-up
  // stays.
  u.WeightDecimals = 7;
  unitbas::ApplyDensityUnit(f.p());
  EXPECT_EQ(u.WeightFormat, "##0.0");
}

TEST(Units, ShownTexts) {
  StartedProgram f;
  shell::Program& p = f.p();
  shell::Units& u = p.Units;

  // A second moment of area of a table type in cm and in inches.
  u.SecPropUnit = 1;
  unitbas::ApplyPropertyUnit(p);
  // The third argument is the power of the length: 1.8263e8 mm4 times 0.1 to the fourth is
  // 1.8263e4 cm4. The factor itself is the one for a plain length, whatever the power.
  EXPECT_EQ(unitbas::PropertyText(p, 1.8263e8, 4, Basis::Millimetres), "1.826E+4 cm4");
  u.SecPropDecimals = 0;
  unitbas::ApplyPropertyUnit(p);
  EXPECT_EQ(unitbas::PropertyText(p, 1.8263e8, 4, Basis::Millimetres), "2.E+4 cm4");
  u.SecPropUnit = 3;
  u.SecPropDecimals = 3;
  unitbas::ApplyPropertyUnit(p);
  // 0.0393701 to the fourth is about 2.4025e-6, and 1.8263e8 times that is about 438.8.
  EXPECT_EQ(unitbas::PropertyText(p, 1.8263e8, 4, Basis::Millimetres), "4.388E+2 in4");

  // A weight of 88.3 kg/m in the four weight units.
  const char* weights[] = {"88.3 kg/m", "0.1 t/m", "59.3 lb/ft", "4.9 lb/in"};
  // The weight factor applies once, with no power: 88.3 * 0.001 = 0.0883 shows as 0.1, and 88.3 *
  // 0.671969 = 59.33 shows as 59.3.
  for (int16_t w = 0; w < 4; ++w) {
    u.WeightUnit = w;
    unitbas::ApplyDensityUnit(p);
    EXPECT_EQ(unitbas::WeightText(p, 88.3, Basis::Millimetres), weights[w]);
  }

  // A perimeter of 1717 mm in the perimeter-area units.
  const std::pair<int16_t, const char*> perimeters[] = {
      {2, "1.717 m2/m"}, {1, "171.700 cm2/cm"}, {3, "67.598 inch2/inch"},
      {4, "811.181 inch2/ft"}, {5, "5.633 ft2/ft"}};
  // Perimeter factors are also used as they stand, without squaring, although the suffixes name
  // areas: 1717 * 0.0393701 = 67.598.
  for (auto [unit, text] : perimeters) {
    u.PerimeterUnit = unit;
    unitbas::ApplyPerimeterAreaUnit(p);
    EXPECT_EQ(unitbas::PerimeterText(p, 1717, Basis::Millimetres), text);
  }

  // A type given by dimensions in cm holds an area of 60 cm2: 6000 mm2.
  u.SecPropUnit = 0;
  unitbas::ApplyPropertyUnit(p);
  u.SecDimUnit = 1;
  unitbas::ApplyDimensionUnit(p);
  // On the DimensionUnit basis the value is first taken back to millimetres with the dimension
  // factor: 60 / 0.1 / 0.1 = 6000. The three decimals come from the SecPropDecimals set for the
  // inches above.
  EXPECT_EQ(unitbas::PropertyText(p, 60, 2, Basis::DimensionUnit), "6.000E+3 mm2");

  // Dimensions: negative values and rounding to no decimals.
  EXPECT_EQ(unitbas::DimensionText(p, -12.5, Basis::DimensionUnit), "-12.5 cm");
  u.SecDimDecimals = 0;
  unitbas::ApplyDimensionUnit(p);
  // The final false leaves the suffix off. The 0 in the pattern "##0" keeps one digit, so 0.04
  // shows as "0" and not as an empty text.
  EXPECT_EQ(unitbas::DimensionText(p, 0.04, Basis::DimensionUnit, false), "0");
}

TEST(Units, DimensionTextsUseTheSystemSeparator) {
  // This test needs its own separators, which StartedProgram does not pass on, so it builds the
  // plain fixture and has to call Start() itself.
  ProgramFixture f({}, ',', '.');
  f.Start();
  EXPECT_EQ(unitbas::DimensionText(f.p(), 12.5, Basis::Millimetres), "12,5 mm");
  EXPECT_EQ(unitbas::PropertyText(f.p(), 1.8263e8, 4, Basis::Millimetres), "1,826E+8 mm4");
}

namespace {

// A stand-in type holding one single and one double dimension.
struct Dims {
  // Both members start at 300, so one rescaling can be checked in single and in double precision.
  float h = 300;
  double z = 300;
};

// The row captures d by reference and the rescaling writes into it, so d must outlive the program.
// The tests therefore declare Dims before StartedProgram, which is destroyed first.
shell::Registry RegistryWith(Dims& d) {
  shell::TypeRow row;
  row.code = 31;
  row.dimensions = [&d](shell::Program&, shell::DimensionVisitor& v) {
    v.Single(d.h);
    v.Double(d.z);
  };
  return shell::Registry({row});
}

}  // namespace

TEST(Units, DimensionChangeRescalesThroughMillimetres) {
  Dims d;
  StartedProgram f(RegistryWith(d));
  shell::Units& u = f.p().Units;
  EXPECT_EQ(d.h, 300.0f) << "start-up keeps millimetres";

  // Setting SecDimUnit alone changes no dimension; the apply call rescales from the unit applied
  // before to the new one, here 300 * 0.1 = 30.
  u.SecDimUnit = 1;
  unitbas::ApplyDimensionUnit(f.p());
  EXPECT_EQ(d.h, 30.0f);
  u.SecDimUnit = 0;
  unitbas::ApplyDimensionUnit(f.p());
  EXPECT_EQ(d.h, 300.0f);

  // The written factor gives 300 * 0.0393701 = 11.81103; the exact ratio 1 / 25.4 would give
  // 11.811024, which is a different single.
  u.SecDimUnit = 3;
  unitbas::ApplyDimensionUnit(f.p());
  EXPECT_EQ(d.h, 11.81103f);
  EXPECT_NEAR(d.z, 300 * 0.0393701, 1e-6);
  u.SecDimUnit = 0;
  // The way back must land on 300 exactly; otherwise each change of unit would shift the stored
  // dimensions a little.
  unitbas::ApplyDimensionUnit(f.p());
  EXPECT_EQ(d.h, 300.0f);

  u.SecDimUnit = 4;
  unitbas::ApplyDimensionUnit(f.p());
  EXPECT_NEAR(d.h, 0.984252, 1e-6);

  // cm straight to inches passes through millimetres.
  u.SecDimUnit = 0;
  unitbas::ApplyDimensionUnit(f.p());
  u.SecDimUnit = 1;
  unitbas::ApplyDimensionUnit(f.p());
  // 30 cm goes back to 300 mm and then to 11.81103 in, the same single as the change made directly
  // from millimetres.
  u.SecDimUnit = 3;
  unitbas::ApplyDimensionUnit(f.p());
  EXPECT_EQ(d.h, 11.81103f);
}

TEST(Units, ChangingOnlyTheDecimalsRoundsThroughMillimetres) {
  Dims d;
  StartedProgram f(RegistryWith(d));
  shell::Units& u = f.p().Units;
  u.SecDimUnit = 1;
  unitbas::ApplyDimensionUnit(f.p());
  // Set after centimetres are applied, so the value counts as already in cm and no unit change has
  // touched it yet.
  d.h = 0.9f;  // typed in centimetres, held as 0.89999998
  u.SecDimDecimals = 2;
  // The unit is unchanged, yet the call still runs both steps: 0.9 cm becomes 9 mm, and 9 times
  // the single nearest 0.1 rounds to the next single above the one typed.
  unitbas::ApplyDimensionUnit(f.p());
  EXPECT_EQ(d.h, 0.90000004f);

  u.SecDimUnit = 0;
  unitbas::ApplyDimensionUnit(f.p());
  // In millimetres the factor is 1, so neither step can round, and an inexact single such as 7.1
  // comes through unchanged.
  d.h = 7.1f;
  u.SecDimDecimals = 3;
  unitbas::ApplyDimensionUnit(f.p());
  EXPECT_EQ(d.h, 7.1f) << "in millimetres the value stays exactly as it was";
}
