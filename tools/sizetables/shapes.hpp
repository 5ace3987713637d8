#pragma once
// Outlines and derived properties of the rolled open shapes: I sections and
// channels with parallel or tapered flanges, and angles.
#include "geometry.hpp"

namespace velmora::sizetables {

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
Section iSection(const IShape& s);
Section channelSection(const ChannelShape& s);
Section angleSection(const AngleShape& s);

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

}  // namespace velmora::sizetables
