// The input blocks of the 64 profile types: their new-document values, the dimensions a
// change of the dimension unit rescales (which values, which index ranges, which precision),
// and the walk over each document block (item order, kinds, ranges, branches and row counts
// taken from the values just visited), which reads and writes alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "app/application.h"
#include "fixture.h"
#include "shell/block.h"
#include "shell/inputs.h"
#include "shell/startup.h"
#include "shell/unitbas.h"

using shell::InputBlocks;

namespace {

constexpr int kMin = INT16_MIN;
constexpr int kMax = INT16_MAX;

const shell::TypeRow& RowOf(const std::vector<shell::TypeRow>& rows, int code) {
  auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.code == code; });
  if (it == rows.end()) throw std::logic_error("no row for type " + std::to_string(code));
  return *it;
}

const std::vector<shell::TypeRow>& Rows() {
  static const std::vector<shell::TypeRow> rows = shell::BaseRows();
  return rows;
}

// One visited item: its kind letter (T text, I integer, P print-form integer, S single,
// D double), its value, its range and the field it came from.
struct Item {
  char kind;
  std::variant<std::string, int16_t, float, double> value;
  int lo = 0, hi = 0;
  const void* field;
};

class Recorder : public shell::BlockVisitor {
 public:
  explicit Recorder(bool older = false) : older_(older) {}
  void Text(std::string& v) override { items.push_back({'T', v, 0, 0, &v}); }
  void Int(int16_t& v, int lo, int hi) override { items.push_back({'I', v, lo, hi, &v}); }
  void PrintFormInt(int16_t& v) override { items.push_back({'P', v, 0, 0, &v}); }
  void Single(float& v) override { items.push_back({'S', v, 0, 0, &v}); }
  void Double(double& v) override { items.push_back({'D', v, 0, 0, &v}); }
  bool OlderDocument() const override { return older_; }
  std::string Kinds() const {
    std::string k;
    for (const Item& i : items) k += i.kind;
    return k;
  }
  std::vector<Item> items;

 private:
  bool older_;
};

// Writes a recorded list back, item by item; a kind that does not match is a failure.
class Replayer : public shell::BlockVisitor {
 public:
  explicit Replayer(const std::vector<Item>& items, bool older = false)
      : items_(items), older_(older) {}
  void Text(std::string& v) override { v = Next<std::string>('T'); }
  void Int(int16_t& v, int, int) override { v = Next<int16_t>('I'); }
  void PrintFormInt(int16_t& v) override { v = Next<int16_t>('P'); }
  void Single(float& v) override { v = Next<float>('S'); }
  void Double(double& v) override { v = Next<double>('D'); }
  bool OlderDocument() const override { return older_; }
  bool AllUsed() const { return next_ == items_.size(); }

 private:
  template <class T>
  T Next(char kind) {
    if (next_ >= items_.size() || items_[next_].kind != kind) {
      ADD_FAILURE() << "item " << next_ << " is not of kind " << kind;
      return T{};
    }
    return std::get<T>(items_[next_++].value);
  }
  const std::vector<Item>& items_;
  std::size_t next_ = 0;
  bool older_;
};

// Fills every visited item with a distinct value that differs from 0; integers come from the
// given list first (counts, series, kinds, flags), then a small value within their range.
class ListFiller : public shell::BlockVisitor {
 public:
  ListFiller(std::vector<int> ints, bool older = false) : ints_(ints.begin(), ints.end()), older_(older) {}
  void Text(std::string& v) override { v = "text, \"" + std::to_string(++n_) + "\""; }
  void Int(int16_t& v, int lo, int hi) override { v = NextInt(lo, hi); }
  void PrintFormInt(int16_t& v) override { v = NextInt(kMin, kMax); }
  void Single(float& v) override { v = static_cast<float>(++n_) + 0.5f; }
  void Double(double& v) override { v = ++n_ + 0.25; }
  bool OlderDocument() const override { return older_; }

 private:
  int16_t NextInt(int lo, int hi) {
    ++n_;
    if (!ints_.empty()) {
      int v = ints_.front();
      ints_.pop_front();
      return static_cast<int16_t>(v);
    }
    return static_cast<int16_t>(std::clamp(1 + n_ % 7, lo, hi));
  }
  std::deque<int> ints_;
  int n_ = 0;
  bool older_;
};

