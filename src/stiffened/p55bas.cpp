#include "stiffened/p55bas.h"

#include <cmath>

#include "general/figurepoints.h"
#include "general/placed.h"
#include "stiffened/dimensioned.h"
#include "stiffened/standing.h"

namespace p55bas {

void FlangedSection(shell::Program& p, double b1, double t1, double h, double b, double tw,
                    double tf, bool channel) {
  const double H = h + t1, hw = h - 2 * tf;
  // As it stands, centred on the plate (z up from the foot): the plate, the web at the flanges'
  // middle (the I) or at their left ends (the channel), the top and the bottom flange. The
  // store takes them in the order of the type's table.
  const double c = b1 / 2, flangeLeft = c - b / 2, webLeft = channel ? flangeLeft : c - tw / 2;
  const stiffened::StandingSection standing(stiffened::PlateOver(b1, t1, h)
                                                .Add(tw, hw, webLeft, tf)
                                                .Add(b, tf, flangeLeft, h - tf)
                                                .Add(b, tf, flangeLeft, 0));
  if (channel)  // plate, top flange, web, bottom flange
    stiffened::SumParts(p, standing, {{1}, {3}, {2}, {4}}, H, tw * hw);
  else
    stiffened::SumParts(p, standing, {}, H, tw * hw);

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
  if (!channel) {  // plate, web, top flange, bottom flange
    partsbas::FigureRectangles(f, standing.Placed(), H);
  } else {  // the channel's outline with its web at the left, then the plate's corners
    const std::vector<partsbas::Part>& parts = standing.Placed().parts;
    const partsbas::Rect web = parts[1].Faces(), top = parts[2].Faces(), bottom = parts[3].Faces();
    general::Corner(f, 1, top.right, H - top.top);
    general::Corner(f, 2, top.right, H - top.bottom);
    general::Corner(f, 3, web.right, H - top.bottom);
    general::Corner(f, 4, web.right, H - bottom.top);
    general::Corner(f, 5, bottom.right, H - bottom.top);
    general::Corner(f, 6, bottom.right, H - bottom.bottom);
    general::Corner(f, 7, bottom.left, H - bottom.bottom);
    general::Corner(f, 8, top.left, H - top.top);
    partsbas::FigureBox(f, 9, parts[0].Faces(), H);
    f.PointCount = 8;
    f.InnerEnd = 1;
  }
  stiffened::StandingFigure(p, channel ? 10 : 8, standing.Extent(), H, c);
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
