#include "database/rowband.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <variant>

#include "database/rowplace.h"
#include "database/rowmend.h"
#include "database/shapes/hollow.h"
#include "database/shapes/rolled.h"
#include "platform/checked.h"
#include "platform/numtext.h"
#include "shell/recalc.h"

namespace rowband {
namespace {

using rowfit::Record;
constexpr double kSteel = shapes::kSteelDensity;

[[noreturn]] void NoSection() {
  throw platform::RuntimeFault(platform::RuntimeFault::InvalidArgument, "a part without extent",
                               velmorabas::kNoSection);
}

// ---- The sections of the families ----

// A rolled I or channel and what it gives: its area, moments, moduli, its torsion and warping
// constants, its mass per metre of steel and its surface.
std::vector<Given> OfRolled(const shapes::RolledProperties& p) {
  return {{"A", p.A, Kind::Area},           {"Iy", p.Iy, Kind::Moment},
          {"Iz", p.Iz, Kind::Moment},       {"Wey", p.Wely, Kind::Elastic},
          {"Wez", p.Welz, Kind::Elastic},   {"Wpy", p.Wply, Kind::Plastic},
          {"Wpz", p.Wplz, Kind::Plastic},   {"Ix", p.It, Kind::Torsion},
          {"Iw", p.Iw, Kind::Warping},      {"mass", p.mass, Kind::Mass},
          {"surface", p.perimeter, Kind::Surface}};
}

std::vector<Given> OfI(const shapes::IShape& s) {
  return OfRolled(shapes::rolledI(s, shapes::kJudgingChord));
}

// A channel: as an I, with its centroid et from the back of the web and its shear centre es
// behind the back (et + es from the centroid), each against the flange width.
std::vector<Given> OfChannel(const shapes::ChannelShape& s) {
  const shapes::RolledProperties p = shapes::rolledChannel(s, shapes::kJudgingChord);
  std::vector<Given> given = OfRolled(p);
  given.insert(given.end(), {{"et", p.e, Kind::Centroid},
                             {"es", p.es, Kind::ShearCentre, s.b},
                             {"et + es", p.e + p.es, Kind::ShearCentre, s.b}});
  return given;
}

// An angle: its centroid from the backs of its legs (e for an equal angle), its moments about
// the legs' axes and its principal axes, the heel's distance u2 along u.
std::vector<Given> OfAngle(const shapes::AngleShape& s) {
  const shapes::AngleProperties p = shapes::rolledAngle(s, shapes::kJudgingChord);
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

// What the section a row places gives (rowplace.h).
std::vector<Given> Sections(Family family, const Record& record) {
  const rowplace::Placed placed = rowplace::Place(family, record);
  if (const auto* s = std::get_if<shapes::IShape>(&placed)) return OfI(*s);
  if (const auto* s = std::get_if<shapes::ChannelShape>(&placed)) return OfChannel(*s);
  if (const auto* s = std::get_if<shapes::AngleShape>(&placed)) return OfAngle(*s);
  return OfHollow(rowplace::PropertiesOf(std::get<rowplace::HollowShape>(placed)));
}

// The bands: about twice the widest departure among the bundled rows and the published ones
// the layouts hold (each named below as "value departure row"), never under 0.5 %. The torsion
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
// J: A 0.80 % J 89x89x19, I 0.13 % J 102x44x7 Iz, mass 2.63 % J 89x89x19 (the published mass,
// not 7850 kg/m3 times the area).
constexpr Band kJoist{{0.016,   0.005, 0,     0,     0,     0.005, 0.005, 0.080, 0.045, 0,     0.053, 0.005}};
// INP: A 0.33 % INP 140, I 0.49 % INP 200 Iz, Wpl 0.92 % INP 600 Wpz, Ix 4.63 % INP 380 (the
// catalogue's It); the old INP 3.38 % 30 N.P.
constexpr Band kINP{{0.007,     0.010, 0,     0,     0,     0,     0.018, 0.093, 0.045, 0,     0,     0}};
// UPE: A 0.30 % UPE 80, I 0.45 % UPE 400 Iz, Wpl 2.54 % UPE 80 Wpz, Ix 2.24 % UPE 80 and Iw
// 7.23 % UPE 80 (the catalogue's); es as the UNP's, whose catalogue gives its own figure.
constexpr Band kUPE{{0.006,     0.009, 0,     0,     0.005, 0,     0.051, 0.045, 0.145, 0.105, 0,     0}};
// UNP: A 0.36 % UNP 65, I 0.88 % UNP 65 Iz, e 2.20 % UNP 80, Wpl 2.09 % UNP 350 Wpy, Ix 6.30 %
// UNP 380 (the catalogue's It), et + es 5.14 % of b UNP 80 (another formula's shear centre).
// No catalogue here tabulates a UNP's Iw: it is judged by the UPE's band, the same thin-walled
// channel formula against a catalogue's figure (7.2 % UPE 80).
constexpr Band kUNP{{0.008,     0.018, 0,     0,     0.045, 0,     0.042, 0.126, 0.145, 0.105, 0,     0}};
// PFC: A 0.14 % PFC 150x75x18, I 0.25 % PFC 260x75x28 Iz, Wel 0.17 % PFC 150x75x18 Wey, Wpl
// 0.74 % PFC 125x65x15 Wpz, Ix 2.72 % PFC 430x100x64, Iw 4.64 % PFC 100x50x10, mass 0.29 %
// PFC 125x65x15, surface 0.40 % PFC 430x100x64.
constexpr Band kPFC{{0.005,     0.006, 0,     0,     0.005, 0.005, 0.015, 0.055, 0.093, 0.105, 0.006, 0.008}};
// CH: A 2.15 % CH 305x102x46 (the published area against the 5 degree taper), mass 1.62 %
// CH 152x89x24; every other value the formulas' own, Ix and Iw as the PFC's.
constexpr Band kCH{{0.048,      0.005, 0,     0,     0.005, 0.005, 0.005, 0.055, 0.093, 0.105, 0.030, 0.005}};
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

constexpr Band kBands[kFamilies] = {
    kRolledI, kBritishI, kJoist, kINP, /* old INP */ kINP, /* old I */ kRolledI, kUPE, kUNP,
    kPFC, kCH, kEqualAngle, kUnequalAngle, /* old equal */ kEqualAngle,
    /* old unequal */ kUnequalAngle, kHotSHS, kColdSHS, kHotRHS, kColdRHS, kOval};

}  // namespace

std::string Figure(double mm, double toMm) {
  const double v = mm / toMm;
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.3e", v);
  return platform::ShortestSingle(static_cast<float>(std::strtod(digits, nullptr)));
}

std::vector<Given> GivenBy(Family family, const Record& record) {
  try {
    return Sections(family, record);
  } catch (const shapes::GeometryError&) {
    NoSection();
  }
}

double Departure(const rowfit::Tabulated& tabulated, const Given& given) {
  const double scale = given.scale > 0 ? given.scale : std::fabs(given.value);
  const double off = std::fabs(tabulated.value - given.value);
  if (off == 0) return 0;
  return scale > 0 ? off / scale : HUGE_VAL;
}

const Band& BandOf(Family family) {
  return kBands[platform::Index(static_cast<long long>(family), kFamilies)];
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
  const Band& band = BandOf(family);
  for (const Given& g : GivenBy(family, record)) {
    if (band[g.kind] <= 0) continue;
    const rowfit::Tabulated v = record.Value(g.name);
    if (!v.name) continue;
    // A surface the row leaves out (0) is none to judge: the section shows none.
    if (g.kind == Kind::Surface && v.value == 0) continue;
    // A section whose figure no table could hold (beyond the single range in the file's unit)
    // gives nothing to judge by: the bounds of rowfit.h judge its values.
    if (!(std::fabs(g.value / v.toMm) <= std::numeric_limits<float>::max())) continue;
    if (!(Departure(v, g) <= band[g.kind])) {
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
