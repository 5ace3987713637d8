#include "builtup/p73bas.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "general/regions.h"
#include "builtup/section.h"
#include "general/figurepoints.h"
#include "general/general.h"
#include "platform/checked.h"
#include "shell/recalc.h"

namespace p73bas {
namespace {

using platform::Div;
using platform::RuntimeFault;

// The share of a ring's own size (the larger side of its box) within which a point lies on an
// edge, a sliver holds no material and a stretch opens nothing: some 17 times the rounding of a
// coordinate held in single precision (2^-24 of it) measured from the ring's box corner, so that
// points typed on a sloping edge lie on it. The moments take the points from the outline's box
// corner, where the same section has the same numbers wherever it stands; so does this measure.
constexpr double kOnEdgeShare = 1e-6;

// A section that cannot be computed, for the reason given (the words the window shows).
RuntimeFault NoValues(const char* cause) {
  return RuntimeFault(RuntimeFault::InvalidArgument, "Invalid procedure call", cause);
}

template <class Array>
auto& At(Array& a, int i) {
  return a[platform::Index(i, a.size())];
}

// Sorts entries 1 to count in descending order by neighbour swaps.
template <class Array>
void SortDescending(Array& list, int count) {
  for (int pass = 1; pass < count; ++pass)
    for (int k = 1; k < count; ++k)
      if (list[static_cast<std::size_t>(k)] < list[static_cast<std::size_t>(k + 1)])
        std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(k + 1)]);
}

// One pass: N strips across the coordinate u (y for the y pass) from lo to hi, each strip's
// centre line t crossed with the edges in v; the inside pieces summed as rectangles of the
// strip's width: area, first moments of v and of u, second moment of v, product moment.
struct PassSums {
  double A = 0, S = 0, T = 0, I = 0, P = 0;
};
PassSums Pass(int n, std::span<const double> u, std::span<const double> v,
              const shell::RowArray<double>& emin, const shell::RowArray<double>& emax, int16_t N,
              int16_t twoN, double lo, double hi) {
  // Every crossing of one strip fits (at most one an edge).
  std::array<double, shell::kBuiltUpRows + 2> list{};
  PassSums s;
  const double W = hi - lo;
  double t = lo - Div(1, twoN) * W;
  for (int k = 1; k <= N; ++k) {
    t = Div(1, N) * W + t;
    int count = 0;
    for (int i = 1; i <= n; ++i) {
      const std::size_t a = static_cast<std::size_t>(i), b = i == n ? 1 : a + 1;
      // Half-open, as the hatching: a vertex on the centre line counts for the edge that
      // leaves it toward larger u only, so that the crossings pair up inside and out (an edge
      // along the line is never crossed).
      if (!(emin[a] <= t && t < emax[a])) continue;
      list[static_cast<std::size_t>(++count)] = v[a] + (v[b] - v[a]) * (t - u[a]) / (u[b] - u[a]);
    }
    SortDescending(list, count);
    // Even-odd: the crossings of a closed outline are even in number.
    for (int j = 1; j + 1 <= count; j += 2) {
      const double hiV = list[static_cast<std::size_t>(j)], loV = list[static_cast<std::size_t>(j + 1)];
      const double d = hiV - loV, m = (hiV + loV) / 2;
      s.A += d / N * W;
      s.S += m * d / N * W;
      s.T += d / N * W * t;
      s.I += d * d * d / 12 / N * W;
      s.I += m * m * d / N * W;
      s.P += d / N * W * t * m;
    }
  }
  return s;
}

Polygon View(int16_t count, std::span<const double> y, std::span<const double> z) {
  return {count, y, z};
}

// Moves the points of every list in use (cut-outs whether on or off) by (-dy, -dz).
void Shift(shell::Program& p, double dy, double dz) {
  shell::p73Input& in = p.Inputs.p73;
  auto move = [dy, dz](auto& ys, auto& zs, int count) {
    for (int i = 1; i <= count; ++i) {
      At(ys, i) -= dy;
      At(zs, i) -= dz;
    }
  };
  move(in.Y1, in.Z1, in.PointCount);
  move(in.CutOut1Y, in.CutOut1Z, in.CutOut1Count);
  move(in.CutOut2Y, in.CutOut2Z, in.CutOut2Count);
  move(in.CpY, in.CpZ, std::clamp<int>(in.CpCount, 0, kMostCharPoints));
}

