// What the stiffened plates share: a plate b1 x t1 with one stiffener welded under the middle of
// its underside. The equal-area plastic axis of layers stacked along z, the elastic values of the
// plate and its stiffener from the rectangle-parts engine's totals, the plastic axis by cases
// (plate, web, and the stiffener's flange or bulb), and the window design of the plates whose
// stiffener is picked from a size list.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "general/partsbas.h"
#include "general/partsshape.h"
#include "general/profilewindow.h"
#include "platform/canvas.h"
#include "shell/block.h"
#include "report/blocks.h"
#include "shell/program.h"
#include "shell/registry.h"

namespace stiffened {

// The plastic neutral axis of layers stacked along z: the height that halves the area, and the
// plastic modulus about it (the first moments of both halves summed).
struct Halving {
  double axis = 0;
  double modulus = 0;
};
Halving HalvingAxis(std::span<const partsbas::Layer> layers, double area);

// A typed plate dimension in millimetres (held in the current section-dimension unit).
double Millimetres(const shell::Program& p, float typed);

// A concentrated area of the stiffener (a rounding of the angle, negative where it is taken
// away) at height z above the stiffener's free edge.
struct PointArea {
  double area = 0;
  double z = 0;
};

// A stiffener hanging from the plate, as the plastic cases see it: overall height h, web
// thickness tw, and at its free end a flange b x tf (a flat bar has b = tw, tf = 0), plus
// concentrated areas. Parts 1 to `parts` of the engine's store are its rectangles and the
// plate (0: every stored part).
struct Stiffener {
  double h = 0, b = 0, tw = 0, tf = 0;
  std::vector<PointArea> points{};
  int parts = 0;
};

// After the engine has summed the parts (z up from the stiffener's free edge, the plate's top
// face at H): Ax, Iy, iy, ezel = H - zc (down from the plate's top face), the moduli at the
// extreme fibres of `extent` (partsbas::ModuliAtFibres): Wey1 at the plate's top face and Wey2
// at the stiffener's free edge, and the weight. A section without area, or without a modulus,
// is a run-time failure.
void ElasticResults(shell::Program& p, double H, const partsbas::Extent& extent);

// The plastic neutral axis and modulus (Results.ezpl down from the plate's top face and
// Results.Wpy) of a plate with a table stiffener whose parts are in the engine's store, with
// Results.Ax set:
// - the plate case when b1 t1 > Ax/2, in closed form;
// - else the web case in closed form, while its depth stays within the web (above the flange
//   and above every concentrated area);
// - else the axis lies in the flange (or bulb): the height that halves the area of the stored
//   parts and the concentrated areas, and the sum of the first moments of both halves.
void PlasticResults(shell::Program& p, double b1, double t1, const Stiffener& s);

// ---- The window of the plates with a stiffener from a size list ------------------------------

using DimensionRef = profilewindow::DimensionRef;
using TextRef = profilewindow::TextRef;

struct PlateWindow {
  const char* name;  // "p51"
  int16_t code;
  TextRef project, identification;
  DimensionRef b1, t1;
  int listLeft, listTop, listWidth;
  int labelLeft = 90;  // "Plate:" and "Stiffener:"
  void (*fill)(shell::Program&);
  void (*pick)(shell::Program&, int16_t row);
};

// The window spec of a plate with a stiffener from a size list: project, identification, the
// b1 and t1 boxes (0.1 at least), the size list and the 7-row output grid.
profilewindow::WindowSpec PlateWindowSpec(const PlateWindow& w);

// The output grid of the stiffened plates (7 rows: material, weight, perimeter area; ezel,
// ezpl; Ax, Az; Iy; iy; Wey1, Wey2; Wpy).
profilewindow::OutputFrame PlateOutput();

// The show procedures of a plate window: the texts and the two plate boxes, the chosen row of
// the list (a row the list does not hold is a run-time failure), the results held in
// millimetres.
void ShowPlateInput(shell::Program& p, const profilewindow::WindowSpec& spec, int16_t sizeIndex);
void ShowPlateOutput(shell::Program& p, const profilewindow::WindowSpec& spec);

// ---- Report body -------------------------------------------------------------------------------

// The body's first lines, from L = PrintLayout.Y (BodyTop := L): the type name and the material
// at Tab1, the plate's b1 (line L + 3) and t1 (the next line) as typed, in the dimension unit,
// ending at Tab3; leaves PrintLayout.Y at L + 6, set.
void PrintPlateHead(shell::Program& p, platform::Canvas& page, float b1, float t1);
// A typed dimension row: name at Tab1 (and `lead` at Left), "=" at Tab2, the typed value in the
// dimension unit ending at Tab3, with a line end.
void PrintTypedRow(shell::Program& p, platform::Canvas& page, const char* lead, const char* name,
                   float typed);
// "Stiffener:" at Left and the designation at Tab1 on line PrintLayout.Y.
void PrintDesignation(shell::Program& p, platform::Canvas& page, const std::string& designation);

// ---- The plates with a stiffener from a size list in the registry -----------------------------

// What differs between the plates with a stiffener from a size list (51, 52, 54, 56): the type,
// the window's list placement, the list fill (which reads the table first), the compute and the
// designation of the chosen row.
struct TablePlate {
  int16_t code;
  const char* name;  // "p51"
  int listLeft, listTop, listWidth;
  int labelLeft = 90;  // "Plate:" and "Stiffener:"
  void (*fill)(shell::Program&);
  void (*compute)(shell::Program&);
  std::string (*designation)(const shell::Program&);
};

// Fills the registry row of the plate whose input block is `member` (&shell::InputBlocks::p51):
// its window, show steps, legacy items and report body with the table stiffeners' output block.
template <auto member>
void RegisterTablePlate(const shell::RowLookup& row, const TablePlate& plate);

// ---- Input blocks --------------------------------------------------------------------------

// The legacy items of the plates with a stiffener from a size list: project, identification,
// size index, material index (0 to 10), its density, b1, t1.
void PlateLegacyItems(std::string& project, std::string& identification, int16_t& sizeIndex,
                      float& b1, float& t1, shell::LegacyFrame& frame, shell::BlockVisitor& v);

// ---- Template definitions ------------------------------------------------------------------

template <auto member>
void RegisterTablePlate(const shell::RowLookup& row, const TablePlate& plate) {
  using B = shell::InputBlocks;
  static const TablePlate t = plate;
  static const profilewindow::WindowSpec spec = PlateWindowSpec({
      .name = t.name,
      .code = t.code,
      .project = [](B& in) -> std::string& { return (in.*member).Project; },
      .identification = [](B& in) -> std::string& { return (in.*member).Identification; },
      .b1 = [](B& in) -> float& { return (in.*member).b1; },
      .t1 = [](B& in) -> float& { return (in.*member).t1; },
      .listLeft = t.listLeft,
      .listTop = t.listTop,
      .listWidth = t.listWidth,
      .labelLeft = t.labelLeft,
      .fill = t.fill,
      .pick = [](shell::Program& p, int16_t r) { (p.Inputs.*member).SizeIndex = r; },
  });
  shell::TypeRow& r = row(t.code);
  r.compute = t.compute;
  r.showInput = [](shell::Program& p) { ShowPlateInput(p, spec, (p.Inputs.*member).SizeIndex); };
  r.showOutput = [](shell::Program& p) { ShowPlateOutput(p, spec); };
  r.unitLabels = [](shell::Program& p) { profilewindow::ShowUnitLabels(p, spec); };
  r.blankOutput = [](shell::Program& p) { profilewindow::BlankOutput(p, spec); };
  r.createWindow = [](shell::Program& p) { profilewindow::Declare(p, spec); };
  r.limits = profilewindow::LimitsOf(spec);
  r.walkLegacy = [](B& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
    auto& b = in.*member;
    PlateLegacyItems(b.Project, b.Identification, b.SizeIndex, b.b1, b.t1, frame, v);
  };
  r.printBody = [](shell::Program& p, platform::Canvas& page) {
    const std::string designation = t.designation(p);  // a row outside the table stops here
    PrintPlateHead(p, page, (p.Inputs.*member).b1, (p.Inputs.*member).t1);
    PrintDesignation(p, page, designation);
  };
  r.printOutput = report::PrintOutputTableStiffener;
}

}  // namespace stiffened
