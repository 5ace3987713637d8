// The legacy P71 and P72 files: the items in their order, read in millimetres whatever the
// units were, the rows beyond the count and the points kept; hostile files (a count beyond
// the grid's 16 rows or below 1, text where a number belongs, a file that ends early) are
// refused and change nothing.
#include <gtest/gtest.h>

#include "builtup_fixture.h"
#include "shell/document.h"
#include "shell/unitbas.h"

namespace {

using velmorabas::FileStatus;
using velmorabas::ReadLegacyText;

struct Legacy : ::testing::Test, BuiltUpFixture {};

TEST_F(Legacy, RectangleFileOfATee) {
  p().Inputs.p71.CpCount = 1;
  p().Inputs.p71.CpY[1] = 7;
  ASSERT_EQ(ReadLegacyText(p(), 71, "Beam A\r\nRev 1\r\n2\r\n400,20,0,0\r\n10,360,195,20\r\n", "/x/t.P71"),
            FileStatus::Ok);
  const shell::p71Input& in = p().Inputs.p71;
  EXPECT_EQ(in.Project, "Beam A");
  EXPECT_EQ(in.Identification, "Rev 1");
  EXPECT_EQ(in.PartCount, 2);
  EXPECT_FLOAT_EQ(in.b[2], 10);
  EXPECT_DOUBLE_EQ(in.h[2], 360);
  EXPECT_FLOAT_EQ(in.Y[2], 195);
  EXPECT_DOUBLE_EQ(in.Z[2], 20);
  EXPECT_FLOAT_EQ(in.b[3], 10);   // row 3 of the defaults stays
  EXPECT_FLOAT_EQ(in.Y[3], 195);
  EXPECT_EQ(in.CpCount, 1);       // the points stay
  EXPECT_FLOAT_EQ(in.CpY[1], 7);
  EXPECT_EQ(p().Document.FileName[71], "/x/t.P71");
  EXPECT_EQ(p().Document.CurrentType, 71);
  // One item per line reads the same.
  ASSERT_EQ(ReadLegacyText(p(), 71, "B\nR\n2\n400\n20\n0\n0\n10\n360\n195\n20\n", "/x/u.P71"), FileStatus::Ok);
  EXPECT_DOUBLE_EQ(p().Inputs.p71.Z[2], 20);
}

TEST_F(Legacy, CentimetresGoBackToMillimetresFirst) {
  p().Units.SecDimUnit = 1;
  unitbas::ApplyDimensionUnit(p());
  EXPECT_NEAR(p().Inputs.p71.b[5], 1, 1e-6);
  ASSERT_EQ(ReadLegacyText(p(), 71, "B\nR\n1\n100,50,0,0\n", "/x/a.p71"), FileStatus::Ok);
  EXPECT_EQ(p().Units.SecDimUnit, 0);
  EXPECT_FLOAT_EQ(p().Inputs.p71.b[1], 100);
  EXPECT_NEAR(p().Inputs.p71.b[5], 10, 1e-5);  // the other rows back in millimetres
}

TEST_F(Legacy, StripFileOrderBothYFirst) {
  ASSERT_EQ(ReadLegacyText(p(), 72, "S\nR\n1\n0,400,10,10,20\n", "/x/s.P72"), FileStatus::Ok);
  const shell::p72Input& in = p().Inputs.p72;
  EXPECT_EQ(in.StripCount, 1);
  EXPECT_FLOAT_EQ(in.Y1[1], 0);
  EXPECT_FLOAT_EQ(in.Y2[1], 400);
  EXPECT_DOUBLE_EQ(in.Z1[1], 10);
  EXPECT_DOUBLE_EQ(in.Z2[1], 10);
  EXPECT_FLOAT_EQ(in.t[1], 20);
  Recalc(72);
  EXPECT_NEAR(p().Results.Ax, 8000, 1e-9);
}

TEST_F(Legacy, HostileFilesChangeNothing) {
  p().Units.SecDimUnit = 1;
  unitbas::ApplyDimensionUnit(p());
  const shell::InputBlocks before = p().Inputs;
  const int16_t unit = p().Units.SecDimUnit;
  struct Case {
    int code;
    const char* what;
    const char* text;
  };
  const Case cases[] = {
      {71, "count beyond 16", "B\nR\n17\n1,1,0,0\n"},
      {71, "count 0", "B\nR\n0\n"},
      {71, "negative count", "B\nR\n-3\n"},
      {71, "huge count", "B\nR\n99999\n"},
      {71, "text for a number", "B\nR\n1\n400,twenty,0,0\n"},
      {71, "text for the count", "B\nR\ntwo\n400,20,0,0\n"},
      {71, "empty item", "B\nR\n1\n400,,0,0\n"},
      {71, "ends early", "B\nR\n2\n400,20,0,0\n"},
      {71, "no lines", ""},
      {72, "count beyond 16", "B\nR\n20\n"},
      {72, "negative count", "B\nR\n-1\n"},
      {72, "text for a number", "B\nR\n1\n0,400,x,10,20\n"},
      {72, "ends early", "B\nR\n1\n0,400,10,10\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ReadLegacyText(p(), c.code, c.text, "/x/bad.P71"), FileStatus::Unreadable);
    EXPECT_TRUE(p().Inputs == before);
    EXPECT_EQ(p().Units.SecDimUnit, unit);
  }
}

}  // namespace