// The points 1 to n of a polygon lie within its arrays, and so do its edges.
void RequireInArrays(const Polygon& poly) {
  const int n = poly.n;
  const auto count = static_cast<std::size_t>(n);
  if (n < 1 || count >= poly.y.size() || count >= poly.z.size() || count >= shell::kBuiltUpRows + 1)
    throw RuntimeFault(RuntimeFault::IndexOutOfRange, "Subscript out of range");
}

// The least y and z of a polygon's points: the corner of its box.
std::pair<double, double> Corner(const Polygon& poly) {
  RequireInArrays(poly);
  double y = poly.y[1], z = poly.z[1];
  for (std::size_t j = 2; j <= static_cast<std::size_t>(poly.n); ++j) {
    y = std::min(y, poly.y[j]);
    z = std::min(z, poly.z[j]);
  }
  return {y, z};
}

// The sums of the section's polygons with N strips about the outer box's corner: the outer
// line and each cut-out that is on (nullopt while off).
struct SectionSums {
  StripSums outer;
  std::optional<StripSums> cut1, cut2;
};

// The net section from its sums, about the outer box's corner: area (the two passes' mean),
// centroid and centroid moments each from one pass with that pass's own area, sums and
// moments (z and the moment about y from the y pass, y and the moment about z from the z
// pass), the product moment each pass's own about its net centroid and the two passes' mean.
// Each pass's moments are then those of the section as its strips hold it, so their error is
// the strips' own and does not grow with the centroid's distance from the box's corner (with
// the mean area for the centroid and one pass's for the moment, a pass's first-order error in
// the area came back times the square of that distance over the radius of gyration) and no
// moment comes out negative.
struct Net {
  double Ax = 0, ey = 0, ez = 0, Iy = 0, Iz = 0, Iyz = 0;
};
Net Combine(const SectionSums& s) {
  StripSums n = s.outer;
  for (const auto* c : {&s.cut1, &s.cut2}) {
    if (!*c) continue;
    const StripSums& cut = **c;
    n.A -= cut.A;
    n.S -= cut.S;
    n.T -= cut.T;
    n.I -= cut.I;
    n.P -= cut.P;
    n.Ap -= cut.Ap;
    n.Sp -= cut.Sp;
    n.Tp -= cut.Tp;
    n.Ip -= cut.Ip;
    n.Pp -= cut.Pp;
  }
  const double Ax0 = (s.outer.A + s.outer.Ap) / 2;
  // Cut-outs that take away as much as the outline holds, or more (a cut-out larger than the
  // outline, or lying outside it), leave no section: nothing is shown or printed of it. An
  // area within rounding of zero counts as none.
  if (std::min(n.A, n.Ap) <= 1e-9 * Ax0) throw NoValues(kNoNetArea);
  Net r;
  r.Ax = (n.A + n.Ap) / 2;
  r.ez = Div(n.S, n.A);
  r.ey = Div(n.Sp, n.Ap);
  r.Iy = n.I - r.ez * n.S;
  r.Iz = n.Ip - r.ey * n.Sp;
  // Each pass's product moment about its own net centroid: P - (first moment of y)(first
  // moment of z) / area, all of that pass.
  r.Iyz = ((n.P - n.T * Div(n.S, n.A)) + (n.Pp - n.Sp * Div(n.Tp, n.Ap))) / 2;
  return r;
}