// Reads items from a list of numbers and rejects an integer outside its range, as a document
// reader does; counts how many items it has taken.
struct Rejected {};
class StrictReader : public shell::BlockVisitor {
 public:
  explicit StrictReader(std::vector<int> ints) : ints_(ints.begin(), ints.end()) {}
  void Text(std::string& v) override { ++visited; v = "t"; }
  void Int(int16_t& v, int lo, int hi) override {
    ++visited;
    int x = ints_.empty() ? 1 : ints_.front();
    if (!ints_.empty()) ints_.pop_front();
    if (x < lo || x > hi) throw Rejected{};
    v = static_cast<int16_t>(x);
  }
  void PrintFormInt(int16_t& v) override { Int(v, kMin, kMax); }
  void Single(float& v) override { ++visited; v = 1; }
  void Double(double& v) override { ++visited; v = 1; }
  int visited = 0;

 private:
  std::deque<int> ints_;
};

class Counter : public shell::DimensionVisitor {
 public:
  void Single(float& v) override { ++singles; fields.push_back(&v); }
  void Double(double& v) override { ++doubles; fields.push_back(&v); }
  int singles = 0, doubles = 0;
  std::vector<const void*> fields;
};

std::string Repeat(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

}  // namespace

TEST(InputBlocks, OneRowPerTypeCodeWithItsWindowName) {
  const auto& rows = Rows();
  ASSERT_EQ(rows.size(), 64u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].code, shell::TypeCodes()[i]);
    EXPECT_TRUE(rows[i].defaults && rows[i].walkItems) << rows[i].code;
  }
  EXPECT_EQ(RowOf(rows, 1).windowName, "p01");
  EXPECT_EQ(RowOf(rows, 9).windowName, "p09");
  EXPECT_EQ(RowOf(rows, 10).windowName, "p10");
  EXPECT_EQ(RowOf(rows, 73).windowName, "p73");
  EXPECT_EQ(RowOf(rows, 151).windowName, "p151");
  EXPECT_NO_THROW(shell::Registry{shell::BaseRows()});
}

// The registry finds a row by its code, whatever the rows' order, and nothing for a code
// without a row or outside the codes; the type codes are exactly the 64 in use.
TEST(InputBlocks, RegistryFindsTheRowOfACodeAndNothingElse) {
  std::vector<shell::TypeRow> rows(3);
  rows[0].code = 151;
  rows[1].code = 1;
  rows[2].code = 35;
  const shell::Registry reg(rows);
  ASSERT_NE(reg.Find(151), nullptr);
  EXPECT_EQ(reg.Find(151)->code, 151);
  EXPECT_EQ(reg.Find(1)->code, 1);
  EXPECT_EQ(reg.Find(35)->code, 35);
  for (int code : {0, 2, 31, 150, 152, 200, 32767, -1, -32768})
    EXPECT_EQ(reg.Find(code), nullptr) << code;
  EXPECT_EQ(shell::Registry().Find(1), nullptr);

  int inUse = 0;
  for (int code = -5; code < 300; ++code) inUse += shell::IsTypeCode(code);
  EXPECT_EQ(inUse, 64);
  for (int code : {1, 6, 8, 24, 31, 42, 51, 62, 71, 73, 81, 87, 91, 93, 101, 103, 151})
    EXPECT_TRUE(shell::IsTypeCode(code)) << code;
  for (int code : {0, 7, 25, 30, 43, 50, 63, 70, 74, 80, 88, 90, 94, 100, 104, 150, 152})
    EXPECT_FALSE(shell::IsTypeCode(code)) << code;
}

