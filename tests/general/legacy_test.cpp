// The legacy per-type files of types 31 to 36: the items in each type's order, the material
// index and density, and the files that fail.
#include <gtest/gtest.h>

#include "general_fixture.h"
#include "shell/document.h"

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

TEST_F(Legacy, BoxFileFillsTheSymmetricSetOnly) {
  p().Inputs.p35.Unsymmetric = 1;
  shell::p35Input before = p().Inputs.p35;
  ASSERT_EQ(Read(35, "P\r\nI\r\n0, 7850, 500, 300, 20, 10, 20\r\n"), FileStatus::Ok);
  const shell::p35Input& b = p().Inputs.p35;
  EXPECT_EQ(b.Unsymmetric, 1);
  EXPECT_EQ(b.h, 500);
  EXPECT_EQ(b.b, 300);
  EXPECT_EQ(b.a, 20);
  EXPECT_EQ(b.tw, 10);
  EXPECT_EQ(b.tf, 20);
  EXPECT_EQ(b.hUnsym, before.hUnsym);
  EXPECT_EQ(b.tf2Unsym, before.tf2Unsym);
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
