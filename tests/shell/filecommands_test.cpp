// The File menu's document commands: their dialogs, the name conversion of Save, failures that
// change nothing, and the command-line document of the first activation.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <sys/resource.h>
#include <unistd.h>

#include "app/application.h"
#include "fixture.h"
#include "platform/textfile.h"
#include "shell/document.h"
#include "shell/filecommands.h"
#include "shell/recalc.h"
#include "shell/recent.h"
#include "shell/unitbas.h"

namespace fs = std::filesystem;

namespace {

// Why a file whose name names no type with a legacy reader is refused.
const std::string kNoReader = " - its name ends in no type with a legacy reader";

struct Commands : ProgramFixture {
  Commands() : ProgramFixture(app::BuildRegistry()) {
    Start();
    // Material 0 as the bundled list gives it: a document holds its density, which must be a
    // number above 0 to be read again.
    p().Materials.LastIndex = 0;
    p().Materials.Name[0] = "Steel";
    p().Materials.Density[0] = 7850;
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

// A save beyond the process's file-size limit (ulimit -f) fails as a full disk does: "can't
// save file - " and the path, the previous document intact, no temporary file left, and the
// program goes on. Without the program's start-up step the write would end the program with
// SIGXFSZ. Each save runs in a child process, so that the test runner keeps its own limit.
TEST(FileCommands, ASaveBeyondTheFileSizeLimitFailsAndTheProgramGoesOn) {
  Commands c;
  shell::Program& p = c.p();
  p.Document.CurrentType = 31;
  p.Inputs.p31.Project = std::string(4000, 'P');  // far beyond the limit below
  const std::string path = c.Path("beam.velm");
  std::ofstream(path, std::ios::binary) << "previous";
  auto save = [&](bool keepRunning) {
    const rlimit limit{512, 512};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(3);
    if (keepRunning) platform::KeepRunningAtFileSizeLimit();
    c.Answer(path);
    velmora::SaveAs(p);
    if (c.fake.warnings != std::vector<std::string>{"can't save file - " + path}) {
      for (const std::string& w : c.fake.warnings) std::cerr << "warning: " << w << "\n";
      std::_Exit(1);
    }
    // The session goes on: the next recalculation runs.
    velmora::ShowProfileWindow(p);
    velmorabas::Recalculate(p);
    std::_Exit(p.forms["p31"]["ostg"].text().empty() ? 2 : 0);
  };
  EXPECT_EXIT(save(true), ::testing::ExitedWithCode(0), "");
  std::string text;
  ASSERT_EQ(platform::ReadWholeFile(path, text), platform::FileResult::Ok);
  EXPECT_EQ(text, "previous");
  EXPECT_EQ(std::distance(fs::directory_iterator(c.folder), fs::directory_iterator{}), 1)
      << "no temporary file left";
  EXPECT_EXIT(save(false), ::testing::KilledBySignal(SIGXFSZ), "") << "what the start-up step prevents";
}

TEST(FileCommands, SaveLeavesAReadOnlyDocumentAsItWas) {
  Commands c;
  shell::Program& p = c.p();
  p.Document.CurrentType = 31;
  std::string path = c.Path("locked.velm");
  std::ofstream(path) << "the old document\r\n";
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  c.Answer(path);
  velmora::SaveAs(p);
  EXPECT_EQ(c.fake.warnings, std::vector<std::string>{"can't save file - " + path});
  std::string text;
  ASSERT_EQ(platform::ReadWholeFile(path, text), platform::FileResult::Ok);
  EXPECT_EQ(text, "the old document\r\n") << "not replaced";
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read)
      << "still read-only";
  EXPECT_EQ(p.Document.FileName[31], "New File");
  EXPECT_EQ(c.Recent(1), "");
  EXPECT_EQ(std::distance(fs::directory_iterator(c.folder), fs::directory_iterator{}), 1)
      << "no temporary file left";
}

TEST(FileCommands, SaveKeepsTheTargetsPermissionsAndFollowsALink) {
  Commands c;
  shell::Program& p = c.p();
  p.Document.CurrentType = 31;
  // A document shared with the group: it stays so after the save.
  std::string shared = c.Path("shared.velm");
  std::ofstream(shared) << "old\r\n";
  const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                         fs::perms::group_write;
  fs::permissions(shared, mode);
  c.Answer(shared);
  velmora::SaveAs(p);
  EXPECT_TRUE(c.fake.warnings.empty());
  EXPECT_EQ(fs::status(shared).permissions() & fs::perms::all, mode);
  std::string text;
  ASSERT_EQ(platform::ReadWholeFile(shared, text), platform::FileResult::Ok);
  EXPECT_EQ(text.substr(0, 5), "512\r\n");

  // A link in another folder to the real document: the link stays, the file it names is
  // replaced, and no temporary file is left beside either.
  fs::create_directories(c.folder / "real");
  fs::create_directories(c.folder / "links");
  std::string real = c.Path("real/beam.velm");
  std::ofstream(real) << "old\r\n";
  std::string link = c.Path("links/beam.velm");
  fs::create_symlink("../real/beam.velm", link);
  c.Answer(link);
  velmora::SaveAs(p);
  EXPECT_TRUE(c.fake.warnings.empty());
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
  ASSERT_EQ(platform::ReadWholeFile(real, text), platform::FileResult::Ok);
  EXPECT_EQ(text.substr(0, 5), "512\r\n");
  EXPECT_EQ(p.Document.FileName[31], link) << "the name the user chose";
  EXPECT_EQ(std::distance(fs::directory_iterator(c.folder / "real"), fs::directory_iterator{}), 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(c.folder / "links"), fs::directory_iterator{}), 1);

