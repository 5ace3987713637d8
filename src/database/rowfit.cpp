#include "database/rowfit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "general/partsbas.h"
#include "platform/checked.h"
#include "platform/numtext.h"

namespace rowfit {

void RequireRoom(double room, double taken) { partsbas::RequireRoom(room, taken); }

void RequireI(double h, double b, double tw, double tf, double r) {
  RequireRoom(h, 2 * tf + 2 * r);
  RequireRoom(b, tw + 2 * r);
}

void RequireRoundings(int flanges, double h, double b, double tw, double tf, double r1, double r2) {
  RequireRoom(b, tw + r1 + r2);
  RequireRoom(tf, r2);
  RequireRoom(h, flanges * (tf + r1));
}

void RequireHollowCorners(double h, double b, double t, double r) {
  for (double side : {h, b}) {
    RequireRoom(side, 2 * r);
    RequireRoom(side, 2 * t);
  }
}

namespace {

constexpr const char* kMore = " is more than its dimensions hold";
constexpr const char* kLess = " is less than its dimensions hold";

[[noreturn]] void Refuse(Tabulated v, const char* beyond) {
  std::string cause = v.name;
  cause += ' ';
  platform::AppendNumber(cause, v.value, "0.000E+00");
  cause += beyond;
  throw platform::RuntimeFault(platform::RuntimeFault::InvalidArgument, "Invalid procedure call",
                               std::move(cause), platform::RuntimeFault::Tabulated);
}

}  // namespace

void RequireAtMost(Tabulated v, double most, double allowance) {
  if (!(v.value <= most * (1 + allowance))) Refuse(v, kMore);
}

void RequireAtLeast(Tabulated v, double least, double allowance) {
  if (!(v.value >= least * (1 - allowance))) Refuse(v, kLess);
}

void RequireArea(double A, double width, double height, std::initializer_list<double> parts,
                 std::initializer_list<double> each) {
  // The section, with its area, lies within its box.
  RequireAtMost({"A", A}, width * height, kBoxAllowance);
  double sum = 0;
  for (double part : parts) sum += part;
  // Parts that cannot overlap are each the section's, so it holds their sum.
  RequireAtLeast({"A", A}, sum, kPartsAllowance);
  // A part that may share material with another is still wholly the section's.
  for (double part : each) RequireAtLeast({"A", A}, part, kPartsAllowance);
}

ShearAreas IShearAreas(double A, double h, double b, double tw, double tf, Flanges flanges) {
  const ShearAreas s{2 * b * tf, (h - 2 * tf) * tw};
  if (flanges == Flanges::Parallel)
    RequireArea(A, b, h, {s.Ay, s.Az});
  else
    RequireArea(A, b, h, {}, {s.Ay, s.Az});
  return s;
}

void RequireFlanged(shell::Results& R, double h, double b, double tw, double tf, Flanges flanges,
                    Web web) {
  const ShearAreas shear = IShearAreas(R.Ax, h, b, tw, tf, flanges);
  R.Ay = shear.Ay;
  R.Az = shear.Az;
  RequireWithinBox(R.Iy, R.Iz, b, h);
  if (flanges == Flanges::Parallel) {
    if (web == Web::Middle)
      RequireIPlates(R.Iy, R.Iz, h, b, tw, tf);
    else
      RequireChannelPlates(R.Iy, h, b, tw, tf);
  }
  RequireTorsion(R.Ix, R.Iy, R.Iz);
}

void RequireWithinTube(double A, double Iy, double Iz, double b, double h, double t) {
  const double bi = b - 2 * t, hi = h - 2 * t;
  RequireArea(A, b, h, {}, {2 * t * bi, 2 * t * hi});
  RequireAtMost({"A", A}, b * h - bi * hi, kBoxAllowance);
  RequireAtMost({"Iy", Iy}, (b * h * h * h - bi * hi * hi * hi) / 12, kBoxAllowance);
  RequireAtMost({"Iz", Iz}, (h * b * b * b - hi * bi * bi * bi) / 12, kBoxAllowance);
}

void RequireWithinBox(double Iy, double Iz, double b, double h) {
  RequireAtMost({"Iy", Iy}, b * h * h * h / 12, kBoxAllowance);
  RequireAtMost({"Iz", Iz}, h * b * b * b / 12, kBoxAllowance);
}

void RequireChannelPlates(double Iy, double h, double b, double tw, double tf) {
  const double hw = h - 2 * tf;
  // The flanges are the box less the clear height between them, the web a plate in it.
  RequireAtLeast({"Iy", Iy}, (b * (h * h * h - hw * hw * hw) + tw * hw * hw * hw) / 12,
                 kPartsAllowance);
}

void RequireIPlates(double Iy, double Iz, double h, double b, double tw, double tf) {
  RequireChannelPlates(Iy, h, b, tw, tf);
  // About the web's centre line: the two flanges and the web, each about its own middle.
  const double hw = h - 2 * tf;
  RequireAtLeast({"Iz", Iz}, (2 * tf * b * b * b + hw * tw * tw * tw) / 12, kPartsAllowance);
}

void RequireTorsion(double Ix, double Iy, double Iz) {
  RequireAtMost({"Ix", Ix}, Iy + Iz, kTorsionAllowance);
}

void RequirePlastic(Tabulated plastic, double elastic) {
  RequireAtLeast(plastic, elastic, kPlasticAllowance);
}

void RequirePlasticModuli(const shell::Results& R) {
  RequirePlastic({"Wpy", R.Wpy}, R.Wey1);
  RequirePlastic({"Wpz", R.Wpz}, R.Wez1);
}

void RequirePrincipal(double Iy, double Iz, double Iu, double Iv) {
  RequireAtLeast({"Iu", Iu}, std::max(Iy, Iz), kPrincipalAllowance);
  RequireAtMost({"Iv", Iv}, std::min(Iy, Iz), kPrincipalAllowance);
  // The sum is judged on Iu, the larger of the two.
  const double polar = Iy + Iz;
  if (!(Iu + Iv <= polar * (1 + kPrincipalAllowance))) Refuse({"Iu", Iu}, kMore);
  if (!(Iu + Iv >= polar * (1 - kPrincipalAllowance))) Refuse({"Iu", Iu}, kLess);
}

void RequireWithin(double distance, double extent) {
  partsbas::RequirePositive({extent - std::fabs(distance)});
}

void RequireCentroid(Tabulated e, double t, double extent) {
  RequireWithin(e.value, extent);
  RequireAtLeast(e, t / 2, kPartsAllowance);
}

}  // namespace rowfit
