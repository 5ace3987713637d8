// What a built-up window shows after File Open: the same as a fresh program shows after the
// same Open, whatever the window held before. A document holds only its characteristic points
// in use; the points beyond its count are where a fresh program has them, so a later Save
// writes what is on screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "builtup_fixture.h"
#include "shell/document.h"
#include "shell/filecommands.h"
#include "shell/recalc.h"

namespace fs = std::filesystem;

namespace {

struct Program : BuiltUpFixture {
  platform::Form& Window(int code) { return p().forms["p" + std::to_string(code)]; }
  // The type's window shown and activated, as its type button does.
  platform::Form& Show(int code) {
    p().Document.CurrentType = static_cast<int16_t>(code);
    velmora::ShowProfileWindow(p());
    Window(code).RaiseActivate();
    return Window(code);
  }
  // File Open of a document with the first filter.
  void Open(const std::string& path) {
    platform::FileDialogResult r;
    r.cancelled = false;
    r.fileName = path;
    r.filterIndex = 1;
    fake.fileAnswers.push_back(r);
    velmora::Open(p());
  }
  // Every control's text and whether it is shown, one line each.
  std::string Shown(int code) {
    std::string s;
    for (const auto& c : Window(code).controls())
      s += c->key() + (c->visible() ? " = " : " (hidden) = ") + c->text() + "\n";
    return s;
  }
};

std::string TempPath(const std::string& name) {
  return (fs::temp_directory_path() / ("velmora-open-" + std::to_string(getpid()) + "-" + name)).string();
}

}  // namespace

TEST(BuiltUpOpen, TheWindowShowsWhatAFreshProgramShowsAfterTheSameOpen) {
  for (int code : {71, 72, 73}) {
    for (int docPoints : {0, 1}) {
      SCOPED_TRACE("type " + std::to_string(code) + ", " + std::to_string(docPoints) + " point(s)");
      const std::string path = TempPath(std::to_string(code) + "-" + std::to_string(docPoints) + ".velm");
      const std::string y = "icpy", z = "icpz";
      {
        // The document: the type's defaults with docPoints points, point 1 at (5, 10).
        Program writer;
        platform::Form& f = writer.Show(code);
        if (docPoints == 1) {
          TypeInto(f, y + "(1)", "5");
          TypeInto(f, z + "(1)", "10");
        }
        ASSERT_EQ(velmorabas::WriteDocument(writer.p(), path), velmorabas::FileStatus::Ok);
      }
      Program fresh;
      fresh.Open(path);
      ASSERT_EQ(fresh.p().Document.CurrentType, code);
      EXPECT_EQ(fresh.Window(code)[y + "(2)"].text(), "0.0");

      // A window holding three points, at y 50, 60, 70 and z 100.
      Program used;
      platform::Form& f = used.Show(code);
      for (int j = 1; j <= 3; ++j) {
        TypeInto(f, y + "(" + std::to_string(j) + ")", std::to_string(40 + 10 * j));
        TypeInto(f, z + "(" + std::to_string(j) + ")", "100");
      }
      ASSERT_EQ(f[y + "(3)"].text(), "70.0");
      used.Open(path);
      EXPECT_EQ(used.Shown(code), fresh.Shown(code));
      EXPECT_EQ(used.p().Inputs.p71.CpCount + used.p().Inputs.p72.CpCount + used.p().Inputs.p73.CpCount,
                docPoints);
      // Saved again, the document reads as it was written: the points on screen are the file's.
      ASSERT_EQ(velmorabas::WriteDocument(used.p(), path + "2"), velmorabas::FileStatus::Ok);
      Program again;
      again.Open(path + "2");
      EXPECT_EQ(again.Shown(code), fresh.Shown(code));
      fs::remove(path);
      fs::remove(path + "2");
    }
  }
}