  // A link to a read-only document is refused like the document itself.
  fs::permissions(real, fs::perms::owner_read);
  c.Answer(link);
  velmora::SaveAs(p);
  EXPECT_EQ(c.fake.warnings, std::vector<std::string>{"can't save file - " + link});
  // A loop of links is no file to write.
  c.fake.warnings.clear();
  fs::create_symlink("loop2.velm", c.Path("loop1.velm"));
  fs::create_symlink("loop1.velm", c.Path("loop2.velm"));
  c.Answer(c.Path("loop1.velm"));
  velmora::SaveAs(p);
  EXPECT_EQ(c.fake.warnings, std::vector<std::string>{"can't save file - " + c.Path("loop1.velm")});
}

// A name whose last three characters name a type without a legacy reader (P24), no type (P07)
// or a document is refused with the read warning and why, and nothing changes: the units
// stay, no window is shown, nothing is recalculated. A missing one is not found.
TEST(FileCommands, OpenOfALegacyExtensionWithoutReaderIsRefusedAndChangesNothing) {
  for (const char* name : {"rail.P24", "box.p81", "none.P07", "doc.velm"}) {
    SCOPED_TRACE(name);
    Commands c;
    shell::Program& p = c.p();
    p.Units.SecDimUnit = 3;
    unitbas::ApplyDimensionUnit(p);
    const shell::Units units = p.Units;
    const shell::InputBlocks inputs = p.Inputs;
    std::string path = c.Path(name);
    std::ofstream(path) << "x\r\n";
    c.Answer(path, 2);
    velmora::Open(p);
    EXPECT_EQ(c.fake.warnings, std::vector<std::string>{"can't read file - " + path + kNoReader});
    EXPECT_EQ(p.Units.SecDimUnit, 3);
    EXPECT_EQ(p.Units.SecDimFactor, units.SecDimFactor);
    EXPECT_TRUE(p.Inputs == inputs);
    EXPECT_EQ(p.Document.CurrentType, 1);
    EXPECT_FALSE(p.forms["p01"].visible());
    EXPECT_EQ(p.forms["velmora"].caption(), "Velmora") << "nothing recalculated";
    EXPECT_EQ(c.Recent(1), "");
  }
  Commands c;
  c.Answer(c.Path("gone.P24"), 2);
  velmora::Open(c.p());
  EXPECT_EQ(c.fake.warnings, std::vector<std::string>{"can't find file - " + c.Path("gone.P24")});
}

// Opening a document in millimetres while the T-profile holds 1e37 m (1e40 mm) is refused with
// the unit warning and the file's path; a file of a type without a reader is refused as well.
TEST(FileCommands, OpenRefusesAFileWhoseUnitWouldOverflowAnotherType) {
  Commands c;
  shell::Program& p = c.p();
  p.Document.CurrentType = 31;
  const std::string doc = c.Path("i.velm");
  ASSERT_EQ(velmorabas::WriteDocument(p, doc), velmorabas::FileStatus::Ok);
  p.Units.SecDimUnit = 2;
  unitbas::ApplyDimensionUnit(p);
  p.Inputs.p33.h = 1e37f;
  c.Answer(doc, 1);
  velmora::Open(p);
  const std::string path24 = c.Path("rail.P24");
  std::ofstream(path24) << "x\r\n";
  c.Answer(path24, 2);
  velmora::Open(p);
  EXPECT_EQ(c.fake.warnings,
            (std::vector<std::string>{"Overflow - section dimension unit not changed - can't read file - " + doc,
                                      "can't read file - " + path24 + kNoReader}));
  EXPECT_EQ(p.Units.SecDimUnit, 2);
  EXPECT_EQ(p.Inputs.p33.h, 1e37f);
  EXPECT_EQ(c.Recent(1), "") << "a refused file does not enter the list";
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
  EXPECT_EQ(c.fake.warnings, std::vector<std::string>{"can't read file - " + path + kNoReader});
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
