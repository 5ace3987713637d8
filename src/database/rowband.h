// Every tabulated value of a size table's row judged by the section its own dimensions give.
//
// A row whose layout gives its section's dimensions (the rolled and British I-sections and
// channels, the angles, the hollow sections and ovals, the old series) places that section as
// its family's standard draws it: its plates, its flanges' taper and its root and toe
// roundings, or its corner radii (shapes::). What that section gives (its area, moments,
// moduli, centroid and shear-centre distances, principal axes, mass and surface, its torsion
// and warping constants by the family's own formulas) is what a real row tabulates within the
// rounding of its figures and the family's own approximations. A tabulated value farther from
// it than its family's band is no figure of that section, and is refused as the value it is,
// with the figure its dimensions give, in the file's unit: "Wpy 842000 is far from the 84.18
// its dimensions give", which the recalculation puts after the row's file and record.
//
// Each band is of up to three parts (docs/data-tables.md gives each with its widest row, and
// rowband.cpp beside each band). Measured on every bundled row and every published row the
// layout holds: about twice the widest departure, never tighter than the rounding of a figure
// published to three significant figures (0.5 %). Conventions: a tapered family's band holds
// the widest movement of each value under the conventions of another catalogue (Convention);
// where no published figure measures a value (CH, J), that movement is the band, never tighter
// than the nearest family's with published figures. Rounding: the room the row's own rounded
// dimensions leave, added when the row is judged (AllowedBy). The
// torsion and warping constants and the shear centre, which the bundled rows take from the
// family's own formulas, have a band of at least twice those formulas' departure from a
// finite-element solution: another catalogue may tabulate another formula's figure or an exact
// one.
//
// The facts of rowfit.h stay where no band reaches: for the rows that do not give their whole
// section (a rail's head, a T-bulb's bulb), and for the values a band does not cover.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "database/rowfit.h"

namespace rowband {

// What a tabulated value is, for its band.
enum class Kind : uint8_t {
  Area,         // A
  Moment,       // Iy, Iz
  Principal,    // Iu, Iv
  TanAlfa,      // tan alfa
  Centroid,     // e, et, ey, ez, u2: distances of the centre of gravity
  Elastic,      // Wey, Wez
  Plastic,      // Wpy, Wpz
  Torsion,      // Ix
  Warping,      // Iw
  ShearCentre,  // es, et + es: the shear centre, relative to the flange width
  Mass,         // kg/m of the table's density
  Surface,      // the painted surface per length
};
inline constexpr std::size_t kKinds = 12;

// The band of each kind of value: the largest departure a tabulated value may have from what
// the dimensions give, a fraction of that (0: the family tabulates no such value).
struct Band {
  std::array<double, kKinds> of{};
  double operator[](Kind k) const { return of[static_cast<std::size_t>(k)]; }
};

// The families of rows judged by their dimensions, each with its section and its band.
enum class Family : uint8_t {
  RolledI,          // HEA, HEB, HEM, IPE: parallel flanges, root radius r
  BritishI,         // UB, UC, UBP
  Joist,            // J: 8 degree taper, root radius r, toe radius r / 2
  INP,              // 14 % taper, root radius tw, toe radius 0.6 tw
  OldINP,           // the old INP series, as INP
  OldI,             // DIPEX, DIMEL, DIP, DIMAX: the root radius the tabulated area gives
  UPE,              // parallel-flange channels
  UNP,              // 8 % taper to 300 high, 5 % above
  PFC,              // British parallel-flange channels
  CH,               // British channels of 5 degree taper
  EqualAngle,       // root radius r, toe radius r / 2
  UnequalAngle,
  OldEqualAngle,
  OldUnequalAngle,
  HotSHS,           // corners 1.5 t outside, t inside
  ColdSHS,          // corners 2 t, 2.5 t or 3 t outside (t to 6, to 10, above), t less inside
  HotRHS,
  ColdRHS,
  Oval,             // elliptical hollow sections
};
inline constexpr std::size_t kFamilies = 19;

// A value the dimensions give: the name of the column it is tabulated in (the layout's), its
// value in millimetre units and its kind; `scale` the length a distance's departure is taken
// of (0: the value itself).
struct Given {
  const char* name;
  double value;
  Kind kind;
  double scale = 0;
};

// The conventions a catalogue may compute a family's figures with, beside the section as the
// family's standard draws it: a sharp toe instead of a rounded one, a tapered flange's
// thickness taken at the middle of its outstand, the root and toe roundings left out. Each can
// move a figure while the area hardly moves; the bands of the families no published figure
// measures (CH, J) are measured by them.
enum class Convention : uint8_t { Drawn, SharpToe, TaperAtOutstand, NoFillets };

// What the dimensions of a family's record give, drawn by the family's standard or under a
// convention. A record whose dimensions form no section of the family, or give a figure that
// is not finite, is the run-time failure "the dimensions do not form a section" (the fits of
// rowfit.h judge the fit before).
std::vector<Given> GivenBy(Family family, const rowfit::Record& record,
                           Convention convention = Convention::Drawn);

// A value the dimensions give with the departure allowed its tabulated figure, fractions of
// the departure's scale: the family's band, and the room the rounding of the row's own figures
// leaves, how far the value moves when each value that places the section (its dimensions;
// the old I's area, which gives its root radius) moves by its rounding, down or up, the larger
// change of each added over them. A dimension's rounding is 0.5 % of it (rowfit::kLeastRounding),
// the widest rounding of a dimension printed to three significant figures (10.5 for 10.45) in
// whatever unit it was first printed, whatever digits the table writes it with: a nominal
// thickness written 3 is not taken as anything from 2.5 to 3.5. The tabulated figure's own rounding is the
// band's floor, a figure printed to three significant figures (0.5 %); a figure written to
// fewer is not widened by them, so that a value written round ("Iy 4" for 3.49) is judged as
// the value it is.
struct Allowed {
  Given given;
  double band;
  double rounding;
};
std::vector<Allowed> AllowedBy(Family family, const rowfit::Record& record);

// A tabulated value's departure from what its dimensions give: |tabulated - given| / scale.
double Departure(const rowfit::Tabulated& tabulated, const Given& given);

// The band of a family, found by the family.
const Band& BandOf(Family family);

// What a band refusal names: the one value that places the section and explains the row,
// where one does (rowmend.h), else the value beyond its band; or that value always (the mend
// judges its trial rows so, by the bands alone, without the room of the row's rounding: the
// figure it names is the one the rest of the row fits the closest).
enum class Naming : uint8_t { Mend, Departing };

// Every value of the record that its dimensions give lies within its allowed departure
// (AllowedBy), else the refusal "NAME TEXT is far from the FIGURE its dimensions give" (the
// figure in the file's unit, four significant figures), or the mend's refusal. A record of a
// table's file is remembered sound; one of no file is judged afresh each time.
void RequireBands(Family family, const rowfit::Record& record, Naming naming = Naming::Mend);

// A figure of `mm` millimetre units in the file's unit (`toMm` of them) to four significant
// figures, as the band refusals write a number: "3374", "0.09424".
std::string Figure(double mm, double toMm);

}  // namespace rowband
