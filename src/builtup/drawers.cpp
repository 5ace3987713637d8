#include "builtup/drawers.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace builtup {
namespace {

// The text unit across, and the same length up on the target.
struct TextUnit {
  double x = 0;
  double y = 0;
};
TextUnit UnitOf(const platform::Canvas& c) {
  TextUnit u;
  u.x = c.TextWidth("S");
  u.y = c.ScaleY(1) != 0 ? std::fabs(c.ScaleX(u.x) / c.ScaleY(1)) : u.x;
  return u;
}

// A number in bold at the left of a corner point, ending just left of the corner's circle and
// standing on the corner's level; where a tick label, an axis or another number is in the way,
// below that level or above it, then one place further left.
void NumberLeftOf(platform::Canvas& c, figure::BuiltUpLabels& labels, double x, double y, int i) {
  c.font.bold = true;
  const std::string t = std::to_string(i);
  const double h = c.TextHeight(t), w = c.TextWidth(t);
  const double left = x - 0.45 * c.TextWidth("S") - w;
  std::vector<std::pair<double, double>> corners;
  for (double across : {left, left - 1.3 * w})
    for (double up : {1.5, -0.1, 2.6, -1.2, 3.7}) corners.emplace_back(across, y + up * h);
  labels.Write(c, t, corners);
  c.font.bold = false;
}

}  // namespace

void DrawBuiltUp1Part(platform::Canvas& c, const figure::BuiltUpMapping& m,
                      figure::BuiltUpLabels& labels, int i, double b, double h, double y, double z) {
  const double s = c.TextWidth("S");
  c.drawWidth = 1;
  c.drawStyle = platform::DrawStyle::Solid;
  const double x1 = m.X(y), y1 = m.Y(z), x2 = m.X(y + b), y2 = m.Y(z + h);
  c.fillColour = kPartFill;
  c.fillStyle = platform::FillStyle::Solid;
  c.Box(x1, y1, x2, y2, kPartOutline);
  for (auto [ax, ay, bx, by] : {std::tuple{x1, y1, x2, y1}, std::tuple{x2, y1, x2, y2},
                                std::tuple{x2, y2, x1, y2}, std::tuple{x1, y2, x1, y1}})
    labels.TakeLine(ax, ay, bx, by);
  c.drawWidth = 2;
  c.Circle(x1, y1, 0.3 * s, c.foreColour);
  NumberLeftOf(c, labels, x1, y1, i);
  c.fillStyle = platform::FillStyle::Transparent;
}

void DrawStrip(platform::Canvas& c, const figure::BuiltUpMapping& m, figure::BuiltUpLabels& labels,
               int i, double y1, double y2, double z1, double z2, double t, double pi) {
  const double s = c.TextWidth("S");
  c.drawWidth = 2;
  c.drawStyle = platform::DrawStyle::Solid;
  const platform::FillStyle fill = c.fillStyle;
  c.fillStyle = platform::FillStyle::Transparent;
  c.Circle(m.X(y1), m.Y(z1), 0.3 * s, c.foreColour);
  c.Circle(m.X(y2), m.Y(z2), 0.3 * s, c.foreColour);
  c.fillStyle = fill;
  const double a = y1 == y2 ? pi / 2 : std::atan((z2 - z1) / (y2 - y1));
  const double ds = std::sin(a) * t / 2, dc = std::cos(a) * t / 2;
  const double ax = m.X(y1 + ds), ay = m.Y(z1 - dc), bx = m.X(y2 + ds), by = m.Y(z2 - dc);
  const double cx = m.X(y1 - ds), cy = m.Y(z1 + dc), dx = m.X(y2 - ds), dy = m.Y(z2 + dc);
  c.drawWidth = 1;
  for (auto [x1, y1, x2, y2] : {std::tuple{ax, ay, bx, by}, std::tuple{cx, cy, dx, dy},
                                std::tuple{ax, ay, cx, cy}, std::tuple{bx, by, dx, dy}}) {
    c.Line(x1, y1, x2, y2);
    labels.TakeLine(x1, y1, x2, y2);
  }
  NumberLeftOf(c, labels, cx, cy, i);
}

namespace {

// An arrow from (x, y) to its tip with the two lines of its head, `back` behind the tip along
// the shaft and `side` across it (both as offsets from the tip); the shaft is taken.
void Arrow(platform::Canvas& c, figure::BuiltUpLabels& labels, double x, double y, double tx,
           double ty, std::pair<double, double> head1, std::pair<double, double> head2) {
  c.Line(x, y, tx, ty);
  c.Line(tx, ty, tx + head1.first, ty + head1.second);
  c.Line(tx, ty, tx + head2.first, ty + head2.second);
  labels.TakeLine(x, y, tx, ty);
}

// The top-left corner of text t centred on (x, y).
std::pair<double, double> CentredOn(const platform::Canvas& c, const std::string& t, double x, double y) {
  return {x - c.TextWidth(t) / 2, y + c.TextHeight(t) / 2};
}

}  // namespace

