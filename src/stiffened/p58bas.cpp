#include "stiffened/p58bas.h"

#include <cmath>

#include "general/placed.h"
#include "stiffened/dimensioned.h"
#include "stiffened/standing.h"

namespace p58bas {

void Compute(shell::Program& p) {
  const shell::p58Input& in = p.Inputs.p58;
  const double b1 = in.b1, t1 = in.t1, h = in.h, b = in.b, tw = in.tw, tf = in.tf;
  const double H = b + t1, hf = b - tw;  // the flanges between the plate and the web
  stiffened::RequirePositive({h - 2 * tf});  // the cell between the flanges
  // As it stands, centred on the plate (z up from the web): the plate, a flange at each end of
  // the web with its tip against the plate, the web at the far side. The store takes the plate,
  // both flanges as one layer and the web.
  const double c = b1 / 2, l = c - h / 2, r = c + h / 2;
  const stiffened::StandingSection standing(stiffened::PlateOver(b1, t1, b)
                                                .Add(tf, hf, l, tw)
                                                .Add(tf, hf, r - tf, tw)
                                                .Add(h, tw, l, 0));
  stiffened::SumParts(p, standing, {{1}, {2, 3}, {4}}, H, 2 * tf * hf);

  const double A2 = p.Results.Ax / 2, Ap = b1 * t1, Aweb = h * tw;
  double e = 0, Wpy = 0;
  if (Ap > A2) {
    e = A2 / b1;
    Wpy = (b1 / 2) * (e * e + (t1 - e) * (t1 - e)) + 2 * tf * hf * (hf / 2 + t1 - e) +
          Aweb * (b + t1 - tw / 2 - e);
  } else {
    e = t1 + (A2 - Ap) / (2 * tf);
    Wpy = Ap * (e - t1 / 2) + tf * std::pow(e - t1, 2) + tf * std::pow(b + t1 - tw - e, 2) +
          Aweb * (b + t1 - tw / 2 - e);
  }
  stiffened::PlasticOrHalving(p, H, Aweb, e, Wpy);

  // Plate, channel and cell: the channel's box from the web to the flanges' tips, the cell
  // between the flanges from the web to the plate.
  const std::vector<partsbas::Part>& parts = standing.Placed().parts;
  const partsbas::Rect left = parts[1].Faces(), right = parts[2].Faces(), web = parts[3].Faces();
  shell::Figure& f = p.Figure;
  partsbas::FigureBox(f, 1, parts[0].Faces(), H);
  partsbas::FigureBox(f, 3, {web.left, web.bottom, web.right, left.top}, H);
  partsbas::FigureBox(f, 5, {left.right, web.top, right.left, left.top}, H);
  f.RectCount = 3;
  stiffened::StandingFigure(p, 6, standing.Extent(), H, c);
}

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  stiffened::LegacyFlanged(in.p58, frame, v);
}

const profilewindow::WindowSpec& Window() {
  static const profilewindow::WindowSpec spec = [] {
    profilewindow::WindowSpec s = stiffened::WindowOf<&shell::InputBlocks::p58>(
        "p58", 58, stiffened::FlangedBoxes<&shell::InputBlocks::p58>());
    // The plate at least as wide as the channel lying on it, checked when b1 is left.
    profilewindow::DimensionBox& plate = s.inputs.front().boxes.front();
    plate.atLeast = [](shell::InputBlocks& in) -> float& { return in.p58.h; };
    plate.atLeastMessage = " b1 >= h ";
    return s;
  }();
  return spec;
}

void PrintBody(shell::Program& p, platform::Canvas& page) {
  stiffened::PrintFlangedBody(p, page, p.Inputs.p58);
}

}  // namespace p58bas
