// Checks every committed size table in data/: byte length, listed rows,
// column order, the published figures in the tables that show a row as
// tabulated, the generator's computed values against the published figures
// carried in data/sources, and the internal consistency of each series. The
// tables are read back by small readers of the same layouts as the program's.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "csv.hpp"
#include "output.hpp"
#include "tables.hpp"

namespace {

using velmora::sizetables::CsvTable;
const std::string kData = VELMORA_DATA_DIR;

std::string readBytes(const std::string& name) {
  std::ifstream in(kData + "/" + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Reader of a binary size table: records of K little-endian singles filling
// columns 1..K of rows 0.., column 0 left empty, reading stopping at the end
// of the file or when the table is full.
struct Table {
  std::vector<std::vector<float>> cell;  // [row][column], column 0 unused
  float at(int row, int column) const { return cell.at(row).at(column); }
};
Table fromBytes(const std::string& bytes, int rows, int values, int lastColumn = 0) {
  Table t;
  t.cell.assign(rows, std::vector<float>(std::max(values, lastColumn) + 1, 0.0f));
  std::size_t pos = 0;
  for (int r = 0; r < rows; ++r)
    for (int c = 1; c <= values; ++c) {
      if (pos + 4 > bytes.size()) return t;
      std::uint32_t bits = 0;
      for (int k = 0; k < 4; ++k) bits |= std::uint32_t(static_cast<unsigned char>(bytes[pos + k])) << (8 * k);
      t.cell[r][c] = std::bit_cast<float>(bits);
      pos += 4;
    }
  return t;
}
Table loadBinary(const std::string& name, int rows, int values, int lastColumn = 0) {
  return fromBytes(readBytes(name), rows, values, lastColumn);
}

// The generator's own computed values: every table built with the computed figures in place
// of the published ones, as bytes of the file's layout.
const velmora::sizetables::Output& computedTables() {
  static const velmora::sizetables::Output out =
      velmora::sizetables::buildTables(kData + "/sources", velmora::sizetables::Figures::Computed);
  return out;
}
std::string computedBytes(const std::string& name) {
  for (const auto& t : computedTables().binary)
    if (t.file == name) return velmora::sizetables::encode(t);
  for (const auto& t : computedTables().text)
    if (t.file == name) return t.content;
  throw std::logic_error("the generator builds no " + name);
}

// Reader of the comma/blank separated text tables (i.dat, t.dat): `per`
// numbers a row.
std::vector<std::vector<double>> loadNumbers(const std::string& name, int per) {
  std::string text = readBytes(name);
  for (char& ch : text)
    if (ch == ',' || ch == '\n' || ch == '\r') ch = ' ';
  std::istringstream in(text);
  std::vector<std::vector<double>> rows;
  double v;
  std::vector<double> row;
  while (in >> v) {
    row.push_back(v);
    if (static_cast<int>(row.size()) == per) rows.push_back(std::exchange(row, {}));
  }
  EXPECT_TRUE(row.empty()) << name << " ends inside a row";
  return rows;
}

CsvTable source(const std::string& series) { return CsvTable::load(kData + "/sources/" + series + ".csv"); }

// The source rows a file holds, in file order: the rows marked listed where the source
// holds more sizes than its table takes (the old angles), else every row.
std::vector<std::size_t> fileRows(const CsvTable& s) {
  std::vector<std::size_t> rows;
  for (std::size_t r = 0; r < s.rows(); ++r)
    if (!s.hasColumn("listed") || s.number(r, "listed") == 1.0) rows.push_back(r);
  return rows;
}

struct Layout {
  const char* file;
  int records, values, listed;
  const char* source;  // source table whose rows the file holds, in order
};
const Layout kLayouts[] = {
    {"hea.dat", 26, 11, 24, "hea"},  {"heb.dat", 26, 11, 24, "heb"},   {"hem.dat", 26, 11, 24, "hem"},
    {"ipe.dat", 20, 10, 18, "ipe"},  {"inp.dat", 21, 11, 21, "inp"},   {"ub.dat", 81, 19, 81, "ub"},
    {"uc.dat", 31, 19, 31, "uc"},    {"ubp.dat", 18, 19, 17, "ubp"},   {"j.dat", 13, 19, 13, "j"},
    {"pfc.dat", 16, 21, 16, "pfc"},  {"ch.dat", 17, 22, 17, "ch"},     {"upe.dat", 14, 14, 14, "upe"},
    {"unp.dat", 16, 15, 16, "unp"},  {"l1.dat", 62, 11, 62, "l1"},     {"l2.dat", 49, 16, 49, "l2"},
    {"shs.dat", 101, 6, 101, "shs"}, {"cfshs.dat", 105, 7, 105, "cfshs"}, {"rhs.dat", 159, 9, 158, "rhs"},
    {"cfrhs.dat", 119, 9, 119, "cfrhs"}, {"chs.dat", 82, 2, 82, "chs"}, {"hp.dat", 47, 5, 47, "hp"},
    {"l3.dat", 11, 6, 11, "l3"},      {"fb.dat", 253, 2, 253, "fb"},     {"inp_old.dat", 23, 9, 23, "inp_old"},
    {"dipex.dat", 24, 10, 24, "dipex"}, {"dimel.dat", 33, 10, 32, "dimel"}, {"dip.dat", 33, 10, 32, "dip"},
    {"dimax.dat", 33, 10, 32, "dimax"}, {"l1_old.dat", 62, 9, 62, "l1_old"}, {"l2_old.dat", 62, 13, 62, "l2_old"},
};

// Tables with fewer sizes than their list's fixed count (see data/README.md): the cold-formed
// square series has 96 published sizes for 105 records, the flat bars 247 standard sizes for
// 253, the old parallel-flange series 22 (DIPEX, of 24), 30 (DIMEL, DIP) and 29 (DIMAX, of 32
// listed). Their lists offer only the rows that hold a size.
const std::map<std::string, int> kKnownShortLists = {{"cfshs.dat", 96}, {"fb.dat", 247}, {"dipex.dat", 22},
                                                     {"dimel.dat", 30}, {"dip.dat", 30},  {"dimax.dat", 29}};

bool zeroRow(const Table& t, int r) {
  for (float v : t.cell[r])
    if (v != 0.0f) return false;
  return true;
}

TEST(SizeTableLayout, ExactLengthAndListedRows) {
  for (const Layout& l : kLayouts) {
    SCOPED_TRACE(l.file);
    EXPECT_EQ(readBytes(l.file).size(), static_cast<std::size_t>(l.records) * l.values * 4);
    const Table t = loadBinary(l.file, l.records, l.values);
    const int real = static_cast<int>(fileRows(source(l.source)).size());
    const auto known = kKnownShortLists.find(l.file);
    if (known == kKnownShortLists.end())
      EXPECT_GE(real, l.listed) << "every listed row needs a size";
    else
      EXPECT_EQ(real, known->second);
    for (int r = 0; r < l.records; ++r) EXPECT_EQ(zeroRow(t, r), r >= real) << "row " << r;
  }
}

// Column of a file compared with a column of its source table, value by value.
struct Link {
  const char* file;
  int column;
  const char* sourceColumn;
  double scale;  // file value = scale x source value
};

// Dimensions and designation numbers are copied: any swap of columns (the
// classic tf/tw exchange) shows here.
const Link kCopied[] = {
    {"hea.dat", 1, "size", 1},   {"hea.dat", 2, "h_mm", 1},   {"hea.dat", 3, "b_mm", 1},  {"hea.dat", 4, "tf_mm", 1},
    {"hea.dat", 5, "tw_mm", 1},  {"hea.dat", 6, "r_mm", 1},   {"hem.dat", 4, "tf_mm", 1}, {"hem.dat", 5, "tw_mm", 1},
    {"heb.dat", 4, "tf_mm", 1},  {"heb.dat", 5, "tw_mm", 1},  {"ipe.dat", 1, "h_mm", 1},  {"ipe.dat", 3, "tf_mm", 1},
    {"ipe.dat", 4, "tw_mm", 1},  {"ipe.dat", 5, "r_mm", 1},   {"inp.dat", 1, "h_mm", 1},  {"inp.dat", 2, "b_mm", 1},
    {"inp.dat", 3, "tf_mm", 1},  {"inp.dat", 4, "tw_mm", 1},  {"ub.dat", 1, "n1", 1},     {"ub.dat", 3, "n3", 1},
    {"ub.dat", 5, "h_mm", 1},    {"ub.dat", 6, "b_mm", 1},    {"ub.dat", 7, "tw_mm", 1},  {"ub.dat", 8, "tf_mm", 1},
    {"ub.dat", 9, "r_mm", 1},    {"uc.dat", 7, "tw_mm", 1},   {"uc.dat", 8, "tf_mm", 1},  {"ubp.dat", 7, "tw_mm", 1},
    {"j.dat", 7, "tw_mm", 1},    {"j.dat", 8, "tf_mm", 1},    {"j.dat", 9, "r1_mm", 1},   {"pfc.dat", 7, "tw_mm", 1},
    {"pfc.dat", 8, "tf_mm", 1},  {"pfc.dat", 9, "r_mm", 1},   {"ch.dat", 9, "r1_mm", 1},  {"ch.dat", 10, "r2_mm", 1},
    {"upe.dat", 1, "h_mm", 1},   {"upe.dat", 3, "tw_mm", 1},  {"upe.dat", 4, "tf_mm", 1}, {"upe.dat", 5, "r_mm", 1},
    {"unp.dat", 3, "tw_mm", 1},  {"unp.dat", 4, "tf_mm", 1},  {"unp.dat", 5, "r1_mm", 1}, {"unp.dat", 6, "r2_mm", 1},
    {"l1.dat", 1, "a_mm", 1},    {"l1.dat", 2, "t_mm", 1},    {"l1.dat", 3, "r1_mm", 1},  {"l2.dat", 1, "h_mm", 1},
    {"l2.dat", 2, "b_mm", 1},    {"l2.dat", 3, "t_mm", 1},    {"l2.dat", 4, "r1_mm", 1},  {"shs.dat", 1, "h_mm", 1},
    {"shs.dat", 2, "t_mm", 1},   {"cfshs.dat", 1, "h_mm", 1}, {"cfshs.dat", 3, "t_mm", 1}, {"rhs.dat", 2, "b_mm", 1},
    {"rhs.dat", 3, "t_mm", 1},   {"cfrhs.dat", 2, "b_mm", 1}, {"chs.dat", 1, "D_mm", 1},  {"chs.dat", 2, "t_mm", 1},
    {"hp.dat", 1, "h_mm", 1},    {"hp.dat", 2, "tw_mm", 1},   {"hp.dat", 3, "c_mm", 1},   {"hp.dat", 4, "r_mm", 1},
    {"hp.dat", 5, "A_cm2", 1},
    {"l3.dat", 1, "h_mm", 1},    {"l3.dat", 2, "b_mm", 1},    {"l3.dat", 3, "tw_mm", 1},  {"l3.dat", 4, "tf_mm", 1},
    {"l3.dat", 5, "r1_mm", 1},   {"l3.dat", 6, "r2_mm", 1},   {"fb.dat", 1, "h_mm", 1},   {"fb.dat", 2, "t_mm", 1},
    {"inp_old.dat", 1, "h_mm", 0.1}, {"inp_old.dat", 2, "b_mm", 1}, {"inp_old.dat", 3, "tf_mm", 1},
    {"inp_old.dat", 4, "tw_mm", 1},
    {"dipex.dat", 1, "size", 1}, {"dipex.dat", 2, "h_mm", 1}, {"dipex.dat", 3, "b_mm", 1}, {"dipex.dat", 4, "tw_mm", 1},
    {"dipex.dat", 5, "tf_mm", 1}, {"dimel.dat", 1, "size", 1}, {"dimel.dat", 4, "tw_mm", 1}, {"dimel.dat", 5, "tf_mm", 1},
    {"dip.dat", 1, "size", 1},   {"dip.dat", 4, "tw_mm", 1},  {"dip.dat", 5, "tf_mm", 1}, {"dimax.dat", 1, "size", 1},
    {"dimax.dat", 2, "h_mm", 1}, {"dimax.dat", 4, "tw_mm", 1}, {"dimax.dat", 5, "tf_mm", 1},
    {"l1_old.dat", 1, "a_mm", 1}, {"l1_old.dat", 2, "t_mm", 1}, {"l1_old.dat", 3, "r1_mm", 1},
    {"l2_old.dat", 1, "h_mm", 1}, {"l2_old.dat", 2, "b_mm", 1}, {"l2_old.dat", 3, "t_mm", 1}, {"l2_old.dat", 4, "r1_mm", 1},
};

const Layout& layoutOf(const std::string& file) {
  for (const Layout& l : kLayouts)
    if (file == l.file) return l;
  throw std::logic_error("no layout for " + file);
}

TEST(SizeTableLayout, DimensionColumnsInTheirPlaces) {
  for (const Link& k : kCopied) {
    SCOPED_TRACE(std::string(k.file) + " column " + std::to_string(k.column));
    const Layout& l = layoutOf(k.file);
    const Table t = loadBinary(l.file, l.records, l.values);
    const CsvTable s = source(l.source);
    const std::vector<std::size_t> rows = fileRows(s);
    for (std::size_t r = 0; r < rows.size(); ++r)
      EXPECT_EQ(t.at(static_cast<int>(r), k.column), static_cast<float>(k.scale * s.number(rows[r], k.sourceColumn)))
          << s.text(rows[r], "designation");
  }
}

// Half a unit in the last digit that the published figure gives.
double roundingOf(const std::string& text) {
  const auto dot = text.find('.');
  if (dot != std::string::npos) return 0.5 * std::pow(10.0, -static_cast<double>(text.size() - dot - 1));
  std::size_t zeros = 0;
  while (zeros + 1 < text.size() && text[text.size() - 1 - zeros] == '0') ++zeros;
  return 0.5 * std::pow(10.0, static_cast<double>(zeros));
}

enum class Kind { Section, Plastic, Torsion };
double toleranceOf(Kind k) { return k == Kind::Section ? 0.005 : k == Kind::Plastic ? 0.01 : 0.05; }

struct Published {
  const char* file;
  int column;
  const char* pubColumn;
  double scale;  // file value = scale x published value
  Kind kind;
};
const Published kPublished[] = {
    // HEA, HEB, HEM, IPE: A mm2, Iy Iz It 10^6 mm4, Iw 10^9 mm6
    {"hea.dat", 7, "pub_A_cm2", 100, Kind::Section}, {"hea.dat", 8, "pub_Iy_cm4", 1e-2, Kind::Section},
    {"hea.dat", 9, "pub_Iz_cm4", 1e-2, Kind::Section}, {"hea.dat", 10, "pub_It_cm4", 1e-2, Kind::Torsion},
    {"hea.dat", 11, "pub_Iw_cm6", 1e-3, Kind::Torsion},
    {"heb.dat", 7, "pub_A_cm2", 100, Kind::Section}, {"heb.dat", 8, "pub_Iy_cm4", 1e-2, Kind::Section},
    {"heb.dat", 9, "pub_Iz_cm4", 1e-2, Kind::Section}, {"heb.dat", 10, "pub_It_cm4", 1e-2, Kind::Torsion},
    {"heb.dat", 11, "pub_Iw_cm6", 1e-3, Kind::Torsion},
    {"hem.dat", 7, "pub_A_cm2", 100, Kind::Section}, {"hem.dat", 8, "pub_Iy_cm4", 1e-2, Kind::Section},
    {"hem.dat", 9, "pub_Iz_cm4", 1e-2, Kind::Section}, {"hem.dat", 10, "pub_It_cm4", 1e-2, Kind::Torsion},
    {"hem.dat", 11, "pub_Iw_cm6", 1e-3, Kind::Torsion},
    {"ipe.dat", 6, "pub_A_cm2", 100, Kind::Section}, {"ipe.dat", 7, "pub_Iy_cm4", 1e-2, Kind::Section},
    {"ipe.dat", 8, "pub_Iz_cm4", 1e-2, Kind::Section}, {"ipe.dat", 9, "pub_It_cm4", 1e-2, Kind::Torsion},
    {"ipe.dat", 10, "pub_Iw_cm6", 1e-3, Kind::Torsion},
    // INP: A 10^3 mm2, Iy Iz 10^6 mm4, Wpl 10^3 mm3, It 10^3 mm4
    {"inp.dat", 5, "pub_A_cm2", 0.1, Kind::Section}, {"inp.dat", 6, "pub_Iy_cm4", 1e-2, Kind::Section},
    {"inp.dat", 7, "pub_Wply_cm3", 1, Kind::Plastic}, {"inp.dat", 8, "pub_Iz_cm4", 1e-2, Kind::Section},
    {"inp.dat", 9, "pub_Wplz_cm3", 1, Kind::Plastic}, {"inp.dat", 10, "pub_It_cm4", 10, Kind::Torsion},
    // British I sections and PFC: cm units, Iw in 10^3 cm6 (= dm6 x 1000)
    {"ub.dat", 10, "pub_A_cm2", 1, Kind::Section}, {"ub.dat", 12, "pub_Iy_cm4", 1, Kind::Section},
    {"ub.dat", 14, "pub_Wply_cm3", 1, Kind::Plastic}, {"ub.dat", 15, "pub_Iz_cm4", 1, Kind::Section},
    {"ub.dat", 17, "pub_Wplz_cm3", 1, Kind::Plastic}, {"ub.dat", 18, "pub_It_cm4", 1, Kind::Torsion},
    {"ub.dat", 19, "pub_Iw_dm6", 1000, Kind::Torsion},
    {"uc.dat", 10, "pub_A_cm2", 1, Kind::Section}, {"uc.dat", 12, "pub_Iy_cm4", 1, Kind::Section},
    {"uc.dat", 14, "pub_Wply_cm3", 1, Kind::Plastic}, {"uc.dat", 15, "pub_Iz_cm4", 1, Kind::Section},
    {"uc.dat", 17, "pub_Wplz_cm3", 1, Kind::Plastic}, {"uc.dat", 18, "pub_It_cm4", 1, Kind::Torsion},
    {"uc.dat", 19, "pub_Iw_dm6", 1000, Kind::Torsion},
    {"ubp.dat", 10, "pub_A_cm2", 1, Kind::Section}, {"ubp.dat", 12, "pub_Iy_cm4", 1, Kind::Section},
    {"ubp.dat", 14, "pub_Wply_cm3", 1, Kind::Plastic}, {"ubp.dat", 15, "pub_Iz_cm4", 1, Kind::Section},
    {"ubp.dat", 17, "pub_Wplz_cm3", 1, Kind::Plastic}, {"ubp.dat", 18, "pub_It_cm4", 1, Kind::Torsion},
    {"ubp.dat", 19, "pub_Iw_dm6", 1000, Kind::Torsion},
    {"ub.dat", 4, "pub_mass_kg_m", 1, Kind::Section}, {"ub.dat", 11, "pub_surface_m2_m", 1, Kind::Section},
    {"ub.dat", 13, "pub_Wely_cm3", 1, Kind::Section}, {"ub.dat", 16, "pub_Welz_cm3", 1, Kind::Section},
    {"uc.dat", 4, "pub_mass_kg_m", 1, Kind::Section}, {"uc.dat", 11, "pub_surface_m2_m", 1, Kind::Section},
    {"uc.dat", 13, "pub_Wely_cm3", 1, Kind::Section}, {"uc.dat", 16, "pub_Welz_cm3", 1, Kind::Section},
    {"ubp.dat", 4, "pub_mass_kg_m", 1, Kind::Section}, {"ubp.dat", 11, "pub_surface_m2_m", 1, Kind::Section},
    {"ubp.dat", 13, "pub_Wely_cm3", 1, Kind::Section}, {"ubp.dat", 16, "pub_Welz_cm3", 1, Kind::Section},
    {"pfc.dat", 4, "pub_mass_kg_m", 1, Kind::Section}, {"pfc.dat", 11, "pub_surface_m2_m", 1, Kind::Section},
    {"pfc.dat", 13, "pub_Wely_cm3", 1, Kind::Section}, {"pfc.dat", 16, "pub_Welz_cm3", 1, Kind::Section},
    {"j.dat", 10, "pub_A_cm2", 1, Kind::Section}, {"ch.dat", 11, "pub_A_cm2", 1, Kind::Section},
    {"j.dat", 4, "pub_mass_kg_m", 1, Kind::Section}, {"ch.dat", 4, "pub_mass_kg_m", 1, Kind::Section},
    {"pfc.dat", 10, "pub_A_cm2", 1, Kind::Section}, {"pfc.dat", 12, "pub_Iy_cm4", 1, Kind::Section},
    {"pfc.dat", 14, "pub_Wply_cm3", 1, Kind::Plastic}, {"pfc.dat", 15, "pub_Iz_cm4", 1, Kind::Section},
    {"pfc.dat", 17, "pub_Wplz_cm3", 1, Kind::Plastic}, {"pfc.dat", 18, "pub_It_cm4", 1, Kind::Torsion},
    {"pfc.dat", 19, "pub_Iw_dm6", 1000, Kind::Torsion},
    // UPE: A mm2, I cm4, Wpl cm3, It 10^3 mm4, Iw 10^3 cm6
    {"upe.dat", 8, "pub_A_cm2", 100, Kind::Section}, {"upe.dat", 9, "pub_Iy_cm4", 1, Kind::Section},
    {"upe.dat", 10, "pub_Iz_cm4", 1, Kind::Section}, {"upe.dat", 11, "pub_Wply_cm3", 1, Kind::Plastic},
    {"upe.dat", 12, "pub_Wplz_cm3", 1, Kind::Plastic}, {"upe.dat", 13, "pub_It_cm4", 10, Kind::Torsion},
    {"upe.dat", 14, "pub_Iw_dm6", 1000, Kind::Torsion},
    // UNP: e mm, A mm2, I cm4, It 10^6 mm4, Wpl cm3
    {"unp.dat", 7, "pub_e_mm", 1, Kind::Section}, {"unp.dat", 9, "pub_A_cm2", 100, Kind::Section},
    {"unp.dat", 10, "pub_Iy_cm4", 1, Kind::Section}, {"unp.dat", 11, "pub_Iz_cm4", 1, Kind::Section},
    {"unp.dat", 12, "pub_It_cm4", 1e-2, Kind::Torsion}, {"unp.dat", 14, "pub_Wply_cm3", 1, Kind::Plastic},
    {"unp.dat", 15, "pub_Wplz_cm3", 1, Kind::Plastic},
    // Angles: A mm2, e mm, I cm4
    {"l1.dat", 4, "pub_A_cm2", 100, Kind::Section}, {"l1.dat", 5, "pub_e_cm", 10, Kind::Section},
    {"l1.dat", 9, "pub_Iy_cm4", 1, Kind::Section}, {"l1.dat", 10, "pub_Iu_cm4", 1, Kind::Section},
    {"l1.dat", 11, "pub_Iv_cm4", 1, Kind::Section},
    {"l2.dat", 5, "pub_A_cm2", 100, Kind::Section}, {"l2.dat", 6, "pub_ez_cm", 10, Kind::Section},
    {"l2.dat", 7, "pub_ey_cm", 10, Kind::Section}, {"l2.dat", 12, "pub_tan_alpha", 1, Kind::Section},
    {"l2.dat", 13, "pub_Iy_cm4", 1, Kind::Section}, {"l2.dat", 14, "pub_Iz_cm4", 1, Kind::Section},
    {"l2.dat", 15, "pub_Iu_cm4", 1, Kind::Section}, {"l2.dat", 16, "pub_Iv_cm4", 1, Kind::Section},
    // Hollow sections: cm units
    {"shs.dat", 3, "pub_A_cm2", 1, Kind::Section}, {"shs.dat", 4, "pub_I_cm4", 1, Kind::Section},
    {"shs.dat", 5, "pub_Wpl_cm3", 1, Kind::Plastic}, {"shs.dat", 6, "pub_It_cm4", 1, Kind::Torsion},
    {"cfshs.dat", 4, "pub_A_cm2", 1, Kind::Section}, {"cfshs.dat", 5, "pub_I_cm4", 1, Kind::Section},
    {"cfshs.dat", 6, "pub_Wpl_cm3", 1, Kind::Plastic}, {"cfshs.dat", 7, "pub_It_cm4", 1, Kind::Torsion},
    {"rhs.dat", 4, "pub_A_cm2", 1, Kind::Section}, {"rhs.dat", 5, "pub_Iy_cm4", 1, Kind::Section},
    {"rhs.dat", 6, "pub_Iz_cm4", 1, Kind::Section}, {"rhs.dat", 7, "pub_Wply_cm3", 1, Kind::Plastic},
    {"rhs.dat", 8, "pub_Wplz_cm3", 1, Kind::Plastic}, {"rhs.dat", 9, "pub_It_cm4", 1, Kind::Torsion},
    {"cfrhs.dat", 4, "pub_A_cm2", 1, Kind::Section}, {"cfrhs.dat", 5, "pub_Iy_cm4", 1, Kind::Section},
    {"cfrhs.dat", 6, "pub_Iz_cm4", 1, Kind::Section}, {"cfrhs.dat", 7, "pub_Wply_cm3", 1, Kind::Plastic},
    {"cfrhs.dat", 8, "pub_Wplz_cm3", 1, Kind::Plastic}, {"cfrhs.dat", 9, "pub_It_cm4", 1, Kind::Torsion},
    // Old N.P. series: cm units; the published mass gives A = mass / 0.785, and the
    // sizes with the dimensions of an INP size carry that size's published figures.
    {"inp_old.dat", 5, "pub_mass_kg_m", 1 / 0.785, Kind::Section}, {"inp_old.dat", 5, "pub_A_cm2", 1, Kind::Section},
    {"inp_old.dat", 6, "pub_Iy_cm4", 1, Kind::Section}, {"inp_old.dat", 7, "pub_Iz_cm4", 1, Kind::Section},
    {"inp_old.dat", 8, "pub_It_cm4", 1, Kind::Torsion},
};

// Series whose generated figures fall outside the tolerance against the
// published one, each with its reason in data/README.md. An empty set of
// sizes admits the whole series; otherwise only the sizes named.
const std::map<std::pair<std::string, std::string>, std::set<std::string>> kKnownOutside = {
    {{"hem.dat", "pub_Iw_cm6"}, {}},     // HEM 100: the published figure is below the thin-walled value
    {{"j.dat", "pub_A_cm2"}, {}},        // taper convention fitted to the published areas, up to 0.8 %
    {{"ch.dat", "pub_A_cm2"}, {}},       // toe radii larger than the flange tips: up to 2.4 %
    {{"j.dat", "pub_mass_kg_m"}, {}},    // 7850 x the modelled area: up to -2.5 % (J 89x89x19: 19.0 for 19.5)
    {{"ch.dat", "pub_mass_kg_m"}, {}},   // 7850 x the modelled area: up to 1.4 %
    // The published surfaces of UB 1016x305x415 and 494 are 0.55 % and 1.4 % above the outline's
    // exact length (and above their neighbours' steps); the published Wel,z of UB 1016x305x438 is
    // 0.4 % above its own Iz / (b/2). The tables keep the computed values of these three.
    {{"ub.dat", "pub_surface_m2_m"}, {"UB 1016x305x415", "UB 1016x305x494"}},
    {{"ub.dat", "pub_Welz_cm3"}, {"UB 1016x305x438"}},
    {{"upe.dat", "pub_Wplz_cm3"}, {}},   // published Wpl,z of the larger UPE sizes is low (hand check)
    {{"upe.dat", "pub_Iw_dm6"}, {}},     // UPE 80-120: two-figure published values, thin-walled formula above them
    // UNP 320 and 380: the published figures are below those of their neighbours' geometry
    {{"unp.dat", "pub_It_cm4"}, {"UNP 320", "UNP 380"}},
    {{"unp.dat", "pub_Wply_cm3"}, {}},   // UNP 350: the published figure is out of step with its neighbours
    {{"unp.dat", "pub_e_mm"}, {}},       // UNP 80: 2 % on a centroid distance of 14.5 mm
    {{"unp.dat", "pub_Iz_cm4"}, {}},     // tapered flanges: up to 0.6 %
    {{"unp.dat", "pub_Wplz_cm3"}, {}},   // UNP 80: 1.5 %
    {{"l1.dat", "pub_Iv_cm4"}, {}},      // Iv is the difference 2 Iy - Iu: the rounding of both adds up
    {{"l1.dat", "pub_Iu_cm4"}, {}},
    {{"l1.dat", "pub_e_cm"}, {}},
    {{"l2.dat", "pub_Iv_cm4"}, {}},
    {{"l2.dat", "pub_Iz_cm4"}, {}},
    {{"l2.dat", "pub_Iu_cm4"}, {}},
    {{"l2.dat", "pub_tan_alpha"}, {}},
    // N.P. 8: the old table's mass is 0.6 % below that of INP 80, whose dimensions it has
    {{"inp_old.dat", "pub_mass_kg_m"}, {"8 N.P."}},
};

bool knownOutside(const std::string& file, const std::string& column, const std::string& size) {
  const auto k = kKnownOutside.find({file, column});
  return k != kKnownOutside.end() && (k->second.empty() || k->second.count(size) > 0);
}

TEST(SizeTableValues, GeneratedAgainstPublished) {
  std::set<std::pair<std::string, std::string>> outside;
  std::set<std::string> outsideSizes;  // "file column size"
  int compared = 0;
  for (const Published& p : kPublished) {
    const Layout& l = layoutOf(p.file);
    // The generator's computed figures, also for the tables that carry the published ones.
    const Table t = fromBytes(computedBytes(l.file), l.records, l.values);
    const CsvTable s = source(l.source);
    for (std::size_t r = 0; r < s.rows(); ++r) {
      const std::string& text = s.text(r, p.pubColumn);
      if (text.empty()) continue;
      const double pub = s.number(r, p.pubColumn);
      const double gen = t.at(static_cast<int>(r), p.column) / p.scale;
      const double allowed = std::max(toleranceOf(p.kind) * std::abs(pub), roundingOf(text) * 1.0001);
      ++compared;
      if (std::abs(gen - pub) > allowed) {
        const std::string& size = s.text(r, "designation");
        outside.insert({p.file, p.pubColumn});
        outsideSizes.insert(std::string(p.file) + " " + p.pubColumn + " " + size);
        EXPECT_TRUE(knownOutside(p.file, p.pubColumn, size))
            << p.file << " " << size << " " << p.pubColumn << ": generated " << gen << ", published " << pub;
      }
    }
  }
  EXPECT_GT(compared, 2500);
  // Every exception still applies: a fixed series or size must leave the list.
  for (const auto& [k, sizes] : kKnownOutside) {
    EXPECT_TRUE(outside.count(k)) << k.first << " " << k.second << " is now within";
    for (const auto& size : sizes)
      EXPECT_TRUE(outsideSizes.count(k.first + " " + k.second + " " + size)) << k.first << " " << size << " " << k.second
                                                                             << " is now within";
  }
}

// The tables whose rows the program shows as tabulated (the British sections, the hollow
// sections) hold the published figure wherever the source publishes one; the few published
// figures that are evidently wrong are replaced by the computed value (data/README.md), and
// the columns without a published figure (J and CH beyond area and mass) hold the computed one.
const std::set<std::string> kTabulated = {"ub.dat", "uc.dat", "ubp.dat", "j.dat", "pfc.dat", "ch.dat",
                                          "shs.dat", "cfshs.dat", "rhs.dat", "cfrhs.dat"};
const std::set<std::pair<std::string, std::string>> kEvidentlyWrong = {
    {"UB 1016x305x415", "pub_surface_m2_m"}, {"UB 1016x305x494", "pub_surface_m2_m"}, {"UB 1016x305x438", "pub_Welz_cm3"}};

TEST(SizeTableValues, TabulatedTablesHoldThePublishedFigures) {
  int published = 0, computed = 0;
  for (const Published& p : kPublished) {
    if (!kTabulated.count(p.file)) continue;
    const Layout& l = layoutOf(p.file);
    const Table t = loadBinary(l.file, l.records, l.values);
    const Table c = fromBytes(computedBytes(l.file), l.records, l.values);
    const CsvTable s = source(l.source);
    for (std::size_t r = 0; r < s.rows(); ++r) {
      const std::string& size = s.text(r, "designation");
      SCOPED_TRACE(std::string(p.file) + " " + size + " " + p.pubColumn);
      const int row = static_cast<int>(r);
      ASSERT_FALSE(s.text(r, p.pubColumn).empty());
      if (kEvidentlyWrong.count({size, p.pubColumn})) {
        EXPECT_EQ(t.at(row, p.column), c.at(row, p.column));
        EXPECT_NE(t.at(row, p.column), static_cast<float>(p.scale * s.number(r, p.pubColumn)));
        ++computed;
      } else {
        EXPECT_EQ(t.at(row, p.column), static_cast<float>(p.scale * s.number(r, p.pubColumn)));
        ++published;
      }
    }
  }
  EXPECT_EQ(computed, 3);
  EXPECT_GT(published, 3000);
  // J 89x89x19: the published 19.5 kg/m (7850 x the modelled area would give 19.0).
  EXPECT_EQ(loadBinary("j.dat", 13, 19).at(2, 4), 19.5f);
  // J and CH publish only area and mass: the other properties are the computed ones.
  for (const auto& [file, values, first] : {std::tuple{"j.dat", 19, 11}, std::tuple{"ch.dat", 22, 12}}) {
    const Layout& l = layoutOf(file);
    const Table t = loadBinary(file, l.records, values), c = fromBytes(computedBytes(file), l.records, values);
    for (int r = 0; r < l.records; ++r)
      for (int k = first; k <= values; ++k) EXPECT_EQ(t.at(r, k), c.at(r, k)) << file << " row " << r << " column " << k;
  }
}

// The European rolled I sections and channels show the torsion and warping constants of their
// tables as they stand: those columns carry the catalogue's figure wherever the source publishes
// one, each to the figure's own rounding, and the computed value only where none is published
// (the Iw of INP, UNP and the old N.P. series, the It of the N.P. sizes between the INP ones).
// Every other column of these tables is computed from the outline.
struct PublishedConstant {
  const char* file;
  int column;
  const char* pubColumn;
  double scale;  // file value = scale x published value
};
const PublishedConstant kConstants[] = {
    // HEA, HEB, HEM, IPE: It cm4 to 10^6 mm4, Iw cm6 to 10^9 mm6
    {"hea.dat", 10, "pub_It_cm4", 1e-2}, {"hea.dat", 11, "pub_Iw_cm6", 1e-3},
    {"heb.dat", 10, "pub_It_cm4", 1e-2}, {"heb.dat", 11, "pub_Iw_cm6", 1e-3},
    {"hem.dat", 10, "pub_It_cm4", 1e-2}, {"hem.dat", 11, "pub_Iw_cm6", 1e-3},
    {"ipe.dat", 9, "pub_It_cm4", 1e-2},  {"ipe.dat", 10, "pub_Iw_cm6", 1e-3},
    // INP and UPE: It cm4 to 10^3 mm4; UPE Iw dm6 to 10^3 cm6; UNP It cm4 to 10^6 mm4
    {"inp.dat", 10, "pub_It_cm4", 10},   {"upe.dat", 13, "pub_It_cm4", 10},
    {"upe.dat", 14, "pub_Iw_dm6", 1e3},  {"unp.dat", 12, "pub_It_cm4", 1e-2},
    // old N.P. series: It cm4, published for the sizes with the dimensions of an INP size
    {"inp_old.dat", 8, "pub_It_cm4", 1},
};

TEST(SizeTableValues, RolledTablesCarryThePublishedTorsionAndWarpingConstants) {
  int published = 0, computed = 0;
  std::map<std::string, std::set<int>> constantColumns;
  for (const PublishedConstant& k : kConstants) {
    constantColumns[k.file].insert(k.column);
    const Layout& l = layoutOf(k.file);
    const Table t = loadBinary(l.file, l.records, l.values);
    const Table c = fromBytes(computedBytes(l.file), l.records, l.values);
    const CsvTable s = source(l.source);
    for (std::size_t r = 0; r < s.rows(); ++r) {
      const int row = static_cast<int>(r);
      const std::string& text = s.text(r, k.pubColumn);
      SCOPED_TRACE(std::string(k.file) + " " + s.text(r, "designation") + " " + k.pubColumn);
      if (text.empty()) {
        EXPECT_EQ(t.at(row, k.column), c.at(row, k.column));
        ++computed;
      } else {
        EXPECT_NEAR(t.at(row, k.column) / k.scale, s.number(r, k.pubColumn), roundingOf(text));
        ++published;
      }
    }
  }
  // 24 sizes of HEA, HEB and HEM and 18 of IPE with both constants, It of the 21 INP, 16 UNP
  // and 12 old N.P. sizes, both constants of the 14 UPE; 11 N.P. sizes without an INP twin.
  EXPECT_EQ(published, 3 * 24 * 2 + 18 * 2 + 21 + 16 + 14 * 2 + 12);
  EXPECT_EQ(computed, 11);
  for (const auto& [file, columns] : constantColumns) {
    const Layout& l = layoutOf(file);
    const Table t = loadBinary(l.file, l.records, l.values);
    const Table c = fromBytes(computedBytes(l.file), l.records, l.values);
    for (int r = 0; r < l.records; ++r)
      for (int k = 1; k <= l.values; ++k)
        if (!columns.count(k)) {
          EXPECT_EQ(t.at(r, k), c.at(r, k)) << file << " row " << r << " column " << k;
        }
  }
  // HEA 300 (row 10), by hand from the catalogue: It 84.24 cm4 = 842 400 mm4, held in 10^6 mm4
  // (the outline's El Darwish and Johnston formula gives 87.76 cm4); Iw 1 170 000 cm6 = 1170 x 10^9 mm6.
  const Table hea = loadBinary("hea.dat", 26, 11);
  EXPECT_EQ(hea.at(10, 1), 300.0f);
  EXPECT_NEAR(hea.at(10, 10) * 1e6, 842400.0, 50.0);
  EXPECT_NEAR(hea.at(10, 11), 1170.0, 1e-3);
  // UPE 80 (row 0): Iw 0.00022 dm6 = 0.22 x 10^3 cm6; UNP 380 (row 14): It 59.1 cm4.
  EXPECT_NEAR(loadBinary("upe.dat", 14, 14).at(0, 14), 0.22, 5e-3);
  EXPECT_NEAR(loadBinary("unp.dat", 16, 15).at(14, 12) * 100, 59.1, 0.05);
}

// The oval table's fields hold the published figures (field 13, the torsion modulus, is not
// published and not read by the program); the generator's computed fields agree with them.
TEST(SizeTableValues, OvalFieldsPublishedAndComputed) {
  const CsvTable s = source("oval");
  const char* columns[15] = {nullptr,         nullptr,        nullptr,        "pub_mass_kg_m", "pub_A_cm2",
                             "pub_Iy_cm4",    "pub_Iz_cm4",   "pub_Wely_cm3", "pub_Welz_cm3",  "pub_Wply_cm3",
                             "pub_Wplz_cm3",  "pub_It_cm4",   nullptr,        "pub_surface_m2_m", nullptr};
  auto fieldsOf = [](const std::string& text) {
    std::vector<std::vector<double>> rows;
    std::istringstream in(text);
    std::string line, field;
    while (std::getline(in, line)) {
      std::vector<double> f;
      std::istringstream fields(line);
      while (std::getline(fields, field, '\t')) f.push_back(std::stod(field));
      rows.push_back(f);
    }
    return rows;
  };
  const auto shipped = fieldsOf(readBytes("oval.dat")), generated = fieldsOf(computedBytes("oval.dat"));
  ASSERT_EQ(shipped.size(), s.rows());
  ASSERT_EQ(generated.size(), s.rows());
  for (std::size_t r = 0; r < s.rows(); ++r)
    for (int k = 0; k < 15; ++k) {
      if (!columns[k]) continue;
      SCOPED_TRACE(s.text(r, "designation") + " " + columns[k]);
      const double pub = s.number(r, columns[k]);
      EXPECT_EQ(static_cast<float>(shipped[r][k]), static_cast<float>(pub));
      // Within 0.5 % (the torsion constant 5 %), widened to the published rounding.
      const double tolerance = k == 11 ? 0.05 : k == 9 || k == 10 ? 0.01 : 0.005;
      EXPECT_NEAR(generated[r][k], pub, std::max(tolerance * pub, roundingOf(s.text(r, columns[k])) * 1.0001));
    }
}

TEST(SizeTableValues, SeriesConsistency) {
  // mass = 7850 kg/m3 x A, elastic moduli = I / (h/2), against the British files' own columns:
  // exact for the generator's computed figures; for the published three-figure ones within
  // their rounding (0.5 % for the mass, 0.7 % for the moduli), the J masses within 2 % (the
  // published J masses run up to 1.8 % above 0.785 x the published areas).
  for (const char* f : {"ub.dat", "uc.dat", "ubp.dat", "j.dat"}) {
    const Layout& l = layoutOf(f);
    const Table t = loadBinary(l.file, l.records, l.values);
    const Table c = fromBytes(computedBytes(f), l.records, l.values);
    const double mass = std::string(f) == "j.dat" ? 0.02 : 0.0055;
    for (int r = 0; r < static_cast<int>(source(l.source).rows()); ++r) {
      SCOPED_TRACE(std::string(f) + " row " + std::to_string(r));
      EXPECT_NEAR(c.at(r, 4), 0.785 * c.at(r, 10), 1e-5 * c.at(r, 4));
      EXPECT_NEAR(c.at(r, 13), c.at(r, 12) / (c.at(r, 5) / 20.0), 1e-5 * c.at(r, 13));
      EXPECT_NEAR(c.at(r, 16), c.at(r, 15) / (c.at(r, 6) / 20.0), 1e-5 * c.at(r, 16));
      EXPECT_NEAR(t.at(r, 4), 0.785 * t.at(r, 10), mass * t.at(r, 4));
      EXPECT_NEAR(t.at(r, 13), t.at(r, 12) / (t.at(r, 5) / 20.0), 0.007 * t.at(r, 13));
      EXPECT_NEAR(t.at(r, 16), t.at(r, 15) / (t.at(r, 6) / 20.0), 0.007 * t.at(r, 16));
      EXPECT_GT(t.at(r, 14), t.at(r, 13));  // plastic above elastic
      EXPECT_GT(t.at(r, 17), t.at(r, 16));
    }
  }
  // Angles: Iu + Iv = Iy + Iz, and u2 is the heel's distance along u.
  const Table l1 = loadBinary("l1.dat", 62, 11);
  for (int r = 0; r < 62; ++r) {
    EXPECT_NEAR(l1.at(r, 10) + l1.at(r, 11), 2.0 * l1.at(r, 9), 1e-5 * l1.at(r, 10)) << "l1 row " << r;
    EXPECT_NEAR(l1.at(r, 8), l1.at(r, 5) * std::sqrt(2.0), 1e-4 * l1.at(r, 8)) << "l1 row " << r;
    EXPECT_NEAR(l1.at(r, 7), 7850e-6 * l1.at(r, 4), 1e-5 * l1.at(r, 7));
  }
  const Table l2 = loadBinary("l2.dat", 49, 16);
  for (int r = 0; r < 49; ++r) {
    EXPECT_NEAR(l2.at(r, 15) + l2.at(r, 16), l2.at(r, 13) + l2.at(r, 14), 1e-5 * l2.at(r, 15)) << "l2 row " << r;
    EXPECT_GT(l2.at(r, 13), l2.at(r, 14));  // Iy about the axis across the longer leg
    const double a = std::atan(l2.at(r, 12));
    EXPECT_NEAR(l2.at(r, 10), l2.at(r, 7) * std::cos(a) + l2.at(r, 6) * std::sin(a), 1e-4 * l2.at(r, 10));
  }
  // Radii of gyration from the tables against the published ones: i = sqrt(I/A).
  const Table hea = loadBinary("hea.dat", 26, 11);
  EXPECT_NEAR(std::sqrt(hea.at(5, 8) * 1e6 / hea.at(5, 7)), 82.8, 0.1);  // HEA 200: iy 8.28 cm
  const Table ipe = loadBinary("ipe.dat", 20, 10);
  EXPECT_NEAR(std::sqrt(ipe.at(10, 8) * 1e6 / ipe.at(10, 6)), 33.5, 0.1);  // IPE 300: iz 3.35 cm
}

TEST(SizeTableLoader, RowsLandInTheProgramsColumns) {
  // HEA 200 is the sixth HEA size: h 190, b 200, tf 10, tw 6.5, r 18 (EN 10365).
  const Table hea = loadBinary("hea.dat", 29, 11);
  EXPECT_EQ(hea.at(5, 0), 0.0f);
  EXPECT_EQ(hea.at(5, 1), 200.0f);
  EXPECT_EQ(hea.at(5, 2), 190.0f);
  EXPECT_EQ(hea.at(5, 3), 200.0f);
  EXPECT_EQ(hea.at(5, 4), 10.0f);
  EXPECT_EQ(hea.at(5, 5), 6.5f);
  EXPECT_EQ(hea.at(5, 6), 18.0f);
  EXPECT_NEAR(hea.at(5, 7), 5383.0, 5.0);  // A 53.83 cm2
  for (int r = 24; r < 29; ++r) EXPECT_TRUE(zeroRow(hea, r)) << r;
  // IPE 300 (row 10): A 53.81 cm2, Iy 8356 cm4, designation number = h.
  const Table ipe = loadBinary("ipe.dat", 20, 10, 11);
  EXPECT_EQ(ipe.at(10, 1), 300.0f);
  EXPECT_NEAR(ipe.at(10, 7), 83.56, 0.2);
  EXPECT_EQ(ipe.at(10, 11), 0.0f);  // the extra column of the table stays empty
  // UB 457x191x67: 457, 191, 67 in the designation, h 453.4, tw 8.5, tf 12.7.
  const Table ub = loadBinary("ub.dat", 81, 19);
  bool found = false;
  for (int r = 0; r < 81; ++r)
    if (ub.at(r, 1) == 457.0f && ub.at(r, 2) == 191.0f && ub.at(r, 3) == 67.0f) {
      found = true;
      EXPECT_EQ(ub.at(r, 5), 453.4f);
      EXPECT_EQ(ub.at(r, 7), 8.5f);
      EXPECT_EQ(ub.at(r, 8), 12.7f);
    }
  EXPECT_TRUE(found);
  // The UBP table reads 18 rows but the last is never listed: it is empty.
  EXPECT_TRUE(zeroRow(loadBinary("ubp.dat", 18, 19), 17));
  // A loader given a larger table than the file leaves the rest zero; the RHS
  // file's 159th record is held but not listed.
  const Table rhs = loadBinary("rhs.dat", 166, 9);
  EXPECT_GT(rhs.at(158, 1), 0.0f);
  EXPECT_TRUE(zeroRow(rhs, 159));
}

TEST(SizeTableLoader, TextTables) {
  // i.dat: h, b, tw, tf; IPE 80 first.
  const auto i = loadNumbers("i.dat", 4);
  ASSERT_GE(i.size(), 1u);
  EXPECT_LE(i.size(), 41u);
  EXPECT_EQ(i[0], (std::vector<double>{80, 46, 3.8, 5.2}));
  // t.dat: h, b, tw, tf; at most 41 rows, T 50 of EN 10055 is 50x50x6x6.
  const auto t = loadNumbers("t.dat", 4);
  EXPECT_LE(t.size(), 41u);
  EXPECT_NE(std::find(t.begin(), t.end(), std::vector<double>{50, 50, 6, 6}), t.end());
  EXPECT_EQ(readBytes("tb.dat"), "");
  // rail.dat: a quoted name then 7 numbers; 54E1: h 159, foot 140, head 70, web 16,
  // A 69.77 cm2, Iy 2338 cm4, centroid 7.51 cm above the foot.
  std::istringstream rail(readBytes("rail.dat"));
  std::string line;
  std::getline(rail, line);
  EXPECT_EQ(line, "\"54E1\",159,140,70,16,69.77,2338,7.51");
  int rows = 1;
  while (std::getline(rail, line)) ++rows;
  EXPECT_LE(rows, 15);
  // oval.dat: 15 TAB-separated fields a line, at most 31 lines.
  std::istringstream oval(readBytes("oval.dat"));
  int ovals = 0;
  while (std::getline(oval, line)) {
    ++ovals;
    std::vector<double> f;
    std::istringstream fields(line);
    std::string field;
    while (std::getline(fields, field, '\t')) f.push_back(std::stod(field));
    ASSERT_EQ(f.size(), 15u) << line;
    EXPECT_GT(f[4], 0.0);
    // The published mass per metre: 0.785 x the published area within their rounding.
    EXPECT_NEAR(f[3], 0.785 * f[4], 0.005 * f[3]);
  }
  EXPECT_EQ(ovals, 11);
}

TEST(SizeTableLoader, StiffenerTables) {
  // l3.dat: 11 records of h, b, tw, tf, r1, r2; the first lists as L 200x90x9x14.
  const Table l3 = loadBinary("l3.dat", 11, 6);
  EXPECT_EQ(l3.at(0, 1), 200.0f);
  EXPECT_EQ(l3.at(0, 2), 90.0f);
  EXPECT_EQ(l3.at(0, 3), 9.0f);
  EXPECT_EQ(l3.at(0, 4), 14.0f);
  for (int r = 0; r < 11; ++r) {
    SCOPED_TRACE(r);
    EXPECT_GT(l3.at(r, 1), l3.at(r, 2));  // the web is the longer leg
    EXPECT_LT(l3.at(r, 3), l3.at(r, 4));  // and the thinner one
    // No radii are published for these sizes: sharp corners (data/README.md).
    EXPECT_EQ(l3.at(r, 5), 0.0f);
    EXPECT_EQ(l3.at(r, 6), 0.0f);
  }
  // fb.dat: 253 records of h, t; the EN 10058 sizes ordered by height and
  // thickness, each size once, thinner than high; 100x10 and 150x60 among them.
  const Table fb = loadBinary("fb.dat", 253, 2);
  std::set<std::pair<float, float>> seen;
  for (int r = 0; r < 247; ++r) {
    SCOPED_TRACE(r);
    EXPECT_LT(fb.at(r, 2), fb.at(r, 1));
    EXPECT_TRUE(seen.insert({fb.at(r, 1), fb.at(r, 2)}).second);
    if (r > 0) {
      EXPECT_TRUE(fb.at(r, 1) > fb.at(r - 1, 1) || (fb.at(r, 1) == fb.at(r - 1, 1) && fb.at(r, 2) > fb.at(r - 1, 2)));
    }
  }
  EXPECT_EQ(fb.at(0, 1), 10.0f);
  EXPECT_EQ(fb.at(0, 2), 5.0f);
  EXPECT_TRUE(seen.count({100.0f, 10.0f}));
  EXPECT_TRUE(seen.count({150.0f, 60.0f}));
  EXPECT_FALSE(seen.count({60.0f, 60.0f}));  // a square is no flat bar
}

TEST(SizeTableValues, OldSeriesConsistency) {
  // inp_old.dat: h in cm first, then b, tf before tw. N.P. 20 is 20 cm high, b 90,
  // tf 11.3, tw 7.5; its area is that of INP 200 (33.4 cm2) and i = sqrt(I/A) gives
  // the published INP 200 radii iy 8.0 cm, iz 1.87 cm.
  const Table t = loadBinary("inp_old.dat", 23, 9);
  EXPECT_EQ(t.at(12, 1), 20.0f);
  EXPECT_EQ(t.at(12, 2), 90.0f);
  EXPECT_EQ(t.at(12, 3), 11.3f);
  EXPECT_EQ(t.at(12, 4), 7.5f);
  EXPECT_NEAR(t.at(12, 5), 33.4, 0.17);
  EXPECT_NEAR(std::sqrt(t.at(12, 6) / t.at(12, 5)), 8.0, 0.05);
  EXPECT_NEAR(std::sqrt(t.at(12, 7) / t.at(12, 5)), 1.87, 0.01);
  for (int r = 0; r < 23; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(t.at(r, 1), static_cast<float>(8 + r));  // every centimetre step 8 to 30
    EXPECT_GT(t.at(r, 6), t.at(r, 7));
    EXPECT_GT(t.at(r, 9), 0.0f);
  }
}

TEST(SizeTableValues, OldParallelFlangeSeries) {
  // Each row: the series number, h, b, tw, tf mm, A cm2, Iy Iz It cm4, Iw cm6. The program
  // takes the root radius back from the area, r = sqrt((A - 2 b tf - (h - 2 tf) tw) / (4 - pi)):
  // with the area computed with the fillets it gives the source's radius for every size.
  for (const char* series : {"dipex", "dimel", "dip", "dimax"}) {
    const std::string file = std::string(series) + ".dat";
    const Layout& l = layoutOf(file);
    const Table t = loadBinary(file, l.records, l.values);
    const CsvTable s = source(series);
    for (std::size_t i = 0; i < s.rows(); ++i) {
      const int r = static_cast<int>(i);
      SCOPED_TRACE(s.text(i, "designation"));
      const double h = t.at(r, 2), b = t.at(r, 3), tw = t.at(r, 4), tf = t.at(r, 5);
      const double root = std::sqrt((t.at(r, 6) * 100 - 2 * b * tf - (h - 2 * tf) * tw) / (4 - M_PI));
      EXPECT_NEAR(root, s.number(i, "r_mm"), 0.01);
      EXPECT_GT(t.at(r, 7), t.at(r, 8));  // Iy above Iz
      EXPECT_GT(t.at(r, 9), 0.0f);
      // The warping constant of the two flanges, tf b^3 (h - tf)^2 / 24.
      EXPECT_NEAR(t.at(r, 10), tf * b * b * b * (h - tf) * (h - tf) / 24 / 1e6, 1e-5 * t.at(r, 10));
    }
  }
  // By hand, with each fillet of area (1 - pi/4) r^2 = 48.285 mm2 (r 15) and its centroid
  // 0.2234 r from both faces, its own second moment 0.0075 r^4 = 380 mm4:
  // DIL 20 (DIPEX20, row 5): h 200, b 200, tw 6, tf 15. A = 6000 + 170 x 6 + 193.14 = 7213.1 mm2;
  // Iy = 2 (200 x 15^3 / 12 + 3000 x 92.5^2) + 6 x 170^3 / 12 + 4 x 48.285 x (85 - 3.351)^2
  // + 4 x 380 = 51 450 000 + 2 456 500 + 1 287 570 + 1 520 = 5519.6 cm4, iy = sqrt(Iy / A)
  // = 8.748 cm; Iw = 15 x 200^3 x 185^2 / 24 = 171 125 cm6.
  const Table dipex = loadBinary("dipex.dat", 24, 10);
  EXPECT_EQ(dipex.at(5, 1), 20.0f);
  EXPECT_NEAR(dipex.at(5, 6), 72.131, 0.001);
  EXPECT_NEAR(dipex.at(5, 7), 5519.6, 0.1);
  EXPECT_NEAR(std::sqrt(dipex.at(5, 7) / dipex.at(5, 6)), 8.748, 0.001);
  EXPECT_NEAR(dipex.at(5, 10), 171125, 1);
  // DIE 20 (DIMEL20, row 5): h 190, b 197, tw 7, tf 11: A = 4334 + 168 x 7 + 193.14 = 57.03 cm2.
  // DIE 42.5 lists with its fraction: the designation number is the series number.
  const Table dimel = loadBinary("dimel.dat", 33, 10);
  EXPECT_NEAR(dimel.at(5, 6), 57.031, 0.001);
  EXPECT_EQ(dimel.at(16, 1), 42.5f);
  EXPECT_EQ(dimel.at(16, 2), 415.0f);
  // DIN 20 (DIP20, row 5): h 200, b 200, tw 10, tf 16: A = 6400 + 1680 + 193.14 = 82.73 cm2;
  // Iz = 2 x 16 x 200^3 / 12 + 168 x 10^3 / 12 + 4 x 48.285 x (5 + 3.351)^2 + 4 x 380
  // = 21 333 333 + 14 000 + 13 470 + 1 520 = 2136.2 cm4, iz = 5.081 cm.
  const Table dip = loadBinary("dip.dat", 33, 10);
  EXPECT_NEAR(dip.at(5, 6), 82.731, 0.001);
  EXPECT_NEAR(dip.at(5, 8), 2136.2, 0.1);
  EXPECT_NEAR(std::sqrt(dip.at(5, 8) / dip.at(5, 6)), 5.081, 0.001);
  // DIR 22 (DIMAX22, row 4; the series starts at DIR 14): h 240, b 226, tw 16, tf 26:
  // A = 11 752 + 188 x 16 + 193.14 = 149.53 cm2.
  const Table dimax = loadBinary("dimax.dat", 33, 10);
  EXPECT_EQ(dimax.at(4, 1), 22.0f);
  EXPECT_NEAR(dimax.at(4, 6), 149.531, 0.001);
}

TEST(SizeTableValues, OldAngles) {
  // The 62 sizes of each table: every old size that today's table (l1.dat, l2.dat) lacks, and
  // the others spread evenly over the old list (18 of them, at positions round(k (n - 1) / 17)).
  for (const auto& [oldSeries, today] : {std::pair{"l1_old", "l1"}, std::pair{"l2_old", "l2"}}) {
    SCOPED_TRACE(oldSeries);
    const CsvTable old = source(oldSeries), now = source(today);
    std::set<std::string> current;
    for (std::size_t r = 0; r < now.rows(); ++r) current.insert(now.text(r, "designation"));
    std::vector<std::size_t> common;
    int missing = 0;
    for (std::size_t r = 0; r < old.rows(); ++r) {
      if (current.count(old.text(r, "designation"))) {
        common.push_back(r);
      } else {
        ++missing;
        EXPECT_EQ(old.number(r, "listed"), 1.0) << old.text(r, "designation");
      }
    }
    const int spread = 62 - missing;
    ASSERT_GE(spread, 2);
    std::set<std::size_t> chosen;
    for (int k = 0; k < spread; ++k)
      chosen.insert(common[static_cast<std::size_t>(std::lround(double(k) * (common.size() - 1) / (spread - 1)))]);
    for (std::size_t r : common) EXPECT_EQ(old.number(r, "listed") == 1.0, chosen.count(r) > 0) << old.text(r, "designation");
    EXPECT_EQ(fileRows(old).size(), 62u);
  }
  // Equal angles: a, t, r1 mm, A mm2, e, u2 mm, Iy, Iu, Iv cm4.
  const Table l1 = loadBinary("l1_old.dat", 62, 9);
  for (int r = 0; r < 62; ++r) {
    SCOPED_TRACE("l1_old row " + std::to_string(r));
    EXPECT_NEAR(l1.at(r, 8) + l1.at(r, 9), 2.0 * l1.at(r, 7), 1e-5 * l1.at(r, 8));  // Iu + Iv = Iy + Iz
    EXPECT_NEAR(l1.at(r, 6), l1.at(r, 5) * std::sqrt(2.0), 1e-4 * l1.at(r, 6));     // heel on the u axis
    EXPECT_GT(l1.at(r, 8), l1.at(r, 7));
    if (r > 0) {
      EXPECT_TRUE(l1.at(r, 1) > l1.at(r - 1, 1) || l1.at(r, 2) > l1.at(r - 1, 2));
    }
  }
  // L 16x16x3 (row 0), r1 5, r2 2.5, by hand: legs 16 x 3 + 13 x 3, the root fillet adds
  // (1 - pi/4) 25 = 5.365 mm2 with its centroid 0.2234 x 5 = 1.117 from both faces, each toe
  // rounding takes (1 - pi/4) 6.25 = 1.342 mm2 at 0.2234 x 2.5 = 0.559 from its faces:
  // A = 48 + 39 + 5.365 - 2.683 = 89.68 mm2; about the back of a leg 48 x 1.5 + 39 x 9.5
  // + 5.365 x 4.117 - 1.342 x 2.441 - 1.342 x 15.441 = 440.60 mm3, e = 4.913 mm, u2 = e sqrt 2.
  EXPECT_NEAR(l1.at(0, 4), 89.68, 0.01);
  EXPECT_NEAR(l1.at(0, 5), 4.913, 0.001);
  EXPECT_NEAR(l1.at(0, 6), 6.948, 0.001);
  // Unequal angles: h, b, t, r1 mm, A mm2, ez, ey, u2 mm, tan alpha, Iy, Iz, Iu, Iv cm4.
  const Table l2 = loadBinary("l2_old.dat", 62, 13);
  for (int r = 0; r < 62; ++r) {
    SCOPED_TRACE("l2_old row " + std::to_string(r));
    const double iy = l2.at(r, 10), iz = l2.at(r, 11), iu = l2.at(r, 12), iv = l2.at(r, 13);
    EXPECT_NEAR(iu + iv, iy + iz, 1e-5 * iu);
    const double a = std::atan(l2.at(r, 9));
    EXPECT_NEAR(iu - iv, (iy - iz) / std::cos(2 * a), 1e-4 * iu);
    EXPECT_NEAR(l2.at(r, 8), l2.at(r, 7) * std::cos(a) + l2.at(r, 6) * std::sin(a), 1e-4 * l2.at(r, 8));
    EXPECT_GT(iy, iz);  // about the axis across the longer leg
    EXPECT_GT(l2.at(r, 6), l2.at(r, 7));
    // i = sqrt(I/A): the radii lie within the legs' reach.
    EXPECT_LT(std::sqrt(iv * 1e4 / l2.at(r, 5)), std::sqrt(iz * 1e4 / l2.at(r, 5)));
  }
  // L 30x20x3 (row 0), r1 5, r2 2.5, by hand as above: A = 90 + 51 + 5.365 - 2.683
  // = 143.68 mm2; about the back of the leg h 90 x 1.5 + 51 x 11.5 + 5.365 x 4.117
  // - 1.342 x 19.441 - 1.342 x 2.441 = 714.23 mm3, ey = 4.971 mm; about the back of the leg b
  // 60 x 1.5 + 81 x 16.5 + 5.365 x 4.117 - 1.342 x 2.441 - 1.342 x 29.441 = 1405.82 mm3,
  // ez = 9.784 mm.
  EXPECT_NEAR(l2.at(0, 5), 143.68, 0.01);
  EXPECT_NEAR(l2.at(0, 7), 4.971, 0.001);
  EXPECT_NEAR(l2.at(0, 6), 9.784, 0.001);
  // The old table's L 90x60x6 with r2 = r1 / 2 = 4.75 (its printed 47.5 is a misplaced point).
  bool found = false;
  for (int r = 0; r < 62; ++r)
    if (l2.at(r, 1) == 90.0f && l2.at(r, 2) == 60.0f && l2.at(r, 3) == 6.0f) found = l2.at(r, 4) == 9.5f;
  EXPECT_TRUE(found);
}

}  // namespace
