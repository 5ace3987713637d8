/*
 * Derives a tube's section values in closed form, each as the outer circle's value less that of
 * the bore, where the box types sum rectangles. Compute reads d and t from the input block, checks
 * them, then fills the results, the chosen size and the figure's extents. The window's output rows
 * read those results back, one stored value serving both axes.
 */
#include "general/p38bas.h"

#include <cmath>

#include "general/fibres.h"
#include "general/general.h"
#include "general/legacy.h"
#include "general/partsbas.h"
#include "general/partsshape.h"
#include "general/windowrows.h"
#include "platform/checked.h"

namespace p38bas {

void Compute(shell::Program& p) {
  const float d = p.Inputs.p38.d, t = p.Inputs.p38.t;
  const float twoT = 2 * t;
  const float di = d - twoT;
  // A negative t would make di larger than d and the area negative.
  partsbas::RequireNotNegative({t});
  // The powers of di below are mostly even and would hide its sign: d = 10, t = 6 gives di = -2,
  // which would count as a bore of 2.
  general::RequireRing(di);
  p.ChosenSize.di = di;
  const double D = d, Di = di, pi = p.Document.Pi;
  shell::Results& r = p.Results;
  const double A = (D * D - Di * Di) * (pi / 4);
  r.Ax = A;
  r.Ay = A / 2;
  // Polar moment, twice I: d = 100, t = 10 gives about 5.80e6 against 2.90e6.
  r.Ix = (std::pow(D / 2, 4) - std::pow(Di / 2, 4)) * (pi / 2);
  const double I = (std::pow(D, 4) - std::pow(Di, 4)) * pi / 64;
  r.Iy = r.Iz = I;
  r.iy = platform::Sqrt(platform::Div(I, A));
  // The ring ends at its outer diameter's ends, its centre of gravity in the middle.
  const partsbas::FibreModuli w = partsbas::ModuliAtCentre(D, D, I, 0);
  partsbas::RequirePositive({w.minY});
  r.Wey1 = r.Wez1 = w.minY;
  // A solid circle has d^3 / 6; with d = 100, di = 80 this gives 81333.
  r.Wpy = (std::pow(D, 3) - std::pow(Di, 3)) * (1.0 / 6.0);
  r.Weight = general::Density(p) * A * 1e-6;
  // Outer circumference only; the bore's surface is left out.
  r.PerimeterArea = D * pi;
  p.ChosenSize.d = d;
  shell::Figure& f = p.Figure;
  f.Height = d;
  f.Width = d;
  f.CentroidZ = D / 2;
  f.CentroidY = D / 2;
}

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  // The pointers follow the file's item order, d before t.
  general::LegacyDimensions(in.p38, {&in.p38.d, &in.p38.t}, frame, v);
}

const profilewindow::WindowSpec& Window() {
  using B = shell::InputBlocks;
  using R = shell::Results;
  using profileframe::Property;
  // Built on the first call and kept, so the returned reference stays valid.
  static const profilewindow::WindowSpec spec{
      .name = "p38",
      .code = 38,
      .caption = "Tube",
      .heightFactor = 2.5,
      .project = [](B& in) -> std::string& { return in.p38.Project; },
      .identification = [](B& in) -> std::string& { return in.p38.Identification; },
      .inputs = {{.boxes = {
                      {"d =", "istd", 0, [](B& in) -> float& { return in.p38.d; }, 0.1, " d >= 0.1 ", 0.1f, "isttw", 0},
                      {"t =", "isttw", 1, [](B& in) -> float& { return in.p38.t; }, 0.1, " t >= 0.1 ", 0.1f, "iproj", 0},
                  }}},
      .options = {},
      .outputs = {{"fr3", "Output ",
                   {general::MaterialRow(),
                    {"Area:", {{"Ax =", "osta", Property(&R::Ax, 2)}, {"Ay = Az =", "ostay", Property(&R::Ay, 2), profilewindow::kPairCaption}}},
                    {"Moment of Inertia:", {{"Iy = Iz =", "ostiy", Property(&R::Iy, 4), profilewindow::kPairCaption}}},
                    {"Radius of gyration:", {{"iy = iz =", "ostsqriy", Property(&R::iy, 1), profilewindow::kPairCaption}}},
                    {"Section Modulus:", {{"Wey = Wez =", "ostwey", Property(&R::Wey1, 3), profilewindow::kPairCaption}}},
                    {"", {{"Wpy = Wpz =", "ostwpy", Property(&R::Wpy, 3), profilewindow::kPairCaption}}},
                    general::TorsionRow()}}},
  };
  return spec;
}

}  // namespace p38bas
