#include "stiffened/p62bas.h"

#include <cmath>

#include "general/figurepoints.h"
#include "general/partsbas.h"
#include "general/placed.h"
#include "general/regions.h"
#include "platform/checked.h"
#include "stiffened/dimensioned.h"
#include "stiffened/standing.h"

namespace p62bas {

using platform::Div;
using platform::Sqrt;

namespace {

// The section as it stands, described once: the plate b1 x t1 from y = 0 on the trough, z up
// from the trough's bottom. The trough is h high; its two webs run in by `a` each from their
// ends at the plate down to the bottom, b wide across its outer face and t thick. The webs'
// slope makes each web t / cos(theta) wide along the plate at every height. The store takes
// the three layers as they are (y = 0: no sum reads y): the plate, both webs as one layer
// between the bottom and the plate, the bottom; the polygon step and the figure take the
// trough's outline built from the same numbers.
struct Trough {
  partsbas::Part plate, webs, bottom;
  double a = 0;      // how far each web runs in from its end at the plate to the bottom
  double reach = 0;  // how far each web's end at the plate stands past the plate's edge
  double wide = 0;   // the trough's width at the plate, b + 2 a

  // The trough as it stands under the plate: its webs webs / 2 wide along the plate (at every
  // height), reaching `reach` past each of the plate's edges there and `a` in towards the
  // bottom. Its points run along the outer edge from the left web's end at the plate, then
  // back along the inner edge.
  regions::Ring Outline() const {
    const double h = plate.z, t = bottom.height;
    // The plate's left edge lies at y = 0.
    const double left = -reach, right = plate.width + reach, w = webs.width / 2;
    // The webs' outer faces at the bottom's inner face, and the inner faces there.
    const double inLeft = left + a * (h - t) / h + w, inRight = right - a * (h - t) / h - w;
    return {{left, left + a, right - a, right, right - w, inRight, inLeft, left + w},
            {h, 0, 0, h, h, t, t, h}};
  }
  // The region of the plate on the trough: the plate's edge faces are not painted; the
  // trough's inside, closed by the plate, is no outline.
  regions::Measures Region(const regions::Ring& trough, double rounding) const {
    const partsbas::Rect f = plate.Faces();
    const regions::Ring ring{{f.left, f.right, f.right, f.left}, {f.bottom, f.bottom, f.top, f.top}};
    const regions::Face edges[] = {{f.left, f.bottom, f.left, f.top}, {f.right, f.bottom, f.right, f.top}};
    return regions::Measure({ring, trough}, [](regions::Inside i) { return i != 0; }, rounding, edges);
  }
  // The store's layers.
  partsbas::PlacedSection Layers() const {
    partsbas::PlacedSection s;
    s.parts = {plate, webs, bottom};
    return s;
  }
};

Trough TroughOf(double b1, double t1, double h, double b, double a, double t) {
  const double theta = std::atan(Div(a, h));  // each web's inclination from the vertical
  const double webs = 2 * t / std::cos(theta);  // both webs' horizontal width
  const double B = b + 2 * a;
  return {{b1, t1, 0, h}, {webs, h - t, 0, t}, {b, t, 0, 0}, a, (B - b1) / 2, B};
}

}  // namespace

void Compute(shell::Program& p) {
  const shell::p62Input& in = p.Inputs.p62;
  const double b1 = in.b1, t1 = in.t1, h = in.h, b = in.b, a = in.a, t = in.t;
  const double H = h + t1;
  const Trough section = TroughOf(b1, t1, h, b, a, t);
  stiffened::RequirePositive({b - 2 * t});  // the bottom between the webs
  // A plate narrower than the trough at the plate leaves the webs' ends standing past it by
  // `reach` each, painted in place of the plate's underside beside the trough, and a plate
  // that does not reach the webs at all is apart.
  const regions::Ring trough = section.Outline();
  const regions::Measures shape = section.Region(trough, partsbas::Rounding({section.wide, b1}));
  partsbas::RequireOnePiece(shape.pieces);
  stiffened::SumParts(p, section.Layers(), shape.extent, H, section.webs.width * section.webs.height,
                      shape.outerBoundary);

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

  // The trough's outline as it stands, outer edge first from the right web's end and the inner
  // edge back, z down from the plate's top face; then the plate's corners: its top face at
  // depth 0, its underside its thickness below.
  shell::Figure& f = p.Figure;
  const double c = b1 / 2;
  int row = 0;
  for (std::size_t k : {3, 2, 1, 0, 7, 6, 5, 4}) general::Corner(f, ++row, trough.y[k], H - trough.z[k]);
  general::Corner(f, 9, section.plate.y, 0);
  general::Corner(f, 10, section.plate.y + section.plate.width, section.plate.height);
  f.PointCount = 8;
  f.InnerEnd = 1;
  stiffened::StandingFigure(p, 10, shape.extent, H, c);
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
