// A started program with the whole registry on the platform fakes, for the database types:
// the data folder is the bundled one (or a fixture folder), material 0 is steel.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "app/application.h"
#include "database/sizetable.h"
#include "bundled_data.h"
#include "fixture.h"
#include "platform/checked.h"
#include "shell/filecommands.h"
#include "shell/recalc.h"

inline const std::string kFixtures = DATABASE_FIXTURES;

struct DatabaseFixture : ProgramFixture {
  explicit DatabaseFixture(const std::string& dataFolder = kBundledData, char sep = '.',
                           char group = ',')
      : ProgramFixture(app::BuildRegistry(), sep, group) {
    velmora::StartOptions o;
    o.programFolder = "/opt/velmora";
    o.dataFolder = dataFolder;
    velmora::Start(p(), o);
    p().Materials.Name[0] = "Steel";
    p().Materials.Density[0] = 7850;
    p().Materials.Name[1] = "Aluminium";
    p().Materials.Density[1] = 2700;
  }
  // The type's window shown as its type button shows it.
  platform::Form& Open(int code) {
    p().Document.CurrentType = static_cast<int16_t>(code);
    velmora::ShowProfileWindow(p());
    return p().forms[code < 10 ? "p0" + std::to_string(code) : "p" + std::to_string(code)];
  }
  // A text typed into a box, as the user types it (the box hears of the edit).
  static void Type(platform::Form& f, const std::string& box, const std::string& text) {
    platform::Control& c = f[box];
    c.SetText(text);
    if (c.onChange) c.onChange();
  }
  // A pick in the size list, as the user makes it.
  void Pick(platform::Form& f, int index) {
    f["cbo"].SetListIndex(index);
    f["cbo"].onClick();
  }
  void Recalculate(int code) {
    p().Document.CurrentType = static_cast<int16_t>(code);
    velmorabas::Recalculate(p());
  }
};

// A text's records by a layout, stored into a table's cells as a load stores them.
inline int ReadText(const shell::Program& p, std::string_view text,
                    const sizetable::Layout& layout, std::span<float> cells, std::size_t rows,
                    std::size_t columns, std::span<std::string> names = {}) {
  return sizetable::Store(sizetable::ParseRecords(p, text, layout), cells, rows, columns,
                          names);
}

// A hand-made table row: the values into columns 1, 2, ..., every other cell 0.
template <class Row>
void PutRow(Row& row, std::initializer_list<float> values) {
  row.fill(0);
  int c = 1;
  for (float v : values) row[c++] = v;
}

// |actual - expected| within rel x |expected|.
inline ::testing::AssertionResult Near(const char* ae, const char*, const char*, double actual,
                                       double expected, double rel) {
  double tol = rel * std::fabs(expected);
  if (std::fabs(actual - expected) <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << ae << " = " << actual << ", expected " << expected
                                       << " within " << tol;
}
#define EXPECT_REL(actual, expected, rel) EXPECT_PRED_FORMAT3(Near, actual, expected, rel)
