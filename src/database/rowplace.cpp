/*
 * Turns a size-table row into the shape of its section. Place reads the row's cells by name and
 * fills the variant alternative that suits the family; Of unwraps that variant for PlaceI,
 * PlaceChannel, PlaceAngle and PlaceHollow. Choose then narrows a placed shape to the
 * single-precision fields of a ChosenSize, and PropertiesOf sends a hollow shape to the formulas
 * of its kind. PlacingValues must cover the names Place reads for a family, so a change to one
 * switch calls for a look at the other. Nothing is kept between calls.
 */
#include "database/rowplace.h"

#include <algorithm>
#include <numbers>

#include "platform/checked.h"

namespace rowplace {
namespace {

using rowband::Family;
using rowfit::Record;

// The dimension `name` of a record in millimetres (0 where the layout holds none).
double Dim(const Record& record, const char* name) { return record.Value(name).value; }

shapes::IShape ParallelI(const Record& record, double r) {
  return {Dim(record, "h"), Dim(record, "b"), Dim(record, "tw"), {Dim(record, "tf"), 0, 0}, r, 0};
}

// The angle of a row: legs h and b (an equal angle's one leg, "h" or "a", for both), thickness
// t, root radius r and the toe radius of its standards, half the root radius; at most the
// thickness, which a toe rounded over its whole end has (L 45x45x3 of r 7).
shapes::AngleShape AngleOf(const Record& record, bool equal) {
  const double h = equal ? record.Value({"h", "a"}).value : Dim(record, "h");
  const double b = equal ? h : Dim(record, "b");
  const double t = Dim(record, "t"), r = Dim(record, "r");
  // For L 45x45x3 of r 7, half the root radius is 3.5, so the toe is held to the thickness, 3.
  return {h, b, t, r, std::min(r / 2, t)};
}

// The family alone decides which alternative Place fills, so asking for a shape the family does
// not have, such as PlaceI with Family::UPE, finds no such alternative and ends in the throw.
template <class Shape>
Shape Of(Family family, const Record& record) {
  Placed placed = Place(family, record);
  if (Shape* s = std::get_if<Shape>(&placed)) return *s;
  throw platform::RuntimeFault(platform::RuntimeFault::InvalidArgument, "Invalid procedure call");
}

}  // namespace

// The row serves as its own nominal, so the hollow case scales its corner radii by t / t = 1.
Placed Place(Family family, const Record& record) { return Place(family, record, record); }

// Only two cases look at `nominal`: the UNP for the height that selects its taper, and the
// rectangular hollow sections for the wall that selects their corner radii. Every other length
// comes from `record`.
Placed Place(Family family, const Record& record, const Record& nominal) {
  switch (family) {
    case Family::RolledI:
    case Family::BritishI: return ParallelI(record, Dim(record, "r"));
    case Family::Joist: {
      const double b = Dim(record, "b"), tw = Dim(record, "tw"), tf = Dim(record, "tf");
      const double r = Dim(record, "r");
      return shapes::IShape{Dim(record, "h"), b, tw, shapes::joistFlange(b, tw, tf), r, r / 2};
    }
    case Family::INP:
    case Family::OldINP: {
      const double b = Dim(record, "b"), tw = Dim(record, "tw"), tf = Dim(record, "tf");
      // No radius is read from the row here: tw 10 gives root radius 10 and toe radius 6, so a
      // change of tw moves the web and both roundings together.
      return shapes::IShape{Dim(record, "h"), b, tw, shapes::inpFlange(b, tw, tf), tw, 0.6 * tw};
    }
    case Family::OldI: {
      // Four root fillets, each (1 - pi/4) r^2: the root radius the tabulated area adds to the
      // flanges and the web.
      const double h = Dim(record, "h"), b = Dim(record, "b"), tw = Dim(record, "tw"),
                   tf = Dim(record, "tf");
      // The web is counted only between the flanges, so no area is taken twice: h 100, b 100, tw
      // 6, tf 10 give 2000 + 80 * 6 = 2480. What the tabulated A holds beyond this is left to the
      // fillets.
      const double plates = 2 * b * tf + (h - 2 * tf) * tw;
      return ParallelI(record, rowfit::RootRadiusOfArea(Dim(record, "A"), plates, std::numbers::pi));
    }
    case Family::UPE:
    case Family::PFC:
      return shapes::ChannelShape{Dim(record, "h"), Dim(record, "b"), Dim(record, "tw"),
                                  {Dim(record, "tf"), 0, 0}, Dim(record, "r"), 0};
    case Family::UNP:
    case Family::CH: {
      const double h = Dim(record, "h"), b = Dim(record, "b"), tw = Dim(record, "tw"),
                   tf = Dim(record, "tf");
      // Just the height that selects the taper is nominal; b, tw and tf stay those of `record`. A
      // height of 300 moved up slightly within its rounding therefore does not jump to the taper
      // of the higher sections.
      const shapes::Flange f = family == Family::UNP ? shapes::unpFlange(Dim(nominal, "h"), b, tw, tf)
                                                     : shapes::britishChannelFlange(b, tw, tf);
      return shapes::ChannelShape{h, b, tw, f, Dim(record, "r1"), Dim(record, "r2")};
    }
    case Family::EqualAngle:
    case Family::OldEqualAngle: return AngleOf(record, true);
    case Family::UnequalAngle:
    case Family::OldUnequalAngle: return AngleOf(record, false);
    case Family::HotSHS:
    case Family::ColdSHS:
    case Family::HotRHS:
    case Family::ColdRHS: {
      const double h = Dim(record, "h"), t = Dim(record, "t");
      const bool square = family == Family::HotSHS || family == Family::ColdSHS;
      const bool hot = family == Family::HotSHS || family == Family::HotRHS;
      const double tn = Dim(nominal, "t");
      // The radii are looked up for the nominal wall, not the moved one, so that a small change of
      // t cannot cross into another rule.
      const shapes::CornerRadii c =
          shapes::cornerRadii(hot ? shapes::Forming::HotFinished : shapes::Forming::ColdFormed, tn);
      // Scaling keeps the radii the same multiples of the wall: nominal 5 moved to 5.2 gives k =
      // 1.04 for both. A nominal wall of 0 would divide by zero, so the radii are then left as
      // looked up.
      const double k = tn > 0 ? t / tn : 1;
      return HollowShape{h, square ? h : Dim(record, "b"), t, {c.outer * k, c.inner * k}};
    }
    case Family::Oval:
      // The last field marks the ellipse, by which PropertiesOf picks its formulas; the corners
      // stay at their defaults.
      return HollowShape{Dim(record, "h"), Dim(record, "b"), Dim(record, "t"), {}, true};
  }
  // Every case above returns, so only a family value outside the listed ones gets here.
  throw platform::RuntimeFault(platform::RuntimeFault::InvalidArgument, "Invalid procedure call");
}

// The arrays are static because the returned span only points at them; ordinary locals would be
// gone by the time the caller reads it. A list may name cells that a layout lacks, such as both
// "h" and "a" for angles, so callers must skip names they do not find. A family outside the cases
// gets an empty span.
std::span<const char* const> PlacingValues(Family family) {
  static constexpr const char* kParallel[] = {"h", "b", "tw", "tf", "r"};
  static constexpr const char* kINP[] = {"h", "b", "tw", "tf"};
  static constexpr const char* kOldI[] = {"h", "b", "tw", "tf", "A"};
  static constexpr const char* kTaperChannel[] = {"h", "b", "tw", "tf", "r1", "r2"};
  static constexpr const char* kAngle[] = {"h", "a", "b", "t", "r"};
  static constexpr const char* kHollow[] = {"h", "b", "t"};
  switch (family) {
    case Family::RolledI:
    case Family::BritishI:
    case Family::Joist:
    case Family::UPE:
    case Family::PFC: return kParallel;
    case Family::INP:
    case Family::OldINP: return kINP;
    case Family::OldI: return kOldI;
    case Family::UNP:
    case Family::CH: return kTaperChannel;
    case Family::EqualAngle:
    case Family::UnequalAngle:
    case Family::OldEqualAngle:
    case Family::OldUnequalAngle: return kAngle;
    case Family::HotSHS:
    case Family::ColdSHS:
    case Family::HotRHS:
    case Family::ColdRHS:
    case Family::Oval: return kHollow;
  }
  return {};
}

shapes::IShape PlaceI(Family family, const Record& record) {
  return Of<shapes::IShape>(family, record);
}
shapes::ChannelShape PlaceChannel(Family family, const Record& record) {
  return Of<shapes::ChannelShape>(family, record);
}
shapes::AngleShape PlaceAngle(Family family, const Record& record) {
  return Of<shapes::AngleShape>(family, record);
}
HollowShape PlaceHollow(Family family, const Record& record) {
  return Of<HollowShape>(family, record);
}

// Fields not assigned here keep what `s` held before; the toe radius is not passed on.
void Choose(shell::ChosenSize& s, const shapes::IShape& placed) {
  s.h = platform::ToSingle(placed.h);
  s.b = platform::ToSingle(placed.b);
  s.tw = platform::ToSingle(placed.tw);
  s.tf = platform::ToSingle(placed.flange.tf);
  s.r = platform::ToSingle(placed.r1);
}

// Neither s.r nor s.r1 is written, so the radii must be set elsewhere, and a reused `s` still
// carries its old ones.
void Choose(shell::ChosenSize& s, const shapes::ChannelShape& placed) {
  s.h = platform::ToSingle(placed.h);
  s.b = platform::ToSingle(placed.b);
  s.tw = platform::ToSingle(placed.tw);
  s.tf = platform::ToSingle(placed.flange.tf);
}

// The thickness goes into tw, and tf is left untouched since an angle has no separate flange
// thickness.
void Choose(shell::ChosenSize& s, const shapes::AngleShape& placed) {
  s.h = platform::ToSingle(placed.h);
  s.b = platform::ToSingle(placed.b);
  s.tw = platform::ToSingle(placed.t);
  s.r = platform::ToSingle(placed.r1);
}

void Choose(shell::ChosenSize& s, const HollowShape& placed) {
  s.h = platform::ToSingle(placed.h);
  s.b = platform::ToSingle(placed.b);
  s.tw = platform::ToSingle(placed.t);
  s.r = platform::ToSingle(placed.corners.outer);
  s.r1 = platform::ToSingle(placed.corners.inner);
}

shapes::HollowProperties PropertiesOf(const HollowShape& s) {
  return s.oval ? shapes::ellipticalHollow(s.h, s.b, s.t)
                : shapes::rectangularHollow(s.h, s.b, s.t, s.corners);
}

}  // namespace rowplace
