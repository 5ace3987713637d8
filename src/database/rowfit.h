// Whether the values of a size table's row fit together as one section. Every value of a record
// passes its own rule when the file is read (finite, above 0 where it is a size); these checks
// judge the row whole, as the typed profiles judge their parts: parts side by side in a width
// or a height fit when they fill it at most, a shortfall within the rounding of single-precision
// values taken as touching (partsbas::RequireRoom). A row that does not fit is the run-time
// failure "the dimensions do not form a section", which the recalculation follows with the
// row's file and record where the row is the whole section.
//
// Every tabulated property is bounded by what the row's dimensions allow (an area by its box
// and its parts, a second moment by its box and its flanges, a torsion constant by the polar
// moment, a plastic modulus by the elastic one, the principal moments by the moments about
// the legs, a centre of gravity by the thickness behind it). Each bound is a fact of every
// section of its family, and a tabulated value beyond it by more than the bound's allowance
// (the rounding the published figures carry, measured on the bundled rows and their sources:
// docs/data-tables.md) is refused as the value it is: "Iy 8.847E+06 is more than its
// dimensions hold", "A 1.840E+03 is less than its dimensions hold" (millimetre units), which
// the recalculation puts after the row's file and record.
#pragma once

#include <initializer_list>

#include "shell/records.h"

