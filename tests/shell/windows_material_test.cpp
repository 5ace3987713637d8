// The Material window: the list and the current material, the density check with its range
// and warning, the focus colours and Enter, OK's weight, and "Save to file".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "fixture.h"
#include "platform/textfile.h"
#include "shell/document.h"
#include "shell/filecommands.h"
#include "shell/matwindow.h"
#include "shell/recalc.h"

namespace {

// A type whose compute weighs an area of 10000 mm2 with the current material's density, in a
// program whose recalculation has an open Material window follow the material, as the whole
// program's does.
shell::Registry WeighingType() {
  shell::TypeRow row;
  row.code = 1;
  row.compute = [](shell::Program& p) {
    p.Results.Ax = 10000;
    p.Results.Weight = p.Materials.Density[static_cast<std::size_t>(p.Document.MaterialIndex)] *
                       p.Results.Ax * 0.000001;
  };
  shell::Hooks hooks;
  hooks.followMaterial = velmora::FollowCurrentMaterial;
  return shell::Registry({row}, hooks);
}

struct MaterialFixture : ProgramFixture {
  explicit MaterialFixture(char decimalSep = '.', char groupSep = ',')
      : ProgramFixture(WeighingType(), decimalSep, groupSep) {
    Start();
    shell::Materials& m = p().Materials;
    m.LastIndex = 2;
    m.Name[0] = "Steel";
    m.Density[0] = 7850;
    m.Name[1] = "Aluminium";
    m.Density[1] = 2700;
    m.Name[2] = "Oak, dry";
    m.Density[2] = 690.5f;
    p().forms["velmora"].Show();
    velmora::ShowMaterialWindow(p());
  }
  platform::Form& mat() { return p().forms["mat"]; }
  platform::Control& box() { return mat()["imat"]; }
  // Types text into the density box and leaves it for the combo box.
  void Type(const std::string& text) {
    mat().SetFocus(box());
    box().SetText(text);
    box().onChange();
    mat().SetFocus(mat()["cbomat"]);
  }
  bool Recalculated() { return p().forms["velmora"].caption() != "Velmora"; }
};

}  // namespace

TEST(WindowsMaterial, WindowDeclarationAndLoad) {
  MaterialFixture f;
  platform::Form& m = f.mat();
  EXPECT_EQ(m.caption(), "Material");
  EXPECT_EQ(m.scaleWidth(), 5928) << "the inside of the window";
  EXPECT_EQ(m.scaleHeight(), 2376);
  EXPECT_GE(m.scaleHeight(), m["Command1"].top() + m["Command1"].height()) << "buttons inside";
  EXPECT_EQ(m.left(), (28800 - m.width()) / 2);
  EXPECT_EQ(m.top(), (16200 - m.height()) / 2);
  EXPECT_EQ(m.top(), 6627);
  EXPECT_EQ(m.owner, "velmora");
  EXPECT_FALSE(m.modal);
  EXPECT_EQ(m["fr11"].text(), "Material density");
  EXPECT_EQ(m["Label3"].text(), "Density:");
  EXPECT_EQ(m["Label2"].text(), "kg/m3");
  EXPECT_EQ(m["Command2"].text(), "Save to file");
  EXPECT_EQ(m["Command1"].text(), "OK");
  for (const char* c : {"cbomat", "Label3", "imat", "Label2"}) EXPECT_EQ(m[c].parent, "fr11") << c;
  EXPECT_EQ(m["cbomat"].items(), (std::vector<std::string>{"Steel", "Aluminium", "Oak, dry"}));
  EXPECT_EQ(m["cbomat"].listIndex(), 0);
  EXPECT_EQ(f.box().text(), "7850");
  EXPECT_EQ(m["imat"].font().size, 9.0f);
}

TEST(WindowsMaterial, PickingAMaterialShowsItsDensityAndRecalculates) {
  MaterialFixture f;
  platform::Control& combo = f.mat()["cbomat"];
  combo.SetListIndex(2);
  combo.onClick();
  EXPECT_EQ(f.p().Document.MaterialIndex, 2);
  EXPECT_EQ(f.box().text(), "690.5") << "the system's text of the single value";
  EXPECT_TRUE(f.Recalculated());
}

