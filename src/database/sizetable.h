// Size tables of the database types: the checked row of a table and the texts of the size
// lists and designations. The tables are read by the one table-file step (tablefile.h), which
// keeps with each table the file it was read from and its faults.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "database/rowfit.h"
#include "database/tablefile.h"
#include "platform/checked.h"
#include "platform/form.h"
#include "shell/program.h"
#include "shell/recalc.h"
#include "shell/tables.h"

namespace sizetable {

// ---- Rows --------------------------------------------------------------------------------------

// Row `index` of a table; an index outside the table's rows is a run-time failure.
template <std::size_t R, std::size_t C>
const std::array<float, C>& Row(const shell::SizeTable<R, C>& table, long long index) {
  if (index < 0 || index >= static_cast<long long>(R))
    throw platform::RuntimeFault(platform::RuntimeFault::IndexOutOfRange, "Subscript out of range",
                                 velmorabas::kSizeNotInTable);
  return table[static_cast<std::size_t>(index)];
}

// Whether a row holds a size: any of its cells is not zero (a table's empty rows, those its
// file did not fill and its damaged records, are all zero).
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
// damaged record), is a run-time failure, never a section of no material. Its cause names the
// table's file and its fault where it has one (MissingRowCause): the chosen row's own (a
// damaged record, a record past the end of the file), else that the table holds no sizes
// (NoSizesCause, with `otherwise` in place of the words that it holds none) or not the one
// chosen.
template <std::size_t R, std::size_t C>
const std::array<float, C>& SizeRow(const shell::SizeTable<R, C>& table, long long index,
                                    long long lastRow = static_cast<long long>(R) - 1,
                                    std::string_view otherwise = {}) {
  if (IsSizeRow(table, index, lastRow)) return table[static_cast<std::size_t>(index)];
  const bool outside = index < 0 || index > lastRow || index >= static_cast<long long>(R);
  const std::string cause =
      MissingRowCause(table.file, index, !outside, HoldsSizes(table, lastRow), otherwise);
  throw platform::RuntimeFault(
      outside ? platform::RuntimeFault::IndexOutOfRange : platform::RuntimeFault::DivisionByZero,
      outside ? "Subscript out of range" : "Division by zero", cause, platform::RuntimeFault::Lookup);
}

// The chosen row of a table whose row is the whole section (a type of no typed dimensions), as
// SizeRow gives it, with its file and record (and a text file's line the record begins on)
// noted in p.SectionRecord: a compute that fails for the row's own values (flanges thicker than
// half the height, roundings that do not fit, an overflow) names them after its cause ("the
// dimensions do not form a section - PATH - record 4", "... - PATH - record 2, line 3"), as the
// same values typed give the cause alone. A type whose section joins a row to typed
// dimensions (a plate, a reinforcement) takes SizeRow and judges the row alone by
// JudgeJoinedRow: the join's failure may be the typed values'.
template <std::size_t R, std::size_t C>
const std::array<float, C>& SectionRow(shell::Program& p, const shell::SizeTable<R, C>& table,
                                       long long index,
                                       long long lastRow = static_cast<long long>(R) - 1,
                                       std::string_view otherwise = {}) {
  const std::array<float, C>& row = SizeRow(table, index, lastRow, otherwise);
  p.SectionRecord = {table.file.path, static_cast<int>(index),
                     table.file.LineOf(static_cast<int>(index))};
  return row;
}

// The chosen row of a table of its layout, as SectionRow gives it (its file and record noted in
// p.SectionRecord), as the one record the compute and the checks read: the layout's columns,
// the row's cells and the values as its file writes them (rowfit::Record).
template <class Table>
rowfit::Record SectionRow(shell::Program& p, const TableLayout<Table>& layout, const Table& table,
                          long long index, long long lastRow = static_cast<long long>(Table::size()) - 1,
                          std::string_view otherwise = {}) {
  SectionRow(p, table, index, lastRow, otherwise);
  return rowfit::RecordOf(layout, table, index);
}

// The row of a table that a type joins to typed values, as SizeRow gives it, as one record.
template <class Table>
rowfit::Record SizeRow(const TableLayout<Table>& layout, const Table& table, long long index,
                       long long lastRow = static_cast<long long>(Table::size()) - 1,
                       std::string_view otherwise = {}) {
  SizeRow(table, index, lastRow, otherwise);
  return rowfit::RecordOf(layout, table, index);
}

// Judges a table row that a type joins to typed values (a reinforcement, a plate) by `rules`,
// the checks the row alone must pass, with the row's file and record noted as SectionRow notes
// them: a row that fails names them after its cause ("the dimensions do not form a section -
// PATH - record 24"). Past its rules the record is no longer noted: a failure of the join is
// told in its words alone, since the typed values may be its cause.
template <class Rules>
void JudgeJoinedRow(shell::Program& p, const shell::TableFile& file, long long index, Rules rules) {
  p.SectionRecord = {file.path, static_cast<int>(index), file.LineOf(static_cast<int>(index))};
  rules();
  p.SectionRecord = {};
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

// A size list's entries and the file of the table they come from (none: a list of no table).
struct Listing {
  std::vector<Entry> entries;
  const shell::TableFile* file = nullptr;
};

// The designations of the rows among 0 to count - 1 that hold a size: prefix followed by the
// row's text.
template <std::size_t R, std::size_t C, class Text>
Listing Entries(const shell::SizeTable<R, C>& table, int count, const std::string& prefix,
                Text text) {
  Listing out{{}, &table.file};
  for (int i = 0; i < count; ++i)
    if (HoldsSize(Row(table, i))) out.entries.push_back({prefix + text(Row(table, i)), i});
  return out;
}

// " mm" when the section dimensions are not shown in millimetres, else nothing: the ending of
// the designations that stay in millimetres whatever the unit.
std::string MillimetreEnding(const shell::Program& p);

// The designations of the lists that name their sizes in millimetres whatever the unit: prefix,
// the chosen columns joined by "x", and the millimetre ending of the unit at fill time.
template <std::size_t R, std::size_t C>
Listing MillimetreEntries(const shell::Program& p, const shell::SizeTable<R, C>& table, int count,
                          const std::string& prefix, std::initializer_list<int> columns) {
  const std::string ending = MillimetreEnding(p);
  return Entries(table, count, prefix,
                 [&](const auto& row) { return JoinedColumns(p, row, columns) + ending; });
}

// Empties a size list and adds the entries in order, each keyed by its row.
void FillList(platform::Control& list, const std::vector<Entry>& entries);
// Fills a size list from its table and warns when the table's file held damaged records, which
// the list leaves out (WarnDamaged).
void FillList(shell::Program& p, platform::Control& list, const Listing& listing);

// The position of the entry that stands for table row `row`, or -1 when the list offers none.
int PositionOf(const platform::Control& list, long long row);
// The table row of the entry at `position` (a position the list holds).
int RowAt(const platform::Control& list, int position);
// Selects the entry of table row `row` when the list offers one, else leaves no entry selected.
void SelectRowIfListed(platform::Control& list, long long row);

}  // namespace sizetable
