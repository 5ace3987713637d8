#include "builtup/drawers.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace builtup {
namespace {

constexpr double kPi = 3.141593;
constexpr double kDeg = kPi / 180;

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

// A text whose top-left corner is at (x, y).
void TextAt(platform::Canvas& c, double x, double y, const std::string& t) {
  c.currentX = x;
  c.currentY = y;
  c.Print(t, false);
}

// A number in bold at the left of a corner point, ending just left of the corner's circle and
// standing on the corner's level (so clear of a tick label left of the Z axis, which is
// centred on its tick, when the corner lies on the axis).
void NumberLeftOf(platform::Canvas& c, double x, double y, int i) {
  c.font.bold = true;
  const std::string t = std::to_string(i);
  const double h = std::fabs(c.TextHeight(t));
  TextAt(c, x - 0.45 * c.TextWidth("S") - c.TextWidth(t), y + 1.5 * h, t);
  c.font.bold = false;
}

}  // namespace

void DrawBuiltUp1Part(platform::Canvas& c, const figure::BuiltUpMapping& m, int i, double b,
                      double h, double y, double z) {
  const double s = c.TextWidth("S");
  c.drawWidth = 1;
  c.drawStyle = platform::DrawStyle::Solid;
  const double x1 = m.X(y), y1 = m.Y(z), x2 = m.X(y + b), y2 = m.Y(z + h);
  c.fillColour = kPartFill;
  c.fillStyle = platform::FillStyle::Solid;
  c.Box(x1, y1, x2, y2, kPartOutline);
  c.drawWidth = 2;
  c.Circle(x1, y1, 0.3 * s, c.foreColour);
  NumberLeftOf(c, x1, y1, i);
  c.fillStyle = platform::FillStyle::Transparent;
}

void DrawStrip(platform::Canvas& c, const figure::BuiltUpMapping& m, int i, double y1, double y2,
               double z1, double z2, double t) {
  const double s = c.TextWidth("S");
  c.drawWidth = 2;
  c.drawStyle = platform::DrawStyle::Solid;
  const platform::FillStyle fill = c.fillStyle;
  c.fillStyle = platform::FillStyle::Transparent;
  c.Circle(m.X(y1), m.Y(z1), 0.3 * s, c.foreColour);
  c.Circle(m.X(y2), m.Y(z2), 0.3 * s, c.foreColour);
  c.fillStyle = fill;
  const double a = y1 == y2 ? kPi / 2 : std::atan((z2 - z1) / (y2 - y1));
  const double ds = std::sin(a) * t / 2, dc = std::cos(a) * t / 2;
  const double ax = m.X(y1 + ds), ay = m.Y(z1 - dc), bx = m.X(y2 + ds), by = m.Y(z2 - dc);
  const double cx = m.X(y1 - ds), cy = m.Y(z1 + dc), dx = m.X(y2 - ds), dy = m.Y(z2 + dc);
  c.drawWidth = 1;
  c.Line(ax, ay, bx, by);
  c.Line(cx, cy, dx, dy);
  c.Line(ax, ay, cx, cy);
  c.Line(bx, by, dx, dy);
  NumberLeftOf(c, cx, cy, i);
}

