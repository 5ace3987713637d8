// The reinforced report bodies on the page grid: material, base profile and the chosen kind's
// reinforcement lines, each kind's lines only, and the output block that follows (the full one
// for the box of kind 3, the mono-symmetric one otherwise).
#include <gtest/gtest.h>

#include "report_fixture.h"
#include "shell/unitbas.h"

namespace {

struct Reports : ::testing::Test, ReportFixture {};

constexpr double B = 11;  // the body's first line
// The headings' lines are set; the rows under a heading follow one text height apart.

TEST_F(Reports, WeldedKind3PrintsTheBoxPlatesAndTheFullBlock) {
  p().Inputs.p92.Reinf = 3;
  const auto texts = TextsOf(PrintType(92));
  ExpectTexts(texts, {{"Material: ", kLeft, B + 1},
                      {"Steel", kTab3, B + 1, true},
                      {"Base profile: ", kLeft, B + 3},
                      {"h", kTab1, B + 3},
                      {"300.0 mm", kTab3, B + 3, true},
                      {"tf", kTab1, B + 3 + 3 * kTextLine},
                      {"Reinforcement:", kLeft, B + 8},
                      {"tr", kTab1, B + 8},
                      {"10.0 mm", kTab3, B + 8, true},
                      {"a", kTab1, B + 8 + kTextLine},
                      {"OUTPUT:", kLeft, B + 15},
                      {"Warping constant:", kLeft, B + 32}});
  EXPECT_FALSE(HasText(texts, "hr"));
  EXPECT_FALSE(HasText(texts, "ezel"));
  EXPECT_TRUE(HasText(texts, "1.676E+11 mm6"));
}

TEST_F(Reports, WeldedKind0PrintsTheTAndTheMonoSymmetricBlock) {
  const auto texts = TextsOf(PrintType(92));
  ExpectTexts(texts, {{"hr", kTab1, B + 8}, {"br", kTab1, B + 8 + kTextLine}, {"twr", kTab1, B + 8 + 2 * kTextLine},
                      {"tfr", kTab1, B + 8 + 3 * kTextLine}, {"Distance to CoG", kLeft, B + 20},
                      {"285.4 mm", kTab9, B + 20, true}});
  EXPECT_FALSE(HasText(texts, "Warping constant:"));
}

// A T of no web (hr = tfr = 10) prints its section like any other: Ax 10700, Ay 8000, Az
// 2700 mm2, ezpl 250 mm (by hand: ReinforcedSections in compute_test.cpp).
TEST_F(Reports, WeldedKind0WithATOfNoWebPrintsItsValues) {
  p().Inputs.p92.hr0 = 10;
  const auto texts = TextsOf(PrintType(92));
  ExpectTexts(texts, {{"250.0 mm", kTab9, B + 20, true}, {"1.070E+4 mm2", kTab6, B + 22, true},
                      {"8.000E+3 mm2", kTab9, B + 22, true}, {"2.700E+3 mm2", kTab6, B + 23, true}});
}

TEST_F(Reports, UnequalKind0IsTheLongestBody) {
  const auto texts = TextsOf(PrintType(93));
  ExpectTexts(texts, {{"b1", kTab1, B + 3 + kTextLine}, {"tf2", kTab1, B + 3 + 5 * kTextLine}, {"Reinforcement:", kLeft, B + 10},
                      {"tfr", kTab1, B + 10 + 3 * kTextLine}, {"OUTPUT:", kLeft, B + 15}});
}

// The rolled base's designation, its millimetre H and B in the dimension unit; the typed
// reinforcement as held.
TEST_F(Reports, RolledInCentimetres) {
  auto& row = p().Tables.IPE[3];
  row = {0, 140, 73, 6.9f, 4.7f, 7, 1640, 5.41f, 0.449f, 0.0245f, 1.98f};
  p().Inputs.p91.Series = 2;
  p().Inputs.p91.SizeIndexIPE = 3;
  p().Units.SecDimUnit = 1;
  unitbas::ApplyDimensionUnit(p());
  const auto texts = TextsOf(PrintType(91));
  ExpectTexts(texts, {{"IPE140", kTab3, B + 3, true},
                      {"H", kTab1, B + 3 + kTextLine},
                      {"14.0 cm", kTab3, B + 3 + kTextLine, true},
                      {"7.3 cm", kTab3, B + 3 + 2 * kTextLine, true},
                      {"Reinforcement:", kLeft, B + 7},
                      {"10.0 cm", kTab3, B + 7, true}});
}

}  // namespace
