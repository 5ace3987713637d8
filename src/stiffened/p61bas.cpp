#include "stiffened/p61bas.h"

#include <cmath>

#include "general/placed.h"
#include "stiffened/dimensioned.h"
#include "stiffened/standing.h"

namespace p61bas {

void TubeSection(shell::Program& p, double b1, double t1, double h, double b, double t) {
  const double H = h + t1, hs = h - 2 * t;
  stiffened::RequirePositive({b - 2 * t});  // the cell inside the walls
  // As it stands, centred on the plate (z up from the bottom): the plate, the side walls, the
  // wall at the plate and the bottom wall. The store takes the plate, both side walls as one
  // layer, the wall at the plate and the bottom wall.
  const double c = b1 / 2, l = c - b / 2, r = c + b / 2;
  const stiffened::StandingSection standing(stiffened::PlateOver(b1, t1, h)
                                                .Add(t, hs, l, t)
                                                .Add(t, hs, r - t, t)
                                                .Add(b, t, l, h - t)
                                                .Add(b, t, l, 0));
  stiffened::SumParts(p, standing, {{1}, {2, 3}, {4}, {5}}, H, 2 * t * hs);

  const double A2 = p.Results.Ax / 2, Ap = b1 * t1, Aw = b * t, As = 2 * t * hs;
  double e = 0, Wpy = 0;
  if (Ap > A2) {
    e = A2 / b1;
    Wpy = (b1 / 2) * (e * e + (t1 - e) * (t1 - e)) + Aw * (t1 + t / 2 - e) +
          As * (t1 + h / 2 - e) + Aw * (h + t1 - t / 2 - e);
  } else if (Ap + Aw > A2) {
    e = t1 + (A2 - Ap) / b;
    Wpy = Ap * (e - t1 / 2) + (b / 2) * std::pow(e - t1, 2) + (b / 2) * std::pow(t1 + t - e, 2) +
          As * (t1 + h / 2 - e) + Aw * (h + t1 - t / 2 - e);
  } else {
    e = t1 + t + (A2 - Ap - Aw) / (2 * t);
    Wpy = Ap * (e - t1 / 2) + Aw * (e - t1 - t / 2) + t * std::pow(e - t1 - t, 2) +
          t * std::pow(h + t1 - t - e, 2) + Aw * (h + t1 - t / 2 - e);
  }
  stiffened::PlasticOrHalving(p, H, Aw, e, Wpy);

  // Plate, tube and cell: the tube's box from its bottom to the wall at the plate, the cell
  // between the side walls.
  const std::vector<partsbas::Part>& parts = standing.Placed().parts;
  const partsbas::Rect left = parts[1].Faces(), right = parts[2].Faces(), top = parts[3].Faces(),
                       bottom = parts[4].Faces();
  shell::Figure& f = p.Figure;
  partsbas::FigureBox(f, 1, parts[0].Faces(), H);
  partsbas::FigureBox(f, 3, {bottom.left, bottom.bottom, bottom.right, top.top}, H);
  partsbas::FigureBox(f, 5, {left.right, left.bottom, right.left, left.top}, H);
  f.RectCount = 3;
  stiffened::StandingFigure(p, 6, standing.Extent(), H, c);
}

void Compute(shell::Program& p) {
  const shell::p61Input& in = p.Inputs.p61;
  TubeSection(p, in.b1, in.t1, in.h, in.b, in.t);
}

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  stiffened::LegacyPlate(in.p61, frame, v);
  v.Single(in.p61.h);
  v.Single(in.p61.b);
  v.Single(in.p61.t);
}

const profilewindow::WindowSpec& Window() {
  using B = shell::InputBlocks;
  static const profilewindow::WindowSpec spec = stiffened::WindowOf<&B::p61>(
      "p61", 61,
      {{"h =", "isth", [](B& in) -> float& { return in.p61.h; }, 0.1, " h >= 0.1 "},
       {"b =", "istb2", [](B& in) -> float& { return in.p61.b; }, 0.1, " b >= 0.1 "},
       {"t =", "isttw", [](B& in) -> float& { return in.p61.t; }, 0.1, " t >= 0.1 "}});
  return spec;
}

void PrintBody(shell::Program& p, platform::Canvas& page) {
  const shell::p61Input& in = p.Inputs.p61;
  stiffened::PrintBody(p, page, in.b1, in.t1, {{"h", in.h}, {"b", in.b}, {"t", in.t}});
}

}  // namespace p61bas
