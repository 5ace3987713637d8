// The profile window in front is the current one after a profile window closes: the profile
// window the user was in last among those still shown is activated, so that its caption
// stands over the main window and Save, Save As and Print act on its document. A window closed
// behind the one in front changes nothing, and with no profile window left the type of the one
// closed last stays the one the commands act on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver.h"

namespace {

namespace fs = std::filesystem;

// An I-profile document (type 31, millimetres): project "Hall B", identification "Beam",
// h 500, b 200, tw 10, tf 16, steel of 7850 kg/m3.
constexpr const char* kBeam =
    "512\n0\n7850\n0\n1\n2\n3\n0\n1\n0\n3\n31\nHall B\nBeam\n500\n200\n10\n16\n";

class DriverFrontWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("velmora-front-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    driver::Options o;
    o.dataFolder = VELMORA_TEST_DATA;
    o.settingsFile = (dir_ / "settings.txt").string();
    driver_ = std::make_unique<driver::Driver>(o, out_, err_);
    Do("start");
  }
  void TearDown() override {
    driver_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  void Do(const std::string& line) {
    try {
      driver_->Execute(line);
    } catch (const driver::DriverError& e) {
      FAIL() << line << ": " << e.message;
    }
  }

  shell::Program& program() { return driver_->application().program(); }
  std::string Path(const char* name) const { return (dir_ / name).string(); }

  std::string Caption() { return program().forms["velmora"].caption(); }
  std::string Active() {
    const platform::Form* f = program().forms.active;
    return f ? f->name() : "(none)";
  }

  // The lines of a file without their line ends (documents end theirs with CR LF), empty when
  // it cannot be read.
  static std::vector<std::string> Lines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }

  // The designation printed after "Profile Type: " on a page printed by the Print menu,
  // "(nothing printed)" when no page came out.
  std::string PrintedProfileType() {
    std::vector<platform::DisplayList>& pages = driver_->platform().printerDevice.pages;
    const std::size_t before = pages.size();
    Do("menu mnuprint 1");
    if (pages.size() != before + 1) return "(nothing printed)";
    const std::vector<platform::DrawOp>& ops = pages.back().ops;
    for (std::size_t k = 0; k < ops.size(); ++k) {
      if (ops[k].text != "Profile Type: ") continue;
      for (std::size_t n = k + 1; n < ops.size(); ++n)
        if (!ops[n].text.empty()) return ops[n].text;
    }
    return "(no profile type)";
  }

  fs::path dir_;
  std::ostringstream out_, err_;
  std::unique_ptr<driver::Driver> driver_;
};

// A user's road: the beam opened, its h changed to 600, the HEA button, the HEA window
// closed. The I-profile window is the active one again with its type current and its caption;
// Print prints the I-profile, Save writes the beam's own file without asking for a name, and
// Save As writes an I-profile document.
TEST_F(DriverFrontWindow, AfterTheHeaWindowClosesTheIProfileIsTheOneTheCommandsActOn) {
  const std::string beam = Path("beam.velm"), beam2 = Path("beam2.velm");
  std::ofstream(beam) << kBeam;
  Do("menu mnufileopen " + beam + "|1");
  Do("type p31.isth 600");
  Do("button 1");
  ASSERT_EQ(Active(), "p01");
  Do("close p01");
  EXPECT_EQ(Active(), "p31");
  EXPECT_EQ(program().Document.CurrentType, 31);
  EXPECT_EQ(Caption(), "Velmora: Filename: " + beam);
  EXPECT_EQ(PrintedProfileType(), "I-profile");

  const std::size_t dialogs = driver_->platform().fileRequests.size();
  Do("menu mnufilesave");
  EXPECT_EQ(driver_->platform().fileRequests.size(), dialogs) << "Save asked for a name";
  const std::vector<std::string> saved = Lines(beam);
  ASSERT_EQ(saved.size(), 18u);
  EXPECT_EQ(saved[11], "31") << "the type code of the saved document";
  EXPECT_EQ(saved[13], "Beam");
  EXPECT_EQ(saved[14], "600");

  Do("menu mnufilesaveas " + beam2);
  const std::vector<std::string> copy = Lines(beam2);
  ASSERT_EQ(copy.size(), 18u);
  EXPECT_EQ(copy[11], "31") << "the type code of the document saved as " << beam2;
  EXPECT_EQ(copy[14], "600");
  EXPECT_EQ(Caption(), "Velmora: Filename: " + beam2);
  EXPECT_EQ(Active(), "p31");
  EXPECT_TRUE(driver_->platform().warnings.empty());
}

// Three windows activated in turn: the I-profile, the T-profile, HEA. Each close of the window
// in front activates the one activated before it (HEA's closing the T-profile, the T-profile's
// the I-profile), with its type current and its report's type name; closing the last one
// leaves its type the one Print and Save As act on.
TEST_F(DriverFrontWindow, ClosingTheFrontOneOfThreeActivatesTheOneBeforeItAndTheLastStaysCurrent) {
  Do("button 31");
  Do("button 33");
  Do("button 1");
  struct Step {
    const char* closed;
    const char* active;  // afterwards
    int current;
    const char* printed;
  };
  for (const Step& s : {Step{"p01", "p33", 33, "T-profile"}, Step{"p33", "p31", 31, "I-profile"},
                        Step{"p31", "(none)", 31, "I-profile"}}) {
    SCOPED_TRACE(std::string("closed ") + s.closed);
    Do(std::string("close ") + s.closed);
    EXPECT_EQ(Active(), s.active);
    EXPECT_EQ(program().Document.CurrentType, s.current);
    EXPECT_EQ(PrintedProfileType(), s.printed);
  }
  const std::string saved = Path("last.velm");
  Do("menu mnufilesaveas " + saved);
  const std::vector<std::string> lines = Lines(saved);
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[11], "31");
  EXPECT_EQ(Caption(), "Velmora: Filename: " + saved);
}

// The window in front stays so when one behind it closes; and the window in front closed while
// the user is in the main window (a press on its panel's label) activates the one before it.
TEST_F(DriverFrontWindow, AWindowClosedBehindChangesNothingAndOneClosedFromTheMainWindowGivesTheNext) {
  Do("button 31");
  Do("button 33");
  Do("button 1");
  Do("close p33");
  EXPECT_EQ(Active(), "p01");
  EXPECT_EQ(program().Document.CurrentType, 1);
  EXPECT_EQ(PrintedProfileType().substr(0, 4), "HEA ");
  Do("click velmora.Label1");
  ASSERT_EQ(Active(), "velmora");
  Do("close p01");
  EXPECT_EQ(Active(), "p31");
  EXPECT_EQ(program().Document.CurrentType, 31);
  EXPECT_EQ(PrintedProfileType(), "I-profile");
}

// The HEA window closed while the Units window, opened from it, is the active one: the Units
// window keeps the activation, the I-profile behind becomes the current type (Print prints it)
// and the Units window's OK gives the I-profile back.
TEST_F(DriverFrontWindow, ClosedWhileTheUnitsWindowIsActiveTheNextIsCurrentAndGivenBackByOk) {
  Do("button 31");
  Do("button 1");
  Do("menu mnuunit");
  ASSERT_EQ(Active(), "unit");
  Do("close p01");
  EXPECT_EQ(Active(), "unit");
  EXPECT_EQ(program().Document.CurrentType, 31);
  EXPECT_EQ(PrintedProfileType(), "I-profile");
  Do("click unit.Command1");
  EXPECT_EQ(Active(), "p31");
  EXPECT_EQ(program().Document.CurrentType, 31);
}

}  // namespace
