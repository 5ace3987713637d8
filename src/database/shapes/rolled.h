#pragma once
// Outlines and derived properties of the rolled open shapes: I sections and
// channels with parallel or tapered flanges, and angles.
#include "database/shapes/geometry.h"

namespace shapes {

// Flange of an I section or channel. For a tapered flange the inner face
// slopes by `slope` (rise over run, e.g. 0.14 for 14 %) and `tf` is the
// thickness at `tfFromTip` measured from the flange tip towards the web.
struct Flange {
  double tf = 0.0;
  double slope = 0.0;
  double tfFromTip = 0.0;
};

struct IShape {
  double h = 0.0, b = 0.0, tw = 0.0;
  Flange flange;
  double r1 = 0.0;  // root radius
  double r2 = 0.0;  // toe radius (tapered flanges)
};

struct ChannelShape {
  double h = 0.0, b = 0.0, tw = 0.0;
  Flange flange;
  double r1 = 0.0, r2 = 0.0;
};

struct AngleShape {
  double h = 0.0;  // leg along z
  double b = 0.0;  // leg along y
  double t = 0.0;
  double r1 = 0.0, r2 = 0.0;
};

// Flange thickness at the web face and at the tip.
struct FlangeThickness {
  double atWeb = 0.0;
  double atTip = 0.0;
};
FlangeThickness flangeThickness(const Flange& f, double outstand);

// Outlines: the I and the channel with the bottom flange's outer face on z = 0;
// the I symmetric about y = 0, the channel with the back of its web on y = 0;
// the angle with its heel at the origin, leg b along +y and leg h along +z.
Section iSection(const IShape& s, double chord = kFineChord);
Section channelSection(const ChannelShape& s, double chord = kFineChord);
Section angleSection(const AngleShape& s, double chord = kFineChord);

// St Venant torsion constants of the rolled shapes: plate strips with their
// free-end corrections plus the junction terms of El Darwish and Johnston.
double torsionConstantI(const IShape& s);
double torsionConstantChannel(const ChannelShape& s);

// Warping constants (thin-walled theory on the flange centre lines).
double warpingConstantI(const IShape& s);
double warpingConstantChannel(const ChannelShape& s);
// Distance of the shear centre of a channel from the back of its web
// (on the side away from the flanges).
double shearCentreChannel(const ChannelShape& s);

// Principal axes of a section: the angle alpha (radians) by which the major
// axis u is turned from the y axis towards z, and the two principal moments.
struct Principal {
  double alpha = 0.0;
  double Iu = 0.0;
  double Iv = 0.0;
};
Principal principalAxes(const Properties& p);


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
RolledProperties rolledI(const IShape& s, double chord = kFineChord);
RolledProperties rolledChannel(const ChannelShape& s, double chord = kFineChord);

struct AngleProperties {
  double A = 0.0;
  double ey = 0.0;  // centroid from the back of the leg h
  double ez = 0.0;  // centroid from the back of the leg b
  double Iy = 0.0, Iz = 0.0, Iu = 0.0, Iv = 0.0;
  double tanAlpha = 0.0;
  double u2 = 0.0;  // distance of the heel from the v axis, along u
  double mass = 0.0;
};
AngleProperties rolledAngle(const AngleShape& s, double chord = kFineChord);

// Where the tapered flanges of each series carry their nominal thickness.
Flange inpFlange(double b, double tw, double tf);
Flange joistFlange(double b, double tw, double tf);
Flange unpFlange(double h, double b, double tw, double tf);
Flange britishChannelFlange(double b, double tw, double tf);

}  // namespace shapes
