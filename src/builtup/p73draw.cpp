// The figure of the polygon section: the hatching of the material, the outlines with their
// numbered vertices, the shared global axes and centroid layer; the same drawers on the
// figure box and on the printed page, in the order of each. While the section is refused the
// figure box shows the outlines alone, the one at fault marked, so that they can still be
// seen and edited with the mouse.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "builtup/drawers.h"
#include "builtup/p73bas.h"
#include "builtup/section.h"
#include "platform/checked.h"

namespace p73bas {
namespace {

constexpr uint32_t kHatch = platform::RGB(0, 255, 0);
constexpr uint32_t kNumber = platform::RGB(255, 0, 0);
constexpr int kHatchLines = 20;

enum Which { kOuterLine, kCutOut1, kCutOut2 };

struct Outline {
  Which which;
  int count;
  std::span<const double> y;
  std::span<const double> z;
};

// The outlines drawn: the outer line, then each cut-out that is on.
std::vector<Outline> Outlines(const shell::p73Input& in) {
  std::vector<Outline> lists;
  lists.push_back({kOuterLine, in.PointCount, in.Y1, in.Z1});
  if (in.CutOut1On == 1) lists.push_back({kCutOut1, in.CutOut1Count, in.CutOut1Y, in.CutOut1Z});
  if (in.CutOut2On == 1) lists.push_back({kCutOut2, in.CutOut2Count, in.CutOut2Y, in.CutOut2Z});
  return lists;
}

// Points 1 to count of a list, failing on a count beyond its storage.
int Count(const Outline& o) {
  if (o.count < 0 || static_cast<std::size_t>(o.count) >= o.y.size())
    throw platform::RuntimeFault(platform::RuntimeFault::IndexOutOfRange, "Subscript out of range");
  return o.count;
}

using Marks = std::array<bool, 3>;

// The outlines at fault in a refused section: the cut-out that the refusal names (both when
// they overlap) and each outline no thicker than the rounding of its points.
// Refusals of a sound geometry (too few integration points, no net area, a value too large)
// mark none.
Marks MarksOf(const shell::Program& p) {
  Marks marks{};
  const std::string& cause = p.Document.RecalcFailure[73];
  marks[kCutOut1] = cause == kCutOut1Outside || cause == kCutOutsOverlap;
  marks[kCutOut2] = cause == kCutOut2Outside || cause == kCutOutsOverlap;
  const shell::p73Input& in = p.Inputs.p73;
  if (p.Inputs.p73s.NoArea) {
    const Polygon polys[] = {Outer(in), CutOut1(in), CutOut2(in)};
    for (const Outline& o : Outlines(in)) marks[o.which] = marks[o.which] || EnclosesNoArea(polys[o.which]);
  }
  return marks;
}

// The outlines with a circle at every vertex and its number in red beside it, at the frame's
// line width; a marked outline's edges dashed in red, twice as wide. The target keeps width 1
// and solid lines.
void DrawOutlines(shell::Program& p, platform::Canvas& c, const figure::BuiltUpMapping& m,
                  figure::BuiltUpLabels& labels, const Marks& marks) {
  const double r = 0.3 * c.TextWidth("S");
  const int16_t width = m.frame.lineWidth;
  c.drawWidth = width;
  c.drawStyle = platform::DrawStyle::Solid;
  const platform::FillStyle fill = c.fillStyle;
  c.fillStyle = platform::FillStyle::Transparent;
  for (const Outline& o : Outlines(p.Inputs.p73)) {
    const int n = Count(o);
    const bool marked = marks[o.which];
    for (int i = 1; i <= n; ++i) {
      const std::size_t a = static_cast<std::size_t>(i), b = i == n ? 1 : a + 1;
      const double x = m.X(o.y[a]), z = m.Y(o.z[a]);
      if (marked) {
        c.drawWidth = static_cast<int16_t>(2 * width);
        c.drawStyle = platform::DrawStyle::Dash;
      }
      c.Line(x, z, m.X(o.y[b]), m.Y(o.z[b]), marked ? kRefusedOutline : 0);
      c.drawWidth = width;
      c.drawStyle = platform::DrawStyle::Solid;
      // The number beside the vertex, left of it and standing on its level; where another
      // label is in the way, right of it or below its level.
      const double h = c.TextHeight("2"), left = x - c.TextWidth("22"), right = x + r;
      c.foreColour = kNumber;
      labels.Write(c, " " + std::to_string(i), {{left, z + h}, {right, z + h}, {left, z - r}, {right, z - r}});
      c.foreColour = 0;
      c.Circle(x, z, r, 0);
    }
  }
  c.drawWidth = 1;
  c.fillStyle = fill;
}

// The edges of the outlines drawn, taken so that the labels of the centroid layer keep clear
// of them.
void TakeOutlines(const shell::Program& p, const figure::BuiltUpMapping& m, figure::BuiltUpLabels& labels) {
  for (const Outline& o : Outlines(p.Inputs.p73)) {
    const int n = Count(o);
    for (int i = 1; i <= n; ++i) {
      const std::size_t a = static_cast<std::size_t>(i), b = i == n ? 1 : a + 1;
      labels.TakeLine(m.X(o.y[a]), m.Y(o.z[a]), m.X(o.y[b]), m.Y(o.z[b]));
    }
  }
}

}  // namespace

int HatchCrossings(const shell::Program& p, float x, std::array<float, kHatchCrossings + 1>& list) {
  const shell::p73Input& in = p.Inputs.p73;
  const shell::p73State& st = p.Inputs.p73s;
  int count = 0;
  auto edges = [&](int n, std::span<const double> ys, std::span<const double> zs,
                   const shell::EdgeExtents& e) {
    if (n < 0 || static_cast<std::size_t>(n) >= ys.size())
      throw platform::RuntimeFault(platform::RuntimeFault::IndexOutOfRange, "Subscript out of range");
    for (std::size_t j = 1; j <= static_cast<std::size_t>(n); ++j) {
      // Half-open: a vertex on the line counts for the edge that leaves it toward larger y.
      if (!(static_cast<float>(e.MinY[j]) <= x && static_cast<float>(e.MaxY[j]) > x)) continue;
      const std::size_t b = j == static_cast<std::size_t>(n) ? 1 : j + 1;
      const double y1 = ys[j], z1 = zs[j], y2 = ys[b], z2 = zs[b];
      if (y2 == y1) continue;
      list[static_cast<std::size_t>(++count)] = static_cast<float>(z1 + (z2 - z1) * (x - y1) / (y2 - y1));
    }
  };
  edges(in.PointCount, in.Y1, in.Z1, st.OuterEdges);
  if (in.CutOut1On == 1) edges(in.CutOut1Count, in.CutOut1Y, in.CutOut1Z, st.CutOut1Edges);
  if (in.CutOut2On == 1) edges(in.CutOut2Count, in.CutOut2Y, in.CutOut2Z, st.CutOut2Edges);
  for (int pass = 1; pass < count; ++pass)
    for (std::size_t b = 1; b < static_cast<std::size_t>(count); ++b)
      if (list[b] < list[b + 1]) std::swap(list[b], list[b + 1]);
  return count;
}

void DrawHatching(shell::Program& p, platform::Canvas& c, const figure::BuiltUpMapping& m) {
  const shell::Figure& f = p.Figure;
  c.foreColour = kHatch;
  float x = static_cast<float>(f.Box.left);
  std::array<float, kHatchCrossings + 1> list{};
  for (int k = 1; k <= kHatchLines; ++k) {
    x = static_cast<float>(x + f.Box.Width() * 0.05);
    const int count = HatchCrossings(p, x, list);
    const double X = m.X(x);
    for (std::size_t j = 1; j + 1 <= static_cast<std::size_t>(count); j += 2)
      c.Line(X, m.Y(list[j]), X, m.Y(list[j + 1]), kHatch);
  }
  c.foreColour = 0;
  c.drawWidth = 1;
  c.drawStyle = platform::DrawStyle::Solid;
  c.font.bold = false;
}

void DrawPolygons(shell::Program& p, platform::Canvas& c, const figure::BuiltUpMapping& m,
                  figure::BuiltUpLabels& labels) {
  DrawOutlines(p, c, m, labels, {});
}

void DrawRefusedPolygons(shell::Program& p, platform::Canvas& c, const figure::BuiltUpMapping& m,
                         figure::BuiltUpLabels& labels) {
  DrawOutlines(p, c, m, labels, MarksOf(p));
}

bool RefusedBox(shell::Program& p) {
  const shell::p73Input& in = p.Inputs.p73;
  // The lists the mouse edits keep their counts in range, or nothing is shown to edit.
  if (in.PointCount < 1 || in.PointCount > kMostOuterPoints || in.CutOut1Count < 1 ||
      in.CutOut1Count > kMostCutOutPoints || in.CutOut2Count < 1 || in.CutOut2Count > kMostCutOutPoints ||
      in.CpCount < 0 || in.CpCount > kMostCharPoints)
    return false;
  shell::Figure& f = p.Figure;
  f.Box = platform::Extent::At(in.Y1[1], in.Z1[1]);
  for (const Outline& o : Outlines(in))
    for (std::size_t j = 1; j <= static_cast<std::size_t>(o.count); ++j) f.Box = f.Box.Including(o.y[j], o.z[j]);
  builtup::FinishBox(f);
  return std::isfinite(f.Scale) && f.Scale > 0;
}

figure::BuiltUpFigure Figure() {
  using figure::BuiltUpLabels;
  using figure::BuiltUpMapping;
  auto hatching = [](shell::Program& p, platform::Canvas& c, const BuiltUpMapping& m, BuiltUpLabels&) {
    DrawHatching(p, c, m);
  };
  auto axes = [](shell::Program& p, platform::Canvas& c, const BuiltUpMapping& m, BuiltUpLabels& l) {
    figure::DrawGlobalAxes(p, c, m, l);
  };
  auto centroid = [](shell::Program& p, platform::Canvas& c, const BuiltUpMapping& m, BuiltUpLabels& l) {
    shell::p73Input& in = p.Inputs.p73;
    shell::p73State& st = p.Inputs.p73s;
    // The shared layer reads the points in its own precision.
    shell::CharPointArray<float> y{};
    for (std::size_t j = 0; j < y.size(); ++j) y[j] = static_cast<float>(in.CpY[j]);
    TakeOutlines(p, m, l);
    builtup::DrawCentroidAxesAndPoints(p, c, m, l, {in.CpCount, y, in.CpZ, st.OriginAtCoG, st.CpWey, st.CpWez});
  };
  auto polygons = [](shell::Program& p, platform::Canvas& c, const BuiltUpMapping& m, BuiltUpLabels& l) {
    DrawPolygons(p, c, m, l);
  };
  figure::BuiltUpFigure f;
  // On screen the hatching lies under the axes and outlines; on paper it is drawn over them.
  f.steps = {hatching, axes, centroid, polygons};
  f.paperSteps = {axes, centroid, polygons, hatching};
  f.placeBox = true;
  f.refusedBox = RefusedBox;
  f.refusedSteps = {DrawRefusedPolygons};
  return f;
}

}  // namespace p73bas
