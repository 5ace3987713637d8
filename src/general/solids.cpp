/*
 * Computes the section properties of three solid bars, the square (21), the rectangle (22) and the
 * round bar (23), and describes the input and output window of each. Each namespace offers the
 * same three entry points: Compute reads the type's input block and fills the shared Results and
 * Figure, WalkLegacy hands the block's dimensions to a common walker, and Window returns a fixed
 * description. The output rows point at Results members, so they show what the last Compute left
 * there. Within Compute the order matters: area and inertia come first, since radii and moduli are
 * derived from them.
 */
#include "general/solids.h"

#include <algorithm>
#include <cmath>

#include "general/fibres.h"
#include "general/figurepoints.h"
#include "general/general.h"
#include "general/legacy.h"
#include "general/partsbas.h"
#include "general/partsshape.h"
#include "platform/checked.h"

namespace {

using B = shell::InputBlocks;
using R = shell::Results;
using profileframe::Property;
using profileframe::kMaterial;
using profileframe::kPerimeter;
using profileframe::kWeight;

// The closed outline of a w x h rectangle, z down from its top edge.
void RectangleOutline(shell::Figure& f, double w, double h) {
  // The corners are numbered from 1 and the fifth repeats the first, which closes the outline;
  // PointCount has to match the number of corners set here.
  general::Corner(f, 1, 0, 0);
  general::Corner(f, 2, w, 0);
  general::Corner(f, 3, w, h);
  general::Corner(f, 4, 0, h);
  general::Corner(f, 5, 0, 0);
  f.PointCount = 5;
  f.InnerEnd = 1;
  f.Width = static_cast<float>(w);
  f.Height = static_cast<float>(h);
  f.CentroidZ = static_cast<float>(h / 2);
  f.CentroidY = w / 2;
}

// The output panel of the square and the round bar: one label for both axes.
std::vector<profilewindow::OutputRow> OneAxisRows() {
  // The number beside each Results member is its power of length (area 2, modulus 3, inertia 4,
  // radius 1) and must fit the member, or the unit conversion goes wrong. One member stands for
  // both axes, so Compute has to fill Ay, Iy, iy, Wey1 and Wpy.
  return {{nullptr, {{"Material:", "omat", kMaterial}, {"Weight:", "ostg", kWeight}, {"S =", "ostf", kPerimeter}}},
          {"Area:", {{"Ax =", "osta", Property(&R::Ax, 2)}, {"Ay = Az =", "ostay", Property(&R::Ay, 2), profilewindow::kPairCaption}}},
          {"Moment of Inertia:", {{"Iy = Iz =", "ostiy", Property(&R::Iy, 4), profilewindow::kPairCaption}}},
          {"Radius of gyration:", {{"iy = iz =", "ostsqriy", Property(&R::iy, 1), profilewindow::kPairCaption}}},
          {"Section Modulus:", {{"Wey = Wez =", "ostwey", Property(&R::Wey1, 3), profilewindow::kPairCaption}}},
          {"", {{"Wpy = Wpz =", "ostwpy", Property(&R::Wpy, 3), profilewindow::kPairCaption}}},
          {"St Venant Tors Const:", {{"Ix =", "ostix", Property(&R::Ix, 4)}}}};
}

}  // namespace

namespace p21bas {

// Closed formulas in the side b. For b = 10: Ax = 100, Iy = 833.3, Wey1 = 166.7, Wpy = 250 and Ix
// = 1406.25.
void Compute(shell::Program& p) {
  const double b = p.Inputs.p21.b;
  partsbas::RequireNotNegative({b});  // squared, a negative side would give an area
  shell::Results& r = p.Results;
  const double A = b * b;
  r.Ax = r.Ay = r.Az = A;
  r.Weight = general::Density(p) * A * 0.000001;
  r.PerimeterArea = b * 4;
  // The same as 2.25 times the half side to the fourth power, about 0.1406 b^4.
  r.Ix = std::pow(b, 4) * (2.25 / 16);
  r.Iy = r.Iz = std::pow(b, 4) / 12;
  r.iy = platform::Sqrt(platform::Div(r.Iy, A));
  r.Wey1 = r.Wez1 = std::pow(b, 3) / 6;
  r.Wpy = std::pow(b, 3) / 4;
  RectangleOutline(p.Figure, b, b);
}

// Passes the address of the dimension, so the walker works on the input block itself and not on a
// copy.
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  general::LegacyDimensions(in.p21, {&in.p21.b}, frame, v);
}

