// A start-up that fails ends the program with status 1 and tells why, never by a hang or a
// crash: the program itself (its own start, run as its main runs it) with one allocation of the
// start-up failing, as the memory runs out, ends at once with the line "velmora: not enough
// memory to start" on the standard error (nothing is unwound through Qt, no box is shown); a
// failure of another kind is told in a warning box that the user answers, and the program ends
// with 1 once it is answered. Once the start-up is over, a failed allocation is a step's again:
// told in a box, and the program goes on.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "qt/run.h"
#include "qt/start.h"
#include "qt/start_memory.h"

namespace {

struct Ended {
  int status = -1;  // the exit status (128 + the signal of one killed, 124 after the time-out)
  std::string out;  // the standard output: the boxes told ("box: TEXT"), "started after ..."
  std::string err;  // the standard error
  // How it ended, for a failure's message.
  std::string Told() const {
    return "status " + std::to_string(status) + ", standard output \"" + out +
           "\", standard error ending \"" + err.substr(err.size() > 300 ? err.size() - 300 : 0) + "\"";
  }
  // Ended as a start-up short of memory ends.
  bool ShortOfMemory() const {
    return status == 1 && out.empty() && ("\n" + err).find(std::string("\n") + qtui::kNoMemoryToStart) != std::string::npos;
  }
};

// The platform the failing program runs on: the one this test runs on (xcb on the display of
// with-window-manager.sh), else the offscreen one.
std::string Platform() {
  const char* p = std::getenv("QT_QPA_PLATFORM");
  return p && *p ? p : "offscreen";
}

bool UnderAWindowManager() {
  const char* display = std::getenv("DISPLAY");
  return Platform() == "xcb" && display && *display;
}

// `program` run by the shell with settings of its own, after `before` (the shell's words that
// set its environment, or run it otherwise), ended after 60 s at the latest (status 124 then).
Ended RunProgram(const std::string& before, const std::string& program) {
  std::string settings = ::testing::TempDir() + "velmora-failed-start-XXXXXX";
  if (!mkdtemp(settings.data())) return {};
  const std::string errFile = settings + "/stderr";
  const std::string command = "XDG_CONFIG_HOME=" + settings + " timeout -s KILL 60 " + before +
                              " " + program + " 2>" + errFile;
  Ended run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 256> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe)) run.out += buffer.data();
  const int status = pclose(pipe);
  if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
  std::ifstream in(errFile);
  std::stringstream err;
  err << in.rdbuf();
  run.err = err.str();
  std::filesystem::remove_all(settings);
  return run;
}

// The failing program with `what` as its argument (see failed_start_program.cpp).
Ended RunFailing(const std::string& what) {
  return RunProgram("env QT_QPA_PLATFORM=" + Platform(), std::string(FAILED_START_PROGRAM " ") + what);
}

// The allocations of a start-up that came through, from its "started after M allocations";
// 0 when it did not say so.
long StartedAfter(const Ended& run) {
  long made = 0;
  if (std::sscanf(run.out.c_str(), "started after %ld allocations", &made) != 1) return 0;
  return made;
}

TEST(FailedStart, AStartUpThatComesThroughHasLetGoOfItsHandlerOfAFailedAllocation) {
  const Ended run = RunFailing("none");
  EXPECT_EQ(run.status, 0) << run.Told();
  // The program record, the registry of types, the windows declared, the tables read and every
  // window's widgets built: some hundreds of thousands of allocations.
  EXPECT_GT(StartedAfter(run), 100000) << run.Told();
}

struct FailingStart {
  const char* where;
  long nth;
};

TEST(FailedStart, AnAllocationOfTheStartUpFailingEndsTheProgramWithOneAndItsLine) {
  // The start-up makes its program record and the registry of types (about 1900 allocations),
  // declares the windows and reads the tables and the material list (about 44 000 in all), then
  // builds every window's widgets (some 270 000 more).
  const std::vector<FailingStart> cases = {
      {"the first allocation: the program itself", 1},
      {"within the program record and the registry of types", 1000},
      {"as the windows are declared", 2000},
      {"well into the start-up", 20000},
      {"near the end of the declarations and tables", 43000},
      {"as the windows' widgets are built", 150000},
  };
  for (const FailingStart& c : cases) {
    const Ended run = RunFailing(std::to_string(c.nth));
    EXPECT_TRUE(run.ShortOfMemory()) << c.where << " (allocation " << c.nth << "): " << run.Told();
  }
}

