// velmora-sketchsheet OUTDIR [--scale S] [--each-png] [--parts]
// Writes every sketch as OUTDIR/<name>.svg, the type-button pictures as OUTDIR/buttons.svg,
// and a contact sheet of all sketches, OUTDIR/sheet.svg (and sheet.png, buttons.png when
// built with Qt; with --each-png also a PNG of every sketch, with --parts the sheet in pieces
// of twelve). The label problems found in each sketch are listed on standard output.
//
// velmora-sketchsheet --docs DOCSDIR [--check]
// Writes the sketches each family chapter of the manual shows as one sheet,
// DOCSDIR/pictures/<chapter>.png with its drawing as <chapter>.svg beside it (the Qt build
// only, which writes the PNG). With --check nothing is written: each SVG in the folder is
// compared with the sheet the sketches draw now, and the stale or missing ones are named
// (exit status 1).
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "figure/sketchbook.h"
#include "figure/sketches.h"
#include "platform/canvas.h"
#include "shell/registry.h"
#ifdef VELMORA_SKETCHSHEET_PNG
#include "png.h"
#endif

namespace {

constexpr double kTpp = 15;                  // twips per pixel of a sketch
constexpr int kCellW = 246, kCellH = 262;    // a sketch with its name under it

bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary);
  f << text;
  return static_cast<bool>(f);
}

bool ReadText(const std::string& path, std::string& text) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  text.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  return true;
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

platform::Canvas DrawnSketch(const figure::SketchInfo& s) {
  platform::Canvas c(s.widthPx * kTpp, s.heightPx * kTpp);
  figure::DrawSketch(c, s.name);
  return c;
}

// A sheet of sketches, cols to a row, each with its name under it.
platform::Canvas Sheet(const std::vector<const figure::SketchInfo*>& sketches, int cols) {
  const int rows = static_cast<int>((sketches.size() + cols - 1) / cols);
  platform::Canvas sheet(cols * kCellW * kTpp, rows * kCellH * kTpp);
  sheet.SetBackground(figure::colours::kWhite);
  sheet.Scale(0, 0, cols * kCellW, rows * kCellH);
  for (std::size_t i = 0; i < sketches.size(); ++i) {
    const figure::SketchInfo& s = *sketches[i];
    const double x = static_cast<double>(i % cols) * kCellW + 5;
    const double y = static_cast<double>(i / cols) * kCellH + 4;
    sheet.PaintPicture(DrawnSketch(s).list(), x, y, s.widthPx, s.heightPx);
    sheet.currentX = x + 2;
    sheet.currentY = y + 238;
    sheet.Print(s.name, false);
  }
  return sheet;
}

// The sketches each family chapter of the manual shows, in the order of its types; the
// general profiles' chapter has one sheet for each of its two parts.
struct Chapter {
  const char* picture;
  std::vector<const char*> sketches;
};

const std::vector<Chapter>& Chapters() {
  static const std::vector<Chapter> chapters = {
      {"database-i-shapes", {"pic01", "pic02", "pic03", "pic04", "pic05", "pic18", "picub",
                             "picuc", "picubp", "picj", "picpfc", "picch"}},
      {"database-channels-angles", {"pic06", "pic08", "pic09", "pic10"}},
      {"database-stiffeners", {"pic11", "pic12", "pic19", "pic20", "pic24"}},
      {"database-hollow-sections", {"pic13", "pic14", "pic15", "pic16", "pic17", "pic151"}},
      {"database-old-profiles", {"pic81", "pic82", "pic83", "pic84", "pic85", "pic86", "pic87"}},
      {"general-profiles-i", {"pic31", "pic32", "pic32a", "pic33", "pic34", "pic34a", "pic35",
                              "pic35a", "pic36"}},
      {"general-profiles-ii", {"pic37a", "pic37b", "pic37c", "pic38", "pic39", "pic39a", "pic40",
                               "pic41", "pic42", "pic42a", "pic42b", "pic21", "pic22", "pic23"}},
      {"stiffened-plates", {"pic51", "pic52", "pic54", "pic56", "pic57"}},
      {"stiffened-plates-dimensioned", {"pic53", "pic53a", "pic55", "pic58", "pic59", "pic60",
                                        "pic61", "pic61a", "pic62"}},
      {"reinforced-profiles", {"pic910_HEA", "pic910_IPE", "pic911_HEA", "pic911_IPE",
                               "pic912_HEA", "pic912_IPE", "pic913_HEA", "pic913_HEAa",
                               "pic913_IPE", "pic913_IPEa", "pic920", "pic921", "pic922",
                               "pic923", "pic923a", "pic930", "pic931", "pic932"}},
  };
  return chapters;
}

