// A started program for the reinforced types, with the recalculation as their windows run it
// and a base row of known values for the rolled type.
#pragma once

#include "general_fixture.h"
#include "shell/recalc.h"
#include "shell/unitbas.h"

// The bundled data folder: the HEA, HEB and IPE tables of the rolled base.
struct ReinforcedFixture : ProgramFixture {
  explicit ReinforcedFixture(char sep = '.', char group = ',')
      : ProgramFixture(app::BuildRegistry(), sep, group) {
    velmora::StartOptions o;
    o.programFolder = "/opt/velmora";
    o.dataFolder = VELMORA_DATA_FOLDER;
    velmora::Start(p(), o);
    p().Materials.Name[0] = "Steel";
    p().Materials.Density[0] = 7850;
  }
  void Recalc(int code) {
    p().Document.CurrentType = static_cast<int16_t>(code);
    velmorabas::Recalculate(p());
  }
  bool Failed(int code) { return p().Document.RecalcFailed[static_cast<std::size_t>(code)]; }
  const shell::Results& r() { return p().Results; }
  void Unit(int16_t unit) {
    p().Units.SecDimUnit = unit;
    unitbas::ApplyDimensionUnit(p());
  }
  // HEB row `row` made the section of the worked rolled examples: h 300, b 300, tf 15, tw 10,
  // r 25 mm and what these give. The plates and the four root fillets, each (1 - pi/4) r^2 =
  // 134.126 with its centroid 0.22337 r from both faces and r^4 (1 - 5 pi/16) about each face:
  // A = 9000 + 2700 + 536.505 = 12236.505 mm2; Iy = 199327500 + 8997409 = 208.32491e6 and
  // Iz = 67522500 + 71891 = 67.594391e6 mm4. The row holds A 12236.5, Iy 208.3125e6 and Iz
  // 67.59375e6, values a single cell holds exactly, within 0.01 % of these. It is the rolled
  // I's formula, 1.024064e6 (the flanges 2 x 326868.75, the web 90000, two junctions of 140163
  // each), to four figures: 1.024e6 mm4; Iw = tf b^3 / 12 x (h - tf)^2 / 2 = 1370.671875e9 mm6.
  void ExampleRow(int row = 5) {
    auto& t = p().Tables.HEB[static_cast<std::size_t>(row)];
    t = {0, 300, 300, 300, 15, 10, 25, 12236.5f, 208.3125f, 67.59375f, 1.024f, 1370.671875f};
    p().Inputs.p91.Series = 1;
    p().Inputs.p91.SizeIndexHEB = static_cast<int16_t>(row);
  }
};
