// The reinforced types' document blocks: only the chosen kind's values (and for the rolled
// type only the chosen series' size index) are written and read back, the other kinds' values
// stay; a kind or series outside the type's range is refused by the reader and changes
// nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/textfile.h"
#include "reinforced_fixture.h"
#include "shell/document.h"

namespace fs = std::filesystem;
using velmorabas::FileStatus;

namespace {

struct Documents : ::testing::Test, ReinforcedFixture {
  Documents() {
    // Of this process too: two builds' tests may run at once.
    folder = fs::temp_directory_path() /
             ("velmora-reinf-" + std::to_string(getpid()) + "-" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~Documents() override { fs::remove_all(folder); }
  std::string Path() { return (folder / "doc.velm").string(); }
  // The written document's lines after the type code and the two text lines.
  std::vector<std::string> Saved(int code) {
    p().Document.CurrentType = static_cast<int16_t>(code);
    EXPECT_EQ(velmorabas::WriteDocument(p(), Path()), FileStatus::Ok);
    std::string text;
    platform::ReadWholeFile(Path(), text);
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      lines.push_back(l);
    }
    header.clear();
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
      if (lines[i] == std::to_string(code) && lines[i + 1] == "Project") {
        header.assign(lines.begin(), lines.begin() + static_cast<long>(i) + 3);
        return {lines.begin() + static_cast<long>(i) + 3, lines.end()};
      }
    ADD_FAILURE() << "no block of type " << code;
    return {};
  }
  void Rewrite(const std::vector<std::string>& block) {
    std::ofstream out(Path(), std::ios::binary);
    for (const std::string& l : header) out << l << "\r\n";
    for (const std::string& l : block) out << l << "\r\n";
  }
  fs::path folder;
  std::vector<std::string> header;
};

using Lines = std::vector<std::string>;

TEST_F(Documents, OnlyTheChosenKindsValuesInTheirOrder) {
  shell::InputBlocks& in = p().Inputs;
  in.p92.Reinf = 2;
  EXPECT_EQ(Saved(92), (Lines{"300", "200", "10", "15", "2", "50", "25", "5"}));
  in.p92.Reinf = 0;  // twr before tfr
  in.p92.twr0 = 12;
  EXPECT_EQ(Saved(92), (Lines{"300", "200", "10", "15", "0", "100", "200", "12", "10"}));
  in.p92.Reinf = 3;  // a before tr
  in.p92.a3 = 7;
  EXPECT_EQ(Saved(92), (Lines{"300", "200", "10", "15", "3", "7", "10"}));
  in.p93.Reinf = 1;
  EXPECT_EQ(Saved(93), (Lines{"500", "300", "200", "10", "25", "15", "1", "50", "10"}));
  in.p91.Series = 2;  // only the IPE index
  in.p91.SizeIndexIPE = 4;
  in.p91.SizeIndexHEA = 9;
  in.p91.Reinf = 1;
  EXPECT_EQ(Saved(91), (Lines{"2", "4", "1", "50", "10"}));
}

TEST_F(Documents, ReadingAKindLeavesTheOtherKinds) {
  shell::InputBlocks& in = p().Inputs;
  in.p92.Reinf = 1;
  in.p92.hr1 = 60;
  in.p92.tr1 = 12;
  Saved(92);
  in.p92 = {};
  in.p92.hr0 = 1; in.p92.br0 = 2; in.p92.tfr0 = 3; in.p92.twr0 = 4; in.p92.hr2 = 5; in.p92.a3 = 6;
  ASSERT_EQ(velmorabas::ReadDocument(p(), Path()), FileStatus::Ok);
  EXPECT_EQ(in.p92.Reinf, 1);
  EXPECT_FLOAT_EQ(in.p92.hr1, 60);
  EXPECT_FLOAT_EQ(in.p92.tr1, 12);
  EXPECT_FLOAT_EQ(in.p92.h, 300);
  EXPECT_FLOAT_EQ(in.p92.hr0, 1);
  EXPECT_FLOAT_EQ(in.p92.br0, 2);
  EXPECT_FLOAT_EQ(in.p92.tfr0, 3);
  EXPECT_FLOAT_EQ(in.p92.twr0, 4);
  EXPECT_FLOAT_EQ(in.p92.hr2, 5);
  EXPECT_FLOAT_EQ(in.p92.a3, 6);
}

// Every kind of every type saved and read back into a fresh program computes the same.
TEST_F(Documents, EveryKindSavesAndReopens) {
  struct Case { int code; int16_t kinds; } cases[] = {{91, 4}, {92, 4}, {93, 3}};
  for (const Case& c : cases)
    for (int16_t k = 0; k < c.kinds; ++k) {
      SCOPED_TRACE(std::to_string(c.code) + " kind " + std::to_string(k));
      shell::InputBlocks& in = p().Inputs;
      in.p91.Reinf = in.p92.Reinf = in.p93.Reinf = k;
      in.p91.Series = static_cast<int16_t>(k % 3);
      in.p91.SizeIndexHEA = in.p91.SizeIndexHEB = in.p91.SizeIndexIPE = 3;
      Recalc(c.code);
      ASSERT_FALSE(Failed(c.code));
      const double ax = r().Ax, wpy = r().Wpy, iy = r().Iy;
      Saved(c.code);
      ReinforcedFixture other;
      ASSERT_EQ(velmorabas::ReadDocument(other.p(), Path()), FileStatus::Ok);
      other.Recalc(c.code);
      ASSERT_FALSE(other.Failed(c.code));
      EXPECT_EQ(other.r().Ax, ax);
      EXPECT_EQ(other.r().Wpy, wpy);
      EXPECT_EQ(other.r().Iy, iy);
    }
}

// A document from elsewhere with a kind or series the type has no compute or table for is
// refused whole: the current type, the blocks and the results stay.
TEST_F(Documents, AKindOrSeriesOutsideTheRangeIsRefused) {
  struct Case {
    int code;
    std::size_t item;  // the kind's or series' line in the block
    const char* value;
  } cases[] = {{92, 4, "4"}, {92, 4, "-1"}, {93, 6, "3"}, {91, 0, "3"}, {91, 2, "4"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " item " + std::to_string(c.item) + " = " + c.value);
    Lines block = Saved(c.code);
    ASSERT_LT(c.item, block.size());
    block[c.item] = c.value;
    Rewrite(block);
    p().Document.CurrentType = 31;
    const shell::InputBlocks before = p().Inputs;
    EXPECT_EQ(velmorabas::ReadDocument(p(), Path()), FileStatus::Unreadable);
    EXPECT_EQ(p().Document.CurrentType, 31);
    EXPECT_TRUE(p().Inputs.p91 == before.p91);
    EXPECT_TRUE(p().Inputs.p92 == before.p92);
    EXPECT_TRUE(p().Inputs.p93 == before.p93);
  }
}

}  // namespace
