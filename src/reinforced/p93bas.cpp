/*
 * Turns the typed dimensions of type 93 into placed rectangles and computes the section's results
 * from them. Each compute places its reinforcement on the base I, has Tabulate check and store the
 * parts, writes Az, Ay and Wpz in closed form, and leaves the remaining properties and the figure
 * to FinishWelded. The steps share p.Results and the stored parts, so their order is fixed.
 */
#include "reinforced/p93bas.h"

#include "platform/checked.h"

namespace p93bas {
namespace {

struct Base {
  WeldedI I;
  double hw;
  float f;
};

Base BaseOf(const shell::Program& p) {
  const shell::p93Input& in = p.Inputs.p93;
  // Widened to double first, so hw is not formed in single precision. With tf1 + tf2 above h it is
  // negative, and Tabulate refuses the web before these terms are written.
  const double h = in.h, tf1 = in.tf1, tf2 = in.tf2;
  return {{h, in.b1, in.b2, tf1, tf2, in.tw}, h - tf1 - tf2, p.Units.SecDimFactor};
}

// The base I's own terms, which every kind adds to.
void BaseTerms(shell::Program& p, const Base& base) {
  const WeldedI& s = base.I;
  shell::Results& r = p.Results;
  // These assign rather than add, so they must run before a kind's own += lines.
  r.Az = base.hw * s.tw;
  r.Ay = s.b1 * s.tf1 + s.b2 * s.tf2;
  r.Wpz = (s.tw * s.tw * base.hw + s.b1 * s.b1 * s.tf1 + s.b2 * s.b2 * s.tf2) / 4;
}

// The base I's three parts, its underside at z0: top flange, web, bottom flange.
reinforced::WeldedSection BaseI(const WeldedI& s, double z0) {
  reinforced::WeldedSection w;
  const double H = s.h + z0;
  w.parts.Add(s.b1, s.tf1, -s.b1 / 2, H - s.tf1)
      .Add(s.tw, s.h - s.tf1 - s.tf2, -s.tw / 2, z0 + s.tf2)
      .Add(s.b2, s.tf2, -s.b2 / 2, z0);
  return w;
}

}  // namespace

reinforced::WeldedSection TeeBelow(const WeldedI& s, double hr, double br, double tfr, double twr) {
  reinforced::WeldedSection w = BaseI(s, hr);
  // hr includes the T's flange: with hr 100 and tfr 10 the web runs from z = 10 to 100, where the
  // raised bottom flange begins.
  w.parts.Add(twr, hr - tfr, -twr / 2, tfr).Add(br, tfr, -br / 2, 0);
  w.drawn = {1, 2, 3, 4, 5};
  return w;
}

reinforced::WeldedSection PlatesFromTop(const WeldedI& s, double hr, double tr) {
  reinforced::WeldedSection w = BaseI(s, 0);
  const double z = s.h - s.tf1 - hr, yc = s.b1 / 2 - tr / 2;
  w.parts.Add(tr, hr, yc - tr / 2, z).Add(tr, hr, -yc - tr / 2, z);
  // Part 4 is the right plate, so this order draws the left one first.
  w.drawn = {1, 2, 3, 5, 4};
  return w;
}

reinforced::WeldedSection LippedPlates(const WeldedI& s, double hr, double br, double tr) {
  reinforced::WeldedSection w = BaseI(s, 0);
  // Centre distances from the web: b1 200, br 50 and tr 10 give 125 for a plate and 145 for a lip,
  // their outer faces flush at 150.
  const double plate = s.b1 / 2 + br / 2, lip = s.b1 / 2 + br - tr / 2;
  w.parts.Add(br, tr, -plate - br / 2, s.h - tr)
      .Add(br, tr, plate - br / 2, s.h - tr)
      .Add(tr, hr - tr, -lip - tr / 2, s.h - hr)
      .Add(tr, hr - tr, lip - tr / 2, s.h - hr);
  w.drawn = {1, 2, 3, 4, 5, 6, 7};
  return w;
}

void ComputeKind0(shell::Program& p) {
  const shell::p93Input& in = p.Inputs.p93;
  const Base s = BaseOf(p);
  const double hr = in.hr0, br = in.br0, tfr = in.tfr0, twr = in.twr0;
  const reinforced::WeldedSection w = TeeBelow(s.I, hr, br, tfr, twr);
  const partsbas::Shape shape = reinforced::Tabulate(p, w.parts);
  BaseTerms(p, s);
  shell::Results& r = p.Results;
  r.Az += (hr - tfr) * twr;
  r.Ay += br * tfr;
  r.Wpz += (br * br * tfr + twr * twr * (hr - tfr)) / 4;
  reinforced::FinishWelded(p, w, shape, s.f, s.I.b1, s.I.h);
}

void ComputeKind1(shell::Program& p) {
  const shell::p93Input& in = p.Inputs.p93;
  const Base s = BaseOf(p);
  const double hr = in.hr1, tr = in.tr1;
  // The plates may hang past the bottom flange, which may be the widest part.
  const reinforced::WeldedSection w = PlatesFromTop(s.I, hr, tr);
  const partsbas::Shape shape = reinforced::Tabulate(p, w.parts);
  BaseTerms(p, s);
  shell::Results& r = p.Results;
  r.Az += 2 * tr * hr;
  // Both plates' areas times their lever (b1 - tr) / 2: hr 100, tr 10 and b1 200 give 2 x 1000 x
  // 95 = 190000.
  r.Wpz += hr * tr * (s.I.b1 - tr);
  reinforced::FinishWelded(p, w, shape, s.f, s.I.b1, s.I.h);
}

void ComputeKind2(shell::Program& p) {
  const shell::p93Input& in = p.Inputs.p93;
  const Base s = BaseOf(p);
  const double hr = in.hr2, br = in.br2, tr = in.tr2, b1 = s.I.b1;
  const reinforced::WeldedSection w = LippedPlates(s.I, hr, br, tr);
  const partsbas::Shape shape = reinforced::Tabulate(p, w.parts);
  BaseTerms(p, s);
  shell::Results& r = p.Results;
  r.Az += 2 * tr * (hr - tr);
  r.Ay += 2 * tr * br;
  // Lips first, then plates, each pair as twice area times centre distance: hr 60, br 50, tr 10
  // and b1 200 give 145000 + 125000.
  r.Wpz += tr * (hr - tr) * (2 * br + b1 - tr) + tr * br * (br + b1);
  reinforced::FinishWelded(p, w, shape, s.f, b1, s.I.h);
}

void Compute(shell::Program& p) {
  // The position in the list is the kind number.
  reinforced::ByKind(p, p.Inputs.p93.Reinf, {ComputeKind0, ComputeKind1, ComputeKind2});
}

}  // namespace p93bas