// Per type: the number of single- and double-precision values a change of the dimension unit
// rescales. Types not listed hold nothing in the dimension unit.
TEST(InputBlocks, DimensionUnitRescalesExactlyTheListedValues) {
  struct Expect { int code, singles, doubles; };
  const Expect table[] = {
      {20, 2, 0},  {21, 1, 0},  {22, 2, 0},  {23, 1, 0},  {31, 4, 0},  {32, 6, 0},  {33, 4, 0},
      {34, 5, 0},  {35, 12, 0}, {36, 7, 0},  {37, 4, 0},  {38, 2, 0},  {39, 5, 0},  {40, 4, 0},
      {41, 8, 0},  {42, 5, 0},  {51, 2, 0},  {52, 2, 0},  {53, 7, 0},  {54, 2, 0},  {55, 6, 0},
      {56, 2, 0},  {57, 8, 0},  {58, 6, 0},  {59, 6, 0},  {60, 4, 0},  {61, 5, 0},  {62, 6, 0},
      // rectangles: b, Y (16 each) and CpY (3) single; h, Z and CpZ double
      {71, 35, 35},
      // strips: Y1, Y2, t and CpY single; Z1, Z2 and CpZ double
      {72, 51, 35},
      // polygon: 16 points, 2 x 6 cut-out points, 3 characteristic points, all double
      {73, 0, 62},
      {91, 11, 0}, {92, 15, 0}, {93, 15, 0}};
  std::map<int, Expect> expected;
  for (const Expect& e : table) expected[e.code] = e;

  shell::Registry reg(shell::BaseRows());
  ProgramFixture f(reg);
  const char* begin = reinterpret_cast<const char*>(&f.p().Inputs);
  const char* end = begin + sizeof(InputBlocks);
  int scalars = 0, arrayElements = 0;
  std::set<const void*> all;
  for (const shell::TypeRow& row : f.registry.rows()) {
    Counter c;
    if (row.dimensions) row.dimensions(f.p(), c);
    Expect e = expected.count(row.code) ? expected[row.code] : Expect{row.code, 0, 0};
    EXPECT_EQ(c.singles, e.singles) << "type " << row.code;
    EXPECT_EQ(c.doubles, e.doubles) << "type " << row.code;
    for (const void* a : c.fields) {
      EXPECT_TRUE(all.insert(a).second) << "type " << row.code << " visits a value twice";
      EXPECT_TRUE(a >= begin && a < end) << "type " << row.code;
    }
    (row.code >= 71 && row.code <= 73 ? arrayElements : scalars) += c.singles + c.doubles;
  }
  EXPECT_EQ(scalars, 169);
  EXPECT_EQ(arrayElements, 218);
}

// The built-up tables are rescaled over rows 1 to 16, cut-out points 1 to 6 and
// characteristic points 1 to 3 whatever the counts; the T-bulb row index of type 57 is no
// length.
TEST(InputBlocks, RescaledIndexRangesOfTheBuiltUpTables) {
  shell::Registry reg(shell::BaseRows());
  ProgramFixture f(reg);
  InputBlocks& in = f.p().Inputs;
  auto visited = [&](int code) {
    Counter c;
    RowOf(reg.rows(), code).dimensions(f.p(), c);
    return std::set<const void*>(c.fields.begin(), c.fields.end());
  };
  std::set<const void*> e71, e72, e73;
  for (int i = 1; i <= 16; ++i) {
    e71.insert({&in.p71.b[i], &in.p71.h[i], &in.p71.Y[i], &in.p71.Z[i]});
    e72.insert({&in.p72.Y1[i], &in.p72.Y2[i], &in.p72.Z1[i], &in.p72.Z2[i], &in.p72.t[i]});
    e73.insert({&in.p73.Y1[i], &in.p73.Z1[i]});
  }
  for (int k = 1; k <= 6; ++k)
    e73.insert({&in.p73.CutOut1Y[k], &in.p73.CutOut1Z[k], &in.p73.CutOut2Y[k], &in.p73.CutOut2Z[k]});
  for (int j = 1; j <= 3; ++j) {
    e71.insert({&in.p71.CpY[j], &in.p71.CpZ[j]});
    e72.insert({&in.p72.CpY[j], &in.p72.CpZ[j]});
    e73.insert({&in.p73.CpY[j], &in.p73.CpZ[j]});
  }
  EXPECT_EQ(visited(71), e71);
  EXPECT_EQ(visited(72), e72);
  EXPECT_EQ(visited(73), e73);
  EXPECT_EQ(visited(57).count(&in.p57.TBIndex), 0u);
}

// A change from millimetres to centimetres divides every rescaled value by 10, the inactive
// box set and the unused rectangle rows included; element 17 and element 0 stay as they are.
TEST(InputBlocks, MillimetresToCentimetresRescalesStoredDimensions) {
  shell::Registry reg(shell::BaseRows());
  ProgramFixture f(reg);
  shell::Program& p = f.p();
  velmorabas::NewDocument(p);
  p.Inputs.p71.b[17] = 123;
  p.Inputs.p71.b[0] = 7;
  p.Units.SecDimUnit = 1;
  unitbas::ApplyDimensionUnit(p);
  EXPECT_FLOAT_EQ(p.Inputs.p31.h, 60);
  EXPECT_FLOAT_EQ(p.Inputs.p35.hUnsym, 60);
  EXPECT_FLOAT_EQ(p.Inputs.p71.b[16], 1);
  EXPECT_NEAR(p.Inputs.p71.h[16], 36, 1e-5);
  EXPECT_FLOAT_EQ(p.Inputs.p71.b[17], 123);
  EXPECT_FLOAT_EQ(p.Inputs.p71.b[0], 7);
  EXPECT_FLOAT_EQ(p.Inputs.p91.a3, 1);
  EXPECT_EQ(p.Inputs.p12.SizeIndex, 18);
}

