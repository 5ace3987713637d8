// A table read again replaces what it held, and a record that is read and never listed is no
// size of its table: what a stored size gives after a window's load is what the same files give
// at the next start, and every such cause names the table's file.
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "database_fixture.h"
#include "table_files.h"

namespace table_reread {

using namespace tablefiles;

std::string CauseOf(DatabaseFixture& f, int code) {
  f.Recalculate(code);
  EXPECT_TRUE(f.p().Document.RecalcFailed[static_cast<std::size_t>(code)]) << code;
  return f.p().Document.RecalcFailure[static_cast<std::size_t>(code)];
}

// The size list of a type's window (the reinforced I's lives in its base frame, by the same
// name).
const platform::Control& List(platform::Form& w) { return w["cbo"]; }

// A window whose table is read again at each load, with a size chosen that the file holds; the
// file then cut to its first records (or, a text table, lines); the window loaded again lists
// what the cut file gives, and the stored size gives the cause the same files give at the next
// start: past the end of a binary file, not in a text table. The rows judged sound are
// forgotten with the rows.
// - the IPE window, IPE450 (row 14 of 18) with ipe.dat cut to 10 records of 40 bytes;
// - the reinforced I's IPE list, IPE450 the same;
// - the plate with a bulb flat (its own copy of hp.dat), row 20 of 47 with hp.dat cut to 10
//   records of 20 bytes;
// - the I from the text table, row 10 of 23 with i.dat cut to its first 5 lines.
TEST(RereadTables, AShorterFileReadAgainLeavesNoRowOfTheLongerOne) {
  struct Case {
    int code;
    int series;  // -1: the type reads one table
    const char* file;
    std::size_t kept;  // bytes of a binary file, lines of a text one
    int16_t row;
    std::size_t listedBefore, listedAfter;
    std::string cause;  // with PATH for the file's path
  };
  const std::string past = "can't read file - PATH - ";
  const Case cases[] = {
      {4, -1, "ipe.dat", 10 * 40, 14, 18, 10, past + "record 15: past the end of the file"},
      {91, 2, "ipe.dat", 10 * 40, 14, 18, 10, past + "record 15: past the end of the file"},
      {54, -1, "hp.dat", 10 * 20, 20, 47, 10, past + "record 21: past the end of the file"},
      {18, -1, "i.dat", 5, 10, 23, 5, std::string(velmorabas::kSizeNotInTable) + " - PATH"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " in type " + std::to_string(c.code));
    DataFolder folder;
    CopyBundled(folder.path);
    std::string cause;
    {
      DatabaseFixture f(folder.path.string());
      const std::string path = f.p().Shell.DataFolder + c.file;
      cause = c.cause;
      cause.replace(cause.find("PATH"), 4, path);
      SetSeries(f.p().Inputs, c.code, c.series);
      StoredIndex(f.p().Inputs, c.code, c.series) = c.row;
      platform::Form& w = f.Open(c.code);
      EXPECT_EQ(List(w).items().size(), c.listedBefore);
      f.Recalculate(c.code);
      ASSERT_FALSE(f.p().Document.RecalcFailed[static_cast<std::size_t>(c.code)])
          << f.p().Document.RecalcFailure[static_cast<std::size_t>(c.code)];
      const shell::TableFile& file = c.code == 54   ? f.p().Tables.PlateHP.file
                                     : c.code == 18 ? f.p().Tables.I.file
                                                    : f.p().Tables.IPE.file;
      if (c.code == 4) EXPECT_EQ(file.judged.sound.count(c.row), 1u);
      const std::string bytes = ReadAll(folder.path / c.file);
      std::size_t end = c.kept;
      if (c.code == 18)
        for (std::size_t k = 0, at = 0; k < c.kept; ++k) end = at = bytes.find('\n', at) + 1;
      Write(folder.path / c.file, bytes.substr(0, end));
      w.Unload();
      platform::Form& again = f.Open(c.code);
      EXPECT_EQ(List(again).items().size(), c.listedAfter);
      EXPECT_EQ(CauseOf(f, c.code), cause) << "after the window's load";
      EXPECT_EQ(again["fr3"].text(), "Output: no values - " + cause);
      EXPECT_EQ(file.judged.sound.count(c.row), 0u) << "a row judged of the longer file";
    }
    DatabaseFixture next(folder.path.string());
    SetSeries(next.p().Inputs, c.code, c.series);
    StoredIndex(next.p().Inputs, c.code, c.series) = c.row;
    EXPECT_EQ(List(next.Open(c.code)).items().size(), c.listedAfter);
    EXPECT_EQ(CauseOf(next, c.code), cause) << "at the next start";
  }
}

// A record that the file gives after the rows a list offers is read and never listed: a stored
// size of it is not in the size table, named with its file, whatever it holds: the bundled
// 159th record of rhs.dat (500x300x17.5), the same with its area x 1.25 (which its walls do not
// give), and HEA's record 25 and UBP's record 18 (empty places of the bundled files) holding a
// copy of the listed record before them.
TEST(RereadTables, ARecordReadAndNeverListedIsNotInTheSizeTableNamedWithItsFile) {
  struct Case {
    const char* what;
    int code;
    int series;
    const char* file;
    std::size_t values;  // per record
    int16_t row;         // the record read and never listed
    int copied;          // the record copied into it (-1: it keeps its own values)
    std::size_t scaled;  // the value (0 is value 1) multiplied by 1.25, or none
  };
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  const Case cases[] = {
      {"rhs.dat record 159", 15, -1, "rhs.dat", 9, 158, -1, kNone},
      {"rhs.dat record 159, A x 1.25", 15, -1, "rhs.dat", 9, 158, -1, 3},
      {"hea.dat record 25", 1, -1, "hea.dat", 11, 24, 23, kNone},
      {"ubp.dat record 18", 101, 3, "ubp.dat", 19, 17, 16, kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataFolder folder;
    CopyBundled(folder.path);
    std::string bytes = ReadAll(folder.path / c.file);
    const std::size_t record = c.values * 4;
    if (c.copied >= 0)
      bytes.replace(static_cast<std::size_t>(c.row) * record, record,
                    bytes.substr(static_cast<std::size_t>(c.copied) * record, record));
    if (c.scaled != kNone) {
      const std::size_t at = static_cast<std::size_t>(c.row) * record + c.scaled * 4;
      float v = 0;  // the file's little-endian single, as this machine holds it
      std::memcpy(&v, bytes.data() + at, 4);
      bytes.replace(at, 4, Records({{v * 1.25f}}));
    }
    Write(folder.path / c.file, bytes);
    DatabaseFixture f(folder.path.string());
    SetSeries(f.p().Inputs, c.code, c.series);
    StoredIndex(f.p().Inputs, c.code, c.series) = c.row;
    platform::Form& w = f.Open(c.code);
    const std::string cause =
        std::string(velmorabas::kSizeNotInTable) + " - " + f.p().Shell.DataFolder + c.file;
    EXPECT_EQ(CauseOf(f, c.code), cause);
    EXPECT_EQ(w["fr3"].text(), "Output: no values - " + cause);
    EXPECT_TRUE(f.fake.warnings.empty()) << f.fake.warnings.front();
  }
}

}  // namespace table_reread
