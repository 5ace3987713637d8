// The size tables of the database types, held for the whole run in the program-wide record.
// A table is a fixed array of single-precision rows indexed (row, column) from 0; column 0
// is never filled (the first value of a file record goes to column 1), and what a file does
// not fill stays zero. Row i is entry i of the type's size list. What a table's file holds
// (its records and the values of a record) is stated once, by the table's layout, which a
// table that cannot hold it does not compile against (database/tablelayouts.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace shell {

// What a table's file gave at its last read: the file, why it was refused whole (a folder, a
// pipe, "line 3: x is not a number"), its records that are no size, by row, with why ("h is not a
// number"), for a binary file that ends before its records, the first row it does not give
// whole (-1: it gave them all, or a text file), and, for a text file of one row a line, the
// first damaged line past the rows the table takes, which is not read ("line 43: x is not a
// number"; empty: none). Empty while the table was never read; a missing file leaves the path
// with no rows.
struct TableFile {
  std::string path;
  std::string refusal;
  std::map<int, std::string> damaged;
  int shortAt = -1;
  std::string pastRows;
  // A text file's records, each value's text as the file writes it (by row; none for a
  // binary file, whose values are its singles): the messages name a value as written.
  std::vector<std::vector<std::string>> written;
  // A text file's records, the line each begins on (by row, from 1; none for a binary file,
  // which has no lines): the messages name a text record with its line.
  std::vector<int> lines;
  // A text file's records whose values run over more than one line, the line each value
  // stands on (by row, value 1 first; none for a record on one line, or a binary file): a
  // message about one value of such a record names the line the value stands on.
  std::vector<std::vector<int>> valueLines;
  // The line that row `row` of a text file begins on; 0 where there is none (a binary file, a
  // row its file did not give).
  int LineOf(int row) const {
    const auto r = static_cast<std::size_t>(row);
    return row >= 0 && r < lines.size() ? lines[r] : 0;
  }
  // The line that value k (0 is value 1) of row `row` stands on: the row's own line where the
  // row stands on one line.
  int LineOf(int row, std::size_t k) const {
    const auto r = static_cast<std::size_t>(row);
    if (row >= 0 && r < valueLines.size() && k < valueLines[r].size()) return valueLines[r][k];
    return LineOf(row);
  }
  // The rows judged sound against the section their dimensions give, each by its cells (row,
  // column 1 onwards): a row is judged once for as long as the table holds it with those cells,
  // so a pick of it again costs no judging. Not what the file gave: tables of one file compare
  // equal whatever each has judged.
  struct JudgedRows {
    std::map<int, std::vector<float>> sound;
    bool operator==(const JudgedRows&) const { return true; }
  };
  mutable JudgedRows judged;
  bool operator==(const TableFile&) const = default;
};

// A record of a table file as the messages name it, counted from 1: row 3 is "record 4"; a
// text file's record with the line it begins on, where it has one ("record 4, line 6"), the
// line the user's editor shows.
inline std::string RecordName(int row, int line = 0) {
  return "record " + std::to_string(row + 1) + (line > 0 ? ", line " + std::to_string(line) : "");
}

// The record of a table file whose values are the section being computed, noted by the row
// lookup of a type whose section is wholly one table row: a compute that fails for those
// values names the file and the record (and, a text file's, the line it begins on: 0 for none).
// None (no path) while a compute of typed values runs.
struct SectionRecord {
  std::string path;
  int row = -1;
  int line = 0;
};

// A size table with the file it was read from: rows of single-precision cells indexed (row,
// column) from 0.
template <std::size_t Rows, std::size_t Columns>
struct SizeTable {
  using Row = std::array<float, Columns>;
  std::array<Row, Rows> rows{};
  TableFile file{};

  Row& operator[](std::size_t i) { return rows[i]; }
  const Row& operator[](std::size_t i) const { return rows[i]; }
  static constexpr std::size_t size() { return Rows; }
  Row& front() { return rows.front(); }
  const Row& front() const { return rows.front(); }
  auto begin() { return rows.begin(); }
  auto end() { return rows.end(); }
  auto begin() const { return rows.begin(); }
  auto end() const { return rows.end(); }
  bool operator==(const SizeTable&) const = default;
};

struct SizeTables {
  // Rolled I-sections.
  SizeTable<29, 12> HEA{};
  SizeTable<29, 12> HEB{};
  SizeTable<29, 12> HEM{};
  SizeTable<20, 12> IPE{};
  SizeTable<23, 13> INP{};
  // I sections of the text table.
  SizeTable<41, 6> I{};
  float ILastRow = -1;  // the last row read from the text table, -1 when none
  // British sections.
  SizeTable<81, 20> UB{};
  SizeTable<31, 20> UC{};
  SizeTable<18, 20> UBP{};
  SizeTable<13, 20> J{};
  SizeTable<16, 22> PFC{};
  SizeTable<17, 23> CH{};
  // Channels.
  SizeTable<16, 15> UPE{};
  SizeTable<23, 16> UNP{};
  // Angles: equal and unequal legs.
  SizeTable<63, 12> L1{};
  SizeTable<51, 17> L2{};
  // The old I series and the old INP.
  SizeTable<36, 11> DIPEX{};
  SizeTable<36, 11> DIMEL{};
  SizeTable<36, 11> DIP{};
  SizeTable<36, 11> DIMAX{};
  SizeTable<24, 10> INPOld{};
  // The old angle series.
  SizeTable<67, 10> L1Old{};
  SizeTable<66, 14> L2Old{};
  // Hollow sections: square and rectangular, hot and cold formed; circular.
  SizeTable<181, 7> SHS{};
  SizeTable<131, 8> CFSHS{};
  SizeTable<166, 10> RHS{};
  SizeTable<121, 10> CFRHS{};
  SizeTable<83, 3> CHS{};
  // Ovals from the TAB-separated text table.
  SizeTable<31, 16> Oval{};
  int16_t OvalLastRow = -1;  // the last row read from the text table, -1 when none
  // Stiffener profiles: ship angles, bulb flats.
  SizeTable<11, 7> L3{};
  SizeTable<47, 6> HP{};
  // T sections of the text table.
  SizeTable<41, 5> T{};
  int16_t TLastRow = -1;
  // Bulbs of the T-bulbs.
  SizeTable<11, 7> TB{};
  int16_t TBLastRow = -1;
  // The stiffened plates' own copies, read again each time their window loads: flat bars,
  // ship angles, bulb flats, T sections (a table of fewer rows), bulbs of T-bulbs.
  SizeTable<253, 3> PlateFB{};
  SizeTable<11, 7> PlateL3{};
  SizeTable<47, 6> PlateHP{};
  SizeTable<21, 5> PlateT{};
  int16_t PlateTLastRow = -1;
  SizeTable<11, 7> PlateTB{};
  int16_t PlateTBLastRow = -1;
  // Rails, with the name of each (read by the rail window).
  SizeTable<15, 8> Rail{};
  std::array<std::string, 15> RailName{};
  int16_t RailLastRow = -1;
  bool operator==(const SizeTables&) const = default;
};

}  // namespace shell
