// The elastic section moduli at a section's extreme fibres: a second moment over the distance
// from the centre of gravity to the fibre, at the four faces where the section ends (its
// extent), and per axis the smaller of the two, which lies at the farther fibre. Every type
// takes its moduli from here and picks what it shows; none divides a second moment by a
// distance itself.
//
// Pure arithmetic: no program state, no exceptions. A fibre at no distance from the centre of
// gravity (or on the wrong side of it), or a second moment that is not positive, gives no
// modulus: it is 0, never a negative or an infinite value, and so is the minimum of its axis;
// a caller that shows it refuses the section through the checked helpers
// (partsbas::RequirePositive). An axis the caller does not compute takes I = 0.
#pragma once

#include "platform/extent.h"

namespace partsbas {

using platform::Extent;  // the faces where the section ends

struct FibreModuli {
  double top = 0, bottom = 0;  // about y: Iy over the distance up to the top, down to the bottom
  double left = 0, right = 0;  // about z: Iz over the distance to the left, to the right fibre
  double minY = 0, minZ = 0;   // the smaller of each pair: at the farther fibre
};

// The moduli of a section that ends at `e`, its centre of gravity at (y, z) in the extent's
// frame, with the second moments Iy (about the horizontal axis through it) and Iz.
FibreModuli ModuliAtFibres(const Extent& e, double y, double z, double Iy, double Iz);

// The same for a section symmetric about both axes, `width` x `height`: its centre of gravity
// in the middle, its extreme fibres the faces of that box.
FibreModuli ModuliAtCentre(double width, double height, double Iy, double Iz);

// The same for a section whose centre of gravity is known by its depth below the top fibre
// (its first moment summed from the top): the distance down to the bottom fibre is the
// section's height less that depth.
FibreModuli ModuliAtDepth(const Extent& e, double y, double depth, double Iy, double Iz);

}  // namespace partsbas