// The description is built once, on the first call, and every caller shares it. The lambdas return
// references, so an edit reaches the input block directly.
const profilewindow::WindowSpec& Window() {
  static const profilewindow::WindowSpec spec{
      .name = "p21",
      .code = 21,
      .caption = "Solid square",
      .heightFactor = 2.5,
      .project = [](B& in) -> std::string& { return in.p21.Project; },
      .identification = [](B& in) -> std::string& { return in.p21.Identification; },
      .inputs = {{.boxes = {
                      {"b =", "istb1", -1, [](B& in) -> float& { return in.p21.b; }, 0.1, " b >= 0.1 ", 0.1f, "iproj", 0, "mm"},
                  }}},
      .options = {},
      .outputs = {{"fr3", "Output ", OneAxisRows()}},
  };
  return spec;
}

}  // namespace p21bas

namespace p22bas {

void Compute(shell::Program& p) {
  const double h = p.Inputs.p22.h, b = p.Inputs.p22.b;
  // Checked before multiplying: two negative sides would give a positive area, -10 by -10 giving
  // 100.
  partsbas::RequireNotNegative({h, b});
  shell::Results& r = p.Results;
  r.Ax = b * h;
  r.Ay = r.Az = r.Ax;
  r.Weight = general::Density(p) * r.Ax * 1e-6;
  r.PerimeterArea = 2 * (b + h);
  // The torsion formula needs the longer side as s and the shorter as t, so turning the bar on its
  // side leaves Ix unchanged. For h = 100 and b = 10, t / s = 0.1 and Ix is about 100 * 1000 *
  // 0.3123 = 31233.
  const double s = std::max(h, b), t = std::min(h, b);
  r.Ix = s * std::pow(t, 3) *
         (1.0 / 3 - 0.21 * platform::Div(t, s) * (1 - platform::Div(std::pow(t, 4), 12 * std::pow(s, 4))));
  r.Iy = b * std::pow(h, 3) / 12;
  r.Iz = h * std::pow(b, 3) / 12;
  r.iy = platform::Sqrt(platform::Div(r.Iy, r.Ax));
  r.iz = platform::Sqrt(platform::Div(r.Iz, r.Ax));
  // The bar ends at its four faces, its centre of gravity in the middle.
  const partsbas::FibreModuli w = partsbas::ModuliAtCentre(b, h, r.Iy, r.Iz);
  // Stands before the moduli are stored; the area, inertia and radii above have already been
  // written to Results by then.
  partsbas::RequirePositive({w.minY, w.minZ});
  r.Wey1 = w.minY;
  r.Wez1 = w.minZ;
  // The plastic moduli are 1.5 times the elastic ones: h = 100 and b = 10 give Wpy = 25000 against
  // Wey1 = 16667.
  r.Wpy = b * h * h / 4;
  r.Wpz = h * b * b / 4;
  RectangleOutline(p.Figure, b, h);
}

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  general::LegacyDimensions(in.p22, {&in.p22.h, &in.p22.b}, frame, v);
}