TEST(WindowsMaterial, DensityCheckOnLeavingTheBox) {
  // A density outside 50 to 12000 stays stored as typed, with the range warning, and is shown
  // with the digits it has; one that is not above 0, or a text that is no number, is refused:
  // the density stays as it was (7850) and the box keeps the typed text. A stored density,
  // inside the range or not, recalculates: the weight is always the stored density's.
  constexpr const char* kRange = " 50 <= dens <= 12000 ";
  constexpr const char* kMismatch = "Input string mismatch ";
  struct Row {
    const char* typed;
    float stored;
    const char* shown;
    const char* warning;  // nullptr: none
    bool taken;           // stored, and the windows recalculated with it
  };
  const Row rows[] = {
      {"50", 50.0f, "50", nullptr, true},          {"12000", 12000.0f, "12000", nullptr, true},
      {"49.9", 49.9f, "49.9", kRange, true},       {"12001", 12001.0f, "12001", kRange, true},
      {"62,7", 62.7f, "62.7", nullptr, true},      {"7.5", 7.5f, "7.5", kRange, true},
      {"7800", 7800.0f, "7800", nullptr, true},    {"7850.5", 7850.5f, "7850.5", nullptr, true},
      {" 1e3", 1000.0f, "1000", nullptr, true},    {"0", 7850.0f, "0", kRange, false},
      {"-7850", 7850.0f, "-7850", kRange, false},  {"abc", 7850.0f, "abc", kMismatch, false},
      {"7850 kg", 7850.0f, "7850 kg", kMismatch, false},
  };
  for (const Row& r : rows) {
    MaterialFixture f;
    f.Type(r.typed);
    EXPECT_EQ(f.p().Materials.Density[0], r.stored) << r.typed;
    EXPECT_EQ(f.box().text(), r.shown) << r.typed;
    if (r.warning) {
      ASSERT_EQ(f.fake.warnings.size(), 1u) << r.typed;
      EXPECT_EQ(f.fake.warnings[0], r.warning) << r.typed;
      EXPECT_EQ(f.mat().focus(), &f.box()) << r.typed << ": the focus comes back";
      EXPECT_EQ(f.box().backColour(), platform::RGB(0, 255, 0)) << "focused again";
    } else {
      EXPECT_TRUE(f.fake.warnings.empty()) << r.typed;
      EXPECT_EQ(f.mat().focus(), &f.mat()["cbomat"]);
      EXPECT_EQ(f.box().backColour(), platform::RGB(255, 255, 255));
    }
    EXPECT_EQ(f.Recalculated(), r.taken) << r.typed << ": a stored density recalculates";
  }
}

TEST(WindowsMaterial, RejectedTextUnderTheDecimalComma) {
  MaterialFixture f(',', '.');
  f.Type("abc");
  ASSERT_EQ(f.fake.warnings.size(), 1u);
  EXPECT_EQ(f.fake.warnings[0], "Input string mismatch ");
  EXPECT_EQ(f.p().Materials.Density[0], 7850.0f) << "the stored density stays";
  EXPECT_EQ(f.mat().focus(), &f.box());
  f.fake.warnings.clear();
  f.Type("62.7");
  EXPECT_EQ(f.p().Materials.Density[0], 62.7f);
  EXPECT_EQ(f.box().text(), "62,7") << "the system's decimal separator";
  EXPECT_TRUE(f.fake.warnings.empty());
}

TEST(WindowsMaterial, FocusColoursAndEnter) {
  MaterialFixture f;
  f.mat().SetFocus(f.box());
  EXPECT_EQ(f.box().backColour(), platform::RGB(0, 255, 0));
  int16_t key = 13;
  f.box().onKeyPress(key);
  EXPECT_EQ(key, 0) << "Enter is swallowed";
  EXPECT_EQ(f.mat().focus(), &f.mat()["cbomat"]);
  EXPECT_EQ(f.box().backColour(), platform::RGB(255, 255, 255));
  key = '5';
  f.mat().SetFocus(f.box());
  f.box().onKeyPress(key);
  EXPECT_EQ(key, '5') << "other keys pass";
}

TEST(WindowsMaterial, OkWeighsWithTheStoredDensityInsideTheRangeOrNot) {
  {
    MaterialFixture f;
    f.p().Results.Weight = 1;
    f.box().SetText("7800");
    f.mat()["Command1"].onClick();
    EXPECT_DOUBLE_EQ(f.p().Results.Weight, 78.0) << "7800 kg/m3 x 0.01 m2";
    EXPECT_TRUE(f.Recalculated());
    EXPECT_FALSE(f.mat().loaded()) << "closed";
    EXPECT_TRUE(f.fake.warnings.empty());
  }
  {
    MaterialFixture f;
    f.p().Results.Ax = 10000;
    f.p().Results.Weight = 1;
    f.box().SetText("20000");
    f.mat()["Command1"].onClick();
    EXPECT_DOUBLE_EQ(f.p().Results.Weight, 200.0) << "the stored 20000 kg/m3 x 0.01 m2";
    EXPECT_TRUE(f.Recalculated());
    EXPECT_EQ(f.p().Materials.Density[0], 20000.0f) << "stays stored";
    ASSERT_EQ(f.fake.warnings.size(), 1u);
    EXPECT_EQ(f.fake.warnings[0], " 50 <= dens <= 12000 ");
    EXPECT_FALSE(f.mat().loaded()) << "closed all the same";
  }
}

