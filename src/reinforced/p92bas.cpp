#include "reinforced/p92bas.h"

#include <array>
#include <cmath>

#include "general/fibres.h"
#include "general/general.h"
#include "platform/checked.h"
#include "reinforced/p93bas.h"
#include "reinforced/section.h"

namespace p92bas {
namespace {

using platform::Div;

struct Base {
  double h, b, tf, tw, hw;
  float f;
  // The base as the I with unequal flanges has it: both flanges b x tf.
  p93bas::WeldedI I() const { return {h, b, b, tf, tf, tw}; }
};

Base BaseOf(const shell::Program& p) {
  const shell::p92Input& in = p.Inputs.p92;
  const double h = in.h, b = in.b, tf = in.tf, tw = in.tw;
  return {h, b, tf, tw, h - 2 * tf, p.Units.SecDimFactor};
}

}  // namespace

void ComputeKind0(shell::Program& p) {
  const shell::p92Input& in = p.Inputs.p92;
  const Base s = BaseOf(p);
  const double hr = in.hr0, br = in.br0, tfr = in.tfr0, twr = in.twr0;
  const reinforced::WeldedSection w = p93bas::TeeBelow(s.I(), hr, br, tfr, twr);
  const partsbas::Shape shape = reinforced::Tabulate(p, w.parts);
  shell::Results& r = p.Results;
  r.Ay = 2 * s.b * s.tf + br * tfr;
  r.Az = s.hw * s.tw + (hr - tfr) * twr;
  r.Wpz = (s.tw * s.tw * s.hw + s.b * s.b * 2 * s.tf + br * br * tfr + twr * twr * (hr - tfr)) / 4;
  reinforced::FinishWelded(p, w, shape, s.f, s.b, s.h);
}

void ComputeKind1(shell::Program& p) {
  const shell::p92Input& in = p.Inputs.p92;
  const Base s = BaseOf(p);
  const double hr = in.hr1, tr = in.tr1, b = s.b, tf = s.tf, tw = s.tw;
  const reinforced::WeldedSection w = p93bas::PlatesFromTop(s.I(), hr, tr);
  const partsbas::Shape shape = reinforced::Tabulate(p, w.parts);
  shell::Results& r = p.Results;
  r.Ay = 2 * b * tf;
  r.Az = s.hw * tw + 2 * tr * hr;
  r.Wpz = (b * b * 2 * tf + tw * tw * s.hw) / 4 + hr * tr * (b - tr);
  reinforced::FinishWelded(p, w, shape, s.f, s.b, s.h);
}

void ComputeKind2(shell::Program& p) {
  const shell::p92Input& in = p.Inputs.p92;
  const Base s = BaseOf(p);
  const double hr = in.hr2, br = in.br2, tr = in.tr2, b = s.b, tf = s.tf, tw = s.tw;
  const reinforced::WeldedSection w = p93bas::LippedPlates(s.I(), hr, br, tr);
  const partsbas::Shape shape = reinforced::Tabulate(p, w.parts);
  shell::Results& r = p.Results;
  r.Ay = 2 * tr * br + 2 * tf * b;
  r.Az = (hr - tr) * 2 * tr + s.hw * tw;
  r.Wpz = (b * b * 2 * tf + tw * tw * s.hw) / 4 + (2 * br + b - tr) * tr * (hr - tr) +
          tr * br * (b + br);
  reinforced::FinishWelded(p, w, shape, s.f, s.b, s.h);
}

void ComputeKind3(shell::Program& p) {
  const shell::p92Input& in = p.Inputs.p92;
  const Base s = BaseOf(p);
  const double a = in.a3, tr = in.tr3, h = s.h, b = s.b, tf = s.tf, tw = s.tw, hw = s.hw;
  const double hm = h - tf, bm = b - 2 * a - tr;
  // The plates not beyond the flange tips and clear of the web (the parts apart, below), so
  // that their mid-planes lie apart.
  reinforced::RequirePositive({bm});
  if (a < 0) reinforced::RequirePositive({a});
  // The flanges, the web and the plates, y from the left flange tip.
  partsbas::PlacedSection placed;
  placed.Add(b, tf, 0, h - tf)
      .Add(tw, hw, b / 2 - tw / 2, tf)
      .Add(b, tf, 0, 0)
      .Add(tr, hw, a, tf)
      .Add(tr, hw, (b - a - tr / 2) - tr / 2, tf);
  const partsbas::Shape shape = reinforced::Tabulate(p, placed);
  const partsbas::Extent e = shape.Extent();
  partsbas::CentroidAndMoments(p);  // Ax, ye, ze from the lower left; Iy, Iz
  shell::Results& r = p.Results;
  r.iy = platform::Sqrt(Div(r.Iy, r.Ax));
  r.iz = platform::Sqrt(Div(r.Iz, r.Ax));
  r.ezel = e.top - r.ezel;
  // Doubly symmetric: both fibres half the height away; about z at the farther side.
  const partsbas::FibreModuli fibres =
      partsbas::ModuliAtDepth(e, r.eyel, e.Height() / 2, r.Iy, r.Iz);
  reinforced::RequirePositive({fibres.top, fibres.minZ});
  r.Wey1 = fibres.top;
  // The closed cell between the mid-planes of the flanges and the plates, and the four
  // flange outstands beyond the plates' mid-planes.
  const reinforced::BoxConstants box = reinforced::Box(b, tf, hm, bm, tr, a);
  r.Ix = box.It;
  r.Iw = box.Iw;
  r.Ay = 2 * b * tf;
  r.Az = hw * (2 * tr + tw);
  r.Wez1 = fibres.minZ;
  r.Wpz = b * b * 2 * tf / 4 + tw * tw * hw / 4 + (b - 2 * a - tr) * tr * hw;
  // The faces inside the box are not painted.
  r.PerimeterArea = placed.Outline(shape, p.Document.Pi);
  r.Weight = general::Density(p) * r.Ax * 1e-6;
  reinforced::PlasticAboutY(p, r.Ax, s.f, e.top);

  constexpr std::array<int, 5> drawn{1, 2, 3, 4, 5};
  reinforced::PartsFigure(p.Figure, placed, drawn, e);
  reinforced::FigureFrame(p.Figure, e, s.b, s.h, p.Results.ezel);
}

void Compute(shell::Program& p) {
  reinforced::ByKind(p, p.Inputs.p92.Reinf, {ComputeKind0, ComputeKind1, ComputeKind2, ComputeKind3});
}

}  // namespace p92bas