// Every block, in every branch: the kinds of its items in file order (after the two text
// lines), and a round trip: a block filled with distinct values through the walk, recorded
// and replayed into fresh blocks, gives back every field of every block.
TEST(InputBlocks, DocumentBlocksInFileOrderRoundTrip) {
  struct Case {
    int code;
    std::vector<int> ints;  // the integer items in order (counts, series, kinds, flags, indices)
    std::string kinds;      // after the two text lines
  };
  const std::string rect = "SDSD", strip = "SSDDS", cp71 = "SD", pt = "DD";
  std::vector<Case> cases = {
      {20, {}, "ISS"},          {21, {}, "S"},           {22, {}, "SS"},
      {23, {}, "S"},            {31, {}, "SSSS"},        {32, {}, "SSSSSS"},
      {33, {}, "SSSS"},         {34, {}, "SSSSS"},       {35, {0}, "PSSSSS"},
      {35, {1}, "PSSSSSSS"},    {35, {-3}, "PSSSSSSS"},  {36, {}, "SSSSSSS"},
      {37, {}, "SSSS"},         {38, {}, "SS"},          {39, {}, "SSSSS"},
      {40, {}, "SSSS"},         {41, {}, "SSSSSSSS"},    {42, {}, "SSSSS"},
      {51, {}, "ISS"},          {52, {}, "ISS"},         {53, {}, "SSSSSSS"},
      {54, {}, "ISS"},          {55, {}, "SSSSSS"},      {56, {}, "ISS"},
      {57, {1}, "IISSSSSSSS"},  {58, {}, "SSSSSS"},      {59, {}, "SSSSSS"},
      {60, {}, "SSSS"},         {61, {}, "SSSSS"},       {62, {}, "SSSSSS"},
      {71, {3, 2}, "II" + Repeat(rect, 3) + Repeat(cp71, 2)},
      {71, {17, 5}, "II" + Repeat(rect, 17) + Repeat(cp71, 5)},
      {71, {0, -2}, "II"},
      {72, {3, 1}, "II" + Repeat(strip, 3) + Repeat(cp71, 1)},
      {72, {17, 5}, "II" + Repeat(strip, 17) + Repeat(cp71, 5)},
      {73, {3, 3, 3, 0, 0, 0}, "IIIIII" + Repeat(pt, 3)},
      {73, {4, 5, 6, 2, 1, 1}, "IIIIII" + Repeat(pt, 4 + 5 + 6 + 2)},
      {73, {17, 8, 8, 5, 0, 1}, "IIIIII" + Repeat(pt, 17 + 8 + 5)},
      {73, {3, 5, 3, 1, 2, 0}, "IIIIII" + Repeat(pt, 3 + 1)},  // a flag other than 1 is off
      {91, {0, 25, 0}, "IIISSSS"}, {91, {1, 3, 1}, "IIISS"},  {91, {2, 19, 2}, "IIISSS"},
      {91, {2, 4, 3}, "IIISS"},    {91, {7, 3}, "IISS"},      {91, {0, 1, 9}, "III"},
      {92, {0}, "SSSSISSSS"},      {92, {1}, "SSSSISS"},      {92, {2}, "SSSSISSS"},
      {92, {3}, "SSSSISS"},        {92, {4}, "SSSSI"},
      {93, {0}, "SSSSSSISSSS"},    {93, {1}, "SSSSSSISS"},    {93, {2}, "SSSSSSISSS"},
      {93, {3}, "SSSSSSI"},
      {101, {1, 80}, "II"},        {101, {2, 30}, "II"},      {101, {3, 17}, "II"},
      {101, {0}, "I"},
      {103, {1, 15}, "II"},        {103, {2, 16}, "II"},      {103, {3}, "I"},
  };
  for (int code : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 24, 81, 82,
                   83, 84, 85, 86, 87, 102, 151})
    cases.push_back({code, {}, "I"});

  std::set<int> covered;
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.code) + " kinds " + c.kinds);
    const shell::TypeRow& row = RowOf(Rows(), c.code);
    covered.insert(c.code);
    InputBlocks source;
    ListFiller fill(c.ints);
    row.WalkBlock(source, fill);

    Recorder rec;
    row.WalkBlock(source, rec);
    EXPECT_EQ(rec.Kinds(), "TT" + c.kinds);
    std::set<const void*> fields;
    for (const Item& i : rec.items) EXPECT_TRUE(fields.insert(i.field).second);

    InputBlocks target;
    Replayer replay(rec.items);
    row.WalkBlock(target, replay);
    EXPECT_TRUE(replay.AllUsed());
    EXPECT_TRUE(target == source);
  }
  EXPECT_EQ(covered.size(), 64u);
}

