// A table of compute cases for the types given by their dimensions: each case sets a section
// in a unit (scale 1 for millimetres, 0.1 for centimetres), runs the type's compute and
// checks results against values in millimetre powers, scaled to the unit.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "general_fixture.h"

namespace computecases {

using R = shell::Results;

struct Expect {
  double R::*field;
  double value;  // in millimetre powers
  int power;     // of the length unit, for the centimetre run
};

struct Case {
  const char* name;
  std::function<void(shell::InputBlocks&, float scale)> set;  // scale 1 mm, 0.1 cm
  void (*compute)(shell::Program&);
  double rel;
  std::vector<Expect> expect;
  // A scan whose half-area height lies exactly on the millimetre grid: where the running sum
  // lands differs from unit to unit, so the case holds in millimetres only.
  bool millimetresOnly = false;
};

inline void Check(GeneralFixture& fx, const Case& c, float factor) {
  SCOPED_TRACE(std::string(c.name) + (factor == 1.0f ? " in mm" : " in cm"));
  fx.p().Units.SecDimFactor = factor;
  c.set(fx.p().Inputs, factor);
  c.compute(fx.p());
  for (const Expect& e : c.expect) {
    double expected = e.value * std::pow(static_cast<double>(factor), e.power);
    EXPECT_REL(fx.p().Results.*(e.field), expected, c.rel);
  }
}

// The case in millimetres and, unless it holds there only, in centimetres.
inline void CheckInBothUnits(const Case& c) {
  GeneralFixture fx;
  Check(fx, c, 1.0f);
  if (c.millimetresOnly) return;
  GeneralFixture cm;
  Check(cm, c, 0.1f);
}

}  // namespace computecases
