/*
 * Computes the area properties of plane sections bounded by closed outlines. roundedContour turns
 * corners with radii into a polygon, and a Section gathers such contours. polygonMoments
 * integrates one polygon edge by edge, and its results carry the sign of the direction in which
 * the outline runs, so a contour run the opposite way subtracts from the others.
 * Section::properties moves the summed moments to the centroid, while the plastic moduli clip the
 * same polygons at a trial level until the area is halved.
 */
#include "database/shapes/geometry.h"

#include <cmath>
#include <numbers>

namespace shapes {
namespace {

// Plain addition is enough because polygonMoments gives every contour's moments about the same
// origin.
Moments sum(const std::vector<Contour>& contours) {
  Moments total;
  for (const auto& c : contours) {
    const Moments m = polygonMoments(c.points);
    total.A += m.A;
    total.Sy += m.Sy;
    total.Sz += m.Sz;
    total.Iyy += m.Iyy;
    total.Izz += m.Izz;
    total.Iyz += m.Iyz;
  }
  return total;
}

// The part of the polygon on the side z >= level (or y >= level when
// alongY): Sutherland-Hodgman against one half-plane. For a polygon that is
// not convex the result may run back and forth along the cut line; those
// edges cancel in the area integrals.
std::vector<Point> clip(const std::vector<Point>& poly, double level, bool alongY) {
  std::vector<Point> out;
  const std::size_t n = poly.size();
  auto coord = [alongY](const Point& p) { return alongY ? p.y : p.z; };
  for (std::size_t i = 0; i < n; ++i) {
    const Point& a = poly[i];
    const Point& b = poly[(i + 1) % n];
    const double da = coord(a) - level;
    const double db = coord(b) - level;
    if (da >= 0.0) out.push_back(a);
    // A point on the level counts as inside. The two ends differ in side here, so da - db is never
    // zero: da = 3 and db = -1 cut the edge at t = 0.75. An end lying exactly on the level may be
    // added twice, which makes an edge of no length and adds nothing to the integrals.
    if ((da >= 0.0) != (db >= 0.0)) {
      const double t = da / (da - db);
      out.push_back({a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)});
    }
  }
  return out;
}

// Adds the first moments of the two halves about the equal-area axis, both taken as positive. A
// rectangle 10 wide and 20 high centred on the origin has its axis at 0 and halves of 500 and
// -500, so the result is 1000, which is b h^2 / 4.
double plasticModulus(const std::vector<Contour>& contours, bool alongY) {
  const Moments whole = sum(contours);
  // The inverted start lets the first point set both ends. With no contours the search is skipped
  // and the result is 0.
  double lo = 1e300, hi = -1e300;
  for (const auto& c : contours)
    for (const auto& p : c.points) {
      const double v = alongY ? p.y : p.z;
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
  // Fills only the area and first moments of the part beyond the level; the second moments are not
  // summed.
  auto upper = [&](double level) {
    Moments m;
    for (const auto& c : contours) {
      const Moments part = polygonMoments(clip(c.points, level, alongY));
      m.A += part.A;
      m.Sy += part.Sy;
      m.Sz += part.Sz;
    }
    return m;
  };
  // Plastic neutral axis: the level with half the area on either side.
  for (int i = 0; i < 200 && hi - lo > 1e-12 * (std::abs(hi) + 1.0); ++i) {
    // The area beyond the level shrinks as the level rises, so more than half means the axis lies
    // higher. This relies on contours that subtract lying inside ones that add.
    const double mid = 0.5 * (lo + hi);
    if (upper(mid).A > 0.5 * whole.A) lo = mid; else hi = mid;
  }
  const double level = 0.5 * (lo + hi);
  const Moments up = upper(level);
  const double firstWhole = alongY ? whole.Sy : whole.Sz;
  const double firstUp = alongY ? up.Sy : up.Sz;
  const double above = firstUp - level * up.A;
  // Everything in this part lies below the level, so its moment is negative and is subtracted in
  // the result. Where the halves are equal, the level cancels out of that difference, so any level
  // in a gap between two parts gives the same modulus.
  const double below = (firstWhole - firstUp) - level * (whole.A - up.A);
  return above - below;
}

}  // namespace

// Works in two passes: the first finds where each rounding begins and ends, the second emits
// points and edges, since checking an edge needs the roundings at both its ends. `chord` is the
// largest angle in radians between neighbouring arc points and must be above zero, as the sweep is
// divided by it.
Contour roundedContour(const std::vector<Corner>& corners, double chord) {
  const std::size_t n = corners.size();
  if (n < 3) throw GeometryError("an outline needs at least three corners");
  struct Tangents {
    Point in, out;
    Point centre;
    double start = 0.0, sweep = 0.0, radius = 0.0;
  };
  std::vector<Tangents> t(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Corner& p = corners[(i + n - 1) % n];
    const Corner& c = corners[i];
    const Corner& q = corners[(i + 1) % n];
    const double l1 = std::hypot(c.y - p.y, c.z - p.z);
    const double l2 = std::hypot(q.y - c.y, q.z - c.z);
    // Two equal neighbouring corners would leave the edge directions below divided by zero.
    if (l1 <= 0.0 || l2 <= 0.0) throw GeometryError("an outline edge has no length");
    const Point u1{(c.y - p.y) / l1, (c.z - p.z) / l1};
    const Point u2{(q.y - c.y) / l2, (q.z - c.z) / l2};
    // Set before the early exits: a sharp or straight corner keeps both points on the corner
    // itself and a sweep of 0, which the second pass reads as having no arc.
    t[i].in = t[i].out = {c.y, c.z};
    t[i].radius = c.radius;
    if (c.radius <= 0.0) continue;
    // The signed angle from the incoming to the outgoing direction, positive for a turn from y
    // towards z.
    const double turn = std::atan2(u1.y * u2.z - u1.z * u2.y, u1.y * u2.y + u1.z * u2.z);
    if (std::abs(turn) < 1e-12) continue;  // straight through: nothing to round
    // Distance from the corner back to each tangent point: a right-angled turn of radius 12 gives
    // 12 * tan(45 degrees) = 12.
    const double d = c.radius * std::tan(std::abs(turn) / 2.0);
    t[i].in = {c.y - u1.y * d, c.z - u1.z * d};
    t[i].out = {c.y + u2.y * d, c.z + u2.z * d};
    const double side = turn > 0.0 ? 1.0 : -1.0;  // centre on the inside of the turn
    t[i].centre = {t[i].in.y - side * u1.z * c.radius, t[i].in.z + side * u1.y * c.radius};
    t[i].start = std::atan2(t[i].in.z - t[i].centre.z, t[i].in.y - t[i].centre.y);
    t[i].sweep = turn;
  }
  Contour contour;
  for (std::size_t i = 0; i < n; ++i) {
    const Tangents& a = t[i];
    const Tangents& b = t[(i + 1) % n];
    if (a.sweep != 0.0) {
      // A quarter turn with chord 0.1 gives 15.7, rounded up to 16 steps: the loop adds 15 points
      // between the entry and the exit, which are pushed on their own.
      const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(a.sweep) / chord)));
      contour.points.push_back(a.in);
      for (int k = 1; k < steps; ++k) {
        const double ang = a.start + a.sweep * k / steps;
        contour.points.push_back({a.centre.y + a.radius * std::cos(ang), a.centre.z + a.radius * std::sin(ang)});
      }
      // The true arc length is counted, not that of the chords, so the perimeter does not depend
      // on `chord`.
      contour.length += a.radius * std::abs(a.sweep);
    }
    contour.points.push_back(a.out);
    // The straight edge from this corner's exit to the next corner's entry
    // must keep its direction, or the two roundings overlap.
    const Corner& c0 = corners[i];
    const Corner& c1 = corners[(i + 1) % n];
    const double ey = c1.y - c0.y, ez = c1.z - c0.z;
    // Measures the straight piece along the original edge; negative means it runs backwards. Two
    // right-angled corners of radius 6 on an edge of 10 give (10 - 12) * 10 = -20 and are refused,
    // while radius 5 gives 0 and passes. The small tolerance admits roundings that just meet.
    const double run = (b.in.y - a.out.y) * ey + (b.in.z - a.out.z) * ez;
    if (run < -1e-9 * (ey * ey + ez * ez)) throw GeometryError("two corner roundings of the outline overlap");
    contour.length += std::hypot(b.in.y - a.out.y, b.in.z - a.out.z);
  }
  return contour;
}