// The sums of the section with N strips about (refY, refZ); the edge extents into `edges`
// (outer line, cut-out 1, cut-out 2). An outline that encloses no area is left to `noArea`.
template <class NoArea>
SectionSums IntegrateSection(const shell::p73Input& in, int16_t N, double refY, double refZ,
                             std::array<shell::EdgeExtents*, 3> edges, NoArea noArea) {
  SectionSums s;
  auto sums = [&](const Polygon& poly, shell::EdgeExtents& e) {
    StripSums r = Integrate(poly, N, e, refY, refZ);
    if (EnclosesNoArea(poly)) noArea();
    // An outline of some thickness whose strips in a pass miss it all.
    if (!(r.A > 0 && r.Ap > 0)) throw NoValues(kTooFewIntegrationPoints);
    return r;
  };
  if (in.CutOut1On == 1) s.cut1 = sums(CutOut1(in), *edges[1]);
  if (in.CutOut2On == 1) s.cut2 = sums(CutOut2(in), *edges[2]);
  s.outer = sums(Outer(in), *edges[0]);
  return s;
}

// A section whose moments have a value: both centroid moments and the smaller principal one
// above 0.
bool MomentsStand(const Net& n) {
  return n.Iy > 0 && n.Iz > 0 && builtup::MomentsOf(n.Iy, n.Iz, n.Iyz).I2 > 0;
}

// Whether the section's moments stand with the most strips the integration takes: a section
// that fails with fewer and stands with the most fails by its integration points.
bool StandsWithMostStrips(const shell::p73Input& in, double refY, double refZ) {
  shell::EdgeExtents scratch[3];
  try {
    const SectionSums s = IntegrateSection(in, kMostIntegrationPoints, refY, refZ,
                                           {&scratch[0], &scratch[1], &scratch[2]}, [] {});
    return MomentsStand(Combine(s));
  } catch (const RuntimeFault&) {
    return false;
  }
}

// The size of a polygon: the larger side of the box of its points, from its own corner.
double SizeOf(const Polygon& poly) {
  const auto [left, bottom] = Corner(poly);
  double size = 0;
  for (std::size_t j = 1; j <= static_cast<std::size_t>(poly.n); ++j)
    size = std::max({size, poly.y[j] - left, poly.z[j] - bottom});
  return size;
}

// A polygon as a ring from the reference point.
regions::Ring RingOf(const Polygon& poly, double refY, double refZ) {
  regions::Ring r;
  for (std::size_t j = 1; j <= static_cast<std::size_t>(poly.n); ++j) {
    r.y.push_back(poly.y[j] - refY);
    r.z.push_back(poly.z[j] - refZ);
  }
  return r;
}

// The shape of the net section, exact: the box of its material (where its extreme fibres lie:
// an edge run there and back, a spike of no area, holds none) and, with cut-outs, what they
// change of the boundary toward the outside (the net section's less the outline's alone).
struct NetShape {
  builtup::Extent material;
  double boundaryChange = 0;
};

