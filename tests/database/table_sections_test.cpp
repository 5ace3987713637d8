// The I and T of the text tables (18, 19) are the sections the typed I and T (31, 33) place
// from the same four values: a row of the test's own "i.dat" or "t.dat" and the same h, b, tw,
// tf typed show the same texts (fibres, moduli, perimeter), draw the same figure and are
// refused with the same cause where they form no section, the table's followed by its file and
// record; where the web is wider than the flanges the fibre and the outline are the web's. And
// the ship angle (11, and the plate with an angle, 52, from the same file) refuses a row whose
// roundings do not fit its legs, as the typed C refuses a flange shorter than its corner.
#include <string>
#include <vector>

#include "database/p11bas.h"
#include "database_fixture.h"

namespace {

const std::string kTyped = kFixtures + "/typed";

struct Row {
  const char* what;
  float h, b, tw, tf;
  // By hand, in mm: the minimum modulus about z, the perimeter area and the area; 0 where the
  // row forms no section (then both are refused).
  double Wez, S, A;
};

// What a window shows after its recalculation: the output texts and the output frame's
// caption (which names the cause of a refusal).
std::vector<std::string> Shown(platform::Form& f, const std::vector<const char*>& labels) {
  std::vector<std::string> texts{f["fr3"].text()};
  for (const char* name : labels) texts.push_back(f[name].text());
  return texts;
}

struct TableSections : ::testing::Test, DatabaseFixture {
  TableSections() : DatabaseFixture(kTyped) {}
  // Row `index` of the type's list, then the same values typed into the typed type; both
  // recalculated, compared text by text, figure by figure and cause by cause: where they form
  // no section, the table's cause is the typed one's words followed by its file and record.
  void Compare(int table, int typed, int index, const Row& r,
               const std::vector<const char*>& labels, const std::string& file) {
    SCOPED_TRACE(r.what);
    platform::Form& t = Open(table);
    Pick(t, index);
    const std::vector<std::string> fromTable = Shown(t, labels);
    const shell::Figure tableFigure = p().Figure;
    const bool tableFailed = p().Document.RecalcFailed[static_cast<std::size_t>(table)];
    const std::string tableCause = p().Document.RecalcFailure[static_cast<std::size_t>(table)];
    const shell::Results tableResults = p().Results;

    platform::Form& u = Open(typed);
    if (typed == 31)
      p().Inputs.p31 = {"Project", "Identification", r.h, r.b, r.tw, r.tf};
    else
      p().Inputs.p33 = {"Project", "Identification", r.h, r.b, r.tw, r.tf};
    Recalculate(typed);
    const std::string typedCause = p().Document.RecalcFailure[static_cast<std::size_t>(typed)];
    EXPECT_EQ(p().Document.RecalcFailed[static_cast<std::size_t>(typed)], tableFailed);
    if (r.A == 0) {
      // Record `index + 1` of the file, counted from 1, on its line: the fixtures hold one row
      // a line.
      const std::string where = " - " + p().Shell.DataFolder + file + " - record " +
                                std::to_string(index + 1) + ", line " + std::to_string(index + 1);
      EXPECT_TRUE(tableFailed);
      EXPECT_EQ(typedCause, velmorabas::kNoSection);
      EXPECT_EQ(tableCause, typedCause + where);
      std::vector<std::string> typedShown = Shown(u, labels);
      EXPECT_EQ(typedShown[0], "Output: no values - " + typedCause);
      typedShown[0] += where;
      EXPECT_EQ(typedShown, fromTable);
      return;
    }
    EXPECT_EQ(Shown(u, labels), fromTable);
    EXPECT_EQ(typedCause, tableCause);
    ASSERT_FALSE(tableFailed) << tableCause;
    EXPECT_EQ(p().Figure, tableFigure);
    EXPECT_REL(tableResults.Wez1, r.Wez, 1e-6);
    EXPECT_REL(tableResults.PerimeterArea, r.S, 1e-6);
    EXPECT_REL(tableResults.Ax, r.A, 1e-6);
  }
};

// The rows of fixtures/typed/i.dat, in their order.
TEST_F(TableSections, TheTextTableIIsTheTypedI) {
  const Row rows[] = {
      // The worked example: Iz = 2 x 8.5 x 100^3 / 12 + 183 x 5.6^3 / 12, over 50; 4 b + 2 h - 2 tw.
      {"200 x 100 x 5.6 x 8.5", 200, 100, 5.6f, 8.5f, 28386.9, 788.8, 2724.8},
      // The web 60 wide between flanges 20 wide: Iz = 2 x 10 x 20^3 / 12 + 180 x 60^3 / 12 =
      // 3253333.3 over the web's face at 30 (not the flange tip at 10); the outline 20 + 2 x 10
      // + 40 on each flange, 2 x 180 the web's faces: 520.
      {"web wider than the flanges", 200, 20, 60, 10, 3253333.33 / 30, 520, 11200},
      // 2 x 150 x 10.3 + 7.1 x 280.1; 4 x 150 + 2 x 300.7 - 2 x 7.1.
      {"decimals", 300.7f, 150, 7.1f, 10.3f, 0, 1187.2, 5078.71},
      // Flanges 4 thick on a web 30 thick: Iz = 2 x 4 x 120^3 / 12 + 232 x 30^3 / 12 = 1674000
      // over 60; 480 + 480 - 60.
      {"flange thinner than the web at its root", 240, 120, 30, 4, 1674000.0 / 60, 900, 960 + 6960},
      // Two flanges 60 thick in a height of 100 leave a web of -20.
      {"flanges thicker than half the height", 100, 50, 5, 60, 0, 0, 0},
  };
  const std::vector<const char*> labels = {"osta", "ostay", "ostaz", "ostiy", "ostiz", "ostsqriy",
                                           "ostsqriz", "ostwey", "ostwez", "ostwpy", "ostwpz",
                                           "ostix", "ostiw", "ostg", "ostf"};
  int index = 0;
  for (const Row& r : rows) {
    Row row = r;
    if (index == 2) {
      // Iz of the decimal row by hand: 2 x 10.3 x 150^3 / 12 + 280.1 x 7.1^3 / 12 over 75.
      row.Wez = (2 * 10.3 * 150.0 * 150 * 150 / 12 + 280.1 * 7.1 * 7.1 * 7.1 / 12) / 75;
    }
    Compare(18, 31, index++, row, labels, "i.dat");
  }
  // The torsion constant of the thin flanges: each 4^3 x 120 / 3, the web 30^3 x 232 / 3.
  Pick(Open(18), 3);
  EXPECT_REL(p().Results.Ix, 2 * 2560.0 + 27000.0 * 232 / 3, 1e-9);
  // A web of no thickness (the two flanges apart) is no section typed, and a damaged record of
  // the table: its list leaves it out and a document naming it names the file and the record.
  p().Inputs.p31 = {"Project", "Identification", 200, 100, 0, 10};
  Open(31);
  Recalculate(31);
  EXPECT_EQ(p().Document.RecalcFailure[31], velmorabas::kNoSection);
  EXPECT_EQ(Open(18)["cbo"].items().size(), 5u);
  p().Inputs.p18.SizeIndex = 5;
  Recalculate(18);
  EXPECT_EQ(p().Document.RecalcFailure[18], "can't read file - " + p().Shell.DataFolder +
                                                "i.dat - record 6, line 6: tw 0 is not above 0");
}

// The rows of fixtures/typed/t.dat, in their order.
TEST_F(TableSections, TheTextTableTIsTheTypedT) {
  const Row rows[] = {
      // The worked example: Wez1 1.6817e4 at the flange tips; 2 (b + h).
      {"100 x 100 x 10 x 10", 100, 100, 10, 10, 16816.67, 400, 1900},
      // The web 40 wide under a flange 20 wide: Iz = 10 x 20^3 / 12 + 90 x 40^3 / 12 = 486666.7
      // over the web's face at 20 (not the flange tip at 10); the outline 20 + 2 x 10 + 20
      // beside the flange + 2 x 90 + 40: 280.
      {"web wider than the flange", 100, 20, 40, 10, 486666.67 / 20, 280, 3800},
      // 64.3 x 6.3 + 4.4 x 114.2; 2 (64.3 + 120.5).
      {"decimals", 120.5f, 64.3f, 4.4f, 6.3f, 0, 369.6, 405.09 + 502.48},
      // A flange 4 thick on a web 20 thick: Iz = 4 x 50^3 / 12 + 96 x 20^3 / 12 over 25.
      {"flange thinner than the web at its root", 100, 50, 20, 4, (500000.0 / 12 + 64000) / 25,
       300, 200 + 1920},
      // A flange 60 thick in a height of 50 leaves a web of -10.
      {"flange thicker than the height", 50, 40, 5, 60, 0, 0, 0},
  };
  const std::vector<const char*> labels = {"ostez", "osta", "ostay", "ostaz", "ostiy", "ostiz",
                                           "ostsqriy", "ostsqriz", "ostwey1", "ostwez1",
                                           "ostwey2", "ostix", "ostg", "ostf"};
  int index = 0;
  for (const Row& r : rows) {
    Row row = r;
    if (index == 2) {
      // Iz of the decimal row by hand: 6.3 x 64.3^3 / 12 + 114.2 x 4.4^3 / 12 over 32.15.
      row.Wez = (6.3 * 64.3 * 64.3 * 64.3 / 12 + 114.2 * 4.4 * 4.4 * 4.4 / 12) / 32.15;
    }
    Compare(19, 33, index++, row, labels, "t.dat");
  }
  // The web's torsion share with its thickness cubed: 4^3 x 50 / 3 + 20^3 x 96 / 3.
  Pick(Open(19), 3);
  EXPECT_REL(p().Results.Ix, 3200.0 / 3 + 256000, 1e-9);
}

// A ship angle row whose roundings do not fit its legs is no section, for the ship angle and
// for the plate with an angle from the same file, with the cause the typed C gives for a
// flange shorter than its corner; a rounding that just fits is computed. The rows are placed
// in the tables read from the data folder's l3.dat (this folder holds none, so they are as a
// missing file leaves them): the ship angle, whose section is the row, and the plate, which
// judges the row alone before it joins it to the typed plate, both name that file and the
// record after the cause.
TEST_F(TableSections, AShipAngleWhoseRoundingsDoNotFitItsLegsIsNoSection) {
  // The typed C: a flange of 10 shorter than its corner r + t = 12.
  p().Inputs.p42 = {"Project", "Identification", 100, 10, 50, 4, 8};
  Recalculate(42);
  ASSERT_TRUE(p().Document.RecalcFailed[42]);
  const std::string cause = p().Document.RecalcFailure[42];
  EXPECT_EQ(cause, velmorabas::kNoSection);
  const std::string record3 = " - " + p().Shell.DataFolder + "l3.dat - record 3";
  Open(52);  // reads the plate's own copy of the table

  struct Case {
    const char* what;
    float h, b, tw, tf, r1, r2;
  } refused[] = {
      {"root radius larger than the flange's outstand 81", 200, 90, 9, 14, 85, 0},
      {"root and toe radii together larger than the outstand", 200, 90, 9, 14, 60, 22},
      {"toe radius larger than the flange's thickness", 200, 90, 9, 14, 12, 20},
      {"root radius larger than the web's outstand 6", 20, 90, 9, 14, 12, 0},
      {"flange narrower than the web is thick", 200, 8, 9, 14, 0, 0},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    PutRow(p().Tables.L3[2], {c.h, c.b, c.tw, c.tf, c.r1, c.r2});
    p().Inputs.p11.SizeIndex = 2;
    Recalculate(11);
    EXPECT_TRUE(p().Document.RecalcFailed[11]);
    EXPECT_EQ(p().Document.RecalcFailure[11], cause + record3);
    PutRow(p().Tables.PlateL3[2], {c.h, c.b, c.tw, c.tf, c.r1, c.r2});
    p().Inputs.p52 = {"Project", "Identification", 2, 100, 10};
    Recalculate(52);
    EXPECT_TRUE(p().Document.RecalcFailed[52]);
    EXPECT_EQ(p().Document.RecalcFailure[52], cause + record3);
  }

  // r1 = b - tw = 81 fills the outstand: the root rounding adds (1 - pi/4) 81^2 = 1408.0021.
  PutRow(p().Tables.L3[2], {200, 90, 9, 14, 81, 0});
  Recalculate(11);
  ASSERT_FALSE(p().Document.RecalcFailed[11]) << p().Document.RecalcFailure[11];
  EXPECT_REL(p().Results.Ax, 2934 + 1408.0021, 1e-7);
}

}  // namespace
