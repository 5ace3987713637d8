// The printed page as a reader sees it: reports printed to PDF through the real printer of the
// Qt binding, rendered back into pictures by pdftoppm at the resolutions a PDF viewer shows a
// page on the screen, and every frame of the page looked for along its four edges: the
// header's frame, the figure frame drawn to scale, and the frame of the sketch the figure box
// holds in its other mode (tests/printed_frames.h).
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <string>
#include <vector>

#include "tests/printed_frames.h"
#include "tests/qt/scenario_fixture.h"

namespace {

using scenario::ScenarioTest;

class PrintedFrames : public ScenarioTest {
 protected:
  // Prints the current report and checks every frame of the page at each resolution; the
  // picture at 80 pixels per inch is kept for review by eye when VELMORA_SCENARIO_SHOTS is set.
  void PrintAndLook(const std::string& name) {
    SCOPED_TRACE(name);
    const QString pdf = dir_.filePath(QString::fromStdString(name) + ".pdf");
    PrintToPdf(pdf);
    EXPECT_TRUE(TakeWarnings().empty());
    const platform::DisplayList* page = static_cast<qtui::QtPrinter&>(sys_->printer()).lastPage();
    ASSERT_NE(page, nullptr) << "nothing was printed";
    ASSERT_TRUE(QFile::exists(pdf)) << "the PDF file was not written";
    const std::vector<printed::Frame> frames = printed::FramesOf(*page);
    // The header's frame and the figure's: a frame to scale, or the sketch's own frame.
    ASSERT_GE(frames.size(), 2u);
    for (int dpi : printed::kViewerDpis) {
      const printed::GreyPage img = printed::Rendered(pdf.toStdString(), dpi);
      ASSERT_FALSE(img.empty()) << "pdftoppm (poppler-utils) could not render " << pdf.toStdString();
      for (const printed::Frame& f : frames)
        EXPECT_EQ(printed::MissingEdges(img, f, dpi), std::vector<std::string>{}) << printed::Where(f, dpi);
      if (QByteArray shots = qgetenv("VELMORA_SCENARIO_SHOTS"); !shots.isEmpty() && dpi == 80)
        QImage(img.pixels.data(), img.width, img.height, img.width, QImage::Format_Grayscale8)
            .save(QString::fromUtf8(shots) + "/frames-" + QString::fromStdString(name) + ".png");
    }
  }

  QTemporaryDir dir_;
};

// The reports of a rolled HEA (1), a general I-profile (31), a stiffened plate (51) and a
// reinforced profile (91), each with its figure as the sketch and to scale, and of a built-up
// section (71, always to scale).
TEST_F(PrintedFrames, EveryFrameOfThePrintedPageIsDrawnWhole) {
  ASSERT_TRUE(dir_.isValid());
  ASSERT_FALSE(QStandardPaths::findExecutable("pdftoppm").isEmpty())
      << "the printed pages are rendered by pdftoppm (Debian's poppler-utils)";
  for (const char* type : {"p01", "p31", "p51", "p91"}) {
    Click("velmora", std::string(type) + "i");
    ASSERT_EQ(QApplication::activeWindow(), Window(type).window()) << type;
    ASSERT_EQ(Text(type, "figtoscale"), "Figure not to Scale") << type;
    PrintAndLook(std::string(type) + "-sketch");
    Click(type, "pic2");
    ASSERT_EQ(Text(type, "figtoscale"), "Figure to Scale") << type;
    PrintAndLook(std::string(type) + "-toscale");
    Click(type, "pic2");
    Window(type).window()->close();
    Settle();
  }
  Click("velmora", "p71i");
  ASSERT_EQ(QApplication::activeWindow(), Window("p71").window());
  PrintAndLook("p71");
}

// The built-up reports (71, and the inclined sections of 72 and 73 with their principal axes):
// the figure's frame ends at the header's right rule, and nothing of the figure is printed
// outside it: the page stays white right of the frame and between the header and the frame.
TEST_F(PrintedFrames, BuiltUpFiguresStayInsideTheirFrames) {
  ASSERT_TRUE(dir_.isValid());
  ASSERT_FALSE(QStandardPaths::findExecutable("pdftoppm").isEmpty())
      << "the printed pages are rendered by pdftoppm (Debian's poppler-utils)";
  for (const char* type : {"p71", "p72", "p73"}) {
    SCOPED_TRACE(type);
    Click("velmora", std::string(type) + "i");
    ASSERT_EQ(QApplication::activeWindow(), Window(type).window());
    PrintAndLook(type);
    const platform::DisplayList* page = static_cast<qtui::QtPrinter&>(sys_->printer()).lastPage();
    ASSERT_NE(page, nullptr);
    const std::vector<printed::Frame> frames = printed::FramesOf(*page);
    ASSERT_EQ(frames.size(), 2u);  // the header's and the figure's
    const printed::Frame& header = frames[0];
    const printed::Frame& figure = frames[1];
    EXPECT_LE(figure.right, header.right + 1);
    const printed::GreyPage img = printed::Rendered(dir_.filePath(QString(type) + ".pdf").toStdString(), 96);
    ASSERT_FALSE(img.empty());
    const double k = 96 / 1440.0;
    auto inkIn = [&](double l, double t, double r, double b) {
      int dark = 0;
      for (int y = static_cast<int>(t * k); y <= static_cast<int>(b * k); ++y)
        for (int x = static_cast<int>(l * k); x <= static_cast<int>(r * k); ++x)
          if (x >= 0 && y >= 0 && x < img.width && y < img.height && img.at(x, y) < 200) ++dark;
      return dark;
    };
    constexpr double kLineRoom = 60;  // twips beside the frame's line, its width and smoothing
    EXPECT_EQ(inkIn(figure.right + kLineRoom, header.bottom + kLineRoom, 11906 * 0.99, figure.bottom), 0)
        << "right of the frame";
    EXPECT_EQ(inkIn(figure.left, header.bottom + kLineRoom, figure.right, figure.top - kLineRoom), 0)
        << "between the header and the frame";
    Window(type).window()->close();
    Settle();
  }
}

// The polygon's report through the real printer (its PDF of 1200 dots per inch): the outline
// and the principal axes print black, a screen pixel wide, as dark as the centroid axes.
TEST_F(PrintedFrames, PolygonOutlineAndPrincipalAxesPrintAsDarkAsTheCentroidAxes) {
  ASSERT_TRUE(dir_.isValid());
  ASSERT_FALSE(QStandardPaths::findExecutable("pdftoppm").isEmpty())
      << "the printed pages are rendered by pdftoppm (Debian's poppler-utils)";
  Click("velmora", "p73i");
  ASSERT_EQ(QApplication::activeWindow(), Window("p73").window());
  const QString pdf = dir_.filePath("p73-lines.pdf");
  PrintToPdf(pdf);
  EXPECT_TRUE(TakeWarnings().empty());
  auto& printer = static_cast<qtui::QtPrinter&>(sys_->printer());
  const platform::DisplayList* page = printer.lastPage();
  ASSERT_NE(page, nullptr) << "nothing was printed";
  ASSERT_GT(printer.device().resolution(), 0);
  EXPECT_EQ(printed::WeakPolygonLines(*page, pdf.toStdString(), 1440.0 / printer.device().resolution()),
            std::vector<std::string>{});
}

}  // namespace
