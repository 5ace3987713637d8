#include "general/p40bas.h"

#include <cmath>

#include "general/fibres.h"
#include "general/figurepoints.h"
#include "general/general.h"
#include "general/legacy.h"
#include "general/partsbas.h"
#include "general/placed.h"
#include "general/windowrows.h"
#include "platform/checked.h"

namespace p40bas {

using platform::Div;
using platform::Sqrt;

void Compute(shell::Program& p) {
  const shell::p40Input& in = p.Inputs.p40;
  const float h = in.h, b = in.b, t1 = in.t1, t2 = in.t2;
  const double H = h, B = b, T1 = t1, T2 = t2;

  // The horizontal plate whole, the vertical plate above and below it; y from the left edge,
  // z up from the foot.
  const partsbas::PlacedSection placed = partsbas::PlaceTyped(
      [](auto h, auto b, auto t1, auto t2) {
        partsbas::PlacedSection s;
        s.Add(b, t1, 0, (h - t1) / 2)
            .Add(t2, (h - t1) / 2, (b - t2) / 2, (h + t1) / 2)
            .Add(t2, (h - t1) / 2, (b - t2) / 2, 0);
        return s;
      },
      h, b, t1, t2);
  partsbas::StoreParts(p, placed);
  // The section ends where its outermost part does: a vertical plate wider than the
  // horizontal one (t2 > b) sets the side fibres and the outline.
  const partsbas::Shape shape = partsbas::SectionShape(p);
  const partsbas::Extent e = shape.Extent();
  partsbas::FillRows(p);  // Results.Ix: the three thin rectangles
  partsbas::SumColumns(p);

  shell::Results& r = p.Results;
  r.Ax = partsbas::Total(p, 1);
  r.Az = T2 * (H - T1);
  r.Ay = T1 * B;
  r.Weight = general::Density(p) * r.Ax * 0.000001;
  r.PerimeterArea = shape.Outline();  // 2 b + 2 h while the horizontal plate is the wider
  partsbas::CentroidAndMoments(p);
  r.iy = Sqrt(Div(r.Iy, r.Ax));
  r.iz = Sqrt(Div(r.Iz, r.Ax));
  // Symmetric about both axes: one modulus each, alike at both fibres.
  const partsbas::FibreModuli w = partsbas::ModuliAtFibres(e, r.eyel, r.ezel, r.Iy, r.Iz);
  partsbas::RequirePositive({w.minY, w.minZ});
  r.Wey1 = w.minY;
  r.Wez1 = w.minZ;
  r.Wpy = T1 * T1 * (B - T2) / 4 + T2 * H * H / 4;
  r.Wpz = T1 * B * B / 4 + T2 * T2 * (H - T1) / 4;

  shell::Figure& f = p.Figure;
  partsbas::FigureRectangles(f, placed, H);
  general::FitFigure(f, e, H, B / 2, H / 2);
}

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  shell::p40Input& b = in.p40;
  general::LegacyDimensions(b, {&b.h, &b.b, &b.t1, &b.t2}, frame, v);
}

const profilewindow::WindowSpec& Window() {
  using B = shell::InputBlocks;
  static const profilewindow::WindowSpec spec{
      .name = "p40",
      .code = 40,
      .caption = "X-profile",
      .heightFactor = 2.5,
      .project = [](B& in) -> std::string& { return in.p40.Project; },
      .identification = [](B& in) -> std::string& { return in.p40.Identification; },
      .inputs = {{.boxes = {
                      {"b =", "istb1", 0, [](B& in) -> float& { return in.p40.b; }, 0.1, " b >= 0.1 ", 0.1f, "isth", 0},
                      {"h =", "isth", 1, [](B& in) -> float& { return in.p40.h; }, 0.1, " h >= 0.1 ", 0.1f, "istt1", 0},
                      {"t1 =", "istt1", 2, [](B& in) -> float& { return in.p40.t1; }, 0.1, " t1 >= 0.1 ", 0.1f, "istt2", 0},
                      {"t2 =", "istt2", 3, [](B& in) -> float& { return in.p40.t2; }, 0.1, " t2 >= 0.1 ", 0.1f, "iproj", 0},
                  }}},
      .options = {},
      .outputs = {general::SymmetricFrame("fr3", "Output ", /*warping=*/false)},
  };
  return spec;
}

}  // namespace p40bas
