// Size tables of the database types: the one loader of the binary size table files, the
// loader of the text size table, the checked row of a table, and the texts of the size
// lists and designations.
//
// A binary size table file is a sequence of records without header or gaps; a record holds a
// fixed number of values, each a 4-byte little-endian IEEE 754 single. Record r fills row r,
// its values columns 1 onwards. Reading is sequential from the start; it stops when the file
// ends, or when the records wanted (or the rows the table holds) are read; what is not read
// keeps its value. Bytes after the last record are not read, so a binary file may be of any
// length.
//
// Every table file, binary or text, is read through one step (ReadTableFile): a file that is
// missing is no fault (a text table has no rows, a binary one keeps what it held); one that is
// no regular file (a folder, a pipe, a device), cannot be read, or (a text table) is larger
// than 16 MB is refused with the reason, and a refused file stores nothing. What a load of the
// data folder's table found wrong is noted in the program's tables by its path, and the
// recalculation of a type without a size names the file and the reason in the words of every
// reader ("can't read file - PATH - not a regular file", "... - line 3: not a number",
// "... - record 4: h is not a number").
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/checked.h"
#include "platform/form.h"
#include "shell/program.h"
#include "shell/recalc.h"
#include "shell/tables.h"

namespace sizetable {

// The path of a file of the data folder (the folder ends with its separator).
std::string DataPath(const shell::Program& p, const std::string& file);

// Why a record of a binary table is no size ("h is not a number", "tw -9 is not above 0"),
// from its values 1 to K (values[0] is value 1); empty for a record that is a size.
using RecordCheck = std::string (*)(std::span<const float> values);

// What a load found wrong with its file: the file refused whole and why ("not a regular
// file", "line 3: not a number"), or the records of a binary file that are no size (by row).
struct LoadFaults {
  std::string refusal;
  std::map<int, std::string> damaged;
};

// The one read of a table's file: the whole file for a text table (wholeFile), or its first
// `count` bytes for a binary one. False when nothing was read: the file is missing (refusal
// left empty) or refused (*refusal says why).
bool ReadTableFile(const std::string& path, bool wholeFile, std::size_t count, std::string& bytes,
                   std::string* refusal);

// The one binary loader: at most `records` records of `values` singles into a table of `rows`
// rows of `columns` cells held row after row in `cells`. Never stores beyond the table. With a
// check, a record that it finds no size, or that the end of the file cuts short, is a
// damaged record: its row's cells are set to 0 (no size, never listed) and the fault says why.
LoadFaults LoadBinary(const std::string& path, std::span<float> cells, std::size_t rows,
                      std::size_t columns, int records, int values, RecordCheck check = nullptr);

template <std::size_t R, std::size_t C>
LoadFaults LoadBinary(const std::string& path, shell::SizeTable<R, C>& table, int records,
                      int values, RecordCheck check = nullptr) {
  return LoadBinary(path, std::span<float>(table.front().data(), R * C), R, C, records, values,
                    check);
}

// Keeps what the load of the table at path found wrong in the program's tables (nothing found:
// its notes are cleared).
void Note(shell::Program& p, const std::string& path, const LoadFaults& faults);

// Loads the binary table `file` of the data folder and notes what it found wrong.
template <std::size_t R, std::size_t C>
void LoadBinary(shell::Program& p, const std::string& file, shell::SizeTable<R, C>& table,
                int records, int values, RecordCheck check = nullptr) {
  const std::string path = DataPath(p, file);
  Note(p, path, LoadBinary(path, table, records, values, check));
}

// The text tables are read through the program's one item reader (platform::ItemReader) and
// whole or not at all: a number that is missing or not wholly a number (blanks, commas and line
// ends end a number; "." is the decimal point), or beyond single precision, refuses the file,
// which then stores nothing and counts no row, as a missing file. Blank lines between items are
// passed over. A file that cannot be read counts no row either.

// The text table loader: numbers taken `perRow` at a time into columns 1 to perRow of rows 0,
// 1, ...; at most `rows` rows (the rest of the file is not read). A row cut short by the end of
// the file refuses the file. The table is not cleared first. Returns the number of rows read.
// A refused file gives 0 rows; `refusal` (when given) then tells where and why ("line 3: not a
// number"), and is empty otherwise.
int LoadText(const std::string& path, std::span<float> cells, std::size_t rows,
             std::size_t columns, int perRow, std::string* refusal = nullptr);

template <std::size_t R, std::size_t C>
int LoadText(const std::string& path, shell::SizeTable<R, C>& table, int perRow,
             std::string* refusal = nullptr) {
  return LoadText(path, std::span<float>(table.front().data(), R * C), R, C, perRow, refusal);
}

// Keeps why the text table at path was refused (an empty refusal: it was read) in the
// program's tables, and returns rows.
int Noted(shell::Program& p, const std::string& path, int rows, const std::string& refusal);
// The cause of a recalculation of a table that holds no sizes, read from the table `file` of
// the data folder, as every reader words it: its refusal ("can't read file - PATH - line 3:
// not a number") when the file was refused, its first damaged record ("can't read file - PATH
// - record 1: h is not a number, and 10 more damaged records") when it held some, else
// `otherwise`.
std::string NoSizesCause(const shell::Program& p, const std::string& file,
                         const std::string& otherwise = velmorabas::kNoSizes);
// Warns, when the table `file` of the data folder held damaged records at its last read, that
// its list leaves them out: "size table read with damaged records - PATH - record 2: h is not
// a number; record 3: b is infinite" (the records in their order in the file).
void WarnDamaged(shell::Program& p, const std::string& file);
// The cause of a recalculation of row `index` of a table read from `file` when that row is a
// damaged record of the file ("can't read file - PATH - record 4: h is not a number"), else
// empty.
std::string DamagedRowCause(const shell::Program& p, const std::string& file, long long index);

// The text table with a name before each row's numbers (the rail table). A name is a text in
// double quotes or the text up to the next comma or line end (its trailing blanks dropped); then
// `perRow` numbers. A name whose closing quote is not on its line refuses the file. The name of row n goes to names[n], its numbers to columns 1 to perRow. At
// most `rows` rows (and no more than names holds). Returns the number of rows read.
int ReadNamedText(std::string_view text, std::span<std::string> names, std::span<float> cells,
                  std::size_t rows, std::size_t columns, int perRow, std::string* refusal = nullptr);
// The same from a file; 0 rows for a missing file.
int LoadNamedText(const std::string& path, std::span<std::string> names, std::span<float> cells,
                  std::size_t rows, std::size_t columns, int perRow, std::string* refusal = nullptr);

// The TAB-separated table (the oval table): one row a line, at most `rows` lines. Each line is
// trimmed of blanks at both ends and split at every TAB; field k goes to column k for k up to
// `fields` (fields beyond are not read). Fields 1 and 2 are regional numbers in the system's
// separators, the others typed numbers in either decimal separator. A field that is missing
// (a short line, two TABs in a row) or not such a number refuses the file, and so does a blank
// line before a row; blank lines at the end are passed over. Returns the number of rows read.
int ReadTabText(const shell::Program& p, std::string_view text, std::span<float> cells,
                std::size_t rows, std::size_t columns, int fields, std::string* refusal = nullptr);
// The same from a file; 0 rows for a missing file.
int LoadTabText(const shell::Program& p, const std::string& path, std::span<float> cells,
                std::size_t rows, std::size_t columns, int fields, std::string* refusal = nullptr);

// Row `index` of a table; an index outside the table's rows is a run-time failure.
template <std::size_t R, std::size_t C>
const std::array<float, C>& Row(const shell::SizeTable<R, C>& table, long long index) {
  if (index < 0 || index >= static_cast<long long>(R))
    throw platform::RuntimeFault(platform::RuntimeFault::IndexOutOfRange, "Subscript out of range",
                                 velmorabas::kSizeNotInTable);
  return table[static_cast<std::size_t>(index)];
}

// Whether a row holds a size: any of its cells is not zero (a table's empty rows, those its
// file did not fill, are all zero).
template <std::size_t C>
bool HoldsSize(const std::array<float, C>& row) {
  for (float v : row)
    if (v != 0.0f) return true;
  return false;
}

// Whether any of rows 0 to lastRow holds a size.
template <std::size_t R, std::size_t C>
bool HoldsSizes(const shell::SizeTable<R, C>& table, long long lastRow) {
  for (long long i = 0; i <= lastRow && i < static_cast<long long>(R); ++i)
    if (HoldsSize(table[static_cast<std::size_t>(i)])) return true;
  return false;
}

// Whether row `index` of a table is one of rows 0 to lastRow and holds a size.
template <std::size_t R, std::size_t C>
bool IsSizeRow(const shell::SizeTable<R, C>& table, long long index, long long lastRow) {
  if (index < 0 || index > lastRow || index >= static_cast<long long>(R)) return false;
  const std::array<float, C>& row = table[static_cast<std::size_t>(index)];
  for (std::size_t c = 1; c < C; ++c)
    if (row[c] != 0) return true;
  return false;
}

// Row `index` of a table whose rows 0 to lastRow hold sizes (the rows read from its file):
// an index outside them, or a row whose values are all zero (a file missing or too short, a
// damaged record), is a run-time failure, never a section of no material. Its cause: the
// table holds no sizes at all (`noSizes`, a file's fault by NoSizesCause), or not the one
// chosen (`notInTable`).
template <std::size_t R, std::size_t C>
const std::array<float, C>& SizeRow(const shell::SizeTable<R, C>& table, long long index,
                                    long long lastRow = static_cast<long long>(R) - 1,
                                    const std::string& noSizes = velmorabas::kNoSizes,
                                    const std::string& notInTable = velmorabas::kSizeNotInTable) {
  if (IsSizeRow(table, index, lastRow)) return table[static_cast<std::size_t>(index)];
  const bool outside = index < 0 || index > lastRow || index >= static_cast<long long>(R);
  throw platform::RuntimeFault(
      outside ? platform::RuntimeFault::IndexOutOfRange : platform::RuntimeFault::DivisionByZero,
      outside ? "Subscript out of range" : "Division by zero",
      HoldsSizes(table, lastRow) ? notInTable : noSizes);
}

// The same for a table read from `file` of the data folder: the cause names the file and its
// fault when it was refused or the chosen row is one of its damaged records. `otherwise` is the
// cause of a table without sizes whose file has no fault.
template <std::size_t R, std::size_t C>
const std::array<float, C>& SizeRow(const shell::Program& p, std::string_view file,
                                    const shell::SizeTable<R, C>& table, long long index,
                                    long long lastRow = static_cast<long long>(R) - 1,
                                    std::string_view otherwise = velmorabas::kNoSizes) {
  if (IsSizeRow(table, index, lastRow)) return table[static_cast<std::size_t>(index)];
  const std::string name(file), damaged = DamagedRowCause(p, name, index);
  return SizeRow(table, index, lastRow, NoSizesCause(p, name, std::string(otherwise)),
                 damaged.empty() ? std::string(velmorabas::kSizeNotInTable) : damaged);
}

// The short text of a single in a designation, with the system's decimal separator:
// 100 gives "100", 5.6 gives "5.6" (or "5,6").
std::string Number(const shell::Program& p, float value);

// Columns first to first + count - 1 of a row as numbers joined by "x": "203x133x25".
template <std::size_t C>
std::string Joined(const shell::Program& p, const std::array<float, C>& row, int first, int count) {
  std::string s;
  for (int k = 0; k < count; ++k) {
    if (k) s += 'x';
    s += Number(p, row[platform::Index(first + k, C)]);
  }
  return s;
}

// Chosen columns of a row as numbers joined by "x": {1, 1, 2} of an equal angle's row gives
// "100x100x10".
template <std::size_t C>
std::string JoinedColumns(const shell::Program& p, const std::array<float, C>& row,
                          std::initializer_list<int> columns) {
  std::string s;
  for (int c : columns) {
    if (!s.empty()) s += 'x';
    s += Number(p, row[platform::Index(c, C)]);
  }
  return s;
}

// An entry of a size list: its designation and the table row it stands for. A list offers
// only the rows that hold a size, so an entry's position need not be its row: the row is what
// a pick stores and what a stored size index names.
struct Entry {
  std::string text;
  int row = 0;
};

// The designations of the rows among 0 to count - 1 that hold a size: prefix followed by the
// row's text.
template <std::size_t R, std::size_t C, class Text>
std::vector<Entry> Entries(const shell::SizeTable<R, C>& table, int count,
                           const std::string& prefix, Text text) {
  std::vector<Entry> out;
  for (int i = 0; i < count; ++i)
    if (HoldsSize(Row(table, i))) out.push_back({prefix + text(Row(table, i)), i});
  return out;
}

// " mm" when the section dimensions are not shown in millimetres, else nothing: the ending of
// the designations that stay in millimetres whatever the unit.
std::string MillimetreEnding(const shell::Program& p);

// The designations of the lists that name their sizes in millimetres whatever the unit: prefix,
// the chosen columns joined by "x", and the millimetre ending of the unit at fill time.
template <std::size_t R, std::size_t C>
std::vector<Entry> MillimetreEntries(const shell::Program& p,
                                           const shell::SizeTable<R, C>& table, int count,
                                           const std::string& prefix,
                                           std::initializer_list<int> columns) {
  const std::string ending = MillimetreEnding(p);
  return Entries(table, count, prefix,
                 [&](const auto& row) { return JoinedColumns(p, row, columns) + ending; });
}

// Empties a size list and adds the entries in order, each keyed by its row.
void FillList(platform::Control& list, const std::vector<Entry>& entries);

// The position of the entry that stands for table row `row`, or -1 when the list offers none.
int PositionOf(const platform::Control& list, long long row);
// The table row of the entry at `position` (a position the list holds).
int RowAt(const platform::Control& list, int position);
// Selects the entry of table row `row` when the list offers one, else leaves no entry selected.
void SelectRowIfListed(platform::Control& list, long long row);

}  // namespace sizetable
