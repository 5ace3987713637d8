#include "general/p36bas.h"

#include "general/fibres.h"
#include "general/figurepoints.h"
#include "general/general.h"
#include "general/legacy.h"
#include "general/partsbas.h"
#include "general/placed.h"
#include "general/windowrows.h"
#include "platform/checked.h"

namespace p36bas {

using platform::Div;

void Compute(shell::Program& p) {
  const shell::p36Input& in = p.Inputs.p36;
  const float h = in.h, b = in.b, a = in.a, c = in.c, tw = in.tw, tf1 = in.tf1, tf2 = in.tf2;
  const double H = h, B = b, A = a, TW = tw, TF1 = tf1, TF2 = tf2;
  // The webs may touch but not overlap.
  partsbas::RequireRoom(B, 2 * (A + TW));

  // Top flange, left web, right web, bottom flange; y from the bottom flange's left edge, z up
  // from its underside. The webs stand on the bottom flange, the top flange on the webs.
  // A top flange that the webs' set-in leaves no width within the rounding of the typed values
  // has none in the store (b = 2 (a + c) typed in decimals: 5.8 = 2 (0.1 + 2.8) leaves
  // 4.8e-7), rather than a remnant too narrow to place; the figure draws what is left.
  const bool noTop = partsbas::Clearance(b, 2 * (a + c)) == 0;
  const partsbas::PlacedSection placed = partsbas::PlaceTyped(
      [noTop](auto h, auto b, auto a, auto c, auto tw, auto tf1, auto tf2) {
        using T = decltype(h);
        const T top = partsbas::kSingle<T> && noTop ? T(0) : b - 2 * (a + c);
        partsbas::PlacedSection s;
        s.Add(top, tf1, a + c, h - tf1 + tf2)
            .Add(tw, h - tf1, a, tf2)
            .Add(tw, h - tf1, b - a - tw, tf2)
            .Add(b, tf2, 0, 0);
        return s;
      },
      h, b, a, c, tw, tf1, tf2);
  partsbas::StoreParts(p, placed);
  // A top flange set in by c >= tw meets the webs at a corner or not at all: no section; one
  // of no width (b = 2 (a + c)) adds nothing, and the section ends at the webs' tops.
  const partsbas::Shape shape = partsbas::SectionShape(p);
  const partsbas::Extent e = shape.Extent();
  partsbas::FillRows(p);
  partsbas::SumColumns(p);

  shell::Results& r = p.Results;
  r.Ax = partsbas::Total(p, 1);
  partsbas::Layer layers[shell::kMaxParts];
  int n = partsbas::StoreLayers(p, layers);
  std::span<const partsbas::Layer> parts(layers, static_cast<std::size_t>(n));
  r.ezpl = partsbas::PlasticAxis(parts, r.Ax, p.Units.SecDimFactor);  // above the underside
  r.Wpy = partsbas::PlasticModulus(parts, r.ezpl);
  r.Az = 2 * TW * (H - TF1);  // the two webs
  r.Weight = general::Density(p) * r.Ax * 1e-6;
  r.PerimeterArea = shape.Outline();  // the enclosing rectangle, 2 b + 2 (h + tf2), with a top flange
  r.ezel = Div(partsbas::Total(p, 5), r.Ax);  // above the underside
  r.Iy = (partsbas::Total(p, 7) + partsbas::Total(p, 8)) - r.ezel * r.ezel * r.Ax;
  // About y only: Wey1 at the top face, Wey2 at the underside.
  const partsbas::FibreModuli w = partsbas::ModuliAtFibres(e, 0, r.ezel, r.Iy, 0);
  partsbas::RequirePositive({w.top, w.bottom});
  r.Wey1 = w.top;
  r.Wey2 = w.bottom;

  // Figure: z down from the top face; rectangle 4 is the bottom flange below z = h.
  shell::Figure& f = p.Figure;
  partsbas::FigureRectangles(f, placed, H + TF2);
  general::FitFigure(f, e, H + TF2, B / 2, r.ezel);
  general::HeightWithoutBottomFlange(f, placed.Drawn()[3].height);  // the bottom flange
}

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  shell::p36Input& b = in.p36;
  general::LegacyDimensions(b, {&b.h, &b.b, &b.a, &b.c, &b.tw, &b.tf1, &b.tf2}, frame, v);
}

const profilewindow::WindowSpec& Window() {
  using B = shell::InputBlocks;
  static const profilewindow::WindowSpec spec{
      .name = "p36",
      .code = 36,
      .caption = "HSQ-profile",
      .heightFactor = 2.5,
      .project = [](B& in) -> std::string& { return in.p36.Project; },
      .identification = [](B& in) -> std::string& { return in.p36.Identification; },
      .inputs = {{.boxes = {
                      {"h =", "isth", 0, [](B& in) -> float& { return in.p36.h; }, 0.1, " h >= 0.1 ", 0.1f, "istb1", 0},
                      {"b =", "istb1", 1, [](B& in) -> float& { return in.p36.b; }, 0.1, " b >= 0.1 ", 0.1f, "ista", 0},
                      {"a =", "ista", 2, [](B& in) -> float& { return in.p36.a; }, 0.0, " a >= 0  ", 0.0f, "istc", 0},
                      {"c =", "istc", 3, [](B& in) -> float& { return in.p36.c; }, 0.0, " c >= 0  ", 0.0f, "isttw", 0},
                      {"tw =", "isttw", 4, [](B& in) -> float& { return in.p36.tw; }, 0.1, " tw >= 0.1 ", 0.1f, "isttf1", 0},
                      {"tf1 =", "isttf1", 5, [](B& in) -> float& { return in.p36.tf1; }, 0.1, " tf1 >= 0.1 ", 0.1f, "isttf2", 0},
                      {"tf2 =", "isttf2", 6, [](B& in) -> float& { return in.p36.tf2; }, 0.1, " tf2 >= 0.1  ", 0.1f, "iproj", 0},
                  }}},
      .options = {},
      .outputs = {general::HsqFrame()},
  };
  return spec;
}

}  // namespace p36bas
