// A started program with the whole registry on the platform fakes, for the stiffened plates:
// the bundled data folder (or a fixture folder), material 0 steel; hand-made table rows are put
// into the plates' own tables.
#pragma once

#include "database_fixture.h"

inline const std::string kStiffenedFixtures = STIFFENED_FIXTURES;

struct StiffenedFixture : DatabaseFixture, ::testing::Test {
  explicit StiffenedFixture(const std::string& dataFolder = kBundledData, char sep = '.',
                            char group = ',')
      : DatabaseFixture(dataFolder, sep, group) {}
  shell::Results& R() { return p().Results; }
  shell::InputBlocks& in() { return p().Inputs; }
};