// The fields behind the items, in file order, for the blocks whose order is easy to get wrong.
TEST(InputBlocks, ItemsComeFromTheirFieldsInFileOrder) {
  InputBlocks in;
  struct Case {
    int code;
    std::vector<int> ints;
    std::vector<const void*> fields;  // after the two text lines
  };
  const Case cases[] = {
      {31, {}, {&in.p31.h, &in.p31.b, &in.p31.tw, &in.p31.tf}},
      {53, {}, {&in.p53.b1, &in.p53.t1, &in.p53.h, &in.p53.b, &in.p53.tw, &in.p53.tf, &in.p53.a}},
      {62, {}, {&in.p62.b1, &in.p62.t1, &in.p62.h, &in.p62.b, &in.p62.t, &in.p62.a}},
      {57, {0}, {&in.p57.StiffenerKind, &in.p57.TBIndex, &in.p57.b1, &in.p57.t1, &in.p57.h,
                 &in.p57.b, &in.p57.tw, &in.p57.tf, &in.p57.htb, &in.p57.twtb}},
      {35, {1}, {&in.p35.Unsymmetric, &in.p35.hUnsym, &in.p35.b1Unsym, &in.p35.b2Unsym,
                 &in.p35.aUnsym, &in.p35.twUnsym, &in.p35.tf1Unsym, &in.p35.tf2Unsym}},
      {71, {1, 1}, {&in.p71.PartCount, &in.p71.CpCount, &in.p71.b[1], &in.p71.h[1], &in.p71.Y[1],
                    &in.p71.Z[1], &in.p71.CpY[1], &in.p71.CpZ[1]}},
      {72, {1, 0}, {&in.p72.StripCount, &in.p72.CpCount, &in.p72.Y1[1], &in.p72.Y2[1],
                    &in.p72.Z1[1], &in.p72.Z2[1], &in.p72.t[1]}},
      {73, {1, 1, 1, 1, 1, 1},
       {&in.p73.PointCount, &in.p73.CutOut1Count, &in.p73.CutOut2Count, &in.p73.CpCount,
        &in.p73.CutOut1On, &in.p73.CutOut2On, &in.p73.Y1[1], &in.p73.Z1[1], &in.p73.CutOut1Y[1],
        &in.p73.CutOut1Z[1], &in.p73.CutOut2Y[1], &in.p73.CutOut2Z[1], &in.p73.CpY[1],
        &in.p73.CpZ[1]}},
      {91, {1, 2, 0}, {&in.p91.Series, &in.p91.SizeIndexHEB, &in.p91.Reinf, &in.p91.hr0,
                       &in.p91.br0, &in.p91.twr0, &in.p91.tfr0}},
      {92, {3}, {&in.p92.h, &in.p92.b, &in.p92.tw, &in.p92.tf, &in.p92.Reinf, &in.p92.a3,
                 &in.p92.tr3}},
      {93, {2}, {&in.p93.h, &in.p93.b1, &in.p93.b2, &in.p93.tw, &in.p93.tf1, &in.p93.tf2,
                 &in.p93.Reinf, &in.p93.hr2, &in.p93.br2, &in.p93.tr2}},
      {101, {3, 0}, {&in.p101.Series, &in.p101.SizeIndexUBP}},
      {103, {2, 0}, {&in.p103.Series, &in.p103.SizeIndexCH}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.code));
    const shell::TypeRow& row = RowOf(Rows(), c.code);
    ListFiller fill(c.ints);
    row.WalkBlock(in, fill);
    Recorder rec;
    row.WalkBlock(in, rec);
    std::vector<const void*> got;
    for (std::size_t i = 2; i < rec.items.size(); ++i) got.push_back(rec.items[i].field);
    EXPECT_EQ(got, c.fields);
  }
}

