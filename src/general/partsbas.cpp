#include "general/partsbas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/checked.h"
#include "shell/recalc.h"

namespace partsbas {
namespace {

// The index of part i, failing outside 1 to 11.
std::size_t PartIndex(long long i) {
  if (i < 1) throw platform::RuntimeFault(platform::RuntimeFault::IndexOutOfRange, "Subscript out of range");
  return platform::Index(i, shell::kMaxParts + 1);
}

std::size_t TotalsRow(const shell::Program& p) { return PartIndex(p.Parts.Count) + 1; }

// The scan's bound in steps, for a section whose parts reach up to top.
constexpr double kMaxScanSteps = 1.0e7;  // 1 km at 0.1 mm

// The area below the trial height z: a part cut by it counts up to z, a part wholly below it
// whole, a part wholly above it not at all.
double AreaBelow(std::span<const Layer> parts, double z) {
  double area = 0;
  for (const Layer& l : parts) {
    double top = l.bottom + l.height;
    if (l.bottom < z && z < top)
      area += l.width * (z - l.bottom);
    else if (top <= z)
      area += l.height * l.width;
  }
  return area;
}

}  // namespace

void RequireNotNegative(std::initializer_list<double> extents) {
  for (double v : extents)
    if (!(v >= 0))
      throw platform::RuntimeFault(platform::RuntimeFault::InvalidArgument,
                                   "a part of negative extent", velmorabas::kNoSection);
}

void RequirePositive(std::initializer_list<double> extents) {
  for (double v : extents)
    if (!(v > 0))
      throw platform::RuntimeFault(platform::RuntimeFault::InvalidArgument,
                                   "a part without extent", velmorabas::kNoSection);
}

void RequireRoom(double room, double taken) {
  RequireNotNegative({room - taken + Rounding({room, taken})});
}

double Clearance(double room, double taken) {
  const double left = room - taken;
  return std::fabs(left) <= Rounding({room, taken}) ? 0.0 : left;
}

void RequireApart(const shell::Program& p) {
  const shell::Parts& s = p.Parts;
  // The overlap of [lo1, hi1] and [lo2, hi2] beyond the rounding of their ends.
  auto overlap = [](double lo1, double hi1, double lo2, double hi2) {
    return std::min(hi1, hi2) - std::max(lo1, lo2) > Rounding({lo1, hi1, lo2, hi2});
  };
  for (long long i = 1; i <= s.Count; ++i) {
    const std::size_t a = PartIndex(i);
    for (long long j = i + 1; j <= s.Count; ++j) {
      const std::size_t b = PartIndex(j);
      if (overlap(s.Y[a], s.Y[a] + s.Width[a], s.Y[b], s.Y[b] + s.Width[b]) &&
          overlap(s.Z[a], s.Z[a] + s.Height[a], s.Z[b], s.Z[b] + s.Height[b]))
        throw platform::RuntimeFault(platform::RuntimeFault::InvalidArgument,
                                     "parts that overlap", velmorabas::kNoSection);
    }
  }
}

Shape ShapeOfStore(const shell::Program& p) {
  const shell::Parts& s = p.Parts;
  std::vector<Rect> parts;
  for (long long i = 1; i <= s.Count; ++i) {
    const std::size_t k = PartIndex(i);
    parts.push_back({s.Y[k], s.Z[k], s.Y[k] + s.Width[k], s.Z[k] + s.Height[k]});
  }
  return Shape(parts);
}

void RequireSection(const Shape& shape) {
  if (shape.PartLost())
    throw platform::RuntimeFault(platform::RuntimeFault::InvalidArgument, "a part lost",
                                 velmorabas::kPartTooSmall);
  if (!shape.OnePiece())
    throw platform::RuntimeFault(platform::RuntimeFault::InvalidArgument, "parts apart",
                                 velmorabas::kNoSection);
}

void RequireOnePiece(int pieces) {
  if (pieces != 1)
    throw platform::RuntimeFault(platform::RuntimeFault::InvalidArgument, "pieces apart",
                                 velmorabas::kNoSection);
}

Shape SectionShape(const shell::Program& p) {
  Shape shape = ShapeOfStore(p);
  RequireSection(shape);
  return shape;
}

void SetRectangle(shell::Program& p, int16_t i, double width, double height, double y, double z) {
  std::size_t k = PartIndex(i);
  RequireNotNegative({width, height});
  p.Parts.Width[k] = width;
  p.Parts.Height[k] = height;
  p.Parts.Y[k] = y;
  p.Parts.Z[k] = z;
}

void FillRows(shell::Program& p) {
  shell::Parts& s = p.Parts;
  p.Results.Ix = 0;
  for (long long n = s.Count, i = 1; i <= n; ++i) {
    std::size_t k = PartIndex(i);
    double b = s.Width[k], h = s.Height[k], y = s.Y[k], z = s.Z[k];
    auto& row = s.Table[k];
    row[1] = h * b;
    row[2] = b / 2 + y;
    row[3] = h / 2 + z;
    row[4] = row[2] * row[1];
    row[5] = row[3] * row[1];
    row[6] = row[4] * row[2];
    row[7] = row[5] * row[3];
    row[8] = std::pow(h, 3) * b / 12;
    row[9] = std::pow(b, 3) * h / 12;
    row[10] = h * b * row[2] * row[3];
    // Each part as a thin rectangle: shorter side cubed times longer side over 3.
    p.Results.Ix += b < h ? std::pow(b, 3) * h / 3 : std::pow(h, 3) * b / 3;
  }
}

void SumColumns(shell::Program& p) {
  shell::Parts& s = p.Parts;
  std::size_t t = TotalsRow(p);
  s.Table[t].fill(0.0);
  for (std::size_t i = 1; i < t; ++i)
    for (int c : {1, 4, 5, 6, 7, 8, 9, 10}) s.Table[t][c] += s.Table[i][c];
}

double Total(const shell::Program& p, int column) {
  return p.Parts.Table[TotalsRow(p)][platform::Index(column, shell::kPartTableColumns)];
}

void CentroidAndMoments(shell::Program& p) {
  shell::Results& r = p.Results;
  const auto& S = p.Parts.Table[TotalsRow(p)];
  r.Ax = S[1];
  r.eyel = platform::Div(S[4], S[1]);
  r.ezel = platform::Div(S[5], S[1]);
  r.Iy = S[7] + S[8] - r.ezel * r.ezel * S[1];
  r.Iz = S[9] + S[6] - r.eyel * r.eyel * S[1];
}

int StoreLayers(const shell::Program& p, Layer (&out)[shell::kMaxParts]) {
  const shell::Parts& s = p.Parts;
  int n = 0;
  for (long long i = 1; i <= s.Count; ++i) {
    std::size_t k = PartIndex(i);
    double top = s.Z[k] + s.Height[k];
    out[n++] = Layer{s.Width[k], s.Height[k], s.Z[k], (s.Z[k] + top) / 2};
  }
  return n;
}

namespace {

Extent FacesOf(const Layer& l) {
  return {0, 0, std::min(l.bottom, l.bottom + l.height), std::max(l.bottom, l.bottom + l.height)};
}

}  // namespace

Extent LayersExtent(std::span<const Layer> layers, const Extent& from) {
  Extent e = from;
  for (const Layer& l : layers) e = e.Union(FacesOf(l));
  return e;
}

Extent LayersExtent(std::span<const Layer> layers) {
  return layers.empty() ? Extent{} : LayersExtent(layers.subspan(1), FacesOf(layers.front()));
}

double EqualAreaAxis(std::span<const Layer> parts, double area, double from, double to) {
  // The area below is linear between the heights where a part begins or ends: take the
  // piece on which it reaches half the area and solve on it.
  std::vector<double> heights{from, to};
  for (const Layer& l : parts)
    for (double z : {l.bottom, l.bottom + l.height})
      if (from < z && z < to) heights.push_back(z);
  std::sort(heights.begin(), heights.end());
  const double half = area / 2;
  double z0 = heights.front(), a0 = AreaBelow(parts, z0);
  if (a0 >= half) return z0;
  for (std::size_t k = 1; k < heights.size(); ++k) {
    const double z1 = heights[k], a1 = AreaBelow(parts, z1);
    if (a1 >= half) return z0 + (half - a0) * (z1 - z0) / (a1 - a0);
    z0 = z1;
    a0 = a1;
  }
  return to;
}

double PlasticAxis(std::span<const Layer> parts, double area, float dimensionFactor) {
  const double f = dimensionFactor;
  const double step = 0.1 * f;
  double z = 2 * f;
  // Once the trial height has passed every part, each counts whole and the area below equals
  // the section's area: the scan ends there at the latest.
  const Extent span = LayersExtent(parts, Extent{});
  const double top = span.top, lowest = span.bottom;
  const double bound = std::min(std::floor(top / step) + 3, kMaxScanSteps);
  if (!std::isfinite(bound) || !(step > 0))
    throw platform::RuntimeFault(platform::RuntimeFault::Overflow, "Overflow");
  if (!(area > 0)) return z;  // nothing to halve: the start height stays
  z += step;
  // Half the area already lies below the first trial: the axis lies in the bottom part, at
  // its equal-area height.
  if (AreaBelow(parts, z) >= area / 2) return EqualAreaAxis(parts, area, lowest, z);
  double below = 0;
  for (double steps = 1; below < area / 2; ++steps) {
    if (steps >= bound) throw platform::RuntimeFault(platform::RuntimeFault::Overflow, "Overflow");
    z += step;
    below = AreaBelow(parts, z);
  }
  return z;
}

double PlasticAxis(std::span<const Layer> parts, double area, float dimensionFactor,
                   double bottom) {
  if (bottom == 0) return PlasticAxis(parts, area, dimensionFactor);
  // The search on the parts seen from the bottom, so that the running value of the steps is
  // the same whatever the bottom's height.
  std::vector<Layer> above(parts.begin(), parts.end());
  for (Layer& l : above) {
    l.bottom -= bottom;
    l.centre -= bottom;
  }
  return bottom + PlasticAxis(above, area, dimensionFactor);
}

double PlasticModulus(std::span<const Layer> parts, double axis) {
  double w = 0;
  for (const Layer& l : parts) {
    double top = l.bottom + l.height;
    if (l.bottom < axis && axis < top) {
      w += l.width * std::pow(axis - l.bottom, 2) / 2;
      w += l.width * std::pow(top - axis, 2) / 2;
    } else if (axis <= l.bottom) {
      w += l.width * l.height * (l.centre - axis);
    } else {
      w += l.width * l.height * (axis - l.centre);
    }
  }
  return w;
}

}  // namespace partsbas
