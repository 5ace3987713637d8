#pragma once
// Hollow sections by the closed formulas of EN 10210-2 (hot-finished) and
// EN 10219-2 (cold-formed), with their corner-radius rules.

namespace shapes {

enum class Forming { HotFinished, ColdFormed };

struct CornerRadii {
  double outer = 0.0;
  double inner = 0.0;
};
// Hot-finished: outer 1.5 t, inner 1.0 t. Cold-formed: outer 2 t, 2.5 t,
// 3 t and inner 1 t, 1.5 t, 2 t for t up to 6 mm, up to 10 mm and above.
CornerRadii cornerRadii(Forming forming, double t);

struct HollowProperties {
  double A = 0.0;
  double Iy = 0.0, Iz = 0.0;      // Iy about the axis parallel to b (bending in the plane of h)
  double Wely = 0.0, Welz = 0.0;
  double Wply = 0.0, Wplz = 0.0;
  double It = 0.0;
  double Wt = 0.0;                // torsion modulus
  double surface = 0.0;           // outer perimeter (mm, i.e. mm2 per mm)
};

HollowProperties rectangularHollow(double h, double b, double t, CornerRadii radii);
HollowProperties circularHollow(double d, double t);
HollowProperties ellipticalHollow(double h, double b, double t);

}  // namespace shapes
