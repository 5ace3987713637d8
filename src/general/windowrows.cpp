/*
 * Builds output rows and frames as plain values: a row is a group caption with cells, and a cell
 * pairs a label and a field name with the source of its value. The two frame functions call the
 * row functions in display order. The number given to Property follows the quantity's power of
 * length, from 1 for a radius to 6 for warping.
 */
#include "general/windowrows.h"

namespace general {

using profileframe::Distance;
using profileframe::Property;
using R = shell::Results;

OutputRow MaterialRow() {
  return {nullptr,
          {{"Material:", "omat", profileframe::kMaterial},
           {"Weight:", "ostg", profileframe::kWeight},
           {"S =", "ostf", profileframe::kPerimeter}}};
}

OutputRow AreaRow(bool withAy) {
  OutputRow row{"Area:", {{"Ax =", "osta", Property(&R::Ax, 2)}}};
  // Pushed before Az, so the cells read Ax, Ay, Az, or Ax, Az without it.
  if (withAy) row.cells.push_back({"Ay =", "ostay", Property(&R::Ay, 2)});
  row.cells.push_back({"Az =", "ostaz", Property(&R::Az, 2)});
  return row;
}

OutputRow InertiaRow(bool withIz) {
  OutputRow row{"Moment of Inertia:", {{"Iy =", "ostiy", Property(&R::Iy, 4)}}};
  if (withIz) row.cells.push_back({"Iz =", "ostiz", Property(&R::Iz, 4)});
  return row;
}

OutputRow GyrationRow(bool withIz) {
  OutputRow row{"Radius of gyration:", {{"iy =", "ostsqriy", Property(&R::iy, 1)}}};
  if (withIz) row.cells.push_back({"iz =", "ostsqriz", Property(&R::iz, 1)});
  return row;
}

// Reads only the first face's moduli, so it suits sections whose opposite faces are equal;
// FacesModulusRow shows both faces about y.
OutputRow ModulusRow(const char* group) {
  return {group, {{"Wey =", "ostwey", Property(&R::Wey1, 3)}, {"Wez =", "ostwez", Property(&R::Wez1, 3)}}};
}

OutputRow PlasticRow(bool withWpz) {
  OutputRow row{"", {{"Wpy =", "ostwpy", Property(&R::Wpy, 3)}}};
  if (withWpz) row.cells.push_back({"Wpz =", "ostwpz", Property(&R::Wpz, 3)});
  return row;
}

OutputRow TorsionRow() { return {"St Venant Tors Const:", {{"Ix =", "ostix", Property(&R::Ix, 4)}}}; }

OutputRow WarpingRow() { return {"Warping Constant:", {{"Iw =", "ostiw", Property(&R::Iw, 6)}}}; }

OutputRow AxisDepthsRow(const char* elastic) {
  return {"Distance to CoG:",
          {{elastic, "ostez", Distance(&R::ezel)}, {"ezpl =", "ostezpl", Distance(&R::ezpl)}}};
}

OutputRow FacesModulusRow(const char* group) {
  return {group,
          {{"Wey1 =", "ostwey1", Property(&R::Wey1, 3)}, {"Wey2 =", "ostwey2", Property(&R::Wey2, 3)}}};
}

OutputFrame SymmetricFrame(const char* name, const char* caption, bool warping) {
  OutputFrame frame{name, caption,
                    {MaterialRow(), AreaRow(), InertiaRow(), GyrationRow(), ModulusRow(), PlasticRow(),
                     TorsionRow()}};
  // Appended last, making eight rows instead of seven.
  if (warping) frame.rows.push_back(WarpingRow());
  return frame;
}

// The false arguments drop Ay, Iz and Wpz.
OutputFrame HsqFrame() {
  return {"fr3", "Output",
          {MaterialRow(), AxisDepthsRow(), AreaRow(false), InertiaRow(false), FacesModulusRow(),
           PlasticRow(false)}};
}

}  // namespace general
