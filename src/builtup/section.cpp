#include "builtup/section.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "general/fibres.h"
#include "general/geometry.h"
#include "general/partsbas.h"
#include "platform/checked.h"

namespace builtup {

PrincipalMoments MomentsOf(double Iy, double Iz, double Iyz) {
  PrincipalMoments m;
  const double R = std::hypot((Iy - Iz) / 2, Iyz);
  m.I1 = (Iz + Iy) / 2 + R;
  // I1 I2 = Iy Iz - Iyz^2, each product taken over I1 first so that none overflows; the plain
  // (Iy + Iz) / 2 - R would lose I2 to rounding where I1 is many orders larger.
  m.I2 = m.I1 > 0 ? Iy * (Iz / m.I1) - Iyz * (Iyz / m.I1) : (Iz + Iy) / 2 - R;
  return m;
}

Principal PrincipalAxes(double Iy, double Iz, double Iyz, double pi) {
  Principal r;
  r.Iyz = Iyz;
  const PrincipalMoments m = MomentsOf(Iy, Iz, Iyz);
  r.I1 = m.I1;
  r.I2 = m.I2;
  const double rounding = kNoProductMoment * (std::fabs(Iy) + std::fabs(Iz));
  if (std::fabs(Iyz) <= rounding) {
    r.Iyz = 0;
    if (std::fabs(Iy - Iz) <= rounding) r.alfa = 45;
    else r.alfa = Iy > Iz ? 0 : 90;
    return r;
  }
  if (Iy == Iz) {
    // Axis 1 lies at -45 degrees for a positive product moment, at 45 for a negative one.
    r.alfa = Iyz > 0 ? -45 : 45;
    return r;
  }
  const float a = static_cast<float>(std::atan(-2 * Iyz / (Iy - Iz)));
  r.alfa = (90 / pi) * a;
  // The formula gives the axis of the larger moment only while Iy > Iz.
  if (Iy < Iz) r.alfa += r.alfa > 0 ? -90 : 90;
  return r;
}

void SumRows(shell::Program& p, int n) {
  auto& T = p.Parts.Table;
  auto& tot = T[platform::Index(n + 1, T.size())];
  tot.fill(0.0);
  for (int i = 1; i <= n; ++i)
    for (int c : {1, 4, 5, 6, 7, 8, 9, 10}) tot[static_cast<std::size_t>(c)] += T[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)];
}

double ProductMoment(const shell::Program& p, int n, bool withOwn) {
  const auto& T = p.Parts.Table;
  const auto& tot = T[platform::Index(n + 1, T.size())];
  const double ey = platform::Div(tot[4], tot[1]);
  const double ez = platform::Div(tot[5], tot[1]);
  double s = 0;
  for (int i = 1; i <= n; ++i) {
    const auto& row = T[static_cast<std::size_t>(i)];
    s += (row[2] - ey) * row[1] * (row[3] - ez) + (withOwn ? row[10] : 0.0);
  }
  return s;
}

void FinishBox(shell::Figure& f) {
  f.NetWidth = f.Box.Width();
  f.NetHeight = f.Box.Height();
  f.Scale = f.NetWidth > f.NetHeight ? f.NetWidth : f.NetHeight;
}

double CentroidY(const shell::Program& p) { return p.Figure.SectionOffsetY + p.Results.eyel; }
double CentroidZ(const shell::Program& p) { return p.Figure.SectionOffsetZ + p.Results.ezel; }

void FinishSection(shell::Program& p, int totalsRow, double Iyz, const Extent& material) {
  using platform::Div;
  const auto& tot = p.Parts.Table[platform::Index(totalsRow, p.Parts.Table.size())];
  shell::Results& r = p.Results;
  r.Ax = tot[1];
  // The centroid from the box corner, as the rows measure their centres.
  const double ey = Div(tot[4], r.Ax);
  const double ez = Div(tot[5], r.Ax);
  r.Iyz = Iyz;
  r.Iy = tot[7] + tot[8] - ez * ez * r.Ax;
  r.Iz = tot[9] + tot[6] - ey * ey * r.Ax;
  FinishFromCentroid(p, ey, ez, material);
}

