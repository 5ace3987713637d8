#include "stiffened/p58bas.h"

#include <cmath>

#include "general/general.h"
#include "stiffened/dimensioned.h"

namespace p58bas {

void Compute(shell::Program& p) {
  const shell::p58Input& in = p.Inputs.p58;
  const double b1 = in.b1, t1 = in.t1, h = in.h, b = in.b, tw = in.tw, tf = in.tf;
  const double H = b + t1, hf = b - tw;  // the flanges between the plate and the web
  stiffened::RequirePositive({h - 2 * tf});  // the cell between the flanges
  // Plate, both flanges as one rectangle, the web at the far side.
  stiffened::SumParts(p, {{b1, t1, b}, {2 * tf, hf, tw}, {h, tw, 0}}, H, 2 * tf * hf,
                      2 * b1 + 2 * b);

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
  const double c = b1 / 2;
  general::Corner(f, 1, 0, 0);
  general::Corner(f, 2, b1, t1);
  general::Corner(f, 3, c - h / 2, t1);
  general::Corner(f, 4, c + h / 2, t1 + b);
  general::Corner(f, 5, c - h / 2 + tf, t1);
  general::Corner(f, 6, c + h / 2 - tf, t1 + b - tw);
  f.RectCount = 3;
  stiffened::FigureFrame(p, b1, H, c);
}

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  shell::p58Input& b = in.p58;
  general::LegacyHead(b.Project, b.Identification, frame, v);
  v.Single(b.b1);
  v.Single(b.t1);
  v.Single(b.h);
  v.Single(b.b);
  v.Single(b.tw);
  v.Single(b.tf);
}

const profilewindow::WindowSpec& Window() {
  using B = shell::InputBlocks;
  static const profilewindow::WindowSpec spec = [] {
    profilewindow::WindowSpec s = stiffened::WindowOf(
        "p58", 58, [](B& in) -> std::string& { return in.p58.Project; },
        [](B& in) -> std::string& { return in.p58.Identification; },
        {{"b1 =", "istb1", [](B& in) -> float& { return in.p58.b1; }, 0.1, " b1 >= 0.1 "},
         {"t1 =", "istt1", [](B& in) -> float& { return in.p58.t1; }, 0.1, " t1 >= 0.1 "},
         {"h =", "isth", [](B& in) -> float& { return in.p58.h; }, 0.1, " h >= 0.1 "},
         {"b =", "istb2", [](B& in) -> float& { return in.p58.b; }, 0.1, " b >= 0.1 "},
         {"tw =", "isttw", [](B& in) -> float& { return in.p58.tw; }, 0.1, " tw >= 0.1 "},
         {"tf =", "isttf2", [](B& in) -> float& { return in.p58.tf; }, 0.1, " tf >= 0.1 "}});
    // The plate at least as wide as the channel lying on it, checked when b1 is left.
    profilewindow::DimensionBox& plate = s.inputs.front().boxes.front();
    plate.atLeast = [](B& in) -> float& { return in.p58.h; };
    plate.atLeastMessage = " b1 >= h ";
    return s;
  }();
  return spec;
}

void PrintBody(shell::Program& p, platform::Canvas& page) {
  const shell::p58Input& in = p.Inputs.p58;
  stiffened::PrintBody(p, page, in.b1, in.t1, {{"h", in.h}, {"b", in.b}, {"tw", in.tw}, {"tf", in.tf}});
}

}  // namespace p58bas
