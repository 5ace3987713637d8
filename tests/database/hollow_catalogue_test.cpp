// With the bundled tables, the driver picks sizes of each hollow-section series as a user does
// and the shown values are checked against the published catalogue figures of the data
// folder's source tables (pub_ columns): area and second moments within 0.5 %, plastic moduli
// within 1 %, torsion constant within 5 % (the tolerances of the size tables), the weight
// (steel, 7850 kg/m3) and the painted surface within 0.5 %, each widened by the rounding of
// the published figure and of the shown text. The list entry carries the catalogue
// designation's numbers. The circular sections are computed from D and t alone, so their
// figures check the closed forms; the square and rectangular surfaces check the corner-radius
// rules.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "catalogue.h"

namespace {

using catalogue::Leading;
using catalogue::ReadSource;
using catalogue::Record;
using catalogue::RoundingOf;
using catalogue::RunDriver;

// The designation's numbers: "SHS 40x40x3.6" gives "40x40x3.6".
std::string NumbersOf(const std::string& designation) {
  return designation.substr(designation.find(' ') + 1);
}

struct Check {
  const char* label;
  const char* column;
  double scale;  // published unit to the shown one
  double tolerance;
};

void CheckSeries(int code, const char* source, const char* prefix, std::vector<int> rows,
                 const std::vector<Check>& checks) {
  const std::vector<Record> table = ReadSource(source);
  const std::string w = "p" + std::to_string(code);
  for (int row : rows) {
    std::string script = "start\nbutton " + std::to_string(code) + "\npick " + w + ".cbo " +
                         std::to_string(row) + "\nget " + w + ".cbo\n";
    for (const Check& c : checks) script += "get " + w + "." + c.label + "\n";
    auto shown = RunDriver(script);
    const Record& pub = table.at(static_cast<std::size_t>(row));
    const std::string name = pub.at("designation");
    EXPECT_EQ(shown[w + ".cbo"], prefix + NumbersOf(name));
    for (const Check& c : checks) {
      const std::string& text = pub.at(c.column);
      const std::string& value = shown[w + "." + c.label];
      EXPECT_REL(Leading(value), std::stod(text) * c.scale,
                 c.tolerance + RoundingOf(text) + RoundingOf(value))
          << name << " " << c.label << " shows " << value;
    }
  }
}

// Square and circular windows: one label for both axes.
const std::vector<Check> kOneAxis = {
    {"osta", "pub_A_cm2", 100, 0.005},       {"ostiy", "pub_I_cm4", 1e4, 0.005},
    {"ostwpy", "pub_Wpl_cm3", 1e3, 0.01},    {"ostix", "pub_It_cm4", 1e4, 0.05},
    {"ostg", "pub_mass_kg_m", 1, 0.005},     {"ostf", "pub_surface_m2_m", 1, 0.005}};
const std::vector<Check> kBothAxes = {
    {"osta", "pub_A_cm2", 100, 0.005},      {"ostiy", "pub_Iy_cm4", 1e4, 0.005},
    {"ostiz", "pub_Iz_cm4", 1e4, 0.005},    {"ostwey", "pub_Wely_cm3", 1e3, 0.005},
    {"ostwez", "pub_Welz_cm3", 1e3, 0.005}, {"ostwpy", "pub_Wply_cm3", 1e3, 0.01},
    {"ostwpz", "pub_Wplz_cm3", 1e3, 0.01},  {"ostix", "pub_It_cm4", 1e4, 0.05},
    {"ostg", "pub_mass_kg_m", 1, 0.005},    {"ostf", "pub_surface_m2_m", 1, 0.005}};

TEST(HollowCatalogue, SquareSections) {
  CheckSeries(13, "shs.csv", "RHS ", {0, 40, 81, 100}, kOneAxis);
  // The last listed cold formed size with a row is 95 (rows 96 to 104 are zeros).
  CheckSeries(14, "cfshs.csv", "CFRHS ", {0, 40, 81, 95}, kOneAxis);
}

TEST(HollowCatalogue, RectangularSections) {
  // Row 65 is RHS 200x100x8, the size of the worked example; 157 the last listed hot formed size.
  CheckSeries(15, "rhs.csv", "RHS ", {0, 65, 118, 157}, kBothAxes);
  CheckSeries(16, "cfrhs.csv", "CFRHS ", {0, 50, 81, 118}, kBothAxes);
}

TEST(HollowCatalogue, CircularSectionsAndOvals) {
  CheckSeries(17, "chs.csv", "CHS ", {0, 10, 50, 81}, kOneAxis);
  CheckSeries(151, "oval.csv", "Oval ", {0, 5, 10}, kBothAxes);
}

}  // namespace
