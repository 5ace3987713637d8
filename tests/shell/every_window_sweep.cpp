// A change of every window (a unit, the material, an opened document) takes effect in every
// window or in none, whichever allocation fails on its way: each step is run with its first
// allocation failing, then its second, and so on until it runs through without a failure, and
// after every run the program must hold together. The current type and its name are those
// of the window in front, which Print prints and Save writes; every open window shows the
// unit or material in force (its boxes, unit captions and values), or, where its
// recalculation failed, blank values with the cause on its failure line, never a value of the
// settings before; the failure is told. The window records that the step prepares are whole
// or not built at all. A command that writes the document or prints it is done once the file
// is written or the page printed, an Open once its document is taken, and a window closed once
// it is gone: what fails after that (the window in front given back, brought forward or shown
// again) is that window's, and nothing is told as failed. Print tells every failure of its own
// as "can't print - ", never as another action's.
#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/application.h"
#include "failing_allocation.h"
#include "fixture.h"
#include "shell/mainwindow.h"
#include "shell/matwindow.h"
#include "shell/profileframe.h"
#include "shell/recalc.h"
#include "shell/recent.h"
#include "shell/unitwindow.h"

namespace {

constexpr const char* kNoMemoryLine = "Output: no values - not enough memory";
// For Sweep: every allocation fails from the first that does to the end of the step.
constexpr long kShortToTheEnd = 1L << 40;

// The program with three windows open: HEA 100 (1), an I-profile 500 high (31) and the
// polygon (73), the polygon in front; or as it starts, with the main window alone shown.
struct Session {
  explicit Session(bool windows = true) : fixture(app::BuildRegistry()) {
    fixture.fake.printerDevice.pageWidthTwips = 11906;
    fixture.fake.printerDevice.pageHeightTwips = 16838;
    velmora::StartOptions o;
    o.programFolder = "/opt/velmora";
    o.dataFolder = VELMORA_SOURCE_DATA;  // steel 7850 kg/m3, aluminium 2700 kg/m3
    velmora::Start(p(), o);
    p().forms["velmora"].Show();
    if (windows) {
      Button(1);
      Button(31);
      TypeInto(Window(31), "isth", "500");
      Button(73);
      velmora::ShowUnitWindow(p());  // its combo boxes filled
    }
    // A main-window command tells its own failure before it gives the window back; the sweep
    // takes it as the failure the step told.
    p().forms.onFault = [this](std::exception_ptr failure) {
      if (!told) told = std::move(failure);
    };
  }
  // Lets out the failure a main-window command told, as the window system would tell it.
  void RethrowTold() {
    if (std::exception_ptr failure = std::exchange(told, nullptr)) std::rethrow_exception(failure);
  }
  shell::Program& p() { return fixture.p(); }
  platform::Form& Window(int code) { return p().forms[p().registry.Find(code)->windowName]; }
  void Button(int code) { velmora::TypeButton(p(), code)->onClick(); }
  void Pick(const char* window, const char* combo, int item) {
    platform::Control& c = p().forms[window][combo];
    c.SetListIndex(item);
    c.onClick();
  }
  std::vector<std::string> Warnings() { return std::exchange(fixture.fake.warnings, {}); }
  // Entry n of the recent-file list in the settings store.
  std::string RecentEntry(int n) {
    return p().platform.settings().Get(velmorabas::kSettingsApp, velmorabas::kRecentSection,
                                       "RecentFile" + std::to_string(n), "(none)");
  }

  // Print as the user prints: the page's texts joined, or the warning that refused it.
  std::string Printed() {
    fixture.fake.printerAnswers.push_back({false, 1});
    fixture.fake.printerDevice.pages.clear();
    p().forms["velmora"]["mnuprint"].onClick();
    std::string all;
    for (const platform::DisplayList& page : fixture.fake.printerDevice.pages) all += PageText(page);
    for (const std::string& w : Warnings()) all += "warning: " + w;
    return all;
  }