void DrawCentroidAxesAndPoints(const shell::Program& p, platform::Canvas& c,
                               const figure::BuiltUpMapping& m, figure::BuiltUpLabels& labels,
                               const Points& pts) {
  const shell::Results& r = p.Results;
  const double pi = p.Document.Pi, deg = pi / 180;
  const TextUnit s = UnitOf(c);
  const double th = c.TextHeight("S");
  const double xc = m.X(CentroidY(p)), yc = m.Y(CentroidZ(p));
  c.drawWidth = 1;
  c.drawStyle = platform::DrawStyle::Solid;
  // z-CoG upward, y-CoG to the right: 8 and 10 text units, less where the bounds end sooner
  // (room kept for the label beyond the tip).
  const double lz = std::max(2 * s.y, std::min(8 * s.y, labels.Room(xc, yc, 0, 1, 1.2 * th)));
  const double ly = std::max(2 * s.x, std::min(10 * s.x, labels.Room(xc, yc, 1, 0, 0.5 * s.x)));
  Arrow(c, labels, xc, yc, xc, yc + lz, {-s.x, -s.y}, {s.x, -s.y});
  Arrow(c, labels, xc, yc, xc + ly, yc, {-s.x, -s.y}, {-s.x, s.y});

  // The principal axes: directions at their true angle on the target (one model unit as long
  // up as across), 0.15 of the drawing box's width long, shorter where the bounds end sooner;
  // at the frame's line width, as strong on paper as on the screen.
  const bool inclined = r.alfa != 0;
  const double up = m.unitX != 0 ? m.unitY / m.unitX : 1;
  auto dir = [up, deg](double degrees) {
    return std::pair<double, double>{std::cos(degrees * deg), std::sin(degrees * deg) * up};
  };
  std::pair<double, double> tip1{}, tip2{};
  if (inclined) {
    c.drawWidth = m.frame.lineWidth;
    const double L0 = 0.15 * m.frame.UsableWidth();
    auto axis = [&](double degrees, double head1, double head2) {
      const auto d = dir(degrees);
      const double L = std::min(L0, labels.Room(xc, yc, d.first, d.second, 1.5 * th));
      const auto h1 = dir(head1), h2 = dir(head2);
      const std::pair<double, double> tip{xc + L * d.first, yc + L * d.second};
      Arrow(c, labels, xc, yc, tip.first, tip.second, {-0.2 * L * h1.first, -0.2 * L * h1.second},
            {-0.2 * L * h2.first, -0.2 * L * h2.second});
      return tip;
    };
    tip1 = axis(r.alfa, r.alfa + 30, r.alfa - 30);
    tip2 = axis(r.alfa + 90, r.alfa + 120, r.alfa + 60);
    const double start = r.alfa > 0 ? 0 : (r.alfa + 360) * deg;
    const double end = r.alfa > 0 ? r.alfa * deg : 2 * pi;
    c.Arc(xc, yc, 3 * s.x, c.foreColour, start, end);
  }

  // The characteristic points, taken before any label is written.
  c.fillColour = kPartFill;
  c.fillStyle = platform::FillStyle::Solid;
  c.drawWidth = 2;
  const int n = UsedPoints(pts);
  std::vector<std::pair<double, double>> at;
  for (int j = 1; j <= n; ++j) {
    const auto k = static_cast<std::size_t>(j);
    const double x = m.X(pts.y[k]), y = m.Y(pts.z[k]);
    c.Circle(x, y, 0.3 * s.x, c.foreColour);
    labels.Take({x - 0.3 * s.x, y - 0.3 * s.y, x + 0.3 * s.x, y + 0.3 * s.y});
    at.emplace_back(x, y);
  }

  // The labels: beside the tips of the arrows, beyond the tips of the axes, by the arc, each
  // at its first free place.
  {
    const std::string t = "y-CoG";
    const double w = c.TextWidth(t);
    labels.Write(c, t, {{xc + ly + s.x, yc + s.y}, {xc + ly - w, yc + 0.5 * s.y + th},
                        {xc + ly - w, yc - 0.5 * s.y}, {xc + ly + s.x, yc + th + s.y}});
  }
  {
    const std::string t = "z-CoG";
    const double w = c.TextWidth(t);
    labels.Write(c, t, {{xc + s.x, yc + lz + s.y}, {xc + s.x, yc + lz - 0.5 * s.y},
                        {xc - s.x - w, yc + lz + s.y}, {xc - s.x - w, yc + lz - 0.5 * s.y}});
  }
  if (inclined) {
    // Centred beyond the tip, else around it: turned from the axis a little to either side,
    // then further, at two distances.
    auto beyond = [&](const std::string& t, std::pair<double, double> tip, double degrees) {
      const double a = 0.6 * (c.TextWidth(t) + th);
      std::vector<std::pair<double, double>> corners;
      for (double k : {1.0, 1.8})
        for (double turn : {0.0, -45.0, 45.0, -90.0, 90.0, -135.0, 135.0}) {
          const auto d = dir(degrees + turn);
          corners.push_back(CentredOn(c, t, tip.first + k * a * d.first, tip.second + k * a * d.second));
        }
      labels.Write(c, t, corners);
    };
    beyond("1", tip1, r.alfa);
    beyond("2", tip2, r.alfa + 90);
    // Right of the arc on the side of axis 1, clear of y-CoG; else in the angle between y-CoG
    // and axis 1, just beyond axis 1, on the other side of y-CoG, or left of the arc.
    const std::string t = "alfa";
    const auto mid = dir(r.alfa / 2), past = dir(r.alfa + (r.alfa > 0 ? 25 : -25));
    const double side = r.alfa > 0 ? th + 0.3 * s.y : -0.3 * s.y;
    const double other = r.alfa > 0 ? -0.3 * s.y : th + 0.3 * s.y;
    const double ring = 5.5 * s.x;
    labels.Write(c, t, {{xc + 3.5 * s.x, yc + side},
                        CentredOn(c, t, xc + ring * mid.first, yc + ring * mid.second),
                        CentredOn(c, t, xc + ring * past.first, yc + ring * past.second),
                        {xc + 3.5 * s.x, yc + other},
                        {xc - 3.5 * s.x - c.TextWidth(t), yc + side}});
  }
  for (int j = 1; j <= n; ++j) {
    // Above and to the left of the point, clear of its circle; else on another side.
    const auto [x, y] = at[static_cast<std::size_t>(j - 1)];
    const std::string t = "CP " + std::to_string(j);
    const double w = c.TextWidth(t), gap = 0.4 * s.x;
    labels.Write(c, t, {{x - gap - w, y + th + 0.2 * s.y}, {x + gap, y + th + 0.2 * s.y},
                        {x - gap - w, y - 0.2 * s.y}, {x + gap, y - 0.2 * s.y}});
  }
  c.font.bold = false;
  c.fillStyle = platform::FillStyle::Transparent;
}

