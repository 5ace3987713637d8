// The one step that reads every size table file, binary and text, into its table with the
// file's faults, and the rule of every value of a record.
//
// A table's layout (tablelayouts.h) gives its file, the file's format, how many records it
// gives at most and the rule of each value of a record, and is tied to the table that holds it
// (TableLayout). The one step (Load) reads the file
// (ReadTableFile), takes its records in its format (ParseRecords), checks every record by its
// layout, and stores the records into the table with what was wrong (the table's `file`): the
// row lookups, the size lists and the causes of a failed recalculation read the file's name
// and faults from the table itself.
//
// - A file that is read replaces the whole table: the rows it does not give are cleared, so
//   that a table read again from a shorter file holds that file's rows alone, as the next start
//   reads them. A file that is missing is no fault: a text table has no rows, a binary one
//   keeps what it held. One that is no regular file (a folder, a pipe, a device), cannot be
//   read, or (a text table) is larger than 16 MB is refused with the reason, and so is a text
//   table with an item that is not wholly a number; a refused file stores nothing (a text
//   table has no rows, a binary one keeps what it held).
// - Binary files: a sequence of records without header or gaps; a record holds a fixed number
//   of values, each a 4-byte little-endian IEEE 754 single. Record r fills row r, its values
//   columns 1 onwards. Reading is sequential from the start; it stops when the file ends or when
//   the layout's records are read (its table holds them all). Bytes after the last record are
//   not read, so a binary file may be of any length; one that ends before its last record
//   notes where, and a row past its end names that record.
// - Text files are read and judged whole by the rows a table takes of them: each table takes
//   its own rows (the plate with a T stiffener the first 21 of "t.dat", the T sections 41).
//   Blank lines are nothing, and a line may end with CR LF, LF, CR or LF CR; so are the empty
//   items after a row's last value up to its line's end (a spreadsheet's separators). Where
//   every row up to the most a layout keeps stands on a line of its own, the lines after them
//   are rows the table does not take: the first of them that is damaged is not read, and the
//   window's load warns naming it ("line 43: x is not a number", "line 45: 3 numbers, not a
//   row of 4"). Where the rows run across lines, a number missing anywhere shifts every row
//   after it, so the whole stream is judged: a row cut short at the end refuses the file. An
//   item at fault is named on its own line as written ("line 4: NaN is not a number"), an
//   empty one by its place ("line 1: item 3 is empty"); a refusal that rows read shifted give
//   names the first line whose count differs from the rows ("line 1: 3 numbers, not a row of
//   4"): the rows after it were read shifted. Each record keeps the line it begins on, with
//   which every message names it ("record 2, line 3").
// - A text table's number is named as written: one beyond the single range (or the double
//   range) refuses the file ("line 1: 3.5e38 is too large", "line 1: 1e400 is too large",
//   "line 1: field 5: 3.5e38 is too large"), one too small for a single makes its record
//   damaged ("record 1: b 1e-50 is too small to be a size", also for 1e-400).
// - Every record is checked: a value that is not finite, or not above 0 where the value is a
//   size (a radius: 0 or above), or a record that the end of the file cuts short, makes the
//   record damaged: its row holds no size (all 0), its list leaves it out, the window's load
//   warns naming the file and the records ("size table read with damaged records - PATH -
//   record 2: h is not a number; record 3: b is infinite", the first three named, the others
//   counted; a text file's with their lines, "record 2, line 3: ..."), and a recalculation of
//   it names the file, the record and why ("can't read file - PATH - record 4: h is not a
//   number").
//   A sound record whose values together form no section (SectionRow) fails with the cause
//   the same values typed give, followed by the file and the record.
//   A record of zeros is an empty place of the table (the files fill their fixed record count
//   so): no size, and no damage.
// - "Above 0" is judged as the program shows a value: a length is above 0 when it shows as more
//   than 0 in the finest shown dimension format (millimetres with four decimals), that is when
//   it is at least 0.00005 mm; a shorter one shows as 0 in every unit and is no size ("h
//   9.999946E-41 is too small to be a size"). A quantity of length power n (an area 2, a
//   modulus 3, a second moment or torsion constant 4, a warping constant 6) is above 0 when in
//   millimetre units it is at least (0.00005 mm)^n, what a section of such lengths has. A
//   number without a length (a designation number, a mass per metre, tan alfa) must be a
//   normal single: a subnormal one holds fewer digits than any table value and is what
//   damaged bytes give.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "shell/program.h"
#include "shell/recalc.h"
#include "shell/tables.h"

