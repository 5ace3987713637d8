// The driver's printed page as a reader sees it: reports printed by the "print" command into
// PDF files through the driver's own PDF writer, rendered back into pictures by pdftoppm at
// the resolutions a PDF viewer shows a page on the screen, and every frame of the page looked
// for along its four edges: the header's frame, the figure frame drawn to scale, and the frame
// of the sketch the figure box holds in its other mode (tests/printed_frames.h).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "tests/printed_frames.h"

namespace {

namespace fs = std::filesystem;

class DriverPrintedFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    // The PDFs are kept for review by eye in VELMORA_SCENARIO_SHOTS when it is set.
    const char* shots = std::getenv("VELMORA_SCENARIO_SHOTS");
    dir_ = shots && *shots ? fs::path(shots)
                           : fs::temp_directory_path() / ("velmora-driver-print-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    keep_ = shots && *shots;
    driver::Options o;
    o.dataFolder = VELMORA_TEST_DATA;
    o.settingsFile = (dir_ / "settings.txt").string();
    driver_ = std::make_unique<driver::Driver>(o, out_, err_);
  }
  void TearDown() override {
    driver_.reset();
    std::error_code ec;
    if (!keep_) fs::remove_all(dir_, ec);
  }

  // One script line; a line the driver cannot carry out fails the test.
  void Do(const std::string& line) {
    try {
      driver_->Execute(line);
    } catch (const driver::DriverError& e) {
      FAIL() << line << ": " << e.message;
    }
  }

  // Prints the current report into NAME.pdf and checks every frame of its page at each
  // resolution.
  void PrintAndLook(const std::string& name) {
    SCOPED_TRACE(name);
    const std::string pdf = (dir_ / ("driver-" + name + ".pdf")).string();
    const std::size_t before = driver_->platform().printerDevice.pages.size();
    ASSERT_NO_FATAL_FAILURE(Do("print " + pdf));
    ASSERT_EQ(driver_->platform().printerDevice.pages.size(), before + 1) << "nothing was printed";
    ASSERT_TRUE(fs::exists(pdf)) << "the PDF file was not written";
    const std::vector<printed::Frame> frames =
        printed::FramesOf(driver_->platform().printerDevice.pages.back());
    // The header's frame and the figure's: a frame to scale, or the sketch's own frame.
    ASSERT_GE(frames.size(), 2u);
    for (int dpi : printed::kViewerDpis) {
      const printed::GreyPage img = printed::Rendered(pdf, dpi);
      ASSERT_FALSE(img.empty()) << "pdftoppm (poppler-utils) could not render " << pdf;
      for (const printed::Frame& f : frames)
        EXPECT_EQ(printed::MissingEdges(img, f, dpi), std::vector<std::string>{}) << printed::Where(f, dpi);
    }
  }

  // The control's line as the driver's "get" prints it; what the driver printed before it
  // (a warning's "message: ...") fails the test.
  std::string Get(const std::string& control) {
    EXPECT_EQ(out_.str(), "") << "before get " << control;
    out_.str("");
    Do("get " + control);
    std::string line = out_.str();
    out_.str("");
    return line;
  }

  fs::path dir_;
  bool keep_ = false;
  std::ostringstream out_, err_;
  std::unique_ptr<driver::Driver> driver_;
};

// The reports of a rolled HEA (1), a general I-profile (31), a stiffened plate (51) and a
// reinforced profile (91), each with its figure as the sketch and to scale, and of a built-up
// section (71, always to scale).
TEST_F(DriverPrintedFrames, EveryFrameOfThePrintedPageIsDrawnWhole) {
  ASSERT_TRUE(printed::HavePdftoppm()) << "the printed pages are rendered by pdftoppm (Debian's poppler-utils)";
  Do("start");
  for (int type : {1, 31, 51, 91}) {
    char form[8];
    std::snprintf(form, sizeof form, "p%02d", type);
    SCOPED_TRACE(form);
    Do("button " + std::to_string(type));
    ASSERT_EQ(Get(std::string(form) + ".figtoscale"), std::string(form) + ".figtoscale = Figure not to Scale\n");
    PrintAndLook(std::string(form) + "-sketch");
    Do("click " + std::string(form) + ".pic2");
    ASSERT_EQ(Get(std::string(form) + ".figtoscale"), std::string(form) + ".figtoscale = Figure to Scale\n");
    PrintAndLook(std::string(form) + "-toscale");
    Do("click " + std::string(form) + ".pic2");
  }
  Do("button 71");
  PrintAndLook("p71");
  EXPECT_EQ(out_.str(), "");
  EXPECT_EQ(err_.str(), "");
}

// The printed polygon figure (the start-up triangle, its principal axes inclined): its
// outline and principal axes print as strong as the screen shows them, a screen pixel wide
// (15 twips: 6 dots of the driver's 600-dpi page) in black, and look as dark as the centroid
// axes at every resolution a viewer shows the page; one printer dot, a sloped line comes out a
// faint grey where an upright one is black.
TEST_F(DriverPrintedFrames, PolygonOutlineAndPrincipalAxesPrintAsDarkAsTheCentroidAxes) {
  ASSERT_TRUE(printed::HavePdftoppm()) << "the printed pages are rendered by pdftoppm (Debian's poppler-utils)";
  Do("start");
  Do("button 73");
  const std::string pdf = (dir_ / "driver-p73.pdf").string();
  ASSERT_NO_FATAL_FAILURE(Do("print " + pdf));
  ASSERT_FALSE(driver_->platform().printerDevice.pages.empty()) << "nothing was printed";
  EXPECT_EQ(printed::WeakPolygonLines(driver_->platform().printerDevice.pages.back(), pdf, 1440.0 / 600),
            std::vector<std::string>{});
  EXPECT_EQ(out_.str(), "");
  EXPECT_EQ(err_.str(), "");
}

}  // namespace