// The range an integer item carries: size indices within the records of their table, as the
// types' procedures set them from the tables' layouts (the text tables of types 18 and 24 hold
// at most 41 and 15 rows, the plate's copy of t.dat 21), counts up to the last
// index of their table (a count of 0 or less gives no rows), the series of the reinforced and
// British types and the reinforcement kinds among their values, the stiffener kind of type 57
// 0 or 1, the cut-out flags open.
TEST(InputBlocks, IntegerItemsCarryTheirUsableRange) {
  struct Case { int code; std::vector<int> ints; std::size_t item; int lo, hi; };
  const Case cases[] = {
      {1, {}, 2, 0, 25},       {4, {}, 2, 0, 19},       {12, {}, 2, 0, 46},
      {15, {}, 2, 0, 158},     {18, {}, 2, 0, 40},      {19, {}, 2, 0, 40},
      {20, {}, 2, 0, 10},      {24, {}, 2, 0, 14},      {51, {}, 2, 0, 252},
      {87, {}, 2, 0, 61},      {102, {}, 2, 0, 12},     {151, {}, 2, 0, 30},
      {52, {}, 2, 0, 10},      {54, {}, 2, 0, 46},      {56, {}, 2, 0, 20},
      {57, {0}, 2, 0, 1},      {57, {0}, 3, 0, 10},
      // The windows' 16 rows and 3 characteristic points (a section needs a row).
      {71, {1, 1}, 2, 1, 16}, {71, {1, 1}, 3, 0, 3},
      {72, {1, 1}, 2, 1, 16}, {72, {1, 1}, 3, 0, 3},
      // The polygon window's 3 to 16 outer points, 3 to 6 per cut-out, 3 points; flags open.
      {73, {}, 2, 3, 16},      {73, {}, 3, 3, 6},       {73, {}, 4, 3, 6},
      {73, {}, 5, 0, 3},       {73, {}, 6, kMin, kMax}, {73, {}, 7, kMin, kMax},
      // The reinforced types' series and kinds: those with a table and a compute.
      {91, {0}, 2, 0, 2},      {91, {0}, 3, 0, 25},    {91, {1}, 3, 0, 25},
      {91, {2}, 3, 0, 19},     {91, {2, 0}, 4, 0, 3},
      {92, {}, 6, 0, 3},       {93, {}, 8, 0, 2},
      {101, {1}, 3, 0, 80},    {101, {2}, 3, 0, 30},    {101, {3}, 3, 0, 17},
      {103, {1}, 3, 0, 15},    {103, {2}, 3, 0, 16},    {103, {1}, 2, 1, 2},
      {101, {1}, 2, 1, 3},
  };
  const shell::Registry registered = app::BuildRegistry();
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.code) + " item " + std::to_string(c.item));
    InputBlocks in;
    const shell::TypeRow& row = RowOf(registered.rows(), c.code);
    ListFiller fill(c.ints);
    row.WalkBlock(in, fill);
    Recorder rec;
    row.WalkBlock(in, rec);
    ASSERT_LT(c.item, rec.items.size());
    EXPECT_EQ(rec.items[c.item].kind, 'I');
    EXPECT_EQ(rec.items[c.item].lo, c.lo);
    EXPECT_EQ(rec.items[c.item].hi, c.hi);
  }
}

// A count beyond its table is rejected at the count itself, before any row is visited; a count
// at the table's last index is read with all its rows.
TEST(InputBlocks, BuiltUpCountBeyondItsTableIsRejectedBeforeItsRows) {
  struct Case { int code; std::vector<int> ints; int itemsTaken; };
  const Case rejected[] = {
      {71, {18}, 3},       {71, {3, 6}, 4},          {72, {18}, 3},       {72, {3, 6}, 4},
      {71, {17}, 3},       {71, {0}, 3},             {71, {-2}, 3},       {71, {3, 4}, 4},
      {72, {17}, 3},       {72, {0}, 3},             {72, {3, -1}, 4},
      {73, {18}, 3},       {73, {3, 9}, 4},          {73, {3, 3, 9}, 5},  {73, {3, 3, 3, 6}, 6},
      // The polygon's counts outside what its window holds.
      {73, {17}, 3},       {73, {2}, 3},             {73, {0}, 3},        {73, {3, 7}, 4},
      {73, {3, 2}, 4},     {73, {3, 3, 7}, 5},       {73, {3, 6, -1}, 5}, {73, {3, 3, 3, 4}, 6},
      {73, {3, 3, 3, -1}, 6},
  };
  for (const Case& c : rejected) {
    SCOPED_TRACE("type " + std::to_string(c.code) + " count " + std::to_string(c.ints.back()));
    InputBlocks in;
    StrictReader reader(c.ints);
    EXPECT_THROW(RowOf(Rows(), c.code).WalkBlock(in, reader), Rejected);
    EXPECT_EQ(reader.visited, c.itemsTaken);  // the two texts and the counts up to the bad one
  }
  const Case accepted[] = {
      {71, {16, 3}, 2 + 2 + 16 * 4 + 3 * 2},
      {72, {16, 3}, 2 + 2 + 16 * 5 + 3 * 2},
      {73, {16, 6, 6, 3, 1, 1}, 2 + 6 + 2 * (16 + 6 + 6 + 3)},
      {73, {3, 3, 3, 0, 0, 1}, 2 + 6 + 2 * (3 + 3)},
  };
  for (const Case& c : accepted) {
    SCOPED_TRACE("type " + std::to_string(c.code));
    InputBlocks in;
    StrictReader reader(c.ints);
    EXPECT_NO_THROW(RowOf(Rows(), c.code).WalkBlock(in, reader));
    EXPECT_EQ(reader.visited, c.itemsTaken);
  }
  // 16 rectangles and 3 characteristic points: 74 items (two texts, two counts, four items
  // per rectangle and two per point).
  InputBlocks in;
  in.p71.PartCount = 16;
  in.p71.CpCount = 3;
  Recorder rec;
  RowOf(Rows(), 71).WalkBlock(in, rec);
  EXPECT_EQ(rec.items.size(), 74u);
}

