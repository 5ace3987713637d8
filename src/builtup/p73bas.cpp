#include "builtup/p73bas.h"

#include <algorithm>
#include <cmath>

#include "builtup/section.h"
#include "general/general.h"
#include "platform/checked.h"
#include "shell/recalc.h"

namespace p73bas {
namespace {

using platform::RuntimeFault;

constexpr double kPi = 3.141593;

// a / b; 0 / 0 has no defined result (the overflow kind, which is warned of: a section of
// no area), a nonzero value over 0 is a plain division by zero. Either way the points do not
// form a section.
double Quot(double a, double b) {
  if (b == 0) {
    if (a == 0 || std::isnan(a))
      throw RuntimeFault(RuntimeFault::Overflow, "Overflow", velmorabas::kNoSection);
    throw RuntimeFault(RuntimeFault::DivisionByZero, "Division by zero", velmorabas::kNoSection);
  }
  return a / b;
}

// A centroid coordinate, first moment over area. Points on one line enclose no area: their
// strips' pieces cancel to rounding, which counts as the zero area it is (0 / 0).
double Centroid(double S, double A, const StripSums& s) {
  const double box = (s.maxY - s.minY) * (s.maxZ - s.minZ);
  if (std::fabs(A) <= 1e-9 * box) return Quot(0, 0);
  return Quot(S, A);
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

// One pass: N strips across the coordinate u (y for the y pass), each strip's centre line
// crossed with the edges in v; the inside pieces summed as rectangles of the strip's width.
struct PassSums {
  double A = 0, S = 0, I = 0, P = 0;
};
PassSums Pass(const Polygon& poly, bool alongY, int16_t N, int16_t twoN, double lo, double hi,
              const shell::EdgeExtents& e) {
  const std::span<const double> u = alongY ? poly.y : poly.z;
  const std::span<const double> v = alongY ? poly.z : poly.y;
  const shell::RowArray<double>& emin = alongY ? e.MinY : e.MinZ;
  const shell::RowArray<double>& emax = alongY ? e.MaxY : e.MaxZ;
  const int n = poly.n;
  // Every crossing of one strip fits (at most one an edge).
  std::array<double, shell::kBuiltUpRows + 2> list{};
  PassSums s;
  const double W = hi - lo;
  double t = lo - Quot(1, twoN) * W;
  for (int k = 1; k <= N; ++k) {
    t = Quot(1, N) * W + t;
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

// The principal-axis rounding of the cosine to three decimals, halves to even.
double Round3(double x) { return std::nearbyint(x * 1000) / 1000; }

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

}  // namespace

Polygon Outer(const shell::p73Input& in) { return View(in.PointCount, in.Y1, in.Z1); }
Polygon CutOut1(const shell::p73Input& in) { return View(in.CutOut1Count, in.CutOut1Y, in.CutOut1Z); }
Polygon CutOut2(const shell::p73Input& in) { return View(in.CutOut2Count, in.CutOut2Y, in.CutOut2Z); }

StripSums Integrate(const Polygon& poly, int16_t N, shell::EdgeExtents& e) {
  const int n = poly.n;
  // The points run 1 to n within their arrays, and so do the edges.
  if (n < 1 || static_cast<std::size_t>(n) >= poly.y.size() || static_cast<std::size_t>(n) >= poly.z.size() ||
      static_cast<std::size_t>(n) >= e.MinY.size())
    throw RuntimeFault(RuntimeFault::IndexOutOfRange, "Subscript out of range");
  StripSums s;
  // 1. The box of the points.
  s.minY = s.maxY = poly.y[1];
  s.minZ = s.maxZ = poly.z[1];
  for (std::size_t j = 1; j <= static_cast<std::size_t>(n); ++j) {
    if (poly.y[j] < s.minY) s.minY = poly.y[j];
    if (poly.y[j] > s.maxY) s.maxY = poly.y[j];
    if (poly.z[j] < s.minZ) s.minZ = poly.z[j];
    if (poly.z[j] > s.maxZ) s.maxZ = poly.z[j];
  }
  // 2. The extents of each edge.
  for (std::size_t i = 1; i <= static_cast<std::size_t>(n); ++i) {
    const std::size_t b = i == static_cast<std::size_t>(n) ? 1 : i + 1;
    e.MinY[i] = std::min(poly.y[i], poly.y[b]);
    e.MaxY[i] = std::max(poly.y[i], poly.y[b]);
    e.MinZ[i] = std::min(poly.z[i], poly.z[b]);
    e.MaxZ[i] = std::max(poly.z[i], poly.z[b]);
  }
  // 3. and 4. The two passes; 2 x N is a 16-bit value.
  const int16_t twoN = platform::ToInt16(2.0 * N);
  const PassSums py = Pass(poly, true, N, twoN, s.minY, s.maxY, e);
  const PassSums pz = Pass(poly, false, N, twoN, s.minZ, s.maxZ, e);
  s.A = py.A;
  s.S = py.S;
  s.I = py.I;
  s.P = py.P;
  s.Ap = pz.A;
  s.Sp = pz.S;
  s.Ip = pz.I;
  s.Pp = pz.P;
  return s;
}

std::array<double, 7> CutOutBlock(const StripSums& s) {
  return {0, (s.A + s.Ap) / 2, Centroid(s.S, s.A, s), Centroid(s.Sp, s.Ap, s), s.I, s.Ip, (s.P + s.Pp) / 2};
}

Principal PrincipalAxes(double Iy, double Iz, double Iyz) {
  Principal pr;
  const double R = std::sqrt(((Iy - Iz) / 2) * ((Iy - Iz) / 2) + Iyz * Iyz);
  pr.I1 = (Iz + Iy) / 2 + R;
  pr.I2 = (Iz + Iy) / 2 - R;
  // The axis of I1 turns from y toward z when the product moment is negative.
  const double sign = Iyz > 0 ? -1 : 1;
  if (Iy == Iz) {
    pr.alfa = 45 * sign;
  } else {
    const double x = Quot((Iy - Iz) / 2, R);
    const double xr = Round3(x);
    if (xr == 1) {
      pr.alfa = 0;  // axis 1 along y
    } else if (xr == -1) {
      pr.alfa = 90;  // along z: the larger moment is Iz, as the rectangles and strips name it
    } else {
      pr.alfa = sign * 90 / kPi * (std::atan(-x / std::sqrt(1 - x * x)) + 2 * std::atan(1.0));
    }
  }
  if (std::fabs(pr.alfa) < 0.04) pr.alfa = 0;
  return pr;
}

void Compute(shell::Program& p) {
  const shell::p73Input& in = p.Inputs.p73;
  shell::p73State& st = p.Inputs.p73s;
  const int16_t N = in.IntegrationPoints;

  // The cut-outs that are on; an off block is zero.
  st.CutOut1Props = {};
  st.CutOut2Props = {};
  if (in.CutOut1On == 1) st.CutOut1Props = CutOutBlock(Integrate(CutOut1(in), N, st.CutOut1Edges));
  if (in.CutOut2On == 1) st.CutOut2Props = CutOutBlock(Integrate(CutOut2(in), N, st.CutOut2Edges));

  // The outer pass, with the box of the figure.
  const StripSums o = Integrate(Outer(in), N, st.OuterEdges);
  shell::Figure& fig = p.Figure;
  fig.OffsetY = o.minY;
  fig.Width = o.maxY;
  fig.OffsetZ = o.minZ;
  fig.Height = o.maxZ;
  builtup::FinishBox(fig);
  const double zo = Centroid(o.S, o.A, o);
  const double yo = Centroid(o.Sp, o.Ap, o);
  const double Ax0 = (o.A + o.Ap) / 2;

  // The combination: the cut-outs' blocks enter whether on or off (an off block is zero).
  const auto& c1 = st.CutOut1Props;
  const auto& c2 = st.CutOut2Props;
  const double net = Ax0 - c1[1] - c2[1];
  // Cut-outs that take away as much as the outline holds, or more (a cut-out larger than the
  // outline, or lying outside it), leave no section: nothing is shown or printed of it. An
  // area within rounding of zero counts as none.
  if (net <= 1e-9 * Ax0) throw RuntimeFault(RuntimeFault::InvalidArgument, kNoNetArea);
  const double ez = Quot(zo * o.A - c1[2] * c1[1] - c2[2] * c2[1], net);
  const double ey = Quot(yo * o.Ap - c1[3] * c1[1] - c2[3] * c2[1], net);
  double Iy = o.I - ez * ez * o.A;
  double Iz = o.Ip - ey * ey * o.Ap;
  double Iyz = (o.P + o.Pp) / 2 - Ax0 * ey * ez;
  double Ax = Ax0;
  for (const auto* c : {in.CutOut1On == 1 ? &c1 : nullptr, in.CutOut2On == 1 ? &c2 : nullptr}) {
    if (!c) continue;
    Iy -= (*c)[4] - ez * ez * (*c)[1];
    Iz -= (*c)[5] - ey * ey * (*c)[1];
    Ax -= (*c)[1];
    Iyz -= (*c)[6] - (*c)[1] * ey * ez;
  }

  shell::Results& r = p.Results;
  r.Ax = Ax;
  r.Iy = Iy;
  r.Iz = Iz;
  r.Iyz = Iyz;
  // The perimeter of the outer line; the cut-outs' edges are not counted.
  r.PerimeterArea = 0;
  for (int i = 1; i <= in.PointCount; ++i) {
    const int b = i == in.PointCount ? 1 : i + 1;
    const double dz = At(in.Z1, b) - At(in.Z1, i), dy = At(in.Y1, b) - At(in.Y1, i);
    r.PerimeterArea += std::sqrt(dz * dz + dy * dy);
  }
  r.Weight = general::Density(p) * Ax * 1e-6;
  r.Ix = Quot(Quot(Ax * Ax * Ax * Ax, 40), Iz + Iy);
  r.iy = platform::Sqrt(Quot(Iy, Ax));
  r.iz = platform::Sqrt(Quot(Iz, Ax));
  r.Wey1 = Quot(Iy, fig.Height - ez);
  r.Wey2 = Quot(Iy, ez - fig.OffsetZ);
  r.Wez1 = Quot(Iz, ey - fig.OffsetY);
  r.Wez2 = Quot(Iz, fig.Width - ey);
  r.eyel = ey - fig.OffsetY;
  r.ezel = ez - fig.OffsetZ;
  const Principal pr = PrincipalAxes(Iy, Iz, Iyz);
  r.I1 = pr.I1;
  r.I2 = pr.I2;
  r.alfa = pr.alfa;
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
  if (in.CutOut1On == 1) {
    in.CutOut1Count = 3;
    first3(in.CutOut1Y, in.CutOut1Z, {{100, 200}, {310, 300}, {320, 100}});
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
  Shift(p, p.Results.eyel + p.Figure.OffsetY, p.Results.ezel + p.Figure.OffsetZ);
}

void TransformToCorner(shell::Program& p) { Shift(p, p.Figure.OffsetY, p.Figure.OffsetZ); }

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