namespace rowfit {

// An I whose four root fillets of radius r stand in the corners between its web and flanges:
// the height holds both flanges and a fillet above and below the web (h >= 2 tf + 2 r), the
// flange width the web and a fillet each side of it (b >= tw + 2 r). r 0: the plates alone.
void RequireI(double h, double b, double tw, double tf, double r);

// A channel, or an angle's leg: root radius r1 in the corner between web and flange, toe
// radius r2 at the flange's free edge (0: none). Each flange's outstand beyond the web holds
// both roundings side by side (b >= tw + r1 + r2) and its thickness the toe rounding (tf >=
// r2); the height holds the flanges and the root fillets of both (flanges 2: h >= 2 tf + 2 r1)
// or of the one (flanges 1, an angle or a ship angle: h >= tf + r1). A tapered flange's tf is
// its mean thickness, so the fillets and the flanges fit as they would parallel: the taper
// thickens a flange towards the web by what it thins it at the tip.
void RequireRoundings(int flanges, double h, double b, double tw, double tf, double r1, double r2);

// A hollow section of wall t whose outer corners are rounded with radius r: each side holds
// two corners (b, h >= 2 r) and two walls (b, h >= 2 t).
void RequireHollowCorners(double h, double b, double t, double r);

// Room for parts `taken` in `room` (partsbas::RequireRoom): every table type checks its fit
// through this one step.
void RequireRoom(double room, double taken);

// ---- Bounds on the tabulated properties ----

// A tabulated property: its name as its layout gives it and its value in millimetre units.
struct Tabulated {
  const char* name;
  double value;
};

// The allowance of each kind of bound, a fraction of the bound: well clear of the largest
// departure measured among the bundled rows and the published figures they come from (the
// nearest row of each in its comment).
// Within the box, or a hollow section's sharp-cornered tube: RHS 500x300x8 holds A 0.35 %
// below its walls, none above.
inline constexpr double kBoxAllowance = 0.01;
// At least the parts: UB 457x152x82 has Iz 0.34 % below its plates' (published to four
// figures), EHS 500x250x16 A 0.25 % below its ellipse ring.
inline constexpr double kPartsAllowance = 0.01;
// Ix <= Iy + Iz: the published CHS 168.3x6.3 has It 0.48 % above 2 I, the thin tube being at
// the bound.
inline constexpr double kTorsionAllowance = 0.02;
// Wpl >= Wel: every section 9 % or more above.
inline constexpr double kPlasticAllowance = 0.01;
// The principal moments: the published L 20x20x3 has Iu + Iv 1.28 % below Iy + Iz (0.61 +
// 0.16 against 2 x 0.39), each figure rounded to two decimals.
inline constexpr double kPrincipalAllowance = 0.05;

// The failure of a value beyond a bound: "NAME VALUE is more than its dimensions hold" (above
// `most`) or "... is less than its dimensions hold" (below `least`), each by more than
// `allowance` of the bound.
void RequireAtMost(Tabulated v, double most, double allowance);
void RequireAtLeast(Tabulated v, double least, double allowance);

// The tabulated area A lies within the box width x height and holds the parts that cannot
// overlap (their sum: `parts` side by side, as parallel flanges and a web) and, each on its
// own, the parts that may (`each`: tapered flanges measured by their mean thickness overlap the
// web near it; two walls along either side of a hollow section share its corners).
void RequireArea(double A, double width, double height, std::initializer_list<double> parts,
                 std::initializer_list<double> each = {});

// The shear areas of an I of flange width b, mean flange thickness tf, height h and web tw
// (the flanges, and the web between them), each part of its tabulated area A within the box
// b x h; parallel flanges do not overlap the web, so A holds the two together.
struct ShearAreas {
  double Ay, Az;
};
enum class Flanges { Parallel, Tapered };
ShearAreas IShearAreas(double A, double h, double b, double tw, double tf, Flanges flanges);

// A rolled section of two flanges and a web whose tabulated values stand in R: R.Ay and R.Az
// set to its shear areas, its area judged by them (IShearAreas), its moments within its box,
// above its plates' where its flanges are parallel (an I's web in the middle, RequireIPlates;
// a channel's at one side, RequireChannelPlates) and its torsion constant within the polar
// moment.
enum class Web { Middle, Side };
void RequireFlanged(shell::Results& R, double h, double b, double tw, double tf, Flanges flanges,
                    Web web);

// Tabulated second moments about axes through the centroid of a section within its box b
// across (y) and h up (z): each at most the solid box's about its own centre (bh^3/12 and
// hb^3/12; a section inside the box has less about that centre, and less again about its own
// centroid). An axis whose moment the row does not tabulate passes 0.
void RequireWithinBox(double Iy, double Iz, double b, double h);

// A hollow section of wall t within b x h: its area and moments (Iz 0: not tabulated) are at
// most those of the sharp-cornered tube of the same walls (a rounded corner takes off the
// tube's outermost material and gives back less, nearer the centre, inside), and its area
// holds each pair of walls along a side, 2 t (b - 2 t) and 2 t (h - 2 t) (the pairs share
// the corners).
void RequireWithinTube(double A, double Iy, double Iz, double b, double h, double t);

// The second moments of an I with parallel flanges are at least those of its plates (flanges
// and web, which do not overlap; the root fillets only add).
void RequireIPlates(double Iy, double Iz, double h, double b, double tw, double tf);
// A channel's Iy the same (its web at one side lies at the same heights); its Iz, about a
// centroid that the fillets move, is bounded by its box alone.
void RequireChannelPlates(double Iy, double h, double b, double tw, double tf);

// A tabulated torsion constant Ix is at most the polar moment Iy + Iz: the thin closed tube
// has it, every other section less.
void RequireTorsion(double Ix, double Iy, double Iz);

// A tabulated plastic modulus is at least the elastic one of the same axis (`elastic`, the
// least over the extreme fibres): the fully plastic section carries more than its first yield.
void RequirePlastic(Tabulated plastic, double elastic);
// Both axes' tabulated plastic moduli of R against its elastic ones (Wpy, Wey1; Wpz, Wez1).
void RequirePlasticModuli(const shell::Results& R);

// The principal moments of an angle: Iu >= max(Iy, Iz) >= min(Iy, Iz) >= Iv, and Iu + Iv =
// Iy + Iz (a rotation of the axes keeps the polar moment).
void RequirePrincipal(double Iy, double Iz, double Iu, double Iv);

// A tabulated distance of the section's centre of gravity or shear centre from a face is less
// than the section's extent from that face, of whichever sign the value may be (a centroid at
// the far face, or beyond it, leaves the far fibre no distance; a shear centre stands no
// farther behind a channel's web than its flanges reach in front).
void RequireWithin(double distance, double extent);

// A centre of gravity `e` from the back of a web or leg of thickness t: at least t / 2 from
// it (the plate along the back has its own centre there, and every other part stands in
// front of it) and within the section's `extent` from the back (RequireWithin).
void RequireCentroid(Tabulated e, double t, double extent);

}  // namespace rowfit
