#include "stiffened/standing.h"

#include <algorithm>

#include "general/general.h"

namespace stiffened {
namespace {

std::vector<partsbas::Rect> WithPlate(double b1, double t1, double zp,
                                      const std::vector<partsbas::Rect>& stiffener) {
  std::vector<partsbas::Rect> parts{{0, zp, b1, zp + t1}};
  parts.insert(parts.end(), stiffener.begin(), stiffener.end());
  return parts;
}

}  // namespace

StandingSection::StandingSection(double b1, double t1, double zp,
                                 const std::vector<partsbas::Rect>& stiffener)
    : shape_(WithPlate(b1, t1, zp, stiffener)), b1_(b1), t1_(t1), zp_(zp) {}

double StandingSection::Perimeter(std::span<const partsbas::Fillet> fillets, double pi) const {
  const partsbas::Face ends[] = {{0, zp_, 0, zp_ + t1_}, {b1_, zp_, b1_, zp_ + t1_}};
  return shape_.Outline(ends, fillets, pi);
}

void StandingFigure(shell::Program& p, int rows, const partsbas::Extent& extent, double H,
                    double centroidY) {
  // The figure runs down from the plate's top face (z = H) to the stiffener's foot (0), and
  // across from the section's left fibre, the plate's left edge at the least.
  const partsbas::Extent e{std::min(extent.left, 0.0), extent.right, 0, H};
  general::FitFigure(p.Figure, e, H, centroidY, H - p.Results.ezel, rows);
}

}  // namespace stiffened