namespace sizetable {

// The path of a file of the data folder (the folder ends with its separator).
std::string DataPath(const shell::Program& p, const std::string& file);

// ---- Layouts ---------------------------------------------------------------------------------

enum class Format : uint8_t {
  Binary,        // records of 4-byte singles
  Numbers,       // text: numbers, a row of `values` at a time, whatever the separators
  NamedNumbers,  // text: a name, then a row of numbers
  TabFields,     // text: one row a line, TAB-separated fields
};

enum class Rule : uint8_t {
  Unread,      // read by no operation: may hold anything
  Size,        // finite and above 0
  ZeroOrSize,  // finite, 0 or above 0 (a radius: 0 is a square corner)
  Signed,      // finite, of either sign or 0
};

// One value of a record: its name in the messages, its rule, and what it is in millimetre
// units: the value times toMm is a quantity of length power `power` (0: no length).
struct Column {
  const char* name;
  Rule rule = Rule::Size;
  int power = 1;
  double toMm = 1;
};

// What a table file holds: its name in the data folder, its format, the records it gives at
// most (binary: its record count; text: the most rows its table keeps of a file judged whole,
// or, where they stand one a line, of the lines before those not read; a table never takes
// more rows than it holds), and the column of each value of a record (value 1 first).
struct Layout {
  const char* file;
  Format format;
  int records;
  std::span<const Column> values;
};

// The layout of the tables of type Table (shell::SizeTable<R, C>), which only such a table
// loads. A record's values fill columns 1 onwards of a row and a binary file's records fill
// rows 0 onwards, so the table's rows have a column for every value and one more (column 0),
// and the table a row for every record of a binary file: a layout its table cannot hold does
// not compile. A table of other rows that reads the same text file (a copy of fewer rows,
// which takes the file's first rows) has its own layout made from the first, which keeps at
// most the table's rows: the file is judged by the rows that table takes.
template <class Table>
struct TableLayout : Layout {
  consteval TableLayout(const char* file, Format format, int records,
                        std::span<const Column> values)
      : Layout{file, format, records, values} {
    Fits();
  }
  template <class Other>
  consteval explicit TableLayout(const TableLayout<Other>& same)
      : Layout{same.file, same.format, std::min(same.records, static_cast<int>(Table::size())),
               same.values} {
    Fits();
  }

