// The legacy per-type files of the general and solid profiles (types 21 to 23 and 31 to 42):
// the items in each type's order, the material index and density, and the files that fail.
#include <gtest/gtest.h>

#include <functional>

#include "general_fixture.h"
#include "shell/document.h"
#include "shell/recalc.h"
#include "shell/unitbas.h"

namespace {

using velmorabas::FileStatus;

struct Legacy : ::testing::Test, GeneralFixture {
  FileStatus Read(int code, const std::string& text) {
    return velmorabas::ReadLegacyText(p(), code, text, "/files/x.P" + std::to_string(code));
  }
};

TEST_F(Legacy, IProfileOnLinesAndOnOneLine) {
  ASSERT_EQ(Read(31, "Project\r\nIdentification\r\n0\r\n7850\r\n300\r\n150\r\n7.1\r\n10.7\r\n"), FileStatus::Ok);
  shell::p31Input lines = p().Inputs.p31;
  EXPECT_EQ(lines.Project, "Project");
  EXPECT_EQ(lines.h, 300);
  EXPECT_EQ(lines.b, 150);
  EXPECT_FLOAT_EQ(lines.tw, 7.1f);
  EXPECT_FLOAT_EQ(lines.tf, 10.7f);
  p().Inputs.p31 = {};
  ASSERT_EQ(Read(31, "Project\r\nIdentification\r\n0, 7850, 300, 150, 7.1, 10.7\r\n"), FileStatus::Ok);
  EXPECT_EQ(p().Inputs.p31, lines);
  EXPECT_EQ(p().Document.CurrentType, 31);
  EXPECT_EQ(p().Document.FileName[31], "/files/x.P31");
}

TEST_F(Legacy, EachTypesOrder) {
  ASSERT_EQ(Read(32, "P\r\nI\r\n2, 7800, 600, 300, 200, 12, 25, 15\r\n"), FileStatus::Ok);
  EXPECT_EQ(p().Inputs.p32, (shell::p32Input{"P", "I", 600, 300, 200, 12, 25, 15}));
  EXPECT_EQ(p().Document.MaterialIndex, 2);
  EXPECT_EQ(p().Materials.Density[2], 7800);

  ASSERT_EQ(Read(33, "P\r\nI\r\n0, 7850, 600, 300, 12, 15\r\n"), FileStatus::Ok);
  EXPECT_EQ(p().Inputs.p33, (shell::p33Input{"P", "I", 600, 300, 12, 15}));

  ASSERT_EQ(Read(34, "P\r\nI\r\n0, 7850, 600, 300, 10, 12, 15\r\n"), FileStatus::Ok);
  EXPECT_EQ(p().Inputs.p34, (shell::p34Input{"P", "I", 600, 300, 10, 12, 15}));

  ASSERT_EQ(Read(36, "P\r\nI\r\n0, 7850, 285, 540, 120, 5, 6, 25, 15\r\n"), FileStatus::Ok);
  EXPECT_EQ(p().Inputs.p36, (shell::p36Input{"P", "I", 285, 540, 120, 5, 6, 25, 15}));
}

// The file holds the symmetric box only: reading it while the unsymmetric box is chosen
// chooses the symmetric one, so that the file's section is what is computed and shown; the
// unsymmetric set keeps its values. A file that fails chooses nothing.
TEST_F(Legacy, BoxFileChoosesAndFillsTheSymmetricSetOnly) {
  p().Inputs.p35.Unsymmetric = 1;
  shell::p35Input before = p().Inputs.p35;
  EXPECT_EQ(Read(35, "P\r\nI\r\n0, 7850, 500, 300, 20, 10\r\n"), FileStatus::Unreadable);
  EXPECT_EQ(p().Inputs.p35.Unsymmetric, 1);
  ASSERT_EQ(Read(35, "P\r\nI\r\n0, 7850, 500, 300, 20, 10, 20\r\n"), FileStatus::Ok);
  const shell::p35Input& b = p().Inputs.p35;
  EXPECT_EQ(b.Unsymmetric, 0);
  EXPECT_EQ(b.h, 500);
  EXPECT_EQ(b.b, 300);
  EXPECT_EQ(b.a, 20);
  EXPECT_EQ(b.tw, 10);
  EXPECT_EQ(b.tf, 20);
  EXPECT_EQ(b.hUnsym, before.hUnsym);
  EXPECT_EQ(b.tf2Unsym, before.tf2Unsym);
  // What is computed and printed is the file's box: Iw = hm^2 (tw hm bm^2 + tf b^3) / 24
  // x ((tw bm^2 - tf b hm) / (tw bm^2 + tf b hm))^2 = 3.3379E+12 mm6 (hm 480, bm 250).
  velmorabas::Recalculate(p());
  EXPECT_EQ(p().Document.TypeName, "Box-profile");
  EXPECT_NEAR(p().Results.Iw, 3.3379e12, 0.0001e12);
}

TEST_F(Legacy, FailuresChangeNothing) {
  shell::p31Input before = p().Inputs.p31;
  float density = p().Materials.Density[0];
  // Ends before the last item; a material index outside 0 to 10.
  EXPECT_EQ(Read(31, "P\r\nI\r\n0, 7000, 300\r\n"), FileStatus::Unreadable);
  EXPECT_EQ(Read(31, "P\r\nI\r\n11, 7000, 300, 150, 7, 10\r\n"), FileStatus::Unreadable);
  EXPECT_EQ(Read(31, "P\r\nI\r\n"), FileStatus::Unreadable);
  EXPECT_EQ(p().Inputs.p31, before);
  EXPECT_EQ(p().Materials.Density[0], density);
  EXPECT_EQ(p().Document.FileName[31], "New File");
}

TEST_F(Legacy, DecimalCommaSplitsTheItem) {
  // "7,1" is two items: tw 7 and tf 1.
  ASSERT_EQ(Read(31, "P\r\nI\r\n0, 7850, 300, 150, 7,1\r\n"), FileStatus::Ok);
  EXPECT_EQ(p().Inputs.p31.tw, 7);
  EXPECT_EQ(p().Inputs.p31.tf, 1);
}

}  // namespace