  ProgramFixture fixture;
  std::exception_ptr told;
};

// A window shows values (its output frame's own caption, `value` in `box`), or none, blank
// beside the cause of its failure.
void ExpectValueOrFailure(platform::Form& w, const char* frame, const char* declared,
                          const char* box, const std::string& value) {
  const std::string line = w[frame].text();
  if (line == declared) {
    EXPECT_EQ(w[box].text(), value) << w.name() << " " << box;
  } else {
    EXPECT_EQ(line, kNoMemoryLine) << w.name();
    EXPECT_EQ(w[box].text(), "") << w.name() << " " << box << " beside its failure line";
  }
}

// The windows in the section-dimension unit in force, mm or cm (2 decimals). By hand: HEA 100
// is 96 mm high (9.60 cm); the I-profile 500 x 300, web 12, flanges 15: Ax = 2 x 300 x 15 +
// 470 x 12 = 14 640 mm2 in either dimension unit (the properties stay in mm); the polygon
// (0, 400), (400, 400), (300, 0): its second point 400 mm (40.00 cm) out, its centre of
// gravity (0 + 400 + 300) / 3 = 233.3 mm (23.33 cm) from the left.
void ExpectDimensionUnit(Session& s) {
  const bool cm = s.p().Units.SecDimUnit == 1;
  ASSERT_TRUE(cm || s.p().Units.SecDimUnit == 0) << s.p().Units.SecDimUnit;
  EXPECT_EQ(s.p().Units.SecDimSuffix, cm ? " cm" : " mm");
  platform::Form& hea = s.Window(1);
  const std::string h = hea["sth"].text();
  EXPECT_TRUE(h == (cm ? "9.60 cm" : "96.0 mm") || h.empty()) << "HEA h = " << h;
  ExpectValueOrFailure(hea, "fr3", "Output ", "osta", "2.124E+3 mm2");
  platform::Form& i = s.Window(31);
  EXPECT_EQ(i["isth"].text(), cm ? "50.00" : "500.0");
  for (int k = 0; k < 4; ++k) EXPECT_EQ(i.At("mm", k).text(), cm ? " cm" : " mm") << "unit label " << k;
  ExpectValueOrFailure(i, "fr3", "Output ", "osta", "1.464E+4 mm2");
  platform::Form& poly = s.Window(73);
  EXPECT_EQ(poly["iy1(2)"].text(), cm ? "40.00" : "400.0");
  EXPECT_EQ(poly["y1mm"].text(), cm ? "Y( cm)" : "Y( mm)");
  ExpectValueOrFailure(poly, "fr3", "Output", "ostey", cm ? "23.33 cm" : "233.3 mm");
}

// The current type is the window in front: Save writes it, and Print prints it under its name
// (recalculating it first where the records hold another type's values), or refuses it with
// the cause its window shows.
void ExpectInFront(Session& s, int code, const char* typeName) {
  shell::Program& p = s.p();
  // The windows recalculated aside are done with, whatever failed among them: the next
  // recalculation is the front window's and shows its caption.
  EXPECT_FALSE(p.Shell.RecalculatingAside);
  EXPECT_EQ(p.Document.CurrentType, code);
  EXPECT_EQ(SavedTypeCode(p), std::to_string(code));
  const std::string printed = s.Printed();
  if (printed != "warning: can't print - not enough memory") {
    EXPECT_NE(printed.find(std::string("Profile Type: |") + typeName + "|"), std::string::npos)
        << printed;
    EXPECT_EQ(p.Document.TypeName, typeName);
  }
}

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A document of steel in cm with 2 decimals: its type code and block, one item a line.
void WriteDocumentLines(const std::string& path, std::initializer_list<const char*> typeAndBlock) {
  std::ofstream out(path, std::ios::binary);
  for (const char* line : {"512", "0", "7850", "0", "1", "2", "3", "1", "2", "0", "3"})
    out << line << "\r\n";
  for (const char* line : typeAndBlock) out << line << "\r\n";
}

std::string CaptionOf(const std::string& fileName) { return "Velmora: Filename: " + fileName; }

// The main window's caption names the document of the window in front, and Save writes where
// it says (judged before anything else recalculates the window, as Print does): into the file it names (the file is then the document's text; `restore` puts back
// what the file held), or, for a new file, after asking for a name.
void ExpectCaptionOfTheWindowInFront(Session& s, int code) {
  shell::Program& p = s.p();
  // The window in front: the active one, or, while a window of the main window's own (the
  // Units window) is, the profile window last in front.
  if (const platform::Form* front = p.forms.active) {
    if (const shell::TypeRow* row = profileframe::TypeOfWindow(p, *front)) {
      EXPECT_EQ(row->code, code) << "in front: " << front->name();
    }
  }
  EXPECT_EQ(p.Document.CurrentType, code);
  const std::string name = p.Document.FileName[static_cast<std::size_t>(code)];
  EXPECT_EQ(p.forms["velmora"].caption(), CaptionOf(name));
  const std::size_t asked = s.fixture.fake.fileRequests.size();
  const std::string held = name == "New File" ? "" : FileText(name);
  s.fixture.fake.fileAnswers.clear();  // a dialog is cancelled
  p.forms["velmora"]["mnufilesave"].onClick();
  if (name == "New File") {
    EXPECT_EQ(s.fixture.fake.fileRequests.size(), asked + 1) << "Save asks for a name";
  } else {
    EXPECT_EQ(s.fixture.fake.fileRequests.size(), asked) << "Save asks nothing";
    EXPECT_EQ(FileText(name), velmorabas::DocumentText(p)) << "Save writes " << name;
    WriteText(name, held);
  }
  s.Warnings();
}

// Who judges what a failed run told: the sweep, which wants the failure told after every run
// where an allocation failed, or the check, for a command that is done once it has committed
// (a file written, a page printed) and tells nothing of a failure after that.
enum class Told { EveryFailure, ByTheCheck };

// Runs `step` with its nth allocation failing (and the `failing` - 1 after it: the memory still
// short as the program goes on), for n = 1, 2, ... until it runs through without a failure;
// after each run `check` judges the program (told: the failure that escaped the step, as the
// program's warning would word it), and `reset` brings it back to where the step started.
void Sweep(const std::function<void()>& step,
           const std::function<void(bool failed, const std::string& told)>& check,
           const std::function<void()>& reset, long failing = 1,
           Told judged = Told::EveryFailure) {
  for (long n = 1;; ++n) {
    std::string told;
    allocation::FailNth(n, failing);
    try {
      step();
    } catch (...) {
      const std::exception_ptr failure = std::current_exception();
      allocation::Stop();
      told = velmorabas::FailureCause(failure);
    }
    const bool failed = allocation::Stop();
    SCOPED_TRACE("allocation " + std::to_string(n) + (failed ? " failed" : ": none failed"));
    if (!failed) {
      EXPECT_EQ(told, "");
    } else if (judged == Told::EveryFailure) {
      EXPECT_EQ(told, "not enough memory") << "the failure is told";
    }
    check(failed, told);
    if (!failed) {
      EXPECT_GT(n, 1) << "no allocation of the step was made to fail";
      return;
    }
    if (::testing::Test::HasFailure()) return;
    reset();
  }
}

TEST(EveryWindowSweep, AUnitChangeShowsTheNewUnitInEveryWindowOrChangesNothing) {
  Session s;
  shell::Program& p = s.p();
  s.Warnings();
  // The record of the second window is built by the step itself, as for a window whose record
  // was never asked for.
  auto forgetRecord = [&p] { p.profileWindows[31] = {}; };
  forgetRecord();
  Sweep([&] { s.Pick("unit", "cbo_secdim", 1); },
        [&](bool failed, const std::string&) {
          const shell::ProfileWindow& record = p.profileWindows[31];
          EXPECT_TRUE(!record.form || record.outputFrames.size() == 1) << "a record half built";
          if (!failed) {
            EXPECT_EQ(p.Units.SecDimUnit, 1) << "the step ran through";
          }
          ExpectDimensionUnit(s);
          EXPECT_EQ(p.forms["unit"]["cbo_secdim"].text(), p.Units.SecDimUnit == 1 ? "cm" : "mm");
          ExpectInFront(s, 73, "Built up - type 3");
        },
        [&] {
          if (p.Units.SecDimUnit != 0) s.Pick("unit", "cbo_secdim", 0);
          s.Warnings();
          forgetRecord();
        });
}

// By hand: 14 640 mm2 of steel weighs 14 640E-6 x 7850 = 114.9 kg/m, of aluminium x 2700 =
// 39.5 kg/m; HEA 100's 2 124 mm2: 16.7 and 5.7 kg/m; the polygon's 80 000 mm2: 628.0 and 216.0.
TEST(EveryWindowSweep, AMaterialPickWeighsEveryWindowOrChangesNothing) {
  Session s;
  shell::Program& p = s.p();
  velmora::ShowMaterialWindow(p);
  s.Warnings();
  Sweep([&] { s.Pick("mat", "cbomat", 2); },
        [&](bool failed, const std::string&) {
          const bool aluminium = p.Document.MaterialIndex == 2;
          ASSERT_TRUE(aluminium || p.Document.MaterialIndex == 0);
          if (!failed) {
            EXPECT_TRUE(aluminium) << "the step ran through";
          }
          const char* name = aluminium ? "Aluminium" : "Steel";
          struct Weight {
            int code;
            const char* declared;
            const char* steel;
            const char* aluminium;
          };
          for (const Weight& w : {Weight{1, "Output ", "16.7 kg/m", "5.7 kg/m"},
                                  Weight{31, "Output ", "114.9 kg/m", "39.5 kg/m"},
                                  Weight{73, "Output", "628.0 kg/m", "216.0 kg/m"}}) {
            platform::Form& f = s.Window(w.code);
            ExpectValueOrFailure(f, "fr3", w.declared, "ostg", aluminium ? w.aluminium : w.steel);
            ExpectValueOrFailure(f, "fr3", w.declared, "omat", name);
          }
          platform::Form& mat = p.forms["mat"];
          EXPECT_EQ(mat["cbomat"].text(), name);
          EXPECT_EQ(mat["imat"].text(), aluminium ? "2700" : "7850");
          ExpectInFront(s, 73, "Built up - type 3");
        },
        [&] {
          if (p.Document.MaterialIndex != 0) s.Pick("mat", "cbomat", 0);
          s.Warnings();
        });
}

// Opening a T-profile document written in cm, while the three windows show mm: before the
// file is taken nothing changes (the recent-file list neither) and the failure is told; once
// it is, the Open is done and nothing is told as failed, whatever fails as the windows are
// shown again (the last allocations of the Open): every window shows cm, each its values or
// blank ones beside the cause on its failure line, the T-profile's window is in front with the
// document's inputs, and the document stands first in the recent-file list. By hand: the T 400 x 200, web 10, flange 20
// mm has Ax = 200 x 20 + 380 x 10 = 7 800 mm2.
TEST(EveryWindowSweep, AnOpenTakesTheDocumentInEveryWindowOrChangesNothing) {
  TestFolder folder("velmora-sweep-");
  const std::string path = (folder.path / "t.velm").string();
  // A T-profile 400 x 200, web 10, flange 20 mm, in cm with 2 decimals.
  WriteDocumentLines(path, {"33", "Hall", "T 1", "40", "20", "1", "2"});
  Session s;
  shell::Program& p = s.p();
  platform::SettingsStore& store = p.platform.settings();
  auto entry = [&s](int n) { return s.RecentEntry(n); };
  auto seedRecent = [&] {
    store.Set(velmorabas::kSettingsApp, velmorabas::kRecentSection, "RecentFile1", "/d/a.velm");
    store.Set(velmorabas::kSettingsApp, velmorabas::kRecentSection, "RecentFile2", "/d/b.velm");
    store.Remove(velmorabas::kSettingsApp, velmorabas::kRecentSection, "RecentFile3");
    velmorabas::LoadRecentFiles(p);
    p.forms["velmora"].At("mnurecentfile", 3).SetVisible(false);
  };
  seedRecent();
  s.Warnings();
  platform::Form& t = s.Window(33);
  auto reset = [&] {
    if (p.Units.SecDimUnit != 0) s.Pick("unit", "cbo_secdim", 0);
    t.Unload();
    p.Document.FileName[33] = "New File";
    seedRecent();
    s.Button(73);
    s.Warnings();
    s.told = nullptr;
  };
  int failedOnceTaken = 0;
  Sweep(
      [&] {
        s.fixture.fake.fileAnswers.push_back({false, path, 1});
        p.forms["velmora"]["mnufileopen"].onClick();
        s.RethrowTold();
      },
      [&](bool failed, const std::string& told) {
        platform::Form& main = p.forms["velmora"];
        const bool taken = p.Units.SecDimUnit == 1;
        const std::vector<std::string> warnings = s.Warnings();
        if (!failed) {
          EXPECT_TRUE(taken && t.visible()) << "the step ran through";
        }
        if (taken) {
          if (failed) ++failedOnceTaken;
          EXPECT_EQ(told, "") << "an Open done is told as failed";
          EXPECT_EQ(warnings, std::vector<std::string>{}) << "an Open done is told as failed";
        } else if (failed) {
          EXPECT_EQ(told, "not enough memory") << "the Open rolled back is told as failed";
        }
        ExpectDimensionUnit(s);
        if (!taken) {
          EXPECT_EQ(entry(1), "/d/a.velm");
          EXPECT_EQ(entry(2), "/d/b.velm");
          EXPECT_EQ(entry(3), "(none)");
          EXPECT_EQ(main.At("mnurecentfile", 1).text(), "1. /d/a.velm");
          EXPECT_FALSE(main.At("mnurecentfile", 3).visible());
          EXPECT_EQ(p.Document.FileName[33], "New File");
          EXPECT_FALSE(t.visible());
          ExpectCaptionOfTheWindowInFront(s, 73);
          ExpectInFront(s, 73, "Built up - type 3");
          return;
        }
        EXPECT_EQ(entry(1), path);
        EXPECT_EQ(entry(2), "/d/a.velm");
        EXPECT_EQ(entry(3), "/d/b.velm");
        EXPECT_EQ(main.At("mnurecentfile", 1).text(), "1. " + path);
        EXPECT_EQ(p.Document.FileName[33], path);
        if (!t.visible()) {
          ExpectCaptionOfTheWindowInFront(s, 73);
          ExpectInFront(s, 73, "Built up - type 3");
          return;
        }
        EXPECT_EQ(t["isth"].text(), "40.00");
        EXPECT_EQ(t["mm(0)"].text(), " cm");
        EXPECT_EQ(t["iproj"].text(), "Hall");
        ExpectValueOrFailure(t, "fr3", "Output", "osta", "7.800E+3 mm2");
        ExpectCaptionOfTheWindowInFront(s, 33);
        ExpectInFront(s, 33, "T-profile");
      },
      reset, 1, Told::ByTheCheck);
  EXPECT_GT(failedOnceTaken, 0) << "no allocation after the document was taken was made to fail";
}

// A command of the main window that writes the document of the window in front or prints it:
// Save As over a file on the disk or to a new name, Save of a named document, Print.
enum class Command { SaveAsOverAFile, SaveAsToANewName, Save, Print };

const char* NameOf(Command c) {
  switch (c) {
    case Command::SaveAsOverAFile: return "Save As over a file";
    case Command::SaveAsToANewName: return "Save As to a new name";
    case Command::Save: return "Save";
    case Command::Print: return "Print";
  }
  return "";
}

// The window in front, the one the command writes or prints.
struct InFront {
  int code;
  const char* printed;    // texts of its report page, joined as PageText joins them
  const char* declared;   // its output frame's own caption
  const char* box;        // an output box and the value it shows
  const char* value;
};

// `command` given from the window in front (the press on the menu bar makes the main window
// the active one; the command gives the window back, and its activation recalculates), with
// every allocation failing in turn. Before the command has committed, the failure is told
// (the program's warning, or the command's own: "can't save file - PATH", "can't print - not
// enough memory", never an exception's name), and the file, the type's file name, the caption,
// the recent-file list and the last used folder are as before, and nothing is printed. Once the
// file is written (with its name, caption, recent entry and folder) or the page printed, the
// command is done: nothing is told, whatever fails as the window is given back, which shows
// its values or, where its activation failed, blank values with the cause on its failure line.
// Either way the window is in front again, its type the current one.
void SweepCommandGivenBack(Session& s, const InFront& front, Command command) {
  SCOPED_TRACE(NameOf(command));
  TestFolder folder("velmora-done-");
  const std::string path = (folder.path / "front.velm").string();
  shell::Program& p = s.p();
  platform::Form& main = p.forms["velmora"];
  platform::Form& window = s.Window(front.code);
  platform::SettingsStore& store = p.platform.settings();
  const bool print = command == Command::Print;
  // What the file holds before: a document of another program's day, or nothing at all.
  const std::string before = command == Command::SaveAsToANewName ? "" : "512\r\nthe document before\r\n";
  const std::string nameBefore = command == Command::Save ? path : "New File";
  const std::size_t code = static_cast<std::size_t>(front.code);
  auto& pages = s.fixture.fake.printerDevice.pages;
  auto reset = [&] {
    std::filesystem::remove(path);
    if (!before.empty()) WriteText(path, before);
    p.Document.FileName[code] = nameBefore;
    store.Set(velmorabas::kSettingsApp, velmorabas::kRecentSection, "RecentFile1", "/d/a.velm");
    store.Remove(velmorabas::kSettingsApp, velmorabas::kRecentSection, "RecentFile2");
    velmorabas::LoadRecentFiles(p);
    main.At("mnurecentfile", 2).SetVisible(false);  // the list refilled shows one entry
    p.Shell.LastFolder = "/d";
    // The dialog's answer, given before the step: the step's allocations are the program's.
    s.fixture.fake.fileAnswers.clear();
    s.fixture.fake.printerAnswers.clear();
    if (command == Command::SaveAsOverAFile || command == Command::SaveAsToANewName)
      s.fixture.fake.fileAnswers.push_back({false, path, 1});
    if (print) s.fixture.fake.printerAnswers.push_back({false, 1});
    pages.clear();
    // The window activated, computing under its caption, then the press on the menu bar.
    main.RaiseActivate();
    window.Show();
    main.RaiseActivate();
    s.Warnings();
    s.told = nullptr;
  };
  reset();
  ASSERT_EQ(p.forms.before, &window);
  ASSERT_EQ(main.caption(), CaptionOf(nameBefore));
  ASSERT_EQ(window["fr3"].text(), front.declared);
  Sweep(
      [&] {
        switch (command) {
          case Command::SaveAsOverAFile:
          case Command::SaveAsToANewName: main["mnufilesaveas"].onClick(); break;
          case Command::Save: main["mnufilesave"].onClick(); break;
          case Command::Print: main["mnuprint"].onClick(); break;
        }
        s.RethrowTold();
      },
      [&](bool failed, const std::string& told) {
        const std::vector<std::string> warnings = s.Warnings();
        std::string warned;
        for (const std::string& w : warnings) warned += "[" + w + "]";
        const bool done = print ? !pages.empty() : FileText(path) != before;
        if (!failed) {
          EXPECT_TRUE(done) << "the step ran through";
        }
        EXPECT_EQ(p.forms.active, &window) << "the window is given back";
        EXPECT_EQ(p.Document.CurrentType, front.code);
        ExpectValueOrFailure(window, "fr3", front.declared, front.box, front.value);
        if (done) {
          EXPECT_EQ(told, "") << "a command done is told as failed";
          EXPECT_EQ(warned, "") << "a command done is told as failed";
          if (print) {
            ASSERT_EQ(pages.size(), 1u);
            EXPECT_NE(PageText(pages[0]).find(front.printed), std::string::npos) << PageText(pages[0]);
            return;
          }
          EXPECT_EQ(FileText(path), velmorabas::DocumentText(p));
          EXPECT_EQ(SavedTypeCode(p), std::to_string(front.code));
          EXPECT_EQ(p.Document.FileName[code], path);
          EXPECT_EQ(main.caption(), CaptionOf(path));
          EXPECT_EQ(s.RecentEntry(1), path);
          EXPECT_EQ(s.RecentEntry(2), "/d/a.velm");
          EXPECT_EQ(main.At("mnurecentfile", 1).text(), "1. " + path);
          EXPECT_EQ(main.At("mnurecentfile", 2).text(), "2. /d/a.velm");
          EXPECT_EQ(p.Shell.LastFolder, folder.path.string());
          return;
        }
        // Not done: the failure is told, once, in the program's words; a print's always in its
        // own.
        const std::string refusal = print ? "[can't print - not enough memory]" : "[can't save file - " + path + "]";
        if (print) {
          EXPECT_EQ(told, "") << "a print's failure told as another action's";
          EXPECT_EQ(warned, refusal);
        } else {
          EXPECT_TRUE((told == "not enough memory" && warned.empty()) || (told.empty() && warned == refusal))
              << "told: " << told << ", warned: " << warned;
        }
        EXPECT_TRUE(pages.empty());
        EXPECT_EQ(FileText(path), before);
        EXPECT_EQ(std::filesystem::exists(path), !before.empty());
        EXPECT_EQ(p.Document.FileName[code], nameBefore);
        EXPECT_EQ(main.caption(), CaptionOf(nameBefore));
        EXPECT_EQ(s.RecentEntry(1), "/d/a.velm");
        EXPECT_EQ(s.RecentEntry(2), "(none)");
        EXPECT_EQ(main.At("mnurecentfile", 1).text(), "1. /d/a.velm");
        EXPECT_FALSE(main.At("mnurecentfile", 2).visible());
        EXPECT_EQ(p.Shell.LastFolder, "/d");
      },
      reset, 1, Told::ByTheCheck);
  reset();
}

// Save As over a document on the disk, with the polygon's window in front: whichever
// allocation fails, the file, the type's file name, the caption and the recent-file list agree.
// Either the file is the one before, the name "New File" in the caption and the list as it was,
// and the failure told, or the file holds the polygon's document, which its name, the caption,
// the list's first entry and the last used folder name, and nothing is told: the polygon's
// window given back recalculates, and what fails there is its own. By hand: the polygon (0,
// 400), (400, 400), (300, 0) has its centre of gravity (0 + 400 + 300) / 3 = 233.3 mm from the
// left.
TEST(EveryWindowSweep, SaveAsWritesTheFileWithItsNameCaptionAndRecentEntryOrNoneOfThem) {
  Session s;
  SweepCommandGivenBack(s, {73, "Profile Type: |Built up - type 3|", "Output", "ostey", "233.3 mm"},
                        Command::SaveAsOverAFile);
}

// The reinforced HEA's window in front (its activation recalculates), each command with every
// allocation failing in turn: once the file is written or the page printed, nothing is told as
// failed. By hand: HEA 100 (A = 2 124 mm2) with a T under its lower flange, web 90 x 10 and
// flange 200 x 10: Ax = 2 124 + 900 + 2 000 = 5 024 mm2; its report names the base profile.
TEST(EveryWindowSweep, ACommandDoneIsNotToldAsFailedWhateverFailsAsTheWindowInFrontIsGivenBack) {
  Session s;
  s.Button(91);
  const InFront reinforced{91, "Base profile: |HEA100|", "Output", "osta", "5.024E+3 mm2"};
  for (Command c : {Command::SaveAsOverAFile, Command::SaveAsToANewName, Command::Save,
                    Command::Print}) {
    SweepCommandGivenBack(s, reinforced, c);
    if (::testing::Test::HasFailure()) return;
  }
}

// Print of the polygon's window in two copies, while the records hold another window's values
// (the print recalculates the polygon first), with every allocation failing in turn: whatever
// fails, the recalculation, the dialog, a page or the ending of a job, the print tells it in
// its own words, "can't print - not enough memory", never as another action's, and the copies
// whose jobs were ended before stay printed; once both are, nothing is told. The window is
// given back showing its values or blank ones beside the cause on its failure line. By hand:
// the polygon's centre of gravity lies (0 + 400 + 300) / 3 = 233.3 mm from the left.
TEST(EveryWindowSweep, APrintThatFailsAnywhereSaysItCannotPrint) {
  Session s;
  shell::Program& p = s.p();
  platform::Form& main = p.forms["velmora"];
  platform::Form& polygon = s.Window(73);
  auto& pages = s.fixture.fake.printerDevice.pages;
  auto reset = [&] {
    s.fixture.fake.printerAnswers.clear();
    s.fixture.fake.printerAnswers.push_back({false, 2});
    pages.clear();
    // The window activated, then the press on the menu bar; the records are then made to
    // hold another type's values (the I-profile's), so that Print recalculates first.
    main.RaiseActivate();
    polygon.Show();
    main.RaiseActivate();
    p.Results.ComputedType = 31;
    s.Warnings();
    s.told = nullptr;
  };
  reset();
  ASSERT_EQ(p.forms.before, &polygon);
  int firstCopyOnly = 0;  // failures that left the first copy printed
  Sweep(
      [&] {
        main["mnuprint"].onClick();
        s.RethrowTold();
      },
      [&](bool failed, const std::string& told) {
        const std::vector<std::string> warnings = s.Warnings();
        EXPECT_EQ(told, "") << "a print's failure told as another action's";
        for (const platform::DisplayList& page : pages) {
          const std::string text = PageText(page);
          EXPECT_NE(text.find("Profile Type: |Built up - type 3|"), std::string::npos) << text;
        }
        EXPECT_EQ(p.forms.active, &polygon) << "the window is given back";
        ExpectValueOrFailure(polygon, "fr3", "Output", "ostey", "233.3 mm");
        if (!failed) {
          EXPECT_EQ(pages.size(), 2u) << "the step ran through";
        }
        if (pages.size() == 2) {
          EXPECT_EQ(warnings, std::vector<std::string>{}) << "a print done is told as failed";
          return;
        }
        EXPECT_EQ(warnings, std::vector<std::string>{"can't print - not enough memory"});
        if (pages.size() == 1) ++firstCopyOnly;
      },
      reset, 1, Told::ByTheCheck);
  EXPECT_GT(firstCopyOnly, 0) << "no failure came on the second copy";
}

// A window brought to the front while the polygon's, a new file, is in front: the I-profile's,
// open already and clicked, or the T-profile's, never shown yet, by its type button. Each has
// a document of its own. Whichever allocation fails on the way, its recalculation's caption
// step and its loading among them, the caption names the document of the window in front
// (the one brought, or, where it could not be shown, the polygon's) and Save writes where
// the caption says.
TEST(EveryWindowSweep, AWindowBroughtToTheFrontHasTheCaptionOfItsDocument) {
  TestFolder folder("velmora-front-");
  Session s;
  shell::Program& p = s.p();
  for (int code : {31, 33}) {
    SCOPED_TRACE("window of type " + std::to_string(code));
    const std::string path = (folder.path / (std::to_string(code) + ".velm")).string();
    WriteText(path, "a document of its own\r\n");
    p.Document.FileName[static_cast<std::size_t>(code)] = path;
    platform::Form& brought = s.Window(code);
    s.Button(73);
    ASSERT_EQ(p.forms.active, &s.Window(73));
    ASSERT_EQ(p.forms["velmora"].caption(), CaptionOf("New File"));
    s.Warnings();
    Sweep([&] { code == 31 ? brought.Show() : s.Button(code); },
          [&](bool failed, const std::string&) {
            if (!failed) {
              EXPECT_EQ(p.forms["velmora"].caption(), CaptionOf(path)) << "the step ran through";
            }
            ExpectCaptionOfTheWindowInFront(s, brought.visible() ? code : 73);
            if (code == 31) {
              EXPECT_EQ(brought["isth"].text(), "500.0");
            }
          },
          [&] {
            if (code == 33) brought.Unload();
            s.Button(73);
            s.Warnings();
          });
  }
}

// The window in front (the polygon) closed by its close box, whichever allocation fails on
// the way, while it is the active window, and while the Units window, opened from it, is: the
// window is gone, and the one activated before it, the I-profile, whose document has a name, is
// in front: the current type under its caption, and Save writes its document without asking.
// The close is done once the window is gone: what fails as the I-profile is brought forward is
// that window's own, shown on it (its values, or blank ones beside the cause on its failure
// line), and nothing is told as failed. The Units window keeps the activation, and its OK
// gives the I-profile back.
TEST(EveryWindowSweep, AWindowClosedLeavesTheOneActivatedBeforeItInFrontAndCurrent) {
  TestFolder folder("velmora-close-");
  Session s;
  shell::Program& p = s.p();
  platform::Form& main = p.forms["velmora"];
  const std::string path = (folder.path / "beam.velm").string();
  WriteText(path, "a document of its own\r\n");
  p.Document.FileName[31] = path;
  for (bool units : {false, true}) {
    SCOPED_TRACE(units ? "the Units window active" : "the polygon active");
    auto reset = [&] {
      s.Button(31);
      s.Button(73);
      if (units) {
        main.RaiseActivate();  // the press on the menu bar
        main["mnuunit"].onClick();
      }
      s.Warnings();
      s.told = nullptr;
    };
    reset();
    ASSERT_EQ(p.forms.active, units ? &p.forms["unit"] : &s.Window(73));
    Sweep(
        [&] {
          s.Window(73).Close();
          s.RethrowTold();
        },
        [&](bool, const std::string& told) {
          EXPECT_FALSE(s.Window(73).visible());
          EXPECT_EQ(told, "") << "a close done is told as failed";
          EXPECT_EQ(s.Warnings(), std::vector<std::string>{}) << "a close done is told as failed";
          ASSERT_EQ(p.forms.active, units ? &p.forms["unit"] : &s.Window(31));
          ExpectValueOrFailure(s.Window(31), "fr3", "Output ", "osta", "1.464E+4 mm2");
          ExpectCaptionOfTheWindowInFront(s, 31);
          if (units) {
            p.forms["unit"]["Command1"].onClick();
            EXPECT_EQ(p.forms.active, &s.Window(31)) << "the Units window's OK gives it back";
            EXPECT_EQ(p.Document.CurrentType, 31);
          }
        },
        reset, 1, Told::ByTheCheck);
    if (::testing::Test::HasFailure()) return;
  }
}

// A window of the main window's own, opened from the polygon's window with the menu, closes:
// the Units window by its OK or its close box, the Material window by its OK, the About window
// by Escape. Whichever allocation fails, either the window stays open and the failure is told,
// or it is closed and the closing is done: the polygon is the active window again, the current
// type under its caption, showing its values or blank ones beside the cause on its failure
// line, and nothing is told as failed.
TEST(EveryWindowSweep, AWindowOfTheMainWindowClosedGivesTheOneInFrontBackAndIsNotToldAsFailed) {
  Session s;
  shell::Program& p = s.p();
  platform::Form& main = p.forms["velmora"];
  platform::Form& polygon = s.Window(73);
  struct Closing {
    const char* name;
    const char* window;
    const char* menu;
    std::function<void(platform::Form&)> close;
  };
  const Closing closings[] = {
      {"the Units window's OK", "unit", "mnuunit", [](platform::Form& f) { f["Command1"].onClick(); }},
      {"the Units window's close box", "unit", "mnuunit", [](platform::Form& f) { f.Close(); }},
      {"the Material window's OK", "mat", "mnumat", [](platform::Form& f) { f["Command1"].onClick(); }},
      {"Escape in the About window", "about", "mnuhelpabout", [](platform::Form& f) { f.Close(); }},
  };
  for (const Closing& c : closings) {
    SCOPED_TRACE(c.name);
    platform::Form& shown = p.forms[c.window];
    auto reset = [&] {
      main.RaiseActivate();
      polygon.Show();
      main.RaiseActivate();  // the press on the menu bar
      main[c.menu].onClick();
      s.Warnings();
      s.told = nullptr;
    };
    reset();
    ASSERT_EQ(p.forms.active, &shown);
    Sweep(
        [&] {
          c.close(shown);
          s.RethrowTold();
        },
        [&](bool failed, const std::string& told) {
          const std::vector<std::string> warnings = s.Warnings();
          if (!failed) {
            EXPECT_FALSE(shown.visible()) << "the step ran through";
          }
          if (shown.visible()) {
            EXPECT_EQ(told, "not enough memory") << "the window stays open: the failure is told";
            return;
          }
          EXPECT_EQ(told, "") << "a closing done is told as failed";
          EXPECT_EQ(warnings, std::vector<std::string>{}) << "a closing done is told as failed";
          EXPECT_EQ(p.forms.active, &polygon) << "the window is given back";
          ExpectValueOrFailure(polygon, "fr3", "Output", "ostey", "233.3 mm");
          ExpectCaptionOfTheWindowInFront(s, 73);
        },
        reset, 1, Told::ByTheCheck);
    if (::testing::Test::HasFailure()) return;
  }
}

// A document of the current type opened before its window was ever shown (HEA is current as
// the program starts, with the main window alone shown): whichever allocation fails, the
// window's first loading among them, and also where the memory stays short from there on (the
// recalculations after the failure make no caption either), the caption names the document
// that Save writes: the program's own caption while no document was taken, and the failure is
// told, else the opened one's, and the Open is done: nothing is told as failed. Save writes
// where the caption says.
TEST(EveryWindowSweep, AnOpenOfTheCurrentTypeBeforeItsWindowIsShownNamesTheDocumentTaken) {
  TestFolder folder("velmora-first-open-");
  const std::string path = (folder.path / "hea.velm").string();
  // HEA, size 3 of the list.
  WriteDocumentLines(path, {"1", "Hall", "HEA 1", "3"});
  Session s(/*windows=*/false);
  shell::Program& p = s.p();
  platform::Form& main = p.forms["velmora"];
  ASSERT_EQ(p.Document.CurrentType, 1);
  ASSERT_FALSE(s.Window(1).visible());
  const std::string started = main.caption();
  ASSERT_EQ(started, "Velmora");
  s.Warnings();
  auto reset = [&] {
    s.Window(1).Unload();
    p.Document.CurrentType = 1;
    p.Document.FileName[1] = "New File";
    main.SetCaption(started);
    s.fixture.fake.fileAnswers.clear();
    s.Warnings();
    s.told = nullptr;
  };
  for (long failing : {1L, kShortToTheEnd}) {
    SCOPED_TRACE(failing == 1 ? "one allocation failing"
                              : "the memory short from there on");
    Sweep(
        [&] {
          s.fixture.fake.fileAnswers.push_back({false, path, 1});
          main["mnufileopen"].onClick();
          s.RethrowTold();
        },
        [&](bool failed, const std::string& told) {
          const std::vector<std::string> warnings = s.Warnings();
          if (!failed) {
            EXPECT_TRUE(s.Window(1).visible()) << "the step ran through";
            EXPECT_EQ(main.caption(), CaptionOf(path));
          }
          if (p.Document.FileName[1] == "New File") {
            if (failed) {
              EXPECT_EQ(told, "not enough memory") << "the failure is told";
            }
            EXPECT_EQ(p.Document.CurrentType, 1);
            EXPECT_FALSE(s.Window(1).visible());
            EXPECT_EQ(main.caption(), started) << "nothing was taken";
            return;
          }
          EXPECT_EQ(told, "") << "an Open done is told as failed";
          EXPECT_EQ(warnings, std::vector<std::string>{}) << "an Open done is told as failed";
          ExpectCaptionOfTheWindowInFront(s, 1);
        },
        reset, failing, Told::ByTheCheck);
    if (::testing::Test::HasFailure()) return;
    reset();
  }
}

}  // namespace
