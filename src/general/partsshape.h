// The shape of a section built from axis-parallel rectangles: the union of its parts. Where
// the section ends (its extreme fibres, the extent of its figure), the length of its painted
// outline and whether its parts form one piece are read from the union, whatever the parts'
// order or overlap, so that a part that reaches past another (a web wider than its flanges, a
// plate hanging below a flange) moves the fibre and the outline with it.
//
// Coordinates are the caller's (y across to the right, z upward, any length unit). Ends that
// differ by no more than the rounding of single-precision typed values (Rounding of the
// largest coordinate across, or up, for the ends of that direction) are one end: a web of height h - 2 tf meets flanges at tf and h - tf exactly. A part of no width or
// height adds nothing, not even to the extent. A part of some width or height that is not
// larger than that rounding cannot be placed: its ends merge into one, so it too adds
// nothing to the union, while a sum over the parts still counts it (PartLost says so).
//
// The step is pure geometry: it reads no program state and fails nothing; the store's side
// (the union of the store's parts, the refusal of a union that is no section) is partsbas.h's.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "general/geometry.h"

namespace partsbas {

// A part: left y, bottom z, right y, top z.
struct Rect {
  double left = 0, bottom = 0, right = 0, top = 0;
};

// The union takes axis-parallel unpainted faces (Face, geometry.h): y0 == y1 or z0 == z1.

// A rounding of radius `radius` at the corner (y, z) of the parts, in the square of side
// radius from it towards (dy, dz) (each +1 or -1). Where that corner lies on the outer
// boundary, the two straight pieces of length radius are painted as the quarter arc instead.
// Concave (a rolled section's root fillet): the corner lies between two parts and the fillet
// fills the square, which holds no part, with steel; the corner is on the outer boundary when
// the square is outside. Convex (a toe rounded off): the corner is a part's own and the
// rounding takes the square's steel away beyond the arc; the corner is on the outer boundary
// when the square is steel and the ground beyond both its faces there is outside. The sums
// over the parts take the fillet's area on their own.
struct Fillet {
  double y = 0, z = 0, radius = 0;
  int dy = 1, dz = 1;
  bool convex = false;

  // The centre of gravity of the piece between the quarter arc and the square's corner (the
  // steel a concave fillet adds, the steel a convex rounding takes away): 0.2234 r from both
  // faces at the corner, into the square.
  double CentreY() const { return y + dy * 0.2234 * radius; }
  double CentreZ() const { return z + dz * 0.2234 * radius; }
};

class Shape {
 public:
  explicit Shape(std::span<const Rect> parts);

  // Whether any part has an area.
  bool HasArea() const;
  // The outermost faces of the parts that have an area (all 0 when none has).
  partsbas::Extent Extent() const;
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
  // with the program's pi) for the two straight pieces: the concave ones first, then the
  // convex.
  double Outline(std::span<const Face> unpainted, std::span<const Fillet> fillets, double pi) const;
  // The same without fillets.
  double Outline(std::span<const Face> unpainted = {}) const { return Outline(unpainted, {}, 0); }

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

}  // namespace partsbas
