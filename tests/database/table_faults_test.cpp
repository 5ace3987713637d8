// Size-table files that are damaged or no table at all, written by the test into a data folder
// of its own: a ship-angle record that is not finite and positive where a size must be is no
// size (its list leaves it out; a recalculation of it, or of a table with no size left, names
// the file, the record and why), and a file that is no regular file or (a text table) larger
// than 16 MB is refused with its path and the reason, binary and text tables alike. Bytes after
// a binary table's records are never read, so a binary file of any length gives its records.
#include <unistd.h>

#include <bit>
#include <cstdio>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "database/p11bas.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"
#include "database_fixture.h"
#include "table_files.h"
#include "report/print.h"
#include "shell/document.h"
#include "shell/matbas.h"

namespace table_faults {

using namespace tablefiles;

// The texts of the window's output values ("ost..." labels).
std::vector<std::string> Values(platform::Form& f) {
  std::vector<std::string> texts;
  for (const auto& c : f.controls())
    if (c->kind() == platform::ControlKind::Label && c->name().starts_with("ost")) texts.push_back(c->text());
  return texts;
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

// The one checker by the rules of a layout's values. A length is a size from 0.00005 mm, the
// least that shows as more than 0.0000 mm (the finest dimension shown), whatever unit its file
// holds it in; a second moment from (0.00005 mm)^4 = 6.25E-18 mm4 (6.25E-22 cm4); a number
// without a length from the least normal single; a radius may be 0, a signed value anything
// finite, a value no operation reads anything at all.
TEST(RecordRules, EachValueByItsRuleAndTheLeastSizeShown) {
  using sizetable::Column;
  using sizetable::Rule;
  struct Case {
    Column column;
    float value;
    const char* why;
  };
  const Case cases[] = {
      {{"h", Rule::Size, 1, 1}, 0.0001f, ""},
      {{"h", Rule::Size, 1, 1}, 0.00004f, "h 4E-05 is too small to be a size"},
      {{"h", Rule::Size, 1, 10}, 0.00001f, ""},  // cm: 0.0001 mm
      {{"h", Rule::Size, 1, 10}, 0.000004f, "h 4E-06 is too small to be a size"},
      {{"Iy", Rule::Size, 4, 1e4}, 1e-21f, ""},
      {{"Iy", Rule::Size, 4, 1e4}, 1e-22f, "Iy 1E-22 is too small to be a size"},
      {{"mass", Rule::Size, 0, 1}, std::numeric_limits<float>::min(), ""},
      {{"mass", Rule::Size, 0, 1}, 1e-39f, "mass 1E-39 is too small to be a size"},
      {{"mass", Rule::Size, 0, 1}, -0.0f, "mass 0 is not above 0"},
      {{"r", Rule::ZeroOrSize, 1, 1}, 0, ""},
      {{"r", Rule::ZeroOrSize, 1, 1}, -0.5f, "r -0.5 is below 0"},
      // The subnormal single nearest 1E-40 (9.99994610E-41) is named as the shortest decimal that
      // reads back to it; the single next above 0.1 (0.10000000894) needs eight digits, where
      // seven, 0.1000000, read back as 0.1 (0.10000000149).
      {{"r", Rule::ZeroOrSize, 1, 1}, 1e-40f, "r 1E-40 is too small to be a size"},
      {{"h", Rule::Size, 1, 1}, -0.10000001f, "h -0.10000001 is not above 0"},
      {{"r", Rule::ZeroOrSize, 1, 1}, -kInf, "r is infinite"},
      {{"es", Rule::Signed, 1, 1}, -5, ""},
      {{"es", Rule::Signed, 1, 1}, 0, ""},
      {{"es", Rule::Signed, 1, 1}, kNaN, "es is not a number"},
      {{"value 6", Rule::Unread, 0, 1}, kNaN, ""},
  };
  for (const Case& c : cases) {
    const float values[] = {c.value};
    EXPECT_EQ(sizetable::RecordFault(std::span<const Column>(&c.column, 1), values), c.why)
        << c.column.name << " " << c.value;
  }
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
    // The window's load says that its list leaves records out: the first three, which and why,
    // and how many more.
    EXPECT_EQ(f.fake.warnings,
              std::vector<std::string>{"size table read with damaged records - " + path +
                                       " - record 2: h is not a number; record 3: b is infinite; "
                                       "record 4: h -200 is not above 0; and 4 more damaged records"});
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
    EXPECT_EQ(CauseOf(f, code), std::string(velmorabas::kSizeNotInTable) + " - " + path);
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
// three damaged records and how many more there are.
TEST(DamagedShipAngles, AnAllOnesFileListsNothingAndSaysSo) {
  DataFolder folder;
  Write(folder.path / "l3.dat", std::string(264, '\xFF'));
  DatabaseFixture f(folder.path.string());
  const std::string cause = "can't read file - " + f.p().Shell.DataFolder +
                            "l3.dat - record 1: h is not a number; record 2: h is not a number; "
                            "record 3: h is not a number; and 8 more damaged records";
  for (int code : {11, 52}) {
    SCOPED_TRACE(code);
    EXPECT_TRUE(f.Open(code)["cbo"].items().empty());
    for (int16_t row : {0, 5, 10}) {
      SizeIndexOf(f.p(), code) = row;
      // Where the file holds no size at all, the cause names its first damaged records and how
      // many more there are, whichever record is chosen.
      EXPECT_EQ(CauseOf(f, code), cause) << row;
    }
  }
}

// A record cut short by the end of the file is damaged too; the records before it list, and a
// record past the end of the file names it.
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
  // The rows the file does not reach are past its end.
  f.p().Inputs.p11.SizeIndex = 3;
  EXPECT_EQ(CauseOf(f, 11), "can't read file - " + f.p().Shell.DataFolder +
                                "l3.dat - record 4: past the end of the file");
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

namespace table_faults {

// ---- Each table judges its file by the rows it takes -----------------------------------------

// The bundled "t.dat" (27 rows of four numbers a line), read by the T sections (which take up
// to 41 rows) and by the plate with a T stiffener (up to 21):
// - with a number missing from line 17 or one added to line 5, every row after it would take
//   numbers of the next line and the file would end with a row cut short on line 28: both
//   refuse the file naming the line whose count is not a row's;
// - with line 23 reading "x,100,5,8", the T sections, which take it, refuse the file; the
//   plate, whose 21 rows stand one a line before it, lists its 21 and warns that the damaged
//   line past them is not read.
TEST(TextTableVerdict, EachTableJudgesTheFileByTheRowsItTakes) {
  const std::string bundled = ReadAll(fs::path(kBundledData) / "t.dat");
  auto replaced = [&](const std::string& row, const std::string& with) {
    std::string text = bundled;
    const std::size_t at = text.find(row);
    EXPECT_NE(at, std::string::npos) << row;
    return text.replace(at, row.size(), with);
  };
  const std::string missing = replaced("\n180,180,18,18\n", "\n180,180,18\n");
  const std::string added = replaced("\n35,35,4.5,4.5\n", "\n35,35,4.5,4.5,35\n");
  const std::string line23 = replaced("\n60,120,10,10\n", "\nx,100,5,8\n");
  struct Case {
    const char* what;
    std::string text;
    int code;
    std::size_t entries;
    std::string warning;  // after the path; empty: none
    std::string refusal;  // after the path; empty: none
  };
  const Case cases[] = {
      {"a number missing", missing, 19, 0, "", "line 17: 3 numbers, not a row of 4"},
      {"a number missing", missing, 56, 0, "", "line 17: 3 numbers, not a row of 4"},
      {"a number added", added, 19, 0, "", "line 5: 5 numbers, not a row of 4"},
      {"a number added", added, 56, 0, "", "line 5: 5 numbers, not a row of 4"},
      {"line 23 damaged", line23, 19, 0, "", "line 23: x is not a number"},
      {"line 23 damaged", line23, 56, 21, "line 23: x is not a number", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " in type " + std::to_string(c.code));
    DataFolder folder;
    Write(folder.path / "t.dat", c.text);
    DatabaseFixture f(folder.path.string());
    const std::string path = f.p().Shell.DataFolder + "t.dat";
    f.fake.warnings.clear();
    platform::Form& w = f.Open(c.code);
    EXPECT_EQ(w["cbo"].items().size(), c.entries);
    EXPECT_EQ(f.fake.warnings,
              c.warning.empty() ? std::vector<std::string>{}
                                : std::vector<std::string>{"size table read with a damaged line past its rows - " +
                                                           path + " - " + c.warning});
    if (c.refusal.empty()) {
      // The last row taken is the bundled line 21, T 45x90x8x8.
      EXPECT_EQ(w["cbo"].items().back(), "T 45x90x8x8");
      EXPECT_FALSE(f.p().Document.RecalcFailed[static_cast<std::size_t>(c.code)])
          << f.p().Document.RecalcFailure[static_cast<std::size_t>(c.code)];
      continue;
    }
    const std::string cause = "can't read file - " + path + " - " + c.refusal;
    EXPECT_EQ(CauseOf(f, c.code), cause);
    EXPECT_EQ(w["fr3"].text(), "Output: no values - " + cause);
  }
}

// The bundled "oval.dat" with a field inserted in the line of Oval 500x250x16 (line 11): read
// one column on, its row would show S = 2846.434 m2/m for the published 1.21. The line is a
// damaged record named with its record, its line and its field count: the list leaves it out, the
// window's load says so, and a document naming it shows no values and that cause; the line
// before it keeps its row and its published S.
TEST(TextTableVerdict, AnOvalLineOfSixteenFieldsIsADamagedRecord) {
  std::string text = ReadAll(fs::path(kBundledData) / "oval.dat");
  const std::string line = "500\t250\t16\t142\t";
  const std::size_t at = text.find(line);
  ASSERT_NE(at, std::string::npos);
  text.insert(at + line.size(), "142\t");
  DataFolder folder;
  Write(folder.path / "oval.dat", text);
  DatabaseFixture f(folder.path.string());
  const std::string why = f.p().Shell.DataFolder + "oval.dat - record 11, line 11: 16 fields, not a row of 15";
  platform::Form& w = f.Open(151);
  EXPECT_EQ(f.fake.warnings, std::vector<std::string>{"size table read with a damaged record - " + why});
  ASSERT_EQ(w["cbo"].items().size(), 10u);
  EXPECT_EQ(w["cbo"].items().back(), "Oval 500x250x12.5");
  f.p().Inputs.p151.SizeIndex = 9;
  f.Recalculate(151);
  EXPECT_EQ(w["ostf"].text(), "1.210 m2/m (Perimeter area)");
  f.p().Inputs.p151.SizeIndex = 10;
  EXPECT_EQ(CauseOf(f, 151), "can't read file - " + why);
  EXPECT_EQ(w["fr3"].text(), "Output: no values - can't read file - " + why);
  for (const std::string& value : Values(w)) EXPECT_EQ(value, "");
}

// ---- Text tables as their layouts read them ------------------------------------------------

// Rows that the oval's layout reads whole: every line ending in a TAB (the empty field after
// the fifteenth is nothing), a blank line between two rows (an empty row of its own, so that
// record N stays line N) and LF CR line ends (one line end). Each lists the 11 bundled ovals with no warning, and the
// row chosen computes its published area (data/sources/oval.csv: EHS 300x150x8 54.5 cm2, EHS
// 300x150x10 67.5 cm2).
TEST(TextTableRows, OvalLinesAsTheLayoutReadsThem) {
  const std::string bundled = ReadAll(fs::path(kBundledData) / "oval.dat");
  auto replacedAll = [&](const std::string& what, const std::string& with) {
    std::string text;
    for (char ch : bundled) text += ch == what[0] ? with : std::string(1, ch);
    return text;
  };
  std::string blank = bundled;
  blank.insert(blank.find('\n') + 1, "\n");
  // A spreadsheet's empty row: its fields empty, the TABs between them (and blanks) kept.
  std::string emptyFields = bundled;
  emptyFields.insert(emptyFields.find('\n') + 1, std::string(14, '\t') + "\n");
  std::string blanksAndTabs = bundled;
  blanksAndTabs.insert(blanksAndTabs.find('\n') + 1, " \t \t\n");
  struct Case {
    const char* what;
    std::string text;
    int16_t row;
    double A;  // mm2
  };
  const Case cases[] = {
      {"every line ending in a TAB", replacedAll("\n", "\t\n"), 0, 5450},
      // A blank line is an empty row of its own: the second oval is row 2, listed second.
      {"a blank line before the second", blank, 2, 6750},
      {"a line of empty fields before the second", emptyFields, 2, 6750},
      {"a line of blanks and TABs before the second", blanksAndTabs, 2, 6750},
      {"LF CR line ends", replacedAll("\n", "\n\r"), 1, 6750},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataFolder folder;
    Write(folder.path / "oval.dat", c.text);
    DatabaseFixture f(folder.path.string());
    platform::Form& w = f.Open(151);
    EXPECT_EQ(f.fake.warnings, std::vector<std::string>{});
    EXPECT_EQ(w["cbo"].items().size(), 11u);
    f.p().Inputs.p151.SizeIndex = c.row;
    f.Recalculate(151);
    ASSERT_FALSE(f.p().Document.RecalcFailed[151]) << f.p().Document.RecalcFailure[151];
    EXPECT_NEAR(f.p().Results.Ax, c.A, c.A * 1e-6);
  }
  // A field inserted, even at the end of the line, is still a damaged record.
  std::string inserted = bundled;
  inserted.insert(inserted.find('\n'), "\t1");
  const sizetable::FileRecords read = sizetable::ParseRecords(DatabaseFixture().p(), inserted, tablelayouts::kOval);
  EXPECT_EQ(read.file.damaged, (std::map<int, std::string>{{0, "16 fields, not a row of 15"}}));
  EXPECT_EQ(read.lines.front(), 1);
}

// 45 I rows, of which the table takes 41 (i.dat), and 33 oval lines, of which it takes 31.
// Where every row up to the limit stands on a line of its own, a damaged line past it is not
// read: the list offers the rows taken, and the window's load warns naming the line. Where the
// rows run across lines (two I rows a line), a number lost anywhere would shift every row after
// it: the whole file is judged, and a damaged item or a count short at the end refuses it.
TEST(TextTableRows, ADamagedLinePastTheRowsTakenIsNotReadWhereRowsStandOneALine) {
  std::vector<std::string> rows;
  for (int i = 0; i < 45; ++i) rows.push_back(std::to_string(100 + 10 * i) + ",100,5.6,8.5");
  auto joined = [&](int perLine) {
    std::string text;
    for (std::size_t i = 0; i < rows.size(); ++i)
      text += rows[i] + ((i + 1) % static_cast<std::size_t>(perLine) == 0 ? "\n" : ",");
    return text;
  };
  const std::vector<std::string> sound = rows;
  rows[42] = "x,100,5,8";
  const std::string oneALine = joined(1), twoALine = joined(2);
  rows = sound;
  rows[44] = "540,100,5.6";
  const std::string cutOneALine = joined(1), cutTwoALine = joined(2);
  std::string oval = ReadAll(fs::path(kBundledData) / "oval.dat");
  oval = oval + oval + oval;  // 33 lines
  oval.replace(oval.rfind('\n', oval.size() - 2) + 1, 3, "x00");
  struct Case {
    const char* what;
    int code;
    const char* file;
    std::string text;
    std::size_t entries;
    std::string warning;  // after the path; empty: none
    std::string refusal;  // after the path; empty: none
  };
  const Case cases[] = {
      {"I rows one a line, line 43 damaged", 18, "i.dat", oneALine, 41, "line 43: x is not a number", ""},
      {"I rows one a line, the last cut short", 18, "i.dat", cutOneALine, 41,
       "line 45: 3 numbers, not a row of 4", ""},
      {"oval lines, line 33 damaged", 151, "oval.dat", oval, 31, "line 33: field 1: x00 is not a number", ""},
      {"I rows two a line, line 22 damaged", 18, "i.dat", twoALine, 0, "", "line 22: x is not a number"},
      // The last row stands alone on line 23, three numbers short of a row.
      {"I rows two a line, the last cut short", 18, "i.dat", cutTwoALine, 0, "",
       "line 23: 3 numbers, not a row of 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataFolder folder;
    Write(folder.path / c.file, c.text);
    DatabaseFixture f(folder.path.string());
    const std::string path = f.p().Shell.DataFolder + c.file;
    f.fake.warnings.clear();
    platform::Form& w = f.Open(c.code);
    EXPECT_EQ(w["cbo"].items().size(), c.entries);
    EXPECT_EQ(f.fake.warnings,
              c.warning.empty() ? std::vector<std::string>{}
                                : std::vector<std::string>{"size table read with a damaged line past its rows - " +
                                                           path + " - " + c.warning});
    if (!c.refusal.empty()) {
      EXPECT_EQ(CauseOf(f, c.code), "can't read file - " + path + " - " + c.refusal);
    }
  }
}

// Text tables whose rows stand one a line, each with one line that holds other than a row:
// the fault is named by that line and its count, not by the line where the rows read shifted
// after it run out or meet a name. The bundled "i.dat" (23 rows, line 1 80,46,3.8,5.2) with
// line 1 cut to 80,46,3.8 would read 22 rows shifted and a 23rd cut short on line 24; the
// bundled "rail.dat" (6 rails) with line 1's last number lost would read "60E1", the next
// rail's name, as that number (600) and stop at "UIC54" on line 4. A line holding one row
// and more, or a single number, is named alike. Past the rows a table takes (15 rails of a
// 19-rail file), the short line is named, not the next one whose name the row would take;
// the rows taken are listed and the window's load warns. In an oval line of one field the
// field count is singular.
TEST(TextTableRows, ALineOfOtherThanOneRowIsNamed) {
  const std::string i = ReadAll(fs::path(kBundledData) / "i.dat");
  const std::string rail = ReadAll(fs::path(kBundledData) / "rail.dat");
  auto replaced = [](std::string text, const std::string& what, const std::string& with) {
    const std::size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    return text.replace(at, what.size(), with);
  };
  // 19 rails of the bundled first rail's numbers, one a line, line 16 without its last number.
  std::string rails;
  for (int k = 1; k <= 19; ++k)
    rails += "\"R" + std::to_string(k) + "\",159,140,70,16,69.77,2338" + (k == 16 ? "" : ",7.51") + "\n";
  std::string ovalOneField = ReadAll(fs::path(kBundledData) / "oval.dat");
  ovalOneField.insert(0, "300\n");
  struct Case {
    const char* what;
    int code;
    const char* file;
    std::string text;
    std::size_t entries;
    std::string warning;  // after the path; empty: none
    std::string cause;    // after "can't read file - PATH - "; empty: none
  };
  const Case cases[] = {
      {"i.dat, line 1 short", 18, "i.dat", replaced(i, "80,46,3.8,5.2", "80,46,3.8"), 0, "",
       "line 1: 3 numbers, not a row of 4"},
      {"i.dat, line 1 long", 18, "i.dat", replaced(i, "80,46,3.8,5.2", "80,46,3.8,5.2,7"), 0, "",
       "line 1: 5 numbers, not a row of 4"},
      {"i.dat, line 1 one number", 18, "i.dat", replaced(i, "80,46,3.8,5.2", "80"), 0, "",
       "line 1: 1 number, not a row of 4"},
      {"rail.dat, line 1 short", 24, "rail.dat", replaced(rail, ",2338,7.51", ",2338"), 0, "",
       "line 1: 6 numbers, not a row of 7"},
      {"rail.dat of 19, line 16 short", 24, "rail.dat", rails, 15,
       "line 16: 6 numbers, not a row of 7", ""},
      // Damaged records (the oval's rows are its lines): the list keeps the 11 bundled ovals.
      {"oval.dat, a line of one field", 151, "oval.dat", ovalOneField, 11, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataFolder folder;
    Write(folder.path / c.file, c.text);
    DatabaseFixture f(folder.path.string());
    const std::string path = f.p().Shell.DataFolder + c.file;
    f.fake.warnings.clear();
    platform::Form& w = f.Open(c.code);
    EXPECT_EQ(w["cbo"].items().size(), c.entries);
    if (c.code == 151) {
      EXPECT_EQ(f.fake.warnings, std::vector<std::string>{"size table read with a damaged record - " + path +
                                                          " - record 1, line 1: 1 field, not a row of 15"});
      continue;
    }
    EXPECT_EQ(f.fake.warnings,
              c.warning.empty() ? std::vector<std::string>{}
                                : std::vector<std::string>{"size table read with a damaged line past its rows - " +
                                                           path + " - " + c.warning});
    if (!c.cause.empty()) {
      EXPECT_EQ(CauseOf(f, c.code), "can't read file - " + path + " - " + c.cause);
    }
  }
}

// An item at fault is named on its own line, where its row began on a line before, and an
// empty item as empty, never counted as a number. Each text is a bundled table or the T-bulb
// fixture (tbulb/tb.dat: lines 1 and 2 a row each, the third row over lines 3 " 80,30," and 4
// "14,21,14,0.25") with one change:
// - a NaN on the second line of a row split over two lines: "line 4: NaN is not a number" for
//   both types that read "tb.dat", not line 3, whose two numbers begin the row; the bundled
//   "i.dat" with its first row "80,46," then "3.8,NaN" likewise names line 2, and a rail split
//   after its name and three numbers names the line of its bad number;
// - a number lost from a row after that split row: the fixture with a line 5 of five numbers
//   and a line 6 of six reads the row of line 5 on into line 6 and runs out at the end. The
//   split rows before kept step with the lines, so line 5 is named, not line 3; a rail short
//   of a number after a split rail likewise names its own line, and a last row split over two
//   lines and cut short is missing on the line where it stops;
// - empty items where a row would begin and up to their line's end are nothing: two trailing
//   commas after a rail's seven numbers (the bundled rows, 6 rails, the first computing its
//   published A 69.77 cm2), a line of commas only between two I rows (the 23 bundled sizes);
// - any other empty item refuses the file, named by its place on its line (a rail's name is
//   item 1): one inside a row, one between two rows of a line, one before a row's first
//   number, one at the end of a line inside a row that runs on, an empty rail name;
// - an item too long to name as written is named by its line alone.
TEST(TextTableRows, AnItemAtFaultIsNamedOnItsOwnLineAndAnEmptyItemAsEmpty) {
  const std::string tb = ReadAll(fs::path(kFixtures) / "tbulb" / "tb.dat");
  const std::string i = ReadAll(fs::path(kBundledData) / "i.dat");
  const std::string rail = ReadAll(fs::path(kBundledData) / "rail.dat");
  auto replaced = [](std::string text, const std::string& what, const std::string& with) {
    const std::size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    return at == std::string::npos ? text : text.replace(at, what.size(), with);
  };
  const std::string firstRail = "\"54E1\",159,140,70,16,69.77,2338,7.51";
  struct Case {
    const char* what;
    int code;
    const char* file;
    std::string text;
    std::size_t entries;
    std::string cause;  // after "can't read file - PATH - "; empty: the file is sound
  };
  const Case cases[] = {
      {"T-bulb, a NaN on the row's second line", 20, "tb.dat",
       replaced(tb, "14,21,14,0.25", "14,NaN,14,0.25"), 0, "line 4: NaN is not a number"},
      {"plate with a T-bulb, a NaN on the row's second line", 57, "tb.dat",
       replaced(tb, "14,21,14,0.25", "14,NaN,14,0.25"), 0, "line 4: NaN is not a number"},
      {"I, the first row over two lines with a NaN", 18, "i.dat",
       replaced(i, "80,46,3.8,5.2", "80,46,\n3.8,NaN"), 0, "line 2: NaN is not a number"},
      {"rail, a row over two lines with a NaN", 24, "rail.dat",
       replaced(rail, firstRail, "\"54E1\",159,140,70,\n16,69.77,NaN,7.51"), 0, "line 2: NaN is not a number"},
      {"T-bulb, a number lost after a split row", 20, "tb.dat", tb + "70,25,12,13,6.2\n90,30,15,20,8,0.3\n", 0,
       "line 5: 5 numbers, not a row of 6"},
      // The first rail split over lines 1 and 2, the third (now line 4) without its last
      // number: it runs on to take "UIC54", the name that begins line 5, a whole rail's line.
      {"rail, a number lost after a split row", 24, "rail.dat",
       replaced(replaced(rail, firstRail, "\"54E1\",159,140,70,\n16,69.77,2338,7.51"), ",3022,8.07", ",3022"), 0,
       "line 4: 6 numbers, not a row of 7"},
      // The last I row split over lines 23 and 24, stopping after 16.5 on line 24.
      {"I, the last row split and cut short", 18, "i.dat", replaced(i, "779,266,16.5,30\n", "779,266,\n16.5\n"), 0,
       "line 24: missing"},
      {"rail, two commas after its numbers", 24, "rail.dat", replaced(rail, firstRail, firstRail + ",,"), 6, ""},
      {"I, a line of commas between two rows", 18, "i.dat",
       replaced(i, "80,46,3.8,5.2\n", "80,46,3.8,5.2\n,,,\n"), 23, ""},
      {"rail, an empty item inside the row", 24, "rail.dat",
       replaced(rail, firstRail, "\"54E1\",159,,140,70,16,69.77,2338,7.51"), 0, "line 1: item 3 is empty"},
      {"I, an empty item between two rows of a line", 18, "i.dat",
       replaced(i, "80,46,3.8,5.2\n100,55,4.1,5.7", "80,46,3.8,5.2,,100,55,4.1,5.7"), 0, "line 1: item 5 is empty"},
      {"I, an empty item before the row", 18, "i.dat", replaced(i, "80,46,3.8,5.2", ",80,46,3.8,5.2"), 0,
       "line 1: item 1 is empty"},
      {"I, an empty item at the end of a line inside the row", 18, "i.dat",
       replaced(i, "80,46,3.8,5.2", "80,46,,\n3.8,5.2"), 0, "line 1: item 3 is empty"},
      {"rail, an empty name", 24, "rail.dat", replaced(rail, "\"54E1\",", ","), 0, "line 1: item 1 is empty"},
      {"I, an item of 40 characters", 18, "i.dat", replaced(i, "80,46,3.8,5.2", std::string(40, 'x') + ",46,3.8,5.2"),
       0, "line 1: not a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " in type " + std::to_string(c.code));
    DataFolder folder;
    CopyBundled(folder.path);
    Write(folder.path / c.file, c.text);
    DatabaseFixture f(folder.path.string());
    f.p().Inputs.p20.h = 200;
    f.p().Inputs.p20.tw = 10;
    f.p().Inputs.p57.StiffenerKind = 1;
    const std::string path = f.p().Shell.DataFolder + c.file;
    f.fake.warnings.clear();
    platform::Form& w = f.Open(c.code);
    EXPECT_EQ(w["cbo"].items().size(), c.entries);
    EXPECT_EQ(f.fake.warnings, std::vector<std::string>{});
    if (c.cause.empty()) {
      StoredIndex(f.p().Inputs, c.code, -1) = 0;
      f.Recalculate(c.code);
      const std::size_t code = static_cast<std::size_t>(c.code);
      ASSERT_FALSE(f.p().Document.RecalcFailed[code]) << f.p().Document.RecalcFailure[code];
      // The rail's A 69.77 cm2; I 80x46x3.8x5.2: 2 x 46 x 5.2 + (80 - 2 x 5.2) x 3.8 = 742.88 mm2.
      EXPECT_NEAR(f.p().Results.Ax, c.code == 24 ? 6977 : 742.88, 0.05);
      continue;
    }
    const std::string cause = "can't read file - " + path + " - " + c.cause;
    EXPECT_EQ(CauseOf(f, c.code), cause);
    EXPECT_EQ(w["fr3"].text(), "Output: no values - " + cause);
  }
}

// A refusal of a text table's row names the line its row begins on beside its record, which
// the user's editor shows, and a value's refusal the line that value stands on; a binary
// table's record has no line (the damaged-record tests).
// The T-bulb fixture with a blank line put at its top: row 2 (60 x 25, e 12, A 13.5 cm2, I 6.2
// cm4) now stands on line 3, and row 3 (80 x 30, A 21 cm2) begins on line 4 and runs on into
// line 5. With each damaged, for the T-bulb (h 200, tw 10) and the plate with a T-bulb alike:
// - an area more than its bulb's box holds (60 x 25 = 1500 mm2, 15 cm2; 80 x 30 = 24 cm2), a
//   value named after the record and its own line: "record 2, line 3: A 16 ...", "record 3,
//   line 5: A 30 ..." (row 3's A stands on line 5);
// - a centre of gravity 30 from a face of a bulb 25 high, no section: the words, then the
//   record and line;
// - a second moment below 0, a damaged record: the window's load warns naming it with its
//   line, and a recalculation of it names the same.
// The I table likewise: two blank lines before its rows put row 2 (100 x 50, flanges 60 thick
// in a height of 100) on line 4.
TEST(TextTableRecords, ARefusedRowNamesTheLineItBeginsOnBesideItsRecord) {
  const std::string tb = "\n" + ReadAll(fs::path(kFixtures) / "tbulb" / "tb.dat");
  auto replaced = [](std::string text, const std::string& what, const std::string& with) {
    const std::size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    return at == std::string::npos ? text : text.replace(at, what.size(), with);
  };
  struct Case {
    const char* what;
    int code;
    const char* file;
    std::string text;
    int16_t row;
    std::string cause;    // with PATH for the file's path
    std::string warning;  // the load's; empty: none
  };
  const std::string row2 = "60 25 12 13.5 6.2 0.19";
  const std::string noSection = std::string(velmorabas::kNoSection);
  std::vector<Case> cases;
  for (int code : {20, 57}) {
    cases.push_back({"row 2, A 16", code, "tb.dat", replaced(tb, row2, "60 25 12 16 6.2 0.19"), 1,
                     "PATH - record 2, line 3: A 16 is more than its dimensions hold", ""});
    // Row 3 begins on line 4 (" 80,30,") and runs on to line 5, which holds its A: the
    // refusal names the line of the value it refuses.
    cases.push_back({"row 3 over two lines, A 30", code, "tb.dat", replaced(tb, "14,21,14,0.25", "14,30,14,0.25"), 2,
                     "PATH - record 3, line 5: A 30 is more than its dimensions hold", ""});
    cases.push_back({"row 2, e 30", code, "tb.dat", replaced(tb, row2, "60 25 30 13.5 6.2 0.19"), 1,
                     noSection + " - PATH - record 2, line 3", ""});
    cases.push_back({"row 2, I -6.2", code, "tb.dat", replaced(tb, row2, "60 25 12 13.5 -6.2 0.19"), 1,
                     "can't read file - PATH - record 2, line 3: I -6.2 is not above 0",
                     "size table read with a damaged record - PATH - record 2, line 3: I -6.2 is not above 0"});
  }
  cases.push_back({"I row 2, flanges 60 thick in 100", 18, "i.dat", "\n\n200,100,5.6,8.5\n100,50,5,60\n", 1,
                   noSection + " - PATH - record 2, line 4", ""});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " in type " + std::to_string(c.code));
    DataFolder folder;
    CopyBundled(folder.path);
    Write(folder.path / c.file, c.text);
    DatabaseFixture f(folder.path.string());
    f.p().Inputs.p20.h = 200;
    f.p().Inputs.p20.tw = 10;
    f.p().Inputs.p57.StiffenerKind = 1;
    const std::string path = f.p().Shell.DataFolder + c.file;
    auto withPath = [&](std::string text) { return text.empty() ? text : replaced(text, "PATH", path); };
    f.fake.warnings.clear();
    platform::Form& w = f.Open(c.code);
    EXPECT_EQ(f.fake.warnings,
              c.warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{withPath(c.warning)});
    StoredIndex(f.p().Inputs, c.code, -1) = c.row;
    f.Recalculate(c.code);
    const std::size_t code = static_cast<std::size_t>(c.code);
    EXPECT_TRUE(f.p().Document.RecalcFailed[code]);
    EXPECT_EQ(f.p().Document.RecalcFailure[code], withPath(c.cause));
    EXPECT_EQ(w["fr3"].text(), "Output: no values - " + withPath(c.cause));
    f.fake.warnings.clear();
    velmorabas::PrintDocument(f.p());
    EXPECT_EQ(f.fake.warnings, std::vector<std::string>{"can't print - " + withPath(c.cause)});
  }
}

// Rows that run across lines and read whole are sound, whatever line holds other than a row: the
// bundled "i.dat" with every row split over two lines, and with its first two rows on line 1,
// lists its 23 sizes, the bundled first and last among them.
TEST(TextTableRows, RowsAcrossLinesThatReadWholeAreSound) {
  const std::string i = ReadAll(fs::path(kBundledData) / "i.dat");
  std::string split, joined = i;
  int commas = 0;
  for (char ch : i) {
    if (ch == '\n') commas = 0;
    split += ch == ',' && ++commas == 2 ? '\n' : ch;
  }
  joined[joined.find('\n')] = ',';
  for (const std::string& text : {split, joined}) {
    DataFolder folder;
    Write(folder.path / "i.dat", text);
    DatabaseFixture f(folder.path.string());
    f.fake.warnings.clear();
    platform::Form& w = f.Open(18);
    EXPECT_EQ(f.fake.warnings, std::vector<std::string>{});
    ASSERT_EQ(w["cbo"].items().size(), 23u) << text;
    EXPECT_EQ(w["cbo"].items().front(), "I 80x46x3.8x5.2");
    EXPECT_EQ(w["cbo"].items().back(), "I 779x266x16.5x30");
  }
}

// A number that a single does not hold is named as the file writes it, by one rule for every
// text table: too large refuses the file, named by its line (and field); too small makes its
// record damaged, named by the record.
TEST(TextTableRows, ANumberBeyondSinglePrecisionIsNamedAsWritten) {
  const std::string ovalTail = "\t4810\t1620\t321\t215\t449\t275\t4850\t521\t0.726\t0\n";
  struct Case {
    int code;
    const char* file;
    std::string text;
    std::string cause;  // after "can't read file - PATH - "
  };
  const Case cases[] = {
      {18, "i.dat", "200,1e-50,5.6,8.5\n", "record 1, line 1: b 1e-50 is too small to be a size"},
      {18, "i.dat", "200,100,5.6,-1e-50\n", "record 1, line 1: tf -1e-50 is not above 0"},
      {18, "i.dat", "200,100,3.5e38,8.5\n", "line 1: 3.5e38 is too large"},
      // Beyond a double's range as well: named as a number beyond a single's is.
      {18, "i.dat", "200,100,1e400,8.5\n", "line 1: 1e400 is too large"},
      {18, "i.dat", "200,100,-1E+400,8.5\n", "line 1: -1E+400 is too large"},
      {18, "i.dat", "200,1e-400,5.6,8.5\n", "record 1, line 1: b 1e-400 is too small to be a size"},
      {18, "i.dat", "200,100,5.6,-1e-400\n", "record 1, line 1: tf -1e-400 is not above 0"},
      {24, "rail.dat", "A,159,140,70,16,69.77,1e400,8.1\n", "line 1: 1e400 is too large"},
      {151, "oval.dat", "300\t150\t8\t42.8\t1e400" + ovalTail, "line 1: field 5: 1e400 is too large"},
      {151, "oval.dat", "300\t150\t8\t42.8\t1e-400" + ovalTail, "record 1, line 1: A 1e-400 is too small to be a size"},
      {24, "rail.dat", "A,159,140,70,16,69.77,3.5e38,8.1\n", "line 1: 3.5e38 is too large"},
      {151, "oval.dat", "300\t150\t8\t42.8\t3.5e38" + ovalTail, "line 1: field 5: 3.5e38 is too large"},
      {151, "oval.dat", "300\t150\t8\t42.8\t1e-50" + ovalTail, "record 1, line 1: A 1e-50 is too small to be a size"},
      // Blanks around a field are not part of what it writes.
      {151, "oval.dat", "300\t150\t8\t42.8\t 3.5e38 " + ovalTail, "line 1: field 5: 3.5e38 is too large"},
      {151, "oval.dat", "300\t150\t8\t42.8\t 1e-50 " + ovalTail, "record 1, line 1: A 1e-50 is too small to be a size"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    DataFolder folder;
    Write(folder.path / c.file, c.text);
    DatabaseFixture f(folder.path.string());
    platform::Form& w = f.Open(c.code);
    EXPECT_TRUE(w["cbo"].items().empty());
    EXPECT_EQ(CauseOf(f, c.code), "can't read file - " + f.p().Shell.DataFolder + c.file + " - " + c.cause);
  }
}

// A hea.dat cut inside record 1 (20 bytes, five values): a document of record 5 is told that
// record 5 lies past the end of the file, on its failure line and in the print refusal; one of
// record 1 that record 1 is cut short.
TEST(ShortTableFiles, ACutTableNamesTheRecordTheDocumentAskedFor) {
  DataFolder folder;
  Write(folder.path / "hea.dat", ReadAll(fs::path(kBundledData) / "hea.dat").substr(0, 20));
  DatabaseFixture f(folder.path.string());
  const std::string path = f.p().Shell.DataFolder + "hea.dat";
  platform::Form& w = f.Open(1);
  for (const auto& [index, why] : {std::pair<int16_t, std::string>{4, "record 5: past the end of the file"},
                                   std::pair<int16_t, std::string>{0, "record 1: cut short by the end of the file"}}) {
    SCOPED_TRACE(why);
    f.p().Inputs.p01.SizeIndex = index;
    const std::string cause = "can't read file - " + path + " - " + why;
    EXPECT_EQ(CauseOf(f, 1), cause);
    EXPECT_EQ(w["fr3"].text(), "Output: no values - " + cause);
    f.fake.warnings.clear();
    velmorabas::PrintDocument(f.p());
    EXPECT_EQ(f.fake.warnings, std::vector<std::string>{"can't print - " + cause});
  }
}

// ---- A table file that holds nothing, ends early or is wholly damaged names itself ------------

// A hea.dat of no byte, of one byte (record 1 cut short within its first value) and of zeros
// only (26 empty places): the list is empty, and the failure line and the print refusal name
// the file, with the record where one is damaged.
TEST(ShortTableFiles, AnEmptyOneByteOrZeroHeaNamesItsFile) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* cause;  // after the path
  };
  const Case cases[] = {
      {"no byte", "", ""},
      {"one byte", std::string(1, '\x42'), " - record 1: cut short by the end of the file"},
      {"zeros", std::string(1144, '\0'), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataFolder folder;
    Write(folder.path / "hea.dat", c.bytes);
    DatabaseFixture f(folder.path.string());
    const std::string path = f.p().Shell.DataFolder + "hea.dat";
    const std::string cause = *c.cause ? "can't read file - " + path + c.cause
                                       : std::string(velmorabas::kNoSizes) + " - " + path;
    platform::Form& w = f.Open(1);
    EXPECT_TRUE(w["cbo"].items().empty());
    EXPECT_EQ(CauseOf(f, 1), cause);
    EXPECT_EQ(w["fr3"].text(), "Output: no values - " + cause);
    f.fake.warnings.clear();
    velmorabas::PrintDocument(f.p());
    EXPECT_EQ(f.fake.warnings, std::vector<std::string>{"can't print - " + cause});
  }
}

// The bundled hea.dat cut after 100 bytes (two records of 11 values and three of the third) and
// at the end of its second record (88 bytes): HEA100 and HEA120 list; the record cut short is
// damaged and named by the window's load; a stored size past the end names the file and the
// record.
TEST(ShortTableFiles, AHeaCutShortListsTheRecordsBeforeTheCut) {
  const std::string bundled = ReadAll(fs::path(kBundledData) / "hea.dat");
  for (const std::size_t bytes : {std::size_t{100}, std::size_t{88}}) {
    SCOPED_TRACE(bytes);
    DataFolder folder;
    Write(folder.path / "hea.dat", bundled.substr(0, bytes));
    DatabaseFixture f(folder.path.string());
    const std::string path = f.p().Shell.DataFolder + "hea.dat";
    const std::string cut = "record 3: cut short by the end of the file";
    platform::Form& w = f.Open(1);
    EXPECT_EQ(w["cbo"].items(), (std::vector<std::string>{"HEA100", "HEA120"}));
    EXPECT_EQ(f.fake.warnings,
              bytes == 100 ? std::vector<std::string>{"size table read with a damaged record - " + path + " - " + cut}
                           : std::vector<std::string>{});
    f.p().Inputs.p01.SizeIndex = 1;
    f.Recalculate(1);
    EXPECT_FALSE(f.p().Document.RecalcFailed[1]) << f.p().Document.RecalcFailure[1];
    f.p().Inputs.p01.SizeIndex = 2;
    EXPECT_EQ(CauseOf(f, 1), "can't read file - " + path + " - " +
                                 (bytes == 100 ? cut : "record 3: past the end of the file"));
    f.p().Inputs.p01.SizeIndex = 4;
    EXPECT_EQ(CauseOf(f, 1), "can't read file - " + path + " - record 5: past the end of the file");
    EXPECT_EQ(w["fr3"].text(), "Output: no values - can't read file - " + path +
                                   " - record 5: past the end of the file");
  }
}

// A rhs.dat of 0xFF bytes: its 159 records are NaNs. The window's load warns as the failure
// line names them: the first three and how many more.
TEST(ShortTableFiles, AWhollyDamagedTableNamesTheFirstRecordsAndCountsTheRest) {
  DataFolder folder;
  Write(folder.path / "rhs.dat", std::string(159 * 9 * 4, '\xFF'));
  DatabaseFixture f(folder.path.string());
  const std::string records = f.p().Shell.DataFolder +
                              "rhs.dat - record 1: h is not a number; record 2: h is not a number; "
                              "record 3: h is not a number; and 156 more damaged records";
  platform::Form& w = f.Open(15);
  EXPECT_EQ(f.fake.warnings, std::vector<std::string>{"size table read with damaged records - " + records});
  EXPECT_TRUE(w["cbo"].items().empty());
  EXPECT_EQ(CauseOf(f, 15), "can't read file - " + records);
  EXPECT_EQ(w["fr3"].text(), "Output: no values - can't read file - " + records);
}

// ---- Every table: a damaged record is no size, named by the file and the record -------------

// A value of a record and its name in the messages; radius: 0 is a square corner (below 0 is
// "below 0", not "not above 0").
struct Value {
  int column;  // from 1, in file order
  const char* name;
  bool radius = false;
};

// A table as its window reads it: the type, its series, the file, the values of a record by
// its layout, and a dimension, a tabulated property and (the British tables) a number of the
// designation to damage in record 2.
struct TableCase {
  int code;
  int series;  // -1: the type has none
  const char* file;
  int values;
  std::vector<Value> damaged;
};

// The 30 binary tables, and the windows that read a table of their own from the same file
// (the plates 51, 52, 54; the reinforced HEA, HEB, IPE). Values per record as the file
// layouts give them.
const TableCase kTables[] = {
    {1, -1, "hea.dat", 11, {{2, "h"}, {11, "Iw"}, {1, "designation"}}},
    {2, -1, "heb.dat", 11, {{3, "b"}, {8, "Iy"}, {6, "r", true}}},
    {3, -1, "hem.dat", 11, {{5, "tw"}, {10, "Ix"}}},
    {4, -1, "ipe.dat", 10, {{1, "h"}, {10, "Iw"}}},
    {5, -1, "inp.dat", 11, {{3, "tf"}, {7, "Wpy"}}},
    {6, -1, "upe.dat", 14, {{2, "b"}, {14, "Iw"}, {6, "et"}}},
    {8, -1, "unp.dat", 15, {{4, "tf"}, {15, "Wpz"}, {8, "et + es"}}},
    {9, -1, "l1.dat", 11, {{2, "t"}, {9, "Iy"}, {8, "u2"}}},
    {10, -1, "l2.dat", 16, {{2, "b"}, {14, "Iz"}, {12, "tan alfa"}}},
    {11, -1, "l3.dat", 6, {{3, "tw"}, {5, "r1", true}}},
    {12, -1, "hp.dat", 5, {{1, "h"}, {5, "A"}}},
    {13, -1, "shs.dat", 6, {{2, "t"}, {5, "Wpy"}}},
    {14, -1, "cfshs.dat", 7, {{1, "h"}, {7, "Ix"}}},
    {15, -1, "rhs.dat", 9, {{2, "b"}, {6, "Iz"}}},
    {16, -1, "cfrhs.dat", 9, {{3, "t"}, {8, "Wpz"}}},
    {17, -1, "chs.dat", 2, {{1, "D"}, {2, "t"}}},
    {51, -1, "fb.dat", 2, {{2, "t"}, {1, "h"}}},
    {52, -1, "l3.dat", 6, {{1, "h"}, {6, "r2", true}}},
    {54, -1, "hp.dat", 5, {{3, "c"}, {5, "A"}}},
    {81, -1, "dipex.dat", 10, {{5, "tf"}, {10, "Iw"}}},
    {82, -1, "dimel.dat", 10, {{2, "h"}, {6, "A"}}},
    {83, -1, "dip.dat", 10, {{4, "tw"}, {9, "Ix"}}},
    {84, -1, "dimax.dat", 10, {{3, "b"}, {7, "Iy"}}},
    {85, -1, "inp_old.dat", 9, {{1, "h"}, {9, "Iw"}}},
    {86, -1, "l1_old.dat", 9, {{1, "a"}, {6, "u2"}}},
    {87, -1, "l2_old.dat", 13, {{3, "t"}, {9, "tan alfa"}}},
    {91, 0, "hea.dat", 11, {{4, "tf"}, {9, "Iz"}}},
    {91, 1, "heb.dat", 11, {{2, "h"}, {7, "A"}}},
    {91, 2, "ipe.dat", 10, {{2, "b"}, {9, "Ix"}}},
    {101, 1, "ub.dat", 19, {{5, "h"}, {19, "Iw"}, {3, "designation 3"}}},
    {101, 2, "uc.dat", 19, {{6, "b"}, {12, "Iy"}, {3, "designation 3"}}},
    {101, 3, "ubp.dat", 19, {{7, "tw"}, {11, "surface"}, {4, "mass"}}},
    {102, -1, "j.dat", 19, {{8, "tf"}, {14, "Wpy"}, {3, "designation 3"}}},
    {103, 1, "pfc.dat", 21, {{5, "h"}, {21, "et + es"}, {3, "designation 3"}}},
    {103, 2, "ch.dat", 22, {{6, "b"}, {20, "Iw"}, {10, "r2", true}, {3, "designation 3"}}},
};

// The damage written into the value, and why the record is then no size.
struct Damage {
  float value;
  std::string (*why)(const Value&);
};
const Damage kDamages[] = {
    {kNaN, [](const Value& v) { return std::string(v.name) + " is not a number"; }},
    {kInf, [](const Value& v) { return std::string(v.name) + " is infinite"; }},
    {-5, [](const Value& v) { return std::string(v.name) + (v.radius ? " -5 is below 0" : " -5 is not above 0"); }},
    // 1E-40, the subnormal single 9.99994610e-41, shows as 0 in every unit.
    {1e-40f, [](const Value& v) { return std::string(v.name) + " 1E-40 is too small to be a size"; }},
};

// Record 2 of every binary table with a NaN, an infinity, -5 and 1E-40 in a dimension, in a
// tabulated property and (where the list shows them) in a number of the designation: the
// window's load warns naming the file and the record, its list leaves record 2 out and offers
// every other size, a document naming record 2 opens with the values blank and the file, the
// record and why on the failure line, and the sizes it still lists show no value that is not a
// number or below 0.
TEST(DamagedRecords, EveryBinaryTableLeavesThemOutAndNamesFileRecordAndWhy) {
  DataFolder folder;
  CopyBundled(folder.path);
  for (const TableCase& t : kTables) {
    // The sizes its list offers from the sound file.
    std::size_t sound = 0;
    {
      DatabaseFixture f(folder.path.string());
      SetSeries(f.p().Inputs, t.code, t.series);
      sound = f.Open(t.code)["cbo"].items().size();
      ASSERT_GT(sound, 2u) << t.file;
    }
    const std::string bytes = ReadAll(fs::path(kBundledData) / t.file);
    for (const Value& v : t.damaged)
      for (const Damage& d : kDamages) {
        SCOPED_TRACE(std::string(t.file) + " in type " + std::to_string(t.code) + ", " + v.name +
                     " " + std::to_string(d.value));
        std::string damaged = bytes;
        const auto bits = std::bit_cast<uint32_t>(d.value);
        const std::size_t at = (static_cast<std::size_t>(t.values) + static_cast<std::size_t>(v.column) - 1) * 4;
        for (int k = 0; k < 4; ++k) damaged[at + static_cast<std::size_t>(k)] = static_cast<char>((bits >> (8 * k)) & 0xFF);
        Write(folder.path / t.file, damaged);

        DatabaseFixture f(folder.path.string());
        const std::string path = f.p().Shell.DataFolder + t.file;
        const std::string cause = "can't read file - " + path + " - record 2: " + d.why(v);
        SetSeries(f.p().Inputs, t.code, t.series);
        platform::Form& w = f.Open(t.code);
        EXPECT_EQ(f.fake.warnings,
                  std::vector<std::string>{"size table read with a damaged record - " + path + " - record 2: " + d.why(v)});
        const platform::Control& list = w["cbo"];
        EXPECT_EQ(list.items().size(), sound - 1);
        EXPECT_EQ(sizetable::PositionOf(list, 1), -1);
        for (const std::string& item : list.items())
          EXPECT_TRUE(item.find("NaN") == std::string::npos && item.find("Inf") == std::string::npos &&
                      item.find('-') == std::string::npos)
              << item;
        // The first size computes and shows only numbers of 0 or more.
        StoredIndex(f.p().Inputs, t.code, t.series) = 0;
        f.Recalculate(t.code);
        ASSERT_FALSE(f.p().Document.RecalcFailed[static_cast<std::size_t>(t.code)])
            << f.p().Document.RecalcFailure[static_cast<std::size_t>(t.code)];
        for (const std::string& text : Values(w))
          EXPECT_TRUE(text.find("NaN") == std::string::npos && text.find("Inf") == std::string::npos &&
                      !text.starts_with("-"))
              << text;
        // A document naming record 2 opens with its values blank and the cause on its line.
        StoredIndex(f.p().Inputs, t.code, t.series) = 1;
        const fs::path document = folder.path / "damaged.velm";
        Write(document, velmorabas::DocumentText(f.p()));
        StoredIndex(f.p().Inputs, t.code, t.series) = 0;
        f.fake.fileAnswers.push_back({false, document.string(), 1});
        velmora::Open(f.p());
        EXPECT_TRUE(f.p().Document.RecalcFailed[static_cast<std::size_t>(t.code)]);
        EXPECT_EQ(f.p().Document.RecalcFailure[static_cast<std::size_t>(t.code)], cause);
        EXPECT_EQ(w["fr3"].text(), "Output: no values - " + cause);
        for (const std::string& text : Values(w)) EXPECT_EQ(text, "");
      }
    Write(folder.path / t.file, bytes);
  }
}

}  // namespace table_faults

namespace table_faults {

// The text tables: every row is checked as a binary record is (a text cannot hold a NaN or an
// infinity: such an item refuses the file). Three rows, the second with a negative dimension,
// the third with 1E-40 in a value: the window's load names both, each value as the file writes
// it, the list offers the first row only, and a document naming the second shows no values and
// names the file, the record with its line (one row a line: record N on line N) and why.
TEST(DamagedRecords, EveryTextTableLeavesThemOutAndNamesFileRecordAndWhy) {
  struct TextCase {
    int code;
    const char* file;
    std::string text;
    const char* second;
    const char* third;
    void (*prepare)(shell::InputBlocks&);
  };
  const std::string oval = "300\t150\t8\t42.8\t54.5\t4810\t1620\t321\t215\t449\t275\t4850\t521\t0.726\t0\n";
  const TextCase cases[] = {
      {18, "i.dat", "200,100,5.6,8.5\n80,46,-3.8,5.2\n120,64,4.4,1E-40\n", "tw -3.8 is not above 0",
       "tf 1E-40 is too small to be a size", nullptr},
      {19, "t.dat", "100,100,10,10\n100,-20,40,10\n120.5,64.3,1E-40,6.3\n", "b -20 is not above 0",
       "tw 1E-40 is too small to be a size", nullptr},
      {56, "t.dat", "100,100,10,10\n100,-20,40,10\n120.5,64.3,1E-40,6.3\n", "b -20 is not above 0",
       "tw 1E-40 is too small to be a size", nullptr},
      {20, "tb.dat", "50,20,10,9,3,0.15\n50,20,-10,9,3,0.15\n50,20,10,9,1E-40,0.15\n",
       "e -10 is not above 0", "I 1E-40 is too small to be a size",
       [](shell::InputBlocks& in) { in.p20.h = 200; in.p20.tw = 10; }},
      {57, "tb.dat", "50,20,10,9,3,0.15\n50,20,-10,9,3,0.15\n50,20,10,9,1E-40,0.15\n",
       "e -10 is not above 0", "I 1E-40 is too small to be a size",
       [](shell::InputBlocks& in) { in.p57.StiffenerKind = 1; }},
      {24, "rail.dat",
       "A,159,140,70,16,69.77,2346,8.1\nB,159,140,70,16,-69.77,2346,8.1\nC,159,140,70,16,69.77,1E-40,8.1\n",
       "A -69.77 is not above 0", "Iy 1E-40 is too small to be a size", nullptr},
      {151, "oval.dat",
       oval + "300\t150\t-8\t42.8\t54.5\t4810\t1620\t321\t215\t449\t275\t4850\t521\t0.726\t0\n" +
           "300\t150\t8\t42.8\t54.5\t4810\t1620\t321\t215\t449\t1E-40\t4850\t521\t0.726\t0\n",
       "t -8 is not above 0", "Wpz 1E-40 is too small to be a size", nullptr},
  };
  DataFolder folder;
  for (const TextCase& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " in type " + std::to_string(c.code));
    Write(folder.path / c.file, c.text);
    DatabaseFixture f(folder.path.string());
    if (c.prepare) c.prepare(f.p().Inputs);
    const std::string path = f.p().Shell.DataFolder + c.file;
    f.fake.warnings.clear();
    platform::Form& w = f.Open(c.code);
    EXPECT_EQ(f.fake.warnings, std::vector<std::string>{"size table read with damaged records - " + path +
                                                        " - record 2, line 2: " + c.second + "; record 3, line 3: " +
                                                        c.third});
    ASSERT_EQ(w["cbo"].items().size(), 1u);
    EXPECT_EQ(sizetable::RowAt(w["cbo"], 0), 0);
    int16_t& index = c.code == 18    ? f.p().Inputs.p18.SizeIndex
                     : c.code == 19  ? f.p().Inputs.p19.SizeIndex
                     : c.code == 56  ? f.p().Inputs.p56.SizeIndex
                     : c.code == 20  ? f.p().Inputs.p20.SizeIndex
                     : c.code == 57  ? f.p().Inputs.p57.TBIndex
                     : c.code == 24  ? f.p().Inputs.p24.SizeIndex
                                     : f.p().Inputs.p151.SizeIndex;
    index = 0;
    f.Recalculate(c.code);
    EXPECT_FALSE(f.p().Document.RecalcFailed[static_cast<std::size_t>(c.code)])
        << f.p().Document.RecalcFailure[static_cast<std::size_t>(c.code)];
    index = 1;
    f.Recalculate(c.code);
    const std::string cause = "can't read file - " + path + " - record 2, line 2: " + c.second;
    EXPECT_EQ(f.p().Document.RecalcFailure[static_cast<std::size_t>(c.code)], cause);
    EXPECT_EQ(w["fr3"].text(), "Output: no values - " + cause);
    for (const std::string& text : Values(w)) EXPECT_EQ(text, "");
  }
}

}  // namespace table_faults

namespace table_faults {

// ---- A sound record whose values form no section -----------------------------------------

// Record 2 of a small table passes the check of every value but its values together form no
// section (flanges thicker than half the height, walls thicker than half the width or the
// diameter, a T's flange as thick as the T is high): it is listed, no load warns of it, and
// choosing it fails with the words the same values typed give, followed by the file and the
// record (a text table's with its line), on the failure line and in the print refusal; the
// typed type gives the words alone. Record 1 is sound and computes.
TEST(SectionRecords, ARecordThatFormsNoSectionNamesItsFileAndRecord) {
  struct Case {
    const char* what;
    int code;
    const char* file;
    std::string bytes;  // the file
    int typed;          // the typed type given the same values
    void (*type)(shell::InputBlocks&);
  };
  const Case cases[] = {
      // designation, h, b, tf, tw, r, A (mm2), Iy, Iz, Ix (10^6 mm4), Iw (10^9 mm6): two flanges
      // 60 thick in a height of 100 leave a web of -20 (Az = (h - 2 tf) tw below 0).
      {"a rolled I with tf > h/2", 1, "hea.dat",
       Records({{100, 96, 100, 8, 5, 12, 2124, 3.49, 1.34, 0.0526, 2.58},
                {300, 100, 100, 60, 5, 10, 12400, 3, 1, 0.05, 0.02}}),
       31, [](shell::InputBlocks& in) { in.p31 = {"Project", "Identification", 100, 100, 5, 60}; }},
      // h, b, tw, tf, r, et, es, A (mm2), Iy, Iz (cm4), Wpy, Wpz (cm3), Ix (10^3 mm4), Iw
      // (10^9 mm6): flanges 45 thick in a height of 80.
      {"a channel with tf > h/2", 6, "upe.dat",
       Records({{80, 50, 4, 7, 10, 18.17f, 18.96f, 1007, 107.2f, 25.41f, 31.23f, 13.95f, 14.7f, 0.22f},
                {80, 50, 4, 45, 8, 15, 20, 4800, 100, 20, 30, 10, 5, 0.5}}),
       39, [](shell::InputBlocks& in) { in.p39 = {"Project", "Identification", 80, 50, 0, 4, 45}; }},
      // h, b, t (mm), A (cm2), Iy, Iz (cm4), Wpy, Wpz (cm3), Ix (cm4): walls 60 thick in a width
      // of 100 (Ay = 2 t (b - 2 t) below 0).
      {"a hollow section with t > b/2", 15, "rhs.dat",
       Records({{200, 100, 8, 44.8f, 2230, 739, 282, 172, 1800},
                {200, 100, 60, 240, 8000, 2000, 800, 400, 5000}}),
       37, [](shell::InputBlocks& in) { in.p37 = {"Project", "Identification", 200, 100, 60, 60}; }},
      // D, t: a wall of 60 in a diameter of 100 leaves an inner diameter of -20.
      {"a circular hollow section with t > D/2", 17, "chs.dat", Records({{100, 5}, {100, 60}}), 38,
       [](shell::InputBlocks& in) { in.p38 = {"Project", "Identification", 100, 60}; }},
      // h, b, tw, tf: flanges 60 thick in a height of 100.
      {"a text I row with tf > h/2", 18, "i.dat", "200,100,5.6,8.5\n100,50,5,60\n", 31,
       [](shell::InputBlocks& in) { in.p31 = {"Project", "Identification", 100, 50, 5, 60}; }},
      // h, b, tw, tf: a flange 50 thick in a height of 50 leaves the web no height. The plate
      // with a T judges its row as the T section does, before it joins the plate.
      {"a text T row with tf = h", 19, "t.dat", "100,100,10,10\n50,50,5,50\n", 33,
       [](shell::InputBlocks& in) { in.p33 = {"Project", "Identification", 50, 50, 5, 50}; }},
      {"a plate's T row with tf = h", 56, "t.dat", "100,100,10,10\n50,50,5,50\n", 33,
       [](shell::InputBlocks& in) { in.p33 = {"Project", "Identification", 50, 50, 5, 50}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataFolder folder;
    Write(folder.path / c.file, c.bytes);
    DatabaseFixture f(folder.path.string());
    const std::size_t code = static_cast<std::size_t>(c.code);
    f.fake.warnings.clear();
    platform::Form& w = f.Open(c.code);
    EXPECT_EQ(f.fake.warnings, std::vector<std::string>{});  // no record is damaged
    ASSERT_EQ(w["cbo"].items().size(), 2u);
    StoredIndex(f.p().Inputs, c.code, -1) = 0;
    f.Recalculate(c.code);
    EXPECT_FALSE(f.p().Document.RecalcFailed[code]) << f.p().Document.RecalcFailure[code];

    StoredIndex(f.p().Inputs, c.code, -1) = 1;
    f.Recalculate(c.code);
    // The text tables hold one row a line: record 2 is line 2.
    const bool text = c.code == 18 || c.code == 19 || c.code == 56;
    const std::string cause = std::string(velmorabas::kNoSection) + " - " +
                              f.p().Shell.DataFolder + c.file + " - record 2" + (text ? ", line 2" : "");
    EXPECT_TRUE(f.p().Document.RecalcFailed[code]);
    EXPECT_EQ(f.p().Document.RecalcFailure[code], cause);
    EXPECT_EQ(w["fr3"].text(), "Output: no values - " + cause);
    for (const std::string& text : Values(w)) EXPECT_EQ(text, "");
    f.fake.warnings.clear();
    velmorabas::PrintDocument(f.p());
    EXPECT_EQ(f.fake.warnings, std::vector<std::string>{"can't print - " + cause});

    // The same values typed: the words alone.
    c.type(f.p().Inputs);
    f.Open(c.typed);
    f.Recalculate(c.typed);
    EXPECT_TRUE(f.p().Document.RecalcFailed[static_cast<std::size_t>(c.typed)]);
    EXPECT_EQ(f.p().Document.RecalcFailure[static_cast<std::size_t>(c.typed)], velmorabas::kNoSection);
  }
}

// A section that joins a table row to typed dimensions (the reinforced HEA) may fail for the
// row's own values or for the join with the typed reinforcement: the row that is no section
// alone (flanges of 60 in a height of 100) names its file and record, as the HEA type names
// them; a sound row with plates typed longer than its web (kind 1, hr 500 beside a web of
// 76) gives the words alone, since the typed values may be the cause.
TEST(SectionRecords, ARowJoinedToTypedDimensionsNamesItsRecordOnlyForItsOwnFault) {
  DataFolder folder;
  Write(folder.path / "hea.dat", Records({{100, 96, 100, 8, 5, 12, 2124, 3.49, 1.34, 0.0526, 2.58},
                                          {300, 100, 100, 60, 5, 10, 12400, 3, 1, 0.05, 0.02}}));
  struct Case {
    const char* what;
    int16_t row, kind;
    float hr1;
    std::string cause;  // after the words
  };
  DatabaseFixture f(folder.path.string());
  const Case cases[] = {
      {"a row that is no section", 1, 0, 50, " - " + f.p().Shell.DataFolder + "hea.dat - record 2"},
      {"plates longer than the web", 0, 1, 500, ""},
  };
  SetSeries(f.p().Inputs, 91, 0);
  f.Open(91);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StoredIndex(f.p().Inputs, 91, 0) = c.row;
    f.p().Inputs.p91.Reinf = c.kind;
    f.p().Inputs.p91.hr1 = c.hr1;
    f.Recalculate(91);
    EXPECT_TRUE(f.p().Document.RecalcFailed[91]);
    EXPECT_EQ(f.p().Document.RecalcFailure[91], velmorabas::kNoSection + c.cause);
  }
}

}  // namespace table_faults

namespace table_faults {

// ---- A row whose values pass one by one but do not fit together --------------------------

// Every size that a bundled table offers is one section: its list entry computes, and shows no
// value that is not a number or below 0, in every type that reads a table (the plates and the
// reinforced HEA, HEB and IPE with their new-document values). The sizes each list offers are
// those of the bundled tables (data/README.md, data/sources): HEA, HEB, HEM 24 each, IPE 18,
// INP 21, UPE 14, UNP 16, L 62 and 49, ship angles 11, bulb flats 47, SHS 101, cold-formed SHS
// 96, RHS 158 (the 159th is not listed), cold-formed RHS 119, CHS 82, I 23, T 27, no T-bulb
// (tb.dat is empty), rails 6; the plates' flat bars 247, ship angles 11, bulb flats 47, T 21
// (their table takes 21 of the 27); DIPEX 22, DIMEL 30, DIP 30, DIMAX 29, old INP 23, old L
// 62 and 62; the reinforced HEA, HEB 24, IPE 18; UB 81, UC 31, UBP 17, J 13, PFC 16, CH 17;
// ovals 11: 1 758 sizes.
TEST(RowFit, EveryBundledSizeComputes) {
  struct Listed {
    int code;
    int series;
    std::size_t sizes;
  };
  const Listed types[] = {
      {1, -1, 24},  {2, -1, 24},  {3, -1, 24},   {4, -1, 18},   {5, -1, 21},  {6, -1, 14},
      {8, -1, 16},  {9, -1, 62},  {10, -1, 49},  {11, -1, 11},  {12, -1, 47}, {13, -1, 101},
      {14, -1, 96}, {15, -1, 158}, {16, -1, 119}, {17, -1, 82}, {18, -1, 23}, {19, -1, 27},
      {20, -1, 0},  {24, -1, 6},  {51, -1, 247}, {52, -1, 11},  {54, -1, 47}, {56, -1, 21},
      {57, -1, 0},  {81, -1, 22}, {82, -1, 30},  {83, -1, 30},  {84, -1, 29}, {85, -1, 23},
      {86, -1, 62}, {87, -1, 62}, {91, 0, 24},   {91, 1, 24},   {91, 2, 18},  {101, 1, 81},
      {101, 2, 31}, {101, 3, 17}, {102, -1, 13}, {103, 1, 16},  {103, 2, 17}, {151, -1, 11}};
  DatabaseFixture f;
  std::size_t sizes = 0;
  for (const Listed& t : types) {
    SetSeries(f.p().Inputs, t.code, t.series);
    if (t.code == 57) f.p().Inputs.p57.StiffenerKind = 1;  // the T-bulb from its table
    platform::Form& w = f.Open(t.code);
    f.Recalculate(t.code);  // a window open on another series lists this one's sizes
    const platform::Control& list = w["cbo"];
    EXPECT_EQ(list.items().size(), t.sizes) << t.code << " series " << t.series;
    for (int i = 0; i < static_cast<int>(list.items().size()); ++i) {
      SCOPED_TRACE(std::to_string(t.code) + " " + list.items()[static_cast<std::size_t>(i)]);
      StoredIndex(f.p().Inputs, t.code, t.series) = static_cast<int16_t>(sizetable::RowAt(list, i));
      f.Recalculate(t.code);
      ++sizes;
      EXPECT_FALSE(f.p().Document.RecalcFailed[static_cast<std::size_t>(t.code)])
          << f.p().Document.RecalcFailure[static_cast<std::size_t>(t.code)];
      for (const std::string& text : Values(w))
        EXPECT_TRUE(text.find("NaN") == std::string::npos && text.find("Inf") == std::string::npos &&
                    !text.starts_with("-"))
            << text;
    }
  }
  EXPECT_EQ(sizes, 1758u);
}

// A value written into a bundled table's record: its file, its values per record (binary), the
// record and the value (from 1) and what is written.
struct RowDamage {
  const char* what;
  int code;
  int series;
  const char* file;
  int values;  // per record; 0: a TAB-separated text table, one row a line
  int record;
  int column;
  float value;
  const char* cause;  // the words of the failure (with a figure: the value it names)
  int named;          // 0 alone; 1 followed by the file and record; 2 after them (a value)
  // A value far from the section of its row's dimensions: the figure they give, in the file's
  // unit, within `within` of it ("NAME TEXT is far from the FIGURE its dimensions give").
  double figure = 0;
  double within = 0;
  // What gives the figure: the dimensions, or, where one placing value explains the row and
  // the cause names it, the row's value that departs by it.
  const char* gives = " its dimensions give";
};

// The bundled file with one value of a record replaced.
std::string Damaged(const RowDamage& d) {
  std::string bytes = ReadAll(fs::path(kBundledData) / d.file);
  if (d.values == 0) {
    // The line's fields, the damaged one written as the short text of the single.
    std::size_t at = 0;
    for (int line = 1; line < d.record; ++line) at = bytes.find('\n', at) + 1;
    for (int field = 1; field < d.column; ++field) at = bytes.find('\t', at) + 1;
    const std::size_t end = bytes.find_first_of("\t\r\n", at);
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(d.value));
    return bytes.replace(at, end - at, text);
  }
  const auto bits = std::bit_cast<uint32_t>(d.value);
  const std::size_t at = (static_cast<std::size_t>(d.values) * static_cast<std::size_t>(d.record - 1) +
                          static_cast<std::size_t>(d.column) - 1) * 4;
  for (int k = 0; k < 4; ++k) bytes[at + static_cast<std::size_t>(k)] = static_cast<char>((bits >> (8 * k)) & 0xFF);
  return bytes;
}

using velmorabas::kNoSection;
using velmorabas::kTooLarge;

// Records of the bundled tables whose values each pass their rule but do not fit together, or
// give a value beyond the numbers: the list offers the record (no value of it is damaged), and
// choosing it is refused with the cause, followed by the file and the record where the row is
// the whole section, on the failure line and in the print refusal; the window shows no value,
// and no page is printed.
TEST(RowFit, ARecordWhoseValuesDoNotFitIsRefusedWithItsCause) {
  const RowDamage cases[] = {
      // HEA 1000: b 300, tw 16.5, so (b - tw) / 2 = 141.75 holds a root radius of at most that.
      {"HEA 1000, r 2000", 1, -1, "hea.dat", 11, 24, 6, 2000, kNoSection, true},
      {"HEA 1000, r 1E+6", 1, -1, "hea.dat", 11, 24, 6, 1e6f, kNoSection, true},
      {"HEA 1000, r 142", 1, -1, "hea.dat", 11, 24, 6, 142, kNoSection, true},
      // HEA 100 with b 1E+38: an area of 1.6E+39 mm2, which no table holds, judges nothing;
      // its moment b (h^3 - hw^3) / 12 = 1E+38 (96^3 - 80^3) / 12 = 3.106E+42 mm4 does. The
      // flange width that gives the row's Iy is its published 100, with which every other
      // value of the row is HEA 100's: b is named with it.
      {"HEA 100, b 1E+38", 1, -1, "hea.dat", 11, 1, 3, 1e38f, "b 1E+38", 2, 100, 0.001, " the row's Iy gives"},
      // Tabulated values no section of the row's dimensions has, named after the record as the
      // file holds them (a binary table's single as the shortest decimal that reads back to
      // it), with the figure the dimensions give, in the file's unit, to four figures. Each
      // figure checked against the published one within its rounding, or by hand where none is
      // published.
      // HEA 100 (published A 21.24 cm2, Iy 349.2, Iz 133.8 cm4); its torsion constant by the
      // rolled I's formula, 2 (2 x 47.5 x 8^3 / 3 + 5 x 8^3 / 3 - 0.21 x 8^4) + 80 x 5^3 / 3 + 2
      // x 0.1996 x 17.09^4 = 5.284E4 mm4, and its warping constant tf b^3 / 12 (h - tf)^2 / 2 =
      // 8 x 100^3 / 12 x 88^2 / 2 = 2.581E9 mm6. With r 40 its fillets just fit (2 tf + 2 r =
      // 96 = h) and give A = 2000 + (4 - pi) 40^2 = 3374 mm2, far from the row's sound A; the
      // root radius that A gives is the published 12, sqrt(123.61 / (4 - pi)) = 12.00: r is
      // named with it.
      {"HEA 100, A 1840", 1, -1, "hea.dat", 11, 1, 7, 1840, "A 1840", 2, 2124, 0.001},
      {"HEA 100, r 40", 1, -1, "hea.dat", 11, 1, 6, 40, "r 40", 2, 12, 0.001, " the row's area gives"},
      {"HEA 100, Iy 4.5", 1, -1, "hea.dat", 11, 1, 8, 4.5f, "Iy 4.5", 2, 3.492, 0.001},
      // 14.5 % above the section's Iy: a Wey of 8.333E+4 beside a Wpy of 8.301E+4 mm3.
      {"HEA 100, Iy 4", 1, -1, "hea.dat", 11, 1, 8, 4, "Iy 4", 2, 3.492, 0.001},
      {"HEA 100, Iz 0.5", 1, -1, "hea.dat", 11, 1, 9, 0.5f, "Iz 0.5", 2, 1.338, 0.001},
      // The single next above 0.5 (0.5 + 2^-24 = 0.500000060) takes eight digits to read back:
      // seven, 0.5000001, lie nearer 0.5 + 2^-23 (0.500000119).
      {"HEA 100, Iz 0.50000006", 1, -1, "hea.dat", 11, 1, 9, 0.50000006f, "Iz 0.50000006", 2, 1.338, 0.001},
      {"HEA 100, Ix 10", 1, -1, "hea.dat", 11, 1, 10, 10, "Ix 10", 2, 0.05284, 0.001},
      {"HEA 100, Iw 5", 1, -1, "hea.dat", 11, 1, 11, 5, "Iw 5", 2, 2.581, 0.001},
      {"reinforced HEA 100, Iy 8.847", 91, 0, "hea.dat", 11, 1, 8, 8.847f, "Iy 8.847", 2, 3.492, 0.001},
      {"reinforced HEA 100, Iz 2.1", 91, 0, "hea.dat", 11, 1, 9, 2.1f, "Iz 2.1", 2, 1.338, 0.001},
      // UB 127x76x13 (h 127, b 76, tw 4, tf 7.6, r 7.6): Iy 473.4 cm4 by hand (published 473),
      // Wey = Iy / 63.5 = 74.56, Wpy 84.15 cm3 (published 84.2); A = 2 x 76 x 7.6 + 111.8 x 4 +
      // (4 - pi) 7.6^2 = 1652 mm2, 12.97 kg/m of steel; the outline 2 x 76 + 4 x 7.6 + 2 x 56.8
      // + 2 x 96.6 + 2 pi 7.6 = 537.0 mm, 0.537 m2/m.
      {"UB 127x76x13, Wpy 842000", 101, 1, "ub.dat", 19, 1, 14, 842000, "Wpy 842000", 2, 84.15, 0.001},
      {"UB 127x76x13, Wey 86", 101, 1, "ub.dat", 19, 1, 13, 86, "Wey 86", 2, 74.56, 0.001},
      {"UB 127x76x13, mass 26", 101, 1, "ub.dat", 19, 1, 4, 26, "mass 26", 2, 12.97, 0.001},
      {"UB 127x76x13, surface 1.074", 101, 1, "ub.dat", 19, 1, 11, 1.074f, "surface 1.074", 2, 0.537, 0.001},
      // J 127x76x16 (h 127, b 76.2, tw 5.6, tf 9.6 with the 8 degree taper, r1 9.4, r2 4.7): the
      // tapered flanges give 25.66 and the web 0.85 cm3 about z, the toe roundings take 0.7:
      // Wpz about 25.8 cm3. Its Wpz x 0.597, 15.42, lies below the row's Wez 15.57.
      {"J 127x76x16, Wpz x 0.597", 102, -1, "j.dat", 19, 7, 17, 15.42f, "Wpz 15.42", 2, 25.83, 0.01},
      // INP 80 (published Iz 6.29 cm4, Wpl,y 22.8 cm3; the row's root and toe radii tw and
      // 0.6 tw): each within its published figure's rounding and the radii's.
      {"INP 80, Iz 0.0001", 5, -1, "inp.dat", 11, 1, 8, 0.0001f, "Iz 0.0001", 2, 0.0629, 0.005},
      {"INP 80, Wpy 10", 5, -1, "inp.dat", 11, 1, 7, 10, "Wpy 10", 2, 22.8, 0.005},
      // N.P. 8, of INP 80's dimensions.
      {"N.P. 8, Iz 60", 85, -1, "inp_old.dat", 9, 1, 7, 60, "Iz 60", 2, 6.29, 0.005},
      // DIPEX 10 (h 100, b 100, tw 5, tf 11, A 26.94 cm2): its root radius (2693.9 - 2590) / (4
      // - pi) = 11.0^2, and Iy 471.6 cm4 by hand.
      {"DIPEX 10, Iy 1000", 81, -1, "dipex.dat", 10, 1, 7, 1000, "Iy 1000", 2, 471.6, 0.001},
      // UPE 80 (80 x 50, tw 4, tf 7, r 10) and PFC 100x50x10 (100 x 50, tw 5, tf 8.5, r 9):
      // their centres of gravity 18.17 mm and 1.733 cm from the back of the web by hand; PFC
      // 100x50x10's published Wpl,z 17.5 cm3.
      {"UPE 80, et 1", 6, -1, "upe.dat", 14, 1, 6, 1, "et 1", 2, 18.17, 0.001},
      {"PFC 100x50x10, et 2.3 cm", 103, 1, "pfc.dat", 21, 1, 20, 2.3f, "et 2.3", 2, 1.733, 0.001},
      {"PFC 100x50x10, et 1E+6 cm", 103, 1, "pfc.dat", 21, 1, 20, 1e6f, "et 1000000", 2, 1.733, 0.001},
      {"PFC 100x50x10, Wpz 5", 103, 1, "pfc.dat", 21, 1, 17, 5, "Wpz 5", 2, 17.5, 0.01},
      // UNP 80 (published Iy 106 cm4).
      {"UNP 80, Iy 300", 8, -1, "unp.dat", 15, 1, 10, 300, "Iy 300", 2, 106, 0.005},
      // L 20x20x3 (r 3.5 and toes of r / 2) by hand: A 112.3 mm2, e 5.982 mm, Iy 0.3916, Iu
      // 0.6185, Iv 0.1646 cm4, the heel 8.459 mm along u from the v axis.
      {"L 20x20x3, A 300", 9, -1, "l1.dat", 11, 1, 4, 300, "A 300", 2, 112.3, 0.001},
      {"L 20x20x3, Iy 0.7", 9, -1, "l1.dat", 11, 1, 9, 0.7f, "Iy 0.7", 2, 0.3916, 0.001},
      {"L 20x20x3, Iu 1.5", 9, -1, "l1.dat", 11, 1, 10, 1.5f, "Iu 1.5", 2, 0.6185, 0.001},
      {"L 20x20x3, Iv 1.2254", 9, -1, "l1.dat", 11, 1, 11, 1.2254f, "Iv 1.2254", 2, 0.1646, 0.001},
      {"L 20x20x3, e 1 mm", 9, -1, "l1.dat", 11, 1, 5, 1, "e 1", 2, 5.982, 0.001},
      {"L 20x20x3, u2 100", 9, -1, "l1.dat", 11, 1, 8, 100, "u2 100", 2, 8.459, 0.001},
      // L 30x20x3 (r 4, toes 2) by hand: Iu 1.429 cm4 (published 1.43), tan alfa 0.4273; the
      // old L 30x20x3 (r 5, toes 2.5): ez 9.784 mm, Iv 0.2513 cm4.
      {"L 30x20x3, Iu 1", 10, -1, "l2.dat", 16, 1, 15, 1, "Iu 1", 2, 1.429, 0.001},
      {"L 30x20x3, tan alfa 0.5", 10, -1, "l2.dat", 16, 1, 12, 0.5f, "tan alfa 0.5", 2, 0.4273, 0.001},
      {"L-old 30x20x3, Iv 0.5", 87, -1, "l2_old.dat", 13, 1, 13, 0.5f, "Iv 0.5", 2, 0.2513, 0.001},
      {"L-old 30x20x3, ez 30", 87, -1, "l2_old.dat", 13, 1, 6, 30, "ez 30", 2, 9.784, 0.001},
      // SHS 40x40x3.6 (corners 5.4 outside, 3.6 inside) by hand: A 5.103 cm2, Wpl 6.881 cm3,
      // and Bredt's It 18.07 cm4 on the mean line with corners of 4.5; RHS 50x30x3.2 (published
      // Iz 6.2 cm4).
      {"SHS 40x40x3.6, A 10.48", 13, -1, "shs.dat", 6, 1, 3, 10.48f, "A 10.48", 2, 5.103, 0.001},
      {"SHS 40x40x3.6, Wpy 688000", 13, -1, "shs.dat", 6, 1, 5, 688000, "Wpy 688000", 2, 6.881, 0.001},
      {"SHS 40x40x3.6, Ix 30", 13, -1, "shs.dat", 6, 1, 6, 30, "Ix 30", 2, 18.07, 0.001},
      {"RHS 50x30x3.2, Iz 0.0001", 15, -1, "rhs.dat", 9, 1, 6, 0.0001f, "Iz 0.0001", 2, 6.2, 0.005},
      // Oval 300x150x8 (published A 54.5 cm2). With a wall of 0.01 mm the ring is pi / 4 (300 x
      // 150 - 299.98 x 149.98) = 7.068 mm2, far from the row's A; the wall that gives its A is
      // the published 8 within its area's rounding (pi / 4 (300 x 150 - 284 x 134) = 54.54 cm2,
      // 684 mm2 a millimetre of wall): t is named with it, as the text writes it.
      {"Oval 300x150x8, A 40", 151, -1, "oval.dat", 0, 1, 5, 40, "A 40", 2, 54.5, 0.005},
      {"Oval 300x150x8, t 0.01", 151, -1, "oval.dat", 0, 1, 3, 0.01f, "t 0.01", 2, 8, 0.001, " the row's area gives"},
      // The bulb flats, whose bulb the row does not give, keep their bounds. BF 60x4: its web
      // alone is 240 mm2, on its own and on the plate (54).
      {"BF 60x4, A 2", 12, -1, "hp.dat", 5, 1, 5, 2, "A 2 is less than its dimensions hold", 2},
      {"plate with BF 60x4, A 2", 54, -1, "hp.dat", 5, 1, 5, 2, "A 2 is less than its dimensions hold", 2},
      // UPE 80: a web of 200 in flanges 50 wide.
      {"UPE 80, tw 200", 6, -1, "upe.dat", 14, 1, 3, 200, kNoSection, true},
      // DIPEX 10, 100 x 100: an area of 1000 cm2 is more than its box of 100 cm2.
      {"DIPEX 10, A 1000 cm2", 81, -1, "dipex.dat", 10, 1, 6, 1000, kNoSection, true},
      // et + es 3.5E+37 cm: es = 3.5E+38 mm - et, beyond single precision (3.40E+38); et
      // 3.5E+37 cm likewise.
      {"PFC 100x50x10, et + es 3.5E+37 cm", 103, 1, "pfc.dat", 21, 1, 21, 3.5e37f, kTooLarge, true},
      {"PFC 100x50x10, et 3.5E+37 cm", 103, 1, "pfc.dat", 21, 1, 20, 3.5e37f, kTooLarge, true},
      {"CH 76x38x7, et + es 3.5E+37 cm", 103, 2, "ch.dat", 22, 1, 22, 3.5e37f, kTooLarge, true},
      // The other families. INP 80: r = tw 30, the flange 42 wide.
      {"INP 80, tw 30", 5, -1, "inp.dat", 11, 1, 4, 30, kNoSection, true},
      // UB 127x76x13: b 76, tw 4 hold a root radius of at most 36.
      {"UB 127x76x13, r 40", 101, 1, "ub.dat", 19, 1, 9, 40, kNoSection, true},
      // CH 76x38x7: a toe radius of 10 in a flange 6.8 thick.
      {"CH 76x38x7, r2 10", 103, 2, "ch.dat", 22, 1, 10, 10, kNoSection, true},
      // UNP 80: a toe radius of 9 in a flange 8 thick.
      {"UNP 80, r2 9", 8, -1, "unp.dat", 15, 1, 6, 9, kNoSection, true},
      // L 30x20x3: the leg b 20 less t 3 holds a root radius of at most 17.
      {"L 30x20x3, r 20", 10, -1, "l2.dat", 16, 1, 4, 20, kNoSection, true},
      // RHS 50x30 with t 11: corners of r = 1.5 t = 16.5, two of them 33 in a side of 30.
      {"RHS 50x30, t 11", 15, -1, "rhs.dat", 9, 1, 3, 11, kNoSection, true},
      // Oval 300x150 with walls of 80 in a width of 150.
      {"Oval 300x150, t 80", 151, -1, "oval.dat", 0, 1, 3, 80, kNoSection, true},
      // The ship angle L 200x90x9x14: a root rounding of 100 beyond a web of 9 in 90.
      {"ship angle, r1 100", 11, -1, "l3.dat", 6, 1, 5, 100, kNoSection, true},
      // The bulb flat 60x4: a tip rounding of 14 on a bulb 13 wide.
      {"bulb flat, r 14", 12, -1, "hp.dat", 5, 1, 4, 14, kNoSection, true},
      // BF 60x4 (tw 4, c 13, r 3.5) with A 9.666 cm2: within its box (13 + 4) x 60 = 1020 mm2,
      // but the equivalent flange b = 13 + 4 - 0.45 x 3.5 = 15.425 is then (966.6 - 4 x 60) /
      // (15.425 - 4) = 63.6 thick in a height of 60; on its own and on the plate alike.
      {"BF 60x4, A 9.666", 12, -1, "hp.dat", 5, 1, 5, 9.666f, kNoSection, true},
      {"plate with BF 60x4, A 9.666", 54, -1, "hp.dat", 5, 1, 5, 9.666f, kNoSection, true},
      // The reinforced HEA 1000 with r 2000: its section joins the row to typed plates, but
      // the row alone is no section, so its file and record are named as the HEA's are.
      {"reinforced HEA 1000, r 2000", 91, 0, "hea.dat", 11, 24, 6, 2000, kNoSection, true},
  };
  DataFolder folder;
  CopyBundled(folder.path);
  for (const RowDamage& d : cases) {
    SCOPED_TRACE(d.what);
    Write(folder.path / d.file, Damaged(d));
    {
      DatabaseFixture f(folder.path.string());
      const std::size_t code = static_cast<std::size_t>(d.code);
      SetSeries(f.p().Inputs, d.code, d.series);
      f.fake.warnings.clear();
      platform::Form& w = f.Open(d.code);
      EXPECT_EQ(f.fake.warnings, std::vector<std::string>{});  // no value of it is damaged
      EXPECT_GE(sizetable::PositionOf(w["cbo"], d.record - 1), 0);
      StoredIndex(f.p().Inputs, d.code, d.series) = static_cast<int16_t>(d.record - 1);
      f.Recalculate(d.code);
      // A text table's record with its line: the bundled "oval.dat" holds one row a line.
      const std::string record = f.p().Shell.DataFolder + d.file + " - record " + std::to_string(d.record) +
                                 (d.values == 0 ? ", line " + std::to_string(d.record) : "");
      std::string cause = d.named == 2   ? record + ": " + d.cause
                          : d.named == 1 ? std::string(d.cause) + " - " + record
                                         : std::string(d.cause);
      if (d.figure > 0) {
        const std::string& got = f.p().Document.RecalcFailure[code];
        const std::string head = cause + " is far from the ", tail = d.gives;
        ASSERT_TRUE(got.starts_with(head) && got.ends_with(tail)) << got;
        const std::string figure = got.substr(head.size(), got.size() - head.size() - tail.size());
        EXPECT_NEAR(std::stod(figure) / d.figure, 1, d.within) << got;
        cause = got;
      }
      EXPECT_TRUE(f.p().Document.RecalcFailed[code]);
      EXPECT_EQ(f.p().Document.RecalcFailure[code], cause);
      EXPECT_EQ(w["fr3"].text(), "Output: no values - " + cause);
      for (const std::string& text : Values(w)) EXPECT_EQ(text, "");
      f.fake.warnings.clear();
      const std::size_t pages = f.fake.printerDevice.pages.size();
      velmorabas::PrintDocument(f.p());
      EXPECT_EQ(f.fake.warnings, std::vector<std::string>{"can't print - " + cause});
      EXPECT_EQ(f.fake.printerDevice.pages.size(), pages);
    }
    fs::copy_file(fs::path(kBundledData) / d.file, folder.path / d.file, fs::copy_options::overwrite_existing);
  }
}

// A row refused by its bands names the value the user must mend: where one value that places
// the section, taken as damaged, explains every departure of the row, that value, with the
// figure the rest of the row gives; otherwise the value that departs, as before. Each figure
// is the published or bundled dimension the damage replaced, within the rounding of the value
// it is taken from.
TEST(RowFit, ARefusedRowNamesTheValueToMend) {
  struct Cell {
    int column;
    float value;
  };
  struct Case {
    const char* what;
    int code;
    int series;
    const char* file;
    int values;  // per record
    std::vector<Cell> damage;  // of record 1
    const char* named;         // the value the cause names
    double figure;             // the figure it is far from, within `within` of it
    double within;
    const char* gives;
  };
  const Case cases[] = {
      // DIPEX 10 (h 100, b 100, tw 5, tf 11) with A 30 cm2: its root radius sqrt((3000 -
      // 2590) / (4 - pi)) = 21.9 gives Iy far from the row's; the area that gives the row's Iy
      // is the bundled 26.94 = (2590 + (4 - pi) 11^2) / 100, whose root radius is 11.
      {"DIPEX 10, A 30", 81, -1, "dipex.dat", 10, {{6, 30}}, "A 30", 26.94, 0.002, " the row's Iy gives"},
      // HEA 100 with tf 10: the flange thickness that gives the row's A is the published 8,
      // 2 x 100 tf + (96 - 2 tf) 5 + (4 - pi) 12^2 = 2123.6 at tf = 1520 / 190 = 8.
      {"HEA 100, tf 10", 1, -1, "hea.dat", 11, {{4, 10}}, "tf 10", 8, 0.002, " the row's area gives"},
      // L 20x20x3 with t 4: the thickness that gives the row's A 111.9 is the published 3,
      // within the 0.34 % by which that A lies below its dimensions' 112.3 (A grows as t (2 x
      // 20 - t), 0.92 % a percent of t).
      {"L 20x20x3, t 4", 9, -1, "l1.dat", 11, {{2, 4}}, "t 4", 3, 0.005, " the row's area gives"},
      // UB 127x76x13 with h 158.75: its A, which the height moves little (tw 4 x 1.27 = 5.1
      // mm2, 0.3 %, for 1 % of it), gives a height off the row's by the A's rounding over that;
      // the height that gives the row's Iy 473 cm4 is the published 127, with which the row
      // is sound.
      {"UB 127x76x13, h 158.75", 101, 1, "ub.dat", 19, {{5, 158.75f}}, "h 158.75", 127, 0.002,
       " the row's Iy gives"},
      // HEA 100 with r 40 and tw 6: no one value explains the row. Its A is named, far from
      // 2 x 100 x 8 + 80 x 6 + (4 - pi) 40^2 = 3453 mm2 (the fillets traced by chords of 2
      // degrees hold 1.0 mm2, 0.03 %, more).
      {"HEA 100, r 40 and tw 6", 1, -1, "hea.dat", 11, {{6, 40}, {5, 6}}, "A 2123.6108", 3453,
       0.002, " its dimensions give"},
  };
  DataFolder folder;
  CopyBundled(folder.path);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = ReadAll(fs::path(kBundledData) / c.file);
    for (const Cell& d : c.damage) {
      const auto bits = std::bit_cast<uint32_t>(d.value);
      const std::size_t at = static_cast<std::size_t>(d.column - 1) * 4;
      for (int k = 0; k < 4; ++k) bytes[at + static_cast<std::size_t>(k)] = static_cast<char>((bits >> (8 * k)) & 0xFF);
    }
    Write(folder.path / c.file, bytes);
    {
      DatabaseFixture f(folder.path.string());
      RecalculateFirstRecord(f, c.code, c.series);
      const auto code = static_cast<std::size_t>(c.code);
      EXPECT_TRUE(f.p().Document.RecalcFailed[code]);
      const std::string& got = f.p().Document.RecalcFailure[code];
      const std::string head = f.p().Shell.DataFolder + c.file + " - record 1: " + c.named + " is far from the ";
      ASSERT_TRUE(got.starts_with(head) && got.ends_with(c.gives)) << got;
      const std::string figure = got.substr(head.size(), got.size() - head.size() - std::string_view(c.gives).size());
      EXPECT_NEAR(std::stod(figure) / c.figure, 1, c.within) << got;
    }
    fs::copy_file(fs::path(kBundledData) / c.file, folder.path / c.file, fs::copy_options::overwrite_existing);
  }
}

// A T-bulb row beyond its bounds (the T-bulb table is empty in the bundled data): the bulb
// 50 x 20 holds at most 1000 mm2 and a centre of gravity within its height 20. Its own type
// (20) and the plate with a T-bulb (57) join it to typed values; both name its file, record
// and line, on the failure line and in the print refusal, as the rail (24) names its own.
// The T-bulb test table's rows and the bundled rails compute.
TEST(RowFit, ARailOrTBulbRowBeyondItsBoundsNamesItsFileRecordAndLine) {
  const std::string tb = ReadAll(fs::path(kFixtures) / "tbulb" / "tb.dat");
  const std::string rail = ReadAll(fs::path(kBundledData) / "rail.dat");
  auto replaced = [](std::string text, const std::string& what, const std::string& with) {
    const std::size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    return at == std::string::npos ? text : text.replace(at, what.size(), with);
  };
  // The test table's lines 1 and 2, a row each: TB 50x20 (A 9 cm2, I 3 cm4, S 0.15 m) and TB
  // 60x25 (A 13.5, I 6.2, S 0.19); the bundled rail.dat's line 1, 54E1 (h 159, b2 140, b1 70,
  // tw 16, A 69.77 cm2, Iy 2338 cm4, ez 7.51 cm).
  const std::string first = "50,20,10,9,3,0.15", second = "60 25 12 13.5 6.2 0.19";
  const std::string rail1 = "\"54E1\",159,140,70,16,69.77,2338,7.51";
  struct Case {
    int code;
    const char* file;
    std::string text;
    int record;  // and its line
    const char* cause;
    bool value;  // the cause names a value: it follows the file, record and line
  };
  const Case cases[] = {
      {20, "tb.dat", "50,20,10,20,3,0.15\n", 1, "A 20 is more than its dimensions hold", true},
      {57, "tb.dat", "50,20,10,20,3,0.15\n", 1, "A 20 is more than its dimensions hold", true},
      // Named as the text writes them and as the layout names them ("I"): the box 50 x 20 has
      // I 3.33 cm4; A 5 cm2 with its centre 2 mm from a face spreads to at most A e (hb - e)
      // = 500 x 2 x 18 = 1.8 cm4, named with the area and the distance.
      {20, "tb.dat", "50,20,10,5.0,4.00,0.15\n", 1, "I 4.00 is more than its dimensions hold", true},
      {20, "tb.dat", "50,20,2,5.0,3,0.15\n", 1, "I 3 is more than A 5.0, e 2 and its dimensions hold", true},
      {20, "tb.dat", "50,20,30,9,3,0.15\n", 1, kNoSection, false},
      {57, "tb.dat", "50,20,30,9,3,0.15\n", 1, kNoSection, false},
      // 54E1 with Iy 0.2338 cm4: its web alone, 16 mm over the height 159, has tw h^3 / 12 =
      // 5.36E6 mm4 (536 cm4).
      {24, "rail.dat", replaced(rail, rail1, "\"54E1\",159,140,70,16,69.77,0.2338,7.51"), 1,
       "Iy 0.2338 is less than its dimensions hold", true},
      // With a web of 1 mm (159^3 / 12 = 3.35E5 mm4, 33.5 cm4) and Iy 100 cm4: 6977 mm2 nowhere
      // wider than the foot's 140 has at least 6977^3 / (12 x 140^2) = 1.444E6 mm4 (144.4 cm4).
      {24, "rail.dat", replaced(rail, rail1, "\"54E1\",159,140,70,1,69.77,100,7.51"), 1,
       "Iy 100 is less than A 69.77 and its dimensions hold", true},
      // TB 50x20 with S x 1E4: 1500 m about a box whose outline is 2 (50 + 20) = 140 mm.
      {20, "tb.dat", replaced(tb, first, "50,20,10,9,3,1500"), 1, "S 1500 is more than its dimensions hold", true},
      {57, "tb.dat", replaced(tb, first, "50,20,10,9,3,1500"), 1, "S 1500 is more than its dimensions hold", true},
      // S / 1E4, 0.015 mm: a bulb of 900 mm2 has an outline of at least 2 sqrt(900 pi) = 106.3
      // mm, of which its joint with the web takes at most its width 50.
      {20, "tb.dat", replaced(tb, first, "50,20,10,9,3,0.000015"), 1,
       "S 0.000015 is less than A 9 and its dimensions hold", true},
      {57, "tb.dat", replaced(tb, first, "50,20,10,9,3,0.000015"), 1,
       "S 0.000015 is less than A 9 and its dimensions hold", true},
      // I 0.0003 cm4 (3 mm4): 900 mm2 nowhere wider than 50 has at least 900^3 / (12 x 50^2)
      // = 2.43E4 mm4.
      {20, "tb.dat", replaced(tb, first, "50,20,10,9,0.0003,0.15"), 1,
       "I 0.0003 is less than A 9 and its dimensions hold", true},
      {57, "tb.dat", replaced(tb, first, "50,20,10,9,0.0003,0.15"), 1,
       "I 0.0003 is less than A 9 and its dimensions hold", true},
      // I / 1.25 = 2.4 cm4, 1.2 % below those 2.43; S x 1.25 = 0.1875 m, 1.34 times the box's
      // 140 mm. TB 60x25's I / 1.25 = 4.96 cm4 against 1350^3 / (12 x 60^2) = 5.695E4 mm4, its
      // S x 1.25 = 0.2375 m 1.40 times its box's 170 mm.
      {20, "tb.dat", replaced(tb, first, "50,20,10,9,2.4,0.15"), 1,
       "I 2.4 is less than A 9 and its dimensions hold", true},
      {20, "tb.dat", replaced(tb, first, "50,20,10,9,3,0.1875"), 1, "S 0.1875 is more than its dimensions hold", true},
      {57, "tb.dat", replaced(tb, second, "60 25 12 13.5 4.96 0.19"), 2,
       "I 4.96 is less than A 13.5 and its dimensions hold", true},
      {57, "tb.dat", replaced(tb, second, "60 25 12 13.5 6.2 0.2375"), 2,
       "S 0.2375 is more than its dimensions hold", true},
  };
  DataFolder folder;
  CopyBundled(folder.path);
  auto chosen = [](DatabaseFixture& f, int code) -> int16_t& {
    return code == 20 ? f.p().Inputs.p20.SizeIndex
                      : code == 57 ? f.p().Inputs.p57.TBIndex : f.p().Inputs.p24.SizeIndex;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " in type " + std::to_string(c.code));
    Write(folder.path / c.file, c.text);
    DatabaseFixture f(folder.path.string());
    f.p().Inputs.p20.h = 200;
    f.p().Inputs.p20.tw = 10;
    f.p().Inputs.p57.StiffenerKind = 1;
    platform::Form& w = f.Open(c.code);
    ASSERT_GE(sizetable::PositionOf(w["cbo"], c.record - 1), 0);
    chosen(f, c.code) = static_cast<int16_t>(c.record - 1);
    f.Recalculate(c.code);
    const std::string record = f.p().Shell.DataFolder + c.file + " - record " + std::to_string(c.record) +
                               ", line " + std::to_string(c.record);
    const std::string cause =
        c.value ? record + ": " + c.cause : std::string(c.cause) + " - " + record;
    const auto code = static_cast<std::size_t>(c.code);
    EXPECT_TRUE(f.p().Document.RecalcFailed[code]);
    EXPECT_EQ(f.p().Document.RecalcFailure[code], cause);
    EXPECT_EQ(w["fr3"].text(), "Output: no values - " + cause);
    f.fake.warnings.clear();
    velmorabas::PrintDocument(f.p());
    EXPECT_EQ(f.fake.warnings, std::vector<std::string>{"can't print - " + cause});
    fs::copy_file(fs::path(kBundledData) / c.file, folder.path / c.file, fs::copy_options::overwrite_existing);
  }
  // Every row of the test table in both types, and every bundled rail, computes.
  Write(folder.path / "tb.dat", tb);
  DatabaseFixture f(folder.path.string());
  f.p().Inputs.p20.h = 200;
  f.p().Inputs.p20.tw = 10;
  f.p().Inputs.p57.StiffenerKind = 1;
  for (const auto& [code, rows] : {std::pair{20, 3}, std::pair{57, 3}, std::pair{24, 6}}) {
    platform::Form& w = f.Open(code);
    ASSERT_EQ(w["cbo"].items().size(), static_cast<std::size_t>(rows)) << code;
    for (int k = 0; k < rows; ++k) {
      chosen(f, code) = static_cast<int16_t>(k);
      f.Recalculate(code);
      EXPECT_FALSE(f.p().Document.RecalcFailed[static_cast<std::size_t>(code)])
          << code << " row " << k << ": " << f.p().Document.RecalcFailure[static_cast<std::size_t>(code)];
    }
  }
}

// A text table's value is named by its field as the file writes it, in the file's unit: an
// oval 400x200 of wall 0.01 mm lies within 0.01 of an outline of at most 2 x 200 + pi x 200 =
// 1028 mm, 10.3 mm2, and its A of 454.5143 cm2 is named as written, not as 4.545E+04 mm2.
TEST(RowFit, ATextTablesValueIsNamedAsWritten) {
  DataFolder folder;
  CopyBundled(folder.path);
  Write(folder.path / "oval.dat",
        "400\t200\t0.01\t0\t454.5143\t4810\t1620\t321\t215\t449\t275\t4850\t0\t0.726\t0\n");
  DatabaseFixture f(folder.path.string());
  platform::Form& w = f.Open(151);
  ASSERT_EQ(w["cbo"].items().size(), 1u);
  f.p().Inputs.p151.SizeIndex = 0;
  f.Recalculate(151);
  // The ring pi / 4 (400 x 200 - 399.98 x 199.98) = 9.424 mm2, named in the file's cm2.
  const std::string cause = f.p().Shell.DataFolder +
                            "oval.dat - record 1, line 1: A 454.5143 is far from the 0.09424 its dimensions give";
  EXPECT_TRUE(f.p().Document.RecalcFailed[151]);
  EXPECT_EQ(f.p().Document.RecalcFailure[151], cause);
  EXPECT_EQ(w["fr3"].text(), "Output: no values - " + cause);
}

// A root radius that just fits is a section: HEA 1000's (b - tw) / 2 = 141.75 holds r 141.75
// (its flange outstands meet the fillets' ends), whose perimeter loses the straight inner
// flange faces: S = 2 x 0 + 4 x 31 + 2 x 300 + 2 x (990 - 62 - 283.5) + 2 pi 141.75 = 124 + 600
// + 1289 + 890.642 = 2903.642 mm (pi 3.141593), shown 2.904 m2/m. Its row tabulates that
// section's own values, by hand: A = 18600 + 15243 + (4 - pi) 141.75^2 = 51160 mm2, Iy
// 8613E6 and Iz 179.5E6 mm4 with the four fillets, and the rolled I's torsion constant
// 109.5E6 mm4 (its junction term alpha 0.4638, D 102.54).
TEST(RowFit, ARootRadiusThatJustFitsIsASection) {
  DataFolder folder;
  CopyBundled(folder.path);
  std::string bytes = ReadAll(fs::path(kBundledData) / "hea.dat");
  for (const auto& [column, value] :
       {std::pair{6, 141.75f}, {7, 51160.f}, {8, 8613.f}, {9, 179.5f}, {10, 109.5f}}) {
    const auto bits = std::bit_cast<uint32_t>(value);
    const std::size_t at = (11 * 23 + static_cast<std::size_t>(column) - 1) * 4;
    for (int k = 0; k < 4; ++k) bytes[at + static_cast<std::size_t>(k)] = static_cast<char>((bits >> (8 * k)) & 0xFF);
  }
  Write(folder.path / "hea.dat", bytes);
  DatabaseFixture f(folder.path.string());
  platform::Form& w = f.Open(1);
  f.p().Inputs.p01.SizeIndex = 23;
  f.Recalculate(1);
  ASSERT_FALSE(f.p().Document.RecalcFailed[1]) << f.p().Document.RecalcFailure[1];
  EXPECT_NEAR(f.p().Results.PerimeterArea, 2903.642, 5e-4);
  EXPECT_EQ(w["ostf"].text(), "2.904 m2/m (Perimeter area)");
}

// Without a material list a section's weight cannot be computed: the failure names the list
// alone, never the table record of a sound section, in the window and the print refusal, for
// the binary and the text tables alike. A row whose values form no section is refused for
// them, with its record, before its weight is reached.
TEST(RowFit, WithoutAMaterialListASoundRecordIsNotBlamed) {
  DataFolder folder;
  for (const auto& entry : fs::directory_iterator(kBundledData))
    if (entry.is_regular_file() && entry.path().filename() != "mat.dat")
      fs::copy_file(entry.path(), folder.path / entry.path().filename());
  // h, b, tf, tw, r, A, Iy, Iz, Ix, Iw: flanges 60 thick in a height of 100; h, b, tw, tf.
  Write(folder.path / "hea.dat", Records({{100, 96, 100, 8, 5, 12, 2124, 3.49, 1.34, 0.0526, 2.58},
                                          {300, 100, 100, 60, 5, 10, 12400, 3, 1, 0.05, 0.02}}));
  Write(folder.path / "i.dat", "200,100,5.6,8.5\n100,50,5,60\n");
  DatabaseFixture f(folder.path.string());
  f.p().Materials = {};
  matbas::LoadMaterials(f.p());  // as the start read the folder: no list
  const std::string noList = "no material list was read from " + f.p().Shell.DataFolder + "mat.dat";
  for (const auto& [code, file] : {std::pair{1, "hea.dat"}, std::pair{18, "i.dat"}}) {
    SCOPED_TRACE(file);
    platform::Form& w = f.Open(code);
    const std::size_t c = static_cast<std::size_t>(code);
    StoredIndex(f.p().Inputs, code, -1) = 0;
    f.Recalculate(code);
    EXPECT_EQ(f.p().Document.RecalcFailure[c], noList);
    EXPECT_EQ(w["fr3"].text(), "Output: no values - " + noList);
    f.fake.warnings.clear();
    velmorabas::PrintDocument(f.p());
    EXPECT_EQ(f.fake.warnings, std::vector<std::string>{"can't print - " + noList});

    StoredIndex(f.p().Inputs, code, -1) = 1;
    f.Recalculate(code);
    EXPECT_EQ(f.p().Document.RecalcFailure[c],
              std::string(kNoSection) + " - " + f.p().Shell.DataFolder + file + " - record 2" +
                  (code == 18 ? ", line 2" : ""));
  }
}

}  // namespace table_faults

namespace table_faults {

// Real sections that the fit rules and the bounds must take, each from its own table: the DIN U
// 30x33 (its tapered flanges and root fillets hold h >= 2 (tf + r1) = 28 in 30), two flat
// ovals whose area is their ellipse ring's, below the convention 2 h t (120 x 30 x 2: pi/4
// (3600 - 116 x 26) = 458.67 mm2; 100 x 25 x 2: pi/4 (2500 - 96 x 21) = 380.13 mm2), and a
// DIPEX whose area is its plates' (2 x 100 x 11 + 78 x 5 = 2590 mm2: no root fillets), which
// single precision holds 4E-5 below them. Each row tabulates its own section's values.
TEST(RowFit, RealSectionsNearTheRulesCompute) {
  struct Sound {
    const char* what;
    int code;
    const char* file;
    std::string bytes;
    double A;  // mm2
  };
  const Sound cases[] = {
      {"U 30x33", 8, "unp.dat",
       Records({{30, 33, 5, 7, 7, 3.5f, 13.4f, 24.9f, 543.9f, 6.394f, 5.099f, 0.00928f, 0.00546f, 5.59f, 4.56f}}),
       543.9},
      // The ellipse rings' own moments (Iy 55.26, Iz 5.896; 31.52, 3.306 cm4) and elastic
      // moduli; their plastic moduli (b h^2 - bi hi^2) / 6 = 13.69 and (h b^2 - hi bi^2) / 6 =
      // 4.931 cm3 (9.411, 3.361), Bredt's It 4 Am^2 t / Sm = 21.45 cm4 (12.04) on the mean line
      // (Am = pi 118 x 28 / 4, Sm = pi/2 x 146 (1 + (90/146)^2 / 4)) and the surface pi/2 (h +
      // b) (1 + ((h - b)/(h + b))^2 / 4) = 0.2568 m2/m (0.2140).
      {"Oval 120x30x2", 151, "oval.dat",
       "120\t30\t2\t3.6\t4.5867\t55.26\t5.896\t9.211\t3.931\t13.69\t4.931\t21.45\t0\t0.2568\t0\n", 458.67},
      {"Oval 100x25x2", 151, "oval.dat",
       "100\t25\t2\t3\t3.8013\t31.52\t3.306\t6.304\t2.645\t9.411\t3.361\t12.04\t0\t0.214\t0\n", 380.13},
      // The plates' own moments, Iy 457.6 and Iz 183.4 cm4, just below the ones given; the
      // rolled I's torsion constant of no fillets, 8.738 cm4, and tf b^3 / 12 (h - tf)^2 / 2 =
      // 3630 cm6.
      {"DIPEX 10, A of the plates", 81, "dipex.dat", Records({{10, 100, 100, 5, 11, 25.9f, 460, 184, 8.738f, 3630}}),
       2590},
  };
  DataFolder folder;
  CopyBundled(folder.path);
  for (const Sound& c : cases) {
    SCOPED_TRACE(c.what);
    Write(folder.path / c.file, c.bytes);
    {
      DatabaseFixture f(folder.path.string());
      f.Open(c.code);
      StoredIndex(f.p().Inputs, c.code, -1) = 0;
      f.Recalculate(c.code);
      const std::size_t code = static_cast<std::size_t>(c.code);
      ASSERT_FALSE(f.p().Document.RecalcFailed[code]) << f.p().Document.RecalcFailure[code];
      EXPECT_NEAR(f.p().Results.Ax, c.A, 1e-4 * c.A);
      if (c.code == 81) {
        EXPECT_EQ(f.p().ChosenSize.r, 0.0f);
      }
    }
    fs::copy_file(fs::path(kBundledData) / c.file, folder.path / c.file, fs::copy_options::overwrite_existing);
  }
}

// A wide-flange section of another catalogue in the rolled I table: W8x31 of the American
// tables, d = bf = 8.00, tw 0.285, tf 0.435 in, k 0.829 in (r = k - tf = 0.394 in), with its
// published A 9.13 in2, Ix 110, Iy 37.1, J 0.536 in4 and Cw 530 in6, in millimetres. It is a
// section its dimensions give, so it computes, and it shows the published moduli: Sx 27.5,
// Zx 30.4, Sy 9.27, Zy 14.1 in3 (1 in3 = 16387.064 mm3).
TEST(RowFit, AWideFlangeOfAnotherCatalogueComputes) {
  DataFolder folder;
  CopyBundled(folder.path);
  Write(folder.path / "hea.dat", Records({{8, 203.2f, 203.2f, 11.049f, 7.239f, 10.008f, 5890.3f, 45.786f, 15.442f,
                                           0.22310f, 142.32f}}));
  DatabaseFixture f(folder.path.string());
  f.Open(1);
  f.p().Inputs.p01.SizeIndex = 0;
  f.Recalculate(1);
  ASSERT_FALSE(f.p().Document.RecalcFailed[1]) << f.p().Document.RecalcFailure[1];
  const auto& R = f.p().Results;
  constexpr double in3 = 16387.064;
  EXPECT_REL(R.Ax, 5890.3, 1e-4);
  EXPECT_REL(R.Wey1, 27.5 * in3, 2e-3);
  EXPECT_REL(R.Wpy, 30.4 * in3, 2e-3);
  EXPECT_REL(R.Wez1, 9.27 * in3, 2e-3);
  EXPECT_REL(R.Wpz, 14.1 * in3, 4e-3);
}

}  // namespace table_faults
