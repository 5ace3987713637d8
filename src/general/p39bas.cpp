#include "general/p39bas.h"

#include <cmath>

#include "general/fibres.h"
#include "general/figurepoints.h"
#include "general/general.h"
#include "general/legacy.h"
#include "general/partsbas.h"
#include "general/placed.h"
#include "general/windowrows.h"
#include "platform/checked.h"

namespace p39bas {

using platform::Div;
using platform::Sqrt;

PlasticCase PlasticCaseOf(const shell::p39Input& in, double area) {
  const float c = static_cast<float>(static_cast<double>(in.b) - in.a - in.tw);
  const float x0 = static_cast<float>(Div(area / 2, 2.0 * in.tf));
  if (x0 <= c) return PlasticCase::FrontOutstands;
  if (in.a == 0) return PlasticCase::WebAtTheBack;
  // The flanges behind the web alone hold more than half the area: the axis lies there.
  if (2.0 * in.a * in.tf > area / 2) return PlasticCase::RearOutstands;
  return PlasticCase::WebZone;
}

void Compute(shell::Program& p) {
  const shell::p39Input& in = p.Inputs.p39;
  const float h = in.h, b = in.b, a = in.a, tw = in.tw, tf = in.tf;
  const double H = h, B = b, A = a, TW = tw, TF = tf;
  const double hw = H - 2 * TF;

  // Top flange, web, bottom flange; y from the flanges' back ends, z up.
  const partsbas::PlacedSection placed = partsbas::PlaceTyped(
      [](auto h, auto b, auto a, auto tw, auto tf) {
        partsbas::PlacedSection s;
        s.Add(b, tf, 0, h - tf).Add(tw, h - 2 * tf, a, tf).Add(b, tf, 0, 0);
        return s;
      },
      h, b, a, tw, tf);
  partsbas::StoreParts(p, placed);
  // The section ends where its outermost part does: a web past the flange tips (a + tw > b)
  // sets the right fibre and the outline; one wholly beyond them (a >= b) meets the flanges
  // at corners or not at all, which is no section.
  const partsbas::Shape shape = partsbas::SectionShape(p);
  const partsbas::Extent e = shape.Extent();
  partsbas::FillRows(p);
  partsbas::SumColumns(p);

  shell::Results& r = p.Results;
  r.Ax = partsbas::Total(p, 1);
  r.Az = TW * hw;
  r.Ay = 2 * B * TF;
  r.Weight = general::Density(p) * r.Ax * 1e-6;
  r.PerimeterArea = shape.Outline();  // 4 b + 2 h - 2 tw while the web stands between the tips
  partsbas::CentroidAndMoments(p);
  r.iy = Sqrt(Div(r.Iy, r.Ax));
  r.iz = Sqrt(Div(r.Iz, r.Ax));
  // Wez is the minimum modulus, at the farther fibre: the flange tips (or the web's face past
  // them), or the back ends once the web stands so far forward that the centre of gravity lies
  // nearer the tips. Symmetric about y, Wey is alike at the top and the bottom.
  const partsbas::FibreModuli w = partsbas::ModuliAtFibres(e, r.eyel, r.ezel, r.Iy, r.Iz);
  partsbas::RequirePositive({w.minY, w.minZ});
  r.Wey1 = w.minY;
  r.Wez1 = w.minZ;
  r.Wpy = (H - TF) * TF * B + TW * hw * hw / 4;

  // The plastic axis about z at the distance x from the flange tips, equal areas each side.
  const double c = static_cast<float>(B - A - TW);  // the open-side outstand, single
  const double half = r.Ax / 2;
  double x = 0;
  switch (PlasticCaseOf(in, r.Ax)) {
    case PlasticCase::FrontOutstands:
      x = Div(half, 2 * TF);
      r.Wpz = x * x * TF + TF * std::pow(B - x, 2) + (B - A - TW / 2 - x) * TW * hw;
      break;
    case PlasticCase::WebAtTheBack:
      x = B - Div(half, H);
      r.Wpz = x * x * TF + hw * std::pow(x - c, 2) / 2 + std::pow(B - x, 2) * H / 2;
      break;
    case PlasticCase::WebZone:
      x = c + Div(half - 2 * c * TF, H);
      r.Wpz = x * x * TF + hw * std::pow(x - c, 2) / 2 + TF * std::pow(B - x, 2) +
              hw * std::pow(c + TW - x, 2) / 2;
      break;
    case PlasticCase::RearOutstands: {
      // Only the two flanges behind the web: 2 tf e = half at the distance e from the back.
      const double e = Div(half, 2 * TF);
      x = B - e;
      r.Wpz = TF * e * e + TF * std::pow(B - e, 2) + TW * hw * (A + TW / 2 - e);
      break;
    }
  }
  r.eypl = B - x;

  shell::Figure& f = p.Figure;
  partsbas::FigureRectangles(f, placed, H);
  general::FitFigure(f, e, H, r.eyel, H / 2);
}

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  shell::p39Input& b = in.p39;
  general::LegacyDimensions(b, {&b.h, &b.b, &b.a, &b.tw, &b.tf}, frame, v);
}

const profilewindow::WindowSpec& Window() {
  using B = shell::InputBlocks;
  using R = shell::Results;
  using profileframe::Distance;
  using profileframe::Property;
  static const profilewindow::WindowSpec spec{
      .name = "p39",
      .code = 39,
      .caption = "U-profile",
      .heightFactor = 2.8,
      .project = [](B& in) -> std::string& { return in.p39.Project; },
      .identification = [](B& in) -> std::string& { return in.p39.Identification; },
      .inputs = {{.boxes = general::HbATwTfBoxes<&B::p39>(0.0f)}},
      .options = {},
      .outputs = {{"fr3", "Output",
                   {general::MaterialRow(),
                    {"Distance to CoG:", {{"ey =", "ostey", Distance(&R::eyel)}, {"eypl =", "osteypl", Distance(&R::eypl)}}},
                    general::AreaRow(), general::InertiaRow(), general::GyrationRow(),
                    {"Section Modulus:  ", {{"Wey =", "ostwey", Property(&R::Wey1, 3)}, {"Wez =", "ostwez", Property(&R::Wez1, 3, " (min)")}}},
                    general::PlasticRow(),
                    general::TorsionRow()}}},
  };
  return spec;
}

}  // namespace p39bas
