// The material list file: read up to eleven materials, names with blanks and commas inside
// their quotes, written back into the program folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fixture.h"
#include "platform/textfile.h"
#include "shell/matbas.h"

namespace fs = std::filesystem;

namespace {

struct TempFolder {
  TempFolder() {
    path = fs::temp_directory_path() / ("velmora-mat-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempFolder() { fs::remove_all(path); }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(path / name, std::ios::binary) << text;
  }
  fs::path path;
};

}  // namespace

TEST(Materials, ReadsQuotedNamesAndStopsAtEleven) {
  TempFolder t;
  std::string text = "\"Steel, S355\"\r\n7850\r\n\"Alu\",2700\r\n";
  for (int i = 0; i < 12; ++i) text += "\"M" + std::to_string(i) + "\"\r\n" + std::to_string(1000 + i) + "\r\n";
  t.Write("mat.dat", text);
  ProgramFixture f;
  f.Start();
  f.p().Shell.DataFolder = t.path.string() + "/";
  matbas::LoadMaterials(f.p());
  const shell::Materials& m = f.p().Materials;
  EXPECT_EQ(m.LastIndex, 10);
  EXPECT_EQ(m.Name[0], "Steel, S355");
  EXPECT_EQ(m.Density[0], 7850.0f);
  EXPECT_EQ(m.Name[1], "Alu") << "a name and its density may share a line";
  EXPECT_EQ(m.Density[1], 2700.0f);
  EXPECT_EQ(m.Name[10], "M8");
}

TEST(Materials, MissingFileLeavesTheListEmpty) {
  ProgramFixture f;
  f.Start();
  f.p().Shell.DataFolder = "/nonexistent/";
  matbas::LoadMaterials(f.p());
  EXPECT_EQ(f.p().Materials.LastIndex, -1);
}

TEST(Materials, SaveWritesTheProgramFolderAndDropsQuotesFromNames) {
  TempFolder t;
  ProgramFixture f;
  f.Start();
  shell::Materials& m = f.p().Materials;
  m.LastIndex = 1;
  m.Name[0] = "Steel \"S355\"";
  m.Density[0] = 7850;
  m.Name[1] = "Timber, glulam";
  m.Density[1] = 62.7f;
  f.p().Shell.ProgramFolder = t.path.string();
  ASSERT_TRUE(matbas::SaveMaterials(f.p()));
  std::string text;
  ASSERT_EQ(platform::ReadWholeFile((t.path / "mat.dat").string(), text), platform::FileResult::Ok);
  EXPECT_EQ(text, "\"Steel S355\"\r\n7850\r\n\"Timber, glulam\"\r\n62.7\r\n");

  f.p().Shell.ProgramFolder = (t.path / "missing").string();
  std::string where;
  EXPECT_FALSE(matbas::SaveMaterials(f.p(), &where));
  EXPECT_EQ(where, (t.path / "missing" / "mat.dat").string());
}

TEST(Materials, BundledListHoldsStructuralSteelFirst) {
  ProgramFixture f;
  f.Start();
  f.p().Shell.DataFolder = std::string(VELMORA_SOURCE_DATA) + "/";
  matbas::LoadMaterials(f.p());
  ASSERT_GE(f.p().Materials.LastIndex, 0);
  EXPECT_EQ(f.p().Materials.Name[0], "Steel");
  EXPECT_EQ(f.p().Materials.Density[0], 7850.0f);
}
