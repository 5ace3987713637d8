// Pieces the window tables of the general profiles share: the output rows their frames show
// alike, the usual output frame of a doubly symmetric profile, the dimension rows h, b, tw, tf
// of an I-like block, and the stored-dimension reference of any block member. A type lists
// what is its own (distance rows, captions, limits) beside them.
#pragma once

#include <type_traits>
#include <utility>
#include <vector>

#include "general/profilewindow.h"
#include "shell/program.h"

namespace general {

using profilewindow::OutputFrame;
using profilewindow::OutputRow;

// "Material:", "Weight:", "S =" (omat, ostg, ostf).
OutputRow MaterialRow();
// "Area:": Ax (osta), Ay (ostay) when withAy, Az (ostaz).
OutputRow AreaRow(bool withAy = true);
// "Moment of Inertia:": Iy (ostiy), Iz (ostiz) when withIz.
OutputRow InertiaRow(bool withIz = true);
// "Radius of gyration:": iy (ostsqriy), iz (ostsqriz) when withIz.
OutputRow GyrationRow(bool withIz = true);
// The section moduli of both axes, "Wey =" (ostwey) and "Wez =" (ostwez), under `group`.
OutputRow ModulusRow(const char* group = "Section Modulus:");
// The plastic moduli: Wpy (ostwpy), Wpz (ostwpz) when withWpz.
OutputRow PlasticRow(bool withWpz = true);
// "St Venant Tors Const:": Ix (ostix).
OutputRow TorsionRow();
// "Warping Constant:": Iw (ostiw).
OutputRow WarpingRow();
// "Distance to CoG:": the elastic and the plastic axis' depths, `elastic` (ostez) and
// "ezpl =" (ostezpl).
OutputRow AxisDepthsRow(const char* elastic = "ezel =");
// The section moduli of the two faces about y, "Wey1 =" (ostwey1) and "Wey2 =" (ostwey2),
// under `group`.
OutputRow FacesModulusRow(const char* group = "Section Modulus: ");

// The output frame of a doubly symmetric profile: material, area, inertia, gyration, the
// section and plastic moduli of both axes, the St Venant constant and, with `warping`, the
// warping constant.
OutputFrame SymmetricFrame(const char* name, const char* caption, bool warping);
// The output frame "fr3" of the HSQ profiles, bent about y only: material, the axes' depths,
// Ax and Az, Iy, the two faces' section moduli and Wpy.
OutputFrame HsqFrame();

// The stored dimension `Member` of the input block `Block` (&shell::InputBlocks::p31,
// &shell::p31Input::h), as the window kit's dimension reference.
template <auto Block, auto Member>
float& Dimension(shell::InputBlocks& in) {
  return (in.*Block).*Member;
}

// The input block type of `Block`.
template <auto Block>
using BlockOf = std::remove_cvref_t<decltype(std::declval<shell::InputBlocks&>().*Block)>;

// The dimension rows of an I-like block given by h, b, tw and tf (isth, istb1, isttw, isttf,
// each at least 0.1 and 0.1 after the message; Enter from tf moves to the project box).
template <auto Block>
std::vector<profilewindow::DimensionBox> HbTwTfBoxes() {
  using In = BlockOf<Block>;
  return {
      {"h =", "isth", 0, &Dimension<Block, &In::h>, 0.1, " h >= 0.1 ", 0.1f, "istb1", 0},
      {"b =", "istb1", 1, &Dimension<Block, &In::b>, 0.1, " b >= 0.1 ", 0.1f, "isttw", 0},
      {"tw =", "isttw", 2, &Dimension<Block, &In::tw>, 0.1, " tw >= 0.1 ", 0.1f, "isttf", 0},
      {"tf =", "isttf", 3, &Dimension<Block, &In::tf>, 0.1, " tf >= 0.1 ", 0.1f, "iproj", 0},
  };
}

// The same with the set-back a between b and tw (ista: at least 0, `aReset` stored after the
// message).
template <auto Block>
std::vector<profilewindow::DimensionBox> HbATwTfBoxes(float aReset) {
  using In = BlockOf<Block>;
  return {
      {"h =", "isth", 0, &Dimension<Block, &In::h>, 0.1, " h >= 0.1 ", 0.1f, "istb1", 0},
      {"b =", "istb1", 1, &Dimension<Block, &In::b>, 0.1, " b >= 0.1 ", 0.1f, "ista", 0},
      {"a =", "ista", 2, &Dimension<Block, &In::a>, 0.0, " a >= 0 ", aReset, "isttw", 0},
      {"tw =", "isttw", 3, &Dimension<Block, &In::tw>, 0.1, " tw >= 0.1 ", 0.1f, "isttf", 0},
      {"tf =", "isttf", 4, &Dimension<Block, &In::tf>, 0.1, " tf >= 0.1 ", 0.1f, "iproj", 0},
  };
}

}  // namespace general
