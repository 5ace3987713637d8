/*
 * Draws the outer outline and the one starting at point 51, then the axes and dimensions; a
 * polyline that returns false ends the drawing before any label.
 */
#include "figure/drawing.h"

namespace figure {

void DrawOutline(const shell::Figure& f, const Target& t) {
  const double W = f.Width, H = f.Height, cy = f.CentroidY, cz = f.CentroidZ;
  const double tick = TickSize(W, H);
  if (!Polyline(f, t, 1, f.PointCount)) return;
  if (!Polyline(f, t, 51, f.InnerEnd)) return;
  SetLabelFont(t.canvas());
  CentroidAxes(t, cy, cz, 1.1 * H, -0.1 * H, tick);
  WidthDimension(t, 0, W, H, tick, W / 2, f.Drawing.WidthLabel);
  DrawHeightDimension(t, {1.1 * W, 0, H, H / 2, false, f.Drawing.HeightLabel}, tick);
}

}  // namespace figure
