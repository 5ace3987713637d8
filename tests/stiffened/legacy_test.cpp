// The stiffened plates' legacy per-type files P51 to P57 and their documents: each file's order
// (the material before the kind in P57, the density after the T-bulb row), the units going back
// to millimetres first, the staged read refusing a size row, T-bulb row or kind outside its
// range (nothing changes), and a type-57 document carrying both stiffener sets.
#include <gtest/gtest.h>

#include "shell/document.h"
#include "shell/unitbas.h"
#include "stiffened_fixture.h"

namespace {

using velmorabas::FileStatus;
using velmorabas::ReadLegacyText;

struct PlateFiles : StiffenedFixture {};

TEST_F(PlateFiles, LegacyFilesOfTheFourPlates) {
  p().Materials.Name[2] = "S355";
  p().Units.SecDimUnit = 1;  // centimetres: a legacy file is read in millimetres
  unitbas::ApplyDimensionUnit(p());
  struct Case {
    int code;
    const char* text;
  };
  for (const Case& c : {Case{51, "Hull\nFrame 9\n200\n2\n7800\n450\n10.5\n"},
                        Case{52, "Hull\nFrame 9\n10,2,7800,450,10.5\n"},
                        Case{54, "Hull\nFrame 9\n46,2,7800\n450,10.5\n"},
                        Case{56, "Hull\nFrame 9\n20,2,7800\n450,10.5\n"}}) {
    SCOPED_TRACE(c.code);
    ASSERT_EQ(ReadLegacyText(p(), c.code, c.text, "/x/a.p" + std::to_string(c.code)),
              FileStatus::Ok);
    EXPECT_EQ(p().Units.SecDimUnit, 0);
    EXPECT_EQ(p().Document.CurrentType, c.code);
    EXPECT_EQ(p().Document.MaterialIndex, 2);
    EXPECT_EQ(p().Materials.Density[2], 7800.0f);
  }
  EXPECT_EQ(in().p51.SizeIndex, 200);
  EXPECT_EQ(in().p52.SizeIndex, 10);
  EXPECT_EQ(in().p54.SizeIndex, 46);
  EXPECT_EQ(in().p56.SizeIndex, 20);
  EXPECT_EQ(in().p56.Identification, "Frame 9");
  EXPECT_EQ(in().p54.b1, 450.0f);
  EXPECT_EQ(in().p54.t1, 10.5f);
}

TEST_F(PlateFiles, LegacyFileOfTheTBulbOrWeldedT) {
  // Material, kind, T-bulb row, density, then b1 t1 h b tw tf htb twtb.
  ASSERT_EQ(ReadLegacyText(p(), 57, "P\nI\n1\n0\n3\n2700\n400,14,500,200,9,16,450,11\n", "/x/b.P57"),
            FileStatus::Ok);
  const shell::p57Input& b = in().p57;
  EXPECT_EQ(p().Document.MaterialIndex, 1);
  EXPECT_EQ(p().Materials.Density[1], 2700.0f);
  EXPECT_EQ(b.StiffenerKind, 0);
  EXPECT_EQ(b.TBIndex, 3);  // kept for the T-bulb whatever the kind
  EXPECT_EQ(b.b1, 400.0f);
  EXPECT_EQ(b.tf, 16.0f);
  EXPECT_EQ(b.htb, 450.0f);
  EXPECT_EQ(b.twtb, 11.0f);
  EXPECT_EQ(p().Document.FileName[57], "/x/b.P57");
}

TEST_F(PlateFiles, RowsAndKindsOutsideTheirRangeAreRefused) {
  const shell::InputBlocks before = p().Inputs;
  struct Case {
    int code;
    const char* text;
  };
  for (const Case& c : {Case{51, "P\nI\n253,0,7850,300,12\n"}, Case{51, "P\nI\n-1,0,7850,300,12\n"},
                        Case{52, "P\nI\n11,0,7850,300,12\n"}, Case{54, "P\nI\n47,0,7850,300,12\n"},
                        Case{56, "P\nI\n21,0,7850,300,12\n"},
                        Case{57, "P\nI\n0,2,0,7850,1,1,1,1,1,1,1,1\n"},   // kind 2
                        Case{57, "P\nI\n0,1,11,7850,1,1,1,1,1,1,1,1\n"},  // T-bulb row 11
                        Case{51, "P\nI\n3,11,7850,300,12\n"},            // material 11
                        Case{52, "P\nI\n3,0,7850,300\n"}}) {             // ends early
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadLegacyText(p(), c.code, c.text, "/x/c.P" + std::to_string(c.code)),
              FileStatus::Unreadable);
    EXPECT_EQ(p().Inputs, before);
  }
  // A document with a kind out of range is refused the same way.
  p().Document.CurrentType = 57;
  std::string text = velmorabas::DocumentText(p());
  const std::size_t at = text.find("Identification\r\n") + 16;  // lines end in CR LF
  ASSERT_EQ(text.substr(at, 3), "0\r\n") << text;
  text.replace(at, 1, "5");
  EXPECT_EQ(velmorabas::ReadDocumentText(p(), text, "/x/d.velm"), FileStatus::Unreadable);
  EXPECT_EQ(p().Inputs, before);
}

TEST_F(PlateFiles, DocumentsCarryTheBlocksInTheirUnit) {
  p().Units.SecDimUnit = 1;
  unitbas::ApplyDimensionUnit(p());
  in().p57.StiffenerKind = 1;
  in().p57.TBIndex = 4;
  p().Document.CurrentType = 57;
  const std::string text = velmorabas::DocumentText(p());
  auto lines = [](std::string t) {  // the lines of a document, ended by LF alone
    std::erase(t, '\r');
    return t;
  };
  // Kind, row, then the eight dimensions in centimetres.
  EXPECT_NE(lines(text).find("Identification\n1\n4\n30\n1.2\n60\n25\n1\n2\n60\n1"), std::string::npos)
      << text;
  in().p57 = {};
  ASSERT_EQ(velmorabas::ReadDocumentText(p(), text, "/x/t.velm"), FileStatus::Ok);
  EXPECT_EQ(in().p57.StiffenerKind, 1);
  EXPECT_EQ(in().p57.TBIndex, 4);
  EXPECT_NEAR(in().p57.h, 60, 1e-5);
  p().Document.CurrentType = 51;
  const std::string plate = velmorabas::DocumentText(p());
  EXPECT_NE(lines(plate).find("Identification\n125\n30\n1.2"), std::string::npos) << plate;
}

}  // namespace
