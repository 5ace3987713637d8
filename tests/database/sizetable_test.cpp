// The size-table loaders and size lists: a binary file of exactly its records, with extra
// bytes, cut short after 100 bytes and missing; a loader never stores beyond its table; the
// text table's rows, its 41-row limit and that it is not cleared between loads; the
// designations of every list (no blank after the series name, numbers in their short form
// with the system's decimal separator, " mm" of the text table by the dimension unit at
// load time); the IPE and text tables read again at each window load; the text table with a
// name before each row (rails) and the TAB-separated table (ovals).
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "database/p01bas.h"
#include "database/p04bas.h"
#include "database/p18bas.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"
#include "database_fixture.h"
#include "shell/unitbas.h"

namespace {

float Pattern(int row, int column) { return static_cast<float>(row * 100 + column); }

// The loader's mechanics on the HEA layout (26 records of 11 values), whose checks every value
// of the fixtures passes.
struct BinaryLoader : ::testing::Test, ProgramFixture {
  void Load(const std::string& path, shell::SizeTable<29, 12>& t) {
    sizetable::Load(p(), path, tablelayouts::kHEA, t);
  }
};

TEST_F(BinaryLoader, ExactFileFillsItsRecordsAndLeavesTheRestZero) {
  shell::SizeTable<29, 12> t{};
  Load(kFixtures + "/exact/hea.dat", t);
  for (int r = 0; r < 29; ++r)
    for (int c = 0; c < 12; ++c)
      EXPECT_EQ(t[r][c], r < 26 && c >= 1 ? Pattern(r, c) : 0.0f) << r << "," << c;
}

TEST_F(BinaryLoader, ExtraBytesAfterTheLastRecordAreNotRead) {
  shell::SizeTable<29, 12> exact{}, extra{};
  Load(kFixtures + "/exact/hea.dat", exact);
  Load(kFixtures + "/extra/hea.dat", extra);
  EXPECT_EQ(exact.rows, extra.rows);
}

// A hundred bytes are 25 values: two records of 11 and three values of the third, which the end
// of the file cuts short: a damaged record, no size, and the file ends in it.
TEST_F(BinaryLoader, AHundredByteFileFillsTwoRowsAndLeavesTheRecordCutShortOut) {
  shell::SizeTable<29, 12> t{};
  Load(kFixtures + "/short/hea.dat", t);
  for (int r = 0; r < 29; ++r)
    for (int c = 0; c < 12; ++c)
      EXPECT_EQ(t[r][c], c >= 1 && r < 2 ? Pattern(r, c) : 0.0f) << r << "," << c;
  EXPECT_EQ(t.file.damaged, (std::map<int, std::string>{{2, "cut short by the end of the file"}}));
  EXPECT_EQ(t.file.shortAt, 2);
}

TEST_F(BinaryLoader, AMissingFileLeavesTheTableAsItWas) {
  shell::SizeTable<29, 12> t{};
  for (auto& row : t) row.fill(7.0f);
  const shell::SizeTable<29, 12> before = t;
  Load(kFixtures + "/none/hea.dat", t);
  EXPECT_EQ(t.rows, before.rows);
  EXPECT_TRUE(t.file.refusal.empty() && t.file.damaged.empty());
}

// A layout its table cannot hold does not compile; the store of the records read guards its
// table all the same: 26 records offered to a table of 20 rows and 6 columns fill rows 0-19,
// columns 1-5 only.
TEST_F(BinaryLoader, NeverStoresBeyondItsTable) {
  shell::SizeTable<20, 6> t{};
  const sizetable::FileRecords read =
      sizetable::ReadRecords(p(), kFixtures + "/exact/hea.dat", tablelayouts::kHEA);
  EXPECT_EQ(sizetable::Store(read, std::span<float>(t.front().data(), 20 * 6), 20, 6), 20);
  EXPECT_EQ(t[19][5], Pattern(19, 5));
  EXPECT_EQ(t[1][1], Pattern(1, 1));  // the values past column 5 were read past, not stored
  EXPECT_EQ(t[0][0], 0.0f);
}

TEST(TableRow, AnIndexOutsideTheTableIsARuntimeFault) {
  shell::SizeTable<29, 12> t{};
  EXPECT_NO_THROW(sizetable::Row(t, 28));
  EXPECT_THROW(sizetable::Row(t, 29), platform::RuntimeFault);
  EXPECT_THROW(sizetable::Row(t, -1), platform::RuntimeFault);
}

struct FixtureData : ::testing::Test, DatabaseFixture {
  FixtureData() : DatabaseFixture(kFixtures + "/exact") {}
};

TEST_F(FixtureData, StartUpLoadsHeaAndItsListShowsTwentyFourDesignations) {
  EXPECT_EQ(p().Tables.HEA[25][11], Pattern(25, 11));
  EXPECT_EQ(p().Tables.HEA[26][1], 0.0f);
  platform::Form& f = Open(1);
  const auto& items = f["cbo"].items();
  ASSERT_EQ(items.size(), 24u);
  EXPECT_EQ(items[0], "HEA1");
  EXPECT_EQ(items[23], "HEA2301");
}

TEST_F(FixtureData, TheIpeTableIsReadAgainAtEveryLoadOfItsWindow) {
  platform::Form& f = Open(4);
  EXPECT_EQ(f["cbo"].items().size(), 18u);
  EXPECT_EQ(f["cbo"].items()[17], "IPE1701");
  p().Tables.IPE[3][1] = 555;  // a change in memory is replaced by the next load
  f.Unload();
  Open(4);
  EXPECT_EQ(p().Tables.IPE[3][1], Pattern(3, 1));
  EXPECT_EQ(f["cbo"].items()[3], "IPE301");
  EXPECT_EQ(f["cbo"].items().size(), 18u);
}

struct TextTable : ::testing::Test, DatabaseFixture {
  explicit TextTable(const std::string& folder = kFixtures + "/rows", char sep = '.')
      : DatabaseFixture(folder, sep, sep == '.' ? ',' : '.') {}
  void LoadFrom(const std::string& folder) {
    p().Shell.DataFolder = folder + "/";
    p18bas::LoadTable(p());
  }
};

TEST_F(TextTable, NotReadAtStartUp) {
  EXPECT_EQ(p().Tables.I[0][1], 0.0f);
  EXPECT_EQ(p().Tables.ILastRow, -1.0f);
}

TEST_F(TextTable, ThreeRowsWhateverTheSeparators) {
  platform::Form& f = Open(18);
  EXPECT_EQ(p().Tables.ILastRow, 2.0f);
  const auto& I = p().Tables.I;
  EXPECT_EQ(I[0][1], 200.0f);
  EXPECT_EQ(I[0][3], 5.6f);
  EXPECT_EQ(I[1][4], 5.2f);
  EXPECT_EQ(I[2][1], 120.0f);
  EXPECT_EQ(I[2][3], 4.4f);
  EXPECT_EQ(I[2][4], 6.3f);
  ASSERT_EQ(f["cbo"].items().size(), 3u);
  EXPECT_EQ(f["cbo"].items()[0], "I 200x100x5.6x8.5");
  EXPECT_EQ(f["cbo"].items()[1], "I 80x46x3.8x5.2");
  EXPECT_EQ(f["cbo"].items()[2], "I 120x64x4.4x6.3");
  // The line each row begins on, which names its record: the second row begins on line 2 and
  // runs on into line 3, the third stands on line 4.
  EXPECT_EQ(I.file.lines, (std::vector<int>{1, 2, 4}));
}

// A load replaces the whole table: a shorter file read after a longer one leaves no row of it.
TEST_F(TextTable, AtMostFortyOneRowsAndEachLoadReplacesTheTable) {
  LoadFrom(kFixtures + "/long");
  EXPECT_EQ(p().Tables.ILastRow, 40.0f);
  EXPECT_EQ(p().Tables.I[40][1], 140.0f);
  LoadFrom(kFixtures + "/rows");
  EXPECT_EQ(p().Tables.ILastRow, 2.0f);
  EXPECT_EQ(p().Tables.I[2][2], 64.0f);
  EXPECT_EQ(p().Tables.I[3][1], 0.0f) << "a row of the earlier load stays";
  EXPECT_EQ(p().Tables.I[40][1], 0.0f) << "a row of the earlier load stays";
}

// A row cut short by the end of the file (nine numbers for rows of four), or an item that is
// not wholly a number, refuses the table: no row (an empty list), nothing of the damaged file
// is stored, and no row of the earlier load stays.
TEST_F(TextTable, ADamagedTableGivesNoRowAndStoresNothing) {
  LoadFrom(kFixtures + "/rows");
  LoadFrom(kFixtures + "/short");
  EXPECT_EQ(p().Tables.ILastRow, -1.0f);
  EXPECT_EQ(p().Tables.I[0][1], 0.0f) << "a row of the earlier load stays";
  EXPECT_EQ(p().Tables.I[2][1], 0.0f) << "a row of the earlier load stays";
  EXPECT_EQ(p().Tables.I[2][2], 0.0f);
  p().Shell.DataFolder = kFixtures + "/short/";
  platform::Form& f = Open(18);
  EXPECT_TRUE(f["cbo"].items().empty());
}

TEST_F(TextTable, AMissingFileGivesAnEmptyList) {
  p().Shell.DataFolder = kFixtures + "/none/";
  platform::Form& f = Open(18);
  EXPECT_EQ(p().Tables.ILastRow, -1.0f);
  EXPECT_TRUE(f["cbo"].items().empty());
}

TEST_F(TextTable, AnotherDimensionUnitAtLoadTimeAppendsMillimetres) {
  p().Units.SecDimUnit = 3;  // inches, before the window first opens
  unitbas::ApplyDimensionUnit(p());
  platform::Form& f = Open(18);
  EXPECT_EQ(f["cbo"].items()[0], "I 200x100x5.6x8.5 mm");
  // A later change of the unit leaves the list as it was until the window loads again.
  p().Units.SecDimUnit = 0;
  unitbas::ApplyDimensionUnit(p());
  velmorabas::Recalculate(p());
  EXPECT_EQ(f["cbo"].items()[0], "I 200x100x5.6x8.5 mm");
  f.Unload();
  Open(18);
  EXPECT_EQ(f["cbo"].items()[0], "I 200x100x5.6x8.5");
}

struct CommaTextTable : TextTable {
  CommaTextTable() : TextTable(kFixtures + "/rows", ',') {}
};

TEST_F(CommaTextTable, ADesignationFractionTakesTheSystemSeparator) {
  platform::Form& f = Open(18);
  EXPECT_EQ(f["cbo"].items()[0], "I 200x100x5,6x8,5");
}

// ---- The bundled tables' lists ---------------------------------------------------------------

struct Bundled : ::testing::Test, DatabaseFixture {};

TEST_F(Bundled, EveryListHasItsFixedCountAndNoBlankAfterTheSeriesName) {
  struct Case {
    int code;
    std::size_t count;
    const char* first;
    const char* prefix;
  };
  for (const Case& c : {Case{1, 24, "HEA100", "HEA"}, Case{2, 24, "HEB100", "HEB"},
                        Case{3, 24, "HEM100", "HEM"}, Case{4, 18, "IPE80", "IPE"},
                        Case{5, 21, "INP80", "INP"}, Case{102, 13, "J 76x76x13", "J "}}) {
    platform::Form& f = Open(c.code);
    const auto& items = f["cbo"].items();
    ASSERT_EQ(items.size(), c.count) << c.code;
    EXPECT_EQ(items.front(), c.first) << c.code;
    for (const std::string& e : items) {
      EXPECT_EQ(e.rfind(c.prefix, 0), 0u) << e;
      EXPECT_EQ(e.find(' ', std::string(c.prefix).size()), std::string::npos) << e;
    }
  }
}

TEST_F(Bundled, BritishListsJoinTheirThreeNumbersWithX) {
  platform::Form& f = Open(101);
  EXPECT_EQ(f["cbo"].items().size(), 81u);
  EXPECT_EQ(f["cbo"].items()[4], "UB 203x133x25");
  f["prof3"].onClick();
  EXPECT_EQ(f["cbo"].items().size(), 17u);  // the UBP table holds 18 rows, 17 are listed
  EXPECT_EQ(f["cbo"].items()[0], "UBP 203x203x45");
  f["prof2"].onClick();
  EXPECT_EQ(f["cbo"].items().size(), 31u);
  platform::Form& g = Open(103);
  EXPECT_EQ(g["cbo"].items().size(), 16u);
  EXPECT_EQ(g["cbo"].items()[0], "PFC 100x50x10");
  g["prof2"].onClick();
  EXPECT_EQ(g["cbo"].items().size(), 17u);
  EXPECT_EQ(g["cbo"].items()[0], "CH 76x38x7");
}

// ---- Lists offer only the rows that hold a size ---------------------------------------------

// A table row emptied after the start-up load stands for a damaged or short file: the list
// leaves it out, its later entries keep their own rows, and a stored row without a size fails
// the recalculation.
TEST_F(Bundled, AListSkipsRowsWithoutASizeAndAPickStoresTheEntrysRow) {
  p().Tables.HEA[3].fill(0);  // HEA 160
  platform::Form& f = Open(1);
  const auto& items = f["cbo"].items();
  ASSERT_EQ(items.size(), 23u);
  EXPECT_EQ(items[2], "HEA140");
  EXPECT_EQ(items[3], "HEA180");
  for (const std::string& e : items) EXPECT_NE(e, "HEA0");
  // Entry 3 is row 4: the pick stores the row, the compute and the display follow it.
  Pick(f, 3);
  EXPECT_EQ(p().Inputs.p01.SizeIndex, 4);
  EXPECT_EQ(f["cbo"].listIndex(), 3);
  EXPECT_EQ(f["cbo"].text(), "HEA180");
  EXPECT_EQ(p().ChosenSize.h, p().Tables.HEA[4][2]);
  EXPECT_NE(f["osta"].text(), "");
  EXPECT_FALSE(p().Document.RecalcFailed[1]);
  // A document naming the emptied row (its meaning kept: row 3) shows a failed recalculation.
  p().Inputs.p01.SizeIndex = 3;
  Recalculate(1);
  EXPECT_TRUE(p().Document.RecalcFailed[1]);
  EXPECT_EQ(f["osta"].text(), "");
  EXPECT_EQ(f["sth"].text(), "");
  EXPECT_EQ(f["cbo"].listIndex(), -1);
  // The row after the gap is selected again by its own row, not by its position.
  p().Inputs.p01.SizeIndex = 23;
  Recalculate(1);
  EXPECT_FALSE(p().Document.RecalcFailed[1]);
  EXPECT_EQ(f["cbo"].listIndex(), 22);
  EXPECT_EQ(f["cbo"].text(), "HEA1000");
}

TEST_F(Bundled, SeriesListsSelectTheStoredRowByItsEntry) {
  // UC row 0 emptied: the UC list starts with row 1, and the stored UC row 5 is entry 4.
  p().Tables.UC[0].fill(0);
  p().Inputs.p101.SizeIndexUC = 5;
  platform::Form& f = Open(101);
  f["prof2"].onClick();
  ASSERT_EQ(f["cbo"].items().size(), 30u);
  EXPECT_EQ(f["cbo"].listIndex(), 4);
  EXPECT_EQ(sizetable::RowAt(f["cbo"], 4), 5);
  Pick(f, 0);
  EXPECT_EQ(p().Inputs.p101.SizeIndexUC, 1);
  EXPECT_EQ(p().Inputs.p101.SizeIndexUB, 0);  // the other series keep theirs
  // The stored row 0 has no entry: nothing is selected and the recalculation fails.
  p().Inputs.p101.SizeIndexUC = 0;
  Recalculate(101);
  EXPECT_TRUE(p().Document.RecalcFailed[101]);
  EXPECT_EQ(f["cbo"].listIndex(), -1);
  EXPECT_EQ(f["ostg"].text(), "");
}

TEST(SizeListEntries, OnlyRowsWithASizeEachWithItsRow) {
  shell::SizeTable<5, 3> t{};
  t[0] = {0, 100, 5};
  t[2] = {0, 0, 7};  // a row cut short still holds part of a size
  t[4] = {0, 300, 9};
  const auto entries =
      sizetable::Entries(t, 4, "X", [](const auto& row) { return std::to_string(int(row[1])); }).entries;
  ASSERT_EQ(entries.size(), 2u);  // row 4 lies beyond the count
  EXPECT_EQ(entries[0].text, "X100");
  EXPECT_EQ(entries[0].row, 0);
  EXPECT_EQ(entries[1].text, "X0");
  EXPECT_EQ(entries[1].row, 2);
  platform::Form f("w");
  auto& list = f.Add(platform::ControlKind::ComboBox, "cbo");
  sizetable::FillList(list, entries);
  EXPECT_EQ(sizetable::PositionOf(list, 2), 1);
  EXPECT_EQ(sizetable::PositionOf(list, 1), -1);
  EXPECT_EQ(sizetable::PositionOf(list, -1), -1);
  sizetable::SelectRowIfListed(list, 1);
  EXPECT_EQ(list.listIndex(), -1);
  sizetable::SelectRowIfListed(list, 2);
  EXPECT_EQ(list.listIndex(), 1);
  sizetable::FillList(list, {});
  EXPECT_TRUE(list.items().empty());
}

// ---- Named and TAB-separated text tables -------------------------------------------------

struct NamedText : ::testing::Test, ProgramFixture {
  std::array<std::string, 3> names{};
  std::array<float, 3 * 8> cells{};
  int Read(std::string_view text) {
    return ReadText(p(), text, tablelayouts::kRail, cells, 3, 8, names);
  }
  float At(int row, int column) const { return cells[static_cast<std::size_t>(row * 8 + column)]; }
};

TEST_F(NamedText, ANameThenSevenNumbersWhateverTheLineBreaks) {
  // Blanks and line breaks before an item are skipped; an unquoted name ends at the comma
  // without its trailing blanks; a quoted name keeps its comma.
  EXPECT_EQ(Read("54E1 , 159,140, 70 ,16,69.77,2346,8.1\r\n"
                 "\"UIC 60, old\"\n172\n150,72,16.5 76.7 3038\n8.1\n"),
            2);
  EXPECT_EQ(names[0], "54E1");
  EXPECT_EQ(names[1], "UIC 60, old");
  EXPECT_EQ(At(0, 1), 159.0f);
  EXPECT_EQ(At(0, 3), 70.0f);
  EXPECT_EQ(At(0, 5), 69.77f);
  EXPECT_EQ(At(0, 7), 8.1f);
  EXPECT_EQ(At(1, 1), 172.0f);
  EXPECT_EQ(At(1, 4), 16.5f);
  EXPECT_EQ(At(1, 6), 3038.0f);
  EXPECT_EQ(At(1, 7), 8.1f);
}

TEST_F(NamedText, ADamagedRowRefusesTheTableAndTheRowLimitHolds) {
  cells.fill(9);
  // A row cut short, an item that is not wholly a number, nothing between two commas, a quote
  // its line does not close (in a name, in a number): no row, nothing stored, and nothing of
  // what the table held before stays.
  for (const char* text : {"A,1,2,3,4,5,6,7\nB,1,2", "A,1,2,3,4,5,6,7\nB,1,2,3mm,4,5,6,7\n",
                           "A,1,2,3,4,5,6,7\nB,1,,3,4,5,6,7\n", "A,1,2,3,4,5,6,nan\n",
                           "A,1,2,3,4,5,6,7\n\"B\n1,2,3,4,5,6,7\n", "A,1,2,3,\"4,5,6,7\n"}) {
    SCOPED_TRACE(text);
    names[0] = "before";
    EXPECT_EQ(Read(text), 0);
    EXPECT_EQ(names[0], "");
    EXPECT_EQ(At(0, 1), 0.0f);
  }
  EXPECT_EQ(Read("A,1,2,3,4,5,6,7\nB,1,2,3,4,5,6,7\nC,1,2,3,4,5,6,7\nD,1,2,3,4,5,6,7\n"), 3);
  EXPECT_EQ(names[2], "C");
  // The whole file is judged, whatever number of rows the table takes: a row cut short past
  // them refuses it.
  EXPECT_EQ(Read("D,1,2,3,4,5,6,7\nE,1,2,3,4,5,6,7\nF,1,2,3,4,5,6,7\nG,1,2"), 0);
  EXPECT_EQ(names[0], "") << "nothing of the refused file is stored, nothing of the one before stays";
  EXPECT_EQ(Read("  \r\n\n"), 0);
  EXPECT_TRUE(sizetable::ReadRecords(p(), "/nonexistent-velmora/rail.dat", tablelayouts::kRail).records.empty());
}

struct TabText : ::testing::Test, DatabaseFixture {
  explicit TabText(char sep = '.') : DatabaseFixture(kFixtures, sep, sep == '.' ? ',' : '.') {}
  std::array<float, 4 * 16> cells{};
  int Read(std::string_view text, std::size_t rows = 4) {
    return ReadText(p(), text, tablelayouts::kOval, cells, rows, 16);
  }
  float At(int row, int column) const { return cells[static_cast<std::size_t>(row * 16 + column)]; }
};

TEST_F(TabText, FifteenFieldsALineEitherDecimalSeparatorFromTheThirdOn) {
  EXPECT_EQ(Read("  120\t60\t4\t0\t10,5\t180.2\t61\t30\t20\t38\t24\t150\t0\t0.33\t9  \r\n"
                 "100\t50\t3.2\t0\t8\t100\t35\t20\t1\t2\t3\t4\t5\t6\t7\n"
                 "\n"),
            3);
  EXPECT_EQ(At(0, 1), 120.0f);
  EXPECT_EQ(At(0, 5), 10.5f);  // "," accepted from the third field on
  EXPECT_EQ(At(0, 6), 180.2f);
  EXPECT_EQ(At(0, 14), 0.33f);
  EXPECT_EQ(At(0, 15), 9.0f);
  EXPECT_EQ(At(1, 3), 3.2f);
  EXPECT_EQ(At(1, 15), 7.0f);
  EXPECT_EQ(At(2, 1), 0.0f);   // the blank line at the end is a row of zeros: an empty place
  // At most the table's rows; a missing file reads none.
  std::string forty;
  for (int i = 0; i < 40; ++i) {
    forty += std::to_string(i + 1);
    for (int k = 2; k <= 15; ++k) forty += "\t1";
    forty += "\n";
  }
  EXPECT_EQ(Read(forty, 3), 3);
  EXPECT_EQ(At(2, 1), 3.0f);
  EXPECT_TRUE(sizetable::ReadRecords(p(), "/nonexistent-velmora/oval.dat", tablelayouts::kOval).records.empty());
  // A TAB at the start of a line of fifteen fields is an empty first field: the table is refused.
  EXPECT_EQ(Read("\t75\t5\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\n"), 0);
}

// A line of sixteen or of fourteen fields (one inserted, one lost) would put every value after
// it in another column: it is a damaged record, named with its line and its count, no size;
// the lines around it keep their rows.
TEST_F(TabText, ALineOfAnotherFieldCountIsADamagedRecord) {
  const std::string fifteen = "100\t50\t3.2\t0\t8\t100\t35\t20\t1\t2\t3\t4\t5\t6\t7\n";
  const sizetable::FileRecords read = sizetable::ParseRecords(
      p(), fifteen + "120\t60\t4\t0\t0\t10.5\t180\t61\t30\t20\t38\t24\t150\t0\t0.33\t9\n" +
               "120\t60\t4\t10.5\t180\t61\t30\t20\t38\t24\t150\t0\t0.33\t9\n" + fifteen,
      tablelayouts::kOval);
  EXPECT_TRUE(read.file.refusal.empty()) << read.file.refusal;
  EXPECT_EQ(read.file.damaged, (std::map<int, std::string>{{1, "16 fields, not a row of 15"},
                                                           {2, "14 fields, not a row of 15"}}));
  EXPECT_EQ(read.lines, (std::vector<int>{1, 2, 3, 4}));
  cells.fill(9);
  EXPECT_EQ(sizetable::Store(read, cells, 4, 16), 4);
  EXPECT_EQ(At(0, 3), 3.2f);
  for (int c = 1; c < 16; ++c) EXPECT_EQ(At(1, c), 0.0f) << c;
  EXPECT_EQ(At(2, 1), 0.0f);
  EXPECT_EQ(At(3, 15), 7.0f);
  // A file refused by a later line names that line alone, no damaged record.
  const sizetable::FileRecords refused = sizetable::ParseRecords(
      p(), "120\t60\t4\t0\t0\t10.5\t180\t61\t30\t20\t38\t24\t150\t0\t0.33\t9\n" + fifteen +
               "x" + fifteen.substr(3),
      tablelayouts::kOval);
  EXPECT_EQ(refused.file.refusal, "line 3: field 1: x is not a number");
  EXPECT_TRUE(refused.file.damaged.empty());
  EXPECT_TRUE(refused.records.empty());
}

struct CommaTabText : TabText {
  CommaTabText() : TabText(',') {}
};

TEST_F(CommaTabText, TheFirstTwoFieldsTakeTheSystemSeparator) {
  EXPECT_EQ(Read("120,5\t60\t4.5\t0\t10,5\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\n"), 1);
  EXPECT_EQ(At(0, 1), 120.5f);
  EXPECT_EQ(At(0, 3), 4.5f);
  EXPECT_EQ(At(0, 5), 10.5f);
}

TEST_F(TabText, TheBundledRailAndOvalTablesThroughTheirReaders) {
  // rail.dat: 54E1 of EN 13674-1 first (h 159, foot 140, head 70, web 16, A 69.77 cm2,
  // Iy 2338 cm4, centroid 7.51 cm above the foot), at most 15 rows.
  std::array<std::string, 15> names{};
  shell::SizeTable<15, 8> rails8{};
  const int rails = sizetable::Load(p(), kBundledData + "/rail.dat", tablelayouts::kRail, rails8, names);
  const float* rail = rails8.front().data();
  ASSERT_GE(rails, 1);
  EXPECT_EQ(names[0], "54E1");
  EXPECT_EQ(rail[1], 159.0f);
  EXPECT_EQ(rail[5], 69.77f);
  EXPECT_EQ(rail[7], 7.51f);
  for (int r = 0; r < rails; ++r) EXPECT_FALSE(names[static_cast<std::size_t>(r)].empty());
  // oval.dat: eleven ovals of fifteen fields; 300 x 150 x 8 first; the published mass per
  // metre (field 4) is 0.785 x the published area in cm2 (field 5) within their three-figure
  // rounding; EHS 300x150x8 publishes 54.5 cm2 and 42.8 kg/m.
  shell::SizeTable<31, 16> ovals{};
  ASSERT_EQ(sizetable::Load(p(), kBundledData + "/oval.dat", tablelayouts::kOval, ovals), 11);
  EXPECT_TRUE(ovals.file.damaged.empty());
  const float* oval = ovals.front().data();
  EXPECT_EQ(oval[1], 300.0f);
  EXPECT_EQ(oval[2], 150.0f);
  EXPECT_EQ(oval[3], 8.0f);
  for (int r = 0; r < 11; ++r) {
    const float* row = &oval[static_cast<std::size_t>(r * 16)];
    EXPECT_NEAR(row[4], 0.785 * row[5], 0.005 * row[4]) << r;
  }
  EXPECT_EQ(oval[5], 54.5f);
  EXPECT_EQ(oval[4], 42.8f);
}

}  // namespace