void FinishFromCentroid(shell::Program& p, double ey, double ez, const Extent& material) {
  using platform::Div;
  shell::Results& r = p.Results;
  shell::Figure& f = p.Figure;
  r.iy = platform::Sqrt(Div(r.Iy, r.Ax));
  r.iz = platform::Sqrt(Div(r.Iz, r.Ax));
  // The material's faces from the figure's box corner, as the centroid is measured (each 0 or
  // the box's extent where the material fills the box).
  const Extent e{material.left - f.Box.left, material.right - f.Box.left, material.bottom - f.Box.bottom,
                 material.top - f.Box.bottom};
  // The moduli at the four faces: Weyt, Weyb, Wezl, Wezr. A face at no distance from the
  // centroid, or on its far side (a part thinner than the rounding of where it stands), gives
  // no modulus, and the section is refused.
  const partsbas::FibreModuli w = partsbas::ModuliAtFibres(e, ey, ez, r.Iy, r.Iz);
  partsbas::RequirePositive({w.top, w.bottom, w.left, w.right});
  r.Wey1 = w.top;
  r.Wey2 = w.bottom;
  r.Wez1 = w.left;
  r.Wez2 = w.right;
  r.eyel = ey - e.left;
  r.ezel = ez - e.bottom;
  f.SectionOffsetY = material.left;
  f.SectionOffsetZ = material.bottom;
  const Principal pr = PrincipalAxes(r.Iy, r.Iz, r.Iyz, p.Document.Pi);
  r.Iyz = pr.Iyz;
  r.I1 = pr.I1;
  r.I2 = pr.I2;
  r.alfa = pr.alfa;
}

Points RectanglePoints(shell::Program& p) {
  shell::p71Input& in = p.Inputs.p71;
  shell::p71State& s = p.Inputs.p71s;
  return {in.CpCount, in.CpY, in.CpZ, s.OriginAtCoG, s.CpWey, s.CpWez};
}

Points StripPoints(shell::Program& p) {
  shell::p72Input& in = p.Inputs.p72;
  shell::p72State& s = p.Inputs.p72s;
  return {in.CpCount, in.CpY, in.CpZ, s.OriginAtCoG, s.CpWey, s.CpWez};
}

int RowsInUse(int16_t count) {
  if (count < 1 || count > 16)
    throw platform::RuntimeFault(platform::RuntimeFault::IndexOutOfRange, "Subscript out of range");
  return count;
}

int UsedPoints(const Points& pts) { return std::clamp<int>(pts.count, 0, 3); }

double AxisDistance(double face, double fromFace, double at) {
  const double d = std::fabs((face + fromFace) - at);
  return d <= partsbas::Rounding(std::fabs(face) + std::fabs(fromFace) + std::fabs(at)) ? 0.0 : d;
}

PointModuli ModuliAt(const shell::Program& p, double y, double z) {
  const shell::Results& r = p.Results;
  const double dz = AxisDistance(p.Figure.SectionOffsetZ, r.ezel, z);
  const double dy = AxisDistance(p.Figure.SectionOffsetY, r.eyel, y);
  PointModuli m;
  // AxisDistance's own 0 is a point on that axis.
  m.wey = dz == 0 ? 0 : r.Iy / dz;
  m.wez = dy == 0 ? 0 : r.Iz / dy;
  return m;
}

void ComputePointModuli(shell::Program& p, Points pts) {
  for (std::size_t j = 1; j <= 3; ++j) {
    const PointModuli m = ModuliAt(p, pts.y[j], pts.z[j]);
    pts.wey[j] = m.wey;
    pts.wez[j] = m.wez;
  }
}

void RemovePoints(Points pts) {
  pts.count = 0;
  for (std::size_t j = 1; j <= 3; ++j) {
    pts.y[j] = 0;
    pts.z[j] = 0;
    pts.wey[j] = 0;
    pts.wez[j] = 0;
  }
}

void ShiftPoints(Points pts, double dy, double dz) {
  for (int j = 1; j <= UsedPoints(pts); ++j) {
    const auto k = static_cast<std::size_t>(j);
    pts.y[k] = static_cast<float>(pts.y[k] - dy);
    pts.z[k] -= dz;
  }
}

void PlacePoint(Points pts, float y, double z) {
  const int n = std::min(UsedPoints(pts) + 1, 3);
  pts.count = static_cast<int16_t>(n);
  pts.y[static_cast<std::size_t>(n)] = y;
  pts.z[static_cast<std::size_t>(n)] = z;
}

bool DragPoints(Points pts, float y, double z, double d) {
  bool moved = false;
  const int n = UsedPoints(pts);
  for (int j = 1; j <= n; ++j) {
    const auto k = static_cast<std::size_t>(j);
    if (pts.y[k] - d < y && y < pts.y[k] + d && pts.z[k] - d < z && z < pts.z[k] + d) {
      pts.y[k] = y;
      pts.z[k] = z;
      moved = true;
    }
  }
  return moved;
}

}  // namespace builtup

namespace builtup {

void LegacyGridHead(std::string& project, std::string& identification, int16_t& count, int rows,
                    shell::BlockVisitor& v) {
  v.Text(project);
  v.Text(identification);
  // A count beyond the grid's rows refuses the file.
  v.Int(count, 1, rows);
}

}  // namespace builtup
