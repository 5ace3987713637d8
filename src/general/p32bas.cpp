#include "general/p32bas.h"

#include <cmath>

#include "general/fibres.h"
#include "general/figurepoints.h"
#include "general/general.h"
#include "general/legacy.h"
#include "general/partsbas.h"
#include "general/placed.h"
#include "general/windowrows.h"
#include "platform/checked.h"

namespace p32bas {

using platform::Div;
using platform::Sqrt;

void Compute(shell::Program& p) {
  const shell::p32Input& in = p.Inputs.p32;
  const float h = in.h, b1 = in.b1, b2 = in.b2, tw = in.tw, tf1 = in.tf1, tf2 = in.tf2;
  const double H = h, B1 = b1, B2 = b2, TW = tw, TF1 = tf1, TF2 = tf2;
  // The web between the flanges; none where the flanges meet (tf1 + tf2 = h within the
  // rounding of the typed values), so that a web of no height is no web, as in the I-profile.
  const double hw = partsbas::Clearance(H, TF1 + TF2);

  // y from the left edge of the wider flange (of the bottom flange when both are equal), z up
  // from the underside of the bottom flange.
  const bool topWider = b1 > b2;
  const partsbas::PlacedSection placed = partsbas::PlaceTyped(
      [topWider, hw](auto h, auto b1, auto b2, auto tw, auto tf1, auto tf2) {
        using T = decltype(h);
        // The store has no web where the flanges meet; the figure draws what the typed
        // values leave of it.
        const T web = partsbas::kSingle<T> && hw == 0 ? T(0) : h - tf1 - tf2;
        partsbas::PlacedSection s;
        s.Add(b1, tf1, topWider ? T(0) : (b2 - b1) / 2, h - tf1)
            .Add(tw, web, topWider ? (b1 - tw) / 2 : (b2 - tw) / 2, tf2)
            .Add(b2, tf2, topWider ? (b1 - b2) / 2 : T(0), 0);
        return s;
      },
      h, b1, b2, tw, tf1, tf2);
  partsbas::StoreParts(p, placed);
  // The section ends where its outermost part does: a web wider than both flanges sets the
  // side fibres and the outline.
  const partsbas::Shape shape = partsbas::SectionShape(p);
  const partsbas::Extent e = shape.Extent();
  partsbas::FillRows(p);  // Results.Ix: the three thin rectangles
  partsbas::SumColumns(p);

  shell::Results& r = p.Results;
  r.Ax = partsbas::Total(p, 1);
  partsbas::Layer layers[shell::kMaxParts];
  int n = partsbas::StoreLayers(p, layers);
  std::span<const partsbas::Layer> parts(layers, static_cast<std::size_t>(n));
  r.ezpl = partsbas::PlasticAxis(parts, r.Ax, p.Units.SecDimFactor);
  r.Wpy = partsbas::PlasticModulus(parts, r.ezpl);
  r.Az = hw * TW;               // the web
  r.Ay = B1 * TF1 + B2 * TF2;   // the flanges
  r.Weight = general::Density(p) * r.Ax * 1e-6;
  r.PerimeterArea = shape.Outline();  // 2 b1 + 2 b2 + 2 h - 2 tw under the wider flange
  partsbas::CentroidAndMoments(p);  // ezel above the underside
  r.iy = Sqrt(Div(r.Iy, r.Ax));
  r.iz = Sqrt(Div(r.Iz, r.Ax));
  // Wey1 at the top face, Wey2 at the underside; symmetric about z, Wez1 alike at both sides
  // (the tips of the wider flange, or the web's faces).
  const partsbas::FibreModuli w = partsbas::ModuliAtFibres(e, r.eyel, r.ezel, r.Iy, r.Iz);
  partsbas::RequirePositive({w.top, w.bottom, w.minZ});
  r.Wey1 = w.top;
  r.Wey2 = w.bottom;
  r.Wez1 = w.minZ;
  // Warping of the mono-symmetric I: hm^2 I1 I2 / (I1 + I2) with the flanges' own moments
  // about the vertical axis, hm the distance between the flanges' mid-planes.
  const double hm = H - TF1 / 2 - TF2 / 2;
  const double top3 = TF1 * std::pow(B1, 3), bottom3 = TF2 * std::pow(B2, 3);
  r.Iw = Div(TF1 * TF2 * std::pow(B1, 3) * std::pow(B2, 3) * hm * hm, 12 * (top3 + bottom3));
  r.Wpz = (TF1 * B1 * B1 + TF2 * B2 * B2 + hw * TW * TW) / 4;
  // Shear centre: nearer the flange with the larger tf b^3; zs from the centre of gravity.
  r.zs = TF2 / 2 + hm * Div(top3, top3 + bottom3) - r.ezel;

  // Figure: z down from the top face.
  shell::Figure& f = p.Figure;
  partsbas::FigureRectangles(f, placed, H);
  general::FitFigure(f, e, H, (e.left + e.right) / 2, r.ezel);
  f.Drawing.WidthLabel = topWider ? "b1" : "b2";  // the wider flange
  f.Drawing.LabelledRect = topWider ? 1 : 3;
}

namespace {

// The centroid's and the plastic axis's distances, shown as depths below the top face.
std::string ElasticDepth(const shell::Program& p) {
  return general::Distance(p, p.Inputs.p32.h - p.Results.ezel);
}
std::string PlasticDepth(const shell::Program& p) {
  return general::Distance(p, p.Inputs.p32.h - p.Results.ezpl);
}

}  // namespace

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  shell::p32Input& b = in.p32;
  general::LegacyDimensions(b, {&b.h, &b.b1, &b.b2, &b.tw, &b.tf1, &b.tf2}, frame, v);
}

