// What the stiffened plates with a stiffener given by its dimensions share (types 53, 55 and
// 58 to 62): the section summed from its part rectangles with the elastic results about the
// horizontal axis, the plastic axis where the type's own cases do not reach, the check that
// every part has a positive extent, one window spec for the seven windows, and the report
// body. Everything is held in the current section-dimension unit.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "general/legacy.h"
#include "general/partsbas.h"
#include "general/placed.h"
#include "stiffened/standing.h"
#include "general/profilewindow.h"
#include "platform/canvas.h"
#include "report/page.h"
#include "shell/program.h"

namespace stiffened {

// A plate's stiffener is refused with a part of no extent (RequirePositive), a flange outstand
// may be nothing (RequireNotNegative).
using partsbas::RequireNotNegative;
using partsbas::RequirePositive;

// The layers of a plate and its stiffener into the rectangle-parts engine (plate first, z up
// from the stiffener's foot, H the overall height from the foot to the plate's top face) and
// its totals; then Ax, Iy, iy, ezel (depth of the centroid below the plate's top face), the
// moduli at the extreme fibres of `extent` (Wey1 at the plate's top face, Wey2 at the foot),
// Az, the weight from the current material and the perimeter area. The layers' extents are
// checked first (RequirePositive).
void SumParts(shell::Program& p, const partsbas::PlacedSection& layers, const partsbas::Extent& extent,
              double H, double Az, double perimeter);
// The same for a plate's section as it stands (StandingSection): refused first unless its
// union is a section; the store's layers are its placed parts in `groups`
// (partsbas::PlacedSection::Stacked), the perimeter area is the union's painted outline and
// the moduli lie at the union's extreme fibres.
void SumParts(shell::Program& p, const StandingSection& standing,
              std::initializer_list<std::initializer_list<int>> groups, double H, double Az);

// The plastic neutral axis that halves the area of the parts in the engine, with the plastic
// modulus summing the first moments of both halves about it: ezpl (depth below the plate's
// top face, H above the foot) and Wpy into Results.
void HalvingAxis(shell::Program& p, double H);

// The plastic results of a type's own cases, kept unless the axis lies in the part farthest
// from the plate, which the cases do not cover: when that part (farthestArea) holds more
// than half the area, the halving axis takes over.
void PlasticOrHalving(shell::Program& p, double H, double farthestArea, double e, double Wpy);

// The window of one of the seven types: caption "Stiffened plate", the plate rows b1 and t1
// under "Plate:", the stiffener's rows under "Stiffener:" and the shared output frame.
struct Box {
  const char* caption;  // "h ="
  const char* box;      // "isth"
  profilewindow::DimensionRef field;
  double limit;         // 0.1, or 0 for a
  const char* message;  // " h >= 0.1 "
};
profilewindow::WindowSpec WindowOf(const char* name, int16_t code, profilewindow::TextRef project,
                                   profilewindow::TextRef identification,
                                   std::vector<Box> boxes);

// The same for the type whose input block is the member Block of the input blocks
// (&shell::InputBlocks::p55): its project, identification, and the plate rows b1 and t1 ahead
// of the stiffener's rows.
template <auto Block>
profilewindow::WindowSpec WindowOf(const char* name, int16_t code, std::vector<Box> stiffener) {
  using B = shell::InputBlocks;
  std::vector<Box> boxes{
      {"b1 =", "istb1", [](B& in) -> float& { return (in.*Block).b1; }, 0.1, " b1 >= 0.1 "},
      {"t1 =", "istt1", [](B& in) -> float& { return (in.*Block).t1; }, 0.1, " t1 >= 0.1 "}};
  boxes.insert(boxes.end(), stiffener.begin(), stiffener.end());
  return WindowOf(
      name, code, [](B& in) -> std::string& { return (in.*Block).Project; },
      [](B& in) -> std::string& { return (in.*Block).Identification; }, std::move(boxes));
}

// The rows h, b, tw and tf of a stiffener with flanges and a web (the tf message as the
// window has it).
template <auto Block>
std::vector<Box> FlangedBoxes(const char* tfMessage = " tf >= 0.1 ") {
  using B = shell::InputBlocks;
  return {{"h =", "isth", [](B& in) -> float& { return (in.*Block).h; }, 0.1, " h >= 0.1 "},
          {"b =", "istb2", [](B& in) -> float& { return (in.*Block).b; }, 0.1, " b >= 0.1 "},
          {"tw =", "isttw", [](B& in) -> float& { return (in.*Block).tw; }, 0.1, " tw >= 0.1 "},
          {"tf =", "isttf2", [](B& in) -> float& { return (in.*Block).tf; }, 0.1, tfMessage}};
}

// The start of every legacy file of these types: project, identification, material index,
// density, b1 and t1.
template <class Input>
void LegacyPlate(Input& b, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  general::LegacyHead(b.Project, b.Identification, frame, v);
  v.Single(b.b1);
  v.Single(b.t1);
}
// A legacy file of a plate with flanges and a web: the plate, then h, b, tw and tf.
template <class Input>
void LegacyFlanged(Input& b, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  LegacyPlate(b, frame, v);
  v.Single(b.h);
  v.Single(b.b);
  v.Single(b.tw);
  v.Single(b.tf);
}

// The report body: "Profile Type: " and the type name at Tab1, the material, "Plate:" with
// b1 and t1, and "Stiffener:" with the rows given, each value as held in the dimension
// pattern and suffix, right at Tab3.
void PrintBody(shell::Program& p, platform::Canvas& page, float b1, float t1,
               const std::vector<std::pair<const char*, float>>& stiffener);
// The body of a plate with flanges and a web: the stiffener rows h, b, tw and tf.
template <class Input>
void PrintFlangedBody(shell::Program& p, platform::Canvas& page, const Input& in) {
  PrintBody(p, page, in.b1, in.t1, {{"h", in.h}, {"b", in.b}, {"tw", in.tw}, {"tf", in.tf}});
}

}  // namespace stiffened
