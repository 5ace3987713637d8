/*
 * Turns the summed parts of a plate with one stiffener into section results, and supplies the
 * window, report lines and legacy items such plates share. ElasticResults sets Results.Ax from the
 * engine's totals and PlasticResults reads it, so the elastic step comes first. The plastic axis
 * follows from closed formulas in the plate or web, otherwise from HalvingAxis over the layers.
 * Heights run up from the stiffener's free edge, while reported distances run down from the
 * plate's top face.
 */
#include "stiffened/plate.h"

#include <algorithm>
#include <cmath>

#include "database/sizetable.h"
#include "general/fibres.h"
#include "general/general.h"
#include "general/partsshape.h"
#include "platform/checked.h"
#include "report/page.h"
#include "shell/profileframe.h"
#include "shell/unitbas.h"

namespace stiffened {

using platform::Div;

// The axis is sought between the lowest and highest faces of the layers, so `area` must be the
// total of these same layers. One layer 10 wide and 20 high has area 200, its axis at 10 and a
// modulus of 2 * 100 * 5 = 1000.
Halving HalvingAxis(std::span<const partsbas::Layer> layers, double area) {
  const partsbas::Extent span = partsbas::LayersExtent(layers);
  Halving h;
  h.axis = partsbas::EqualAreaAxis(layers, area, span.bottom, span.top);
  h.modulus = partsbas::PlasticModulus(layers, h.axis);
  return h;
}

// The factor is the number of current units in a millimetre: at 0.1, a typed 1.2 becomes 12 mm.
double Millimetres(const shell::Program& p, float typed) {
  return Div(static_cast<double>(typed), static_cast<double>(p.Units.SecDimFactor));
}

void ElasticResults(shell::Program& p, double H, const partsbas::Extent& extent) {
  shell::Results& R = p.Results;
  const double A = partsbas::Total(p, 1);
  // Written as a negated comparison so that a NaN area fails here too, before Results is touched.
  if (!(A > 0)) throw platform::RuntimeFault(platform::RuntimeFault::DivisionByZero, "Division by zero");
  R.Ax = A;
  const double zc = Div(partsbas::Total(p, 5), A);  // above the stiffener's free edge
  // Totals 7 and 8 together are the second moment about the free edge; zc * zc * A shifts it to
  // the centroid. A rectangle 10 wide and 20 high standing on that edge gives 26667 - 10 * 10 *
  // 200 = 6667.
  R.Iy = partsbas::Total(p, 7) + partsbas::Total(p, 8) - zc * zc * A;
  R.iy = platform::Sqrt(Div(R.Iy, A));
  R.ezel = H - zc;
  const partsbas::FibreModuli w = partsbas::ModuliAtFibres(extent, 0, zc, R.Iy, 0);
  partsbas::RequirePositive({w.top, w.bottom});
  R.Wey1 = w.top;     // the plate's top face
  R.Wey2 = w.bottom;  // the stiffener's free edge
  // The factor takes the area from square millimetres to square metres, giving the weight per
  // metre: density 7850 and 1000 mm2 give 7.85.
  R.Weight = general::Density(p) * A * 1e-6;
}

namespace {

// A concentrated area as a layer of a sliver's height, so that it adds its area and its first
// moment at its own height wherever the axis lies.
partsbas::Layer PointLayer(const PointArea& a, double scale) {
  // The sliver scales with the section's height to stay negligibly thin. At scale 200 it is 2e-7
  // high, and an area of 50 becomes 2.5e8 wide, so the product is still 50. A negative area gives
  // a negative width and is subtracted.
  const double eps = 1e-9 * scale;
  return partsbas::Layer{a.area / eps, eps, a.z - eps / 2, a.z};
}

}  // namespace

void PlasticResults(shell::Program& p, double b1, double t1, const Stiffener& s) {
  shell::Results& R = p.Results;
  const double Ax = R.Ax, half = Ax / 2;
  const double h = s.h, b = s.b, tw = s.tw, tf = s.tf;
  // The web term runs over the full height h, flange included, so only the flange area beside the
  // web is added. A flat bar with b = tw and tf = 0 gets 0.
  const double outstand = (b - tw) * tf;
  // Depth below the plate's top face of a height above the stiffener's free edge.
  auto depth = [&](double z) { return t1 + h - z; };
  // The concentrated areas below the axis at depth e, with their levers.
  auto points = [&](double e) {
    double w = 0;
    for (const PointArea& a : s.points) w += a.area * (depth(a.z) - e);
    return w;
  };
  if (b1 * t1 > half) {
    // A plate 200 x 10 on a flat bar 100 x 10 has half the area at 1500, so e = 7.5 and Wpy = 6250
    // + 1000 * 52.5 = 58750.
    const double e = half / b1;
    R.ezpl = e;
    R.Wpy = (b1 / 2) * (e * e + (t1 - e) * (t1 - e)) + tw * h * (t1 + h / 2 - e) +
            outstand * (t1 + h - tf / 2 - e) + points(e);
    return;
  }
  // The web supplies what the plate lacks of half the area: with a 100 x 10 plate, a web 10 thick
  // and Ax = 3000, e = 10 + 500 / 10 = 60.
  const double e = t1 + Div(half - b1 * t1, tw);
  auto webCase = [&] {
    return b1 * t1 * (e - t1 / 2) + tw * (e - t1) * (e - t1) / 2 +
           tw * (t1 + h - e) * (t1 + h - e) / 2 + outstand * (t1 + h - tf / 2 - e) + points(e);
  };
  // The web case holds while its depth stays above the flange and every concentrated area.
  double webEnd = t1 + h - tf;
  // Beyond a concentrated area its lever in points(e) would change sign, so the shallowest one can
  // end the web case before the flange does. With t1 = 10, h = 200 and tf = 12 the limit is 198,
  // but an area at z = 20 lowers it to 190.
  for (const PointArea& a : s.points) webEnd = std::min(webEnd, depth(a.z));
  if (e <= webEnd) {
    R.ezpl = e;
    R.Wpy = webCase();
    return;
  }
  // The axis lies deeper, in the flange: the parts of the store and the concentrated areas.
  partsbas::Layer stored[shell::kMaxParts];
  int n = partsbas::StoreLayers(p, stored);
  // Stored rows past s.parts are not the section's rectangles and stay out; the concentrated areas
  // come from s.points instead.
  if (s.parts > 0) n = std::min(n, s.parts);
  std::vector<partsbas::Layer> layers(stored, stored + n);
  for (const PointArea& a : s.points) layers.push_back(PointLayer(a, h + t1));
  const Halving axis = HalvingAxis(layers, Ax);
  // HalvingAxis answers in height above the free edge, whereas ezpl is a depth below the plate's
  // top face.
  R.ezpl = depth(axis.axis);
  R.Wpy = axis.modulus;
}

// ---- Window ------------------------------------------------------------------------------------

profilewindow::OutputFrame PlateOutput() {
  using R = shell::Results;
  using profileframe::Distance;
  using profileframe::Property;
  using profileframe::kMaterial;
  using profileframe::kPerimeter;
  using profileframe::kWeight;
  // The number given to Property is the power of length in the value: 2 for areas, 3 for moduli, 4
  // for the moment of inertia.
  return {"fr3", "Output",
          {{nullptr, {{"Material:", "omat", kMaterial}, {"Weight:", "ostg", kWeight}, {"S =", "ostf", kPerimeter}}},
           {"Distance to CoG:", {{"ezel =", "ostez", Distance(&R::ezel)}, {"ezpl =", "ostezpl", Distance(&R::ezpl)}}},
           {"Area:", {{"Ax =", "osta", Property(&R::Ax, 2)}, {"Az =", "ostaz", Property(&R::Az, 2)}}},
           {"Moment of Inertia:", {{"Iy =", "ostiy", Property(&R::Iy, 4)}}},
           {"Radius of gyration:", {{"iy =", "ostsqriy", Property(&R::iy, 1)}}},
           {"Section Modulus: ", {{"Wey1 =", "ostwey1", Property(&R::Wey1, 3)}, {"Wey2 =", "ostwey2", Property(&R::Wey2, 3)}}},
           {"", {{"Wpy =", "ostwpy", Property(&R::Wpy, 3)}}}}};
}

namespace {

platform::Control& AddLabel(platform::Form& f, const char* name, const char* caption, int left,
                            int top, int width) {
  platform::Control& c = f.Add(platform::ControlKind::Label, name);
  c.parent = "pic1";
  c.SetText(caption);
  c.Move(left, top, width, 255);
  return c;
}

// "Plate:" before the b1 row (on the line of its box at 1350) and "Stiffener:" before the
// list, at `left` in the panel.
template <int left>
void PlateLabels(shell::Program&, platform::Form& f) {
  AddLabel(f, "lbl_plate", "Plate:", left, 1350 + profileframe::kBesideBoxDrop, 600);
  AddLabel(f, "lbl_stiffener", "Stiffener:", left, 2115, 800);
}

}  // namespace

profilewindow::WindowSpec PlateWindowSpec(const PlateWindow& w) {
  profilewindow::WindowSpec spec{
      .name = w.name,
      .code = w.code,
      .caption = "Stiffened plate",
      .heightFactor = 2.5,
      .project = w.project,
      .identification = w.identification,
      .inputs = {{.captionLeft = 1575,
                  .boxLeft = 2160,
                  .unitLeft = 2970,
                  .boxes = {{"b1 =", "istb1", 0, w.b1, 0.1, " b1 >= 0.1 ", 0.1f, "istt1", 1350},
                            {"t1 =", "istt1", 1, w.t1, 0.1, " t1 >= 0.1 ", 0.1f, "cbo", 1710}}}},
      .options = {},
      .outputs = {PlateOutput()},
  };
  spec.list = {w.listLeft, w.listTop, w.listWidth, w.fill, w.pick};
  // The decorate signature carries no position, so the left edge is a template argument. A
  // labelLeft other than 30 gets the labels at 90; a new position needs its own instantiation
  // here.
  spec.decorate = w.labelLeft == 30 ? PlateLabels<30> : PlateLabels<90>;
  return spec;
}

void ShowPlateInput(shell::Program& p, const profilewindow::WindowSpec& spec, int16_t sizeIndex) {
  profilewindow::ShowInputSet(p, spec, 0);
  platform::Control& list = profilewindow::SizeList(p, spec);
  const int position = sizetable::PositionOf(list, sizeIndex);
  if (position < 0) {
    // The selection is cleared before the failure so that the list does not go on showing a size
    // other than the stored one.
    list.SetListIndex(-1);
    throw platform::RuntimeFault(platform::RuntimeFault::IndexOutOfRange, "Invalid property value");
  }
  if (list.listIndex() != position) list.SetListIndex(position);
}

void ShowPlateOutput(shell::Program& p, const profilewindow::WindowSpec& spec) {
  profilewindow::ShowOutput(p, spec, 0, unitbas::Basis::Millimetres);
}

// ---- Report body -------------------------------------------------------------------------------

void PrintTypedRow(shell::Program& p, platform::Canvas& page, const char* lead, const char* name,
                   float typed) {
  const shell::PrintLayout& L = p.PrintLayout;
  if (lead) report::PrintAt(page, L.Left, lead);
  report::PrintAt(page, L.Tab1, name);
  report::PrintAt(page, L.Tab2, "=");
  report::PrintValueAfter(page, L.Tab2, L.Tab3,
                          unitbas::DimensionText(p, typed, unitbas::Basis::DimensionUnit), true);
}

void PrintPlateHead(shell::Program& p, platform::Canvas& page, float b1, float t1) {
  shell::PrintLayout& L = p.PrintLayout;
  const float first = L.Y;
  report::PrintTypeAndMaterialAtTab1(p, page);
  PrintTypedRow(p, page, "Plate:", "b1", b1);
  L.Y = first + 4;  // the line end of the b1 row placed this one
  PrintTypedRow(p, page, nullptr, "t1", t1);
  L.Y = first + 6;
  page.currentY = L.Y;
}

void PrintDesignation(shell::Program& p, platform::Canvas& page, const std::string& designation) {
  const shell::PrintLayout& L = p.PrintLayout;
  page.currentY = L.Y;
  // No line end is requested here, so the designation lands on the same line.
  report::PrintAt(page, L.Left, "Stiffener:");
  report::PrintAt(page, L.Tab1, designation, true);
}

// ---- Input blocks --------------------------------------------------------------------------

void PlateLegacyItems(std::string& project, std::string& identification, int16_t& sizeIndex,
                      float& b1, float& t1, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  // The visiting order is the item order of the legacy file, so moving a call would assign values
  // to the wrong fields. Material index and density go to the frame, the rest to the caller's
  // input block.
  v.Text(project);
  v.Text(identification);
  v.Int(sizeIndex);  // the reader judges it by the document's range, the table's rows
  v.Int(frame.MaterialIndex, 0, shell::kMaxMaterials - 1);
  v.Single(frame.Density);
  v.Single(b1);
  v.Single(t1);
}

}  // namespace stiffened
