#include "stiffened/standing.h"

#include <algorithm>

#include "general/general.h"
#include "platform/checked.h"
#include "stiffened/dimensioned.h"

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

partsbas::Extent StandingSection::Bounds() const {
  partsbas::Extent e = shape_.Bounds();
  e.left = std::min(e.left, 0.0);
  e.right = std::max(e.right, b1_);
  return e;
}

void StandingFigure(shell::Program& p, int rows, const partsbas::Extent& extent, double H,
                    double centroidY) {
  const double dy = -std::min(extent.left, 0.0);
  shell::Figure& f = p.Figure;
  for (int k = 1; k <= rows; ++k) f.Outline[platform::Index(k, shell::kFigureRows)][0] += dy;
  FigureFrame(p, extent.right - extent.left, H, centroidY + dy);
}

}  // namespace stiffened