// The manual's pictures: written, or with check compared with the ones in the folder. Every
// sketch must stand on one chapter's sheet.
int DocsPictures(const std::string& docs, bool check) {
  const std::string dir = docs + "/pictures/";
  int bad = 0;
  std::set<std::string> shown;
  for (const Chapter& ch : Chapters()) {
    std::vector<const figure::SketchInfo*> sketches;
    for (const char* n : ch.sketches) {
      const figure::SketchInfo* s = figure::FindSketch(n);
      if (!s || !shown.insert(n).second) {
        std::printf("%s: %s is no sketch or stands on two sheets\n", ch.picture, n);
        ++bad;
        continue;
      }
      sketches.push_back(s);
    }
    const platform::Canvas sheet = Sheet(sketches, 4);
    const std::string base = dir + ch.picture;
    if (check) {
      std::string kept;
      if (!ReadText(base + ".svg", kept) || kept != platform::ToSvg(sheet.list())) {
        std::printf("%s.svg is stale or missing: cmake --build --preset default --target docs_pictures\n",
                    base.c_str());
        ++bad;
      }
    } else if (!WritePicture(sheet.list(), base, true, 2)) {
      std::printf("cannot write %s\n", base.c_str());
      ++bad;
    }
  }
  for (const figure::SketchInfo& s : figure::Sketches())
    if (!shown.count(s.name)) {
      std::printf("%s is on no chapter's sheet\n", s.name);
      ++bad;
    }
  return bad ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: velmora-sketchsheet OUTDIR [--scale S] [--each-png] [--parts]\n"
                 "       velmora-sketchsheet --docs DOCSDIR [--check]\n");
    return 2;
  }
#ifdef VELMORA_SKETCHSHEET_PNG
  sketchsheet::Session session;
#endif
  if (!std::strcmp(argv[1], "--docs")) {
    const bool check = argc > 3 && !std::strcmp(argv[3], "--check");
    if (argc < 3) {
      std::fprintf(stderr, "usage: velmora-sketchsheet --docs DOCSDIR [--check]\n");
      return 2;
    }
#ifndef VELMORA_SKETCHSHEET_PNG
    if (!check) {
      std::fprintf(stderr, "velmora-sketchsheet: the manual's pictures are PNG files: use the Qt build\n");
      return 2;
    }
#endif
    return DocsPictures(argv[2], check);
  }
  const std::string out = argv[1];
  double scale = 1;
  bool eachPng = false, parts = false;
  for (int i = 2; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--scale") && i + 1 < argc) scale = std::atof(argv[++i]);
    if (!std::strcmp(argv[i], "--each-png")) eachPng = true;
    if (!std::strcmp(argv[i], "--parts")) parts = true;
  }
  std::vector<const figure::SketchInfo*> all;
  for (const figure::SketchInfo& s : figure::Sketches()) all.push_back(&s);
  int problems = 0, failures = 0;
  for (const figure::SketchInfo* s : all) {
    const platform::Canvas c = DrawnSketch(*s);
    for (const std::string& p : figure::LabelProblems(c.list(), true)) {
      std::printf("%s: %s\n", s->name, p.c_str());
      ++problems;
    }
    if (!WritePicture(c.list(), out + "/" + s->name, eachPng, scale)) ++failures;
  }
  if (!WritePicture(Sheet(all, 10).list(), out + "/sheet", true, scale)) ++failures;
  if (parts) {
    // The sheet in pieces of four by three sketches, for review at full size.
    for (std::size_t first = 0, n = 1; first < all.size(); first += 12, ++n) {
      const std::vector<const figure::SketchInfo*> piece(
          all.begin() + static_cast<std::ptrdiff_t>(first),
          all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), first + 12)));
      if (!WritePicture(Sheet(piece, 4).list(), out + "/part" + std::to_string(n), true, scale))
        ++failures;
    }
  }

  // The type buttons, each in a 465-twip square (the built-up ones 625 by 555), four times
  // their size.
  const auto& codes = shell::TypeCodes();
  const int bcols = 8, bcell = 44;
  const int brows = static_cast<int>((codes.size() + bcols - 1) / bcols);
  platform::Canvas buttons(bcols * bcell * kTpp, brows * bcell * kTpp);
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
    buttons.PaintPicture(b.list(), x, y, w / kTpp, h / kTpp);
  }
  if (!WritePicture(buttons.list(), out + "/buttons", true, scale * 4)) ++failures;
  std::printf("%zu sketches, %d label problems\n", all.size(), problems);
  return failures ? 1 : 0;
}
