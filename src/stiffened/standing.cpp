#include "stiffened/standing.h"

#include <algorithm>
#include <utility>

#include "general/figurepoints.h"
#include "general/partsshape.h"

namespace stiffened {

partsbas::PlacedSection PlateOver(double b1, double t1, double zp) {
  partsbas::PlacedSection s;
  s.Add(b1, t1, 0, zp);
  s.unpainted = {{0, zp, 0, zp + t1}, {b1, zp, b1, zp + t1}};
  return s;
}

StandingSection::StandingSection(partsbas::PlacedSection placed)
    : placed_(std::move(placed)), shape_(placed_.Union()) {}

void StandingFigure(shell::Program& p, int rows, const partsbas::Extent& extent, double H,
                    double centroidY) {
  // The figure runs down from the plate's top face (z = H) to the stiffener's foot (0), and
  // across from the section's left fibre, the plate's left edge at the least.
  const partsbas::Extent e{std::min(extent.left, 0.0), extent.right, 0, H};
  general::FitFigure(p.Figure, e, H, centroidY, H - p.Results.ezel, rows);
}

}  // namespace stiffened
