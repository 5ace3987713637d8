#include "reinforced/section.h"

#include <algorithm>
#include <cmath>

#include "general/general.h"
#include "platform/checked.h"

namespace reinforced {

using platform::Div;
using platform::Sqrt;

void Store(shell::Program& p, std::span<const Part> parts) {
  if (parts.size() > static_cast<std::size_t>(shell::kMaxParts))
    throw platform::RuntimeFault(platform::RuntimeFault::IndexOutOfRange, "Subscript out of range");
  for (const Part& part : parts) RequireNotNegative({part.w, part.t});
  p.Parts.Count = static_cast<int16_t>(parts.size());
  int16_t i = 1;
  for (const Part& part : parts)
    partsbas::SetRectangle(p, i++, part.w, part.t, part.yc - part.w / 2, part.z);
}

void Tabulate(shell::Program& p, std::span<const Part> parts) {
  Store(p, parts);
  partsbas::RequireApart(p);
  partsbas::FillRows(p);
  partsbas::SumColumns(p);
}

int Layers(const shell::Program& p, partsbas::Layer (&out)[shell::kMaxParts]) {
  return partsbas::StoreLayers(p, out);
}

void FibresAboutY(shell::Results& r, const partsbas::Extent& e) {
  r.Wey1 = Div(r.Iy, r.ezel);
  r.Wey2 = Div(r.Iy, e.top - e.bottom - r.ezel);
}

void FibreAboutZ(shell::Results& r, const partsbas::Extent& e, double axis) {
  r.Wez1 = Div(r.Iz, std::max(e.right - axis, axis - e.left));
}

void MonoSymmetric(shell::Program& p, const partsbas::Extent& e) {
  shell::Results& r = p.Results;
  r.Ax = partsbas::Total(p, 1);
  const double zc = Div(partsbas::Total(p, 5), r.Ax);  // the centroid above z = 0
  r.ezel = e.top - zc;
  r.Iy = partsbas::Total(p, 7) + partsbas::Total(p, 8) - zc * zc * r.Ax;
  r.Iz = partsbas::Total(p, 9) + partsbas::Total(p, 6);
  r.iy = Sqrt(Div(r.Iy, r.Ax));
  r.iz = Sqrt(Div(r.Iz, r.Ax));
  FibresAboutY(r, e);
}

void FinishMonoSymmetric(shell::Program& p, const partsbas::Shape& shape, float f) {
  const partsbas::Extent e = shape.Bounds();
  MonoSymmetric(p, e);
  shell::Results& r = p.Results;
  FibreAboutZ(r, e, 0);
  r.PerimeterArea = shape.Outline();
  r.Weight = Density(p) * r.Ax * 1e-6;
  PlasticAboutY(p, r.Ax, f, e.top);
}

void FigureFrame(shell::Figure& fig, const partsbas::Extent& e, double flangeWidth,
                 double baseHeight, double centroidZ) {
  fig.Width = static_cast<float>(e.right - e.left);
  fig.Height = static_cast<float>(e.top - e.bottom);
  fig.Drawing.CentredWidth = static_cast<float>(flangeWidth);
  fig.Drawing.HeightTo = baseHeight;
  fig.Drawing.HeightLabelAt = baseHeight / 2;
  fig.CentroidY = (e.right - e.left) / 2;
  fig.CentroidZ = centroidZ;
}

void PlasticAboutY(shell::Program& p, double area, float f, double H) {
  partsbas::Layer layers[shell::kMaxParts];
  const int n = Layers(p, layers);
  std::span<const partsbas::Layer> parts(layers, static_cast<std::size_t>(n));
  const double axis = partsbas::PlasticAxis(parts, area, f);
  p.Results.Wpy = partsbas::PlasticModulus(parts, axis);
  p.Results.ezpl = H - axis;
}

void Rectangle(shell::Figure& fig, int k, double y1, double z1, double y2, double z2) {
  general::Corner(fig, 2 * k - 1, y1, z1);
  general::Corner(fig, 2 * k, y2, z2);
}

void ByKind(shell::Program& p, int kind, std::initializer_list<void (*)(shell::Program&)> computes) {
  if (kind < 0 || kind >= static_cast<int>(computes.size()))
    throw platform::RuntimeFault(platform::RuntimeFault::InvalidArgument, "Invalid procedure call");
  computes.begin()[kind](p);
}

BoxConstants Box(double b, double tf, double hm, double bm, double tr, double a) {
  // The cell 4 (bm hm)^2 / (2 bm / tf + 2 hm / tr), and each outstand a + tr / 2 long.
  const double it = Div(2 * bm * bm * hm * hm, Div(bm, tf) + Div(hm, tr)) + 2 * std::pow(tf, 3) * (2 * a + tr) / 3;
  const double ratio = Div(tr * bm * bm - tf * b * hm, tr * bm * bm + tf * b * hm);
  return {it, (tr * hm * bm * bm + tf * std::pow(b, 3)) * hm * hm / 24 * ratio * ratio};
}

float Density(const shell::Program& p) { return general::Density(p); }

}  // namespace reinforced
