#include "stiffened/p53bas.h"

#include <cmath>

#include "stiffened/dimensioned.h"
#include "stiffened/standing.h"

namespace p53bas {

void Compute(shell::Program& p) {
  const shell::p53Input& in = p.Inputs.p53;
  const double b1 = in.b1, t1 = in.t1, h = in.h, b = in.b, tw = in.tw, tf = in.tf, a = in.a;
  const double H = h + t1;
  // The plastic terms take the flange as its outstand beyond the web.
  stiffened::RequireNotNegative({b - tw});
  // As it stands, z up from the foot: the plate, the web centred on it standing on the flange,
  // the flange from a left of the web's left face. A flange wholly beside the web (a >= b)
  // leaves the section in two pieces.
  const double c = b1 / 2, webLeft = c - tw / 2, flangeLeft = webLeft - a;
  const stiffened::StandingSection standing(
      stiffened::PlateOver(b1, t1, h).Add(tw, h - tf, webLeft, tf).Add(b, tf, flangeLeft, 0));
  stiffened::SumParts(p, standing, {}, H, tw * (h - tf));

  // Plastic axis: the web taken over the whole stiffener height, the flange as its outstand;
  // the axis in the flange takes the rectangles themselves.
  const double A2 = p.Results.Ax / 2;
  double e = 0, Wpy = 0;
  if (b1 * t1 > A2) {
    e = A2 / b1;
    Wpy = (b1 / 2) * (e * e + (t1 - e) * (t1 - e)) + tw * h * (t1 + h / 2 - e) +
          tf * (b - tw) * (t1 + h - tf / 2 - e);
  } else if (b * tf > A2) {
    e = h + t1 - A2 / b;
    Wpy = b1 * t1 * (e - t1 / 2) + tw * (h - tf) * (e - t1 - (h - tf) / 2) +
          (b / 2) * std::pow(e - t1 - h + tf, 2) + (b / 2) * std::pow(h + t1 - e, 2);
  } else {
    e = t1 + (A2 - b1 * t1) / tw;
    Wpy = b1 * t1 * (e - t1 / 2) + (tw / 2) * std::pow(e - t1, 2) +
          (tw / 2) * std::pow(h + t1 - e, 2) + tf * (b - tw) * (h + t1 - tf / 2 - e);
  }
  p.Results.ezpl = e;
  p.Results.Wpy = Wpy;

  // z down from the plate's top face: plate, web, flange.
  partsbas::FigureRectangles(p.Figure, standing.Placed(), H);
  stiffened::StandingFigure(p, 6, standing.Extent(), H, b1 / 2 + 0.3 * b);
}

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  stiffened::LegacyFlanged(in.p53, frame, v);
  v.Single(in.p53.a);  // the reach last, after the flange thickness
}

const profilewindow::WindowSpec& Window() {
  using B = shell::InputBlocks;
  static const profilewindow::WindowSpec spec = [] {
    std::vector<stiffened::Box> boxes = stiffened::FlangedBoxes<&B::p53>();
    boxes.push_back({"a =", "ista", [](B& in) -> float& { return in.p53.a; }, 0, " a >= 0 "});
    return stiffened::WindowOf<&B::p53>("p53", 53, std::move(boxes));
  }();
  return spec;
}

void PrintBody(shell::Program& p, platform::Canvas& page) {
  const shell::p53Input& in = p.Inputs.p53;
  std::vector<std::pair<const char*, float>> rows{{"h", in.h}, {"b", in.b}, {"tw", in.tw}, {"tf", in.tf}};
  if (in.a > 0) rows.push_back({"a", in.a});  // an L prints no a
  stiffened::PrintBody(p, page, in.b1, in.t1, rows);
}

}  // namespace p53bas
