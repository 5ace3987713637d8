#include "general/p41bas.h"

#include "general/fibres.h"
#include "general/figurepoints.h"
#include "general/general.h"
#include "general/legacy.h"
#include "general/partsbas.h"
#include "general/placed.h"
#include "general/windowrows.h"
#include "platform/checked.h"

namespace p41bas {

using platform::Div;

void Compute(shell::Program& p) {
  const shell::p41Input& in = p.Inputs.p41;
  const double H = in.h, B1 = in.b1, B2 = in.b2, A = in.a, C = in.c, TW = in.tw, TF1 = in.tf1,
               TF2 = in.tf2;
  // The webs (their outer faces b1 apart) may touch but not overlap.
  partsbas::RequireRoom(B1, 2 * TW);

  // Top flange, left web, right web, bottom flange; y from the bottom flange's left edge, z up
  // from its underside. Placed in double precision, so the store and the figure take the
  // same values.
  partsbas::PlacedSection placed;
  placed.Add(B1 - 2 * C, TF1, A + C, (H + TF2) - TF1)
      .Add(TW, H - TF1, A, TF2)
      .Add(TW, H - TF1, (A + B1) - TW, TF2)
      .Add(B2, TF2, 0, 0);
  partsbas::StoreParts(p, placed);
  // The section ends where its outermost part does: webs that stand past the bottom flange's
  // end set the figure's side and the outline. A top flange set in by c >= tw meets the webs
  // at a corner or not at all: no section; one of no width (b1 = 2 c) adds nothing, and the
  // section ends at the webs' tops.
  const partsbas::Shape shape = partsbas::SectionShape(p);
  const partsbas::Extent e = shape.Extent();
  partsbas::FillRows(p);
  partsbas::SumColumns(p);

  shell::Results& r = p.Results;
  r.Ax = partsbas::Total(p, 1);
  partsbas::Layer layers[shell::kMaxParts];
  const int n = partsbas::StoreLayers(p, layers);
  std::span<const partsbas::Layer> parts(layers, static_cast<std::size_t>(n));
  r.ezpl = partsbas::PlasticAxis(parts, r.Ax, p.Units.SecDimFactor);  // above the underside
  r.Wpy = partsbas::PlasticModulus(parts, r.ezpl);
  r.Az = TW * ((H - TF1) * 2);
  r.Weight = general::Density(p) * r.Ax * 0.000001;
  r.PerimeterArea = shape.Outline();  // 2 b2 + 2 (h + tf2) while the webs stand on the flange
  r.ezel = Div(partsbas::Total(p, 5), r.Ax);  // above the underside
  r.Iy = (partsbas::Total(p, 7) + partsbas::Total(p, 8)) - r.ezel * r.ezel * r.Ax;
  // About y only: Wey1 at the top face, Wey2 at the underside.
  const partsbas::FibreModuli w = partsbas::ModuliAtFibres(e, 0, r.ezel, r.Iy, 0);
  partsbas::RequirePositive({w.top, w.bottom});
  r.Wey1 = w.top;
  r.Wey2 = w.bottom;

  // Figure: z down from the top of the top flange.
  shell::Figure& f = p.Figure;
  partsbas::FigureRectangles(f, placed, H + TF2);
  general::FitFigure(f, e, H + TF2, A + B1 / 2, r.ezel);
  general::HeightWithoutBottomFlange(f, placed.Drawn()[3].height);  // the bottom flange
}

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  shell::p41Input& b = in.p41;
  general::LegacyDimensions(b, {&b.h, &b.b1, &b.b2, &b.a, &b.c, &b.tw, &b.tf1, &b.tf2}, frame, v);
}

const profilewindow::WindowSpec& Window() {
  using B = shell::InputBlocks;
  static const profilewindow::WindowSpec spec{
      .name = "p41",
      .code = 41,
      .caption = "HSQ-profile",
      .heightFactor = 2.5,
      .project = [](B& in) -> std::string& { return in.p41.Project; },
      .identification = [](B& in) -> std::string& { return in.p41.Identification; },
      .inputs = {{.boxes = {
                      {"h =", "isth", 0, [](B& in) -> float& { return in.p41.h; }, 0.1, " h >= 0.1 ", 0.1f, "istb1", 0},
                      {"b1 =", "istb1", 1, [](B& in) -> float& { return in.p41.b1; }, 0.1, " b >= 0.1 ", 0.1f, "istb2", 0},
                      {"b2 =", "istb2", 2, [](B& in) -> float& { return in.p41.b2; }, 0.1, " b2 >= 0.1 ", 0.1f, "ista", 0},
                      {"a =", "ista", 3, [](B& in) -> float& { return in.p41.a; }, 0.0, " a >= 0 ", 0.0f, "istc", 0},
                      {"c =", "istc", 4, [](B& in) -> float& { return in.p41.c; }, 0.0, " c >= 0 ", 0.0f, "isttw", 0},
                      {"tw =", "isttw", 5, [](B& in) -> float& { return in.p41.tw; }, 0.1, " tw >= 0.1 ", 0.1f, "isttf1", 0},
                      {"tf1 =", "isttf1", 6, [](B& in) -> float& { return in.p41.tf1; }, 0.1, " tf1 >= 0.1 ", 0.1f, "isttf2", 0},
                      {"tf2 =", "isttf2", 7, [](B& in) -> float& { return in.p41.tf2; }, 0.1, " tf2 >= 0.1 ", 0.1f, "iproj", 0},
                  }}},
      .options = {},
      .outputs = {general::HsqFrame()},
  };
  return spec;
}

}  // namespace p41bas
