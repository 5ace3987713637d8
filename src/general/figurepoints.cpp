/*
 * Points are written in the compute's own frame through Corner, then FitFigure shifts them and
 * sets the figure's frame and centroid.
 */
#include "general/figurepoints.h"

#include "platform/checked.h"

namespace general {

void Corner(shell::Figure& f, int row, double y, double z) {
  auto& point = f.Outline[platform::Index(row, shell::kFigureRows)];
  point[0] = y;
  point[1] = z;
}

void FitFigure(shell::Figure& f, const partsbas::Extent& e, double top, double centroidY,
               double centroidZ) {
  FitFigure(f, e, top, centroidY, centroidZ, 2 * f.RectCount);
}

void FitFigure(shell::Figure& f, const partsbas::Extent& e, double top, double centroidY,
               double centroidZ, int rows) {
  // With e.left = -5, e.top = 12 and top = 10, the point (0, 0) moves to (5, 2).
  const double dy = -e.left, dz = e.top - top;
  for (int row = 1; row <= rows; ++row) {
    auto& point = f.Outline[platform::Index(row, shell::kFigureRows)];
    // Shifts in place, so a second call would move the points again.
    point[0] += dy;
    point[1] += dz;
  }
  f.Width = e.Width();
  f.Height = e.Height();
  f.CentroidY = centroidY - e.left;
  f.CentroidZ = e.top - centroidZ;
}

void HeightWithoutBottomFlange(shell::Figure& f, double flange) {
  // Reads f.Height, so FitFigure has to run first.
  f.Drawing.HeightTo = f.Height - static_cast<float>(flange);
  f.Drawing.HeightLabelAt = f.Height / 2;
}

}  // namespace general