// One file of each type of the second general family and of the solids, read while the
// dimension unit is cm: the units go back to mm, so the file's numbers are held as written,
// each in its field by the type's item order (the X-profile's file gives h before b, its
// window b before h). The same file one item short is refused and changes nothing.
TEST(LegacyFiles, EachTypeOfTheSecondFamilyAndTheSolids) {
  using shell::InputBlocks;
  const struct {
    int code;
    const char* items;  // after the two text lines
    std::function<void(const InputBlocks&)> expect;
  } cases[] = {
      {21, "3, 7800, 45.5",
       [](const InputBlocks& in) { EXPECT_EQ(in.p21, (shell::p21Input{"P", "I", 45.5f})); }},
      {22, "3, 7800, 120, 35.5",
       [](const InputBlocks& in) { EXPECT_EQ(in.p22, (shell::p22Input{"P", "I", 120, 35.5f})); }},
      {23, "3, 7800, 62.5",
       [](const InputBlocks& in) { EXPECT_EQ(in.p23, (shell::p23Input{"P", "I", 62.5f})); }},
      {37, "3, 7800, 400, 200, 8, 12.5",
       [](const InputBlocks& in) { EXPECT_EQ(in.p37, (shell::p37Input{"P", "I", 400, 200, 8, 12.5f})); }},
      {38, "3, 7800, 219.1, 6.3",
       [](const InputBlocks& in) { EXPECT_EQ(in.p38, (shell::p38Input{"P", "I", 219.1f, 6.3f})); }},
      {39, "3, 7800, 600, 300, 10, 12, 15",
       [](const InputBlocks& in) { EXPECT_EQ(in.p39, (shell::p39Input{"P", "I", 600, 300, 10, 12, 15})); }},
      {40, "3, 7800, 500, 300, 10, 20",  // h, b, t1, t2
       [](const InputBlocks& in) {
         EXPECT_EQ(in.p40.h, 500);
         EXPECT_EQ(in.p40.b, 300);
         EXPECT_EQ(in.p40.t1, 10);
         EXPECT_EQ(in.p40.t2, 20);
       }},
      {41, "3, 7800, 285, 540, 120, 5, 6, 10, 25, 15",
       [](const InputBlocks& in) {
         EXPECT_EQ(in.p41, (shell::p41Input{"P", "I", 285, 540, 120, 5, 6, 10, 25, 15}));
       }},
      {42, "3, 7800, 200, 80, 60, 4, 6.5",
       [](const InputBlocks& in) { EXPECT_EQ(in.p42, (shell::p42Input{"P", "I", 200, 80, 60, 4, 6.5f})); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.code));
    GeneralFixture f;
    shell::Program& p = f.p();
    p.Units.SecDimUnit = 1;  // cm
    unitbas::ApplyDimensionUnit(p);
    const InputBlocks before = p.Inputs;
    const std::string path = "/files/x.P" + std::to_string(c.code);
    std::string items = c.items;
    const std::string shorter = items.substr(0, items.rfind(','));
    EXPECT_EQ(velmorabas::ReadLegacyText(p, c.code, "P\r\nI\r\n" + shorter + "\r\n", path),
              FileStatus::Unreadable);
    EXPECT_TRUE(p.Inputs == before);
    EXPECT_EQ(p.Units.SecDimUnit, 1) << "a refused file leaves the unit";
    EXPECT_EQ(p.Document.FileName[static_cast<std::size_t>(c.code)], "New File");

    ASSERT_EQ(velmorabas::ReadLegacyText(p, c.code, "P\r\nI\r\n" + items + "\r\n", path), FileStatus::Ok);
    c.expect(p.Inputs);
    EXPECT_EQ(p.Units.SecDimUnit, 0);
    EXPECT_EQ(p.Units.SecDimFactor, 1.0f);
    EXPECT_EQ(p.Document.CurrentType, c.code);
    EXPECT_EQ(p.Document.MaterialIndex, 3);
    EXPECT_EQ(p.Materials.Density[3], 7800.0f);
    EXPECT_EQ(p.Document.FileName[static_cast<std::size_t>(c.code)], path);
  }
}
