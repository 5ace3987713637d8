// Exact measures of a region bounded by closed polygons: its area, the box of its material, the
// length of its boundary toward the outside and the number of its pieces. Each polygon's inside is taken by the even-odd
// rule (a point is inside when a ray from it crosses the polygon's edges an odd number of
// times), so outlines that cross or touch themselves count as the strip integration counts
// them, and the region is chosen by which polygons a point lies inside (the outline less its
// cut-outs, a cut-out outside the outline, two cut-outs in common).
//
// The plane is cut into slabs between the z of every vertex and of every crossing of two
// edges: inside a slab no edges cross, so the region is a row of trapezoids between the edges
// that span the slab, and every measure is exact up to the arithmetic's rounding.
//
// The step is pure geometry: it reads no program state and fails nothing; a caller that refuses
// a region (not one piece, a cut-out outside its outline) does so on its own side.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "general/geometry.h"

namespace regions {

// A closed polygon: points 0 to n - 1, the last joined back to the first.
struct Ring {
  std::vector<double> y;
  std::vector<double> z;
};

// Bit k set: the point lies inside ring k.
using Inside = unsigned;
// Whether a point inside the rings of the mask belongs to the region.
using Region = std::function<bool(Inside)>;

// Where a region's material ends: its left and right face across, its bottom and top.
using Extent = partsbas::Extent;

struct Measures {
  double area = 0;
  // The box of the region's material: the union of the trapezoids thicker than the rounding
  // across their edges at either end of their slab (a sliver that thin holds no material; a
  // wedge thicker at its foot holds it), and the vertices within the rounding of it whose
  // heights were made one with another's. Valid when `any`: the region holds some.
  bool any = false;
  Extent extent;
  // The boundary between the region and the outside it is reached from: the edges with the
  // region on one side and, on the other, ground that joins the unbounded outside across a
  // stretch longer than the rounding. A hole closed all round (or open only at a point) is
  // not outside, and neither are its edges. The pieces of it on an unpainted face are left out.
  double outerBoundary = 0;
  // The pieces of material: material joins across a line within a slab, and from slab to slab
  // along a stretch longer than the rounding (pieces that meet at a point, or along no more,
  // are apart). A sliver that holds no material joins nothing.
  int pieces = 0;
};

// A piece of the boundary that is not painted (a plate's edge face): the edge pieces and
// stretches of the outer boundary that lie on it, within the rounding, are left out.
using Face = partsbas::Face;

// Edges that lie no farther apart than `rounding` over the whole of the heights they share
// count as one, at whatever slope (points held in single precision on an edge that runs nearly
// level leave a sliver wide in y and a hair across: it is no material, and what it would part is
// joined); edges that meet at a vertex and part from there stay two, however thin the wedge
// between them near the vertex. Heights within the rounding of each other are one, and
// stretches no longer than it join nothing: the rounding of the coordinates as they are held. Rings with a point that is not finite measure
// nothing (no area, no material, no piece).
Measures Measure(const std::vector<Ring>& rings, const Region& region, double rounding,
                 std::span<const Face> unpainted = {});

// How deep a point lies in a ring: its distance from the ring's nearest edge, positive inside
// (by the even-odd rule), negative outside, 0 on an edge. Where the inside is uncertain, a
// point on an edge to the arithmetic's rounding, the depth is that small either way.
double Depth(const Ring& ring, double y, double z);

}  // namespace regions
