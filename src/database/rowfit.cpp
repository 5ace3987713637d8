#include "database/rowfit.h"

#include <cmath>

#include "general/partsbas.h"

namespace rowfit {

using partsbas::RequireRoom;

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

void RequireArea(double A, std::initializer_list<double> parts, double width, double height) {
  for (double part : parts) RequireRoom(A, part);
  RequireRoom(width * height, A);
}

void RequireWithin(double distance, double extent) {
  partsbas::RequirePositive({extent - std::fabs(distance)});
}

}  // namespace rowfit
