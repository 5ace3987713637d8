#include "database/shapes/hollow.h"

#include <cmath>
#include <numbers>

namespace shapes {
namespace {

constexpr double pi = std::numbers::pi;

// The spandrel left outside a corner arc of radius r in an r x r square:
// its area, its first moment about the straight edge through the corner
// and its second moment about that edge.
struct Spandrel {
  double area, first, second;
};
Spandrel spandrel(double r) {
  return {(1.0 - pi / 4.0) * r * r, (5.0 / 6.0 - pi / 4.0) * r * r * r, (1.0 - 5.0 * pi / 16.0) * std::pow(r, 4)};
}

// Rounded rectangle of width b (along y) and height h, corner radius r,
// about its horizontal centroidal axis.
struct Solid {
  double area, inertia, halfFirstMoment;
};
Solid roundedRectangle(double b, double h, double r) {
  const Spandrel s = spandrel(r);
  const double d = h / 2.0;  // distance of the edge line from the axis
  const double spandrelInertia = d * d * s.area - 2.0 * d * s.first + s.second;
  const double spandrelFirst = d * s.area - s.first;
  return {b * h - 4.0 * s.area, b * h * h * h / 12.0 - 4.0 * spandrelInertia, b * h * h / 8.0 - 2.0 * spandrelFirst};
}

}  // namespace

CornerRadii cornerRadii(Forming forming, double t) {
  if (forming == Forming::HotFinished) return {1.5 * t, 1.0 * t};
  if (t <= 6.0) return {2.0 * t, 1.0 * t};
  if (t <= 10.0) return {2.5 * t, 1.5 * t};
  return {3.0 * t, 2.0 * t};
}

HollowProperties rectangularHollow(double h, double b, double t, CornerRadii radii) {
  HollowProperties p;
  const Solid oy = roundedRectangle(b, h, radii.outer), iy = roundedRectangle(b - 2.0 * t, h - 2.0 * t, radii.inner);
  const Solid oz = roundedRectangle(h, b, radii.outer), iz = roundedRectangle(h - 2.0 * t, b - 2.0 * t, radii.inner);
  p.A = oy.area - iy.area;
  p.Iy = oy.inertia - iy.inertia;
  p.Iz = oz.inertia - iz.inertia;
  p.Wely = p.Iy / (h / 2.0);
  p.Welz = p.Iz / (b / 2.0);
  p.Wply = 2.0 * (oy.halfFirstMoment - iy.halfFirstMoment);
  p.Wplz = 2.0 * (oz.halfFirstMoment - iz.halfFirstMoment);
  // Bredt's formula on the mean line with the mean corner radius.
  const double rc = (radii.outer + radii.inner) / 2.0;
  const double perimeter = 2.0 * ((b - t) + (h - t)) - 2.0 * rc * (4.0 - pi);
  const double enclosed = (b - t) * (h - t) - rc * rc * (4.0 - pi);
  const double k = 2.0 * enclosed * t / perimeter;
  p.It = t * t * t * perimeter / 3.0 + 2.0 * k * enclosed;
  p.Wt = p.It / (t + k / t);
  p.surface = 2.0 * (b + h) - 2.0 * (4.0 - pi) * radii.outer;
  return p;
}

HollowProperties circularHollow(double d, double t) {
  HollowProperties p;
  const double di = d - 2.0 * t;
  p.A = pi * (d * d - di * di) / 4.0;
  p.Iy = p.Iz = pi * (std::pow(d, 4) - std::pow(di, 4)) / 64.0;
  p.Wely = p.Welz = p.Iy / (d / 2.0);
  p.Wply = p.Wplz = (std::pow(d, 3) - std::pow(di, 3)) / 6.0;
  p.It = 2.0 * p.Iy;
  p.Wt = 2.0 * p.Wely;
  p.surface = pi * d;
  return p;
}

HollowProperties ellipticalHollow(double h, double b, double t) {
  HollowProperties p;
  const double hi = h - 2.0 * t, bi = b - 2.0 * t;
  p.A = pi * (h * b - hi * bi) / 4.0;
  p.Iy = pi * (b * h * h * h - bi * hi * hi * hi) / 64.0;
  p.Iz = pi * (h * b * b * b - hi * bi * bi * bi) / 64.0;
  p.Wely = p.Iy / (h / 2.0);
  p.Welz = p.Iz / (b / 2.0);
  p.Wply = (b * h * h - bi * hi * hi) / 6.0;
  p.Wplz = (h * b * b - hi * bi * bi) / 6.0;
  // Bredt's formula on the mean line, whose length is taken by Ramanujan-type
  // series of the standard: pi/2 (h + b - 2t) (1 + 0.25 ((h - b)/(h + b - 2t))^2).
  const double hm = h - t, bm = b - t;
  const double q = (hm - bm) / (hm + bm);
  const double meanPerimeter = pi / 2.0 * (hm + bm) * (1.0 + 0.25 * q * q);
  const double enclosed = pi * hm * bm / 4.0;
  p.It = 4.0 * enclosed * enclosed * t / meanPerimeter;
  p.Wt = 2.0 * enclosed * t;
  const double qo = (h - b) / (h + b);
  p.surface = pi / 2.0 * (h + b) * (1.0 + 0.25 * qo * qo);
  return p;
}

}  // namespace shapes
