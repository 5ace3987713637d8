/*
 * Carries a placed section from its rectangles to stored results and a figure. Tabulate fills the
 * part table and returns the union outline; FinishWelded then reads the table's totals for the
 * elastic values, the union for the extreme fibres and perimeter, and the stored parts for the
 * plastic axis. The functions pass values on through p.Results and the part store, so a section
 * must be tabulated before it is finished.
 */
#include "reinforced/section.h"

#include <algorithm>
#include <cmath>

#include "general/fibres.h"
#include "general/general.h"
#include "general/partsshape.h"
#include "platform/checked.h"

namespace reinforced {

using platform::Div;
using platform::Sqrt;

void Store(shell::Program& p, const partsbas::PlacedSection& s) {
  if (s.parts.size() > static_cast<std::size_t>(shell::kMaxParts))
    throw platform::RuntimeFault(platform::RuntimeFault::IndexOutOfRange, "Subscript out of range");
  // Checked over the whole list before storing, so a refused section leaves the previous parts in
  // place.
  for (const partsbas::Part& part : s.parts) RequireNotNegative({part.width, part.height});
  partsbas::StoreParts(p, s);
}

partsbas::Shape Tabulate(shell::Program& p, const partsbas::PlacedSection& s) {
  Store(p, s);
  // Works on the stored parts, hence after Store; an overlap would count the shared area twice in
  // the totals.
  partsbas::RequireApart(p);
  partsbas::FillRows(p);
  partsbas::SumColumns(p);
  const partsbas::Shape shape = s.Union();
  partsbas::RequireSection(shape);
  return shape;
}

partsbas::Part Layer(const partsbas::PlacedSection& s, std::initializer_list<int> numbers) {
  auto part = [&](int n) { return s.parts[platform::Index(n - 1, s.parts.size())]; };
  // The first number sets height and underside, so the list must not be empty. Parts 10 and 10
  // wide give a layer 20 wide starting at y = -10.
  const partsbas::Part& first = part(*numbers.begin());
  double width = 0;
  for (int n : numbers) width += part(n).width;
  return {width, first.height, -width / 2, first.z};
}

void Moduli(shell::Results& r, const partsbas::Extent& e, double depth, double axis) {
  const partsbas::FibreModuli w = partsbas::ModuliAtDepth(e, axis, depth, r.Iy, r.Iz);
  // Checked before the assignments, so a refused modulus is not stored.
  RequirePositive({w.top, w.bottom, w.minZ});
  r.Wey1 = w.top;
  r.Wey2 = w.bottom;
  r.Wez1 = w.minZ;
}

void MonoSymmetric(shell::Program& p, const partsbas::Extent& e) {
  shell::Results& r = p.Results;
  r.Ax = partsbas::Total(p, 1);
  const double zc = Div(partsbas::Total(p, 5), r.Ax);  // the centroid above z = 0
  r.ezel = e.top - zc;
  // The totals are about z = 0 and are shifted to the centroid: Ax 100 and a column 5 total of
  // 5000 give zc = 50, so 250000 comes off. Iz needs no shift, as the centroid lies on y = 0.
  r.Iy = partsbas::Total(p, 7) + partsbas::Total(p, 8) - zc * zc * r.Ax;
  r.Iz = partsbas::Total(p, 9) + partsbas::Total(p, 6);
  r.iy = Sqrt(Div(r.Iy, r.Ax));
  r.iz = Sqrt(Div(r.Iz, r.Ax));
}

void FinishWelded(shell::Program& p, const WeldedSection& w, const partsbas::Shape& shape, float f,
                  double flangeWidth, double baseHeight) {
  const partsbas::Extent e = shape.Extent();
  MonoSymmetric(p, e);
  shell::Results& r = p.Results;
  // Needs the ezel, Iy and Iz that MonoSymmetric has just written.
  Moduli(r, e, r.ezel, 0);
  r.PerimeterArea = w.parts.Outline(shape, p.Document.Pi);
  r.Weight = general::Density(p) * r.Ax * 1e-6;
  PlasticAboutY(p, r.Ax, f, e.top);
  PartsFigure(p.Figure, w.parts, w.drawn, e);
  FigureFrame(p.Figure, e, flangeWidth, baseHeight, r.ezel);
}

void FigureFrame(shell::Figure& fig, const partsbas::Extent& e, double flangeWidth,
                 double baseHeight, double centroidZ) {
  fig.Width = static_cast<float>(e.Width());
  fig.Height = static_cast<float>(e.Height());
  fig.Drawing.CentredWidth = static_cast<float>(flangeWidth);
  // The base alone, not the whole section: a 100 deep T under a 300 high base gives Height 400 but
  // HeightTo 300, labelled at 150.
  fig.Drawing.HeightTo = baseHeight;
  fig.Drawing.HeightLabelAt = baseHeight / 2;
  fig.CentroidY = e.Width() / 2;
  fig.CentroidZ = centroidZ;
}

void PartsFigure(shell::Figure& fig, const partsbas::PlacedSection& s, std::span<const int> drawn,
                 const partsbas::Extent& e) {
  int rows = 1;
  // Each box takes two rows, counted from 1: three boxes leave rows at 7, and (7 - 1) / 2 gives 3.
  for (int n : drawn) rows += 2 * partsbas::FigureBoxes(fig, s, rows, e.left, e.top, {n});
  fig.RectCount = static_cast<int16_t>((rows - 1) / 2);
}

void PlasticAboutY(shell::Program& p, double area, float f, double H) {
  partsbas::Layer layers[shell::kMaxParts];
  const int n = partsbas::StoreLayers(p, layers);
  std::span<const partsbas::Layer> parts(layers, static_cast<std::size_t>(n));
  const double axis = partsbas::PlasticAxis(parts, area, f);
  p.Results.Wpy = partsbas::PlasticModulus(parts, axis);
  // The axis is measured up from z = 0, ezpl down from the top: H 300 with the axis at 120 gives
  // 180.
  p.Results.ezpl = H - axis;
}

void ByKind(shell::Program& p, int kind, std::initializer_list<void (*)(shell::Program&)> computes) {
  // The indexing below has no check of its own; kind 3 with three computes stops here.
  if (kind < 0 || kind >= static_cast<int>(computes.size()))
    throw platform::RuntimeFault(platform::RuntimeFault::InvalidArgument, "Invalid procedure call");
  computes.begin()[kind](p);
}

BoxConstants Box(double b, double tf, double hm, double bm, double tr, double a) {
  // The cell 4 (bm hm)^2 / (2 bm / tf + 2 hm / tr), and each outstand a + tr / 2 long.
  const double it = Div(2 * bm * bm * hm * hm, Div(bm, tf) + Div(hm, tr)) + 2 * std::pow(tf, 3) * (2 * a + tr) / 3;
  // Squared below, so its sign does not matter. It vanishes when tr bm^2 equals tf b hm, as with
  // tr 10, bm 100, tf 8, b 125 and hm 100, and Iw is then zero.
  const double ratio = Div(tr * bm * bm - tf * b * hm, tr * bm * bm + tf * b * hm);
  return {it, (tr * hm * bm * bm + tf * std::pow(b, 3)) * hm * hm / 24 * ratio * ratio};
}

}  // namespace reinforced