TEST(WindowsMaterial, SaveToFileWritesTheListIntoTheUserCopy) {
  std::string folder = (std::filesystem::temp_directory_path() /
                        ("velmora_windows_mat-" + std::to_string(::getpid()))).string();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  MaterialFixture f;
  f.p().Shell.UserFolder = folder;
  f.box().SetText("20000");  // out of range: written without a warning
  f.mat()["Command2"].onClick();
  EXPECT_TRUE(f.fake.warnings.empty());
  EXPECT_EQ(f.box().text(), "20000") << "not reformatted";
  EXPECT_TRUE(f.mat().visible()) << "the window stays open";
  std::string text;
  ASSERT_EQ(platform::ReadWholeFile(folder + "/mat.dat", text), platform::FileResult::Ok);
  EXPECT_EQ(text, "\"Steel\"\r\n20000\r\n\"Aluminium\"\r\n2700\r\n\"Oak, dry\"\r\n690.5\r\n");

  // A write that fails is reported, and the window stays open.
  std::filesystem::remove_all(folder);
  std::ofstream(folder) << "a file where the folder should be";
  f.mat()["Command2"].onClick();
  ASSERT_EQ(f.fake.warnings.size(), 1u);
  EXPECT_EQ(f.fake.warnings[0], "can't save file - " + folder + "/mat.dat");
  EXPECT_TRUE(f.mat().visible());
  std::filesystem::remove_all(folder);
}

TEST(WindowsMaterial, MaterialBeyondTheListShowsItsDensityWithoutSelection) {
  MaterialFixture f;
  f.mat().Unload();
  f.p().Document.MaterialIndex = 5;
  f.p().Materials.Density[5] = 7000;
  velmora::ShowMaterialWindow(f.p());
  EXPECT_EQ(f.mat()["cbomat"].listIndex(), -1);
  EXPECT_EQ(f.box().text(), "7000");
}

TEST(WindowsMaterial, OkAndSaveKeepTheTypedDensityThatTheBoxShows) {
  // Leaving the box shows 62.7 as typed; OK reads it as the stored value.
  MaterialFixture f;
  f.p().Results.Ax = 10000;
  f.Type("62.7");
  ASSERT_EQ(f.box().text(), "62.7");
  f.mat()["Command1"].onClick();
  EXPECT_EQ(f.p().Materials.Density[0], 62.7f);
  EXPECT_DOUBLE_EQ(f.p().Results.Weight, static_cast<double>(62.7f) * 10000 * 0.000001);
  // A value below the range stays below it: OK, after the warning of leaving the box, weighs
  // with it without a second word.
  velmora::ShowMaterialWindow(f.p());
  f.Type("49.9");
  ASSERT_EQ(f.box().text(), "49.9");
  f.fake.warnings.clear();
  f.p().Results.Weight = 1;
  f.mat()["Command1"].onClick();
  EXPECT_EQ(f.p().Materials.Density[0], 49.9f);
  EXPECT_EQ(f.fake.warnings.size(), 0u);
  EXPECT_FALSE(f.mat().loaded());
  EXPECT_DOUBLE_EQ(f.p().Results.Weight, static_cast<double>(49.9f) * 10000 * 0.000001);
  // A text typed after the check is read again.
  velmora::ShowMaterialWindow(f.p());
  f.Type("70.4");
  f.box().SetText("80");
  f.box().onChange();
  f.mat()["Command1"].onClick();
  EXPECT_EQ(f.p().Materials.Density[0], 80.0f);
  // Typing the very text the check showed is read as typed.
  velmora::ShowMaterialWindow(f.p());
  f.Type("49.9");
  f.fake.warnings.clear();
  f.Type("50");
  EXPECT_EQ(f.p().Materials.Density[0], 50.0f);
  EXPECT_TRUE(f.fake.warnings.empty());
}

