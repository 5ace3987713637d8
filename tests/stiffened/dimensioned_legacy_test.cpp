// The files of the plates with a stiffener given by its dimensions: the legacy per-type files
// (material first, then the dimensions in millimetres in each type's order, the units reset
// first; a file that fails changes nothing), the document blocks with their order (53's a last, 62's t before a), and the
// new-document values rescaled by a unit change.
#include <gtest/gtest.h>

#include "general_fixture.h"
#include "shell/document.h"
#include "shell/unitbas.h"

namespace {

using velmorabas::FileStatus;

struct Files : ::testing::Test, GeneralFixture {
  FileStatus Read(int code, const std::string& text, const std::string& ending) {
    return velmorabas::ReadLegacyText(p(), code, text, "/files/deck." + ending);
  }
};

TEST_F(Files, SquareTubeFileResetsTheUnits) {
  p().Units.SecDimUnit = 1;
  unitbas::ApplyDimensionUnit(p());
  ASSERT_EQ(Read(60, "Deck\r\nFrame 12\r\n2\r\n7850\r\n400\r\n10\r\n120\r\n8\r\n", "P60"), FileStatus::Ok);
  EXPECT_EQ(p().Inputs.p60, (shell::p60Input{"Deck", "Frame 12", 400, 10, 120, 8}));
  EXPECT_EQ(p().Document.MaterialIndex, 2);
  EXPECT_EQ(p().Materials.Density[2], 7850);
  EXPECT_EQ(p().Units.SecDimUnit, 0);
  EXPECT_EQ(p().Document.CurrentType, 60);
  EXPECT_EQ(p().Document.FileName[60], "/files/deck.P60");
  // The other types' dimensions are back in millimetres too.
  EXPECT_FLOAT_EQ(p().Inputs.p53.b1, 300);
}

TEST_F(Files, EachTypesItemOrder) {
  ASSERT_EQ(Read(53, "P\nI\n1, 7800, 310, 11, 290, 120, 9, 14, 6\n", "P53"), FileStatus::Ok);
  EXPECT_EQ(p().Inputs.p53, (shell::p53Input{"P", "I", 310, 11, 290, 120, 9, 14, 6}));
  ASSERT_EQ(Read(55, "P\nI\n0, 7850, 310, 11, 290, 120, 9, 14\n", "P55"), FileStatus::Ok);
  EXPECT_EQ(p().Inputs.p55, (shell::p55Input{"P", "I", 310, 11, 290, 120, 9, 14}));
  ASSERT_EQ(Read(58, "P\nI\n0, 7850, 310, 11, 290, 120, 9, 14\n", "P58"), FileStatus::Ok);
  EXPECT_EQ(p().Inputs.p58, (shell::p58Input{"P", "I", 310, 11, 290, 120, 9, 14}));
  ASSERT_EQ(Read(59, "P\nI\n0, 7850, 310, 11, 290, 120, 9, 14\n", "p59"), FileStatus::Ok);
  EXPECT_EQ(p().Inputs.p59, (shell::p59Input{"P", "I", 310, 11, 290, 120, 9, 14}));
  ASSERT_EQ(Read(61, "P\nI\n0, 7850, 310, 11, 290, 120, 9\n", "p61"), FileStatus::Ok);
  EXPECT_EQ(p().Inputs.p61, (shell::p61Input{"P", "I", 310, 11, 290, 120, 9}));
  // The trough's thickness comes before its offset.
  ASSERT_EQ(Read(62, "P\nI\n0, 7850, 610, 11, 240, 190, 7, 45\n", "P62"), FileStatus::Ok);
  EXPECT_EQ(p().Inputs.p62, (shell::p62Input{"P", "I", 610, 11, 240, 190, 7, 45}));
}

// A file that fails part-way changes nothing, as for every legacy reader of the program.
TEST_F(Files, ShortFileAndBadMaterialChangeNothing) {
  const shell::p61Input before = p().Inputs.p61;
  EXPECT_NE(Read(61, "P\nI\n0, 7850, 310, 11\n", "P61"), FileStatus::Ok);
  EXPECT_EQ(p().Inputs.p61, before);
  const float density = p().Materials.Density[0];
  EXPECT_NE(Read(62, "P\nI\n11, 1, 610, 11, 240, 190, 7, 45\n", "P62"), FileStatus::Ok);
  EXPECT_EQ(p().Materials.Density[0], density);
}

TEST_F(Files, DocumentBlocksInTheirFileOrder) {
  p().Inputs.p62 = {"Trough", "T1", 610, 11, 240, 190, 7, 45};
  p().Document.CurrentType = 62;
  const std::string text = velmorabas::DocumentText(p());
  // After the two text lines: b1, t1, h, b, t, a.
  EXPECT_NE(text.find("Trough\r\nT1\r\n610\r\n11\r\n240\r\n190\r\n7\r\n45"), std::string::npos) << text;
  p().Inputs.p62 = {};
  ASSERT_EQ(velmorabas::ReadDocumentText(p(), text, "/files/t.velm"), FileStatus::Ok);
  EXPECT_EQ(p().Inputs.p62, (shell::p62Input{"Trough", "T1", 610, 11, 240, 190, 7, 45}));

  p().Inputs.p53 = {"L", "I", 310, 11, 290, 120, 9, 14, 6};
  p().Document.CurrentType = 53;
  const std::string l = velmorabas::DocumentText(p());
  EXPECT_NE(l.find("L\r\nI\r\n310\r\n11\r\n290\r\n120\r\n9\r\n14\r\n6"), std::string::npos) << l;
}

TEST_F(Files, NewDocumentValuesInCentimetres) {
  EXPECT_EQ(p().Inputs.p53, (shell::p53Input{"Project", "Identification", 300, 12, 300, 100, 10, 15, 10}));
  EXPECT_EQ(p().Document.FileName[53], "New File");
  p().Units.SecDimUnit = 1;
  unitbas::ApplyDimensionUnit(p());
  const shell::p53Input& b = p().Inputs.p53;
  EXPECT_FLOAT_EQ(b.b1, 30);
  EXPECT_FLOAT_EQ(b.t1, 1.2f);
  EXPECT_FLOAT_EQ(b.a, 1);
  EXPECT_FLOAT_EQ(b.h, 30);
  EXPECT_FLOAT_EQ(b.tf, 1.5f);
  EXPECT_FLOAT_EQ(p().Inputs.p62.b1, 60);
}

}  // namespace
