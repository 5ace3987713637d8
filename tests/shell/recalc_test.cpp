// The recalculation dispatcher's verdict on a compute: an area, a shear area or a second
// moment that the compute wrote and that is zero or less fails the recalculation, as does a
// value that is not finite or a run-time failure; the values a compute does not write are an
// earlier compute's and not checked. Each failure keeps its cause in plain words until the
// type computes again; a failing compute commits nothing.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "fixture.h"
#include "platform/checked.h"
#include "shell/recalc.h"

namespace {

using platform::RuntimeFault;
using velmorabas::kNoSection;
using velmorabas::kTooLarge;

constexpr int kCode = 31;

// A program whose type 31 computes what the test gives it.
struct Dispatch {
  explicit Dispatch(std::function<void(shell::Program&)> compute, bool zeroShearAreas = false)
      : fixture(Rows(std::move(compute), zeroShearAreas)) {}
  static shell::Registry Rows(std::function<void(shell::Program&)> compute, bool zeroShearAreas) {
    shell::TypeRow row;
    row.code = kCode;
    row.typeName = "I-profile";
    row.compute = std::move(compute);
    row.zeroShearAreas = zeroShearAreas;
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
               {"I1 < 0", &shell::Results::I1, -1},   {"I2 0", &shell::Results::I2, 0}};
  for (const Case& c : cases) {
    Dispatch d([&c](shell::Program& p) {
      Plate(p.Results);
      p.Results.*c.field = c.value;
    });
    d.R().Wpy = 7;  // an earlier compute's
    d.Recalculate();
    EXPECT_TRUE(d.Failed()) << c.what;
    EXPECT_EQ(d.Cause(), kNoSection) << c.what;
    EXPECT_EQ(d.R().Ax, 0) << c.what;
    EXPECT_EQ(d.R().Wpy, 7) << c.what;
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

// A fault's own cause is kept; without one an overflow is a value too large to compute and
// every other fault a section the dimensions do not form; so is a value that is not finite.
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
  };
  for (const Case& c : cases) {
    Dispatch d(c.compute);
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