struct OtherFailure {
  const char* where;
  const char* what;
};

TEST(FailedStart, AFailureOfAnotherKindIsToldInABoxAndEndsTheProgramWithOne) {
  const std::vector<OtherFailure> cases = {
      {"before the program is made", "other-before"},
      {"once the main window stands", "other-after"},
  };
  for (const OtherFailure& c : cases) {
    const Ended run = RunFailing(c.what);
    EXPECT_EQ(run.status, 1) << c.where << ": " << run.Told();
    EXPECT_EQ(run.out, "box: the screen is gone\n") << c.where << ": " << run.Told();
    EXPECT_EQ(run.err.find(qtui::kNoMemoryToStart), std::string::npos) << c.where << ": " << run.Told();
  }
}

TEST(FailedStart, OnceTheStartUpIsOverAFailedAllocationIsTheStepsToldInABoxAndTheProgramGoesOn) {
  const Ended run = RunFailing("command");
  EXPECT_EQ(run.status, 0) << run.Told();
  EXPECT_GT(StartedAfter(run), 0) << run.Told();
  EXPECT_NE(run.out.find("\nbox: can't complete the action - not enough memory\n"), std::string::npos)
      << run.Told();
  EXPECT_EQ(run.err.find(qtui::kNoMemoryToStart), std::string::npos) << run.Told();
}

// Under a window manager on an X display (with-window-manager.sh), where Qt's own code runs as
// for the user (its X connection, its style's icons, the session bus of its menu bar): one run
// for each allocation at a stride over the whole start-up, and the allocations the first runs
// of this kind hung or crashed at (2115: a lock of Qt's image reader left held; 5135 and 29446:
// a crash once the box was answered). Each ends with status 1 and the line, or comes through.
TEST(FailedStartUnderAWindowManager, EveryAllocationOfTheStartUpAtAStrideEndsWithOneAndItsLine) {
  if (!UnderAWindowManager()) GTEST_SKIP() << "runs on the X display of with-window-manager.sh";
  const Ended whole = RunFailing("none");
  const long made = StartedAfter(whole);
  ASSERT_GT(made, 0) << "the start-up did not come through: " << whole.Told();
  // About 125 runs of a third of a second each, on average, for the 314 000 allocations now.
  constexpr long kStride = 2503;
  std::vector<long> nths = {2115, 5135, 29446};
  for (long n = 1; n <= made; n += kStride) nths.push_back(n);
  nths.push_back(made);
  // Qt's threads make the count vary by a few allocations from run to run: a run this near the
  // end may come through.
  constexpr long kVaries = 1000;
  for (long n : nths) {
    const Ended run = RunFailing(std::to_string(n));
    if (n > made - kVaries && StartedAfter(run) > 0 && run.status == 0) continue;
    EXPECT_TRUE(run.ShortOfMemory()) << "allocation " << n << " of " << made << " failing: " << run.Told();
  }
}

// Before the start step, from the first line of the program's main: the application, its X
// connection and platform plugin, the Qt platform of the program (some 1300 allocations now).
TEST(FailedStartUnderAWindowManager, EveryAllocationAsTheApplicationIsMadeAtAStrideEndsWithOneAndItsLine) {
  if (!UnderAWindowManager()) GTEST_SKIP() << "runs on the X display of with-window-manager.sh";
  const Ended whole = RunFailing("app:none");
  long before = 0;
  ASSERT_EQ(std::sscanf(whole.out.c_str(), "start step after %ld allocations", &before), 1) << whole.Told();
  ASSERT_GT(before, 0) << whole.Told();
  constexpr long kStride = 97;
  std::vector<long> nths;
  for (long n = 1; n <= before; n += kStride) nths.push_back(n);
  nths.push_back(before);
  for (long n : nths) {
    const Ended run = RunFailing("app:" + std::to_string(n));
    EXPECT_TRUE(run.ShortOfMemory()) << "allocation " << n << " of the " << before
                                     << " before the start step failing: " << run.Told();
  }
}

struct NoPlatform {
  const char* what;
  const char* environment;  // env's words before the program
  std::string line;          // the line it ends with
};

