// The size tables of the database types, held for the whole run in the program-wide record.
// A table is a fixed array of single-precision rows indexed (row, column) from 0; column 0
// is never filled (the first value of a file record goes to column 1), and what a file does
// not fill stays zero. Row i is entry i of the type's size list.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace shell {

// What a table's file gave at its last read: the file, why it was refused whole (a folder, a
// pipe, "line 3: not a number"), its records that are no size, by row, with why ("h is not a
// number"), and, for a binary file that ends before its records, the first row it does not
// give whole (-1: it gave them all, or a text file). Empty while the table was never read; a
// missing file leaves the path with no rows.
struct TableFile {
  std::string path;
  std::string refusal;
  std::map<int, std::string> damaged;
  int shortAt = -1;
  bool operator==(const TableFile&) const = default;
};

// A record of a table file as the messages name it, counted from 1: row 3 is "record 4".
inline std::string RecordName(int row) { return "record " + std::to_string(row + 1); }

// The record of a table file whose values are the section being computed, noted by the row
// lookup of a type whose section is wholly one table row: a compute that fails for those
// values names the file and the record. None (no path) while a compute of typed values runs.
struct SectionRecord {
  std::string path;
  int row = -1;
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
  // Rolled I-sections: 26 records of 11 values (IPE 20 of 10); the arrays hold more rows.
  SizeTable<29, 12> HEA{};
  SizeTable<29, 12> HEB{};
  SizeTable<29, 12> HEM{};
  SizeTable<20, 12> IPE{};
  SizeTable<23, 13> INP{};  // 21 records of 11 values
  // I sections of the text table: h, b, tw, tf in columns 1 to 4, at most 41 rows.
  SizeTable<41, 6> I{};
  float ILastRow = -1;  // the last row read from the text table, -1 when none
  // British sections: records of 19 values (channels 21, CH 22).
  SizeTable<81, 20> UB{};
  SizeTable<31, 20> UC{};
  SizeTable<18, 20> UBP{};
  SizeTable<13, 20> J{};
  SizeTable<16, 22> PFC{};
  SizeTable<17, 23> CH{};
  // Channels: UPE 14 records of 14 values, UNP 16 of 15.
  SizeTable<16, 15> UPE{};
  SizeTable<23, 16> UNP{};
  // Angles: equal legs 62 records of 11 values, unequal legs 49 of 16.
  SizeTable<63, 12> L1{};
  SizeTable<51, 17> L2{};
  // The old I series: DIPEX 24 records of 10 values, DIMEL, DIP and DIMAX 33; the old INP 23
  // records of 9 values.
  SizeTable<36, 11> DIPEX{};
  SizeTable<36, 11> DIMEL{};
  SizeTable<36, 11> DIP{};
  SizeTable<36, 11> DIMAX{};
  SizeTable<24, 10> INPOld{};
  // The old angle series: 62 records of 9 and of 13 values.
  SizeTable<67, 10> L1Old{};
  SizeTable<66, 14> L2Old{};
  // Hollow sections: square hot formed 101 records of 6 values, cold formed 105 of 7;
  // rectangular hot formed 159 of 9 (158 listed), cold formed 119 of 9; circular 82 of 2.
  SizeTable<181, 7> SHS{};
  SizeTable<131, 8> CFSHS{};
  SizeTable<166, 10> RHS{};
  SizeTable<121, 10> CFRHS{};
  SizeTable<83, 3> CHS{};
  // Ovals from the TAB-separated text table: 15 fields a line, at most 31 lines.
  SizeTable<31, 16> Oval{};
  int16_t OvalLastRow = -1;  // the last row read from the text table, -1 when none
  // Stiffener profiles: ship angles 11 records of 6 values, bulb flats 47 of 5.
  SizeTable<11, 7> L3{};
  SizeTable<47, 6> HP{};
  // T sections of the text table: h, b, tw, tf, at most 41 rows.
  SizeTable<41, 5> T{};
  int16_t TLastRow = -1;
  // Bulbs of the T-bulbs: b, hb, e, A, I, S, at most 11 rows.
  SizeTable<11, 7> TB{};
  int16_t TBLastRow = -1;
  // The stiffened plates' own copies, read again each time their window loads: flat bars 253
  // records of h, t; ship angles and bulb flats as above; T sections at most 21 rows; bulbs of
  // T-bulbs at most 11 rows.
  SizeTable<253, 3> PlateFB{};
  SizeTable<11, 7> PlateL3{};
  SizeTable<47, 6> PlateHP{};
  SizeTable<21, 5> PlateT{};
  int16_t PlateTLastRow = -1;
  SizeTable<11, 7> PlateTB{};
  int16_t PlateTBLastRow = -1;
  // Rails: a name and h, b2, b1, tw, A, Iy, ez, at most 15 rows (read by the rail window).
  SizeTable<15, 8> Rail{};
  std::array<std::string, 15> RailName{};
  int16_t RailLastRow = -1;
  bool operator==(const SizeTables&) const = default;
};

}  // namespace shell