// Checks that each cut-out that is on lies inside the outline and that the two lie apart, and
// measures the net section. The rings are taken from the reference point (the outline's box
// corner), as the moments take them. The rounding is that of the rings in use, each by its own
// size (kOnEdgeShare of the larger side of its box; the largest of them), not by where they
// stand: what lies within it of an edge is on the edge, a sliver no thicker holds no material
// and a stretch no longer opens nothing, so a cut-out that reaches past the outline (or into
// the other cut-out) by more than it, a vertex that far out or a piece that thick, is not
// inside (or overlaps). The allowance is a distance, so a cut-out far smaller than the section
// is held to it as a large one is. A change of the boundary within the rounding (the hole closed
// all round, measured slab by slab) is none. `box` stands in for the material's box where there
// is none (the net area then fails).
NetShape ShapeOf(const shell::p73Input& in, double refY, double refZ, const builtup::Extent& box) {
  std::vector<Polygon> polys{Outer(in)};
  std::vector<const char*> outside;
  if (in.CutOut1On == 1) {
    polys.push_back(CutOut1(in));
    outside.push_back(kCutOut1Outside);
  }
  if (in.CutOut2On == 1) {
    polys.push_back(CutOut2(in));
    outside.push_back(kCutOut2Outside);
  }
  std::vector<regions::Ring> rings;
  double largest = 0;
  for (const Polygon& poly : polys) {
    rings.push_back(RingOf(poly, refY, refZ));
    largest = std::max(largest, SizeOf(poly));
  }
  const double rounding = kOnEdgeShare * largest;
  auto holds = [&](const regions::Region& region) { return regions::Measure(rings, region, rounding).any; };
  // Whether a vertex of ring k lies deeper than the rounding in ring j (inside: 1, outside: -1).
  auto reaches = [&](std::size_t k, std::size_t j, double side) {
    const regions::Ring& r = rings[k];
    for (std::size_t i = 0; i < r.y.size(); ++i)
      if (side * regions::Depth(rings[j], r.y[i], r.z[i]) > rounding) return true;
    return false;
  };
  constexpr regions::Inside kOutline = 1;
  for (std::size_t k = 1; k < rings.size(); ++k) {
    const regions::Inside cut = 1u << k;
    if (reaches(k, 0, -1) || holds([cut](regions::Inside i) { return (i & cut) && !(i & kOutline); }))
      throw NoValues(outside[k - 1]);
  }
  if (rings.size() == 3 &&
      (reaches(1, 2, 1) || reaches(2, 1, 1) || holds([](regions::Inside i) { return (i & 6u) == 6u; })))
    throw NoValues(kCutOutsOverlap);

  NetShape shape;
  const regions::Measures net =
      regions::Measure(rings, [](regions::Inside i) { return i == kOutline; }, rounding);
  shape.material = net.any ? builtup::Extent{net.extent.left + refY, net.extent.right + refY,
                                             net.extent.bottom + refZ, net.extent.top + refZ}
                           : box;
  if (rings.size() > 1) {
    const double change =
        net.outerBoundary -
        regions::Measure({rings[0]}, [](regions::Inside i) { return i == kOutline; }, rounding).outerBoundary;
    if (std::fabs(change) > rounding) shape.boundaryChange = change;
  }
  return shape;
}

}  // namespace

Polygon Outer(const shell::p73Input& in) { return View(in.PointCount, in.Y1, in.Z1); }
Polygon CutOut1(const shell::p73Input& in) { return View(in.CutOut1Count, in.CutOut1Y, in.CutOut1Z); }
Polygon CutOut2(const shell::p73Input& in) { return View(in.CutOut2Count, in.CutOut2Y, in.CutOut2Z); }

StripSums Integrate(const Polygon& poly, int16_t N, shell::EdgeExtents& e, double refY, double refZ) {
  RequireInArrays(poly);
  const std::size_t n = static_cast<std::size_t>(poly.n);
  StripSums s;
  // 1. The box of the points.
  s.box = platform::Extent::At(poly.y[1], poly.z[1]);
  for (std::size_t j = 1; j <= n; ++j) s.box = s.box.Including(poly.y[j], poly.z[j]);
  // 2. The extents of each edge, as the points are held (the hatching reads them), and from
  // the reference point, as the passes cross them.
  shell::RowArray<double> y{}, z{};
  for (std::size_t j = 1; j <= n; ++j) {
    y[j] = poly.y[j] - refY;
    z[j] = poly.z[j] - refZ;
  }
  shell::EdgeExtents local;
  for (std::size_t i = 1; i <= n; ++i) {
    const std::size_t b = i == n ? 1 : i + 1;
    e.MinY[i] = std::min(poly.y[i], poly.y[b]);
    e.MaxY[i] = std::max(poly.y[i], poly.y[b]);
    e.MinZ[i] = std::min(poly.z[i], poly.z[b]);
    e.MaxZ[i] = std::max(poly.z[i], poly.z[b]);
    local.MinY[i] = std::min(y[i], y[b]);
    local.MaxY[i] = std::max(y[i], y[b]);
    local.MinZ[i] = std::min(z[i], z[b]);
    local.MaxZ[i] = std::max(z[i], z[b]);
  }
  // 3. and 4. The two passes; 2 x N is a 16-bit value.
  const int16_t twoN = platform::ToInt16(2.0 * N);
  const int count = poly.n;
  const PassSums py = Pass(count, y, z, local.MinY, local.MaxY, N, twoN, s.box.left - refY, s.box.right - refY);
  const PassSums pz = Pass(count, z, y, local.MinZ, local.MaxZ, N, twoN, s.box.bottom - refZ, s.box.top - refZ);
  s.A = py.A;
  s.S = py.S;
  s.T = py.T;
  s.I = py.I;
  s.P = py.P;
  s.Ap = pz.A;
  s.Sp = pz.S;
  s.Tp = pz.T;
  s.Ip = pz.I;
  s.Pp = pz.P;
  return s;
}

