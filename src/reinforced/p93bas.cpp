#include "reinforced/p93bas.h"

#include "platform/checked.h"
#include "reinforced/section.h"

namespace p93bas {
namespace {

using reinforced::Part;
using reinforced::Rectangle;

struct Base {
  double h, b1, b2, tf1, tf2, tw, hw;
  float f;
};

Base BaseOf(const shell::Program& p) {
  const shell::p93Input& in = p.Inputs.p93;
  const double h = in.h, tf1 = in.tf1, tf2 = in.tf2;
  return {h, in.b1, in.b2, tf1, tf2, in.tw, h - tf1 - tf2, p.Units.SecDimFactor};
}

// The base I's own terms, which every kind adds to.
void BaseTerms(shell::Program& p, const Base& s) {
  shell::Results& r = p.Results;
  r.Az = s.hw * s.tw;
  r.Ay = s.b1 * s.tf1 + s.b2 * s.tf2;
  r.Wpz = (s.tw * s.tw * s.hw + s.b1 * s.b1 * s.tf1 + s.b2 * s.b2 * s.tf2) / 4;
}


// Where the figure puts the top flange's left edge: the figure starts at the section's
// leftmost face.
double FlangeLeft(const Base& s, const partsbas::Extent& e) { return -s.b1 / 2 - e.left; }

// The base I's three rectangles in the figure, shifted right by sh.
void BaseRectangles(shell::Figure& fig, const Base& s, double sh) {
  const double b1 = s.b1, b2 = s.b2, h = s.h, tf1 = s.tf1, tf2 = s.tf2, tw = s.tw;
  Rectangle(fig, 1, sh, 0, sh + b1, tf1);
  Rectangle(fig, 2, sh + b1 / 2 - tw / 2, tf1, sh + b1 / 2 + tw / 2, h - tf2);
  Rectangle(fig, 3, sh + (b1 - b2) / 2, h, sh + (b1 + b2) / 2, h - tf2);
}

}  // namespace

void ComputeKind0(shell::Program& p) {
  const shell::p93Input& in = p.Inputs.p93;
  const Base s = BaseOf(p);
  const double hr = in.hr0, br = in.br0, tfr = in.tfr0, twr = in.twr0;
  const double H = s.h + hr;
  const Part parts[] = {{s.b1, s.tf1, 0, H - s.tf1},
                        {s.tw, s.hw, 0, hr + s.tf2},
                        {s.b2, s.tf2, 0, hr},
                        {twr, hr - tfr, 0, tfr},
                        {br, tfr, 0, 0}};
  reinforced::Tabulate(p, parts);
  const partsbas::Shape shape = partsbas::SectionShape(p);
  BaseTerms(p, s);
  shell::Results& r = p.Results;
  r.Az += (hr - tfr) * twr;
  r.Ay += br * tfr;
  r.Wpz += (br * br * tfr + twr * twr * (hr - tfr)) / 4;
  reinforced::FinishMonoSymmetric(p, shape, s.f);

  const partsbas::Extent e = shape.Bounds();
  const double sh = FlangeLeft(s, e), b1 = s.b1, h = s.h;
  shell::Figure& fig = p.Figure;
  BaseRectangles(fig, s, sh);
  Rectangle(fig, 4, sh + b1 / 2 - twr / 2, h, sh + b1 / 2 + twr / 2, h + hr - tfr);
  Rectangle(fig, 5, sh + b1 / 2 - br / 2, h + hr - tfr, sh + b1 / 2 + br / 2, h + hr);
  fig.RectCount = 5;
  reinforced::FigureFrame(fig, e, s.b1, s.h, p.Results.ezel);
}

void ComputeKind1(shell::Program& p) {
  const shell::p93Input& in = p.Inputs.p93;
  const Base s = BaseOf(p);
  const double hr = in.hr1, tr = in.tr1, h = s.h, b1 = s.b1, tf1 = s.tf1;
  const Part parts[] = {{b1, tf1, 0, h - tf1},
                        {s.tw, s.hw, 0, s.tf2},
                        {s.b2, s.tf2, 0, 0},
                        {tr, hr, b1 / 2 - tr / 2, h - tf1 - hr},
                        {tr, hr, -(b1 / 2 - tr / 2), h - tf1 - hr}};
  reinforced::Tabulate(p, parts);
  const partsbas::Shape shape = partsbas::SectionShape(p);
  BaseTerms(p, s);
  shell::Results& r = p.Results;
  r.Az += 2 * tr * hr;
  r.Wpz += hr * tr * (b1 - tr);
  reinforced::FinishMonoSymmetric(p, shape, s.f);

  // The plates may hang past the bottom flange, which may be the widest part.
  const partsbas::Extent e = shape.Bounds();
  const double sh = FlangeLeft(s, e);
  shell::Figure& fig = p.Figure;
  BaseRectangles(fig, s, sh);
  Rectangle(fig, 4, sh, tf1, sh + tr, tf1 + hr);
  Rectangle(fig, 5, sh + b1 - tr, tf1, sh + b1, tf1 + hr);
  fig.RectCount = 5;
  reinforced::FigureFrame(fig, e, s.b1, s.h, p.Results.ezel);
}

void ComputeKind2(shell::Program& p) {
  const shell::p93Input& in = p.Inputs.p93;
  const Base s = BaseOf(p);
  const double hr = in.hr2, br = in.br2, tr = in.tr2, h = s.h, b1 = s.b1;
  const Part parts[] = {{b1, s.tf1, 0, h - s.tf1},
                        {s.tw, s.hw, 0, s.tf2},
                        {s.b2, s.tf2, 0, 0},
                        {br, tr, -(b1 / 2 + br / 2), h - tr},
                        {br, tr, b1 / 2 + br / 2, h - tr},
                        {tr, hr - tr, -(b1 / 2 + br - tr / 2), h - hr},
                        {tr, hr - tr, b1 / 2 + br - tr / 2, h - hr}};
  reinforced::Tabulate(p, parts);
  const partsbas::Shape shape = partsbas::SectionShape(p);
  BaseTerms(p, s);
  shell::Results& r = p.Results;
  r.Az += 2 * tr * (hr - tr);
  r.Ay += 2 * tr * br;
  r.Wpz += tr * (hr - tr) * (2 * br + b1 - tr) + tr * br * (br + b1);
  reinforced::FinishMonoSymmetric(p, shape, s.f);

  const partsbas::Extent e = shape.Bounds();
  const double sh = FlangeLeft(s, e), o = sh - br;  // o: the left lip's outer face
  const double W = 2 * br + b1;
  shell::Figure& fig = p.Figure;
  BaseRectangles(fig, s, sh);
  Rectangle(fig, 4, o, 0, o + br, tr);
  Rectangle(fig, 5, o + br + b1, 0, o + W, tr);
  Rectangle(fig, 6, o, tr, o + tr, hr);
  Rectangle(fig, 7, o + W - tr, tr, o + W, hr);
  fig.RectCount = 7;
  reinforced::FigureFrame(fig, e, s.b1, s.h, p.Results.ezel);
}

void Compute(shell::Program& p) {
  reinforced::ByKind(p, p.Inputs.p93.Reinf, {ComputeKind0, ComputeKind1, ComputeKind2});
}

}  // namespace p93bas