const profilewindow::WindowSpec& Window() {
  static const profilewindow::WindowSpec spec{
      .name = "p22",
      .code = 22,
      .caption = "Solid rectangle",
      .heightFactor = 2.5,
      .project = [](B& in) -> std::string& { return in.p22.Project; },
      .identification = [](B& in) -> std::string& { return in.p22.Identification; },
      .inputs = {{.boxes = {
                      {"h =", "isth", -1, [](B& in) -> float& { return in.p22.h; }, 0.1, " h >= 0.1 ", 0.1f, "istb1", 0, "mm1"},
                      {"b =", "istb1", -1, [](B& in) -> float& { return in.p22.b; }, 0.1, " b >= 0.1 ", 0.1f, "iproj", 0, "mm2"},
                  }}},
      .options = {},
      .outputs = {{"fr3", "Output ",
                   {{nullptr, {{"Material:", "omat", kMaterial}, {"Weight:", "ostg", kWeight}, {"S =", "ostf", kPerimeter}}},
                    {"Area:", {{"Ax =", "osta", Property(&R::Ax, 2)}, {"Ay =", "ostay", Property(&R::Ay, 2)}, {"Az =", "ostaz", Property(&R::Az, 2)}}},
                    {"Moment of Inertia:", {{"Iy =", "ostiy", Property(&R::Iy, 4)}, {"Iz =", "ostiz", Property(&R::Iz, 4)}}},
                    {"Radius of gyration:", {{"iy =", "ostsqriy", Property(&R::iy, 1)}, {"iz =", "ostsqriz", Property(&R::iz, 1)}}},
                    {"Section Modulus:", {{"Wey =", "ostwey", Property(&R::Wey1, 3)}, {"Wez =", "ostwez", Property(&R::Wez1, 3)}}},
                    {"", {{"Wpy =", "ostwpy", Property(&R::Wpy, 3)}, {"Wpz =", "ostwpz", Property(&R::Wpz, 3)}}},
                    {"St Venant Tors Const:", {{"Ix =", "ostix", Property(&R::Ix, 4)}}}}}},
  };
  return spec;
}

}  // namespace p22bas

namespace p23bas {

// For d = 20: Ax = 314.2, Iy = 7854, iy = 5, Wey1 = 785.4 and Wpy = 1333.3.
void Compute(shell::Program& p) {
  const float d = p.Inputs.p23.d;
  partsbas::RequireNotNegative({d});
  const double D = d, pi = p.Document.Pi;
  shell::Results& r = p.Results;
  p.ChosenSize.d = d;
  const double A = D * D * (pi / 4);
  r.Ax = A;
  // Half the area counts for shear here, where the square and the rectangle use all of it.
  r.Ay = A / 2;
  r.Ix = std::pow(D / 2, 4) * (pi / 2);
  r.Iy = r.Iz = std::pow(D, 4) * pi / 64;
  r.iy = platform::Sqrt(platform::Div(r.Iy, A));
  // The bar ends at the diameter's ends, its centre of gravity in the middle.
  const partsbas::FibreModuli w = partsbas::ModuliAtCentre(D, D, r.Iy, 0);
  // Only minY is checked and used: the call above passes 0 as the second inertia, so minZ carries
  // no meaning, and symmetry lets minY serve both axes.
  partsbas::RequirePositive({w.minY});
  r.Wey1 = r.Wez1 = w.minY;
  r.Wpy = std::pow(D / 2, 3) * (4.0 / 3);
  r.Weight = general::Density(p) * A * 0.000001;
  r.PerimeterArea = D * pi;
  p.ChosenSize.di = 0;
  // No corners are set for the round bar, just its bounding size and its centre.
  shell::Figure& f = p.Figure;
  f.Height = d;
  f.Width = d;
  f.CentroidZ = d / 2;
  f.CentroidY = D / 2;
}

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  general::LegacyDimensions(in.p23, {&in.p23.d}, frame, v);
}

const profilewindow::WindowSpec& Window() {
  static const profilewindow::WindowSpec spec{
      .name = "p23",
      .code = 23,
      .caption = "Solid roundbar",
      .heightFactor = 2.5,
      .project = [](B& in) -> std::string& { return in.p23.Project; },
      .identification = [](B& in) -> std::string& { return in.p23.Identification; },
      .inputs = {{.boxes = {
                      {"d =", "istb1", -1, [](B& in) -> float& { return in.p23.d; }, 0.1, " d >= 0.1 ", 0.1f, "iproj", 0, "mm"},
                  }}},
      .options = {},
      .outputs = {{"fr3", "Output ", OneAxisRows()}},
  };
  return spec;
}

}  // namespace p23bas
