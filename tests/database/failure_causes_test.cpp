// Why a database type's recalculation failed, in the words its window and the print refusal
// give: the T-bulb without a bulb table names the file and the folder it goes in; a table
// without a single size (its file missing) holds no sizes; a chosen row the table does not
// hold is not in the size table; each followed by the table's file.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "database_fixture.h"
#include "report/print.h"

namespace {

using velmorabas::kNoSizes;
using velmorabas::kSizeNotInTable;

// A data folder of its own, empty: every table file is missing.
struct EmptyDataFolder {
  EmptyDataFolder()
      : path(std::filesystem::temp_directory_path() /
             ("velmora-causes-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path);
  }
  ~EmptyDataFolder() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
};

std::string CauseOf(DatabaseFixture& f, int code) {
  f.Recalculate(code);
  EXPECT_TRUE(f.p().Document.RecalcFailed[static_cast<std::size_t>(code)]) << code;
  return f.p().Document.RecalcFailure[static_cast<std::size_t>(code)];
}

// The bundled "tb.dat" is empty.
TEST(FailureCauses, TheTBulbSaysWhereItsTableGoes) {
  DatabaseFixture f;
  const std::string cause = "no T-bulb table in the data folder: it goes in " + kBundledData + "/tb.dat";
  EXPECT_EQ(CauseOf(f, 20), cause);
  velmorabas::PrintDocument(f.p());
  ASSERT_FALSE(f.fake.warnings.empty());
  EXPECT_EQ(f.fake.warnings.back(), "can't print - " + cause);
  EXPECT_TRUE(f.fake.printerDevice.pages.empty());
}

// The T-bulb window drawn to scale shows nothing of the section computed before it (here an
// I-profile), however often the figure is redrawn.
TEST(FailureCauses, TheTBulbWithoutATableDrawsNoFigure) {
  DatabaseFixture f;
  f.p().Document.FigureNotToScale = 0;
  f.p().Document.CurrentType = 31;
  velmora::ShowProfileWindow(f.p());
  ASSERT_FALSE(f.p().forms["p31"]["pic2"].canvas().list().ops.empty());
  platform::Control& box = f.Open(20)["pic2"];
  ASSERT_TRUE(f.p().Document.RecalcFailed[20]);
  EXPECT_TRUE(box.canvas().list().ops.empty());
  for (int click = 0; click < 2; ++click) {
    box.onClick();
    EXPECT_TRUE(box.canvas().list().ops.empty()) << click;
  }
}

TEST(FailureCauses, ATableWithoutSizes) {
  EmptyDataFolder empty;
  DatabaseFixture f(empty.path.string());
  // Rolled, channel, angle, hollow, British and old series: each table's file is missing.
  const std::pair<int, const char*> tables[] = {
      {1, "hea.dat"}, {4, "ipe.dat"}, {6, "upe.dat"},  {9, "l1.dat"},   {13, "shs.dat"},   {15, "rhs.dat"},
      {17, "chs.dat"}, {101, "ub.dat"}, {103, "pfc.dat"}, {81, "dipex.dat"}, {86, "l1_old.dat"}};
  for (const auto& [code, file] : tables)
    EXPECT_EQ(CauseOf(f, code), std::string(kNoSizes) + " - " + f.p().Shell.DataFolder + file) << code;
  f.Recalculate(13);
  velmorabas::PrintDocument(f.p());
  ASSERT_FALSE(f.fake.warnings.empty());
  EXPECT_EQ(f.fake.warnings.back(),
            std::string("can't print - ") + kNoSizes + " - " + f.p().Shell.DataFolder + "shs.dat");
  // The T-bulb names its own table, in this folder.
  EXPECT_EQ(CauseOf(f, 20), "no T-bulb table in the data folder: it goes in " +
                                f.p().Shell.DataFolder + "tb.dat");
}

// HEA holds 26 sizes in rows 0 to 25 of its 29 and lists rows 0 to 23; a document may name
// any row: a row the table does not hold names the file. The hot formed rectangles hold row
// 158 but do not list it: its file holds it, and it is not in the size table, named with the
// file as every such row is.
TEST(FailureCauses, ARowTheTableDoesNotHold) {
  DatabaseFixture f;
  f.p().Inputs.p15.SizeIndex = 158;
  EXPECT_EQ(CauseOf(f, 15), std::string(kSizeNotInTable) + " - " + kBundledData + "/rhs.dat");
  for (int16_t row : {24, 25, 26, 28, 29, -1}) {
    f.p().Inputs.p01.SizeIndex = row;
    EXPECT_EQ(CauseOf(f, 1), std::string(kSizeNotInTable) + " - " + kBundledData + "/hea.dat") << row;
  }
  f.p().Inputs.p01.SizeIndex = 0;
  f.Recalculate(1);
  EXPECT_FALSE(f.p().Document.RecalcFailed[1]);
  EXPECT_EQ(f.p().Document.RecalcFailure[1], "");
}

// A text table with one damaged item is not read: the type's window and the print refusal
// name the file, the line and why, in the words of every other reader, instead of a table
// that holds no sizes. Mended and read again (the window's next load), the table computes.
TEST(FailureCauses, ADamagedTextTableNamesItsFileLineAndWhy) {
  EmptyDataFolder folder;
  struct Case {
    int code;
    const char* file;
    std::string damaged;
    const char* why;
    std::string sound;
  };
  const Case cases[] = {
      {18, "i.dat", "80,46,3.8,5.2\r\n100,5x5,4.1,5.7\r\n", "line 2: 5x5 is not a number", "80,46,3.8,5.2\r\n"},
      // Six numbers for rows of four: line 2 holds two, and the second row is cut short by the
      // end of the file. (read at start-up only)
      {19, "t.dat", "100,100,10,10\r\n120,120\r\n", "line 2: 2 numbers, not a row of 4", ""},
      {20, "tb.dat", "60,20,5,,2,1\r\n", "line 1: item 4 is empty", ""},
      {24, "rail.dat", "\"S49\",149,125,67,14,63,1819,7.1\r\n\"S54,154,125,67,16,69,2073,7.4\r\n",
       "line 2: no closing quote", "\"S49\",149,125,67,14,63,1819,7.1\r\n"},
      {151, "oval.dat", "100\t50\t3.2\t0\t8\t100\t35\t20\t1\t\t3\t4\t5\t6\t7\r\n", "line 1: field 10 is empty", ""},
  };
  for (const Case& c : cases) {
    std::ofstream(folder.path / c.file, std::ios::binary) << c.damaged;
  }
  DatabaseFixture f(folder.path.string());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    f.Open(c.code);
    const std::string cause = "can't read file - " + f.p().Shell.DataFolder + c.file + " - " + c.why;
    EXPECT_EQ(CauseOf(f, c.code), cause);
    f.fake.warnings.clear();
    velmorabas::PrintDocument(f.p());
    EXPECT_EQ(f.fake.warnings, std::vector<std::string>{"can't print - " + cause});
    if (c.sound.empty()) continue;
    std::ofstream(folder.path / c.file, std::ios::binary | std::ios::trunc) << c.sound;
    f.Open(c.code).Unload();
    f.Open(c.code);  // its next load reads the table again
    EXPECT_FALSE(f.p().Document.RecalcFailed[static_cast<std::size_t>(c.code)])
        << f.p().Document.RecalcFailure[static_cast<std::size_t>(c.code)];
  }
}

}  // namespace
