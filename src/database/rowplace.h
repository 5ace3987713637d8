// The section a size table's row places: the one placement of its dimensions from which the
// type's chosen size, its figure and its derived values come, and by which the row is judged
// (rowband.h).
//
// A row gives its section's plates and, where its family's standard draws them from those
// plates, its roundings and its flanges' taper:
// - a parallel-flange I (HEA, HEB, HEM, IPE, UB, UC, UBP): h, b, tw, tf and its root radius r;
// - the old I series (DIPEX, DIMEL, DIP, DIMAX): as that, the root radius the tabulated area
//   adds to the plates (rowfit::RootRadiusOfArea);
// - the joist (J): 8 degree taper at a quarter of the flange width, root radius r, toe r / 2;
// - the INP and the old INP: 14 % taper at a quarter of the flange width, root radius tw, toe
//   radius 0.6 tw;
// - a parallel-flange channel (UPE, PFC): root radius r, no toe rounding;
// - a taper channel: the UNP 8 % up to 300 high, 5 % above, the CH 5 degrees, each with its
//   row's root and toe radii r1 and r2;
// - an angle: legs h and b (an equal angle's one leg for both), t, root radius r and the toe
//   radius of its standards, half the root radius, at most the thickness (a toe rounded over
//   its whole end: L 45x45x3 of r 7);
// - a hollow section: h, b (a square's h), t and the corner radii of its forming (hot-finished
//   or cold-formed); an oval its h, b and t.
// Every length in millimetres, as Record::Value gives it.
#pragma once

#include <span>
#include <variant>

#include "database/rowband.h"
#include "database/rowfit.h"
#include "database/shapes/hollow.h"
#include "database/shapes/rolled.h"
#include "shell/records.h"

namespace rowplace {

// A hollow section: a rectangle h x b with wall t and rounded corners, or an oval (an ellipse
// h x b, no corners).
struct HollowShape {
  double h = 0, b = 0, t = 0;
  shapes::CornerRadii corners{};
  bool oval = false;
};

// A row's placed section, as its family draws it.
using Placed = std::variant<shapes::IShape, shapes::ChannelShape, shapes::AngleShape, HollowShape>;

// The section the row of a family places.
Placed Place(rowband::Family family, const rowfit::Record& record);
// The same where the rules that a nominal size selects take it from `nominal`, the row as
// tabulated: the UNP's taper by its height, the cold-formed corners by the wall (as multiples
// of the wall `record` gives). A row whose dimensions are moved within their rounding keeps the
// rule of its own row.
Placed Place(rowband::Family family, const rowfit::Record& record, const rowfit::Record& nominal);

// The values that place each family's section, as its layouts name them (a layout that holds
// none of a name passes it by: an equal angle's leg is "h" or "a"); the old I's area, from
// which its root radius comes, among them.
std::span<const char* const> PlacingValues(rowband::Family family);

// The same, of a family known to place that shape (an I, a channel, an angle, a hollow
// section); any other is the run-time failure of a bad argument.
shapes::IShape PlaceI(rowband::Family family, const rowfit::Record& record);
shapes::ChannelShape PlaceChannel(rowband::Family family, const rowfit::Record& record);
shapes::AngleShape PlaceAngle(rowband::Family family, const rowfit::Record& record);
HollowShape PlaceHollow(rowband::Family family, const rowfit::Record& record);

// The chosen size of a placed section, in single precision (a length beyond it is too large to
// compute): an I's h, b, tw, tf (a taper flange's nominal thickness) and root radius r; a
// channel's h, b, tw and tf, its radii named by its type; an angle's legs h and b, its
// thickness as tw and its root radius r; a hollow section's h, b, its wall as tw and its outer
// and inner corner radii r and r1.
void Choose(shell::ChosenSize& s, const shapes::IShape& placed);
void Choose(shell::ChosenSize& s, const shapes::ChannelShape& placed);
void Choose(shell::ChosenSize& s, const shapes::AngleShape& placed);
void Choose(shell::ChosenSize& s, const HollowShape& placed);

// The value of the record that its layout names `name`, in millimetre units (0 where the layout
// holds none): how a type takes its row's tabulated values.
inline double ValueOf(const rowfit::Record& record, const char* name) {
  return record.Value(name).value;
}

// What a placed hollow section gives by the closed formulas of its kind.
shapes::HollowProperties PropertiesOf(const HollowShape& s);

}  // namespace rowplace
