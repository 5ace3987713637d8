#include "general/p31bas.h"

#include <cmath>

#include "general/general.h"
#include "general/partsbas.h"
#include "platform/checked.h"

namespace p31bas {

using platform::Div;
using platform::Sqrt;

void Compute(shell::Program& p) {
  const shell::p31Input& in = p.Inputs.p31;
  const float h = in.h, b = in.b, tw = in.tw, tf = in.tf;

  // Top flange, web, bottom flange; y from the left edge, z up from the bottom edge.
  p.Parts.Count = 3;
  partsbas::SetRectangle(p, 1, b, tf, 0, h - tf);
  partsbas::SetRectangle(p, 2, tw, h - 2 * tf, (b - tw) / 2, tf);
  partsbas::SetRectangle(p, 3, b, tf, 0, 0);
  partsbas::FillRows(p);  // Results.Ix: the three thin rectangles
  partsbas::SumColumns(p);

  shell::Results& r = p.Results;
  const double H = h, B = b, TW = tw, TF = tf;
  r.Ax = partsbas::Total(p, 1);
  r.Az = TW * (H - 2 * TF);  // the web
  r.Ay = 2 * B * TF;         // the two flanges
  r.Weight = general::Density(p) * r.Ax * 0.000001;
  r.PerimeterArea = 4 * B + 2 * H - 2 * TW;
  partsbas::CentroidAndMoments(p);
  r.iy = Sqrt(Div(r.Iy, r.Ax));
  r.iz = Sqrt(Div(r.Iz, r.Ax));
  r.Wey1 = Div(r.Iy, H - r.ezel);
  r.Wez1 = Div(r.Iz, B - r.eyel);
  const double hw = static_cast<float>(h - 2 * tf);  // the web between the flanges, single
  r.Wpy = B * TF * (H - TF) + TW * hw * hw / 4;
  r.Wpz = 4 * TF * std::pow(B / 2, 2) / 2 + 2 * hw * std::pow(TW / 2, 2) / 2;
  r.Iw = std::pow(H - TF, 2) * TF * std::pow(B, 3) / 24;

  shell::Figure& f = p.Figure;
  general::Corner(f, 1, 0, 0);
  general::Corner(f, 2, B, TF);
  general::Corner(f, 3, B / 2 - TW / 2, TF);
  general::Corner(f, 4, B / 2 + TW / 2, H - TF);
  general::Corner(f, 5, 0, H - TF);
  general::Corner(f, 6, B, H);
  f.RectCount = 3;
  f.Height = H;
  f.Width = B;
  f.CentroidZ = H / 2;
  f.CentroidY = B / 2;
}

void ShowInput(shell::Program& p) { profilewindow::ShowInputSet(p, Window(), 0); }

void ShowOutput(shell::Program& p) { profilewindow::ShowOutput(p, Window()); }

void ShowUnitLabels(shell::Program& p) { profilewindow::ShowUnitLabels(p, Window()); }

void BlankOutput(shell::Program& p) { profilewindow::BlankOutput(p, Window()); }

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  shell::p31Input& b = in.p31;
  general::LegacyHead(b.Project, b.Identification, frame, v);
  v.Single(b.h);
  v.Single(b.b);
  v.Single(b.tw);
  v.Single(b.tf);
}

const profilewindow::WindowSpec& Window() {
  using B = shell::InputBlocks;
  using R = shell::Results;
  using profileframe::Property;
  using profileframe::kMaterial;
  using profileframe::kPerimeter;
  using profileframe::kWeight;
  static const profilewindow::WindowSpec spec{
      .name = "p31",
      .code = 31,
      .caption = "I-profile",
      .heightFactor = 2.8,
      .project = [](B& in) -> std::string& { return in.p31.Project; },
      .identification = [](B& in) -> std::string& { return in.p31.Identification; },
      .inputs = {{.boxes = {
                      {"h =", "isth", 0, [](B& in) -> float& { return in.p31.h; }, 0.1, " h >= 0.1 ", 0.1f, "istb1", 0},
                      {"b =", "istb1", 1, [](B& in) -> float& { return in.p31.b; }, 0.1, " b >= 0.1 ", 0.1f, "isttw", 0},
                      {"tw =", "isttw", 2, [](B& in) -> float& { return in.p31.tw; }, 0.1, " tw >= 0.1 ", 0.1f, "isttf", 0},
                      {"tf =", "isttf", 3, [](B& in) -> float& { return in.p31.tf; }, 0.1, " tf >= 0.1 ", 0.1f, "iproj", 0},
                  }}},
      .options = {},
      .outputs = {{"fr3", "Output ",
                   {{nullptr, {{"Material:", "omat", kMaterial}, {"Weight:", "ostg", kWeight}, {"S =", "ostf", kPerimeter}}},
                    {"Area:", {{"Ax =", "osta", Property(&R::Ax, 2)}, {"Ay =", "ostay", Property(&R::Ay, 2)}, {"Az =", "ostaz", Property(&R::Az, 2)}}},
                    {"Moment of Inertia:", {{"Iy =", "ostiy", Property(&R::Iy, 4)}, {"Iz =", "ostiz", Property(&R::Iz, 4)}}},
                    {"Radius of gyration:", {{"iy =", "ostsqriy", Property(&R::iy, 1)}, {"iz =", "ostsqriz", Property(&R::iz, 1)}}},
                    {"Section Modulus:", {{"Wey =", "ostwey", Property(&R::Wey1, 3)}, {"Wez =", "ostwez", Property(&R::Wez1, 3)}}},
                    {"", {{"Wpy =", "ostwpy", Property(&R::Wpy, 3)}, {"Wpz =", "ostwpz", Property(&R::Wpz, 3)}}},
                    {"St Venant Tors Const:", {{"Ix =", "ostix", Property(&R::Ix, 4)}}},
                    {"Warping Constant:", {{"Iw =", "ostiw", Property(&R::Iw, 6)}}}}}},
  };
  return spec;
}

void CreateWindow(shell::Program& p) { profilewindow::Declare(p, Window()); }

}  // namespace p31bas
