#include "general/p33bas.h"

#include <utility>

#include "general/fibres.h"
#include "general/figurepoints.h"
#include "general/general.h"
#include "general/legacy.h"
#include "general/partsbas.h"
#include "general/placed.h"
#include "general/windowrows.h"
#include "platform/checked.h"

namespace p33bas {

using platform::Div;
using platform::Sqrt;

void Compute(shell::Program& p) {
  const shell::p33Input& in = p.Inputs.p33;
  ComputeSection(p, in.h, in.b, in.tw, in.tf);
}

TSection PlaceSection(float h, float b, float tw, float tf) {
  // Flange and web; y from the flange's left edge, z up from the web's lower end.
  partsbas::PlacedSection placed = partsbas::PlaceTyped(
      [](auto h, auto b, auto tw, auto tf) {
        partsbas::PlacedSection s;
        s.Add(b, tf, 0, h - tf).Add(tw, h - tf, (b - tw) / 2, 0);
        return s;
      },
      h, b, tw, tf);
  // The web is as high as the flange leaves it: none (tf >= h) is no T, its area Az no size.
  partsbas::RequirePositive({placed.parts[1].height});
  partsbas::Shape shape = placed.Union();
  partsbas::RequireSection(shape);
  return {std::move(placed), std::move(shape)};
}

void ComputeSection(shell::Program& p, float h, float b, float tw, float tf) {
  const double H = h, B = b, TW = tw, TF = tf;
  const TSection t = PlaceSection(h, b, tw, tf);
  partsbas::StoreParts(p, t.placed);
  // The section ends where its outermost part does: a web wider than the flange sets the side
  // fibres and the outline.
  const partsbas::Extent e = t.shape.Extent();
  partsbas::FillRows(p);  // Results.Ix: the two thin rectangles
  partsbas::SumColumns(p);

  shell::Results& r = p.Results;
  r.Ax = partsbas::Total(p, 1);
  r.Az = (H - TF) * TW;  // the web
  r.Ay = TF * B;         // the flange
  r.Weight = general::Density(p) * r.Ax * 1e-6;
  r.PerimeterArea = t.shape.Outline();  // 2 b + 2 h while the flange is the wider
  partsbas::CentroidAndMoments(p);  // ezel: height above the web's lower end
  r.iy = Sqrt(Div(r.Iy, r.Ax));
  r.iz = Sqrt(Div(r.Iz, r.Ax));
  // Fibre 1 the top of the flange, fibre 2 the lower end of the web; symmetric about z, Wez1
  // alike at both sides (the flange tips, or the web's faces).
  const double zc = r.ezel;
  const partsbas::FibreModuli w = partsbas::ModuliAtFibres(e, r.eyel, zc, r.Iy, r.Iz);
  partsbas::RequirePositive({w.top, w.bottom, w.minZ});
  r.Wey1 = w.top;
  r.Wey2 = w.bottom;
  r.Wez1 = w.minZ;
  // From here on ezel is the depth of the centre of gravity below the top of the flange.
  r.ezel = e.top - zc;

  shell::Figure& f = p.Figure;
  partsbas::FigureRectangles(f, t.placed, H);
  general::FitFigure(f, e, H, r.eyel, zc);
}

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  shell::p33Input& b = in.p33;
  general::LegacyDimensions(b, {&b.h, &b.b, &b.tw, &b.tf}, frame, v);
}

const profilewindow::WindowSpec& Window() {
  using B = shell::InputBlocks;
  using R = shell::Results;
  using profileframe::Distance;
  using profileframe::Property;
  static const profilewindow::WindowSpec spec{
      .name = "p33",
      .code = 33,
      .caption = "T-profile",
      .heightFactor = 2.7,
      .project = [](B& in) -> std::string& { return in.p33.Project; },
      .identification = [](B& in) -> std::string& { return in.p33.Identification; },
      .inputs = {{.boxes = general::HbTwTfBoxes<&B::p33>()}},
      .options = {},
      .outputs = {{"fr3", "Output",
                   {general::MaterialRow(),
                    {"Distance to CoG:", {{"ez =", "ostez", Distance(&R::ezel)}}},
                    general::AreaRow(), general::InertiaRow(), general::GyrationRow(),
                    {"Section Modulus: ", {{"Wey1=", "ostwey1", Property(&R::Wey1, 3)}, {"Wez1=", "ostwez1", Property(&R::Wez1, 3)}}},
                    {"", {{"Wey2=", "ostwey2", Property(&R::Wey2, 3)}}},
                    general::TorsionRow()}}},
  };
  return spec;
}

}  // namespace p33bas
