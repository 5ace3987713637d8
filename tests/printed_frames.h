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

// The lines of a printed polygon figure, found by their shape on the page: the outline's edges
// run between the centres of its vertex circles (unfilled black circles); the principal axes
// are the sloped lines that start where a horizontal and a vertical line start, the centroid
// axes (the arrowheads start at the tips, the global axes' ticks on no sloped line).
struct PolygonFigureLines {
  std::vector<const platform::DrawOp*> outline, centroidAxes, principalAxes;
};

inline PolygonFigureLines PolygonLinesOf(const platform::DisplayList& page) {
  auto same = [](const platform::Pt& a, const platform::Pt& b) {
    return std::fabs(a.x - b.x) < 1 && std::fabs(a.y - b.y) < 1;
  };
  auto horizontal = [](const platform::DrawOp& op) { return std::fabs(op.pts[0].y - op.pts[1].y) < 1; };
  auto vertical = [](const platform::DrawOp& op) { return std::fabs(op.pts[0].x - op.pts[1].x) < 1; };
  std::vector<platform::Pt> vertices;
  std::vector<const platform::DrawOp*> lines;
  for (const platform::DrawOp& op : page.ops) {
    if (op.kind == platform::DrawOp::Circle && !op.filled && op.colour == 0 && !op.pts.empty())
      vertices.push_back(op.pts[0]);
    if (op.kind == platform::DrawOp::Line && op.pts.size() == 2) lines.push_back(&op);
  }
  PolygonFigureLines found;
  auto isVertex = [&](const platform::Pt& p) {
    return std::any_of(vertices.begin(), vertices.end(), [&](const platform::Pt& v) { return same(v, p); });
  };
  for (const platform::DrawOp* op : lines)
    if (isVertex(op->pts[0]) && isVertex(op->pts[1])) found.outline.push_back(op);
  for (const platform::DrawOp* sloped : lines) {
    if (horizontal(*sloped) || vertical(*sloped)) continue;
    std::vector<const platform::DrawOp*> from;
    for (const platform::DrawOp* op : lines)
      if (same(op->pts[0], sloped->pts[0])) from.push_back(op);
    const bool h = std::any_of(from.begin(), from.end(), [&](auto* op) { return horizontal(*op); });
    const bool v = std::any_of(from.begin(), from.end(), [&](auto* op) { return vertical(*op); });
    if (!h || !v) continue;
    for (const platform::DrawOp* op : from)
      (horizontal(*op) || vertical(*op) ? found.centroidAxes : found.principalAxes).push_back(op);
    break;
  }
  return found;
}

// How dark a line of the page looks in the picture: along its middle four fifths, the darkest
// pixel within one of each point, the median of those (0 black, 255 white), so that a text or
// a crossing line on its way does not count.
inline int Darkness(const GreyPage& img, const platform::DrawOp& line, int dpi) {
  const double k = dpi / 1440.0;
  std::vector<int> darkest;
  for (int i = 0; i <= 20; ++i) {
    const double t = 0.1 + 0.8 * i / 20;
    const double x = (line.pts[0].x + (line.pts[1].x - line.pts[0].x) * t) * k;
    const double y = (line.pts[0].y + (line.pts[1].y - line.pts[0].y) * t) * k;
    int best = 255;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        const int px = static_cast<int>(x) + dx, py = static_cast<int>(y) + dy;
        if (px >= 0 && py >= 0 && px < img.width && py < img.height) best = std::min(best, img.at(px, py));
      }
    darkest.push_back(best);
  }
  std::nth_element(darkest.begin(), darkest.begin() + 10, darkest.end());
  return darkest[10];
}

// Where a line lies, for a failure's message.
inline std::string Where(const platform::DrawOp& line) {
  std::ostringstream where;
  where << "line (" << line.pts[0].x << ", " << line.pts[0].y << ") - (" << line.pts[1].x << ", "
        << line.pts[1].y << ") twips, " << line.width << " dots wide, colour " << line.colour;
  return where.str();
}

// What keeps the outline and the principal axes of a printed polygon figure (the page and its
// PDF, of twipsPerDot) from printing as strong as the screen shows them: each not black, not a
// screen pixel wide (15 twips, to half a dot), narrower than the centroid axes, or lighter
// than they look (to an eighth of the grey scale) at a resolution of a viewer. Empty when none.
inline std::vector<std::string> WeakPolygonLines(const platform::DisplayList& page,
                                                 const std::string& pdf, double twipsPerDot) {
  const PolygonFigureLines lines = PolygonLinesOf(page);
  if (lines.outline.size() < 3 || lines.centroidAxes.size() != 2 || lines.principalAxes.size() != 2)
    return {"found " + std::to_string(lines.outline.size()) + " edges of the outline, " +
            std::to_string(lines.centroidAxes.size()) + " centroid axes and " +
            std::to_string(lines.principalAxes.size()) + " principal axes"};
  std::vector<const platform::DrawOp*> strong = lines.outline;
  strong.insert(strong.end(), lines.principalAxes.begin(), lines.principalAxes.end());
  std::vector<std::string> weak;
  for (const platform::DrawOp* line : strong) {
    if (line->colour != 0) weak.push_back("not black: " + Where(*line));
    if (std::fabs(line->width * twipsPerDot - 15) > twipsPerDot / 2) weak.push_back("not a screen pixel wide: " + Where(*line));
    for (const platform::DrawOp* axis : lines.centroidAxes)
      if (line->width < axis->width) weak.push_back("narrower than the centroid axes: " + Where(*line));
  }
  for (int dpi : kViewerDpis) {
    const GreyPage img = Rendered(pdf, dpi);
    if (img.empty()) return {"pdftoppm (poppler-utils) could not render " + pdf};
    int axes = 0;
    for (const platform::DrawOp* axis : lines.centroidAxes) axes = std::max(axes, Darkness(img, *axis, dpi));
    for (const platform::DrawOp* line : strong)
      if (const int grey = Darkness(img, *line, dpi); grey > axes + 32)
        weak.push_back("grey " + std::to_string(grey) + " at " + std::to_string(dpi) +
                       " dpi where the centroid axes are " + std::to_string(axes) + ": " + Where(*line));
  }
  return weak;
}

}  // namespace printed
