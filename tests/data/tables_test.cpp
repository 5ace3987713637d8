// Checks every committed size table in data/: byte length, listed rows,
// column order, the generated values against the published figures carried
// in data/sources, and the internal consistency of each series. The tables
// are read back by small readers of the same layouts as the program's.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "csv.hpp"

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
Table loadBinary(const std::string& name, int rows, int values, int lastColumn = 0) {
  Table t;
  t.cell.assign(rows, std::vector<float>(std::max(values, lastColumn) + 1, 0.0f));
  const std::string bytes = readBytes(name);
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
};

// Listed rows that have no size: the cold-formed square series has 96
// published sizes for its 105 list entries, the flat bars 247 standard sizes
// for 253 entries (see data/README.md).
const std::map<std::string, int> kKnownShortLists = {{"cfshs.dat", 96}, {"fb.dat", 247}};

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
    const int real = static_cast<int>(source(l.source).rows());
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
    for (std::size_t r = 0; r < s.rows(); ++r)
      EXPECT_EQ(t.at(static_cast<int>(r), k.column), static_cast<float>(k.scale * s.number(r, k.sourceColumn)))
          << s.text(r, "designation");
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
    {"j.dat", 10, "pub_A_cm2", 1, Kind::Section}, {"ch.dat", 11, "pub_A_cm2", 1, Kind::Section},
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
    const Table t = loadBinary(l.file, l.records, l.values);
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

TEST(SizeTableValues, SeriesConsistency) {
  // mass = 7850 kg/m3 x A, elastic moduli = I / (h/2), against the British files' own columns.
  for (const char* f : {"ub.dat", "uc.dat", "ubp.dat", "j.dat"}) {
    const Layout& l = layoutOf(f);
    const Table t = loadBinary(l.file, l.records, l.values);
    for (int r = 0; r < static_cast<int>(source(l.source).rows()); ++r) {
      SCOPED_TRACE(std::string(f) + " row " + std::to_string(r));
      EXPECT_NEAR(t.at(r, 4), 0.785 * t.at(r, 10), 1e-5 * t.at(r, 4));
      EXPECT_NEAR(t.at(r, 13), t.at(r, 12) / (t.at(r, 5) / 20.0), 1e-5 * t.at(r, 13));
      EXPECT_NEAR(t.at(r, 16), t.at(r, 15) / (t.at(r, 6) / 20.0), 1e-5 * t.at(r, 16));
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
    EXPECT_NEAR(f[3], 0.785 * f[4], 1e-3 * f[3]);  // mass per metre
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

}  // namespace
