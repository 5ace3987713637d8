// A start-up that fails ends the program with status 1 and tells why, never by std::terminate:
// the program itself (its own start, run as its main runs it) with one allocation of the
// start-up failing, as the memory runs out, tells "not enough memory" in a warning box that the
// user answers, and ends with 1 once it is answered; where no box can be shown the words go to
// the standard error.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "qt/run.h"
#include "qt/start.h"

namespace {

struct Ended {
  int status = -1;  // the exit status (128 + the signal of one killed, 124 after the time-out)
  std::string out;
};

// The failing program with the nth allocation of its start-up failing, on the offscreen
// platform with settings of its own, ended after 60 s at the latest (status 124 then).
Ended RunFailing(long nth) {
  std::string settings = ::testing::TempDir() + "velmora-failed-start-XXXXXX";
  if (!mkdtemp(settings.data())) return {};
  const std::string command = "XDG_CONFIG_HOME=" + settings +
                              " QT_QPA_PLATFORM=offscreen timeout 60 " FAILED_START_PROGRAM " " +
                              std::to_string(nth) + " 2>/dev/null";
  Ended run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 256> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe)) run.out += buffer.data();
  const int status = pclose(pipe);
  if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
  std::filesystem::remove_all(settings);
  return run;
}

struct FailingStart {
  const char* where;
  long nth;
};

TEST(FailedStart, AnAllocationOfTheStartUpFailingIsToldInABoxAndEndsTheProgramWithOne) {
  // The start-up makes its program record and the registry of types (about 1900 allocations),
  // then declares the windows and reads the tables and the material list (about 36000 more).
  const std::vector<FailingStart> cases = {
      {"the first allocation: the program itself", 1},
      {"within the program record and the registry of types", 1000},
      {"as the windows are declared", 2000},
      {"well into the start-up", 20000},
      {"near the end of the start-up", 37900},
  };
  for (const FailingStart& c : cases) {
    const Ended run = RunFailing(c.nth);
    EXPECT_NE(run.out, "started\n") << c.where << " (allocation " << c.nth
                                    << "): the start-up came through, it made fewer allocations";
    EXPECT_EQ(run.status, 1) << c.where << " (allocation " << c.nth << "), it said: " << run.out;
    EXPECT_EQ(run.out, "box: not enough memory\n") << c.where << " (allocation " << c.nth << ")";
  }
}

// The telling itself: a box where one can be shown, else the standard error.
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