const profilewindow::WindowSpec& Window() {
  using B = shell::InputBlocks;
  using R = shell::Results;
  using profileframe::Distance;
  using profileframe::Property;
  static const profilewindow::WindowSpec spec{
      .name = "p32",
      .code = 32,
      .caption = "I-profile- unsymmetrical flanges",
      .heightFactor = 3.1,
      .project = [](B& in) -> std::string& { return in.p32.Project; },
      .identification = [](B& in) -> std::string& { return in.p32.Identification; },
      .inputs = {{.boxes = {
                      {"h =", "isth", 0, [](B& in) -> float& { return in.p32.h; }, 0.1, " h >= 0.1 ", 0.1f, "istb1", 0},
                      {"b1 =", "istb1", 1, [](B& in) -> float& { return in.p32.b1; }, 0.1, " b1 >=  0.1 ", 0.1f, "istb2", 0},
                      {"b2 =", "istb2", 2, [](B& in) -> float& { return in.p32.b2; }, 0.1, " b2 >= 0.1 ", 0.1f, "isttw", 0},
                      {"tw =", "isttw", 3, [](B& in) -> float& { return in.p32.tw; }, 0.1, " tw >= 0.1  ", 0.1f, "isttf1", 0},
                      {"tf1 =", "isttf1", 4, [](B& in) -> float& { return in.p32.tf1; }, 0.1, " tf1 >= 0.1  ", 0.1f, "isttf2", 0},
                      {"tf2 =", "isttf2", 5, [](B& in) -> float& { return in.p32.tf2; }, 0.1, " tf2 >= 0.1  ", 0.1f, "iproj", 0},
                  }}},
      .options = {},
      .outputs = {{"fr3", "Output",
                   {general::MaterialRow(),
                    {"Distance to CoG:", {{"ezel =", "ostez", profileframe::Text(ElasticDepth)},
                                          {"ezpl =", "ostezpl", profileframe::Text(PlasticDepth)},
                                          {"zs =", "ostzs", Distance(&R::zs)}}},
                    general::AreaRow(), general::InertiaRow(), general::GyrationRow(),
                    {"Section Modulus: ", {{"Wey1 =", "ostwey1", Property(&R::Wey1, 3)}, {"Wez1 =", "ostwez", Property(&R::Wez1, 3)}}},
                    {"", {{"Wey2 =", "ostwey2", Property(&R::Wey2, 3)}}},
                    general::PlasticRow(),
                    general::TorsionRow(),
                    general::WarpingRow()}}},
  };
  return spec;
}

}  // namespace p32bas