figure::BuiltUpFigure RectanglesFigure() {
  using figure::BuiltUpLabels;
  using figure::BuiltUpMapping;
  figure::BuiltUpFigure f;
  f.steps.push_back([](shell::Program& p, platform::Canvas& c, const BuiltUpMapping& m, BuiltUpLabels& l) {
    figure::DrawGlobalAxes(p, c, m, l);
  });
  f.steps.push_back([](shell::Program& p, platform::Canvas& c, const BuiltUpMapping& m, BuiltUpLabels& l) {
    const shell::p71Input& in = p.Inputs.p71;
    const int n = std::clamp<int>(in.PartCount, 0, 16);
    for (int i = 1; i <= n; ++i) {
      const auto k = static_cast<std::size_t>(i);
      DrawBuiltUp1Part(c, m, l, i, in.b[k], in.h[k], in.Y[k], in.Z[k]);
    }
  });
  f.steps.push_back([](shell::Program& p, platform::Canvas& c, const BuiltUpMapping& m, BuiltUpLabels& l) {
    DrawCentroidAxesAndPoints(p, c, m, l, RectanglePoints(p));
  });
  return f;
}

figure::BuiltUpFigure StripsFigure() {
  using figure::BuiltUpLabels;
  using figure::BuiltUpMapping;
  figure::BuiltUpFigure f;
  f.steps.push_back([](shell::Program& p, platform::Canvas& c, const BuiltUpMapping& m, BuiltUpLabels& l) {
    figure::DrawGlobalAxes(p, c, m, l);
  });
  f.steps.push_back([](shell::Program& p, platform::Canvas& c, const BuiltUpMapping& m, BuiltUpLabels& l) {
    const shell::p72Input& in = p.Inputs.p72;
    const int n = std::clamp<int>(in.StripCount, 0, 16);
    for (int i = 1; i <= n; ++i) {
      const auto k = static_cast<std::size_t>(i);
      DrawStrip(c, m, l, i, in.Y1[k], in.Y2[k], in.Z1[k], in.Z2[k], in.t[k], p.Document.Pi);
    }
  });
  f.steps.push_back([](shell::Program& p, platform::Canvas& c, const BuiltUpMapping& m, BuiltUpLabels& l) {
    DrawCentroidAxesAndPoints(p, c, m, l, StripPoints(p));
  });
  return f;
}

}  // namespace builtup