Moments polygonMoments(const std::vector<Point>& poly) {
  Moments m;
  const std::size_t n = poly.size();
  // A clip that leaves nothing comes through here and counts as zero.
  if (n < 3) return m;
  // Integrate about the first vertex to keep the sums well conditioned.
  const Point o = poly[0];
  for (std::size_t i = 0; i < n; ++i) {
    const double y0 = poly[i].y - o.y, z0 = poly[i].z - o.z;
    const double y1 = poly[(i + 1) % n].y - o.y, z1 = poly[(i + 1) % n].z - o.z;
    // Twice the signed area of the triangle formed by the first vertex and this edge; each sum
    // below weights it by that triangle's coordinates.
    const double cr = y0 * z1 - y1 * z0;
    m.A += cr / 2.0;
    m.Sy += (y0 + y1) * cr / 6.0;
    m.Sz += (z0 + z1) * cr / 6.0;
    m.Iyy += (y0 * y0 + y0 * y1 + y1 * y1) * cr / 12.0;
    m.Izz += (z0 * z0 + z0 * z1 + z1 * z1) * cr / 12.0;
    m.Iyz += (y0 * z1 + 2.0 * y0 * z0 + 2.0 * y1 * z1 + y1 * z0) * cr / 24.0;
  }
  // Shift back to the true origin.
  m.Iyy += 2.0 * o.y * m.Sy + o.y * o.y * m.A;
  m.Izz += 2.0 * o.z * m.Sz + o.z * o.z * m.A;
  m.Iyz += o.y * m.Sz + o.z * m.Sy + o.y * o.z * m.A;
  // The first moments are shifted last because the second-moment shifts above need them still
  // about the first vertex.
  m.Sy += o.y * m.A;
  m.Sz += o.z * m.A;
  return m;
}

