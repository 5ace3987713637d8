// The stiffened plate as it stands across: the plate and its stiffener's rectangles placed
// once, at their real places, for everything that depends on where the section ends. The plate
// has its left edge at y = 0 and the stiffener stands where the figure draws it, z up from the
// stiffener's foot. From that one placed section come the store's layers (every part at y = 0,
// where no sum depends on it, or at its place where the type's table puts it there), the
// painted outline (the plate's top face, its underside where no stiffener covers it, every
// free face of the stiffener; not the plate's two edge faces, not the inside of a closed
// cell), whether plate and stiffener are one piece, the extreme fibres of the moduli, and the
// figure's rectangles and its extent when the stiffener stands past the plate.
#pragma once

#include <span>

#include "general/partsbas.h"
#include "general/placed.h"
#include "shell/program.h"

namespace stiffened {

// The plate b1 x t1 from y = 0 with its underside at z = zp, as part 1 of its section, its two
// edge faces unpainted; the stiffener's parts follow it.
partsbas::PlacedSection PlateOver(double b1, double t1, double zp);

// A plate's placed section (PlateOver and its stiffener's parts) with the union of its parts.
class StandingSection {
 public:
  explicit StandingSection(partsbas::PlacedSection placed);

  const partsbas::PlacedSection& Placed() const { return placed_; }
  // A failed recalculation unless the union is a section (partsbas::RequireSection): every
  // part larger than the rounding at the section's size, and sharing a face of positive
  // length with the rest.
  void RequireSection() const { partsbas::RequireSection(shape_); }
  // The painted outline's length, the plate's edge faces left out; the stiffener's fillets as
  // partsbas::Shape::Outline, with the program's pi.
  double Perimeter(std::span<const partsbas::Fillet> fillets, double pi) const {
    return shape_.Outline(placed_.unpainted, fillets, pi);
  }
  double Perimeter() const { return Perimeter({}, 0); }
  // The outermost faces of plate and stiffener.
  partsbas::Extent Extent() const { return shape_.Extent(); }

 private:
  partsbas::PlacedSection placed_;
  partsbas::Shape shape_;
};

// The figure of a section whose points 1 to `rows` (y from the plate's left edge, z down from
// its top face) are drawn: moved right by the stiffener's reach past the plate's left edge, so
// that the whole section lies from 0 to Width = the extent's width, with Height = H,
// CentroidZ = ezel and CentroidY = centroidY moved alike.
void StandingFigure(shell::Program& p, int rows, const partsbas::Extent& extent, double H,
                    double centroidY);

// How a stiffened plate's figure is drawn: the stiffener's rectangles under the plate's
// (rectangle 1), or its outline under the plate; the plate's width b1 and the height from the
// plate's underside are dimensioned.
inline shell::FigureDrawing RectanglesUnderPlate(const char* heightLabel = "h") {
  return {.Drawer = shell::FigureDrawer::Rectangles, .WidthLabel = "b1", .HeightLabel = heightLabel,
          .LabelledRect = 1, .HeightFromRect = 1};
}
inline shell::FigureDrawing OutlineUnderPlate() {
  return {.Drawer = shell::FigureDrawer::OutlineAndPlate, .WidthLabel = "b1"};
}

}  // namespace stiffened
