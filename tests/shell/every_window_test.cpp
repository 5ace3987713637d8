// File Open takes a document in every window or in none: what can fail is done before the
// document is taken. When the memory runs out as the recent-file list is written, the
// document before stays wholly in force (the current type and its name, every window in its
// unit, the list and its menu as they were), Print prints the window in front and Save writes
// its type; the failure is told once. The same Open, given memory again, takes the document.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "app/application.h"
#include "fixture.h"
#include "shell/mainwindow.h"
#include "shell/recent.h"
#include "shell/startup.h"

namespace {

// A settings store whose writes fail for lack of memory while `failing` holds.
class FailingSettings : public platform::MemorySettings {
 public:
  void Set(const std::string& app, const std::string& section, const std::string& key,
           const std::string& value) override {
    if (failing) throw std::bad_alloc();
    MemorySettings::Set(app, section, key, value);
  }
  bool failing = false;
};

struct FailingStorePlatform : platform::FakePlatform {
  platform::SettingsStore& settings() override { return store; }
  FailingSettings store;
};

// The whole program on that store, with an I-profile 500 high (31) and the polygon (73) open,
// the polygon in front, and two documents in the recent-file list.
struct OpenSession {
  OpenSession() : registry(app::BuildRegistry()), program(fake, registry) {
    fake.printerDevice.pageWidthTwips = 11906;
    fake.printerDevice.pageHeightTwips = 16838;
    velmora::StartOptions o;
    o.programFolder = "/opt/velmora";
    o.dataFolder = VELMORA_SOURCE_DATA;
    fake.store.Set(velmorabas::kSettingsApp, velmorabas::kRecentSection, "RecentFile1", "/d/a.velm");
    fake.store.Set(velmorabas::kSettingsApp, velmorabas::kRecentSection, "RecentFile2", "/d/b.velm");
    velmora::Start(program, o);
    program.forms["velmora"].Show();
    Command([&] { velmora::TypeButton(program, 31)->onClick(); });
    TypeInto(Window(31), "isth", "500");
    Command([&] { velmora::TypeButton(program, 73)->onClick(); });
  }
  platform::Form& Window(int code) { return program.forms[program.registry.Find(code)->windowName]; }
  // A user's command, as the window system runs it: a failure that escapes it is told by the
  // program's warning.
  void Command(const std::function<void()>& step) {
    try {
      step();
    } catch (...) {
      program.forms.onFault(std::current_exception());
    }
  }
  void Open(const std::string& path) {
    fake.fileAnswers.push_back({false, path, 1});
    Command([&] { program.forms["velmora"]["mnufileopen"].onClick(); });
  }
  std::string Entry(int n) {
    return fake.store.Get(velmorabas::kSettingsApp, velmorabas::kRecentSection,
                          "RecentFile" + std::to_string(n), "(none)");
  }
  // The texts of the printed page, joined.
  std::string Printed() {
    fake.printerAnswers.push_back({false, 1});
    fake.printerDevice.pages.clear();
    Command([&] { program.forms["velmora"]["mnuprint"].onClick(); });
    std::string all;
    for (const platform::DisplayList& page : fake.printerDevice.pages) all += PageText(page);
    return all;
  }
  FailingStorePlatform fake;
  shell::Registry registry;
  shell::Program program;
};

TEST(EveryWindow, AnOpenWhoseRecentFileStepFailsLeavesTheDocumentBeforeInForce) {
  const TestFolder folder("velmora-every-");
  const std::string path = (folder.path / "t.velm").string();
  {
    // A T-profile 400 x 200, web 10, flange 20 mm, written in cm with 2 decimals.
    std::ofstream out(path, std::ios::binary);
    for (const char* line : {"512", "0", "7850", "0", "1", "2", "3", "1", "2", "0", "3", "33",
                             "Hall", "T 1", "40", "20", "1", "2"})
      out << line << "\r\n";
  }
  OpenSession s;
  shell::Program& p = s.program;
  platform::Form& main = p.forms["velmora"];
  platform::Form& i = s.Window(31);
  platform::Form& poly = s.Window(73);
  platform::Form& t = s.Window(33);
  ASSERT_EQ(p.Document.CurrentType, 73);
  ASSERT_EQ(main.At("mnurecentfile", 2).text(), "2. /d/b.velm");
  s.fake.warnings.clear();

  s.fake.store.failing = true;
  s.Open(path);
  EXPECT_EQ(s.fake.warnings, std::vector<std::string>{"can't complete the action - not enough memory"});
  EXPECT_EQ(p.Document.CurrentType, 73);
  EXPECT_EQ(p.Document.TypeName, "Built up - type 3");
  EXPECT_EQ(p.Document.FileName[33], "New File");
  EXPECT_FALSE(t.visible());
  // Every window in millimetres, as before: 500 mm, the polygon's second point 400 mm out.
  EXPECT_EQ(p.Units.SecDimSuffix, " mm");
  EXPECT_EQ(i["isth"].text(), "500.0");
  EXPECT_EQ(i["mm(0)"].text(), " mm");
  EXPECT_EQ(poly["iy1(2)"].text(), "400.0");
  EXPECT_EQ(poly["y1mm"].text(), "Y( mm)");
  EXPECT_EQ(s.Entry(1), "/d/a.velm");
  EXPECT_EQ(s.Entry(2), "/d/b.velm");
  EXPECT_EQ(s.Entry(3), "(none)");
  EXPECT_EQ(main.At("mnurecentfile", 1).text(), "1. /d/a.velm");
  EXPECT_FALSE(main.At("mnurecentfile", 3).visible());
  EXPECT_EQ(SavedTypeCode(p), "73");
  std::string page = s.Printed();
  EXPECT_NE(page.find("Profile Type: |Built up - type 3|"), std::string::npos) << page;

  // With memory again the same Open takes the document: its window in front with the file's
  // values, every window in cm (500 mm is 50.00 cm, 400 mm 40.00 cm), the path first in the list.
  s.fake.store.failing = false;
  s.fake.warnings.clear();
  s.Open(path);
  EXPECT_TRUE(s.fake.warnings.empty()) << s.fake.warnings.front();
  EXPECT_EQ(p.Document.CurrentType, 33);
  EXPECT_EQ(p.forms.active, &t);
  EXPECT_EQ(t["isth"].text(), "40.00");
  EXPECT_EQ(t["iproj"].text(), "Hall");
  EXPECT_EQ(i["isth"].text(), "50.00");
  EXPECT_EQ(i["mm(0)"].text(), " cm");
  EXPECT_EQ(poly["iy1(2)"].text(), "40.00");
  EXPECT_EQ(s.Entry(1), path);
  EXPECT_EQ(s.Entry(3), "/d/b.velm");
  EXPECT_EQ(main.At("mnurecentfile", 1).text(), "1. " + path);
  EXPECT_EQ(SavedTypeCode(p), "33");
  page = s.Printed();
  EXPECT_NE(page.find("Profile Type: |T-profile|"), std::string::npos) << page;
}

}  // namespace
