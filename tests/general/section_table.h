// A table of sections computed through the recalculation, one row a case: the inputs the row
// sets on the new-document values, and either the values by hand the section must give or
// the cause in plain words its failed recalculation must keep.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "shell/program.h"
#include "shell/recalc.h"

namespace sectiontable {

using Field = double shell::Results::*;

// An expected value: within rel x |expected|, or for a plastic axis found on the grid of
// 0.1 mm steps (measured from the top) at most one step above the exact equal-area axis, so
// that its distance from the top is at most one step less.
struct Value {
  Field field;
  double expected;
  double rel = 1e-9;
  bool gridAxis = false;
};
inline Value Rel(Field f, double expected, double rel = 1e-9) { return {f, expected, rel, false}; }
inline Value GridAxis(Field f, double exact) { return {f, exact, 0, true}; }

struct Row {
  const char* what;
  int code;
  std::function<void(shell::InputBlocks&)> set;
  const char* fails = nullptr;  // the cause of the failure; nullptr: the section computes
  std::vector<Value> values = {};
};

// Sets the row's inputs, recalculates its type as its window does and checks the outcome.
inline void Check(shell::Program& p, const Row& row) {
  SCOPED_TRACE(row.what);
  row.set(p.Inputs);
  p.Document.CurrentType = static_cast<int16_t>(row.code);
  velmorabas::Recalculate(p);
  const std::size_t code = static_cast<std::size_t>(row.code);
  const std::string& cause = p.Document.RecalcFailure[code];
  if (row.fails) {
    EXPECT_TRUE(p.Document.RecalcFailed[code]);
    EXPECT_EQ(cause, row.fails);
    return;
  }
  ASSERT_FALSE(p.Document.RecalcFailed[code]) << cause;
  EXPECT_EQ(cause, "");
  for (const Value& v : row.values) {
    const double actual = p.Results.*v.field;
    if (v.gridAxis) {
      EXPECT_LE(actual, v.expected + 1e-9);
      EXPECT_GE(actual, v.expected - 0.1 - 1e-9);
    } else {
      EXPECT_NEAR(actual, v.expected, v.rel * std::fabs(v.expected)) << "value " << v.expected;
    }
  }
}

}  // namespace sectiontable
