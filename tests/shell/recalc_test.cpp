// The recalculation dispatcher's verdict on a compute: a value that is a size by nature (an
// area, a second moment, a modulus, a radius of gyration, a fibre distance, the perimeter, a
// channel's es) that the compute wrote and that is zero or less fails the recalculation, as
// does a value that does not show as a number in the units in force or a run-time failure; the
// values a compute does not write are an earlier compute's and not checked. Where the section
// is a table row, a failure its values caused names the row's file and record. Each failure keeps its cause in plain words until the
// type computes again; a failing compute commits nothing.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "fixture.h"
#include "platform/checked.h"
#include "shell/matbas.h"
#include "shell/recalc.h"
#include "shell/unitbas.h"

namespace {

using platform::RuntimeFault;
using velmorabas::kNoSection;
using velmorabas::kTooLarge;

constexpr int kCode = 31;

// A program whose type 31 computes what the test gives it.
struct Dispatch {
  // The units of a new document are in force, as in a started program.
  explicit Dispatch(std::function<void(shell::Program&)> compute, bool zeroShearAreas = false,
                    bool signedShearCentre = false)
      : fixture(Rows(std::move(compute), zeroShearAreas, signedShearCentre)) {
    unitbas::ResetUnitChoices(fixture.p());
    unitbas::ApplyAll(fixture.p());
  }
  static shell::Registry Rows(std::function<void(shell::Program&)> compute, bool zeroShearAreas,
                              bool signedShearCentre) {
    shell::TypeRow row;
    row.code = kCode;
    row.typeName = "I-profile";
    row.compute = std::move(compute);
    row.zeroShearAreas = zeroShearAreas;
    row.signedShearCentre = signedShearCentre;
    return shell::Registry({row});
  }
  void Recalculate() {
    fixture.p().Document.CurrentType = kCode;
    velmorabas::Recalculate(fixture.p());
  }
  bool Failed() { return fixture.p().Document.RecalcFailed[kCode]; }
  const std::string& Cause() { return fixture.p().Document.RecalcFailure[kCode]; }
  shell::Results& R() { return fixture.p().Results; }
  ProgramFixture fixture;
};

// A section of a plate 100 x 10: every value the check looks at.
void Plate(shell::Results& r) {
  r.Ax = 1000;
  r.Ay = 1000;
  r.Az = 1000;
  r.Iy = 1000 * 100 / 12.0;
  r.Iz = 1e6 / 12.0;
}

TEST(Dispatcher, AValueNotAboveZeroFailsAndCommitsNothing) {
  struct Case {
    const char* what;
    double shell::Results::* field;
    double value;
  } cases[] = {{"Ax 0", &shell::Results::Ax, 0},      {"Ax < 0", &shell::Results::Ax, -1},
               {"Ay < 0", &shell::Results::Ay, -600}, {"Az 0", &shell::Results::Az, 0},
               {"Iy < 0", &shell::Results::Iy, -1.298e8}, {"Iz 0", &shell::Results::Iz, 0},
               {"Iu < 0", &shell::Results::Iu, -1},   {"Iv 0", &shell::Results::Iv, 0},
               {"I1 < 0", &shell::Results::I1, -1},   {"I2 0", &shell::Results::I2, 0},
               // The other sizes by nature: the perimeter area, the radii of gyration, the
               // elastic and plastic moduli, the angles' fibre distances from their principal
               // axes.
               {"S < 0", &shell::Results::PerimeterArea, -287},
               {"iy 0", &shell::Results::iy, 0},      {"iv < 0", &shell::Results::iv, -1},
               {"Wey1 < 0", &shell::Results::Wey1, -1.914e17}, {"Wez2 0", &shell::Results::Wez2, 0},
               {"Wev1 < 0", &shell::Results::Wev1, -19.19}, {"Weu2 0", &shell::Results::Weu2, 0},
               {"Wpy < 0", &shell::Results::Wpy, -3.426e6}, {"Wpz 0", &shell::Results::Wpz, 0},
               {"u1 < 0", &shell::Results::u1, -84.8},  {"u2 0", &shell::Results::u2, 0},
               {"v1 < 0", &shell::Results::v1, -1},     {"v2 0", &shell::Results::v2, 0}};
  for (const Case& c : cases) {
    Dispatch d([&c](shell::Program& p) {
      Plate(p.Results);
      p.Results.*c.field = c.value;
    });
    d.R().Weight = 7;  // an earlier compute's
    d.Recalculate();
    EXPECT_TRUE(d.Failed()) << c.what;
    EXPECT_EQ(d.Cause(), kNoSection) << c.what;
    EXPECT_EQ(d.R().Ax, 0) << c.what;
    EXPECT_EQ(d.R().Weight, 7) << c.what;
  }
}

// The values a section has of either sign or 0 stand: a centre of gravity left of the edge it
// is measured from, a plastic axis below it, a product moment, a principal angle, an open
// section's warping constant, a weightless material.
TEST(Dispatcher, ValuesOfEitherSignStand) {
  Dispatch d([](shell::Program& p) {
    Plate(p.Results);
    shell::Results& r = p.Results;
    r.eyel = -12.5;
    r.ezpl = -2;
    r.zs = -40;
    r.Iyz = -3.2e5;
    r.alfa = -30;
    r.Iw = 0;
    r.Ix = 0;
    r.Weight = 0;
  });
  d.Recalculate();
  EXPECT_FALSE(d.Failed()) << d.Cause();
  EXPECT_EQ(d.R().eyel, -12.5);
}

// A channel's es, the distance of its shear centre from the back of the web, is a size but
// where the type holds it signed (UPE: a web thick for its flanges puts the shear centre
// inside it). A type that does not write it is not judged by an earlier one's.
TEST(Dispatcher, AChannelsShearCentreIsASizeButWhereItsTypeHoldsItSigned) {
  for (bool isSigned : {false, true}) {
    for (float es : {-3.0f, 0.0f, 17.5f}) {
      Dispatch d([es](shell::Program& p) {
        Plate(p.Results);
        p.ChosenSize.es = es;
      }, false, isSigned);
      d.Recalculate();
      const bool fails = !isSigned && !(es > 0);
      EXPECT_EQ(d.Failed(), fails) << es << (isSigned ? " signed" : "");
      EXPECT_EQ(d.Cause(), fails ? kNoSection : "") << es;
      EXPECT_EQ(d.fixture.p().ChosenSize.es, fails ? 0.0f : es) << es;
    }
  }
  Dispatch other([](shell::Program& p) { Plate(p.Results); });
  other.fixture.p().ChosenSize.es = -3;  // an earlier compute's
  other.Recalculate();
  EXPECT_FALSE(other.Failed()) << other.Cause();
  EXPECT_EQ(other.fixture.p().ChosenSize.es, -3.0f);
}

// Every value shows as a number in the units in force, whichever basis its type holds: a value
// finite in millimetres that its unit factor takes beyond the numbers, a dimension beyond single
// precision (the table types convert a millimetre value in single precision) and a value of
// the chosen size that single precision could not hold (es = 10 x 3.5E+37 cm - et) are too
// large to compute.
TEST(Dispatcher, EveryValueShowsAsANumberInTheUnitsInForce) {
  struct Case {
    const char* what;
    int dimensionUnit;  // 0 mm, 2 m
    std::function<void(shell::Program&)> set;
    bool fails;
  } cases[] = {
      // 1E+300 mm6 shows as 1E+300 mm6; held in metres and shown in millimetres it would be
      // 1E+300 x 1000^6 = 1E+318, beyond the doubles.
      {"Iw far out", 2, [](shell::Program& p) { p.Results.Iw = 1e300; }, true},
      {"Iw far out, mm", 0, [](shell::Program& p) { p.Results.Iw = 1e300; }, false},
      {"Wpy far out", 2, [](shell::Program& p) { p.Results.Wpy = 1e300; }, true},
      {"Iw 1E+280", 2, [](shell::Program& p) { p.Results.Iw = 1e280; }, false},
      {"ezel beyond single precision", 0, [](shell::Program& p) { p.Results.ezel = 3.5e38; }, true},
      {"ezel 3E+38 mm", 0, [](shell::Program& p) { p.Results.ezel = 3e38; }, false},
      {"es infinite", 0,
       [](shell::Program& p) { p.ChosenSize.es = 10 * 3.5e37f - p.ChosenSize.et; }, true},
      {"b infinite", 0, [](shell::Program& p) { p.ChosenSize.b = std::numeric_limits<float>::infinity(); }, true},
  };
  for (const Case& c : cases) {
    Dispatch d([&c](shell::Program& p) {
      Plate(p.Results);
      c.set(p);
    });
    d.fixture.p().Units.SecDimUnit = static_cast<int16_t>(c.dimensionUnit);
    unitbas::ApplyAll(d.fixture.p());
    d.Recalculate();
    EXPECT_EQ(d.Failed(), c.fails) << c.what;
    EXPECT_EQ(d.Cause(), c.fails ? kTooLarge : "") << c.what;
  }
}

// A type without shear areas or Iz (the stiffened plates, 41, 42) leaves them as an earlier
// compute left them, here the zeros of a new program: they are not its values to check.
TEST(Dispatcher, ValuesTheComputeDoesNotWriteAreNotChecked) {
  Dispatch d([](shell::Program& p) {
    p.Results.Ax = 1000;
    p.Results.Iy = 8.3e4;
  });
  d.R().Iz = -5;  // no compute leaves such a value; it stands for any earlier one
  d.Recalculate();
  EXPECT_FALSE(d.Failed()) << d.Cause();
  EXPECT_EQ(d.Cause(), "");
  EXPECT_EQ(d.R().Ax, 1000);
  EXPECT_EQ(d.R().Ay, 0);
  EXPECT_EQ(d.R().Iz, -5);
}

// The built-up sections sum each part's area into the shear area along its longer side: a
// section without a part along one direction has a shear area of 0 there, not a failure.
// Below 0 it fails there too.
TEST(Dispatcher, AZeroShearAreaStandsWhereTheTypeSaysSo) {
  for (bool zeroShearAreas : {false, true}) {
    Dispatch d([](shell::Program& p) { Plate(p.Results); p.Results.Az = 0; }, zeroShearAreas);
    d.Recalculate();
    EXPECT_EQ(d.Failed(), !zeroShearAreas);
  }
  Dispatch negative([](shell::Program& p) { Plate(p.Results); p.Results.Ay = -1; }, true);
  negative.Recalculate();
  EXPECT_EQ(negative.Cause(), kNoSection);
  Dispatch zeroArea([](shell::Program& p) { Plate(p.Results); p.Results.Ax = 0; }, true);
  zeroArea.Recalculate();
  EXPECT_EQ(zeroArea.Cause(), kNoSection);
}

// A fault's own cause is kept; without one an overflow is a value too large to compute, an
// index of the program's own says what failed, and every other fault is a section the
// dimensions do not form. A value that is not finite is too large to compute.
TEST(Dispatcher, TheCauseOfAFault) {
  struct Case {
    const char* what;
    std::function<void(shell::Program&)> compute;
    std::string cause;
  } cases[] = {
      {"own cause", [](shell::Program&) {
         throw RuntimeFault(RuntimeFault::IndexOutOfRange, "Subscript out of range", "the table's words");
       }, "the table's words"},
      {"overflow", [](shell::Program&) { throw RuntimeFault(RuntimeFault::Overflow, "Overflow"); }, kTooLarge},
      {"division by zero", [](shell::Program& p) { Plate(p.Results); platform::Div(1, 0); }, kNoSection},
      {"root of a negative", [](shell::Program&) { platform::Sqrt(-1); }, kNoSection},
      {"infinite", [](shell::Program& p) {
         Plate(p.Results);
         p.Results.Wey1 = std::numeric_limits<double>::infinity();
       }, kTooLarge},
      {"not a number", [](shell::Program& p) { Plate(p.Results); p.Results.Iy = std::nan(""); }, kTooLarge},
      // An index of the program's own outside its table: what failed, not the section.
      {"index fault", [](shell::Program&) { platform::Index(5, 2); }, "Subscript out of range"},
  };
  for (const Case& c : cases) {
    Dispatch d(c.compute);
    d.Recalculate();
    EXPECT_TRUE(d.Failed()) << c.what;
    EXPECT_EQ(d.Cause(), c.cause) << c.what;
  }
}

// Where the section is a table row (its lookup notes the file and record), a failure the
// row's values caused names them after its words: a check that refuses them, arithmetic on
// them, the check of the values computed. A failure of something else names what failed
// alone: a material without a density, an index of the program's own, a size the table does
// not hold (its own words name the file already).
TEST(Dispatcher, ARecordIsNamedOnlyWhereTheRowsValuesCausedTheFailure) {
  const std::string record = " - /data/hea.dat - record 24";
  struct Case {
    const char* what;
    std::function<void(shell::Program&)> compute;
    std::string cause;
  } cases[] = {
      {"refused dimensions", [](shell::Program&) {
         throw RuntimeFault(RuntimeFault::InvalidArgument, "a part of negative extent", kNoSection);
       }, kNoSection + record},
      {"division by zero", [](shell::Program&) { platform::Div(1, 0); }, kNoSection + record},
      {"overflow", [](shell::Program&) { throw RuntimeFault(RuntimeFault::Overflow, "Overflow"); },
       kTooLarge + record},
      {"a value not above 0", [](shell::Program& p) { Plate(p.Results); p.Results.Az = -1240; },
       kNoSection + record},
      {"a value not finite", [](shell::Program& p) {
         Plate(p.Results);
         p.ChosenSize.es = std::numeric_limits<float>::infinity();
       }, kTooLarge + record},
      {"no material list", [](shell::Program& p) {
         Plate(p.Results);
         p.Materials.LookedFor = "/data/mat.dat";
         p.Results.Weight = matbas::CurrentDensity(p) * p.Results.Ax * 1e-6;
       }, "no material list was read from /data/mat.dat"},
      {"index fault", [](shell::Program&) { platform::Index(5, 2); }, "Subscript out of range"},
      {"size not in the table", [](shell::Program&) {
         throw RuntimeFault(RuntimeFault::IndexOutOfRange, "Subscript out of range",
                            velmorabas::kSizeNotInTable);
       }, velmorabas::kSizeNotInTable},
  };
  for (const Case& c : cases) {
    Dispatch d([&c](shell::Program& p) {
      p.SectionRecord = {"/data/hea.dat", 23};  // as the row lookup notes it
      c.compute(p);
    });
    d.Recalculate();
    EXPECT_TRUE(d.Failed()) << c.what;
    EXPECT_EQ(d.Cause(), c.cause) << c.what;
  }
}

// A text table's record is named with the line it begins on, where its row lookup notes one:
// after the words of a failure of its values, and before a tabulated value it names; a binary
// table's (no line) by its record alone.
TEST(Dispatcher, ATextTablesRecordIsNamedWithItsLine) {
  struct Case {
    const char* what;
    shell::SectionRecord record;
    RuntimeFault::Origin origin;
    std::string cause;
  } cases[] = {
      {"a text record, its values no section", {"/data/tb.dat", 1, 3}, RuntimeFault::Values,
       std::string(kNoSection) + " - /data/tb.dat - record 2, line 3"},
      {"a text record, a tabulated value", {"/data/tb.dat", 2, 4}, RuntimeFault::Tabulated,
       "/data/tb.dat - record 3, line 4: A 30 is more than its dimensions hold"},
      {"a binary record, its values no section", {"/data/hea.dat", 1, 0}, RuntimeFault::Values,
       std::string(kNoSection) + " - /data/hea.dat - record 2"},
  };
  for (const Case& c : cases) {
    Dispatch d([&c](shell::Program& p) {
      p.SectionRecord = c.record;  // as the row lookup notes it
      throw RuntimeFault(RuntimeFault::InvalidArgument, "Invalid procedure call",
                         c.origin == RuntimeFault::Tabulated ? "A 30 is more than its dimensions hold"
                                                             : std::string(kNoSection),
                         c.origin);
    });
    d.Recalculate();
    EXPECT_TRUE(d.Failed()) << c.what;
    EXPECT_EQ(d.Cause(), c.cause) << c.what;
  }
}

TEST(Dispatcher, TheCauseGoesWhenTheValuesComeBack) {
  double area = -1;
  Dispatch d([&area](shell::Program& p) { Plate(p.Results); p.Results.Ax = area; });
  d.Recalculate();
  EXPECT_EQ(d.Cause(), kNoSection);
  area = 1000;
  d.Recalculate();
  EXPECT_FALSE(d.Failed());
  EXPECT_EQ(d.Cause(), "");
  EXPECT_EQ(d.R().ComputedType, kCode);
}

}  // namespace