// The program itself where Qt can show no window: it says why on the standard error and ends
// with status 1, not by Qt's abort.
TEST(FailedStart, NoDisplayOrNoPlatformPluginIsSaidAndEndsWithOne) {
  const std::vector<NoPlatform> cases = {
      {"DISPLAY not set, the X platform asked for", "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb",
       "velmora: no display - DISPLAY is not set"},
      {"DISPLAY not set, Qt's own choice of platform", "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM",
       "velmora: no display - DISPLAY is not set"},
      {"a display that is not there", "env DISPLAY=:9999 QT_QPA_PLATFORM=xcb",
       "velmora: no display - can't connect to :9999"},
      {"a platform plugin that does not exist", "env QT_QPA_PLATFORM=nosuchplugin",
       "velmora: no platform plugin - \"nosuchplugin\" can't be loaded"},
  };
  for (const NoPlatform& c : cases) {
    const Ended run = RunProgram(c.environment, VELMORA_PROGRAM);
    EXPECT_EQ(run.status, 1) << c.what << ": " << run.Told();
    EXPECT_NE(("\n" + run.err).find("\n" + c.line + "\n"), std::string::npos) << c.what << ": " << run.Told();
    EXPECT_EQ(run.err.find(qtui::kNoMemoryToStart), std::string::npos) << c.what << ": " << run.Told();
  }
}

// Where no thread can be started for a limit on the user's processes and threads (RLIMIT_NPROC;
// as root, which no such limit holds for, the program runs as the user nobody), the start-up
// says so, not that the memory is short.
TEST(FailedStart, AThreadLimitIsSaidAsWhatItIs) {
  const std::string asUser = geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
  const std::string program = VELMORA_PROGRAM;
  const Ended run = RunProgram("env QT_QPA_PLATFORM=offscreen " + asUser + "bash -c 'ulimit -u 1 && exec \"$0\"'",
                        "'" + program + "'");
  EXPECT_EQ(run.status, 1) << run.Told();
  EXPECT_NE(("\n" + run.err).find(std::string("\n") + qtui::kNoThreadToStart), std::string::npos)
      << run.Told();
  EXPECT_EQ(run.err.find(qtui::kNoMemoryToStart), std::string::npos) << run.Told();
}

// The telling of another failure: a box where one can be shown, else the standard error.
struct Telling {
  const char* what;
  std::exception_ptr failure;
  bool box;        // a box is there
  bool boxFails;   // showing it fails (the memory still short)
  std::string inBox;
  std::string onStderr;
};

TEST(FailedStart, TheFailureIsToldInABoxOrWhereThereIsNoneOnTheStandardError) {
  const std::vector<Telling> cases = {
      {"out of memory, a box", std::make_exception_ptr(std::bad_alloc()), true, false,
       "not enough memory", ""},
      {"another failure, a box", std::make_exception_ptr(std::runtime_error("the screen is gone")),
       true, false, "the screen is gone", ""},
      {"out of memory, no box", std::make_exception_ptr(std::bad_alloc()), false, false, "",
       "velmora: not enough memory\n"},
      {"out of memory, a box that fails", std::make_exception_ptr(std::bad_alloc()), true, true, "",
       "velmora: not enough memory\n"},
      {"another failure, a box that fails",
       std::make_exception_ptr(std::runtime_error("the screen is gone")), true, true, "",
       "velmora: the screen is gone\n"},
  };
  for (const Telling& c : cases) {
    std::string shown;
    std::function<void(const std::string&)> box;
    if (c.box)
      box = [&](const std::string& text) {
        if (c.boxFails) throw std::bad_alloc();
        shown = text;
      };
    ::testing::internal::CaptureStderr();
    qtui::TellFailedStart(c.failure, qtui::VelmoraFailureWords(), box);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(shown, c.inBox) << c.what;
    EXPECT_EQ(err, c.onStderr) << c.what;
  }
}

TEST(FailedStart, WordsThatCannotBeMadeAreTheMemorys) {
  qtui::FailureWords words = qtui::VelmoraFailureWords();
  words.cause = [](const std::exception_ptr&) -> std::string { throw std::bad_alloc(); };
  std::string shown;
  qtui::TellFailedStart(std::make_exception_ptr(std::runtime_error("x")), words,
                        [&](const std::string& text) { shown = text; });
  EXPECT_EQ(shown, "not enough memory");
}

}  // namespace
