// The shape of a section built from axis-parallel rectangles: the union of its parts. Where
// the section ends (its extreme fibres, the extent of its figure), the length of its painted
// outline and whether its parts form one piece are read from the union, whatever the parts'
// order or overlap, so that a part that reaches past another (a web wider than its flanges, a
// plate hanging below a flange) moves the fibre and the outline with it.
//
// Coordinates are the caller's (y across to the right, z upward, any length unit). Ends that
// differ by no more than the rounding of single-precision typed values (a few units in the
// last place of the largest coordinate across, or up, for the ends of that direction) are one
// end: a web of height h - 2 tf meets flanges at tf and h - tf exactly. A part of no width or
// height adds nothing, not even to the extent. A part of some width or height that is not
// larger than that rounding cannot be placed: its ends merge into one, so it too adds
// nothing to the union, while a sum over the parts still counts it (PartLost says so).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "shell/program.h"

namespace partsbas {

// A part: left y, bottom z, right y, top z.
struct Rect {
  double left = 0, bottom = 0, right = 0, top = 0;
};

// An axis-parallel piece of the boundary that is not painted (a stiffened plate's edge face):
// from (y0, z0) to (y1, z1), with y0 == y1 or z0 == z1. Only the outer boundary's edges that
// lie on it are left out.
struct Face {
  double y0 = 0, z0 = 0, y1 = 0, z1 = 0;
};

// The root fillet of a rolled section at the concave corner (y, z) between two parts, filling
// the square of side `radius` towards (dy, dz) (each +1 or -1) with steel: where that corner
// lies on the outer boundary, the two straight pieces of length radius are painted as the
// quarter arc instead. The square holds no part.
struct Fillet {
  double y = 0, z = 0, radius = 0;
  int dy = 1, dz = 1;
};

struct Extent {
  double left = 0, right = 0, bottom = 0, top = 0;
};

class Shape {
 public:
  explicit Shape(std::span<const Rect> parts);
  // Parts 1 to Count of the rectangle-parts store.
  static Shape OfStore(const shell::Program& p);

  // Whether any part has an area.
  bool HasArea() const;
  // The outermost faces of the parts that have an area (all 0 when none has).
  Extent Bounds() const;
  // Whether the parts with an area are one piece: each shares a face of positive length with
  // the rest (parts that meet only at a corner are apart). A section without area is not.
  bool OnePiece() const;
  // Whether a part with an area is no wider than the rounding across, or no higher than the
  // rounding up: the union has lost it (a web 65.1 wide 2e8 from the origin, where the
  // rounding is 95.4), so that its extent and pieces are not those of the parts.
  bool PartLost() const;
  // The length of the outer boundary of the union: the faces of closed cells inside it and the
  // faces where two parts press against each other are not part of it; nor are the edges on
  // `unpainted`. Each fillet on the outer boundary paints its quarter arc (pi / 2 x radius,
  // with the program's pi) for the two straight pieces.
  double Outline(std::span<const Face> unpainted = {}, std::span<const Fillet> fillets = {},
                 double pi = 3.141593) const;

 private:
  // The grid of the parts' distinct ends; cell (i, j) lies between ys_[i], ys_[i + 1] and
  // zs_[j], zs_[j + 1], with one empty ring of cells around the parts.
  std::vector<double> ys_, zs_;
  std::vector<uint8_t> filled_, outside_;
  double tolY_ = 0, tolZ_ = 0;
  bool lost_ = false;
  std::size_t Cell(std::size_t i, std::size_t j) const { return j * (ys_.size() - 1) + i; }
  // The cells reached from cell `from` through shared sides, over cells whose filled_ is `kind`.
  std::vector<uint8_t> Reach(std::size_t from, uint8_t kind) const;
};

// A run-time failure of the recalculation unless the shape is that of a section: a part lost
// to the rounding is "a part is too small for the size of the section"
// (velmorabas::kPartTooSmall), parts that are not one piece "the dimensions do not form a
// section". The lost part is told first: where a part cannot be placed, neither can its
// contact with the rest.
void RequireSection(const Shape& shape);

// The union of a section's parts, refused by RequireSection: of the store's parts 1 to Count,
// or of the caller's own rectangles (where the store holds merged or unplaced parts).
Shape SectionShape(const shell::Program& p);
Shape SectionShape(std::span<const Rect> parts);

}  // namespace partsbas
