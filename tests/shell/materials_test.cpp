// The material list file: read up to eleven materials, names with blanks and commas inside
// their quotes; the user's copy beside the settings read before the bundled one, and a save
// written into the user's copy, so that the next start reads what was saved. A damaged entry
// keeps its place without a density, so no other material moves and no weight is computed
// with a density of 0; a user's list that cannot be used is named and the bundled one read.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>

#include "app/application.h"
#include "fixture.h"
#include "platform/textfile.h"
#include "shell/filecommands.h"
#include "shell/matbas.h"
#include "shell/matwindow.h"
#include "shell/recalc.h"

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

namespace {

// The program started with the bundled data folder and a user folder of the test's own.
struct Started {
  Started(const fs::path& userFolder, const std::string& dataFolder = VELMORA_SOURCE_DATA)
      : f(app::BuildRegistry()) {
    f.fake.userFolder = userFolder.string();
    velmora::StartOptions o;
    o.programFolder = "/opt/velmora";
    o.dataFolder = dataFolder;
    velmora::Start(f.p(), o);
    f.p().forms["velmora"].Show();
  }
  shell::Program& p() { return f.p(); }
  platform::Form& form(const char* name) { return p().forms[name]; }
  // The solid square (b = 300 mm by default) shown and recalculated.
  platform::Form& Square() {
    p().Document.CurrentType = 21;
    velmora::ShowProfileWindow(p());
    velmorabas::Recalculate(p());
    return form("p21");
  }
  ProgramFixture f;
};

std::string ReadBack(const fs::path& file) {
  std::string text;
  platform::ReadWholeFile(file.string(), text);
  return text;
}

}  // namespace

// The reproduction: Steel's density damaged in the user's list. Steel stays the first
// material (without a density) and Alu the second: a Steel document opens as Steel with its
// own density and is weighed with it, and "Save to file" writes Alu's 2700 back unchanged.
TEST(Materials, ADamagedFirstEntryKeepsEveryOtherIndex) {
  TempFolder t;
  const fs::path user = t.path / "user";
  fs::create_directories(user);
  const std::string damaged = "\"Steel\"\r\nabc\r\n\"Alu\"\r\n2700\r\n";
  t.Write("user/mat.dat", damaged);
  {
    Started s(user);
    // The list was read: the words say so, and name the damaged entry's line and why.
    EXPECT_EQ(s.f.fake.warnings,
              std::vector<std::string>{"material list read with a damaged entry - " + (user / "mat.dat").string() +
                                       " - line 2: not a number - \"Steel\" has no density"});
    const shell::Materials& m = s.p().Materials;
    ASSERT_EQ(m.LastIndex, 1);
    EXPECT_EQ(m.Name[0], "Steel");
    EXPECT_FALSE(matbas::HasDensity(s.p(), 0));
    EXPECT_EQ(m.Name[1], "Alu");
    EXPECT_EQ(m.Density[1], 2700.0f);
    EXPECT_EQ(ReadBack(user / "mat.dat"), damaged) << "reading never writes the user's list";

    // A Steel document of a square of b = 100 mm: 0.01 m2 x 7850 kg/m3 = 78.5 kg/m.
    const std::string doc = (t.path / "steel.velm").string();
    std::ofstream(doc, std::ios::binary) << "512\r\n0\r\n7850\r\n0\r\n1\r\n2\r\n3\r\n0\r\n1\r\n0\r\n3\r\n21\r\nP\r\nI\r\n100\r\n";
    platform::FileDialogResult answer;
    answer.cancelled = false;
    answer.fileName = doc;
    s.f.fake.fileAnswers.push_back(answer);
    velmora::Open(s.p());
    platform::Form& square = s.form("p21");
    EXPECT_EQ(square["omat"].text(), "Steel");
    EXPECT_EQ(square["ostg"].text(), "78.5 kg/m");
    velmora::ShowMaterialWindow(s.p());
    platform::Form& mat = s.form("mat");
    EXPECT_EQ(mat["cbomat"].items(), (std::vector<std::string>{"Steel", "Alu"}));
    EXPECT_EQ(mat["cbomat"].listIndex(), 0);
    EXPECT_EQ(mat["imat"].text(), "7850");
    mat["Command2"].onClick();
    EXPECT_EQ(ReadBack(user / "mat.dat"), "\"Steel\"\r\n7850\r\n\"Alu\"\r\n2700\r\n");
  }
  // Without a document: Alu chosen and the list saved; Steel keeps its place without a
  // density, and the next start reads the same list.
  t.Write("user/mat.dat", damaged);
  Started s(user);
  velmora::ShowMaterialWindow(s.p());
  platform::Form& mat = s.form("mat");
  EXPECT_EQ(mat["imat"].text(), "") << "Steel has no density to show";
  mat["cbomat"].SetListIndex(1);
  mat["cbomat"].onClick();
  EXPECT_EQ(mat["imat"].text(), "2700");
  mat["Command2"].onClick();
  EXPECT_EQ(ReadBack(user / "mat.dat"), "\"Steel\"\r\n\r\n\"Alu\"\r\n2700\r\n");
  Started again(user);
  EXPECT_EQ(again.p().Materials.Name[1], "Alu");
  EXPECT_EQ(again.p().Materials.Density[1], 2700.0f);
}