void DrawCentroidAxesAndPoints(const shell::Program& p, platform::Canvas& c,
                               const figure::BuiltUpMapping& m, const Points& pts) {
  const shell::Results& r = p.Results;
  const TextUnit s = UnitOf(c);
  const double xc = m.X(m.offsetY + r.eyel), yc = m.Y(m.offsetZ + r.ezel);
  c.drawWidth = 1;
  c.drawStyle = platform::DrawStyle::Solid;
  // z-CoG upward, y-CoG to the right.
  c.Line(xc, yc, xc, yc + 8 * s.y);
  c.Line(xc, yc + 8 * s.y, xc - s.x, yc + 7 * s.y);
  c.Line(xc, yc + 8 * s.y, xc + s.x, yc + 7 * s.y);
  TextAt(c, xc + s.x, yc + 9 * s.y, "z-CoG");
  c.Line(xc, yc, xc + 10 * s.x, yc);
  c.Line(xc + 10 * s.x, yc, xc + 9 * s.x, yc - s.y);
  c.Line(xc + 10 * s.x, yc, xc + 9 * s.x, yc + s.y);
  TextAt(c, xc + 11 * s.x, yc + s.y, "y-CoG");

  if (r.alfa != 0) {
    // Longer than the centroid arrows with their labels (in text units, as they are), so that
    // "1" and "2" stand beyond "y-CoG" and "z-CoG"; up on the target the same length, so that
    // the axes stand at their true angle whatever the proportions of the target.
    const double L = 16 * s.x;
    const double up = m.unitX != 0 ? m.unitY / m.unitX : 1;
    auto tip = [&](double degrees, double length) {
      return std::pair<double, double>{length * std::cos(degrees * kDeg),
                                       length * std::sin(degrees * kDeg) * up};
    };
    auto axis = [&](double degrees, double head1, double head2) {
      const auto d = tip(degrees, L);
      const double px = xc + d.first, py = yc + d.second;
      c.Line(xc, yc, px, py);
      for (double h : {head1, head2}) {
        const auto e = tip(h, 0.2 * L);
        c.Line(px, py, px - e.first, py - e.second);
      }
      return std::pair<double, double>{px, py};
    };
    const auto p1 = axis(r.alfa, r.alfa + 30, r.alfa - 30);
    TextAt(c, p1.first + 0.5 * s.x, p1.second + 0.5 * s.y, "1");
    const auto p2 = axis(r.alfa + 90, r.alfa + 120, r.alfa + 60);
    TextAt(c, p2.first + 0.5 * s.x, p2.second + 1.5 * s.y, "2");
    const double start = r.alfa > 0 ? 0 : (r.alfa + 360) * kDeg;
    const double end = r.alfa > 0 ? r.alfa * kDeg : 2 * kPi;
    c.Arc(xc, yc, 3 * s.x, c.foreColour, start, end);
    TextAt(c, xc + 3.5 * s.x, yc + 1.5 * s.y, "alfa");
  }

  c.fillColour = kPartFill;
  c.fillStyle = platform::FillStyle::Solid;
  c.drawWidth = 2;
  const int n = UsedPoints(pts);
  for (int j = 1; j <= n; ++j) {
    const auto k = static_cast<std::size_t>(j);
    const double x = m.X(pts.y[k]), y = m.Y(pts.z[k]);
    c.Circle(x, y, 0.3 * s.x, c.foreColour);
    // Above and to the left of the point, clear of its circle.
    const std::string t = "CP " + std::to_string(j);
    TextAt(c, x - 0.4 * s.x - c.TextWidth(t), y + std::fabs(c.TextHeight(t)) + 0.2 * s.y, t);
  }
  c.font.bold = false;
  c.fillStyle = platform::FillStyle::Transparent;
}

figure::BuiltUpFigure RectanglesFigure() {
  figure::BuiltUpFigure f;
  f.steps.push_back([](shell::Program& p, platform::Canvas& c, const figure::BuiltUpMapping& m) {
    figure::DrawGlobalAxes(p, c, m);
  });
  f.steps.push_back([](shell::Program& p, platform::Canvas& c, const figure::BuiltUpMapping& m) {
    const shell::p71Input& in = p.Inputs.p71;
    const int n = std::clamp<int>(in.PartCount, 0, 16);
    for (int i = 1; i <= n; ++i) {
      const auto k = static_cast<std::size_t>(i);
      DrawBuiltUp1Part(c, m, i, in.b[k], in.h[k], in.Y[k], in.Z[k]);
    }
  });
  f.steps.push_back([](shell::Program& p, platform::Canvas& c, const figure::BuiltUpMapping& m) {
    DrawCentroidAxesAndPoints(p, c, m, RectanglePoints(p));
  });
  return f;
}

figure::BuiltUpFigure StripsFigure() {
  figure::BuiltUpFigure f;
  f.steps.push_back([](shell::Program& p, platform::Canvas& c, const figure::BuiltUpMapping& m) {
    figure::DrawGlobalAxes(p, c, m);
  });
  f.steps.push_back([](shell::Program& p, platform::Canvas& c, const figure::BuiltUpMapping& m) {
    const shell::p72Input& in = p.Inputs.p72;
    const int n = std::clamp<int>(in.StripCount, 0, 16);
    for (int i = 1; i <= n; ++i) {
      const auto k = static_cast<std::size_t>(i);
      DrawStrip(c, m, i, in.Y1[k], in.Y2[k], in.Z1[k], in.Z2[k], in.t[k]);
    }
  });
  f.steps.push_back([](shell::Program& p, platform::Canvas& c, const figure::BuiltUpMapping& m) {
    DrawCentroidAxesAndPoints(p, c, m, StripPoints(p));
  });
  return f;
}

}  // namespace builtup
