/*
 * Turns a plate with a dimensioned stiffener into section results, a window description and a
 * printed report body. The section arrives as placed rectangles, which the SumParts functions
 * write to the parts store in p, total, and turn into elastic values in p.Results. The plastic
 * step reads that same store and p.Results.Ax, so it has to run after SumParts. WindowOf and
 * PrintBody work from the lists of rows they are given, so types with different stiffeners can
 * share them.
 */
#include "stiffened/dimensioned.h"

#include <cmath>

#include "general/partsbas.h"
#include "platform/checked.h"
#include "shell/profileframe.h"
#include "shell/unitbas.h"
#include "stiffened/plate.h"

namespace stiffened {

using platform::Div;
using platform::Sqrt;

void SumParts(shell::Program& p, const partsbas::PlacedSection& layers, const partsbas::Extent& extent,
              double H, double Az, double perimeter) {
  // Checked before the store is written, so a part without width or height is refused before it
  // can replace the parts already there.
  for (const partsbas::Part& l : layers.parts) RequirePositive({l.width, l.height});
  partsbas::StoreParts(p, layers);
  partsbas::FillRows(p);
  partsbas::SumColumns(p);
  ElasticResults(p, H, extent);
  p.Results.Az = Az;
  p.Results.PerimeterArea = perimeter;
}

void SumParts(shell::Program& p, const StandingSection& standing,
              std::initializer_list<std::initializer_list<int>> groups, double H, double Az) {
  standing.RequireSection();
  SumParts(p, standing.Placed().Stacked(groups), standing.Extent(), H, Az, standing.Perimeter());
}

void HalvingAxis(shell::Program& p, double H) {
  partsbas::Layer layers[shell::kMaxParts];
  const int n = partsbas::StoreLayers(p, layers);
  // The overload taking layers and a total area finds the axis; n keeps the span to the layers
  // just copied out of the store.
  const Halving h = stiffened::HalvingAxis(
      std::span<const partsbas::Layer>(layers, static_cast<std::size_t>(n)), p.Results.Ax);
  // The axis is measured up from the foot and ezpl down from the plate's top face: with H = 110
  // and the axis at 80, ezpl is 30.
  p.Results.ezpl = H - h.axis;
  p.Results.Wpy = h.modulus;
}

void PlasticOrHalving(shell::Program& p, double H, double farthestArea, double e, double Wpy) {
  // With Ax = 100 and farthestArea = 60, the other parts hold only 40, so the axis must lie inside
  // the farthest part and e and Wpy are dropped. At exactly 50 it lies at that part's edge and the
  // passed values stay.
  if (farthestArea > p.Results.Ax / 2) {
    HalvingAxis(p, H);
    return;
  }
  p.Results.ezpl = e;
  p.Results.Wpy = Wpy;
}

profilewindow::WindowSpec WindowOf(const char* name, int16_t code, profilewindow::TextRef project,
                                   profilewindow::TextRef identification,
                                   std::vector<Box> boxes) {
  using R = shell::Results;
  using profileframe::Distance;
  using profileframe::Property;
  using profileframe::kMaterial;
  using profileframe::kPerimeter;
  using profileframe::kWeight;
  profilewindow::InputSet set;
  set.captionLeft = 1575;
  set.boxLeft = 2160;
  set.unitLeft = 3060;
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    const Box& b = boxes[k];
    // Each box names the one after it and the last names "iproj": boxes istb1, istt1 and isth
    // chain as istb1, istt1, isth, iproj.
    const char* next = k + 1 < boxes.size() ? boxes[k + 1].box : "iproj";
    set.boxes.push_back({b.caption, b.box, static_cast<int>(k), b.field, b.limit, b.message,
                         static_cast<float>(b.limit), next, 0});
  }
  // The output rows point to members of shell::Results instead of holding values. The number given
  // to Property is the power of length of the quantity: 1 for a radius, 2 for an area, 3 for a
  // modulus, 4 for an inertia.
  profilewindow::WindowSpec spec{
      .name = name,
      .code = code,
      .caption = "Stiffened plate",
      .heightFactor = 2.5,
      .project = project,
      .identification = identification,
      .inputs = {set},
      .options = {},
      .outputs = {{"fr3", "Output",
                   {{nullptr, {{"Material:", "omat", kMaterial}, {"Weight:", "ostg", kWeight}, {"S =", "ostf", kPerimeter}}},
                    {"Distance to CoG:", {{"ezel =", "ostez", Distance(&R::ezel)}, {"ezpl =", "ostezpl", Distance(&R::ezpl)}}},
                    {"Area:", {{"Ax =", "osta", Property(&R::Ax, 2)}, {"Az =", "ostaz", Property(&R::Az, 2)}}},
                    {"Moment of Inertia:", {{"Iy =", "ostiy", Property(&R::Iy, 4)}}},
                    {"Radius of gyration:", {{"iy =", "ostsqriy", Property(&R::iy, 1)}}},
                    {"Section Modulus: ", {{"Wey1 =", "ostwey1", Property(&R::Wey1, 3)}, {"Wey2 =", "ostwey2", Property(&R::Wey2, 3)}}},
                    {"", {{"Wpy =", "ostwpy", Property(&R::Wpy, 3)}}}}}},
  };
  // On the lines of the plate's first row (b1, at 1350) and the stiffener's (at 2070).
  spec.panelLabels = {{"lbl_plate", "Plate:", 90, 1350 + profileframe::kBesideBoxDrop, 540},
                      {"lbl_stiffener", "Stiffener:", 90, 2070 + profileframe::kBesideBoxDrop, 825}};
  return spec;
}

void PrintBody(shell::Program& p, platform::Canvas& page, float b1, float t1,
               const std::vector<std::pair<const char*, float>>& stiffener) {
  // A reference, so the steps made to L.Y below remain in p after the return.
  shell::PrintLayout& L = p.PrintLayout;
  auto value = [&p](float v) {
    return unitbas::DimensionText(p, v, unitbas::Basis::DimensionUnit, true);
  };
  auto row = [&](const char* name, float v) {
    report::PrintAt(page, L.Tab1, name);
    report::PrintAt(page, L.Tab2, "=");
    report::PrintRightAt(page, L.Tab3, value(v), true);
  };
  report::PrintTypeAndMaterialAtTab1(p, page);
  report::PrintAt(page, L.Left, "Plate:");
  row("b1", b1);
  L.Y += 1;
  row("t1", t1);
  report::AdvanceAndSet(p, page, 2);
  report::PrintAt(page, L.Left, "Stiffener:");
  // The first row shares its line with "Stiffener:", so four rows take three steps.
  bool first = true;
  for (const auto& [name, v] : stiffener) {
    if (!first) L.Y += 1;  // placed where the line end of the row above left the position
    first = false;
    row(name, v);
  }
}

}  // namespace stiffened
