#include "stiffened/p62bas.h"

#include <cmath>
#include <limits>

#include "general/general.h"
#include "platform/checked.h"
#include "stiffened/dimensioned.h"
#include "stiffened/standing.h"

namespace p62bas {

using platform::Div;
using platform::Sqrt;

void Compute(shell::Program& p) {
  const shell::p62Input& in = p.Inputs.p62;
  const double b1 = in.b1, t1 = in.t1, h = in.h, b = in.b, a = in.a, t = in.t;
  const double H = h + t1;
  const double theta = std::atan(Div(a, h));  // each web's inclination from the vertical
  const double webs = 2 * t / std::cos(theta);  // both webs' horizontal width
  stiffened::RequirePositive({b - 2 * t});  // the bottom between the webs
  // The trough is B wide at the plate, each web's end there webs / 2 wide. A plate narrower
  // than B leaves the webs' ends standing past it by `reach` each, painted in place of the
  // plate's underside beside the trough; a plate that does not reach the webs at all is apart.
  const double B = b + 2 * a, reach = (B - b1) / 2;
  const double rounding = 4 * std::numeric_limits<float>::epsilon() * std::fmax(B, b1);
  stiffened::RequirePositive({webs / 2 - reach - rounding});
  // Plate, both webs as one rectangle, the bottom.
  stiffened::SumParts(p, {{b1, t1, h}, {webs, h - t, t}, {b, t, 0}}, H, webs * (h - t),
                      b1 + std::fabs(b1 - B) + b + 2 * Sqrt(a * a + h * h));

  // The plastic terms take each web by its length L down to the bottom's mid-thickness and
  // the bottom as a strip b - t wide at that depth.
  const double A2 = p.Results.Ax / 2, Ap = b1 * t1, hm = h - t / 2;
  const double L = Sqrt(a * a + hm * hm), w = Div(2 * t * L, hm);
  auto bottom = [&](double e) { return t * (b - t) * (h + t1 - t / 2 - e); };
  double e = 0, Wpy = 0;
  if (Ap > A2) {
    e = A2 / b1;
    Wpy = (b1 / 2) * (e * e + (t1 - e) * (t1 - e)) + 2 * t * L * (hm / 2 + t1 - e) +
          bottom(e);
  } else {
    e = t1 + (A2 - Ap) / w;
    Wpy = Ap * (e - t1 / 2) + (w / 2) * std::pow(e - t1, 2) + (w / 2) * std::pow(h + t1 - t / 2 - e, 2) +
          bottom(e);
  }
  stiffened::PlasticOrHalving(p, H, b * t, e, Wpy);

  // The trough's outline, outer edge first and the inner edge back, then the plate's corners.
  shell::Figure& f = p.Figure;
  const double c = b1 / 2;
  general::Corner(f, 1, c + b / 2 + a, t1);
  general::Corner(f, 2, c + b / 2, t1 + h);
  general::Corner(f, 3, c - b / 2, t1 + h);
  general::Corner(f, 4, c - b / 2 - a, t1);
  general::Corner(f, 5, c - b / 2 - a + t, t1);
  general::Corner(f, 6, c - b / 2 + t, t1 + h - t);
  general::Corner(f, 7, c + b / 2 - t, t1 + h - t);
  general::Corner(f, 8, c + b / 2 + a - t, t1);
  general::Corner(f, 9, 0, 0);
  general::Corner(f, 10, b1, t1);
  f.PointCount = 8;
  f.InnerEnd = 1;
  stiffened::StandingFigure(p, 10, {std::fmin(0.0, -reach), std::fmax(b1, b1 + reach), 0, H},
                            H, c);
}

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  stiffened::LegacyPlate(in.p62, frame, v);
  v.Single(in.p62.h);
  v.Single(in.p62.b);
  v.Single(in.p62.t);  // the thickness before the offset, as in the document
  v.Single(in.p62.a);
}

const profilewindow::WindowSpec& Window() {
  using B = shell::InputBlocks;
  static const profilewindow::WindowSpec spec = [] {
    profilewindow::WindowSpec s = stiffened::WindowOf<&B::p62>(
        "p62", 62,
        {{"h =", "isth", [](B& in) -> float& { return in.p62.h; }, 0.1, " h >= 0.1 "},
         {"b =", "istb2", [](B& in) -> float& { return in.p62.b; }, 0.1, " b >= 0.1 "},
         {"a =", "ista", [](B& in) -> float& { return in.p62.a; }, 0, " a >= 0 "},
         {"t =", "isttw", [](B& in) -> float& { return in.p62.t; }, 0.1, " t >= 0.1 "}});
    s.figureWidth = 3075;  // the trough's own figure box
    s.figureHeight = 2895;
    return s;
  }();
  return spec;
}

void PrintBody(shell::Program& p, platform::Canvas& page) {
  const shell::p62Input& in = p.Inputs.p62;
  // The offset a is printed also when it is 0.
  stiffened::PrintBody(p, page, in.b1, in.t1, {{"h", in.h}, {"b", in.b}, {"a", in.a}, {"t", in.t}});
}

}  // namespace p62bas
