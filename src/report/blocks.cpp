/*
 * Prints the results of the last recalculation as rows picked by layout. Each layout is a table
 * whose rows hold a line advance, a heading and one or two pointers to fields of Results.
 * PrintOutput writes the head, then turns each table entry into text on the requested unit basis
 * and passes it to PrintValueRow. BodyTop and the tab columns in p.PrintLayout must be set
 * beforehand, since the positions come from them.
 */
#include "report/blocks.h"

#include <vector>

#include "report/page.h"

namespace report {
namespace {

using unitbas::Basis;

// A printed value: a field of Results and its power (0: a distance, printed with the
// section-dimension pattern; 1 to 6: a section property of that power).
struct Value {
  const char* name = nullptr;  // nullptr: no item
  double shell::Results::*field = nullptr;
  int power = 0;
};

// The advance is added to PrintLayout.Y before the row prints, so 2 leaves a blank line above it
// and 1 continues the group. A right Value given as {} keeps its null name and prints nothing.
struct Row {
  float advance;
  const char* heading;
  Value left;
  Value right;
};

using R = shell::Results;

const std::vector<Row>& RowsOf(OutputLayout layout) {
  // PrintOutputHead ends on BodyTop + 18 and these advances add 2 + 2 + 2 + 2 + 2 + 1 = 11, which
  // gives BodyTop + 29. Changing an advance or adding a row shifts the line on which the block
  // ends.
  static const std::vector<Row> yAxis = {
      {2, "Distance to CoG", {"ezel", &R::ezel, 0}, {"ezpl", &R::ezpl, 0}},
      {2, "Area:", {"Ax", &R::Ax, 2}, {"Az", &R::Az, 2}},
      {2, "Moment of Inertia:", {"Iy", &R::Iy, 4}, {}},
      {2, "Radius of gyration:", {"iy", &R::iy, 1}, {}},
      {2, "Section modulus:", {"Wey1", &R::Wey1, 3}, {"Wey2", &R::Wey2, 3}},
      {1, "", {"Wpy", &R::Wpy, 3}, {}},
  };
  static const std::vector<Row> full = {
      {2, "Area:", {"Ax", &R::Ax, 2}, {"Ay", &R::Ay, 2}},
      {1, "", {"Az", &R::Az, 2}, {}},
      {2, "Moment of Inertia:", {"Iy", &R::Iy, 4}, {"Iz", &R::Iz, 4}},
      {2, "Radius of gyration:", {"iy", &R::iy, 1}, {"iz", &R::iz, 1}},
      {2, "Section modulus:", {"Wey", &R::Wey1, 3}, {"Wez", &R::Wez1, 3}},
      {1, "", {"Wpy", &R::Wpy, 3}, {"Wpz", &R::Wpz, 3}},
      {2, "St Venant Torsional Constant:", {"Ix", &R::Ix, 4}, {}},
      {2, "Warping constant:", {"Iw", &R::Iw, 6}, {}},
  };
  static const std::vector<Row> mono = {
      {2, "Distance to CoG", {"ezel", &R::ezel, 0}, {"ezpl", &R::ezpl, 0}},
      {2, "Area:", {"Ax", &R::Ax, 2}, {"Ay", &R::Ay, 2}},
      {1, "", {"Az", &R::Az, 2}, {}},
      {2, "Moment of Inertia:", {"Iy", &R::Iy, 4}, {"Iz", &R::Iz, 4}},
      {2, "Radius of gyration:", {"iy", &R::iy, 1}, {"iz", &R::iz, 1}},
      {2, "Section modulus:", {"Wey1", &R::Wey1, 3}, {"Wez", &R::Wez1, 3}},
      {1, "", {"Wey2", &R::Wey2, 3}, {}},
      {1, "", {"Wpy", &R::Wpy, 3}, {"Wpz", &R::Wpz, 3}},
      {2, "St Venant Torsional Constant:", {"Ix", &R::Ix, 4}, {}},
  };
  switch (layout) {
    case OutputLayout::YAxis: return yAxis;
    case OutputLayout::Full: return full;
    case OutputLayout::MonoSymmetric: return mono;
  }
  // Reached only by a value outside the three enumerators.
  return full;
}

Item ItemOf(const shell::Program& p, const Value& v, Basis basis) {
  // The test comes before the field is read, because an empty Value also has a null member
  // pointer. The empty Item returned makes PrintValueRow leave out the right column.
  if (!v.name) return {};
  const double x = p.Results.*(v.field);
  return {v.name, v.power == 0 ? unitbas::DimensionText(p, x, basis)
                               : unitbas::PropertyText(p, x, v.power, basis)};
}

}  // namespace

void PrintOutput(shell::Program& p, platform::Canvas& page, OutputLayout layout, Basis basis) {
  PrintOutputHead(p, page, unitbas::WeightText(p, p.Results.Weight, basis),
                  unitbas::PerimeterText(p, p.Results.PerimeterArea, basis));
  for (const Row& row : RowsOf(layout))
    PrintValueRow(p, page, row.advance, row.heading, ItemOf(p, row.left, basis),
                  ItemOf(p, row.right, basis));
}

void PrintOutputTableStiffener(shell::Program& p, platform::Canvas& page) {
  PrintOutput(p, page, OutputLayout::YAxis, Basis::Millimetres);
}

void PrintOutputDimensionedStiffener(shell::Program& p, platform::Canvas& page) {
  PrintOutput(p, page, OutputLayout::YAxis, Basis::DimensionUnit);
}

void PrintOutputFull(shell::Program& p, platform::Canvas& page) {
  PrintOutput(p, page, OutputLayout::Full, Basis::Millimetres);
}

}  // namespace report