namespace {

// 2000 bytes of a fixed pseudo-random sequence: a file that is no material list.
std::string RandomBytes() {
  std::mt19937 bytes(40);
  std::string text(2000, '\0');
  for (char& c : text) c = static_cast<char>(bytes() & 0xFF);
  return text;
}

}  // namespace

// No list gives a weight of 0.0 kg/m: a material without a density fails the recalculation,
// whose output frame names the material and the list's file (an only-damaged list), or where
// a list was looked for when none was read at all (none found, the bundled one no text file);
// an empty or binary user list is named at start-up and the bundled list weighs (b = 300 mm:
// 0.09 m2 x 7850 kg/m3 = 706.5 kg/m).
TEST(Materials, NoDensityNeverGivesAZeroWeight) {
  TempFolder t;
  const fs::path user = t.path / "user";
  fs::create_directories(user);
  fs::create_directories(t.path / "binary");
  t.Write("binary/mat.dat", RandomBytes());
  const std::string userList = (user / "mat.dat").string();
  struct Case {
    const char* name;
    std::optional<std::string> list;  // nullopt: no user list
    std::string data;
    std::string output;  // the output frame's caption
    std::string weight;
  };
  const Case cases[] = {
      {"only damaged", "\"Steel\"\r\nabc\r\n", VELMORA_SOURCE_DATA,
       "Output: no values - \"Steel\" has no density in " + userList, ""},
      {"only a name", "\"Steel\"", VELMORA_SOURCE_DATA,
       "Output: no values - \"Steel\" has no density in " + userList, ""},
      {"only a damaged name", "7850\r\n", VELMORA_SOURCE_DATA,
       "Output: no values - \"material 1\" has no density in " + userList, ""},
      {"no list at all", std::nullopt, (t.path / "none").string(),
       "Output: no values - no material list was read from " + userList + " or " +
           (t.path / "none" / "mat.dat").string(),
       ""},
      {"a binary bundled list", std::nullopt, (t.path / "binary").string(),
       "Output: no values - no material list was read from " + userList + " or " +
           (t.path / "binary" / "mat.dat").string(),
       ""},
      {"empty user list", "", VELMORA_SOURCE_DATA, "Output ", "706.5 kg/m"},
      {"binary user list", RandomBytes(), VELMORA_SOURCE_DATA, "Output ", "706.5 kg/m"},
      {"binary user list, no bundled list", RandomBytes(), (t.path / "none").string(),
       "Output: no values - no material list was read from " + userList + " or " +
           (t.path / "none" / "mat.dat").string(),
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(userList);
    if (c.list) t.Write("user/mat.dat", *c.list);
    Started s(user, c.data);
    platform::Form& square = s.Square();
    EXPECT_EQ(square["fr3"].text(), c.output);
    EXPECT_EQ(square["ostg"].text(), c.weight);
  }
}

// A user's list that is empty or cannot be read is named with why, and the bundled list is
// used; the user's file is left as it is.
TEST(Materials, AnEmptyOrUnreadableUserListIsNamedAndTheBundledOneUsed) {
  TempFolder t;
  const fs::path user = t.path / "user";
  const fs::path list = user / "mat.dat";
  struct Case {
    const char* name;
    std::function<void()> make;
    const char* why;
  };
  const Case cases[] = {
      {"0 bytes", [&] { t.Write("user/mat.dat", ""); }, "the file is empty"},
      {"blank lines", [&] { t.Write("user/mat.dat", "\r\n  \r\n\t\r\n"); }, "the file is empty"},
      {"a folder", [&] { fs::create_directories(list); }, "not a regular file"},
      {"2000 random bytes", [&] { t.Write("user/mat.dat", RandomBytes()); }, "not a text file"},
      // Written as UTF-16: every other byte a NUL.
      {"UTF-16",
       [&] { t.Write("user/mat.dat", std::string("\xFF\xFE\"\0S\0\"\0\r\0\n\0" "7\0" "8\0" "5\0" "0\0", 20)); },
       "not a text file"},
      {"a NUL in a sound list",
       [&] { t.Write("user/mat.dat", std::string("\"Steel\"\r\n7850\r\n\"Alu\0\"\r\n2700\r\n", 29)); },
       "not a text file"},
      {"17 MB",
       [&] {
         t.Write("user/mat.dat", "\"Steel\"\r\n7850\r\n");
         fs::resize_file(list, 17u * 1024u * 1024u);
       },
       "larger than 16 MB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(user);
    fs::create_directories(user);
    c.make();
    const bool folder = fs::is_directory(list);
    const std::uintmax_t size = folder ? 0 : fs::file_size(list);
    Started s(user);
    EXPECT_EQ(s.f.fake.warnings, std::vector<std::string>{"can't read file - " + list.string() + " - " + c.why +
                                                          "; the bundled material list is used"});
    EXPECT_EQ(s.p().Materials.LastIndex, 10);
    EXPECT_EQ(s.p().Materials.Name[0], "Steel");
    EXPECT_EQ(s.p().Materials.Density[0], 7850.0f);
    EXPECT_EQ(s.p().Materials.Source, std::string(VELMORA_SOURCE_DATA) + "/mat.dat");
    EXPECT_EQ(fs::is_directory(list), folder);
    if (!folder) {
      EXPECT_EQ(fs::file_size(list), size) << "the user's file is not written over";
    }
  }
}

// A quote whose line does not close it ends at the line end: the name is the rest of the line
// and keeps its density, a density so quoted is damaged, and every other entry keeps its
// index, name and density; the start-up warning names each such line. "Save to file" then
// writes the list whole (the reproduction: "Steel / 7850 / "Alu" / 2700 once lost Alu's name
// and density and Steel's 7850).
TEST(Materials, ALostClosingQuoteEndsAtItsLineEnd) {
  TempFolder t;
  const fs::path user = t.path / "user";
  fs::create_directories(user);
  const std::string path = (user / "mat.dat").string();
  struct Case {
    const char* name;
    std::string list;
    std::vector<std::string> names;
    std::vector<float> densities;  // 0: none
    std::string warning;           // after "material list read with a damaged entry - PATH - "
  };
  const Case cases[] = {
      {"the first name", "\"Steel\r\n7850\r\n\"Alu\"\r\n2700\r\n", {"Steel", "Alu"}, {7850, 2700},
       "line 1: no closing quote - read as \"Steel\""},
      {"LF line ends, blanks before the line end", "\"Steel  \n7850\n\"Alu\"\n2700\n", {"Steel", "Alu"}, {7850, 2700},
       "line 1: no closing quote - read as \"Steel\""},
      {"a name in the middle", "\"Steel\"\r\n7850\r\n\"Alu\r\n2700\r\n\"Lead\"\r\n11340\r\n",
       {"Steel", "Alu", "Lead"}, {7850, 2700, 11340}, "line 3: no closing quote - read as \"Alu\""},
      {"a name and its density on one line", "\"Steel, 7850\r\n\"Alu\",2700\r\n", {"Steel, 7850", "Alu"}, {0, 2700},
       "line 1: no closing quote - read as \"Steel, 7850\"; line 2: missing - \"Steel, 7850\" has no density"},
      {"a density", "\"Steel\"\r\n\"7850\r\n\"Alu\"\r\n2700\r\n", {"Steel", "Alu"}, {0, 2700},
       "line 2: no closing quote - \"Steel\" has no density"},
      {"the last name, no line end", "\"Steel\"\r\n7850\r\n\"Alu", {"Steel", "Alu"}, {7850, 0},
       "line 3: no closing quote - read as \"Alu\"; line 4: missing - \"Alu\" has no density"},
      {"a lone quote", "\"Steel\"\r\n7850\r\n\"\r\n2700\r\n\"Lead\"\r\n11340\r\n",
       {"Steel", "material 2", "Lead"}, {7850, 0, 11340}, "line 3: no name - \"material 2\" has no density"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t.Write("user/mat.dat", c.list);
    Started s(user);
    // Two damaged entries are named as entries.
    const bool two = c.warning.find("; line ") != std::string::npos;
    EXPECT_EQ(s.f.fake.warnings,
              std::vector<std::string>{std::string(two ? "material list read with damaged entries - "
                                                       : "material list read with a damaged entry - ") +
                                       path + " - " + c.warning});
    const shell::Materials& m = s.p().Materials;
    ASSERT_EQ(m.LastIndex + 1, static_cast<int>(c.names.size()));
    std::string saved;
    for (std::size_t k = 0; k < c.names.size(); ++k) {
      EXPECT_EQ(m.Name[k], c.names[k]) << k;
      EXPECT_EQ(m.Density[k], c.densities[k]) << k;
      saved += "\"" + c.names[k] + "\"\r\n" + (c.densities[k] > 0 ? std::to_string(static_cast<int>(c.densities[k])) : "") + "\r\n";
    }
    EXPECT_EQ(ReadBack(user / "mat.dat"), c.list) << "reading never writes the user's list";
    // Saved with a material that has a density chosen (an empty density box saves nothing).
    velmora::ShowMaterialWindow(s.p());
    platform::Form& mat = s.form("mat");
    const auto weighed = std::find_if(c.densities.begin(), c.densities.end(), [](float d) { return d > 0; });
    mat["cbomat"].SetListIndex(static_cast<int>(weighed - c.densities.begin()));
    mat["cbomat"].onClick();
    mat["Command2"].onClick();
    EXPECT_EQ(ReadBack(user / "mat.dat"), saved);
  }
}
