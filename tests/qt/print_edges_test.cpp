// The printed page as a reader sees it: reports printed to PDF through the real printer of the
// Qt binding, rendered back into pictures by pdftoppm at the resolutions a PDF viewer shows a
// page on the screen, and every frame of the page looked for along its four edges: the
// header's frame, the figure frame drawn to scale, and the frame of the sketch the figure box
// holds in its other mode. A frame's edge is there when the column (or row) where the page
// draws it, give or take two pixels, is dark along the edge's whole length.
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tests/qt/scenario_fixture.h"

namespace {

using scenario::ScenarioTest;

// A rectangle on the page, in twips from the sheet's top-left corner.
struct Frame {
  std::string what;
  double left, top, right, bottom;
};

// The frames the page draws: its large unfilled boxes (the header's frame, the figure
// frame) and, inside each picture, the picture's own frame (an unfilled box over nearly its
// whole surface) carried onto the page.
std::vector<Frame> FramesOf(const platform::DisplayList& page) {
  constexpr double kLarge = 720;  // half an inch across and down
  std::vector<Frame> frames;
  for (const platform::DrawOp& op : page.ops) {
    if (op.pts.size() < 2) continue;
    const double x1 = std::min(op.pts[0].x, op.pts[1].x), x2 = std::max(op.pts[0].x, op.pts[1].x);
    const double y1 = std::min(op.pts[0].y, op.pts[1].y), y2 = std::max(op.pts[0].y, op.pts[1].y);
    if (op.kind == platform::DrawOp::Box && !op.filled && x2 - x1 > kLarge && y2 - y1 > kLarge &&
        op.style == platform::DrawStyle::Solid)
      frames.push_back({"box", x1, y1, x2, y2});
    if (op.kind != platform::DrawOp::Picture || !op.picture) continue;
    const platform::DisplayList& inner = *op.picture;
    if (inner.widthTwips <= 0 || inner.heightTwips <= 0) continue;
    const double sx = (x2 - x1) / inner.widthTwips, sy = (y2 - y1) / inner.heightTwips;
    for (const platform::DrawOp& in : inner.ops) {
      if (in.kind != platform::DrawOp::Box || in.filled || in.pts.size() < 2) continue;
      const double a = std::min(in.pts[0].x, in.pts[1].x), b = std::max(in.pts[0].x, in.pts[1].x);
      const double c = std::min(in.pts[0].y, in.pts[1].y), d = std::max(in.pts[0].y, in.pts[1].y);
      if (b - a < 0.9 * inner.widthTwips || d - c < 0.9 * inner.heightTwips) continue;
      frames.push_back({"sketch frame", x1 + a * sx, y1 + c * sy, x1 + b * sx, y1 + d * sy});
    }
  }
  return frames;
}

// The PDF's page as a grey picture at the given pixels per inch (null when pdftoppm is
// missing or fails).
QImage Rendered(const QString& pdf, int dpi) {
  const QString base = pdf + "-" + QString::number(dpi);
  QProcess run;
  run.start("pdftoppm", {"-gray", "-r", QString::number(dpi), "-singlefile", pdf, base});
  if (!run.waitForFinished(60000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
    return {};
  QImage page(base + ".pgm");
  QFile::remove(base + ".pgm");
  return page.convertToFormat(QImage::Format_Grayscale8);
}

// The edges of the frame missing in the picture ("right", "bottom" ...; empty when all four
// are there). A position along an edge counts as drawn when a pixel within two of the line's
// column (or row) is dark there; the edge is there when nine in ten of its positions are,
// its ends (where the other edges cross it) left out.
std::vector<std::string> MissingEdges(const QImage& img, const Frame& f, int dpi) {
  const double k = dpi / 1440.0;
  const int l = static_cast<int>(std::lround(f.left * k)), r = static_cast<int>(std::lround(f.right * k));
  const int t = static_cast<int>(std::lround(f.top * k)), b = static_cast<int>(std::lround(f.bottom * k));
  auto dark = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < img.width() && y < img.height() && qGray(img.pixel(x, y)) < 160;
  };
  // Along a vertical edge at column x (vertical) or a horizontal one at row y.
  auto present = [&](bool vertical, int at) {
    const int from = (vertical ? t : l) + 3, to = (vertical ? b : r) - 3;
    int drawn = 0, all = 0;
    for (int s = from; s <= to; ++s, ++all) {
      bool hit = false;
      for (int d = -2; d <= 2 && !hit; ++d) hit = vertical ? dark(at + d, s) : dark(s, at + d);
      drawn += hit;
    }
    return all > 0 && drawn * 10 >= all * 9;
  };
  std::vector<std::string> missing;
  if (!present(true, l)) missing.push_back("left");
  if (!present(true, r)) missing.push_back("right");
  if (!present(false, t)) missing.push_back("top");
  if (!present(false, b)) missing.push_back("bottom");
  return missing;
}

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
    const std::vector<Frame> frames = FramesOf(*page);
    // The header's frame and the figure's: a frame to scale, or the sketch's own frame.
    ASSERT_GE(frames.size(), 2u);
    for (int dpi : {72, 80, 96, 120, 150}) {
      const QImage img = Rendered(pdf, dpi);
      ASSERT_FALSE(img.isNull()) << "pdftoppm (poppler-utils) could not render " << pdf.toStdString();
      for (const Frame& f : frames) {
        std::ostringstream where;
        where << f.what << " (" << f.left << ", " << f.top << ") - (" << f.right << ", "
              << f.bottom << ") twips at " << dpi << " dpi";
        EXPECT_EQ(MissingEdges(img, f, dpi), std::vector<std::string>{}) << where.str();
      }
      if (QByteArray shots = qgetenv("VELMORA_SCENARIO_SHOTS"); !shots.isEmpty() && dpi == 80)
        img.save(QString::fromUtf8(shots) + "/frames-" + QString::fromStdString(name) + ".png");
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

}  // namespace
