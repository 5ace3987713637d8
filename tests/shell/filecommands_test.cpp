// The File menu's document commands: their dialogs, the name conversion of Save, failures that
// change nothing, and the command-line document of the first activation.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "app/application.h"
#include "fixture.h"
#include "platform/textfile.h"
#include "shell/document.h"
#include "shell/filecommands.h"
#include "shell/recent.h"
#include "shell/unitbas.h"

namespace fs = std::filesystem;

namespace {

struct Commands : ProgramFixture {
  Commands() : ProgramFixture(app::BuildRegistry()) {
    Start();
    static int serial = 0;
    // Tests run in parallel processes: the folder is named by process and serial.
    folder = fs::temp_directory_path() /
             ("velmora-cmd-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~Commands() { fs::remove_all(folder); }
  std::string Path(const std::string& n) { return (folder / n).string(); }
  void Answer(const std::string& path, int filter = 1) {
    platform::FileDialogResult r;
    r.cancelled = false;
    r.fileName = path;
    r.filterIndex = filter;
    fake.fileAnswers.push_back(r);
  }
  std::string Recent(int n) {
    return fake.settingsStore.Get("Velmora", "Recent Files", "RecentFile" + std::to_string(n), "");
  }
  fs::path folder;
};

}  // namespace

TEST(FileCommands, SaveOfAnUnnamedTypeAsksWithTheOverwritePrompt) {
  Commands c;
  c.p().Document.CurrentType = 31;
  c.Answer(c.Path("beam.velm"));
  velmora::Save(c.p());
  ASSERT_EQ(c.fake.fileRequests.size(), 1u);
  const platform::FileDialogRequest& r = c.fake.fileRequests[0];
  EXPECT_EQ(r.kind, platform::FileDialogRequest::Save);
  EXPECT_TRUE(r.overwritePrompt);
  EXPECT_EQ(r.defaultExt, "velm");
  EXPECT_TRUE(platform::FileExists(c.Path("beam.velm")));
  EXPECT_EQ(c.p().Document.FileName[31], c.Path("beam.velm"));
  EXPECT_EQ(c.Recent(1), c.Path("beam.velm"));
  EXPECT_EQ(c.p().Shell.LastFolder, c.folder.string());
  EXPECT_EQ(c.p().forms["velmora"].caption(), "Velmora: Filename: " + c.Path("beam.velm"));
}

TEST(FileCommands, SaveConvertsALegacyNameWithoutOverwritingAnotherFile) {
  Commands c;
  shell::Program& p = c.p();
  p.Document.CurrentType = 31;
  p.Document.FileName[31] = c.Path("beam.P31");
  velmora::Save(p);
  EXPECT_EQ(c.fake.warnings, std::vector<std::string>{"File converted to Velmora ver 4.0"});
  EXPECT_TRUE(c.fake.fileRequests.empty()) << "no dialog";
  EXPECT_EQ(p.Document.FileName[31], c.Path("beam.velm"));
  EXPECT_TRUE(platform::FileExists(c.Path("beam.velm")));

  // A name whose extension is not four characters long is converted too; only the extension
  // is replaced; when the converted file exists, Save goes through the Save As dialog.
  p.Document.FileName[31] = c.Path("beam.P31");
  c.Answer(c.Path("other.velm"));
  velmora::Save(p);
  ASSERT_EQ(c.fake.fileRequests.size(), 1u);
  EXPECT_TRUE(c.fake.fileRequests[0].overwritePrompt);
  EXPECT_EQ(p.Document.FileName[31], c.Path("other.velm"));

  p.Document.FileName[31] = c.Path("notes");
  velmora::Save(p);
  EXPECT_EQ(p.Document.FileName[31], c.Path("notes.velm"));
}

TEST(FileCommands, AFailedSaveKeepsNameAndRecentList) {
  Commands c;
  shell::Program& p = c.p();
  p.Document.CurrentType = 31;
  std::string bad = c.Path("nofolder/x.velm");
  c.Answer(bad);
  velmora::SaveAs(p);
  EXPECT_EQ(c.fake.warnings, std::vector<std::string>{"can't save file - " + bad});
  EXPECT_EQ(p.Document.FileName[31], "New File");
  EXPECT_EQ(c.Recent(1), "");
}

TEST(FileCommands, OpenOfALegacyExtensionWithoutReaderResetsTheUnitsOnly) {
  Commands c;
  shell::Program& p = c.p();
  p.Units.SecDimUnit = 3;
  unitbas::ApplyDimensionUnit(p);
  std::string path = c.Path("rail.P24");
  std::ofstream(path) << "x\r\n";
  c.Answer(path, 2);
  velmora::Open(p);
  EXPECT_TRUE(c.fake.warnings.empty());
  EXPECT_EQ(p.Units.SecDimUnit, 0);
  EXPECT_EQ(p.Document.CurrentType, 1);
  EXPECT_EQ(c.Recent(1), "") << "legacy files never enter the list";
  EXPECT_EQ(p.forms["velmora"].caption(), "Velmora: Filename: New File");
}

TEST(FileCommands, TheFilterNotTheExtensionDecides) {
  Commands c;
  shell::Program& p = c.p();
  p.Document.CurrentType = 33;
  std::string path = c.Path("t.velm");
  ASSERT_EQ(velmorabas::WriteDocument(p, path), velmorabas::FileStatus::Ok);
  p.Document.CurrentType = 1;
  c.Answer(path, 2);  // the legacy filter: ".velm" names no type
  velmora::Open(p);
  EXPECT_EQ(p.Document.CurrentType, 1);
  c.Answer(path, 1);
  velmora::Open(p);
  EXPECT_EQ(p.Document.CurrentType, 33);
  EXPECT_EQ(c.Recent(1), path);
}

TEST(FileCommands, CommandLineDocumentOpensOnTheFirstActivationOnly) {
  Commands c;
  shell::Program& p = c.p();
  p.Document.CurrentType = 32;
  std::string path = c.Path("two flanges.velm");
  ASSERT_EQ(velmorabas::WriteDocument(p, path), velmorabas::FileStatus::Ok);

  for (std::string given : {"\"" + path + "\"", path}) {
    Commands d;
    d.p().Shell.CommandLineFile = given;
    velmora::FirstActivation(d.p());
    EXPECT_EQ(d.p().Document.CurrentType, 32) << given;
    EXPECT_EQ(d.Recent(1), path);
    EXPECT_EQ(d.p().Shell.FirstActivation, 0);
    d.p().Document.CurrentType = 1;
    velmora::FirstActivation(d.p());
    EXPECT_EQ(d.p().Document.CurrentType, 1) << "a second activation opens nothing";
  }

  Commands e;
  e.p().Shell.CommandLineFile = c.Path("gone.velm");
  velmora::FirstActivation(e.p());
  EXPECT_EQ(e.fake.warnings, std::vector<std::string>{"can't find file - " + c.Path("gone.velm")});
  EXPECT_EQ(e.p().Shell.FirstActivation, 0);
}
