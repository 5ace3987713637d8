#include "general/p37bas.h"

#include <cmath>

#include "general/fibres.h"
#include "general/figurepoints.h"
#include "general/general.h"
#include "general/legacy.h"
#include "general/partsbas.h"
#include "general/placed.h"
#include "general/windowrows.h"
#include "platform/checked.h"

namespace p37bas {

using platform::Div;
using platform::Sqrt;

void Compute(shell::Program& p) {
  const shell::p37Input& in = p.Inputs.p37;
  const float h = in.h, b = in.b, tw = in.tw, tf = in.tf;
  const double H = h, B = b, TW = tw, TF = tf;
  const double Bm = B - TW, Hm = H - TF;  // between the walls' centre lines
  const float hw = h - 2 * tf;            // the webs between the flanges

  // Upper flange, left web, right web, lower flange; y from the left edge, z up.
  const partsbas::PlacedSection placed = partsbas::PlaceTyped(
      [](auto h, auto b, auto tw, auto tf) {
        partsbas::PlacedSection s;
        s.Add(b, tf, 0, h - tf)
            .Add(tw, h - 2 * tf, 0, tf)
            .Add(tw, h - 2 * tf, b - tw, tf)
            .Add(b, tf, 0, 0);
        return s;
      },
      h, b, tw, tf);
  partsbas::StoreParts(p, placed);
  const partsbas::Shape shape = partsbas::SectionShape(p);
  const partsbas::Extent e = shape.Extent();
  partsbas::FillRows(p);
  partsbas::SumColumns(p);

  shell::Results& r = p.Results;
  r.Ax = partsbas::Total(p, 1);
  r.Az = 2 * TW * hw;
  r.Ay = 2 * TF * (B - 2 * TW);
  r.Weight = general::Density(p) * r.Ax * 0.000001;
  r.PerimeterArea = shape.Outline();  // 2 b + 2 h, the cell inside left out
  partsbas::CentroidAndMoments(p);
  r.iy = Sqrt(Div(r.Iy, r.Ax));
  r.iz = Sqrt(Div(r.Iz, r.Ax));
  // Symmetric about both axes: one modulus each, alike at both fibres.
  const partsbas::FibreModuli w = partsbas::ModuliAtFibres(e, r.eyel, r.ezel, r.Iy, r.Iz);
  partsbas::RequirePositive({w.minY, w.minZ});
  r.Wey1 = w.minY;
  r.Wez1 = w.minZ;
  r.Wpy = B * TF * (H - TF) + TW * hw * static_cast<double>(hw) / 2;
  r.Wpz = TF * B * B / 2 + TW * hw * (B - TW);
  // The closed cell along the walls' centre lines (replaces the engine's open-section sum).
  r.Ix = Div(2 * Bm * Bm * Hm * Hm, Div(Bm, TF) + Div(Hm, TW));
  r.Iw = Hm * Hm / 24 * (TW * Hm * Bm * Bm + TF * std::pow(Bm, 3));
  r.Iw = r.Iw * std::pow(Div(TW * Bm * Bm - TF * Bm * Hm, TW * Bm * Bm + TF * Bm * Hm), 2);

  shell::Figure& f = p.Figure;
  partsbas::FigureRectangles(f, placed, H, {1, 3, 2, 4});  // the right web drawn first
  general::FitFigure(f, e, H, B / 2, H / 2);
}

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  shell::p37Input& b = in.p37;
  general::LegacyDimensions(b, {&b.h, &b.b, &b.tw, &b.tf}, frame, v);
}

const profilewindow::WindowSpec& Window() {
  using B = shell::InputBlocks;
  static const profilewindow::WindowSpec spec{
      .name = "p37",
      .code = 37,
      .caption = "Box-profile",
      .heightFactor = 2.8,
      .project = [](B& in) -> std::string& { return in.p37.Project; },
      .identification = [](B& in) -> std::string& { return in.p37.Identification; },
      .inputs = {{.boxes = general::HbTwTfBoxes<&B::p37>()}},
      .options = {},
      .outputs = {general::SymmetricFrame("fr3", "Output ", /*warping=*/true)},
  };
  return spec;
}

}  // namespace p37bas