 private:
  static void ARecordWiderThanItsTablesRows() {}
  static void MoreRecordsThanItsTableHasRows() {}
  consteval void Fits() const {
    if (values.size() + 1 > std::tuple_size_v<typename Table::Row>)
      ARecordWiderThanItsTablesRows();
    if (format == Format::Binary && records > static_cast<int>(Table::size()))
      MoreRecordsThanItsTableHasRows();
  }
};

// The rows a table of a layout takes of its file: the layout's records, at most the table's
// rows (a copy of fewer rows takes the file's first): what a stored size index may name.
template <class Table>
constexpr int RowsTaken(const TableLayout<Table>& layout) {
  return std::min(layout.records, static_cast<int>(Table::size()));
}

// The least length that is a size, in mm: half a step of the finest shown dimension, the least
// that shows as more than 0.
inline constexpr double kLeastLength = 5e-5;

// Value k (0 is value 1) of a record as its file holds it, the one text by which every message
// names a tabulated value: the field as written where `written` gives it (a text table:
// "1e-50", "454.5143"), else the shortest decimal that reads back to its single (a binary
// table: "37.3", "1E-40").
std::string WrittenValue(std::span<const std::string> written, std::size_t k, float value);

// Why a record is no size ("h is not a number", "tw -9 is not above 0", "r2 -1 is below 0",
// "A 1E-40 is too small to be a size"), by its first faulty value, named by WrittenValue;
// empty for a record that is a size. values[0] is value 1.
std::string RecordFault(std::span<const Column> columns, std::span<const float> values,
                        std::span<const std::string> written = {});

// ---- The one read of a table file ------------------------------------------------------------

// A table file's records as its format reads them, checked: record r holds its values 1 to K
// (one cut short by the end of the file: those read), written[r] their texts as the file
// writes them and lines[r] the line it begins on (a text table), valueLines[r] the line of
// each of its values where they run over more than that line (a numbers table; none for a
// record on one line), names[r] its name (NamedNumbers), and file the path, the refusal, the
// damaged records and the damaged line past the rows kept. `replaces`: what the records give
// is the whole table (the file was read, or a text table's file was not: it gives no rows).
struct FileRecords {
  shell::TableFile file;
  std::vector<std::vector<float>> records;
  std::vector<std::vector<std::string>> written;
  std::vector<int> lines;
  std::vector<std::vector<int>> valueLines;
  std::vector<std::string> names;
  bool replaces = false;
};

// The one read of a table's file: the whole file for a text table (wholeFile), or its first
// `count` bytes for a binary one. False when nothing was read: the file is missing (refusal
// left empty) or refused (*refusal says why).
bool ReadTableFile(const std::string& path, bool wholeFile, std::size_t count, std::string& bytes,
                   std::string* refusal);

// The records of a table file's bytes by its layout, at most the layout's records, each
// checked. A text file is judged whole by the rows its layout keeps, its rows past those kept
// too: where the rows stand one a line, a damaged line past them is noted, not refused.
FileRecords ParseRecords(const shell::Program& p, std::string_view bytes, const Layout& layout);
// The file at path read and parsed: its records, or its refusal; a missing file gives none.
FileRecords ReadRecords(const shell::Program& p, const std::string& path, const Layout& layout);

// Stores the records into a table of `rows` rows of `columns` cells held row after row in
// cells (and their names into names): record r into columns 1 onwards of row r, a damaged one
// as a row of zeros. Never stores beyond the table; a value beyond the row's columns is read
// past. Records that replace the table (a file read, a text table's whatever it gave) clear
// first every cell and name, so that no row of an earlier read stays beside those of the
// file: a file read again that is shorter leaves no row of the longer one, and a stored size
// past its end is told as past the end of the file, as it is at the next start. A binary
// table whose file is missing or refused keeps what it held (all zero at start-up); a refused
// file stores nothing. Returns the number of records stored (the rows read).
int Store(const FileRecords& read, std::span<float> cells, std::size_t rows, std::size_t columns,
          std::span<std::string> names = {});

// Loads the file at path into a table of its layout and keeps what the file gave in the
// table's `file` (the rows judged sound against an earlier read are forgotten with it);
// returns the rows read.
template <class Table>
int Load(const shell::Program& p, const std::string& path, const TableLayout<Table>& layout,
         Table& table, std::span<std::string> names = {}) {
  constexpr std::size_t rows = Table::size(), columns = std::tuple_size_v<typename Table::Row>;
  FileRecords read = ReadRecords(p, path, layout);
  const int stored =
      Store(read, std::span<float>(table.front().data(), rows * columns), rows, columns, names);
  table.file = std::move(read.file);
  if (table.file.refusal.empty()) {
    table.file.written = std::move(read.written);
    table.file.lines = std::move(read.lines);
    table.file.valueLines = std::move(read.valueLines);
  }
  return stored;
}

// Loads the table's file of the data folder.
template <class Table>
int Load(const shell::Program& p, const TableLayout<Table>& layout, Table& table,
         std::span<std::string> names = {}) {
  return Load(p, DataPath(p, layout.file), layout, table, names);
}

// ---- What a table's file gave ----------------------------------------------------------------

// How many damaged records a message names: the first ones in the file; the others are counted.
inline constexpr std::size_t kNamedDamaged = 3;

// The damaged records of a file as every message names them: the first kNamedDamaged in the
// order of the file, then how many more ("record 2: h is not a number; record 3: b is
// infinite; record 4: h -200 is not above 0; and 4 more damaged records"), a text file's each
// with the line it begins on ("record 2, line 3: tw -3.8 is not above 0").
std::string DamagedRecords(const shell::TableFile& file);
// The cause of a recalculation of a table that holds no sizes, as every reader words it: the
// file's refusal ("can't read file - PATH - line 3: x is not a number"), its damaged records
// ("can't read file - PATH - record 1: h is not a number; ...; and 8 more damaged records")
// when it held some, else `otherwise` or, by default, that the table holds no sizes followed
// by its file ("the size table holds no sizes - PATH": a file missing, empty or of zeros).
std::string NoSizesCause(const shell::TableFile& file, std::string_view otherwise = {});
// The cause of a recalculation of row `index` of a table, when that row holds no size: in a
// table that holds sizes (holdsSizes), the row is a damaged record of the file ("can't read
// file - PATH - record 4: h is not a number"); a row the table lists lies past the end of a
// binary file that ends before its records, after what it gave ("can't read file - PATH -
// record 5: past the end of the file", also where the one record it gave is cut short); else
// the chosen size is not in the table ("the chosen size is not in the size table - PATH") or,
// in a table that holds none, NoSizesCause.
std::string MissingRowCause(const shell::TableFile& file, long long index, bool listed,
                            bool holdsSizes = true, std::string_view otherwise = {});
// Warns, when the file held damaged records, that the list leaves them out: "size table read
// with damaged records - PATH - " and the damaged records (one record: "with a damaged
// record"); and, when a line past the rows the table takes is damaged, that it is not read
// ("size table read with a damaged line past its rows - PATH - line 43: x is not a number",
// after the damaged records "; past its rows, line 43: x is not a number").
void WarnDamaged(shell::Program& p, const shell::TableFile& file);

}  // namespace sizetable
