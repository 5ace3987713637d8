#include "stiffened/p58bas.h"

#include <cmath>

#include "general/general.h"
#include "stiffened/dimensioned.h"
#include "stiffened/standing.h"

namespace p58bas {

void Compute(shell::Program& p) {
  const shell::p58Input& in = p.Inputs.p58;
  const double b1 = in.b1, t1 = in.t1, h = in.h, b = in.b, tw = in.tw, tf = in.tf;
  const double H = b + t1, hf = b - tw;  // the flanges between the plate and the web
  stiffened::RequirePositive({h - 2 * tf});  // the cell between the flanges
  // Plate, both flanges as one rectangle, the web at the far side.
  // As it stands, centred on the plate: the web at the far side, a flange at each of its ends
  // with its tip against the plate.
  const double c = b1 / 2, l = c - h / 2, r = c + h / 2;
  const stiffened::StandingSection standing(
      b1, t1, b, {{l, 0, r, tw}, {l, tw, l + tf, b}, {r - tf, tw, r, b}});
  standing.RequireSection();
  stiffened::SumParts(p, {{b1, t1, b}, {2 * tf, hf, tw}, {h, tw, 0}}, H, 2 * tf * hf,
                      standing.Perimeter());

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

  // Plate, channel and cell, centred on the plate.
  shell::Figure& f = p.Figure;
  general::Corner(f, 1, 0, 0);
  general::Corner(f, 2, b1, t1);
  general::Corner(f, 3, c - h / 2, t1);
  general::Corner(f, 4, c + h / 2, t1 + b);
  general::Corner(f, 5, c - h / 2 + tf, t1);
  general::Corner(f, 6, c + h / 2 - tf, t1 + b - tw);
  f.RectCount = 3;
  stiffened::StandingFigure(p, 6, standing.Bounds(), H, c);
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
