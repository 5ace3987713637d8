// velmora-sketchsheet OUTDIR [--scale S] [--each-png]
// Writes every sketch as OUTDIR/<name>.svg, the type-button pictures as OUTDIR/buttons.svg,
// and a contact sheet of all sketches, OUTDIR/sheet.svg (and sheet.png, buttons.png when
// built with Qt; with --each-png also a PNG of every sketch). The label problems found in
// each sketch are listed on standard output.
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>

#include "figure/sketchbook.h"
#include "figure/sketches.h"
#include "platform/canvas.h"
#include "shell/registry.h"
#ifdef VELMORA_SKETCHSHEET_PNG
#include "png.h"
#endif

namespace {

bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary);
  f << text;
  return static_cast<bool>(f);
}

bool WritePicture(const platform::DisplayList& list, const std::string& base, bool png,
                  double scale) {
  bool ok = WriteText(base + ".svg", platform::ToSvg(list));
#ifdef VELMORA_SKETCHSHEET_PNG
  if (png) ok = sketchsheet::WritePng(list, base + ".png", scale) && ok;
#else
  (void)png;
  (void)scale;
#endif
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: velmora-sketchsheet OUTDIR [--scale S] [--each-png]\n");
    return 2;
  }
  const std::string out = argv[1];
  double scale = 1;
  bool eachPng = false, parts = false;
  for (int i = 2; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--scale") && i + 1 < argc) scale = std::atof(argv[++i]);
    if (!std::strcmp(argv[i], "--each-png")) eachPng = true;
    if (!std::strcmp(argv[i], "--parts")) parts = true;
  }
#ifdef VELMORA_SKETCHSHEET_PNG
  sketchsheet::Session session;
#endif
  const double tpp = 15;
  const auto& all = figure::Sketches();
  const int cols = 10, cellW = 246, cellH = 262;
  const int rows = static_cast<int>((all.size() + cols - 1) / cols);
  platform::Canvas sheet(cols * cellW * tpp, rows * cellH * tpp);
  sheet.SetBackground(figure::colours::kWhite);
  sheet.Scale(0, 0, cols * cellW, rows * cellH);
  int problems = 0, failures = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const figure::SketchInfo& s = all[i];
    platform::Canvas c(s.widthPx * tpp, s.heightPx * tpp);
    figure::DrawSketch(c, s.name);
    for (const std::string& p : figure::LabelProblems(c.list(), true)) {
      std::printf("%s: %s\n", s.name, p.c_str());
      ++problems;
    }
    if (!WritePicture(c.list(), out + "/" + s.name, eachPng, scale)) ++failures;
    const double x = static_cast<double>(i % cols) * cellW + 5, y = static_cast<double>(i / cols) * cellH + 4;
    sheet.PaintPicture(c.list(), x, y, s.widthPx, s.heightPx);
    sheet.currentX = x + 2;
    sheet.currentY = y + 238;
    sheet.Print(s.name, false);
  }
  if (!WritePicture(sheet.list(), out + "/sheet", true, scale)) ++failures;
  if (parts) {
    // The sheet in pieces of four by three sketches, for review at full size.
    for (std::size_t first = 0, n = 1; first < all.size(); first += 12, ++n) {
      platform::Canvas part(4 * cellW * tpp, 3 * cellH * tpp);
      part.SetBackground(figure::colours::kWhite);
      part.Scale(0, 0, 4 * cellW, 3 * cellH);
      for (std::size_t i = first; i < std::min(all.size(), first + 12); ++i) {
        const figure::SketchInfo& s = all[i];
        platform::Canvas c(s.widthPx * tpp, s.heightPx * tpp);
        figure::DrawSketch(c, s.name);
        const double x = static_cast<double>((i - first) % 4) * cellW + 5;
        const double y = static_cast<double>((i - first) / 4) * cellH + 4;
        part.PaintPicture(c.list(), x, y, s.widthPx, s.heightPx);
        part.currentX = x + 2;
        part.currentY = y + 238;
        part.Print(s.name, false);
      }
      if (!WritePicture(part.list(), out + "/part" + std::to_string(n), true, scale)) ++failures;
    }
  }

  // The type buttons, each in a 465-twip square (the built-up ones 625 by 555), four times
  // their size.
  const auto& codes = shell::TypeCodes();
  const int bcols = 8, bcell = 44;
  const int brows = static_cast<int>((codes.size() + bcols - 1) / bcols);
  platform::Canvas buttons(bcols * bcell * tpp, brows * bcell * tpp);
  buttons.SetBackground(figure::colours::kWhite);
  buttons.Scale(0, 0, bcols * bcell, brows * bcell);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const int code = codes[i];
    const bool builtUp = code >= 71 && code <= 73;
    const double w = builtUp ? 625 : 465, h = builtUp ? 555 : (code >= 101 && code <= 103 ? 480 : 465);
    platform::Canvas b(w, h);
    b.SetBackground(0xE0E0E0);
    b.FilledBox(0, 0, w, h, 0xE0E0E0);
    figure::DrawButtonPicture(b, code);
    const double x = static_cast<double>(i % bcols) * bcell + 2, y = static_cast<double>(i / bcols) * bcell + 2;
    buttons.PaintPicture(b.list(), x, y, w / tpp, h / tpp);
  }
  if (!WritePicture(buttons.list(), out + "/buttons", true, scale * 4)) ++failures;
  std::printf("%zu sketches, %d label problems\n", all.size(), problems);
  return failures ? 1 : 0;
}