TEST(WindowsMaterial, AWindowLeftOpenFollowsTheMaterialOfAnOpenedDocument) {
  // Steel is shown when a document of Aluminium with its own density is read: the window
  // follows, and OK then keeps both densities as they are.
  MaterialFixture f;
  ASSERT_EQ(f.box().text(), "7850");
  const std::string doc = "512\r\n1\r\n2650\r\n0\r\n1\r\n2\r\n3\r\n0\r\n1\r\n0\r\n3\r\n1\r\n";
  ASSERT_EQ(velmorabas::ReadDocumentText(f.p(), doc, "/docs/alu.velm"), velmorabas::FileStatus::Ok);
  velmorabas::Recalculate(f.p());  // as Open does
  EXPECT_EQ(f.mat()["cbomat"].listIndex(), 1);
  EXPECT_EQ(f.mat()["cbomat"].text(), "Aluminium");
  EXPECT_EQ(f.box().text(), "2650");
  f.mat()["Command1"].onClick();
  EXPECT_EQ(f.p().Materials.Density[0], 7850.0f) << "Steel untouched";
  EXPECT_EQ(f.p().Materials.Density[1], 2650.0f) << "the document's density stays";
  EXPECT_DOUBLE_EQ(f.p().Results.Weight, 26.5) << "2650 kg/m3 x 0.01 m2";

  // The same material with another density: the box follows the density.
  velmora::ShowMaterialWindow(f.p());
  const std::string same = "512\r\n1\r\n2700\r\n0\r\n1\r\n2\r\n3\r\n0\r\n1\r\n0\r\n3\r\n1\r\n";
  ASSERT_EQ(velmorabas::ReadDocumentText(f.p(), same, "/docs/alu2.velm"), velmorabas::FileStatus::Ok);
  velmorabas::Recalculate(f.p());
  EXPECT_EQ(f.box().text(), "2700");
}

TEST(WindowsMaterial, AnotherRecalculationLeavesTheCheckedTextAlone) {
  // Nothing changed the material: the box keeps what the check showed, and OK keeps the value
  // typed.
  MaterialFixture f;
  f.Type("62.70");
  ASSERT_EQ(f.box().text(), "62.7");
  velmorabas::Recalculate(f.p());
  EXPECT_EQ(f.box().text(), "62.7");
  f.mat()["Command1"].onClick();
  EXPECT_EQ(f.p().Materials.Density[0], 62.7f);
}

TEST(WindowsMaterial, OkWritesOnlyIntoTheMaterialShown) {
  // Should the current material change under the window without a recalculation, OK stores
  // what was typed into the material the window shows, and recalculates the current type.
  MaterialFixture f;
  f.p().Document.MaterialIndex = 1;
  f.box().SetText("7800");
  f.box().onChange();
  f.mat()["Command1"].onClick();
  EXPECT_EQ(f.p().Materials.Density[0], 7800.0f);
  EXPECT_EQ(f.p().Materials.Density[1], 2700.0f);
  EXPECT_DOUBLE_EQ(f.p().Results.Weight, 27.0) << "the current material's weight";
}

TEST(WindowsMaterial, ARefusedDensityIsWarnedOfOncePerCommand) {
  // A density not above 0 typed and not left: the click into the main window that a menu
  // command begins with keeps it without a word; the command refuses it once and does not
  // run. Each later command warns once again.
  MaterialFixture f;
  f.mat().RaiseActivate();
  f.mat().SetFocus(f.box());
  f.box().SetText("0");
  f.box().onChange();
  f.p().forms["velmora"].RaiseActivate();
  EXPECT_TRUE(f.fake.warnings.empty()) << "a window switch says nothing";
  for (int command = 1; command <= 2; ++command) {
    velmora::SaveAs(f.p());
    ASSERT_EQ(f.fake.warnings.size(), static_cast<std::size_t>(command));
    EXPECT_EQ(f.fake.warnings.back(), " 50 <= dens <= 12000 ");
  }
  EXPECT_TRUE(f.fake.fileRequests.empty()) << "no dialog: the command did not run";
  EXPECT_EQ(f.p().Materials.Density[0], 7850.0f) << "the density stays";
  EXPECT_FALSE(f.Recalculated());
  // Leaving the box warns once and calls it back; the command after it once more.
  f.fake.warnings.clear();
  f.mat().RaiseActivate();
  f.mat().SetFocus(f.mat()["cbomat"]);
  ASSERT_EQ(f.fake.warnings.size(), 1u);
  EXPECT_EQ(f.mat().focus(), &f.box());
  f.p().forms["velmora"].RaiseActivate();
  velmora::SaveAs(f.p());
  EXPECT_EQ(f.fake.warnings.size(), 2u);
}
