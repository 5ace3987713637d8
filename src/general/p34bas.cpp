#include "general/p34bas.h"

#include "general/fibres.h"
#include "general/figurepoints.h"
#include "general/general.h"
#include "general/legacy.h"
#include "general/partsbas.h"
#include "general/placed.h"
#include "general/windowrows.h"
#include "platform/checked.h"

namespace p34bas {

using platform::Div;
using platform::Sqrt;

void Compute(shell::Program& p) {
  const shell::p34Input& in = p.Inputs.p34;
  const float h = in.h, b = in.b, a = in.a, tw = in.tw, tf = in.tf;
  const double H = h, B = b, A = a, TW = tw, TF = tf;

  // Flange and web; y from the flange's left edge, z up from the flange's lower face.
  const partsbas::PlacedSection placed = partsbas::PlaceTyped(
      [](auto h, auto b, auto a, auto tw, auto tf) {
        partsbas::PlacedSection s;
        s.Add(b, tf, 0, 0).Add(tw, h - tf, a, tf);
        return s;
      },
      h, b, a, tw, tf);
  partsbas::StoreParts(p, placed);
  // The section ends where its outermost part does: a web that stands past the flange's end
  // sets the right fibre and the outline; a web wholly beyond it meets the flange at a corner
  // or not at all, which is no section.
  const partsbas::Shape shape = partsbas::SectionShape(p);
  const partsbas::Extent e = shape.Extent();
  partsbas::FillRows(p);  // Results.Ix: the two thin rectangles
  partsbas::SumColumns(p);

  shell::Results& r = p.Results;
  r.Ax = partsbas::Total(p, 1);
  r.Az = (H - TF) * TW;  // the web
  r.Ay = TF * B;         // the flange
  r.Weight = general::Density(p) * r.Ax * 1e-6;
  r.PerimeterArea = shape.Outline();  // 2 b + 2 h while the web stands on the flange
  partsbas::CentroidAndMoments(p);  // eyel = yc from the flange's left edge, ezel = zc
  r.iy = Sqrt(Div(r.Iy, r.Ax));
  r.iz = Sqrt(Div(r.Iz, r.Ax));
  const double yc = r.eyel;
  const double zc = r.ezel;
  // The minimum moduli, at the farther fibre of each axis: mostly the web's upper end and the
  // right fibre (the flange's edge or the web's face), but the flange's underside where the
  // flange is narrower than the web and the left edge where the web stands far to the right.
  const partsbas::FibreModuli w = partsbas::ModuliAtFibres(e, yc, zc, r.Iy, r.Iz);
  partsbas::RequirePositive({w.minY, w.minZ});
  r.Wey1 = w.minY;
  r.Wez1 = w.minZ;
  r.ezel = e.top - zc;  // the depth of the centre of gravity below the web's upper end
  r.eyel = yc - A;      // from the web's left face; negative left of it

  shell::Figure& f = p.Figure;
  partsbas::FigureRectangles(f, placed, H, {2, 1});  // the web, then the flange
  general::FitFigure(f, e, H, yc, zc);
}

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  shell::p34Input& b = in.p34;
  general::LegacyDimensions(b, {&b.h, &b.b, &b.a, &b.tw, &b.tf}, frame, v);
}

const profilewindow::WindowSpec& Window() {
  using B = shell::InputBlocks;
  using R = shell::Results;
  using profileframe::Distance;
  using profileframe::Property;
  // A negative a brings " a >= 0 " and stores 0.1 (not 0).
  static const profilewindow::WindowSpec spec{
      .name = "p34",
      .code = 34,
      .caption = "L-profile",
      .heightFactor = 2.5,
      .project = [](B& in) -> std::string& { return in.p34.Project; },
      .identification = [](B& in) -> std::string& { return in.p34.Identification; },
      .inputs = {{.boxes = general::HbATwTfBoxes<&B::p34>(0.1f)}},
      .options = {},
      .outputs = {{"fr3", "Output",
                   {general::MaterialRow(),
                    {"Distance to CoG:", {{"ey =", "ostey", Distance(&R::eyel)}, {"ez =", "ostez", Distance(&R::ezel)}}},
                    general::AreaRow(), general::InertiaRow(), general::GyrationRow(),
                    {"Section Modulus: (min) ", {{"Wey =", "ostwey1", Property(&R::Wey1, 3)}, {"Wez =", "ostwz", Property(&R::Wez1, 3)}}},
                    general::TorsionRow()}}},
  };
  return spec;
}

}  // namespace p34bas
