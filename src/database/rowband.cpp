#include "database/rowband.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <variant>

#include "database/rowmend.h"
#include "database/rowplace.h"
#include "database/shapes/hollow.h"
#include "database/shapes/rolled.h"
#include "platform/checked.h"
#include "platform/numtext.h"
#include "shell/recalc.h"

namespace rowband {
namespace {

using rowfit::Record;
constexpr double kPi = std::numbers::pi;
constexpr double kSteel = shapes::kSteelDensity;

[[noreturn]] void NoSection() {
  throw platform::RuntimeFault(platform::RuntimeFault::InvalidArgument, "a part without extent",
                               velmorabas::kNoSection);
}

// ---- The sections of the families ----

// A rolled I or channel and what it gives: its area, moments, moduli, its torsion and warping
// constants, its mass per metre of steel and its surface.
// The chord the section's arcs are traced with: kJudgingChord for the figures a row is judged
// by; kRoomChord for the section placed again with a value moved within its rounding, and for
// the one it is compared with: 12 degree chords take 2.7 % of a fillet's own area, alike in
// both, so that their difference, the room, is a few hundredths of itself at most off, and a
// row is judged within 2 ms (0.4 ms on average over the bundled rows, 1.0 to 1.8 ms the
// slowest, a HEA, HEM or J, on a machine shared with other work).
constexpr double kRoomChord = kPi / 15;

std::vector<Given> OfRolled(const shapes::RolledProperties& p) {
  return {{"A", p.A, Kind::Area},           {"Iy", p.Iy, Kind::Moment},
          {"Iz", p.Iz, Kind::Moment},       {"Wey", p.Wely, Kind::Elastic},
          {"Wez", p.Welz, Kind::Elastic},   {"Wpy", p.Wply, Kind::Plastic},
          {"Wpz", p.Wplz, Kind::Plastic},   {"Ix", p.It, Kind::Torsion},
          {"Iw", p.Iw, Kind::Warping},      {"mass", p.mass, Kind::Mass},
          {"surface", p.perimeter, Kind::Surface}};
}

std::vector<Given> OfI(const shapes::IShape& s, double chord) {
  return OfRolled(shapes::rolledI(s, chord));
}

// A channel: as an I, with its centroid et from the back of the web and its shear centre es
// behind the back (et + es from the centroid), each against the flange width.
std::vector<Given> OfChannel(const shapes::ChannelShape& s, double chord) {
  const shapes::RolledProperties p = shapes::rolledChannel(s, chord);
  std::vector<Given> given = OfRolled(p);
  given.insert(given.end(), {{"et", p.e, Kind::Centroid},
                             {"es", p.es, Kind::ShearCentre, s.b},
                             {"et + es", p.e + p.es, Kind::ShearCentre, s.b}});
  return given;
}

// An angle: its centroid from the backs of its legs (e for an equal angle), its moments about
// the legs' axes and its principal axes, the heel's distance u2 along u.
std::vector<Given> OfAngle(const shapes::AngleShape& s, double chord) {
  const shapes::AngleProperties p = shapes::rolledAngle(s, chord);
  return {{"A", p.A, Kind::Area},          {"e", p.ez, Kind::Centroid},
          {"ez", p.ez, Kind::Centroid},    {"ey", p.ey, Kind::Centroid},
          {"u2", p.u2, Kind::Centroid},    {"tan alfa", p.tanAlpha, Kind::TanAlfa},
          {"Iy", p.Iy, Kind::Moment},      {"Iz", p.Iz, Kind::Moment},
          {"Iu", p.Iu, Kind::Principal},   {"Iv", p.Iv, Kind::Principal}};
}

std::vector<Given> OfHollow(const shapes::HollowProperties& p) {
  return {{"A", p.A, Kind::Area},          {"Iy", p.Iy, Kind::Moment},
          {"Iz", p.Iz, Kind::Moment},      {"Wey", p.Wely, Kind::Elastic},
          {"Wez", p.Welz, Kind::Elastic},  {"Wpy", p.Wply, Kind::Plastic},
          {"Wpz", p.Wplz, Kind::Plastic},  {"Ix", p.It, Kind::Torsion},
          {"mass", kSteel * p.A * 1e-6, Kind::Mass},
          {"surface", p.surface, Kind::Surface}};
}

// A section drawn under a convention: a sharp toe, a tapered flange's thickness at the middle
// of its outstand (`outstand` long), or no roundings at all.
template <class Shape>
Shape Under(Shape s, Convention convention, double outstand) {
  switch (convention) {
    case Convention::Drawn: break;
    case Convention::SharpToe: s.r2 = 0; break;
    case Convention::TaperAtOutstand:
      if (s.flange.slope > 0) s.flange.tfFromTip = outstand / 2;
      break;
    case Convention::NoFillets: s.r1 = s.r2 = 0; break;
  }
  return s;
}
shapes::IShape Under(const shapes::IShape& s, Convention c) {
  return Under(s, c, (s.b - s.tw) / 2);
}
shapes::ChannelShape Under(const shapes::ChannelShape& s, Convention c) {
  return Under(s, c, s.b - s.tw);
}
shapes::AngleShape Under(shapes::AngleShape s, Convention c) {
  if (c == Convention::SharpToe || c == Convention::NoFillets) s.r2 = 0;
  if (c == Convention::NoFillets) s.r1 = 0;
  return s;
}

// What the section a row places gives (rowplace.h), drawn under convention c, its arcs traced
// with `chord`. The rules that a nominal size selects take it from `nominal` (rowplace::Place).
std::vector<Given> Sections(Family family, const Record& record, Convention c, const Record& nominal,
                            double chord = shapes::kJudgingChord) {
  const rowplace::Placed placed = rowplace::Place(family, record, nominal);
  if (const auto* s = std::get_if<shapes::IShape>(&placed)) return OfI(Under(*s, c), chord);
  if (const auto* s = std::get_if<shapes::ChannelShape>(&placed)) return OfChannel(Under(*s, c), chord);
  if (const auto* s = std::get_if<shapes::AngleShape>(&placed)) return OfAngle(Under(*s, c), chord);
  return OfHollow(rowplace::PropertiesOf(std::get<rowplace::HollowShape>(placed)));
}

// What the dimensions give, every figure finite: a figure that is not is no section's.
std::vector<Given> Placed(Family family, const Record& record, Convention c) {
  // A placing value that is not finite (no file's, which its rules refuse) places nothing.
  for (const char* name : rowplace::PlacingValues(family))
    if (!std::isfinite(record.Value(name).value)) NoSection();
  std::vector<Given> given;
  try {
    given = Sections(family, record, c, record);
  } catch (const shapes::GeometryError&) {
    NoSection();
  }
  for (const Given& g : given)
    if (!std::isfinite(g.value) || !std::isfinite(g.scale)) NoSection();
  return given;
}

// How far each value of `given` moves when each value that places the section moves within
// its rounding: kLeastRounding of it, the widest rounding of a dimension printed to three
// significant figures in whatever unit it was first printed (10.5 in for a flange of 10.45 in,
// which the table holds as 266.7 mm), never half a unit of a digit written round (a thickness
// written 3 is not anything from 2.5 to 3.5). The section is placed again with that one
// value moved down and up, the larger change of each value taken, and the changes of the
// values added (in millimetre units). A moved value that places no section moves nothing.
std::vector<double> RoundingRoom(Family family, const Record& record, std::size_t count) {
  std::vector<double> room(count, 0);
  std::vector<Given> given;
  try {
    given = Sections(family, record, Convention::Drawn, record, kRoomChord);
  } catch (const shapes::GeometryError&) {
    return room;
  }
  const std::span<const sizetable::Column> columns = record.Columns();
  const std::span<const float> row = record.Row();
  std::vector<float> cells(row.begin(), row.end());
  std::vector<double> widest(given.size());
  for (const char* name : rowplace::PlacingValues(family)) {
    std::size_t k = 0;
    while (k < columns.size() && std::strcmp(columns[k].name, name) != 0) ++k;
    if (k + 1 >= row.size()) continue;
    const double rounding = rowfit::kLeastRounding;
    std::fill(widest.begin(), widest.end(), 0.0);
    for (double factor : {1 - rounding, 1 + rounding}) {
      cells[k + 1] = static_cast<float>(row[k + 1] * factor);
      std::vector<Given> moved;
      try {
        moved = Sections(family, rowfit::Record(columns, cells), Convention::Drawn, record, kRoomChord);
      } catch (const shapes::GeometryError&) {
        continue;
      } catch (const platform::RuntimeFault&) {
        continue;
      }
      for (std::size_t i = 0; i < given.size() && i < moved.size(); ++i) {
        const double change = std::fabs(moved[i].value - given[i].value);
        if (std::isfinite(change)) widest[i] = std::max(widest[i], change);
      }
    }
    cells[k + 1] = row[k + 1];
    for (std::size_t i = 0; i < given.size(); ++i) room[i] += widest[i];
  }
  return room;
}

// The bands, each of three parts. Measured: about twice the widest departure among the bundled
// rows and the published ones the layouts hold (each named below as "value departure row"),
// never under 0.5 %. Conventions: the tapered families' bands also hold the widest movement of
// each value under the conventions of another catalogue (Convention) over the same rows; where
// no published figure measures a value (CH, J), that movement is the band, never tighter than
// the nearest family's. Rounding: the tabulated figure's own is the measured band's floor, a
// figure printed to three significant figures; the room each row's dimensions leave
// (RoundingRoom) is added to the band of the values that grow faster than the dimensions
// (Rounds) when the row is judged. The widest room over the bundled and published rows: I 2.17
// % (l1_old.dat record 1 Iy; Iz of the I-sections and channels 2.0 to 2.11 %, the cube of the
// flange width, ch.dat record 13), Iu and Iv 2.21 % (l1_old.dat record 2 Iv), tan alfa 2.22 %
// (l2_old.dat record 28), Wel and Wpl 1.62 % (ch.dat record 13 Wez), e 1.27 % (pfc.dat record
// 16 et), the surface 0.58 % (ch.dat record 1). A value x or / 1.25 lies beyond every band and its room. The torsion
// and warping constants and the shear centre also at least twice their formulas' departure
// from the finite-element figures: It of the rolled I 4.0 % (HEA 300; IPE 300 0.7 %, HEB 300
// 0.8 %) and its Iw 2.2 % (HEB 300), the channel's Iw 2.7 % (UPE 200), the hollow sections' It
// by Bredt's formula 1.7 % (SHS 100x100x5, 200x200x10). An old series judges its rows by the
// band of the current series of the same shape, whose rows another catalogue would match: the
// old I the rolled I's, the old INP the INP's, the old angles the angles'.
//                        A      I      Iuv    tan    e      Wel    Wpl    Ix     Iw     es     mass   surf
// Rolled I: A 0.27 % IPE 750x147, I 0.50 % IPE 750x134 Iz, Ix 4.05 % HEA 260 (the catalogue's
// It), Iw 4.99 % HEM 100 (the catalogue's Iw); the old I's rows lie on their dimensions.
constexpr Band kRolledI{{0.006, 0.010, 0,     0,     0,     0,     0,     0.085, 0.10,  0,     0,     0}};
// British I: A 0.48 % UBP 305x305x79, I 0.39 % UB 1016x305x249 Iz, Wel 0.56 % UB 1016x305x438
// Wez, Wpl 0.44 % UB 406x178x54 Wpy, Ix 0.40 % UC 356x406x592, Iw 1.28 % UB 1016x305x438, mass
// 0.31 % UB 1016x305x438, surface 0.98 % UB 914x305x521.
constexpr Band kBritishI{{0.010, 0.008, 0,    0,     0,     0.012, 0.009, 0.080, 0.045, 0,     0.006, 0.020}};
// J: A 0.80 % J 89x89x19, mass 2.63 % J 89x89x19 (the published mass, not 7850 kg/m3 times the
// area). No published figure measures its other values: their bands are the widest movement
// of each under the conventions another catalogue may compute with (Convention), over every
// bundled and published row: I and Wel 5.34 % J 114x114x27 Iz, Wez (its sharp toe; the taper's
// thickness at the middle of the outstand 4.58 % J 76x76x15, no roundings 4.90 % J 114x114x27),
// Wpl 3.99 % J 76x76x15 Wpz (the taper's thickness), surface 4.59 % J 114x114x27 (no
// roundings); Ix and Iw as the INP's, the nearest family whose catalogue gives them, which no
// band of J is tighter than.
constexpr Band kJoist{{0.016,   0.054, 0,     0,     0,     0.054, 0.040, 0.093, 0.045, 0,     0.053, 0.046}};
// INP: A 0.33 % INP 140, I 0.49 % INP 200 Iz, Wpl 0.92 % INP 600 Wpz, Ix 4.63 % INP 380 (the
// catalogue's It); the old INP 3.38 % 30 N.P. The conventions of another catalogue (Convention)
// move I by up to 2.76 % (the taper's thickness at the middle of the outstand: 23 N.P. Iz; INP
// 260 2.75 %; a sharp toe 2.44 % INP 600, no roundings 2.30 %) and Wpl by 2.44 % (23 N.P. Wpz):
// the bands hold them.
constexpr Band kINP{{0.007,     0.028, 0,     0,     0,     0,     0.025, 0.093, 0.045, 0,     0,     0}};
// UPE: A 0.30 % UPE 80, I 0.45 % UPE 400 Iz, Wpl 2.54 % UPE 80 Wpz, Ix 2.24 % UPE 80 and Iw
// 7.23 % UPE 80 (the catalogue's); es as the UNP's, whose catalogue gives its own figure.
constexpr Band kUPE{{0.006,     0.009, 0,     0,     0.005, 0,     0.051, 0.045, 0.145, 0.105, 0,     0}};
// UNP: A 0.36 % UNP 65, I 0.88 % UNP 65 Iz, e 2.20 % UNP 80, Wpl 2.09 % UNP 350 Wpy, Ix 6.30 %
// UNP 380 (the catalogue's It), et + es 5.14 % of b UNP 80 (another formula's shear centre).
// The conventions of another catalogue move I by up to 2.94 % (a sharp toe: UNP 65 Iz; the
// taper's thickness at the middle of the outstand 2.57 % UNP 120, no roundings 2.38 % UNP
// 320), e by 2.40 % (UNP 50, no roundings) and Wpl by 2.98 % (UNP 120 Wpz, the taper's
// thickness): the bands hold them. EN 10365's U 30, whose Iz lies 4.5 % above its drawn
// section's, is one of them: its sharp toe alone gives 3.0 %.
// No catalogue here tabulates a UNP's Iw: it is judged by the UPE's band, the same thin-walled
// channel formula against a catalogue's figure (7.2 % UPE 80).
constexpr Band kUNP{{0.008,     0.030, 0,     0,     0.045, 0,     0.042, 0.126, 0.145, 0.105, 0,     0}};
// PFC: A 0.14 % PFC 150x75x18, I 0.25 % PFC 260x75x28 Iz, Wel 0.17 % PFC 150x75x18 Wey, Wpl
// 0.74 % PFC 125x65x15 Wpz, Ix 2.72 % PFC 430x100x64, Iw 4.64 % PFC 100x50x10, mass 0.29 %
// PFC 125x65x15, surface 0.40 % PFC 430x100x64.
constexpr Band kPFC{{0.005,     0.006, 0,     0,     0.005, 0.005, 0.015, 0.055, 0.093, 0.105, 0.006, 0.008}};
// CH: A 2.15 % CH 305x102x46 (the published area against the 5 degree taper), mass 1.62 %
// CH 152x89x24. No published figure measures its other values: their bands are the widest
// movement of each under the conventions (Convention) over every bundled and published row,
// all of CH 76x38x7, whose toe radius rounds its whole tip: I 7.16 % Iz, Wel 8.46 % Wez, Wpl
// 4.53 % Wpz (each its sharp toe; no roundings 6.00, 8.34 and 4.38 %, the taper's thickness at
// the middle of the outstand 3.01 % CH 432x102x65 Iz, 3.57 and 3.24 % CH 102x51x10 Wez, Wpz),
// et 5.07 % and surface 4.44 % (no roundings). Ix, Iw and es as the UNP's, the nearest family
// whose catalogue gives them, which no band of CH is tighter than.
constexpr Band kCH{{0.048,      0.072, 0,     0,     0.051, 0.085, 0.046, 0.126, 0.145, 0.105, 0.030, 0.045}};
// Equal angles: A 1.06 % L 300x300x26, I 1.99 % L 300x300x28, Iu and Iv 3.15 % L 45x45x3 Iv,
// e and u2 1.37 % L 45x45x3 u2; the old angles' rows lie on their dimensions.
constexpr Band kEqualAngle{{0.022, 0.040, 0.063, 0,   0.028, 0,     0,     0,     0,     0,     0,     0}};
// Unequal angles: A 0.34 % L 100x65x9, I 0.64 % L 130x90x12 Iz, Iu and Iv 0.80 % L 200x150x18
// Iv, tan alfa 0.90 % L 70x50x6, e 0.38 % L 75x50x8 ey.
constexpr Band kUnequalAngle{{0.007, 0.013, 0.016, 0.018, 0.008, 0, 0,     0,     0,     0,     0,     0}};
// Hot-finished SHS: A 0.37 % SHS 200x200x17.5, I 0.44 % SHS 300x300x6.3, Wpl 0.41 % SHS
// 50x50x3.2, Ix 0.39 % SHS 200x200x16.
constexpr Band kHotSHS{{0.008,  0.009, 0,     0,     0,     0,     0.009, 0.034, 0,     0,     0,     0}};
// Cold-formed SHS: A 0.47 % SHS 70x70x4, I 0.41 % SHS 300x300x6.3, Wpl 0.35 % SHS 60x60x3,
// Ix 0.41 % SHS 70x70x4.
constexpr Band kColdSHS{{0.010, 0.009, 0,     0,     0,     0,     0.007, 0.034, 0,     0,     0,     0}};
// Hot-finished RHS: A 0.42 % RHS 100x50x3.6, I 0.39 % RHS 200x100x12.5 Iz, Wpl 0.47 % RHS
// 300x200x12.5 Wpy, Ix 0.37 % RHS 100x60x3.2.
constexpr Band kHotRHS{{0.009,  0.008, 0,     0,     0,     0,     0.010, 0.034, 0,     0,     0,     0}};
// Cold-formed RHS: A 0.47 % RHS 80x60x4, I 0.46 % RHS 300x100x8 Iz, Wpl 0.44 % RHS 180x80x8
// Wpz, Ix 0.46 % RHS 180x100x5.
constexpr Band kColdRHS{{0.010, 0.010, 0,     0,     0,     0,     0.009, 0.034, 0,     0,     0,     0}};
// Ovals: A 0.29 % EHS 500x250x10, I 0.34 % EHS 400x200x10 Iy, Wel 0.34 % EHS 500x250x16 Wez,
// Wpl 0.29 % EHS 500x250x10 Wpy, Ix 1.11 % EHS 300x150x16, surface 0.07 % EHS 300x150x8.
constexpr Band kOval{{0.006,    0.007, 0,     0,     0,     0.007, 0.006, 0.034, 0,     0,     0,     0.005}};

}  // namespace

std::string Figure(double mm, double toMm) {
  const double v = mm / toMm;
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.3e", v);
  return platform::ShortestSingle(static_cast<float>(std::strtod(digits, nullptr)));
}

std::vector<Given> GivenBy(Family family, const Record& record, Convention convention) {
  return Placed(family, record, convention);
}

// Whether a kind of value takes the room of its row's rounding beside its band. The area and
// the mass, of the first degree in the dimensions, do not: their measured bands hold the
// rounding of the rows measured, and a root radius x or / 1.25 shows in the area alone (HEM
// 300's r 27 / 1.25 moves A by 0.75 %). Nor do the torsion and warping constants and the shear
// centre, whose bands hold twice their formulas' departure, wider than the rounding moves them
// (2 % Ix, 3 % Iw, 1.5 % of b es).
bool Rounds(Kind kind) {
  switch (kind) {
    case Kind::Area:
    case Kind::Mass:
    case Kind::Torsion:
    case Kind::Warping:
    case Kind::ShearCentre: return false;
    default: return true;
  }
}

std::vector<Allowed> AllowedBy(Family family, const Record& record) {
  const std::vector<Given> given = Placed(family, record, Convention::Drawn);
  const std::vector<double> room = RoundingRoom(family, record, given.size());
  const Band& band = BandOf(family);
  std::vector<Allowed> allowed;
  allowed.reserve(given.size());
  for (std::size_t i = 0; i < given.size(); ++i) {
    const Given& g = given[i];
    const double scale = g.scale > 0 ? g.scale : std::fabs(g.value);
    allowed.push_back({g, band[g.kind], scale > 0 && Rounds(g.kind) ? room[i] / scale : 0});
  }
  return allowed;
}

double Departure(const rowfit::Tabulated& tabulated, const Given& given) {
  const double scale = given.scale > 0 ? given.scale : std::fabs(given.value);
  const double off = std::fabs(tabulated.value - given.value);
  if (off == 0) return 0;
  return scale > 0 ? off / scale : HUGE_VAL;
}

const Band& BandOf(Family family) {
  switch (family) {
    case Family::RolledI:
    case Family::OldI: return kRolledI;
    case Family::BritishI: return kBritishI;
    case Family::Joist: return kJoist;
    case Family::INP:
    case Family::OldINP: return kINP;
    case Family::UPE: return kUPE;
    case Family::UNP: return kUNP;
    case Family::PFC: return kPFC;
    case Family::CH: return kCH;
    case Family::EqualAngle:
    case Family::OldEqualAngle: return kEqualAngle;
    case Family::UnequalAngle:
    case Family::OldUnequalAngle: return kUnequalAngle;
    case Family::HotSHS: return kHotSHS;
    case Family::ColdSHS: return kColdSHS;
    case Family::HotRHS: return kHotRHS;
    case Family::ColdRHS: return kColdRHS;
    case Family::Oval: return kOval;
  }
  NoSection();
}

void RequireBands(Family family, const Record& record, Naming naming) {
  // A row judged sound before, with the same cells, is the same section.
  const shell::TableFile* file = record.File();
  const std::span<const float> cells = record.Row();
  if (file) {
    const auto judged = file->judged.sound.find(record.Index());
    if (judged != file->judged.sound.end() &&
        std::equal(judged->second.begin(), judged->second.end(), cells.begin(), cells.end()))
      return;
  }
  for (const Allowed& a : AllowedBy(family, record)) {
    const Given& g = a.given;
    if (a.band <= 0) continue;
    const rowfit::Tabulated v = record.Value(g.name);
    if (!v.name) continue;
    // A surface the row leaves out (0) is none to judge: the section shows none.
    if (g.kind == Kind::Surface && v.value == 0) continue;
    // A section whose figure no table could hold (beyond the single range in the file's unit)
    // gives nothing to judge by: the bounds of rowfit.h judge its values.
    if (!(std::fabs(g.value / v.toMm) <= std::numeric_limits<float>::max())) continue;
    // The mend's trial rows by the band alone: the figure it names is the one the rest of the
    // row fits the closest, not any within the rounding.
    const double rounding = naming == Naming::Mend ? a.rounding : 0;
    if (!(Departure(v, g) <= a.band + rounding)) {
      // The placing value the user must mend, where one explains the row.
      std::optional<std::string> mend;
      if (naming == Naming::Mend) mend = rowmend::Mended(family, record, v, g);
      throw platform::RuntimeFault(
          platform::RuntimeFault::InvalidArgument, "Invalid procedure call",
          mend ? *std::move(mend)
               : rowfit::Named(v) + " is far from the " + Figure(g.value, v.toMm) + " its dimensions give",
          platform::RuntimeFault::Tabulated);
    }
  }
  if (file) file->judged.sound[record.Index()].assign(cells.begin(), cells.end());
}

}  // namespace rowband
