// The rectangle-parts engine: a section described as axis-parallel rectangles (y across to
// the right, z upward) is tabulated part by part, summed, and its area, centre of gravity,
// second moments about the centroidal axes and thin-rectangle torsion sum are read from the
// totals. Also the plastic neutral axis scan and plastic modulus of sections stacked along z.
// The engine works in whatever length unit its caller works in.
#pragma once

#include <cstdint>
#include <span>

#include "shell/program.h"

namespace partsbas {

// Part i (1 to Parts.Count): width along y, height along z, lower-left corner (y, z).
void SetRectangle(shell::Program& p, int16_t i, double width, double height, double y, double z);
// Rows 1 to Count of the part table, and Results.Ix := the sum over the parts of (shorter
// side cubed x longer side) / 3.
void FillRows(shell::Program& p);
// The totals row Count + 1: columns 1 and 4 to 10 summed, columns 2 and 3 left 0.
void SumColumns(shell::Program& p);
// Results.Ax, eyel, ezel (from the lower-left origin), Iy and Iz from the totals row.
void CentroidAndMoments(shell::Program& p);
// Column k of the totals row.
double Total(const shell::Program& p, int column);

// A part seen along z: its width, height, bottom and the centre at which its own area acts
// when it lies wholly above or below the axis.
struct Layer {
  double width = 0;
  double height = 0;
  double bottom = 0;
  double centre = 0;
};
// Parts 1 to Count of the store as layers, centre (bottom + top) / 2.
int StoreLayers(const shell::Program& p, Layer (&out)[shell::kMaxParts]);

// The plastic neutral axis: the trial height starts at 2 x the dimension factor (2 mm in the
// current unit) and 0.1 x the factor is added to the running value, double precision, until
// the area below is no longer short of half of area. So the axis is the first height
// 2 mm + k 0.1 mm (k >= 1) that reaches half the area, never lower than 2.1 mm; a section
// without positive area keeps 2 mm. The scan is bounded: a little over the section's height
// over the step (and never more than a section 1 km tall needs); reaching the bound is a
// run-time failure (Overflow).
double PlasticAxis(std::span<const Layer> parts, double area, float dimensionFactor);
// The plastic modulus about the axis at height axis: a part cut by it contributes both its
// halves' first moments, a part wholly above or below its area times the lever of its centre.
double PlasticModulus(std::span<const Layer> parts, double axis);

}  // namespace partsbas