// A box-profile block of a document older than the format marker has no flag: the symmetric
// set is read and made active, and the unsymmetric set keeps its values.
TEST(InputBlocks, OlderBoxDocumentHoldsTheSymmetricSetWithoutFlag) {
  const shell::TypeRow& row = RowOf(Rows(), 35);
  InputBlocks in;
  in.p35.Unsymmetric = 1;
  in.p35.hUnsym = 777;
  Recorder older(/*older=*/true);
  row.WalkBlock(in, older);
  EXPECT_EQ(older.Kinds(), "TTSSSSS");
  EXPECT_EQ(in.p35.Unsymmetric, 0);
  EXPECT_EQ(older.items[2].field, &in.p35.h);
  EXPECT_EQ(older.items[6].field, &in.p35.tf);

  // Read through the walk: values land in the symmetric set, the unsymmetric one is kept.
  InputBlocks read;
  read.p35.Unsymmetric = 1;
  read.p35.hUnsym = 777;
  std::vector<Item> file = {{'T', std::string("P"), 0, 0, nullptr},
                            {'T', std::string("I"), 0, 0, nullptr},
                            {'S', 300.0f, 0, 0, nullptr}, {'S', 150.0f, 0, 0, nullptr},
                            {'S', 5.0f, 0, 0, nullptr},   {'S', 7.1f, 0, 0, nullptr},
                            {'S', 10.7f, 0, 0, nullptr}};
  Replayer replay(file, /*older=*/true);
  row.WalkBlock(read, replay);
  EXPECT_TRUE(replay.AllUsed());
  EXPECT_EQ(read.p35.Unsymmetric, 0);
  EXPECT_FLOAT_EQ(read.p35.h, 300);
  EXPECT_FLOAT_EQ(read.p35.tf, 10.7f);
  EXPECT_FLOAT_EQ(read.p35.hUnsym, 777);

  // A current document holds the flag first, in print form.
  Recorder current;
  in.p35.Unsymmetric = 1;
  row.WalkBlock(in, current);
  EXPECT_EQ(current.Kinds(), "TTPSSSSSSS");
}

