#include "reinforced/p92bas.h"

#include <cmath>

#include "platform/checked.h"
#include "reinforced/section.h"

namespace p92bas {
namespace {

using platform::Div;
using reinforced::Part;
using reinforced::Rectangle;

struct Base {
  double h, b, tf, tw, hw;
  float f;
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
  const double H = s.h + hr;
  const Part parts[] = {{s.b, s.tf, 0, H - s.tf},
                        {s.tw, s.hw, 0, hr + s.tf},
                        {s.b, s.tf, 0, hr},
                        {twr, hr - tfr, 0, tfr},
                        {br, tfr, 0, 0}};
  reinforced::Tabulate(p, parts);
  const partsbas::Shape shape = partsbas::SectionShape(p);
  shell::Results& r = p.Results;
  r.Ay = 2 * s.b * s.tf + br * tfr;
  r.Az = s.hw * s.tw + (hr - tfr) * twr;
  r.Wpz = (s.tw * s.tw * s.hw + s.b * s.b * 2 * s.tf + br * br * tfr + twr * twr * (hr - tfr)) / 4;
  reinforced::FinishMonoSymmetric(p, shape, s.f);

  // The figure starts at the section's leftmost face: the flanges o to the right of it.
  const partsbas::Extent e = shape.Bounds();
  const double b = s.b, h = s.h, tf = s.tf, tw = s.tw, o = -b / 2 - e.left;
  shell::Figure& fig = p.Figure;
  Rectangle(fig, 1, o, 0, o + b, tf);
  Rectangle(fig, 2, o + b / 2 - tw / 2, tf, o + b / 2 + tw / 2, h - tf);
  Rectangle(fig, 3, o, h, o + b, h - tf);
  Rectangle(fig, 4, o + b / 2 - twr / 2, h, o + b / 2 + twr / 2, H - tfr);
  Rectangle(fig, 5, o + b / 2 - br / 2, H - tfr, o + b / 2 + br / 2, H);
  fig.RectCount = 5;
  reinforced::FigureFrame(fig, e, s.b, s.h, p.Results.ezel);
}

void ComputeKind1(shell::Program& p) {
  const shell::p92Input& in = p.Inputs.p92;
  const Base s = BaseOf(p);
  const double hr = in.hr1, tr = in.tr1, h = s.h, b = s.b, tf = s.tf, tw = s.tw;
  const Part parts[] = {{b, tf, 0, h - tf},
                        {tw, s.hw, 0, tf},
                        {b, tf, 0, 0},
                        {tr, hr, (b - tr) / 2, h - tf - hr},
                        {tr, hr, -(b - tr) / 2, h - tf - hr}};
  reinforced::Tabulate(p, parts);
  const partsbas::Shape shape = partsbas::SectionShape(p);
  shell::Results& r = p.Results;
  r.Ay = 2 * b * tf;
  r.Az = s.hw * tw + 2 * tr * hr;
  r.Wpz = (b * b * 2 * tf + tw * tw * s.hw) / 4 + hr * tr * (b - tr);
  reinforced::FinishMonoSymmetric(p, shape, s.f);

  shell::Figure& fig = p.Figure;
  Rectangle(fig, 1, 0, 0, b, tf);
  Rectangle(fig, 2, b / 2 - tw / 2, tf, b / 2 + tw / 2, h - tf);
  Rectangle(fig, 3, 0, h, b, h - tf);
  Rectangle(fig, 4, 0, tf, tr, tf + hr);
  Rectangle(fig, 5, b - tr, tf, b, tf + hr);
  fig.RectCount = 5;
  reinforced::FigureFrame(fig, shape.Bounds(), s.b, s.h, p.Results.ezel);
}

void ComputeKind2(shell::Program& p) {
  const shell::p92Input& in = p.Inputs.p92;
  const Base s = BaseOf(p);
  const double hr = in.hr2, br = in.br2, tr = in.tr2, h = s.h, b = s.b, tf = s.tf, tw = s.tw;
  const Part parts[] = {{b, tf, 0, h - tf},
                        {tw, s.hw, 0, tf},
                        {b, tf, 0, 0},
                        {br, tr, -(b + br) / 2, h - tr},
                        {br, tr, (b + br) / 2, h - tr},
                        {tr, hr - tr, -(b / 2 + br - tr / 2), h - hr},
                        {tr, hr - tr, b / 2 + br - tr / 2, h - hr}};
  reinforced::Tabulate(p, parts);
  const partsbas::Shape shape = partsbas::SectionShape(p);
  shell::Results& r = p.Results;
  r.Ay = 2 * tr * br + 2 * tf * b;
  r.Az = (hr - tr) * 2 * tr + s.hw * tw;
  r.Wpz = (b * b * 2 * tf + tw * tw * s.hw) / 4 + (2 * br + b - tr) * tr * (hr - tr) +
          tr * br * (b + br);
  reinforced::FinishMonoSymmetric(p, shape, s.f);

  shell::Figure& fig = p.Figure;
  const double W = 2 * br + b;
  Rectangle(fig, 1, br, 0, br + b, tf);
  Rectangle(fig, 2, br + b / 2 - tw / 2, tf, br + b / 2 + tw / 2, h - tf);
  Rectangle(fig, 3, br, h, br + b, h - tf);
  Rectangle(fig, 4, 0, 0, br, tr);
  Rectangle(fig, 5, br + b, 0, W, tr);
  Rectangle(fig, 6, 0, tr, tr, hr);
  Rectangle(fig, 7, W - tr, tr, W, hr);
  fig.RectCount = 7;
  reinforced::FigureFrame(fig, shape.Bounds(), s.b, s.h, p.Results.ezel);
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
  // y of the centres from the left flange tip.
  const Part parts[] = {{b, tf, b / 2, h - tf},
                        {tw, hw, b / 2, tf},
                        {b, tf, b / 2, 0},
                        {tr, hw, a + tr / 2, tf},
                        {tr, hw, b - a - tr / 2, tf}};
  reinforced::Tabulate(p, parts);
  const partsbas::Shape shape = partsbas::SectionShape(p);
  const partsbas::Extent e = shape.Bounds();
  partsbas::CentroidAndMoments(p);  // Ax, ye, ze from the lower left; Iy, Iz
  shell::Results& r = p.Results;
  r.iy = platform::Sqrt(Div(r.Iy, r.Ax));
  r.iz = platform::Sqrt(Div(r.Iz, r.Ax));
  r.ezel = e.top - r.ezel;
  // Doubly symmetric: both fibres half the height away.
  r.Wey1 = Div(r.Iy, (e.top - e.bottom) / 2);
  // The closed cell between the mid-planes of the flanges and the plates, and the four
  // flange outstands beyond the plates' mid-planes.
  const reinforced::BoxConstants box = reinforced::Box(b, tf, hm, bm, tr, a);
  r.Ix = box.It;
  r.Iw = box.Iw;
  r.Ay = 2 * b * tf;
  r.Az = hw * (2 * tr + tw);
  reinforced::FibreAboutZ(r, e, r.eyel);
  r.Wpz = b * b * 2 * tf / 4 + tw * tw * hw / 4 + (b - 2 * a - tr) * tr * hw;
  // The faces inside the box are not painted.
  r.PerimeterArea = shape.Outline();
  r.Weight = reinforced::Density(p) * r.Ax * 1e-6;
  reinforced::PlasticAboutY(p, r.Ax, s.f, e.top);

  shell::Figure& fig = p.Figure;
  Rectangle(fig, 1, 0, 0, b, tf);
  Rectangle(fig, 2, b / 2 - tw / 2, tf, b / 2 + tw / 2, h - tf);
  Rectangle(fig, 3, 0, h, b, h - tf);
  Rectangle(fig, 4, a, tf, a + tr, h - tf);
  Rectangle(fig, 5, b - a - tr, tf, b - a, h - tf);
  fig.RectCount = 5;
  reinforced::FigureFrame(fig, e, s.b, s.h, p.Results.ezel);
}

void Compute(shell::Program& p) {
  reinforced::ByKind(p, p.Inputs.p92.Reinf, {ComputeKind0, ComputeKind1, ComputeKind2, ComputeKind3});
}

}  // namespace p92bas
