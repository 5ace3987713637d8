#pragma once
// The bundled size tables: which source table feeds which file, the derived
// columns, and each file's record layout.
#include <filesystem>

#include "csv.hpp"
#include "output.hpp"
#include "shapes.hpp"

namespace velmora::sizetables {

constexpr double kSteelDensity = 7850.0;  // kg/m3, for the tabulated mass per metre

// Properties of a rolled open shape, millimetre units.
struct RolledProperties {
  double A = 0.0;
  double Iy = 0.0, Iz = 0.0;
  double Wely = 0.0, Welz = 0.0;
  double Wply = 0.0, Wplz = 0.0;
  double It = 0.0, Iw = 0.0;
  double perimeter = 0.0;  // mm2 of surface per mm of length
  double mass = 0.0;       // kg/m
  double e = 0.0;          // channels: centroid from the back of the web
  double es = 0.0;         // channels: shear centre from the back of the web
};
RolledProperties rolledI(const IShape& s);
RolledProperties rolledChannel(const ChannelShape& s);

struct AngleProperties {
  double A = 0.0;
  double ey = 0.0;  // centroid from the back of the leg h
  double ez = 0.0;  // centroid from the back of the leg b
  double Iy = 0.0, Iz = 0.0, Iu = 0.0, Iv = 0.0;
  double tanAlpha = 0.0;
  double u2 = 0.0;  // distance of the heel from the v axis, along u
  double mass = 0.0;
};
AngleProperties rolledAngle(const AngleShape& s);

// Where the tapered flanges of each series carry their nominal thickness.
Flange inpFlange(double b, double tw, double tf);
Flange joistFlange(double b, double tw, double tf);
Flange unpFlange(double h, double b, double tw, double tf);
Flange britishChannelFlange(double b, double tw, double tf);

// Which figures the tables that show a row as tabulated carry (the British
// sections, the hollow sections): the published figure wherever the source
// gives one (the bundled tables), or every value computed from the dimensions
// (for the checks of the computation against the published figures).
enum class Figures { Published, Computed };

// Reads every source table in `sources` and builds all tables. Throws
// SourceError (naming file, line and column) for a malformed source.
Output buildTables(const std::filesystem::path& sources, Figures figures = Figures::Published);

// Published figures that are evidently wrong (their neighbours and an exact
// computation agree against them): the tables keep the computed value.
// Pairs of designation and published column.
bool evidentlyWrong(const std::string& designation, const std::string& pubColumn);

}  // namespace velmora::sizetables