void Section::add(Contour contour) { contours_.push_back(std::move(contour)); }

Properties Section::properties() const {
  const Moments m = sum(contours_);
  Properties p;
  p.A = m.A;
  // Written as a negation so that NaN is refused too, along with an empty section or one whose
  // outlines run the negative way, before anything is divided by the area.
  if (!(m.A > 0.0)) throw GeometryError("the outline has no positive area");
  p.yc = m.Sy / m.A;
  p.zc = m.Sz / m.A;
  // The names cross over: Moments is named by the coordinate integrated, Properties by the axis
  // bent about, so Iy comes from the z-squared integral. The subtracted term moves it to the
  // centroid.
  p.Iy = m.Izz - p.zc * p.zc * m.A;
  p.Iz = m.Iyy - p.yc * p.yc * m.A;
  p.Iyz = m.Iyz - p.yc * p.zc * m.A;
  // Lengths carry no sign, so the outline of a hole adds to the perimeter even though its area
  // subtracts.
  for (const auto& c : contours_) p.perimeter += c.length;
  return p;
}

// Bending about y is resisted by distance in z, hence the flag is false here and true for the z
// axis.
double Section::plasticModulusY() const { return plasticModulus(contours_, false); }
double Section::plasticModulusZ() const { return plasticModulus(contours_, true); }

}  // namespace shapes
