#include "general/p31bas.h"

#include <cmath>

#include "general/fibres.h"
#include "general/figurepoints.h"
#include "general/general.h"
#include "general/legacy.h"
#include "general/partsbas.h"
#include "general/placed.h"
#include "general/windowrows.h"
#include "platform/checked.h"

namespace p31bas {

using platform::Div;
using platform::Sqrt;

void Compute(shell::Program& p) {
  const shell::p31Input& in = p.Inputs.p31;
  ComputeSection(p, in.h, in.b, in.tw, in.tf);
}

void ComputeSection(shell::Program& p, float h, float b, float tw, float tf) {
  // Top flange, web, bottom flange; y from the left edge, z up from the bottom edge.
  const partsbas::PlacedSection placed = partsbas::PlaceTyped(
      [](auto h, auto b, auto tw, auto tf) {
        partsbas::PlacedSection s;
        s.Add(b, tf, 0, h - tf).Add(tw, h - 2 * tf, (b - tw) / 2, tf).Add(b, tf, 0, 0);
        return s;
      },
      h, b, tw, tf);
  partsbas::StoreParts(p, placed);
  // The section ends where its outermost part does: a web wider than the flanges sets the
  // right fibre and the outline.
  const partsbas::Shape shape = partsbas::SectionShape(p);
  const partsbas::Extent e = shape.Extent();
  partsbas::FillRows(p);  // Results.Ix: the three thin rectangles
  partsbas::SumColumns(p);

  shell::Results& r = p.Results;
  const double H = h, B = b, TW = tw, TF = tf;
  r.Ax = partsbas::Total(p, 1);
  r.Az = TW * (H - 2 * TF);  // the web
  r.Ay = 2 * B * TF;         // the two flanges
  r.Weight = general::Density(p) * r.Ax * 0.000001;
  r.PerimeterArea = shape.Outline();  // 4 b + 2 h - 2 tw while the flanges are the wider
  partsbas::CentroidAndMoments(p);
  r.iy = Sqrt(Div(r.Iy, r.Ax));
  r.iz = Sqrt(Div(r.Iz, r.Ax));
  // Symmetric about both axes: one modulus each, alike at both fibres.
  const partsbas::FibreModuli w = partsbas::ModuliAtFibres(e, r.eyel, r.ezel, r.Iy, r.Iz);
  partsbas::RequirePositive({w.minY, w.minZ});
  r.Wey1 = w.minY;
  r.Wez1 = w.minZ;
  const double hw = static_cast<float>(h - 2 * tf);  // the web between the flanges, single
  r.Wpy = B * TF * (H - TF) + TW * hw * hw / 4;
  r.Wpz = 4 * TF * std::pow(B / 2, 2) / 2 + 2 * hw * std::pow(TW / 2, 2) / 2;
  r.Iw = std::pow(H - TF, 2) * TF * std::pow(B, 3) / 24;

  shell::Figure& f = p.Figure;
  partsbas::FigureRectangles(f, placed, H);
  general::FitFigure(f, e, H, B / 2, H / 2);
}

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  shell::p31Input& b = in.p31;
  general::LegacyDimensions(b, {&b.h, &b.b, &b.tw, &b.tf}, frame, v);
}

const profilewindow::WindowSpec& Window() {
  using B = shell::InputBlocks;
  static const profilewindow::WindowSpec spec{
      .name = "p31",
      .code = 31,
      .caption = "I-profile",
      .heightFactor = 2.8,
      .project = [](B& in) -> std::string& { return in.p31.Project; },
      .identification = [](B& in) -> std::string& { return in.p31.Identification; },
      .inputs = {{.boxes = general::HbTwTfBoxes<&B::p31>()}},
      .options = {},
      .outputs = {general::SymmetricFrame("fr3", "Output ", /*warping=*/true)},
  };
  return spec;
}

}  // namespace p31bas
