// A started program with the whole registry on the platform fakes, for the general profiles.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "app/application.h"
#include "fixture.h"

struct GeneralFixture : ProgramFixture {
  explicit GeneralFixture(char sep = '.', char group = ',')
      : ProgramFixture(app::BuildRegistry(), sep, group) {
    Start();
    p().Materials.Name[0] = "Steel";
    p().Materials.Density[0] = 7850;
  }
};

// |actual - expected| within rel x |expected| (or within rel when expected is 0).
inline ::testing::AssertionResult Near(const char* ae, const char*, const char*, double actual,
                                       double expected, double rel) {
  double tol = rel * (expected == 0 ? 1.0 : std::fabs(expected));
  if (std::fabs(actual - expected) <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << ae << " = " << actual << ", expected " << expected
                                       << " within " << tol;
}
#define EXPECT_REL(actual, expected, rel) EXPECT_PRED_FORMAT3(Near, actual, expected, rel)