bool EnclosesNoArea(const Polygon& poly) {
  const auto [refY, refZ] = Corner(poly);
  // Each coordinate as a share of the largest of its kind, so that its rounding (2^-24 of it)
  // is alike along both axes.
  double y = 0, z = 0;
  for (std::size_t j = 1; j <= static_cast<std::size_t>(poly.n); ++j) {
    y = std::max(y, std::fabs(poly.y[j]));
    z = std::max(z, std::fabs(poly.z[j]));
  }
  // All y or all z 0: a box of no width or height.
  if (!(y > 0 && z > 0)) return true;
  regions::Ring ring = RingOf(poly, refY, refZ);
  for (double& v : ring.y) v /= y;
  for (double& v : ring.z) v /= z;
  return !regions::Measure({ring}, [](regions::Inside i) { return i == 1; }, kNoAreaShare).any;
}

std::array<double, 7> CutOutBlock(const StripSums& s) {
  return {0, (s.A + s.Ap) / 2, Div(s.S, s.A), Div(s.Sp, s.Ap), s.I, s.Ip, (s.P + s.Pp) / 2};
}

void Compute(shell::Program& p) {
  const shell::p73Input& in = p.Inputs.p73;
  shell::p73State& st = p.Inputs.p73s;
  const int16_t N = in.IntegrationPoints;
  // The warning comes as the section enters the state of no area, not at each recalculation
  // while it lasts (a document opened recalculates several times).
  const bool hadNoArea = st.NoArea;
  st.NoArea = false;
  if (N < 1) throw NoValues(kTooFewIntegrationPoints);

  // The section is integrated about its outer box's corner.
  const auto [refY, refZ] = Corner(Outer(in));
  st.CutOut1Props = {};
  st.CutOut2Props = {};
  auto noArea = [&p, &st, hadNoArea] {
    st.NoArea = true;
    if (!hadNoArea) p.platform.Warning(kNoAreaWarning);
    throw NoValues(kNoArea);
  };
  const SectionSums sums =
      IntegrateSection(in, N, refY, refZ, {&st.OuterEdges, &st.CutOut1Edges, &st.CutOut2Edges}, noArea);
  if (sums.cut1) st.CutOut1Props = CutOutBlock(*sums.cut1);
  if (sums.cut2) st.CutOut2Props = CutOutBlock(*sums.cut2);

  // The box of the figure.
  const StripSums& o = sums.outer;
  shell::Figure& fig = p.Figure;
  fig.Box = o.box;
  builtup::FinishBox(fig);

  // With cut-outs: that they lie inside the outline and apart; the net section's shape.
  const NetShape shape = ShapeOf(in, refY, refZ, fig.Box);

  const Net net = Combine(sums);
  for (double v : {net.Ax, net.ey, net.ez, net.Iy, net.Iz, net.Iyz})
    if (!std::isfinite(v)) throw RuntimeFault(RuntimeFault::Overflow, "Overflow", velmorabas::kTooLarge);
  if (!MomentsStand(net)) {
    // A sound outline's moments are positive; strips too coarse for it can make the principal
    // one negative (Iy and Iz each from its own pass, the product moment the passes' mean).
    if (N < kMostIntegrationPoints && StandsWithMostStrips(in, refY, refZ)) throw NoValues(kTooFewIntegrationPoints);
    throw NoValues(velmorabas::kNoSection);
  }

  shell::Results& r = p.Results;
  const double Ax = net.Ax, Iy = net.Iy, Iz = net.Iz;
  r.Ax = Ax;
  r.Iy = Iy;
  r.Iz = Iz;
  // The perimeter: the outer line's edges, and with cut-outs what they change of the boundary
  // toward the outside (a notch's faces in, its mouth out; a closed hole nothing).
  r.PerimeterArea = 0;
  for (int i = 1; i <= in.PointCount; ++i) {
    const int b = i == in.PointCount ? 1 : i + 1;
    const double dz = At(in.Z1, b) - At(in.Z1, i), dy = At(in.Y1, b) - At(in.Y1, i);
    r.PerimeterArea += std::sqrt(dz * dz + dy * dy);
  }
  r.PerimeterArea += shape.boundaryChange;
  r.Weight = general::Density(p) * Ax * 1e-6;
  r.Ix = Div(Div(Ax * Ax * Ax * Ax, 40), Iz + Iy);
  // The centroid is measured from the box's corner.
  r.Iyz = net.Iyz;
  builtup::FinishFromCentroid(p, net.ey, net.ez, shape.material);
}

