// The faces where a section, a box or a figure ends: its left and right face across (y), its
// bottom and top face up (z), in the coordinates of whoever holds it. The section's geometry
// (partsbas) and the figure record (shell) share this one value type. Pure arithmetic.
#pragma once

#include <algorithm>

namespace platform {

struct Extent {
  double left = 0, right = 0, bottom = 0, top = 0;

  // The extent of the point (y, z) alone.
  static Extent At(double y, double z) { return {y, y, z, z}; }

  double Width() const { return right - left; }
  double Height() const { return top - bottom; }
  // The extent of this and `other` together: the outermost of their faces.
  Extent Union(const Extent& other) const {
    return {std::min(left, other.left), std::max(right, other.right), std::min(bottom, other.bottom),
            std::max(top, other.top)};
  }
  // The extent of this and the point (y, z).
  Extent Including(double y, double z) const { return Union(At(y, z)); }
  bool operator==(const Extent&) const = default;
};

}  // namespace platform
