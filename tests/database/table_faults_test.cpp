// Size-table files that are damaged or no table at all, written by the test into a data folder
// of its own: a ship-angle record that is not finite and positive where a size must be is no
// size (its list leaves it out; a recalculation of it, or of a table with no size left, names
// the file, the record and why), and a file that is no regular file or (a text table) larger
// than 16 MB is refused with its path and the reason, binary and text tables alike. Bytes after
// a binary table's records are never read, so a binary file of any length gives its records.
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "database/p11bas.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"
#include "database_fixture.h"
#include "report/print.h"

namespace table_faults {

namespace fs = std::filesystem;

// A data folder of its own, named by the process, removed at the end.
struct DataFolder {
  DataFolder()
      : path(fs::temp_directory_path() / ("velmora-table-faults-" + std::to_string(::getpid()))) {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~DataFolder() { fs::remove_all(path); }
  fs::path path;
};

// Records of singles as a binary table file holds them (little-endian IEEE 754).
std::string Records(const std::vector<std::vector<float>>& records) {
  std::string bytes;
  for (const auto& r : records)
    for (float v : r) {
      const auto bits = std::bit_cast<uint32_t>(v);
      for (int k = 0; k < 4; ++k) bytes += static_cast<char>((bits >> (8 * k)) & 0xFF);
    }
  return bytes;
}

void Write(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Eleven ship-angle records: the sound ones of a small table, with damaged ones among them.
const std::vector<std::vector<float>> kShipAngles = {
    {200, 90, 9, 14, 0, 0},        // record 1: sound
    {kNaN, 90, 9, 14, 0, 0},       // record 2
    {200, kInf, 9, 14, 0, 0},      // record 3
    {-200, 90, 9, 14, 0, 0},       // record 4
    {250, 90, 0, 15, 0, 0},        // record 5: a web of no thickness
    {250, 90, 12, 16, 0, -1},      // record 6: a negative toe radius
    {300, 90, 11, 16, 8, 4},       // record 7: sound, with roundings
    {300, 90, 13, 17, 0, -kInf},   // record 8
    {350, 100, 12, 17, kNaN, 0},   // record 9
    {400, 100, 13, 18, 0, 0},      // record 10: sound
    {450, 150, 11.5f, 15, 0, 0},   // record 11: sound
};

struct DamagedRecord {
  int row;
  const char* why;
};
const DamagedRecord kDamaged[] = {
    {1, "record 2: h is not a number"}, {2, "record 3: b is infinite"},
    {3, "record 4: h -200 is not above 0"}, {4, "record 5: tw 0 is not above 0"},
    {5, "record 6: r2 -1 is below 0"}, {7, "record 8: r2 is infinite"},
    {8, "record 9: r1 is not a number"},
};

std::string CauseOf(DatabaseFixture& f, int code) {
  f.Recalculate(code);
  EXPECT_TRUE(f.p().Document.RecalcFailed[static_cast<std::size_t>(code)]) << code;
  return f.p().Document.RecalcFailure[static_cast<std::size_t>(code)];
}

int16_t& SizeIndexOf(shell::Program& p, int code) {
  return code == 11 ? p.Inputs.p11.SizeIndex : p.Inputs.p52.SizeIndex;
}

TEST(ShipAngleRecord, FiniteSizesAboveZeroAndRadiiOfZeroOrMore) {
  struct Case {
    std::vector<float> values;
    const char* why;
  };
  const Case cases[] = {
      {{200, 90, 9, 14, 0, 0}, ""},  // square corners
      {{200, 90, 9, 14, 10, 5}, ""},
      {{kNaN, 90, 9, 14, 0, 0}, "h is not a number"},
      {{200, 90, 9, -kInf, 0, 0}, "tf is infinite"},
      {{200, 0, 9, 14, 0, 0}, "b 0 is not above 0"},
      {{200, 90, 9, 14, -0.5f, 0}, "r1 -0.5 is below 0"},
      {{200, 90, 9, 14, 0, kNaN}, "r2 is not a number"},
      // The first fault of the record is named.
      {{-1, kNaN, 9, 14, 0, 0}, "h -1 is not above 0"},
  };
  for (const Case& c : cases) EXPECT_EQ(sizetable::RecordFault(tablelayouts::kL3.values, c.values), c.why);
}

// The good records list and compute, the damaged ones neither, in the ship angle's window and
// in the plate with an angle (its own copy read at its window's load), whose load names the
// records it leaves out. A stored index of a
// damaged record (from a document) names the file, the record and why.
TEST(DamagedShipAngles, TheListLeavesThemOutAndTheirCauseNamesFileRecordAndWhy) {
  DataFolder folder;
  Write(folder.path / "l3.dat", Records(kShipAngles));
  DatabaseFixture f(folder.path.string());
  const std::string path = f.p().Shell.DataFolder + "l3.dat";
  const std::vector<std::string> listed = {"L 200x90x9x14", "L 300x90x11x16", "L 400x100x13x18",
                                           "L 450x150x11.5x15"};
  const std::vector<int> rows = {0, 6, 9, 10};
  for (int code : {11, 52}) {
    SCOPED_TRACE(code);
    f.fake.warnings.clear();
    platform::Form& w = f.Open(code);
    EXPECT_EQ(w["cbo"].items(), listed);
    // The window's load says that its list leaves records out, and which and why.
    std::string said = "size table read with damaged records - " + path;
    for (const DamagedRecord& d : kDamaged) said += std::string(d.row == 1 ? " - " : "; ") + d.why;
    EXPECT_EQ(f.fake.warnings, std::vector<std::string>{said});
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(sizetable::RowAt(w["cbo"], static_cast<int>(i)), rows[i]);
    for (const DamagedRecord& d : kDamaged) {
      SizeIndexOf(f.p(), code) = static_cast<int16_t>(d.row);
      EXPECT_EQ(CauseOf(f, code), "can't read file - " + path + " - " + d.why) << d.row;
    }
    // A print of a damaged record is refused with the same cause.
    f.fake.warnings.clear();
    velmorabas::PrintDocument(f.p());
    EXPECT_EQ(f.fake.warnings,
              std::vector<std::string>{"can't print - can't read file - " + path + " - record 9: r1 is not a number"});
    // A row the file does not hold is still not in the table.
    SizeIndexOf(f.p(), code) = 11;
    EXPECT_EQ(CauseOf(f, code), velmorabas::kSizeNotInTable);
    // The first sound record: 90 x 14 + 9 x 186 = 2934 mm2, Ay = b tf, Az = (h - tf) tw.
    SizeIndexOf(f.p(), code) = 0;
    f.Recalculate(code);
    ASSERT_FALSE(f.p().Document.RecalcFailed[static_cast<std::size_t>(code)])
        << f.p().Document.RecalcFailure[static_cast<std::size_t>(code)];
    if (code == 11) {
      EXPECT_DOUBLE_EQ(f.p().Results.Ax, 2934);
      EXPECT_DOUBLE_EQ(f.p().Results.Ay, 1260);
      EXPECT_DOUBLE_EQ(f.p().Results.Az, 1674);
    }
  }
}

// Every record of an all-0xFF file is a NaN: nothing lists, and the cause names the first
// damaged record and how many more there are.
TEST(DamagedShipAngles, AnAllOnesFileListsNothingAndSaysSo) {
  DataFolder folder;
  Write(folder.path / "l3.dat", std::string(264, '\xFF'));
  DatabaseFixture f(folder.path.string());
  const std::string cause = "can't read file - " + f.p().Shell.DataFolder +
                            "l3.dat - record 1: h is not a number, and 10 more damaged records";
  for (int code : {11, 52}) {
    SCOPED_TRACE(code);
    EXPECT_TRUE(f.Open(code)["cbo"].items().empty());
    for (int16_t row : {0, 5, 10}) {
      SizeIndexOf(f.p(), code) = row;
      // Where the file holds no size at all, the cause names its first damaged record and how
      // many more there are, whichever record is chosen.
      EXPECT_EQ(CauseOf(f, code), cause) << row;
    }
  }
}

// A record cut short by the end of the file is damaged too; the records before it list.
TEST(DamagedShipAngles, ARecordCutShortIsDamaged) {
  DataFolder folder;
  std::string bytes = Records({kShipAngles[0], kShipAngles[6]});
  bytes += Records({{250, 90, 12}});  // half a record
  Write(folder.path / "l3.dat", bytes);
  DatabaseFixture f(folder.path.string());
  EXPECT_EQ(f.Open(11)["cbo"].items(), (std::vector<std::string>{"L 200x90x9x14", "L 300x90x11x16"}));
  f.p().Inputs.p11.SizeIndex = 2;
  EXPECT_EQ(CauseOf(f, 11), "can't read file - " + f.p().Shell.DataFolder +
                                "l3.dat - record 3: cut short by the end of the file");
  // The rows the file does not reach are no records of it.
  f.p().Inputs.p11.SizeIndex = 3;
  EXPECT_EQ(CauseOf(f, 11), velmorabas::kSizeNotInTable);
}

// A folder in place of a table, binary or text, and a text table over 16 MB are refused with
// the file's path and the reason; nothing lists.
TEST(RefusedTableFiles, AFolderOrAnOversizeTextTableNamesItsFileAndWhy) {
  DataFolder folder;
  struct Case {
    int code;
    const char* file;
    bool folderInPlace;  // else a sparse file one byte over 16 MB
    const char* why;
  };
  const Case cases[] = {
      {11, "l3.dat", true, "not a regular file"},
      {52, "l3.dat", true, "not a regular file"},
      {1, "hea.dat", true, "not a regular file"},
      {18, "i.dat", true, "not a regular file"},
      {19, "t.dat", true, "not a regular file"},
      {24, "rail.dat", true, "not a regular file"},
      {151, "oval.dat", true, "not a regular file"},
      {18, "i.dat", false, "larger than 16 MB"},
      {56, "t.dat", false, "larger than 16 MB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " in type " + std::to_string(c.code));
    const fs::path file = folder.path / c.file;
    fs::remove_all(file);
    if (c.folderInPlace) {
      fs::create_directory(file);
    } else {
      std::ofstream(file, std::ios::binary) << "80,46,3.8,5.2\r\n";
      fs::resize_file(file, 16u * 1024u * 1024u + 1u);  // a hole: nothing written past the row
    }
    DatabaseFixture f(folder.path.string());
    EXPECT_TRUE(f.Open(c.code)["cbo"].items().empty());
    const std::string cause = "can't read file - " + f.p().Shell.DataFolder + c.file + " - " + c.why;
    EXPECT_EQ(CauseOf(f, c.code), cause);
    f.fake.warnings.clear();
    velmorabas::PrintDocument(f.p());
    EXPECT_EQ(f.fake.warnings, std::vector<std::string>{"can't print - " + cause});
    fs::remove_all(file);
  }
}

// A binary table reads its records, never the bytes after them: a ship-angle file of 17 MB
// whose first 264 bytes are its records lists them all.
TEST(RefusedTableFiles, ABinaryTableOfAnyLengthGivesItsRecords) {
  DataFolder folder;
  const fs::path file = folder.path / "l3.dat";
  std::vector<std::vector<float>> sound(11, {200, 90, 9, 14, 0, 0});
  Write(file, Records(sound));
  fs::resize_file(file, 17u * 1024u * 1024u);
  DatabaseFixture f(folder.path.string());
  EXPECT_EQ(f.Open(11)["cbo"].items().size(), 11u);
  f.Recalculate(11);
  EXPECT_FALSE(f.p().Document.RecalcFailed[11]) << f.p().Document.RecalcFailure[11];
  EXPECT_DOUBLE_EQ(f.p().Results.Ax, 2934);
}

// Mended, the file is read again at the plate window's next load and its fault is forgotten.
TEST(RefusedTableFiles, AMendedFileIsReadAtTheNextLoad) {
  DataFolder folder;
  const fs::path file = folder.path / "l3.dat";
  fs::create_directory(file);
  DatabaseFixture f(folder.path.string());
  f.Open(52);
  EXPECT_EQ(CauseOf(f, 52), "can't read file - " + f.p().Shell.DataFolder + "l3.dat - not a regular file");
  fs::remove(file);
  Write(file, Records(kShipAngles));
  f.Open(52).Unload();
  EXPECT_EQ(f.Open(52)["cbo"].items().size(), 4u);
  EXPECT_FALSE(f.p().Document.RecalcFailed[52]) << f.p().Document.RecalcFailure[52];
  fs::remove(file);
  f.Open(52).Unload();
  f.Open(52);  // a missing file is no fault: the table keeps what it held, nothing is noted
  EXPECT_EQ(f.Open(52)["cbo"].items().size(), 4u);
  EXPECT_TRUE(f.p().Tables.PlateL3.file.damaged.empty());
}

}  // namespace table_faults
