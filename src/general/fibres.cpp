#include "general/fibres.h"

#include <algorithm>

#include "general/partsshape.h"

namespace partsbas {
namespace {

// I over a distance; 0 where the fibre lies at no positive distance or there is no positive
// second moment to divide.
double At(double I, double distance) { return distance > 0 && I > 0 ? I / distance : 0.0; }

}  // namespace

FibreModuli ModuliAtFibres(const Extent& e, double y, double z, double Iy, double Iz) {
  FibreModuli w;
  w.top = At(Iy, e.top - z);
  w.bottom = At(Iy, z - e.bottom);
  w.left = At(Iz, y - e.left);
  w.right = At(Iz, e.right - y);
  w.minY = std::min(w.top, w.bottom);
  w.minZ = std::min(w.left, w.right);
  return w;
}

}  // namespace partsbas
