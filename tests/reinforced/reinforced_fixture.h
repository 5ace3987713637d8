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
  // r 25 mm, A 12000 mm2, Iy 200e6 and Iz 70e6 mm4 (the plates alone have 199.3e6 and
  // 67.52e6), It 1e6 mm4, Iw 1000e9 mm6.
  void ExampleRow(int row = 5) {
    auto& t = p().Tables.HEB[static_cast<std::size_t>(row)];
    t = {0, 300, 300, 300, 15, 10, 25, 12000, 200, 70, 1, 1000};
    p().Inputs.p91.Series = 1;
    p().Inputs.p91.SizeIndexHEB = static_cast<int16_t>(row);
  }
};