TEST(InputBlocks, NewDocumentValues) {
  shell::Registry reg(shell::BaseRows());
  ProgramFixture f(reg);
  velmorabas::NewDocument(f.p());
  InputBlocks& in = f.p().Inputs;

  // Every block starts with the texts "Project" and "Identification".
  for (const shell::TypeRow& row : reg.rows()) {
    InputBlocks copy = in;
    Recorder rec;
    row.WalkBlock(copy, rec);
    ASSERT_GE(rec.items.size(), 2u);
    EXPECT_EQ(std::get<std::string>(rec.items[0].value), "Project") << row.code;
    EXPECT_EQ(std::get<std::string>(rec.items[1].value), "Identification") << row.code;
  }

  EXPECT_EQ(in.p01.SizeIndex, 0);
  EXPECT_EQ(in.p12.SizeIndex, 18);
  EXPECT_EQ(in.p54.SizeIndex, 18);
  EXPECT_EQ(in.p51.SizeIndex, 125);
  EXPECT_FLOAT_EQ(in.p20.h, 450);
  EXPECT_FLOAT_EQ(in.p20.tw, 12);

  EXPECT_FLOAT_EQ(in.p31.h, 600);
  EXPECT_FLOAT_EQ(in.p31.b, 300);
  EXPECT_FLOAT_EQ(in.p31.tw, 12);
  EXPECT_FLOAT_EQ(in.p31.tf, 15);
  EXPECT_EQ(in.p35.Unsymmetric, 0);
  EXPECT_FLOAT_EQ(in.p35.a, 10);
  EXPECT_FLOAT_EQ(in.p35.b1Unsym, 600);
  EXPECT_FLOAT_EQ(in.p35.aUnsym, 490);
  EXPECT_FLOAT_EQ(in.p35.tf2Unsym, 20);
  EXPECT_FLOAT_EQ(in.p36.b, 540);
  EXPECT_FLOAT_EQ(in.p57.htb, 600);
  EXPECT_FLOAT_EQ(in.p57.b, 250);
  EXPECT_FLOAT_EQ(in.p62.b1, 600);
  EXPECT_FLOAT_EQ(in.p62.a, 50);
  EXPECT_FLOAT_EQ(in.p62.t, 8);

  // Rectangles: an I section 400 by 400 from three rows, placeholders from row 4 on.
  EXPECT_EQ(in.p71.PartCount, 3);
  EXPECT_EQ(in.p71.CpCount, 0);
  struct Rect { int i; float b; double h; float y; double z; };
  for (Rect r : {Rect{1, 400, 20, 0, 0}, Rect{2, 400, 20, 0, 380}, Rect{3, 10, 360, 195, 20},
                 Rect{4, 10, 360, 200, 200}, Rect{16, 10, 360, 800, 800}, Rect{17, 0, 0, 0, 0}}) {
    SCOPED_TRACE("rectangle " + std::to_string(r.i));
    EXPECT_FLOAT_EQ(in.p71.b[r.i], r.b);
    EXPECT_DOUBLE_EQ(in.p71.h[r.i], r.h);
    EXPECT_FLOAT_EQ(in.p71.Y[r.i], r.y);
    EXPECT_DOUBLE_EQ(in.p71.Z[r.i], r.z);
  }
  // Strips: the third runs from (0, 5) to (400, 410).
  EXPECT_EQ(in.p72.StripCount, 3);
  EXPECT_FLOAT_EQ(in.p72.Y1[3], 0);
  EXPECT_DOUBLE_EQ(in.p72.Z1[3], 5);
  EXPECT_FLOAT_EQ(in.p72.Y2[3], 400);
  EXPECT_DOUBLE_EQ(in.p72.Z2[3], 410);
  EXPECT_FLOAT_EQ(in.p72.t[3], 20);
  EXPECT_FLOAT_EQ(in.p72.Y1[4], 210);
  EXPECT_DOUBLE_EQ(in.p72.Z1[4], 200);
  EXPECT_FLOAT_EQ(in.p72.Y2[4], 100);
  EXPECT_FLOAT_EQ(in.p72.t[16], 10);
  // Polygon.
  EXPECT_EQ(in.p73.IntegrationPoints, 2000);
  EXPECT_EQ(in.p73.PointCount, 3);
  EXPECT_EQ(in.p73.CutOut1Count, 3);
  EXPECT_EQ(in.p73.CutOut2Count, 3);
  EXPECT_EQ(in.p73.CutOut1On, 0);
  EXPECT_DOUBLE_EQ(in.p73.Y1[3], 300);
  EXPECT_DOUBLE_EQ(in.p73.Z1[3], 0);
  EXPECT_DOUBLE_EQ(in.p73.Y1[16], 810);
  EXPECT_DOUBLE_EQ(in.p73.Z1[16], 800);
  EXPECT_DOUBLE_EQ(in.p73.CutOut1Y[2], 310);
  EXPECT_DOUBLE_EQ(in.p73.CutOut2Y[3], 175);
  EXPECT_DOUBLE_EQ(in.p73.CutOut2Z[4], 200);
  EXPECT_DOUBLE_EQ(in.p73.CutOut2Y[7], 0);
  EXPECT_TRUE(in.p73s == shell::p73State{});

  // Reinforced and British profiles.
  EXPECT_EQ(in.p91.Series, 0);
  EXPECT_FLOAT_EQ(in.p91.br0, 200);
  EXPECT_FLOAT_EQ(in.p91.tr2, 5);
  EXPECT_FLOAT_EQ(in.p91.a3, 10);
  EXPECT_FLOAT_EQ(in.p92.h, 300);
  EXPECT_FLOAT_EQ(in.p92.tf, 15);
  EXPECT_FLOAT_EQ(in.p93.b1, 300);
  EXPECT_FLOAT_EQ(in.p93.hr2, 100);
  EXPECT_FLOAT_EQ(in.p93.br2, 50);
  EXPECT_EQ(in.p101.Series, 1);
  EXPECT_EQ(in.p103.Series, 1);
}
