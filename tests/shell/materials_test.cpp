// The material list file: read up to eleven materials, names with blanks and commas inside
// their quotes; the user's copy beside the settings read before the bundled one, and a save
// written into the user's copy, so that the next start reads what was saved.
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

TEST(Materials, SaveWritesTheUserCopyAndDropsQuotesFromNames) {
  TempFolder t;
  ProgramFixture f;
  f.Start();
  shell::Materials& m = f.p().Materials;
  m.LastIndex = 1;
  m.Name[0] = "Steel \"S355\"";
  m.Density[0] = 7850;
  m.Name[1] = "Timber, glulam";
  m.Density[1] = 62.7f;
  // The user's folder does not exist yet: the save makes it.
  f.p().Shell.UserFolder = (t.path / "config" / "Velmora").string();
  std::string where;
  ASSERT_TRUE(matbas::SaveMaterials(f.p(), &where));
  EXPECT_EQ(where, (t.path / "config" / "Velmora" / "mat.dat").string());
  std::string text;
  ASSERT_EQ(platform::ReadWholeFile(where, text), platform::FileResult::Ok);
  EXPECT_EQ(text, "\"Steel S355\"\r\n7850\r\n\"Timber, glulam\"\r\n62.7\r\n");

  // A folder that cannot be made (a file stands in its way), and no user folder at all.
  t.Write("file", "x");
  f.p().Shell.UserFolder = (t.path / "file" / "Velmora").string();
  EXPECT_FALSE(matbas::SaveMaterials(f.p(), &where));
  EXPECT_EQ(where, (t.path / "file" / "Velmora" / "mat.dat").string());
  f.p().Shell.UserFolder = "";
  EXPECT_FALSE(matbas::SaveMaterials(f.p(), &where));
  EXPECT_EQ(where, "mat.dat");
}

TEST(Materials, TheNextStartReadsTheSavedListFromTheUserCopy) {
  TempFolder t;
  fs::create_directories(t.path / "data");
  t.Write("data/mat.dat", "\"Steel\"\r\n7850\r\n\"Aluminium\"\r\n2700\r\n");
  const std::string user = (t.path / "user").string();
  auto start = [&](ProgramFixture& f) {
    f.fake.userFolder = user;
    velmora::StartOptions o;
    o.programFolder = (t.path / "bin").string();
    o.dataFolder = (t.path / "data").string();
    velmora::Start(f.p(), o);
  };
  ProgramFixture first;
  start(first);
  EXPECT_EQ(matbas::MaterialFilePath(first.p()), (t.path / "data" / "mat.dat").string())
      << "no user copy yet: the bundled list";
  ASSERT_EQ(first.p().Materials.LastIndex, 1);
  first.p().Materials.Density[1] = 2650;
  ASSERT_TRUE(matbas::SaveMaterials(first.p()));

  ProgramFixture second;
  start(second);
  EXPECT_EQ(matbas::MaterialFilePath(second.p()), user + "/mat.dat");
  EXPECT_EQ(second.p().Materials.Density[1], 2650.0f) << "the saved density";
  std::string bundled;
  ASSERT_EQ(platform::ReadWholeFile((t.path / "data" / "mat.dat").string(), bundled),
            platform::FileResult::Ok);
  EXPECT_NE(bundled.find("2700"), std::string::npos) << "the bundled list is never written";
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
