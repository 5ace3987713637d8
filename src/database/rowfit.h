// Whether the values of a size table's row fit together as one section. Every value of a record
// passes its own rule when the file is read (finite, above 0 where it is a size); these checks
// judge the row whole, as the typed profiles judge their parts: parts side by side in a width
// or a height fit when they fill it at most, a shortfall within the rounding of single-precision
// values taken as touching (partsbas::RequireRoom). A row that does not fit is the run-time
// failure "the dimensions do not form a section", which the recalculation follows with the
// row's file and record where the row is the whole section.
//
// A tabulated value that the dimensions bound (an area, a distance of the centre of gravity or
// of the shear centre) is judged conservatively: refused only where no section of those
// dimensions can have it, never for the roundings a real table's values carry.
#pragma once

#include <initializer_list>

namespace rowfit {

// An I whose four root fillets of radius r stand in the corners between its web and flanges:
// the height holds both flanges and a fillet above and below the web (h >= 2 tf + 2 r), the
// flange width the web and a fillet each side of it (b >= tw + 2 r). r 0: the plates alone.
void RequireI(double h, double b, double tw, double tf, double r);

// A channel, or an angle's leg: root radius r1 in the corner between web and flange, toe
// radius r2 at the flange's free edge (0: none). Each flange's outstand beyond the web holds
// both roundings side by side (b >= tw + r1 + r2) and its thickness the toe rounding (tf >=
// r2); the height holds the flanges and the root fillets of both (flanges 2: h >= 2 tf + 2 r1)
// or of the one (flanges 1, an angle or a ship angle: h >= tf + r1).
void RequireRoundings(int flanges, double h, double b, double tw, double tf, double r1, double r2);

// A hollow section of wall t whose outer corners are rounded with radius r: each side holds
// two corners (b, h >= 2 r) and two walls (b, h >= 2 t).
void RequireHollowCorners(double h, double b, double t, double r);

// The tabulated area A holds each part that the dimensions give the section (a pair of
// flanges, a web, two walls: the shear areas), and the section, with its area, lies within its
// box width x height.
void RequireArea(double A, std::initializer_list<double> parts, double width, double height);

// A tabulated distance of the section's centre of gravity or shear centre from a face is less
// than the section's extent from that face, of whichever sign the value may be (a centroid at
// the far face, or beyond it, leaves the far fibre no distance; a shear centre stands no
// farther behind a channel's web than its flanges reach in front).
void RequireWithin(double distance, double extent);

}  // namespace rowfit
