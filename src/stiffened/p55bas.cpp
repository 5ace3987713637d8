#include "stiffened/p55bas.h"

#include <cmath>

#include "general/general.h"
#include "stiffened/dimensioned.h"
#include "stiffened/standing.h"

namespace p55bas {

void FlangedSection(shell::Program& p, double b1, double t1, double h, double b, double tw,
                    double tf, bool channel) {
  const double H = h + t1, hw = h - 2 * tf;
  const std::vector<stiffened::Part> parts =
      channel ? std::vector<stiffened::Part>{{b1, t1, h}, {b, tf, h - tf}, {tw, hw, tf}, {b, tf, 0}}
              : std::vector<stiffened::Part>{{b1, t1, h}, {tw, hw, tf}, {b, tf, h - tf}, {b, tf, 0}};
  // As it stands, centred on the plate: the flanges, and the web at their middle (the I) or at
  // their left ends (the channel).
  const double c = b1 / 2, flangeLeft = c - b / 2, webLeft = channel ? flangeLeft : c - tw / 2;
  const stiffened::StandingSection standing(b1, t1, h,
                                            {{flangeLeft, h - tf, flangeLeft + b, h},
                                             {webLeft, tf, webLeft + tw, h - tf},
                                             {flangeLeft, 0, flangeLeft + b, tf}});
  standing.RequireSection();
  stiffened::SumParts(p, parts, H, tw * hw, standing.Perimeter());

  // Plastic axis in the plate, the top flange or the web; with a web of positive height the
  // bottom flange never holds half the area.
  const double A2 = p.Results.Ax / 2, Ap = b1 * t1, Af = b * tf;
  double e = 0, Wpy = 0;
  if (Ap > A2) {
    e = A2 / b1;
    Wpy = (b1 / 2) * (e * e + (t1 - e) * (t1 - e)) + Af * (t1 + tf / 2 - e) +
          tw * hw * (t1 + h / 2 - e) + Af * (h + t1 - tf / 2 - e);
  } else if (Ap + Af > A2) {
    e = t1 + (A2 - Ap) / b;
    Wpy = Ap * (e - t1 / 2) + (b / 2) * std::pow(e - t1, 2) + (b / 2) * std::pow(t1 + tf - e, 2) +
          tw * hw * (t1 + h / 2 - e) + Af * (h + t1 - tf / 2 - e);
  } else {
    e = t1 + tf + (A2 - Ap - Af) / tw;
    Wpy = Ap * (e - t1 / 2) + Af * (e - t1 - tf / 2) + (tw / 2) * std::pow(e - t1 - tf, 2) +
          (tw / 2) * std::pow(h + t1 - tf - e, 2) + Af * (h + t1 - tf / 2 - e);
  }
  stiffened::PlasticOrHalving(p, H, Af, e, Wpy);

  shell::Figure& f = p.Figure;
  if (!channel) {  // plate, web, top flange, bottom flange, centred on the plate
    general::Corner(f, 1, 0, 0);
    general::Corner(f, 2, b1, t1);
    general::Corner(f, 3, c - tw / 2, t1 + tf);
    general::Corner(f, 4, c + tw / 2, t1 + h - tf);
    general::Corner(f, 5, c - b / 2, t1);
    general::Corner(f, 6, c + b / 2, t1 + tf);
    general::Corner(f, 7, c - b / 2, t1 + h - tf);
    general::Corner(f, 8, c + b / 2, t1 + h);
    f.RectCount = 4;
  } else {  // the channel's outline with its web at the left, then the plate's corners
    general::Corner(f, 1, c + b / 2, t1);
    general::Corner(f, 2, c + b / 2, t1 + tf);
    general::Corner(f, 3, c - b / 2 + tw, t1 + tf);
    general::Corner(f, 4, c - b / 2 + tw, t1 + h - tf);
    general::Corner(f, 5, c + b / 2, t1 + h - tf);
    general::Corner(f, 6, c + b / 2, t1 + h);
    general::Corner(f, 7, c - b / 2, t1 + h);
    general::Corner(f, 8, c - b / 2, t1);
    general::Corner(f, 9, 0, 0);
    general::Corner(f, 10, b1, t1);
    f.PointCount = 8;
    f.InnerEnd = 1;
  }
  stiffened::StandingFigure(p, channel ? 10 : 8, standing.Bounds(), H, c);
}

void Compute(shell::Program& p) {
  const shell::p55Input& in = p.Inputs.p55;
  FlangedSection(p, in.b1, in.t1, in.h, in.b, in.tw, in.tf, false);
}

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  stiffened::LegacyFlanged(in.p55, frame, v);
}

const profilewindow::WindowSpec& Window() {
  static const profilewindow::WindowSpec spec = [] {
    profilewindow::WindowSpec s = stiffened::WindowOf<&shell::InputBlocks::p55>(
        "p55", 55, stiffened::FlangedBoxes<&shell::InputBlocks::p55>(" tf  >= 0.1 "));
    s.sizable = true;  // the one window of the family the user may resize
    return s;
  }();
  return spec;
}

void PrintBody(shell::Program& p, platform::Canvas& page) {
  stiffened::PrintFlangedBody(p, page, p.Inputs.p55);
}

}  // namespace p55bas
