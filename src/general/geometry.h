// What the section's geometry steps share (the union of rectangles in partsshape.h, the
// regions of polygons in regions.h): the rounding that single-precision typed values leave in
// a length, the extent of a section (the faces where it ends) and a face left unpainted. Pure
// arithmetic: no program state, no exceptions.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "platform/extent.h"

namespace partsbas {

// The rounding that single-precision typed values may leave in lengths of the size of
// `largest`: a few units (4) in its last place as a float. Lengths that differ by no more are
// one length (parts that touch, ends that meet), and a part no larger cannot be placed. (The
// built-up polygon judges its points by a wider share of its own, that of an outline without
// area: its points are the user's own coordinates, not the faces of parts.)
inline double Rounding(double largest) {
  return 4 * std::numeric_limits<float>::epsilon() * largest;
}
// The same for the largest magnitude of `lengths`.
inline double Rounding(std::initializer_list<double> lengths) {
  double largest = 0;
  for (double v : lengths) largest = std::max(largest, std::fabs(v));
  return Rounding(largest);
}

// The faces where a section ends: its left and right fibre across (y), its bottom and top
// fibre up (z); the figure record holds its extents in the same type.
using platform::Extent;

// A piece of a section's boundary that is not painted (a stiffened plate's edge face): from
// (y0, z0) to (y1, z1). Only the outer boundary's pieces that lie on it are left out.
struct Face {
  double y0 = 0, z0 = 0, y1 = 0, z1 = 0;
};

}  // namespace partsbas
