#include "figure/drawing.h"

namespace figure {

void DrawReinforcedOutline(const shell::Figure& f, const Target& t) {
  const double W = f.Width, H = f.Height, cy = f.CentroidY, cz = f.CentroidZ;
  const double tick = TickSize(W, H);
  const int n = f.PointCount;
  if (!Polyline(f, t, 1, n)) return;
  if (!Boxes(f, t, n + 1, f.InnerEnd)) return;
  SetLabelFont(t.canvas());
  CentroidAxes(t, cy, cz, 1.1 * H, -0.1 * H, tick);
  // The base profile alone is dimensioned: its flange width centred on the axis and its
  // height from the top; the positions of the lines follow the whole figure's extent.
  const shell::FigureDrawing& g = f.Drawing;
  const double b = g.CentredWidth;
  WidthDimension(t, cy - b / 2, cy + b / 2, H, tick, cy, g.WidthLabel);
  DrawHeightDimension(t, {1.1 * W, 0, g.HeightTo, g.HeightLabelAt, false, g.HeightLabel}, tick);
}

}  // namespace figure
