// The frames of a printed page as a reader sees them: the page's display list names where its
// frames lie (the large unfilled boxes, and each nested picture's own frame carried onto the
// page), pdftoppm renders the PDF written from it into a grey picture at the resolution a PDF
// viewer shows it on the screen, and each frame is looked for along its four edges. A frame's
// edge is there when the column (or row) where the page draws it, give or take two pixels, is
// dark along the edge's whole length. Shared by the printer's scenario (Qt) and the driver's
// PDF writer.
#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/canvas.h"

extern char** environ;

namespace printed {

// A rectangle on the page, in twips from the sheet's top-left corner.
struct Frame {
  std::string what;
  double left, top, right, bottom;
};

// The frames the page draws: its large unfilled boxes (the header's frame, the figure
// frame) and, inside each picture, the picture's own frame (an unfilled box over nearly its
// whole surface) carried onto the page.
inline std::vector<Frame> FramesOf(const platform::DisplayList& page) {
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

// A rendered page: one grey byte a pixel (0 black, 255 white), row by row from the top.
struct GreyPage {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
  bool empty() const { return width <= 0 || height <= 0; }
  int at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Whether pdftoppm (Debian's poppler-utils) can be run.
inline bool HavePdftoppm() {
  return std::system("pdftoppm -v >/dev/null 2>&1") == 0;
}

// The PDF's first page as a grey picture at the given pixels per inch (empty when pdftoppm
// is missing or fails, or its picture cannot be read). pdftoppm runs without a shell, its
// picture beside the PDF and removed after reading.
inline GreyPage Rendered(const std::string& pdf, int dpi) {
  const std::string base = pdf + "-" + std::to_string(dpi), dpiText = std::to_string(dpi);
  std::vector<std::string> args = {"pdftoppm", "-gray", "-r", dpiText, "-singlefile", pdf, base};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, "pdftoppm", nullptr, nullptr, argv.data(), environ) != 0) return {};
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  std::ifstream in(base + ".pgm", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  std::remove((base + ".pgm").c_str());
  // A binary PGM: "P5", width, height, the largest value (255 from pdftoppm), one blank,
  // then the bytes.
  std::istringstream head(bytes);
  std::string magic;
  int maxval = 0;
  GreyPage page;
  head >> magic >> page.width >> page.height >> maxval;
  if (!head || magic != "P5" || maxval != 255 || page.empty()) return {};
  const std::size_t start = static_cast<std::size_t>(head.tellg()) + 1;
  const std::size_t size = static_cast<std::size_t>(page.width) * static_cast<std::size_t>(page.height);
  if (bytes.size() < start + size) return {};
  page.pixels.assign(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                     bytes.begin() + static_cast<std::ptrdiff_t>(start + size));
  return page;
}

// The edges of the frame missing in the picture ("right", "bottom" ...; empty when all four
// are there). A position along an edge counts as drawn when a pixel within two of the line's
// column (or row) is dark there; the edge is there when nine in ten of its positions are,
// its ends (where the other edges cross it) left out.
inline std::vector<std::string> MissingEdges(const GreyPage& img, const Frame& f, int dpi) {
  const double k = dpi / 1440.0;
  const int l = static_cast<int>(std::lround(f.left * k)), r = static_cast<int>(std::lround(f.right * k));
  const int t = static_cast<int>(std::lround(f.top * k)), b = static_cast<int>(std::lround(f.bottom * k));
  auto dark = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < img.width && y < img.height && img.at(x, y) < 160;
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

// Where a frame lies, for a failure's message.
inline std::string Where(const Frame& f, int dpi) {
  std::ostringstream where;
  where << f.what << " (" << f.left << ", " << f.top << ") - (" << f.right << ", " << f.bottom
        << ") twips at " << dpi << " dpi";
  return where.str();
}

// The resolutions a page is looked at: those of PDF viewers on the screen.
inline constexpr int kViewerDpis[] = {72, 80, 96, 120, 150};

}  // namespace printed
