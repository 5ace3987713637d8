// The rectangle-parts engine: a section described as axis-parallel rectangles (y across to
// the right, z upward) is tabulated part by part, summed, and its area, centre of gravity,
// second moments about the centroidal axes and thin-rectangle torsion sum are read from the
// totals. Also the plastic neutral axis search and plastic modulus of sections stacked along z,
// and the store's side of the union step (partsshape.h): the union of the store's parts and the
// refusal of a union that is no section.
// The engine works in whatever length unit its caller works in.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "general/partsshape.h"
#include "shell/program.h"

namespace partsbas {

// A run-time failure of the recalculation, whose cause is that the dimensions do not form a
// section, unless every extent is at least 0 (RequireNotNegative: a part of no size adds
// nothing) or above 0 (RequirePositive: a part that must exist, a divisor).
void RequireNotNegative(std::initializer_list<double> extents);
void RequirePositive(std::initializer_list<double> extents);
// The same failure unless a width `room` holds parts `taken` wide side by side (two webs
// between a box's outer faces): parts that just touch are a section, parts that overlap are
// not. The typed values are single precision, so a shortfall within their rounding (Rounding
// of the wider of the two) is taken as touching: 13.8 + 1.2 typed
// in centimetres fill 30 exactly.
void RequireRoom(double room, double taken);
// What is left of a width `room` once parts `taken` wide fill it: room - taken, and 0 where
// they fill it within the rounding of the typed values (the touching test of RequireRoom),
// so that a part whose two ends meet has no extent at all (tf1 + tf2 = h leaves no web).
double Clearance(double room, double taken);
// The same failure when two parts 1 to Count of the store overlap, sharing an area that the
// sums would count twice: they overlap when they share more than the rounding of the typed
// values (as RequireRoom judges it, on the largest coordinate of the two) both across and
// up. Parts that touch along an edge or at a corner, and parts of no width or height, are
// apart.
void RequireApart(const shell::Program& p);

// The union of parts 1 to Count of the store.
Shape ShapeOfStore(const shell::Program& p);
// A run-time failure of the recalculation unless the shape is that of a section: a part lost
// to the rounding is "a part is too small for the size of the section"
// (velmorabas::kPartTooSmall), parts that are not one piece "the dimensions do not form a
// section". The lost part is told first: where a part cannot be placed, neither can its
// contact with the rest.
void RequireSection(const Shape& shape);
// The same failure ("the dimensions do not form a section") unless a region of polygons
// (regions.h) is one piece.
void RequireOnePiece(int pieces);
// The union of the store's parts 1 to Count, refused by RequireSection.
Shape SectionShape(const shell::Program& p);

// Part i (1 to Parts.Count): width along y, height along z, lower-left corner (y, z). A width
// or height below 0 describes no section: a run-time failure (RequireNotNegative).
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
// Where layers stacked along z end up and down (bottom and top; left and right 0): the union of
// each layer's lower and upper face, in their order, from the first layer's, or from `from`
// (the height a search starts at); nothing when there are no layers and no `from`.
Extent LayersExtent(std::span<const Layer> layers);
Extent LayersExtent(std::span<const Layer> layers, const Extent& from);

// The plastic neutral axis of a section stacked along z, heights in the caller's unit. The
// search steps a trial height over the grid of the dimension unit: it starts at 2 x the
// dimension factor (2 mm in the current unit) and adds 0.1 x the factor to the running value,
// double precision, until the area below is no longer short of half the area; the axis is the
// first grid height 2 mm + k 0.1 mm (k >= 1) that reaches it. When half the area already lies
// below the first trial (2.1 mm), the axis lies in the bottom part and is its exact equal-area
// height instead of that trial. A section without positive area keeps 2 mm. The search is
// bounded: a little over the section's height over the step, and never more than a section
// 1 km tall needs (a fixed cap); reaching the bound is a run-time failure (Overflow).
double PlasticAxis(std::span<const Layer> parts, double area, float dimensionFactor);
// The same search with the grid counted from the height bottom instead of 0 (a built-up
// section's box bottom): the trials are bottom + 2 mm + k 0.1 mm, the steps added to the
// running value above the bottom, and the exact equal-area height is taken below
// bottom + 2.1 mm. Bottom 0 is the search above.
double PlasticAxis(std::span<const Layer> parts, double area, float dimensionFactor,
                   double bottom);
// The height between from and to at which the area below (the parts cut by it counted up to
// it) is exactly half of area: solved on the piece of the piecewise-linear area where it
// reaches the half; from when half is reached there already, to when it is not reached.
double EqualAreaAxis(std::span<const Layer> parts, double area, double from, double to);
// The plastic modulus about the axis at height axis: a part cut by it contributes both its
// halves' first moments, a part wholly above or below its area times the lever of its centre.
double PlasticModulus(std::span<const Layer> parts, double axis);

}  // namespace partsbas
