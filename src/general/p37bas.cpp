#include "general/p37bas.h"

#include <cmath>

#include "general/general.h"
#include "general/partsbas.h"
#include "platform/checked.h"

namespace p37bas {

using platform::Div;
using platform::Sqrt;

void Compute(shell::Program& p) {
  const shell::p37Input& in = p.Inputs.p37;
  const float h = in.h, b = in.b, tw = in.tw, tf = in.tf;
  const double H = h, B = b, TW = tw, TF = tf;
  const double Bm = B - TW, Hm = H - TF;  // between the walls' centre lines
  const float hw = h - 2 * tf;            // the webs between the flanges

  // Upper flange, left web, right web, lower flange; y from the left edge, z up.
  p.Parts.Count = 4;
  partsbas::SetRectangle(p, 1, b, tf, 0, h - tf);
  partsbas::SetRectangle(p, 2, tw, hw, 0, tf);
  partsbas::SetRectangle(p, 3, tw, hw, b - tw, tf);
  partsbas::SetRectangle(p, 4, b, tf, 0, 0);
  partsbas::FillRows(p);
  partsbas::SumColumns(p);

  shell::Results& r = p.Results;
  r.Ax = partsbas::Total(p, 1);
  r.Az = 2 * TW * hw;
  r.Ay = 2 * TF * (B - 2 * TW);
  r.Weight = general::Density(p) * r.Ax * 0.000001;
  r.PerimeterArea = 2 * B + 2 * H;
  partsbas::CentroidAndMoments(p);
  r.iy = Sqrt(Div(r.Iy, r.Ax));
  r.iz = Sqrt(Div(r.Iz, r.Ax));
  r.Wey1 = Div(r.Iy, H - r.ezel);
  r.Wez1 = Div(r.Iz, B - r.eyel);
  r.Wpy = B * TF * (H - TF) + TW * hw * static_cast<double>(hw) / 2;
  r.Wpz = TF * B * B / 2 + TW * hw * (B - TW);
  // The closed cell along the walls' centre lines (replaces the engine's open-section sum).
  r.Ix = Div(2 * Bm * Bm * Hm * Hm, Div(Bm, TF) + Div(Hm, TW));
  r.Iw = Hm * Hm / 24 * (TW * Hm * Bm * Bm + TF * std::pow(Bm, 3));
  r.Iw = r.Iw * std::pow(Div(TW * Bm * Bm - TF * Bm * Hm, TW * Bm * Bm + TF * Bm * Hm), 2);

  shell::Figure& f = p.Figure;
  general::Corner(f, 1, 0, 0);
  general::Corner(f, 2, B, TF);
  general::Corner(f, 3, B - TW, TF);
  general::Corner(f, 4, B, H - TF);
  general::Corner(f, 5, 0, TF);
  general::Corner(f, 6, TW, H - TF);
  general::Corner(f, 7, 0, H - TF);
  general::Corner(f, 8, B, H);
  f.RectCount = 4;
  f.Height = H;
  f.Width = B;
  f.CentroidZ = H / 2;
  f.CentroidY = B / 2;
}

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  shell::p37Input& b = in.p37;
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
      .name = "p37",
      .code = 37,
      .caption = "Box-profile",
      .heightFactor = 2.8,
      .project = [](B& in) -> std::string& { return in.p37.Project; },
      .identification = [](B& in) -> std::string& { return in.p37.Identification; },
      .inputs = {{.boxes = {
                      {"h =", "isth", 0, [](B& in) -> float& { return in.p37.h; }, 0.1, " h >= 0.1 ", 0.1f, "istb1", 0},
                      {"b =", "istb1", 1, [](B& in) -> float& { return in.p37.b; }, 0.1, " b >= 0.1 ", 0.1f, "isttw", 0},
                      {"tw =", "isttw", 2, [](B& in) -> float& { return in.p37.tw; }, 0.1, " tw >= 0.1 ", 0.1f, "isttf", 0},
                      {"tf =", "isttf", 3, [](B& in) -> float& { return in.p37.tf; }, 0.1, " tf >= 0.1 ", 0.1f, "iproj", 0},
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

}  // namespace p37bas
