/*
 * Draws the record's rectangles, then the centroid axes and the two dimensions as the caller
 * describes them, none of these when Boxes returns false.
 */
#include "figure/drawing.h"

namespace figure {

void DrawRectangles(const shell::Figure& f, const Target& t, const RectangleDimensions& d) {
  const double W = f.Width, H = f.Height;
  const double tick = TickSize(W, H);
  if (!Boxes(f, t, 1, f.RectCount)) return;
  SetLabelFont(t.canvas());
  CentroidAxes(t, f.CentroidY, f.CentroidZ, 1.1 * H, -0.1 * H, tick);
  WidthDimension(t, d.y1, d.y2, H, tick, d.labelCentre, d.widthLabel);
  DrawHeightDimension(t, d.height, tick);
}

}  // namespace figure
