// The report bodies of the solid profiles, the tube and the X-profile: the square, the round bar and the tube
// share one layout (one value for both axes, under their own dimension rows); the rectangle
// and the X-profile print
// both axes without a warping constant. Values are
// held in the section-dimension unit; every property is brought back to millimetres before
// the property unit applies, and each printed value reads as the window shows it.
#include "general/report_bodies.h"
#include "report/page.h"
#include "shell/unitbas.h"

namespace general {
namespace {

// The report's page and block steps. (Compiled alone: the directive stays in this file.)
using namespace report;

using unitbas::Basis;


// A row of the one-value layout: its "=" at Tab5 + 6 and its value ending at Tab6 + 6.
void OneValueRow(shell::Program& p, platform::Canvas& page, float advance,
                 const std::string& heading, const std::string& name, const std::string& value) {
  const shell::PrintLayout& L = p.PrintLayout;
  AdvanceAndSet(p, page, advance);
  if (!heading.empty()) PrintAt(page, L.Tab0, heading);
  PrintAt(page, L.Tab4, name);
  PrintAt(page, L.Tab5 + 6, "=");
  PrintValueAfter(page, L.Tab5 + 6, L.Tab6 + 6, value, true);
}

// The one-value layout of the sections alike about every axis: each pair of values printed
// once, its "=" at Tab5 + 6 and its value ending at Tab6 + 6.
void PrintOneValueBody(shell::Program& p, platform::Canvas& page,
                       const std::initializer_list<Item>& dimensions) {
  const shell::Results& r = p.Results;
  const shell::PrintLayout& L = p.PrintLayout;
  PrintBodyHead(p, page);
  PrintDimensionRows(p, page, dimensions);
  PrintOutputHeading(p, page);
  AdvanceAndSet(p, page, 2);
  PrintAt(page, L.Left, "Weight: ");
  PrintRightAt(page, L.Tab6 + 6, unitbas::WeightText(p, r.Weight, Basis::DimensionUnit), true);
  AdvanceAndSet(p, page, 1);
  PrintAt(page, L.Left, "Perimeter area: ");
  PrintRightAt(page, L.Tab6 + 6, unitbas::PerimeterText(p, r.PerimeterArea, Basis::DimensionUnit),
               true);
  OneValueRow(p, page, 2, "Area:", "Ax", HeldProperty(p, r.Ax, 2));
  OneValueRow(p, page, 1, "", "Ay = Az", HeldProperty(p, r.Ay, 2));
  OneValueRow(p, page, 2, "Moment of Inertia:", "Iy = Iz", HeldProperty(p, r.Iy, 4));
  OneValueRow(p, page, 2, "Radius of gyration:", "iy = iz", HeldProperty(p, r.iy, 1));
  OneValueRow(p, page, 2, "Section modulus:", "Wey = Wez", HeldProperty(p, r.Wey1, 3));
  OneValueRow(p, page, 1, "", "Wpy = Wpz", HeldProperty(p, r.Wpy, 3));
  OneValueRow(p, page, 2, "St Venant Torsional Constant:", "Ix", HeldProperty(p, r.Ix, 4));
}

}  // namespace

void PrintSolidSquareBody(shell::Program& p, platform::Canvas& page) {
  PrintOneValueBody(p, page, {{"b", HeldDimension(p, p.Inputs.p21.b)}});
}

void PrintRoundBarBody(shell::Program& p, platform::Canvas& page) {
  PrintOneValueBody(p, page, {{"d", HeldDimension(p, p.Inputs.p23.d)}});
}

void PrintTubeBody(shell::Program& p, platform::Canvas& page) {
  PrintOneValueBody(p, page, {{"d", HeldDimension(p, p.Inputs.p38.d)}, {"t", HeldDimension(p, p.Inputs.p38.t)}});
}

namespace {

// The output of the sections about both axes without a warping constant: Ax Ay, Az, Iy Iz,
// iy iz, Wey Wez, Wpy Wpz, Ix.
void PrintBothAxesOutput(shell::Program& p, platform::Canvas& page) {
  const shell::Results& r = p.Results;
  PrintOutputHead(p, page, unitbas::WeightText(p, r.Weight, Basis::DimensionUnit),
                  unitbas::PerimeterText(p, r.PerimeterArea, Basis::DimensionUnit));
  PrintValueRow(p, page, 2, "Area:", {"Ax", HeldProperty(p, r.Ax, 2)}, {"Ay", HeldProperty(p, r.Ay, 2)});
  PrintValueRow(p, page, 1, "", {"Az", HeldProperty(p, r.Az, 2)});
  PrintValueRow(p, page, 2, "Moment of Inertia:", {"Iy", HeldProperty(p, r.Iy, 4)}, {"Iz", HeldProperty(p, r.Iz, 4)});
  PrintValueRow(p, page, 2, "Radius of gyration:", {"iy", HeldProperty(p, r.iy, 1)}, {"iz", HeldProperty(p, r.iz, 1)});
  PrintValueRow(p, page, 2, "Section modulus:", {"Wey", HeldProperty(p, r.Wey1, 3)}, {"Wez", HeldProperty(p, r.Wez1, 3)});
  PrintValueRow(p, page, 1, "", {"Wpy", HeldProperty(p, r.Wpy, 3)}, {"Wpz", HeldProperty(p, r.Wpz, 3)});
  PrintValueRow(p, page, 2, "St Venant Torsional Constant:", {"Ix", HeldProperty(p, r.Ix, 4)});
}

}  // namespace

void PrintSolidRectangleBody(shell::Program& p, platform::Canvas& page) {
  const shell::p22Input& in = p.Inputs.p22;
  PrintBodyHead(p, page);
  PrintDimensionRows(p, page, {{"h", HeldDimension(p, in.h)}, {"b", HeldDimension(p, in.b)}});
  PrintBothAxesOutput(p, page);
}

void PrintXProfileBody(shell::Program& p, platform::Canvas& page) {
  const shell::p40Input& in = p.Inputs.p40;
  PrintBodyHead(p, page);
  PrintDimensionRows(p, page, {{"b", HeldDimension(p, in.b)}, {"h", HeldDimension(p, in.h)}, {"t1", HeldDimension(p, in.t1)},
                               {"t2", HeldDimension(p, in.t2)}});
  PrintBothAxesOutput(p, page);
}

}  // namespace general