void Reset(shell::Program& p) {
  shell::p73Input& in = p.Inputs.p73;
  shell::p73State& st = p.Inputs.p73s;
  // The default points are millimetres, held in the current unit as a unit change would turn
  // the start-up defaults into it.
  const double unit = p.Units.SecDimFactor;
  // Points 1 to 3 of a list.
  auto first3 = [unit](auto& ys, auto& zs, const double (&pts)[3][2]) {
    for (int i = 1; i <= 3; ++i) {
      At(ys, i) = pts[i - 1][0] * unit;
      At(zs, i) = pts[i - 1][1] * unit;
    }
  };
  in.PointCount = 3;
  in.CpCount = 0;
  first3(in.Y1, in.Z1, {{0, 400}, {400, 400}, {300, 0}});
  // Cut-out 1 at its start-up points, inside the triangle (a cut-out reaching out of the
  // outline is not computed, and the reset is to give a section that is).
  if (in.CutOut1On == 1) {
    in.CutOut1Count = 3;
    first3(in.CutOut1Y, in.CutOut1Z, {{200, 200}, {310, 300}, {260, 100}});
  }
  if (in.CutOut2On == 1) {
    in.CutOut2Count = 3;
    first3(in.CutOut2Y, in.CutOut2Z, {{50, 350}, {100, 350}, {175, 250}});
  }
  for (int i = 4; i <= kMostOuterPoints; ++i) {
    At(in.Y1, i) = (50.0 * i + 10) * unit;
    At(in.Z1, i) = 50.0 * i * unit;
  }
  st.OriginAtCoG = 0;
  for (int j = 1; j <= kMostCharPoints; ++j) {
    At(in.CpY, j) = 0;
    At(in.CpZ, j) = 0;
    At(st.CpWey, j) = 0;
    At(st.CpWez, j) = 0;
  }
  p.Figure.CursorZ = 0;
  p.Figure.CursorY = 0;
}

void TransformToCentroid(shell::Program& p) {
  Shift(p, builtup::CentroidY(p), builtup::CentroidZ(p));
}

void TransformToCorner(shell::Program& p) { Shift(p, p.Figure.SectionOffsetY, p.Figure.SectionOffsetZ); }

void RemoveCharacteristicPoints(shell::Program& p) {
  shell::p73Input& in = p.Inputs.p73;
  shell::p73State& st = p.Inputs.p73s;
  in.CpCount = 0;
  for (int j = 1; j <= kMostCharPoints; ++j) {
    At(in.CpY, j) = 0;
    At(in.CpZ, j) = 0;
    At(st.CpWey, j) = 0;
    At(st.CpWez, j) = 0;
  }
}

void ComputePointModuli(shell::Program& p) {
  const shell::p73Input& in = p.Inputs.p73;
  shell::p73State& st = p.Inputs.p73s;
  for (int j = 1; j <= kMostCharPoints; ++j) {
    const builtup::PointModuli m = builtup::ModuliAt(p, At(in.CpY, j), At(in.CpZ, j));
    At(st.CpWey, j) = m.wey;
    At(st.CpWez, j) = m.wez;
  }
}

}  // namespace p73bas
