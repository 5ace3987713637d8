#include "figure/drawing.h"

namespace figure {

void DrawOutlineAndPlate(const shell::Figure& f, const Target& t) {
  const double W = f.Width, H = f.Height, cy = f.CentroidY, cz = f.CentroidZ;
  const double tick = TickSize(W, H);
  const int n = f.PointCount;
  if (!Polyline(f, t, 1, n)) return;
  // The plate lies along the top edge; its second corner gives the plate's underside.
  if (!Boxes(f, t, n + 1, 1)) return;
  const double zp = f.Outline[static_cast<std::size_t>(n + 2)][1];
  SetLabelFont(t.canvas());
  CentroidAxes(t, cy, cz, 1.1 * H, -0.1 * H, tick);
  // The plate's width: a stiffener standing past it widens the figure, not the plate.
  const double y1 = f.Outline[static_cast<std::size_t>(n + 1)][0];
  const double y2 = f.Outline[static_cast<std::size_t>(n + 2)][0];
  WidthDimension(t, y1, y2, H, tick, (y1 + y2) / 2, f.Drawing.WidthLabel);
  // The label stays centred on half the whole height.
  DrawHeightDimension(t, {1.1 * W, zp, H, H / 2, false, f.Drawing.HeightLabel}, tick);
}

}  // namespace figure
