#include "reinforced/p93bas.h"

#include <algorithm>

#include "platform/checked.h"
#include "reinforced/section.h"

namespace p93bas {
namespace {

using platform::Div;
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
  r.PerimeterArea = 2 * (s.b1 + s.b2) - 2 * s.tw + 2 * s.h;
  r.Wpz = (s.tw * s.tw * s.hw + s.b1 * s.b1 * s.tf1 + s.b2 * s.b2 * s.tf2) / 4;
}

void Finish(shell::Program& p, const Base& s, double H, double wmax) {
  reinforced::MonoSymmetric(p, H);
  shell::Results& r = p.Results;
  r.Wez1 = Div(r.Iz, wmax / 2);
  r.Weight = reinforced::Density(p) * r.Ax * 1e-6;
  reinforced::PlasticAboutY(p, r.Ax, s.f, H);
}

void FigureFrame(shell::Program& p, const Base& s, double W, double H, double cy, int rects) {
  shell::Figure& fig = p.Figure;
  fig.RectCount = static_cast<int16_t>(rects);
  fig.Width = static_cast<float>(W);
  fig.Height = static_cast<float>(H);
  fig.OffsetY = static_cast<float>(s.b1);
  fig.CentroidY = cy;
  fig.CentroidZ = p.Results.ezel;
}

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
  BaseTerms(p, s);
  shell::Results& r = p.Results;
  r.Az += (hr - tfr) * twr;
  r.Ay += br * tfr;
  r.PerimeterArea += 2 * hr + 2 * br - 2 * twr;
  r.Wpz += (br * br * tfr + twr * twr * (hr - tfr)) / 4;
  Finish(p, s, H, std::max({s.b1, s.b2, br}));

  const bool base = s.b1 > br;
  const double sh = base ? 0 : (br - s.b1) / 2, b1 = s.b1, h = s.h;
  shell::Figure& fig = p.Figure;
  BaseRectangles(fig, s, sh);
  Rectangle(fig, 4, sh + b1 / 2 - twr / 2, h, sh + b1 / 2 + twr / 2, h + hr - tfr);
  Rectangle(fig, 5, sh + b1 / 2 - br / 2, h + hr - tfr, sh + b1 / 2 + br / 2, h + hr);
  const double W = base ? b1 : br;
  FigureFrame(p, s, W, H, W / 2, 5);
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
  BaseTerms(p, s);
  shell::Results& r = p.Results;
  r.Az += 2 * tr * hr;
  r.PerimeterArea += 4 * hr;
  r.Wpz += hr * tr * (b1 - tr);
  Finish(p, s, h, std::max(b1, s.b2));

  shell::Figure& fig = p.Figure;
  BaseRectangles(fig, s, 0);
  Rectangle(fig, 4, 0, tf1, tr, tf1 + hr);
  Rectangle(fig, 5, b1 - tr, tf1, b1, tf1 + hr);
  FigureFrame(p, s, b1, h, b1 / 2, 5);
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
  BaseTerms(p, s);
  shell::Results& r = p.Results;
  r.Az += 2 * tr * (hr - tr);
  r.Ay += 2 * tr * br;
  r.PerimeterArea += 4 * (hr + br) - 2 * tr;
  r.Wpz += tr * (hr - tr) * (2 * br + b1 - tr) + tr * br * (br + b1);
  Finish(p, s, h, std::max(b1 + 2 * br, s.b2));

  shell::Figure& fig = p.Figure;
  const double W = 2 * br + b1;
  BaseRectangles(fig, s, br);
  Rectangle(fig, 4, 0, 0, br, tr);
  Rectangle(fig, 5, br + b1, 0, W, tr);
  Rectangle(fig, 6, 0, tr, tr, hr);
  Rectangle(fig, 7, W - tr, tr, W, hr);
  FigureFrame(p, s, W, h, W / 2, 7);
}

void Compute(shell::Program& p) {
  reinforced::ByKind(p, p.Inputs.p93.Reinf, {ComputeKind0, ComputeKind1, ComputeKind2});
}

}  // namespace p93bas
