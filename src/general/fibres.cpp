#include "general/fibres.h"

#include <algorithm>

namespace partsbas {
namespace {

// I over a distance; 0 where the fibre lies at no positive distance or there is no positive
// second moment to divide.
double At(double I, double distance) { return distance > 0 && I > 0 ? I / distance : 0.0; }

// The moduli from the distances of the centre of gravity to the four fibres.
FibreModuli AtDistances(double Iy, double Iz, double up, double down, double left, double right) {
  FibreModuli w;
  w.top = At(Iy, up);
  w.bottom = At(Iy, down);
  w.left = At(Iz, left);
  w.right = At(Iz, right);
  w.minY = std::min(w.top, w.bottom);
  w.minZ = std::min(w.left, w.right);
  return w;
}

}  // namespace

FibreModuli ModuliAtFibres(const Extent& e, double y, double z, double Iy, double Iz) {
  return AtDistances(Iy, Iz, e.top - z, z - e.bottom, y - e.left, e.right - y);
}

FibreModuli ModuliAtCentre(double width, double height, double Iy, double Iz) {
  return ModuliAtFibres(Extent{0, width, 0, height}, width / 2, height / 2, Iy, Iz);
}

FibreModuli ModuliAtDepth(const Extent& e, double y, double depth, double Iy, double Iz) {
  return AtDistances(Iy, Iz, depth, e.Height() - depth, y - e.left, e.right - y);
}

}  // namespace partsbas
