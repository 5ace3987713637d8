// Dimensions that do not form a section in the stiffened plates: a recalculation whose area
// or a second moment comes out zero or less, a part of negative extent, a section in two
// pieces or a part too small for the section's size fails and says so; the plate with a
// T-bulb says where the missing T-bulb table goes. Each row changes the new-document values of
// its type (millimetres; 57: plate b1 300 x t1 12, welded T h 600, flange b 250 x tf 20, web
// tw 10).
#include "report/print.h"
#include "section_table.h"
#include "stiffened_fixture.h"

namespace {

using R = shell::Results;
using sectiontable::Rel;
using sectiontable::Row;
using velmorabas::kNoSection;
using velmorabas::kPartTooSmall;

const Row kStiffenedRows[] = {
    // A T lower than its flange is thick: a web of height 10 - 20, Az = -100 as summed.
    {"57 welded T h 10 < tf", 57, [](shell::InputBlocks& in) { in.p57.h = 10; }, kNoSection},
    // A T as high as its flange: no web, Az = 0.
    {"57 welded T h = tf", 57, [](shell::InputBlocks& in) { in.p57.h = 20; }, kNoSection},
    // A web 1 high. z up from the flange's free face: flange 250 x 20 at 0, web 10 x 1 at 20,
    // plate 300 x 12 at 21. Ax = 5000 + 10 + 3600 = 8610; Az = 10; the centroid
    // (5000 x 10 + 10 x 20.5 + 3600 x 27) / 8610 = 17.12021 above the foot, ezel = 33 -
    // 17.12021 = 15.87979 below the plate's top; Iy = 250 x 20^3 / 12 + 5000 x 7.12021^2 +
    // 10 / 12 + 10 x 3.37979^2 + 300 x 12^3 / 12 + 3600 x 9.87979^2 = 814865.58. Half the area,
    // 4305, lies in the flange (5000): the axis 4305 / 250 = 17.22 above the foot, ezpl =
    // 15.78.
    {"57 welded T h 21", 57, [](shell::InputBlocks& in) { in.p57.h = 21; }, nullptr,
     {Rel(&R::Ax, 8610), Rel(&R::Az, 10), Rel(&R::ezel, 15.879790941, 1e-9),
      Rel(&R::Iy, 814865.58362, 1e-9), Rel(&R::ezpl, 15.78, 1e-9)}},
    // The plate with an L/T (b1 300, t1 12, h 300, flange 100 x 15, web 10) whose flange lies
    // wholly beside the web, a >= b, from 145 - a: at a = 1e6 the rounding across is 4 x 2^-23
    // x 999855 = 0.48 and the section two pieces; from a = 1e8 on (47.7, 95.4, 476.8) the web
    // of 10 is lost to it (at 1e9 the flange and the plate too).
    {"53 a 1e6", 53, [](shell::InputBlocks& in) { in.p53.a = 1e6f; }, kNoSection},
    {"53 a 1e8", 53, [](shell::InputBlocks& in) { in.p53.a = 1e8f; }, kPartTooSmall},
    {"53 a 2e8", 53, [](shell::InputBlocks& in) { in.p53.a = 2e8f; }, kPartTooSmall},
    {"53 a 1e9", 53, [](shell::InputBlocks& in) { in.p53.a = 1e9f; }, kPartTooSmall},
    // A plate 1e-4 thick on the welded I 300 high: the rounding up is 4 x 2^-23 x 300.0001 =
    // 1.43e-4.
    {"55 t1 1e-4", 55, [](shell::InputBlocks& in) { in.p55.t1 = 1e-4f; }, kPartTooSmall},
};

TEST(SectionFailures, StiffenedPlatesComputePositiveSectionsOnly) {
  for (const Row& row : kStiffenedRows) {
    DatabaseFixture f;
    sectiontable::Check(f.p(), row);
  }
}

// The bundled "tb.dat" is empty: the T-bulb kind names the table that is missing and where it
// goes, in the window's words and the print refusal's.
TEST(SectionFailures, TheTBulbKindSaysWhereItsTableGoes) {
  DatabaseFixture f;
  f.p().Inputs.p57.StiffenerKind = 1;
  f.Recalculate(57);
  ASSERT_TRUE(f.p().Document.RecalcFailed[57]);
  const std::string cause = "no T-bulb table in the data folder: it goes in " + kBundledData + "/tb.dat";
  EXPECT_EQ(f.p().Document.RecalcFailure[57], cause);
  velmorabas::PrintDocument(f.p());
  ASSERT_FALSE(f.fake.warnings.empty());
  EXPECT_EQ(f.fake.warnings.back(), "can't print - " + cause);
}

}  // namespace
